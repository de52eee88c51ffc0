#include "programmes/serology/FormPartia.h"

#include "platform/desktop/okna/odmowa.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "platform/desktop/geometria/zwarta_strona.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "dictionaries/FormLekarz.h"
#include "dictionaries/wybor.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/partia_reguly.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siedziby_reguly.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/ramka_wyboru.h"
#include "programmes/common/bez_lekarza.h"
#include "programmes/common/sortowanie_kolumn.h"
#include "programmes/common/wlaczanie_kontrolek.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormPartia.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/proponowany_numer.h"
#include "platform/liczby.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextCursor>
#include <cmath>

namespace tavrel::serologia {

namespace {

QPointer<FormPartia>& zaladowane() { return wspolne::ZaladowaneOkno<FormPartia>(); }

// While a frame is open: a list's least height (its caption and two rows), and the least room
// above the frame for both lists with the rows between them (the batch list then as low
// as the herd-seat list, the frame given the rest).
constexpr int NajmniejListy = 90;
constexpr int NajmniejNadRamka = 268;

const QString Drukowanie = QStringLiteral("DRUKOWANIE");
const QString Uzdrowienie = QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU");

using wspolne::TekstDoPola;
// A text loaded into a box whose typing limit is below its column's width is kept whole,
// as typing is what the limit bounds; a new entry brings the limit back.
void wczytajTekst(QLineEdit* pole, const QString& tekst) {
    if (!pole->property("limit").isValid()) pole->setProperty("limit", pole->maxLength());
    pole->setMaxLength(std::max(pole->property("limit").toInt(), int(tekst.size())));
    pole->setText(tekst);
}
void nowyTekst(QLineEdit* pole) {
    if (pole->property("limit").isValid()) pole->setMaxLength(pole->property("limit").toInt());
    pole->clear();
}

// A date column's value in the program's short format.
QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"PARTIA", "Partia"},          {"ILOŚĆ PRÓBEK", "IlProbek"}, {"OZNACZENIE", "Oznaczenie"},
    {"WYNIKI", "Wyniki"},          {"POWIAT", "POWIAT"},         {"LECZNICA", "LECZNICA"},
    {"LEKARZ", "LEKARZ"},          {"KRAJ", "KODKRAJ"},          {"DATA POBRANIA", "DataPobr"},
    {"DataDoLab", "DataDoLab"},    {"DataRozpBad", "DataRozpBad"}, {"DataZakBad", "DataZakBad"},
    {"RODZAJ MATERIAŁU", "NazTkanka"}, {"Plik1 (wynik PDF)", "Plik1"}, {"Plik2 (wynik PDF)", "Plik2"},
    {"UWAGI", "Uwagi"},            {"Data wpisu wyników", "DataWyniki"}};

const QList<ZrodloDanych::Kolumna> KolumnySiedzib{
    {"PartiaG", "PartiaG"},          {"Partia", "Partia"},           {"Nr siedziby stada", "NRGOSPOD"},
    {"Właściciel", "Wlasciciel"},    {"Miejscowość", "MIEJSCOWOSCPOBR"}, {"Ulica/Nr posesji", "NrPosesja"},
    {"Uwagi", "Uwagi"}};

}  // namespace

// ================================================================== window

