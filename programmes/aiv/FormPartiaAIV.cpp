#include "programmes/aiv/FormPartiaAIV.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/aiv/FormBadanieAIV.h"
#include "programmes/aiv/partia_aiv.h"
#include "programmes/aiv/protokol_aiv.h"
#include "programmes/aiv/salmonella_aiv.h"
#include "programmes/aiv/siedziby_aiv.h"
#include "programmes/aiv/wymiana_aiv.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/naglowek_partii.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/ramka_partii_fermowej.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/partia_reguly.h"
#include "ui_FormPartiaAIV.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>

namespace tavrel::aiv {

using wspolne::Odmowa;

namespace {

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Usuwanie = QStringLiteral("USUWANIE!");
const QColor Niebieski(0, 0, 255);

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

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
    {"Liczba analiz PCR", "LiczbaAnalizPCR"},
    {"Numer próbek PIW", "NrProbkiPIW"},
    {"Uwagi", "Uwagi"}};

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
    {"Użytkowość", "Uzytkowosc"},
    {"Gmina", "Gmina"},
    {"Uwagi", "Uwagi"}};

// The districts whose collector button a background double click makes usable.
const QStringList PowiatyKolektora{"3001", "3002", "3005", "3006", "3007", "3008", "3009", "3010", "3011", "3013",
                                   "3014", "3015", "3016", "3018", "3019", "3020", "3021", "3022", "3023", "3024",
                                   "3025", "3026", "3029", "3030", "3031", "3064", "1603", "1609", "1661"};

}  // namespace

// ================================================================== window

