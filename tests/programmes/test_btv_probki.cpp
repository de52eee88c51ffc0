// The bluetongue samples: the twenty-five checks of the save as a table of cases, the
// columns written, the sheet import of the district "3012", and the sample window driven
// through its controls' names (opening and set-up, numbering, sorting, the species' lists,
// the ear-tag verdict, add/edit/delete and the series, bar-code and edit chains).
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "mainwindow/otwieranie.h"
#include "mainwindow/rejestr_okien.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/bluetongue/FormBadanieBTV.h"
#include "programmes/bluetongue/FormPartiaBTV.h"
#include "programmes/bluetongue/probki_btv.h"
#include "support/fixture.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/okno_glowne.h"
#include "support/sheetwriter.h"
#include "support/testmain.h"
#include "test_btv_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace tavrel::test {

using bluetongue::FormBadanieBTV;
using bluetongue::KontekstProbkiBTV;
using bluetongue::ProbkaBTV;

namespace {

// The constants with the dictionaries, the month's bluetongue file with batch 7 and its
// two herd seats (101, 102) and batch 8 with herd seat 201, the main window's labels.
struct ProbkiBTV {
    // Declared first, so it is built before the widgets and outlives them when the members are
    // destroyed in reverse order.
    Fixture fx;
    // Stands in for the main window and is the parent of the sample window.
    QWidget glowne;
    QLabel* kod;
    // Created by the first otworz() and deleted in the destructor. A test that deletes the window
    // itself has to set this back to nullptr.
    FormBadanieBTV* okno = nullptr;

    // The district code chooses between rules that differ by region, so tests pass "1201", "0805"
    // or "3012" where the behaviour depends on it.
    explicit ProbkiBTV(const QString& kodPiw = QStringLiteral("1401")) {
        kod = UstawOknoGlowne(glowne, kodPiw, MarzecBtv).kod;
        g().DataRobocza = MarzecBtv;
        // The folder must exist before the database file can be created in it.
        QDir().mkpath(fx.local(R"(R:\Dane\2024)"));
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        // The tables are created before the first insert, as a new database has none.
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        // The identifiers tie the dictionaries together: a sex, breed or colour row belongs to the
        // species with the same IDGatunek. The horses get a sex but no breed and no colour.
        const QList<std::pair<int, QString>> gatunki{{1, "Bydło"}, {2, "Owce"}, {3, "Kozy"}, {4, "Koniowate"}};
        for (auto [id, n] : gatunki) g().BazaStale.insert("GATUNEK", {{"IDGatunek", id}, {"NazGatunek", n}});
        const QList<std::pair<int, QString>> plcie{{1, "Buhaj"}, {1, "Jałówka"}, {1, "Krowa"}, {2, "Owca"},
                                                   {2, "Baran"}, {3, "Koza"},    {4, "Ogier"}};
        // Cattle have three sexes and sheep two; the tests count the entries of ComboPlec after a
        // change of species.
        for (auto [id, n] : plcie) g().BazaStale.insert("PLEC", {{"IDGatunek", id}, {"NazPlec", n}});
        for (auto [id, n] : QList<std::pair<int, QString>>{{1, "HO"}, {1, "PI"}, {1, "RW"}, {2, "MER"}})
            g().BazaStale.insert("RASA", {{"IDGatunek", id}, {"KodRasa", n}});
        for (auto [id, n] : QList<std::pair<int, QString>>{{1, "czarno-biała"}, {1, "siwo-biała"}, {2, "biała"}})
            g().BazaStale.insert("MASC", {{"IDGatunek", id}, {"NazMasc", n}});
        for (const char* p : {"Sztuka chora", "Zwierzę agresywne"})
            g().BazaStale.insert("UwagiProbka", {{"PODPOWIEDZ", QString::fromUtf8(p)}});

        const db::Okres o{MarzecBtv, kodPiw, QStringLiteral("MARZEC")};
        // The month's file is created from the period first and then opened into the global
        // handle, through which the helpers and the window reach it.
        const QString sciezka = db::SciezkaMiesiaca("BTV", kodPiw, MarzecBtv);
        db::programy::TworzBazyBTV(sciezka, o);
        g().BazaProgramu = db::OtworzBaze(sciezka);
        // The sampling date is the day on which ages are counted: an animal born on 05.03.2020 is
        // 4 years old on 10.03.2024.
        baza().insert("Partia", {{"Partia", 7}, {"POWIAT", kodPiw}, {"DataPobr", QDate(2024, 3, 10)}});
        baza().insert("Partia", {{"Partia", 8}, {"POWIAT", kodPiw}, {"DataPobr", QDate(2024, 3, 12)}});
        // Seats 101 and 102 share batch 7 and seat 201 is in batch 8. The checks need the three
        // distances: same seat, same batch, same month.
        siedziba(101, 7, "123456789-001", "Kowalski Jan");
        siedziba(102, 7, "987654321-001", "Nowak Ewa");
        siedziba(201, 8, "555555555-001", "Lis Adam");
        // Whatever the set-up reported is dropped, so a test can compare the whole list of
        // messages from an empty start.
        fx.messages.clear();
    }
    ~ProbkiBTV() {
        // The window goes first, while the main window, the databases and the global pointer it
        // may use are still there. Deleting nullptr is harmless in tests that never opened it.
        delete okno;
        g().OknoGlowne = nullptr;
    }
    // Reads the global handle at the moment of the call, so it follows a test that exchanges the
    // database.
    static const sql::Database& baza() { return g().BazaProgramu; }
    // Static, so that the functions in the table of checks can insert rows without having the
    // fixture at hand.
    static void siedziba(qint64 id, int partia, const QString& nr, const QString& wl) {
        baza().insert("PartiaG", {{"PartiaG", id}, {"Partia", partia}, {"NrGospod", nr},
                                  {"MiejscowoscPobr", "Lipno"}, {"Wlasciciel", wl}});
    }
    // Writes the row straight into the table past the window and its checks, which lets a test set
    // up duplicates. The returned identifier serves as KontekstProbkiBTV::edytowany when the row
    // is to be edited.
    static qint64 probka(qint64 siedziba, int nrStado, int nrProbki, const QString& kolczyk,
                         const QString& kodKr = QString(), const QString& gatunek = QStringLiteral("Bydło")) {
        return baza().insert("Badanie", {{"PartiaG", siedziba}, {"NrStado", nrStado}, {"NrProbki", nrProbki},
                                         {"NrKolczyka", kolczyk}, {"KodKreskowy", kodKr}, {"Gatunek", gatunek},
                                         {"Plec", "Krowa"}, {"Wiek", 3}, {"WiekTyp", "lat"}, {"Ciaza", "0"}});
    }
    // Counts the samples that meet a condition; without an argument it counts the whole month.
    static int ile(const QString& warunek = QStringLiteral("1=1")) {
        return baza().scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE ") + warunek).toInt();
    }

