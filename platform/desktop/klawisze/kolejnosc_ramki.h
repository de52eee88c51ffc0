// The Tab order of an entry frame as the clerk reads it: its fields top to bottom, row by
// row (the boxes of one row may differ a little in height and place), each row left to
// right, a frame folded into columns down the first column, then the next, a row of panels
// or a grid of columns of caption–box pairs a panel or column after the other; and last the
// frame's own buttons that finish or drop the record ("Zapisz", "Anuluj"), so that the
// frame is gone through before anything outside it.
#pragma once
#include <QList>
#include <utility>

class QGridLayout;
class QObject;
class QRect;
class QWidget;

namespace tavrel {

// The rows of a grid whose boxes stand under column headings, rows named by captions left of
// them or by each heading's own captions (an address of the herd seat beside the keeper's,
// "Miejscowość" and "Ulica/Nr posesji" down the side or under each heading): the rows from
// `od` to `doWiersza` under the row of headings are read a heading after the other, each
// heading's columns wholly (row by row, left to right), before the rows below. A grid whose
// headings stand over every column of boxes (a bill's lines, a table) keeps its rows. `od`
// above `doWiersza` when the grid has no such rows.
struct WierszePodNaglowkami {
    int od = 1, doWiersza = 0;
    // each heading's first and last column, left to right
    QList<std::pair<int, int>> naglowki;
    // The heading an item of the columns from `kolumna` on (`kolumn` of them) stands under
    // wholly: its place among the headings; -1 left of the first, -2 under none wholly.
    int naglowek(int kolumna, int kolumn = 1) const;
};
WierszePodNaglowkami PodNaglowkamiKolumn(const QGridLayout* g);

// The frame's controls reached by Tab (those inside a list, a number box or a list of rows
// are theirs) in the order they are read, the buttons of its rows among them in their places
// (a lookup, "Pobierz", beside the box it fills), its own finishing buttons last, left to
// right.
QList<QWidget*> PolaWKolejnosciCzytania(const QWidget* ramka);

// Whether two controls (their places in one frame) stand in one row as it is read: their
// middles close, or the lower one at the other's top (a hint list beside the top of the
// multi-line box it fills).
bool JedenRzad(const QRect& a, const QRect& b);

// The frame's Tab order set to PolaWKolejnosciCzytania: the controls outside the frame keep
// their places before its first field and after its last button. Nothing for a frame
// whose order is its own (KolejnoscWlasna).
void UlozKolejnoscRamki(QWidget* ramka);

// The rows of buttons of the window outside its entry frames (the buttons of one panel side by
// side: "Usuń", "Popraw", "Dodaj" under a list) gone through by Tab left to right as they are
// laid out, each row's buttons one after another where the first of them stood in the Tab
// order. Nothing in a window or a panel whose order is its own (KolejnoscWlasna).
void UlozRzedyPrzyciskow(QWidget* okno);

// The order of the innermost entry frame around `pole` set anew (what it shows may have
// moved since it opened: a panel shown in it, its rows laid out again).
void UlozKolejnoscWokol(QWidget* pole);

// Whether `w` is an entry frame (a plain frame or a group holding its own "Zapisz" or
// "Anuluj") whose order UlozKolejnoscRamki sets as it is shown.
bool RamkaWpisu(const QWidget* w);

// Whether `o` is a frame's or an editor's "Zapisz" or "Anuluj", which its frame reads last:
// a button named so (ComZapisz…, ComAnuluj…) or, whatever its name (the vets' frame's
// ComLaborZap, ComLaborRez), captioned so; a standard dialog's (a message box's, a file or
// print dialog's, in their button boxes) is none.
bool PrzyciskKonczacy(const QObject* o);
// A frame's or an editor's "Anuluj": a button named ComAnuluj… (ComAnuluj, ComAnulujFr, …) or
// captioned "Anuluj", whatever its name, outside a standard dialog's button box.
bool PrzyciskAnuluj(const QObject* o);
// Whether `w` is a search frame, whatever its name: a plain frame or a group whose own
// action is a search (a button of it captioned "Znajdź" or "Szukaj") and which saves nothing
// (no "Zapisz" of its own).
bool RamkaSzukania(const QWidget* w);

// The frame (or the whole window) whose Tab order is set on purpose and kept as it is.
void KolejnoscWlasna(QWidget* w);
bool MaKolejnoscWlasna(const QWidget* w);

// The control stands in the frame's `kolumna`-th column of rows (from 0), read after the
// columns before it: a frame whose rows were folded beside each other.
void KolumnaCzytania(QWidget* w, int kolumna);
// The column of rows the control stands in within the frame: its own mark or its nearest
// ancestor's below the frame; 0 unmarked.
int KolumnaCzytaniaPola(const QWidget* w, const QWidget* ramka);
// Whether a control of the frame is so marked: the frame's columns are then those marks, not
// its layouts' (a row of panels, a grid of caption–box pairs, each read wholly in turn).
bool MaKolumnyCzytania(const QWidget* ramka);

}  // namespace tavrel