FormPartiaAIV::FormPartiaAIV(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaAIV>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaAIV>() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaAIV"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnySiedzib, this);
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { OdswiezStada(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    WlaczEnterJakoTab(ui->FramePartia, {ui->ComboLecznica, ui->ComboUwagi});
    WlaczEnterJakoTab(ui->FrameSzukaj);
    ui->TextUwagi->installEventFilter(this);
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});

    menu1 = wspolne::MenuRamkiPartii(this, wspolne::PolaMenuPartiiZ(*ui), [] { slowniki::WybierzPIW(); },
                                     [this] { slowniki::WybierzLekarza(this); });

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &FormPartiaAIV::OtworzProbki);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaAIV::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &FormPartiaAIV::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaAIV::usunPartie);
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    connect(ui->ComMapa, &QPushButton::clicked, this, [this] { wspolne::PokazNaMapie(*DataPartiaG); });
    ui->ComMapa->setToolTip(QStringLiteral("Pokaż na mapie"));
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaAIV::drukuj);
    connect(ui->ComDrAuj, &QPushButton::clicked, this, &FormPartiaAIV::protokol);
    connect(ui->ComMail, &QPushButton::clicked, this, &FormPartiaAIV::plikMail);
    connect(ui->ComWczytWynik, &QPushButton::clicked, this, &FormPartiaAIV::wczytajWyniki);
    // The header of an order file into a new batch; saving it may read the rest.
    connect(ui->ComWczytPart, &QPushButton::clicked, this, [this] {
        auto pola = wspolne::PolaNaglowkaFermy(this, *ui);
        pola.append({QStringLiteral("NrProbkiPIW"), ui->TextNrProbkiPIW});
        wspolne::WczytajNaglowekPartii({this, ZnacznikPartiiAiv, &UkladNaglowkaAiv(), pola, ui->TextPowiat,
                                        ui->TextDataPobr, ui->CheckWczyt, ui->CheckNast, kodAktywny(), dataRobocza(),
                                        [this] { nowaPartia(); }, [this] { anulujPartie(); }, &TrybWczytania,
                                        &plikNaglowka});
    });
    connect(ui->ComPlik, &QPushButton::clicked, this, [this] {
        wspolne::ImportDoPartii p{ui->LabPartia, ui->TextNrPartiiG, ui->FrameCzekaj,
                                  [this](bool w) { Klawisze(w, false); }, {&TrybWczytania, &plikNaglowka},
                                  &UkladDuplikatowAiv(),
                                  [](const QStringList& linie, qint64 partia) {
                                      return WczytajPlikPartiiAiv(g().BazaProgramu, linie, partia);
                                  },
                                  [this](qint64 partiaG) {
                                      OdswiezStada();
                                      if (const int i = DataPartiaG->znajdz(QStringLiteral("PartiaG"), partiaG); i >= 0) {
                                          DataPartiaG->ustawPozycje(i);
                                          ZaznaczWiersz(ui->DBGridPartiaG);
                                      }
                                  }};
        wspolne::WczytajPlikDoPartii({this, DataPartia, DataPartiaG, ui->DBGridPartiaG}, p);
    });

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaAIV::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaAIV::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormPartiaAIV::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaAIV::anulujPartie);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartiaAIV::wybranaLecznica);
    connect(ui->ComboUwagi, &QComboBox::activated, this, &FormPartiaAIV::wybranaPodpowiedz);
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &FormPartiaAIV::dataPobrania);
    connect(ui->ComDataDoLab, &QPushButton::clicked, this, &FormPartiaAIV::dataDoLab);
    connect(ui->ComDataWyniki, &QPushButton::clicked, this, [this] {
        wspolne::WybierzDateDoPola(ui->TextDataWyniki, ui->ComDataWyniki->mapToGlobal(QPoint(0, ui->ComDataWyniki->height())));
        NastepnePole();
    });
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) { wspolne::KolorCheck(ui->CheckWyniki, z, Niebieski); });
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
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, [this] {
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    });
    wspolne::PolaczKopieAdresu(this, wspolne::PolaSiedzibyZ(*ui));
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaAIV::nowaSiedziba);
    connect(ui->ComDuplikujG, &QPushButton::clicked, this, &FormPartiaAIV::duplikujSiedzibe);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaAIV::edycjaSiedziby);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &FormPartiaAIV::zapiszSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, &FormPartiaAIV::pobierzSiedzibe);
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
    for (QWidget* w : {static_cast<QWidget*>(ui->TextNrGospodarstwa), static_cast<QWidget*>(ui->TextBudynkow),
                       static_cast<QWidget*>(ui->TextUwagiG)})
        w->installEventFilter(this);
    // Enter moves on in the herd and count boxes; the owner, commune and GPS keep theirs.
    WlaczEnterJakoTab(ui->FramePartiaG, {ui->TextBudynkow, ui->TextWlasciciel, ui->TextGmina, ui->TextGPSszerokosc,
                                         ui->TextGPSdlugosc});

    // Search frame: the bar code excludes the other criteria.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &FormPartiaAIV::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormPartiaAIV::zamknijSzukanie);
    connect(ui->ComDataPobrFrS, &QPushButton::clicked, this, [this] {
        ui->TextNrKolczykaS->clear();
        wspolne::DataSzukania(this, polaSzukania(), ui->LabData);
    });
    connect(ui->TextNrKolczykaS, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) return;
        ui->TextNrGosp->clear();
        ui->TextWlascicielS->clear();
        ui->LabelDataPobrFrS->clear();
    });
    for (QLineEdit* e : {ui->TextNrGosp, ui->TextWlascicielS})
        connect(e, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (!t.isEmpty()) ui->TextNrKolczykaS->clear();
        });

    // Loading: the year list of the Salmonella lookup; the two buttons without an action
    // here stay hidden until a background double click.
    lataRoku();
    ui->ComCelabT->hide();
    ui->ComWczytKolektor->hide();
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

FormPartiaAIV::~FormPartiaAIV() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaAIV* FormPartiaAIV::instancja() { return wspolne::InstancjaOkna<FormPartiaAIV>(); }

QString FormPartiaAIV::kodAktywny() const { return wspolne::KodAktywny(); }

QDate FormPartiaAIV::dataRobocza() const {
    if (const auto d = CzytajDate(ui->LabData->text().trimmed())) return *d;
    return wspolne::DataRobocza();
}

wspolne::SiatkiPartii FormPartiaAIV::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }
wspolne::PolaSzukania FormPartiaAIV::polaSzukania() const { return wspolne::PolaSzukaniaZ(*ui); }
wspolne::PolaSiedzibySwin FormPartiaAIV::polaSiedziby() const {
    return {ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
            ui->TextOgolem};
}

// The years of the working date down to 2015, newest first, the working year chosen.
void FormPartiaAIV::lataRoku() {
    ui->ComboRok->clear();
    const int rok = wspolne::DataRobocza().year();
    for (int r = rok; r >= 2015; --r) ui->ComboRok->addItem(QString::number(r));
    ui->ComboRok->setCurrentText(QString::number(rok));
}