    // Opens the window on a herd seat as the batch window would. A second call uses the same
    // window again, and that is how the tests see a reopened list.
    void otworz(qint64 partiaG = 101) {
        if (!okno) okno = new FormBadanieBTV(&glowne);
        bluetongue::OtwarcieProbekBtv o;
        // The herd seat and its batch must exist, as both rows are used without a test for a
        // missing one.
        const auto s = baza().first("SELECT * FROM PartiaG WHERE PartiaG = ?", {partiaG});
        const auto p = baza().first("SELECT * FROM Partia WHERE Partia = ?", {s->value("Partia")});
        o.labPartia = s->text("Partia");
        o.labPartiaG = QString::number(partiaG);
        o.partiaG = partiaG;
        o.labGosp = "Siedziba stada: " + s->text("NrGospod") + ", " + s->text("MiejscowoscPobr") +
                    "        Właściciel: " + s->text("Wlasciciel");
        o.labelKod = p->text("Powiat");
        o.labData = p->value("DataPobr").toDate().toString("dd.MM.yyyy");
        okno->przygotuj(o);
        okno->show();
        // The activation event is sent directly, so the window gets it whether or not the window
        // system activates it.
        QCoreApplication::sendEvent(okno, new QEvent(QEvent::WindowActivate));
    }
    template <class T>
    T* c(const QString& n) const {
        // A control is found by its object name. A name that is not there ends the run with a
        // message, where a null pointer would crash at some later place.
        T* x = okno->findChild<T*>(n);
        if (!x) qFatal("no control %s", qPrintable(n));
        return x;
    }
    QLineEdit* e(const QString& n) const { return c<QLineEdit>(n); }
    QComboBox* combo(const QString& n) const { return c<QComboBox>(n); }
    QCheckBox* check(const QString& n) const { return c<QCheckBox>(n); }
    // QPushButton::click() does nothing on a disabled button but works on a hidden one, which the
    // test of districts without the import relies on.
    void klik(const QString& n) const { c<QPushButton>(n)->click(); }
    // Tries the kinds of control in turn, so a test can read a field or a label without caring
    // which it is.
    QString tekst(const QString& n) const {
        if (auto* x = okno->findChild<QLineEdit*>(n)) return x->text();
        if (auto* x = okno->findChild<QLabel*>(n)) return x->text();
        if (auto* x = okno->findChild<QComboBox*>(n)) return x->currentText();
        if (auto* x = okno->findChild<QPlainTextEdit*>(n)) return x->toPlainText();
        qFatal("no control %s", qPrintable(n));
    }
    void ustaw(const QString& n, const QString& v) const {
        // For a check box "1" ticks and any other text unticks. In a line edit setText raises
        // textChanged but not textEdited, so where typing itself matters the tests use Dopisz or
        // key clicks.
        if (auto* x = okno->findChild<QCheckBox*>(n)) x->setChecked(v == "1");
        else if (auto* x = okno->findChild<QLineEdit*>(n)) x->setText(v);
        else if (auto* x = okno->findChild<QComboBox*>(n)) x->setEditText(v);
        else if (auto* x = okno->findChild<QPlainTextEdit*>(n)) x->setPlainText(v);
    }
    void wybierz(const QString& n, const QString& t) const {
        // Picks an entry as a user would. Setting the index does not raise activated, so the
        // signal is emitted by hand; the handlers that refill breed, sex and colour would
        // otherwise not run.
        QComboBox* x = combo(n);
        const int i = x->findText(t);
        // A failure is recorded here but leaves this helper alone; the calling test goes on with
        // its next line.
        QVERIFY2(i >= 0, qPrintable(t));
        x->setCurrentIndex(i);
        Q_EMIT x->activated(i);
    }
    // isHidden() reports the state of the frame itself, while isVisible() would also be false
    // whenever the window around it is not shown.
    bool ramkaOtwarta() const { return !c<QGroupBox>("FrameProbka")->isHidden(); }
    QStringList kolumna(int k) const {
        // The displayed texts of one grid column from top to bottom. The tests use column 1 for
        // the sample number, 3 for the bar code and 4 for the species.
        auto* t = c<QTableView>("DBGridBad");
        QStringList s;
        for (int r = 0; r < t->model()->rowCount(); ++r) s << t->model()->index(r, k).data().toString();
        return s;
    }
    // A new sample typed in completely and valid.
    void wpiszProbke(const QString& kolczyk, const QString& kodKr = QString()) const {
        // Leaves the numbers, species, breed and colour as the frame offers them. It sets the sex
        // to Krowa, so a test with another species has to set the sex again afterwards.
        ustaw("TextNrKolczyka", kolczyk);
        ustaw("TextKodKreskowy", kodKr);
        ustaw("ComboPlec", "Krowa");
        ustaw("TextWiek", "3");
        ustaw("ComboWiek", "lat");
    }
};

// A valid cattle sample and its context in herd seat 101 of batch 7.
ProbkaBTV dobra() {
    // The ear tag has the 14 characters required for cattle, and the numbers 1 and 1 are free in a
    // new month. A row of the table then has to change just what it is about.
    ProbkaBTV p;
    p.nrStado = "1";
    p.nrProbki = "1";
    p.kodKreskowy = "";
    p.nrKolczyka = "PL123456789012";
    p.gatunek = "Bydło";
    p.rasa = "HO";
    p.plec = "Krowa";
    p.masc = "czarno-biała";
    p.wiek = "3";
    p.wiekTyp = "lat";
    p.ciaza = "0";
    return p;
}
KontekstProbkiBTV kontekst(const QString& kodPiw = QStringLiteral("1401")) {
    // The databases are taken from the globals at the time of the call, so a ProbkiBTV must
    // already exist. The field nowa is left at its default, which counts as a new sample; the edit
    // cases set it to false.
    KontekstProbkiBTV k;
    k.baza = g().BazaProgramu;
    k.stale = g().BazaStale;
    k.kodPiw = kodPiw;
    k.partia = 7;
    k.partiaG = 101;
    return k;
}

using Zmiana = std::function<void(ProbkaBTV&, KontekstProbkiBTV&)>;

}  // namespace

// ================================================================== the checks

class BtvProbkiKontroleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row names a change to the valid sample or its context and the number of the check that
    // must stop it. The changes are stored as functions and run in checks(), after that row's
    // database has been made.
    void checks_data() {
        QTest::addColumn<Zmiana>("zmiana");
        QTest::addColumn<int>("numer");         // 0: passes
        QTest::addColumn<QString>("poczatek");  // the message begins so
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tytul");
        // A null text and an empty one differ here. An omitted pole or tytul is null and is not
        // compared; a given "" demands that the refusal names no control or has no title.
        const auto row = [](const char* n, Zmiana z, int nr, const QString& t = {}, const QString& pole = {},
                            const QString& tytul = {}) { QTest::newRow(n) << z << nr << t << pole << tytul; };
        row("valid", [](ProbkaBTV&, KontekstProbkiBTV&) {}, 0);
        // Both the sex and the breed are wrong, and check 1 has to win. The pairs of faults in
        // this table fix the order of the checks.
        row("1 no sex before a bar in the fields",
            [](ProbkaBTV& p, KontekstProbkiBTV&) { p.plec = ""; p.rasa = "A|B"; }, 1, "Wybierz płeć!", "ComboPlec",
            "INFORMACJA");
        // Two fields contain the bar and the message names the remarks, not the breed that was
        // also wrong. No control is given for the focus.
        row("2 bar in breed and remarks names the remarks",
            [](ProbkaBTV& p, KontekstProbkiBTV&) { p.rasa = "A|"; p.uwagi = "x|y"; }, 2,
            "W polu Uwaga, znajduje się niedozwolony znak: |\rUsuń znak | i zapisz ponownie!", "", "OSTRZEŻENIE");
        row("2 bar in the sex", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.plec = "Kr|owa"; }, 2, "W polu Płeć,");
        // An empty pregnancy is refused and not read as zero; the user has to type the 0.
        row("3 empty pregnancy", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.ciaza = ""; }, 3,
            "Pole okres ciąży powinno mieć wartość numeryczną!\rW przypadku braku okresu ciąży należy wpisać cyfrę "
            "zero!\rPopraw!",
            "ComboCiaza", "INFORMACJA");
        // The boundary is 8,5, written with a decimal comma: 8,6 is stopped here and 8,5 passes
        // two rows below.
        row("4 pregnancy 8,6", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.ciaza = "8,6"; }, 4,
            "Nie należy przeprowadzać badania dwa tygodnie", "ComboCiaza");
        // A bull with 9 breaks both rule 4 and rule 5, and the lower number is reported. With 3
        // the same bull gets as far as rule 5.
        row("4 before 5: bull with 9", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.plec = "Buhaj"; p.ciaza = "9"; }, 4);
        row("8,5 passes", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.ciaza = "8,5"; }, 0);
        row("5 bull with 3", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.plec = "Buhaj"; p.ciaza = "3"; }, 5,
            "Blokada wpisu okresu ciąży powyżej 0, dla płci: Buhaj!\rPopraw!", "ComboCiaza");
        // The rule for bulls is not just an upper limit: -1 is refused as well and 0 is accepted.
        row("5 bull negative", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.plec = "Buhaj"; p.ciaza = "-1"; }, 5);
        row("bull with 0 passes", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.plec = "Buhaj"; }, 0);
        // 8,25 is below 8,5 and so gets past check 4, but it has four characters where three are
        // allowed.
        row("6 pregnancy 8,25", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.ciaza = "8,25"; }, 6,
            "Maksymalna dopuszczalna długość ciąży to 3 znaki. Popraw!", "ComboCiaza", "");
        row("7 cattle 13 characters", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.nrKolczyka = "PL12345678901"; }, 7,
            "Wprowadź pełny nr kolczyka o długości 14 znaków. Popraw!", "TextNrKolczyka", "");
        // The full length of 14 is asked of cattle and not of sheep, so three characters are
        // enough here.
        row("sheep short ear tag passes",
            [](ProbkaBTV& p, KontekstProbkiBTV&) { p.gatunek = "Owce"; p.plec = "Owca"; p.nrKolczyka = "PL1"; }, 0);
        row("8 unknown species", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.gatunek = "Świnie"; }, 8,
            "Wybierz prawidłowy gatunek!", "ComboGatunek", "INFORMACJA");
        row("species in other letter case passes", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.gatunek = "owce"; p.plec = "Owca"; }, 0);
        // The apostrophe is part of the value looked up in the dictionary. It has to lead to an
        // ordinary refusal and not to a broken query.
        row("9 unknown sex", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.plec = "Krowa'"; }, 9, "Wybierz prawidłową płeć!",
            "ComboPlec");
        row("10 species of the batch in 12",
            [](ProbkaBTV& p, KontekstProbkiBTV& k) {
                // The stored sample makes Owce the species of the batch, and the valid sample is
                // cattle. The numbers move to 2 so that they do not clash with the stored 1.
                ProbkiBTV::probka(101, 1, 1, "PL000000000001", "", "Owce");
                k.kodPiw = "1201";
                p.nrStado = p.nrProbki = "2";
            },
            10, "Gatunek musi być zgodny z zadeklarowaną w pierwszej próbce partii wartością: Owce!\rPopraw wybierając",
            "ComboGatunek", "KONTROLA POPRAWNOŚCI");
        row("10 goats after sheep pass in 14",
            [](ProbkaBTV& p, KontekstProbkiBTV& k) {
                // In 1401 goats may follow sheep. The stored species is in capitals, so the
                // comparison must not depend on letter case either.
                ProbkiBTV::probka(101, 1, 1, "PL000000000001", "", "OWCE");
                k.kodPiw = "1401";
                p.gatunek = "Kozy";
                p.plec = "Koza";
                p.nrStado = p.nrProbki = "2";
            },
            0);
        row("10 not made elsewhere",
            [](ProbkaBTV& p, KontekstProbkiBTV& k) {
                ProbkiBTV::probka(101, 1, 1, "PL000000000001", "", "Owce");
                // Cattle after sheep passes in 0805, where the batch is not held to one species;
                // the same pair is refused in 1201.
                k.kodPiw = "0805";
                p.nrStado = p.nrProbki = "2";
            },
            0);
        row("11 breed of 13", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.rasa = "ABCDEFGHIJKLM"; }, 11,
            "Maksymalna dopuszczalna długość kodu rasy to 12 znaków. Popraw!", "ComboRasa");
        row("12 colour of 22", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.masc = QString(22, 'x'); }, 12,
            "Maksymalna dopuszczalna długość nazwy maści to 21 znaków. Popraw!", "ComboMasc");
        row("13 number in herd", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.nrStado = "a"; }, 13,
            "Nieprawidłowy numer w stadzie. Popraw!", "TextNrStado", "");
        // 40000 is a proper number but too large for the column, and it gets the same refusal as
        // the letter a.
        row("13 number beyond the column", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.nrStado = "40000"; }, 13);
        row("14 sample number", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.nrProbki = "x"; }, 14,
            "Nieprawidłowy numer próbki. Popraw!", "TextNrProbki", "INFORMACJA");
        // A blank counts as no age, so the message asks for one instead of calling it wrong.
        row("15 no age", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = " "; }, 15, "Wpisz wiek!", "TextWiek");
        row("16 age not a number", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "3a"; }, 16,
            "Nieprawidłowy wiek. Popraw!", "TextWiek");
        row("7 weeks pass", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "7"; p.wiekTyp = "tyg"; }, 0);
        // 7 weeks pass and 7,5 do not: the limit applies to the fraction as well.
        row("17 7,5 weeks", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "7,5"; p.wiekTyp = "tyg"; }, 17,
            "Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.\rWartość 8 tygodni", "TextWiek");
        // The highest age in months, 23,5, passes; 24 in the next row has to be entered as years.
        row("23,5 months pass", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "23,5"; p.wiekTyp = "m-c"; }, 0);
        row("18 24 months", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "24"; p.wiekTyp = "m-c"; }, 18,
            "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako lata!", "TextWiek");
        row("2 years pass", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "2"; }, 0);
        row("19 1,5 years", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "1,5"; }, 19,
            "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)", "TextWiek");
        // The age limits belong to the units, so with an empty unit none of them applies and 30 is
        // accepted.
        row("30 with no unit passes", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.wiek = "30"; p.wiekTyp = ""; }, 0);
        // The same ear tag in the same herd seat is refused outright, without a question.
        row("20 ear tag in the herd seat",
            [](ProbkaBTV& p, KontekstProbkiBTV&) { ProbkiBTV::probka(101, 5, 5, "PL123456789012"); }, 20,
            "Zwierzę o nr kolczyka: PL123456789012 już istnieje w edytowanej partii próbek! Popraw!", "TextNrKolczyka",
            "KONTROLA POPRAWNOŚCI");
        // The same ear tag in batch 8 is merely asked about. checks() answers No, which turns the
        // question into refusal 21.
        row("21 ear tag elsewhere in the month, No",
            [](ProbkaBTV& p, KontekstProbkiBTV&) { ProbkiBTV::probka(201, 5, 5, "PL123456789012"); }, 21,
            "Nr kolczyka: PL123456789012 już istnieje w aktualnie ustawionym miesiącu!\rCzy zapisać pomimo to?",
            "TextNrKolczyka", "KONTROLA POPRAWNOŚCI!");
        row("20 edited with its ear tag unchanged is not looked up",
            [](ProbkaBTV& p, KontekstProbkiBTV& k) {
                // The stored row is the edited sample itself. A lookup would find its own ear tag,
                // so an unchanged tag must not be searched for.
                const qint64 id = ProbkiBTV::probka(101, 1, 1, "PL123456789012");
                k.nowa = false;
                k.staryNrKolczyka = "PL123456789012";
                k.staryNrStado = k.staryNrProbki = "1";
                k.edytowany = id;
            },
            0);
        row("20 edited with its ear tag changed",
            [](ProbkaBTV& p, KontekstProbkiBTV& k) {
                // Two rows are stored and the edited one takes over the tag of the other, so the
                // lookup has to be made again.
                const qint64 id = ProbkiBTV::probka(101, 1, 1, "PL000000000009");
                ProbkiBTV::probka(101, 2, 2, "PL123456789012");
                k.nowa = false;
                k.staryNrKolczyka = "PL000000000009";
                k.staryNrStado = k.staryNrProbki = "1";
                k.edytowany = id;
            },
            20);
        // The length of 20 is refused in an edit and accepted for a new sample in the following
        // row.
        row("22 edited bar code of 20", [](ProbkaBTV& p, KontekstProbkiBTV& k) {
                k.nowa = false;
                k.staryNrStado = k.staryNrProbki = "1";
                p.kodKreskowy = QString(20, '1');
            }, 22, "Zbyt długi kod kreskowy!\rPopraw!", "TextKodKreskowy", "OSTRZEŻENIE");
        row("new bar code of 20 passes", [](ProbkaBTV& p, KontekstProbkiBTV&) { p.kodKreskowy = QString(20, '1'); }, 0);
        row("23 bar code in the month",
            [](ProbkaBTV& p, KontekstProbkiBTV&) {
                // The message describes the sample that holds the code. Seat 201 supplies batch 8,
                // the date 12.03.2024, the herd number and the owner, and the row inserted here
                // supplies sample number 9.
                ProbkiBTV::probka(201, 4, 9, "PL000000000001", "K100");
                p.kodKreskowy = "K100";
            },
            23,
            "Kod kreskowy: K100 już istnieje w partii nr:  8\r     Data pobrania próbek:  12.03.2024\r     Nr siedziby "
            "stada:  555555555-001\r     Właściciel:  Lis Adam\r     Próbka nr:  9\rPopraw!",
            "TextKodKreskowy", "KONTROLA POPRAWNOŚCI");
        row("24 number in the herd seat",
            [](ProbkaBTV& p, KontekstProbkiBTV&) { ProbkiBTV::probka(101, 1, 9, "PL000000000001"); p.nrStado = "01"; },
            24, "Nr w stadzie: 01 już istnieje! Popraw!", "TextNrStado");
        row("same number in herd in another seat passes",
            [](ProbkaBTV&, KontekstProbkiBTV&) { ProbkiBTV::probka(102, 1, 9, "PL000000000001"); }, 0);
        // Seat 102 is in the same batch as the edited seat, and sample numbers must be unique in
        // the batch. Numbers in the herd must be unique in the seat alone, as the row before
        // shows.
        row("25 sample number in the batch",
            [](ProbkaBTV&, KontekstProbkiBTV&) { ProbkiBTV::probka(102, 9, 1, "PL000000000001"); }, 25,
            "Nr próbki: 1 w edytowanej partii już istnieje! Popraw!", "TextNrProbki");
        row("sample number of another batch passes",
            [](ProbkaBTV&, KontekstProbkiBTV&) { ProbkiBTV::probka(201, 9, 1, "PL000000000001"); }, 0);
    }
    void checks() {
        QFETCH(Zmiana, zmiana);
        QFETCH(int, numer);
        QFETCH(QString, poczatek);
        QFETCH(QString, pole);
        QFETCH(QString, tytul);
        // The fixture comes first because kontekst() and the functions in the table use the
        // databases it opens.
        ProbkiBTV f;
        ProbkaBTV p = dobra();
        KontekstProbkiBTV k = kontekst();
        zmiana(p, k);
        int pytania = 0;
        // Stands for the user at the question and answers No. The counter shows whether a question
        // was asked at all.
        const auto o = bluetongue::SprawdzProbkeBTV(p, k, [&](const Odmowa&) {
            ++pytania;
            return false;
        });
        // No refusal is shown as 0, the number the passing rows give.
        QCOMPARE(o ? o->numer : 0, numer);
        if (!o) return;
        QVERIFY2(o->okno.text.startsWith(poczatek), qPrintable(o->okno.text));
        // A row that gives just the number of the check, without a text, also skips the control
        // and the title.
        if (!pole.isNull() && !poczatek.isEmpty()) QCOMPARE(o->pole, pole);
        if (!tytul.isNull() && !poczatek.isEmpty()) QCOMPARE(o->okno.title, tytul);
        // Check 21 is the one that asks; the other refusals must come without calling the
        // function.
        QCOMPARE(pytania, numer == 21 ? 1 : 0);
    }

    // Yes to the month question lets the save go on to the write.
    void monthQuestionYesGoesOn() {
        ProbkiBTV f;
        // The same duplicate as in row 21 of the table, in batch 8, but this time the answer is
        // Yes and no refusal may remain.
        ProbkiBTV::probka(201, 5, 5, "PL123456789012");
        QVERIFY(!bluetongue::SprawdzProbkeBTV(dobra(), kontekst(), [](const Odmowa&) { return true; }));
    }

    void columnsWritten() {
        ProbkiBTV f;
        ProbkaBTV p = dobra();
        p.dataUr = "05.03.2020";
        // The comma is converted for the age, which is stored as the number 4.5, while the
        // pregnancy keeps its typed text 8,5.
        p.wiek = "4,5";
        p.ciaza = "8,5";
        p.uwagi = "uwaga";
        p.elisa = "ujemny";
        p.wynik = "dodatni";
        p.pozaPlanem = true;
        // With no row identifier given, the sample is inserted as a new one.
        const auto w = bluetongue::ZapiszProbkeBTV(p, kontekst(), std::nullopt);
        QVERIFY(!w.odmowa);
        const auto r = f.baza().first("SELECT * FROM Badanie WHERE PartiaG = 101");
        QVERIFY(r);
        QCOMPARE(r->text("DataUr"), "05.03.2020");
        QCOMPARE(r->value("Wiek").toDouble(), 4.5);
        QCOMPARE(r->text("Ciaza"), "8,5");
        QCOMPARE(r->text("PozaPlanem"), "T");
        // A ticked flag is written as T and an unticked one as NULL, not as some other letter.
        QVERIFY(r->value("NieBadaj").isNull());
        QCOMPARE(r->text("Elisa"), "ujemny");
        QCOMPARE(r->text("Wynik"), "dodatni");
        // A birth date that is no date is written empty.
        p = dobra();
        // The first sample is already stored, so the second needs other numbers and another ear
        // tag to get as far as the birth date.
        p.nrStado = p.nrProbki = "2";
        p.nrKolczyka = "PL000000000002";
        p.dataUr = "31.02.2020";
        QVERIFY(!bluetongue::ZapiszProbkeBTV(p, kontekst(), std::nullopt).odmowa);
        QCOMPARE(f.baza().first("SELECT DataUr FROM Badanie WHERE NrStado = 2")->text("DataUr"), "");
    }

    // A number another workstation took between the checks and the write is refused by the
    // write itself, and nothing is written.
    void writeChecksNumbersAgain() {
        ProbkiBTV f;
        const ProbkaBTV p = dobra();
        const KontekstProbkiBTV k = kontekst();
        // An empty function is enough for the question, since in an empty month there is no
        // duplicate to ask about.
        QVERIFY(!bluetongue::SprawdzProbkeBTV(p, k, {}));
        // Plays the other workstation: a sample with number 1 appears in the same batch, in seat
        // 102, after the checks have passed.
        ProbkiBTV::probka(102, 7, 1, "PL000000000001");
        const auto w = bluetongue::ZapiszProbkeBTV(p, k, std::nullopt);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, 25);
        // The refused write must not leave a half-written sample in seat 101.
        QCOMPARE(ProbkiBTV::ile("PartiaG = 101"), 0);
    }
};

