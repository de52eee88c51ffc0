/*
 * Shows and edits the samples of one herd seat. przygotuj() binds the window to the batch window's
 * current seat and sets the sample limit, and otworz() then runs it modally. The base window
 * drives the list and the editing and calls the overrides here for the regional rules, the
 * species, the limit, and the loading and saving of a sample. A save collects the boxes into a
 * ProbkaAuj, checks it and writes it only when nothing is refused. The limit is kept as text in
 * LabMaxIlPr, so whatever calls LiczMaxIlPr() changes what limitDodania() later compares.
 */
#include "programmes/aujeszky/FormBadanieAuj.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/aujeszky/probki_auj.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/common/OknoPartii.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/partie.h"
#include "ui_FormBadanieAuj.h"
#include "programmes/common/tytuly_komunikatow.h"

namespace tavrel::aujeszky {

using wspolne::ZrodloDanych;

namespace {

// Index counted from 0 in the column list given to the base window: "Numer stada" is 0, "Wynik
// ogólny" is 10, "Objawy chorobowe" is 11. A column added or removed before it has to change this
// number too.
constexpr int KolumnaObjawow = 11;

// Both text roles are set because the style decides which of them a widget's caption is drawn
// with. The normal colour comes from a fresh default palette, as the widget's own may already hold
// the red of an earlier call.
void kolorTekstu(QWidget* w, bool czerwony) {
    QPalette p = w->palette();
    const QColor c = czerwony ? QColor(255, 0, 0) : QPalette().color(QPalette::ButtonText);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

}  // namespace

FormBadanieAuj::FormBadanieAuj(QWidget* rodzic) : BazaOknaProbek(rodzic), ui(std::make_unique<Ui::FormBadanieAuj>()) {
    ui->setupUi(this);
    // The slot is one per window class and is a QPointer, so it goes back to null by itself when
    // the window is destroyed.
    wspolne::ZaladowaneOkno<FormBadanieAuj>() = this;
    wspolne::OpisBazyOknaProbek o;
    o.nazwa = QStringLiteral("FormBadanieAuj");
    o.kolumny = {{"Numer stada", "NrStado"},         {"Numer próbki", "NrProbki"},       {"Kod kreskowy", "KodKreskowy"},
                 {"Numer kolczyka", "NrKolczyka"},   {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
                 {"Plec", "Plec"},                   {"Wiek", "Wiek"},                   {"Typ", "WiekTyp"},
                 {"Wynik Elisa", "Elisa"},           {"Wynik ogólny", "Wynik"},          {"Objawy chorobowe", "ObjawyChorobowe"},
                 {"Uwagi", "Uwagi"}};
    o.wyniki = {ui->ComboElisa, ui->ComboWynik};
    // Renumbering is no use while a sample is open: it would move the row an edit is saved into.
    o.klawisze = {ui->ComZmienNr};
    o.podpowiedzi = false;
    ustaw(wspolne::KontrolkiOknaProbekZ(*ui, ui->LabPartiaG), std::move(o));
    ui->CheckAutoKodKr->hide();  // offered only while a sample is edited
    connect(ui->ComZmienNr, &QPushButton::clicked, this, &FormBadanieAuj::zmienNumery);

    // The box pointer is captured by value, since the loop variable is gone by the time a signal
    // arrives.
    for (QCheckBox* c : {ui->CheckNast, ui->CheckAll, ui->CheckNrKolczyka, ui->CheckWiek, ui->CheckKodKresk})
        connect(c, &QCheckBox::toggled, this, [c](bool z) { kolorTekstu(c, z); });
    ui->CheckNast->setToolTip(QStringLiteral(
        "Jeśli zaznaczone, automatycznie wprowadza próbkę z kolejnymi numerami. Uwaga! fiszki: Kopiuj wiek, Kopiuj nr "
        "kolczyka/tatuażu, Zwiększ kod kreskowy o 1, można włączyć tylko przy dodawaniu nowej próbki! "));
    ui->CheckAll->setToolTip(QStringLiteral(
        "Zaznacza/odznacza fiszki: Następna próbka, Kopiuj wiek, Kopiuj nr kolczyka/tatuażu, Zwiększ kod kreskowy o 1. "
        "Można używać tylko przy dodawaniu nowej próbki!"));
    ui->CheckWiek->setToolTip(QStringLiteral("Jeśli zaznaczone, wstawia taki sam wiek do następnej nowej próbki"));
    ui->CheckKodKresk->setToolTip(QStringLiteral("Jeśli zaznaczone, automatycznie wprowadza kod kreskowy z kolejnym numerem"));
    ui->CheckAutoKodKr->setToolTip(QStringLiteral(
        "Jeśli zaznaczone, przy jednoczesnym zaznaczeniu 'Następna próbka' po wczytaniu kodu następuje automatyczne "
        "zapisanie i edycja następnej próbki"));
    ui->CheckNieBadaj->setToolTip(QStringLiteral("Zaznacz jeżeli próbka nie może zostać zbadana"));
    for (QCheckBox* c : {ui->CheckNrKolczyka, ui->CheckWiek, ui->CheckKodKresk}) c->setEnabled(false);
    // Index -1 means no entry chosen; without it a filled list could show its first entry as if it
    // were a result.
    for (QComboBox* c : {ui->ComboElisa, ui->ComboWynik, ui->ComboObjawy, ui->ComboWiek}) c->setCurrentIndex(-1);
}

// Defaulted here and not in the header, where Ui::FormBadanieAuj is only declared and unique_ptr
// could not delete it.
FormBadanieAuj::~FormBadanieAuj() = default;

FormBadanieAuj* FormBadanieAuj::instancja() { return wspolne::InstancjaOkna<FormBadanieAuj>(); }

void FormBadanieAuj::otworz(wspolne::OknoPartii& partie) {
    FormBadanieAuj* okno = instancja();
    // exec() returns only after the window is closed, so the caller waits here; without a prepared
    // herd seat nothing is shown.
    if (okno->przygotuj(partie)) okno->exec();
}

void FormBadanieAuj::ustawMaxIlPr(const QString& limit) { ui->LabMaxIlPr->setText(limit); }

// Static, so the herd-seat check in the batch window can set the limit with no sample window at
// hand.
void FormBadanieAuj::LiczMaxIlPr(qint64 n) { instancja()->ustawMaxIlPr(QString::number(LimitProbek(n))); }

bool FormBadanieAuj::przygotuj(wspolne::OknoPartii& partie) {
    ZrodloDanych* siedziby = partie.zrodloSiedzib();
    if (!przygotujSiedzibe(wspolne::NaglowekProbekZ(*ui), *partie.zrodloPartii(), *siedziby)) return false;
    const QString woj = wspolne::Wojewodztwo(wspolne::KodAktywny());
    // Only these two voivodeships have the limit worked out at opening: 120 pigs with 20 piglets
    // among them pass 100 to LimitProbek(). Elsewhere the label is left as it was. An empty count
    // converts to 0.
    if (woj == QLatin1String("14") || woj == QLatin1String("02"))
        LiczMaxIlPr(siedziby->pole(QStringLiteral("Ogolem")).toLongLong() -
                    siedziby->pole(QStringLiteral("Prosiat")).toLongLong());
    return true;
}

void FormBadanieAuj::otwarcie() { ustawGatunek(QStringLiteral("Świnie")); }

// Beside the kit's rules: the bar-code builder hidden again outside "12", the disease signs
// shown (box and grid column) only in "16".
void FormBadanieAuj::regulyOtwarcia() {
    // The base rules run first because the lines after them override the visibility those rules
    // have set.
    BazaOknaProbek::regulyOtwarcia();
    const QString woj = wspolne::Wojewodztwo(wspolne::KodAktywny());
    ui->ComUtworzKodKr->setVisible(woj == QLatin1String("12"));
    // This visibility matters beyond the screen: probka() reads it back from ComboObjawy as
    // pokazObjawy, and the checks receive it.
    const bool w16 = woj == QLatin1String("16");
    ui->LabObjawy->setVisible(w16);
    ui->ComboObjawy->setVisible(w16);
    ui->DBGridBad->setColumnHidden(KolumnaObjawow, !w16);
}

// The species' identifier and its sexes.
void FormBadanieAuj::gatunekZmieniony() {
    // The identifier has to be in the label before the sexes are listed, as the filter below takes
    // its value from there.
    UstawEtykiete(ui->LabIDGatunek, g().BazaStale, QStringLiteral("GATUNEK"), ui->ComboGatunek->currentText(),
                  QStringLiteral("NazGatunek"), QStringLiteral("IDGatunek"));
    WypelnijCombo(ui->ComboPlec, g().BazaStale, QStringLiteral("PLEC"), QStringLiteral("NazPLEC"), QString(), QString(),
                  QString(), Filtr{QStringLiteral("IDGATUNEK = ?"), {ui->LabIDGatunek->text()}});
}

FormBadanieAuj::Dodanie FormBadanieAuj::limitDodania() {
    // Without a herd-seat source both texts stay empty and the decision is left to LimitDodania().
    // It also gets the number of samples already listed and answers with a refusal to show, or
    // with nothing when adding is allowed.
    const QString powtorne = siedziby() ? siedziby()->tekst(QStringLiteral("Powtorne")) : QString();
    const QString ogolem = siedziby() ? siedziby()->tekst(QStringLiteral("Ogolem")) : QString();
    const auto b = LimitDodania(wspolne::KodAktywny(), powtorne, ui->LabMaxIlPr->text(), ogolem, DataBad->ile());
    if (!b) return Dodanie::wolno;
    PokazOdmowe(this, *b);
    return Dodanie::odmowione;
}

void FormBadanieAuj::wyczyscWlasne(bool seria) {
    // In a series the signs stay in the box for the next sample; otherwise each new sample starts
    // without them.
    if (!seria) wspolne::WyczyscPola({ui->ComboObjawy});
}

void FormBadanieAuj::wczytaj() {
    auto t = [this](const char* n) { return DataBad->tekst(QString::fromLatin1(n)); };
    wspolne::WczytajProbke(wspolne::PolaProbkiZ(*ui), *DataBad);
    // The stored text goes into the edit line, so a value that is not among the list's entries
    // still shows as it was saved.
    ui->ComboElisa->setEditText(t("Elisa"));
    ui->ComboWynik->setEditText(t("Wynik"));
    ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
    ui->ComboObjawy->setEditText(t("ObjawyChorobowe"));
}

ProbkaAuj FormBadanieAuj::probka() const {
    ProbkaAuj p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.elisa = ui->ComboElisa->currentText();
    p.wynik = ui->ComboWynik->currentText();
    p.objawy = ui->ComboObjawy->currentText();
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    // isHidden() tells whether the box itself was hidden by regulyOtwarcia(). isVisible() would
    // also be false whenever the window around it is not on the screen.
    p.pokazObjawy = !ui->ComboObjawy->isHidden();
    return p;
}

wspolne::WynikProbki FormBadanieAuj::zapiszProbke() {
    const ProbkaAuj p = probka();
    const wspolne::KontekstProbki w = kontekstProbki();
    const KontekstProbkiAuj k{w.baza, g().BazaStale, w.partia, w.partiaG, w.nowa, w.staryNrStado, w.staryNrProbki,
                              w.staryKodKreskowy};
    // A refusal returns before anything is written, with -1 in the second place of the result.
    if (auto o = SprawdzProbkeAuj(p, k)) return {o, -1};
    return ZapiszProbkeAuj(p, k, edytowany());
}

void FormBadanieAuj::kolorNieBadaj(bool z) { kolorTekstu(ui->CheckNieBadaj, z); }

// ================================================================== renumbering

void FormBadanieAuj::zmienNumery() {
    if (DataBad->pusty()) return;
    const msg::Box pytanie{
        QStringLiteral("Wysyłanie!"),
        QStringLiteral("Uwaga! Zmiana numeracji następuje tylko w edytowanej siedzibie stada!\rNależy pamiętać o zmianie "
                       "numeracji w kolejnych stadach!\rCzy na pewno chcesz wykonać zmianę numeracji próbek \rjako "
                       "kontynuacja numeracji od zaznaczonej pozycji do ostatniej próbki?"),
        msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
    if (msg::ask(pytanie) != msg::Answer::Yes) return;
    try {
        // With ten samples and the seventh selected, the position is 6 and the rows 6 to 9 are
        // taken, four in all. A negative position counts as 0.
        const int od = std::max(0, DataBad->pozycja());
        QList<qint64> id;
        // The identifiers are gathered in the order the list holds, so the current sorting decides
        // the order in which they are handed over for renumbering.
        for (int i = od; i < DataBad->ile(); ++i) id << DataBad->wiersz(i).value(sql::Wiersz).toLongLong();
        // The selected sample's own herd and sample numbers are the starting point of the new
        // numbering.
        PrzenumerujProbki(g().BazaProgramu, id, DataBad->pole(QStringLiteral("NrStado")).toInt(),
                          DataBad->pole(QStringLiteral("NrProbki")).toInt());
        PokazInfo(QStringLiteral("Zmiana numeracji w edytowanej siedzibie stada zakończona powodzeniem!\rSprawdź "
                                 "poprawność numerów i wykonaj aktualizację numeracji\rw kolejnych siedzibach stada "
                                 "edytowanej partii!"),
                  QStringLiteral("INFORMACJA"));
        // The numbers were changed in the database directly, so the list shows the old ones until
        // it is read again.
        DataBad->odswiez();
    } catch (const Blad&) {
        // Nothing was renumbered: the numbers are changed together or not at all.
        anuluj();
        PokazBlad(wspolne::Powiadom);
    }
}

}  // namespace tavrel::aujeszky
