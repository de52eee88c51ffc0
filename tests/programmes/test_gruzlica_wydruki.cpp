// The printouts of the tuberculosis windows: the staging of a result sheet (in full and
// limited to one result) with its counts, the template and title of each sheet, the print
// frame of the batch window, the examination card from both windows, the test report of
// the sample window, and the sheets and the card rendered to PDF.
#include "support/strona.h"
#include "core/wydruk.h"
#include "programmes/tuberculosis/odczyty.h"
#include "programmes/tuberculosis/partia_gr.h"
#include "programmes/tuberculosis/wydruk_gr.h"
#include "support/testmain.h"
#include "test_gruzlica_wspolne.h"

#include <QApplication>
#include <QFile>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::gruzlica;

namespace {

const QString Wszystkie;  // a full sheet: no result chosen

// A reading of the batch's kind, its bovine reaction as large as its result says; the
// comparative tables get the avian readings too.
void odczytWydruku(const sql::Database& b, const QString& tabela, int partiaG, int nr, const QVariant& wynik) {
    // The lower-cased copy only chooses the size of the reaction. The result itself is stored as
    // given, so "Dodatni" gets a positive's swelling but keeps its capital letter in the table.
    const QString r = wynik.toString().toLower();
    // A positive result gets 6.5, a doubtful one 3 and anything else, a missing result included,
    // 1. A positive reading is therefore stored as 5 before the injection and 11.5 after it.
    const double roznica = r == Dodatni ? 6.5 : r == Watpliwy ? 3 : 1;
    QVariantMap w{{"Partia", partiaG},           {"NrProbki", nr},        {"Obrzek", "brak"}, {"PrzedIniekcjaB", 5},
                  {"PoIniekcjaB", 5 + roznica},  {"RoznicaB", roznica},   {"Wynik", wynik}};
    // The single test table Klucz1 gets no avian values. Elsewhere the avian difference is fixed
    // at 1, so RoznicaBA of a positive reading is 6.5 - 1 = 5.5, the number the full sheet test
    // checks.
    if (tabela != QLatin1String("Klucz1"))
        for (auto [k, v] : {std::pair{"PrzedIniekcjaA", 5.0}, {"PoIniekcjaA", 6.0}, {"RoznicaA", 1.0}, {"RoznicaBA", roznica - 1}})
            w.insert(QString::fromLatin1(k), v);
    // The separate bovine and avian results are written only beside an overall result. A reading
    // entered without one leaves both columns unset, as an animal not yet judged.
    if (tabela != QLatin1String("Klucz1") && !r.isEmpty()) {
        w.insert("WynikB", wynik);
        w.insert("WynikA", Ujemny);
    }
    b.insert(tabela, w);
}

// Batch 12 of the kind `badaj`: herd seat 1 with animals 1 to 4 read positive, negative,
// doubtful and "Dodatni" (a capital letter) and a positive reading 9 whose animal is gone;
// herd seat 2 with animal 1 positive and animal 2 without a result. Batch 13 with herd
// seat 3 and one positive animal, and batch 14 with a herd seat and no reading.
void partia12(SrodowiskoGr& s, const QString& badaj = QStringLiteral("2"), const QString& uzdr = QStringLiteral("N")) {
    // A kind without a table of readings, such as the "5" and "7" of the failure tests, puts its
    // readings into Klucz2. Those batches then hold real data, and the refusal they meet comes
    // from the kind and not from empty tables.
    const QString t = TabelaOdczytow(badaj).isEmpty() ? QStringLiteral("Klucz2") : TabelaOdczytow(badaj);
    // This map overrides the defaults of partiaGr: the null Uwagi replaces its empty text, which
    // the sheet and card tests rely on to tell a null from an empty text. No expiry date is given
    // for the avian test, also on purpose.
    s.partiaGr(12, badaj, {{"NaUzdrowieniu", uzdr}, {"DataWaznTB", QDate(2025, 3, 15)}, {"SeriaTestB", "B-77"},
                           {"SeriaTestA", "A-12"}, {"LEKARZ", "Jan Kos"}, {"Uwagi", QVariant()}});
    s.partiaGr(13, badaj);
    s.partiaGr(14, badaj);
    // Herd seats are numbered across all batches. The Partia column of the animals and of the
    // readings holds this seat number, not the batch number, so "Partia = 2" in Badanie or in a
    // Klucz table means seat 2 of batch 12.
    s.siedzibaGr(1, 12, "111111111-001");
    s.siedzibaGr(2, 12, "222222222-001");
    s.siedzibaGr(3, 13, "333333333-001");
    s.siedzibaGr(4, 14, "444444444-001");
    const QStringList wyniki{Dodatni, Ujemny, Watpliwy, QStringLiteral("Dodatni")};
    for (int n = 1; n <= 4; ++n) {
        s.zwierze(1, n, QStringLiteral("PL00000000000%1").arg(n));
        odczytWydruku(s.gr, t, 1, n, wyniki[n - 1]);
    }
    // There is no matching zwierze call for number 9. The reading has to appear on the full sheet
    // without an ear tag and stay out of the counts.
    odczytWydruku(s.gr, t, 1, 9, Dodatni);
    s.zwierze(2, 1, QStringLiteral("PL000000000021"), {{"Rasa", "SM"}});
    odczytWydruku(s.gr, t, 2, 1, Dodatni);
    s.zwierze(2, 2, QStringLiteral("PL000000000022"));
    odczytWydruku(s.gr, t, 2, 2, QVariant());
    s.zwierze(3, 1, QStringLiteral("PL000000000031"));
    odczytWydruku(s.gr, t, 3, 1, Dodatni);
}

// "PartiaG:Dod/DodUjem/Ujem" of each staged herd seat, and "PartiaG/NrProbki/ear tag" of
// each staged reading, in their order.
QStringList siedziby() {
    // Ordering by the row id gives the order in which the staging inserted the rows, so the
    // comparisons check the order of the sheet as well as its contents. The middle number,
    // DodUjem, is the count of doubtful readings: a seat with one doubtful animal alone reads
    // "1:0/1/0".
    QStringList r;
    for (const sql::Row& w : g().BazaRobot.select("SELECT * FROM PartiaG ORDER BY " + g().BazaRobot.id()))
        r << QStringLiteral("%1:%2/%3/%4").arg(w.text("PartiaG"), w.text("Dod"), w.text("DodUjem"), w.text("Ujem"));
    return r;
}
// The ear tag comes last, so a reading whose animal is missing ends in a slash, as in "1/9/".
QStringList odczyty() {
    QStringList r;
    for (const sql::Row& w : g().BazaRobot.select("SELECT * FROM BadanieGr ORDER BY " + g().BazaRobot.id()))
        r << QStringLiteral("%1/%2/%3").arg(w.text("Partia"), w.text("NrProbki"), w.text("NrKolczyka"));
    return r;
}

report::Reports szablony() { return report::Reports(tavrel::test::RaportyZrodla()); }

// The report rendered, written as PDF (kept under TAVREL_PDF_DIR when it is set) and its
// pages' text returned.
QString pdf(const SrodowiskoGr& s, const report::Report& r, const QString& nazwa) {
    // The fixture's program folder is used only when TAVREL_PDF_DIR is not set.
    const QString plik = qEnvironmentVariable("TAVREL_PDF_DIR", s.fx.program()) + u'/' + nazwa + QStringLiteral(".pdf");
    // The data is read from the working database as it stands now. A caller must render a sheet
    // before it stages the next one, or the PDF would show the later data.
    szablony().toPdf(r, g().BazaRobot, plik);
    QFile f(plik);
    // A file that is missing or does not start with the PDF signature gives an empty text, so the
    // caller's search for an expected phrase fails and reports it.
    if (!f.open(QIODevice::ReadOnly) || !f.read(4).startsWith("%PDF")) return {};
    // The text comes from a second rendering of the same report over the same tables, not from
    // reading the PDF back.
    return szablony().render(r, g().BazaRobot)->pagesText().join(u'\n');
}

}  // namespace

