#include "programmes/aiv/FormPartiaAIV.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/aiv/FormBadanieAIV.h"
#include "programmes/aiv/partia_aiv.h"
#include "programmes/aiv/protokol_aiv.h"
#include "programmes/aiv/salmonella_aiv.h"
#include "programmes/aiv/siedziby_aiv.h"
#include "programmes/common/kolumny_partii.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/farms/ramka_partii_fermowej.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/partia_reguly.h"
#include "ui_FormPartiaAIV.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/liczby.h"

namespace tavrel::aiv {

namespace {

const QColor Niebieski(0, 0, 255);

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

const QList<ZrodloDanych::Kolumna> KolumnyPartii = wspolne::KolumnyPartiiFermowej() + QList<ZrodloDanych::Kolumna>{
    {"Liczba analiz PCR", "LiczbaAnalizPCR"},
    {"Numer próbek PIW", "NrProbkiPIW"},
    {"Uwagi", "Uwagi"}};

const QList<ZrodloDanych::Kolumna> KolumnySiedzib = wspolne::KolumnySiedzibBudynku() + QList<ZrodloDanych::Kolumna>{
    {"Rodzaj stada", "Rodzaj"},
    {"Użytkowość", "Uzytkowosc"},
    {"Gmina", "Gmina"},
    {"Uwagi", "Uwagi"}};

// The districts whose collector button a background double click makes usable.
const QStringList PowiatyKolektora{"3001", "3002", "3005", "3006", "3007", "3008", "3009", "3010", "3011", "3013",
                                   "3014", "3015", "3016", "3018", "3019", "3020", "3021", "3022", "3023", "3024",
                                   "3025", "3026", "3029", "3030", "3031", "3064", "1603", "1609", "1661"};

}  // namespace

// ================================================================== window

FormPartiaAIV::FormPartiaAIV(QWidget* rodzic) : OknoPartii(rodzic), ui(std::make_unique<Ui::FormPartiaAIV>()) {
    ui->setupUi(this);
    // The order of its frames' fields is laid down for this window: kept as set.
    KolejnoscWlasna(this);
    wspolne::ZaladowaneOkno<FormPartiaAIV>() = this;
    wspolne::OpisOknaPartii opis;
    opis.nazwa = QStringLiteral("FormPartiaAIV");
    opis.kolumnyPartii = KolumnyPartii;
    opis.kolumnySiedzib = KolumnySiedzib;
    opis.klawisze = {QStringLiteral("ComDuplikujG"), QStringLiteral("ComWczytKolektor"), QStringLiteral("ComCelabT"),
                     QStringLiteral("ComMapa")};
    // Enter breaks no line in either remarks box, the caret at the end of its line.
    opis.enterWUwagach = opis.enterWUwagachG = PoEnterze::NaKoniecWiersza;
    opis.szukanie = SzukanieAiv;
    opis.zWierszaStada = wspolne::ZWierszaStadaCalosc;
    opis.nastepna = true;
    opis.kolektory = {QStringLiteral("ComWczytKolektor")};
    opis.kalendarzPodPrzyciskiem = true;
    zbuduj(opis);
    PoEdycjiSiedziby = ui->TextNrGospodarstwa;
    PoKopiiSiedziby = ui->TextBudynekNr;

    // Window buttons.
    ui->ComMapa->setToolTip(QStringLiteral("Pokaż na mapie"));
    connect(ui->ComDrAuj, &QPushButton::clicked, this, &FormPartiaAIV::protokol);
    // The file side: order file out, header, order-file and result imports.
    wspolne::DolaczStronePlikowa(*this);

    // Batch frame.
    connect(ui->ComDataDoLab, &QPushButton::clicked, this, &FormPartiaAIV::dataDoLab);
    ui->ComboObszarZagrozeniaTN->addItems(ObszaryZagrozeniaAiv());
    ui->ComboStrefaProgramu->addItems(StrefyProgramuAiv());
    ui->ComboPobranoOd->addItems(PobranoOdAiv());
    ui->ComboWarunki->addItems(WarunkiPrzechowywaniaAiv());
    ui->ComboRodzajBadania->addItems(RodzajeBadaniaAiv());
    ui->ComboLaboratorium->addItems(LaboratoriaAiv());
    // A material A or B refills the box to its right; C has no follower.
    for (int linia = 1; linia <= 3; ++linia)
        for (char k : {'A', 'B'}) {
            QComboBox* zrodlo = material(linia, k);
            QComboBox* cel = material(linia, static_cast<char>(k + 1));
            connect(zrodlo, &QComboBox::currentTextChanged, this, [zrodlo, cel] { DopasujMaterial(zrodlo, cel); });
        }

    // Farm frame.
    wspolne::PolaczKopieAdresu(this, wspolne::PolaSiedzibyZ(*ui));
    connect(ui->ComDataZaladunku, &QPushButton::clicked, this, [this] {
        wspolne::WybierzDateDoPola(ui->TextDataZaladunku,
                                   ui->ComDataZaladunku->mapToGlobal(QPoint(0, ui->ComDataZaladunku->height())));
    });
    connect(ui->CheckZalacznikDoWzoru, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::KolorCheck(ui->CheckZalacznikDoWzoru, z, Niebieski); });
    ui->ComboRodzaj->addItems(RodzajeStadaAiv());
    ui->ComboObecnosc->addItems(ObecnosciAiv());
    ui->ComboCelBadania->addItems(CeleBadaniaAiv());
    ui->ComboUzytkowosc->addItems(UzytkowosciAiv());
    // Enter moves on in the herd and count boxes; the owner, commune and GPS keep theirs.
    ZachowajEnter({ui->TextBudynkow, ui->TextWlasciciel, ui->TextGmina, ui->TextGPSszerokosc, ui->TextGPSdlugosc});

