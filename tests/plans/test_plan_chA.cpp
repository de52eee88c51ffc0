/*
 * Tests how the herd seats of a year are sorted into the Aujeszky plan or its monitoring, and how
 * the result becomes a sheet. Month databases are written through Miesiac; ZbierzStada reads them
 * and fills the Stado table of the shared g().BazaRobot; LinieArkuszaChA turns that table into
 * tab-separated lines. Every test that touches a database constructs test::Plan first, before it
 * uses the month paths or the shared tables. The last test takes the same road through the
 * window's button and reads the saved file back.
 */
#include "db/maszyneria.h"
#include "dictionaries/dict_fixture.h"
#include "plan_wspolne.h"
#include "plans/FormPrzygPlanChA.h"
#include "plans/plan_chA.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/sheets/spreadsheet.h"
#include "plans/edycja_planu.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::plany;

namespace {

// Kinds are matched by their exact text, capitals included; see the row "case counts".
const QString Pelny = QStringLiteral("o pełnym cyklu produkcji");
const QString Tucz = QStringLiteral("tuczarnia");

// A month of Aujeszky batches, as an older file without BadanieNrX: each batch its number,
// sampling, date and vet, each herd seat its batch, number and kind.
struct Miesiac {
    sql::Database b;
    Miesiac(int m) {
        const QString plik = db::SciezkaMiesiaca("Auj", "1401", QDate(2024, m, 1));
        b = sql::Database::create(places::local(plik));
        b.createTable({"PARTIA", {{"Partia", sql::Typ::Long}, {"BadanieNr", sql::Typ::Text, 2}, {"DataPobr", sql::Typ::Date},
                                  {"LEKARZ", sql::Typ::Text, 100}}});
        b.createTable({"PARTIAG", {{"Partia", sql::Typ::Long}, {"NrGospod", sql::Typ::Text, 13}, {"Rodzaj", sql::Typ::Text, 30},
                                   {"Wlasciciel", sql::Typ::Text, 30}, {"MiejscowoscPobr", sql::Typ::Text, 30},
                                   {"NrPosesja", sql::Typ::Text, 30}}});
    }
    // Month files are written in one chained statement, so the temporary dies at the semicolon and
    // the file is closed before ZbierzStada or the window reads it. A named Miesiac would hold the
    // file open to the end of its scope.
    ~Miesiac() { b.close(); }
    Miesiac& partia(int nr, const QString& badanie, const QDate& data, const QString& lekarz = "Lekarz") {
        b.insert("PARTIA", {{"Partia", nr}, {"BadanieNr", badanie}, {"DataPobr", data}, {"LEKARZ", lekarz}});
        return *this;
    }
    // The owner is built from the number, "Wl H-INNE" for H-INNE, so a test can tell a name taken
    // from the month file from one taken from the plan. The batch number must repeat the one given
    // to partia, as it is what ties the seat to its sampling date and vet.
    Miesiac& siedziba(int partia, const QString& nr, const QString& rodzaj, const QString& posesja = "Polna 1") {
        b.insert("PARTIAG", {{"Partia", partia}, {"NrGospod", nr}, {"Rodzaj", rodzaj}, {"Wlasciciel", "Wl " + nr},
                             {"MiejscowoscPobr", "Lipno"}, {"NrPosesja", posesja}});
        return *this;
    }
};

// Sorting by the table's id makes the list show the order of the rows as well as their content, so
// the comparisons below check both.
QStringList stada() {
    QStringList r;
    for (const sql::Row& w : g().BazaRobot.select("SELECT NR_STADA, BadanieNr FROM Stado ORDER BY " + g().BazaRobot.id()))
        r << w.text("NR_STADA") + ":" + w.text("BadanieNr");
    return r;
}

}  // namespace