// The tests that need data build their own SrodowiskoGr, so none depends on rows left by another.
// What outlives a test is the print output set by UstawWyjscieWydrukow, which cleanup resets. The
// class is defined in a .cpp file, which is why the generated .moc is included at the end.
class GruzlicaWydrukiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The tests install a lambda that holds a reference to their own local list. Qt calls cleanup
    // after each test and each data row, even when a check has failed and returned early, so the
    // output never keeps pointing at a destroyed list.
    void cleanup() { UstawWyjscieWydrukow({}); }

    // ------------------------------------------------------------ staging

    void fullSheetStagesTheBatchItsHerdSeatsAndReadingsWithCounts() {
        SrodowiskoGr s;
        partia12(s);
        for (int raz = 0; raz < 2; ++raz) {  // a second print starts from empty tables
            QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, 12, Wszystkie));
            QVERIFY(s.fx.messages.entries.isEmpty());
            const auto p = g().BazaRobot.select("SELECT * FROM PartiaGr");
            QCOMPARE(p.size(), 1);
            QCOMPARE(p[0].text("Partia"), QStringLiteral("12"));
            QCOMPARE(p[0].text("SeriaTestB"), QStringLiteral("B-77"));
            QCOMPARE(p[0].text("DataWaznTBText"), QStringLiteral("15.03.2025"));
            // No avian expiry date: an empty text, not a missing value.
            QCOMPARE(p[0].text("DataWaznTAText"), QString());
            QVERIFY(!p[0].value("DataWaznTAText").isNull());
            QVERIFY(p[0].value("Uwagi").isNull());
            // Herd seat 1: the capital "Dodatni" and the reading without its animal are not
            // counted; herd seat 2: a reading without a result is not counted.
            QCOMPARE(siedziby(), (QStringList{"1:1/1/1", "2:1/0/0"}));
            // Listing and counting follow different rules: animal 4 with its capital "Dodatni",
            // reading 9 and the animal without a result are all listed, though none of them is in
            // the counts above.
            QCOMPARE(odczyty(), (QStringList{"1/1/PL000000000001", "1/2/PL000000000002", "1/3/PL000000000003",
                                             "1/4/PL000000000004", "1/9/", "2/1/PL000000000021", "2/2/PL000000000022"}));
        }
        const auto r = g().BazaRobot.first("SELECT * FROM BadanieGr WHERE Partia = 2 AND NrProbki = 1");
        // The fixture's default breed is HO and only this animal has SM, so the value shows that
        // the identity was taken from the right animal of the right seat.
        QCOMPARE(r->text("Rasa"), QStringLiteral("SM"));
        QCOMPARE(r->text("NrGospod"), QStringLiteral("222222222-001"));
        QCOMPARE(r->text("WynikA"), Ujemny);  // the comparative columns come from the reading
        // 6.5 for the bovine difference less 1 for the avian one.
        QCOMPARE(r->value("RoznicaBA").toDouble(), 5.5);
        QCOMPARE(g().BazaRobot.scalar("SELECT IlAmpulekB FROM PartiaG WHERE PartiaG = 1").toDouble(), 1.0);
        // The reading whose animal is gone stands with its herd seat and no identity.
        QCOMPARE(g().BazaRobot.scalar("SELECT NrGospod FROM BadanieGr WHERE NrProbki = 9").toString(),
                 QStringLiteral("111111111-001"));
    }

    void aSingleTestBatchStagesFromItsOwnTable() {
        SrodowiskoGr s;
        // The kind "1" makes the fixture write the same readings into Klucz1, so the expected
        // counts equal those of the comparative batch although the source table differs.
        partia12(s, QStringLiteral("1"));
        QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, 12, Wszystkie));
        QCOMPARE(siedziby(), (QStringList{"1:1/1/1", "2:1/0/0"}));
        QVERIFY(g().BazaRobot.scalar("SELECT PrzedIniekcjaA FROM BadanieGr WHERE NrProbki = 1").isNull());
        // A herd seat without readings stands with counts of 0.
        QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, 14, Wszystkie));
        // Seats 1 and 2 of the staging before are gone as well: each staging replaces the contents
        // of the work tables.
        QCOMPARE(siedziby(), QStringList{"4:0/0/0"});
        QVERIFY(odczyty().isEmpty());
    }

    void limitedSheets_data() {
        QTest::addColumn<int>("partia");
        QTest::addColumn<QString>("badaj");
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<QStringList>("stada");
        QTest::addColumn<QStringList>("zwierzeta");
        // Only animal 1 of each seat qualifies. Animal 4 fails on its capital letter and reading 9
        // has no animal, so a limited sheet leaves out both, where the full sheet lists them. The
        // counts of the other results read 0.
        QTest::newRow("positive") << 12 << "2" << Dodatni << QStringList{"1:1/0/0", "2:1/0/0"}
                                  << QStringList{"1/1/PL000000000001", "2/1/PL000000000021"};
        // Seat 2 has no doubtful animal and is left out altogether, unlike on a full sheet, where
        // a seat without readings still stands with counts of 0.
        QTest::newRow("doubtful") << 12 << "3" << Watpliwy << QStringList{"1:0/1/0"} << QStringList{"1/3/PL000000000003"};
        QTest::newRow("single positive") << 12 << "1" << Dodatni << QStringList{"1:1/0/0", "2:1/0/0"}
                                         << QStringList{"1/1/PL000000000001", "2/1/PL000000000021"};
        // Batch 13 has one positive animal, so nothing matches. The staging is still expected to
        // succeed and to hold the batch row, with no seats and no animals.
        QTest::newRow("no doubtful") << 13 << "2" << Watpliwy << QStringList{} << QStringList{};
    }
    void limitedSheets() {
        QFETCH(int, partia);
        QFETCH(QString, badaj);
        QFETCH(QString, wynik);
        QFETCH(QStringList, stada);
        QFETCH(QStringList, zwierzeta);
        SrodowiskoGr s;
        partia12(s, badaj);
        // Three matching animals in one seat show that the seat is staged once with a count of 3,
        // and not once for each of its readings.
        s.siedzibaGr(5, 12, "555555555-001");  // three positive animals stand once
        for (int n = 1; n <= 3; ++n) {
            s.zwierze(5, n, QStringLiteral("PL00000000005%1").arg(n));
            odczytWydruku(s.gr, TabelaOdczytow(badaj), 5, n, Dodatni);
        }
        // Seat 5 is added for every data row, but it belongs to batch 12 and holds only positive
        // animals. The expected lists therefore grow only for the positive sheets of that batch.
        if (wynik == Dodatni && partia == 12) {
            stada << "5:3/0/0";
            for (int n = 1; n <= 3; ++n) zwierzeta << QStringLiteral("5/%1/PL00000000005%1").arg(n);
        }
        QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, partia, wynik));
        QCOMPARE(siedziby(), stada);
        QCOMPARE(odczyty(), zwierzeta);
        // The batch row is checked in every case, also for the sheet on which no animal matches.
        QCOMPARE(g().BazaRobot.scalar("SELECT Partia FROM PartiaGr").toInt(), partia);
    }

    void aBatchOfNoKnownKindPrintsNothing() {
        SrodowiskoGr s;
        // The readings of this batch lie in Klucz2 through the fixture's fallback, so the refusal
        // is caused by the unknown kind alone.
        partia12(s, QStringLiteral("7"));
        QVERIFY(!PrzygotujArkusz(s.gr, g().BazaRobot, 12, Wszystkie));
        QCOMPARE(s.fx.messages.titles(), QStringList{"Drukowanie"});
        s.fx.messages.clear();
        // The limited sheet refuses under another message title than the full one, so the two
        // paths are checked apart.
        QVERIFY(!PrzygotujArkusz(s.gr, g().BazaRobot, 12, Dodatni));
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        // All or nothing: the failed staging left no half of the sheet.
        QCOMPARE(Srodowisko::ile(g().BazaRobot, "PartiaGr"), 0);
    }

    void workTablesOfAnOlderInstallationAreMadeAnew() {
        SrodowiskoGr s;
        partia12(s);
        // An older working database kept the age as a text.
        g().BazaRobot.exec("DROP TABLE IF EXISTS BadanieGr");
        // This table lacks most of the columns a sheet needs and holds the age in the wrong type.
        // Staging into it as it stands could not work; the table has to be replaced first.
        g().BazaRobot.createTable({"BadanieGr", {{"NrProbki", sql::Typ::Integer}, {"Wiek", sql::Typ::Text, 10}}});
        QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, 12, Wszystkie));
        QCOMPARE(g().BazaRobot.column("BadanieGr", "Wiek")->type, sql::Typ::Single);
        QCOMPARE(g().BazaRobot.scalar("SELECT Wiek FROM BadanieGr WHERE NrProbki = 1").toDouble(), 3.0);
    }

    // ------------------------------------------------------------ templates and titles

    void templatesAndTitles_data() {
        QTest::addColumn<QString>("badaj");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("uzdr");
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("tytul");  // "-": none set
        // The four pieces of the titles: the single test sheet, the same sheet in full for
        // voivodeship 12, the sheet of kind 3, and the ending for a herd under recovery. The rows
        // below show how they combine.
        const QString w = QStringLiteral("WYNIK BADANIA BYDŁA NA GRUŹLICĘ");
        const QString a = QStringLiteral("ARKUSZ WYNIKÓW BADANIA W KIERUNKU GRUŹLICY BYDŁA");
        const QString m = QStringLiteral("W STADZIE GDZIE GRUŹLICA ZOSTAŁA POTWIERDZONA POPRZEZ IZOLACJE MYCOBACTERIUM BOVIS");
        const QString u = QStringLiteral(", STADO NA UZDROWIENIU");
        // The first two digits of the office code choose the layout: "1201" takes the template
        // ending in _12, "1401" the general one.
        QTest::newRow("1 full 12 recovery") << "1" << "1201" << "T" << "" << "GrBadKlucz1_12.rpt" << a + u;
        QTest::newRow("1 full 12") << "1" << "1201" << "N" << "" << "GrBadKlucz1_12.rpt" << a;
        QTest::newRow("1 full 14") << "1" << "1401" << "N" << "" << "GrBadKlucz1.rpt" << w;
        QTest::newRow("1 full 14 recovery") << "1" << "1401" << "T" << "" << "GrBadKlucz1.rpt" << w + u;
        // A full sheet of kind 2 sets no title at all, not even the recovery ending, although the
        // flag is "T" here.
        QTest::newRow("2 full 12") << "2" << "1201" << "T" << "" << "GrBadKlucz2_12.rpt" << "-";
        QTest::newRow("2 full 14 recovery") << "2" << "1401" << "T" << "" << "GrBadKlucz2.rpt" << "-";
        QTest::newRow("3 full 12") << "3" << "1201" << "N" << "" << "GrBadKlucz2_12.rpt" << m;
        QTest::newRow("3 full 14 recovery") << "3" << "1401" << "T" << "" << "GrBadKlucz2.rpt" << m + u;
        // A limited sheet uses the general template and the general title even in voivodeship 12.
        // The order of the parts is fixed: base title, the limit with the order number, then the
        // recovery ending.
        QTest::newRow("1 doubtful 12 recovery") << "1" << "1201" << "T" << "wątpliwy" << "GrBadKlucz1.rpt"
                                                << w + " - TYLKO WYNIK WĄTPLIWY, ZLECENIE NR 7" + u;
        QTest::newRow("1 positive") << "1" << "1401" << "N" << "dodatni" << "GrBadKlucz1.rpt"
                                    << w + " - TYLKO WYNIK DODATNI, ZLECENIE NR 7";
        // Kind 2 has no base title, so the text begins with the limit itself and has no dash
        // before it.
        QTest::newRow("2 positive 12") << "2" << "1201" << "N" << "dodatni" << "GrBadKlucz2.rpt"
                                       << "TYLKO WYNIK DODATNI, ZLECENIE NR 7";
        QTest::newRow("3 doubtful recovery") << "3" << "1401" << "T" << "wątpliwy" << "GrBadKlucz2.rpt"
                                             << m + " - TYLKO WYNIK WĄTPLIWY, ZLECENIE NR 7" + u;
        // The recovery flag is compared exactly: a small "t" does not count as "T" and adds no
        // ending.
        QTest::newRow("recovery flag exact") << "1" << "1401" << "t" << "" << "GrBadKlucz1.rpt" << w;
        QTest::newRow("unknown full") << "9" << "1401" << "T" << "" << "" << "-";
        // A limited sheet always has a title, so an unknown kind still yields the recovery ending
        // on its own, while its full sheet yields none.
        QTest::newRow("unknown limited recovery") << "" << "1401" << "T" << "dodatni" << "" << u;
    }
    void templatesAndTitles() {
        QFETCH(QString, badaj);
        QFETCH(QString, kod);
        QFETCH(QString, uzdr);
        QFETCH(QString, wynik);
        QFETCH(QString, szablon);
        QFETCH(QString, tytul);
        QCOMPARE(SzablonArkusza(badaj, kod, wynik), szablon);
        // TytulArkusza returns an optional. The "-" stands for no title, which keeps that case
        // apart from a title that is set but empty.
        QCOMPARE(TytulArkusza(badaj, uzdr, kod, wynik, 7).value_or(QStringLiteral("-")), tytul);
    }

    // ------------------------------------------------------------ batch window

    void printFrameOpensOnlyForABatchWithAReadingDate() {
        SrodowiskoGr s;
        // The tuberculosis month has no batch yet, which gives the first of the two refusals.
        s.otworzGr();
        s.klikGr("ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        QCOMPARE(s.fx.messages.entries[0].box.icon, msg::Icon::Warning);
        QVERIFY(s.w<QWidget>(s.oknoGr, "FrameSpr")->isHidden());

        s.partiaGr(3, "2", {{"DataOdczytu", QVariant()}});
        s.fx.messages.clear();
        // The window is built anew after each change made straight in the database, so that it
        // opens on the new rows.
        s.otworzGr();
        s.klikGr("ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak daty odczytu! Aby wydrukować wynik wpisz datę odczytu!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(s.w<QWidget>(s.oknoGr, "FrameSpr")->isHidden());
        s.gr.exec("UPDATE Partia SET DataOdczytu = ?", {Marzec});
        s.otworzGr();
        s.klikGr("ComDrukuj");
        // isVisible is true only when the window itself is shown too, which otworzGr takes care
        // of. The checks for a closed frame use isHidden, which looks at the frame alone.
        QVERIFY(s.w<QWidget>(s.oknoGr, "FrameSpr")->isVisible());
        QVERIFY(!s.w<QWidget>(s.oknoGr, "ComZamk")->isEnabled());
        // The print button must stay enabled while the frame locks the rest, because a second
        // click on it is what closes the frame again.
        QVERIFY(s.w<QWidget>(s.oknoGr, "ComDrukuj")->isEnabled());
        s.klikGr("ComDrukuj");
        QVERIFY(s.w<QWidget>(s.oknoGr, "FrameSpr")->isHidden());
        for (const char* n : {"ComZamk", "ComDodajPr", "DBGridPartia", "LabData"})
            QVERIFY2(s.w<QWidget>(s.oknoGr, QString::fromLatin1(n))->isEnabled(), n);
    }

    void eachPrintButtonStartsItsSheet_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<int>("zwierzat");
        // Seven readings: five of seat 1, with the one whose animal is gone, and two of seat 2.
        // The two limited sheets below hold 2 and 1 of them. The number in the card row is not
        // used.
        QTest::newRow("full") << "ComBadWynik" << "GrBadKlucz2" << "" << 7;
        QTest::newRow("positive") << "ComDrukDodOnly" << "GrBadKlucz2"
                                  << "TYLKO WYNIK DODATNI, ZLECENIE NR 12, STADO NA UZDROWIENIU" << 2;
        QTest::newRow("doubtful") << "ComDrukWatpliweOnly" << "GrBadKlucz2"
                                  << "TYLKO WYNIK WĄTPLIWY, ZLECENIE NR 12, STADO NA UZDROWIENIU" << 1;
        QTest::newRow("card") << "ComWydrukOgolny" << "KartaBad" << "" << 0;
    }
    void eachPrintButtonStartsItsSheet() {
        QFETCH(QString, przycisk);
        QFETCH(QString, szablon);
        QFETCH(QString, tytul);
        QFETCH(int, zwierzat);
        SrodowiskoGr s;
        // The recovery flag is set so that the limited sheets carry the recovery ending, while the
        // full sheet of kind 2 still goes out with an empty title.
        partia12(s, QStringLiteral("2"), QStringLiteral("T"));
        QList<report::Report> wydruki;
        UstawWyjscieWydrukow([&](const report::Report& r) { wydruki << r; });
        s.otworzGr();
        // The print buttons work on the current batch of the window, so batch 12 has to be
        // selected before the frame is opened.
        s.oknoGr->zrodloPartii()->ustawPozycje(s.oknoGr->zrodloPartii()->znajdz("Partia", 12));
        s.klikGr("ComDrukuj");
        s.klikGr(przycisk);
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join(u'|')));
        QCOMPARE(wydruki.size(), 1);
        QCOMPARE(wydruki[0].templateName, szablon);
        QCOMPARE(wydruki[0].title, tytul);
        // The staged tables already hold just the rows to print, so the report carries no filter
        // of its own.
        QVERIFY(wydruki[0].selection.isEmpty());
        if (szablon != QLatin1String("KartaBad")) QCOMPARE(Srodowisko::ile(g().BazaRobot, "BadanieGr"), zwierzat);
        else QCOMPARE(g().BazaRobot.scalar("SELECT Partia FROM Probka").toInt(), 12);
        QVERIFY(s.w<QWidget>(s.oknoGr, "FrameSpr")->isHidden());
        QVERIFY(s.w<QWidget>(s.oknoGr, "ComZamk")->isEnabled());
        // After a sheet the date label is enabled again; after the card it stays disabled
        // until the frame is next opened or closed.
        QCOMPARE(s.w<QWidget>(s.oknoGr, "LabData")->isEnabled(), szablon != QLatin1String("KartaBad"));
        // Qt returns null when no override cursor is active, so any waiting cursor set during the
        // print has been taken back.
        QVERIFY(!QApplication::overrideCursor());
    }

    void aFailedStagingLeavesTheWindowUsable() {
        SrodowiskoGr s;
        // Kind "5" has no sheet. The batch has a reading date, so the frame opens and the failure
        // comes only when the sheet is staged.
        partia12(s, QStringLiteral("5"));
        QList<report::Report> wydruki;
        UstawWyjscieWydrukow([&](const report::Report& r) { wydruki << r; });
        s.otworzGr();
        s.oknoGr->zrodloPartii()->ustawPozycje(s.oknoGr->zrodloPartii()->znajdz("Partia", 12));
        s.klikGr("ComDrukuj");
        s.klikGr("ComBadWynik");
        QCOMPARE(s.fx.messages.titles(), QStringList{"Drukowanie"});
        QVERIFY(wydruki.isEmpty());
        QVERIFY(s.w<QWidget>(s.oknoGr, "FrameSpr")->isHidden());
        QVERIFY(s.w<QWidget>(s.oknoGr, "ComZamk")->isEnabled());
        // As after the card, the date label stays disabled when no sheet was made; the rest of the
        // window is released.
        QVERIFY(!s.w<QWidget>(s.oknoGr, "LabData")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // ------------------------------------------------------------ examination card

    void theCardHoldsOneRowOfTheBatch() {
        SrodowiskoGr s;
        partia12(s);
        // Two runs must leave one row: the second card replaces the first.
        for (int raz = 0; raz < 2; ++raz) QVERIFY(PrzygotujKarteBad(s.gr, g().BazaRobot, 12));
        const auto r = g().BazaRobot.select("SELECT * FROM Probka");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].text("Partia"), QStringLiteral("12"));
        // This is the number entered on the batch, not a count: batch 12 has six animals in its
        // two seats.
        QCOMPARE(r[0].text("IlProbek"), QStringLiteral("3"));
        QCOMPARE(r[0].text("KodRok"), QStringLiteral("2024"));
        // The wording follows the kind of the batch: kind 2 gives "porównawcze", and the rendered
        // card of kind 1 further down gives "pojedyncze".
        QCOMPARE(r[0].text("NazRodzajMat"), QStringLiteral("próba tuberkulinowa - porównawcze"));
        QVERIFY(!r[0].value("Uwagi").isNull());  // the batch's missing remarks as an empty text
        // No batch: a row with nothing set.
        QVERIFY(PrzygotujKarteBad(s.gr, g().BazaRobot, 99));
        QVERIFY(g().BazaRobot.scalar("SELECT Partia FROM Probka").isNull());
        QCOMPARE(Srodowisko::ile(g().BazaRobot, "Probka"), 1);
    }

    void aCardTableThatCannotBeEmptiedStopsTheCard() {
        SrodowiskoGr s;
        partia12(s);
        // The first card makes the table and leaves a row in it. The trigger below runs once for
        // each deleted row, so without that row the delete would not fire it and the table would
        // end up empty.
        QVERIFY(PrzygotujKarteBad(s.gr, g().BazaRobot, 12));
        // Another copy of the program holding the working database: a row stays.
        g().BazaRobot.exec("CREATE TRIGGER trzyma AFTER DELETE ON Probka BEGIN INSERT INTO Probka (Partia) VALUES (77); END");
        QList<report::Report> wydruki;
        UstawWyjscieWydrukow([&](const report::Report& r) { wydruki << r; });
        s.otworzGr();
        s.klikGr("ComDrukuj");
        s.klikGr("ComWydrukOgolny");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Przygotowanie danych do wydruku nie powiodło się.\rJedna z baz danych jest zablokowana! \r"
                             "Zamknij a następnie uruchom program i spróbuj ponownie!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        // The row left behind must stop the card before anything reaches the print output.
        QVERIFY(wydruki.isEmpty());
        QVERIFY(s.w<QWidget>(s.oknoGr, "FrameSpr")->isHidden());
        QVERIFY(s.w<QWidget>(s.oknoGr, "ComZamk")->isEnabled());
    }

    // ------------------------------------------------------------ sample window

    void sampleWindowPrintsTheCardAndTheReportOfItsBatch() {
        SrodowiskoGr s;
        partia12(s);
        g().BazaStale.createTable({"MATBADANY", {{"Symbol", sql::Typ::Text, 10}, {"Norma", sql::Typ::Memo}}});
        g().BazaStale.insert("MATBADANY", {{"Symbol", SymbolMetodyGr}, {"Norma", "Śródskórna próba tuberkulinowa"}});
        // A second method in the dictionary shows that the norm is looked up by its symbol and
        // that not every norm is printed.
        g().BazaStale.insert("MATBADANY", {{"Symbol", "EBB"}, {"Norma", "ELISA"}});
        s.gr.exec("UPDATE Partia SET Uwagi = 'badanie kontrolne' WHERE Partia = 12");
        // Partia is the herd seat number here, so both animals of seat 2 get the remark. The
        // report is expected to show it once, after the remark of the batch.
        s.gr.exec("UPDATE Badanie SET Uwagi = 'kulawa' WHERE Partia = 2");
        QList<report::Report> wydruki;
        UstawWyjscieWydrukow([&](const report::Report& r) { wydruki << r; });
        s.otworzGr();
        s.oknoGr->zrodloPartii()->ustawPozycje(s.oknoGr->zrodloPartii()->znajdz("Partia", 12));
        // The sample window copies the batch and seat numbers when probki opens it, so both
        // positions have to be set before that call, the batch first.
        s.oknoGr->zrodloSiedzib()->ustawPozycje(s.oknoGr->zrodloSiedzib()->znajdz("PartiaG", 2));
        gruzlica::FormBadanieGr* p = s.probki();
        s.klikB("ComDrukuj");
        QVERIFY(s.w<QWidget>(p, "FrameSpr")->isVisible());
        QVERIFY(!s.w<QWidget>(p, "ComDodajPr")->isEnabled());
        // The card covers the whole batch even when it is printed from the window of one herd
        // seat.
        s.klikB("ComKartaBad");
        QCOMPARE(wydruki.size(), 1);
        QCOMPARE(wydruki[0].templateName, QStringLiteral("KartaBad"));
        QCOMPARE(g().BazaRobot.scalar("SELECT Partia FROM Probka").toInt(), 12);
        QVERIFY(s.w<QWidget>(p, "FrameSpr")->isHidden());
        QVERIFY(s.w<QWidget>(p, "ComDodajPr")->isEnabled());

        // Printing the card closed the frame, so it is opened again for the report.
        s.klikB("ComDrukuj");
        s.klikB("ComDrSpr");
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join(u'|')));
        QCOMPARE(wydruki.size(), 2);
        QCOMPARE(wydruki[1].templateName, QStringLiteral("GrSprawozdanie"));
        QCOMPARE(wydruki[1].title, QStringLiteral("SPRAWOZDANIE Z BADANIA NR 12"));
        const auto b = g().BazaRobot.first("SELECT * FROM PartiaGr");
        QCOMPARE(b->text("Odbiorcy"), QStringLiteral("1. Powiatowy Inspektorat Weterynarii,  Łódź, \r\n2. a/a"));
        QCOMPARE(b->text("Normy"), QStringLiteral("Śródskórna próba tuberkulinowa"));
        QCOMPARE(b->text("UwagiSpr"), QStringLiteral("badanie kontrolne\r\nkulawa"));
        QCOMPARE(siedziby(), QStringList{"2:1/0/0"});  // only the window's herd seat
        // The animal without a result is listed in the report although the count beside it covers
        // only the positive one.
        QCOMPARE(odczyty(), (QStringList{"2/1/PL000000000021", "2/2/PL000000000022"}));
        QVERIFY(s.w<QWidget>(p, "FrameSpr")->isHidden());
        QVERIFY(s.w<QWidget>(p, "ComDodajPr")->isEnabled());
        // The rendering reads the tables that the report button has just staged, so nothing may be
        // staged between the click and this line.
        const QString strona = pdf(s, wydruki[1], QStringLiteral("sprawozdanie_gruzlica"));
        for (const QString& t : {QStringLiteral("SPRAWOZDANIE Z BADANIA NR 12"), QStringLiteral("222222222-001"),
                                 QStringLiteral("PL000000000021"), QStringLiteral("2. a/a"), QStringLiteral("kulawa")})
            QVERIFY2(strona.contains(t), qPrintable(t));
    }

    void sampleWindowWithoutAnimalsPrintsNothing() {
        SrodowiskoGr s;
        partia12(s);
        QList<report::Report> wydruki;
        UstawWyjscieWydrukow([&](const report::Report& r) { wydruki << r; });
        s.otworzGr();
        // Batch 14 has a herd seat, so the sample window can open on it, but that seat has no
        // animals.
        s.oknoGr->zrodloPartii()->ustawPozycje(s.oknoGr->zrodloPartii()->znajdz("Partia", 14));
        gruzlica::FormBadanieGr* p = s.probki();
        s.klikB("ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        QVERIFY(s.w<QWidget>(p, "FrameSpr")->isHidden());
        s.fx.messages.clear();
        // The frame is still hidden, but click() works on a hidden button as long as it is
        // enabled. The two clicks show that the report and the card each refuse on their own and
        // do not rely on the frame staying closed.
        s.klikB("ComDrSpr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        s.fx.messages.clear();
        s.klikB("ComKartaBad");
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(wydruki.isEmpty());
    }

    // ------------------------------------------------------------ rendered

    void sheetsAndCardRenderToPdf() {
        SrodowiskoGr s;
        partia12(s);
        // Polish letters and long dashes are put into the data so that the rendering has to cope
        // with more than plain ASCII.
        s.gr.exec("UPDATE Partia SET LECZNICA = ? WHERE Partia = 12", {QStringLiteral("Vet-Med — Łódź — Polna 2")});
        s.gr.exec("UPDATE PartiaG SET Wlasciciel = ? WHERE PartiaG = 1", {QStringLiteral("Żółć Łukasz")});

        QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, 12, Wszystkie));
        // The report object names the template and the title; the rows come from the working
        // database. That is why the voivodeship 12 sheet further down can be rendered from this
        // same staging.
        const report::Report pelny = RaportArkusza("2", "N", "1401", Wszystkie, 12);
        const QString porownawczy = pdf(s, pelny, QStringLiteral("arkusz_gruzlica_porownawczy"));
        // The list mixes values from the batch, the seats and the readings. "6,5" also checks the
        // decimal comma, and PL000000000022 checks that an animal without a result is printed.
        for (const QString& t : {QStringLiteral("ARKUSZ WYNIKÓW PORÓWNAWCZEJ"), QStringLiteral("Zlecenie (partia) nr 12"),
                                 QStringLiteral("B-77"), QStringLiteral("15.03.2025"), QStringLiteral("Żółć Łukasz"),
                                 QStringLiteral("111111111-001"), QStringLiteral("PL000000000022"), QStringLiteral("6,5"),
                                 QStringLiteral("wątpliwy"), QStringLiteral("Jan Kos"), QStringLiteral("Strona 1 z ")})
            QVERIFY2(porownawczy.contains(t), qPrintable(t));
        // Seat 3 belongs to batch 13 and must not slip into the sheet of batch 12.
        QVERIFY(!porownawczy.contains(QStringLiteral("333333333-001")));
        // The voivodeship 12 sheet adds the breed.
        QVERIFY(pdf(s, RaportArkusza("2", "N", "1201", Wszystkie, 12), QStringLiteral("arkusz_gruzlica_porownawczy_12"))
                    .contains(QStringLiteral("Maść")));

        // A picture of the comparative sheet's first page for the documentation.
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
            // The picture is made from the full staging, so it has to come before the limited
            // sheet replaces those rows.
            QVERIFY(ObrazStrony(*szablony().render(pelny, g().BazaRobot)).save(docs + QStringLiteral("/arkusz_gruzlicy_porownawczy.png")));
        }

        // From here on the work tables hold only the positive animals: the next checks expect
        // animal 1 of seat 2 and no longer the negative animal 2 of seat 1.
        QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, 12, Dodatni));
        const QString dodatnie = pdf(s, RaportArkusza("2", "N", "1401", Dodatni, 12), QStringLiteral("arkusz_gruzlica_dodatnie"));
        QVERIFY(dodatnie.contains(QStringLiteral("TYLKO WYNIK DODATNI, ZLECENIE NR 12")));
        QVERIFY(dodatnie.contains(QStringLiteral("PL000000000021")));
        QVERIFY(!dodatnie.contains(QStringLiteral("PL000000000002")));

        // The same batch as a single test.
        s.gr.exec("UPDATE Partia SET Badaj = '1' WHERE Partia = 12");
        // Only the bovine columns are copied, since a single test has no avian readings. The seat
        // and animal numbers stay the same, so the copied readings still find their animals.
        s.gr.exec("INSERT INTO Klucz1 (Partia, NrProbki, Obrzek, PrzedIniekcjaB, PoIniekcjaB, RoznicaB, Wynik) "
                  "SELECT Partia, NrProbki, Obrzek, PrzedIniekcjaB, PoIniekcjaB, RoznicaB, Wynik FROM Klucz2");
        QVERIFY(PrzygotujArkusz(s.gr, g().BazaRobot, 12, Wszystkie));
        QVERIFY(pdf(s, RaportArkusza("1", "N", "1401", Wszystkie, 12), QStringLiteral("arkusz_gruzlica_pojedynczy"))
                    .contains(QStringLiteral("WYNIK BADANIA BYDŁA NA GRUŹLICĘ")));

        // The batch was switched to kind "1" above, so the card must now name the single test.
        QVERIFY(PrzygotujKarteBad(s.gr, g().BazaRobot, 12));
        const QString karta = pdf(s, RaportKarty(), QStringLiteral("karta_badania_gruzlica"));
        for (const QString& t : {QStringLiteral("KARTA BADANIA"), QStringLiteral("zlecenie (partia) nr 12"),
                                 QStringLiteral("Rok: 2024"), QStringLiteral("próba tuberkulinowa - pojedyncze")})
            QVERIFY2(karta.contains(t), qPrintable(t));
    }
};

TAVREL_TEST(GruzlicaWydrukiTest)
#include "test_gruzlica_wydruki.moc"
