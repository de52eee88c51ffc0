/*
 * Tests the routines that empty and fill the working tables, gather localities from monthly
 * databases and look up single values. They work on the databases held in the global g(), so
 * init() builds fresh ones inside a new fixture before each test and the tests put in the rows
 * they need. Monthly files are written by miesiac() under paths from plik(), and the results are
 * read back from the tables or from the boxes the fixture records.
 */
#include "platform/errors.h"
#include "core/robocze.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavrel;
using sql::Typ;

namespace {
using Pary = QList<std::pair<QString, QString>>;

// A monthly database with its herd seats (batch, locality) and batches (batch, district).
void miesiac(const QString& plik, const Pary& stada, const Pary& partie) {
    // The folder has to exist before the database can be created in it.
    QDir().mkpath(QFileInfo(plik).absolutePath());
    const auto b = sql::Database::create(plik);
    b.createTable({"PARTIAG", {{"Partia", Typ::Text, 20}, {"MiejscowoscPobr", Typ::Text, 50}}});
    b.createTable({"PARTIA", {{"Partia", Typ::Text, 20}, {"Powiat", Typ::Text, 4}}});
    // A locality and its district meet only through the batch number: a herd seat whose batch is
    // missing from PARTIA has no district.
    for (const auto& [p, m] : stada) b.insert("PARTIAG", {{"Partia", p}, {"MiejscowoscPobr", m}});
    for (const auto& [p, w] : partie) b.insert("PARTIA", {{"Partia", p}, {"Powiat", w}});
}
}  // namespace

class RoboczeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Fixture> fx;

    // Turns each row into one string with its fields joined by |, so an empty field shows as two
    // bars together, as in "a||c".
    QStringList wiersze(const sql::Database& b, const QString& sql) {
        QStringList r;
        for (const auto& w : b.select(sql)) {
            QStringList pola;
            for (int i = 0; i < w.count(); ++i) pola << w.value(i).toString();
            r << pola.join('|');
        }
        return r;
    }
    // Ordered by the expression id() gives, so that a test can pin the order of the rows as well
    // as their content.
    Pary miejscowosci() {
        Pary r;
        for (const auto& w : g().BazaRobot.select("SELECT * FROM MiejscowoscPIW ORDER BY " + g().BazaRobot.id()))
            r.append({w.text("Miejscowosc"), w.text("PIW")});
        return r;
    }
    // The month is padded to two digits: plik(3) names Ser1401PIW202403.mdb. fx->local() turns the
    // R: path into one the test can write to.
    QString plik(int m) { return fx->local(QStringLiteral("R:\\Dane\\2024\\Ser1401PIW2024%1.mdb").arg(m, 2, 10, QChar('0'))); }

