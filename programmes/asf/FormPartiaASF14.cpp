#include "programmes/asf/FormPartiaASF14.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/FormPartiaASF14Pliki.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/protokol_asf14.h"
#include "programmes/asf/siedziby_asf14.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/ramka_partii_fermowej.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/partia_reguly.h"
#include "ui_FormPartiaASF14.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>

namespace tavrel::asf {

using wspolne::Odmowa;

namespace {

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Usuwanie = QStringLiteral("USUWANIE!");
const QColor Niebieski(0, 0, 255);

// The month file holds no BadanieNr, Platne, NaUzdrowieniu, NazTkanka, Arch or Wprowadzal
// of the farm register: those columns are left out of the lists.
const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Ilość próbek", "IlProbek"},
    {"Oznaczenie", "Oznaczenie"},
    {"Wyniki", "Wyniki"},
    {"Data wpisu wyników", "DataWyniki"},
    {"Lecznica", "LECZNICA"},
    {"Lekarz", "LEKARZ"},
    {"Data pobrania", "DataPobr"},
    {"Data do laboratorium", "DataDoLab"},
    {"Data rozp. badania", "DataRozpBad"},
    {"Data zak. badania", "DataZakBad"},
    {"Liczba analiz PCR", "LiczbaAnalizPCR"},
    {"Liczba analiz ELISA", "LiczbaAnalizELISA"},
    {"Uwagi", "Uwagi"}};

// "Stan pogłowia" and "Liczba budynków" are shown twice, as the operators know the list.
const QList<ZrodloDanych::Kolumna> KolumnySiedzib{
    {"PartiaG", "PartiaG"},
    {"Partia", "Partia"},
    {"Nr siedziby stada", "NrGospod"},
    {"Właściciel", "Wlasciciel"},
    {"Miejscowość", "MiejscowoscPobr"},
    {"Ulica/Nr posesji", "NrPosesja"},
    {"Pobrano z budynku nr", "BudynekNr"},
    {"Liczba budynków", "Budynkow"},
    {"Stan pogłowia", "Ogolem"},
    {"Rodzaj stada", "Rodzaj"},
    {"Stan pogłowia", "Ogolem"},
    {"Liczba budynków", "Budynkow"},
    {"Gmina", "Gmina"},
    {"Uwagi", "Uwagi"}};

}  // namespace

// ================================================================== window

