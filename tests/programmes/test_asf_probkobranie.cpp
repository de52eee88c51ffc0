// The samples of a farm inspection and of a pig movement (also on the server): the save's
// refusals in their order, the species question, the uniqueness of both numbers within
// one parent (as numbers, the edited row passed over, another parent free), the columns
// written, and what the next sample of a series starts from.
#include "db/programy/bazy_programow.h"
#include "programmes/asf/inspection_samples/probki_perlustracji.h"
#include "support/testmain.h"
#include "test_asf_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A test double of one parent's sample table. It opens the year's programme database for district
// 1415 and June 2015, and r decides which table and parent column the helpers use, so the same
// helpers serve inspections and movements.
class ProbkiAsf {
public:
    // The district and date given to s are repeated in the period that opens the year's file; the
    // two must stay equal, or the fixture would work in one period and open the file of another.
    explicit ProbkiAsf(bool wywoz = false)
        : s(QStringLiteral("1415"), QDate(2015, 6, 10)),
          r(wywoz ? asf::ProbkobranieWywozu() : asf::ProbkobraniePerlustracji()) {
        const db::Okres o{QDate(2015, 6, 10), QStringLiteral("1415"), db::MiesiacWielkimi(6)};
        // A year file that does not open ends the whole run, since every row helper below needs
        // its tables.
        if (!db::programy::OtworzBazeASF14_New(QString(), o)) qFatal("Brak pliku roku ASF");
        s.fx.messages.clear();
    }
    // Read from the global at each call, because opening the year's file is what makes it the
    // programme database.
    const sql::Database& b() const { return g().BazaProgramu; }
    // Leaves nowa at its default, which the tests that save without setting it rely on to get a
    // new row. Parent 5 is the default that the tests share with their calls of wiersz().
    asf::KontekstProbkobrania kontekst(qint64 rodzic = 5) const {
        asf::KontekstProbkobrania k;
        k.baza = b();
        k.rodzaj = &r;
        k.rodzic = rodzic;
        return k;
    }
    // Inserts straight into the table, past all the checks of the save, so a test can set up the
    // numbers it needs. The returned row id is what an edit passes as edytowany.
    qint64 wiersz(qint64 rodzic, int nrStado, int nrProbki) const {
        return b().insert(r.tabela, {{r.kolumnaNr, rodzic}, {"NrStado", nrStado}, {"NrProbki", nrProbki},
                                     {"Gatunek", "Świnia"}});
    }
    // Counts the rows of every parent, so a row written under the wrong parent is noticed as well.
    qint64 ile() const { return b().scalar(QStringLiteral("SELECT count(*) FROM ") + r.tabela).toLongLong(); }

    Asf s;
    // The kind supplies the table and parent column; contexts made by kontekst() keep a pointer to
    // the same object.
    const asf::RodzajProbkobrania& r;
};

// A sample that passes every check as it stands, so a case that spoils one field meets just that
// field's refusal. Its numbers 3 and 3 are free beside the rows 1 and 2 that the refusal test
// inserts.
asf::ProbkaPerlustracji dobraPerlustracja() {
    asf::ProbkaPerlustracji p;
    p.nrStado = "3";
    p.nrProbki = "3";
    p.kodKreskowy = "PL12340000009";
    p.gatunek = "Świnia";
    p.plec = "Locha";
    p.wiek = "6";
    p.wiekTyp = "m-c";
    return p;
}

// Answers No to the species question, which refuses the save. Where a save with it is expected to
// pass, the success also shows that nothing was asked.
const asf::Pytaj nie = [](const msg::Box&) { return false; };

}  // namespace

class AsfProbkobranieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The number column is the refusal's place in the order of checks. A case spoiling one field
    // proves that the check exists; a case spoiling two proves which comes first.
    void theSaveRefusesInOrder_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<bool>("nowa");
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("herd number") << "nrStado" << "x" << true << 1 << "Nieprawidłowy numer w stadzie. Popraw!"
                                     << "TextNrStado";
        // 40000 is above 32767, the largest signed 16-bit value, and gets the same refusal as text
        // that is no number.
        QTest::newRow("herd number beyond 16 bits") << "nrStado" << "40000" << true << 1
                                                    << "Nieprawidłowy numer w stadzie. Popraw!" << "TextNrStado";
        QTest::newRow("sample number") << "nrProbki" << "" << true << 2 << "Nieprawidłowy numer próbki. Popraw!"
                                       << "TextNrProbki";
        QTest::newRow("age no number") << "wiek" << "sześć" << true << 3 << "Nieprawidłowy wiek. Popraw!" << "TextWiek";
        // The species is emptied too, which alone would be refusal 4; getting 3 shows that the
        // month limit is tested earlier.
        QTest::newRow("24 months before the species")
            << "wiek+gatunek" << "24" << true << 3
            << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako całe lata!" << "TextWiek";
        // A lone space counts as no species.
        QTest::newRow("species") << "gatunek" << " " << true << 4 << "Wybierz gatunek!" << "ComboGatunek";
        // The refusal carries no text: the operator has just answered No to the question, so only
        // the focus goes back to the species.
        QTest::newRow("goat, No") << "gatunek" << "Koza" << true << 5 << "" << "ComboGatunek";
        QTest::newRow("sex") << "plec" << "" << true << 6 << "Wybierz płeć!" << "ComboPlec";
        // An empty age is not caught as a bad number (3) but here, after the species and the sex.
        QTest::newRow("age empty") << "wiek" << "" << true << 7 << "Wpisz wiek!" << "TextWiek";
        QTest::newRow("unit") << "wiekTyp" << "" << true << 8 << "Wybierz typ wieku!" << "ComboWiek";
        QTest::newRow("7,5 weeks") << "tyg" << "7,5" << true << 9
                                   << "Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.\rWartość 8 tygodni "
                                      "należy zapisać jako 2 m-c.\rWiększe wartości zapisuj jako miesiące lub lata!"
                                   << "TextWiek";
        QTest::newRow("1 year") << "lat" << "1" << true << 10
                                << "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako lata!"
                                << "TextWiek";
        // PL and 18 digits make 20 characters. The length is refused for an edited row only; a new
        // row takes a code of that length, as the column test below shows.
        QTest::newRow("20-character code, edited") << "kodKreskowy" << "PL123456789012345678" << false << 11
                                                   << "Zbyt długi kod kreskowy!\rPopraw!" << "TextKodKreskowy";
        QTest::newRow("herd number taken") << "nrStado" << "2" << true << 12 << "Nr w stadzie: 2 już istnieje! Popraw!"
                                           << "TextNrStado";
        // Compared as a number, 02 equals the 2 already taken, while the message quotes it as
        // typed.
        QTest::newRow("herd number taken, written 02")
            << "nrStado" << "02" << true << 12 << "Nr w stadzie: 02 już istnieje! Popraw!" << "TextNrStado";
        // The herd number stays 3, which is free, so check 12 passes and 13 is reached.
        QTest::newRow("sample number taken")
            << "nrProbki" << "2" << true << 13 << "Nr próbki: 2 w edytowanej partii już istnieje! Popraw!" << "TextNrProbki";
    }
    void theSaveRefusesInOrder() {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        QFETCH(bool, nowa);
        QFETCH(int, numer);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        ProbkiAsf t;
        // This row holds the numbers 2 and 2 that the duplicate cases run into; the next one, 1
        // and 1, is the row being edited.
        t.wiersz(5, 2, 2);
        const qint64 edytowany = t.wiersz(5, 1, 1);
        auto p = dobraPerlustracja();
        if (pole == "nrStado") p.nrStado = wartosc;
        if (pole == "nrProbki") p.nrProbki = wartosc;
        if (pole == "wiek") p.wiek = wartosc;
        // The comma makes both assignments depend on the condition; a semicolon in its place would
        // empty the species in every case.
        if (pole == "wiek+gatunek") p.wiek = wartosc, p.gatunek.clear();
        if (pole == "gatunek") p.gatunek = wartosc;
        if (pole == "plec") p.plec = wartosc;
        if (pole == "wiekTyp") p.wiekTyp = wartosc;
        // For these cases the field name is itself the unit, so one value sets both the age and
        // its type.
        if (pole == "tyg" || pole == "lat") p.wiek = wartosc, p.wiekTyp = pole;
        if (pole == "kodKreskowy") p.kodKreskowy = wartosc;
        auto k = t.kontekst();
        k.nowa = nowa;
        // An edited case takes the numbers of its own row, overwriting any set above. A case on
        // either number must therefore be a new row.
        if (!nowa) k.edytowany = edytowany, k.staryNrStado = "1", k.staryNrProbki = "1", p.nrStado = "1", p.nrProbki = "1";
        const qint64 przed = t.ile();
        const auto w = asf::ZapiszProbkePerlustracji(p, k, nie);
        // Must come before the reads below: it leaves the test when there is no refusal, and the
        // optional would be empty.
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, numer);
        QCOMPARE(w.odmowa->okno.text, tekst);
        QCOMPARE(w.odmowa->pole, fokus);
        QCOMPARE(t.ile(), przed);
    }

    // Values lying exactly on the allowed side of each bound, and the species that do or do not
    // raise the question.
    void theBoundsAndTheSpeciesPass_data() {
        QTest::addColumn<QString>("wiek");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("gatunek");
        QTest::addColumn<bool>("pytanie");
        QTest::newRow("23,5 months") << "23,5" << "m-c" << "Świnia" << false;
        QTest::newRow("7 weeks") << "7" << "tyg" << "Świnia" << false;
        QTest::newRow("2 years") << "2" << "lat" << "Świnia" << false;
        // Only the units m-c, tyg and lat have bounds here; 90 of another unit passes.
        QTest::newRow("typed unit, no bound") << "90" << "dni" << "Świnia" << false;
        QTest::newRow("wild boar, other words") << "3" << "m-c" << "dzik europejski" << false;
        // The letter case of the species does not matter, the Polish Ś included.
        QTest::newRow("pig in capitals") << "3" << "m-c" << "ŚWINIA" << false;
        QTest::newRow("goat, Yes") << "3" << "m-c" << "Koza" << true;
    }
    void theBoundsAndTheSpeciesPass() {
        QFETCH(QString, wiek);
        QFETCH(QString, typ);
        QFETCH(QString, gatunek);
        QFETCH(bool, pytanie);
        ProbkiAsf t;
        auto p = dobraPerlustracja();
        p.wiek = wiek;
        p.wiekTyp = typ;
        p.gatunek = gatunek;
        QStringList pytania;
        // Records each question and answers Yes, so the goat is saved and the number of questions
        // can be checked.
        const auto w = asf::ZapiszProbkePerlustracji(p, t.kontekst(), [&](const msg::Box& b) {
            pytania << b.text;
            return true;
        });
        QVERIFY(!w.odmowa);
        QCOMPARE(pytania.size(), pytanie ? 1 : 0);
        if (pytanie)
            QCOMPARE(pytania.first(),
                     QStringLiteral("Wybrano gatunek inny niż świnia!\rCzy na pewno chcesz badać ASF dla gatunku: Koza?"));
        QCOMPARE(t.ile(), 1);
    }

    void theNewRowCarriesItsParentAndColumns_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::newRow("inspection") << false;
        QTest::newRow("movement") << true;
    }
    void theNewRowCarriesItsParentAndColumns() {
        QFETCH(bool, wywoz);
        ProbkiAsf t(wywoz);
        auto p = dobraPerlustracja();
        // The age is written with a decimal comma and stored as the number 1.5, while the weight
        // below keeps its comma as text.
        p.wiek = "1,5";
        p.kierunekBadania = "ELISA, PCR";
        p.sztuka = "żywa";
        p.waga = "12,5";
        p.rodzajProbki = "Krew";
        p.nrKolczyka = "PL123456789012";
        p.elisa = "ujemny";
        p.uwagi = "bez uwag";
        const auto w = asf::ZapiszProbkePerlustracji(p, t.kontekst(7), nie);
        QVERIFY(!w.odmowa);
        // No condition is needed, as the table holds just the row saved above.
        const auto r = t.b().first(QStringLiteral("SELECT * FROM ") + t.r.tabela);
        QVERIFY(r);
        QCOMPARE(r->value(t.r.kolumnaNr).toLongLong(), 7);
        QCOMPARE(r->value("NrStado").toInt(), 3);
        QCOMPARE(r->value("NrProbki").toInt(), 3);
        QCOMPARE(r->value("Wiek").toDouble(), 1.5);
        for (const auto& [k, v] : QList<std::pair<QString, QString>>{{"KodKreskowy", "PL12340000009"},
                                                                      {"KierunekBadania", "ELISA, PCR"},
                                                                      {"Sztuka", "żywa"},
                                                                      {"Waga", "12,5"},
                                                                      {"RodzajProbki", "Krew"},
                                                                      {"NrKolczyka", "PL123456789012"},
                                                                      {"Gatunek", "Świnia"},
                                                                      {"Plec", "Locha"},
                                                                      {"WiekTyp", "m-c"},
                                                                      {"Elisa", "ujemny"},
                                                                      {"PCR", ""},
                                                                      {"Uwagi", "bez uwag"}})
            QCOMPARE(r->text(k), v);
        // The same numbers under another parent are free; a 20-character code is taken when new.
        p.kodKreskowy = "PL123456789012345678";
        QVERIFY(!asf::ZapiszProbkePerlustracji(p, t.kontekst(8), nie).odmowa);
        QCOMPARE(t.ile(), 2);
    }

    // The edited row is passed over by its id and old numbers, but the other rows of the parent
    // still count.
    void anEditedRowIsNotItsOwnDuplicate() {
        ProbkiAsf t;
        t.wiersz(5, 1, 1);
        const qint64 id = t.wiersz(5, 2, 2);
        auto k = t.kontekst();
        k.nowa = false;
        k.edytowany = id;
        k.staryNrStado = "2";
        k.staryNrProbki = "2";
        auto p = dobraPerlustracja();
        p.nrStado = "02";  // retyped, still its own number
        p.nrProbki = "2";
        p.kodKreskowy = "ABC";
        const auto w = asf::ZapiszProbkePerlustracji(p, k, nie);
        QVERIFY(!w.odmowa);
        QCOMPARE(w.id, id);
        QCOMPARE(t.ile(), 2);
        // Finding the row by the number 2 shows that the retyped 02 was stored as that number.
        QCOMPARE(t.b().first("SELECT KodKreskowy FROM " + t.r.tabela + " WHERE NrStado = 2")->text("KodKreskowy"),
                 QStringLiteral("ABC"));
        // Moving it onto the other row's sample number is refused and changes nothing.
        p.nrStado = "2";
        // Sample number 1 belongs to the first row, so the refusal is 13; the old numbers in k
        // still hold because the first save left both at 2.
        p.nrProbki = "1";
        p.kodKreskowy = "XYZ";
        const auto d = asf::ZapiszProbkePerlustracji(p, k, nie);
        QVERIFY(d.odmowa);
        QCOMPARE(d.odmowa->numer, 13);
        QCOMPARE(t.b().first("SELECT KodKreskowy FROM " + t.r.tabela + " WHERE NrStado = 2")->text("KodKreskowy"),
                 QStringLiteral("ABC"));
    }

    // The digits at the code's end go up by one with carry: 0000009 gives 0000010 with its zeros
    // kept, and 9999999 grows a digit. A code without digits stays as it was and is flagged.
    void theNextSampleStartsOneHigher_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zwieksz");
        QTest::addColumn<QString>("nastepny");
        QTest::addColumn<bool>("nieNumeryczny");
        QTest::newRow("chain") << "PL12340000009" << true << "PL12340000010" << false;
        QTest::newRow("last 0") << "5550" << true << "5551" << false;
        QTest::newRow("short") << "123" << true << "124" << false;
        QTest::newRow("leading zeros") << "0000009" << true << "0000010" << false;
        QTest::newRow("seven nines") << "9999999" << true << "10000000" << false;
        QTest::newRow("letters") << "ABC" << true << "ABC" << true;
        QTest::newRow("empty") << "" << true << "" << true;
        // When no increase is asked for, the next code starts empty and is not flagged.
        QTest::newRow("not asked") << "PL12340000009" << false << "" << false;
    }
    void theNextSampleStartsOneHigher() {
        QFETCH(QString, kod);
        QFETCH(bool, zwieksz);
        QFETCH(QString, nastepny);
        QFETCH(bool, nieNumeryczny);
        auto p = dobraPerlustracja();
        p.kodKreskowy = kod;
        const auto n = asf::NastepnaPoZapisie(p, zwieksz);
        // Both numbers go from 3 to 4 in every case, whatever becomes of the barcode.
        QCOMPARE(n.nrStado, QStringLiteral("4"));
        QCOMPARE(n.nrProbki, QStringLiteral("4"));
        QCOMPARE(n.kodKreskowy, nastepny);
        QCOMPARE(n.kodNieNumeryczny, nieNumeryczny);
    }

    // The count is of samples already taken: with 4 to take, 3 lets the fourth start and 4 refuses
    // the fifth. A limit that is empty or not a number refuses nothing.
    void theLimitRefusesTheStartBeyondTheNumberToTake_data() {
        QTest::addColumn<QString>("doPobrania");
        QTest::addColumn<int>("ile");
        QTest::addColumn<bool>("odmowa");
        QTest::newRow("fourth of 4 starts") << "4" << 3 << false;
        QTest::newRow("fifth of 4 refused") << "4" << 4 << true;
        QTest::newRow("no number to take") << "" << 500 << false;
        QTest::newRow("not a number") << "abc" << 500 << false;
    }
    void theLimitRefusesTheStartBeyondTheNumberToTake() {
        QFETCH(QString, doPobrania);
        QFETCH(int, ile);
        QFETCH(bool, odmowa);
        const auto b = asf::OdmowaLimituProbek(doPobrania, ile);
        QCOMPARE(b.has_value(), odmowa);
        if (b) {
            QCOMPARE(b->okno.title, QStringLiteral("INFORMACJA"));
            QCOMPARE(b->okno.text, QStringLiteral("Maksymalna ilość próbek do pobrania wynosi: 4\rPrzerywam dodawanie!"));
        }
    }

    void aNewSampleIsOfferedNumbersAboveTheHighest_data() {
        QTest::addColumn<QList<int>>("stado");
        QTest::addColumn<QList<int>>("probki");
        QTest::addColumn<int>("nrStado");
        QTest::addColumn<int>("nrProbki");
        QTest::newRow("first") << QList<int>{} << QList<int>{} << 1 << 1;
        // The highest of each column plus one, taken separately: 5 gives 6 and 7 gives 8, and the
        // free herd numbers 3 and 4 are passed over.
        QTest::newRow("gaps not filled") << QList<int>{1, 2, 5} << QList<int>{1, 2, 7} << 6 << 8;
        QTest::newRow("highest sample number 0") << QList<int>{3} << QList<int>{0} << 4 << 1;
    }
    void aNewSampleIsOfferedNumbersAboveTheHighest() {
        QFETCH(QList<int>, stado);
        QFETCH(QList<int>, probki);
        QFETCH(int, nrStado);
        QFETCH(int, nrProbki);
        ProbkiAsf t;
        for (int i = 0; i < stado.size(); ++i) t.wiersz(5, stado[i], probki[i]);
        t.wiersz(6, 40, 40);  // another parent's samples do not count
        QCOMPARE(asf::ProponowaneNumery(t.b(), t.r, 5), std::make_pair(nrStado, nrProbki));
    }

    // The code continued from is that of the highest herd number within the parent, not of the
    // highest sample number or the last row inserted.
    void theBuilderContinuesFromTheHighestInTheHerd() {
        ProbkiAsf t(true);
        QCOMPARE(asf::PoprzedniKodProbkobrania(t.b(), t.r, 5), QString());
        t.b().insert(t.r.tabela, {{"NrWywoz", 5}, {"NrStado", 2}, {"NrProbki", 2}, {"KodKreskowy", "PL0012345670"}});
        // Higher sample number and later insertion, yet herd number 1 loses to 2.
        t.b().insert(t.r.tabela, {{"NrWywoz", 5}, {"NrStado", 1}, {"NrProbki", 3}, {"KodKreskowy", "X"}});
        // A row without a herd number must not be taken for the highest.
        t.b().insert(t.r.tabela, {{"NrWywoz", 5}, {"KodKreskowy", "bez numeru"}});
        t.b().insert(t.r.tabela, {{"NrWywoz", 6}, {"NrStado", 9}, {"NrProbki", 9}, {"KodKreskowy", "Y"}});
        const QString kod = asf::PoprzedniKodProbkobrania(t.b(), t.r, 5);
        QCOMPARE(kod, QStringLiteral("PL0012345670"));
        QCOMPARE(wspolne::NastepnyKodKreskowy(kod), std::optional<QString>(QStringLiteral("PL0012345671")));
    }

    void theTwinsDifferInTheirWords() {
        QCOMPARE(asf::ProbkobraniePerlustracji().tytul, QStringLiteral("ASF - PERLUSTRACJA - PRÓBKOBRANIE"));
        QCOMPARE(asf::ProbkobranieWywozu().tytul, QStringLiteral("ASF - WYWÓZ - PRÓBKOBRANIE"));
        QCOMPARE(asf::ProbkobranieWywozu().kolumnaNr, QStringLiteral("NrWywoz"));
        QCOMPARE(asf::ProbkobraniePerlustracji().podpisNr, QStringLiteral("Nr Perlustracji:"));
    }
};

TAVREL_TEST(AsfProbkobranieTest)
#include "test_asf_probkobranie.moc"