private Q_SLOTS:
    void init() {
        // The fixture comes first, because the paths of both databases below are taken from it.
        fx = std::make_unique<test::Fixture>();
        QDir().mkpath(fx->program() + "/Dane");
        g().BazaRobot = sql::Database::create(fx->program() + "/Dane/Robot.mdb");
        g().BazaStale = sql::Database::create(fx->data() + "/Stale.mdb");
        QList<sql::Column> naglowki;
        for (int i = 1; i <= 8; ++i) naglowki << sql::Column{QStringLiteral("Naglowek%1").arg(i), Typ::Text, 255};
        g().BazaRobot.createTable({"OGOLNE", naglowki});
        g().BazaRobot.createTable({"MiejscowoscPIW", {{"Miejscowosc", Typ::Text, 50}, {"PIW", Typ::Text, 4}}});
        g().BazaStale.createTable({"PIW", {{"IDPIW", Typ::Text, 4}, {"Miasto", Typ::Text, 50}}});
        g().BazaStale.createTable({"CHOROBA", {{"KodChoroba", Typ::Text, 10}, {"Wynik", Typ::Text, 50}}});
        // A date in May. The gathering tests still expect rows from months 11 and 12, so its month
        // does not limit which files are read.
        g().DataRobocza = QDate(2024, 5, 15);
    }
    void cleanup() { fx.reset(); }

    void czyscTabele() {
        const auto& robot = g().BazaRobot;
        for (int i = 0; i < 3; ++i) robot.insert("MiejscowoscPIW", {{"Miejscowosc", "x"}});
        // The last argument asks for a check that the table is really empty; a successful check
        // shows nothing.
        CzyscTabele(robot, "MiejscowoscPIW", true);
        QCOMPARE(robot.scalar("SELECT count(*) FROM MiejscowoscPIW").toInt(), 0);
        CzyscTabele(robot, "MiejscowoscPIW", true);  // an empty table stays empty
        QVERIFY(fx->messages.entries.isEmpty());

        robot.insert("OGOLNE", {{"Naglowek1", "a"}});
        // The short form takes just the table name and works on BazaRobot.
        CzyscTabeleRobot("OGOLNE");
        QCOMPARE(robot.scalar("SELECT count(*) FROM OGOLNE").toInt(), 0);
        QVERIFY(fx->messages.entries.isEmpty());
    }
    void czyscTabeleReportsRowsLeftOnlyWhenChecking() {
        // A trigger puts a row back after every deletion: the rows cannot be emptied.
        const auto& robot = g().BazaRobot;
        robot.insert("MiejscowoscPIW", {{"Miejscowosc", "x"}});
        robot.exec("CREATE TRIGGER wraca AFTER DELETE ON MiejscowoscPIW BEGIN "
                   "INSERT INTO MiejscowoscPIW (Miejscowosc) VALUES ('y'); END");
        // Deletes x, and the trigger puts y in its place. Without the check the leftover row goes
        // unreported, and it gives the next call something to delete, which fires the trigger
        // again.
        CzyscTabele(robot, "MiejscowoscPIW", false);
        QVERIFY(fx->messages.entries.isEmpty());
        CzyscTabele(robot, "MiejscowoscPIW", true);
        QCOMPARE(fx->messages.entries.size(), 1);
        const auto& box = fx->messages.entries[0].box;
        QCOMPARE(box.text, QStringLiteral("Nieprawidłowa operacja usunięcia! Zamknij program i uruchom ponownie!"));
        QCOMPARE(box.icon, msg::Icon::None);
        QCOMPARE(box.buttons, msg::Buttons::Ok);
    }
    void czyscTabelePassesErrors() {
        try {
            // A missing table is raised to the caller as Blad and not turned into a box.
            CzyscTabeleRobot("BRAK");
            // Without this line the test would pass even if nothing were thrown.
            QFAIL("no error");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::BrakTabeli);
        }
    }

    void wpiszNaglowki() {
        const auto& robot = g().BazaRobot;
        // The table is still empty here, so the call has to add the row itself.
        WpiszNaglowki("1", "2", "3", "4", "5", "6", "7", "8");
        QCOMPARE(wiersze(robot, "SELECT * FROM OGOLNE"), QStringList{"1|2|3|4|5|6|7|8"});
        robot.insert("OGOLNE", {{"Naglowek1", "drugi"}});
        // Now there are two rows: the first is overwritten and the second left alone. Empty
        // arguments overwrite too, so the earlier "2" is gone, and the apostrophe in h' must
        // survive the writing.
        WpiszNaglowki("a", "", "c", "", "", "", "", "h'");
        QCOMPARE(wiersze(robot, "SELECT * FROM OGOLNE ORDER BY " + robot.id()),
                 (QStringList{"a||c|||||h'", "drugi|||||||"}));
    }

    void zbierzMiejscowosci() {
        // P3 has no entry in PARTIA, so its locality must not appear. Radom occurs under two
        // districts and counts as two different pairs.
        miesiac(plik(3), {{"P1", "Radom"}, {"P2", "Radom"}, {"P3", "Bez partii"}, {"P4", "O'Hara"}},
                {{"P1", "1401"}, {"P2", "1402"}, {"P4", "1401"}});
        // Radom and radom in the same district count as one, so these three seats give two pairs.
        miesiac(plik(11), {{"P9", "Radom"}, {"P8", "radom"}, {"P7", "Zwoleń"}}, {{"P9", "1401"}, {"P8", "1401"}, {"P7", "1401"}});
        // Tables without rows add nothing and raise no message.
        miesiac(plik(12), {}, {});
        // Already present before gathering: the row stays first and is not added again when month
        // 11 brings the same pair.
        g().BazaRobot.insert("MiejscowoscPIW", {{"Miejscowosc", "Zwoleń"}, {"PIW", "1401"}});
        ZbierzMiejscowosci("R:\\Dane\\2024\\Ser1401PIW");
        QVERIFY2(fx->messages.entries.isEmpty(), qPrintable(fx->messages.texts().join('\n')));
        // Month 11 first (12 has no herd seats), localities in order; then month 3.
        QCOMPARE(miejscowosci(), (Pary{{"Zwoleń", "1401"}, {"Radom", "1401"}, {"O'Hara", "1401"}, {"Radom", "1402"}}));
    }
    void zbierzMiejscowosciWithoutFiles() {
        // A file of another year, in another folder, which must not be picked up. With no file for
        // 2024, the old row stays and no box appears.
        miesiac(fx->local("R:\\Dane\\2023\\Ser1401PIW202301.mdb"), {{"P1", "Radom"}}, {{"P1", "1401"}});
        g().BazaRobot.insert("MiejscowoscPIW", {{"Miejscowosc", "stara"}, {"PIW", "1401"}});
        ZbierzMiejscowosci("R:\\Dane\\2024\\Ser1401PIW");
        QCOMPARE(miejscowosci(), (Pary{{"stara", "1401"}}));
        QVERIFY(fx->messages.entries.isEmpty());
    }
    void zbierzMiejscowosciStopsAtAnError() {
        // Months are read from 12 downwards: this one is stored before the error, while month 10,
        // though sound, is not reached.
        miesiac(plik(12), {{"P1", "Radom"}}, {{"P1", "1401"}});
        {
            // The inner block closes the file, so its contents are on disk before gathering
            // starts. 4096 times x is not a database, and reading it has to fail.
            QFile f(plik(11));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        miesiac(plik(10), {{"P2", "Zwoleń"}}, {{"P2", "1401"}});
        ZbierzMiejscowosci("R:\\Dane\\2024\\Ser1401PIW");
        // What was gathered before the failure is kept, and the error ends in a single box instead
        // of reaching the caller.
        QCOMPARE(miejscowosci(), (Pary{{"Radom", "1401"}}));
        QCOMPARE(fx->messages.titles(), QStringList{"Powiadom programistę!"});
        QVERIFY(!fx->messages.entries[0].box.text.isEmpty());
    }

    void lookups_data() {
        QTest::addColumn<bool>("miasto");  // MiastoPIW, else WynikChoroby
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("wynik");  // "<null>": Blad 94
        QTest::newRow("city") << true << "1401" << "Radom";
        QTest::newRow("city apostrophe code") << true << "14'1" << "Kock";
        // A code that is not found differs by routine: MiastoPIW() gives an empty text,
        // WynikChoroby() gives "brak".
        QTest::newRow("no office") << true << "9999" << "";
        // A row that exists but holds Null is an error, unlike a row that does not exist.
        QTest::newRow("city Null") << true << "1402" << "<null>";
        QTest::newRow("result") << false << "EBB" << "ujemny";
        // The disease code is matched without regard to case.
        QTest::newRow("result other case") << false << "ebb" << "ujemny";
        QTest::newRow("no disease") << false << "XYZ" << "brak";
        QTest::newRow("result Null") << false << "BR" << "<null>";
    }
    void lookups() {
        QFETCH(bool, miasto);
        QFETCH(QString, kod);
        QFETCH(QString, wynik);
        const auto& stale = g().BazaStale;
        stale.insert("PIW", {{"IDPIW", "1401"}, {"Miasto", "Radom"}});
        stale.insert("PIW", {{"IDPIW", "14'1"}, {"Miasto", "Kock"}});
        // Miasto is not given, which leaves it Null for the "city Null" row; the disease BR below
        // does the same for Wynik.
        stale.insert("PIW", {{"IDPIW", "1402"}});
        stale.insert("CHOROBA", {{"KodChoroba", "EBB"}, {"Wynik", "ujemny"}});
        stale.insert("CHOROBA", {{"KodChoroba", "BR"}});
        // One call for both routines, so the error branch and the value branch below test the same
        // thing.
        auto f = [&] { return miasto ? MiastoPIW(kod) : WynikChoroby(kod); };
        if (wynik == "<null>") {
            try {
                f();
                QFAIL("no error");
            } catch (const Blad& b) {
                QCOMPARE(b.numer, nr::UzycieNull);
            }
        } else {
            QCOMPARE(f(), wynik);
        }
    }
};
TAVREL_TEST(RoboczeTest)

#include "test_robocze.moc"
