/*
 * Runs the work database through its two routines: UtworzTabeleRobocze, which brings an older
 * file's tables up to their declarations, and PrzygotujPustyProtokol, which fills them for a blank
 * printout. The upgrade cases first build a deliberately outdated table, run the routine twice and
 * compare the result with the declaration. The blank printout case needs the tables made before it
 * can plant old rows and replace them. No state passes between cases, as those that need a
 * database make their own under a new fixture.
 */
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;

namespace {
// Callers declare the fixture before the database, so the handle is destroyed before the fixture
// is.
sql::Database nowyRobot(const test::Fixture& fx) {
    QDir().mkpath(fx.local("C:\\Tavrel\\Dane\\"));
    return sql::Database::create(fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
}
}  // namespace

class TabeleRoboczeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void olderWorkTablesGetThePigHerdColumns() {
        test::Fixture fx;
        sql::Database robot = nowyRobot(fx);
        // The name is in capitals here and PartiaG in the checks, so the upgrade has to find the
        // table whatever its case. Only two columns are given, which leaves the six checked below
        // to be added.
        robot.createTable({"PARTIAG", {{"Partia", sql::Typ::Long}, {"NrGospod", sql::Typ::Text, 13}}});
        robot.insert("PARTIAG", {{"Partia", 7}});
        db::UtworzTabeleRobocze(robot);
        for (const char* k : {"Rodzaj", "Status", "Ogolem", "Warchlakow", "WgAgencji", "MiejscowoscPobr1"})
            QVERIFY2(robot.column("PartiaG", k).has_value(), k);
        // Partia did not exist before the call, so this covers a table made from nothing, unlike
        // PartiaG, which is extended.
        for (const char* k : {"BadanieNr", "NrPismaPrzewodniego", "Platnosc", "CzyLP"})
            QVERIFY2(robot.column("Partia", k).has_value(), k);
        QVERIFY(robot.hasTable("Badanie"));
        QCOMPARE(robot.scalar("SELECT Partia FROM PartiaG").toInt(), 7);
        db::UtworzTabeleRobocze(robot);  // a second run changes nothing
        // The counts agree only because both old columns, Partia and NrGospod, are declared too;
        // an undeclared one would stay and add to the size.
        QCOMPARE(robot.columns("PartiaG").size(), db::tabela(db::tabeleRoboczeProtokolu(), "PartiaG").columns.size());
    }

    // A work table whose text column an older installation declared narrower is made anew
    // with its rows, so that what a printout writes fits (the owner line of the farm
    // statement: 81; the avian influenza materials: 40); a column the declaration lacks
    // stays, and a second run keeps the table.
    void aNarrowerWorkColumnIsMadeAnewKeepingItsRows() {
        test::Fixture fx;
        sql::Database robot = nowyRobot(fx);
        // One table covers three things: Wlasciciel at 50 is under the declared 81, Stara is not
        // declared, and OpisProbek is missing.
        robot.createTable({"ProbkaASF14",
                           {{"NrProbki", sql::Typ::Long}, {"Wlasciciel", sql::Typ::Text, 50}, {"Stara", sql::Typ::Text, 5}}});
        robot.createTable({"Partia", {{"Partia", sql::Typ::Long}, {"MaterialPobrany1A", sql::Typ::Text, 30}}});
        robot.insert("ProbkaASF14", {{"NrProbki", 1}, {"Wlasciciel", "Kowalski Jan"}, {"Stara", "x"}});
        db::UtworzTabeleRobocze(robot);
        QCOMPARE(robot.column("ProbkaASF14", "Wlasciciel")->size, 81);
        QVERIFY(robot.column("ProbkaASF14", "OpisProbek").has_value());
        QCOMPARE(robot.column("Partia", "MaterialPobrany1A")->size, 40);
        const auto w = robot.first("SELECT * FROM ProbkaASF14");
        QCOMPARE(w->text("Wlasciciel"), QStringLiteral("Kowalski Jan"));
        QCOMPARE(w->text("Stara"), QStringLiteral("x"));
        db::UtworzTabeleRobocze(robot);  // the same declaration keeps the table
        // Rows copied twice would give 2 here, and rows lost 0.
        QCOMPARE(robot.scalar("SELECT count(*) FROM ProbkaASF14").toInt(), 1);
        // Partia can be compared by size since it held declared columns only; ProbkaASF14 could
        // not, as Stara remains in it.
        QCOMPARE(robot.columns("Partia").size(), db::tabela(db::tabeleRoboczeProtokolu(), "Partia").columns.size());
    }

    // Reads the declarations alone, without a database. Positions count from zero, so 48 is the
    // last but one of 50 columns, and a column added to Stado has to be reflected here.
    void workingDatabaseDeclaresTheGatheredHerds() {
        const sql::Table& t = db::tabela(db::tabeleRobot(), "Stado");
        QCOMPARE(t.columns.size(), 50);
        QCOMPARE(t.columns.first().name, QStringLiteral("NR_STADA"));
        QCOMPARE(t.columns.at(48).name, QStringLiteral("Rodzaj"));
        QCOMPARE(t.columns.last().name, QStringLiteral("DataPobr"));
        QStringList nazwy;
        for (const sql::Column& c : t.columns) nazwy << c.name.toLower();
        // removeDuplicates returns how many names it took out. They were lowered first, so two
        // names differing only in case count as a repeat.
        QCOMPARE(nazwy.removeDuplicates(), 0);
        QStringList serWynik;
        for (const sql::Column& c : db::tabela(db::tabeleRobot(), "SerWynik").columns) serWynik << c.name;
        for (const char* k : {"NRGOSPOD", "Wlasciciel", "MIEJSCOWOSCPOBR", "NrPosesja", "NazPIW", "GMINA", "DataPobr11",
                              "DataPobr66", "DataPobrUU", "UwagiPartiaG"})
            QVERIFY2(serWynik.contains(k, Qt::CaseInsensitive), k);
    }

