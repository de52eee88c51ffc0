/*
 * Runs the tuberculosis batch window: a grid of batches, a grid of the current batch's herd seats,
 * and frames for entering either, for searching and for printing. Opening binds both sources, and
 * a move to another batch rebinds the herd seats below it. An entry frame switches the rest of the
 * window off through Klawisze, and DodajRekord tells its save whether to insert or update. A save
 * reads the boxes, checks them, writes, and only then closes the frame and refreshes the grid, so
 * a refusal leaves the typed data in place. Closing merely hides the window, so its flags and
 * texts last until the next opening resets them.
 */
#include "programmes/tuberculosis/FormPartiaGr.h"

#include "platform/desktop/okna/odmowa.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/data_wpisana.h"
#include "platform/liczby.h"
#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/geometria/podglad_w_komorce.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/bez_lekarza.h"
#include "programmes/common/sortowanie_kolumn.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "programmes/tuberculosis/odczyty.h"
#include "programmes/tuberculosis/partia_gr.h"
#include "ui_FormPartiaGr.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/proponowany_numer.h"

#include <QKeyEvent>
#include <QPointer>

namespace tavrel::gruzlica {

using wspolne::ZrodloDanych;

namespace {

// A QPointer turns null by itself when the window is destroyed, so zaladowana never answers from a
// dangling pointer.
QPointer<FormPartiaGr>& zaladowane() { return wspolne::ZaladowaneOkno<FormPartiaGr>(); }

const QString Uzdrowienie = QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU");

using wspolne::TekstDoPola;
QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }
// An ampoule count as the boxes show it ("1,5"); a missing count as "0".
QString wIlosc(const QVariant& v) { return !v.isValid() || v.isNull() ? QStringLiteral("0") : liczbaSingle(v.toDouble()); }

// The order matters: sortuj takes the clicked column's number as an index into this list, so an
// entry moved here changes what a header click sorts by.
const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},           {"Ilość próbek", "IlProbek"},
    {"Powiat", "POWIAT"},           {"Lekarz", "LEKARZ"},
    {"Data badania", "DataBadania"}, {"Data odczytu", "DataOdczytu"},
    {"Seria testu Bovi", "SeriaTestB"}, {"Data ważności Tuberkuliny Bydlęcej", "DataWaznTB"},
    {"Seria testu Avi", "SeriaTestA"},  {"Data ważności Tuberkuliny Ptasiej", "DataWaznTA"},
    {"Uwagi", "Uwagi"}};

// Positions count from 0, and pierwszaAktywacja hides columns 8 and 9 by number: these are
// IlAmpulekBU and IlAmpulekAU. An entry put in before them would make it hide the wrong columns.
const QList<ZrodloDanych::Kolumna> KolumnySiedzib{
    {"PartiaG", "PartiaG"},           {"Partia", "Partia"},
    {"Nr siedziby stada", "NRGOSPOD"}, {"Właściciel", "Wlasciciel"},
    {"Miejscowość", "MIEJSCOWOSCPOBR"}, {"Ulica/Nr posesji", "NrPosesja"},
    {"Ilość ampułek Bovi", "IlAmpulekB"}, {"Ilość ampułek Avi", "IlAmpulekA"},
    {"Ilość ampułek Bovi (utylizacja)", "IlAmpulekBU"}, {"Ilość ampułek Avi (utylizacja)", "IlAmpulekAU"},
    {"Uwagi", "Uwagi"}};

void kolor(QCheckBox* c, bool czerwony) { wspolne::KolorCheck(c, czerwony, QColor(255, 0, 0)); }

}  // namespace

FormPartiaGr::FormPartiaGr(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaGr>()) {
    ui->setupUi(this);
    // the print choice placed anew each time it opens, by what the window shows then
    UkladajWyborWydruku(ui->FrameSpr, ui->ComDrukuj);
    // the office's name the district's code shows as it is typed kept within its cell, cut
    // with an ellipsis where longer
    ui->LabelNazPowiat->clear();
    PodgladWKomorce(ui->LabelNazPowiat);
    zaladowane() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaGr"));

    // Both sources must exist before PolaczSiatki is called, because siatki() hands their pointers
    // over.
    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnySiedzib, this);
    // The address of otwieranie is passed, not its value, so the connected handlers can see the
    // flag as przygotuj raises and drops it later.
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { OdswiezStada(); }, [this] { wierszSiedziby(); },
        [this](bool partii, int k) { sortuj(partii, k); });
    // A Qt item view receives its mouse events on the viewport, so a filter on the grid itself
    // would miss the double click.
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj});
    wspolne::PilnujZmian({ui->FramePartia, ui->FramePartiaG});
    // Enter breaks no line in the remarks: the batch's caret goes to the end of its line, the
    // herd seat's move on.
    PilnujUwag(ui->TextUwagi, {PoEnterze::NaKoniecWiersza});
    PilnujUwag(ui->TextUwagiG, {PoEnterze::Dalej});
    // These three boxes are watched by eventFilter: the herd number and the district for being
    // left, the district and the clinic for a double click.
    ui->TextNrGospodarstwa->installEventFilter(this);
    ui->TextPowiat->installEventFilter(this);
    ui->ComboLecznica->lineEdit()->installEventFilter(this);

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, [this] { otworzProbki(true); });
    // Hiding a dialog also ends its exec(), so otworz returns to its caller while the window
    // object and its state stay alive.
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaGr::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &FormPartiaGr::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaGr::usunPartie);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaGr::drukuj);

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaGr::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaGr::edycjaPartii);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapiszPartie(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaGr::anulujPartie);
    // One connection covers all three kinds: picking "2" or "3" unchecks OptionBad1, which shows
    // FrameA, and picking "1" hides it again.
    connect(ui->OptionBad1, &QRadioButton::toggled, this, [this](bool z) { ui->FrameA->setVisible(!z); });
    connect(ui->CheckNaUzdr, &QCheckBox::toggled, this, &FormPartiaGr::zmianaNaUzdr);
    // QComboBox emits activated for a choice made by the user, not for changes made in code, so
    // filling the list in nowaPartia does not start wybranaLecznica.
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartiaGr::wybranaLecznica);
    // Only the test date is held to the working month (the true); the reading date and the two
    // expiry dates may fall in another month.
    connect(ui->ComDataBadania, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataBadania, ui->ComDataBadania, true); });
    connect(ui->ComDataOdczytu, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataOdczytu, ui->ComDataOdczytu, false); });
    connect(ui->ComDataWaznTB, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataWaznTB, ui->ComDataWaznTB, false); });
    connect(ui->ComDataWaznTA, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataWaznTA, ui->ComDataWaznTA, false); });

    // Herd-seat frame.
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaGr::nowaSiedziba);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaGr::edycjaSiedziby);
    // The lambda drops the result of usunSiedzibe, which matters to a caller that needs to know
    // whether the herd seat went.
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    PolaczZapis(ui->ComZapiszFrNaPIW, this, [this] { zapiszSiedzibe(); });
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, &FormPartiaGr::anulujSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, &FormPartiaGr::pobierzSiedzibe);
    wspolne::PolaczKopieAdresu(this, polaSiedziby());
    connect(ui->CheckIlAmpulekBauto, &QCheckBox::toggled, this, [this](bool z) { kolor(ui->CheckIlAmpulekBauto, z); });
    connect(ui->CheckIlAmpulekAauto, &QCheckBox::toggled, this, [this](bool z) { kolor(ui->CheckIlAmpulekAauto, z); });

    // Search frame.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &FormPartiaGr::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormPartiaGr::zamknijSzukanie);
    connect(ui->ComDataPobrFrS, &QPushButton::clicked, this, &FormPartiaGr::dataSzukania);

    // The file side: the batch and month files with their mail, the readers of batch headers,
    // batch files and month files.
    wspolne::DolaczStronePlikowa(*this);
    connect(ui->ComBadWynik, &QPushButton::clicked, this, [this] { drukujArkusz(QString()); });
    connect(ui->ComDrukDodOnly, &QPushButton::clicked, this, [this] { DrukujTylkoWynik(Dodatni); });
    connect(ui->ComDrukWatpliweOnly, &QPushButton::clicked, this, [this] { DrukujTylkoWynik(Watpliwy); });
    connect(ui->ComWydrukOgolny, &QPushButton::clicked, this, &FormPartiaGr::drukujKarte);

    wspolne::UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
}