FormPartia::FormPartia(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartia>()) {
    ui->setupUi(this);
    zaladowane() = this;
    // The registers' picks and the hints window write into this window by its name.
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartia"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnySiedzib, this);
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { OdswiezStada(); },
        [this] {
            wierszSiedziby();
            podpiszSiedziby(false);
        },
        [this](bool partii, int k) { sortuj(partii, k); });
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    // The entry and search frames open under the lists, which then end above them; the
    // frames are solid, so nothing behind them shows through.
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj}, [this] { uklad(); },
                                         NajmniejNadRamka);
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});
    ui->FrameCzekaj->setAutoFillBackground(true);
    // The herd seat is read as it stands: the herd number, the owner, the herd seat's
    // address whole, then the keeper's under its own heading (its copy switch first), then
    // the status and the remarks; the plan switch and the register's pick beside the number
    // after the boxes they fill, and "Zapisz" and "Anuluj" last.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->CheckWstawG, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1})
        KolumnaCzytania(w, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComboStatus, ui->TextUwagiG, ui->TextNrPartiiG})
        KolumnaCzytania(w, 2);
    // The batch frame is read down its column of boxes (to "Data pobrania" and "Cel
    // badania"), then down the column of switches beside it (to "Data wprowadzenia
    // wyników"), then the lines across the whole frame: not row by row across both columns.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->CheckNaUzdr, ui->CheckPoPoronieniu, ui->CheckWyjasniajace, ui->CheckWyniki,
                                                      ui->TextDataWyniki, ui->ComDataWyniki})
        KolumnaCzytania(w, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComboProbkePobrano, ui->ComboUwagi, ui->TextUwagi, ui->TextPlik1, ui->ComPlik1,
                                                      ui->ComOtworzPlik1, ui->TextPlik2, ui->ComPlik2, ui->ComOtworzPlik2, ui->CheckNast})
        KolumnaCzytania(w, 2);
    // Enter breaks no line in the remarks: the batch's keep their text and caret, the herd
    // seat's move on.
    PilnujUwag(ui->TextUwagi, {PoEnterze::Nic});
    PilnujUwag(ui->TextUwagiG, {PoEnterze::Dalej});
    ui->TextNrGospodarstwa->installEventFilter(this);
    ui->ComboLecznica->lineEdit()->installEventFilter(this);
    ui->FramePartia->installEventFilter(this);
    ui->LabelNazPowiat->installEventFilter(this);

    // The popup menu of the batch frame.
    menu1 = new QMenu(this);
    menu1->setObjectName(QStringLiteral("menu1"));
    QAction* menLecznica = menu1->addAction(QStringLiteral("Dopisz lecznicę/lekarza"));
    menLecznica->setObjectName(QStringLiteral("menLecznica"));
    menu1->addSeparator();
    QAction* menUkryj = menu1->addAction(QStringLiteral("Ukryj"));
    menUkryj->setObjectName(QStringLiteral("menUkryj"));
    connect(menLecznica, &QAction::triggered, this, &FormPartia::rejestrLekarzy);

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, [this] { otworzProbki(true); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartia::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &FormPartia::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartia::usunPartie);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartia::drukuj);
    wspolne::ZamykajRamkeWyboru(ui->FrameWynik, ui->ComDrukuj, [this] {
        ui->FrameWynik->hide();
        Klawisze(true, true);
    });

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartia::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartia::edycjaPartii);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapiszPartie(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartia::anulujPartie);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartia::wybranaLecznica);
    connect(ui->ComboUwagi, &QComboBox::activated, this, &FormPartia::wybranaPodpowiedz);
    connect(ui->ComDataPobr, &QPushButton::clicked, this, [this] { wybierzDate(true); });
    connect(ui->ComDataWyniki, &QPushButton::clicked, this, [this] { wybierzDate(false); });
    connect(ui->CheckNaUzdr, &QCheckBox::toggled, this, &FormPartia::zmianaNaUzdr);
    for (const auto& ck : {std::pair{ui->CheckPoPoronieniu, QColor(255, 0, 0)}, std::pair{ui->CheckWyjasniajace, QColor(255, 0, 0)},
                           std::pair{ui->CheckWyniki, QColor(0, 0, 255)}})
        connect(ck.first, &QCheckBox::toggled, this, [ck](bool z) { wspolne::KolorCheck(ck.first, z, ck.second); });

    // Herd-seat frame.
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartia::nowaSiedziba);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartia::edycjaSiedziby);
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    PolaczZapis(ui->ComZapiszFrNaPIW, this, [this] { zapiszSiedzibe(); });
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, &FormPartia::anulujSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, &FormPartia::pobierzSiedzibe);
    connect(ui->ComboStatus, &QComboBox::activated, this, [this] { ui->ComZapiszFrNaPIW->setFocus(); });
    wspolne::PolaczKopieAdresu(this, polaSiedziby());

    // Search frame.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &FormPartia::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormPartia::zamknijSzukanie);
    connect(ui->ComDataPobrFrS, &QPushButton::clicked, this, &FormPartia::dataSzukania);

    // Print column.
    for (wspolne::Test t : wspolne::Testy()) {
        auto* b = findChild<QPushButton*>(wspolne::Opis(t).przycisk);
        connect(b, &QPushButton::clicked, this, [this, t] { drukujTest(t); });
    }

    // The file side: order, result and collector files, the laboratory-system export.
    wspolne::DolaczStronePlikowa(*this);

    ladowanie();
}

FormPartia::~FormPartia() {
    slowniki::RejestrWyboru::wyrejestruj(this);
    // The frames hidden as the window goes lay out nothing any more.
    delete ramki;
}

FormPartia* FormPartia::instancja() { return wspolne::InstancjaOkna<FormPartia>(); }

bool FormPartia::zaladowana() { return !zaladowane().isNull(); }

void FormPartia::otworz() {
    FormPartia* okno = instancja();
    okno->przygotuj();
    okno->setWindowState(okno->windowState() | Qt::WindowMaximized);
    okno->exec();
}

QString FormPartia::kodAktywny() const { return wspolne::KodAktywny(); }

QDate FormPartia::dataRobocza() const { return wspolne::DataRobocza(); }

// What loading the window does: the plan option and the herd status of voivodeship "30".
void FormPartia::ladowanie() {
    wspolne::UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    const bool w30 = kodAktywny().startsWith(QLatin1String("30"));
    pokazWiersze(ui->FramePartiaG, {ui->LabStatus, ui->ComboStatus}, w30);
    ui->ComboStatus->setCurrentIndex(9);
    ui->ComWczytKolektor->hide();
    ui->ComCelabT->hide();
}

void FormPartia::przygotuj() {
    ustawienie_.zadaj();
    NumerZEdycji = false;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabelKodPiw->setText(EtykietaGlowna(QStringLiteral("LabelKodPiw")));
    otwieranie = true;
    try {
        wspolne::PowiazPartie(DataPartia);
        if (DataPartia->pusty()) {
            DataPartiaG->powiaz(g().BazaProgramu, QStringLiteral("PartiaG"), QStringLiteral("Partia = 0"));
        } else {
            const QVariant nr = DataPartia->pole(QStringLiteral("Partia"));
            wspolne::PowiazSiedziby(DataPartiaG, nr, QStringLiteral("MIEJSCOWOSCPOBR, NRGOSPOD"));
            ZaznaczWiersz(ui->DBGridPartia);
            ZaznaczWiersz(ui->DBGridPartiaG);
            podpisSiedzib(QStringLiteral("GOSPODARSTWA NALEŻĄCE DO ZLECENIA ") + nr.toString());
            ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie : QString());
            ui->LabPartia->setText(nr.toString());
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Otwieranie okna partii"));
    }
    otwieranie = false;
}

void FormPartia::podpisSiedzib(const QString& podpis) { ui->DBGridPartiaGCaption->setText(podpis); }

bool FormPartia::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartia::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

