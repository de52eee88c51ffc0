// The least size of a window: the smallest size at which every control of it is whole (inside
// the window and its panels, as wide and high as its text needs) and none lies over another.
// It is derived from the window itself, not given per window: a laid-out window starts from
// its layout's minimum, and a window placing its controls itself is tried at smaller sizes,
// its own placement (its resize event) run at each, without the window system seeing the
// tries. The windows' guard (straz_okien.h) makes every window no smaller than that as it is first
// shown, within the screen's working area: a least size beyond the area leaves the window
// the area's size with its content scrolling.
#pragma once
#include <QSize>

class QLayout;
class QTableView;
class QWidget;

class QGridLayout;

namespace tavrel {

// Whether a layout of `l` (or one it holds) places `w`.
bool WUkladzie(const QLayout* l, const QWidget* w);
// The layout among `l` and those it holds that places `w` as one of its items; null for none.
QLayout* UkladZ(QLayout* l, const QWidget* w);
// The box marked as one its row widens up to its largest width (the boxes' own room decides it,
// pola/szerokosc_liczby.h), and whether it is: no alignment holds it at the width it asks for,
// as a box narrower than its cell is held beside its caption (PolaPrzyNapisach, proporcje.h).
void OznaczRosnacyWWierszu(QWidget* pole);
bool RosnacyWWierszu(const QWidget* pole);
// The grid placing the box `pole` that layout `l` holds (UkladZ), and the index of its item there:
// the box's own, or that of the row of its own it stands in over the grid's cells (with its
// picker beside it, or held at its longest value, pola/szerokosc_liczby.h); null when no grid
// places it.
QGridLayout* SiatkaPola(const QWidget* pole, QLayout* l, int* indeks = nullptr);

// The least height a list of rows shows any of them at: its headings, a row and the scroll bar
// under them (a list lower than that is whole for no window).
int NajnizszaLista(const QTableView* t);
// Each list of rows among `w`'s children made no lower than that (NajnizszaLista), so that no
// layout, and no window squeezed, collapses one behind the controls beside it. The windows'
// guard (straz_okien.h) does it for every window as it is first shown and for every frame as it opens.
void ListyZWierszem(QWidget* w);

// Whether every visible control of the window at its present size is whole and none lies
// over another (an open frame lying over the content covers a control wholly or not at all,
// and one standing off the window's left or top border stands off its right and bottom too,
// one kept over a list and reaching beyond it by the margin it keeps at its left at its foot
// and lying over nothing but the list,
// a choice standing beside its button, WyborPrzyPrzycisku),
// no two buttons of a panel touch, nothing of it read by scrolling sideways.
bool KontrolkiCale(QWidget* okno);

// Whether the window is being tried at other sizes by NajmniejszyRozmiar just now: what its
// placement does at a size tried (a frame laid out, the window grown for it) is no resize
// the window system or the fit to the screen should act on.
bool WProbie(const QWidget* okno);

// The window's least size (KontrolkiCale): no larger than its present size where it is whole
// at that, else no larger than its present size grown to `najwiecej` (the working area); an
// empty size when it is not whole even there (its least size is its layout's alone). The window is given back its size, and nothing of the
// tries reaches the window system.
QSize NajmniejszyRozmiar(QWidget* okno, QSize najwiecej = {});

}  // namespace tavrel
