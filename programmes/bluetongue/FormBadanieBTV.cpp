/*
 * Lets the user list, add, correct, delete and import the bluetongue samples of one herd seat. The
 * header labels double as state: przygotuj writes the seat and batch ids into them, and partiaG
 * and partia read them back for queries and saves. A save collects the frame into a ProbkaBTV and
 * its surroundings into a KontekstProbkiBTV, hands both to the check and write functions, then
 * lets poZapisie close the frame, start the next new sample or move on to the next stored one.
 * NowaProbka tells the two kinds of editing apart and must be right before the boxes are filled,
 * because filling them already runs handlers.
 */
#include "programmes/bluetongue/FormBadanieBTV.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "core/wiek.h"
#include "core/worksheet.h"
#include "db/indeksy.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sheets/spreadsheet.h"
#include "programmes/bluetongue/FormPartiaBTV.h"
#include "programmes/bluetongue/probki_btv.h"
#include "programmes/common/wlaczanie_kontrolek.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/partie.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/probki_import.h"
#include "programmes/common/probki_kolczyk.h"
#include "programmes/common/numeracja.h"
#include "ui_FormBadanieBTV.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/proponowany_numer.h"

#include <QHeaderView>

namespace tavrel::bluetongue {

using wspolne::ZrodloDanych;

namespace {

// Grid headings paired with the Badanie columns behind them. popraw also reads DataUr and
// NieBadaj, which have no grid column, so this list does not name everything the editor needs.
const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Numer w stadzie", "NrStado"}, {"Numer próbki", "NrProbki"}, {"Numer kolczyka", "NrKolczyka"},
    {"Kod kreskowy", "KodKreskowy"}, {"Gatunek", "Gatunek"},      {"Rasa", "Rasa"},
    {"Płeć", "Plec"},               {"Maść", "Masc"},             {"Wiek", "Wiek"},
    {"Typ wieku", "WiekTyp"},       {"Ciąża", "Ciaza"},           {"Poza planem", "PozaPlanem"},
    {"Elisa", "Elisa"},             {"Wynik", "Wynik"},           {"Uwagi", "Uwagi"}};

// Both text roles are set, so the colour does not depend on which of them the caption is painted
// with.
void kolorTekstu(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void ustaw(QComboBox* c, const QString& t) { wspolne::UstawListe(c, t); }

// Holds the replacement for the file dialog. It is empty until UstawWyborPliku fills it, and
// wczytaj passes it on as it is.
std::function<QString()>& wyborPliku() {
    static std::function<QString()> f;
    return f;
}

}  // namespace

FormBadanieBTV::FormBadanieBTV(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormBadanieBTV>()) {
    ui->setupUi(this);
    wspolne::KomorkaOcenyKolczyka(ui->LabSprK);
    wspolne::ZaladowaneOkno<FormBadanieBTV>() = this;
    ui->LabIDGatunek->hide();
    // Enter in the remarks breaks no line and changes nothing, wherever the caret stands.
    wspolne::OknoProbek probki = wspolne::OknoProbekZ(this, *ui);
    probki.enterWUwagach = PoEnterze::Nic;
    // The callbacks go by position: activation, whether the sample is new, cancel, save. The
    // result must be kept, since dodaj and popraw lay the frames out through it.
    ramki = wspolne::UstawOknoProbek(probki, QStringLiteral("FormBadanieBTV"),
                                     {[this] { aktywacja(); }, [this] { return NowaProbka; }, [this] { anuluj(); },
                                      [this] { zapisz(); }});
    // The window is the parent, so Qt deletes the source with it. No rows are bound here; that
    // waits for przygotuj, which knows the herd seat.
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), KolumnyProbek, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormBadanieBTV::sortuj);
    ui->CheckAutoKodKr->hide();  // offered only while a sample is edited
    // These two options only mean something in a series of new samples; nastepna enables them when
    // the series is ticked.
    for (QCheckBox* c : {ui->CheckGatunek, ui->CheckKodKresk}) c->setEnabled(false);
    for (QComboBox* c : {ui->ComboElisa, ui->ComboWynik, ui->ComboWiek, ui->ComboCiaza}) c->setCurrentIndex(-1);

    // An open frame is cancelled first, because the window is only hidden and would otherwise come
    // back with its list buttons still locked.
    connect(ui->ComZamk, &QPushButton::clicked, this, [this] {
        if (!ui->FrameProbka->isHidden()) anuluj();
        hide();
    });
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormBadanieBTV::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormBadanieBTV::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormBadanieBTV::usun);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormBadanieBTV::anuluj);
    connect(ui->ComWczyt, &QPushButton::clicked, this, &FormBadanieBTV::wczytaj);
    connect(ui->ComDataUr, &QPushButton::clicked, this, &FormBadanieBTV::kalendarz);
    // QComboBox::activated comes only from the user's own choice. Code that sets the species has
    // to call wyborGatunku itself, as dodaj does.
    connect(ui->ComboGatunek, &QComboBox::activated, this, &FormBadanieBTV::wyborGatunku);
    connect(ui->ComboRasa, &QComboBox::activated, this,
            [this] { wspolne::WyborRasy(zwierze(), EtykietaGlowna(QStringLiteral("LabelKodPiw"))); });
    // Unlike activated, textChanged also fires when code fills the box, so loading a 14-character
    // ear tag already runs the check.
    connect(ui->TextNrKolczyka, &QLineEdit::textChanged, this, &FormBadanieBTV::zmianaKolczyka);
    // leaving the ear tag checks it, leaving the birth date gives the age (eventFilter)
    for (QWidget* w : std::initializer_list<QWidget*>{ui->TextNrKolczyka, ui->TextDataUr}) w->installEventFilter(this);
    connect(ui->CheckNast, &QCheckBox::toggled, this, &FormBadanieBTV::nastepna);
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, [this](bool z) {
        kolorTekstu(ui->CheckNieBadaj, z ? QColor(255, 0, 0) : QPalette().color(QPalette::ButtonText));
    });
    connect(ui->CheckPozaPlanem, &QCheckBox::toggled, this, [this](bool z) {
        kolorTekstu(ui->CheckPozaPlanem, z ? QColor(0, 0, 192) : QPalette().color(QPalette::ButtonText));
    });
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
FormBadanieBTV::~FormBadanieBTV() {
    slowniki::RejestrWyboru::wyrejestruj(this);
    // The dialog hides itself after its controls are gone: a field left then (the ear tag,
    // the birth date) must not reach the handlers any more.
    for (QObject* c : findChildren<QObject*>()) {
        // Two routes lead back to the window and both are cut: signals by disconnect, focus events
        // by removing the filter.
        c->disconnect(this);
        c->removeEventFilter(this);
    }
}