// Takes the window out of the lookup's register, so that no pointer to it stays there once it is
// gone.
FormPartiaGr::~FormPartiaGr() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaGr* FormPartiaGr::instancja() { return wspolne::InstancjaOkna<FormPartiaGr>(); }

// Looks only at the stored pointer, so asking does not create the window.
bool FormPartiaGr::zaladowana() { return !zaladowane().isNull(); }

// The data is filled in before exec, which returns only when the window is hidden; the show event
// inside exec then does the setup that przygotuj asked for.
void FormPartiaGr::otworz(const db::UstawieniaPartiiGr& u) {
    FormPartiaGr* okno = instancja();
    okno->przygotuj(u);
    okno->setWindowState(okno->windowState() | Qt::WindowMaximized);
    okno->exec();
}

QString FormPartiaGr::kodAktywny() const { return wspolne::KodAktywny(); }

QDate FormPartiaGr::dataRobocza() const { return wspolne::DataRobocza(); }

// Prepares the window without showing it, so it can also serve a caller that does not run otworz.
// The lookup flags left by the previous opening are dropped first. An error is reported here and
// does not reach the caller.
void FormPartiaGr::przygotuj(const db::UstawieniaPartiiGr& u) {
    ustawienie_.zadaj();
    NumerZEdycji = false;
    PowiatZRejestru = false;
    ui->LabData->setText(u.labData);
    ui->LabelKodPiw->setText(u.kodPiw);
    // Raised before the sources are bound, as binding moves their rows, and dropped after the
    // catch, so that a failed read does not leave it set.
    otwieranie = true;
    try {
        wspolne::PowiazPartie(DataPartia);
        // With no batch given, the herd seats are bound to batch 0.
        wspolne::PowiazSiedziby(DataPartiaG, u.partia ? QVariant(*u.partia) : QVariant(0));
        if (!DataPartia->pusty()) {
            ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
            ZaznaczWiersz(ui->DBGridPartia);
            ZaznaczWiersz(ui->DBGridPartiaG);
        }
        // The caption and the notice are optional: where the caller gives none, the text already
        // shown stays.
        if (u.podpisSiatki) ui->DBGridPartiaGCaption->setText(*u.podpisSiatki);
        if (u.labInfo) ui->LabiNFO->setText(*u.labInfo);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Otwieranie okna partii"));
    }
    otwieranie = false;
}

// Activation and showing can come in either order, so both call pierwszaAktywacja; the request in
// ustawienie_ lets one of them do the work.
bool FormPartiaGr::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaGr::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Runs once for each request made by przygotuj and returns at once for later activations, for
// example when a message box closes. The district is therefore read anew at each opening, and a
// change of it while the window is open has no effect on Powiat1415.
void FormPartiaGr::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    // Hidden again at each opening; a double click on a bare part of the window brings it back.
    ui->ComWczytKolektor->hide();
    // Powiat1415 is kept as a member because nowaSiedziba also uses it, to choose which automatic
    // counts start ticked.
    Powiat1415 = kodAktywny() == QLatin1String("1415");
    for (QWidget* w : {static_cast<QWidget*>(ui->CheckIlAmpulekBauto), static_cast<QWidget*>(ui->CheckIlAmpulekAauto),
                       static_cast<QWidget*>(ui->TextIlAmpulekBU), static_cast<QWidget*>(ui->TextIlAmpulekAU),
                       static_cast<QWidget*>(ui->LabIlAmpulekBU), static_cast<QWidget*>(ui->LabIlAmpulekAU)})
        w->setVisible(Powiat1415);
    // Columns 8 and 9 of KolumnySiedzib, the two counts for disposal, follow the same district
    // rule as their boxes above.
    for (int k : {8, 9}) ui->DBGridPartiaG->setColumnHidden(k, !Powiat1415);
    for (QLabel* l : {ui->LabAkcjaTMP, ui->LabWierszPartia, ui->LabWierszPartiaG, ui->LabWierszBadanie}) l->clear();
}

