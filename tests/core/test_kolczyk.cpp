/*
 * Feeds ear-tag strings from a data table to SprKolczyk and compares the text it answers: T for an
 * accepted number, N or TN for the rest.
 */
#include "core/kolczyk.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

class KolczykTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sprKolczyk_data() {
        QTest::addColumn<QString>("kolczyk");
        QTest::addColumn<QString>("wynik");
        // Weights 3,1,3… over the first eleven digits give 98, and 2 brings that to 100, so the
        // last digit must be 2.
        QTest::newRow("ordinary") << "PL123456789012" << "T";
        QTest::newRow("ordinary wrong") << "PL123456789013" << "N";
        QTest::newRow("zeros") << "PL000000000000" << "T";
        // The same sum is 89 here, which would ask for 1; inside the range 7 is expected instead.
        QTest::newRow("range 1 lowest") << "PL005013697267" << "T";
        QTest::newRow("range 1 lowest, ordinary digit") << "PL005013697261" << "N";
        QTest::newRow("below range 1") << "PL005013697254" << "T";
        QTest::newRow("range 1 highest") << "PL005016811251" << "T";
        QTest::newRow("range 13 highest") << "PL005058413256" << "T";
        QTest::newRow("lower case") << "pl123456789012" << "TN";
        QTest::newRow("other country") << "DE123456789012" << "TN";
        QTest::newRow("short") << "PL12345" << "TN";
        QTest::newRow("long") << "PL1234567890123" << "TN";
        // Too short as well, yet N: a non-digit after PL outranks the length's TN.
        QTest::newRow("letters") << "PLABC" << "N";
        QTest::newRow("letters at full length") << "PL12345678901A" << "N";
        QTest::newRow("prefix only") << "PL" << "N";
        QTest::newRow("blank") << "PL12345 789012" << "N";
        QTest::newRow("dash") << "PL12345-789012" << "N";
        QTest::newRow("comma") << "PL12345,789012" << "N";
        QTest::newRow("empty") << "" << "TN";
    }
    void sprKolczyk() {
        QFETCH(QString, kolczyk);
        // QTEST fetches the wynik column itself by name.
        QTEST(SprKolczyk(kolczyk), "wynik");
    }
};
TAVREL_TEST(KolczykTest)

#include "test_kolczyk.moc"
