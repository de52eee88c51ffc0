// The batch windows' frames: the entry frames shown one at a time under the lists (laid out,
// guarded against dropped changes, cancelled by Escape), their popup menus and switches,
// and the boxes of the batch frame, the herd-seat frame and the search frame that every
// programme's batch window fills and reads the same way. Plain functions over the controls
// the window passes; the window keeps its own rules and texts.
#pragma once
#include "platform/zmiany_ramek.h"
#include "programmes/common/odmowa.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QColor;
class QComboBox;
class QDialog;
class QEvent;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace tavrel::wspolne {

class ZrodloDanych;
struct KryteriaSzukania;

// ------------------------------------------------------------------ frames and controls

// The register aids of a batch frame. Its popup menu `menu1`: "Wstaw kod powiatu" (`menPIW`,
// running `powiat`), "Dopisz lecznicę/lekarza" (`menLecznica`, running `lekarz`), a
// separator and "Ukryj" (`menUkryj`, no action of its own); a right press on the frame, the
// district code or the district's name pops it up where the mouse is. A double click on
// the district code runs `powiat`, on the clinic box's text `lekarz`.
// A frame without a district or clinic box passes null for them.
struct PolaMenuPartii {
    QWidget* ramka;         // FramePartia
    QWidget* powiat;        // TextPowiat
    QWidget* nazwaPowiatu;  // LabelNazPowiat
    QComboBox* lecznica;    // ComboLecznica
};
template <class Ui>
PolaMenuPartii PolaMenuPartiiZ(const Ui& ui) {
    return {ui.FramePartia, ui.TextPowiat, ui.LabelNazPowiat, ui.ComboLecznica};
}
QMenu* MenuRamkiPartii(QDialog* okno, const PolaMenuPartii& p, const std::function<void()>& powiat,
                       const std::function<void()>& lekarz);

// A frame's grids laid out to `szerokosc`: each grid of the frame's own layout that needs more
// width has each of its rows split into two rows, between the two items where the halves
// come out the most even (an item never torn, a caption never parted from its box), so that
// the frame grows lower rather than wider. Whether anything was moved. Used before a frame
// would scroll sideways.
bool ZawinWiersze(QWidget* ramka, int szerokosc);

// Entry frames under the lists: while one of `ramki` is open it lies centred at the foot of
// the window and the window's content (its lists and buttons) takes the room above it, so
// that no row, caption or scroll bar of a list lies under the frame. A window too low for
// the frame and its content's least height grows within the screen. A frame wider than the
// window wraps its rows first (ZawinWiersze). A window that places
// its own controls (no layout) gives `ulozZawartosc`, which lays them out above `zapas()`,
// and the least height of its content.
class RamkiPodListami : public QObject {
public:
    RamkiPodListami(QWidget* okno, QList<QWidget*> ramki, std::function<void()> ulozZawartosc = {},
                    int najmniejszaZawartosc = 0);
    // The height kept at the window's foot for the open frame (0 with none open).
    int zapas() const { return zapas_; }
    // The open frame placed and the content given the room above it; run when the window
    // changes its size (a frame shown or hidden runs it by itself).
    void uloz();
    // The window's column of buttons beside its lists, idle while a frame is open: while the
    // open frame would scroll for want of height, each run of its buttons one under another
    // lies side by side in up to three columns, so that the column holds the lists beside it
    // no higher than they need; the frame closed, the column is back as it was.
    void skladajKolumne(QBoxLayout* kolumna) { kolumna_ = kolumna; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* okno_;
    QList<QWidget*> ramki_;
    std::function<void()> ulozZawartosc_;
    int najmniejszaZawartosc_;
    QBoxLayout* kolumna_ = nullptr;
    QList<QGridLayout*> zlozone_;  // the runs of the column laid side by side
    void zloz();
    void rozloz();
    // The window's content laid out above the room kept for the open frame (zapas_).
    void ulozTresc();
    int dol_ = 0;  // the layout's own lower margin
    int zapas_ = 0;
    bool trwa_ = false;
};

// Where an open frame of `rozmiar` stands at the foot of the window `okno` (its lower edge at
// `dol`) among the window's controls `kontrolki` (their places in the window, the lists the
// frames are laid over not among them), so that it covers each control wholly or not at
// all: a control half under a frame reads as broken. Centred when that holds; else moved
// sideways as little as it takes, a few pixels clear of the control it would cut or over it
// with as much to spare; else grown over the controls it cuts (and again over those the
// larger frame cuts), within the window. The frame's place and size.
QRect MiejsceRamki(const QRect& okno, int dol, QSize rozmiar, const QList<QRect>& kontrolki);

// The box layout within `uklad` that holds `kontrolka` itself (null when none does).
QBoxLayout* UkladKontrolki(QLayout* uklad, const QWidget* kontrolka);

// A grid beside a frame that narrows it: while the frame is shown the grid shows only its
// leading columns that fit its room whole, so that it never scrolls sideways and no heading
// is cut at its edge; the frame hidden, every column is back. The first column stays even
// when it alone is wider than the room.
void KolumnyObokRamki(QTableView* siatka, QWidget* ramka);

// The window's dividers (lines placed among its controls) beneath every control beside them:
// lowest in the stacking order, and each control they cross filling its background, so
// that a line shows between the grids, captions and buttons and never through them. Run
// after each placing of the dividers.
void LinieZaKontrolkami(std::initializer_list<QWidget*> linie);

// Where a divider `grubosc` px thick stands in the room `przerwa` the controls leave it:
// along the room's middle, across its whole width (a horizontal line) or height (an upright
// one). Empty (the line not drawn) when the room is not a pixel wider than the line on
// either side, so that a line never stands over a control.
QRect MiejsceLinii(Qt::Orientation kierunek, const QRect& przerwa, int grubosc);
// The divider placed in that room (MiejsceLinii; a line with no room takes no room).
void UlozLinie(QWidget* linia, Qt::Orientation kierunek, const QRect& przerwa, int grubosc);

// The waiting frame centred over the window and the print choice beside the print button
// (UlozWyborWydruku; after the window was laid out or resized).
void UlozCzekajIWydruk(QWidget* okno, QWidget* czekaj, QWidget* wydruk, QWidget* drukuj);

// A frame shown over the lists (an entry frame with the title of what it does now). A
// frame that opens (it was hidden) starts at its top (RamkaOdPoczatku); one already open
// (the next entry of a series) stays where the user is.
void PokazRamke(QWidget* ramka);
void PokazRamke(QGroupBox* ramka, const QString& tytul);
// A frame toggled (the print choices): shown and raised when hidden; whether it is shown now.
bool PrzelaczRamke(QWidget* ramka);
// The options window's loader of an option box: one PARAMETRY row of the key sets the box,
// none (or several) adds the key switched off.
void UstawCheck(QCheckBox* check, const QString& klucz);
// A switch's (or an option's) text in `kolor` while it is on, black while off.
void KolorCheck(QWidget* c, bool zaznaczony, const QColor& kolor);

// The guarded frames and the frame's top (platform/zmiany_ramek.h), as the windows' kit
// names them.
using tavrel::PilnujZmian;
using tavrel::PorzucicZmiany;
using tavrel::RamkaOdPoczatku;
using tavrel::RamkaZmieniona;
using tavrel::ZapomnijZmiany;

// Enter in a remarks box breaks no line; in `dalej` it moves to the next control. Whether
// the event was taken.
bool EnterWUwagach(QObject* o, QEvent* e, QObject* uwagi, QObject* dalej);
// Enter in a multi-line remarks box that keeps the remarks on one line: no line break, the
// caret to the end of the text. Whether the event was taken.
bool EnterNaKoniecUwag(QObject* o, QEvent* e, QPlainTextEdit* uwagi);
// A focus-out to another control of the window, not to a message box, popup or program,
// nor to the "Anuluj" that drops what was typed.
bool WyjscieWOknie(QEvent* e);

// The batch grid's events (a press, a double click, the focus): the grid goes behind the
// frames over it; a double click on its rows runs `otworz` and is taken, the rest passes
// on (false). Nothing (no answer) for another object or event.
std::optional<bool> ZdarzenieSiatkiPartii(QObject* o, QEvent* e, QTableView* siatka, const std::function<void()>& otworz);
// The number-of-buildings box of an open herd-seat frame: leaving it runs `jedenBudynek`
// (passed on, false); Enter runs it and, when that moved the focus nowhere (false), goes on
// by `dalej` (taken, true). Nothing for another event.
std::optional<bool> ZdarzenieBudynkow(QEvent* e, const std::function<bool()>& jedenBudynek,
                                      const std::function<void()>& dalej);

// ------------------------------------------------------------------ the batch frame

// A value of a row as the boxes take it: a missing value as the empty text.
QString TekstDoPola(const QVariant& v);

struct PolaPartii {
    QLineEdit* nr;
    QLineEdit* powiat;
    QLineEdit* iloscProbek;
    QComboBox* lecznica;
};
// The edit of the current batch: its number, district and sample count from the current
// Partia row, the practice list filled (`separator` between a practice's name and its
// town) and the batch's practice written in it; the practice's text.
QString WczytajPartie(const PolaPartii& p, const ZrodloDanych& partie, const QString& separator);

// The practices of the vet register, each once ("Nazwa<separator>Miasto, Ulica").
void WypelnijLecznice(QComboBox* lecznice, const QString& separator);
// A new batch's practice and vet lists: both emptied, the practices listed again and none
// chosen.
void NoweLecznice(QComboBox* lecznice, QComboBox* lekarze, const QString& separator);
// The vets of the practice (name, town), "Imie Nazwisko" ordered by Imie; with none the
// list keeps what it had.
void WypelnijLekarzy(QComboBox* lekarze, const QString& nazwa, const QString& miasto);
// The chosen practice shown by its name and town, its vets listed and the first chosen.
void WybierzLecznice(QLabel* labNazwa, QLabel* labMiasto, QComboBox* lekarze, const QString& nazwa,
                     const QString& miasto);
// A date picked in the calendar beside its button into the box; the date.
QDate WybierzDateDoPola(QLineEdit* pole, const QPoint& gdzie);
// Whether the date lies in the month of the working date shown in `labData`.
bool WMiesiacuRoboczym(const QDate& d, const QLabel* labData);
// The sampling date picked in the calendar shown at `gdzie` into `pole`: a date outside the
// working month of `labData` is said ("INFORMACJA") and emptied; the focus then moves on.
void DataPobraniaWMiesiacu(QLineEdit* pole, const QPoint& gdzie, const QLabel* labData);
// A remark hint chosen: it replaces the remarks, the hint box emptied, the caret at the
// remarks' end.
void PodpowiedzDoUwag(QComboBox* podpowiedzi, QPlainTextEdit* uwagi);

// ------------------------------------------------------------------ the herd-seat frame

struct PolaSiedziby {
    QLineEdit* nrGospod;
    QLineEdit* wlasciciel;
    QLineEdit* miejscowosc;
    QLineEdit* nrPosesja;
    QLineEdit* miejscowosc1;
    QLineEdit* nrPosesja1;
    QPlainTextEdit* uwagi;
    QCheckBox* wstaw;  // the address copied into the second address while on
};
// The copy of the address while `wstaw` is on.
void PolaczKopieAdresu(QObject* kontekst, const PolaSiedziby& p);
void WyczyscSiedzibe(const PolaSiedziby& p);
// The herd seat's boxes from the current PartiaG row.
void WczytajSiedzibe(const PolaSiedziby& p, const ZrodloDanych& siedziby);
// The boxes' texts into the herd seat's fields the programmes share.
template <class Dane>
void CzytajSiedzibe(const PolaSiedziby& p, Dane& d);

// A box of a herd-seat frame and the PartiaG column it shows, declared once per window in
// the order the boxes are filled (a box's change may drive another): a QLineEdit, a
// QPlainTextEdit or a QComboBox (its text chosen as setCurrentText does: a text the list
// lacks leaves a closed list as it stood).
struct PoleSiedziby {
    QWidget* kontrolka;
    const char* kolumna;
};
// The boxes emptied in this order: texts cleared, lists left with nothing chosen.
void WyczyscPola(std::initializer_list<QWidget*> pola);
// The boxes from the current PartiaG row, or all empty when `puste` (the part of a copied
// herd seat that is not copied).
void WczytajPola(const QList<PoleSiedziby>& pola, const ZrodloDanych& siedziby, bool puste = false);
// The address part of a pig herd-seat frame, after its herd number: owner, commune, the two
// addresses and the remarks.
template <class Ui>
QList<PoleSiedziby> AdresSiedzibySwin(const Ui& ui) {
    return {{ui.TextWlasciciel, "Wlasciciel"},         {ui.TextGmina, "Gmina"},
            {ui.TextMiejscowoscPobr, "MiejscowoscPobr"}, {ui.TextNrPosesja, "NrPosesja"},
            {ui.TextMiejscowoscPobr1, "MiejscowoscPobr1"}, {ui.TextNrPosesja1, "NrPosesja1"},
            {ui.TextUwagiG, "Uwagi"}};
}

// The boxes of a pig herd-seat frame that both pig programmes read alike into `d` (as
// typed): herd number, owner, commune, the two addresses, remarks (a one-line or a
// multi-line box), kind and status of the herd, the number of buildings and the sampled
// building.
template <class Ui, class Dane>
void CzytajSiedzibeSwin(const Ui& ui, Dane& d);

// ------------------------------------------------------------------ the search frame

struct PolaSzukania {
    QWidget* ramka;
    QLineEdit* nrGosp;
    QLineEdit* wlasciciel;
    QLineEdit* kolczyk;
    QLabel* data;
};
void WyczyscSzukanie(const PolaSzukania& p);
KryteriaSzukania CzytajKryteria(const PolaSzukania& p);
// The sampling date picked in the calendar centred over the window (starting from the
// working date `labData` when none is picked yet); an ear tag is not sought with it.
void DataSzukania(QWidget* okno, const PolaSzukania& p, const QLabel* labData);
// The criteria joined as the pig batch windows join them: the date button `przyciskDaty`
// empties the sample criterion and picks the date (DataSzukania); the sample criterion,
// typed or written, empties the herd number, the owner and the date, and either of those
// empties it (a box emptied so empties nothing in turn).
void PolaczSzukanie(QDialog* okno, const PolaSzukania& p, QAbstractButton* przyciskDaty, const QLabel* labData);

// The kit's controls read from a window's form by the names the batch windows share

// The search frame's boxes of a window's form by the names the batch windows share
// (FrameSzukaj, TextNrGosp, ...).
template <class Ui>
PolaSzukania PolaSzukaniaZ(const Ui& ui) {
    return {ui.FrameSzukaj, ui.TextNrGosp, ui.TextWlascicielS, ui.TextNrKolczykaS, ui.LabelDataPobrFrS};
}

// The boxes of a window's form by the names the batch windows share (TextNrPartii,
// TextNrGospodarstwa, ...).
template <class Ui>
PolaPartii PolaPartiiZ(const Ui& ui) {
    return {ui.TextNrPartii, ui.TextPowiat, ui.TextIloscProbek, ui.ComboLecznica};
}
template <class Ui>
PolaSiedziby PolaSiedzibyZ(const Ui& ui) {
    return {ui.TextNrGospodarstwa, ui.TextWlasciciel, ui.TextMiejscowoscPobr, ui.TextNrPosesja,
            ui.TextMiejscowoscPobr1, ui.TextNrPosesja1, ui.TextUwagiG, ui.CheckWstawG};
}

}  // namespace tavrel::wspolne

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

template <class Dane>
void tavrel::wspolne::CzytajSiedzibe(const PolaSiedziby& p, Dane& d) {
    d.nrGospod = p.nrGospod->text();
    d.wlasciciel = p.wlasciciel->text();
    d.miejscowosc = p.miejscowosc->text();
    d.nrPosesja = p.nrPosesja->text();
    d.miejscowosc1 = p.miejscowosc1->text();
    d.nrPosesja1 = p.nrPosesja1->text();
    d.uwagi = p.uwagi->toPlainText();
}

namespace tavrel::wspolne {
inline QString TekstPola(const QLineEdit* e) { return e->text(); }
inline QString TekstPola(const QPlainTextEdit* e) { return e->toPlainText(); }
}  // namespace tavrel::wspolne

template <class Ui, class Dane>
void tavrel::wspolne::CzytajSiedzibeSwin(const Ui& ui, Dane& d) {
    d.nrGospod = ui.TextNrGospodarstwa->text();
    d.wlasciciel = ui.TextWlasciciel->text();
    d.gmina = ui.TextGmina->text();
    d.miejscowosc = ui.TextMiejscowoscPobr->text();
    d.nrPosesja = ui.TextNrPosesja->text();
    d.miejscowosc1 = ui.TextMiejscowoscPobr1->text();
    d.nrPosesja1 = ui.TextNrPosesja1->text();
    d.uwagi = TekstPola(ui.TextUwagiG);
    d.rodzaj = ui.ComboRodzaj->currentText();
    d.status = ui.ComboStatus->currentText();
    d.budynkow = ui.TextBudynkow->text();
    d.budynekNr = ui.TextBudynekNr->text();
}
