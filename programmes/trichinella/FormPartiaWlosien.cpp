#include "programmes/trichinella/FormPartiaWlosien.h"

#include "core/FormZegar.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/pickers.h"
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
#include "programmes/serology/okna_serologii.h"
#include "programmes/trichinella/partia_wlosien.h"
#include "programmes/trichinella/plik_wlosien.h"
#include "programmes/trichinella/probki_wlosien.h"
#include "programmes/trichinella/protokol_wlosien.h"
#include "ui_FormPartiaWlosien.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTime>

namespace tavrel::wlosnie {

using wspolne::Odmowa;

namespace {

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Informacja = QStringLiteral("INFORMACJA");
const QString Ostrzezenie = QStringLiteral("OSTRZEŻENIE");

const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},          {"Ilość próbek", "IlProbek"},   {"WNI", "WNI"},
    {"Numery tac", "NrTac"},       {"Data uboju", "DataUboju"},    {"Data pobrania", "DataPobr"},
    {"Godz pobrania", "GodzPobr"}, {"Pobrał", "Lekarz"},           {"Miejscowość pobrania", "MiejscowoscPobr"},
    {"Kod PIW", "KodPIW"},         {"Uwagi", "Uwagi"}};

const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Nr tuszy", "NrProbki"}, {"", "IDProbkiWNI"}, {"Kod próbki", "IDProbkiNr"},      {"", "IDProbkiData"},
    {"Nr tacy", "NrTacy"},     {"Gatunek", "Gatunek"}, {"Płeć", "Plec"}, {"Rodzaj materiału", "NazTkanka"},
    {"Uwagi", "Uwagi"}};

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

}  // namespace

// ================================================================== window

FormPartiaWlosien::FormPartiaWlosien(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaWlosien>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaWlosien>() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaWlosien"));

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
    ui->TextZaklad->installEventFilter(this);
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});
    // The batch frame's popup menu: its entries do nothing here.
    wspolne::MenuRamkiPartii(this, {ui->FramePartia, nullptr, nullptr, nullptr}, [] {}, [] {});

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaWlosien::hide);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaWlosien::usunPartie);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaWlosien::drukuj);
    connect(ui->ComProtokol, &QPushButton::clicked, this, [this] { protokol(RodzajProtokolu::Pobrania); });
    connect(ui->ComProtokolSaria1, &QPushButton::clicked, this, [this] { protokol(RodzajProtokolu::SariaRazem); });
    connect(ui->ComProtokolSaria2, &QPushButton::clicked, this, [this] { protokol(RodzajProtokolu::SariaOsobno); });
    connect(ui->ComMail, &QPushButton::clicked, this, &FormPartiaWlosien::ComMail);
    connect(ui->ComWczytPart, &QPushButton::clicked, this, &FormPartiaWlosien::ComWczytPart);

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaWlosien::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaWlosien::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormPartiaWlosien::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaWlosien::anulujPartie);
    connect(ui->ComWNI, &QPushButton::clicked, this, [] { WybierzZaklad(QStringLiteral("W")); });
    connect(ui->ComDataUboju, &QPushButton::clicked, this, &FormPartiaWlosien::dataUboju);
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &FormPartiaWlosien::dataPobrania);
    connect(ui->ComGodzPobr, &QPushButton::clicked, this, &FormPartiaWlosien::godzinaPobrania);
    connect(ui->ComboLekarz, &QComboBox::activated, this, [] { NastepnePole(); });
    ui->ComboUwagi->addItems(PodpowiedziUwagWlosien());
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboUwagiG->addItems(PodpowiedziUwagWlosien());
    ui->ComboUwagiG->setCurrentIndex(-1);
    // A hint chosen replaces the remark, in either frame.
    connect(ui->ComboUwagi, &QComboBox::activated, this, [this] { wspolne::WstawPodpowiedz(ui->ComboUwagi, ui->TextUwagi); });
    connect(ui->ComboUwagiG, &QComboBox::activated, this,
            [this] { wspolne::WstawPodpowiedz(ui->ComboUwagiG, ui->TextUwagiG); });

    // Sample frame.
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaWlosien::nowaProbka);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaWlosien::edycjaProbki);
    connect(ui->ComUsunG, &QPushButton::clicked, this, &FormPartiaWlosien::usunProbke);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &FormPartiaWlosien::zapiszProbke);
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, &FormPartiaWlosien::anulujProbke);
    ui->ComboTkanka->addItems(MaterialyWlosien());
    ui->ComboPlec->addItems({QStringLiteral("żeńska"), QStringLiteral("męska")});
    connect(ui->ComboGatunek, &QComboBox::currentTextChanged, this, [this] { wybranyGatunek(); });
    connect(ui->ComboGatunek, &QComboBox::activated, this, [] { NastepnePole(); });
    connect(ui->ComboPlec, &QComboBox::activated, this, [] { NastepnePole(); });
    connect(ui->ComboTkanka, &QComboBox::activated, this, [] { NastepnePole(); });

    // Loading: the species of the dictionary.
    {
        const QSignalBlocker cisza(ui->ComboGatunek);
        WypelnijCombo(ui->ComboGatunek, g().BazaStale, QStringLiteral("GATUNEK"), QStringLiteral("NazGatunek"), QString(),
                      QString(), QString());
    }
}

