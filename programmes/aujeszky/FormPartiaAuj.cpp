#include "programmes/aujeszky/FormPartiaAuj.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/aujeszky/FormBadanieAuj.h"
#include "programmes/aujeszky/FormPartiaAujPliki.h"
#include "programmes/aujeszky/partia_auj.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/common/bez_lekarza.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/rejestr_stad.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/partia_reguly.h"
#include "ui_FormPartiaAuj.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>

namespace tavrel::aujeszky {

using wspolne::Odmowa;

namespace {

QPointer<FormPartiaAuj>& zaladowane() { return wspolne::ZaladowaneOkno<FormPartiaAuj>(); }

std::function<void(FormPartiaAuj&)>& oknoProbek() {
    static std::function<void(FormPartiaAuj&)> f;
    return f;
}

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Uzdrowienie = QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU");
const QString Usuwanie = QStringLiteral("USUWANIE!");
const QColor Czerwony(255, 0, 0);
const QColor Niebieski(0, 0, 255);

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Ilość próbek", "IlProbek"},
    {"Oznaczenie", "Oznaczenie"},
    {"Wyniki", "Wyniki"},
    {"Data wpisu wyników", "DataWyniki"},
    {"Próbko -branie", "BadanieNr"},
    {"Lecznica", "LECZNICA"},
    {"Lekarz", "LEKARZ"},
    {"Badanie Płatne", "Platne"},
    {"Badanie na uzdrowieniu", "NaUzdrowieniu"},
    {"Data pobrania", "DataPobr"},
    {"Data do laboratorium", "DataDoLab"},
    {"Data rozp. badania", "DataRozpBad"},
    {"Data zak. badania", "DataZakBad"},
    {"Nazwa tkanki", "NazTkanka"},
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
    {"Wolne/Uwalniane", "Wolne"},
    {"Szczepienie", "Szczepienie"},
    {"Gmina", "Gmina"},
    {"Uwagi", "Uwagi"}};
constexpr int KolumnaSzczepienia = 13;

}  // namespace

// ================================================================== window

