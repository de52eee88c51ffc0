#include "programmes/rabies/FormPartiaWscieklizna.h"

#include "core/FormKalendarz1.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/wysylka_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/rabies/partia_wsc.h"
#include "programmes/rabies/plik_wsc.h"
#include "programmes/rabies/protokol_wsc.h"
#include "programmes/serology/okna_serologii.h"
#include "ui_FormPartiaWscieklizna.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextCursor>

namespace tavrel::wscieklizna {

using wspolne::Odmowa;

namespace {

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");

const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Ilość próbek", "IlProbek"},
    {"Kod PIW", "POWIAT"},
    {"Nadsyłający", "Nadsylajacy"},
    {"Gmina", "Gmina"},
    {"Obwód", "Obwod"},
    {"Data odstrzału", "DataOdstrz"},
    {"Data dostarczenia do PIW", "DataDoPIW"},
    {"Rodzaj materiału", "NazTkanka"},
    {"Plan pobierania próbek", "PlanPobierania"},
    {"Metoda pobierania próbek", "ProceduraPobierania"},
    {"Rodzaj badań", "RodzajBadan"},
    {"Uwagi", "Uwagi"}};

const QList<ZrodloDanych::Kolumna> KolumnyProbek{{"Nr próbki", "NrProbki"},
                                                 {"Gatunek", "Gatunek"},
                                                 {"Płeć", "Plec"},
                                                 {"Wiek", "Wiek"},
                                                 {"Szerokość geograficzna", "GPSszerokosc"},
                                                 {"Długość geograficzna", "GPSdlugosc"},
                                                 {"Uwagi", "Uwagi"}};

QString wData(const QVariant& v) {
    return v.isNull() || !v.isValid() ? QString() : v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// ================================================================== window

FormPartiaWscieklizna::FormPartiaWscieklizna(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaWscieklizna>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaWscieklizna>() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaWscieklizna"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnyProbek, this);
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { naPartie(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [](bool, int) {});
    // A header click does not sort: the lists keep the order the window states.
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    WlaczEnterJakoTab(ui->FramePartia, {ui->ComboUwagi});
    WlaczEnterJakoTab(ui->FramePartiaG, {ui->ComboUwagiG});
    ui->TextUwagi->installEventFilter(this);
    ui->TextUwagiG->installEventFilter(this);
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});
    // The batch frame's popup menu: its entries do nothing here.
    wspolne::MenuRamkiPartii(this, {ui->FramePartia, nullptr, ui->LabelNazPowiat, nullptr}, [] {}, [] {});

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaWscieklizna::hide);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaWscieklizna::usunPartie);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaWscieklizna::drukuj);
    connect(ui->ComMail, &QPushButton::clicked, this, &FormPartiaWscieklizna::ComMail);
    connect(ui->ComProtokol, &QPushButton::clicked, this, &FormPartiaWscieklizna::protokol);
    connect(ui->ComDrIloscWiek, &QPushButton::clicked, this, [this] { wydruk(PrzygotujIloscWiekWsc); });

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaWscieklizna::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaWscieklizna::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormPartiaWscieklizna::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaWscieklizna::anulujPartie);
    connect(ui->ComDataOdstrz, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataOdstrz, ui->ComDataOdstrz); });
    connect(ui->ComDataDoPIW, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataDoPIW, ui->ComDataDoPIW); });
    ui->ComboRodzajMat->addItems(MaterialyWsc());
    ui->ComboPlanPobierania->addItems(PlanyPobieraniaWsc());
    ui->ComboProceduraPobierania->addItem(ProceduraPobieraniaWsc());
    ui->ComboProceduraPobierania->setCurrentText(ProceduraPobieraniaWsc());
    ui->ComboRodzajBadan->addItems(RodzajeBadanWsc());
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboUwagiG->addItems(PodpowiedziUwagWsc());
    ui->ComboUwagiG->setCurrentIndex(-1);
    // A hint chosen replaces the remark, in either frame.
    connect(ui->ComboUwagi, &QComboBox::activated, this, [this] { wspolne::WstawPodpowiedz(ui->ComboUwagi, ui->TextUwagi); });
    connect(ui->ComboUwagiG, &QComboBox::activated, this,
            [this] { wspolne::WstawPodpowiedz(ui->ComboUwagiG, ui->TextUwagiG); });

    // Sample frame.
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaWscieklizna::nowaProbka);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaWscieklizna::edycjaProbki);
    connect(ui->ComUsunG, &QPushButton::clicked, this, &FormPartiaWscieklizna::usunProbke);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &FormPartiaWscieklizna::zapiszProbke);
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, &FormPartiaWscieklizna::anulujProbke);
    ui->ComboGatunek->addItem(GatunekWsc());
    ui->ComboPlec->addItems(PlciWsc());
    ui->ComboWiek->addItems(WiekWsc());
    connect(ui->ComboGatunek, &QComboBox::activated, this, [] { NastepnePole(); });
    connect(ui->ComboPlec, &QComboBox::activated, this, [] { NastepnePole(); });
    connect(ui->CheckNastG, &QCheckBox::toggled, this,
            [this](bool z) { ui->CheckNastG->setStyleSheet(z ? QStringLiteral("color: rgb(0, 0, 255);") : QString()); });
}