FormPartiaWlosien::~FormPartiaWlosien() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaWlosien* FormPartiaWlosien::instancja() { return wspolne::InstancjaOkna<FormPartiaWlosien>(); }

wspolne::SiatkiPartii FormPartiaWlosien::siatki() const {
    return {DataPartia, DataPartiaG, ui->DBGridPartia, ui->DBGridPartiaG, true};
}

QDate FormPartiaWlosien::dataRobocza() const { return wspolne::DataOkna(ui->LabData); }

void FormPartiaWlosien::przygotuj() {
    wspolne::OtworzOknoPartii(ui->LabiNFO, ui->LabData, ui->LabelKodPiw, siatki(), &otwieranie, [this] { naPartie(); });
}

bool FormPartiaWlosien::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaWlosien::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// The first activation after an opening: pigs as the species, the samplers listed.
void FormPartiaWlosien::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    g().InicjujOkno = false;
    ui->ComboGatunek->setCurrentText(QStringLiteral("Świnie"));
    wybranyGatunek();
    WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"),
                      QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
}

void FormPartiaWlosien::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                       ui->ComDrukuj, ui->DBGridPartia, ui->DBGridPartiaG, ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG},
                      Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void FormPartiaWlosien::PokazIloscProbek() {
    wspolne::UstawPodpisProbek(ui->DBGridPartiaGCaption, DataPartia, DataPartiaG);
}

// The batch row change: its number, its samples and the caption.
void FormPartiaWlosien::naPartie() {
    wspolne::NaPartiiJednopoziomowej(siatki(), ui->LabPartia, ui->DBGridPartiaGCaption);
}

void FormPartiaWlosien::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// The entry frames lie under the lists, the waiting frame centred; the print choice at the
// left of "D&rukuj", level with its bottom.
void FormPartiaWlosien::uklad() {
    wspolne::UlozOknoPartii(this, ramki, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void FormPartiaWlosien::keyPressEvent(QKeyEvent* e) {
    if (wspolne::EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                        {ui->FramePartiaG, [this] { anulujProbke(); }}}))
        return;
    QDialog::keyPressEvent(e);
}

bool FormPartiaWlosien::eventFilter(QObject* o, QEvent* e) {
    if (o == ui->TextZaklad && e->type() == QEvent::FocusOut && ui->FramePartia->isVisible() &&
        wspolne::WyjscieWOknie(e)) {
        szukajKlienta();
        return false;
    }
    // The batch grid stays behind the frames over it; a double click opens nothing (the
    // samples are entered in the sample frame).
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, [] {})) return *w;
    // Enter breaks no line in either remarks box; in the sample's it moves on.
    if (wspolne::EnterWUwagach(o, e, ui->TextUwagi, ui->TextUwagiG)) return true;
    return QDialog::eventFilter(o, e);
}