FormPartiaAuj::FormPartiaAuj(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaAuj>()) {
    ui->setupUi(this);
    zaladowane() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaAuj"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnySiedzib, this);
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { PokazSiedzibyPartii(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    WlaczEnterJakoTab(ui->FramePartia, {ui->ComboLecznica, ui->ComboUwagi});
    WlaczEnterJakoTab(ui->FrameSzukaj);
    ui->TextUwagi->installEventFilter(this);
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj, ui->FrameTermin});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});

    // The popup menu of the batch frame.
    menu1 = wspolne::MenuRamkiPartii(this, wspolne::PolaMenuPartiiZ(*ui), [this] { rejestrPowiatow(); },
                                     [this] { rejestrLekarzy(); });

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &FormPartiaAuj::otworzProbki);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaAuj::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &FormPartiaAuj::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaAuj::usunPartie);
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    connect(ui->ComMapa, &QPushButton::clicked, this, &FormPartiaAuj::mapa);

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaAuj::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaAuj::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormPartiaAuj::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaAuj::anulujPartie);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartiaAuj::wybranaLecznica);
    connect(ui->ComboUwagi, &QComboBox::activated, this, &FormPartiaAuj::wybranaPodpowiedz);
    connect(ui->ComDataPobr, &QPushButton::clicked, this,
            [this] { wybierzDate(ui->TextDataPobr, ui->ComDataPobr, ui->FramePartia, true); });
    connect(ui->ComDataWyniki, &QPushButton::clicked, this,
            [this] { wybierzDate(ui->TextDataWyniki, ui->ComDataWyniki, ui->FramePartia, false); });
    connect(ui->ComDataTerminDo, &QPushButton::clicked, this,
            [this] { wybierzDate(ui->TextDataTerminDo, ui->ComDataTerminDo, ui->FrameTermin, false); });
    for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckPowtorne, ui->CheckSortM, ui->CheckTermin3Tuczarnia})
        connect(c, &QCheckBox::toggled, this, [c](bool z) { wspolne::KolorCheck(c, z, Czerwony); });
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) {
        wspolne::KolorCheck(ui->CheckWyniki, z, Niebieski);
        if (z && ui->ComDataWyniki->isVisible()) ui->ComDataWyniki->setFocus();
    });
    for (const Probkobranie& p : Probkobrania) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        connect(o, &QRadioButton::toggled, this, [this] { kolorOpcji(); });
    }
    connect(ui->OptionBadM, &QRadioButton::clicked, this, [this] {
        if (ui->ComboBadanieNrX->isVisible()) ui->ComboBadanieNrX->setFocus();
    });
    for (QRadioButton* o : {ui->OptionW, ui->OptionU})
        connect(o, &QRadioButton::toggled, this, [this] {
            wspolne::KolorCheck(ui->OptionW, ui->OptionW->isChecked(), Czerwony);
            wspolne::KolorCheck(ui->OptionU, ui->OptionU->isChecked(), Czerwony);
        });
    ui->ComboBadanieNrX->setToolTip(QStringLiteral("Wybierz nr badania monitoringowego!"));

    // Herd-seat frame: the owner's address follows the herd seat's while the box is ticked.
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, [this] {
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    });
    // (This window's remarks are a one-line box; the copy does not touch them.)
    wspolne::PolaczKopieAdresu(this, {ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextMiejscowoscPobr,
                                      ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, nullptr,
                                      ui->CheckWstawG});
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaAuj::nowaSiedziba);
    connect(ui->ComDuplikujG, &QPushButton::clicked, this, &FormPartiaAuj::duplikujSiedzibe);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaAuj::edycjaSiedziby);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &FormPartiaAuj::zapiszSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, &FormPartiaAuj::pobierzSiedzibe);
    connect(ui->ComLochKnur, &QPushButton::clicked, this,
            [this] { ui->TextLochKnur->setText(SumaLochKnur(ui->TextLoch->text(), ui->TextKnurow->text())); });
    connect(ui->ComDataTerminOd, &QPushButton::clicked, this, &FormPartiaAuj::dataTerminOd);
    ui->ComboRodzaj->addItems(RodzajeStada());
    ui->ComboStatus->addItems(StatusyStadaAuj());
    ui->ComboStatusPowod->addItems(PowodyZawieszenia());
    ui->ComboStatusPowod->setToolTip(QStringLiteral("Wybierz jeżeli status = stado zawieszone"));
    ui->ComboSzczepienie->addItems(Szczepienia());
    for (QWidget* w : {static_cast<QWidget*>(ui->TextNrGospodarstwa), static_cast<QWidget*>(ui->TextBudynkow)})
        w->installEventFilter(this);
    // Enter moves on in the frame's fields (the building count tries its shortcut first).
    WlaczEnterJakoTab(ui->FramePartiaG, {ui->TextBudynkow, ui->TextUwagiG});

    // Search frame: the bar code excludes the other criteria.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &FormPartiaAuj::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormPartiaAuj::zamknijSzukanie);
    connect(ui->ComDataPobrFrS, &QPushButton::clicked, this, &FormPartiaAuj::dataSzukania);
    connect(ui->TextNrKolczykaS, &QLineEdit::textEdited, this, [this] {
        ui->TextNrGosp->clear();
        ui->TextWlascicielS->clear();
        ui->LabelDataPobrFrS->clear();
    });
    for (QLineEdit* e : {ui->TextNrGosp, ui->TextWlascicielS})
        connect(e, &QLineEdit::textEdited, this, [this] { ui->TextNrKolczykaS->clear(); });

    // The file side: order files out and in, results, the laboratory-system XML, the print.
    PodlaczPlikiAuj(*this);
    // The due lists' frame closes with its button whatever the lists can do yet.
    connect(ui->CommZamkTermin, &QPushButton::clicked, this, [this] {
        ui->FrameTermin->hide();
        Klawisze(true, true);
    });
    ladowanie();
}

FormPartiaAuj::~FormPartiaAuj() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaAuj* FormPartiaAuj::instancja() { return wspolne::InstancjaOkna<FormPartiaAuj>(); }

bool FormPartiaAuj::zaladowana() { return !zaladowane().isNull(); }

void FormPartiaAuj::UstawOknoProbek(std::function<void(FormPartiaAuj&)> otworz) { oknoProbek() = std::move(otworz); }

QString FormPartiaAuj::kodAktywny() const { return wspolne::KodAktywny(); }
QString FormPartiaAuj::wojewodztwo() const { return wspolne::Wojewodztwo(kodAktywny()); }

QDate FormPartiaAuj::dataRobocza() const {
    if (const auto d = CzytajDate(ui->LabData->text().trimmed())) return *d;
    if (const auto d = CzytajDate(EtykietaGlowna(QStringLiteral("LabelData")).trimmed())) return *d;
    return g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate();
}

