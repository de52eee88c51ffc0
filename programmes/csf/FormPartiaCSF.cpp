#include "programmes/csf/FormPartiaCSF.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/csf/FormBadanieCSF.h"
#include "programmes/csf/FormPartiaCSFPliki.h"
#include "programmes/csf/partia_csf.h"
#include "programmes/csf/protokol_csf.h"
#include "programmes/csf/siedziby_csf.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/partia_reguly.h"
#include "ui_FormPartiaCSF.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>

namespace tavrel::csf {

using wspolne::Odmowa;

namespace {

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Usuwanie = QStringLiteral("USUWANIE!");
const QString Uzdrowienie = QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU");
const QColor Niebieski(0, 0, 255);

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},           {"Ilość próbek", "IlProbek"}, {"Oznaczenie", "Oznaczenie"},
    {"Wyniki", "Wyniki"},           {"Data wpisu wyników", "DataWyniki"}, {"Lecznica", "LECZNICA"},
    {"Lekarz", "LEKARZ"},           {"Data pobrania", "DataPobr"}, {"Nazwa tkanki", "NazTkanka"},
    {"Uwagi", "Uwagi"}};

const QList<ZrodloDanych::Kolumna> KolumnySiedzib{{"Nr siedziby stada", "NrGospod"},
                                                  {"Właściciel", "Wlasciciel"},
                                                  {"Miejscowość", "MiejscowoscPobr"},
                                                  {"Ulica/Nr posesji", "NrPosesja"},
                                                  {"Uwagi", "Uwagi"}};

// The first year of the sampling plans the herd-seat frame offers.
constexpr int PierwszyRokPlanu = 2008;

}  // namespace

// ================================================================== window

FormPartiaCSF::FormPartiaCSF(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaCSF>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaCSF>() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaCSF"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnySiedzib, this);
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { OdswiezStada(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    // Enter moves on in the numbers, the district and the addresses; the remarks keep their
    // text on Enter.
    WlaczEnterJakoTab(ui->FramePartia, {ui->ComboLecznica, ui->ComboUwagi, ui->ComboCSF});
    WlaczEnterJakoTab(ui->FrameSzukaj);
    ui->TextUwagi->installEventFilter(this);
    ui->TextUwagiG->installEventFilter(this);
    ui->TextNrGospodarstwa->installEventFilter(this);
    WlaczEnterJakoTab(ui->FramePartiaG, {ui->TextWlasciciel});
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});

    menu1 = wspolne::MenuRamkiPartii(this, wspolne::PolaMenuPartiiZ(*ui), [this] { rejestrPowiatow(); },
                                     [this] { rejestrLekarzy(); });

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &FormPartiaCSF::otworzProbki);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaCSF::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &FormPartiaCSF::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaCSF::usunPartie);
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaCSF::drukuj);
    connect(ui->ComDrCSF, &QPushButton::clicked, this, &FormPartiaCSF::protokol);
    // The file side: the order file, the imports and the results.
    PodlaczPlikiCsf(*this);

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaCSF::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaCSF::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormPartiaCSF::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaCSF::anulujPartie);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartiaCSF::wybranaLecznica);
    connect(ui->ComboUwagi, &QComboBox::activated, this, &FormPartiaCSF::wybranaPodpowiedz);
    connect(ui->ComboCSF, &QComboBox::activated, this, [this] { ui->ComZapiszFr->setFocus(); });
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &FormPartiaCSF::dataPobrania);
    connect(ui->ComDataWyniki, &QPushButton::clicked, this, &FormPartiaCSF::dataWynikow);
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) { wspolne::KolorCheck(ui->CheckWyniki, z, Niebieski); });
    ui->ComboCSF->clear();
    ui->ComboCSF->addItems(ZwierzetaCsf());
    ui->ComboCSF->setCurrentIndex(-1);

    // Herd-seat frame.
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, [this] {
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    });
    wspolne::PolaczKopieAdresu(this, wspolne::PolaSiedzibyZ(*ui));
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaCSF::nowaSiedziba);
    connect(ui->ComDuplikujG, &QPushButton::clicked, this, &FormPartiaCSF::duplikujSiedzibe);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaCSF::edycjaSiedziby);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &FormPartiaCSF::zapiszSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, [this] {
        wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("CSF"), QString(),
                                 QStringLiteral("SWINIE"), [] { serologia::PokazPlanBadan(); });
    });

    // Search frame: the bar code excludes the other criteria.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &FormPartiaCSF::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormPartiaCSF::zamknijSzukanie);
    wspolne::PolaczSzukanie(this, polaSzukania(), ui->ComDataPobrFrS, ui->LabData);
    ladowanie();
}

