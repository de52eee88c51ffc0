// The batch windows' shared kit: the one header-sort clause, the forbidden-character
// search over (caption, text) pairs, and the year walk that a step can stop.
#include "db/maszyneria.h"
#include "db/przeglad.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/odmowa.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::wspolne;

class WspolnePartieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headerSort_data() {
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("po");
        QTest::newRow("first click") << "" << "Partia" << "Partia ASC";
        QTest::newRow("second click") << "Partia ASC" << "Partia" << "Partia DESC";
        QTest::newRow("third click") << "Partia DESC" << "Partia" << "Partia ASC";
        QTest::newRow("after descending any column ascends") << "LEKARZ DESC" << "Partia" << "Partia ASC";
        QTest::newRow("another column") << "LEKARZ ASC" << "Partia" << "Partia ASC";
        QTest::newRow("a plain substring, case kept") << "PartiaG ASC" << "Partia" << "Partia DESC";
        QTest::newRow("case-sensitive") << "partiag ASC" << "Partia" << "Partia ASC";
    }
    void headerSort() {
        QFETCH(QString, przed);
        QFETCH(QString, pole);
        QTEST(NastepneSortowanie(przed, pole), "po");
    }

    void forbiddenCharacterNamesTheLastField() {
        const QList<PodpisTekst> pola{{"A", "x|y"}, {"B", "z"}, {"C", "|"}};
        QCOMPARE(PodpisZeZnakiem(pola), QStringLiteral("C"));
        QCOMPARE(PodpisZeZnakiem({{"A", "x"}}), QString());
        // a line break is found as either character
        QCOMPARE(PodpisZeZnakiem({{"A", "x\ny"}, {"B", "z"}}, QStringLiteral("\r")), QStringLiteral("A"));
        QCOMPARE(PodpisZeZnakiem({{"A", "x\ry"}}, QStringLiteral("\n")), QStringLiteral("A"));
    }

    void numbersAsTheChecksReadThem() {
        QVERIFY(CzyLiczba(QStringLiteral(" 12,5 ")));
        QVERIFY(!CzyLiczba(QStringLiteral("1a")));
        QVERIFY(!CzyLiczba(QString()));
        QCOMPARE(NaCalkowita16(QStringLiteral("12,5")).value_or(-1), 12);
        QCOMPARE(NaCalkowita16(QStringLiteral("32767")).value_or(-1), 32767);
        QVERIFY(!NaCalkowita16(QStringLiteral("32768")));
    }

    void aYearWalkStopsWhereTheStepSays() {
        test::Fixture fx;
        QDir().mkpath(fx.local(R"(R:\Dane\2024)"));
        for (int m : {11, 6, 2}) {
            const QString p = db::SciezkaMiesiaca(QStringLiteral("Auj"), QStringLiteral("1401"), QDate(2024, m, 1));
            sql::Database::create(fx.local(p)).createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Integer, 0, true}}});
        }
        QList<int> widziane;
        const bool zatrzymany = db::PrzejdzRokDopoki(QStringLiteral("Auj"), QStringLiteral("1401"), 2024,
                                                     [&](const sql::Database&, const QDate& m) {
                                                         widziane << m.month();
                                                         return m.month() != 6;
                                                     });
        QVERIFY(zatrzymany);
        QCOMPARE(widziane, (QList<int>{11, 6}));
        widziane.clear();
        QVERIFY(!db::PrzejdzRokDopoki(QStringLiteral("Auj"), QStringLiteral("1401"), 2024,
                                      [&](const sql::Database&, const QDate& m) {
                                          widziane << m.month();
                                          return true;
                                      }));
        QCOMPARE(widziane, (QList<int>{11, 6, 2}));
    }
};

TAVREL_TEST(WspolnePartieTest)
#include "test_wspolne_partie.moc"
