#include "programmes/bluetongue/FormPartiaBTV.h"

#include "core/globals.h"
#include "core/poczta.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/bluetongue/partia_btv.h"
#include "programmes/bluetongue/protokol_btv.h"
#include "programmes/bluetongue/siedziby_btv.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/rejestr_stad.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/partia_reguly.h"
#include "ui_FormPartiaBTV.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>

namespace tavrel::bluetongue {

using wspolne::Odmowa;

namespace {

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Drukowanie = QStringLiteral("Drukowanie");
const QString Uzdrowienie = QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU");
const QColor Czerwony(255, 0, 0);
const QColor Niebieski(0, 0, 255);

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }
bool w30(const QString& kod) { return wspolne::Wojewodztwo(kod) == QLatin1String("30"); }

std::function<void(const OtwarcieProbekBtv&)>& oknoProbek() {
    static std::function<void(const OtwarcieProbekBtv&)> f;
    return f;
}

const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Ilość\npróbek", "IlProbek"},
    {"Oznaczenie", "Oznaczenie"},
    {"Wyniki", "Wyniki"},
    {"Próbko\n-branie", "BadanieNr"},
    {"Lecznica", "LECZNICA"},
    {"Lekarz", "LEKARZ"},
    {"Data\npobrania", "DataPobr"},
    {"Data do\nlaboratorium", "DataDoLab"},
    {"Data rozp.\nbadania", "DataRozpBad"},
    {"Data zak.\nbadania", "DataZakBad"},
    {"Nazwa\ntkanki", "NazTkanka"},
    {"Uwagi", "Uwagi"},
    {"Data wpisu\nwyników", "DataWyniki"}};

const QList<ZrodloDanych::Kolumna> KolumnySiedzib{{"PartiaG", "PartiaG"},
                                                  {"Partia", "Partia"},
                                                  {"Nr siedziby stada", "NrGospod"},
                                                  {"Właściciel", "Wlasciciel"},
                                                  {"Miejscowość", "MiejscowoscPobr"},
                                                  {"Ulica/Nr posesji", "NrPosesja"},
                                                  {"Pobrano z budynku nr", "BudynekNr"},
                                                  {"Liczba budynków", "Budynkow"},
                                                  {"Stan pogłowia", "Ogolem"},
                                                  {"Obserwowane", "Obserwowane"},
                                                  {"Uwagi", "Uwagi"}};

}  // namespace

// ================================================================== window