bool FormBadanieBTV::eventFilter(QObject* o, QEvent* e) {
    // Leaving a field for another field of the window (not the window losing the focus to a
    // message box or another window).
    if (WyjscieZPola(e)) {
        // The event is still passed on below, so the box completes its own focus handling after
        // the check.
        if (o == ui->TextNrKolczyka) sprawdzKolczyk();
        if (o == ui->TextDataUr) WiekPoDacie(this);
    }
    return QDialog::eventFilter(o, e);
}

FormBadanieBTV* FormBadanieBTV::instancja() { return wspolne::InstancjaOkna<FormBadanieBTV>(); }

void FormBadanieBTV::UstawWyborPliku(std::function<QString()> wybor) { wyborPliku() = std::move(wybor); }

void FormBadanieBTV::otworz(const OtwarcieProbekBtv& o) {
    FormBadanieBTV* okno = instancja();
    okno->przygotuj(o);
    okno->exec();
}

// The id lives in the label's text; a label without a number gives 0.
qint64 FormBadanieBTV::partiaG() const { return CalkowitaWpisana(ui->LabPartiaG->text(), Gramatyka::Przecinkowa).value_or(0); }
qint64 FormBadanieBTV::partia() const { return CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0); }

void FormBadanieBTV::przygotuj(const OtwarcieProbekBtv& o) {
    // A frame left open belongs to the herd seat shown before: dropped.
    if (!ui->FrameProbka->isHidden()) anuluj();
    // The labels must be written before powiazListe runs, because it takes the seat's id from
    // LabPartiaG. Bound earlier, the list would show the samples of the previous herd seat.
    ui->LabPartia->setText(o.labPartia);
    ui->LabPartiaG->setText(QString::number(o.partiaG));
    ui->LabGosp->setText(o.labGosp);
    ui->LabelKod->setText(o.labelKod);
    ui->LabData->setText(o.labData);
    ui->CheckNaUzdr->setChecked(o.naUzdrowieniu);
    // Every opening sets the window up, whichever way the batch window opened it.
    ustawienie_.zadaj();
    db::IndeksyNaOtwarcie(g().BazaProgramu, IndeksyProbekBTV);
    powiazListe(QStringLiteral("NrProbki"));
}

