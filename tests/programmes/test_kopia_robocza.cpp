// The copy of stored rows into a work table: values by column name (letter case ignored),
// missing values left at the work column's default, a column the work table lacks refused,
// all rows or none, and the samples found by herd seat and number.
#include "programmes/common/kopia_robocza.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::wspolne;

namespace {

// Each test gets its own Cel table under its fixture's folder, made by mkpath before the database
// is created there. The column widths and defaults set here are what the expected values below
// rest on.
sql::Database robot(const test::Fixture& fx) {
    QDir().mkpath(fx.local(R"(C:\Tavrel\Dane)"));
    sql::Database b = sql::Database::create(fx.local(R"(C:\Tavrel\Dane\Robot.mdb)"));
    sql::Column licznik{"Dod", sql::Typ::Integer};
    // Dod reads 0 in a row that gives it no value; Partia and NrKolczyka have no such default and
    // stay null.
    licznik.zeroDefault = true;
    b.createTable({"Cel", {{"Partia", sql::Typ::Long}, {"NrKolczyka", sql::Typ::Text, 14}, licznik}});
    return b;
}

// One string per row, a null shown as "-" so that it can't pass for an empty text. The order by
// b.id() lets the list be compared with the rows in the order they were passed.
QStringList wiersze(const sql::Database& b) {
    QStringList r;
    for (const sql::Row& w : b.select("SELECT * FROM Cel ORDER BY " + b.id()))
        r << QStringLiteral("%1|%2|%3").arg(w.value("Partia").isNull() ? "-" : w.text("Partia"),
                                            w.value("NrKolczyka").isNull() ? "-" : w.text("NrKolczyka"), w.text("Dod"));
    return r;
}

}  // namespace

class KopiaRoboczaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsGoInByNameWithDefaultsForWhatTheyLack() {
        test::Fixture fx;
        const sql::Database b = robot(fx);
        // The last two rows give a null value and no values at all: both still count as rows
        // written, hence 4.
        QCOMPARE(Przepisz(b, "Cel", {{{"partia", 7}, {"NRKOLCZYKA", "PL1"}},
                                     {{"Partia", 8}, {"Dod", 2}},
                                     {{"NrKolczyka", QVariant()}},
                                     {}}),
                 4);
        QCOMPARE(wiersze(b), (QStringList{"7|PL1|0", "8|-|2", "-|-|0", "-|-|0"}));
        QCOMPARE(Przepisz(b, "Cel", {}), 0);
    }

    void aColumnTheWorkTableLacksOrARefusedValueWritesNothing() {
        test::Fixture fx;
        const sql::Database b = robot(fx);
        try {
            // The first row would be accepted by itself, so the empty table checked at the end
            // shows that it does not stay when the second is refused.
            Przepisz(b, "Cel", {{{"Partia", 1}}, {{"Partia", 2}, {"Obrzek", "brak"}}});
            QFAIL("no error");
        } catch (const Blad& e) {
            QCOMPARE(e.numer, nr::BrakElementu);
            QVERIFY(e.opis.contains("Obrzek"));
            QVERIFY(e.opis.contains("Cel"));
        }
        // The ear tag has 15 characters and NrKolczyka takes 14, so here the value is refused, not
        // the column's name.
        QVERIFY_THROWS_EXCEPTION(Blad, Przepisz(b, "Cel", {{{"Partia", 1}}, {{"NrKolczyka", "PL0000000000001"}}}));
        QVERIFY(wiersze(b).isEmpty());
    }

    void theCopyRuleTakesEveryValueOfARow() {
        test::Fixture fx;
        const sql::Database b = robot(fx);
        b.insert("Cel", {{"Partia", 3}, {"NrKolczyka", "PL3"}});
        b.insert("Cel", {{"Partia", 4}});
        QList<QVariantMap> kopie;
        // Only the columns selected can reach the map: Dod, not asked for, is in neither copy.
        for (const sql::Row& r : b.select("SELECT Partia, NrKolczyka FROM Cel")) kopie << WartosciWiersza(r);
        QCOMPARE(kopie[0], (QVariantMap{{"Partia", 3}, {"NrKolczyka", "PL3"}}));
        QCOMPARE(kopie[1].keys(), QStringList{"Partia"});  // a missing value is left out
    }

    void samplesAreFoundByHerdSeatAndNumberTheFirstOfAPair() {
        test::Fixture fx;
        const sql::Database b = robot(fx);
        b.addColumn("Cel", {"NrProbki", sql::Typ::Integer});
        b.insert("Cel", {{"Partia", 1}, {"NrProbki", 5}, {"NrKolczyka", "A"}});
        b.insert("Cel", {{"Partia", 1}, {"NrProbki", 5}, {"NrKolczyka", "B"}});
        b.insert("Cel", {{"Partia", 2}, {"NrProbki", 5}, {"NrKolczyka", "C"}});
        // The order of the rows handed over decides between duplicates: A and B both have seat 1
        // and number 5, and A comes first.
        const Zwierzeta z(b.select("SELECT * FROM Cel ORDER BY " + b.id()), "Partia");
        QCOMPARE(z.znajdz(1, 5)->text("NrKolczyka"), QStringLiteral("A"));
        // The seat given as the text "2" matches the number 2 stored in the column.
        QCOMPARE(z.znajdz(QStringLiteral("2"), 5)->text("NrKolczyka"), QStringLiteral("C"));
        QVERIFY(!z.znajdz(1, 6));
        // A null seat matches no row, and an index built from no rows answers with nothing too.
        QVERIFY(!z.znajdz(QVariant(), 5));
        QVERIFY(!Zwierzeta().znajdz(1, 5));
    }
};

TAVREL_TEST(KopiaRoboczaTest)
#include "test_kopia_robocza.moc"
