/*
 * Checks how a herd plan is read from a sheet into the plan database, both by calling
 * ImportujArkusz directly and by working the plan window. Each test builds its own installation,
 * writes a small file into it, loads it, then compares the reported end with the rows the database
 * holds. The direct tests go through `zaladuj` into the cattle table; the window tests go through
 * `wczytajPrzezOkno` into the pig table, where the boxes shown are checked too. Rows are numbered
 * as in the sheet, the header being row 1.
 */
#include "core/worksheet.h"
#include "dictionaries/dict_fixture.h"
#include "plan_wspolne.h"
#include "plans/FormPlanPIW.h"
#include "plans/import_planu.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "support/sheetwriter.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>

using namespace tavrel;
using namespace tavrel::plany;
using K = WynikArkusza::Koniec;

namespace {

// Loads the rows (row 1 the header) as a workbook's first sheet (.xlsx, or .xls when told).
WynikArkusza zaladuj(const test::Plan& p, const QList<QVariantList>& wiersze, bool sumuj, const QString& tabela = "BYDLO",
                     const QString& rodzaj = "xlsx") {
    // The extension decides which writer makes the file, so one set of rows can be tried in both
    // formats.
    const QString plik = p.fx.local("C:\\Tavrel\\Import\\plan." + rodzaj);
    QDir().mkpath(QFileInfo(plik).absolutePath());
    if (rodzaj == "xls")
        test::writeXls(plik, {test::TestSheet{"Arkusz1", wiersze}});
    else
        test::writeXlsx(plik, {test::TestSheet{"Arkusz1", wiersze}});
    // The rows are counted from the file on disk first, as the import takes their number as an
    // argument.
    const int n = LiczWierszeXLS(plik);
    return ImportujArkusz(p.stado, tabela, spreadsheet::Workbook::open(plik).sheet(1), n, sumuj);
}

// The result is dereferenced unchecked, so call this only for a herd that must be in the plan; to
// show that one is absent, test what `first` returns, as columnsAndEnds does for PL4.
sql::Row siedziba(const test::Plan& p, const QString& nr) {
    return *p.stado.first("SELECT * FROM BYDLO WHERE NR_STADA = ?", {nr});
}

// Loads the file through the plan window into the pig plan, as a sheet, without summing.
void wczytajPrzezOkno(test::Plan& p, FormPlanPIW& okno, const QString& plik) {
    okno.przygotujOtwarcie(true);
    okno.show();
    auto* stado = test::kontrolka<QComboBox>(&okno, "ComboStado");
    stado->setCurrentText("Świnie");
    // Qt emits `activated` only for a user's choice, not for setCurrentText, so the window is told
    // of the species by hand.
    Q_EMIT stado->activated(stado->currentIndex());
    test::kontrolka<QCheckBox>(&okno, "CheckWczytajXls")->setChecked(true);
    // The file and both answers are queued before the click, since the click runs the whole load.
    // The answers are used in the order the boxes come: species, then summing.
    desktop::Recorder pliki;
    pliki.choose(plik);
    p.komunikaty().answer(msg::Answer::Yes);  // the species
    p.komunikaty().answer(msg::Answer::No);   // no summing
    test::klik(&okno, "ComWczytaj");
}

}  // namespace