// The seat's id goes in as a bound parameter, while kolejnosc is the ordering itself, such as the
// column name NrProbki.
void FormBadanieBTV::powiazListe(const QString& kolejnosc) {
    DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("PartiaG = ?"), {partiaG()}, kolejnosc);
}

void FormBadanieBTV::aktywacja() {
    // A window is activated again each time it regains the focus, for instance after a message
    // box. Only the first activation after przygotuj passes this test, so the species list is not
    // refilled under a sample being edited.
    if (!ustawienie_.wez()) return;
    WypelnijCombo(ui->ComboGatunek, g().BazaStale, QStringLiteral("GATUNEK"), QStringLiteral("NazGatunek"),
                  QStringLiteral("NazGatunek"), QString(), QString());
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    // The button is only ever shown here; wczytaj tests the district once more before it does
    // anything.
    if (EtykietaGlowna(QStringLiteral("LabelKodPiw")) == QLatin1String("3012")) ui->ComWczyt->setVisible(true);
}

// False locks the list while a sample is open in the frame. The list must not move then, because
// zapisz asks DataBad for the row id only at the moment of saving. The second argument is ignored
// in this window.
void FormBadanieBTV::Klawisze(bool Funk, bool) {
    wspolne::WlaczKontrolki({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->DBGridBad, ui->ComWczyt}, Funk);
    DataBad->setEnabled(Funk);
}

// The shared helper turns the clicked column into an ordering and gives it back through the
// callback, which binds the same herd seat's list again.
void FormBadanieBTV::sortuj(int kolumna) {
    wspolne::SortujProbki(*DataBad, Sortowanie, kolumna, [this](const QString& porzadek) { powiazListe(porzadek); });
}

void FormBadanieBTV::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

// Bundles pointers to the boxes, not their values, so the shared routines given this can write to
// the frame although the method is const.
wspolne::PolaZwierzecia FormBadanieBTV::zwierze() const {
    return {ui->LabIDGatunek, ui->ComboGatunek, ui->ComboRasa, ui->ComboPlec, ui->ComboMasc, ui->LabNrKolczyka};
}

// Finds the line edit by its object name and does nothing when there is none. The caret goes to
// the end, so that with "PL005" proposed the user types straight on after the prefix.
void FormBadanieBTV::fokus(const QString& pole) {
    if (auto* e = findChild<QLineEdit*>(pole)) {
        e->setFocus();
        e->setCursorPosition(int(e->text().size()));
    }
}

ProbkaBTV FormBadanieBTV::probka() const {
    ProbkaBTV p;
    // The shared reader fills the fields common to sample frames; the three set below it are added
    // by this window.
    wspolne::CzytajRamkeProbki(*ui, p);
    p.elisa = ui->ComboElisa->currentText();
    p.wynik = ui->ComboWynik->currentText();
    p.pozaPlanem = ui->CheckPozaPlanem->isChecked();
    return p;
}

KontekstProbkiBTV FormBadanieBTV::kontekst() const {
    KontekstProbkiBTV k;
    k.baza = g().BazaProgramu;
    k.stale = g().BazaStale;
    k.kodPiw = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
    k.partia = partia();
    k.partiaG = partiaG();
    k.nowa = NowaProbka;
    // For a new sample these are empty, as dodaj cleared them. For a stored one they are what
    // popraw loaded, and the block below replaces them with the values the source knows now.
    k.staryNrStado = PoprzNrStado;
    k.staryNrProbki = PoprzNrProbki;
    k.staryKodKreskowy = PoprzKodKreskowy;
    k.staryNrKolczyka = PoprzNrKolczyka;
    // A negative id means there is no current row; the values remembered by popraw then stay.
    if (!NowaProbka && DataBad->id() >= 0) {
        k.edytowany = DataBad->id();
        // An edit goes on from the sample as this workstation knows it now: a number saved
        // over another workstation's is a number changed, and checked.
        auto t = [this](const char* n) { return DataBad->znanyTekst(QString::fromLatin1(n)); };
        k.staryNrStado = t("NrStado");
        k.staryNrProbki = t("NrProbki");
        k.staryKodKreskowy = t("KodKreskowy");
        k.staryNrKolczyka = t("NrKolczyka");
    }
    return k;
}

// ================================================================== add, edit, delete

