// The batch windows' shared kit: the one header-sort clause, the forbidden-character
// search over (caption, text) pairs, and the year walk that a step can stop.
#include "db/maszyneria.h"
#include "db/przeglad.h"
#include "programmes/common/sortowanie_kolumn.h"
#include "programmes/common/kolejne_numery.h"
#include "programmes/common/wartosci_pol.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::wspolne;

// Runs the clause, caption and number helpers on literal inputs, and the year walk and the import
// numbering on database files each test creates for itself. The slots share no state: every one
// that needs files makes its own Fixture, so they can run in any order. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once per row of it.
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
        // Descending comes out only when the old clause is ascending and contains the clicked
        // column's name; the rows around this one vary one of those conditions at a time.
        QTest::newRow("after descending any column ascends") << "LEKARZ DESC" << "Partia" << "Partia ASC";
        QTest::newRow("another column") << "LEKARZ ASC" << "Partia" << "Partia ASC";
        // "PartiaG ASC" contains "Partia", so the click counts as a second one on the same column
        // and turns to DESC. Comparing whole column names would give ASC and fail here.
        QTest::newRow("a plain substring, case kept") << "PartiaG ASC" << "Partia" << "Partia DESC";
        QTest::newRow("case-sensitive") << "partiag ASC" << "Partia" << "Partia ASC";
    }
    void headerSort() {
        QFETCH(QString, przed);
        QFETCH(QString, pole);
        QTEST(NastepneSortowanie(przed, pole), "po");
    }

    void forbiddenCharacterNamesTheLastField() {
        // Both A and C hold the bar, and the answer is C: a later match replaces an earlier one.
        // With no second argument the character looked for is the bar.
        const QList<PodpisTekst> pola{{"A", "x|y"}, {"B", "z"}, {"C", "|"}};
        QCOMPARE(PodpisZeZnakiem(pola), QStringLiteral("C"));
        QCOMPARE(PodpisZeZnakiem({{"A", "x"}}), QString());
        // a line break is found as either character
        QCOMPARE(PodpisZeZnakiem({{"A", "x\ny"}, {"B", "z"}}, QStringLiteral("\r")), QStringLiteral("A"));
        QCOMPARE(PodpisZeZnakiem({{"A", "x\ry"}}, QStringLiteral("\n")), QStringLiteral("A"));
    }

    void numbersAsTheChecksReadThem() {
        QVERIFY(CzyLiczba(QStringLiteral(" 12,5 "), Gramatyka::ZWykladnikiem));
        QVERIFY(!CzyLiczba(QStringLiteral("1a"), Gramatyka::ZWykladnikiem));
        QVERIFY(!CzyLiczba(QString(), Gramatyka::ZWykladnikiem));
        // The -1 stands in for an empty result, so a refused text fails the comparison instead of
        // passing as a number.
        QCOMPARE(NaCalkowita16(QStringLiteral("12,5")).value_or(-1), 12);
        QCOMPARE(NaCalkowita16(QStringLiteral("32767")).value_or(-1), 32767);
        // One past the largest signed 16-bit value gives an empty result, not a wrapped negative
        // number.
        QVERIFY(!NaCalkowita16(QStringLiteral("32768")));
    }

    void aYearWalkStopsWhereTheStepSays() {
        test::Fixture fx;
        QDir().mkpath(fx.local(R"(R:\Dane\2024)"));
        // Only three months get a file; the walk must pass over the other nine and hand these out
        // newest first.
        for (int m : {11, 6, 2}) {
            const QString p = db::SciezkaMiesiaca(QStringLiteral("Auj"), QStringLiteral("1401"), QDate(2024, m, 1));
            sql::Database::create(fx.local(p)).createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Integer, 0, true}}});
        }
        QList<int> widziane;
        const bool zatrzymany = db::PrzejdzRokDopoki(QStringLiteral("Auj"), QStringLiteral("1401"), 2024,
                                                     [&](const sql::Database&, const QDate& m) {
                                                         widziane << m.month();
                                                         // False ends the walk: November returns true, June
                                                         // false, and February is never opened.
                                                         return m.month() != 6;
                                                     });
        QVERIFY(zatrzymany);
        QCOMPARE(widziane, (QList<int>{11, 6}));
        // Without this the second walk's months would be appended to 11 and 6.
        widziane.clear();
        // A walk that runs to its end returns false, the opposite of a stopped one.
        QVERIFY(!db::PrzejdzRokDopoki(QStringLiteral("Auj"), QStringLiteral("1401"), 2024,
                                      [&](const sql::Database&, const QDate& m) {
                                          widziane << m.month();
                                          return true;
                                      }));
        QCOMPARE(widziane, (QList<int>{11, 6, 2}));
    }

    // An import's numbers: the highest stored read once, then counted up in memory, so a
    // herd seat the import itself added is never numbered again and no other row is read.
    void importNumbersCountUpFromTheHighest_data() {
        QTest::addColumn<QList<int>>("zapisane");
        QTest::addColumn<QList<qint64>>("nowe");
        QTest::newRow("empty month") << QList<int>{} << QList<qint64>{1, 2, 3};
        // The highest is 40, so numbering starts at 41; the free numbers between 7 and 40 are not
        // filled.
        QTest::newRow("after the highest, gaps left alone") << QList<int>{7, 2, 40} << QList<qint64>{41, 42, 43};
    }
    void importNumbersCountUpFromTheHighest() {
        QFETCH(QList<int>, zapisane);
        QFETCH(QList<qint64>, nowe);
        test::Fixture fx;
        const sql::Database b = sql::Database::create(fx.program() + QStringLiteral("/miesiac.mdb"));
        b.createTable({QStringLiteral("PartiaG"), {{QStringLiteral("PartiaG"), sql::Typ::Long}}});
        for (int n : zapisane) b.insert(QStringLiteral("PartiaG"), {{QStringLiteral("PartiaG"), n}});
        QList<qint64> dane;
        b.transaction([&] {
            KolejneNumery numery(b, QStringLiteral("PartiaG"));
            for (int i = 0; i < nowe.size(); ++i) {
                dane << numery.nastepny();
                // Each number is stored before the next is drawn, as an import does, so the count
                // must advance by exactly one while its own rows appear in the table.
                b.insert(QStringLiteral("PartiaG"), {{QStringLiteral("PartiaG"), dane.last()}});
            }
        });
        QCOMPARE(dane, nowe);
    }
};

TAVREL_TEST(WspolnePartieTest)
#include "test_wspolne_partie.moc"