// ================================================================== the sheet import

class BtvProbkiArkuszTest : public QObject {
    Q_OBJECT
    static QVariantList naglowek() {
        // The titles vary on purpose: a leading apostrophe, a trailing blank and capitals. The
        // import below accepts them, so they are not compared letter by letter.
        return {"Numer w stadzie", "'Nr próbki ", "Kod kreskowy", "NR KOLCZYKA", "Data urodzenia", "Płeć", "Ciąża",
                "Bad.bruc.", "Bad. EBB", "Bad.gruźl.", "Gatunek"};
    }
    // Writes the rows as a real xlsx file and makes the window's file dialog return it, so a test
    // goes through the same reading as a user.
    static QString plik(ProbkiBTV& f, const QList<QVariantList>& wiersze) {
        TestSheet s;
        s.rows = wiersze;
        const QString sciezka = f.fx.local(R"(R:\arkusz.xlsx)");
        writeXlsx(sciezka, {s});
        // The function keeps its own copy of the path, as it is called after this helper has
        // returned.
        FormBadanieBTV::UstawWyborPliku([sciezka] { return sciezka; });
        return sciezka;
    }
private Q_SLOTS:
    // Qt Test runs this after each test function. The file chooser is set for the whole class, so
    // it has to be reset or the next test would receive the previous sheet.
    void cleanup() { FormBadanieBTV::UstawWyborPliku({}); }

    void onlyIn3012() {
        ProbkiBTV f("1401");
        f.otworz();
        QVERIFY(f.c<QPushButton>("ComWczyt")->isHidden());
        // The sheet is a good one, so if nothing is imported the district is what prevented it.
        plik(f, {naglowek(), {1, 1, "", "PL123456789012", "05.03.2020", "XX", "", "T", "", "", "Bydło"}});
        // The button is hidden but not disabled, so the click still reaches the handler, which has
        // to refuse on its own and without a message.
        f.klik("ComWczyt");
        QCOMPARE(ProbkiBTV::ile(), 0);
        QVERIFY(f.fx.messages.entries.isEmpty());
    }

    void importsTheMarkedRows() {
        ProbkiBTV f("3012");
        f.otworz();
        QVERIFY(!f.c<QPushButton>("ComWczyt")->isHidden());
        // The title row above the header is skipped. Row 1 has a true date cell and the following
        // rows have dates as text; both forms must be read.
        plik(f, {{"Lista zwierząt"},
                 naglowek(),
                 {1, 1, "K1", "PL123456789012", QDate(2020, 3, 5), "XX", "", "T", "", "", "Bydło"},
                 {2, 2, "", "PL123456789013", "05.06.2023", "XX", "3", "", "T", "", "Bydło"},
                 {3, 3, "", "PL123456789014", "05.03.2020", "XY", "", "T", "T", "", "Bydło"},
                 {4, 4, "", "PL123456789015", "05.03.2020", "XX", "", "", "", "T", "Bydło"},
                 {5, 5, "", "PL123456789016", "05.03.2020", "XX", "", "T", "", "", "Owce"},
                 // The cow whose age cannot be computed (born on the sampling day) is a heifer.
                 {6, 6, "", "PL123456789017", "10.03.2024", "XX", "", "T", "", "", "Bydło"},
                 {2, 2, "", "PL123456789099", "05.06.2023", "XX", "", "", "T", "", "Bydło"}});
        // Queued for the age warning that the animal born on the sampling day will raise.
        f.fx.messages.answer(msg::Answer::Ok);
        f.klik("ComWczyt");
        // Seven data rows give five samples: number 4 has a mark only in the tuberculosis column
        // and is left out, and the second row with number 2 changes the first one.
        QCOMPARE(ProbkiBTV::ile("PartiaG = 101"), 5);
        // Fetches a sample by its number in the herd. The row must exist, because the result is
        // used without a check.
        const auto r = [](int nr) { return *ProbkiBTV::baza().first("SELECT * FROM Badanie WHERE NrStado = ?", {nr}); };
        // The code XX alone does not decide between Krowa and Jałówka: the animal of 4 years
        // becomes a cow and the one of 9 months a heifer.
        QCOMPARE(r(1).text("Plec"), "Krowa");
        QCOMPARE(r(1).text("WiekTyp"), "lat");
        QCOMPARE(r(1).text("KodKreskowy"), "K1");
        QCOMPARE(r(1).text("Ciaza"), "0");
        QCOMPARE(r(2).text("Plec"), "Jałówka");
        QCOMPARE(r(2).text("WiekTyp"), "m-c");
        QCOMPARE(r(2).text("NrKolczyka"), "PL123456789099");  // the second row edited the first
        // The first row with number 2 had 3 here and the second had nothing, so the later row's
        // empty pregnancy, stored as 0, replaces the earlier value.
        QCOMPARE(r(2).text("Ciaza"), "0");
        QCOMPARE(r(3).text("Plec"), "Buhaj");
        QCOMPARE(ProbkiBTV::ile("NrStado = 4"), 0);
        // No sex is derived for the sheep, though its row has XX as well; the sample is stored
        // with the field empty.
        QCOMPARE(r(5).text("Plec"), "");
        QCOMPARE(r(6).text("Plec"), "Jałówka");
        // The age stays NULL when it cannot be computed, so it cannot be mistaken for an age of 0.
        QVERIFY(r(6).value("Wiek").isNull());
        // The age routine's warning, and no error after it.
        QCOMPARE(f.fx.messages.texts().filter("Data urodzenia musi być mniejsza").size(), 1);
        QCOMPARE(f.fx.messages.titles().count("IMPORT"), 0);
        QCOMPARE(f.fx.messages.texts().last(), "Wczytywanie danych zakończone powodzeniem!");
        QVERIFY(f.c<QPushButton>("ComDodajPr")->isEnabled());
        // The grid is loaded again after the import and shows the stored samples without the
        // window being reopened.
        QCOMPARE(f.kolumna(0).size(), 5);
    }