FormPartiaBTV::FormPartiaBTV(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaBTV>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaBTV>() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaBTV"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnySiedzib, this);
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { naPartii(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    // Enter moves on in the batch and herd-seat boxes (the buildings box tries its
    // one-building fill first); the remarks keep their text on one line.
    WlaczEnterJakoTab(ui->FramePartia, {ui->ComboLecznica, ui->ComboUwagi});
    WlaczEnterJakoTab(ui->FramePartiaG, {ui->TextBudynkow});
    WlaczEnterJakoTab(ui->FrameSzukaj);
    for (QObject* o : {static_cast<QObject*>(ui->TextUwagi), static_cast<QObject*>(ui->TextUwagiG),
                       static_cast<QObject*>(ui->TextNrGospodarstwa), static_cast<QObject*>(ui->TextBudynkow),
                       static_cast<QObject*>(ui->ComboTkanka->lineEdit())})
        o->installEventFilter(this);
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj, ui->FrameProtokol});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});

    menu1 = wspolne::MenuRamkiPartii(this, wspolne::PolaMenuPartiiZ(*ui), [] { slowniki::WybierzPIW(); },
                                     [this] { rejestrLekarzy(); });

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &FormPartiaBTV::otworzProbki);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaBTV::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &FormPartiaBTV::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaBTV::usunPartie);
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaBTV::drukuj);
    connect(ui->ComDrBTV, &QPushButton::clicked, this, &FormPartiaBTV::protokol);
    connect(ui->ComDrProtokol, &QPushButton::clicked, this, &FormPartiaBTV::otworzPustyProtokol);
    connect(ui->ComOk, &QPushButton::clicked, this, &FormPartiaBTV::pustyProtokol);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &FormPartiaBTV::zamknijPustyProtokol);

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaBTV::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaBTV::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormPartiaBTV::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaBTV::anulujPartie);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartiaBTV::wybranaLecznica);
    connect(ui->ComboUwagi, &QComboBox::activated, this,
            [this] { wspolne::PodpowiedzDoUwag(ui->ComboUwagi, ui->TextUwagi); });
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &FormPartiaBTV::dataPobrania);
    connect(ui->ComDataWyniki, &QPushButton::clicked, this, &FormPartiaBTV::dataWynikow);
    connect(ui->CheckNaUzdr, &QCheckBox::toggled, this, &FormPartiaBTV::zmianaUzdrowienia);
    connect(ui->CheckPlatne, &QCheckBox::toggled, this, [this](bool z) { wspolne::KolorCheck(ui->CheckPlatne, z, Czerwony); });
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) { wspolne::KolorCheck(ui->CheckWyniki, z, Niebieski); });
    for (const ProbkobranieBtv& p : ProbkobraniaBtv)
        connect(findChild<QRadioButton*>(QString::fromLatin1(p.opcja)), &QRadioButton::toggled, this,
                [this] { kolorOpcji(); });
    ui->ComboCelBadania->clear();
    ui->ComboCelBadania->addItems(wspolne::CeleBadania());
    ui->ComboProbkePobrano->clear();
    ui->ComboProbkePobrano->addItems(wspolne::SposobyPobrania());
    ui->ComboProbkePobrano->setCurrentIndex(-1);

    // Herd-seat frame.
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, [this] {
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    });
    wspolne::PolaczKopieAdresu(this, wspolne::PolaSiedzibyZ(*ui));
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaBTV::nowaSiedziba);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaBTV::edycjaSiedziby);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &FormPartiaBTV::zapiszSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, [this] {
        wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("BTV"), QString(),
                                 QStringLiteral("BYDLO"), [] { serologia::PokazPlanBadan(); });
    });

    // Search frame: the bar code excludes the other criteria.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &FormPartiaBTV::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormPartiaBTV::zamknijSzukanie);
    wspolne::PolaczSzukanie(this, polaSzukania(), ui->ComDataPobrFrS, ui->LabData);

    // The exchange files' buttons (order file, imports, collector, results) belong to the
    // file side; until it is attached they are shown and do nothing.
    if (const auto& podlacz = wspolne::StronaPlikowaOkna<FormPartiaBTV>()) podlacz(*this);
    ladowanie();
}

FormPartiaBTV::~FormPartiaBTV() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaBTV* FormPartiaBTV::instancja() { return wspolne::InstancjaOkna<FormPartiaBTV>(); }

void FormPartiaBTV::UstawOknoProbek(std::function<void(const OtwarcieProbekBtv&)> otworz) {
    oknoProbek() = std::move(otworz);
}

QString FormPartiaBTV::kodAktywny() const { return wspolne::KodAktywny(); }

QDate FormPartiaBTV::dataRobocza() const { return wspolne::DataOkna(ui->LabData); }

wspolne::SiatkiPartii FormPartiaBTV::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }
wspolne::PolaSzukania FormPartiaBTV::polaSzukania() const { return wspolne::PolaSzukaniaZ(*ui); }
wspolne::PolaSiedzibySwin FormPartiaBTV::polaSwin() const {
    // The frame has no commune box; after a lookup the head count is next.
    return {ui->TextNrGospodarstwa, ui->TextWlasciciel, nullptr, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
            ui->TextOgolem};
}