    // The direction travels as an int and is cast back in the test. `probki` is the table that
    // receives the numbered rows, and `link` the column tying them to their parent: PartiaG for
    // Badanie, Partia for the others.
    void blankProtocol_data() {
        QTest::addColumn<int>("kierunek");
        QTest::addColumn<int>("wiersze");
        QTest::addColumn<QString>("probki");
        QTest::addColumn<QString>("link");
        QTest::newRow("EBB 13") << int(db::KierunekProtokolu::EBB) << 13 << "EBB" << "Partia";
        QTest::newRow("Br 3") << int(db::KierunekProtokolu::Br) << 3 << "Br" << "Partia";
        QTest::newRow("Auj 5") << int(db::KierunekProtokolu::Auj) << 5 << "Badanie" << "PartiaG";
        QTest::newRow("Auj none") << int(db::KierunekProtokolu::Auj) << 0 << "Badanie" << "PartiaG";
        QTest::newRow("EBB negative") << int(db::KierunekProtokolu::EBB) << -4 << "EBB" << "Partia";
    }
    void blankProtocol() {
        QFETCH(int, kierunek);
        QFETCH(int, wiersze);
        QFETCH(QString, probki);
        QFETCH(QString, link);
        test::Fixture fx;
        sql::Database robot = nowyRobot(fx);
        db::UtworzTabeleRobocze(robot);
        // What an earlier printout left: replaced in the direction's tables.
        robot.insert("Partia", {{"Partia", 99}, {"Platnosc", "gotówka"}});
        // The old rows carry 99 and 5, never the 1 expected of the new ones, so a survivor shows
        // by its number as well as by the count.
        robot.insert("PartiaG", {{"Partia", 99}, {"PartiaG", 5}});
        robot.insert("Badanie", {{"PartiaG", 5}, {"NrStado", 1}});
        // This row survives the Br and Auj runs, where EBB still counts 1. The EBB runs replace
        // it, with 13 rows or, for -4, with none.
        robot.insert("EBB", {{"Partia", 5}, {"NrStado", 1}});
        robot.insert("Br", {{"Partia", 5}, {"NrStado", 1}});

        db::PustyProtokol p;
        p.kierunek = db::KierunekProtokolu(kierunek);
        p.left2Piw = "1401";
        p.lekarz = "Kowalski Jan";
        p.drukujLp = true;
        p.badanieNr = "2";
        p.wiersze = wiersze;
        db::PrzygotujPustyProtokol(robot, p);

        const auto partia = robot.select("SELECT * FROM Partia");
        QCOMPARE(partia.size(), 1);
        QCOMPARE(partia[0].value("Partia").toInt(), 1);
        // The full code 1401 went in, and only its first two digits are stored.
        QCOMPARE(partia[0].text("Left2PIW"), QStringLiteral("14"));
        QCOMPARE(partia[0].text("Lekarz"), QStringLiteral("Kowalski Jan"));
        // Qt treats a null QString as equal to an empty one, so this comparison alone does not
        // rule out a missing value; isNull is asked separately below.
        QCOMPARE(partia[0].value("CzyLP"), QVariant(QString()));
        QCOMPARE(partia[0].text("CzyPieczatka"), QStringLiteral("N"));
        QCOMPARE(partia[0].value("NrPismaPrzewodniego"), QVariant(QString()));
        const bool auj = probki == "Badanie";
        // The number given as 2 is stored for the Auj direction only; in the other two the column
        // stays null.
        QCOMPARE(partia[0].value("BadanieNr").isNull(), !auj);
        QVERIFY(partia[0].value("Platnosc").isNull());

        const auto g = robot.select("SELECT * FROM PartiaG");
        QCOMPARE(g.size(), 1);
        QCOMPARE(g[0].value("PartiaG").toInt(), 1);
        QCOMPARE(g[0].text("MiejscowoscPobr1"), QStringLiteral("...   "));
        QCOMPARE(g[0].text("NrPosesja1"), QStringLiteral("...   "));
        QCOMPARE(g[0].value("NrGospod"), QVariant(QString()));
        QVERIFY(!g[0].value("NrGospod").isNull());  // the empty text, not a missing value
        QVERIFY(!partia[0].value("CzyLP").isNull());
        QCOMPARE(g[0].value("Rodzaj").isNull(), !auj);
        QVERIFY(g[0].value("Ogolem").isNull());

        const auto r = robot.select("SELECT * FROM " + sql::Database::q(probki) + " ORDER BY NrStado");
        // A negative count means no rows: -4 gives 0, the same as an explicit 0.
        QCOMPARE(r.size(), qMax(0, wiersze));
        for (int k = 0; k < r.size(); ++k) {
            QCOMPARE(r[k].value(link).toInt(), 1);
            // Herd numbers run from 1 without gaps, so with the ORDER BY row k holds k + 1: five
            // rows give 1 to 5.
            QCOMPARE(r[k].value("NrStado").toInt(), k + 1);
            QVERIFY(r[k].value("NrProbki").isNull());
        }
        // The Aujeszky print leaves the result tables alone; the others empty Badanie.
        QCOMPARE(robot.scalar("SELECT COUNT(*) FROM EBB").toInt(), probki == "EBB" ? r.size() : 1);
        // In the Auj direction Badanie is the sample table itself, already checked above through
        // `probki`.
        if (!auj) QCOMPARE(robot.scalar("SELECT COUNT(*) FROM Badanie").toInt(), 0);
    }
};

TAVREL_TEST(TabeleRoboczeTest)
#include "test_tabele_robocze.moc"