// Loading: the plan option and the years of the herd-seat frame's plan list.
void FormPartiaAuj::ladowanie() {
    try {
        const auto wiersze =
            g().BazaStale.select(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {QStringLiteral("PobPlan")});
        if (wiersze.size() == 1) {
            ui->CheckPobierzPlan->setChecked(wiersze[0].value(0).toBool());
        } else {
            g().BazaStale.insert(QStringLiteral("PARAMETRY"),
                                 {{QStringLiteral("KLUCZ"), QStringLiteral("PobPlan")}, {QStringLiteral("PARAM3"), false}});
            ui->CheckPobierzPlan->setChecked(false);
        }
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    ui->ComboRok->clear();
    for (int rok = dataRobocza().year(); rok >= 2008; --rok) ui->ComboRok->addItem(QString::number(rok));
    ui->ComboBadanieNrX->clear();
    ui->ComboBadanieNrX->addItems(NumeryMonitoringu());
    ui->ComboBadanieNrX->setCurrentText(QString());
    ui->ComWczytKolektor->hide();
    ui->ComCelabT->hide();
}

void FormPartiaAuj::przygotuj() {
    g().InicjujOkno = true;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabiNFO->clear();
    wspolne::OtworzListy(siatki(), &otwieranie, [this] { PokazSiedzibyPartii(); });
}

bool FormPartiaAuj::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaAuj::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// The opening's set-up, once per opening: the material list and the regional rules.
void FormPartiaAuj::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    g().InicjujOkno = false;
    const QString woj = wojewodztwo();
    ui->ComWczytKolektor->hide();
    try {
        WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                      QString(), QString());
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    const bool w14 = woj == QLatin1String("14"), w30 = woj == QLatin1String("30"), w16 = woj == QLatin1String("16");
    for (QWidget* w : {static_cast<QWidget*>(ui->CheckPowtorne), static_cast<QWidget*>(ui->LabStatusPowod),
                       static_cast<QWidget*>(ui->ComboStatusPowod)})
        w->setVisible(w14);
    for (QWidget* w : {static_cast<QWidget*>(ui->OptionBadU1), static_cast<QWidget*>(ui->OptionBadU2),
                       static_cast<QWidget*>(ui->LabCelBadania), static_cast<QWidget*>(ui->ComboCelBadania),
                       static_cast<QWidget*>(ui->LabProbkePobrano), static_cast<QWidget*>(ui->ComboProbkePobrano)})
        w->setVisible(w30);
    ui->LabSzczepienie->setVisible(w16);
    ui->ComboSzczepienie->setVisible(w16);
    ui->DBGridPartiaG->setColumnHidden(KolumnaSzczepienia, !w16);
    if (ui->ComboProbkePobrano->count() == 0) ui->ComboProbkePobrano->addItems(serologia::SposobyPobrania());
    if (w14 || woj == QLatin1String("02") || w30) {
        const bool tak = msg::ask({QStringLiteral("PYTANIE"),
                                   QStringLiteral("Czy pokazać siedziby stad w których należy wykonać kolejne próbkobranie?"),
                                   msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
        try {
            DataPartia->odswiez(DataPartia->pusty() ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        } catch (const Blad&) {
            PokazBlad(Powiadom);
        }
        if (tak) {
            const QDate robocza = dataRobocza();
            ui->TextDataTerminDo->setText(EtykietaGlowna(QStringLiteral("LabelData")));
            ui->TextDataTerminOd->setText(dataTekst(robocza.addDays(-90)));
            ui->CheckTermin3Tuczarnia->setChecked(false);
            ui->FrameTermin->show();
            ui->FrameTermin->raise();
            Klawisze(false, true);
            uklad();
        }
    }
}

void FormPartiaAuj::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                       ui->ComDrukuj, ui->ComPlik, ui->ComSzukaj, ui->ComEdytuj, ui->DBGridPartia, ui->DBGridPartiaG,
                       ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->ComDuplikujG, ui->CheckWczyt,
                       ui->ComWczytWynik, ui->ComWczytKolektor, ui->ComCelabT, ui->ComMapa},
                      Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

wspolne::SiatkiPartii FormPartiaAuj::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }
wspolne::PolaSzukania FormPartiaAuj::polaSzukania() const { return wspolne::PolaSzukaniaZ(*ui); }

void FormPartiaAuj::podpisSiedzib(const QString& podpis) { ui->DBGridPartiaGCaption->setText(podpis); }

void FormPartiaAuj::podpiszSiedziby() { UstawNaglowekStad(); }

void FormPartiaAuj::UstawNaglowekStad() {
    if (DataPartia->pusty()) return;
    podpisSiedzib(NaglowekStad(DataPartia->tekst(QStringLiteral("Partia")), DataPartiaG->ile()));
}

void FormPartiaAuj::PokazSiedzibyPartii() {
    if (DataPartia->pusty()) return;
    try {
        wspolne::PokazSiedzibyBiezacej(siatki(), ui->LabPartia);
        podpiszSiedziby();
        ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie
                                                                                                       : QString());
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

void FormPartiaAuj::sortuj(bool siatkaPartii, int kolumna) { wspolne::SortujListe(siatki(), Sortowanie, siatkaPartii, kolumna); }

void FormPartiaAuj::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// The entry, search and due-date frames lie under the lists, the waiting frame centred; the
// print choice at the left of "D&rukuj".
void FormPartiaAuj::uklad() {
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    wspolne::UlozCzekajIWydruk(this, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void FormPartiaAuj::keyPressEvent(QKeyEvent* e) {
    if (!wspolne::EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                         {ui->FramePartiaG, [this] { ui->ComAnulujFrNaPIW->click(); }},
                                         {ui->FrameSzukaj, [this] { zamknijSzukanie(); }}}))
        QDialog::keyPressEvent(e);
}

void FormPartiaAuj::mouseDoubleClickEvent(QMouseEvent* e) {
    if (childAt(e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    ui->ComWczytKolektor->setEnabled(serologia::KolektorDozwolony(kodAktywny()));
    ui->ComWczytKolektor->setVisible(!ui->ComWczytKolektor->isVisibleTo(this));
    if (wojewodztwo() == QLatin1String("16")) ui->ComCelabT->setVisible(!ui->ComCelabT->isVisibleTo(this));
}

bool FormPartiaAuj::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (o == ui->TextNrGospodarstwa && typ == QEvent::FocusOut && ui->FramePartiaG->isVisible()) {
        szukajNrGospod();
        return false;
    }
    if (o == ui->TextBudynkow && ui->FramePartiaG->isVisible()) {
        if (const auto w = wspolne::ZdarzenieBudynkow(e, [this] { return jedenBudynek(); }, [this] { NastepnePole(); }))
            return *w;
    }
    // The batch grid stays behind the frames that lie over it.
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, [this] { otworzProbki(); })) return *w;
    if (wspolne::EnterWUwagach(o, e, ui->TextUwagi, nullptr)) return true;  // no line of its own
    return QDialog::eventFilter(o, e);
}

void FormPartiaAuj::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }

