/*
 * Checks the plan's printouts from stored rows to page. A test seats herds in a fresh yearly
 * register, calls a Drukuj function, reads the rows it left in the working database and may render
 * the returned report from them. That table is shared and holds the latest call's rows, so it has
 * to be compared or rendered before the next call. Row order counts: robocze reads by id and
 * kolumna keeps that order.
 */
#include "support/strona.h"
#include "wykonanie_wspolne.h"
#include "plans/wykonanie.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::plany;

namespace {
QStringList kolumna(const QList<sql::Row>& w, const QString& k) {
    QStringList r;
    for (const sql::Row& x : w) r << x.text(k);
    return r;
}
// The printout renders from what it left in the working database.
QStringList strony(const Wykonanie& p, const report::Report& r) {
    return report::Reports(tavrel::test::RaportyZrodla()).render(r, g().BazaRobot)->pagesText();
}
}  // namespace

class WykonanieWydrukiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Herd 1 drops out through its serology seat and herd 3 for want of DataBad. Herd 2 has no
    // seat at all and herd 4 only one in Auj, so these two stay listed.
    void unexaminedHerdSeatsByTheYearsBatches() {
        Wykonanie p;
        p.siedziba("BYDLO", "1", {{"DataBad", QDate(2024, 5, 1)}, {"MIEJSCOWOSC", "Wola"}});  // serology only: examined
        p.siedziba("BYDLO", "2", {{"DataBad", QDate(2024, 5, 1)}, {"MIEJSCOWOSC", "Abramów"}, {"Uwagi", "x"}});
        p.siedziba("BYDLO", "3", {{"MIEJSCOWOSC", "Abramów"}});  // no due date
        p.siedziba("BYDLO", "4", {{"DataBad", QDate(2024, 5, 1)}, {"MIEJSCOWOSC", "Wola"}});  // Aujeszky does not count
        auto ser = p.miesiac("Ser", 12);
        // No row goes into PARTIA: a PARTIAG row with the herd's number is enough to count as
        // examined.
        Wykonanie::siedz(ser, 1, 1, "1");
        auto auj = p.miesiac("Auj", 2);
        Wykonanie::siedz(auj, 1, 1, "4");
        p.miesiac("G", 7);
        const auto r = DrukujNiezbadane(p.stado, g().BazaRobot, "BYDLO", p.kodPiw, 2024);
        QVERIFY(r);
        QCOMPARE(r->title, TytulNiezbadane);
        QCOMPARE(kolumna(p.robocze("Stado"), "NR_STADA"), (QStringList{"2", "4"}));
        QCOMPARE(kolumna(p.robocze("Stado"), "Uwagi"), (QStringList{"x", ""}));
        QVERIFY(strony(p, *r).join("\n").contains("Abramów"));
        // the page kept with the documentation (written when asked for)
        const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", p.fx.program()) + "/plan_badan_niezbadane.pdf";
        report::Reports(tavrel::test::RaportyZrodla()).toPdf(*r, g().BazaRobot, pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(CzyStadoZbadane("Ser", "1", p.kodPiw, 2024));
        QVERIFY(!CzyStadoZbadane("G", "1", p.kodPiw, 2024));
        QVERIFY(CzyStadoZbadane("Auj", "4", p.kodPiw, 2024));
        // pigs: only Aujeszky
        p.siedziba("SWINIE", "4", {{"DataBad", QDate(2024, 5, 1)}});
        // Seats name a herd by number alone, so the month files above serve the pigs too: herd 4
        // has its Auj seat and drops out, herd 1 has only the Ser one and stays.
        p.siedziba("SWINIE", "1", {{"DataBad", QDate(2024, 5, 1)}});
        DrukujNiezbadane(p.stado, g().BazaRobot, "SWINIE", p.kodPiw, 2024);
        QCOMPARE(kolumna(p.robocze("Stado"), "NR_STADA"), QStringList{"1"});
        // no due date anywhere: nothing to print, the table left empty
        QVERIFY(!DrukujNiezbadane(p.stado, g().BazaRobot, "OWCE", p.kodPiw, 2024));
        QVERIFY(p.robocze("Stado").isEmpty());
    }

    void herdSeatsOfALocalityAndTheMarkedLists() {
        Wykonanie p;
        // The apostrophe would end an SQL text literal early if the name were pasted in as it
        // stands. Herd 2 spells the same place in lower case to show that letter case is ignored.
        p.siedziba("KOZY", "1", {{"MIEJSCOWOSC", "O'Wola"}, {"POSESJA", "2"}, {"Puste", "T"}});
        p.siedziba("KOZY", "2", {{"MIEJSCOWOSC", "o'wola"}, {"POSESJA", "1"}, {"MlodeBr", "T"}});
        p.siedziba("KOZY", "3", {{"MIEJSCOWOSC", "Lipno"}, {"Puste", "T"}});
        p.siedziba("KOZY", "4", {{"Puste", "T"}});
        auto r = DrukujSiedziby(p.stado, g().BazaRobot, "KOZY", "O'Wola");
        QCOMPARE(r.title, "PLAN BADAŃ - SIEDZIBY STAD - MIEJSCOWOŚĆ: O'Wola");
        QCOMPARE(kolumna(p.robocze("Stado"), "NR_STADA"), (QStringList{"2", "1"}));
        DrukujSiedziby(p.stado, g().BazaRobot, "KOZY", Wszystkie);
        // The herd without a locality sorts first, then Lipno. The two spellings of O'Wola tie, so
        // POSESJA decides, 1 before 2; a case-sensitive sort would put herd 1 first.
        QCOMPARE(kolumna(p.robocze("Stado"), "NR_STADA"), (QStringList{"4", "3", "2", "1"}));
        r = DrukujStadaWarunek(p.stado, g().BazaRobot, "KOZY", "Puste", Wszystkie, "T: wszystkie");
        QCOMPARE(kolumna(p.robocze("Stado"), "NR_STADA"), (QStringList{"4", "3", "1"}));
        QVERIFY(strony(p, r).join("\n").contains("T: wszystkie"));
        DrukujStadaWarunek(p.stado, g().BazaRobot, "KOZY", "MlodeBr", "Lipno", "t");
        QVERIFY(p.robocze("Stado").isEmpty());
        // A column name cannot be bound as a parameter, and in a condition this text would be
        // valid SQL, so it has to be refused with Blad.
        QVERIFY_THROWS_EXCEPTION(Blad, DrukujStadaWarunek(p.stado, g().BazaRobot, "KOZY", "1=1 OR Puste", Wszystkie, "t"));
        r = DrukujPusteMiejscowosci(p.stado, g().BazaRobot, "KOZY", "Puste", Wszystkie, "P");
        QCOMPARE(r.templateName, "PlanPIWMiejscowosc");
        const auto w = p.robocze("Stado");
        QCOMPARE(kolumna(w, "MIEJSCOWOSC"), (QStringList{"", "Lipno", "O'Wola"}));
        QCOMPARE(kolumna(w, "LICZBA"), (QStringList{"1", "1", "1"}));
        QCOMPARE(kolumna(w, "LICZBAz"), (QStringList{"-1", "-1", "-1"}));
        strony(p, r);
    }

    void localitySummarySumsWithinTheColumnsWidth() {
        Wykonanie p;
        p.siedziba("BYDLO", "1", {{"MIEJSCOWOSC", "Wola"}, {"LICZBA", 10}, {"WIEK_POW_24M", 4}, {"BadajEBB", "T"},
                                  {"DataBad", QDate(2024, 4, 1)}});
        // WOLA joins Wola in one row: 10 + 40000 = 40010, which is beyond 32767 and so needs
        // LICZBA wider than 16 bits.
        p.siedziba("BYDLO", "2", {{"MIEJSCOWOSC", "WOLA"}, {"LICZBA", 40000}, {"DataBad", QDate(2024, 2, 1)}});
        p.siedziba("BYDLO", "3", {{"LICZBA", 5}});
        p.siedziba("BYDLO", "4", {{"MIEJSCOWOSC", ""}, {"LICZBA", 1}, {"BadajBr", "N"}});
        const auto r = DrukujMiejscowosci(p.stado, g().BazaRobot, "BYDLO", "Bydło");
        QCOMPARE(r.title, "PLAN BADAŃ (Bydło) - PODZIAŁ NA MIEJSCOWOŚCI");
        auto w = p.robocze("Stado");
        QCOMPARE(kolumna(w, "MIEJSCOWOSC"), (QStringList{"", "Wola"}));
        QCOMPARE(kolumna(w, "LICZBA"), (QStringList{"6", "40010"}));
        QCOMPARE(kolumna(w, "WIEK_POW_24M"), (QStringList{"0", "4"}));
        // One T among the locality's herds marks the row. The N of herd 4 leaves BadajBr empty, as
        // if it were never set.
        QCOMPARE(kolumna(w, "BadajEBB"), (QStringList{"", "T"}));
        QCOMPARE(kolumna(w, "BadajBr"), (QStringList{"", ""}));
        QCOMPARE(DataZWartosci(w[1].value("DataBad")), QDate(2024, 2, 1));
        strony(p, r);
        // Wola already has 4 from herd 1, and 4 + 32764 = 32768 is one above the largest signed
        // 16-bit value, so the sum must fail with Przepelnienie.
        p.siedziba("BYDLO", "5", {{"MIEJSCOWOSC", "Wola"}, {"WIEK_POW_24M", 32764}});
        try {
            DrukujMiejscowosci(p.stado, g().BazaRobot, "BYDLO", "Bydło");
            QFAIL("no overflow");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::Przepelnienie);
        }
    }

    void emptyHerdHistoryOverFourYears() {
        Wykonanie p;
        // This test makes no register for 2023 or 2021, so the history also has to pass over years
        // without a file.
        auto r2022 = p.rejestrRoku(2022);
        auto r2020 = p.rejestrRoku(2020);  // five years back: not read
        p.siedziba("BYDLO", "1", {{"Puste", "T"}, {"NAZWISKOLUBNAZWA", "Nowak"}, {"IMIELUBNAZWASKROCONA", "Jan"},
                                  {"GMINA", "Gm"}, {"POWIAT", "Pw"}});
        p.siedziba("BYDLO", "2", {{"PusteData", QDate(2024, 1, 5)}});
        p.siedziba("BYDLO", "3");
        p.siedziba("SWINIE", "9", {{"Puste", "T"}});
        Wykonanie::siedziba(r2022, "BYDLO", "1", {{"Puste", "T"}, {"PusteData", QDate(2022, 3, 1)}, {"NAZWISKOLUBNAZWA", "Stary"}});
        Wykonanie::siedziba(r2022, "BYDLO", "3", {{"Puste", "T"}});
        Wykonanie::siedziba(r2022, "BYDLO", "3", {{"Puste", "T"}});
        Wykonanie::siedziba(r2020, "BYDLO", "1", {{"Puste", "T"}});
        // Dropped only after the inserts, since herd 1 sets the column. Its date of 1 March 2022
        // goes with it, so 2022 can only show as a bare year.
        r2022.dropColumn("BYDLO", "PusteData");  // an old file: only Puste, the year
        r2022.close();
        const auto r = DrukujPusteHistoria(g().BazaRobot, "BYDLO", p.kodPiw, 2024, "Bydło");
        QVERIFY(r);
        QCOMPARE(r->title, "PLAN BADAŃ - BYDŁO - HISTORIA PUSTYCH STAD");
        const auto w = p.robocze("SerWynik");
        QCOMPARE(kolumna(w, "NRGOSPOD"), (QStringList{"1", "2", "3"}));
        // Newest year first, joined by a carriage return. Herd 1 has no PusteData in 2024, so the
        // year stands in; herd 2 has a date without Puste and still counts; herd 3 has two rows in
        // 2022 and keeps both.
        QCOMPARE(kolumna(w, "DataPobr11"), (QStringList{"2024\r2022", "05.01.2024", "2022\r2022"}));
        QCOMPARE(w[0].text("Wlasciciel"), "Nowak Jan");
        QCOMPARE(w[0].text("GMINA"), "Gm");
        QCOMPARE(w[0].text("NazPIW"), "Pw");
        QCOMPARE(w[1].text("DataPobr22"), "");
        strony(p, *r);
        QVERIFY(!DrukujPusteHistoria(g().BazaRobot, "OWCE", p.kodPiw, 2024, "Owce"));
    }
};

TAVREL_TEST(WykonanieWydrukiTest)
#include "test_wykonanie_wydruki.moc"
