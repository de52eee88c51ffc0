/*
 * Fits the shared batch window to the farm form. The constructor describes the window, has the
 * base class build it and then fills the lists and connects the frames. After that the base class
 * drives the work through the overrides: one set fills the batch and farm frames from the current
 * rows, another reads a frame into a plain record, checks it and writes it to the database. Each
 * save returns nothing when it was refused. The sampling mode, the herd total and the number to
 * take depend on each other, so their loading order matters.
 */
#include "programmes/asf/FormPartiaASF14.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/tekst.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/wybor_opcji.h"
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/protokol_asf14.h"
#include "programmes/asf/siedziby_asf14.h"
#include "programmes/common/kolumny_partii.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/farms/ramka_partii_fermowej.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/partia_reguly.h"
#include "ui_FormPartiaASF14.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/liczby.h"

namespace tavrel::asf {

namespace {

// Colour of the attachment box while it is ticked, used by the toggle handler and once more after
// a farm is loaded.
const QColor Niebieski(0, 0, 255);

// The month file holds no BadanieNr, Platne, NaUzdrowieniu, NazTkanka, Arch or Wprowadzal
// of the farm register: those columns are left out of the lists.
const QList<ZrodloDanych::Kolumna> KolumnyPartii = wspolne::KolumnyPartiiFermowej() + QList<ZrodloDanych::Kolumna>{
    {"Data rozp. badania", "DataRozpBad"},
    {"Data zak. badania", "DataZakBad"},
    {"Liczba analiz PCR", "LiczbaAnalizPCR"},
    {"Liczba analiz ELISA", "LiczbaAnalizELISA"},
    {"Uwagi", "Uwagi"}};

// "Stan pogłowia" and "Liczba budynków" are shown twice, as the operators know the list.
const QList<ZrodloDanych::Kolumna> KolumnySiedzib = wspolne::KolumnySiedzibBudynku() + QList<ZrodloDanych::Kolumna>{
    {"Rodzaj stada", "Rodzaj"},
    {"Stan pogłowia", "Ogolem"},
    {"Liczba budynków", "Budynkow"},
    {"Gmina", "Gmina"},
    {"Uwagi", "Uwagi"}};

}  // namespace

// ================================================================== window

FormPartiaASF14::FormPartiaASF14(QWidget* rodzic) : OknoPartii(rodzic), ui(std::make_unique<Ui::FormPartiaASF14>()) {
    // Everything below reaches the controls through ui, so the form has to be set up first.
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaASF14>() = this;
    wspolne::OpisOknaPartii opis;
    opis.nazwa = QStringLiteral("FormPartiaASF14");
    opis.kolumnyPartii = KolumnyPartii;
    opis.kolumnySiedzib = KolumnySiedzib;
    opis.klawisze = {QStringLiteral("ComDuplikujG"), QStringLiteral("ComCelabT"), QStringLiteral("ComMapa")};
    // Enter breaks no line in the batch remarks, the caret at their end.
    opis.enterWUwagach = PoEnterze::NaKoniec;
    opis.szukanie = SzukanieAsf14;
    opis.zWierszaStada = wspolne::ZWierszaStadaCalosc;
    opis.nastepna = true;
    // The description is a local record and has to be filled completely before this call.
    zbuduj(opis);
    PoEdycjiSiedziby = ui->TextNrGospodarstwa;
    PoKopiiSiedziby = ui->TextBudynekNr;
    PoJednymBudynku = ui->TextTucznikow;

    ui->ComMapa->setToolTip(QStringLiteral("Pokaż na mapie"));
    connect(ui->ComDrAuj, &QPushButton::clicked, this, &FormPartiaASF14::protokol);
    // The file side: the order file, the imports and the laboratory-system XML.
    wspolne::DolaczStronePlikowa(*this);

    // Batch frame.
    connect(ui->ComDataDoLab, &QPushButton::clicked, this, &FormPartiaASF14::dataDoLab);
    // The signal comes for ticks made by code as well as by a click. isVisible is false while a
    // parent is hidden, so filling a hidden frame does not move the focus.
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) {
        if (z && ui->ComDataWyniki->isVisible()) ui->ComDataWyniki->setFocus();
    });
    ui->ComboObszarZagrozeniaTN->addItems(ObszaryZagrozenia());
    ui->ComboStrefaProgramu->addItems(StrefyProgramu());
    ui->ComboPobranoOd->addItems(PobranoOd());
    ui->ComboWarunki->addItems(WarunkiPrzechowywania());
    ui->ComboRodzajBadania->addItems(RodzajeBadania());
    ui->ComboLaboratorium->addItems(Laboratoria());
    // Three material lines, each with the boxes A, B and C. B and C start here with a full list,
    // and wybranyMaterial later replaces their lists by what the chosen A calls for.
    for (int linia = 1; linia <= 3; ++linia) {
        material(linia, 'A')->addItems(wspolne::MaterialyA());
        const QStringList b{QStringLiteral("migdałki"), QStringLiteral("śledziona"), QStringLiteral("nerki"),
                            QStringLiteral("tkanka płucna"), QStringLiteral("szpik kostny")};
        wspolne::ListaMaterialu(material(linia, 'B'), b);
        wspolne::ListaMaterialu(material(linia, 'C'),
                                {QStringLiteral("żołądkowo wątrobowe"), QStringLiteral("nerkowe"),
                                 QStringLiteral("podżuchwowe"), QStringLiteral("przestrzeni międzygardłowej")});
        // Connected after the lists of this line are filled. Adding items to an empty combo can
        // select the first one, and the handler would then treat that as a material chosen by the
        // operator.
        connect(material(linia, 'A'), &QComboBox::currentTextChanged, this, [this, linia] { wybranyMaterial(linia); });
    }

    // Farm frame.
    wspolne::PolaczKopieAdresu(this, {ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextMiejscowoscPobr,
                                      ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, nullptr,
                                      ui->CheckWstawG});
    // the number to take worked out from the count as it stands at every choice of a mode, a
    // click on the mode already chosen too
    PrzyWyborzeOpcji(ui->OptionNormalne, this, [this] { wybranyTryb(QStringLiteral("Normalne")); });
    PrzyWyborzeOpcji(ui->OptionIntensywne, this, [this] { wybranyTryb(QStringLiteral("Intensywne")); });
    // This mode has no number to work out, so the field is emptied instead of calling wybranyTryb.
    PrzyWyborzeOpcji(ui->OptionBrak, this, [this] { ui->TextDoPobrania->clear(); });
    connect(ui->CheckZalacznikDoWzoru, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::KolorCheck(ui->CheckZalacznikDoWzoru, z, Niebieski); });
    ui->ComboRodzaj->addItems(wspolne::RodzajeStadaSwin());
    ui->ComboStatus->addItems(wspolne::StatusyStadaSwin());
    ui->ComboObecnosc->addItems(ObecnosciPosiadacza());
    ui->ComboCelBadania->addItems(CeleBadaniaFermy());
    ui->ComboObszarOdOgniskaTN->addItems(ObszaryOdOgniskaTN());
    ui->ComboObszarOdOgniska->addItems(ObszaryOdOgniska());
    // Enter moves on in the frame's boxes; the owner and the commune keep theirs.
    ZachowajEnter({ui->TextBudynkow, ui->TextWlasciciel, ui->TextGmina});
    // Comes last because it ticks the plan box and hides a button, both of which need the form
    // built and connected.
    ladowanie();
}

