/*
 * Fits the shared sample window to the samples of one farm. The constructor describes the grid and
 * the result boxes to the base, and otworz prepares the window for the current farm before showing
 * it. The base works through the overrides: wczytaj fills the boxes from the current row of
 * DataBad, and zapiszProbke collects them with probka, checks them and writes. Between those two
 * steps the typed values live only in the widgets.
 */
#include "programmes/asf/FormBadanieASF14.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/asf/probki_asf14.h"
#include "programmes/common/OknoPartii.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/siedziba_fermowa.h"
#include "ui_FormBadanieASF14.h"

namespace tavrel::asf {

FormBadanieASF14::FormBadanieASF14(QWidget* rodzic) : BazaOknaProbek(rodzic), ui(std::make_unique<Ui::FormBadanieASF14>()) {
    ui->setupUi(this);
    // The veterinary history holds lines: Enter breaks them there.
    PilnujUwag(ui->TextWywiad, {PoEnterze::NowyWiersz});
    wspolne::ZaladowaneOkno<FormBadanieASF14>() = this;
    wspolne::OpisBazyOknaProbek o;
    o.nazwa = QStringLiteral("FormBadanieASF14");
    o.kolumny = {{"Numer stada", "NrStado"},       {"Numer próbki", "NrProbki"}, {"Kod kreskowy", "KodKreskowy"},
                 {"Numer kolczyka", "NrKolczyka"}, {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
                 {"Płeć", "Plec"},                 {"Wiek", "Wiek"},             {"Typ", "WiekTyp"},
                 {"Wynik PCR", "PCR"},             {"Wynik Elisa", "Elisa"},     {"Uwagi", "Uwagi"}};
    o.wyniki = {ui->ComboPCR, ui->ComboElisa};
    o.plci = PlciGatunku;
    o.nieBadajPozaSeria = false;
    // The description is moved away here, so its settings have to be complete by now; the controls
    // passed along exist only after setupUi.
    ustaw(wspolne::KontrolkiOknaProbekZ(*ui, ui->LabPartiaG), std::move(o));
    connect(ui->CheckBadPCR, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::BadanieZlecone(z, ui->CheckBadPCR, ui->FramePCR, ui->ComboPCR); });
    connect(ui->CheckBadELISA, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::BadanieZlecone(z, ui->CheckBadELISA, ui->FrameELISA, ui->ComboElisa); });
    // Index -1 selects nothing, so the boxes do not start on the first entry of their lists.
    for (QComboBox* c : {ui->ComboPCR, ui->ComboElisa, ui->ComboWiek}) c->setCurrentIndex(-1);
}

// Defined here because the header only declares Ui::FormBadanieASF14, and the unique_ptr needs the
// full type to delete it.
FormBadanieASF14::~FormBadanieASF14() = default;

FormBadanieASF14* FormBadanieASF14::instancja() { return wspolne::InstancjaOkna<FormBadanieASF14>(); }

void FormBadanieASF14::otworz(wspolne::OknoPartii& partie) {
    FormBadanieASF14* okno = instancja();
    if (okno->przygotuj(partie)) okno->exec();
}

bool FormBadanieASF14::przygotuj(wspolne::OknoPartii& partie) {
    return przygotujSiedzibe(wspolne::NaglowekProbekZ(*ui), *partie.zrodloPartii(), *partie.zrodloSiedzib());
}

// Every opening: the farm's limit, the species.
void FormBadanieASF14::otwarcie() {
    // The label is also where the limit is kept: limitDodania reads it back from this text, so it
    // has to be refreshed at each opening.
    ui->LabMaxIlPr->setText(siedziby() ? siedziby()->tekst(QStringLiteral("DoPobrania")) : QString());
    ustawGatunek(QStringLiteral("Świnia"));
}

// No limit reached gives wolno. Otherwise the message is shown here and its number picks the
// answer: LimitOsiagniety gives odmowione, another number wstrzymane.
FormBadanieASF14::Dodanie FormBadanieASF14::limitDodania() {
    const auto l = wspolne::LimitProbekSiedziby(ui->LabMaxIlPr->text(), DataBad->ile());
    if (!l) return Dodanie::wolno;
    PokazOdmowe(this, *l);
    return l->numer == wspolne::LimitOsiagniety ? Dodanie::odmowione : Dodanie::wstrzymane;
}

void FormBadanieASF14::wyczyscWlasne(bool seria) {
    // Within a series the interview and the requested tests stay, so they carry over to the next
    // sample.
    if (seria) return;
    ui->TextWywiad->clear();
    ui->CheckBadPCR->setChecked(false);
    ui->CheckBadELISA->setChecked(false);
}

void FormBadanieASF14::wczytaj() {
    auto t = [this](const char* n) { return DataBad->tekst(QString::fromLatin1(n)); };
    wspolne::WczytajProbke(wspolne::PolaProbkiZ(*ui), *DataBad);
    // Only a stored "T" ticks the box; an empty or other value leaves it unticked.
    ui->CheckBadPCR->setChecked(t("BadajPCR") == QLatin1String("T"));
    // Set directly because toggled is not emitted when the tick stays as it was, and the frame
    // could then keep an earlier state.
    ui->FramePCR->setEnabled(ui->CheckBadPCR->isChecked());
    ui->CheckBadELISA->setChecked(t("BadajElisa") == QLatin1String("T"));
    ui->FrameELISA->setEnabled(ui->CheckBadELISA->isChecked());
    // Results go in after the ticks, since the toggled handlers are given these boxes too; this
    // way the stored text has the last word.
    ui->ComboPCR->setEditText(t("PCR"));
    ui->ComboElisa->setEditText(t("Elisa"));
    ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
    ui->TextWywiad->setPlainText(t("Wywiad"));
}

ProbkaAsf14 FormBadanieASF14::probka() const {
    ProbkaAsf14 p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.wywiad = ui->TextWywiad->toPlainText();
    p.pcr = ui->ComboPCR->currentText();
    p.elisa = ui->ComboElisa->currentText();
    p.badajPCR = ui->CheckBadPCR->isChecked();
    p.badajElisa = ui->CheckBadELISA->isChecked();
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    return p;
}

wspolne::WynikProbki FormBadanieASF14::zapiszProbke() {
    // Collected once, so the checks and the write work on the same values even when a question is
    // shown in between.
    const ProbkaAsf14 p = probka();
    const wspolne::KontekstProbki k = kontekstProbki();
    const auto pytaj = [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };
    // Any answer but Yes counts as a no to the question. A refusal goes back with -1 in place of a
    // row, and nothing is written.
    if (auto o = SprawdzProbkeAsf14(p, k, pytaj)) return {o, -1};
    if (auto o = OdmowaDlugosci(K.ramka)) return {o, -1};
    return ZapiszProbkeAsf14(p, k, edytowany());
}

}  // namespace tavrel::asf