// Loading, once: the plan option and the batch remark hints.
void FormPartiaBTV::ladowanie() {
    try {
        wspolne::UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

void FormPartiaBTV::przygotuj() {
    g().InicjujOkno = true;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabiNFO->clear();
    wspolne::OtworzListy(siatki(), &otwieranie, [this] { naPartii(); });
}

bool FormPartiaBTV::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaBTV::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Consumed by the first activation after an opening: the collector buttons hidden again,
// the material and vet lists read anew, the fields of voivodeship "30" shown or hidden.
// Returning from a nested window does not repeat it.
void FormPartiaBTV::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    ui->ComWczytKolektor->hide();
    ui->ComPlikKolektor->hide();
    try {
        WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                      QString(), QString());
        WypelnijComboPola(ui->ComboLekarzProtokol, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"),
                          QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    const bool trzydziesci = w30(kodAktywny());
    for (QWidget* w : {static_cast<QWidget*>(ui->LabCelBadania), static_cast<QWidget*>(ui->ComboCelBadania),
                       static_cast<QWidget*>(ui->LabProbkePobrano), static_cast<QWidget*>(ui->ComboProbkePobrano)})
        w->setVisible(trzydziesci);
    g().InicjujOkno = false;
}

void FormPartiaBTV::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                       ui->ComDrukuj, ui->ComPlik, ui->ComSzukaj, ui->ComEdytuj, ui->ComWczytWynik, ui->ComDrProtokol,
                       ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->CheckWczyt, ui->DBGridPartia, ui->DBGridPartiaG},
                      Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void FormPartiaBTV::UstawNaglowekStad() {
    if (DataPartia->pusty()) return;
    ui->DBGridPartiaGCaption->setText(wspolne::NaglowekStad(DataPartia->tekst(QStringLiteral("Partia")), DataPartiaG->ile()));
}

// The current batch: its number, its herd seats under their caption, the recovery notice.
void FormPartiaBTV::naPartii() {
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

void FormPartiaBTV::sortuj(bool siatkaPartii, int kolumna) { wspolne::SortujListe(siatki(), Sortowanie, siatkaPartii, kolumna); }

void FormPartiaBTV::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

void FormPartiaBTV::uklad() {
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    wspolne::UlozCzekajIWydruk(this, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void FormPartiaBTV::keyPressEvent(QKeyEvent* e) {
    if (wspolne::EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                        {ui->FramePartiaG, [this] { ui->ComAnulujFrNaPIW->click(); }},
                                        {ui->FrameSzukaj, [this] { zamknijSzukanie(); }},
                                        {ui->FrameProtokol, [this] { zamknijPustyProtokol(); }}}))
        return;
    QDialog::keyPressEvent(e);
}

// A double click on the background shows or hides the two collector buttons, enabled.
void FormPartiaBTV::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!wspolne::TloOkna(this, e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    const bool pokaz = ui->ComWczytKolektor->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(ui->ComWczytKolektor), static_cast<QWidget*>(ui->ComPlikKolektor)}) {
        w->setVisible(pokaz);
        w->setEnabled(true);
    }
}

bool FormPartiaBTV::eventFilter(QObject* o, QEvent* e) {
    if (o == ui->TextNrGospodarstwa && e->type() == QEvent::FocusOut && ui->FramePartiaG->isVisible() &&
        wspolne::WyjscieWOknie(e)) {
        wspolne::SzukajNrGospod(polaSwin(), QStringLiteral("BYDLO"), wspolne::ZWierszaStadaCalosc);
        return false;
    }
    if (o == ui->TextBudynkow && ui->FramePartiaG->isVisible()) {
        if (const auto w = wspolne::ZdarzenieBudynkow(e, [this] { return jedenBudynek(); }, [] { NastepnePole(); }))
            return *w;
    }
    // The material's double click shows the vet dictionary itself, which copies nothing here.
    if (o == ui->ComboTkanka->lineEdit() && e->type() == QEvent::MouseButtonDblClick) {
        PokazLekarz(this);
        return true;
    }
    const auto otworz = [this] {
        if (ui->DBGridPartia->isEnabled()) otworzProbki();
    };
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, otworz)) return *w;
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagi)) return true;
    if (wspolne::EnterNaKoniecUwag(o, e, ui->TextUwagiG)) return true;
    return QDialog::eventFilter(o, e);
}