void FormPartia::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    ui->ComWczytKolektor->hide();
    WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                  QString(), QString());
    const bool w30 = kodAktywny().startsWith(QLatin1String("30"));
    // (the rows of voivodeship "30" leave no empty band across the frame where they are hidden)
    pokazWiersze(ui->FramePartia, {ui->LabCelBadania, ui->ComboCelBadania, ui->LabProbkePobrano, ui->ComboProbkePobrano}, w30);
}

void FormPartia::pokazWiersze(QWidget* ramka, const QList<QWidget*>& wiersze, bool widoczne) {
    const int pas = PokazWiersze(ramka, wiersze, widoczne);
    // (a frame already opened keeps the height it was made less the rows it gave up)
    if (QSize wlasny = ramka->property("tavrelRozmiarWlasny").toSize(); pas != 0 && wlasny.isValid()) {
        wlasny.rheight() -= pas;
        ramka->setProperty("tavrelRozmiarWlasny", wlasny);
    }
}

void FormPartia::Klawisze(bool Funk, bool Funk1) {
    wspolne::WlaczKontrolki({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                              ui->ComDrukuj, ui->ComPlik, ui->ComSzukaj, ui->ComEdytuj, ui->DBGridPartia, ui->DBGridPartiaG,
                              ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->CheckWczyt, ui->ComWczytWynik, ui->ComCelabT},
                             Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
    ui->ComWczytKolektor->setEnabled(Funk && wspolne::KolektorDozwolony(kodAktywny()));
}

void FormPartia::OdswiezStada() {
    if (DataPartia->pusty()) return;
    try {
        wspolne::PokazSiedzibyBiezacej(siatki(), ui->LabPartia);
        podpiszSiedziby(true);
        ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie : QString());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Odczyt siedzib stad partii"));
    }
}

// The herd-seat list's caption with its count, after every binding, add and delete.
void FormPartia::podpiszSiedziby(bool zawsze) {
    // Between bindings a caption of its own (a search's hit) is left as it is.
    if (DataPartia->pusty() || (!zawsze && !ui->DBGridPartiaGCaption->text().contains(QStringLiteral("ILOŚĆ STAD:"))))
        return;
    podpisSiedzib(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: ") + ui->LabPartia->text() +
                  QStringLiteral("               ILOŚĆ STAD: ") + QString::number(DataPartiaG->ile()));
}

void FormPartia::wierszSiedziby() {
    ZaznaczWiersz(ui->DBGridPartiaG);
    if (DataPartia->pusty() || DataPartiaG->pusty()) return;
    ui->TextNrGospodarstwa->setText(DataPartiaG->tekst(QStringLiteral("NRGOSPOD")));
}

void FormPartia::otworzProbki(bool ustaw) {
    if (DataPartiaG->pusty()) return;
    try {
        const QString partiaG = DataPartiaG->tekst(QStringLiteral("PartiaG"));
        ui->TextNrPartiiG->setText(partiaG);
        wspolne::UstawieniaProbek u;
        u.labPartia = ui->LabPartia->text();
        u.labPartiaG = partiaG;
        u.labGosp = QStringLiteral("Siedziba stada: ") + DataPartiaG->tekst(QStringLiteral("NRGOSPOD")) + QStringLiteral(", ") +
                    DataPartiaG->tekst(QStringLiteral("MIEJSCOWOSCPOBR")) + QStringLiteral("        Właściciel: ") +
                    DataPartiaG->tekst(QStringLiteral("Wlasciciel"));
        u.labelKod = DataPartia->tekst(QStringLiteral("Powiat"));
        u.labData = wData(DataPartia->pole(QStringLiteral("DataPobr")));
        u.naUzdrowieniu = DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T");
        u.ustawienie = ustaw;
        u.sqlBadania = QStringLiteral("SELECT * FROM BADANIE WHERE PARTIAG = ? ORDER BY NrProbki");
        u.parametryBadania = {DataPartiaG->pole(QStringLiteral("PartiaG"))};
        wspolne::PokazOknoProbek(u);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Otwieranie okna próbek"));
    }
}

void FormPartia::sortuj(bool siatkaPartii, int kolumna) {
    ZrodloDanych* zrodlo = siatkaPartii ? DataPartia : DataPartiaG;
    if (kolumna < 0 || kolumna >= zrodlo->kolumny().size()) return;
    const QString pole = zrodlo->kolumny()[kolumna].pole;
    Sortowanie = wspolne::NastepneSortowanie(Sortowanie, pole);
    try {
        if (siatkaPartii) wspolne::PowiazPartie(DataPartia, Sortowanie);
        else wspolne::PowiazSiedziby(DataPartiaG, DataPartia->pole(QStringLiteral("Partia")), Sortowanie);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Sortowanie"));
    }
}

void FormPartia::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    ramki->uloz();
}