// The class is declared in a .cpp file with Q_OBJECT, so the .moc include at the end of the file
// is needed for it to link. A slot ending in _data feeds the rows to the slot of the same name
// without the ending.
class PlanArkuszTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ageClassesAndSumming_data() {
        QTest::addColumn<bool>("sumuj");
        QTest::addColumn<int>("liczba");
        // Three rows of one herd hold 5, 3 and 2 head: summed they give 10, unsummed the last
        // row's 2 stands.
        QTest::newRow("summing") << true << 10;
        QTest::newRow("not summing") << false << 2;
    }
    void ageClassesAndSumming() {
        QFETCH(bool, sumuj);
        QFETCH(int, liczba);
        test::Plan p;
        const QVariantList n{"NR STADA", "IMIĘ", "NAZWISKO", "MIEJSCOWOŚĆ", "LICZBA BYDŁA", "WIEK"};
        const WynikArkusza w = zaladuj(p, {n, {"PL1", "Jan", "Nowak", "Lipno", 5, "(6 tygodni - 6 miesiecy>"},
                                              {"PL1", "Jan", "Nowak", "Lipno", 3, "(12 miesiecy - 24 miesiace>"},
                                              {"PL1", "Jan", "Nowak", "Lipno", 2, "(0-6 tygodni>"}},
                                       sumuj);
        QCOMPARE(int(w.koniec), int(K::Sukces));
        QVERIFY(w.bezKryterium.isEmpty());
        const sql::Row r = siedziba(p, "PL1");
        QCOMPARE(r.value("LICZBA").toInt(), liczba);
        // The age classes are filled from their own rows whether or not the total is summed: 5 and
        // 3 stay in both cases, though the last row names neither class.
        QCOMPARE(r.value("WIEK_6T_12M").toInt(), 5);
        QCOMPARE(r.value("WIEK_12_24M").toInt(), 3);
        // No row named this class, so it stays null rather than becoming 0.
        QVERIFY(r.value("WIEK_POW_24M").isNull());
        QCOMPARE(p.wiersze("BYDLO").size(), 1);
    }

    void columnsAndEnds() {
        test::Plan p;
        // PL2 is already in the plan, so its sheet row updates a record and shows which old values
        // survive; PL3 is new.
        p.dodaj("BYDLO", "PL2", "Stary", "Inna", {{"POWIAT", "x"}, {"LICZBA", 9}, {"BadajEBB", "T"}, {"Uwagi", "stara"}});
        // The header mixes accepted spellings: an apostrophe before the name, lower case, and
        // short names such as IMIE and KOD.
        const QVariantList n{"'NR_STADA", "IMIE", "nazwisko", "MIEJSCOWOSC", "KOD", "PUSTE", "MLODEAUJ", "UWAGI", "DATABAD",
                             "BADAJEBB", "WIEK"};
        const WynikArkusza w = zaladuj(p, {n, {"PL2", "", "Nowy", "Lipno", "87-600xx", "T", "t", "", "zła", "N", "(1 rok)"},
                                              {"PL3", "A", "B", "C", QVariant(), QVariant(), QVariant(), "nowa", QDate(2024, 4, 1)},
                                              {"", "", "", ""},
                                              {"PL4", "A", "B", "C"}},
                                       false);
        QCOMPARE(int(w.koniec), int(K::Sukces));  // the empty first cell ends the sheet
        // PL2 and PL3 are counted; PL4 lies below the row whose first cell is empty.
        QCOMPARE(w.zapisane, 2);
        // One entry for each saved row whose age text matched no class: "(1 rok)" from PL2, and an
        // empty text from PL3, which has no age cell.
        QCOMPARE(w.bezKryterium, QStringList({"(1 rok)", ""}));
        const sql::Row a = siedziba(p, "PL2");
        // The sheet has neither column, yet they fare differently: POWIAT loses its "x" to an
        // empty text, while LICZBA keeps 9.
        QCOMPARE(a.value("POWIAT"), QVariant(QString()));
        QCOMPARE(a.value("LICZBA").toInt(), 9);
        // The code is cut to its first six characters, so "87-600xx" is stored as "87-600".
        QCOMPARE(a.text("KOD_POCZTOWY"), QStringLiteral("87-600"));
        QCOMPARE(a.text("Puste"), QStringLiteral("T"));
        // A small "t" does not count as the mark; the capital "T" under PUSTE does.
        QVERIFY(a.value("MlodeAuj").isNull());
        // An empty notes cell leaves the old note, and the "N" under BADAJEBB likewise leaves the
        // old "T".
        QCOMPARE(a.text("Uwagi"), QStringLiteral("stara"));
        // Text that is no date leaves the field null and does not stop the import.
        QVERIFY(a.value("DataBad").isNull());
        QCOMPARE(a.text("BadajEBB"), QStringLiteral("T"));
        const sql::Row b = siedziba(p, "PL3");
        QCOMPARE(b.text("Uwagi"), QStringLiteral("nowa"));
        QCOMPARE(b.value("DataBad").toDate(), QDate(2024, 4, 1));
        QVERIFY(!p.stado.first("SELECT 1 FROM BYDLO WHERE NR_STADA = 'PL4'"));
    }

    // A test date holding an hour is the date of its day, in either kind of workbook, and
    // replaces the date the plan held.
    void dateWithAnHourIsItsDay_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void dateWithAnHourIsItsDay() {
        QFETCH(QString, rodzaj);
        test::Plan p;
        p.dodaj("BYDLO", "PL5", "Stary", "Lipno", {{"DataBad", QDate(2023, 1, 2)}});
        const QVariantList n{"NR_STADA", "IMIE", "NAZWISKO", "MIEJSCOWOSC", "DATABAD"};
        // The second hour is one second short of midnight, so a reading that rounded to the
        // nearest day would give 7 April instead of 6.
        const WynikArkusza w = zaladuj(p, {n, {"PL5", "Jan", "Nowy", "Lipno", QDateTime(QDate(2024, 4, 5), QTime(10, 30))},
                                              {"PL6", "Ewa", "Nowa", "Lipno", QDateTime(QDate(2024, 4, 6), QTime(23, 59, 59))}},
                                       false, "BYDLO", rodzaj);
        QCOMPARE(int(w.koniec), int(K::Sukces));
        QCOMPARE(w.zapisane, 2);
        QCOMPARE(siedziba(p, "PL5").value("DataBad").toDate(), QDate(2024, 4, 5));
        QCOMPARE(siedziba(p, "PL6").value("DataBad").toDate(), QDate(2024, 4, 6));
    }

    void refusals_data() {
        QTest::addColumn<QList<QVariantList>>("wiersze");
        QTest::addColumn<int>("koniec");
        QTest::addColumn<int>("zapisane");
        const QVariantList n{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC"};
        // The space before IMIELUBNAZWASKROCONA is enough for the column not to be found, so the
        // sheet is refused before a row is saved.
        QTest::newRow("blank in a name") << QList<QVariantList>{{"NR_STADA", " IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC"},
                                                                 {"A", "B", "C", "D"}}
                                         << int(K::BrakKolumn) << 0;
        // The row lacking a locality ends the reading, but the one saved above it stays, and the
        // one below is not reached: 1 saved.
        QTest::newRow("no locality in a row") << QList<QVariantList>{n, {"A", "B", "C", "D"}, {"E", "F", "G", ""}, {"H", "I", "J", "K"}}
                                              << int(K::Niepelny) << 1;
        QTest::newRow("no header") << QList<QVariantList>{{QVariant(), "X"}} << int(K::BrakNaglowka) << 0;
        QTest::newRow("gap ends the sheet") << QList<QVariantList>{n, {"A", "B", "C", "D"}, {}, {"H", "I", "J", "K"}}
                                            << int(K::Sukces) << 1;
    }
    void refusals() {
        QFETCH(QList<QVariantList>, wiersze);
        QFETCH(int, koniec);
        QFETCH(int, zapisane);
        test::Plan p;
        const WynikArkusza w = zaladuj(p, wiersze, false);
        QCOMPARE(int(w.koniec), koniec);
        // The count is taken from the table itself, so it proves what was written and not just
        // what was reported.
        QCOMPARE(p.wiersze("BYDLO").size(), zapisane);
    }

    // Where the reading stopped above rows it did not read, and that it went to the end.
    void stopsAboveRowsLeftSayWhere_data() {
        QTest::addColumn<QList<QVariantList>>("wiersze");
        QTest::addColumn<int>("koniec");
        QTest::addColumn<int>("zapisane");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<bool>("pierwszaKomorka");
        const QVariantList n{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC"};
        // With LP in front, a row can have its first cell filled and its key cells empty, which is
        // a different end from an empty first cell.
        const QVariantList lp{"LP", "NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC"};
        // The header is row 1 and the saved herd row 2, so the gap is reported as row 3.
        QTest::newRow("empty row") << QList<QVariantList>{n, {"A", "B", "C", "D"}, {}, {"H", "I", "J", "K"}} << int(K::Sukces)
                                   << 1 << 3 << true;
        QTest::newRow("empty first cell") << QList<QVariantList>{n, {"A", "B", "C", "D"}, {"E", "F", "G", "H"}, {QVariant(), "I", "J", "K"}}
                                          << int(K::Sukces) << 2 << 4 << true;
        // Row 3 holds only its LP number, so the end is KoniecDanych, and the flag for an empty
        // first cell stays false.
        QTest::newRow("empty key cells") << QList<QVariantList>{lp, {1, "A", "B", "C", "D"}, {2}, {3, "H", "I", "J", "K"}}
                                         << int(K::KoniecDanych) << 1 << 3 << false;
        // The same end, but nothing lies below the totals row, so the stopping row is 0: no unread
        // data to tell of.
        QTest::newRow("empty key cells at the end") << QList<QVariantList>{lp, {1, "A", "B", "C", "D"}, {2, "", "", "", "", "suma"}}
                                                    << int(K::KoniecDanych) << 1 << 0 << false;
        QTest::newRow("to the last row") << QList<QVariantList>{n, {"A", "B", "C", "D"}, {"E", "F", "G", "H"}} << int(K::Sukces)
                                         << 2 << 0 << false;
    }
    void stopsAboveRowsLeftSayWhere() {
        QFETCH(QList<QVariantList>, wiersze);
        QFETCH(int, koniec);
        QFETCH(int, zapisane);
        QFETCH(int, wiersz);
        QFETCH(bool, pierwszaKomorka);
        test::Plan p;
        const WynikArkusza w = zaladuj(p, wiersze, false);
        QCOMPARE(int(w.koniec), koniec);
        QCOMPARE(w.zapisane, zapisane);
        QCOMPARE(p.wiersze("BYDLO").size(), zapisane);
        QCOMPARE(w.zatrzymanyWiersz, wiersz);
        QCOMPARE(w.pustaPierwszaKomorka, pierwszaKomorka);
    }

    // A row the database refuses refuses the sheet, naming the row; nothing is written.
    void aRefusalNamesItsRow() {
        test::Plan p;
        const QVariantList n{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC"};
        try {
            // The first number has 13 characters and is accepted; the second has 14 and is
            // refused, which makes the failing row number 3.
            zaladuj(p, {n, {"140100001-001", "Jan", "Nowak", "Lipno"}, {"PL140100002001", "Ewa", "Lis", "Wola"}}, false);
            QFAIL("a herd number too long for its column was taken");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::ZaDlugi);
            QVERIFY2(b.opis.startsWith("Wiersz 3: "), qPrintable(b.opis));
            QVERIFY2(b.opis.contains("NR_STADA"), qPrintable(b.opis));
        }
        // Row 2 was good but is not kept either. An incomplete row, in contrast, leaves the rows
        // above it saved.
        QCOMPARE(p.wiersze("BYDLO").size(), 0);
    }

    // Through the window: rows below a gap in the first column are not read, and the
    // window says so in place of the success.
    void aStopAboveUnreadRowsIsToldByTheWindow() {
        test::Plan p;
        const QString plik = p.fx.local("C:\\Tavrel\\Import\\przerwa.xlsx");
        QDir().mkpath(QFileInfo(plik).absolutePath());
        test::writeXlsx(plik, {test::TestSheet{"Arkusz1", {{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC"},
                                                           {"PL1", "Jan", "Nowak", "Lipno"},
                                                           {},
                                                           {"PL2", "Ewa", "Lis", "Wola"}}}});
        FormPlanPIW okno;
        wczytajPrzezOkno(p, okno, plik);
        // The last box is looked at because the species and summing questions come before it.
        QCOMPARE(p.komunikaty().titles().last(), QStringLiteral("INFORMACJA"));
        QCOMPARE(p.komunikaty().texts().last(), QStringLiteral("Wczytywanie zatrzymał wiersz 3 z pustą pierwszą komórką; wiersze "
                                                               "poniżej niego nie zostały wczytane.\nWczytano wierszy: 1."));
        QCOMPARE(p.wiersze("SWINIE").size(), 1);
    }

    void ownTabSheetLoadsThroughTheWindow() {
        test::Plan p;
        const QString plik = p.fx.local("C:\\Tavrel\\Eksport\\Plan_ChA_20240315");
        // The file is tab-separated text in code page 1250 with no extension, and each line ends
        // in a tab, which leaves an empty cell after the last column.
        cp1250::writeLines(plik, {"NR_STADA\tIMIELUBNAZWASKROCONA\tNAZWISKOLUBNAZWA\tPOWIAT\tGMINA\tMIEJSCOWOSC\tULICA\tPOSESJA\t"
                                  "LOKAL\tKOD_POCZTOWY\tPOCZTA\tRodzaj\tBadanieNr\tNrBadaniaM\tData badania\tBadał\tUwagi\t",
                                  "PL7\tJan\tŻak\t\tGm\tLipno\t\t3\t\t\t\ttuczarnia\t2\tM1\t05.03.2024\tLek\tuwaga\t"});
        FormPlanPIW okno;
        wczytajPrzezOkno(p, okno, plik);
        // The whole list is compared, so an extra box would fail the test as surely as a missing
        // one.
        QCOMPARE(p.komunikaty().titles(), QStringList({"Wysyłanie!", "Wysyłanie!", "INFORMACJA"}));
        QCOMPARE(p.komunikaty().texts().at(1), QStringLiteral("Czy w przypadku wielokrotnego wystąpienia siedziby stada\nsumować ilość zwierząt?"));
        const sql::Row r = *p.stado.first("SELECT * FROM SWINIE");
        // The Ż comes back intact only if the file is read in the code page it was written in.
        QCOMPARE(r.text("NAZWISKOLUBNAZWA"), QStringLiteral("Żak"));
        // The value under NrBadaniaM, not the 2 under BadanieNr, ends up in this field.
        QCOMPARE(r.text("BadanieNrX"), QStringLiteral("M1"));
        QCOMPARE(r.text("Uwagi"), QStringLiteral("uwaga"));
        // The date under "Data badania" is not carried into DataBad, unlike one under the DATABAD
        // heading.
        QVERIFY(r.value("DataBad").isNull());
        QCOMPARE(test::kontrolka<QLabel>(&okno, "LabIlosc")->text(), QStringLiteral("1"));
    }
};

TAVREL_TEST(PlanArkuszTest)
#include "test_plan_arkusz.moc"