FormPartiaASF14::FormPartiaASF14(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaASF14>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaASF14>() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaASF14"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnySiedzib, this);
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { OdswiezStada(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    // Enter moves on; in the clinic and hint lists it chooses, in the remarks it breaks no line.
    WlaczEnterJakoTab(ui->FramePartia, {ui->ComboLecznica, ui->ComboUwagi});
    WlaczEnterJakoTab(ui->FrameSzukaj);
    ui->TextUwagi->installEventFilter(this);
    // The entry and search frames lie under the lists; Escape asks before dropping typed changes.
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});

    // The popup menu of the batch frame and the registers it opens.
    menu1 = wspolne::MenuRamkiPartii(this, wspolne::PolaMenuPartiiZ(*ui), [this] { rejestrPowiatow(); },
                                     [this] { rejestrLekarzy(); });

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &FormPartiaASF14::otworzProbki);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaASF14::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &FormPartiaASF14::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaASF14::usunPartie);
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    connect(ui->ComMapa, &QPushButton::clicked, this, &FormPartiaASF14::mapa);
    ui->ComMapa->setToolTip(QStringLiteral("Pokaż na mapie"));
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaASF14::drukuj);
    connect(ui->ComDrAuj, &QPushButton::clicked, this, &FormPartiaASF14::protokol);
    // The file side: the order file, the imports and the laboratory-system XML.
    PodlaczPlikiAsf14(*this);

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaASF14::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaASF14::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormPartiaASF14::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaASF14::anulujPartie);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartiaASF14::wybranaLecznica);
    connect(ui->ComboUwagi, &QComboBox::activated, this, &FormPartiaASF14::wybranaPodpowiedz);
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &FormPartiaASF14::dataPobrania);
    connect(ui->ComDataDoLab, &QPushButton::clicked, this, &FormPartiaASF14::dataDoLab);
    connect(ui->ComDataWyniki, &QPushButton::clicked, this, &FormPartiaASF14::dataWynikow);
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) {
        wspolne::KolorCheck(ui->CheckWyniki, z, Niebieski);
        if (z && ui->ComDataWyniki->isVisible()) ui->ComDataWyniki->setFocus();
    });
    ui->ComboObszarZagrozeniaTN->addItems(ObszaryZagrozenia());
    ui->ComboStrefaProgramu->addItems(StrefyProgramu());
    ui->ComboPobranoOd->addItems(PobranoOd());
    ui->ComboWarunki->addItems(WarunkiPrzechowywania());
    ui->ComboRodzajBadania->addItems(RodzajeBadania());
    ui->ComboLaboratorium->addItems(Laboratoria());
    for (int linia = 1; linia <= 3; ++linia) {
        material(linia, 'A')->addItems(wspolne::MaterialyA());
        const QStringList b{QStringLiteral("migdałki"), QStringLiteral("śledziona"), QStringLiteral("nerki"),
                            QStringLiteral("tkanka płucna"), QStringLiteral("szpik kostny")};
        material(linia, 'B')->addItems(b);
        material(linia, 'C')->addItems({QStringLiteral("żołądkowo wątrobowe"), QStringLiteral("nerkowe"),
                                        QStringLiteral("podżuchwowe"), QStringLiteral("przestrzeni międzygardłowej")});
        connect(material(linia, 'A'), &QComboBox::currentTextChanged, this, [this, linia] { wybranyMaterial(linia); });
    }

    // Farm frame.
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, [this] {
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    });
    wspolne::PolaczKopieAdresu(this, {ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextMiejscowoscPobr,
                                      ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, nullptr,
                                      ui->CheckWstawG});
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaASF14::nowaSiedziba);
    connect(ui->ComDuplikujG, &QPushButton::clicked, this, &FormPartiaASF14::duplikujSiedzibe);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaASF14::edycjaSiedziby);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &FormPartiaASF14::zapiszSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, [this] {
        // The monitoring plan only in voivodeship "14"; the window follows CheckPobierzPlan alone.
        const bool monitoring = ui->CheckPobierzPlanM->isChecked() && wojewodztwo() == QLatin1String("14");
        wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("ASF14"),
                                 monitoring ? QStringLiteral("Asf14M") : QString(), QStringLiteral("SWINIE"),
                                 [] { serologia::PokazPlanBadan(); });
    });
    connect(ui->OptionNormalne, &QRadioButton::toggled, this, [this](bool z) {
        if (z) wybranyTryb(QStringLiteral("Normalne"));
    });
    connect(ui->OptionIntensywne, &QRadioButton::toggled, this, [this](bool z) {
        if (z) wybranyTryb(QStringLiteral("Intensywne"));
    });
    connect(ui->OptionBrak, &QRadioButton::toggled, this, [this](bool z) {
        if (z) ui->TextDoPobrania->clear();
    });
    connect(ui->CheckZalacznikDoWzoru, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::KolorCheck(ui->CheckZalacznikDoWzoru, z, Niebieski); });
    ui->ComboRodzaj->addItems(wspolne::RodzajeStadaSwin());
    ui->ComboStatus->addItems(wspolne::StatusyStadaSwin());
    ui->ComboObecnosc->addItems(ObecnosciPosiadacza());
    ui->ComboCelBadania->addItems(CeleBadaniaFermy());
    ui->ComboObszarOdOgniskaTN->addItems(ObszaryOdOgniskaTN());
    ui->ComboObszarOdOgniska->addItems(ObszaryOdOgniska());
    for (QWidget* w : {static_cast<QWidget*>(ui->TextNrGospodarstwa), static_cast<QWidget*>(ui->TextBudynkow),
                       static_cast<QWidget*>(ui->TextUwagiG)})
        w->installEventFilter(this);
    // Enter moves on in the frame's boxes; the owner and the commune keep theirs.
    WlaczEnterJakoTab(ui->FramePartiaG, {ui->TextBudynkow, ui->TextWlasciciel, ui->TextGmina});

    // Search frame: the bar code excludes the other criteria.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &FormPartiaASF14::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormPartiaASF14::zamknijSzukanie);
    wspolne::PolaczSzukanie(this, polaSzukania(), ui->ComDataPobrFrS, ui->LabData);
    ladowanie();
}

