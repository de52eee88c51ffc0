// The avian influenza farm and sample records outside their windows: the refusals of each
// save in their order and words, what the saves write (the farm's status kept through an
// edit, the GPS comma, the register row with the farm; the sample's PCR flag and its
// identification number) and the uniqueness checks run again inside the write.
#include "core/globals.h"
#include "platform/errors.h"
#include "programmes/aiv/probki_aiv.h"
#include "programmes/aiv/salmonella_aiv.h"
#include "programmes/aiv/siedziby_aiv.h"
#include "support/serwer.h"
#include "support/testmain.h"
#include "test_aiv_wspolne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace tavrel;
using namespace tavrel::aiv;
using namespace tavrel::test;

namespace {

// Pins down what the AIV saves refuse and what they store, by taking a record the checks accept
// and spoiling it. In the refusal tests a row's key picks the fields to damage, and the refusal's
// number, title, text and focus field must match that row. The write tests put the batch and farm
// rows in place first, save through the programme's functions and read the tables back with SQL.
// Between them, the Salmonella look-up is run against register files that the test itself creates.
DaneSiedzibyAiv dobraFermaAiv() {
    DaneSiedzibyAiv d;
    d.nrGospod = QStringLiteral("123456789-001");
    // The spaces around the name are deliberate: the write test expects "Kowalska Anna" without
    // them, both in PartiaG and in Gospodarstwo.
    d.wlasciciel = QStringLiteral(" Kowalska Anna ");
    d.miejscowosc = QStringLiteral("Żabki");
    d.gmina = QStringLiteral("Zgierz");
    d.rodzaj = QStringLiteral("fermowy");
    // This total is the bound for wBudynku: 4000 here passes, 12000 still passes as equal, 12001
    // is refused with number 11.
    d.ogolem = QStringLiteral("12000");
    d.budynkow = QStringLiteral("3");
    d.budynekNr = QStringLiteral("2");
    d.wBudynku = QStringLiteral("4000");
    d.obecnosc = QStringLiteral("Tak");
    return d;
}

// A sample the save accepts unchanged. Its numbers and bar code are fixed, so a second sample
// saved in the same test collides with the first unless the test changes them or moves it to
// another farm and batch, and even then the bar code still clashes.
ProbkaAiv dobraProbkaAiv() {
    ProbkaAiv p;
    p.nrStado = QStringLiteral("1");
    p.nrProbki = QStringLiteral("1");
    p.kodKreskowy = QStringLiteral("AIV0000001");
    p.gatunek = QStringLiteral("kura");
    p.plec = QStringLiteral("żeńska");
    p.wiek = QStringLiteral("5");
    p.wiekTyp = QStringLiteral("m-c");
    return p;
}

}  // namespace