FormPartiaWscieklizna::~FormPartiaWscieklizna() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaWscieklizna* FormPartiaWscieklizna::instancja() { return wspolne::InstancjaOkna<FormPartiaWscieklizna>(); }

wspolne::SiatkiPartii FormPartiaWscieklizna::siatki() const {
    return {DataPartia, DataPartiaG, ui->DBGridPartia, ui->DBGridPartiaG, true};
}

QDate FormPartiaWscieklizna::dataRobocza() const { return wspolne::DataOkna(ui->LabData); }

void FormPartiaWscieklizna::przygotuj() {
    wspolne::OtworzOknoPartii(ui->LabiNFO, ui->LabData, ui->LabelKodPiw, siatki(), &otwieranie, [this] { naPartie(); });
}

bool FormPartiaWscieklizna::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaWscieklizna::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// The first activation after an opening: the fox as the species, the senders listed, the
// batch remark hints of the constants.
void FormPartiaWscieklizna::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    g().InicjujOkno = false;
    ui->ComboGatunek->setCurrentText(GatunekWsc());
    WypelnijComboPola(ui->ComboNadsylajacy, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"),
                      QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
    ui->ComboUwagi->setCurrentIndex(-1);
}

void FormPartiaWscieklizna::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComMail, ui->ComDrukuj,
                       ui->DBGridPartia, ui->DBGridPartiaG, ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG},
                      Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void FormPartiaWscieklizna::UstawNaglowekProbek() {
    wspolne::UstawPodpisProbek(ui->DBGridPartiaGCaption, DataPartia, DataPartiaG);
}

// The batch row change: its number, its samples and the caption.
void FormPartiaWscieklizna::naPartie() {
    wspolne::NaPartiiJednopoziomowej(siatki(), ui->LabPartia, ui->DBGridPartiaGCaption);
}

void FormPartiaWscieklizna::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// The entry frames lie under the lists, the waiting frame centred; the print choice at the
// left of "D&rukuj", level with its bottom.
void FormPartiaWscieklizna::uklad() {
    wspolne::UlozOknoPartii(this, ramki, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void FormPartiaWscieklizna::keyPressEvent(QKeyEvent* e) {
    if (wspolne::EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                        {ui->FramePartiaG, [this] { anulujProbke(); }}}))
        return;
    QDialog::keyPressEvent(e);
}

bool FormPartiaWscieklizna::eventFilter(QObject* o, QEvent* e) {
    // The batch grid stays behind the frames over it; a double click opens nothing (the
    // samples are listed under it).
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, [] {})) return *w;
    // Enter breaks no line in either remarks box; in the sample's it moves on.
    if (wspolne::EnterWUwagach(o, e, ui->TextUwagi, ui->TextUwagiG)) return true;
    return QDialog::eventFilter(o, e);
}

void FormPartiaWscieklizna::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }

// Each sample once with its own question; the batch goes when none is kept. A deletion the
// database refuses is said and the lists are read again.
void FormPartiaWscieklizna::usunPartie() { wspolne::UsunPartieZProbkami(siatki(), ui->LabPartia, [this] { usunProbke(); }); }