FormPartiaASF14::~FormPartiaASF14() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaASF14* FormPartiaASF14::instancja() { return wspolne::InstancjaOkna<FormPartiaASF14>(); }

QString FormPartiaASF14::kodAktywny() const { return wspolne::KodAktywny(); }
QString FormPartiaASF14::wojewodztwo() const { return wspolne::Wojewodztwo(kodAktywny()); }

QDate FormPartiaASF14::dataRobocza() const {
    if (const auto d = CzytajDate(ui->LabData->text().trimmed())) return *d;
    return wspolne::DataRobocza();
}

wspolne::SiatkiPartii FormPartiaASF14::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }
wspolne::PolaSzukania FormPartiaASF14::polaSzukania() const { return wspolne::PolaSzukaniaZ(*ui); }
wspolne::PolaSiedzibySwin FormPartiaASF14::polaSwin() const {
    return {ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
            ui->TextOgolem};
}

// Loading: the plan option; the export button stays hidden until a background double click.
void FormPartiaASF14::ladowanie() {
    try {
        wspolne::UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    ui->ComCelabT->hide();
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

void FormPartiaASF14::przygotuj() {
    g().InicjujOkno = true;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    wspolne::OtworzListy(siatki(), &otwieranie, [this] { OdswiezStada(); });
}

bool FormPartiaASF14::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaASF14::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Consumed by the first activation after an opening; returning from a nested window does
// not repeat it. "&Mapa" keeps the place of the export button in district "16".
void FormPartiaASF14::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    g().InicjujOkno = false;
    QSizePolicy p = ui->ComCelabT->sizePolicy();
    p.setRetainSizeWhenHidden(wojewodztwo() == QLatin1String("16"));
    ui->ComCelabT->setSizePolicy(p);
}

void FormPartiaASF14::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                       ui->ComDrukuj, ui->ComPlik, ui->ComSzukaj, ui->ComEdytuj, ui->DBGridPartia, ui->DBGridPartiaG,
                       ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->ComDuplikujG, ui->CheckWczyt,
                       ui->ComWczytWynik, ui->ComCelabT, ui->ComMapa},
                      Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void FormPartiaASF14::UstawNaglowekStad() {
    if (DataPartia->pusty()) return;
    ui->DBGridPartiaGCaption->setText(wspolne::NaglowekStad(DataPartia->tekst(QStringLiteral("Partia")), DataPartiaG->ile()));
}

void FormPartiaASF14::OdswiezStada() {
    if (DataPartia->pusty()) return;
    try {
        wspolne::PokazSiedzibyBiezacej(siatki(), ui->LabPartia);
        UstawNaglowekStad();
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

void FormPartiaASF14::sortuj(bool siatkaPartii, int kolumna) { wspolne::SortujListe(siatki(), Sortowanie, siatkaPartii, kolumna); }

void FormPartiaASF14::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// The entry and search frames lie under the lists, the waiting frame centred; the print
// choice at the left of "D&rukuj", level with its bottom.
void FormPartiaASF14::uklad() {
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    wspolne::UlozCzekajIWydruk(this, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void FormPartiaASF14::keyPressEvent(QKeyEvent* e) {
    if (wspolne::EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                        {ui->FramePartiaG, [this] { ui->ComAnulujFrNaPIW->click(); }},
                                        {ui->FrameSzukaj, [this] { zamknijSzukanie(); }}}))
        return;
    QDialog::keyPressEvent(e);
}

// A double click on the background shows or hides the export button in district "16".
void FormPartiaASF14::mouseDoubleClickEvent(QMouseEvent* e) {
    if (childAt(e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    if (wojewodztwo() == QLatin1String("16")) ui->ComCelabT->setVisible(!ui->ComCelabT->isVisibleTo(this));
}

bool FormPartiaASF14::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (o == ui->TextNrGospodarstwa && typ == QEvent::FocusOut && ui->FramePartiaG->isVisible() &&
        wspolne::WyjscieWOknie(e)) {
        wspolne::SzukajNrGospod(polaSwin(), QStringLiteral("SWINIE"), wspolne::ZWierszaStadaCalosc);
        return false;
    }
    if (o == ui->TextBudynkow && ui->FramePartiaG->isVisible()) {
        if (const auto w = wspolne::ZdarzenieBudynkow(e, [this] { return jedenBudynek(); }, [this] { NastepnePole(); }))
            return *w;
    }
    // The batch grid stays behind the frames that lie over it.
    const auto otworz = [this] {
        if (ui->DBGridPartia->isEnabled()) otworzProbki();
    };
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, otworz)) return *w;
    // The remarks stay on one line, the caret at their end.
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagi)) return true;
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagiG)) return true;
    return QDialog::eventFilter(o, e);
}