// Funk switches the buttons and grids, Funk1 the working date alone. Three pairs are in use:
// (false, false) while an entry frame is open, (false, true) while searching or choosing a print,
// and (true, true) when the window is free. Each way out of a frame has to end with the last pair,
// or the window stays locked.
void FormPartiaGr::Klawisze(bool Funk, bool Funk1) {
    for (QWidget* w : {static_cast<QWidget*>(ui->ComZamk), static_cast<QWidget*>(ui->ComDodajPr),
                       static_cast<QWidget*>(ui->ComPopraw), static_cast<QWidget*>(ui->ComUsun),
                       static_cast<QWidget*>(ui->ComWczytPart), static_cast<QWidget*>(ui->ComMail),
                       static_cast<QWidget*>(ui->ComDrukuj), static_cast<QWidget*>(ui->ComPlik),
                       static_cast<QWidget*>(ui->ComSzukaj), static_cast<QWidget*>(ui->ComEdytuj),
                       static_cast<QWidget*>(ui->DBGridPartia), static_cast<QWidget*>(ui->DBGridPartiaG),
                       static_cast<QWidget*>(ui->ComDodajG), static_cast<QWidget*>(ui->ComPoprawG),
                       static_cast<QWidget*>(ui->ComUsunG), static_cast<QWidget*>(ui->CheckWczyt),
                       static_cast<QWidget*>(ui->ComWczytajMc), static_cast<QWidget*>(ui->ComWyslijMc),
                       static_cast<QWidget*>(ui->ComWczytKolektor)})
        w->setEnabled(Funk);
    // An edit's save takes the row id from the source's current row, so the current batch must not
    // change while its frame is open.
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

// The sample window is given this window as its PartiaProbekGr. Through these methods it learns
// which ampoule counts are automatic, can set the ticks, and has the herd seat's row refreshed
// after a recount.
bool FormPartiaGr::liczAmpulkiB() const { return ui->CheckIlAmpulekBauto->isChecked(); }
bool FormPartiaGr::liczAmpulkiA() const { return ui->CheckIlAmpulekAauto->isChecked(); }
void FormPartiaGr::ustawLiczenieAmpulek(bool b, bool a) {
    ui->CheckIlAmpulekBauto->setChecked(b);
    ui->CheckIlAmpulekAauto->setChecked(a);
}
void FormPartiaGr::odswiezSiedzibe() { DataPartiaG->odswiezBiezacy(); }

// Follows the current batch: its herd seats, the caption with its number and the notice for
// NaUzdrowieniu "T". With no batch left nothing is touched, so the caller has to clear the old
// texts itself.
void FormPartiaGr::OdswiezStada() {
    if (DataPartia->pusty()) return;
    try {
        const QVariant nr = wspolne::PokazSiedzibyBiezacej(siatki(), ui->LabPartia);
        ui->DBGridPartiaGCaption->setText(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR ") + nr.toString());
        // The empty text is needed for the other batches; without it the notice of the previous
        // row would stay.
        ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie : QString());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Odczyt siedzib stad partii"));
    }
}

// Marks the current herd seat and copies its number into the entry box; both lists must hold a row
// for the number to be read.
void FormPartiaGr::wierszSiedziby() {
    ZaznaczWiersz(ui->DBGridPartiaG);
    if (DataPartia->pusty() || DataPartiaG->pusty()) return;
    ui->TextNrGospodarstwa->setText(DataPartiaG->tekst(QStringLiteral("NRGOSPOD")));
}

// Samples belong to a herd seat, so a batch without one opens nothing and says why. The parameter
// ustaw becomes the opening's ustawienie: "Edytuj" passes true, while the double click and the
// walk on after a save use the default.
void FormPartiaGr::otworzProbki(bool ustaw) {
    if (DataPartiaG->pusty()) {
        PokazInfo(QStringLiteral("Brak zdefiniowanego nr siedziby stada!"), QStringLiteral("INFORMACJA"));
        return;
    }
    try {
        OtwarcieProbekGr o = otwarcieProbek();
        o.ustawienie = ustaw;
        // A test kind with no title is only reported; the sample window opens all the same.
        if (TytulBadania(o.badaj).isEmpty())
            PokazInfo(QStringLiteral("Uwaga błędny nr badania: ") + o.badaj, QStringLiteral("INFORMACJA"));
        FormBadanieGr::otworz(o, this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Otwieranie okna próbek"));
    }
}

// Collects what the sample window needs from the current rows of both sources, so both must stand
// on the wanted batch and herd seat when it is called.
OtwarcieProbekGr FormPartiaGr::otwarcieProbek() {
    OtwarcieProbekGr o;
    o.labPartia = ui->LabPartia->text();
    o.partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
    o.labData = wData(DataPartia->pole(QStringLiteral("DataBadania")));
    o.labZakl = QStringLiteral("Gospodarstwo: ") + DataPartiaG->tekst(QStringLiteral("NRGOSPOD")) + QStringLiteral(", ") +
                DataPartiaG->tekst(QStringLiteral("MIEJSCOWOSCPOBR")) + QStringLiteral("        Właściciel: ") +
                DataPartiaG->tekst(QStringLiteral("Wlasciciel"));
    o.naUzdrowieniu = DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T");
    o.badaj = DataPartia->tekst(QStringLiteral("Badaj"));
    o.wskazanaProbka = WskazanaProbka;
    // The indicated sample serves one opening. Left in place, it would be selected again at the
    // next one, perhaps for another herd seat.
    WskazanaProbka.clear();
    return o;
}

// A column number outside the list is ignored, so the index below is always valid.
// PowiazPosortowane then binds the chosen grid anew in the new order.
void FormPartiaGr::sortuj(bool siatkaPartii, int kolumna) {
    ZrodloDanych* zrodlo = siatkaPartii ? DataPartia : DataPartiaG;
    if (kolumna < 0 || kolumna >= zrodlo->kolumny().size()) return;
    const QString pole = zrodlo->kolumny()[kolumna].pole;
    // One term serves both grids, and the next is worked out from the previous term and the
    // clicked field, whichever grid was clicked before.
    Sortowanie = wspolne::NastepneSortowanie(Sortowanie, pole);
    // A memo column is not sorted by; the term stays.
    if (pole == QLatin1String("Uwagi")) return;
    wspolne::PowiazPosortowane(siatki(), siatkaPartii, Sortowanie);
}

void FormPartiaGr::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// The entry and search frames lie under the lists, the waiting frame centred; the print
// choices stand over "D&rukuj".
void FormPartiaGr::uklad() {
    // The frames are placed again at each show, resize and opening of a frame, since their place
    // depends on the window's current size.
    ramki->uloz();
    QWidget* f = ui->FrameCzekaj;
    f->adjustSize();
    // The size is settled by adjustSize first, because centring needs it. In a window 1000 wide a
    // frame of 300 gets x = (1000 - 300) / 2 = 350; a frame of 1200 would get -100, which is
    // raised to 0 so that its left edge stays in view.
    f->move(std::max(0, (width() - f->width()) / 2), std::max(0, (height() - f->height()) / 2));
    ui->FrameDoDAD->move(ui->FrameCzekaj->x(), ui->FrameCzekaj->geometry().bottom() + 1);
    UlozWyborWydruku(ui->FrameSpr, ui->ComDrukuj);
}

// A double click on a child widget keeps its usual handling; one on bare window toggles the
// collector button.
void FormPartiaGr::mouseDoubleClickEvent(QMouseEvent* e) {
    if (childAt(e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    ui->ComWczytKolektor->setEnabled(wspolne::KolektorDozwolony(kodAktywny()));
    // isVisibleTo(this) tells whether the button itself is hidden, whatever the state of the
    // window around it, so each double click turns it over.
    ui->ComWczytKolektor->setVisible(!ui->ComWczytKolektor->isVisibleTo(this));
}

// Returning true swallows the event, as the double clicks do once their action is started. Leaving
// a box is only noted: the event goes on to the base class, so the box still loses its focus in
// the normal way.
bool FormPartiaGr::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (o == ui->DBGridPartia->viewport() && typ == QEvent::MouseButtonDblClick) {
        otworzProbki();
        return true;
    }
    if (WyjscieZPola(e)) {
        if (o == ui->TextNrGospodarstwa) szukajNumeru(e);
        // A district taken from the register is not looked up again when its box is left.
        if (o == ui->TextPowiat && !PowiatZRejestru) PokazNazwePowiatu();
    }
    if (o == ui->TextPowiat && typ == QEvent::MouseButtonDblClick) {
        // Set before the lookup opens, because opening it takes the focus from the box and would
        // otherwise start the name lookup above.
        PowiatZRejestru = true;
        slowniki::WybierzPIW();
        return true;
    }
    if (o == ui->ComboLecznica->lineEdit() && typ == QEvent::MouseButtonDblClick) {
        // (the lookup refused for an empty district changes nothing)
        if (!ui->TextPowiat->text().isEmpty()) PowiatZRejestru = false;
        slowniki::WybierzLekarza(this);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FormPartiaGr::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

// The shared batch functions work on small bundles of widgets and sources. These four build such a
// bundle at each call, so nothing has to be kept in step.
wspolne::SiatkiPartii FormPartiaGr::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }
wspolne::PolaPartii FormPartiaGr::polaPartii() const { return wspolne::PolaPartiiZ(*ui); }
wspolne::PolaSiedziby FormPartiaGr::polaSiedziby() const { return wspolne::PolaSiedzibyZ(*ui); }
wspolne::PolaSzukania FormPartiaGr::polaSzukania() const { return wspolne::PolaSzukaniaZ(*ui); }

// ================================================================== batch frame

void FormPartiaGr::nowaPartia() {
    try {
        // An edit may have switched these off: OptionBad1 for a batch with NaUzdrowieniu, the
        // number box for every edited batch.
        ui->OptionBad1->setEnabled(true);
        // A new batch has no earlier test kind for the save to compare with.
        PoprzednieBadanie.clear();
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        Akcja = QStringLiteral("Dodaj");
        // Akcja and DodajRekord look alike but serve different steps: DodajRekord chooses insert
        // or update, and is cleared right after the write, while Akcja still tells zapiszPartie
        // how to refresh the grid.
        DodajRekord = true;
        ui->TextIloscProbek->clear();
        // The district starts as the office code given at the opening; the clerk may overtype it.
        ui->TextPowiat->setText(ui->LabelKodPiw->text());
        if (!PowiatZRejestru) PokazNazwePowiatu();
        for (QLineEdit* e : {ui->TextMiejscowoscPobr, ui->TextNrPosesja, ui->TextWlasciciel, ui->TextDataBadania,
                             ui->TextDataOdczytu, ui->TextSeriaTestB, ui->TextDataWaznTB, ui->TextSeriaTestA, ui->TextDataWaznTA})
            e->clear();
        ui->TextUwagi->clear();
        ui->OptionBad1->setChecked(true);
        // Needed beside the line above: when OptionBad1 was already checked, setChecked changes
        // nothing, toggled is not emitted and FrameA would keep its old state.
        ui->FrameA->hide();
        ui->ComboLecznica->clear();
        ui->ComboLekarz->clear();
        wspolne::WypelnijLecznice(ui->ComboLecznica, wspolne::SeparatorLecznicy);
        // A filled combo box may select its first entry; a new batch must start with no clinic
        // chosen and no text.
        ui->ComboLecznica->setCurrentIndex(-1);
        ui->ComboLecznica->setCurrentText(QString());
        ui->ComboLekarz->setCurrentText(QString());
        ui->CheckNaUzdr->setChecked(false);
        ui->CheckNast->setEnabled(true);
        wspolne::Zaproponuj(ui->TextNrPartii, [&] { return wspolne::ProponowanyNrPartii(g().BazaProgramu); });
        ui->TextIloscProbek->setFocus();
        uklad();
    } catch (const Blad&) {
        // A frame shown stays open with the window switched off, as for a failed save: the
        // window's buttons given back beside it would open a search frame or a print choice
        // over it; its "Anuluj" gives them back.
        ui->CheckNast->setEnabled(true);
        if (!ui->FramePartia->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

// Loads the current batch into the same frame that nowaPartia uses. The number box is locked,
// since an edit keeps the batch's number, and DodajRekord is cleared so that the save updates this
// row.
void FormPartiaGr::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        Akcja = QStringLiteral("Popraw");
        ui->TextNrPartii->setEnabled(false);
        Klawisze(false, false);
        DodajRekord = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        auto pole = [this](const char* n) { return TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        // Fills the boxes that the programmes share and returns the stored clinic text, which is
        // split here only when it is longer than one character.
        const QString lecznica = wspolne::WczytajPartie(polaPartii(), *DataPartia, wspolne::SeparatorLecznicy);
        PokazNazwePowiatu();
        if (lecznica.size() > 1) {
            const wspolne::Lecznica l = wspolne::RozbijLecznice(lecznica);
            ui->LabNazwa->setText(l.nazwa);
            ui->LabMiasto->setText(l.miasto);
        }
        // Must follow the two labels above, as the vets are listed for the clinic name and town
        // they hold; the batch's own vet is set after the list is filled.
        wypelnijLekarzy();
        ui->ComboLekarz->setCurrentText(pole("Lekarz"));
        ui->TextDataBadania->setText(wData(DataPartia->pole(QStringLiteral("DataBadania"))));
        ui->TextDataOdczytu->setText(wData(DataPartia->pole(QStringLiteral("DataOdczytu"))));
        const QString badaj = pole("Badaj");
        // A kind with a readings table is selected and remembered, so that the save can notice a
        // change of kind; an unknown kind selects nothing.
        if (!TabelaOdczytow(badaj).isEmpty()) {
            wybierzBadanie(badaj);
            PoprzednieBadanie = badaj;
        }
        ui->TextUwagi->setPlainText(pole("Uwagi"));
        ui->TextSeriaTestB->setText(pole("SeriaTestB"));
        ui->TextDataWaznTB->setText(wData(DataPartia->pole(QStringLiteral("DataWaznTB"))));
        ui->TextSeriaTestA->setText(pole("SeriaTestA"));
        ui->TextDataWaznTA->setText(wData(DataPartia->pole(QStringLiteral("DataWaznTA"))));
        const bool uzdr = pole("NaUzdrowieniu") == QLatin1String("T");
        {
            // With signals on, ticking the box would run zmianaNaUzdr, which turns kind "1" into
            // "2"; merely opening an edit must not alter the batch. The colour and the state of
            // OptionBad1, which that handler would also have set, are therefore set by hand below.
            const QSignalBlocker cisza(ui->CheckNaUzdr);
            ui->CheckNaUzdr->setChecked(uzdr);
        }
        kolor(ui->CheckNaUzdr, uzdr);
        ui->OptionBad1->setEnabled(!uzdr);
        ui->ComZapiszFr->setFocus();
        uklad();
    } catch (const Blad&) {
        if (!ui->FramePartia->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

// "1" is also the answer when no option is checked.
QString FormPartiaGr::wybraneBadanie() const {
    if (ui->OptionBad2->isChecked()) return QStringLiteral("2");
    if (ui->OptionBad3->isChecked()) return QStringLiteral("3");
    return QStringLiteral("1");
}

// The reverse of wybraneBadanie: each text other than "2" and "3" selects kind "1". FrameA is set
// directly because toggled stays silent when OptionBad1 does not change.
void FormPartiaGr::wybierzBadanie(const QString& badaj) {
    QRadioButton* o = badaj == QLatin1String("2") ? ui->OptionBad2 : badaj == QLatin1String("3") ? ui->OptionBad3 : ui->OptionBad1;
    o->setChecked(true);
    ui->FrameA->setVisible(o != ui->OptionBad1);
}

// A batch with NaUzdrowieniu may not use kind "1". Ticking the box with "1" chosen moves the
// choice to "2", while "3" stays; unticking allows "1" again but does not go back to it.
void FormPartiaGr::zmianaNaUzdr(bool zaznaczony) {
    kolor(ui->CheckNaUzdr, zaznaczony);
    ui->OptionBad1->setEnabled(!zaznaczony);
    if (zaznaczony && ui->OptionBad1->isChecked()) wybierzBadanie(QStringLiteral("2"));
}

// The texts are handed over as typed, dates and counts included; checking and converting them is
// left to SprawdzPartieGr and ZapiszPartieGr.
DanePartiiGr FormPartiaGr::danePartii() const {
    DanePartiiGr d;
    d.nr = ui->TextNrPartii->text();
    d.powiat = ui->TextPowiat->text();
    d.iloscProbek = ui->TextIloscProbek->text();
    d.lecznica = ui->ComboLecznica->currentText();
    d.lekarz = ui->ComboLekarz->currentText();
    d.dataBadania = ui->TextDataBadania->text();
    d.dataOdczytu = ui->TextDataOdczytu->text();
    d.seriaB = ui->TextSeriaTestB->text();
    d.dataWaznB = ui->TextDataWaznTB->text();
    d.seriaA = ui->TextSeriaTestA->text();
    d.dataWaznA = ui->TextDataWaznTA->text();
    d.uwagi = ui->TextUwagi->toPlainText();
    d.badaj = wybraneBadanie();
    d.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    return d;
}

// Each refusal returns before the frame closes and before DodajRekord is cleared, so the clerk can
// correct a box and save again. A refusal can come from the checks, from the field lengths or from
// the write itself.
void FormPartiaGr::zapiszPartie() {
    try {
        const DanePartiiGr d = danePartii();
        // An edit goes on from the batch as this workstation knows it now: a kind of test
        // saved over another workstation's is a kind changed, asked about and its readings
        // dropped as the clerk answers.
        if (!DodajRekord)
            if (const QVariant badaj = DataPartia->znanePole(QStringLiteral("Badaj")); !TabelaOdczytow(badaj.toString()).isEmpty())
                PoprzednieBadanie = badaj.toString();
        // Remembers the clerk's answer to the question the check may ask. It stays false when
        // nothing is asked.
        bool zmiana = false;
        const auto odmowa = SprawdzPartieGr(d, DodajRekord, PoprzednieBadanie, g().BazaProgramu, g().BazaStale,
                                            [&](const msg::Box& b) { return zmiana = msg::ask(b) == msg::Answer::Yes; });
        if (odmowa) return pokazOdmowe(*odmowa);
        if (!DlugosciPolPrzyjete(ui->FramePartia)) return;
        // No id means a new batch. The last argument names the readings table to drop, and only
        // after a "yes": a batch changed from kind "1" to "2" passes the table of "1", an
        // unchanged one passes an empty text.
        const auto w = ZapiszPartieGr(g().BazaProgramu, d, DodajRekord ? std::nullopt : std::optional<qint64>(DataPartia->id()),
                                      zmiana ? TabelaOdczytow(PoprzednieBadanie) : QString());
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        if (DodajRekord) wspolne::PrzypomnijOLekarzach(g().BazaStale, d.lekarz);
        // The saved kind becomes the one that the next change is measured against.
        if (!DodajRekord) PoprzednieBadanie = d.badaj;
        DodajRekord = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        // Read before Akcja is cleared, because the choice of refresh below still depends on it.
        const bool edycja = Akcja == QLatin1String("Popraw");
        Akcja.clear();
        if (ui->CheckNast->isChecked()) {
            {
                // Rebinding and moving to the saved row would each signal a row change and reload
                // the herd seats. They are silenced here, and OdswiezStada runs once for the final
                // row.
                const QSignalBlocker cisza(DataPartia);
                wspolne::PowiazPartie(DataPartia);
                DataPartia->ustawPozycje(DataPartia->znajdzId(w.id));
            }
            OdswiezStada();
            otworzProbki();
            // Reached only when the modal sample window has closed, so the list is read again with
            // whatever was changed there.
            wspolne::PowiazPartie(DataPartia);
            ZaznaczWiersz(ui->DBGridPartia);
        } else if (!edycja) {
            // A new batch needs the list bound again to appear in it, and the window then stands
            // on it; an edited one only has its own row refreshed.
            wspolne::PowiazPartieNa(DataPartia, w.id);
        } else {
            DataPartia->odswiezBiezacy();
            ui->LabiNFO->setText(d.naUzdrowieniu ? Uzdrowienie : QString());
        }
        // A batch opened from a file's header reads the rest of that file once it is saved.
        if (TrybWczytania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
            // Clicks the button as the clerk would; clearing the mode afterwards keeps a later
            // save from reading a file again.
            ui->ComPlik->click();
            TrybWczytania.clear();
        }
    } catch (const Blad&) {
        Akcja.clear();
        PokazBlad(wspolne::Powiadom);
    }
}

// Unticks CheckNast, so that a walk on to the samples asked for in the abandoned entry does not
// start after the next save. DodajRekord can stay as it is, for each opening of a frame sets it.
void FormPartiaGr::anulujPartie() {
    ui->FramePartia->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true, true);
}

void FormPartiaGr::wypelnijLekarzy() { wspolne::WypelnijLekarzy(ui->ComboLekarz, ui->LabNazwa->text(), ui->LabMiasto->text()); }

void FormPartiaGr::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    // A text without a dash names no clinic of the register: the list stays as it is.
    if (tekst.isEmpty() || !tekst.contains(wspolne::MyslnikLecznicy)) return;
    // The name and town are split from the chosen text and passed on with the labels that keep
    // them and the vet list that depends on them.
    const wspolne::Lecznica l = wspolne::RozbijLecznice(tekst);
    wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

// Shows the office as "Nazwa, KodPocztowy Miasto, Ulica". An empty register leaves the label
// alone, while an unknown code or a failed read clears it. The failure is not reported, since the
// name is only a help beside the code.
void FormPartiaGr::PokazNazwePowiatu() {
    try {
        if (!g().BazaStale.first(QStringLiteral("SELECT 1 FROM PIW"))) return;
        const auto r = g().BazaStale.first(QStringLiteral("SELECT * FROM PIW WHERE IDPIW = ?"), {ui->TextPowiat->text().trimmed()});
        ui->LabelNazPowiat->setText(r ? r->text(QStringLiteral("Nazwa")) + QStringLiteral(", ") + r->text(QStringLiteral("KodPocztowy")) +
                                            u' ' + r->text(QStringLiteral("Miasto")) + QStringLiteral(", ") +
                                            r->text(QStringLiteral("Ulica"))
                                      : QString());
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

void FormPartiaGr::wybierzDate(QLineEdit* pole, QWidget* przycisk, bool miesiacRoboczy) {
    // The point is measured from the button's top: with a button 25 high the calendar opens 50
    // below it, one button height under the lower edge.
    const QDate d = wspolne::WybierzDateDoPola(pole, przycisk->mapToGlobal(QPoint(0, 2 * przycisk->height())));
    // An invalid date means that nothing was chosen, and no month check follows.
    if (!d.isValid()) return;
    if (miesiacRoboczy) {
        if (!wspolne::WMiesiacuRoboczym(d, ui->LabData)) {
            PokazInfo(QStringLiteral("Wybrany rok i miesiąc: ") + pole->text() +
                          QStringLiteral(" są niezgodne z datą ustawioną w programie!\rWybierz datę ponownie w ramach "
                                         "aktualnie ustawionego m-ca!"),
                      QStringLiteral("INFORMACJA"));
            // Cleared only after the message, which quotes the refused date from the box.
            pole->clear();
        }
    }
}

// ================================================================== herd-seat frame

void FormPartiaGr::nowaSiedziba() {
    // A herd seat belongs to a batch, so there must be a current one.
    if (DataPartia->pusty()) return;
    try {
        // In district "1415" the Bovi count starts automatic for each new herd seat; the Avi count
        // does so only for kinds "2" and "3", as set below.
        ui->CheckIlAmpulekBauto->setChecked(Powiat1415);
        Klawisze(false, false);
        wspolne::WyczyscSiedzibe(polaSiedziby());
        for (QLineEdit* e : {ui->TextIlAmpulekB, ui->TextIlAmpulekA, ui->TextIlAmpulekBU, ui->TextIlAmpulekAU})
            e->setText(QStringLiteral("0"));
        // Kind "1" has no use for FrameGA: the frame is hidden and its automatic count is left
        // unticked.
        const bool pojedyncze = DataPartia->tekst(QStringLiteral("Badaj")) == QLatin1String("1");
        ui->FrameGA->setVisible(!pojedyncze);
        if (Powiat1415) ui->CheckIlAmpulekAauto->setChecked(!pojedyncze);
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("NOWA SIEDZIBA STADA"));
        DodajRekord = true;
        wspolne::Zaproponuj(ui->TextNrPartiiG, [&] { return wspolne::ProponowanyNrSiedziby(g().BazaProgramu); });
        ui->TextNrGospodarstwa->setFocus();
        uklad();
    } catch (const Blad&) {
        // If the frame never appeared, its cancel button is out of reach, so the window is given
        // back here; a frame already shown keeps it locked until it is closed.
        if (!ui->FramePartiaG->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaGr::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        // Unlike a new herd seat, an edit starts with both automatic counts off, so the stored
        // counts are shown without the ticks left from an earlier entry.
        for (QCheckBox* c : {ui->CheckWstawG, ui->CheckIlAmpulekBauto, ui->CheckIlAmpulekAauto}) c->setChecked(false);
        Klawisze(false, false);
        DodajRekord = false;
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("EDYCJA SIEDZIBY STADA"));
        ui->TextNrPartiiG->setText(TekstDoPola(DataPartiaG->pole(QStringLiteral("PartiaG"))));
        wspolne::WczytajSiedzibe(polaSiedziby(), *DataPartiaG);
        // wIlosc shows a missing count as "0", so the boxes are never blank after loading.
        ui->TextIlAmpulekB->setText(wIlosc(DataPartiaG->pole(QStringLiteral("IlAmpulekB"))));
        ui->TextIlAmpulekA->setText(wIlosc(DataPartiaG->pole(QStringLiteral("IlAmpulekA"))));
        ui->TextIlAmpulekBU->setText(wIlosc(DataPartiaG->pole(QStringLiteral("IlAmpulekBU"))));
        ui->TextIlAmpulekAU->setText(wIlosc(DataPartiaG->pole(QStringLiteral("IlAmpulekAU"))));
        ui->FrameGA->setVisible(DataPartia->tekst(QStringLiteral("Badaj")) != QLatin1String("1"));
        // The number loaded by the edit is not looked up when its box is left.
        NumerZEdycji = true;
        PowiatZRejestru = false;
        ui->TextUwagiG->setFocus();
        uklad();
    } catch (const Blad&) {
        if (!ui->FramePartiaG->isVisible()) Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

// Only the frame closes and the window is freed; the typed text may stay, as both openings fill
// the boxes anew.
void FormPartiaGr::anulujSiedzibe() {
    ui->FramePartiaG->hide();
    Klawisze(true, true);
}

// The ampoule counts travel as text, because they may be fractions such as "1,5".
DaneSiedzibyGr FormPartiaGr::daneSiedziby() const {
    DaneSiedzibyGr d;
    wspolne::CzytajSiedzibe(polaSiedziby(), d);
    d.ampB = ui->TextIlAmpulekB->text();
    d.ampA = ui->TextIlAmpulekA->text();
    d.ampBU = ui->TextIlAmpulekBU->text();
    d.ampAU = ui->TextIlAmpulekAU->text();
    return d;
}

// Checks the herd seat alone first, then against the others, and writes only when both pass. A
// refusal leaves the frame open with its contents.
void FormPartiaGr::zapiszSiedzibe() {
    try {
        const DaneSiedzibyGr d = daneSiedziby();
        if (const auto o = SprawdzSiedzibeGr(d, kodAktywny())) return pokazOdmowe(*o);
        // An edit is compared with the other herd seats when it changes the herd number as
        // this workstation knows it now (the stored one a refusal showed, saved over).
        const bool sprawdz = DodajRekord || DataPartiaG->zmienione(QStringLiteral("NrGospod"), d.nrGospod);
        if (sprawdz) {
            const qint64 partia = DataPartia->pole(QStringLiteral("Partia")).toLongLong();
            // The two lookups differ in weight: the same herd in this batch stops the save, while
            // the same herd elsewhere in the month only brings up a notice and the save goes on.
            if (const auto o = wspolne::SiedzibaWPartii(g().BazaProgramu, partia, d.nrGospod, 7)) return pokazOdmowe(*o);
            if (const auto ostrzezenie = wspolne::SiedzibaWMiesiacu(g().BazaProgramu, d.nrGospod)) PokazOdmowe(this, *ostrzezenie);
        }
        if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return;
        // The batch and herd-seat numbers are read from texts, and one that is not a whole number
        // is passed on as 0. As in zapiszPartie, a missing row id means a new row.
        const auto w = ZapiszSiedzibeGr(g().BazaProgramu, d, CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), CalkowitaWpisana(ui->TextNrPartiiG->text(), Gramatyka::Przecinkowa).value_or(0),
                                        DodajRekord ? std::nullopt : std::optional<qint64>(DataPartiaG->id()), sprawdz);
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        // Shows the number the write settled on, which need not be the one proposed in the box.
        ui->TextNrPartiiG->setText(QString::number(w.partiaG));
        DataPartiaG->odswiez(w.id);
        // (the herd seat stands saved: its frame closes whatever becomes of the register)
        ui->FramePartiaG->hide();
        Klawisze(true, true);
        // Comes last because it writes to a different database: a failure here is reported, but
        // the herd seat remains saved.
        DopiszDoRejestruGr(g().BazaStale, d);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// True only when the herd seat was really deleted; an empty list, a "no" and an error all give
// false. Errors are handled here, so usunPartie can go on with the next herd seat.
bool FormPartiaGr::usunSiedzibe() {
    if (DataPartiaG->pusty()) return false;
    try {
        const qint64 partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
        const QString nr = DataPartiaG->tekst(QStringLiteral("NrGospod"));
        // Badanie.Partia holds the herd seat's PartiaG, not the batch number. The result only
        // words the question, which warns when samples will go too.
        const bool zProbkami = g().BazaProgramu.first(QStringLiteral("SELECT 1 FROM Badanie WHERE Partia = ?"), {partiaG}).has_value();
        const QString pytanie = zProbkami ? QStringLiteral("Siedziba stada: ") + nr +
                                                QStringLiteral(" posiada przypisane próbki!\rCzy na pewno usunąć siedzibę stada wraz z próbkami?")
                                          : QStringLiteral("Czy na pewno usunąć siedzibę stada: ") + nr +
                                                QStringLiteral(" z partii: ") + ui->LabPartia->text();
        if (!Pytanie(pytanie, QStringLiteral("USUWANIE!"))) return false;
        UsunSiedzibeGr(g().BazaProgramu, DataPartiaG->id(), partiaG);
        DataPartiaG->odswiez();
        return true;
    } catch (const Blad&) {
        const Blad b = biezacyBlad();
        PokazInfo(QStringLiteral("Usuwanie siedziby stada!") + NumerIOpis(b), QStringLiteral("USUWANIE"));
        return false;
    }
}

// Both flags are dropped, so the fetched herd seat is treated like a typed one when its boxes are
// left. The tick chooses between the plan and the register, and the focus moves on only if the
// choice reports success.
void FormPartiaGr::pobierzSiedzibe() {
    NumerZEdycji = PowiatZRejestru = false;
    const QString kod = QStringLiteral("Gr");
    if (wspolne::PokazPlanLubRejestr(ui->CheckPobierzPlan->isChecked(), kod)) wspolne::FokusPoPobraniu(polaSiedziby());
}

void FormPartiaGr::szukajNumeru(const QEvent* wyjscie) {
    // The callback fills the address boxes only for a herd that was found and reports whether it
    // was; an unknown number leaves what is already typed.
    wspolne::SzukajNumeruSiedziby(polaSiedziby(), NumerZEdycji, [this](const QString& nr) {
        const auto s = wspolne::SzukajSiedzibyIWInnejBazie(nr, kodAktywny(), dataRobocza(), g().BazaStale, QStringLiteral("Ser"));
        if (s) wspolne::WpiszSiedzibe(polaSiedziby(), s->nrGospod, s->wlasciciel, s->miejscowosc, s->nrPosesja);
        return s.has_value();
    }, wyjscie);
}

// ================================================================== search, deletion, printing

void FormPartiaGr::otworzSzukanie() {
    wspolne::PokazRamke(ui->FrameSzukaj);
    // The working date stays enabled during a search, because hits are compared with its month.
    Klawisze(false, true);
    wspolne::WyczyscSzukanie(polaSzukania());
    uklad();
}

void FormPartiaGr::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void FormPartiaGr::dataSzukania() {
    wspolne::DataSzukania(this, polaSzukania(), ui->LabData);
}

// Goes through the matching batches one at a time and asks about each. The search stops at the
// first "yes"; without one zatrzymane is empty, and the closing message tells whether anything was
// shown.
void FormPartiaGr::szukaj() {
    const wspolne::KryteriaSzukania k = wspolne::CzytajKryteria(polaSzukania());
    if (const auto o = wspolne::SprawdzKryteria(k)) return pokazOdmowe(*o);
    // A notice before a search by ear tag; the answer is not used.
    if (!k.nrKolczyka.isEmpty()) msg::ask(wspolne::UwagaKolczyka());
    try {
        const auto w = wspolne::SzukajPartii(
            wspolne::SzukanieGruzlicy, k, ui->LabelKodPiw->text(), dataRobocza().year(),
            [&](const wspolne::Trafienie& t) { return msg::ask(wspolne::PytanieTrafienia(t, k)) == msg::Answer::Yes; });
        if (!w.zatrzymane) {
            msg::ask(wspolne::KoniecSzukania(w.pokazano));
            return;
        }
        const wspolne::Trafienie& t = *w.zatrzymane;
        const QDate robocza = DataPola(ui->LabData->text()).value_or(QDate());
        const QDate data = wspolne::DataTrafienia(t, k);
        // The months alone are compared, as the search was already given the working year. A March
        // hit is shown when the working month is March. With April set the grids do not move: an
        // ordinary hit just closes the frame, and an ear-tag hit ends with the closing message and
        // leaves the frame open.
        if (data.isValid() && robocza.isValid() && data.month() == robocza.month()) {
            wspolne::PokazTrafienie(siatki(), ui->DBGridPartiaGCaption, t.partia, t.partiaG);
            zamknijSzukanie();
        } else if (!t.kolczyk) {
            zamknijSzukanie();
        } else {
            msg::ask(wspolne::KoniecSzukania(true));
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Szukanie"));
    }
}

void FormPartiaGr::usunPartie() {
    if (DataPartia->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), QStringLiteral("USUWANIE!"))) return;
    try {
        // Each herd seat once, with its own question; one kept keeps the batch. A batch
        // whose only herd seat goes in this press goes too.
        wspolne::DlaKazdejSiedziby(DataPartiaG, [this] {
            // Marks the row first, so that the clerk sees which herd seat the coming question is
            // about.
            ZaznaczWiersz(ui->DBGridPartiaG);
            usunSiedzibe();
        });
        // Asks what is left instead of collecting the results of usunSiedzibe, so a "no" and a
        // failed deletion both keep the batch.
        if (wspolne::PartiaMaSiedziby(DataPartia)) return;
        UsunPartieGr(g().BazaProgramu, DataPartia->id());
        wspolne::PoUsunieciuPartii(siatki(), ui->LabPartia);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaGr::drukuj() {
    if (DataPartia->pusty()) {
        msg::ask({QStringLiteral("DRUKOWANIE"), QStringLiteral("Brak danych do wydruku!"), msg::Icon::Warning});
        return;
    }
    // The result cannot be printed before the readings are dated, so the print choice does not
    // open without that date.
    if (DataPartia->tekst(QStringLiteral("DataOdczytu")).isEmpty()) {
        PokazInfo(QStringLiteral("Brak daty odczytu! Aby wydrukować wynik wpisz datę odczytu!"), QStringLiteral("INFORMACJA"));
        return;
    }
    // The button works as a switch: a second press closes the choice and frees the window.
    if (!wspolne::PrzelaczRamke(ui->FrameSpr)) {
        Klawisze(true, true);
        return;
    }
    uklad();
    Klawisze(false, true);
    // Klawisze has just switched this button off with the others; without it the clerk could not
    // close the choice by a second press.
    ui->ComDrukuj->setEnabled(true);
}

}  // namespace tavrel::gruzlica