    // Loading: the year list of the Salmonella lookup; the two buttons without an action
    // here stay hidden until a background double click.
    lataRoku();
    ui->ComCelabT->hide();
    ui->ComWczytKolektor->hide();
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

FormPartiaAIV::~FormPartiaAIV() = default;

FormPartiaAIV* FormPartiaAIV::instancja() { return wspolne::InstancjaOkna<FormPartiaAIV>(); }

// The years of the working date down to 2015, newest first, the working year chosen.
void FormPartiaAIV::lataRoku() {
    ui->ComboRok->clear();
    const int rok = wspolne::DataRobocza().year();
    for (int r = rok; r >= 2015; --r) ui->ComboRok->addItem(QString::number(r));
    ui->ComboRok->setCurrentText(QString::number(rok));
}

// Consumed by the first activation after an opening: the collector button hidden, the
// material boxes given the base list. "&Mapa" keeps the place of the export button in
// voivodeship "16".
void FormPartiaAIV::przyOtwarciu() {
    ui->ComWczytKolektor->hide();
    for (int linia = 1; linia <= 3; ++linia)
        for (char k : {'A', 'B', 'C'}) WypelnijMaterialy(material(linia, k));
    miejsceEksportu();
}

// The collector button is usable only in the districts that have collectors.
bool FormPartiaAIV::kolektorDozwolony() const { return PowiatyKolektora.contains(kodAktywny().trimmed()); }

void FormPartiaAIV::otworzOknoProbek() { FormBadanieAIV::otworz(*this); }

// ================================================================== batch frame

QComboBox* FormPartiaAIV::material(int linia, char kolumna) const { return wspolne::MaterialRamki(this, linia, kolumna); }

void FormPartiaAIV::WypelnijMaterialy(QComboBox* c) {
    wspolne::ListaMaterialu(c, MaterialyAiv());
}

void FormPartiaAIV::DopasujMaterial(QComboBox* zrodlo, QComboBox* cel) {
    const QString m = zrodlo->currentText();
    // The target emptied first: emptying a B box refills its C box in turn.
    wspolne::ListaMaterialu(cel, MaterialyObok(m));
    cel->setVisible(true);
}

void FormPartiaAIV::wypelnijNowaPartie() {
    wspolne::NowaRamkaPartiiFermowej(this, *ui, QStringLiteral("AIV"), kodAktywny().trimmed(),
                                     EtykietaGlowna(QStringLiteral("LabelData")).trimmed(), wspolne::SeparatorLecznicy);
    ui->TextNrProbkiPIW->clear();
}

void FormPartiaAIV::wczytajPartie() {
    for (int linia = 1; linia <= 3; ++linia)
        for (char k : {'A', 'B', 'C'}) material(linia, k)->setCurrentText(QString());
    wspolne::WczytajRamkePartiiFermowej(this, *ui, *DataPartia, wspolne::SeparatorLecznicy);
    ui->TextNrProbkiPIW->setText(wspolne::TekstDoPola(DataPartia->pole(QStringLiteral("NrProbkiPIW"))));
    PokazNazwePowiatu();
}

DanePartiiAiv FormPartiaAIV::danePartii() const {
    DanePartiiAiv d;
    wspolne::CzytajRamkePartiiFermowej(this, *ui, d);
    d.nrProbkiPIW = ui->TextNrProbkiPIW->text();
    return d;
}

std::optional<qint64> FormPartiaAIV::zapiszDanePartii() {
    const DanePartiiAiv d = danePartii();
    if (odmowa(SprawdzPartieAiv(d, kodAktywny(), g().BazaStale))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartia)) return std::nullopt;
    const auto w = ZapiszPartieAiv(g().BazaProgramu, d, edytowanaPartia());
    ui->TextNrPartii->setText(QString::number(w.nr));
    return w.id;
}