// The farm check takes just a record and a code, so its tests need no environment. The tests that
// reach g() declare an Aiv first and take the database from g() after it; keep that order when
// adding one.
class AivZapisTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The numbers run from 1 to 16 without 14: that refusal, the same herd seat and building twice
    // in a batch, comes from the write and is tested there. Expected texts use \r for a line break
    // because the test turns \n into \r before comparing.
    void farmRefusalsInTheirOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("wada");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("1 no herd number") << "1401" << "nr" << 1 << "INFORMACJA" << "Wpisz numer siedziby stada!"
                                          << "TextNrGospodarstwa";
        // The number without its dash is refused for a code beginning with 02; under 1401 the same
        // number passes, as the rows of accepted records show.
        QTest::newRow("2 herd number's form in 02") << "0201" << "nr-02" << 2 << "INFORMACJA"
            << "Wpisz prawidłowy numer siedziby stada np: 123456789-001" << "TextNrGospodarstwa";
        QTest::newRow("3 no owner") << "1401" << "wlasciciel" << 3 << "INFORMACJA" << "Wpisz imię i nazwisko właściciela!"
                                    << "TextWlasciciel";
        QTest::newRow("4 no commune in 14") << "1401" << "gmina" << 4 << "INFORMACJA" << "Wpisz gminę!" << "TextGmina";
        QTest::newRow("5 no locality") << "1401" << "miejscowosc" << 5 << "" << "Wpisz miejscowość!" << "TextMiejscowoscPobr";
        QTest::newRow("6 no total") << "1401" << "ogolem" << 6 << "OSTRZEŻENIE" << "Wprowadź liczbę ptaków w stadzie ogółem!"
                                    << "TextOgolem";
        QTest::newRow("6 total no number") << "1401" << "ogolem-x" << 6 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba ptaków w stadzie ogółem. Popraw!" << "TextOgolem";
        QTest::newRow("7 no buildings") << "1401" << "budynkow" << 7 << "OSTRZEŻENIE"
            << "Wprowadź liczbę budynków, w których są ptaki!" << "TextBudynkow";
        QTest::newRow("7 buildings no number") << "1401" << "budynkow-x" << 7 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba budynków, w których są ptaki. Popraw!" << "TextBudynkow";
        QTest::newRow("8 no building number") << "1401" << "budynekNr" << 8 << "OSTRZEŻENIE"
            << "Wprowadź pobrano z budynku nr!" << "TextBudynekNr";
        QTest::newRow("9 no kind") << "1401" << "rodzaj" << 9 << "OSTRZEŻENIE" << "Wybierz rodzaj stada!" << "ComboRodzaj";
        QTest::newRow("10 building count no number") << "1401" << "wBudynku-x" << 10 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba ptaków w badanym budynku. Popraw!" << "TextWBudynku";
        QTest::newRow("11 building above the herd") << "1401" << "wBudynku-duzo" << 11 << "OSTRZEŻENIE"
            << "Liczba ptaków w badanym budynku nie może być większa od liczby ptaków w stadzie ogółem!\rPopraw!"
            << "TextWBudynku";
        QTest::newRow("12 no presence") << "1401" << "obecnosc" << 12 << "OSTRZEŻENIE"
            << "Wybierz TAK lub NIE z listy: Obecność posiadacza zwierząt przy pobraniu próbek!" << "ComboObecnosc";
        // Both the herd number and the remarks hold a | here, yet the text names Uwagi, the later
        // one. The empty focus column says that this refusal sends the clerk to no field.
        QTest::newRow("13 separator, the last field named") << "1401" << "znak" << 13 << "OSTRZEŻENIE"
            << "W polu Uwagi, znajduje się niedozwolony znak: |\rUsuń znak | i zapisz ponownie!" << "";
        // Of the two \r after "znak: " the first is the offending character itself and the second
        // is the message's own line break. The remarks hold a line break too but are not blamed,
        // so the street is the field named.
        QTest::newRow("13 line break in a street") << "1401" << "cr" << 13 << "OSTRZEŻENIE"
            << "W polu Ulica/Nr posesji, znajduje się niedozwolony znak: \r\rUsuń znak \r i zapisz ponownie!" << "";
        // Shaped like a date, but February has no 31st day, so the check has to validate the
        // calendar and not just the pattern.
        QTest::newRow("15 loading date no date") << "1401" << "zaladunek" << 15 << "OSTRZEŻENIE"
            << "Nieprawidłowa data planowanego załadunku ptaków. Popraw!" << "TextDataZaladunku";
        QTest::newRow("16 to sample beyond the column") << "1401" << "doPobrania" << 16 << "OSTRZEŻENIE"
            << "Nieprawidłowa liczba sztuk do pobrania. Popraw!" << "TextDoPobrania";
    }
    // Starts from the good farm and applies the one change that the row's key names, so a wrong
    // refusal number points to a changed order of checks or to a good record that no longer
    // passes.
    void farmRefusalsInTheirOrder() {
        QFETCH(QString, kod);
        QFETCH(QString, wada);
        DaneSiedzibyAiv d = dobraFermaAiv();
        if (wada == "nr") d.nrGospod.clear();
        if (wada == "nr-02") d.nrGospod = QStringLiteral("123456789001");
        if (wada == "wlasciciel") d.wlasciciel.clear();
        if (wada == "gmina") d.gmina.clear();
        if (wada == "miejscowosc") d.miejscowosc.clear();
        if (wada == "ogolem") d.ogolem.clear();
        if (wada == "ogolem-x") d.ogolem = QStringLiteral("dużo");
        if (wada == "budynkow") d.budynkow.clear();
        if (wada == "budynkow-x") d.budynkow = QStringLiteral("3a");
        if (wada == "budynekNr") d.budynekNr.clear();
        if (wada == "rodzaj") d.rodzaj.clear();
        if (wada == "wBudynku-x") d.wBudynku = QStringLiteral("x");
        if (wada == "wBudynku-duzo") d.wBudynku = QStringLiteral("12001");
        if (wada == "obecnosc") d.obecnosc.clear();
        // The comma operator keeps both assignments under the one if; a semicolon there would put
        // the | into the remarks in all rows. The malformed herd number gets as far as rule 13
        // because code 1401 does not check its form.
        if (wada == "znak") d.nrGospod = QStringLiteral("1|2"), d.uwagi = QStringLiteral("a|b");
        if (wada == "cr") d.nrPosesja = QStringLiteral("Polna\r\n5"), d.uwagi = QStringLiteral("dwie\r\nlinie");
        if (wada == "zaladunek") d.dataZaladunku = QStringLiteral("31.02.2024");
        if (wada == "doPobrania") d.doPobrania = QStringLiteral("40000");
        // No database is handed over, so this check judges the fields alone and cannot see a
        // duplicate.
        const auto o = SprawdzSiedzibeAiv(d, kod);
        // Has to come before the comparisons: when it fails the test function returns, and the
        // empty optional is never dereferenced.
        QVERIFY(o.has_value());
        QTEST(o->numer, "numer");
        QTEST(o->okno.title, "tytul");
        // QString::replace changes the string in place, so a copy is made of the const refusal's
        // text. With "ogółem!\nPopraw!" and "ogółem!\rPopraw!" both read as the latter, the
        // comparison does not depend on which break the message uses.
        QTEST(QString(o->okno.text).replace("\n", "\r"), "tekst");
        QTEST(o->pole, "fokus");
    }

    // The near misses of the refusals above: the same kind of damage under another code, at the
    // exact bound, or in a field where it is allowed.
    void farmRulesThatLetItPass_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("wada");
        QTest::newRow("no commune outside 14") << "1001" << "gmina";
        // Uses the same key and value as refusal 2; the code 1401 instead of 0201 is the whole
        // difference.
        QTest::newRow("any herd number outside 02") << "1401" << "nr-02";
        QTest::newRow("building equal to the herd") << "1401" << "wBudynku-rowno";
        QTest::newRow("building count empty") << "1401" << "wBudynku-pusto";
        QTest::newRow("line break in the remarks") << "1401" << "uwagi-cr";
    }
    void farmRulesThatLetItPass() {
        QFETCH(QString, kod);
        QFETCH(QString, wada);
        DaneSiedzibyAiv d = dobraFermaAiv();
        if (wada == "gmina") d.gmina.clear();
        if (wada == "nr-02") d.nrGospod = QStringLiteral("123456789001");
        if (wada == "wBudynku-rowno") d.wBudynku = QStringLiteral("12000");
        // An empty count skips both the number check and the comparison with the herd, whereas "x"
        // is refused with number 10.
        if (wada == "wBudynku-pusto") d.wBudynku.clear();
        if (wada == "uwagi-cr") d.uwagi = QStringLiteral("dwie\r\nlinie");
        QVERIFY(!SprawdzSiedzibeAiv(d, kod));
    }

    // Runs three saves on one farm: a new one, the same farm again under another number, and an
    // edit of the first. The later two lean on the row the first one wrote, so their order
    // matters.
    void aFarmIsWrittenWithItsRegisterRowAndAnEditKeepsItsStatus() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"POWIAT", "1401"}});
        DaneSiedzibyAiv d = dobraFermaAiv();
        // The semicolon is stored as a comma, "51;8" becoming "51,8"; the longitude is left empty
        // and reads back as empty text.
        d.gpsSzerokosc = QStringLiteral("51;8");
        // A typed zero is stored as NULL and not as 0, which is why the row is tested with
        // isNull() below.
        d.doPobrania = QStringLiteral("0");
        d.dataZaladunku = QStringLiteral("20.03.2024");
        // A half-filled time mask is neither refused nor cleaned up: it is stored as typed,
        // underscores included.
        d.godzZaladunku = QStringLiteral("06:__");
        d.zalacznik = true;
        // The empty id together with the last argument true makes this a new farm; the edit
        // further down passes the id returned here and false.
        const auto w = ZapiszSiedzibeAiv(b, g().BazaStale, d, 1, 1, std::nullopt, true);
        QVERIFY(!w.odmowa);
        auto r = b.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 1"));
        QVERIFY(r);
        QCOMPARE(r->text("Wlasciciel"), QString("Kowalska Anna"));
        QCOMPARE(r->text("GPSszerokosc"), QString("51,8"));
        QCOMPARE(r->text("GPSdlugosc"), QString());
        QVERIFY(r->value("DoPobrania").isNull());
        QCOMPARE(r->value("DataZaladunku").toDate(), QDate(2024, 3, 20));
        QCOMPARE(r->text("GodzZaladunku"), QString("06:__"));
        QCOMPARE(r->text("ZalacznikDoWzoru"), QString("Tak"));
        QCOMPARE(r->text("Status"), QString());
        // The register of farms lives in BazaStale, a different database from the batch's, and
        // receives the trimmed owner as well.
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT Wlasciciel FROM Gospodarstwo WHERE NrGospod = ?"),
                                      {d.nrGospod}).toString(),
                 QString("Kowalska Anna"));
        // the same herd seat and building again in this batch: refused inside the write
        const auto drugi = ZapiszSiedzibeAiv(b, g().BazaStale, d, 1, 2, std::nullopt, true);
        QVERIFY(drugi.odmowa);
        QCOMPARE(drugi.odmowa->numer, 14);
        QCOMPARE(drugi.odmowa->okno.title, QString("KONTROLA POPRAWNOŚCI"));
        // The refused save must leave no row behind, so the count stays at 1.
        QCOMPARE(b.scalar(QStringLiteral("SELECT COUNT(*) FROM PartiaG")).toInt(), 1);
        // a status that came with an order file survives an edit
        b.exec(QStringLiteral("UPDATE PartiaG SET Status = 'z pliku', ObszarOdOgniska = 'zapowietrzony'"));
        d.uwagi = QStringLiteral("po poprawie");
        // d carries no status or outbreak zone, so an edit that wrote those columns from it would
        // wipe them. The edited row must also not count as its own duplicate: herd number and
        // building are unchanged, and refusal 14 does not come.
        const auto edycja = ZapiszSiedzibeAiv(b, g().BazaStale, d, 1, 1, w.id, false);
        QVERIFY(!edycja.odmowa);
        // Read again because r still holds the row as it was before the edit.
        r = b.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 1"));
        QCOMPARE(r->text("Status"), QString("z pliku"));
        QCOMPARE(r->text("ObszarOdOgniska"), QString("zapowietrzony"));
        QCOMPARE(r->text("Uwagi"), QString("po poprawie"));
    }

    // ------------------------------------------------------------ the Salmonella registers

    void theSalmonellaRegistersInTheirOrderFirstHitWins() {
        Aiv s;
        // The same period builds the paths here and matches the look-ups below, which pass the
        // year 2023 and the code 1401.
        const db::Okres o{QDate(2023, 1, 1), QStringLiteral("1401"), QString()};
        // Creates the register file of the given kind for the period and returns it open, ready
        // for farms to be inserted.
        auto plik = [&](const char* rodzaj) {
            const QString sciezka = db::programy::SciezkaSalmonella(QStringLiteral("RaportSalmonella") + rodzaj, o);
            QDir().mkpath(QFileInfo(s.fx.local(sciezka)).path());
            // A copy on purpose: a reference would follow g().BazaProgramu if creating the
            // register reassigned it, and there would be nothing to put back afterwards.
            const sql::Database biezaca = g().BazaProgramu;
            db::programy::TworzBazyRaportSalmonella(sciezka, o);
            g().BazaProgramu = biezaca;
            return db::OtworzBaze(sciezka);
        };
        // KB is missing; KN and IR both know the farm: KN comes first
        plik("KN").insert(QStringLiteral("Ferma"),
                          {{"IdFerma", 1}, {"WNI", "PL 123"}, {"Nazwisko", " Nowak "}, {"Imie", "Ewa"}, {"Miejscowosc", "Wola"},
                           {"Ulica", " Polna 1 "}, {"Gmina", "Zgierz"}, {"FermaMiejscowosc", ""}, {"FermaUlica", ""},
                           {"FermaGmina", "Ozorków"}});
        // The same WNI under another keeper: were IR asked before KN, the owner would come back as
        // "Inny".
        plik("IR").insert(QStringLiteral("Ferma"), {{"IdFerma", 1}, {"WNI", "PL 123"}, {"Nazwisko", "Inny"}});
        plik("IR").insert(QStringLiteral("Ferma"), {{"IdFerma", 2}, {"WNI", "456"}, {"Nazwisko", "Kowalczykowska-Wiśniewska"},
                                                    {"Imie", "Małgorzata"}, {"FermaMiejscowosc", "Żabki"},
                                                    {"FermaUlica", "Długa 15"}, {"Miejscowosc", "Łódź"}});
        const auto kn = SzukajWSalmonelli(QStringLiteral("PL 123"), 2023, QStringLiteral("1401"));
        QVERIFY(kn);
        // Surname and first name are trimmed and joined with one space, " Nowak " and "Ewa" giving
        // "Nowak Ewa".
        QCOMPARE(kn->wlasciciel, QString("Nowak Ewa"));
        // The farm's own commune wins over the keeper's, which is Zgierz. The fallback works field
        // by field: in this same record locality and street come from the keeper.
        QCOMPARE(kn->gmina, QString("Ozorków"));
        QCOMPARE(kn->miejscowosc, QString("Wola"));  // the farm's own empty: the keeper's
        QCOMPARE(kn->nrPosesja, QString("Polna 1"));
        // The fields ending in 1 carry the keeper's address, whether or not the farm has one of
        // its own.
        QCOMPARE(kn->miejscowosc1, QString("Wola"));
        QCOMPARE(kn->nrPosesja1, QString("Polna 1"));
        const auto ir = SzukajWSalmonelli(QStringLiteral("456"), 2023, QStringLiteral("1401"));
        QVERIFY(ir);
        // The surname takes 25 characters and the space one, which leaves four of "Małgorzata".
        QCOMPARE(ir->wlasciciel, QString("Kowalczykowska-Wiśniewska Małg"));  // cut to 30
        QCOMPARE(ir->miejscowosc, QString("Żabki"));
        QCOMPARE(ir->miejscowosc1, QString("Łódź"));
        // typed in another form, or in a year without files: none
        QVERIFY(!SzukajWSalmonelli(QStringLiteral("123"), 2023, QStringLiteral("1401")));
        // Missing files are passed over quietly and the answer is simply empty, unlike the
        // unreadable file below.
        QVERIFY(!SzukajWSalmonelli(QStringLiteral("PL 123"), 2022, QStringLiteral("1401")));
        QCOMPARE(KomunikatBrakuWSalmonelli("123"),
                 QString("W module Salmonella brak stada o numerze: 123\nPrzełączam na ogólną ewidencję!"));
        // a file that cannot be read is named (a damaged file is a file engine's matter)
        if (naSerwerze()) return;
        // KB was absent until now. KN would still answer for "PL 123", so the error shows that a
        // damaged register stops the search instead of being skipped.
        const QString zly = db::programy::SciezkaSalmonella(QStringLiteral("RaportSalmonellaKB"), o);
        QFile f(s.fx.local(zly));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("to nie jest baza");
        // Closed before the search so that the bytes have left QFile's buffer and the look-up
        // meets the damaged content, not an empty file.
        f.close();
        try {
            SzukajWSalmonelli(QStringLiteral("PL 123"), 2023, QStringLiteral("1401"));
            QFAIL("an unreadable register was passed over");
        } catch (const Blad& b) {
            // The message must carry the path as the programme writes it, not the local one the
            // test used to create the file.
            QVERIFY2(b.opis.contains(zly), qPrintable(b.opis));
        }
    }

    // ------------------------------------------------------------ samples

    void sampleRefusalsInTheirOrder_data() {
        // Number 11, a bar code already used, is missing from these rows and has a test of its own
        // below, since it needs a second batch.
        QTest::addColumn<QString>("wada");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("0 separator, the last field named") << "znak" << 0 << "OSTRZEŻENIE"
            << "W polu Uwaga, znajduje się niedozwolony znak: |\rUsuń znak | i zapisz ponownie!" << "";
        QTest::newRow("1 number in the farm") << "nrStado" << 1 << "" << "Nieprawidłowy numer w stadzie. Popraw!"
                                              << "TextNrStado";
        QTest::newRow("2 number in the batch") << "nrProbki" << 2 << "INFORMACJA" << "Nieprawidłowy numer próbki. Popraw!"
                                               << "TextNrProbki";
        QTest::newRow("3 age no number, before the species") << "wiek-x" << 3 << "INFORMACJA"
                                                             << "Nieprawidłowy wiek. Popraw!" << "TextWiek";
        // 24 m-c is just over the limit of 23,5; the species is cleared as well, so the row also
        // shows that this rule comes before number 5.
        QTest::newRow("4 more than 23.5 months") << "wiek-24" << 4 << "INFORMACJA"
            << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako całe lata!" << "TextWiek";
        QTest::newRow("5 species") << "gatunek" << 5 << "INFORMACJA" << "Wybierz gatunek!" << "ComboGatunek";
        QTest::newRow("6 sex") << "plec" << 6 << "INFORMACJA" << "Wybierz płeć!" << "ComboPlec";
        QTest::newRow("7 age blank, after them") << "wiek" << 7 << "INFORMACJA" << "Wpisz wiek!" << "TextWiek";
        QTest::newRow("8 unit") << "typ" << 8 << "INFORMACJA" << "Wybierz typ wieku!" << "ComboWiek";
        // "1,5" with the unit lat is read as a number, comma and all: otherwise refusal 3 would
        // come first. One and a half years is under two, hence number 9.
        QTest::newRow("9 under two years") << "lata" << 9 << "INFORMACJA"
            << "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako lata!" << "TextWiek";
        QTest::newRow("10 edited bar code of 20") << "kod20" << 10 << "OSTRZEŻENIE" << "Zbyt długi kod kreskowy!\rPopraw!"
                                                  << "TextKodKreskowy";
        QTest::newRow("12 number in the farm taken") << "nrStado-zajety" << 12 << "KONTROLA POPRAWNOŚCI"
                                                     << "Nr w stadzie: 1 już istnieje! Popraw!" << "TextNrStado";
        QTest::newRow("13 number in the batch taken") << "nrProbki-zajety" << 13 << "KONTROLA POPRAWNOŚCI"
            << "Nr próbki: 1 w edytowanej partii już istnieje! Popraw!" << "TextNrProbki";
    }
    void sampleRefusalsInTheirOrder() {
        QFETCH(QString, wada);
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"POWIAT", "1401"}, {"DataPobr", QDate(2024, 3, 5)}});
        // Two farms in one batch let a number be taken in the batch while it is still free in the
        // farm.
        b.insert(QStringLiteral("PartiaG"), {{"PartiaG", 1}, {"Partia", 1}, {"NrGospod", "123456789-001"}});
        b.insert(QStringLiteral("PartiaG"), {{"PartiaG", 2}, {"Partia", 1}, {"NrGospod", "987654321-001"}});
        // After the database come the batch, the farm and whether the sample is new; the last
        // three hold the two numbers and the bar code as they stood before an edit, and stay empty
        // for a new sample.
        KontekstProbki k{b, 1, 1, true, {}, {}, {}};
        ProbkaAiv p = dobraProbkaAiv();
        if (wada == "znak") p.gatunek = QStringLiteral("ku|ra"), p.uwagi = QStringLiteral("a|b");
        // Most keys here spoil two fields, this one and a field checked later. The expected number
        // belongs to the earlier, so swapping two checks makes a row fail.
        if (wada == "nrStado") p.nrStado = QStringLiteral("a"), p.nrProbki = QStringLiteral("b");
        if (wada == "nrProbki") p.nrProbki = QStringLiteral("b"), p.wiek = QStringLiteral("x");
        if (wada == "wiek-x") p.wiek = QStringLiteral("x"), p.gatunek.clear();
        if (wada == "wiek-24") p.wiek = QStringLiteral("24"), p.gatunek.clear();
        if (wada == "gatunek") p.gatunek.clear(), p.plec.clear();
        if (wada == "plec") p.plec.clear(), p.wiek.clear();
        if (wada == "wiek") p.wiek.clear(), p.wiekTyp.clear();
        if (wada == "typ") p.wiekTyp.clear();
        if (wada == "lata") p.wiek = QStringLiteral("1,5"), p.wiekTyp = QStringLiteral("lat");
        // The length is tried on an edit, so the context has to say that the sample is not new.
        if (wada == "kod20") p.kodKreskowy = QStringLiteral("12345678901234567890"), k.nowa = false;
        if (wada == "nrStado-zajety" || wada == "nrProbki-zajety") {
            ProbkaAiv inna = dobraProbkaAiv();
            // A different bar code keeps refusal 11 from answering before 12 or 13.
            inna.kodKreskowy = QStringLiteral("INNY");
            if (wada == "nrProbki-zajety") inna.nrStado = QStringLiteral("7");
            // For nrProbki-zajety the other sample goes to farm 2 as number 7 there and 1 in the
            // batch, so just the batch number clashes and 13 answers. For nrStado-zajety it sits
            // in farm 1 with both numbers equal, and 12 comes first.
            KontekstProbki ki{b, 1, wada == "nrProbki-zajety" ? 2 : 1, true, {}, {}, {}};
            QVERIFY(!ZapiszProbkeAiv(inna, ki, std::nullopt).odmowa);
        }
        // Unlike the farm's check, this one is given the database through the context, so the
        // taken numbers are found before any write.
        const auto o = SprawdzProbkeAiv(p, k);
        QVERIFY(o.has_value());
        QTEST(o->numer, "numer");
        QTEST(o->okno.title, "tytul");
        QTEST(QString(o->okno.text).replace("\n", "\r"), "tekst");
        QTEST(o->pole, "fokus");
    }

    // Saves the same sample into two batches. Both of its numbers are free in the second batch and
    // farm, so the bar code is the one thing that can be refused.
    void aBarCodeOfTheMonthIsRefusedNamingItsSample() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        b.insert(QStringLiteral("Partia"), {{"Partia", 3}, {"POWIAT", "1401"}, {"DataPobr", QDate(2024, 3, 5)}});
        b.insert(QStringLiteral("PartiaG"), {{"PartiaG", 4}, {"Partia", 3}, {"NrGospod", "123456789-001"}, {"Wlasciciel", "Kos"}});
        b.insert(QStringLiteral("Partia"), {{"Partia", 4}, {"POWIAT", "1401"}});
        b.insert(QStringLiteral("PartiaG"), {{"PartiaG", 5}, {"Partia", 4}, {"NrGospod", "987654321-001"}});
        QVERIFY(!ZapiszProbkeAiv(dobraProbkaAiv(), {b, 3, 4, true, {}, {}, {}}, std::nullopt).odmowa);
        const auto w = ZapiszProbkeAiv(dobraProbkaAiv(), {b, 4, 5, true, {}, {}, {}}, std::nullopt);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, 11);
        // The two spaces before the 3 belong to the expected text.
        QVERIFY2(w.odmowa->okno.text.contains("już istnieje w partii nr:  3"), qPrintable(w.odmowa->okno.text));
        QCOMPARE(b.scalar(QStringLiteral("SELECT COUNT(*) FROM Badanie")).toInt(), 1);
        // an edit that keeps the bar code and numbers runs none of the three
        const qint64 id = b.scalar(QStringLiteral("SELECT %1 FROM Badanie").arg(b.id())).toLongLong();
        ProbkaAiv p = dobraProbkaAiv();
        p.badajPCR = true;
        p.pcr = QStringLiteral("ujemny");
        p.nrIdent = QStringLiteral("ID-1");
        // The former values equal those in p, so nothing counts as changed and the sample does not
        // collide with its own row.
        const auto e = ZapiszProbkeAiv(p, {b, 3, 4, false, "1", "1", "AIV0000001"}, id);
        QVERIFY(!e.odmowa);
        const auto r = b.first(QStringLiteral("SELECT * FROM Badanie"));
        QCOMPARE(r->text("BadajPCR"), QString("T"));
        QCOMPARE(r->text("PCR"), QString("ujemny"));
        QCOMPARE(r->text("NrIdentProbki"), QString("ID-1"));
        // Ticking the PCR box leaves NieBadaj NULL; the two columns are not written as opposites
        // of each other.
        QVERIFY(r->value("NieBadaj").isNull());
    }

    // The good sample never sets badajPCR, and the column must then hold "N", not NULL, so a query
    // for samples without PCR can compare with a value.
    void anUntickedPcrBoxStoresN() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"POWIAT", "1401"}});
        b.insert(QStringLiteral("PartiaG"), {{"PartiaG", 1}, {"Partia", 1}});
        QVERIFY(!ZapiszProbkeAiv(dobraProbkaAiv(), {b, 1, 1, true, {}, {}, {}}, std::nullopt).odmowa);
        QCOMPARE(b.scalar(QStringLiteral("SELECT BadajPCR FROM Badanie")).toString(), QString("N"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included at the end, after the
// class; without it the class's meta-object code would be missing at link time.
TAVREL_TEST(AivZapisTest)
#include "test_aiv_zapis.moc"