void FormPartiaBTV::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }

std::optional<OtwarcieProbekBtv> FormPartiaBTV::otwarcieProbek() const {
    if (DataPartiaG->pusty()) return std::nullopt;
    OtwarcieProbekBtv o;
    o.labPartia = ui->LabPartia->text();
    o.partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
    o.labPartiaG = DataPartiaG->tekst(QStringLiteral("PartiaG"));
    o.labGosp = QStringLiteral("Siedziba stada: ") + DataPartiaG->tekst(QStringLiteral("NRGOSPOD")) + QStringLiteral(", ") +
                DataPartiaG->tekst(QStringLiteral("MIEJSCOWOSCPOBR")) + QStringLiteral("        Właściciel: ") +
                DataPartiaG->tekst(QStringLiteral("Wlasciciel"));
    o.labelKod = DataPartia->tekst(QStringLiteral("Powiat"));
    o.labData = wData(DataPartia->pole(QStringLiteral("DataPobr")));
    o.naUzdrowieniu = DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T");
    return o;
}

// The samples of the current herd seat; nothing when the batch has none.
void FormPartiaBTV::otworzProbki() {
    const auto o = otwarcieProbek();
    if (!o) return;
    g().InicjujOkno = true;
    try {
        if (oknoProbek()) oknoProbek()(*o);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// ================================================================== batch frame

void FormPartiaBTV::kolorOpcji() {
    for (const ProbkobranieBtv& p : ProbkobraniaBtv) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        wspolne::KolorCheck(o, o->isChecked(), Czerwony);
    }
}

// The recovery box set by code asks nothing.
void FormPartiaBTV::ustawUzdrowienie(bool zaznaczony) {
    PytajNaUzdr = false;
    ui->CheckNaUzdr->setChecked(zaznaczony);
    PytajNaUzdr = true;
}

// Clearing the recovery box by hand is confirmed: any answer but Yes ticks it again.
void FormPartiaBTV::zmianaUzdrowienia(bool zaznaczony) {
    if (zaznaczony || !PytajNaUzdr) return;
    const auto odp = msg::ask({QStringLiteral("Wysyłanie!"),
                               QStringLiteral("Przy wyłączonym badaniu na uzdrowienie będzie obowiązywał wiek od 24 m-ca "
                                              "dla EBB, oraz od 12 m-ca dla Br!\nCzy na pewno chcesz wyłączyć badanie na "
                                              "uzdrowienie?"),
                               msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No});
    if (odp != msg::Answer::Yes) ustawUzdrowienie(true);
}

void FormPartiaBTV::nowaPartia() {
    try {
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");
        const QString kod = kodAktywny();
        ui->TextIloscProbek->clear();
        ui->ComboOznaczenie->setCurrentText(QStringLiteral("BTV"));
        ui->TextPowiat->setText(kod.trimmed());
        wspolne::NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, serologia::SeparatorLecznicy);
        ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
        ui->ComboTkanka->setCurrentText(TkankaNowejPartii(kod));
        PytajNaUzdr = false;
        for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckWyniki}) c->setChecked(false);
        PytajNaUzdr = true;
        ui->TextUwagi->clear();
        ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        ui->TextDataWyniki->clear();
        // No option chosen: the group lets go of its choice only with its exclusivity off.
        for (const ProbkobranieBtv& p : ProbkobraniaBtv) {
            auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        kolorOpcji();
        if (w30(kod)) {
            ui->ComboCelBadania->setCurrentText(wspolne::CeleBadania().first());
            ui->ComboProbkePobrano->setCurrentIndex(-1);
            ui->ComboProbkePobrano->setEditText(QString());
        }
        NowyWpis = true;
        ui->CheckNast->setEnabled(true);
        ui->TextNrPartii->setText(QString::number(wspolne::ProponowanyNrPartii(g().BazaProgramu)));
        ui->TextNrPartii->setFocus();
    } catch (const Blad&) {
        ui->CheckNast->setEnabled(true);
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaBTV::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        ui->TextNrPartii->setEnabled(false);
        ui->TextPowiat->setEnabled(false);
        Klawisze(false, false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();
        auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        ui->TextNrPartii->setText(p("Partia"));
        ui->TextPowiat->setText(p("Powiat"));
        PokazNazwePowiatu();
        ui->TextIloscProbek->setText(p("IlProbek"));
        ui->ComboOznaczenie->setEditText(p("Oznaczenie"));
        ui->ComboLecznica->setEditText(p("LECZNICA"));
        ui->ComboLekarz->setEditText(p("LEKARZ"));
        ui->ComboKodKraju->setEditText(p("KODKRAJ"));
        ui->ComboTkanka->setEditText(p("NazTkanka"));
        ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
        ui->TextDataWyniki->setText(wData(DataPartia->pole(QStringLiteral("DataWyniki"))));
        ui->TextUwagi->setPlainText(p("Uwagi"));
        ustawUzdrowienie(p("NaUzdrowieniu") == QLatin1String("T"));
        ui->CheckWyniki->setChecked(p("Wyniki") == QLatin1String("T"));
        const QString runda = p("BadanieNr");
        for (const ProbkobranieBtv& o : ProbkobraniaBtv)
            if (runda == QLatin1String(o.kod)) findChild<QRadioButton*>(QString::fromLatin1(o.opcja))->setChecked(true);
        if (w30(kodAktywny())) {
            ui->ComboCelBadania->setEditText(p("CelBadania"));
            ui->ComboProbkePobrano->setEditText(p("ProbkePobrano"));
        }
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DanePartiiBtv FormPartiaBTV::danePartii() const {
    DanePartiiBtv d;
    d.nr = ui->TextNrPartii->text();
    d.powiat = ui->TextPowiat->text();
    d.iloscProbek = ui->TextIloscProbek->text();
    d.oznaczenie = ui->ComboOznaczenie->currentText();
    d.oznKod = ui->TextOznKod->text();
    d.lecznica = ui->ComboLecznica->currentText();
    d.lekarz = ui->ComboLekarz->currentText();
    d.kodKraju = ui->ComboKodKraju->currentText();
    d.tkanka = ui->ComboTkanka->currentText();
    d.dataPobr = ui->TextDataPobr->text();
    d.dataWyniki = ui->TextDataWyniki->text();
    d.uwagi = ui->TextUwagi->toPlainText();
    for (const ProbkobranieBtv& p : ProbkobraniaBtv)
        if (findChild<QRadioButton*>(QString::fromLatin1(p.opcja))->isChecked()) d.badanieNr = QString::fromLatin1(p.kod);
    d.celBadania = ui->ComboCelBadania->currentText();
    d.probkePobrano = ui->ComboProbkePobrano->currentText();
    d.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    d.wyniki = ui->CheckWyniki->isChecked();
    return d;
}

void FormPartiaBTV::zapiszPartie() {
    try {
        const DanePartiiBtv d = danePartii();
        const QString kod = kodAktywny();
        if (const auto o = SprawdzPartieBtv(d, NowyWpis, kod, g().BazaProgramu, g().BazaStale)) return pokazOdmowe(*o);
        const WynikPartiiBtv w =
            ZapiszPartieBtv(g().BazaProgramu, d, kod, NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        ui->TextNrPartii->setText(QString::number(w.nr));
        const bool nowa = TrybEdycji != QLatin1String("Popraw");
        NowyWpis = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        if (ui->CheckNast->isChecked()) {
            // The saved batch current, its first herd seat's samples opened, the batches
            // then shown newest first with it still current.
            wspolne::PowiazPartieNa(DataPartia, w.id);
            naPartii();
            otworzProbki();
            wspolne::PowiazPartieNa(DataPartia, w.id);
            naPartii();
        } else if (nowa) {
            wspolne::PowiazPartieNa(DataPartia, w.id);
            naPartii();
        } else {
            DataPartia->odswiezBiezacy();
            naPartii();
        }
        TrybEdycji.clear();
        // A batch begun from a file's header takes the rest of that file now.
        if (TrybWczytania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
            ui->ComPlik->click();
            TrybWczytania.clear();
        }
        if (TrybWczytania == QLatin1String("WczytAutoKolektor") && ui->CheckWczyt->isChecked()) {
            ui->ComPlikKolektor->click();
            TrybWczytania.clear();
        }
    } catch (const Blad&) {
        // Nothing was written: the frame stays open with what was typed; no file follows.
        TrybEdycji.clear();
        TrybWczytania.clear();
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

// "&Anuluj": nothing saved; a pending automatic import of a header-imported file is
// dropped, so that the file does not go into a later batch.
void FormPartiaBTV::anulujPartie() {
    ui->FramePartia->hide();
    ui->CheckNast->setChecked(false);
    TrybWczytania.clear();
    Klawisze(true, true);
}

void FormPartiaBTV::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    if (tekst.isEmpty()) return;
    const serologia::Lecznica l = serologia::RozbijLecznice(tekst);
    wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

bool FormPartiaBTV::Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text,
                              const QString& Zalacznik) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    unsetCursor();
    return tavrel::Send_Mail(Sendto, Subject, Text, Zalacznik);
}

void FormPartiaBTV::rejestrLekarzy() { slowniki::WybierzLekarza(this); }

void FormPartiaBTV::PokazNazwePowiatu() {
    try {
        ui->LabelNazPowiat->setText(wspolne::NazwaPowiatu(g().BazaStale, ui->TextPowiat->text()));
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

// The sampling date lies in the working month; another month empties it.
void FormPartiaBTV::dataPobrania() {
    wspolne::DataPobraniaWMiesiacu(
        ui->TextDataPobr,
        ui->FramePartia->mapToGlobal(QPoint(ui->TextDataPobr->x(), ui->ComDataPobr->y() + 2 * ui->ComDataPobr->height())),
        ui->LabData);
}

void FormPartiaBTV::dataWynikow() {
    wspolne::WybierzDateDoPola(ui->TextDataWyniki,
                               ui->FramePartia->mapToGlobal(QPoint(
                                   ui->TextDataWyniki->x(), ui->ComDataWyniki->y() + 2 * ui->ComDataWyniki->height())));
    NastepnePole();
}

// ================================================================== herd-seat frame

void FormPartiaBTV::nowaSiedziba() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Dodaj");
        Klawisze(false, false);
        {
            // Emptying the frame is no departure from the herd-number box.
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
                                  ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextOgolem, ui->TextBudynkow,
                                  ui->TextBudynekNr, ui->TextWBudynku, ui->TextObserwowane, ui->TextUwagiG});
        }
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("NOWA SIEDZIBA STADA"));
        uklad();
        NowyWpis = true;
        StaryNrGospod.clear();
        ui->TextNrPartiiG->setText(QString::number(wspolne::ProponowanyNrSiedziby(g().BazaProgramu)));
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaBTV::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        // Filling the boxes copies no address.
        ui->CheckWstawG->setChecked(false);
        TrybEdycji = QStringLiteral("Popraw");
        g().KodWywolania = QStringLiteral("Popraw");
        Klawisze(false, false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("EDYCJA SIEDZIBY STADA"));
        uklad();
        ui->TextNrPartiiG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
        {
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            wspolne::WczytajPola({{ui->TextNrGospodarstwa, "NrGospod"},
                                  {ui->TextWlasciciel, "Wlasciciel"},
                                  {ui->TextMiejscowoscPobr, "MiejscowoscPobr"},
                                  {ui->TextNrPosesja, "NrPosesja"},
                                  {ui->TextMiejscowoscPobr1, "MiejscowoscPobr1"},
                                  {ui->TextNrPosesja1, "NrPosesja1"},
                                  {ui->TextOgolem, "Ogolem"},
                                  {ui->TextBudynkow, "Budynkow"},
                                  {ui->TextBudynekNr, "BudynekNr"},
                                  {ui->TextWBudynku, "WBudynku"},
                                  {ui->TextObserwowane, "Obserwowane"},
                                  {ui->TextUwagiG, "Uwagi"}},
                                 *DataPartiaG);
        }
        StaryNrGospod = ui->TextNrGospodarstwa->text();
        ui->TextUwagiG->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DaneSiedzibyBtv FormPartiaBTV::daneSiedziby() const {
    DaneSiedzibyBtv d;
    wspolne::CzytajSiedzibe(wspolne::PolaSiedzibyZ(*ui), d);
    d.ogolem = ui->TextOgolem->text();
    d.budynkow = ui->TextBudynkow->text();
    d.budynekNr = ui->TextBudynekNr->text();
    d.wBudynku = ui->TextWBudynku->text();
    d.obserwowane = ui->TextObserwowane->text();
    return d;
}

void FormPartiaBTV::zapiszSiedzibe() {
    try {
        const DaneSiedzibyBtv d = daneSiedziby();
        if (const auto o = SprawdzSiedzibeBtv(d, kodAktywny())) return pokazOdmowe(*o);
        // A correction that keeps its herd number is no duplicate of itself.
        const bool sprawdz = NowyWpis || d.nrGospod.trimmed() != StaryNrGospod.trimmed();
        const qint64 partia = DataPartia->pole(QStringLiteral("Partia")).toLongLong();
        if (sprawdz) {
            if (const auto o = SiedzibaBtvWPartii(g().BazaProgramu, partia, d.nrGospod)) return pokazOdmowe(*o);
            if (const auto ostrzezenie = wspolne::SiedzibaWMiesiacu(g().BazaProgramu, d.nrGospod)) msg::ask(*ostrzezenie);
        }
        const std::optional<qint64> edytowany = NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
        const WynikSiedziby w = ZapiszSiedzibeBtv(g().BazaProgramu, g().BazaStale, d, ui->LabPartia->text().toLongLong(),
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

// One building housing the tested animals: it is the sampled one and holds the whole herd.
bool FormPartiaBTV::jedenBudynek() {
    if (!wspolne::JedenBudynek(ui->TextBudynkow->text(), ui->TextBudynekNr->text(), ui->TextWBudynku->text()))
        return false;
    ui->TextBudynekNr->setText(ui->TextBudynkow->text());
    ui->TextWBudynku->setText(ui->TextOgolem->text());
    ui->TextObserwowane->setFocus();
    return true;
}

// ================================================================== search, deletion

void FormPartiaBTV::otworzSzukanie() {
    wspolne::PokazRamke(ui->FrameSzukaj);
    uklad();
    Klawisze(false, true);
    wspolne::WyczyscSzukanie(polaSzukania());
    ui->TextNrGosp->setFocus();
    ui->TextNrGosp->end(false);
}

void FormPartiaBTV::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void FormPartiaBTV::szukaj() {
    using namespace wspolne;
    const KryteriaSzukania k = CzytajKryteria(polaSzukania());
    try {
        const auto r = SzukajZPytaniami(SzukanieBTV, k, kodAktywny(), dataRobocza().year(), dataRobocza());
        if (r.co == Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == Rozstrzygniecie::Pokaz) zaznaczTrafienie(r.trafienie);
        else if (r.co == Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Szukanie"));
    }
}

void FormPartiaBTV::zaznaczTrafienie(const wspolne::Trafienie& t) {
    try {
        wspolne::PokazTrafienie(siatki(), ui->DBGridPartiaGCaption, t.partia, t.partiaG);
        ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
        ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie
                                                                                                       : QString());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Szukanie"));
    }
    zamknijSzukanie();
}

// A batch of one herd seat keeps its row when that herd seat goes; one of several goes when
// none of them is left.
void FormPartiaBTV::usunPartie() {
    wspolne::UsunBiezacaPartie(
        siatki(), ui->LabPartia,
        [this](qint64) {
            usunSiedzibe();
            return false;
        },
        [this] { naPartii(); }, true);
    UstawNaglowekStad();
}

bool FormPartiaBTV::usunSiedzibe() {
    const bool partiaUsunieta = wspolne::UsunBiezacaSiedzibe(siatki());
    UstawNaglowekStad();
    return partiaUsunieta;
}

// ================================================================== print

// The print choice opened or closed; only "D&rukuj" stays usable while it is open.
void FormPartiaBTV::drukuj() {
    if (DataPartiaG->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    ui->LabPartiaG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
    uklad();
    const bool otwarta = wspolne::PrzelaczRamke(ui->FrameWynik);
    Klawisze(!otwarta, true);
    ui->ComDrukuj->setEnabled(true);
}

void FormPartiaBTV::protokol() {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        ui->FrameWynik->hide();
        Klawisze(true, true);
        return;
    }
    try {
        const PartiaProtokoluBtv p{ui->LabPartia->text(), DataPartia->tekst(QStringLiteral("Powiat")),
                                   DataPartia->tekst(QStringLiteral("BadanieNr")),
                                   DataPartia->tekst(QStringLiteral("NaUzdrowieniu")),
                                   DataPartia->pole(QStringLiteral("DataPobr")).toDate()};
        std::optional<report::Report> r;
        {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            const auto przywroc = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            r = PrzygotujProtokolBtv(p, kodAktywny());
        }
        if (r) serologia::UruchomRaport(*r, this);
        ui->FrameWynik->hide();
        Klawisze(true, true);
    } catch (const Blad&) {
        PokazBlad(Drukowanie);
        Klawisze(true, false);
    }
}

void FormPartiaBTV::otworzPustyProtokol() {
    const bool bezSiedzib = DataPartiaG->pusty();
    if (bezSiedzib) ui->CheckDrStado->setChecked(false);
    ui->CheckDrStado->setEnabled(!bezSiedzib);
    Klawisze(false, false);
    if (ui->TextIlw->text().isEmpty()) ui->TextIlw->setText(QStringLiteral("10"));
    wspolne::PokazRamke(ui->FrameProtokol);
    uklad();
}

void FormPartiaBTV::zamknijPustyProtokol() {
    ui->FrameProtokol->hide();
    Klawisze(true, true);
}

void FormPartiaBTV::pustyProtokol() {
    PustyProtokolBtv p;
    p.wiersze = ui->TextIlw->text();
    p.badanieNr = ui->ComboBadanieNr->currentText();
    p.lekarz = ui->ComboLekarzProtokol->currentText();
    p.drukujLp = ui->CheckDrLP->isChecked();
    p.drukujPieczatke = ui->CheckDrPieczatka->isChecked();
    QString pole;
    if (const auto b = SprawdzPustyProtokolBtv(p, &pole)) {
        msg::ask(*b);
        if (auto* w = findChild<QWidget*>(pole)) w->setFocus();
        return;
    }
    if (ui->CheckDrStado->isChecked() && !DataPartiaG->pusty()) {
        p.nrGospod = DataPartiaG->tekst(QStringLiteral("NrGospod"));
        p.wlasciciel = DataPartiaG->tekst(QStringLiteral("Wlasciciel"));
        p.miejscowosc = DataPartiaG->tekst(QStringLiteral("MiejscowoscPobr"));
        p.nrPosesja = DataPartiaG->tekst(QStringLiteral("NrPosesja"));
    }
    try {
        report::Report r;
        {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            const auto przywroc = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            r = PrzygotujPustyProtokolBtv(p, kodAktywny());
        }
        serologia::UruchomRaport(r, this);
        zamknijPustyProtokol();
    } catch (const Blad&) {
        ui->FrameProtokol->hide();
        PokazBlad(Drukowanie);
        Klawisze(true, false);
    }
}

}  // namespace tavrel::bluetongue