    void refusalsKeepEarlierRows_data() {
        // The columns are the sheet, the number of samples left afterwards and the beginning of
        // the last message.
        QTest::addColumn<QList<QVariantList>>("wiersze");
        QTest::addColumn<int>("zapisane");
        QTest::addColumn<QString>("komunikat");
        // A good row stands before the faulty one, so the count tells whether the earlier rows are
        // kept, 1, or taken back, 0.
        const QVariantList dobry{1, 1, "", "PL123456789012", "05.03.2020", "XX", "", "T", "", "", "Bydło"};
        QTest::newRow("incomplete") << QList<QVariantList>{naglowek(), dobry,
                                                           {2, 2, "", "PL1", "05.03.2020", "", "", "", "T", "", "Bydło"}}
                                    << 1 << "Wczytywany plik zawiera niepełne informacje!";
        // No mark in any of the three test columns is an incomplete row and ends the import. That
        // differs from a mark for tuberculosis alone, which is passed over quietly in the test
        // above.
        QTest::newRow("no marker") << QList<QVariantList>{naglowek(), dobry,
                                                          {2, 2, "", "PL1", "05.03.2020", "XX", "", "", "", "", "Bydło"}}
                                   << 1 << "Wczytywany plik zawiera niepełne informacje!";
        QVariantList bez = naglowek();
        // A copy of the header is changed in one title, so the header row is recognised but does
        // not fit the format.
        bez[4] = "Urodzony";
        QTest::newRow("wrong header") << QList<QVariantList>{bez, dobry} << 0 << "Wczytywany plik jest niezgodny z formatem!";
        QTest::newRow("no header") << QList<QVariantList>{{"Lista"}, dobry} << 0 << "Niepoprawny format wczytywanego pliku!";
        // A letter in place of a number is an error of the import itself, and then even the good
        // first row is taken back.
        QTest::newRow("number no number, nothing kept")
            << QList<QVariantList>{naglowek(), dobry, {"x", 2, "", "PL1", "05.03.2020", "XX", "", "T", "", "", "Bydło"}}
            << 0 << "Błąd wczytania!";
    }
    void refusalsKeepEarlierRows() {
        QFETCH(QList<QVariantList>, wiersze);
        QFETCH(int, zapisane);
        QFETCH(QString, komunikat);
        ProbkiBTV f("3012");
        f.otworz();
        plik(f, wiersze);
        f.klik("ComWczyt");
        QCOMPARE(ProbkiBTV::ile(), zapisane);
        QVERIFY(!f.fx.messages.texts().isEmpty());
        QVERIFY2(f.fx.messages.texts().last().startsWith(komunikat), qPrintable(f.fx.messages.texts().last()));
        // The buttons must be usable again after a failed import, as after a successful one.
        QVERIFY(f.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    void onlyIntoAnEmptyHerdSeat() {
        ProbkiBTV f("3012");
        // One stored sample is enough to make the seat unfit for the import.
        ProbkiBTV::probka(101, 1, 1, "PL000000000001");
        f.otworz();
        int pytania = 0;
        // Counts the calls of the file chooser. The refusal has to come before the user is asked
        // for a file, so the count must stay 0.
        FormBadanieBTV::UstawWyborPliku([&] {
            ++pytania;
            return QString();
        });
        f.klik("ComWczyt");
        QCOMPARE(pytania, 0);
        // value(0) gives an empty text when there is no message, so a missing message shows as a
        // failed comparison and not as an access past the list.
        QCOMPARE(f.fx.messages.texts().value(0),
                 "Możesz wczytać dane tylko do pustego protokołu!\rUsuń wszystkie próbki edytowanej siedziby stada i "
                 "wczytaj ponownie!");
    }
};

// ================================================================== the window

class BtvProbkiOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The ear tag's verdict ("Niepoprawny!") stands beside the ear-tag box on each desktop, for
    // a new sample as for a correction.
    void theEarTagsVerdictStandsBesideItsBox_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::addColumn<bool>("poprawa");
        // Two desktop sizes by two ways of opening the frame give four rows, named for example
        // "new 1280x800".
        for (const QSize& e : {QSize(1280, 800), QSize(1024, 768)})
            for (const bool p : {false, true})
                QTest::addRow("%s %dx%d", p ? "correcting" : "new", e.width(), e.height()) << e << p;
    }
    void theEarTagsVerdictStandsBesideItsBox() {
        QFETCH(QSize, ekran);
        QFETCH(bool, poprawa);
        ProbkiBTV f;
        // A tag ending in 3 is wrong, while the same tag ending in 2 is found correct in
        // earTagVerdictAndLookup.
        f.probka(101, 1, 1, QStringLiteral("PL123456789013"));
        // The desktop size is set before the window is opened, so that the window is laid out for
        // it.
        const test::Pulpit pulpit(ekran);
        f.otworz();
        if (poprawa) {
            // In a correction the tag comes from the stored sample, so the verdict has to appear
            // without any typing.
            f.klik("ComPopraw");
        } else {
            f.klik("ComDodajPr");
            f.ustaw("TextNrKolczyka", QStringLiteral("PL123456789013"));
        }
        // Lets pending layout work finish before the positions are measured.
        QApplication::processEvents();
        QCOMPARE(f.tekst("LabSprK"), QStringLiteral("Niepoprawny!"));
        // Returns a description of each misplaced verdict; an empty list means that none was
        // found, and the texts go into the failure message.
        const QStringList wady = test::StatusyOdPol(f.okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The save's own refusals come before the check of the columns' lengths, their texts and
    // order kept (an empty sex before a long pregnancy); that check catches what they leave.
    void theOwnRefusalsComeBeforeTheLengthCheck_data() {
        // The fields to change are given as "name=value". They are applied after a complete valid
        // sample has been typed.
        QTest::addColumn<QStringList>("pola");  // "name=value"
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("pregnancy 8,25") << QStringList{"ComboCiaza=8,25"}
                                        << "Maksymalna dopuszczalna długość ciąży to 3 znaki. Popraw!" << "ComboCiaza";
        QTest::newRow("breed of 13") << QStringList{"ComboRasa=ABCDEFGHIJKLM"}
                                     << "Maksymalna dopuszczalna długość kodu rasy to 12 znaków. Popraw!" << "ComboRasa";
        QTest::newRow("colour of 22") << QStringList{"ComboMasc=" + QString(22, 'x')}
                                      << "Maksymalna dopuszczalna długość nazwy maści to 21 znaków. Popraw!" << "ComboMasc";
        // Two faults at once: the sex is reported and not the pregnancy, the same order as in the
        // table of checks.
        QTest::newRow("no sex before the pregnancy") << QStringList{"ComboCiaza=8,25", "ComboPlec="} << "Wybierz płeć!"
                                                     << "ComboPlec";
    }
    void theOwnRefusalsComeBeforeTheLengthCheck() {
        QFETCH(QStringList, pola);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        ProbkiBTV f;
        f.otworz();
        f.klik("ComDodajPr");
        f.wpiszProbke("PL123456789012");
        // The text is split at the first equals sign, so "ComboPlec=" gives an empty value and
        // clears the box.
        for (const QString& p : pola) f.ustaw(p.section(u'=', 0, 0), p.section(u'=', 1));
        f.fx.messages.clear();
        f.klik("ComZapiszFr");
        // Exactly one message is allowed, so the later length check must not add a second one for
        // the same field.
        QCOMPARE(f.fx.messages.texts(), QStringList{tekst});
        QCOMPARE(f.okno->focusWidget() ? f.okno->focusWidget()->objectName() : QString(), fokus);
        QCOMPARE(ProbkiBTV::ile("PartiaG = 101"), 0);
        QVERIFY(f.ramkaOtwarta());
    }

    void openingAndSetUp() {
        ProbkiBTV f;
        // Inserted in the order 2, 1 so that the list shows its own sorting and not the order of
        // storage. Sample 3 belongs to the other seat and must not appear.
        ProbkiBTV::probka(101, 2, 2, "PL000000000002");
        ProbkiBTV::probka(101, 1, 1, "PL000000000001");
        ProbkiBTV::probka(102, 1, 3, "PL000000000003");
        f.otworz();
        QCOMPARE(f.okno->windowTitle(), "PRÓBKI");
        QCOMPARE(f.tekst("LabPartia"), "7");
        QCOMPARE(f.tekst("LabPartiaG"), "101");
        QCOMPARE(f.tekst("LabGosp"), "Siedziba stada: 123456789-001, Lipno        Właściciel: Kowalski Jan");
        QCOMPARE(f.tekst("LabData"), "10.03.2024");
        QCOMPARE(f.kolumna(1), (QStringList{"1", "2"}));
        QCOMPARE(f.combo("ComboGatunek")->count(), 4);
        QCOMPARE(f.combo("ComboUwagi")->count(), 2);
        QVERIFY(f.c<QPushButton>("ComWczyt")->isHidden());
        // Every opening sets the window up again: a species added meanwhile is listed.
        f.okno->hide();
        // Added to the dictionary while the window exists but is hidden. Five entries after
        // reopening show that the lists are read anew and not kept.
        g().BazaStale.insert("GATUNEK", {{"IDGatunek", 5}, {"NazGatunek", "Jeleniowate"}});
        f.otworz(102);
        QCOMPARE(f.combo("ComboGatunek")->count(), 5);
        QCOMPARE(f.kolumna(1), (QStringList{"3"}));
    }

    // The batch window opens the window by name with the herd seat's labels, its recovery
    // mark and the herd seat; by name alone it only says where it is opened from.
    void openedByNameFromTheBatchWindow() {
        ProbkiBTV f;
        ProbkiBTV::probka(102, 1, 3, "PL000000000003");
        glowne::ZarejestrujOkna();
        // The guard clears the window registry even when a failed comparison leaves the test
        // early.
        const auto sprzatanie = qScopeGuard([] { glowne::WyczyscOkna(); });
        glowne::UstawieniaOkna u;
        u.okno = "FormBadanieBTV";
        // The settings are pairs of a control's name and its text; for the check box the text 1
        // means ticked.
        for (auto [n, t] : {std::pair{"LabPartia", "7"}, {"LabPartiaG", "102"}, {"LabGosp", "Siedziba stada: 987654321-001"},
                            {"LabelKod", "1401"}, {"LabData", "10.03.2024"}, {"CheckNaUzdr", "1"}})
            u.ustaw(n, QString::fromUtf8(t));
        QStringList widziane;
        // The timer is set before the window is opened, because OtworzOkno returns after the
        // window has been closed. The function runs inside that call, collects what the window
        // shows and then clicks ComZamk to let it end.
        QTimer::singleShot(0, [&] {
            FormBadanieBTV* w = FormBadanieBTV::instancja();
            for (const char* n : {"LabPartia", "LabPartiaG", "LabGosp", "LabData"})
                widziane << w->findChild<QLabel*>(n)->text();
            widziane << QString::number(w->findChild<QCheckBox*>("CheckNaUzdr")->isChecked());
            auto* siatka = w->findChild<QTableView*>("DBGridBad");
            widziane << siatka->model()->index(0, 1).data().toString();
            w->findChild<QPushButton*>("ComZamk")->click();
        });
        glowne::OtworzOkno(u);
        QCOMPARE(widziane, (QStringList{"7", "102", "Siedziba stada: 987654321-001", "10.03.2024", "1", "3"}));
        // The same window asked for without any settings has no herd seat to show, so a message
        // takes the place of the window.
        glowne::UstawieniaOkna samo;
        samo.okno = "FormBadanieBTV";
        glowne::OtworzOkno(samo);
        QCOMPARE(f.fx.messages.texts().last(), "Próbki otwiera się z okna partii (przycisk \"Próbki\").");
    }

    void numbersOfTheFirstSample() {
        ProbkiBTV f;
        f.otworz();
        f.klik("ComDodajPr");
        QCOMPARE(f.tekst("TextNrStado"), "1");
        QCOMPARE(f.tekst("TextNrProbki"), "1");
        f.klik("ComAnulujFr");
        // Seat 102 is in the same batch. The sample number therefore continues from 17 to 18,
        // while the number in the herd starts at 1 again, as seat 101 has no samples.
        ProbkiBTV::probka(102, 4, 17, "PL000000000017");
        f.klik("ComDodajPr");
        QCOMPARE(f.tekst("TextNrStado"), "1");
        QCOMPARE(f.tekst("TextNrProbki"), "18");
        QCOMPARE(f.c<QGroupBox>("FrameProbka")->title(), "NOWA PRÓBKA");
        // The ear tag box starts with a prefix that the user completes; it is not a whole number.
        QCOMPARE(f.tekst("TextNrKolczyka"), "PL005");
        QCOMPARE(f.tekst("ComboGatunek"), "Bydło");
        QCOMPARE(f.tekst("ComboRasa"), "HO");
        QCOMPARE(f.tekst("ComboPlec"), "Krowa");
        QCOMPARE(f.tekst("ComboMasc"), "czarno-biała");
        QCOMPARE(f.tekst("ComboWiek"), "lat");
        QCOMPARE(f.tekst("ComboCiaza"), "0");
        // The options for a series stay locked until CheckNast is ticked, and the automatic
        // bar-code mode is offered in edits alone.
        QVERIFY(!f.check("CheckGatunek")->isEnabled());
        QVERIFY(f.check("CheckAutoKodKr")->isHidden());
        // Adding is locked while the frame is open, so a second sample cannot be started over the
        // first.
        QVERIFY(!f.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    void sortByHeader() {
        ProbkiBTV f;
        // Sample numbers and species are both out of order, so sorting by either column has to
        // move rows.
        ProbkiBTV::probka(101, 1, 2, "PL1", "", "Owce");
        ProbkiBTV::probka(101, 2, 1, "PL2", "", "Bydło");
        ProbkiBTV::probka(101, 3, 3, "PL3", "", "Kozy");
        f.otworz();
        auto* h = f.c<QTableView>("DBGridBad")->horizontalHeader();
        // The signal is emitted in place of a mouse click on the header. The clicks on column 1
        // give ascending, descending and ascending again.
        Q_EMIT h->sectionClicked(1);
        QCOMPARE(f.kolumna(1), (QStringList{"1", "2", "3"}));
        Q_EMIT h->sectionClicked(1);
        QCOMPARE(f.kolumna(1), (QStringList{"3", "2", "1"}));
        Q_EMIT h->sectionClicked(1);
        QCOMPARE(f.kolumna(1), (QStringList{"1", "2", "3"}));
        // This fourth click leaves column 1 descending. The click on column 4 must then begin with
        // ascending and not take over the direction.
        Q_EMIT h->sectionClicked(1);
        Q_EMIT h->sectionClicked(4);  // after a descending sort: ascending by species
        QCOMPARE(f.kolumna(4), (QStringList{"Bydło", "Kozy", "Owce"}));
    }

    void speciesListsAndColours_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("masc");
        // The breed PI brings a colour with it, and in voivodeship 12 it is a different one than
        // elsewhere.
        QTest::newRow("12") << "1201" << "siwo-biała";
        QTest::newRow("elsewhere") << "1401" << "czarno-biała";
    }
    void speciesListsAndColours() {
        QFETCH(QString, kod);
        QFETCH(QString, masc);
        ProbkiBTV f(kod);
        f.otworz();
        f.klik("ComDodajPr");
        f.wybierz("ComboRasa", "PI");
        QCOMPARE(f.tekst("ComboMasc"), masc);
        // Horses have no ear tag, so the label of the box changes to the passport number and
        // changes back with the next species.
        f.wybierz("ComboGatunek", "Koniowate");
        QCOMPARE(f.tekst("LabNrKolczyka"), "Nr paszportu");
        // The species chosen last refills the lists: sheep have the two sexes from the dictionary
        // and the colour biała, and the breed is left empty although MER is listed.
        f.wybierz("ComboGatunek", "Owce");
        QCOMPARE(f.tekst("ComboMasc"), "biała");
        QCOMPARE(f.tekst("ComboRasa"), "");
        QCOMPARE(f.combo("ComboPlec")->count(), 2);
        QCOMPARE(f.tekst("LabNrKolczyka"), "Nr kolczyka");
    }

    void earTagVerdictAndLookup() {
        ProbkiBTV f;
        // An animal sampled for serology in January.
        const db::Okres o{QDate(2024, 1, 1), "1401", "STYCZEŃ"};
        const QString ser = f.fx.local(db::SciezkaMiesiaca("Ser", "1401", QDate(2024, 1, 1)));
        // The handle of the bluetongue month is kept and put back once the January file exists, so
        // the window opens on the right data.
        const sql::Database b = g().BazaProgramu;
        db::TworzBaze(ser, o);
        // A row with just the fields that the lookup copies into a new sample when the ear tag is
        // recognised.
        sql::Database::open(ser).insert("Badanie", {{"PartiaG", 1}, {"NrKolczyka", "PL123456789012"}, {"Gatunek", "Bydło"},
                                               {"Rasa", "RW"}, {"Plec", "Jałówka"}, {"Masc", "czerwono-biała"},
                                               {"DataUr", "05.03.2020"}});
        g().BazaProgramu = b;
        f.otworz();
        f.klik("ComDodajPr");
        // 13 characters: no verdict yet, as the tag is not complete.
        f.ustaw("TextNrKolczyka", "PL12345678901");
        QCOMPARE(f.tekst("LabSprK"), "");
        // The fourteenth character brings both the verdict and the lookup, which fills breed, sex
        // and birth date from the January sample.
        QVERIFY(Dopisz(f.e("TextNrKolczyka"), "2"));
        QCOMPARE(f.tekst("LabSprK"), "Poprawny");
        QCOMPARE(f.tekst("ComboRasa"), "RW");
        QCOMPARE(f.tekst("ComboPlec"), "Jałówka");
        QCOMPARE(f.tekst("TextDataUr"), "05.03.2020");
        // Born on 05.03.2020 and sampled on 10.03.2024: four full years, so the age is given in
        // years.
        QCOMPARE(f.tekst("TextWiek"), "4");
        QCOMPARE(f.tekst("ComboWiek"), "lat");
        // 14 characters again, but not a tag that can be verified. This is a third outcome beside
        // Poprawny and Niepoprawny!, shown in red.
        f.ustaw("TextNrKolczyka", "DE3456789xxxxx");
        QCOMPARE(f.tekst("LabSprK"), "Brak identyfikacji!");
        QCOMPARE(f.c<QLabel>("LabSprK")->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The age from a birth date typed and left.
        QVERIFY(DajFokus(f.e("TextDataUr")));
        // The old date is selected so that the typed one replaces it.
        f.e("TextDataUr")->selectAll();
        QTest::keyClicks(f.e("TextDataUr"), "20.01.2023");
        // The age is worked out when the field is left, so the Tab key is part of the test.
        QTest::keyClick(f.e("TextDataUr"), Qt::Key_Tab);
        // From 20.01.2023 to 10.03.2024 there are 13 months and 19 days, shown as 13,5. That is
        // below 24, so the unit is months.
        QCOMPARE(f.tekst("TextWiek"), "13,5");
        QCOMPARE(f.tekst("ComboWiek"), "m-c");
    }

    void boxesColourAndSeriesOptions() {
        ProbkiBTV f;
        f.otworz();
        f.klik("ComDodajPr");
        f.ustaw("CheckNieBadaj", "1");
        // The colour warns of a ticked box: red for CheckNieBadaj and dark blue for
        // CheckPozaPlanem.
        QCOMPARE(f.check("CheckNieBadaj")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        f.ustaw("CheckPozaPlanem", "1");
        QCOMPARE(f.check("CheckPozaPlanem")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        f.ustaw("CheckNast", "1");
        QVERIFY(f.check("CheckGatunek")->isEnabled());
        QVERIFY(f.check("CheckKodKresk")->isEnabled());
        f.ustaw("CheckGatunek", "1");
        f.ustaw("CheckKodKresk", "1");
        // Ending the series clears CheckGatunek, while CheckKodKresk is locked but keeps its tick
        // for the next series.
        f.ustaw("CheckNast", "0");
        QVERIFY(!f.check("CheckGatunek")->isChecked());
        QVERIFY(!f.check("CheckKodKresk")->isEnabled());
        QVERIFY(f.check("CheckKodKresk")->isChecked());
        f.klik("ComAnulujFr");
        QVERIFY(!f.ramkaOtwarta());
        QVERIFY(f.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    // New samples follow one another: numbers one above the saved one, the next bar code,
    // the species kept when asked; the boxes kept.
    void newSeriesChain() {
        ProbkiBTV f("0805");
        // Sample 40 exists in the same batch. The numbers after a save must still follow the typed
        // 17 and not the highest one of the batch.
        ProbkiBTV::probka(102, 9, 40, "PL000000000040");
        f.otworz();
        f.klik("ComDodajPr");
        f.ustaw("TextNrStado", "4");
        f.ustaw("TextNrProbki", "17");
        // The species is chosen before the rest is typed because the choice refills the list of
        // sexes.
        f.wybierz("ComboGatunek", "Owce");
        f.wpiszProbke("PL1", "X0000010");
        // wpiszProbke() has just entered Krowa, which would not be a valid sex for sheep.
        f.ustaw("ComboPlec", "Owca");
        f.ustaw("CheckPozaPlanem", "1");
        f.ustaw("CheckNast", "1");
        f.ustaw("CheckGatunek", "1");
        f.ustaw("CheckKodKresk", "1");
        f.klik("ComZapiszFr");
        QCOMPARE(ProbkiBTV::ile("PartiaG = 101"), 1);
        QVERIFY(f.ramkaOtwarta());
        // One is added to what was saved: 4 becomes 5, 17 becomes 18, and in the bar code X0000010
        // becomes X0000011 with its letter and zeros kept.
        QCOMPARE(f.tekst("TextNrStado"), "5");
        QCOMPARE(f.tekst("TextNrProbki"), "18");
        QCOMPARE(f.tekst("TextKodKreskowy"), "X0000011");
        QCOMPARE(f.tekst("TextNrKolczyka"), "PL005");
        QCOMPARE(f.tekst("ComboGatunek"), "Owce");
        QCOMPARE(f.tekst("ComboPlec"), "Owca");
        QVERIFY(f.check("CheckPozaPlanem")->isChecked());
        QCOMPARE(f.kolumna(1), (QStringList{"17"}));
        // A bar code ending in letters cannot be counted on: said, and kept.
        f.ustaw("TextNrKolczyka", "PL2");
        f.ustaw("TextKodKreskowy", "AB12C");
        f.ustaw("TextWiek", "3");
        f.klik("ComZapiszFr");
        // The sample with AB12C is saved. The message concerns the suggestion for the next one
        // alone, which is why the sample number below has moved on to 19.
        QCOMPARE(f.fx.messages.texts().last(),
                 "Pole 'Kod kreskowy' w zapisanej poprzednio próbce nie jest wartością numeryczną!\rNie mogę "
                 "automatycznie zwiększyć o 1!");
        QCOMPARE(f.tekst("TextKodKreskowy"), "AB12C");
        QCOMPARE(f.tekst("TextNrProbki"), "19");
        // Without the species copied a next sample is cattle again.
        f.ustaw("CheckGatunek", "0");
        f.ustaw("TextNrKolczyka", "PL3");
        f.ustaw("TextKodKreskowy", "");
        f.ustaw("TextWiek", "3");
        f.klik("ComZapiszFr");
        QCOMPARE(f.tekst("ComboGatunek"), "Bydło");
        // Unticked, the save closes the frame.
        f.ustaw("CheckNast", "0");
        // The species is cattle again, so this sample needs a full tag of 14 characters where PL1
        // to PL3 were enough before or were never checked for length.
        f.wpiszProbke("PL123456789012");
        f.klik("ComZapiszFr");
        QVERIFY(!f.ramkaOtwarta());
        // Four saves in this test: PL1, PL2, PL3 and the last one with the full tag.
        QCOMPARE(ProbkiBTV::ile("PartiaG = 101"), 4);
        QVERIFY(f.c<QPushButton>("ComDodajPr")->isEnabled());
    }

    // A refused save writes nothing and leaves the frame as typed, the focus on the field.
    void refusalKeepsTheFrame() {
        ProbkiBTV f;
        f.otworz();
        f.klik("ComDodajPr");
        f.wpiszProbke("PL123");
        // Messages from opening and typing are dropped, so the list holds what the save itself
        // says.
        f.fx.messages.clear();
        f.klik("ComZapiszFr");
        QCOMPARE(f.fx.messages.texts(), (QStringList{"Wprowadź pełny nr kolczyka o długości 14 znaków. Popraw!"}));
        QVERIFY(f.ramkaOtwarta());
        QCOMPARE(f.tekst("TextNrKolczyka"), "PL123");
        QCOMPARE(ProbkiBTV::ile(), 0);
        // The month question: No keeps the frame, Yes saves.
        ProbkiBTV::probka(201, 1, 1, "PL123456789012");
        // The tag is now complete but is also held in batch 8, so the next save ends in a question
        // and not in a refusal.
        f.ustaw("TextNrKolczyka", "PL123456789012");
        f.fx.messages.answer(msg::Answer::No);
        f.klik("ComZapiszFr");
        QCOMPARE(ProbkiBTV::ile("PartiaG = 101"), 0);
        QVERIFY(f.ramkaOtwarta());
        // The frame was left as typed after No, so the same click with the answer Yes is enough to
        // save.
        f.fx.messages.answer(msg::Answer::Yes);
        f.klik("ComZapiszFr");
        QCOMPARE(ProbkiBTV::ile("PartiaG = 101"), 1);
        QVERIFY(!f.ramkaOtwarta());
    }

    // Edits walk down the list with " Następna próbka"; the last row closes the frame and
    // stays current. An edited sample whose ear tag changed to one of its herd seat is
    // refused; one left unchanged is saved.
    void editChain() {
        ProbkiBTV f;
        ProbkiBTV::probka(101, 1, 1, "PL000000000001");
        ProbkiBTV::probka(101, 2, 2, "PL000000000002");
        f.otworz();
        f.klik("ComPopraw");
        QCOMPARE(f.c<QGroupBox>("FrameProbka")->title(), "EDYCJA PRÓBKI");
        // The numbers of a stored sample are locked during an edit; the automatic bar-code mode
        // appears here and not for new samples.
        QVERIFY(!f.e("TextNrStado")->isEnabled());
        QVERIFY(!f.check("CheckAutoKodKr")->isHidden());
        QCOMPARE(f.tekst("TextNrKolczyka"), "PL000000000001");
        // The tag of the second sample in the same seat, which must be refused although the edited
        // row is not new.
        f.ustaw("TextNrKolczyka", "PL000000000002");
        f.klik("ComZapiszFr");
        QCOMPARE(f.fx.messages.texts().last(),
                 "Zwierzę o nr kolczyka: PL000000000002 już istnieje w edytowanej partii próbek! Popraw!");
        // Back to its own tag. It is in the database under this very row, and being unchanged it
        // must not count as a duplicate.
        f.ustaw("TextNrKolczyka", "PL000000000001");
        f.ustaw("TextKodKreskowy", "B1");
        f.ustaw("CheckNast", "1");
        // With CheckNast ticked the save goes on to the next row of the list, so the frame stays
        // open and shows sample 2.
        f.klik("ComZapiszFr");
        QVERIFY(f.ramkaOtwarta());
        QCOMPARE(f.tekst("TextNrProbki"), "2");
        f.ustaw("TextKodKreskowy", "B2");
        // There is no row after the second one, so this save ends the chain, closes the frame and
        // clears CheckNast.
        f.klik("ComZapiszFr");
        QVERIFY(!f.ramkaOtwarta());
        QVERIFY(!f.check("CheckNast")->isChecked());
        // Rows are counted from 0, so 1 is the second and last sample.
        QCOMPARE(f.c<QTableView>("DBGridBad")->currentIndex().row(), 1);
        QCOMPARE(f.kolumna(3), (QStringList{"B1", "B2"}));
    }

    // The automatic bar-code mode: each Enter in the bar code saves and opens the next row.
    void barCodeChain() {
        ProbkiBTV f;
        for (int i = 1; i <= 3; ++i) ProbkiBTV::probka(101, i, i, QStringLiteral("PL00000000000%1").arg(i));
        f.otworz();
        f.klik("ComPopraw");
        // The automatic mode includes the chain: ticking it ticks CheckNast as well.
        f.ustaw("CheckAutoKodKr", "1");
        QVERIFY(f.check("CheckNast")->isChecked());
        for (const char* kod : {"K1", "K2", "K3"}) {
            f.ustaw("TextKodKreskowy", kod);
            // Enter saves and loads the next row into the same boxes, so the loop can type the
            // next code at once; after the third there is no further row and the frame closes.
            QTest::keyClick(f.e("TextKodKreskowy"), Qt::Key_Return);
        }
        QVERIFY(!f.ramkaOtwarta());
        QCOMPARE(f.kolumna(3), (QStringList{"K1", "K2", "K3"}));
        // A bar code of the month refuses an edit with the sample that holds it.
        f.klik("ComPopraw");
        // The mode stays ticked when the frame closes and opens again, whereas CheckNast is
        // cleared at the end of a chain.
        QVERIFY(f.check("CheckAutoKodKr")->isChecked());
        f.ustaw("TextKodKreskowy", "K2");
        QTest::keyClick(f.e("TextKodKreskowy"), Qt::Key_Return);
        // The message names batch 7, as the code is held by the second sample of the same batch.
        QVERIFY(f.fx.messages.texts().last().startsWith("Kod kreskowy: K2 już istnieje w partii nr:  7"));
        QVERIFY(f.ramkaOtwarta());
        // Without the mode Enter only moves to "&Zapisz".
        f.ustaw("CheckAutoKodKr", "0");
        f.ustaw("TextKodKreskowy", "K9");
        // The same key without the mode must not save: the frame stays open and K9 is not in the
        // table.
        QTest::keyClick(f.e("TextKodKreskowy"), Qt::Key_Return);
        QVERIFY(f.ramkaOtwarta());
        QCOMPARE(ProbkiBTV::ile("KodKreskowy = 'K9'"), 0);
    }

    // A window destroyed with a sample open and the focus in the ear tag: the field left by
    // the closing dialog reaches no handler of the window being destroyed.
    void destroyedWithTheFrameOpen() {
        ProbkiBTV f;
        f.otworz();
        f.okno->resize(1024, 740);
        f.klik("ComDodajPr");
        // The window needs the real focus in the ear tag box, because the loss of that focus
        // during destruction is what the test is about.
        f.okno->activateWindow();
        QVERIFY(DajFokus(f.e("TextNrKolczyka")));
        QCoreApplication::processEvents();
        // Reaching the end without a crash is the result; there is nothing else to compare.
        delete f.okno;
        // Keeps the fixture's destructor from deleting the window a second time.
        f.okno = nullptr;
    }

    void deleteAsks() {
        ProbkiBTV f;
        f.otworz();
        // With no current row neither deleting nor correcting has anything to work on, and both
        // end without a question or an open frame.
        f.klik("ComUsun");  // nothing on an empty list
        f.klik("ComPopraw");
        QVERIFY(f.fx.messages.entries.isEmpty());
        QVERIFY(!f.ramkaOtwarta());
        ProbkiBTV::probka(101, 1, 1, "PL000000000001");
        // The row was inserted behind the window's back, so the list has to be loaded again before
        // it can be selected.
        f.otworz();
        f.fx.messages.answer(msg::Answer::No);
        f.klik("ComUsun");
        QCOMPARE(f.fx.messages.titles().last(), "USUWANIE!");
        // After No the sample must still be there; the deletion itself waits for the Yes below.
        QCOMPARE(ProbkiBTV::ile(), 1);
        f.fx.messages.answer(msg::Answer::Yes);
        f.klik("ComUsun");
        QCOMPARE(ProbkiBTV::ile(), 0);
        QCOMPARE(f.kolumna(0).size(), 0);
    }
};

// The three classes are registered one by one, and the generated moc source has to follow them
// because they are defined in this source file.
TAVREL_TEST(BtvProbkiKontroleTest)
TAVREL_TEST(BtvProbkiArkuszTest)
TAVREL_TEST(BtvProbkiOknoTest)

}  // namespace tavrel::test

#include "test_btv_probki.moc"