void FormBadanieBTV::dodaj() {
    // Serves both the button and poZapisie, which calls it for each further sample of a series.
    // The list is locked early, so a failure further down has to unlock it in the handler.
    try {
        ui->LabSprK->clear();
        Klawisze(false);
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("NOWA PRÓBKA"));
        ramki->uloz();
        ui->CheckAutoKodKr->setChecked(false);
        ui->CheckAutoKodKr->hide();
        ui->TextNrStado->setEnabled(true);
        PoprzNrStado.clear();
        PoprzNrProbki.clear();
        PoprzKodKreskowy.clear();
        PoprzNrKolczyka.clear();
        ui->TextUwagi->clear();
        ustaw(ui->ComboUwagi, QString());
        // Set before the ear tag box is filled, since a change of that box can run sprawdzKolczyk,
        // which passes this flag on.
        NowaProbka = true;
        if (ui->CheckNast->isChecked()) {
            // The next sample of a series: numbers and bar code as the save left them.
            ui->TextNrKolczyka->setText(QStringLiteral("PL005"));
            // With the species option ticked the animal boxes stay as they were for the previous
            // sample. Otherwise the species returns to the default, and its lists are set up by
            // the explicit call.
            if (!ui->CheckGatunek->isChecked()) {
                ustaw(ui->ComboGatunek, QStringLiteral("Bydło"));
                wyborGatunku();
            }
        } else {
            // The herd number is counted within the herd seat, the sample number within the whole
            // batch, hence the different ids.
            wspolne::Zaproponuj(ui->TextNrStado, [&] { return wspolne::NastepnyNrStado(g().BazaProgramu, partiaG()); });
            wspolne::Zaproponuj(ui->TextNrProbki, [&] { return wspolne::NastepnyNrProbki(g().BazaProgramu, partia()); });
            ui->TextKodKreskowy->clear();
            ui->TextNrKolczyka->setText(QStringLiteral("PL005"));
            ustaw(ui->ComboGatunek, QStringLiteral("Bydło"));
            ui->LabNrKolczyka->setText(QStringLiteral("Nr kolczyka"));
            wyborGatunku();
            for (QCheckBox* c : {ui->CheckNieBadaj, ui->CheckPozaPlanem, ui->CheckGatunek}) c->setChecked(false);
            ui->CheckGatunek->setEnabled(false);
        }
        // From here on a series and a single sample are treated alike: birth date, age, pregnancy
        // and results do not carry over from the sample before.
        ui->TextDataUr->clear();
        ui->TextWiek->clear();
        ustaw(ui->ComboWiek, QStringLiteral("lat"));
        ustaw(ui->ComboCiaza, QStringLiteral("0"));
        ustaw(ui->ComboElisa, QString());
        ustaw(ui->ComboWynik, QString());
        ui->LabSprK->clear();
        fokus(QStringLiteral("TextNrKolczyka"));
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanieBTV::popraw() {
    ui->LabSprK->clear();
    // The herd number of a stored sample cannot be retyped; dodaj enables the box again.
    ui->TextNrStado->setEnabled(false);
    if (DataBad->pusty()) return;
    try {
        ui->CheckAutoKodKr->show();
        // The bar-code option keeps the walk going: with CheckNast ticked, poZapisie opens the
        // next stored sample after each save.
        if (ui->CheckAutoKodKr->isChecked()) ui->CheckNast->setChecked(true);
        ui->CheckKodKresk->setChecked(false);
        Klawisze(false);
        // Must come before the ear tag is loaded below, because that can trigger the check, and a
        // new sample's lookup is not wanted for a stored one.
        NowaProbka = false;
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));
        ramki->uloz();
        auto t = [this](const char* n) { return wspolne::TekstDoPola(DataBad->pole(QString::fromLatin1(n))); };
        PoprzNrProbki = t("NrProbki");
        PoprzNrStado = t("NrStado");
        PoprzKodKreskowy = t("KodKreskowy");
        PoprzNrKolczyka = t("NrKolczyka");
        ui->TextNrStado->setText(PoprzNrStado);
        ui->TextNrProbki->setText(PoprzNrProbki);
        ui->TextKodKreskowy->setText(PoprzKodKreskowy);
        ui->TextUwagi->setPlainText(t("Uwagi"));
        {
            // Loading the ear tag checks it below, without a lookup (NowaProbka is False).
            ui->TextNrKolczyka->setText(PoprzNrKolczyka);
        }
        ui->TextDataUr->setText(t("DataUr"));
        wspolne::WpiszZwierze(zwierze(), {t("Gatunek"), t("Rasa"), t("Plec"), t("Masc"), QString()});
        ui->TextWiek->setText(TekstWieku(DataBad->pole(QStringLiteral("Wiek")), DataBad->pole(KolumnaTekstuWieku)));
        ustaw(ui->ComboWiek, t("WiekTyp"));
        // A row without a pregnancy value is shown as "0", the same default dodaj gives a new
        // sample.
        ustaw(ui->ComboCiaza, t("Ciaza").isEmpty() ? QStringLiteral("0") : t("Ciaza"));
        ustaw(ui->ComboElisa, t("Elisa"));
        ustaw(ui->ComboWynik, t("Wynik"));
        ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
        ui->CheckPozaPlanem->setChecked(t("PozaPlanem") == QLatin1String("T"));
        ui->CheckGatunek->setChecked(false);
        ui->CheckGatunek->setEnabled(false);
        // Called explicitly because textChanged is silent when the box already held the same tag,
        // as on reopening the same sample, and because a tag that is not 14 characters long is not
        // checked by the change handler.
        sprawdzKolczyk();
        if (ui->TextKodKreskowy->isVisible() && ui->TextKodKreskowy->isEnabled()) ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanieBTV::usun() { wspolne::UsunProbke(*DataBad); }

// Writes nothing to the database. Unticking CheckNast also runs nastepna, which for a new sample
// clears and locks the species option, so the next sample does not start inside an old series.
void FormBadanieBTV::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true);
}