FormPartiaCSF::~FormPartiaCSF() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaCSF* FormPartiaCSF::instancja() { return wspolne::InstancjaOkna<FormPartiaCSF>(); }

QString FormPartiaCSF::kodAktywny() const { return wspolne::KodAktywny(); }
QString FormPartiaCSF::wojewodztwo() const { return wspolne::Wojewodztwo(kodAktywny()); }

QDate FormPartiaCSF::dataRobocza() const {
    if (const auto d = CzytajDate(ui->LabData->text().trimmed())) return *d;
    return wspolne::DataRobocza();
}

wspolne::SiatkiPartii FormPartiaCSF::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }
wspolne::PolaSzukania FormPartiaCSF::polaSzukania() const { return wspolne::PolaSzukaniaZ(*ui); }
wspolne::PolaSiedzibySwin FormPartiaCSF::polaSwin() const {
    // The frame has no commune box: the lookup's commune is not shown.
    return {ui->TextNrGospodarstwa, ui->TextWlasciciel, nullptr, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
            ui->ComZapiszFrNaPIW};
}

// Loading: the plan option and the plan years, the batch remark hints.
void FormPartiaCSF::ladowanie() {
    try {
        wspolne::UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    ui->ComboRok->clear();
    for (int rok = wspolne::DataRobocza().year(); rok >= PierwszyRokPlanu; --rok) ui->ComboRok->addItem(QString::number(rok));
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

void FormPartiaCSF::przygotuj() {
    g().InicjujOkno = true;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabiNFO->clear();
    wspolne::OtworzListy(siatki(), &otwieranie, [this] { OdswiezStada(); });
}

bool FormPartiaCSF::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaCSF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Consumed by the first activation after an opening: the collector buttons hidden again,
// the material list read anew. Returning from a nested window does not repeat it.
void FormPartiaCSF::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    ui->ComWczytKolektor->hide();
    ui->ComPlikKolektor->hide();
    try {
        WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                      QString(), QString());
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    g().InicjujOkno = false;
}

void FormPartiaCSF::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                       ui->ComDrukuj, ui->ComPlik, ui->ComSzukaj, ui->ComEdytuj, ui->DBGridPartia, ui->DBGridPartiaG,
                       ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->ComDuplikujG, ui->CheckWczyt,
                       ui->ComWczytWynik, ui->ComWczytKolektor, ui->ComPlikKolektor, ui->ComCelabT},
                      Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void FormPartiaCSF::UstawNaglowekStad() {
    if (DataPartia->pusty()) return;
    ui->DBGridPartiaGCaption->setText(wspolne::NaglowekStad(DataPartia->tekst(QStringLiteral("Partia")), DataPartiaG->ile()));
}

void FormPartiaCSF::OdswiezStada() {
    if (DataPartia->pusty()) return;
    try {
        wspolne::PokazSiedzibyBiezacej(siatki(), ui->LabPartia);
        UstawNaglowekStad();
        ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie
                                                                                                       : QString());
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

void FormPartiaCSF::sortuj(bool siatkaPartii, int kolumna) { wspolne::SortujListe(siatki(), Sortowanie, siatkaPartii, kolumna); }

void FormPartiaCSF::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

void FormPartiaCSF::uklad() {
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    wspolne::UlozCzekajIWydruk(this, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void FormPartiaCSF::keyPressEvent(QKeyEvent* e) {
    if (wspolne::EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                        {ui->FramePartiaG, [this] { ui->ComAnulujFrNaPIW->click(); }},
                                        {ui->FrameSzukaj, [this] { zamknijSzukanie(); }}}))
        return;
    QDialog::keyPressEvent(e);
}

// A double click on the background shows or hides the two collector buttons (enabled), and
// in voivodeship "16" the export button as well. None of the three is wired here.
void FormPartiaCSF::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!wspolne::TloOkna(this, e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    const bool pokaz = ui->ComWczytKolektor->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(ui->ComWczytKolektor), static_cast<QWidget*>(ui->ComPlikKolektor)}) {
        w->setVisible(pokaz);
        w->setEnabled(true);
    }
    if (wojewodztwo() == QLatin1String("16")) ui->ComCelabT->setVisible(!ui->ComCelabT->isVisibleTo(this));
}

