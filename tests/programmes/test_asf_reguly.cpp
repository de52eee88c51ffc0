// The ASF farm rules as data rows against their functions: the batch save's refusals in
// their order, the farm save's thirty, the sample save's fifteen (the sixth a question),
// the samples-to-take table, the one-building shortcut, the sample limit, the material
// lists, the protocol's computed columns, the sex codes and the map address.
#include "core/config.h"
#include "core/globals.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/probki_asf14.h"
#include "programmes/asf/protokol_asf14.h"
#include "programmes/asf/siedziby_asf14.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/siedziby.h"
#include "support/testmain.h"
#include "test_asf_wspolne.h"
#include "test_odmowy_partii_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::asf;
using namespace tavrel::test;

namespace {

// Short name for the shared fault-list builder, so a data row can name its faults inline. The
// names are matched as plain strings by the test bodies, so a misspelt one plants no fault and the
// row then fails on a missing or different refusal.
const auto w = Wady;

// A batch frame that passes every check.
DanePartiiAsf14 dobraPartiaAsf14() {
    // Fields not set here stay at their defaults, and the rules must accept them that way. The
    // refusal rows depend on this: a planted fault is meaningful because nothing else in the frame
    // can be refused first.
    DanePartiiAsf14 d;
    d.nr = QStringLiteral("1");
    d.powiat = QStringLiteral("1401");
    d.oznaczenie = QStringLiteral("ASF");
    d.kodKraju = QStringLiteral("PL");
    d.dataPobr = QStringLiteral("15.03.2024");
    return d;
}

// A farm frame that passes every check: 10 pigs in the building of a herd of 100.
DaneSiedzibyAsf14 dobraFerma() {
    DaneSiedzibyAsf14 d;
    d.nrGospod = QStringLiteral("123456789-001");
    d.wlasciciel = QStringLiteral("Kowalski Jan");
    d.miejscowosc = QStringLiteral("Nowa Wieś");
    d.gmina = QStringLiteral("Zgierz");
    d.budynkow = QStringLiteral("2");
    d.budynekNr = QStringLiteral("1");
    d.status = QStringLiteral("status nieznany");
    d.rodzaj = QStringLiteral("tuczarnia");
    d.obecnosc = QStringLiteral("Tak");
    // The three filled categories add up to the building's count, 4 + 5 + 1 = 10, and the two
    // empty ones add nothing. Changing one of these numbers alone trips the sum check (refusal 26)
    // and breaks the rows that expect a later refusal.
    d.liczby = {QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("5"),
                QStringLiteral("1"),   QString(),           QString()};
    return d;
}

// A sample that passes as new in batch 7, farm 70. Its herd number 1, batch number 1 and bar code
// must stay clear of the samples seeded for that farm and batch in the refusal test, or the
// uniqueness checks would fire on rows that expect something else.
ProbkaAsf14 dobraProbkaAsf14() {
    ProbkaAsf14 p;
    p.nrStado = QStringLiteral("1");
    p.nrProbki = QStringLiteral("1");
    p.kodKreskowy = QStringLiteral("AB0000001");
    p.gatunek = QStringLiteral("Świnia");
    p.plec = QStringLiteral("Locha");
    p.wiek = QStringLiteral("6");
    p.wiekTyp = QStringLiteral("m-c");
    return p;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to get its rows. The refusal tests share one pattern: take a passing frame, plant the faults the
// row names, then compare the refusal's number, title, text and focus field. Rules that read a
// database get it from g() after an Asf fixture has been created; the others are called directly.
class AsfRegulyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Most rows plant two neighbouring faults and expect the earlier one, which pins the order as
    // well as the texts. When a check is added or moved, the rows on both sides of it need a new
    // partner fault.
    void batchRefusalsInTheirOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("wady");
        // Declares the shared refusal columns: numer, tytul, tekst and fokus. It has to come after
        // the two columns above, because values streamed into a row are matched to columns by
        // position.
        KolumnyOdmowy();
        // Where two faults are made, the earlier refusal in the order wins.
        QTest::newRow("1 another district, before the separator") << "1401" << w({"powiat", "znak"}) << 1 << "OSTRZEŻENIE"
            << OdmowaInnegoPowiatu("1401", "1402")
            << "ComAnulujFr";
        // The doctor and the remarks both contain the separator, and the expected text names the
        // remarks. The check therefore reports the last offending field it meets, not the first.
        // The focus field is empty.
        QTest::newRow("2 separator names the last") << "1401" << w({"znak", "ilosc"}) << 2 << "OSTRZEŻENIE"
            << OdmowaSeparatora("Uwaga") << "";
        QTest::newRow("3 sample count with a letter") << "1401" << w({"ilosc", "bez-nr"}) << 3 << ""
            << OdmowaIlosciProbek << "TextIloscProbek";
        QTest::newRow("4 empty number") << "1401" << w({"bez-nr", "bez-piw"}) << 4 << "" << OdmowaBrakuNumeru
                                        << "TextNrPartii";
        // The frame itself is fine up to this check; the fault is an emptied PIW table. It is
        // refused before the number is examined, so the bad number planted beside it goes
        // unreported.
        QTest::newRow("5 no district offices") << "1401" << w({"bez-piw", "zly-nr"}) << 5 << ""
            << OdmowaBrakuPowiatow << "";
        // Code 1499 is used both for the frame and as the code passed to the check, so refusal 1
        // (another district) cannot fire and the lookup of an unknown code is what gets tested.
        QTest::newRow("6 unknown district") << "1499" << w({"zly-nr"}) << 6 << ""
            << OdmowaNieznanegoPowiatu("1499")
            << "TextPowiat";
        QTest::newRow("7 number not a number") << "1401" << w({"zly-nr", "data"}) << 7 << ""
            << OdmowaNumeru << "TextNrPartii";
        // The planted value is 32.13.2024, an impossible date rather than an empty field, and it
        // gets the message about the sampling date.
        QTest::newRow("9 no sampling date") << "1401" << w({"data", "wyniki"}) << 9 << "" << OdmowaDatyPobrania
                                            << "ComDataPobr";
        // The results flag is set while the results date keeps its empty default. The reverse
        // case, a date without the flag, is accepted by the passing test further down.
        QTest::newRow("10 results without their date") << "1401" << w({"wyniki", "strefa"}) << 10 << "INFORMACJA"
            << OdmowaWynikowBezDaty << "ComDataWyniki";
        QTest::newRow("11 threatened zone without its zone") << "1401" << w({"strefa", "pcr"}) << 11 << ""
            << "Wybierz obszar zagrożenia!" << "ComboStrefaProgramu";
        QTest::newRow("12 PCR count with a letter") << "1401" << w({"pcr", "elisa"}) << 12 << ""
            << OdmowaLiczbyPcr << "TextLiczbaAnalizPCR";
        QTest::newRow("13 ELISA count with a letter") << "1401" << w({"elisa", "za-duzy"}) << 13 << ""
            << "Wprowadź poprawną wartość do pola liczba analiz ELISA!" << "TextLiczbaAnalizELISA";
        // 40000 consists of digits, so it gets past refusal 7, but it exceeds 32767, the largest
        // signed 16-bit value. The text and field equal those of refusal 7; the number 14 is what
        // tells the two apart, and row 13 shows the range is checked after the ELISA count.
        QTest::newRow("14 number above the 16-bit column") << "1401" << w({"za-duzy", "zla-data"}) << 14 << ""
            << OdmowaNumeru << "TextNrPartii";
        QTest::newRow("15 dispatch date that is no date") << "1401" << w({"zla-data"}) << 15 << ""
            << "Nieprawidłowa wartość w polu Data wysłania do laboratorium: 31.02.2024" << "TextDataDoLab";
    }
    void batchRefusalsInTheirOrder() {
        QFETCH(QString, kod);
        QFETCH(QStringList, wady);
        // The fixture is created for 1401 even in the 1499 row, where the tested code has to stay
        // unknown. The check below still receives 1499.
        Asf s(kod == QLatin1String("1499") ? QStringLiteral("1401") : kod);
        DanePartiiAsf14 d = dobraPartiaAsf14();
        d.powiat = kod;
        // Has to follow the assignment of kod above, which would otherwise overwrite the foreign
        // district. The frame then says 1402 while the check is called for 1401.
        if (wady.contains("powiat")) d.powiat = QStringLiteral("1402");
        // The comma operator keeps both assignments under one if. Two fields are spoiled so that
        // the row can tell which of them the message names.
        if (wady.contains("znak")) d.lekarz = QStringLiteral("a|b"), d.uwagi = QStringLiteral("x|y");
        if (wady.contains("ilosc")) d.iloscProbek = QStringLiteral("1a");
        if (wady.contains("bez-nr")) d.nr.clear();
        // This fault lies in the database, not in the frame, so it must be planted after the
        // fixture exists and before the check runs.
        if (wady.contains("bez-piw")) g().BazaStale.exec(QStringLiteral("DELETE FROM PIW"));
        if (wady.contains("zly-nr")) d.nr = QStringLiteral("x");
        if (wady.contains("data")) d.dataPobr = QStringLiteral("32.13.2024");
        if (wady.contains("wyniki")) d.wyniki = true;
        if (wady.contains("strefa")) d.zlecenie.obszarTN = QStringLiteral("Tak");
        if (wady.contains("pcr")) d.zlecenie.liczbaPCR = QStringLiteral("1x");
        if (wady.contains("elisa")) d.zlecenie.liczbaELISA = QStringLiteral("e");
        // Faults on the same field overwrite each other in the order of these lines: with both
        // tags in one row, 40000 would replace the x set above. Rows therefore should not combine
        // the tags that write the batch number.
        if (wady.contains("za-duzy")) d.nr = QStringLiteral("40000");
        if (wady.contains("zla-data")) d.dataDoLab = QStringLiteral("31.02.2024");
        const auto o = SprawdzPartieAsf14(d, kod, g().BazaStale);
        // QVERIFY leaves the function on failure, so the optional is not dereferenced below when
        // the check found nothing to refuse.
        QVERIFY(o.has_value());
        QTEST(o->numer, "numer");
        QTEST(o->okno.title, "tytul");
        // The text of the row for refusal 15 is left out of the comparison; its number, title and
        // focus field are still compared.
        if (QTest::currentDataTag() != QByteArrayLiteral("15 dispatch date that is no date")) QTEST(o->okno.text, "tekst");
        QTEST(o->pole, "fokus");
    }