// ================================================================== batch frame

void FormPartiaWscieklizna::nowaPartia() {
    try {
        Klawisze(false, false);
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");
        for (QLineEdit* e : {ui->TextIloscProbek, ui->TextObwod, ui->TextGmina, ui->TextNrPisPrzew, ui->TextIdZwierzecia,
                             ui->TextMysliwyNazwisko, ui->TextMysliwyAdres, ui->TextDataOdstrz, ui->TextMiejscowosc})
            e->clear();
        for (QComboBox* c : {ui->ComboNadsylajacy, ui->ComboRodzajMat, ui->ComboPlanPobierania,
                             ui->ComboProceduraPobierania, ui->ComboRodzajBadan})
            c->setCurrentText(QString());
        ui->TextUwagi->clear();
        ui->TextPowiat->setText(ui->LabelKodPiw->text().trimmed());
        ui->TextDataDoPIW->setText(ui->LabData->text().trimmed());
        CzyDodawanie = true;
        // A new batch's number may be typed (the save checks it); an edit's may not.
        ui->TextNrPartii->setEnabled(true);
        ui->TextNrPartii->setText(QString::number(wspolne::ProponowanyNrPartii(g().BazaProgramu)));
        wspolne::ZapomnijZmiany(ui->FramePartia);
        ui->TextIloscProbek->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaWscieklizna::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        ui->TextNrPartii->setEnabled(false);
        Klawisze(false, false);
        CzyDodawanie = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();
        auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        ui->TextNrPartii->setText(p("Partia"));
        ui->TextIloscProbek->setText(p("IlProbek"));
        ui->TextDataOdstrz->setText(wData(DataPartia->pole(QStringLiteral("DataOdstrz"))));
        ui->TextDataDoPIW->setText(wData(DataPartia->pole(QStringLiteral("DataDoPIW"))));
        ui->TextPowiat->setText(p("POWIAT"));
        ui->TextMiejscowosc->setText(p("Miejscowosc"));
        ui->TextObwod->setText(p("Obwod"));
        ui->TextGmina->setText(p("Gmina"));
        ui->ComboNadsylajacy->setCurrentText(p("Nadsylajacy"));
        ui->ComboRodzajMat->setCurrentText(p("NazTkanka"));
        ui->TextNrPisPrzew->setText(p("NrPisPrzew"));
        ui->TextIdZwierzecia->setText(p("IdZwierzecia"));
        ui->TextMysliwyNazwisko->setText(p("MysliwyNazwisko"));
        ui->TextMysliwyAdres->setText(p("MysliwyAdres"));
        ui->TextUwagi->setPlainText(p("Uwagi"));
        ui->ComboPlanPobierania->setCurrentText(p("PlanPobierania"));
        ui->ComboProceduraPobierania->setCurrentText(p("ProceduraPobierania"));
        ui->ComboRodzajBadan->setCurrentText(p("RodzajBadan"));
        wspolne::ZapomnijZmiany(ui->FramePartia);
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DanePartiiWsc FormPartiaWscieklizna::danePartii() const {
    DanePartiiWsc d;
    d.nr = ui->TextNrPartii->text();
    d.iloscProbek = ui->TextIloscProbek->text();
    d.powiat = ui->TextPowiat->text();
    d.nadsylajacy = ui->ComboNadsylajacy->currentText();
    d.miejscowosc = ui->TextMiejscowosc->text();
    d.gmina = ui->TextGmina->text();
    d.obwod = ui->TextObwod->text();
    d.idZwierzecia = ui->TextIdZwierzecia->text();
    d.mysliwyNazwisko = ui->TextMysliwyNazwisko->text();
    d.mysliwyAdres = ui->TextMysliwyAdres->text();
    d.dataOdstrz = ui->TextDataOdstrz->text();
    d.dataDoPIW = ui->TextDataDoPIW->text();
    d.tkanka = ui->ComboRodzajMat->currentText();
    d.nrPisPrzew = ui->TextNrPisPrzew->text();
    d.plan = ui->ComboPlanPobierania->currentText();
    d.procedura = ui->ComboProceduraPobierania->currentText();
    d.rodzajBadan = ui->ComboRodzajBadan->currentText();
    d.uwagi = ui->TextUwagi->toPlainText();
    return d;
}

void FormPartiaWscieklizna::zapiszPartie() {
    try {
        const DanePartiiWsc d = danePartii();
        if (const auto o = SprawdzPartieWsc(d)) return pokazOdmowe(*o);
        const WynikPartiiWsc w =
            ZapiszPartieWsc(g().BazaProgramu, d, CzyDodawanie ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        CzyDodawanie = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        if (TrybEdycji != QLatin1String("Popraw")) {
            wspolne::PowiazPartieNa(DataPartia, w.id);
            naPartie();
        } else {
            DataPartia->odswiezBiezacy();
        }
        TrybEdycji.clear();
    } catch (const Blad&) {
        TrybEdycji.clear();
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void FormPartiaWscieklizna::anulujPartie() {
    ui->FramePartia->hide();
    Klawisze(true, true);
}

// The calendar under its button at the left of the box; the date picked is written in.
void FormPartiaWscieklizna::wybierzDate(QLineEdit* pole, QPushButton* przycisk) {
    wspolne::WybierzDateDoPola(pole, ui->FramePartia->mapToGlobal(QPoint(pole->x(), przycisk->y() + 2 * przycisk->height())));
    NastepnePole();
}

// ================================================================== sample frame

void FormPartiaWscieklizna::nowaProbka() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Dodaj");
        Klawisze(false, false);
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("NOWA PRÓBKA"));
        const qint64 partia = ui->LabPartia->text().trimmed().toLongLong();
        ui->TextNrProbki->setText(QString::number(ProponowanyNrProbkiWsc(g().BazaProgramu, partia)));
        if (!ui->CheckNastG->isChecked())
            for (QComboBox* c : {ui->ComboGatunek, ui->ComboPlec, ui->ComboWiek}) c->setCurrentText(QString());
        ui->TextUwagiG->clear();
        ui->ComboUwagiG->setCurrentIndex(-1);
        StaryNrProbki.clear();
        ui->TextGPSszerokosc->clear();
        ui->TextGPSdlugosc->clear();
        wspolne::ZapomnijZmiany(ui->FramePartiaG);
        uklad();
        CzyDodawanie = true;
        ui->ComZapiszFrNaPIW->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaWscieklizna::edycjaProbki() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        Klawisze(false, false);
        CzyDodawanie = false;
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("EDYCJA PRÓBKI"));
        uklad();
        auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartiaG->pole(QString::fromLatin1(n))); };
        ui->TextNrProbki->setText(p("NrProbki"));
        StaryNrProbki = p("NrProbki");
        ui->ComboGatunek->setCurrentText(p("Gatunek"));
        ui->ComboPlec->setCurrentText(p("Plec"));
        ui->ComboWiek->setCurrentText(p("Wiek"));
        ui->TextGPSszerokosc->setText(p("GPSszerokosc"));
        ui->TextGPSdlugosc->setText(p("GPSdlugosc"));
        ui->TextUwagiG->setPlainText(p("Uwagi"));
        ui->ComboUwagiG->setCurrentIndex(-1);
        wspolne::ZapomnijZmiany(ui->FramePartiaG);
        ui->ComAnulujFrNaPIW->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

ProbkaWsc FormPartiaWscieklizna::probka() const {
    ProbkaWsc p;
    p.nrProbki = ui->TextNrProbki->text();
    p.gatunek = ui->ComboGatunek->currentText();
    p.plec = ui->ComboPlec->currentText();
    p.wiek = ui->ComboWiek->currentText();
    p.szerokosc = ui->TextGPSszerokosc->text();
    p.dlugosc = ui->TextGPSdlugosc->text();
    p.uwagi = ui->TextUwagiG->toPlainText();
    return p;
}

void FormPartiaWscieklizna::zapiszProbke() {
    try {
        const ProbkaWsc p = probka();
        if (const auto o = SprawdzProbkeWsc(p)) return pokazOdmowe(*o);
        const qint64 partia = ui->LabPartia->text().trimmed().toLongLong();
        const WynikProbkiWsc w =
            ZapiszProbkeWsc(g().BazaProgramu, partia, p,
                            CzyDodawanie ? std::nullopt : std::optional<qint64>(DataPartiaG->id()), StaryNrProbki);
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        // The boxes show the GPS values with "," where ";" was typed.
        ui->TextGPSszerokosc->setText(GpsWPolu(p.szerokosc));
        ui->TextGPSdlugosc->setText(GpsWPolu(p.dlugosc));
        DataPartiaG->odswiez(w.id);
        wspolne::DalejPoProbce(
            CzyDodawanie, ui->CheckNastG, DataPartiaG, [this] { nowaProbka(); }, [this] { edycjaProbki(); },
            [this] {
                CzyDodawanie = false;
                ui->FramePartiaG->hide();
                Klawisze(true, true);
            });
        UstawNaglowekProbek();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void FormPartiaWscieklizna::anulujProbke() {
    ui->FramePartiaG->hide();
    Klawisze(true, true);
}

// The current sample after its question; a deletion the database refuses is said and the
// samples read again.
void FormPartiaWscieklizna::usunProbke() {
    wspolne::UsunProbkePartii(DataPartia, DataPartiaG, [this] { UstawNaglowekProbek(); });
}

// ================================================================== order file, printouts

void FormPartiaWscieklizna::ComMail() {
    if (!DataPartiaG->pusty()) {
        try {
            if (wspolne::SprawdzIloscProbek(*DataPartia, g().BazaProgramu, QStringLiteral("Uzupełnij przed wysłaniem pliku!"),
                                            true, true) == wspolne::IloscProbek::Stop)
                return;
        } catch (const Blad& b) {
            return wymiana::PokazBladEksportu(b);
        }
    }
    ZapiszPlikPartii();
}

void FormPartiaWscieklizna::ZapiszPlikPartii() {
    const QDate robocza = dataRobocza();
    wspolne::ZapiszIWyslijPartie(
        this, DataPartia, DataPartiaG, robocza,
        [&](const sql::Row& p) {
            return wspolne::WysylkaPartii{NazwaPlikuWsc(robocza, p.value(QStringLiteral("Partia")).toLongLong()),
                                          EtykietaGlowna(QStringLiteral("TextMailLabWscieklizna")).trimmed(),
                                          QStringLiteral("wścieklizny"), TematPlikuWsc(p)};
        },
        [](const QString& sciezka, const sql::Row& p) { return wymiana::ZapiszPola(sciezka, LiniePlikuWsc(g().BazaProgramu, p)); });
}

// "D&rukuj": the print choice shown or hidden (not for a batch without samples); while it
// is shown only it and the working date are enabled.
void FormPartiaWscieklizna::drukuj() {
    if (DataPartiaG->pusty()) {
        PokazKomunikat(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"), msg::Icon::Warning);
        return;
    }
    if (wspolne::PrzelaczRamke(ui->FrameWynik)) {
        Klawisze(false, true);
        ui->ComDrukuj->setEnabled(true);
    } else {
        Klawisze(true, true);
    }
}

// A printout staged and started; the print choice closes after it. A staging that fails
// prints nothing.
void FormPartiaWscieklizna::wydruk(const std::function<report::Report()>& przygotuj) {
    if (DataPartia->pusty()) {
        PokazKomunikat(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"), msg::Icon::Warning);
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            const report::Report rep = przygotuj();
            QGuiApplication::restoreOverrideCursor();
            serologia::UruchomRaport(rep, this);
        } catch (const Blad&) {
            QGuiApplication::restoreOverrideCursor();
            PokazBlad(QStringLiteral("Drukowanie"));
            Klawisze(true, false);
            return;
        }
    }
    ui->FrameWynik->hide();
    Klawisze(true, true);
}

void FormPartiaWscieklizna::protokol() {
    wydruk([this] {
        const ProtokolWsc p = PrzygotujProtokolWsc(ui->LabPartia->text().trimmed().toLongLong(), dataRobocza());
        if (p.brakFormyPIW)
            PokazInfo(QStringLiteral("Uzupełnij: Definicje -> PIW -> Powiatowy Lekarz Weterynarii w:"),
                      QStringLiteral("INFORMACJA"));
        return p.raport;
    });
}

}  // namespace tavrel::wscieklizna