// The controls placed from the window's size and the size of "&Zamknij" (h its height, g
// a fifteenth of its width): the batch grid across the top, the batch buttons and the file
// reads at the right between the halves, the herd-seat grid at the lower left with its
// buttons under it, the column of general buttons at the lower right. While an entry or
// search frame is open at the window's foot (its room `zapas`), both lists end above it: the
// middle row rises when the herd-seat list would have no room, and the buttons the frame
// disables lie under it.
void FormPartia::uklad() {
    const int W = width(), H = height();
    const int w = ui->ComZamk->width(), h = ui->ComZamk->height();
    const int g = int(std::lround(w / 15.0));
    // The herd-seat list's caption (the batch's number and its count of herds) as wide as the
    // list under it, its text broken onto a second line where the window is narrow: a caption
    // never holds the window wider than its frames.
    QLabel* naglowek = ui->DBGridPartiaGCaption;
    naglowek->setWordWrap(true);
    // (never narrower than its row of buttons under it, which stands within the list's edges,
    // in the window's margin)
    int przyciskiSiedzib = -g;
    for (const QWidget* b : {static_cast<QWidget*>(ui->ComDodajG), static_cast<QWidget*>(ui->ComPoprawG),
                             static_cast<QWidget*>(ui->ComUsunG), static_cast<QWidget*>(ui->ComCelabT)})
        if (!b->isHidden()) przyciskiSiedzib += g + b->width();
    const int szer = std::max({100, przyciskiSiedzib,
                               W - w - 43 - 2 * g - ui->ComPopraw->width() - ui->ComUsun->width() - ui->ComDodajPr->width()});
    const int podpis = std::max(naglowek->fontMetrics().height() + 6, naglowek->heightForWidth(szer));
    const int zapas = ramki ? ramki->zapas() : 0;
    const int dol = H - zapas;  // the lists end above it
    auto przenies = [](QWidget* c, int x, int y) { c->move(x, y); };

    int srodek = int(H / 2 - 2.6 * h);
    if (zapas > 0) srodek = std::min(srodek, dol - podpis - NajmniejListy);
    przenies(ui->ComDodajPr, W - w - 43, srodek);
    przenies(ui->ComPopraw, ui->ComDodajPr->x() - g - ui->ComPopraw->width(), ui->ComDodajPr->y());
    przenies(ui->ComUsun, ui->ComPopraw->x() - g - ui->ComUsun->width(), ui->ComDodajPr->y());
    przenies(ui->ComWczytPart, ui->ComUsun->x(), ui->ComDodajPr->geometry().bottom() + 1 + g);
    przenies(ui->CheckWczyt, ui->ComUsun->x(), ui->ComWczytPart->geometry().bottom() + 1);
    ui->CheckWczyt->resize(std::max(ui->CheckWczyt->sizeHint().width(), W - ui->CheckWczyt->x() - 5), ui->CheckWczyt->height());
    przenies(ui->ComWczytKolektor, ui->ComWczytPart->x(), ui->CheckWczyt->geometry().bottom() + 1);

    QTableView* partie = ui->DBGridPartia;
    const int najmniejPartii = zapas > 0 ? NajmniejListy : 60;
    partie->resize(std::max(100, W - 40), std::max(najmniejPartii, int(ui->ComDodajPr->y() - 2.4 * h) - partie->y() + 30));
    ui->LabiNFO->move(partie->x(), partie->geometry().bottom() + 1);

    ui->ComZamk->move(ui->ComPopraw->x(), int(H - 1.6 * h));
    QTableView* siedziby = ui->DBGridPartiaG;
    ui->DBGridPartiaGCaption->move(partie->x(), ui->ComDodajPr->y());
    const int dolSiedzib = zapas > 0 ? dol - 1 : int(ui->ComZamk->y() - 0.7 * h);
    siedziby->setGeometry(partie->x(), ui->ComDodajPr->y() + podpis, szer,
                          std::max(zapas > 0 ? 0 : 40, dolSiedzib - ui->ComDodajPr->y() - podpis));
    ui->DBGridPartiaGCaption->resize(szer, podpis);
    ui->LabiNFO->resize(szer, ui->LabiNFO->height());

    int gora = ui->ComZamk->y();
    for (QWidget* b : {static_cast<QWidget*>(ui->ComDrukuj), static_cast<QWidget*>(ui->ComSzukaj),
                       static_cast<QWidget*>(ui->ComWczytWynik), static_cast<QWidget*>(ui->ComMail),
                       static_cast<QWidget*>(ui->ComPlik), static_cast<QWidget*>(ui->ComEdytuj)}) {
        gora -= g + b->height();
        b->move(ui->ComZamk->x(), gora);
    }
    ui->ComDodajG->move(siedziby->geometry().right() + 1 - ui->ComDodajG->width(), ui->ComZamk->y());
    QWidget* poprzedni = ui->ComDodajG;
    for (QWidget* b : {static_cast<QWidget*>(ui->ComPoprawG), static_cast<QWidget*>(ui->ComUsunG),
                       static_cast<QWidget*>(ui->ComCelabT)}) {
        b->move(poprzedni->x() - g - b->width(), ui->ComZamk->y());
        poprzedni = b;
    }
    UlozWyborWydruku(ui->FrameWynik, ui->ComDrukuj);
    ui->FrameCzekaj->move((W - ui->FrameCzekaj->width()) / 2, (H - ui->FrameCzekaj->height()) / 2);
    ui->LabData->move(partie->geometry().right() + 1 - ui->LabData->width(), ui->LabData->y());
    ui->LabDataDTP->move(ui->LabData->x() - g - ui->LabDataDTP->width(), ui->LabDataDTP->y());

    // The dividers stand in the room between the controls, never over one: across the window
    // between the batch list (with the line under it) and the middle row, and upright
    // between the herd-seat list with its buttons and the column of the batch's commands,
    // down to the window's foot or to the frame open there.
    const int nadListami = std::max(partie->geometry().bottom(), ui->LabiNFO->geometry().bottom()) + 1;
    const int srodkowyRzad = std::min(ui->ComDodajPr->y(), ui->DBGridPartiaGCaption->y());
    wspolne::UlozLinie(ui->Linia1, Qt::Horizontal, QRect(0, nadListami, W, srodkowyRzad - nadListami), 3);
    const int podLinia = ui->Linia1->height() > 0 ? ui->Linia1->geometry().bottom() + 1 : srodkowyRzad;
    const int lewaKolumna = std::max(siedziby->geometry().right(), ui->ComDodajG->geometry().right()) + 1;
    int prawaKolumna = W;
    for (const QWidget* k : {static_cast<QWidget*>(ui->ComUsun), static_cast<QWidget*>(ui->ComWczytPart),
                             static_cast<QWidget*>(ui->CheckWczyt), static_cast<QWidget*>(ui->ComWczytKolektor),
                             static_cast<QWidget*>(ui->ComZamk), static_cast<QWidget*>(ui->ComEdytuj)})
        prawaKolumna = std::min(prawaKolumna, k->x());
    wspolne::UlozLinie(ui->Linia2, Qt::Vertical, QRect(lewaKolumna, podLinia, prawaKolumna - lewaKolumna, dol - podLinia), 3);
    wspolne::LinieZaKontrolkami({ui->Linia1, ui->Linia2});
}