void FormBadanieBTV::nastepna(bool z) {
    // For a stored sample the series only means walking down the list, so the options that carry
    // values over are left alone.
    if (!NowaProbka) return;
    // Ending the series drops the species option, while the bar-code option keeps its tick and is
    // only locked.
    if (!z) ui->CheckGatunek->setChecked(false);
    ui->CheckGatunek->setEnabled(z);
    ui->CheckKodKresk->setEnabled(z);
}

// ================================================================== the animal

void FormBadanieBTV::wyborGatunku() {
    wspolne::WyborGatunku(zwierze());
    fokus(QStringLiteral("TextNrKolczyka"));
}

void FormBadanieBTV::zmianaKolczyka() {
    // The check runs by itself at exactly 14 characters. At 13 or 15 the old verdict is removed,
    // and leaving the box checks the tag whatever its length.
    if (ui->TextNrKolczyka->text().size() == 14) sprawdzKolczyk();
    else ui->LabSprK->clear();
}

void FormBadanieBTV::sprawdzKolczyk() {
    // Also reached from focus and text events, which can come while no sample is open.
    if (ui->FrameProbka->isHidden()) return;
    wspolne::SprawdzKolczykOkna(this, NowaProbka);
}

void FormBadanieBTV::kalendarz() {
    // The calendar is a window of its own, so its place is given in screen coordinates: for a
    // button 25 pixels high its top lies 50 pixels below the button's top.
    FormKalendarz1::instancja()->move(ui->ComDataUr->mapToGlobal(QPoint(0, 2 * ui->ComDataUr->height())));
    QString tekst = ui->TextDataUr->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    // No valid date came back, so the birth date and age stay as they are.
    if (!d.isValid()) return;
    WiekPoDacie(this, dataTekst(d));
}

// ================================================================== save