bool FormPartiaCSF::eventFilter(QObject* o, QEvent* e) {
    if (o == ui->TextNrGospodarstwa && e->type() == QEvent::FocusOut && ui->FramePartiaG->isVisible() &&
        wspolne::WyjscieWOknie(e)) {
        wspolne::SzukajNrGospod(polaSwin(), QStringLiteral("SWINIE"));
        return false;
    }
    const auto otworz = [this] {
        if (ui->DBGridPartia->isEnabled()) otworzProbki();
    };
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, otworz)) return *w;
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagi)) return true;
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagiG)) return true;
    return QDialog::eventFilter(o, e);
}

void FormPartiaCSF::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }

// The samples of the current herd seat; nothing when the batch has none.
void FormPartiaCSF::otworzProbki() {
    if (DataPartiaG->pusty()) return;
    g().InicjujOkno = true;
    try {
        FormBadanieCSF::otworz(*this);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// ================================================================== batch frame

// A new batch proposes no marking: the list holds CSF's own, none of them a default.
void FormPartiaCSF::nowaPartia() {
    try {
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");
        NowyWpis = true;
        ui->TextIloscProbek->clear();
        ui->ComboOznaczenie->setCurrentIndex(-1);
        ui->ComboOznaczenie->setEditText(QString());
        ui->TextPowiat->setText(kodAktywny().trimmed());
        wspolne::NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, serologia::SeparatorLecznicy);
        ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
        ui->ComboTkanka->setCurrentText(QStringLiteral("krew"));
        for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckWyniki}) c->setChecked(false);
        ui->TextDataWyniki->clear();
        ui->TextUwagi->clear();
        ui->ComboCSF->setCurrentIndex(-1);
        ui->ComboCSF->setEditText(QString());
        ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        ui->TextNrPartii->setText(QString::number(wspolne::ProponowanyNrPartii(g().BazaProgramu)));
        ui->TextNrPartii->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaCSF::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        NowyWpis = false;
        ui->TextNrPartii->setEnabled(false);
        ui->TextPowiat->setEnabled(false);
        Klawisze(false, false);
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();
        auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        ui->TextNrPartii->setText(p("Partia"));
        ui->TextPowiat->setText(p("Powiat"));
        PokazNazwePowiatu();
        ui->TextIloscProbek->setText(p("IlProbek"));
        ui->ComboOznaczenie->setEditText(p("Oznaczenie"));
        wspolne::WypelnijLecznice(ui->ComboLecznica, serologia::SeparatorLecznicy);
        ui->ComboLecznica->setEditText(p("LECZNICA"));
        ui->ComboLekarz->setEditText(p("LEKARZ"));
        ui->ComboKodKraju->setEditText(p("KODKRAJ"));
        ui->ComboTkanka->setEditText(p("NazTkanka"));
        ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
        ui->CheckWyniki->setChecked(p("Wyniki") == QLatin1String("T"));
        ui->CheckPlatne->setChecked(p("Platne") == QLatin1String("T"));
        // The hidden recovery mark is loaded too, so that a correction keeps it.
        ui->CheckNaUzdr->setChecked(p("NaUzdrowieniu") == QLatin1String("T"));
        ui->TextDataWyniki->setText(wData(DataPartia->pole(QStringLiteral("DataWyniki"))));
        ui->TextUwagi->setPlainText(p("Uwagi"));
        ui->ComboCSF->setEditText(p("CSF"));
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DanePartiiCsf FormPartiaCSF::danePartii() const {
    DanePartiiCsf d;
    d.nr = ui->TextNrPartii->text();
    d.powiat = ui->TextPowiat->text();
    d.iloscProbek = ui->TextIloscProbek->text();
    d.oznaczenie = ui->ComboOznaczenie->currentText();
    d.lecznica = ui->ComboLecznica->currentText();
    d.lekarz = ui->ComboLekarz->currentText();
    d.kodKraju = ui->ComboKodKraju->currentText();
    d.tkanka = ui->ComboTkanka->currentText();
    d.dataPobr = ui->TextDataPobr->text();
    d.dataWyniki = ui->TextDataWyniki->text();
    d.uwagi = ui->TextUwagi->toPlainText();
    d.zwierzeta = ui->ComboCSF->currentText();
    d.platne = ui->CheckPlatne->isChecked();
    d.wyniki = ui->CheckWyniki->isChecked();
    d.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    return d;
}

void FormPartiaCSF::zapiszPartie() {
    try {
        const DanePartiiCsf d = danePartii();
        if (const auto o = SprawdzPartieCsf(d, NowyWpis, kodAktywny(), g().BazaProgramu, g().BazaStale))
            return pokazOdmowe(*o);
        const WynikPartiiCsf w =
            ZapiszPartieCsf(g().BazaProgramu, d, NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        ui->TextNrPartii->setText(QString::number(w.nr));
        const bool nowa = TrybEdycji != QLatin1String("Popraw");
        NowyWpis = false;
        TrybEdycji.clear();
        ui->FramePartia->hide();
        Klawisze(true, true);
        if (nowa) {
            wspolne::PowiazPartieNa(DataPartia, w.id);
            OdswiezStada();
        } else {
            DataPartia->odswiezBiezacy();
            OdswiezStada();
        }
        // A batch opened from a file's header takes the rest of that file now (the import
        // reads the remembered file while the marker stands).
        if (TrybWczytania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
            ui->ComPlik->click();
            TrybWczytania.clear();
        }
    } catch (const Blad&) {
        // Nothing was written: the frame stays open with what was typed; no file follows.
        Klawisze(true, true);
        TrybWczytania.clear();
        PokazBlad(Powiadom);
    }
}

// "&Anuluj": nothing saved; a pending automatic reading of a header-imported file is
// dropped, so that the file does not go into a later batch.
void FormPartiaCSF::anulujPartie() {
    ui->FramePartia->hide();
    TrybWczytania.clear();
    Klawisze(true, true);
}

void FormPartiaCSF::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    if (tekst.isEmpty()) return;
    const serologia::Lecznica l = serologia::RozbijLecznice(tekst);
    wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

void FormPartiaCSF::rejestrLekarzy() { slowniki::WybierzLekarza(this); }
void FormPartiaCSF::rejestrPowiatow() { slowniki::WybierzPIW(); }

void FormPartiaCSF::PokazNazwePowiatu() {
    try {
        ui->LabelNazPowiat->setText(wspolne::NazwaPowiatu(g().BazaStale, ui->TextPowiat->text()));
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

// The sampling date lies in the working month; another month empties it.
void FormPartiaCSF::dataPobrania() {
    wspolne::DataPobraniaWMiesiacu(ui->TextDataPobr,
                                   ui->FramePartia->mapToGlobal(QPoint(ui->TextDataPobr->x(),
                                                                       ui->ComDataPobr->y() + 2 * ui->ComDataPobr->height())),
                                   ui->LabData);
}

void FormPartiaCSF::dataWynikow() {
    wspolne::WybierzDateDoPola(ui->TextDataWyniki,
                               ui->FramePartia->mapToGlobal(QPoint(
                                   ui->TextDataWyniki->x(), ui->ComDataWyniki->y() + 2 * ui->ComDataWyniki->height())));
    NastepnePole();
}

void FormPartiaCSF::wybranaPodpowiedz() { wspolne::PodpowiedzDoUwag(ui->ComboUwagi, ui->TextUwagi); }

// ================================================================== herd-seat frame

void FormPartiaCSF::pokazRamkeSiedziby(const QString& tytul) {
    Klawisze(false, false);
    wspolne::PokazRamke(ui->FramePartiaG, tytul);
    uklad();
}

void FormPartiaCSF::nowaSiedziba() {
    if (DataPartia->pusty()) return;
    try {
        pokazRamkeSiedziby(QStringLiteral("NOWA SIEDZIBA STADA"));
        {
            // Filling the frame is no departure from the herd-number box.
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            wspolne::WyczyscSiedzibe(wspolne::PolaSiedzibyZ(*ui));
        }
        NowyWpis = true;
        StaryNrGospod.clear();
        ui->TextNrPartiiG->setText(QString::number(wspolne::ProponowanyNrSiedziby(g().BazaProgramu)));
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaCSF::duplikujSiedzibe() {
    if (DataPartiaG->pusty()) return;
    nowaSiedziba();
    if (ui->FramePartiaG->isHidden()) return;
    try {
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        wspolne::WczytajSiedzibe(wspolne::PolaSiedzibyZ(*ui), *DataPartiaG);
        ui->ComZapiszFrNaPIW->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void FormPartiaCSF::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        NowyWpis = false;
        pokazRamkeSiedziby(QStringLiteral("EDYCJA SIEDZIBY STADA"));
        ui->TextNrPartiiG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
        {
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            wspolne::WczytajSiedzibe(wspolne::PolaSiedzibyZ(*ui), *DataPartiaG);
        }
        StaryNrGospod = ui->TextNrGospodarstwa->text().trimmed();
        g().KodWywolania = QStringLiteral("Popraw");
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DaneSiedzibyCsf FormPartiaCSF::daneSiedziby() const {
    DaneSiedzibyCsf d;
    wspolne::CzytajSiedzibe(wspolne::PolaSiedzibyZ(*ui), d);
    return d;
}

void FormPartiaCSF::zapiszSiedzibe() {
    try {
        const DaneSiedzibyCsf d = daneSiedziby();
        if (const auto o = SprawdzSiedzibeCsf(d, kodAktywny())) return pokazOdmowe(*o);
        const bool sprawdz = NowyWpis || d.nrGospod.trimmed() != StaryNrGospod;
        const std::optional<qint64> edytowany = NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
        const WynikSiedziby w =
            ZapiszSiedzibeCsf(g().BazaProgramu, g().BazaStale, d, ui->LabPartia->text().toLongLong(),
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

// ================================================================== search, deletion

void FormPartiaCSF::otworzSzukanie() {
    wspolne::PokazRamke(ui->FrameSzukaj);
    uklad();
    Klawisze(false, true);
    wspolne::WyczyscSzukanie(polaSzukania());
}

void FormPartiaCSF::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void FormPartiaCSF::szukaj() {
    using namespace wspolne;
    const KryteriaSzukania k = CzytajKryteria(polaSzukania());
    try {
        const auto r = SzukajZPytaniami(SzukanieCSF, k, kodAktywny(), dataRobocza().year(), dataRobocza());
        if (r.co == Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == Rozstrzygniecie::Pokaz) zaznaczTrafienie(r.trafienie);
        else if (r.co == Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad& b) {
        // A month file that cannot be read stops the search, named by its error.
        msg::ask({QStringLiteral("SZUKANIE!"), QStringLiteral("Nie można przeszukać bazy danych:\n") + b.opis,
                  msg::Icon::Warning});
    }
}

void FormPartiaCSF::zaznaczTrafienie(const wspolne::Trafienie& t) {
    wspolne::PokazTrafienie(siatki(), ui->DBGridPartiaGCaption, t.partia, t.partiaG);
    ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
    ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie : QString());
    zamknijSzukanie();
}

void FormPartiaCSF::usunPartie() {
    wspolne::UsunBiezacaPartie(
        siatki(), ui->LabPartia, [this](qint64 partia) { return usunSiedzibe(partia); }, [this] { OdswiezStada(); });
}

// The current herd seat with its samples after the question; with `partia` (the batch
// delete) the batch row goes too when this was its last herd seat: whether it went.
bool FormPartiaCSF::usunSiedzibe(std::optional<qint64> partia) {
    const bool partiaUsunieta = wspolne::UsunBiezacaSiedzibe(siatki(), partia);
    UstawNaglowekStad();
    return partiaUsunieta;
}

// ================================================================== print

// The print choice opened or closed; only "D&rukuj" stays usable while it is open.
void FormPartiaCSF::drukuj() {
    ui->LabPartiaG->setText(DataPartiaG->pusty() ? QString() : DataPartiaG->tekst(QStringLiteral("PartiaG")));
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

void FormPartiaCSF::protokol() {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    try {
        DrukujProtokolCsf(ui->LabPartia->text().toLongLong(), this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true, false);
    }
}

}  // namespace tavrel::csf