void FormPartiaAuj::kolorOpcji() {
    for (const Probkobranie& p : Probkobrania) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        wspolne::KolorCheck(o, o->isChecked(), Czerwony);
    }
}

void FormPartiaAuj::otworzProbki() {
    if (DataPartiaG->pusty()) return;
    if (oknoProbek()) return oknoProbek()(*this);
    FormBadanieAuj::otworz(*this);
}

// ================================================================== batch frame

void FormPartiaAuj::nowaPartia() {
    try {
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybRamki = QStringLiteral("Dodaj");

        ui->TextIloscProbek->clear();
        ui->ComboOznaczenie->setCurrentText(QStringLiteral("ChA"));
        ui->TextPowiat->setText(kodAktywny().trimmed());
        wspolne::NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, serologia::SeparatorLecznicy);
        ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
        ui->ComboTkanka->setCurrentText(QStringLiteral("krew"));
        for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckWyniki}) c->setChecked(false);
        ui->TextDataWyniki->clear();
        ui->TextUwagi->clear();
        ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        // No round chosen: the group lets go of its choice only with its exclusivity off.
        for (const Probkobranie& p : Probkobrania) {
            auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        kolorOpcji();
        ui->ComboBadanieNrX->setCurrentText(QString());
        if (wojewodztwo() == QLatin1String("30")) {
            ui->ComboCelBadania->setCurrentText(serologia::CeleBadania().first());
            ui->ComboProbkePobrano->setCurrentIndex(-1);
        }
        NowyWpis = true;
        ui->TextNrPartii->setText(QString::number(wspolne::ProponowanyNrPartii(g().BazaProgramu)));
        ui->TextNrPartii->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaAuj::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybRamki = QStringLiteral("Popraw");
        ui->ComboBadanieNrX->setCurrentText(QString());
        ui->TextNrPartii->setEnabled(false);
        ui->TextPowiat->setEnabled(false);
        Klawisze(false, false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();

        auto pole = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        ui->TextNrPartii->setText(pole("Partia"));
        ui->TextPowiat->setText(pole("Powiat"));
        PokazNazwePowiatu();
        ui->TextIloscProbek->setText(pole("IlProbek"));
        ui->ComboOznaczenie->setCurrentText(pole("Oznaczenie"));
        wspolne::WypelnijLecznice(ui->ComboLecznica, serologia::SeparatorLecznicy);
        ui->ComboLecznica->setCurrentText(pole("Lecznica"));
        ui->ComboLekarz->setCurrentText(pole("Lekarz"));
        ui->ComboKodKraju->setCurrentText(pole("KODKRAJ"));
        ui->ComboTkanka->setCurrentText(pole("NazTkanka"));
        ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
        ui->CheckNaUzdr->setChecked(pole("NaUzdrowieniu") == QLatin1String("T"));
        ui->CheckPlatne->setChecked(pole("Platne") == QLatin1String("T"));
        ui->CheckWyniki->setChecked(pole("Wyniki") == QLatin1String("T"));
        ui->TextDataWyniki->setText(wData(DataPartia->pole(QStringLiteral("DataWyniki"))));
        ui->TextUwagi->setPlainText(pole("Uwagi"));
        const QString runda = pole("BadanieNr");
        for (const Probkobranie& p : Probkobrania)
            if (runda == QLatin1String(p.kod)) findChild<QRadioButton*>(QString::fromLatin1(p.opcja))->setChecked(true);
        if (runda == QLatin1String("M")) ui->ComboBadanieNrX->setCurrentText(pole("BadanieNrX"));
        if (wojewodztwo() == QLatin1String("30")) {
            ui->ComboCelBadania->setCurrentText(pole("CelBadania"));
            ui->ComboProbkePobrano->setCurrentText(pole("ProbkePobrano"));
        }
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

QString FormPartiaAuj::wybraneProbkobranie() const {
    for (const Probkobranie& p : Probkobrania) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        if (o->isChecked()) return QString::fromLatin1(p.kod);
    }
    return {};
}

DanePartiiAuj FormPartiaAuj::danePartii() const {
    DanePartiiAuj d;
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
    d.badanieNr = wybraneProbkobranie();
    d.badanieNrX = ui->ComboBadanieNrX->currentText();
    d.celBadania = ui->ComboCelBadania->currentText();
    d.probkePobrano = ui->ComboProbkePobrano->currentText();
    d.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    d.platne = ui->CheckPlatne->isChecked();
    d.wyniki = ui->CheckWyniki->isChecked();
    return d;
}

void FormPartiaAuj::zapiszPartie() {
    try {
        const DanePartiiAuj d = danePartii();
        const QString kod = kodAktywny();
        if (const auto o = SprawdzPartieAuj(d, kod, NowyWpis, g().BazaProgramu, g().BazaStale)) return pokazOdmowe(*o);
        const WynikZapisuAuj w =
            ZapiszPartieAuj(g().BazaProgramu, d, kod, NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        if (NowyWpis) wspolne::PrzypomnijOLekarzach(g().BazaStale, d.lekarz);

        NowyWpis = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        if (TrybRamki != QLatin1String("Popraw")) {
            wspolne::PowiazPartieNa(DataPartia, w.id);
        } else {
            DataPartia->odswiezBiezacy();
        }
        TrybRamki.clear();
        if (KodAutoWczytania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
            ui->ComPlik->click();
            KodAutoWczytania.clear();
        }
    } catch (const Blad&) {
        // Nothing was written: the frame stays open with what was typed.
        TrybRamki.clear();
        KodAutoWczytania.clear();
        PokazBlad(Powiadom);
    }
}

void FormPartiaAuj::anulujPartie() {
    ui->FramePartia->hide();
    // A batch begun from a file header and then given up takes no file later.
    KodAutoWczytania.clear();
    Klawisze(true, true);
}

void FormPartiaAuj::wypelnijLekarzy() {
    wspolne::WypelnijLekarzy(ui->ComboLekarz, ui->LabNazwa->text(), ui->LabMiasto->text());
}

void FormPartiaAuj::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    if (tekst.isEmpty()) return;
    const serologia::Lecznica l = serologia::RozbijLecznice(tekst);
    wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

void FormPartiaAuj::rejestrLekarzy() { slowniki::WybierzLekarza(this); }
void FormPartiaAuj::rejestrPowiatow() { slowniki::WybierzPIW(); }

void FormPartiaAuj::PokazNazwePowiatu() {
    try {
        ui->LabelNazPowiat->setText(NazwaPowiatu(g().BazaStale, ui->TextPowiat->text()));
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

void FormPartiaAuj::wybierzDate(QWidget* pole, QWidget* przycisk, QWidget* ramka, bool miesiacRoboczy) {
    auto* e = qobject_cast<QLineEdit*>(pole);
    const QDate d =
        wspolne::WybierzDateDoPola(e, ramka->mapToGlobal(QPoint(pole->x(), przycisk->y() + 2 * przycisk->height())));
    if (miesiacRoboczy && d.toString(QStringLiteral("yyyyMM")) != dataRobocza().toString(QStringLiteral("yyyyMM"))) {
        PokazInfo(QStringLiteral("Wybrany rok i miesiąc: ") + e->text() +
                      QStringLiteral(" są niezgodne z datą ustawioną w programie!\n") +
                      QStringLiteral("Wybierz datę ponownie w ramach aktualnie ustawionego m-ca!"),
                  QStringLiteral("INFORMACJA"));
        e->clear();
    }
    NastepnePole();
}

void FormPartiaAuj::wybranaPodpowiedz() {
    ui->TextUwagi->setPlainText(ui->ComboUwagi->currentText());
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->TextUwagi->setFocus();
    ui->TextUwagi->moveCursor(QTextCursor::End);
}

// ================================================================== herd-seat frame

void FormPartiaAuj::pokazRamkeSiedziby(const QString& tytul) {
    Klawisze(false, false);
    wspolne::PokazRamke(ui->FramePartiaG, tytul);
    uklad();
}

void FormPartiaAuj::nowaSiedziba() {
    if (DataPartia->pusty()) return;
    try {
        TrybRamki = QStringLiteral("Dodaj");
        pokazRamkeSiedziby(QStringLiteral("NOWA SIEDZIBA STADA"));
        {
            // Filling the frame is no departure from the herd-number field.
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr,
                                  ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextUwagiG,
                                  ui->TextOgolem, ui->TextBudynkow, ui->TextBudynekNr, ui->TextWBudynku,
                                  ui->TextLochKnur, ui->TextTucznikow, ui->TextLoch, ui->TextKnurow, ui->TextProsiat,
                                  ui->TextWarchlakow});
        }
        wspolne::WyczyscPola({ui->ComboRodzaj, ui->ComboStatus, ui->ComboStatusPowod, ui->ComboSzczepienie});
        ui->OptionU->setChecked(true);
        ui->CheckPowtorne->setChecked(false);
        NowyWpis = true;
        StaryNrGospod.clear();
        StaryBudynekNr.clear();
        ui->TextNrPartiiG->setText(QString::number(wspolne::ProponowanyNrSiedziby(g().BazaProgramu)));
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

// The frame from the current herd seat: all of it (an edit) or what another building of the
// same herd seat shares (a copy).
void FormPartiaAuj::wczytajSiedzibe(bool kopia) {
    auto t = [this](const char* n) { return DataPartiaG->tekst(QString::fromLatin1(n)); };
    {
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        ui->TextNrGospodarstwa->setText(t("NrGospod"));
    }
    wspolne::WczytajPola(wspolne::AdresSiedzibySwin(*ui), *DataPartiaG);
    (t("Wolne") == QLatin1String("W") ? ui->OptionW : ui->OptionU)->setChecked(true);
    wspolne::WczytajPola({{ui->TextOgolem, "Ogolem"},
                          {ui->TextBudynkow, "Budynkow"},
                          {ui->ComboRodzaj, "Rodzaj"},
                          {ui->ComboStatus, "Status"},
                          {ui->ComboStatusPowod, "StatusPowod"},
                          {ui->ComboSzczepienie, "Szczepienie"}},
                         *DataPartiaG);
    wspolne::WczytajPola({{ui->TextBudynekNr, "BudynekNr"},
                          {ui->TextWBudynku, "WBudynku"},
                          {ui->TextLochKnur, "LochKnur"},
                          {ui->TextTucznikow, "Tucznikow"},
                          {ui->TextLoch, "Loch"},
                          {ui->TextKnurow, "Knurow"},
                          {ui->TextProsiat, "Prosiat"},
                          {ui->TextWarchlakow, "Warchlakow"}},
                         *DataPartiaG, kopia);
    ui->CheckPowtorne->setChecked(!kopia && t("Powtorne") == QLatin1String("T"));
}

void FormPartiaAuj::duplikujSiedzibe() {
    if (DataPartiaG->pusty()) return;
    nowaSiedziba();
    if (!ui->FramePartiaG->isVisible()) return;
    try {
        wczytajSiedzibe(true);
        // The way to the building field leaves the herd-number field: its lookup runs.
        szukajNrGospod();
        if (!ui->TextOgolem->hasFocus()) ui->TextBudynekNr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void FormPartiaAuj::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybRamki = QStringLiteral("Popraw");
        g().KodWywolania = QStringLiteral("Popraw");
        NowyWpis = false;
        pokazRamkeSiedziby(QStringLiteral("EDYCJA SIEDZIBY STADA"));
        ui->TextNrPartiiG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
        wczytajSiedzibe(false);
        StaryNrGospod = ui->TextNrGospodarstwa->text();
        StaryBudynekNr = ui->TextBudynekNr->text().trimmed();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DaneSiedzibyAuj FormPartiaAuj::daneSiedziby() const {
    DaneSiedzibyAuj d;
    wspolne::CzytajSiedzibeSwin(*ui, d);
    d.wolne = ui->OptionW->isChecked();
    d.statusPowod = ui->ComboStatusPowod->currentText();
    d.szczepienie = ui->ComboSzczepienie->currentText();
    d.ogolem = ui->TextOgolem->text();
    d.wBudynku = ui->TextWBudynku->text();
    d.lochKnur = ui->TextLochKnur->text();
    d.tucznikow = ui->TextTucznikow->text();
    d.loch = ui->TextLoch->text();
    d.knurow = ui->TextKnurow->text();
    d.prosiat = ui->TextProsiat->text();
    d.warchlakow = ui->TextWarchlakow->text();
    d.powtorne = ui->CheckPowtorne->isChecked();
    d.pokazPowod = !ui->ComboStatusPowod->isHidden();
    d.pokazSzczepienie = !ui->ComboSzczepienie->isHidden();
    return d;
}

void FormPartiaAuj::LiczMaxIlPr(qint64 n) { FormBadanieAuj::instancja()->ustawMaxIlPr(QString::number(LimitProbek(n))); }

void FormPartiaAuj::zapiszSiedzibe() {
    try {
        const DaneSiedzibyAuj d = daneSiedziby();
        if (const auto o = SprawdzSiedzibeAuj(d, kodAktywny(), DataPartia->tekst(QStringLiteral("BadanieNr")),
                                              [](qint64 n) { LiczMaxIlPr(n); }))
            return pokazOdmowe(*o);
        // An edit is compared with the other rows of the batch when it moves to another
        // herd number or building; a new row always.
        const bool sprawdz = NowyWpis || d.nrGospod.trimmed() != StaryNrGospod.trimmed() ||
                             d.budynekNr.trimmed() != StaryBudynekNr;
        const std::optional<qint64> edytowany = NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
        const qint64 partia = DataPartia->pole(QStringLiteral("Partia")).toLongLong();
        if (sprawdz)
            if (const auto o = BudynekWPartii(g().BazaProgramu, partia, d.nrGospod.trimmed(), d.budynekNr.trimmed(), edytowany))
                return pokazOdmowe(*o);
        const WynikSiedziby w = ZapiszSiedzibeAuj(g().BazaProgramu, g().BazaStale, d, partia,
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

// "&Pobierz": the plan of the year (the monitoring plan in a monitoring round of
// voivodeship "14") or the herd-seat register; the choice lands in the frame.
void FormPartiaAuj::pobierzSiedzibe() {
    const bool monitoring =
        wojewodztwo() == QLatin1String("14") && DataPartia->tekst(QStringLiteral("BadanieNr")) == QLatin1String("M");
    wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("Auj"),
                             monitoring ? QStringLiteral("AujM") : QString(), QStringLiteral("SWINIE"),
                             [] { serologia::PokazPlanBadan(); });
}

// Leaving the herd-number field: the herd register of the year, then the register of herd
// seats, fill the owner and address (the first departure after an edit opens keeps the
// loaded values).
void FormPartiaAuj::szukajNrGospod() { wspolne::SzukajNrGospod(polaSwin(), QStringLiteral("SWINIE")); }

wspolne::PolaSiedzibySwin FormPartiaAuj::polaSwin() const {
    return {ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
            ui->TextOgolem};
}

// One building with pigs: it is the sampled one and holds the whole herd.
bool FormPartiaAuj::jedenBudynek() {
    if (ui->TextBudynkow->text().trimmed() != QLatin1String("1") || !ui->TextBudynekNr->text().isEmpty() ||
        !ui->TextWBudynku->text().isEmpty())
        return false;
    ui->TextBudynekNr->setText(ui->TextBudynkow->text());
    ui->TextWBudynku->setText(ui->TextOgolem->text());
    ui->TextTucznikow->setFocus();
    return true;
}

void FormPartiaAuj::dataTerminOd() {
    wspolne::WybierzDateDoPola(ui->TextDataTerminOd, ui->FrameTermin->mapToGlobal(QPoint(
                                   ui->TextDataTerminOd->x(), ui->ComDataTerminOd->y() + 2 * ui->ComDataTerminOd->height())));
    NastepnePole();
}

// ================================================================== search, deletion, map

void FormPartiaAuj::otworzSzukanie() {
    wspolne::PokazRamke(ui->FrameSzukaj);
    uklad();
    Klawisze(false, true);
    wspolne::WyczyscSzukanie(polaSzukania());
    ui->TextNrGosp->end(false);
}

void FormPartiaAuj::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void FormPartiaAuj::dataSzukania() { wspolne::DataSzukania(this, polaSzukania(), ui->LabData); }

void FormPartiaAuj::szukaj() {
    using namespace wspolne;
    const KryteriaSzukania k = CzytajKryteria(polaSzukania());
    try {
        const auto r = SzukajZPytaniami(SzukanieAujeszky, k, kodAktywny(), dataRobocza().year(), dataRobocza());
        if (r.co == Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == Rozstrzygniecie::Pokaz) zaznaczTrafienie(r.trafienie);
        else if (r.co == Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Szukanie"));
    }
}

void FormPartiaAuj::zaznaczTrafienie(const wspolne::Trafienie& t) {
    const int i = DataPartia->znajdz(QStringLiteral("Partia"), t.partia);
    if (i >= 0) {
        const QSignalBlocker cisza(DataPartia);
        DataPartia->ustawPozycje(i);
        ZaznaczWiersz(ui->DBGridPartia);
    }
    const QVariant biezaca = DataPartia->pole(QStringLiteral("Partia"));
    ui->LabPartia->setText(biezaca.toString());
    DataPartiaG->powiaz(g().BazaProgramu, QStringLiteral("PartiaG"), QStringLiteral("Partia = ?"), {biezaca});
    podpisSiedzib(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA ") + biezaca.toString());
    const int j = DataPartiaG->znajdz(QStringLiteral("PartiaG"), t.partiaG);
    if (j >= 0) DataPartiaG->ustawPozycje(j);
    ZaznaczWiersz(ui->DBGridPartiaG);
    zamknijSzukanie();
}

void FormPartiaAuj::usunPartie() {
    if (DataPartia->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), Usuwanie)) return;
    try {
        // Each herd seat once, with its own question; one kept keeps the batch.
        wspolne::DlaKazdejSiedziby(DataPartiaG, [this] { usunSiedzibe(); });
        if (UsunPartieAuj(g().BazaProgramu, DataPartia->id(), DataPartia->pole(QStringLiteral("Partia")).toLongLong()))
            wspolne::PoUsunieciuPartii(wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG), ui->LabPartia);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

bool FormPartiaAuj::usunSiedzibe() {
    if (DataPartiaG->pusty()) return false;
    try {
        if (!wspolne::PotwierdzUsuniecieSiedziby(*DataPartia, *DataPartiaG)) return false;
        const qint64 partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
        UsunSiedzibeAuj(g().BazaProgramu, DataPartiaG->id(), partiaG);
        DataPartiaG->odswiez();
        podpiszSiedziby();
        return true;
    } catch (const Blad&) {
        PokazBlad(Powiadom);
        return false;
    }
}

void FormPartiaAuj::mapa() { wspolne::PokazNaMapie(*DataPartiaG); }

}  // namespace tavrel::aujeszky