// Defined here because the header only declares Ui::FormPartiaASF14, and unique_ptr needs the
// complete type to delete it.
FormPartiaASF14::~FormPartiaASF14() = default;

FormPartiaASF14* FormPartiaASF14::instancja() { return wspolne::InstancjaOkna<FormPartiaASF14>(); }

// Loading: the plan option; the export button stays hidden until a background double click.
void FormPartiaASF14::ladowanie() {
    // A failure to read the option is shown and then passed over: hiding the export button and
    // filling the hints must happen either way.
    try {
        wspolne::UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    ui->ComCelabT->hide();
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

// "&Mapa" keeps the place of the export button in district "16".
void FormPartiaASF14::przyOtwarciu() { miejsceEksportu(); }

void FormPartiaASF14::otworzOknoProbek() { FormBadanieASF14::otworz(*this); }

// ================================================================== batch frame

QComboBox* FormPartiaASF14::material(int linia, char kolumna) const { return wspolne::MaterialRamki(this, linia, kolumna); }

// A material chosen in line A: its details emptied, shown or hidden, listed when detailed.
void FormPartiaASF14::wybranyMaterial(int linia) {
    // The answer has two parts: whether B and C are shown, and optionally a list for B. When there
    // is a list, B takes it and C is emptied. When there is none, both keep their old lists and
    // lose only their chosen text. As the details are emptied on every change of A, code that
    // fills a line has to set A before B and C.
    const wspolne::ListyMaterialu l = wspolne::ListyDlaMaterialu(material(linia, 'A')->currentText());
    for (char k : {'B', 'C'}) {
        QComboBox* c = material(linia, k);
        if (l.pozycjeB) wspolne::ListaMaterialu(c, k == 'B' ? *l.pozycjeB : QStringList());
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        c->setVisible(l.widoczne);
    }
}

void FormPartiaASF14::wypelnijNowaPartie() {
    wspolne::NowaRamkaPartiiFermowej(this, *ui, QStringLiteral("ASF"), kodAktywny().trimmed(),
                                     EtykietaGlowna(QStringLiteral("LabelData")).trimmed(), wspolne::SeparatorLecznicy);
    // The shared farm frame does not handle the ELISA count, so this class empties, loads and
    // reads it itself. Left out here, a new batch would start with the count of the batch shown
    // before.
    ui->TextLiczbaAnalizELISA->clear();
}

void FormPartiaASF14::wczytajPartie() {
    // The nine boxes are emptied before the stored texts arrive. The change signal of A comes only
    // when its text differs, so without this a batch with the same material as the previous one
    // would not run wybranyMaterial, and old details could stay beside it.
    for (int linia = 1; linia <= 3; ++linia)
        for (char k : {'A', 'B', 'C'}) material(linia, k)->setCurrentText(QString());
    wspolne::WczytajRamkePartiiFermowej(this, *ui, *DataPartia, wspolne::SeparatorLecznicy);
    PokazNazwePowiatu();
    ui->TextLiczbaAnalizELISA->setText(wspolne::TekstDoPola(DataPartia->pole(QStringLiteral("LiczbaAnalizELISA"))));
}

// Takes the texts as they stand in the frame and checks nothing; zapiszDanePartii does the
// checking.
DanePartiiAsf14 FormPartiaASF14::danePartii() const {
    DanePartiiAsf14 d;
    wspolne::CzytajRamkePartiiFermowej(this, *ui, d);
    d.zlecenie.liczbaELISA = ui->TextLiczbaAnalizELISA->text();
    return d;
}

// Returns the id of the stored batch, or nothing when a check refused it. Both checks come before
// the write, so a refusal leaves the database as it was and the typed texts in the frame.
std::optional<qint64> FormPartiaASF14::zapiszDanePartii() {
    // One snapshot is both checked and written, so what is stored is exactly what passed the
    // rules.
    const DanePartiiAsf14 d = danePartii();
    if (odmowa(SprawdzPartieAsf14(d, kodAktywny(), g().BazaStale))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartia)) return std::nullopt;
    const WynikPartiiAsf14 w = ZapiszPartieAsf14(g().BazaProgramu, d, edytowanaPartia());
    // The field shows the number the save answered with, not the text that was typed.
    ui->TextNrPartii->setText(QString::number(w.nr));
    return w.id;
}

void FormPartiaASF14::dataDoLab() {
    wspolne::DataDoLaboratorium(ui->TextDataDoLab, miejsceKalendarza(ui->TextDataDoLab, ui->ComDataDoLab), dataRobocza());
}

// ================================================================== farm frame

void FormPartiaASF14::wybranyTryb(const QString& tryb) {
    // With no number worked out for this total and mode, the field keeps what it holds. The total
    // is read from the frame at this moment, so code that selects a mode has to fill TextOgolem
    // first.
    if (const auto n = wspolne::DoPobraniaPoWyborze(ui->TextOgolem->text(), tryb)) ui->TextDoPobrania->setText(*n);
}

void FormPartiaASF14::wyczyscSiedzibe() {
    wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr,
                          ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextOgolem,
                          ui->TextBudynkow, ui->TextBudynekNr, ui->TextWBudynku, ui->TextTucznikow, ui->TextLoch,
                          ui->TextKnurow, ui->TextProsiat, ui->TextWarchlakow, ui->TextDoPobrania});
    wspolne::WyczyscPola({ui->TextUwagiG, ui->ComboRodzaj, ui->ComboStatus, ui->ComboObecnosc, ui->ComboCelBadania,
                          ui->ComboObszarOdOgniskaTN, ui->ComboObszarOdOgniska});
    // An empty farm has no sampling mode. Checking this option releases the mode chosen for the
    // previous farm, which would otherwise be stored with the next one.
    ui->OptionBrak->setChecked(true);
    ui->TextDoPobrania->clear();
    ui->CheckZalacznikDoWzoru->setChecked(false);
}