void FormPartiaAIV::dataDoLab() {
    wspolne::DataDoLaboratorium(ui->TextDataDoLab, miejsceKalendarza(ui->TextDataDoLab, ui->ComDataDoLab), dataRobocza());
}

// ================================================================== farm frame

// A new farm: every box the save writes emptied; the year, the lookup options and the
// address copy keep what they showed.
void FormPartiaAIV::wyczyscSiedzibe() {
    wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr,
                          ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextOgolem,
                          ui->TextBudynkow, ui->TextBudynekNr, ui->TextWBudynku, ui->TextDoPobrania,
                          ui->TextGPSszerokosc, ui->TextGPSdlugosc, ui->TextDataZaladunku, ui->MaskEdBoxGodzZaladunku});
    wspolne::WyczyscPola({ui->TextUwagiG, ui->ComboRodzaj, ui->ComboObecnosc, ui->ComboCelBadania, ui->ComboUzytkowosc});
    ui->CheckZalacznikDoWzoru->setChecked(false);
}

// The frame from the current farm: all of it (an edit) or what another building of the
// same herd seat shares (a duplicate: herd seat, address, remarks, type, animals and
// buildings; no building, no count of it, no GPS position, presence, purpose or use, no
// loading date, no attachment).
void FormPartiaAIV::wczytajSiedzibe(bool kopia) {
    {
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        ui->TextNrGospodarstwa->setText(DataPartiaG->tekst(QStringLiteral("NrGospod")));
    }
    QList<wspolne::PoleSiedziby> pola = wspolne::AdresSiedzibySwin(*ui);
    pola += {{ui->ComboRodzaj, "Rodzaj"}, {ui->TextOgolem, "Ogolem"}, {ui->TextBudynkow, "Budynkow"}};
    wspolne::WczytajPola(pola, *DataPartiaG);
    wspolne::WczytajPola({{ui->TextBudynekNr, "BudynekNr"},
                          {ui->TextWBudynku, "WBudynku"},
                          {ui->TextDoPobrania, "DoPobrania"},
                          {ui->MaskEdBoxGodzZaladunku, "GodzZaladunku"},
                          {ui->ComboObecnosc, "Obecnosc"},
                          {ui->ComboCelBadania, "CelBadania"},
                          {ui->ComboUzytkowosc, "Uzytkowosc"},
                          {ui->TextGPSszerokosc, "GPSszerokosc"},
                          {ui->TextGPSdlugosc, "GPSdlugosc"}},
                         *DataPartiaG, kopia);
    ui->TextDataZaladunku->setText(kopia ? QString() : wData(DataPartiaG->pole(QStringLiteral("DataZaladunku"))));
    ui->CheckZalacznikDoWzoru->setChecked(!kopia && DataPartiaG->tekst(QStringLiteral("ZalacznikDoWzoru")) == QLatin1String("Tak"));
    wspolne::KolorCheck(ui->CheckZalacznikDoWzoru, ui->CheckZalacznikDoWzoru->isChecked(), Niebieski);
}