void FormBadanieBTV::zapisz() {
    // The content is checked first, then the field lengths, then the row is written. A refusal at
    // any of these steps returns with the frame still open and the typed values in place.
    try {
        const ProbkaBTV p = probka();
        const KontekstProbkiBTV k = kontekst();
        // Lets the checks put a yes/no question in the middle of their run and carry on after Yes.
        const auto pytaj = [](const Odmowa& o) { return msg::ask(o.okno) == msg::Answer::Yes; };
        if (auto o = SprawdzProbkeBTV(p, k, pytaj)) {
            // The question was answered already: only its focus is left to give.
            if (o->okno.buttons == msg::Buttons::YesNo) o->okno.text.clear();
            return pokazOdmowe(*o);
        }
        if (!DlugosciPolPrzyjete(ui->FrameProbka)) return;
        // Without an id a new row is written; with one, that row is changed.
        const WynikProbki w = ZapiszProbkeBTV(p, k, NowaProbka ? std::nullopt : std::optional<qint64>(DataBad->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        // The list must stand on the saved row before poZapisie, which counts the next position
        // from it.
        DataBad->odswiez(w.id);
        poZapisie(p);
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanieBTV::poZapisie(const ProbkaBTV& p) {
    if (!NowaProbka) {
        // Positions count from 0. Of five samples the last stands at 4, so the next would be 5,
        // which is not below 5, and the walk ends through anuluj.
        const int nastepny = DataBad->pozycja() + 1;
        if (ui->CheckNast->isChecked() && nastepny < DataBad->ile()) {
            DataBad->ustawPozycje(nastepny);
            // popraw loads whatever row is current, so the position has to be moved first.
            popraw();
            return;
        }
        return anuluj();
    }
    if (!ui->CheckNast->isChecked()) {
        NowaProbka = false;
        ui->FrameProbka->hide();
        Klawisze(true);
        return;
    }
    const auto ostNrStado = wspolne::NaCalkowita16(p.nrStado);
    const auto ostNrProbki = wspolne::NaCalkowita16(p.nrProbki);
    if (ui->CheckKodKresk->isChecked()) {
        // A code that cannot be counted on brings a message, and the box keeps the code just
        // saved.
        if (const auto nastepny = NastepnyKodKreskowy(p.kodKreskowy)) ui->TextKodKreskowy->setText(*nastepny);
        else msg::ask(wspolne::KodNieNumeryczny());
    } else {
        ui->TextKodKreskowy->clear();
    }
    // dodaj leaves the number boxes and the bar code alone during a series, so the bar code set
    // above survives; the numbers follow below.
    dodaj();
    const auto stado = wspolne::NaCalkowita16(QString::number(*ostNrStado + 1));
    const auto probka = wspolne::NaCalkowita16(QString::number(*ostNrProbki + 1));
    // After herd number 7 and sample number 12 come 8 and 13. A next number that NaCalkowita16
    // does not take raises the overflow error, which zapisz catches; the sample saved before it
    // stays stored.
    if (!stado || !probka) throw BladPrzepelnienia();
    ui->TextNrStado->setText(QString::number(*stado));
    ui->TextNrProbki->setText(QString::number(*probka));
    fokus(QStringLiteral("TextNrKolczyka"));
}

// ================================================================== the animal list sheet

void FormBadanieBTV::wczytaj() {
    if (EtykietaGlowna(QStringLiteral("LabelKodPiw")) != QLatin1String("3012")) return;
    const QString sciezka = wspolne::PlikListyProbek(this, DataBad->ile(), wyborPliku());
    if (sciezka.isEmpty()) return;

    // The waiting frame over the middle of the window.
    ui->FrameCzekaj->adjustSize();
    // Centred by the frame's size, so adjustSize has to come first: in a window 800 wide a frame
    // of 300 starts at 250.
    ui->FrameCzekaj->move((width() - ui->FrameCzekaj->width()) / 2, (height() - ui->FrameCzekaj->height()) / 2);
    RamkaCzekaniaOkna ramka(ui->FrameCzekaj, ui->LabelPrCz);
    // The rows are counted before the import starts, because WczytajProbkiBTV takes their number.
    const int n = LiczWierszeXLS(sciezka, &ramka);
    ramka.pokaz(TekstCzekania);

    ImportProbekBTV imp;
    imp.baza = g().BazaProgramu;
    imp.partiaG = partiaG();
    // The callbacks capture this window and the local waiting frame, so imp must not outlive this
    // call.
    imp.wiek = [this](const QString& dataUr) { return wspolne::WiekWOknie(this, dataUr); };
    imp.ukryj = [&] { ramka.ukryj(); };
    // Starts as interrupted, so an exception during the import cannot lead to the success message
    // at the end.
    wspolne::KoniecImportu koniec = wspolne::KoniecImportu::Przerwany;
    try {
        const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(sciezka).sheet(1);
        koniec = WczytajProbkiBTV(arkusz, n, imp);
    } catch (const Blad& b) {
        // The waiting frame goes before the error box is shown.
        ramka.ukryj();
        wspolne::PokazBladImportu(b, 0);
    }
    ramka.ukryj();
    try {
        // The list is read again however the import ended.
        DataBad->odswiez();
    } catch (const Blad&) {
    }
    Klawisze(true);
    if (koniec != wspolne::KoniecImportu::Wczytany) return;
    if (!DataBad->pusty()) DataBad->ustawPozycje(0);
    PokazInfo(QStringLiteral("Wczytywanie danych zakończone powodzeniem!"), QStringLiteral("INFORMACJA"));
}

}  // namespace tavrel::bluetongue