// The frame from the current farm: all of it (an edit) or what another building of the
// same herd seat shares (a duplicate: no building, no counts of it, mode "Brak").
void FormPartiaASF14::wczytajSiedzibe(bool kopia) {
    auto t = [this](const char* n) { return DataPartiaG->tekst(QString::fromLatin1(n)); };
    {
        // Blocked so that loading the number does not look like typing to whatever listens to this
        // field. The block ends with the braces, and the fields after it signal as usual.
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        ui->TextNrGospodarstwa->setText(t("NrGospod"));
    }
    // These fields describe the herd seat and are loaded for an edit and for a duplicate alike;
    // the building's own fields follow separately with the kopia flag.
    QList<wspolne::PoleSiedziby> pola = wspolne::AdresSiedzibySwin(*ui);
    pola += {{ui->ComboRodzaj, "Rodzaj"},
             {ui->ComboStatus, "Status"},
             {ui->TextOgolem, "Ogolem"},
             {ui->TextBudynkow, "Budynkow"},
             {ui->ComboObecnosc, "Obecnosc"},
             {ui->ComboCelBadania, "CelBadania"},
             {ui->ComboObszarOdOgniskaTN, "ObszarOdOgniskaTN"},
             {ui->ComboObszarOdOgniska, "ObszarOdOgniska"}};
    // The herd total has to be in place before a mode is checked below, because wybranyTryb works
    // from it.
    wspolne::WczytajPola(pola, *DataPartiaG);
    wspolne::WczytajPola({{ui->TextBudynekNr, "BudynekNr"},
                          {ui->TextWBudynku, "WBudynku"},
                          {ui->TextTucznikow, "Tucznikow"},
                          {ui->TextLoch, "Loch"},
                          {ui->TextKnurow, "Knurow"},
                          {ui->TextProsiat, "Prosiat"},
                          {ui->TextWarchlakow, "Warchlakow"}},
                         *DataPartiaG, kopia);
    // A duplicate stops here, so the stored mode, number to take and attachment mark of the source
    // farm are not carried over.
    if (kopia) {
        ui->OptionBrak->setChecked(true);
        ui->TextDoPobrania->clear();
        ui->CheckZalacznikDoWzoru->setChecked(false);
        return;
    }
    // The stored mode chosen (its rule runs), then the stored number shown; a mode of
    // another text leaves the options as they stood.
    const QString tryb = t("Probkobranie");
    for (const TrybProbkobrania& p : TrybyProbkobrania)
        if (tryb == QString::fromLatin1(p.tryb)) Kontrolka<QRadioButton>(this, QString::fromLatin1(p.opcja))->setChecked(true);
    // Has to come after the loop: checking a mode can write a calculated number into this same
    // field, and the stored one, perhaps corrected by hand, must win.
    ui->TextDoPobrania->setText(t("DoPobrania"));
    // Only the exact text "Tak" ticks the box; an empty field or any other text clears it.
    ui->CheckZalacznikDoWzoru->setChecked(t("ZalacznikDoWzoru") == QLatin1String("Tak"));
    // The toggle handler runs only when the state changes. When the box already stood as the new
    // farm needs it, no signal comes, so the colour is set directly.
    wspolne::KolorCheck(ui->CheckZalacznikDoWzoru, ui->CheckZalacznikDoWzoru->isChecked(), Niebieski);
}