void FormPartia::closeEvent(QCloseEvent* e) {
    // Closing through the title bar unloads the window with whatever an open frame holds
    // (typed changes only after the frames' guard has asked).
    e->accept();
    if (zaladowane() == this) zaladowane() = nullptr;
    QDialog::done(QDialog::Rejected);
    deleteLater();
}

void FormPartia::mouseDoubleClickEvent(QMouseEvent* e) {
    // Only the window's own background.
    if (childAt(e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    ui->ComWczytKolektor->setVisible(!ui->ComWczytKolektor->isVisibleTo(this));
    ui->ComWczytKolektor->setEnabled(wspolne::KolektorDozwolony(kodAktywny()));
    if (wspolne::Wojewodztwo(kodAktywny()) == QLatin1String("16")) ui->ComCelabT->setVisible(!ui->ComCelabT->isVisibleTo(this));
}

bool FormPartia::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if ((o == ui->DBGridPartia || o == ui->DBGridPartia->viewport()) &&
        (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonDblClick || typ == QEvent::MouseMove)) {
        // The batch grid stays behind the frames that lie over it.
        ui->DBGridPartia->lower();
        if (typ == QEvent::MouseButtonDblClick && o == ui->DBGridPartia->viewport()) {
            otworzProbki(false);
            return true;
        }
        return false;
    }
    if (o == ui->TextNrGospodarstwa && WyjscieZPola(e)) szukajNumeru(e);
    if (o == ui->ComboLecznica->lineEdit() && typ == QEvent::MouseButtonDblClick) {
        rejestrLekarzy();
        return true;
    }
    if ((o == ui->FramePartia || o == ui->LabelNazPowiat) && typ == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            menu1->popup(m->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FormPartia::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

wspolne::SiatkiPartii FormPartia::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }
wspolne::PolaPartii FormPartia::polaPartii() const { return wspolne::PolaPartiiZ(*ui); }
wspolne::PolaSiedziby FormPartia::polaSiedziby() const { return wspolne::PolaSiedzibyZ(*ui); }
wspolne::PolaSzukania FormPartia::polaSzukania() const { return wspolne::PolaSzukaniaZ(*ui); }

// ================================================================== batch frame

void FormPartia::nowaPartia() {
    try {
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        TrybEdycji = QStringLiteral("Dodaj");

        const QString kod = kodAktywny();
        const bool w30 = wspolne::Wojewodztwo(kod) == QLatin1String("30");
        ui->TextIloscProbek->clear();
        nowyTekst(ui->TextOznKod);
        ui->TextPowiat->setText(kod.trimmed());
        wspolne::NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, wspolne::SeparatorLecznicy);
        ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
        if (w30) {
            const QString surowica = QStringLiteral("surowica krwi bydła");
            ui->ComboTkanka->setCurrentText(surowica);
            SprDodajWartosc(g().BazaStale, QStringLiteral("Tkanka"), QStringLiteral("IDTkanka"), QStringLiteral("NazTkanka"), surowica);
        } else {
            ui->ComboTkanka->setCurrentText(QString());
        }
        PytajOUzdrowienie = false;
        for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPoPoronieniu, ui->CheckWyjasniajace, ui->CheckWyniki}) c->setChecked(false);
        PytajOUzdrowienie = true;
        ui->TextUwagi->clear();
        ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        ui->TextDataWyniki->clear();
        if (w30) {
            ui->ComboCelBadania->setCurrentText(wspolne::CeleBadania().first());
            ui->ComboProbkePobrano->setCurrentText(QString());
        }
        ui->TextPlik1->clear();
        ui->TextPlik2->clear();
        Dodawanie = true;
        wspolne::Zaproponuj(ui->TextNrPartii, [&] { return wspolne::ProponowanyNrPartii(g().BazaProgramu); });
        ui->TextNrPartii->setFocus();
    } catch (const Blad&) {
        // A frame shown stays open with the window switched off, as for a failed save: the
        // window's buttons given back beside it would open a search frame or a print choice
        // over it; its "Anuluj" gives them back.
        if (!ui->FramePartia->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartia::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        ui->TextNrPartii->setEnabled(false);
        ui->TextPowiat->setEnabled(false);
        Klawisze(false, false);
        Dodawanie = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));

        auto pole = [this](const char* n) { return TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        const QString lecznica = wspolne::WczytajPartie(polaPartii(), *DataPartia, wspolne::SeparatorLecznicy);
        PokazNazwePowiatu();
        wczytajTekst(ui->TextOznKod, pole("Oznaczenie"));
        const wspolne::Lecznica l = wspolne::RozbijLecznice(lecznica);
        ui->LabNazwa->setText(l.nazwa);
        if (l.zMyslnikiem) ui->LabMiasto->setText(l.miasto);
        wypelnijLekarzy();
        ui->ComboLekarz->setCurrentText(pole("Lekarz"));
        ui->ComboKodKraju->setCurrentText(pole("KODKRAJ"));
        ui->ComboTkanka->setCurrentText(pole("NazTkanka"));
        ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
        PytajOUzdrowienie = false;
        ui->CheckNaUzdr->setChecked(pole("NaUzdrowieniu") == QLatin1String("T"));
        PytajOUzdrowienie = true;
        ui->CheckPoPoronieniu->setChecked(pole("PoPoronieniu") == QLatin1String("T"));
        ui->CheckWyjasniajace->setChecked(pole("Wyjasniajace") == QLatin1String("T"));
        ui->CheckWyniki->setChecked(pole("Wyniki") == QLatin1String("T"));
        ui->TextDataWyniki->setText(wData(DataPartia->pole(QStringLiteral("DataWyniki"))));
        ui->TextUwagi->setPlainText(pole("Uwagi"));
        if (wspolne::Wojewodztwo(kodAktywny()) == QLatin1String("30")) {
            ui->ComboCelBadania->setCurrentText(pole("CelBadania"));
            ui->ComboProbkePobrano->setCurrentText(pole("ProbkePobrano"));
        }
        ui->TextPlik1->setText(pole("Plik1"));
        ui->TextPlik2->setText(pole("Plik2"));
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        if (!ui->FramePartia->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

wspolne::DanePartii FormPartia::danePartii() const {
    wspolne::DanePartii d;
    d.nr = ui->TextNrPartii->text();
    d.powiat = ui->TextPowiat->text();
    d.iloscProbek = ui->TextIloscProbek->text();
    d.oznaczenie = ui->TextOznKod->text();
    d.lecznica = ui->ComboLecznica->currentText();
    d.lekarz = ui->ComboLekarz->currentText();
    d.kodKraju = ui->ComboKodKraju->currentText();
    d.tkanka = ui->ComboTkanka->currentText();
    d.dataPobr = ui->TextDataPobr->text();
    d.dataWyniki = ui->TextDataWyniki->text();
    d.celBadania = ui->ComboCelBadania->currentText();
    d.probkePobrano = ui->ComboProbkePobrano->currentText();
    d.plik1 = ui->TextPlik1->text();
    d.plik2 = ui->TextPlik2->text();
    d.uwagi = ui->TextUwagi->toPlainText();
    d.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    d.poPoronieniu = ui->CheckPoPoronieniu->isChecked();
    d.wyjasniajace = ui->CheckWyjasniajace->isChecked();
    d.wyniki = ui->CheckWyniki->isChecked();
    return d;
}

void FormPartia::zapiszPartie() {
    try {
        const wspolne::DanePartii d = danePartii();
        const QString kod = kodAktywny();
        if (const auto o = wspolne::SprawdzPartie(d, kod, Dodawanie, g().BazaProgramu, g().BazaStale)) return pokazOdmowe(*o);
        if (!DlugosciPolPrzyjete(ui->FramePartia)) return;
        const wspolne::WynikZapisu w = wspolne::ZapiszPartie(g().BazaProgramu, d, kod,
                                                             Dodawanie ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        if (Dodawanie) wspolne::PrzypomnijOLekarzach(g().BazaStale, d.lekarz);

        Dodawanie = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        if (TrybEdycji != QLatin1String("Popraw")) {
            // The month's batches, newest first, with the one just saved current.
            wspolne::PowiazPartieNa(DataPartia, w.id);
            ZaznaczWiersz(ui->DBGridPartia);
            wspolne::PowiazSiedziby(DataPartiaG, DataPartia->pole(QStringLiteral("Partia")));
            ZaznaczWiersz(ui->DBGridPartiaG);
        } else {
            DataPartia->odswiezBiezacy();
        }
        TrybEdycji.clear();
        if (TrybWczytania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
            ui->ComPlik->click();
            TrybWczytania.clear();
        }
    } catch (const Blad&) {
        // Nothing was written: the frame stays open with what was typed, in its mode, and
        // the list's commands stay off until it is saved or cancelled.
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartia::anulujPartie() {
    ui->FramePartia->hide();
    Klawisze(true, true);
}

// The vets of the chosen practice (LabNazwa, LabMiasto), "Imie Nazwisko" ordered by Imie;
// with none the list keeps what it had.
void FormPartia::wypelnijLekarzy() { wspolne::WypelnijLekarzy(ui->ComboLekarz, ui->LabNazwa->text(), ui->LabMiasto->text()); }

void FormPartia::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    if (tekst.isEmpty()) return;
    const wspolne::Lecznica l = wspolne::RozbijLecznice(tekst);
    wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

// The vet register as the lookup of this frame: its pick fills the practice and vet lists
// of the district and the chosen ones.
void FormPartia::rejestrLekarzy() { slowniki::WybierzLekarza(this); }

void FormPartia::PokazNazwePowiatu() {
    try {
        if (!g().BazaStale.first(QStringLiteral("SELECT 1 FROM PIW"))) return;
        const auto r = g().BazaStale.first(QStringLiteral("SELECT Nazwa, Miasto FROM PIW WHERE IDPIW = ?"),
                                           {ui->TextPowiat->text().trimmed()});
        ui->LabelNazPowiat->setText(r ? r->text(QStringLiteral("Nazwa")) + QStringLiteral(", ") + r->text(QStringLiteral("Miasto"))
                                      : QString());
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

void FormPartia::zmianaNaUzdr(bool zaznaczony) {
    wspolne::KolorCheck(ui->CheckNaUzdr, zaznaczony, QColor(255, 0, 0));
    if (zaznaczony || !PytajOUzdrowienie) return;
    const msg::Answer a = msg::ask(
        {QStringLiteral("Wysyłanie!"),
         QStringLiteral("Przy wyłączonym badaniu na uzdrowienie będzie obowiązywał wiek od 24 m-ca dla EBB, oraz od 12 m-ca dla Br!\n") +
             QStringLiteral("Czy na pewno chcesz wyłączyć badanie na uzdrowienie?"),
         msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No});
    if (a != msg::Answer::Yes) ui->CheckNaUzdr->setChecked(true);
}

void FormPartia::wybierzDate(bool pobrania) {
    QLineEdit* pole = pobrania ? ui->TextDataPobr : ui->TextDataWyniki;
    QPushButton* przycisk = pobrania ? ui->ComDataPobr : ui->ComDataWyniki;
    const QDate d = wspolne::WybierzDateDoPola(
        pole, ui->FramePartia->mapToGlobal(QPoint(pole->x(), przycisk->y() + 2 * przycisk->height())));
    if (!d.isValid()) return;
    if (pobrania) {
        if (!wspolne::WMiesiacuRoboczym(d, ui->LabData)) {
            PokazInfo(QStringLiteral("Wybrany rok i miesiąc: ") + pole->text() +
                          QStringLiteral(" są niezgodne z datą ustawioną w programie!\nWybierz datę ponownie!"),
                      QStringLiteral("INFORMACJA"));
            pole->clear();
        }
    }
}

void FormPartia::wybranaPodpowiedz() {
    ui->TextUwagi->setPlainText(ui->ComboUwagi->currentText());
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboUwagi->setCurrentText(QString());
    ui->TextUwagi->setFocus();
    ui->TextUwagi->moveCursor(QTextCursor::End);
}

// ================================================================== herd-seat frame

void FormPartia::nowaSiedziba() {
    if (DataPartia->pusty()) {
        PokazInfo(QStringLiteral("Siedziba stada należy do partii, a w tym miesiącu nie ma jeszcze żadnej partii.\n"
                                 "Najpierw dodaj partię przyciskiem \"Dodaj\" obok listy partii!"),
                  QStringLiteral("INFORMACJA"));
        return;
    }
    try {
        TrybEdycji = QStringLiteral("Dodaj");
        Klawisze(false, false);
        wspolne::WyczyscSiedzibe(polaSiedziby());
        ui->ComboStatus->setCurrentIndex(-1);
        ui->ComboStatus->setCurrentText(QString());
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("NOWA SIEDZIBA STADA"));
        Dodawanie = true;
        wspolne::Zaproponuj(ui->TextNrPartiiG, [&] { return wspolne::ProponowanyNrSiedziby(g().BazaProgramu); });
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        if (!ui->FramePartiaG->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartia::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        ui->CheckWstawG->setChecked(false);
        TrybEdycji = QStringLiteral("Popraw");
        NumerZEdycji = true;
        Klawisze(false, false);
        Dodawanie = false;
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("EDYCJA SIEDZIBY STADA"));
        ui->TextUwagiG->setFocus();

        ui->TextNrPartiiG->setText(TekstDoPola(DataPartiaG->pole(QStringLiteral("PartiaG"))));
        wspolne::WczytajSiedzibe(polaSiedziby(), *DataPartiaG);
        ui->ComboStatus->setCurrentText(TekstDoPola(DataPartiaG->pole(QStringLiteral("Status"))));
    } catch (const Blad&) {
        if (!ui->FramePartiaG->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartia::anulujSiedzibe() {
    ui->FramePartiaG->hide();
    Klawisze(true, true);
}

wspolne::DaneSiedziby FormPartia::daneSiedziby() const {
    wspolne::DaneSiedziby d;
    wspolne::CzytajSiedzibe(polaSiedziby(), d);
    d.status = ui->ComboStatus->currentText();
    return d;
}

void FormPartia::zapiszSiedzibe() {
    try {
        const wspolne::DaneSiedziby d = daneSiedziby();
        if (const auto o = wspolne::SprawdzSiedzibe(d, kodAktywny())) return pokazOdmowe(*o);
        // An edit is compared with the other herd seats when it changes the herd number as
        // this workstation knows it now (the stored one a refusal showed, saved over).
        const bool sprawdz = Dodawanie || DataPartiaG->zmienione(QStringLiteral("NrGospod"), d.nrGospod);
        const qint64 partia = DataPartia->pole(QStringLiteral("Partia")).toLongLong();
        if (sprawdz) {
            if (const auto o = wspolne::SiedzibaWPartii(g().BazaProgramu, partia, d.nrGospod, 7)) return pokazOdmowe(*o);
            if (const auto ostrzezenie = wspolne::SiedzibaWMiesiacu(g().BazaProgramu, d.nrGospod)) PokazOdmowe(this, *ostrzezenie);
        }
        if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return;
        const wspolne::WynikSiedziby w =
            wspolne::ZapiszSiedzibe(g().BazaProgramu, d, CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), CalkowitaWpisana(ui->TextNrPartiiG->text(), Gramatyka::Przecinkowa).value_or(0),
                                    Dodawanie ? std::nullopt : std::optional<qint64>(DataPartiaG->id()),
                                    sprawdz ? wspolne::TestTejSamejPartii(g().BazaProgramu, d.nrGospod) : wspolne::TestDuplikatu{});
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        ui->TextNrPartiiG->setText(QString::number(w.partiaG));
        DataPartiaG->odswiez(w.id);
        // (the herd seat stands saved: its frame closes whatever becomes of the register)
        ui->FramePartiaG->hide();
        Klawisze(true, true);
        wspolne::DopiszDoRejestru(g().BazaStale, d);
    } catch (const Blad&) {
        // As a refused batch: the frame stays open, the commands off.
        PokazBlad(wspolne::Powiadom);
    }
}

bool FormPartia::usunSiedzibe() {
    if (DataPartiaG->pusty()) return false;
    try {
        const qint64 partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
        const QString nr = DataPartiaG->tekst(QStringLiteral("NrGospod"));
        const bool zProbkami = g().BazaProgramu.first(QStringLiteral("SELECT 1 FROM Badanie WHERE PartiaG = ?"), {partiaG}).has_value();
        const QString pytanie =
            zProbkami ? QStringLiteral("Siedziba stada: ") + nr +
                            QStringLiteral(" posiada przypisane próbki!\nCzy na pewno usunąć partię wraz z próbkami?")
                      : QStringLiteral("Czy na pewno usunąć siedzibę stada: ") + nr + QStringLiteral(" z partii: ") +
                            DataPartia->tekst(QStringLiteral("Partia"));
        if (!Pytanie(pytanie, QStringLiteral("USUWANIE!"))) return false;
        wspolne::UsunSiedzibeZWynikami(g().BazaProgramu, DataPartiaG->id(), partiaG, zProbkami);
        DataPartiaG->odswiez();
        return true;
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
        return false;
    }
}

void FormPartia::pobierzSiedzibe() {
    NumerZEdycji = false;
    const QString kod = QStringLiteral("Ser");
    if (wspolne::PokazPlanLubRejestr(ui->CheckPobierzPlan->isChecked(), kod)) wspolne::FokusPoPobraniu(polaSiedziby());
}

void FormPartia::wpiszSiedzibe(const QString& nrGospod, const QString& wlasciciel, const QString& miejscowosc,
                               const QString& nrPosesja) {
    wspolne::WpiszSiedzibe(polaSiedziby(), nrGospod, wlasciciel, miejscowosc, nrPosesja);
}

void FormPartia::szukajNumeru(const QEvent* wyjscie) {
    wspolne::SzukajNumeruSiedziby(polaSiedziby(), NumerZEdycji, [this](const QString& nr) {
        const auto s = wspolne::SzukajSiedzibyIWInnejBazie(nr, kodAktywny(), dataRobocza(), g().BazaStale);
        if (s) wpiszSiedzibe(s->nrGospod, s->wlasciciel, s->miejscowosc, s->nrPosesja);
        return s.has_value();
    }, wyjscie);
}

// ================================================================== search and deletion

void FormPartia::otworzSzukanie() {
    wspolne::PokazRamke(ui->FrameSzukaj);
    Klawisze(false, true);
    wspolne::WyczyscSzukanie(polaSzukania());
    ui->TextNrGosp->end(false);
}

void FormPartia::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void FormPartia::dataSzukania() {
    wspolne::DataSzukania(this, polaSzukania(), ui->LabData);
}

void FormPartia::szukaj() {
    const wspolne::KryteriaSzukania k = wspolne::CzytajKryteria(polaSzukania());
    try {
        const QDate robocza = DataPola(ui->LabData->text()).value_or(QDate());
        const auto r = wspolne::SzukajZPytaniami(wspolne::SzukanieSerologii, k, ui->LabelKodPiw->text(),
                                                 dataRobocza().year(), robocza);
        if (r.co == wspolne::Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == wspolne::Rozstrzygniecie::Pokaz) zaznaczTrafienie(r.trafienie);
        else if (r.co == wspolne::Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Szukanie"));
    }
}

void FormPartia::zaznaczTrafienie(const Trafienie& t) {
    wspolne::PokazTrafienie(siatki(), ui->DBGridPartiaGCaption, t.partia, t.partiaG);
    zamknijSzukanie();
}

void FormPartia::usunPartie() {
    if (DataPartia->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), QStringLiteral("USUWANIE!"))) return;
    try {
        // Each herd seat once, with its own question; one kept keeps the batch.
        wspolne::DlaKazdejSiedziby(DataPartiaG, [this] { usunSiedzibe(); });
        if (!wspolne::PartiaMaSiedziby(DataPartia)) {
            g().BazaProgramu.exec(QStringLiteral("DELETE FROM Partia WHERE %1 = ?").arg(g().BazaProgramu.id()), {DataPartia->id()});
            wspolne::PoUsunieciuPartii(siatki(), ui->LabPartia);
        }
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// ================================================================== printing

void FormPartia::drukuj() {
    if (DataPartiaG->pusty()) {
        msg::ask({Drukowanie, QStringLiteral("Brak danych do wydruku!"), msg::Icon::Warning});
        return;
    }
    if (!wspolne::PrzelaczRamke(ui->FrameWynik)) {
        Klawisze(true, true);
    } else {
        Klawisze(false, true);
        ui->ComDrukuj->setEnabled(true);
    }
}

void FormPartia::drukujTest(wspolne::Test t) {
    if (DataPartia->pusty()) {
        msg::ask({Drukowanie, QStringLiteral("Brak danych do wydruku!"), msg::Icon::Warning});
        return wspolne::ZamknijWybor(ui->FrameWynik);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const wspolne::Partia partia{ui->LabPartia->text(), DataPartia->tekst(QStringLiteral("Powiat")),
                                     DataPartia->tekst(QStringLiteral("NaUzdrowieniu"))};
        const auto raport = wspolne::PrzygotujProtokol(t, partia, kodAktywny());
        QApplication::restoreOverrideCursor();
        if (!raport) {
            // The staging failed and said why: no protocol from half the data.
            Klawisze(true, false);
            return;
        }
        wspolne::UruchomRaport(*raport, this);
        wspolne::ZamknijWybor(ui->FrameWynik);
    } catch (const Blad&) {
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true, false);
    }
}

}  // namespace tavrel::serologia