void FormPartiaWlosien::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }

// Each sample once with its own question; the batch goes when none is kept. A deletion the
// database refuses is said and the lists are read again.
void FormPartiaWlosien::usunPartie() { wspolne::UsunPartieZProbkami(siatki(), ui->LabPartia, [this] { usunProbke(); }); }

// ================================================================== batch frame

void FormPartiaWlosien::nowaPartia() {
    try {
        Klawisze(false, false);
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");
        const QSignalBlocker cisza(ui->TextZaklad);
        for (QLabel* l : {ui->LabTypWNI, ui->LabelNazZak}) l->clear();
        for (QLineEdit* e : {ui->TextZaklad, ui->TextDataUboju, ui->TextDataPobr, ui->TextGodzPobr, ui->TextNrTac,
                             ui->TextIlProbek, ui->TextMiejscowoscPobr, ui->TextKodPiw})
            e->clear();
        ui->ComboLekarz->setEditText(QString());
        ui->TextUwagi->clear();
        NowyWpis = true;
        ui->TextNrPartii->setText(QString::number(wspolne::ProponowanyNrPartii(g().BazaProgramu)));
        ui->TextZaklad->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaWlosien::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        TrybWczytywania = QStringLiteral("Popraw");
        Klawisze(false, false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();
        auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        ui->TextNrPartii->setText(p("Partia"));
        ui->TextZaklad->setText(p("WNI"));
        PokazZaklad();
        ui->TextDataUboju->setText(wData(DataPartia->pole(QStringLiteral("DataUboju"))));
        ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
        ui->TextGodzPobr->setText(p("GodzPobr"));
        ui->TextNrTac->setText(p("NrTac"));
        ui->TextIlProbek->setText(p("IlProbek"));
        ui->TextMiejscowoscPobr->setText(p("MiejscowoscPobr"));
        ui->TextKodPiw->setText(p("KodPIW"));
        ui->ComboLekarz->setEditText(p("Lekarz"));
        ui->TextUwagi->setPlainText(p("Uwagi"));
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

// The client of the number box from the register: description (with the locality), kind and
// district; a number the register lacks empties the description and the kind.
void FormPartiaWlosien::PokazZaklad() {
    if (!g().BazaStale.first(QStringLiteral("SELECT 1 FROM ZAKLAD"))) return;
    const auto k = ZnajdzKlienta(g().BazaStale, ui->TextZaklad->text().trimmed());
    if (!k) {
        ui->LabelNazZak->clear();
        ui->LabTypWNI->clear();
        return;
    }
    ui->LabelNazZak->setText(OpisKlienta(*k, true));
    ui->LabTypWNI->setText(k->text(QStringLiteral("TypWNI")));
    ui->TextKodPiw->setText(k->text(QStringLiteral("KodPIW")));
}

// Leaving the number box: the client described, or the register opened for a new one.
void FormPartiaWlosien::szukajKlienta() {
    const QString wni = ui->TextZaklad->text();
    if (wni.isEmpty()) return;
    try {
        const auto k = ZnajdzKlienta(g().BazaStale, wni);
        if (!k) {
            PokazInfo(QStringLiteral("Brak klienta o numerze: ") + wni + QStringLiteral("\rDodaj nowego a następnie użyj!"),
                      Informacja);
            WybierzZaklad(QStringLiteral("W"));
            return;
        }
        ui->LabelNazZak->setText(OpisKlienta(*k, false));
        ui->LabTypWNI->setText(k->text(QStringLiteral("TypWNI")));
        ui->TextKodPiw->setText(k->text(QStringLiteral("KodPIW")));
        ui->ComDataUboju->setFocus();
    } catch (const Blad& b) {
        PokazKomunikat(QStringLiteral("Błąd pobierania danych o siedzibie stada! ") + QString::number(b.numer) + b.opis,
                       QStringLiteral("POBIERANIE DANYCH"), msg::Icon::Information);
    }
}

DanePartiiWlosien FormPartiaWlosien::danePartii() const {
    DanePartiiWlosien d;
    d.nr = ui->TextNrPartii->text();
    d.zaklad = ui->TextZaklad->text();
    d.typWNI = ui->LabTypWNI->text();
    d.dataUboju = ui->TextDataUboju->text();
    d.dataPobr = ui->TextDataPobr->text();
    d.godzPobr = ui->TextGodzPobr->text();
    d.nrTac = ui->TextNrTac->text();
    d.iloscProbek = ui->TextIlProbek->text();
    d.miejscowosc = ui->TextMiejscowoscPobr->text();
    d.kodPiw = ui->TextKodPiw->text();
    d.lekarz = ui->ComboLekarz->currentText();
    d.uwagi = ui->TextUwagi->toPlainText();
    return d;
}

void FormPartiaWlosien::zapiszPartie() {
    try {
        const DanePartiiWlosien d = danePartii();
        if (const auto o = SprawdzPartieWlosien(d, g().BazaStale)) return pokazOdmowe(*o);
        const WynikPartiiWlosien w =
            ZapiszPartieWlosien(g().BazaProgramu, d, NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        if (w.odmowa) {
            // The number another workstation took: the next free one, for a second "&Zapisz".
            pokazOdmowe(*w.odmowa);
            ui->TextNrPartii->setText(QString::number(w.wolny));
            return;
        }
        NowyWpis = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        if (TrybEdycji != QLatin1String("Popraw")) {
            wspolne::PowiazPartieNa(DataPartia, w.id);
            naPartie();
        } else {
            DataPartia->odswiezBiezacy();
        }
        TrybEdycji.clear();
        if (TrybWczytywania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
            ComPlik();
            TrybWczytywania.clear();
            naPartie();
        }
    } catch (const Blad&) {
        TrybEdycji.clear();
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void FormPartiaWlosien::anulujPartie() {
    ui->FramePartia->hide();
    TrybWczytywania.clear();
    Klawisze(true, true);
}

void FormPartiaWlosien::dataUboju() {
    wspolne::WybierzDateDoPola(ui->TextDataUboju,
                               ui->FramePartia->mapToGlobal(QPoint(ui->TextDataUboju->x(),
                                                                   ui->ComDataUboju->y() + 2 * ui->ComDataUboju->height())));
    NastepnePole();
}

// The sampling date's calendar: a year other than the working date's is refused.
void FormPartiaWlosien::dataPobrania() {
    const QDate d = wspolne::WybierzDateDoPola(
        ui->TextDataPobr,
        ui->FramePartia->mapToGlobal(QPoint(ui->TextDataPobr->x(), ui->ComDataPobr->y() + 2 * ui->ComDataPobr->height())));
    if (d.year() != dataRobocza().year()) {
        PokazInfo(QStringLiteral("Wybrany rok: ") + ui->TextDataPobr->text() +
                      QStringLiteral(" jest niezgodny z datą ustawioną w programie!\rWybierz datę ponownie w ramach "
                                     "aktualnie ustawionego m-ca!"),
                  Informacja);
        ui->TextDataPobr->clear();
    }
    NastepnePole();
}

// The time picker always starts at the current time.
void FormPartiaWlosien::godzinaPobrania() {
    FormZegar* zegar = FormZegar::instancja();
    zegar->move(ui->FramePartia->mapToGlobal(
        QPoint(ui->ComGodzPobr->x() - zegar->width() / 2, ui->ComGodzPobr->y() + 2 * ui->ComGodzPobr->height())));
    QString czas = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    ui->TextGodzPobr->setText(czas);
    ui->TextGodzPobr->setText(WybierzGodzine(czas));
    NastepnePole();
}

// ================================================================== sample frame

void FormPartiaWlosien::nowaProbka() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Dodaj");
        Klawisze(false, false);
        const qint64 partia = ui->LabPartia->text().trimmed().toLongLong();
        const QVariant dataPobr = DataPartia->pole(QStringLiteral("DataPobr"));
        const PropozycjaProbki p =
            ProponowanaProbka(g().BazaProgramu, partia, dataPobr.isNull() ? QDate() : dataPobr.toDate());
        ui->TextNrProbki->setText(QString::number(p.nrProbki));
        StaryNrProbki.clear();
        ui->TextIDProbkiWNI->setText(DataPartia->tekst(QStringLiteral("WNI")));
        ui->TextIDProbkiNr->setText(p.nr);
        ui->TextIDProbkiData->setText(p.data);
        ui->ComboUwagiG->setCurrentIndex(-1);
        ui->TextUwagiG->clear();
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("NOWA PRÓBKA"));
        wspolne::ZapomnijZmiany(ui->FramePartiaG);
        uklad();
        NowyWpis = true;
        if (DataPartiaG->pusty()) ui->TextNrTacy->clear();
        ui->TextNrTacy->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormPartiaWlosien::edycjaProbki() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        Klawisze(false, false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("EDYCJA PRÓBKI"));
        wspolne::ZapomnijZmiany(ui->FramePartiaG);
        uklad();
        auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartiaG->pole(QString::fromLatin1(n))); };
        ui->TextNrProbki->setText(p("NrProbki"));
        StaryNrProbki = p("NrProbki");
        ui->TextNrTacy->setText(p("NrTacy"));
        ui->TextIDProbkiWNI->setText(p("IDProbkiWNI"));
        ui->TextIDProbkiNr->setText(p("IDProbkiNr"));
        ui->TextIDProbkiData->setText(p("IDProbkiData"));
        ui->ComboUwagiG->setCurrentIndex(-1);
        ui->TextUwagiG->setPlainText(p("Uwagi"));
        ui->ComboGatunek->setCurrentText(p("Gatunek"));
        ui->ComboPlec->setCurrentText(p("Plec"));
        ui->ComboTkanka->setCurrentText(p("NazTkanka"));
        ui->ComAnulujFrNaPIW->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

ProbkaWlosien FormPartiaWlosien::probka() const {
    ProbkaWlosien p;
    p.nrProbki = ui->TextNrProbki->text();
    p.nrTacy = ui->TextNrTacy->text();
    p.wni = ui->TextIDProbkiWNI->text();
    p.nr = ui->TextIDProbkiNr->text();
    p.data = ui->TextIDProbkiData->text();
    p.tkanka = ui->ComboTkanka->currentText();
    p.gatunek = ui->ComboGatunek->currentText();
    p.plec = ui->ComboPlec->currentText();
    p.uwagi = ui->TextUwagiG->toPlainText();
    return p;
}

void FormPartiaWlosien::zapiszProbke() {
    try {
        const ProbkaWlosien p = probka();
        KontekstProbkiWlosien k{g().BazaProgramu, ui->LabPartia->text().trimmed().toLongLong(), NowyWpis, StaryNrProbki};
        if (const auto o = SprawdzProbkeWlosien(p, k)) return pokazOdmowe(*o);
        const WynikProbkiWlosien w =
            ZapiszProbkeWlosien(p, k, NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        DataPartiaG->odswiez(w.id);
        wspolne::DalejPoProbce(
            NowyWpis, ui->CheckNastG, DataPartiaG, [this] { nowaProbka(); }, [this] { edycjaProbki(); },
            [this] {
                NowyWpis = false;
                ui->FramePartiaG->hide();
                Klawisze(true, true);
            });
        PokazIloscProbek();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void FormPartiaWlosien::anulujProbke() {
    ui->FramePartiaG->hide();
    Klawisze(true, true);
}

// The current sample after its question; a deletion the database refuses is said and the
// samples read again.
void FormPartiaWlosien::usunProbke() {
    wspolne::UsunProbkePartii(DataPartia, DataPartiaG, [this] { PokazIloscProbek(); });
}

// The species shown: its id and its sexes (a species without sexes keeps the list).
void FormPartiaWlosien::wybranyGatunek() {
    UstawEtykiete(ui->LabIDGatunek, g().BazaStale, QStringLiteral("GATUNEK"), ui->ComboGatunek->currentText(),
                  QStringLiteral("NazGatunek"), QStringLiteral("IDGatunek"));
    const QString id = ui->LabIDGatunek->text();
    if (id.isEmpty()) return;
    const QString plec = ui->ComboPlec->currentText();
    WypelnijCombo(ui->ComboPlec, g().BazaStale, QStringLiteral("PLEC"), QStringLiteral("NazPLEC"), QString(), QString(),
                  QString(), {QStringLiteral("IDGATUNEK = ?"), {id}});
    ui->ComboPlec->setCurrentText(plec);
}

// ================================================================== order file out

void FormPartiaWlosien::ComMail() {
    if (!DataPartiaG->pusty()) {
        try {
            DataPartiaG->ustawPozycje(0);
            if (wspolne::SprawdzIloscProbek(*DataPartia, g().BazaProgramu, QStringLiteral("Uzupełnij przed wysłaniem pliku!"),
                                            true, true) == wspolne::IloscProbek::Stop)
                return;
        } catch (const Blad& b) {
            return wymiana::PokazBladEksportu(b);
        }
    }
    ZapiszPlikPartiiWlosien();
}

void FormPartiaWlosien::ZapiszPlikPartiiWlosien() {
    const QDate robocza = dataRobocza();
    wspolne::ZapiszIWyslijPartie(
        this, DataPartia, DataPartiaG, robocza,
        [&](const sql::Row& p) {
            return wspolne::WysylkaPartii{
                NazwaPlikuWlosien(p.text(QStringLiteral("WNI")), robocza, p.value(QStringLiteral("Partia")).toLongLong()),
                EtykietaGlowna(QStringLiteral("TextMailLabWlosien")).trimmed(), QStringLiteral("badania włośnia"),
                TematPlikuWlosien(p)};
        },
        [](const QString& sciezka, const sql::Row& p) {
            return ZapiszPlikWlosien(sciezka, LiniePlikuWlosien(g().BazaProgramu, g().BazaStale, p));
        });
}

// ================================================================== order files in

// A new batch from the header of an order file: a client the register lacks is added after
// its box; the district and the month are checked; with "CheckWczyt" the batch's save reads
// the samples.
void FormPartiaWlosien::ComWczytPart() {
    std::optional<QString> plik;
    try {
        plik = wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2});
        if (!plik) return;
        const auto h = NaglowekWlosien(wymiana::CzytajLinie(*plik));
        if (!h) return wymiana::PokazZlyFormat();
        const QStringList& pola = *h;
        // A header without a client number (the sender's register lacked it) adds nobody.
        const QString id = pola.value(PoleKlienta);
        if (!id.isEmpty() && !ZnajdzKlienta(g().BazaStale, id)) {
            PokazInfo(OpisNowegoKlienta(pola), Informacja);
            g().BazaStale.insert(QStringLiteral("ZAKLAD"), KlientZNaglowka(pola));
        }
        nowaPartia();
        ui->ComZapiszFr->setFocus();
        {
            const QSignalBlocker cisza(ui->TextZaklad);
            ui->TextNrTac->setText(pola.value(1));
            ui->TextIlProbek->setText(pola.value(2));
            ui->TextZaklad->setText(pola.value(3));
            ui->LabTypWNI->setText(pola.value(4));
            ui->TextKodPiw->setText(pola.value(5));
            ui->TextMiejscowoscPobr->setText(pola.value(6));
            ui->TextDataUboju->setText(pola.value(7));
            ui->TextDataPobr->setText(pola.value(8));
            ui->TextGodzPobr->setText(pola.value(9));
            ui->ComboLekarz->setEditText(pola.value(10));
            ui->TextUwagi->setPlainText(pola.value(11));
        }
        const QString aktywny = wspolne::KodAktywny();
        if (ui->TextKodPiw->text() != aktywny) {
            wymiana::PokazInnyPowiat(aktywny, pola.value(5));
            ui->ComAnulujFr->setFocus();
            return;
        }
        const auto dataPobr = wspolne::DataPola(ui->TextDataPobr->text().trimmed());
        if (!dataPobr || dataPobr->month() != wspolne::DataRobocza().month()) {
            wymiana::PokazInnyMiesiac(dataPobr ? dataPobr->toString(QStringLiteral("MM"))
                                               : ui->TextDataPobr->text().mid(3, 2));
            anulujPartie();
            return;
        }
        if (ui->CheckWczyt->isChecked()) {
            TrybWczytywania = QStringLiteral("WczytAuto");
            plikNaglowka = *plik;
        }
    } catch (const Blad& b) {
        wymiana::PokazBladImportu(b);
    }
}

// The sample lines of the remembered file into the batch just saved, as one transaction: a
// failing line leaves the batch without samples.
void FormPartiaWlosien::ComPlik() {
    if (DataPartia->pusty()) return;
    ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
    try {
        if (wspolne::PartiaMaProbki(DataPartia)) {
            PokazInfo(QStringLiteral("Nie można wczytywać danych do partii która posiada przypisane próbki!\n"
                                     "Aby wczytać nowy plik kliknij przycisk 'Wczytaj nagłówek partii z pliku'"),
                      Informacja);
            return;
        }
    } catch (const Blad& b) {
        return wymiana::PokazBladImportu(b);
    }
    wymiana::PrzebiegImportu przebieg([this](bool w) { Klawisze(w, false); }, ui->FrameCzekaj);
    try {
        przebieg.pokazCzekanie();
        const QStringList linie = wymiana::CzytajLinie(plikNaglowka);
        const WczytaneProbki w =
            WczytajProbkiWlosien(g().BazaProgramu, linie, DataPartia->pole(QStringLiteral("Partia")).toLongLong());
        przebieg.ukryjCzekanie();
        if (!w.naglowek) wymiana::PokazZlyFormat();
    } catch (const Blad& b) {
        TrybWczytywania.clear();
        przebieg.ukryjCzekanie();
        wymiana::PokazBladImportu(b, true);
    }
}

// ================================================================== protocols

void FormPartiaWlosien::drukuj() {
    if (DataPartiaG->pusty()) {
        PokazKomunikat(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"), msg::Icon::Warning);
        return;
    }
    if (wspolne::PrzelaczRamke(ui->FrameWynik)) {
        uklad();
        Klawisze(false, true);
        ui->ComDrukuj->setEnabled(true);
    } else {
        Klawisze(true, true);
    }
}

void FormPartiaWlosien::protokol(RodzajProtokolu r) {
    if (DataPartia->pusty()) {
        PokazKomunikat(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"), msg::Icon::Warning);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const Instytucja inst{EtykietaGlowna(QStringLiteral("TextMiejsc")), EtykietaGlowna(QStringLiteral("TextZhwWlosien"))};
        const report::Report rep =
            PrzygotujProtokolWlosien(r, ui->LabPartia->text().trimmed().toLongLong(), inst, dataRobocza());
        QGuiApplication::restoreOverrideCursor();
        serologia::UruchomRaport(rep, this);
        drukuj();
    } catch (const Blad&) {
        QGuiApplication::restoreOverrideCursor();
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true, false);
    }
}

}  // namespace tavrel::wlosnie
