/*
 * Checks the text helpers that cut a field out of a line, split a line into key and value, replace
 * a character, pad digits with zeros and give null values a default. Each slot ending in _data
 * builds the table for the slot of the same name, which Qt Test runs once for every row. The
 * fixture lives as long as the test object and is shared by the rows: it records message boxes and
 * supplies the folder for the one test that asks a real database.
 */
#include "platform/errors.h"
#include "core/tekst.h"
#include "platform/sql/database.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

class TekstTest : public QObject {
    Q_OBJECT
    test::Fixture fx;

private Q_SLOTS:
    // Qt Test calls this before every data row, not just once per slot. dopelnijZerami counts the
    // recorded messages exactly, so one left by an earlier row would fail it.
    void init() { fx.messages.clear(); }

    void pobierzPole_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<int>("numer");
        // The result is text, so the null result and the thrown error need marker strings of their
        // own; an empty wynik stands for a field that exists but is empty.
        QTest::addColumn<QString>("wynik");  // "<nic>": nothing; "<blad>": Blad 5
        const QString nic = "<nic>", blad = "<blad>";
        QTest::newRow("ended 0") << "a|b|c|" << 0 << "a";
        QTest::newRow("ended 1") << "a|b|c|" << 1 << "b";
        QTest::newRow("ended 2") << "a|b|c|" << 2 << "c";
        QTest::newRow("ended 3") << "a|b|c|" << 3 << nic;
        QTest::newRow("open 0") << "a|b|c" << 0 << "a";
        QTest::newRow("open 1") << "a|b|c" << 1 << "b";
        // Once a line has a separator, a field counts only if a separator closes it: "c" ends at
        // the end of the line, so asking for it raises an error. A line with no separator at all
        // is instead returned whole as field 0.
        QTest::newRow("open 2 fails") << "a|b|c" << 2 << blad;
        QTest::newRow("no separator 0") << "abc" << 0 << "abc";
        QTest::newRow("no separator 1") << "abc" << 1 << nic;
        QTest::newRow("leading empty") << "|x|" << 0 << "";
        QTest::newRow("after leading") << "|x|" << 1 << "x";
        QTest::newRow("empty between") << "a||c|" << 1 << "";
        QTest::newRow("blanks kept") << " a | b |" << 1 << " b ";
        QTest::newRow("empty line") << "" << 0 << nic;
        // The line is "a|b|||||": six separators close fields 0 to 5, so field 4 exists and is
        // empty, not null.
        QTest::newRow("padded beyond") << "a|b" + QString(5, '|') << 4 << "";
    }
    void pobierzPole() {
        QFETCH(QString, linia);
        QFETCH(int, numer);
        QFETCH(QString, wynik);
        if (wynik == "<blad>") {
            try {
                PobierzPole(linia, numer, '|');
                QFAIL("no error");
            } catch (const Blad& b) {
                QCOMPARE(b.numer, 5);
                QCOMPARE(b.opis, QStringLiteral("Nieprawidłowe wywołanie procedury lub argument"));
            }
        } else if (wynik == "<nic>") {
            QVERIFY(PobierzPole(linia, numer, '|').isNull());
        } else {
            const QString pole = PobierzPole(linia, numer, '|');
            QCOMPARE(pole, wynik);
            // QCOMPARE treats a null QString and an empty one as equal, so the difference needs
            // its own check.
            QVERIFY(!pole.isNull());
        }
    }

    void podzielLinie_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("najdluzszy");
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("separatorPo");
        QTest::newRow("equals") << "STALE=R:\\Dane" << "=" << 0 << "STALE" << "R:\\Dane" << "=";
        // With no separator found the whole line is the key, the value is emptied and the
        // separator comes back as ";", just as after a real split at ";".
        QTest::newRow("none") << "ABC" << "=" << 0 << "ABC" << "" << ";";
        QTest::newRow("hash") << "KLUCZ#x" << "=" << 0 << "KLUCZ" << "x" << "#";
        // The requested "#" is not in the line, so the split falls to ";" and the later "=" stays
        // in the value.
        QTest::newRow("semicolon") << "K;v=1" << "#" << 0 << "K" << "v=1" << ";";
        QTest::newRow("first only, untrimmed") << " A = b=c " << "=" << 0 << " A " << " b=c " << "=";
        // The limit shortens the key only, here to its first 4 characters; 0 in the other rows
        // means no limit.
        QTest::newRow("cut") << "DLUGIKLUCZ=1" << "=" << 4 << "DLUG" << "1" << "=";
        QTest::newRow("empty key") << "=1" << "=" << 4 << "" << "1" << "=";
    }
    void podzielLinie() {
        QFETCH(QString, linia);
        QFETCH(QString, separator);
        QFETCH(int, najdluzszy);
        // A leftover value shows that the call overwrites it even when the line has no value part.
        QString wartosc = "stara";
        // The line, value and separator are all changed in place: linia goes in as the full line
        // and comes out as the key.
        PodzielLinie(linia, wartosc, separator, najdluzszy);
        QTEST(linia, "klucz");
        QTEST(wartosc, "wartosc");
        QTEST(separator, "separatorPo");
    }
    // An empty line returns early in effect: the value and separator keep what the caller had,
    // unlike a line without a separator, which resets both.
    void podzielLinieEmptyLineChangesNothing() {
        QString linia, wartosc = "v", separator = "=";
        PodzielLinie(linia, wartosc, separator, 0);
        QCOMPARE(wartosc, QStringLiteral("v"));
        QCOMPARE(separator, QStringLiteral("="));
    }

    void zamienZnak_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("zamiana");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("comma") << "1,50" << "," << "." << "1.50";
        QTest::newRow("longer") << "a.b.c" << "." << "__" << "a__b__c";
        QTest::newRow("removed") << "a-b-" << "-" << "" << "ab";
        QTest::newRow("case") << "Aa" << "a" << "b" << "Ab";
        // Only a single character is replaced; a longer or empty znak leaves the text as it was.
        QTest::newRow("two chars") << "abab" << "ab" << "x" << "abab";
        QTest::newRow("empty char") << "abc" << "" << "x" << "abc";
    }
    void zamienZnak() {
        QFETCH(QString, tekst);
        QFETCH(QString, znak);
        QFETCH(QString, zamiana);
        QTEST(ZamienZnak(tekst, znak, zamiana), "wynik");
    }

    void dopelnijZerami_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("zLewej");
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("left") << "12-3" << true << 5 << "00123";
        QTest::newRow("right") << "12-3" << false << 5 << "12300";
        QTest::newRow("two digits") << "7" << true << 2 << "07";
        // The length is measured after everything but digits is dropped: "a1b2" has four
        // characters but becomes "12", which fits 2.
        QTest::newRow("exact") << "a1b2" << true << 2 << "12";
        QTest::newRow("no digits") << "ab" << true << 3 << "000";
        QTest::newRow("too long") << "123456" << true << 5 << "";
    }
    void dopelnijZerami() {
        QFETCH(QString, tekst);
        QFETCH(bool, zLewej);
        QFETCH(int, dlugosc);
        QFETCH(QString, wynik);
        QCOMPARE(DopelnijZerami(tekst, zLewej, dlugosc), wynik);
        // An empty result occurs only when there are too many digits, since text without digits
        // still gives all zeros. That case must also show exactly one warning, and the others
        // none.
        if (wynik.isEmpty()) {
            QCOMPARE(fx.messages.entries.size(), 1);
            const auto& box = fx.messages.entries[0].box;
            QCOMPARE(box.title, QStringLiteral("Uwaga!"));
            QCOMPARE(box.text, "Przekroczono długość łańcucha: " + tekst);
            QCOMPARE(box.icon, msg::Icon::Warning);
        } else {
            QVERIFY(fx.messages.entries.isEmpty());
        }
    }

    void zamienNull_data() {
        QTest::addColumn<QVariant>("wartosc");
        QTest::addColumn<QVariant>("wynik");
        const QVariant dom = QStringLiteral("dom");
        // A QVariant built from a type alone is null but still has that type, while QVariant() has
        // none; both must give the default.
        QTest::newRow("Null") << QVariant(QMetaType::fromType<QString>()) << dom;
        QTest::newRow("Null number") << QVariant(QMetaType::fromType<int>()) << dom;
        QTest::newRow("Empty") << QVariant() << dom;
        QTest::newRow("empty text") << QVariant(QString("")) << dom;
        QTest::newRow("blank") << QVariant(QString(" ")) << QVariant(QString(" "));
        QTest::newRow("zero") << QVariant(0) << QVariant(0);
        QTest::newRow("date") << QVariant(QDate(2023, 6, 30)) << QVariant(QDate(2023, 6, 30));
    }
    void zamienNull() {
        QFETCH(QVariant, wartosc);
        QFETCH(QVariant, wynik);
        const QVariant v = ZamienNull(wartosc, QStringLiteral("dom"));
        QCOMPARE(v, wynik);
        // QVariants holding different number types can compare equal, so the type is checked
        // separately.
        QCOMPARE(v.metaType(), wynik.metaType());
    }
    // The same rule on values read through SQL: NULL and '' give the default, while a single blank
    // is kept.
    void zamienNullOfADatabaseNull() {
        const auto baza = sql::Database::create(fx.program() + "/zn.mdb");
        const auto r = baza.first("SELECT NULL AS a, '' AS b, ' ' AS c");
        QCOMPARE(ZamienNull(r->value("a"), "x"), QVariant("x"));
        QCOMPARE(ZamienNull(r->value("b"), "x"), QVariant("x"));
        QCOMPARE(ZamienNull(r->value("c"), "x"), QVariant(" "));
    }
};
TAVREL_TEST(TekstTest)

#include "test_tekst.moc"