void FormPartiaASF14::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }

// The samples of the current farm; nothing when the batch has no farm.
void FormPartiaASF14::otworzProbki() {
    if (DataPartiaG->pusty()) return;
    g().InicjujOkno = true;
    try {
        FormBadanieASF14::otworz(*this);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// ================================================================== batch frame

QComboBox* FormPartiaASF14::material(int linia, char kolumna) const { return wspolne::MaterialRamki(this, linia, kolumna); }

// A material chosen in line A: its details emptied, shown or hidden, listed when detailed.
void FormPartiaASF14::wybranyMaterial(int linia) {
    const wspolne::ListyMaterialu l = wspolne::ListyDlaMaterialu(material(linia, 'A')->currentText());
    for (char k : {'B', 'C'}) {
        QComboBox* c = material(linia, k);
        if (l.pozycjeB) {
            c->clear();
            if (k == 'B') c->addItems(*l.pozycjeB);
        }
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        c->setVisible(l.widoczne);
    }
}

void FormPartiaASF14::nowaPartia() {
    try {
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");

        wspolne::NowaRamkaPartiiFermowej(this, *ui, QStringLiteral("ASF"), kodAktywny().trimmed(),
                                         EtykietaGlowna(QStringLiteral("LabelData")).trimmed(), serologia::SeparatorLecznicy);
        ui->TextLiczbaAnalizELISA->clear();
        NowyWpis = true;
        ui->CheckNast->setEnabled(true);
        ui->TextNrPartii->setText(QString::number(wspolne::ProponowanyNrPartii(g().BazaProgramu)));
        ui->TextNrPartii->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        ui->CheckNast->setEnabled(true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaASF14::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        for (int linia = 1; linia <= 3; ++linia)
            for (char k : {'A', 'B', 'C'}) material(linia, k)->setCurrentText(QString());
        TrybEdycji = QStringLiteral("Popraw");
        ui->TextNrPartii->setEnabled(false);
        ui->TextPowiat->setEnabled(false);
        Klawisze(false, false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();

        wspolne::WczytajRamkePartiiFermowej(this, *ui, *DataPartia, serologia::SeparatorLecznicy);
        PokazNazwePowiatu();
        ui->TextLiczbaAnalizELISA->setText(wspolne::TekstDoPola(DataPartia->pole(QStringLiteral("LiczbaAnalizELISA"))));
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DanePartiiAsf14 FormPartiaASF14::danePartii() const {
    DanePartiiAsf14 d;
    wspolne::CzytajRamkePartiiFermowej(this, *ui, d);
    d.zlecenie.liczbaELISA = ui->TextLiczbaAnalizELISA->text();
    return d;
}

void FormPartiaASF14::zapiszPartie() {
    try {
        const DanePartiiAsf14 d = danePartii();
        if (const auto o = SprawdzPartieAsf14(d, kodAktywny(), g().BazaStale)) return pokazOdmowe(*o);
        const WynikPartiiAsf14 w =
            ZapiszPartieAsf14(g().BazaProgramu, d, NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        ui->TextNrPartii->setText(QString::number(w.nr));

        NowyWpis = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        wspolne::PokazZapisanaPartie({DataPartia, ui->DBGridPartia, ui->CheckNast, ui->CheckWczyt,
                                      [this] { OdswiezStada(); }, [this] { otworzProbki(); },
                                      [this] { ui->ComPlik->click(); }},
                                     w.id, TrybEdycji, TrybWczytania);
    } catch (const Blad&) {
        // Nothing was written: the frame stays open with what was typed.
        Klawisze(true, true);
        TrybEdycji.clear();
        TrybWczytania.clear();
        PokazBlad(Powiadom);
    }
}

void FormPartiaASF14::anulujPartie() {
    ui->FramePartia->hide();
    ui->CheckNast->setChecked(false);
    // A batch begun from a file header and then given up takes no file later.
    TrybWczytania.clear();
    Klawisze(true, true);
}

void FormPartiaASF14::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    if (tekst.isEmpty()) return;
    const serologia::Lecznica l = serologia::RozbijLecznice(tekst);
    wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

void FormPartiaASF14::rejestrLekarzy() { slowniki::WybierzLekarza(this); }

void FormPartiaASF14::rejestrPowiatow() { slowniki::WybierzPIW(); }

void FormPartiaASF14::PokazNazwePowiatu() {
    try {
        ui->LabelNazPowiat->setText(wspolne::NazwaPowiatu(g().BazaStale, ui->TextPowiat->text()));
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

void FormPartiaASF14::dataPobrania() {
    wspolne::DataPobraniaWMiesiacu(ui->TextDataPobr,
                                   ui->FramePartia->mapToGlobal(QPoint(ui->TextDataPobr->x(),
                                                                       ui->ComDataPobr->y() + 2 * ui->ComDataPobr->height())),
                                   ui->LabData);
}

void FormPartiaASF14::dataDoLab() {
    wspolne::DataDoLaboratorium(ui->TextDataDoLab,
                                ui->FramePartia->mapToGlobal(QPoint(ui->TextDataDoLab->x(),
                                                                    ui->ComDataDoLab->y() + 2 * ui->ComDataDoLab->height())),
                                dataRobocza());
}

void FormPartiaASF14::dataWynikow() {
    wspolne::WybierzDateDoPola(ui->TextDataWyniki,
                               ui->FramePartia->mapToGlobal(QPoint(
                                   ui->TextDataWyniki->x(), ui->ComDataWyniki->y() + 2 * ui->ComDataWyniki->height())));
    NastepnePole();
}

void FormPartiaASF14::wybranaPodpowiedz() { wspolne::PodpowiedzDoUwag(ui->ComboUwagi, ui->TextUwagi); }

// ================================================================== farm frame

void FormPartiaASF14::pokazRamkeSiedziby(const QString& tytul) {
    Klawisze(false, false);
    wspolne::PokazRamke(ui->FramePartiaG, tytul);
    uklad();
}

void FormPartiaASF14::wybranyTryb(const QString& tryb) {
    if (const auto n = wspolne::DoPobraniaPoWyborze(ui->TextOgolem->text(), tryb)) ui->TextDoPobrania->setText(*n);
}

void FormPartiaASF14::nowaSiedziba() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Dodaj");
        pokazRamkeSiedziby(QStringLiteral("NOWA SIEDZIBA STADA"));
        {
            // Filling the frame is no departure from the herd-number box.
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr,
                                  ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextOgolem,
                                  ui->TextBudynkow, ui->TextBudynekNr, ui->TextWBudynku, ui->TextTucznikow,
                                  ui->TextLoch, ui->TextKnurow, ui->TextProsiat, ui->TextWarchlakow,
                                  ui->TextDoPobrania});
        }
        wspolne::WyczyscPola({ui->TextUwagiG, ui->ComboRodzaj, ui->ComboStatus, ui->ComboObecnosc,
                              ui->ComboCelBadania, ui->ComboObszarOdOgniskaTN, ui->ComboObszarOdOgniska});
        ui->OptionBrak->setChecked(true);
        ui->TextDoPobrania->clear();
        ui->CheckZalacznikDoWzoru->setChecked(false);
        NowyWpis = true;
        StaryNrGospodarstwa.clear();
        ui->TextNrPartiiG->setText(QString::number(wspolne::ProponowanyNrSiedziby(g().BazaProgramu)));
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

// The frame from the current farm: all of it (an edit) or what another building of the
// same herd seat shares (a duplicate: no building, no counts of it, mode "Brak").
void FormPartiaASF14::wczytajSiedzibe(bool kopia) {
    auto t = [this](const char* n) { return DataPartiaG->tekst(QString::fromLatin1(n)); };
    {
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        ui->TextNrGospodarstwa->setText(t("NrGospod"));
    }
    QList<wspolne::PoleSiedziby> pola = wspolne::AdresSiedzibySwin(*ui);
    pola += {{ui->ComboRodzaj, "Rodzaj"},
             {ui->ComboStatus, "Status"},
             {ui->TextOgolem, "Ogolem"},
             {ui->TextBudynkow, "Budynkow"},
             {ui->ComboObecnosc, "Obecnosc"},
             {ui->ComboCelBadania, "CelBadania"},
             {ui->ComboObszarOdOgniskaTN, "ObszarOdOgniskaTN"},
             {ui->ComboObszarOdOgniska, "ObszarOdOgniska"}};
    wspolne::WczytajPola(pola, *DataPartiaG);
    wspolne::WczytajPola({{ui->TextBudynekNr, "BudynekNr"},
                          {ui->TextWBudynku, "WBudynku"},
                          {ui->TextTucznikow, "Tucznikow"},
                          {ui->TextLoch, "Loch"},
                          {ui->TextKnurow, "Knurow"},
                          {ui->TextProsiat, "Prosiat"},
                          {ui->TextWarchlakow, "Warchlakow"}},
                         *DataPartiaG, kopia);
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
        if (tryb == QString::fromLatin1(p.tryb)) findChild<QRadioButton*>(QString::fromLatin1(p.opcja))->setChecked(true);
    ui->TextDoPobrania->setText(t("DoPobrania"));
    ui->CheckZalacznikDoWzoru->setChecked(t("ZalacznikDoWzoru") == QLatin1String("Tak"));
    wspolne::KolorCheck(ui->CheckZalacznikDoWzoru, ui->CheckZalacznikDoWzoru->isChecked(), Niebieski);
}

void FormPartiaASF14::duplikujSiedzibe() {
    if (DataPartiaG->pusty()) return;
    nowaSiedziba();
    if (!ui->FramePartiaG->isVisible()) return;
    try {
        wczytajSiedzibe(true);
        ui->TextBudynekNr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void FormPartiaASF14::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        g().KodWywolania = QStringLiteral("Popraw");
        NowyWpis = false;
        pokazRamkeSiedziby(QStringLiteral("EDYCJA SIEDZIBY STADA"));
        ui->TextNrPartiiG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
        wczytajSiedzibe(false);
        StaryNrGospodarstwa = ui->TextNrGospodarstwa->text().trimmed();
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DaneSiedzibyAsf14 FormPartiaASF14::daneSiedziby() const {
    DaneSiedzibyAsf14 d;
    wspolne::CzytajSiedzibeSwin(*ui, d);
    d.liczby = {ui->TextOgolem->text(),  ui->TextWBudynku->text(), ui->TextTucznikow->text(),  ui->TextLoch->text(),
                ui->TextKnurow->text(),  ui->TextProsiat->text(),  ui->TextWarchlakow->text()};
    d.obecnosc = ui->ComboObecnosc->currentText();
    d.celBadania = ui->ComboCelBadania->currentText();
    d.obszarTN = ui->ComboObszarOdOgniskaTN->currentText();
    d.obszar = ui->ComboObszarOdOgniska->currentText();
    for (const TrybProbkobrania& p : TrybyProbkobrania)
        if (findChild<QRadioButton*>(QString::fromLatin1(p.opcja))->isChecked()) d.probkobranie = QString::fromLatin1(p.tryb);
    d.doPobrania = ui->TextDoPobrania->text();
    d.zalacznik = ui->CheckZalacznikDoWzoru->isChecked();
    return d;
}

void FormPartiaASF14::zapiszSiedzibe() {
    try {
        const DaneSiedzibyAsf14 d = daneSiedziby();
        if (const auto o = SprawdzSiedzibeAsf14(d, kodAktywny())) return pokazOdmowe(*o);
        // A new farm, or an edit that moved to another herd number, is compared with the
        // other farms of the batch.
        const bool sprawdz = NowyWpis || d.nrGospod.trimmed() != StaryNrGospodarstwa;
        const std::optional<qint64> edytowany = NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
        const qint64 partia = DataPartia->pole(QStringLiteral("Partia")).toLongLong();
        const WynikSiedziby w = ZapiszSiedzibeAsf14(g().BazaProgramu, g().BazaStale, d, partia,
                                                    ui->TextNrPartiiG->text().toLongLong(), edytowany, sprawdz);
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        if (NowyWpis) ui->TextNrPartiiG->setText(QString::number(w.partiaG));
        DataPartiaG->odswiez(w.id);
        ZaznaczWiersz(ui->DBGridPartiaG);
        UstawNaglowekStad();
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

// One building with pigs: it is the sampled one and holds the whole herd.
bool FormPartiaASF14::jedenBudynek() {
    if (!wspolne::JedenBudynek(ui->TextBudynkow->text(), ui->TextBudynekNr->text(), ui->TextWBudynku->text()))
        return false;
    ui->TextBudynekNr->setText(ui->TextBudynkow->text());
    ui->TextWBudynku->setText(ui->TextOgolem->text());
    ui->TextTucznikow->setFocus();
    return true;
}

// ================================================================== search, deletion, map

void FormPartiaASF14::otworzSzukanie() {
    wspolne::PokazRamke(ui->FrameSzukaj);
    uklad();
    Klawisze(false, true);
    wspolne::WyczyscSzukanie(polaSzukania());
    ui->TextNrGosp->end(false);
}

void FormPartiaASF14::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void FormPartiaASF14::szukaj() {
    using namespace wspolne;
    const KryteriaSzukania k = CzytajKryteria(polaSzukania());
    try {
        const auto r = SzukajZPytaniami(SzukanieAsf14, k, kodAktywny(), dataRobocza().year(), dataRobocza());
        if (r.co == Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == Rozstrzygniecie::Pokaz) zaznaczTrafienie(r.trafienie);
        else if (r.co == Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad& b) {
        // A month file that cannot be read stops the search, named by its error.
        msg::ask({QStringLiteral("SZUKANIE!"),
                  QStringLiteral("Nie można przeszukać bazy danych:\n") + b.opis, msg::Icon::Warning});
    }
}

void FormPartiaASF14::zaznaczTrafienie(const wspolne::Trafienie& t) {
    wspolne::PokazTrafienie(siatki(), ui->DBGridPartiaGCaption, t.partia, t.partiaG);
    ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
    zamknijSzukanie();
}

void FormPartiaASF14::usunPartie() {
    wspolne::UsunBiezacaPartie(
        siatki(), ui->LabPartia, [this](qint64 partia) { return usunSiedzibe(partia); }, [this] { OdswiezStada(); });
}

// The current herd seat with its samples after the question; with `partia` (the batch
// delete) the batch row goes too when this was its last herd seat: whether it went.
bool FormPartiaASF14::usunSiedzibe(std::optional<qint64> partia) {
    const bool partiaUsunieta = wspolne::UsunBiezacaSiedzibe(siatki(), partia);
    UstawNaglowekStad();
    return partiaUsunieta;
}

void FormPartiaASF14::mapa() { wspolne::PokazNaMapie(*DataPartiaG); }

QString FormPartiaASF14::PlecCLab(const QString& plec) {
    static const QStringList samice{QStringLiteral("krowa"), QStringLiteral("jałówka"), QStringLiteral("owca"),
                                    QStringLiteral("koza"),  QStringLiteral("klacz"),   QStringLiteral("suka"),
                                    QStringLiteral("kotka"), QStringLiteral("samica"),  QStringLiteral("locha"),
                                    QStringLiteral("prosię")};
    return samice.contains(plec.toLower()) ? QStringLiteral("272001") : QStringLiteral("271001");
}

// ================================================================== print

// The print choice opened or closed; only "D&rukuj" stays usable while it is open.
void FormPartiaASF14::drukuj() {
    if (DataPartiaG->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    ui->LabPartiaG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
    if (ui->FrameWynik->isVisible()) {
        ui->FrameWynik->hide();
        Klawisze(true, true);
    } else {
        uklad();
        ui->FrameWynik->show();
        ui->FrameWynik->raise();
        Klawisze(false, true);
        ui->ComDrukuj->setEnabled(true);
    }
}

void FormPartiaASF14::protokol() {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
    } else {
        try {
            DrukujProtokolAsf14(ui->LabPartia->text().toLongLong(), DataPartia->tekst(QStringLiteral("Powiat")), this);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Drukowanie"));
            Klawisze(true, false);
            return;
        }
    }
    drukuj();
}

}  // namespace tavrel::asf