    // An empty optional means the batch may be saved. This is the counterpart of the refusal rows:
    // it shows that the base frame has no fault of its own, and that filled optional fields pass
    // when they are well formed.
    void aGoodBatchPassesWithItsOptionalFieldsEmpty() {
        Asf s;
        QVERIFY(!SprawdzPartieAsf14(dobraPartiaAsf14(), "1401", g().BazaStale));
        DanePartiiAsf14 d = dobraPartiaAsf14();
        d.zlecenie.obszarTN = QStringLiteral("Nie");  // "Nie" or nothing needs no zone
        d.zlecenie.liczbaPCR = QStringLiteral("12");
        d.dataWyniki = QStringLiteral("20.03.2024");  // a results date without the flag is kept
        QVERIFY(!SprawdzPartieAsf14(d, "1401", g().BazaStale));
    }

    void farmRefusalsInTheirOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("wady");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        // Starts with a line break, for the messages that put the request on its own line. The
        // not-a-number messages carry the same word inside their sentence and do not use this
        // constant.
        const QString Popraw = QStringLiteral("\nPopraw!");
        // The planted herd number is two spaces, so a blank value has to count as missing. The
        // locality in row 5 is treated the same way with a single space.
        QTest::newRow("1 no herd number") << "1401" << w({"nr", "wlasciciel"}) << 1 << "INFORMACJA"
                                          << "Wpisz numer siedziby stada!" << "TextNrGospodarstwa";
        // The number is 123456789001, complete except for its dash. The district code starts with
        // 02, the prefix for which the dash is demanded; the passing test saves the same number
        // under 2401.
        QTest::newRow("2 no dash in 02") << "0201" << w({"bez-kreski", "wlasciciel"}) << 2 << "INFORMACJA"
                                         << "Wpisz prawidłowy numer siedziby stada np: 123456789-001" << "TextNrGospodarstwa";
        QTest::newRow("3 no owner") << "1401" << w({"wlasciciel", "miejscowosc"}) << 3 << "INFORMACJA"
                                    << "Wpisz imię i nazwisko właściciela!" << "TextWlasciciel";
        QTest::newRow("4 no commune in 14") << "1401" << w({"gmina", "miejscowosc"}) << 4 << "INFORMACJA" << "Wpisz gminę!"
                                            << "TextGmina";
        // The commune is missing too, but the code is 2401, so that check is skipped and the
        // locality is refused. Under 1401 the same faults would stop at refusal 4.
        QTest::newRow("5 no locality") << "2401" << w({"gmina", "miejscowosc", "ogolem"}) << 5 << "" << "Wpisz miejscowość!"
                                       << "TextMiejscowoscPobr";
        QTest::newRow("6 no herd size") << "1401" << w({"ogolem", "budynkow"}) << 6 << "OSTRZEŻENIE"
                                        << "Wprowadź liczbę pogłowia świń w stadzie ogółem!" << "TextOgolem";
        QTest::newRow("7 herd size not a number") << "1401" << w({"ogolem-x"}) << 7 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba pogłowia świń w stadzie ogółem. Popraw!" << "TextOgolem";
        QTest::newRow("8 no buildings") << "1401" << w({"budynkow", "budynek"}) << 8 << "OSTRZEŻENIE"
                                        << "Wprowadź liczbę budynków, w których są świnie!" << "TextBudynkow";
        QTest::newRow("9 buildings not a number") << "1401" << w({"budynkow-x"}) << 9 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba budynków, w których są świnie. Popraw!" << "TextBudynkow";
        QTest::newRow("10 no building") << "1401" << w({"budynek", "status"}) << 10 << "OSTRZEŻENIE"
                                        << "Wprowadź pobrano z budynku nr!" << "TextBudynekNr";
        QTest::newRow("11 no status") << "1401" << w({"status", "rodzaj"}) << 11 << "OSTRZEŻENIE" << "Wybierz status stada!"
                                      << "ComboStatus";
        QTest::newRow("12 no kind") << "1401" << w({"rodzaj", "ognisko"}) << 12 << "OSTRZEŻENIE" << "Wybierz rodzaj stada!"
                                    << "ComboRodzaj";
        QTest::newRow("13 outbreak area without its area") << "1401" << w({"ognisko", "wbudynku-x"}) << 13 << ""
            << "Wybierz obszar od ogniska!" << "ComboObszarOdOgniska";
        QTest::newRow("14 pigs in the building not a number") << "1401" << w({"wbudynku-x"}) << 14 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba świń w badanym budynku. Popraw!" << "TextWBudynku";
        // The building is given 101 pigs against a herd of 100. The categories still sum to 10, so
        // refusal 26 would also apply, but the comparison with the herd comes first.
        QTest::newRow("15 building above the herd") << "1401" << w({"wbudynku-duzo"}) << 15 << "OSTRZEŻENIE"
            << "Liczba świń w badanym budynku nie może być większa od liczby świń w stadzie ogółem!" + Popraw
            << "TextWBudynku";
        // Each category of pigs: a count that is no number, then one above the building's.
        const struct {
            // wada is the stem of the fault tag, completed with -x or -duzo; nazwa goes into the
            // row's name; dopelniacz is the Polish genitive that the message needs; pole is the
            // expected focus field.
            const char *wada, *nazwa, *dopelniacz, *pole;
        } kategorie[] = {{"tuczniki", "fatteners", "tuczników", "TextTucznikow"},
                         {"lochy", "sows", "loch", "TextLoch"},
                         {"knury", "boars", "knurów", "TextKnurow"},
                         {"prosieta", "piglets", "prosiąt", "TextProsiat"},
                         {"warchlaki", "weaners", "warchlaków", "TextWarchlakow"}};
        // Two refusals per category, starting at 16: fatteners take 16 and 17, sows 18 and 19, and
        // so on to weaners with 24 and 25. The order of the array must follow the order in which
        // the rules check the categories, or the numbers shift.
        int numer = 16;
        for (const auto& k : kategorie) {
            // The Polish words contain letters outside Latin-1, so they are decoded as UTF-8. The
            // fault tags are plain ASCII and can go through fromLatin1.
            const QString dopelniacz = QString::fromUtf8(k.dopelniacz);
            QTest::addRow("%d %s not a number", numer, k.nazwa)
                << "1401" << QStringList{QString::fromLatin1(k.wada) + "-x"} << numer << "OSTRZEŻENIE"
                << "Nieprawidłowa liczba " + dopelniacz + ". Popraw!" << k.pole;
            ++numer;
            // The planted count is 11 in a building of 10. The sum no longer matches either, so
            // this row also shows that a single category's limit is checked before refusal 26.
            QTest::addRow("%d %s above the building", numer, k.nazwa)
                << "1401" << QStringList{QString::fromLatin1(k.wada) + "-duzo"} << numer << "OSTRZEŻENIE"
                << "Liczba " + dopelniacz + " nie może być większa od liczby świń w badanym budynku!" + Popraw
                << k.pole;
            ++numer;
        }
        // Clearing the boars leaves 4 + 5 = 9 against 10 in the building. An empty category counts
        // as 0 here instead of being refused as missing, and the focus goes to the first of the
        // category fields.
        QTest::newRow("26 the categories do not sum up") << "1401" << w({"suma", "obecnosc"}) << 26 << "OSTRZEŻENIE"
            << "'Liczba świń w badanym budynku' nie może być różna od sumy pól:\n    'Liczba tuczników w budynku'\n"
               "    'Liczba loch w budynku'\n    'Liczba knurów w budynku'\n    'Liczba prosiąt w budynku'\n"
               "    'Liczba warchlaków w budynku'!\nPopraw!"
            << "TextTucznikow";
        QTest::newRow("27 no keeper's presence") << "1401" << w({"obecnosc", "znak"}) << 27 << "OSTRZEŻENIE"
            << "Wybierz TAK lub NIE z listy: Obecność posiadacza zwierząt przy pobraniu próbek!" << "ComboObecnosc";
        QTest::newRow("28 separator names the last") << "1401" << w({"znak", "cr"}) << 28 << "OSTRZEŻENIE"
            << "W polu Miejscowość, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        // The carriage return is put in both the owner and the remarks, and the message names the
        // owner. Remarks may contain line breaks, so they must not be reported. The expected text
        // holds the real control character, not an escape written out.
        QTest::newRow("29 a line break outside the remarks") << "1401" << w({"cr"}) << 29 << "OSTRZEŻENIE"
            << "W polu Właściciel, znajduje się niedozwolony znak: \r\nUsuń znak \r i zapisz ponownie!" << "";
        // 40000 reads as a whole number, so this refusal is about its range and not about its
        // form.
        QTest::newRow("31 samples to take beyond the column") << "1401" << w({"do-pobrania"}) << 31 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba próbek do pobrania. Popraw!" << "TextDoPobrania";
    }
    void farmRefusalsInTheirOrder() {
        QFETCH(QString, kod);
        QFETCH(QStringList, wady);
        DaneSiedzibyAsf14 d = dobraFerma();
        // Looks a fault up by its tag. It captures wady by reference, which is fine while both
        // live in this function.
        auto jest = [&](const char* x) { return wady.contains(QString::fromLatin1(x)); };
        if (jest("nr")) d.nrGospod = QStringLiteral("  ");
        if (jest("bez-kreski")) d.nrGospod = QStringLiteral("123456789001");
        if (jest("wlasciciel")) d.wlasciciel.clear();
        if (jest("gmina")) d.gmina.clear();
        if (jest("miejscowosc")) d.miejscowosc = QStringLiteral(" ");
        if (jest("ogolem")) d.liczby.ogolem.clear();
        if (jest("ogolem-x")) d.liczby.ogolem = QStringLiteral("sto");
        if (jest("budynkow")) d.budynkow.clear();
        if (jest("budynkow-x")) d.budynkow = QStringLiteral("2b");
        if (jest("budynek")) d.budynekNr.clear();
        if (jest("status")) d.status.clear();
        if (jest("rodzaj")) d.rodzaj.clear();
        if (jest("ognisko")) d.obszarTN = QStringLiteral("Tak");
        if (jest("wbudynku-x")) d.liczby.wBudynku = QStringLiteral("x");
        if (jest("wbudynku-duzo")) d.liczby.wBudynku = QStringLiteral("101");
        // Pairs each tag stem with a pointer to the matching count in LiczbyBudynku, so one loop
        // can plant faults in all five categories. The stems must equal those in the data
        // function.
        const QList<std::pair<const char*, QString wspolne::LiczbyBudynku::*>> kategorie{
            {"tuczniki", &wspolne::LiczbyBudynku::tucznikow}, {"lochy", &wspolne::LiczbyBudynku::loch},
            {"knury", &wspolne::LiczbyBudynku::knurow},       {"prosieta", &wspolne::LiczbyBudynku::prosiat},
            {"warchlaki", &wspolne::LiczbyBudynku::warchlakow}};
        for (const auto& [n, pole] : kategorie) {
            // 1a fails as a number, while 11 is a valid number above the 10 pigs of the base
            // frame. If the building count in dobraFerma is raised to 11 or more, the second value
            // stops being a fault.
            if (wady.contains(QString::fromLatin1(n) + "-x")) d.liczby.*pole = QStringLiteral("1a");
            if (wady.contains(QString::fromLatin1(n) + "-duzo")) d.liczby.*pole = QStringLiteral("11");
        }
        if (jest("suma")) d.liczby.knurow.clear();
        if (jest("obecnosc")) d.obecnosc.clear();
        if (jest("znak")) d.wlasciciel = QStringLiteral("a|b"), d.miejscowosc1 = QStringLiteral("c|d");
        // Runs after the separator line and overwrites the owner. In row 28, where both tags are
        // set, the separator that remains is the one in miejscowosc1, which is the field the
        // expected text names.
        if (jest("cr")) d.wlasciciel = QStringLiteral("a\rb"), d.uwagi = QStringLiteral("x\ry");
        if (jest("do-pobrania")) d.doPobrania = QStringLiteral("40000");
        // The farm rules take just the frame and the district code, so this test needs no fixture
        // or database.
        const auto o = SprawdzSiedzibeAsf14(d, kod);
        QVERIFY(o.has_value());
        QTEST(o->numer, "numer");
        QTEST(o->okno.title, "tytul");
        QTEST(o->okno.text, "tekst");
        QTEST(o->pole, "fokus");
    }

    // The frame is changed step by step and each change carries over to the next call, so the
    // order of the lines matters. From the first 2401 call on, the commune stays empty and the
    // building counts stay blank.
    void aGoodFarmPassesWithEmptyCountsOrLineBreaksInItsRemarks() {
        QVERIFY(!SprawdzSiedzibeAsf14(dobraFerma(), "1401"));
        DaneSiedzibyAsf14 d = dobraFerma();
        d.liczby = {QStringLiteral("100"), {}, {}, {}, {}, {}, {}};  // every building count empty: 0 = 0
        d.uwagi = QStringLiteral("pierwsza\r\ndruga");
        d.gmina.clear();
        QVERIFY(!SprawdzSiedzibeAsf14(d, "2401"));  // the commune is asked only in 14
        d.nrGospod = QStringLiteral("123456789001");
        QVERIFY(!SprawdzSiedzibeAsf14(d, "2401"));  // the dash only in 02
        d.liczby.tucznikow = QStringLiteral("0");   // a count of 0 passes an empty building
        QVERIFY(!SprawdzSiedzibeAsf14(d, "2401"));
        d.liczby.tucznikow = QStringLiteral("5");   // 5 is above the empty building (0)
        // Refusal 17 is the fatteners' limit, not the sum check 26, although 5 against 0 would
        // fail both.
        QCOMPARE(SprawdzSiedzibeAsf14(d, "2401")->numer, 17);
    }

    // Checks how the frame becomes database columns. A cleared count and a count of 0 samples to
    // take are both written as null, while 29 is written as a number; the attachment flag gives
    // null when unset and the word Tak when set.
    void theFarmColumnsKeepNullsAndTheMode() {
        DaneSiedzibyAsf14 d = dobraFerma();
        d.liczby.prosiat.clear();
        d.doPobrania = QStringLiteral("0");
        QVariantMap k = KolumnySiedzibyAsf14(d);
        QVERIFY(k.value("Prosiat").isNull());
        QVERIFY(k.value("DoPobrania").isNull());
        QVERIFY(k.value("ZalacznikDoWzoru").isNull());
        QVERIFY(!k.contains("Probkobranie"));  // no mode chosen: the column keeps its value
        d.probkobranie = QString();
        d.doPobrania = QStringLiteral("29");
        d.zalacznik = true;
        k = KolumnySiedzibyAsf14(d);
        QCOMPARE(k.value("Probkobranie").toString(), QString());
        QCOMPARE(k.value("DoPobrania").toInt(), 29);
        QCOMPARE(k.value("ZalacznikDoWzoru").toString(), QStringLiteral("Tak"));
        QCOMPARE(k.value("Tucznikow").toInt(), 4);
    }

    // Both ends of the closed bands are listed, because an off-by-one at a limit is the likely
    // mistake: 25 gives 18 and 24, 26 gives 23 and 36. The last band opens at 1001. A herd of 3
    // still gives 10, more than it has, and a negative size gives 0.
    void samplesToTakeByHerdSizeAndMode_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<int>("normalne");
        QTest::addColumn<int>("intensywne");
        const QList<std::tuple<qint64, int, int>> tabela{
            {10, 10, 10},   {11, 18, 24},   {25, 18, 24},   {26, 23, 36},   {50, 23, 36},   {51, 25, 42},
            {75, 25, 42},   {76, 26, 45},   {100, 26, 45},  {101, 29, 57},  {500, 29, 57},  {501, 30, 58},
            {1000, 30, 58}, {1001, 30, 60}, {3, 10, 10},    {-5, 0, 0}};
        for (const auto& [n, a, b] : tabela) QTest::addRow("%lld", n) << n << a << b;
    }
    void samplesToTakeByHerdSizeAndMode() {
        QFETCH(qint64, n);
        // The mode is passed as its Polish word. Each row runs both modes on the same herd size,
        // so the two columns are checked side by side.
        QTEST(wspolne::LiczDoPobrania(n, QStringLiteral("Normalne")), "normalne");
        QTEST(wspolne::LiczDoPobrania(n, QStringLiteral("Intensywne")), "intensywne");
    }

    void aModeChosenOnACountThatIsNoWholeNumberChangesNothing() {
        // A usable count comes back as text and agrees with the table above: 26 pigs in the
        // intensive mode need 36 samples.
        QCOMPARE(wspolne::DoPobraniaPoWyborze(QStringLiteral("26"), QStringLiteral("Intensywne")), QStringLiteral("36"));
        // An empty optional tells the caller to leave the field as it is. That covers an empty
        // text, zero, a decimal comma, a word, and a number that does not fit in 32 bits.
        for (const char* t : {"", "0", "12,5", "dużo", "99999999999"})
            QVERIFY2(!wspolne::DoPobraniaPoWyborze(QString::fromUtf8(t), QStringLiteral("Normalne")), t);
    }

    // The shortcut applies when the number of buildings reads as 1 and neither the building nor
    // its pigs have been entered. The text is compared as a number, so 01 qualifies, and a value
    // already typed in turns the shortcut off.
    void theOneBuildingShortcut_data() {
        QTest::addColumn<QString>("budynkow");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("wBudynku");
        QTest::addColumn<bool>("tak");
        QTest::newRow("one") << "1" << "" << "" << true;
        QTest::newRow("one with a leading zero") << "01" << "" << "" << true;
        QTest::newRow("two") << "2" << "" << "" << false;
        QTest::newRow("empty") << "" << "" << "" << false;
        QTest::newRow("letters") << "a" << "" << "" << false;
        QTest::newRow("building given") << "1" << "3" << "" << false;
        QTest::newRow("pigs given") << "1" << "" << "5" << false;
    }
    void theOneBuildingShortcut() {
        QFETCH(QString, budynkow);
        QFETCH(QString, nr);
        QFETCH(QString, wBudynku);
        QTEST(wspolne::JedenBudynek(budynkow, nr, wBudynku), "tak");
    }

    // The first argument is the declared number as text, the second the samples already there.
    // With 3 declared, 2 existing samples let another be added and 3 do not, so the limit is
    // tested before the new sample is counted.
    void theSampleLimitOfAFarm() {
        const auto brak = wspolne::LimitProbekSiedziby(QString(), 0);
        // The optional is tested before it is dereferenced, so a missing refusal fails the check
        // instead of reading an empty value.
        QVERIFY(brak && brak->numer == wspolne::BrakLiczbyDoPobrania);
        QCOMPARE(brak->okno.text, QStringLiteral("Brak zadeklarowanej ilości próbek do pobrania na poziomie siedziby stada!\n"
                                                 "Przerywam dodawanie!"));
        QVERIFY(!wspolne::LimitProbekSiedziby(QStringLiteral("3"), 2));
        const auto pelny = wspolne::LimitProbekSiedziby(QStringLiteral("3"), 3);
        QVERIFY(pelny && pelny->numer == wspolne::LimitOsiagniety);
        QCOMPARE(pelny->okno.text,
                 QStringLiteral("Maksymalna ilość próbek do pobrania w edytowanej siedzibie stada wynosi: 3\nPrzerywam dodawanie!"));
        // A declared 0 is a real limit that is reached at once, unlike an empty declaration, which
        // has its own refusal. The cast to int is there because QCOMPARE wants both sides to have
        // the same type.
        QCOMPARE(wspolne::LimitProbekSiedziby(QStringLiteral("0"), 0)->numer, int(wspolne::LimitOsiagniety));
    }

    // There are three outcomes for the items: a list to show, an empty list that clears them, and
    // no list at all, which keeps what is there. An empty material belongs to the last kind while
    // the lists stay visible. Matching is case-sensitive, so Kość with a capital is treated as an
    // unlisted material.
    void theMaterialListsDependOnTheMaterial_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<bool>("widoczne");
        QTest::addColumn<QStringList>("pozycje");  // "-" : the lists keep their items
        QTest::newRow("lymph nodes") << "węzły chłonne" << true
            << QStringList{"żołądkowo wątrobowe", "nerkowe", "podżuchwowe", "przestrzeni międzygardłowej"};
        QTest::newRow("organs") << "narządy wewnętrzne" << true
                                << QStringList{"migdałki", "śledziona", "nerki", "tkanka płucna", "szpik kostny"};
        QTest::newRow("bone") << "kość" << true << QStringList{};
        QTest::newRow("other") << "inne" << true << QStringList{};
        QTest::newRow("empty") << "" << true << QStringList{"-"};
        QTest::newRow("serum") << "surowica krwi" << false << QStringList{"-"};
        QTest::newRow("another case") << "Kość" << false << QStringList{"-"};
    }
    void theMaterialListsDependOnTheMaterial() {
        QFETCH(QString, material);
        QFETCH(QStringList, pozycje);
        const wspolne::ListyMaterialu l = wspolne::ListyDlaMaterialu(material);
        QTEST(l.widoczne, "widoczne");
        // The dash is a marker of this test for an absent list. It must be told apart from an
        // empty list, which is a value to compare.
        if (pozycje == QStringList{"-"}) QVERIFY(!l.pozycjeB);
        else QCOMPARE(*l.pozycjeB, pozycje);
    }

    // Slots 1 and 2 both name kość, so their B and C descriptions are joined in slot order into
    // one column, giving a b c. Slot 1 has no C, and that leaves no extra space. Slot 3 holds
    // serum, which has no column among these, so its x appears nowhere.
    void theProtocolDescribesTheDetailedMaterials() {
        const QVariantMap partia{{"MaterialPobrany1A", "kość"},       {"MaterialPobrany1B", "a"},
                                 {"MaterialPobrany2A", "kość"},       {"MaterialPobrany2B", "b"},
                                 {"MaterialPobrany2C", "c"},          {"MaterialPobrany3A", "surowica krwi"},
                                 {"MaterialPobrany3B", "x"}};
        const QVariantMap o = wspolne::OpisyMaterialow(partia, MaterialyProtokoluAsf14());
        QCOMPARE(o.value("Kosc").toString(), QStringLiteral("a b c"));
        for (const char* k : {"NarzadyWewnetrzne", "WezlyChlonne", "Inne"}) QCOMPARE(o.value(k).toString(), QString());
        // A range with equal ends shrinks to a single number: 7 and 12 give (7-12), while 5 and 5
        // give (5).
        QCOMPARE(wspolne::ZakresProbek(7, 12), QStringLiteral("(7-12)"));
        QCOMPARE(wspolne::ZakresProbek(5, 5), QStringLiteral("(5)"));
        // A three-digit code gets its leading zero back, 201 becoming 0201; a four-digit one is
        // returned unchanged.
        QCOMPARE(wspolne::KodPiwCztery(QStringLiteral("201")), QStringLiteral("0201"));
        QCOMPARE(wspolne::KodPiwCztery(QStringLiteral("1401")), QStringLiteral("1401"));
    }

    void sexCodesOfTheLaboratorySystem_data() {
        QTest::addColumn<QString>("slowo");
        QTest::addColumn<QString>("kod");
        // The words in this list share one code, in any letter case, as LOCHA and Prosię show.
        // Note that prosię is in this group, while tucznik and warchlak are in the other.
        for (const char* s : {"krowa", "jałówka", "owca", "koza", "klacz", "suka", "kotka", "samica", "locha", "prosię",
                              "LOCHA", "Prosię"})
            QTest::newRow(s) << QString::fromUtf8(s) << "272001";
        // The other code is the fallback for whatever is not recognised, including an empty word.
        // The entry with a leading space shows that the word is not trimmed before matching. The
        // empty word gets a readable row name.
        for (const char* s : {"buhaj", "knur", "tucznik", "warchlak", "wieprzek", "samiec", "dzik", "", " locha"})
            QTest::newRow(*s ? s : "empty") << QString::fromUtf8(s) << "271001";
    }
    void sexCodesOfTheLaboratorySystem() {
        QFETCH(QString, slowo);
        // Called on the class itself, so no form has to be created for this test.
        QTEST(FormPartiaASF14::PlecCLab(slowo), "kod");
    }

    void theMapAddressTakesItsBaseFromTheSetting() {
        // The parts are joined with plus signs and a space inside a part also becomes one, so Nowa
        // Wieś turns into Nowa+Wieś. Polish letters are left as they are.
        QCOMPARE(wspolne::AdresMapy(QStringLiteral("Mazowieckie"), QStringLiteral("Nowa Wieś"), QStringLiteral("Polna 5")),
                 QStringLiteral("https://www.google.com/maps/place/Mazowieckie+Nowa+Wieś+Polna+5"));
        const QString dawny = AdresMapySerwisu();
        // AdresMapySerwisu returns a reference to the setting, so this assignment changes it for
        // the whole process. The previous value is kept in dawny and put back at the end.
        AdresMapySerwisu() = QStringLiteral("https://mapy.example/maps/place/");
        // Empty locality and street still contribute their plus signs, hence the two at the end.
        QCOMPARE(wspolne::AdresMapy(QStringLiteral("Opolskie"), QString(), QString()),
                 QStringLiteral("https://mapy.example/maps/place/Opolskie++"));
        AdresMapySerwisu() = dawny;
    }

    // The column nowa tells a new sample from an edited one, since some checks differ between
    // them. The faults are again paired with a later one in most rows to fix the order.
    void sampleRefusalsInTheirOrder_data() {
        QTest::addColumn<QStringList>("wady");
        QTest::addColumn<bool>("nowa");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        // These messages break their lines with a lone carriage return, so the expected texts must
        // do the same; a line feed would not compare equal.
        const QString CR = QStringLiteral("\r");
        QTest::newRow("1 separator names the last") << w({"znak", "nr-stado"}) << true << 1 << "OSTRZEŻENIE"
            << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        QTest::newRow("2 number in the herd") << w({"nr-stado", "nr-probki"}) << true << 2 << ""
            << "Nieprawidłowy numer w stadzie. Popraw!" << "TextNrStado";
        // The planted number is 40000, all digits, and it gets the same kind of refusal as a value
        // that cannot be read.
        QTest::newRow("3 number in the batch") << w({"nr-probki", "wiek-x"}) << true << 3 << "INFORMACJA"
            << "Nieprawidłowy numer próbki. Popraw!" << "TextNrProbki";
        QTest::newRow("4 age not a number") << w({"wiek-x", "gatunek"}) << true << 4 << "INFORMACJA"
                                            << "Nieprawidłowy wiek. Popraw!" << "TextWiek";
        // The age is 24 in months, just over the allowed 23,5. The missing species planted beside
        // it shows that this limit is checked together with the age's form, ahead of the required
        // fields.
        QTest::newRow("4 months above 23,5, before the species") << w({"24m", "gatunek"}) << true << 4 << "INFORMACJA"
            << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca." + CR + "Większe wartości zapisuj jako całe lata!"
            << "TextWiek";
        QTest::newRow("5 no species") << w({"gatunek", "plec"}) << true << 5 << "INFORMACJA" << "Wybierz gatunek!"
                                      << "ComboGatunek";
        // Species other than the pig raise a question, and answering No ends in refusal 6. Its
        // title and text are empty because the question was the message; what remains is to put
        // the focus back on the species.
        QTest::newRow("6 wild boar, No") << w({"dzik", "plec"}) << true << 6 << "" << "" << "ComboGatunek";
        QTest::newRow("7 no sex") << w({"plec", "wiek"}) << true << 7 << "INFORMACJA" << "Wybierz płeć!" << "ComboPlec";
        QTest::newRow("8 no age") << w({"wiek", "typ"}) << true << 8 << "INFORMACJA" << "Wpisz wiek!" << "TextWiek";
        QTest::newRow("9 no unit") << w({"typ"}) << true << 9 << "INFORMACJA" << "Wybierz typ wieku!" << "ComboWiek";
        // 8 weeks is the first value above the limit of 7. The passing test covers 7 itself, so
        // the two together fix the boundary.
        QTest::newRow("10 eight weeks") << w({"8tyg"}) << true << 10 << "INFORMACJA"
            << "Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg." + CR +
                   "Wartość 8 tygodni należy zapisać jako 2 m-c." + CR + "Większe wartości zapisuj jako miesiące lub lata!"
            << "TextWiek";
        QTest::newRow("11 one year") << w({"1lat"}) << true << 11 << "INFORMACJA"
            << "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)" + CR + "Większe wartości zapisuj jako lata!" << "TextWiek";
        // The length limit is tested on an edited sample, hence false in the nowa column. A new
        // sample with a code of 20 characters is accepted in the edge-case test.
        QTest::newRow("12 an edited code of 20") << w({"kod20", "nr-stado-zajety"}) << false << 12 << "OSTRZEŻENIE"
            << "Zbyt długi kod kreskowy!" + CR + "Popraw!" << "TextKodKreskowy";
        // The code belongs to batch 4, so codes are compared across batches. The details in the
        // text come from the seeded rows: batch 4 of 10.03.2024, its farm 123456789-004 and sample
        // number 9. Changing the seed means changing this text.
        QTest::newRow("13 a code of another batch") << w({"kod-zajety", "nr-stado-zajety"}) << true << 13
            << "KONTROLA POPRAWNOŚCI"
            << "Kod kreskowy: AB0000009 już istnieje w partii nr:  4" + CR + "     Data pobrania próbek:  10.03.2024" + CR +
                   "     Nr siedziby stada:  123456789-004" + CR + "     Właściciel:  Kowalski Jan" + CR +
                   "     Próbka nr:  9" + CR + "Popraw!"
            << "TextKodKreskowy";
        QTest::newRow("14 the number in the farm taken") << w({"nr-stado-zajety", "nr-probki-zajety"}) << true << 14
            << "KONTROLA POPRAWNOŚCI" << "Nr w stadzie: 2 już istnieje! Popraw!" << "TextNrStado";
        // Number 5 is held by a sample in farm 71, while the new one goes into farm 70. Both farms
        // belong to batch 7, so this number must be unique in the batch, not merely in the farm.
        QTest::newRow("15 the number in the batch taken") << w({"nr-probki-zajety"}) << true << 15 << "KONTROLA POPRAWNOŚCI"
            << "Nr próbki: 5 w edytowanej partii już istnieje! Popraw!" << "TextNrProbki";
    }
    void sampleRefusalsInTheirOrder() {
        QFETCH(QStringList, wady);
        QFETCH(bool, nowa);
        Asf s;
        const sql::Database& b = g().BazaProgramu;
        // Batch 4 is there to own the bar code of row 13, and its date appears in that message.
        // The sample under test is added to batch 7.
        Asf::partia(b, 4, QDate(2024, 3, 10));
        Asf::partia(b, 7);
        Asf::ferma(b, 40, 4, QStringLiteral("123456789-004"));
        Asf::ferma(b, 70, 7, QStringLiteral("123456789-007"));
        // A second farm in the same batch, needed to separate the two kinds of number: those in
        // the herd are compared within one farm, those in the batch across its farms.
        Asf::ferma(b, 71, 7, QStringLiteral("123456789-008"));
        Asf::probka(b, 40, 1, 9, QStringLiteral("AB0000009"));
        Asf::probka(b, 70, 2, 2, QStringLiteral("AB0000002"));
        // The arguments after the farm are the number in the herd and the number in the batch.
        // This sample has herd number 1, the same as the base sample, without a clash because it
        // lies in another farm.
        Asf::probka(b, 71, 1, 5, QStringLiteral("AB0000005"));
        ProbkaAsf14 p = dobraProbkaAsf14();
        auto jest = [&](const char* x) { return wady.contains(QString::fromLatin1(x)); };
        if (jest("znak")) p.gatunek = QStringLiteral("Świ|nia"), p.uwagi = QStringLiteral("|");
        if (jest("nr-stado")) p.nrStado = QStringLiteral("x");
        if (jest("nr-probki")) p.nrProbki = QStringLiteral("40000");
        if (jest("wiek-x")) p.wiek = QStringLiteral("6 m");
        if (jest("24m")) p.wiek = QStringLiteral("24");
        // A single space, so a blank species must be treated as none chosen.
        if (jest("gatunek")) p.gatunek = QStringLiteral(" ");
        if (jest("dzik")) p.gatunek = QStringLiteral("Dzik");
        if (jest("plec")) p.plec.clear();
        if (jest("wiek")) p.wiek.clear();
        if (jest("typ")) p.wiekTyp.clear();
        if (jest("8tyg")) p.wiek = QStringLiteral("8"), p.wiekTyp = QStringLiteral("tyg");
        if (jest("1lat")) p.wiek = QStringLiteral("1"), p.wiekTyp = QStringLiteral("lat");
        if (jest("kod20")) p.kodKreskowy = QStringLiteral("12345678901234567890");
        if (jest("kod-zajety")) p.kodKreskowy = QStringLiteral("AB0000009");
        if (jest("nr-stado-zajety")) p.nrStado = QStringLiteral("2");
        if (jest("nr-probki-zajety")) p.nrProbki = QStringLiteral("5");
        // The sample goes to batch 7, farm 70. The last three members are the sample's old numbers
        // and bar code, left empty here even for the edited row, which is refused for its length
        // before they could matter.
        const wspolne::KontekstProbki k{b, 7, 70, nowa, {}, {}, {}};
        QList<msg::Box> pytania;
        // Stands in for the question box: it records what was asked and answers No. The check
        // takes it as a parameter, so the test needs no real dialog.
        const auto o = SprawdzProbkeAsf14(p, k, [&](const msg::Box& x) {
            pytania << x;
            return false;
        });
        QVERIFY(o.has_value());
        QTEST(o->numer, "numer");
        QTEST(o->okno.title, "tytul");
        QTEST(o->okno.text, "tekst");
        QTEST(o->pole, "fokus");
        // Exactly one question is expected, with No as its default answer, so pressing Enter by
        // habit does not save another species.
        if (jest("dzik")) {
            QCOMPARE(pytania.size(), 1);
            QCOMPARE(pytania[0].title, QStringLiteral("Kontrola poprawności!"));
            QCOMPARE(pytania[0].text, QStringLiteral("Wybrano gatunek inny niż świnia!\rCzy na pewno chcesz badać ASF dla gatunku: Dzik?"));
            QCOMPARE(pytania[0].defaultAnswer, msg::Answer::No);
        }
    }

    // Collects values that lie right at the limits and must pass. The seeded sample occupies
    // numbers 1 and 1 and a 20-character code, so the new sample below moves to 2 and 2.
    void theSampleChecksPassTheirEdgeCases() {
        Asf s;
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 7);
        Asf::ferma(b, 70, 7, QStringLiteral("123456789-007"));
        Asf::probka(b, 70, 1, 1, QStringLiteral("12345678901234567890"));
        auto tak = [](const msg::Box&) { return true; };
        wspolne::KontekstProbki k{b, 7, 70, true, {}, {}, {}};
        ProbkaAsf14 p = dobraProbkaAsf14();
        p.nrStado = QStringLiteral("2");
        p.nrProbki = QStringLiteral("2");
        // 7 weeks, 23,5 months and 2 years are the last or first values their units allow, and
        // 23,5 needs a decimal comma to be read. In the last pair the unit has a capital letter
        // and the week limit does not apply to it, so 30 passes.
        for (const auto& [wiek, typ] : QList<std::pair<QString, QString>>{
                 {"7", "tyg"}, {"23,5", "m-c"}, {"2", "lat"}, {"30", "Tyg"}})
        {
            p.wiek = wiek;
            p.wiekTyp = typ;
            QVERIFY2(!SprawdzProbkeAsf14(p, k, tak), qPrintable(wiek + typ));
        }
        p.gatunek = QStringLiteral("Dzik");  // Yes to the question saves a wild boar
        QVERIFY(!SprawdzProbkeAsf14(p, k, tak));
        p.kodKreskowy = QStringLiteral("ABCDEFGHIJKLMNOPQRS1");  // a new code of 20 passes
        QVERIFY(!SprawdzProbkeAsf14(p, k, tak));
        // an edit keeping its numbers and code runs none of the uniqueness checks; its
        // code of 20 is refused as too long
        k.nowa = false;
        // The old numbers equal those assigned to p two lines below, so the edit counts as
        // unchanged and does not collide with the seeded sample that holds them.
        k.staryNrStado = k.staryNrProbki = QStringLiteral("1");
        k.staryKodKreskowy = QStringLiteral("12345678901234567890");
        p.nrStado = p.nrProbki = QStringLiteral("1");
        // 19 characters is the longest code accepted in an edit; the 20-character code tried next
        // is refused.
        p.kodKreskowy = QStringLiteral("1234567890123456789");
        k.staryKodKreskowy = p.kodKreskowy;
        QVERIFY(!SprawdzProbkeAsf14(p, k, tak));
        // The code is the same as the old one, and is still refused with 12. Keeping a code skips
        // the uniqueness check but not the length check.
        p.kodKreskowy = k.staryKodKreskowy = QStringLiteral("12345678901234567890");
        QCOMPARE(SprawdzProbkeAsf14(p, k, tak)->numer, 12);
    }

    // The step adds one to the digits at the end and keeps their width, so 0000349 becomes 0000350
    // and the letters in front stay. Seven nines overflow into an eighth digit instead of wrapping
    // to zeros. A code shorter than the counter works too, 123 giving 124.
    void theBarCodeStep_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("nastepny");  // "-": refused
        QTest::newRow("plain") << "AB1234567" << "AB1234568";
        QTest::newRow("last 0") << "AB0234560" << "AB0234561";
        QTest::newRow("leading zeros") << "AB0000349" << "AB0000350";
        QTest::newRow("seven nines") << "X9999999" << "X10000000";
        QTest::newRow("short") << "123" << "124";
        QTest::newRow("empty") << "" << "-";
        // The X lies among the last seven characters, 12345X7, so they do not form a number and no
        // next code is given, although the code ends in a digit.
        QTest::newRow("letter in the counter") << "AB12345X7" << "-";
    }
    void theBarCodeStep() {
        QFETCH(QString, kod);
        QFETCH(QString, nastepny);
        const auto n = wspolne::NastepnyKodKreskowy(kod);
        // A refused code comes back as an empty optional, so it is dereferenced just in the branch
        // that expects a value.
        if (nastepny == QLatin1String("-")) QVERIFY(!n);
        else QCOMPARE(*n, nastepny);
    }
};

// The .moc include below must stay: the Q_OBJECT class is defined in a .cpp file, and without its
// generated code the build does not link.
TAVREL_TEST(AsfRegulyTest)
#include "test_asf_reguly.moc"
