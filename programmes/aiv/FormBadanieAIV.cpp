/*
 * Ties the sample form's controls to the shared sample window, which calls back into the overrides
 * here to clear, load and save a sample. The constructor describes the grid columns and options,
 * hands them to the base, then fills the lists. Opening goes through otworz, which prepares the
 * single window from the batch window's current data before running it modally. A save reads the
 * controls into one ProbkaAiv, checks it and only then stores it.
 */
#include "programmes/aiv/FormBadanieAIV.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "programmes/aiv/probki_aiv.h"
#include "programmes/common/OknoPartii.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/siatki_partii.h"
#include "ui_FormBadanieAIV.h"

namespace tavrel::aiv {

FormBadanieAIV::FormBadanieAIV(QWidget* rodzic) : BazaOknaProbek(rodzic), ui(std::make_unique<Ui::FormBadanieAIV>()) {
    ui->setupUi(this);
    // The veterinary history holds lines: Enter breaks them there.
    PilnujUwag(ui->TextWywiad, {PoEnterze::NowyWiersz});
    // The sample frame's order (its buttons first) is laid down for this window: kept as set.
    KolejnoscWlasna(this);
    wspolne::ZaladowaneOkno<FormBadanieAIV>() = this;
    wspolne::OpisBazyOknaProbek o;
    o.nazwa = QStringLiteral("FormBadanieAIV");
    o.kolumny = {{"Numer stada", "NrStado"},       {"Numer próbki", "NrProbki"},
                 {"Kod kreskowy", "KodKreskowy"},  {"Numer kolczyka", "NrKolczyka"},
                 {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
                 {"Płeć", "Plec"},                 {"Wiek", "Wiek"},
                 {"Typ", "WiekTyp"},               {"Wynik PCR", "PCR"},
                 {"Nr Identyfikacyjny próbki", "NrIdentProbki"}, {"Uwagi", "Uwagi"}};
    o.wyniki = {ui->ComboPCR};
    o.nieBadajPozaSeria = false;
    // Enter in the remarks breaks no line, the caret at the end of its line.
    o.enterWUwagach = PoEnterze::NaKoniecWiersza;
    // The description is moved into the base here, so every option has to be set before this call.
    ustaw(wspolne::KontrolkiOknaProbekZ(*ui, ui->LabPartiaG), std::move(o));
    connect(ui->CheckBadPCR, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::BadanieZlecone(z, ui->CheckBadPCR, ui->FramePCR, ui->ComboPCR); });
    ui->ComboGatunek->addItems(GatunkiAiv());
    ui->ComboPlec->addItems(PlciAiv());
    ui->ComboWiek->addItems(JednostkiWiekuAiv());
    ui->ComboPCR->addItems(WynikiPCRAiv());
    // Filling an empty combo box selects its first entry, so the lists are cleared last; otherwise
    // a new sample would start with values nobody chose.
    wspolne::WyczyscPola({ui->ComboGatunek, ui->ComboPlec, ui->ComboPCR, ui->ComboWiek});
}

FormBadanieAIV::~FormBadanieAIV() = default;

FormBadanieAIV* FormBadanieAIV::instancja() { return wspolne::InstancjaOkna<FormBadanieAIV>(); }

void FormBadanieAIV::otworz(wspolne::OknoPartii& partie) {
    FormBadanieAIV* okno = instancja();
    if (okno->przygotuj(partie)) okno->exec();
}

bool FormBadanieAIV::przygotuj(wspolne::OknoPartii& partie) {
    return przygotujSiedzibe(wspolne::NaglowekProbekZ(*ui), *partie.zrodloPartii(), *partie.zrodloSiedzib());
}

// Every opening: the species emptied.
void FormBadanieAIV::otwarcie() { wspolne::WyczyscPola({ui->ComboGatunek}); }

// In a series the interview and the PCR tick carry over to the next sample; the identification
// number is emptied either way.
void FormBadanieAIV::wyczyscWlasne(bool seria) {
    if (!seria) {
        ui->TextWywiad->clear();
        ui->CheckBadPCR->setChecked(false);
    }
    ui->TextNrIdentProbki->clear();
}

void FormBadanieAIV::wczytaj() {
    auto t = [this](const char* n) { return DataBad->tekst(QString::fromLatin1(n)); };
    wspolne::WczytajProbke(wspolne::PolaProbkiZ(*ui), *DataBad);
    ui->TextNrIdentProbki->setText(t("NrIdentProbki"));
    // Exactly "T" ticks the box; an empty field or "N" leaves it clear.
    ui->CheckBadPCR->setChecked(t("BadajPCR") == QLatin1String("T"));
    // The toggled signal comes only when the tick changes, so the frame is set here too for a
    // record whose tick matches what the box already showed.
    ui->FramePCR->setEnabled(ui->CheckBadPCR->isChecked());
    ui->ComboPCR->setEditText(t("PCR"));
    ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
    ui->TextWywiad->setPlainText(t("Wywiad"));
}

ProbkaAiv FormBadanieAIV::probka() const {
    ProbkaAiv p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.nrIdent = ui->TextNrIdentProbki->text();
    p.wywiad = ui->TextWywiad->toPlainText();
    p.pcr = ui->ComboPCR->currentText();
    p.badajPCR = ui->CheckBadPCR->isChecked();
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    return p;
}

// The first refusal ends the save with its message and -1, before anything is stored. Rules are
// checked on the values read, lengths on the frame's own controls.
wspolne::WynikProbki FormBadanieAIV::zapiszProbke() {
    const ProbkaAiv p = probka();
    const wspolne::KontekstProbki k = kontekstProbki();
    if (auto o = SprawdzProbkeAiv(p, k)) return {o, -1};
    if (auto o = OdmowaDlugosci(K.ramka)) return {o, -1};
    return ZapiszProbkeAiv(p, k, edytowany());
}

}  // namespace tavrel::aiv