void FormPartiaAIV::przygotuj(const QString& naglowek) {
    if (!naglowek.isEmpty()) ui->Label9->setText(naglowek);
    g().InicjujOkno = true;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabiNFO->clear();
    wspolne::OtworzListy(siatki(), &otwieranie, [this] { OdswiezStada(); });
}

bool FormPartiaAIV::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaAIV::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Consumed by the first activation after an opening: the collector button hidden, the
// material boxes given the base list; returning from a nested window repeats nothing.
// "&Mapa" keeps the place of the export button in voivodeship "16".
void FormPartiaAIV::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    g().InicjujOkno = false;
    ui->ComWczytKolektor->hide();
    for (int linia = 1; linia <= 3; ++linia)
        for (char k : {'A', 'B', 'C'}) WypelnijMaterialy(material(linia, k));
    QSizePolicy p = ui->ComCelabT->sizePolicy();
    p.setRetainSizeWhenHidden(wspolne::Wojewodztwo(kodAktywny()) == QLatin1String("16"));
    ui->ComCelabT->setSizePolicy(p);
}

void FormPartiaAIV::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                       ui->ComDrukuj, ui->ComPlik, ui->ComSzukaj, ui->ComEdytuj, ui->DBGridPartia, ui->DBGridPartiaG,
                       ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->ComDuplikujG, ui->CheckWczyt,
                       ui->ComWczytWynik, ui->ComWczytKolektor, ui->ComCelabT, ui->ComMapa},
                      Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void FormPartiaAIV::UstawNaglowekStad() {
    if (DataPartia->pusty()) return;
    ui->DBGridPartiaGCaption->setText(wspolne::NaglowekStad(DataPartia->tekst(QStringLiteral("Partia")), DataPartiaG->ile()));
}

void FormPartiaAIV::OdswiezStada() {
    if (DataPartia->pusty()) return;
    try {
        wspolne::PokazSiedzibyBiezacej(siatki(), ui->LabPartia);
        UstawNaglowekStad();
        ui->LabiNFO->clear();
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

void FormPartiaAIV::sortuj(bool siatkaPartii, int kolumna) {
    try {
        wspolne::SortujListe(siatki(), Sortowanie, siatkaPartii, kolumna);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

void FormPartiaAIV::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

void FormPartiaAIV::uklad() {
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    wspolne::UlozCzekajIWydruk(this, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void FormPartiaAIV::keyPressEvent(QKeyEvent* e) {
    if (wspolne::EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                        {ui->FramePartiaG, [this] { ui->ComAnulujFrNaPIW->click(); }},
                                        {ui->FrameSzukaj, [this] { zamknijSzukanie(); }}}))
        return;
    QDialog::keyPressEvent(e);
}

// A double click on the background shows or hides the collector button (usable only in
// the districts that have collectors) and, in voivodeship "16", the export button.
void FormPartiaAIV::mouseDoubleClickEvent(QMouseEvent* e) {
    if (childAt(e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    const QString kod = kodAktywny().trimmed();
    ui->ComWczytKolektor->setVisible(!ui->ComWczytKolektor->isVisibleTo(this));
    ui->ComWczytKolektor->setEnabled(PowiatyKolektora.contains(kod));
    if (wspolne::Wojewodztwo(kod) == QLatin1String("16")) ui->ComCelabT->setVisible(!ui->ComCelabT->isVisibleTo(this));
}

bool FormPartiaAIV::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (o == ui->TextNrGospodarstwa && typ == QEvent::FocusOut && ui->FramePartiaG->isVisible() &&
        wspolne::WyjscieWOknie(e)) {
        wspolne::SzukajNrGospod(polaSiedziby(), QStringLiteral("SWINIE"), wspolne::ZWierszaStadaCalosc);
        return false;
    }
    if (o == ui->TextBudynkow && ui->FramePartiaG->isVisible()) {
        if (const auto w = wspolne::ZdarzenieBudynkow(e, [this] { return jedenBudynek(); }, [this] { NastepnePole(); }))
            return *w;
    }
    const auto otworz = [this] {
        if (ui->DBGridPartia->isEnabled()) OtworzProbki();
    };
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, otworz)) return *w;
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagi)) return true;
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagiG)) return true;
    return QDialog::eventFilter(o, e);
}

void FormPartiaAIV::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }

void FormPartiaAIV::OtworzProbki() {
    if (DataPartiaG->pusty()) return;
    g().InicjujOkno = true;
    try {
        FormBadanieAIV::otworz(*this);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// ================================================================== batch frame

QComboBox* FormPartiaAIV::material(int linia, char kolumna) const { return wspolne::MaterialRamki(this, linia, kolumna); }

void FormPartiaAIV::WypelnijMaterialy(QComboBox* c) {
    c->clear();
    c->addItems(MaterialyAiv());
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

void FormPartiaAIV::DopasujMaterial(QComboBox* zrodlo, QComboBox* cel) {
    const QString m = zrodlo->currentText();
    // The target emptied first: emptying a B box refills its C box in turn.
    cel->clear();
    cel->addItems(MaterialyObok(m));
    cel->setCurrentIndex(-1);
    cel->setEditText(QString());
    cel->setVisible(true);
}

void FormPartiaAIV::nowaPartia() {
    try {
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybRamki = QStringLiteral("Dodaj");
        wspolne::NowaRamkaPartiiFermowej(this, *ui, QStringLiteral("AIV"), kodAktywny().trimmed(),
                                         EtykietaGlowna(QStringLiteral("LabelData")).trimmed(), serologia::SeparatorLecznicy);
        ui->TextNrProbkiPIW->clear();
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

void FormPartiaAIV::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        for (int linia = 1; linia <= 3; ++linia)
            for (char k : {'A', 'B', 'C'}) material(linia, k)->setCurrentText(QString());
        TrybRamki = QStringLiteral("Popraw");
        ui->TextNrPartii->setEnabled(false);
        ui->TextPowiat->setEnabled(false);
        Klawisze(false, false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();

        wspolne::WczytajRamkePartiiFermowej(this, *ui, *DataPartia, serologia::SeparatorLecznicy);
        ui->TextNrProbkiPIW->setText(wspolne::TekstDoPola(DataPartia->pole(QStringLiteral("NrProbkiPIW"))));
        PokazNazwePowiatu();
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DanePartiiAiv FormPartiaAIV::danePartii() const {
    DanePartiiAiv d;
    wspolne::CzytajRamkePartiiFermowej(this, *ui, d);
    d.nrProbkiPIW = ui->TextNrProbkiPIW->text();
    return d;
}

void FormPartiaAIV::zapiszPartie() {
    try {
        const DanePartiiAiv d = danePartii();
        if (const auto o = SprawdzPartieAiv(d, kodAktywny(), g().BazaStale)) return pokazOdmowe(*o);
        const auto w =
            ZapiszPartieAiv(g().BazaProgramu, d, NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        ui->TextNrPartii->setText(QString::number(w.nr));

        NowyWpis = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        wspolne::PokazZapisanaPartie({DataPartia, ui->DBGridPartia, ui->CheckNast, ui->CheckWczyt,
                                      [this] { OdswiezStada(); }, [this] { OtworzProbki(); },
                                      [this] { ui->ComPlik->click(); }},
                                     w.id, TrybRamki, TrybWczytania);
    } catch (const Blad&) {
        Klawisze(true, true);
        TrybRamki.clear();
        TrybWczytania.clear();
        PokazBlad(Powiadom);
    }
}

// "&Anuluj" writes nothing and ends the automatic sample edit that was asked for.
void FormPartiaAIV::anulujPartie() {
    ui->FramePartia->hide();
    ui->CheckNast->setChecked(false);
    TrybWczytania.clear();
    Klawisze(true, true);
}

void FormPartiaAIV::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    if (tekst.isEmpty()) return;
    const serologia::Lecznica l = serologia::RozbijLecznice(tekst);
    wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

void FormPartiaAIV::PokazNazwePowiatu() {
    try {
        ui->LabelNazPowiat->setText(wspolne::NazwaPowiatu(g().BazaStale, ui->TextPowiat->text()));
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

void FormPartiaAIV::dataPobrania() {
    wspolne::DataPobraniaWMiesiacu(ui->TextDataPobr, ui->ComDataPobr->mapToGlobal(QPoint(0, ui->ComDataPobr->height())),
                                   ui->LabData);
}

void FormPartiaAIV::dataDoLab() {
    wspolne::DataDoLaboratorium(ui->TextDataDoLab, ui->ComDataDoLab->mapToGlobal(QPoint(0, ui->ComDataDoLab->height())),
                                dataRobocza());
}

void FormPartiaAIV::wybranaPodpowiedz() {
    ui->TextUwagi->setPlainText(ui->ComboUwagi->currentText());
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboUwagi->setEditText(QString());
    ui->TextUwagi->setFocus();
    ui->TextUwagi->moveCursor(QTextCursor::End);
}

// ================================================================== farm frame

void FormPartiaAIV::pokazRamkeSiedziby(const QString& tytul) {
    Klawisze(false, false);
    wspolne::PokazRamke(ui->FramePartiaG, tytul);
    uklad();
}

// A new farm: every box the save writes emptied; the year, the lookup options and the
// address copy keep what they showed.
void FormPartiaAIV::nowaSiedziba() {
    if (DataPartia->pusty()) return;
    try {
        TrybRamki = QStringLiteral("Dodaj");
        pokazRamkeSiedziby(QStringLiteral("NOWA SIEDZIBA STADA"));
        {
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr,
                                  ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextOgolem,
                                  ui->TextBudynkow, ui->TextBudynekNr, ui->TextWBudynku, ui->TextDoPobrania,
                                  ui->TextGPSszerokosc, ui->TextGPSdlugosc, ui->TextDataZaladunku,
                                  ui->MaskEdBoxGodzZaladunku});
        }
        wspolne::WyczyscPola({ui->TextUwagiG, ui->ComboRodzaj, ui->ComboObecnosc, ui->ComboCelBadania,
                              ui->ComboUzytkowosc});
        ui->CheckZalacznikDoWzoru->setChecked(false);
        NowyWpis = true;
        ui->TextNrPartiiG->setText(QString::number(wspolne::ProponowanyNrSiedziby(g().BazaProgramu)));
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

// The frame from the current farm: all of it (an edit) or what another building of the
// same herd seat shares (a duplicate: no building, no count of it, no attachment).
void FormPartiaAIV::wczytajSiedzibe(bool kopia) {
    {
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        ui->TextNrGospodarstwa->setText(DataPartiaG->tekst(QStringLiteral("NrGospod")));
    }
    QList<wspolne::PoleSiedziby> pola = wspolne::AdresSiedzibySwin(*ui);
    pola += {{ui->ComboRodzaj, "Rodzaj"},
             {ui->TextOgolem, "Ogolem"},
             {ui->TextBudynkow, "Budynkow"},
             {ui->ComboObecnosc, "Obecnosc"},
             {ui->ComboCelBadania, "CelBadania"},
             {ui->ComboUzytkowosc, "Uzytkowosc"},
             {ui->TextGPSszerokosc, "GPSszerokosc"},
             {ui->TextGPSdlugosc, "GPSdlugosc"}};
    wspolne::WczytajPola(pola, *DataPartiaG);
    wspolne::WczytajPola({{ui->TextBudynekNr, "BudynekNr"}, {ui->TextWBudynku, "WBudynku"}, {ui->TextDoPobrania, "DoPobrania"},
                          {ui->MaskEdBoxGodzZaladunku, "GodzZaladunku"}},
                         *DataPartiaG, kopia);
    ui->TextDataZaladunku->setText(kopia ? QString() : wData(DataPartiaG->pole(QStringLiteral("DataZaladunku"))));
    ui->CheckZalacznikDoWzoru->setChecked(!kopia && DataPartiaG->tekst(QStringLiteral("ZalacznikDoWzoru")) == QLatin1String("Tak"));
    wspolne::KolorCheck(ui->CheckZalacznikDoWzoru, ui->CheckZalacznikDoWzoru->isChecked(), Niebieski);
}

void FormPartiaAIV::duplikujSiedzibe() {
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

void FormPartiaAIV::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybRamki = QStringLiteral("Popraw");
        g().KodWywolania = QStringLiteral("Popraw");
        NowyWpis = false;
        pokazRamkeSiedziby(QStringLiteral("EDYCJA SIEDZIBY STADA"));
        ui->TextNrPartiiG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
        wczytajSiedzibe(false);
        NrGospodPrzedEdycja = ui->TextNrGospodarstwa->text().trimmed();
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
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

void FormPartiaAIV::zapiszSiedzibe() {
    try {
        const DaneSiedzibyAiv d = daneSiedziby();
        if (const auto o = SprawdzSiedzibeAiv(d, kodAktywny())) return pokazOdmowe(*o);
        const bool sprawdz = NowyWpis || d.nrGospod.trimmed() != NrGospodPrzedEdycja;
        const std::optional<qint64> edytowany = NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
        const qint64 partia = DataPartia->pole(QStringLiteral("Partia")).toLongLong();
        const WynikSiedziby w = ZapiszSiedzibeAiv(g().BazaProgramu, g().BazaStale, d, partia,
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

// One building with birds: it is the sampled one and holds the whole flock; the focus
// stays in the box.
bool FormPartiaAIV::jedenBudynek() {
    if (!wspolne::JedenBudynek(ui->TextBudynkow->text(), ui->TextBudynekNr->text(), ui->TextWBudynku->text()))
        return false;
    ui->TextBudynekNr->setText(ui->TextBudynkow->text());
    ui->TextWBudynku->setText(ui->TextOgolem->text());
    return true;
}

// "&Pobierz": the Salmonella registers of the chosen year first when asked for; a farm
// none of them knows goes on to the plan or the herd-seat register.
void FormPartiaAIV::pobierzSiedzibe() {
    g().KodWywolania = QStringLiteral("AIV");
    if (ui->CheckPobierzPlanM->isChecked()) {
        const QString wni = ui->TextNrGospodarstwa->text();
        try {
            if (const auto f = SzukajWSalmonelli(wni, ui->ComboRok->currentText().toInt(), kodAktywny().trimmed())) {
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
    wspolne::PobierzSiedzibe(polaSiedziby(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("AIV"), QString(),
                             QString(), [] { serologia::PokazPlanBadan(); });
}

// ================================================================== search, deletion

void FormPartiaAIV::otworzSzukanie() {
    wspolne::PokazRamke(ui->FrameSzukaj);
    uklad();
    Klawisze(false, true);
    wspolne::WyczyscSzukanie(polaSzukania());
}

void FormPartiaAIV::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void FormPartiaAIV::szukaj() {
    using namespace wspolne;
    const KryteriaSzukania k = CzytajKryteria(polaSzukania());
    try {
        const auto r = SzukajZPytaniami(SzukanieAiv, k, kodAktywny(), dataRobocza().year(), dataRobocza());
        if (r.co == Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == Rozstrzygniecie::Pokaz) {
            PokazTrafienie(siatki(), ui->DBGridPartiaGCaption, r.trafienie.partia, r.trafienie.partiaG);
            ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
            zamknijSzukanie();
        } else if (r.co == Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad& b) {
        // A month file that cannot be read stops the search, named by its error.
        msg::ask({QStringLiteral("SZUKANIE!"), QStringLiteral("Nie można przeszukać bazy danych:\n") + b.opis,
                  msg::Icon::Warning});
    }
}

void FormPartiaAIV::usunPartie() {
    if (DataPartia->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), Usuwanie)) return;
    try {
        // Each farm once, with its own question; one kept keeps the batch. The last farm
        // takes the batch row with it in the same step.
        bool usunieta = false;
        wspolne::DlaKazdejSiedziby(DataPartiaG, [&] { usunieta = usunSiedzibe(DataPartia->id()) || usunieta; });
        if (!usunieta && !wspolne::PartiaMaSiedziby(DataPartia))
            usunieta = wspolne::UsunPartie(g().BazaProgramu, DataPartia->id(),
                                           DataPartia->pole(QStringLiteral("Partia")).toLongLong());
        if (usunieta) {
            wspolne::PoUsunieciuPartii(siatki(), ui->LabPartia);
            OdswiezStada();
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Usuwanie partii"));
    }
}

bool FormPartiaAIV::usunSiedzibe(std::optional<qint64> partia) {
    if (DataPartiaG->pusty()) return false;
    try {
        if (!wspolne::PotwierdzUsuniecieSiedziby(*DataPartia, *DataPartiaG)) return false;
        const qint64 partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
        const bool partiaUsunieta = wspolne::UsunSiedzibe(g().BazaProgramu, DataPartiaG->id(), partiaG, partia);
        DataPartiaG->odswiez();
        UstawNaglowekStad();
        return partiaUsunieta;
    } catch (const Blad&) {
        PokazBlad(Powiadom);
        return false;
    }
}

// ================================================================== print and file

void FormPartiaAIV::drukuj() {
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

void FormPartiaAIV::protokol() {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
    } else {
        try {
            DrukujProtokolAiv(ui->LabPartia->text().toLongLong(), DataPartia->tekst(QStringLiteral("Powiat")), this);
        } catch (const Blad&) {
            // The print choice stays open; the date label stays off.
            PokazBlad(QStringLiteral("Drukowanie"));
            Klawisze(true, false);
            return;
        }
    }
    drukuj();
}

// The declared sample count against the samples entered, then the order file and its mail
// to the laboratory's address of the institution record.
void FormPartiaAIV::plikMail() {
    const wspolne::OknoWymiany okno{this, DataPartia, DataPartiaG, ui->DBGridPartiaG};
    if (!DataPartiaG->pusty()) {
        try {
            DataPartiaG->ustawPozycje(0);
            if (wspolne::SprawdzIloscProbek(*DataPartia, g().BazaProgramu,
                                            QStringLiteral("Uzupełnij przed wysłaniem pliku!"), true) !=
                wspolne::IloscProbek::Dalej)
                return;
        } catch (const Blad& b) {
            return wymiana::PokazBladEksportu(b);
        }
    }
    wspolne::PlikPartiiDoWyslania p;
    p.nazwa = [](const sql::Row& partia, const QDate& robocza) {
        return NazwaPlikuPartiiAiv(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                   WersjaPliku());
    };
    p.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
        return LiniePlikuPartiiAiv(g().BazaProgramu, partia, siedziby);
    };
    p.temat = TematPlikuPartiiAiv;
    p.kolumnaAdresu = QStringLiteral("MailLabAIV");
    p.laboratorium = QStringLiteral("AIV");
    wspolne::ZapiszIWyslijPlikPartii(okno, dataRobocza(), p);
}

// The laboratory's PCR results into the samples. The button always asks for its file (a
// pending automatic load is for the order file, not this one). The whole file is one
// transaction, so a refusal or an error met anywhere in it writes nothing; every batch the
// file wrote is then examined and flagged, and a file whose herd numbers are all unknown
// ends without a message.
void FormPartiaAIV::wczytajWyniki() {
    if (DataPartia->pusty()) return;
    wymiana::PrzebiegImportu przebieg([this](bool w) { Klawisze(w, false); }, ui->FrameCzekaj);
    try {
        const auto plik = wspolne::WybierzPlikImportu(this);
        if (!plik) return TrybWczytania.clear();
        const QStringList linie = wymiana::CzytajLinie(*plik);
        const NaglowekWynikowAiv n = ZnajdzNaglowekWynikowAiv(linie);
        if (n.linia < 0) {
            TrybWczytania.clear();
            // The data ended at an empty line before any header: nothing read, nothing said.
            for (const QString& l : linie)
                if (l.trimmed().isEmpty()) return;
            return wymiana::PokazZlyFormat();
        }
        if (!wspolne::NaglowekWynikowPasuje(n.powiat, n.data, kodAktywny(), dataRobocza())) return TrybWczytania.clear();
        przebieg.pokazCzekanie();
        const wspolne::WynikiWProbkach w = wspolne::WczytajWynikiWProbkach(g().BazaProgramu, linie, n.linia + 1, UkladWynikowAiv());
        przebieg.ukryjCzekanie();
        for (const QString& u : w.uwagi) PokazInfo(u, QStringLiteral("INFORMACJA"));
        switch (w.koniec) {
        case wspolne::WynikiWProbkach::BrakSiedziby: return wspolne::PokazBrakSiedzibyWynikow();
        case wspolne::WynikiWProbkach::UszkodzonaLinia: return wspolne::PokazUszkodzonaLinieWynikow(w.partia);
        case wspolne::WynikiWProbkach::KoniecDanych: break;
        }
        for (qint64 partia : w.partie) oznaczPartie(partia, n);
    } catch (const Blad& b) {
        TrybWczytania.clear();
        przebieg.ukryjCzekanie();
        wymiana::PokazBladImportu(b, true);
    }
}

// The batch's results flag, dates and analysis count after its results were read.
void FormPartiaAIV::oznaczPartie(qint64 partia, const NaglowekWynikowAiv& n) {
    wspolne::OznaczPartiePoWynikach(
        *DataPartia, partia, kodAktywny(),
        [this] {
            ZaznaczWiersz(ui->DBGridPartia);
            OdswiezStada();
        },
        [](qint64 p) { return KompletWynikowAiv(g().BazaProgramu, p); },
        [&n](bool komplet, bool woj24, const std::optional<QDate>& nowaData) {
            return ZmianyPartiiPoWynikachAiv(komplet, n, woj24, nowaData);
        });
}

}  // namespace tavrel::aiv