// Reads the farm frame into a plain record without checking it. If none of the listed modes is
// checked, probkobranie keeps its initial value.
DaneSiedzibyAsf14 FormPartiaASF14::daneSiedziby() const {
    DaneSiedzibyAsf14 d;
    wspolne::CzytajSiedzibeSwin(*ui, d);
    // The counts go by position: total, in the building, fatteners, sows, boars, piglets, weaners.
    // Changing the order here alone would store counts under the wrong heading.
    d.liczby = {ui->TextOgolem->text(),  ui->TextWBudynku->text(), ui->TextTucznikow->text(),  ui->TextLoch->text(),
                ui->TextKnurow->text(),  ui->TextProsiat->text(),  ui->TextWarchlakow->text()};
    d.obecnosc = ui->ComboObecnosc->currentText();
    d.celBadania = ui->ComboCelBadania->currentText();
    d.obszarTN = ui->ComboObszarOdOgniskaTN->currentText();
    d.obszar = ui->ComboObszarOdOgniska->currentText();
    for (const TrybProbkobrania& p : TrybyProbkobrania)
        if (Kontrolka<QRadioButton>(this, QString::fromLatin1(p.opcja))->isChecked()) d.probkobranie = QString::fromLatin1(p.tryb);
    d.doPobrania = ui->TextDoPobrania->text();
    d.zalacznik = ui->CheckZalacznikDoWzoru->isChecked();
    return d;
}