DaneSiedzibyAiv FormPartiaAIV::daneSiedziby() const {
    DaneSiedzibyAiv d;
    wspolne::CzytajSiedzibe(wspolne::PolaSiedzibyZ(*ui), d);
    d.gmina = ui->TextGmina->text();
    d.rodzaj = ui->ComboRodzaj->currentText();
    d.ogolem = ui->TextOgolem->text();
    d.budynkow = ui->TextBudynkow->text();
    d.budynekNr = ui->TextBudynekNr->text();
    d.wBudynku = ui->TextWBudynku->text();
    d.obecnosc = ui->ComboObecnosc->currentText();
    d.celBadania = ui->ComboCelBadania->currentText();
    d.uzytkowosc = ui->ComboUzytkowosc->currentText();
    d.dataZaladunku = ui->TextDataZaladunku->text();
    d.godzZaladunku = wspolne::GodzinaPola(ui->MaskEdBoxGodzZaladunku);
    d.gpsSzerokosc = ui->TextGPSszerokosc->text();
    d.gpsDlugosc = ui->TextGPSdlugosc->text();
    d.doPobrania = ui->TextDoPobrania->text();
    d.zalacznik = ui->CheckZalacznikDoWzoru->isChecked();
    return d;
}

std::optional<wspolne::WynikSiedziby> FormPartiaAIV::zapiszDaneSiedziby() {
    const DaneSiedzibyAiv d = daneSiedziby();
    if (odmowa(SprawdzSiedzibeAiv(d, kodAktywny()))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return std::nullopt;
    return ZapiszSiedzibeAiv(g().BazaProgramu, g().BazaStale, d, nrPartii(), nrSiedziby(), edytowanaSiedziba(),
                             sprawdzSiedzibe(d.nrGospod));
}

// "&Pobierz": the Salmonella registers of the chosen year first when asked for; a farm
// none of them knows goes on to the plan or the herd-seat register.
void FormPartiaAIV::pobierzSiedzibe() {
    if (ui->CheckPobierzPlanM->isChecked()) {
        const QString wni = ui->TextNrGospodarstwa->text();
        try {
            if (const auto f = SzukajWSalmonelli(wni, int(CalkowitaWpisana(ui->ComboRok->currentText(), Gramatyka::Przecinkowa).value_or(0)), kodAktywny().trimmed())) {
                ui->TextWlasciciel->setText(f->wlasciciel);
                ui->TextGmina->setText(f->gmina);
                ui->TextMiejscowoscPobr->setText(f->miejscowosc);
                ui->TextNrPosesja->setText(f->nrPosesja);
                ui->TextMiejscowoscPobr1->setText(f->miejscowosc1);
                ui->TextNrPosesja1->setText(f->nrPosesja1);
                return;
            }
        } catch (const Blad& b) {
            // An unreadable register stops the lookup, named; the frame stays as it was.
            PokazOstrzezenie(b.opis, QStringLiteral("POBIERANIE DANYCH"));
            return;
        }
        PokazInfo(KomunikatBrakuWSalmonelli(wni), QStringLiteral("INFORMACJA"));
    }
    wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("AIV"), QString(),
                             QString());
}

// ================================================================== print

void FormPartiaAIV::protokol() {
    drukujProtokol([this] {
        DrukujProtokolAiv(CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), DataPartia->tekst(QStringLiteral("Powiat")), this);
    });
}

}  // namespace tavrel::aiv