class PlanChATest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Here numery holds the test numbers of one herd seat. A full cycle stays due with 1 and 2 but
    // not once 3 is among them; fattening stays due with 1 alone and drops out with 2; a kind
    // outside the listed ones stays due even with 1, 3 and M.
    void dueForThePlan_data() {
        QTest::addColumn<QStringList>("numery");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("doPlanu");
        QTest::newRow("full 1 2") << QStringList{"1", "2"} << Pelny << true;
        QTest::newRow("full 3") << QStringList{"1", "3"} << Pelny << false;
        QTest::newRow("breeding M") << QStringList{"M"} << "zarodowe" << false;
        QTest::newRow("fattening 2") << QStringList{"1", "2"} << Tucz << false;
        QTest::newRow("fattening 1") << QStringList{"1"} << Tucz << true;
        QTest::newRow("other kind") << QStringList{"1", "3", "M"} << "inne" << true;
        // With the listed spelling a 3 would give false. The capital O makes this an unlisted
        // kind, hence true.
        QTest::newRow("case counts") << QStringList{"3"} << "O pełnym" << true;
    }
    void dueForThePlan() {
        QFETCH(QStringList, numery);
        QFETCH(QString, rodzaj);
        QFETCH(bool, doPlanu);
        QCOMPARE(SprStadoDoPlanu(numery, rodzaj), doPlanu);
    }

    // Five herd seats are spread over three months so that each falls to exactly one selection:
    // H-FULL and H-INNE to the plan, H-3, H-TUCZ and H-MON to the monitoring.
    void selectionsOverTheYear() {
        test::Plan p;
        // H-FULL is the only seat entered in the plan, so only its row can take names and commune
        // from there.
        p.dodaj("SWINIE", "H-FULL", "Planowy", "Wieś", {{"GMINA", "Gm"}, {"IMIELUBNAZWASKROCONA", "Jan"}});
        {
            Miesiac(3).partia(1, "1", QDate(2024, 3, 5), "Marzec").siedziba(1, "H-FULL", Pelny)
                .siedziba(1, "H-TUCZ", Tucz).siedziba(1, "H-3", Pelny).siedziba(1, "H-INNE", "inne", QString(21, 'u'));
            // The same seat as in March, now in small letters: both spellings must count as one
            // seat with the numbers 1 and 2.
            Miesiac(9).partia(7, "2", QDate(2024, 9, 9), "Wrzesień").siedziba(7, "h-full", Pelny).siedziba(7, "H-TUCZ", Tucz)
                .partia(8, "M", QDate(2024, 9, 10)).siedziba(8, "H-MON", "zarodowe");
            Miesiac(11).partia(2, "3", QDate(2024, 11, 2)).siedziba(2, "H-3", Pelny).siedziba(2, "H-INNE", "inne");
        }
        QList<int> miesiace;
        ZbierzStada(PlanChA::Badania, "1401", 2024, [&](int m) { miesiace << m; });
        // The callback runs once for each month and December comes first. Going backwards is what
        // lets a seat's latest sampling supply its row.
        QCOMPARE(miesiace.size(), 12);
        QCOMPARE(miesiace.first(), 12);
        // The full cycle seat has 1 and 2, so it is due and shows September's number and spelling.
        // H-INNE has 1 and 3 but is of another kind, so it is due as well; its row carries March's
        // 1, not November's 3.
        QCOMPARE(stada(), QStringList({"h-full:2", "H-INNE:1"}));
        const sql::Row pelny = *g().BazaRobot.first("SELECT * FROM Stado WHERE NR_STADA = 'H-FULL'");
        QCOMPARE(pelny.text("LEKARZ"), QStringLiteral("Wrzesień"));
        QCOMPARE(pelny.value("DataPobr").toDate(), QDate(2024, 9, 9));
        QCOMPARE(pelny.text("GMINA"), QStringLiteral("Gm"));
        QCOMPARE(pelny.text("NAZWISKOLUBNAZWA"), QStringLiteral("Planowy"));
        QVERIFY(pelny.value("Uwagi").isNull());
        QCOMPARE(pelny.value("BadanieNrX"), QVariant(QString()));
        const sql::Row inne = *g().BazaRobot.first("SELECT * FROM Stado WHERE NR_STADA = 'H-INNE'");
        // A house number of 21 letters moves to the street column and leaves POSESJA null.
        QCOMPARE(inne.text("ULICA"), QString(21, 'u'));
        QVERIFY(inne.value("POSESJA").isNull());
        // Without a plan entry the owner comes from the month file, and the remark below tells the
        // user why.
        QCOMPARE(inne.text("NAZWISKOLUBNAZWA"), QStringLiteral("Wl H-INNE"));
        QCOMPARE(inne.text("Uwagi"), QStringLiteral("Brak siedziby stada w planie badań!"));
        // The older month files gained the monitoring number.
        QVERIFY(db::OtworzBaze(db::SciezkaMiesiaca("Auj", "1401", QDate(2024, 3, 1))).column("Partia", "BadanieNrX"));

        ZbierzStada(PlanChA::Monitoring, "1401", 2024);
        // H-3 dropped out of the plan through its 3 and H-TUCZ through its 2. The order again runs
        // from November back to September.
        QCOMPARE(stada(), QStringList({"H-3:3", "H-TUCZ:2", "H-MON:M"}));
        QVERIFY(g().BazaStado.path().endsWith("StadoM1401PIW2024.mdb"));
        // Running again starts from an empty table.
        ZbierzStada(PlanChA::Monitoring, "1401", 2024);
        QCOMPARE(stada().size(), 3);
    }

    void sheetsByteForByte() {
        test::Plan p;
        g().BazaRobot.insert("Stado", {{"NR_STADA", "PL1"}, {"NAZWISKOLUBNAZWA", "Żak\tX"}, {"DataPobr", QDate(2024, 3, 5)},
                                       {"BadanieNrX", "2"}, {"LEKARZ", "Łoś"}});
        const QStringList plan = LinieArkuszaChA(PlanChA::Badania);
        QCOMPARE(plan.size(), 2);
        // Each column name is followed by a tab, the last one too, so 16 columns give 16 tabs.
        QCOMPARE(plan[0], QStringLiteral("NR_STADA\tIMIELUBNAZWASKROCONA\tNAZWISKOLUBNAZWA\tPOWIAT\tGMINA\tMIEJSCOWOSC\tULICA\t"
                                         "POSESJA\tLOKAL\tKOD_POCZTOWY\tPOCZTA\tRodzaj\tBadanieNr\tData badania\tBadał\tUwagi\t"));
        // The tab inside the name becomes a blank; left in, it would push every later value one
        // column to the right. BadanieNrX is 2 here, yet the plan sheet has no column for it and
        // BadanieNr stays empty.
        QCOMPARE(plan[1], QStringLiteral("PL1\t\tŻak X\t\t\t\t\t\t\t\t\t\t\t05.03.2024\tŁoś\t\t"));
        const QStringList mon = LinieArkuszaChA(PlanChA::Monitoring);
        // Monitoring has one column more, NrBadaniaM, filled from BadanieNrX and placed straight
        // after BadanieNr.
        QCOMPARE(mon[0].count('\t'), 17);
        QCOMPARE(mon[0].split('\t').at(13), QStringLiteral("NrBadaniaM"));
        QCOMPARE(mon[1].split('\t').at(13), QStringLiteral("2"));
        QCOMPARE(NazwaArkuszaChA(PlanChA::Monitoring, QDate(2024, 3, 5)), QStringLiteral("Plan_Monitoring_ChA_20240305"));
    }

    // A register value a spreadsheet would run as a formula goes into the sheet as text;
    // the sheet read back gives the value as it was.
    void sheetValuesAreNoFormulas() {
        test::Plan p;
        const QString link = QStringLiteral("=HYPERLINK(\"http://zly.example/\",\"Kliknij\")");
        g().BazaRobot.insert("Stado", {{"NR_STADA", "PL1"}, {"NAZWISKOLUBNAZWA", link}, {"GMINA", "@Lipno"},
                                       {"DataPobr", QDate(2024, 3, 5)}, {"LEKARZ", "-Łoś"}});
        const QStringList plan = LinieArkuszaChA(PlanChA::Badania);
        // Texts starting with "=", "@" or "-" get an apostrophe in front.
        QCOMPARE(plan[1], "PL1\t\t'" + link + "\t\t'@Lipno\t\t\t\t\t\t\t\t\t05.03.2024\t'-Łoś\t\t");
        // Signed numbers, with a decimal comma too, stay bare, or the sheet would hold text in
        // place of numbers.
        QCOMPARE(LinieArkusza({"A", "B"}, {{"-5", "+1,5"}}).at(1), QStringLiteral("-5\t+1,5\t"));

        const QString plik = p.fx.local("C:\\Tavrel\\Eksport\\plan.xls");
        cp1250::writeLines(plik, plan);
        const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(plik).sheet(1);
        // Rows and columns count from 1: column 3 is the name, 5 the commune, 15 the vet. The
        // apostrophe is gone after reading.
        QCOMPARE(arkusz.text(2, 3), link);
        QCOMPARE(arkusz.text(2, 5), QStringLiteral("@Lipno"));
        QCOMPARE(arkusz.text(2, 15), QStringLiteral("-Łoś"));
    }

    void windowWritesTheSheetThePlanLoads() {
        test::Plan p;
        Miesiac(5).partia(1, "1", QDate(2024, 5, 5)).siedziba(1, "PL5-001", Pelny);
        FormPrzygPlanChA okno;
        QCOMPARE(test::kontrolka<QLabel>(&okno, "LabelRok")->text(), QStringLiteral("2024"));
        desktop::Recorder pliki;
        const QString dzien = QDate::currentDate().toString("yyyyMMdd");
        const QString arkusz = p.fx.local("C:\\Tavrel\\Eksport\\" + dzien + "\\Plan_ChA_" + dzien);
        // Queues one answer for the save dialog. The first click uses it up, so the dialog of the
        // second click further down ends as cancelled.
        pliki.choose(arkusz);
        test::klik(&okno, "ComOk");
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY(pliki.dialogs[0].dir.endsWith("Eksport/" + dzien + "/Plan_ChA_" + dzien));
        QCOMPARE(p.komunikaty().titles(), QStringList{"INFORMACJA"});
        QVERIFY(p.komunikaty().texts().first().endsWith("Plan_ChA_" + dzien + "."));
        QVERIFY(test::kontrolka(&okno, "ComOk")->isEnabled());
        // The sheet is the program's own tab sheet: the workbook import reads it.
        const spreadsheet::Sheet s = spreadsheet::Workbook::open(arkusz).sheet(1);
        QCOMPARE(s.text(1, 1), QStringLiteral("NR_STADA"));
        QCOMPARE(s.text(2, 1), QStringLiteral("PL5-001"));
        // Cancelling the dialog: the plain error box, the window ready again.
        p.komunikaty().clear();
        test::klik(&okno, "ComOk");
        QCOMPARE(p.komunikaty().texts().size(), 1);
        QVERIFY(p.komunikaty().texts().first().startsWith("Problemy z przetwarzaniem! Skontaktuj się z programistą!\n32755"));
        QVERIFY(test::kontrolka(&okno, "ComAnulujFr")->isEnabled());
    }
};

TAVREL_TEST(PlanChATest)
#include "test_plan_chA.moc"