// Works as zapiszDanePartii does: rules first, then field lengths, then the write, with nothing
// returned on a refusal. The batch number, the farm number and the edited row come from the
// window, the rest from the snapshot.
std::optional<wspolne::WynikSiedziby> FormPartiaASF14::zapiszDaneSiedziby() {
    const DaneSiedzibyAsf14 d = daneSiedziby();
    if (odmowa(SprawdzSiedzibeAsf14(d, kodAktywny()))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return std::nullopt;
    return ZapiszSiedzibeAsf14(g().BazaProgramu, g().BazaStale, d, nrPartii(), nrSiedziby(), edytowanaSiedziba(),
                               sprawdzSiedzibe(d.nrGospod));
}

void FormPartiaASF14::pobierzSiedzibe() {
    // The monitoring plan only in voivodeship "14"; the window follows CheckPobierzPlan alone.
    const bool monitoring = ui->CheckPobierzPlanM->isChecked() && wojewodztwo() == QLatin1String("14");
    // The monitoring plan takes part only when its box is ticked and the voivodeship is "14"; in
    // every other case an empty name is passed in its place.
    wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("ASF14"),
                             monitoring ? QStringLiteral("Asf14M") : QString(), QStringLiteral("SWINIE"));
}

QString FormPartiaASF14::PlecCLab(const QString& plec) {
    static const QStringList samice{QStringLiteral("krowa"), QStringLiteral("jałówka"), QStringLiteral("owca"),
                                    QStringLiteral("koza"),  QStringLiteral("klacz"),   QStringLiteral("suka"),
                                    QStringLiteral("kotka"), QStringLiteral("samica"),  QStringLiteral("locha"),
                                    QStringLiteral("prosię")};
    // "Locha" is lower-cased to "locha", found in the list and gives "272001". "locha " with a
    // trailing space is not found and gives "271001", as does an empty text.
    return samice.contains(plec.toLower()) ? QStringLiteral("272001") : QStringLiteral("271001");
}

// ================================================================== print

void FormPartiaASF14::protokol() {
    // The batch number is read from the label, and 0 stands in when the label holds no whole
    // number. The district comes from the current batch row, so the label and the row have to
    // belong to the same batch.
    drukujProtokol([this] {
        DrukujProtokolAsf14(CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), DataPartia->tekst(QStringLiteral("Powiat")), this);
    });
}

}  // namespace tavrel::asf
