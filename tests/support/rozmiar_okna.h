// A window at the least size the clerk can drag it to, and its controls in proportion: what
// of a window overlaps (two controls drawn one over the other), what of it is lost when it
// is dragged as small as it lets itself be made and below, a button far wider than its
// caption and a list leaving an empty band beside it.
#pragma once
#include "platform/desktop/podglad_zdarzen.h"

#include <QSet>
#include <QSize>
#include <QStringList>
#include <functional>

class QWidget;

namespace tavrel::test {

// Each pair of visible controls of the window drawn one over the other: captions (by the
// text they draw), buttons, switches, boxes, lists of values, multi-line boxes, grids and
// group boxes, a control inside another (a group's box) not counted, nor what an open frame
// over the window's content covers (CzesciowoPodRamka: wholly or not at all). Controls of one
// scrolled page are compared on the page, so that what lies scrolled away counts too. One
// line each.
QStringList Nachodzace(QWidget* okno);

// Each visible control of the window (not a caption, nor one on a scrolled page or in an open
// frame over the content) touching the window's border: within a pixel of its edge, no
// margin left; each open frame over the content touching the window's border so, and each
// control of such a frame (not a caption, nor one on a page the frame scrolls) touching the
// frame's; one line each.
QStringList PrzyKrawedzi(QWidget* okno);

// Each visible list of rows (a grid) of the window lower than its headings, a row and its
// scroll bar: collapsed, the clerk sees none of its rows; one line each.
QStringList ListyBezWiersza(QWidget* okno);

// Each visible multi-line box of the window showing a scroll bar with nothing to scroll; one
// line each.
QStringList PaskiBezPrzewijania(QWidget* okno);

// Each visible choice frame of the window (a print choice by its "Drukuj") standing away from
// its button (no edge of it against the button's left or right edge, nor against its top or
// foot along its width): moved off to another part of the window; one line each.
QStringList WyboryOdPrzyciskow(QWidget* okno);

// What of the window as it stands at its size a clerk cannot reach or read: a control cut by
// the window or its panel or narrower than its text (NieczytelneKontrolki), a label breaking
// its text over lines lower than its lines (ZawijaneNizszeNizTekst), a button beyond
// the window or its scrolled page, the window's content scrolling sideways (PozaEkranem), two
// controls one over the other (Nachodzace), two buttons touching (PrzyciskiStykajace), a
// control touching the window's border (PrzyKrawedzi), a caption apart from its box or a
// heading from its column (PodpisyDalekoOdPol), a row of buttons torn apart
// (PrzyciskiRzeduRozdzielone), a list showing no row (ListyBezWiersza), a choice away from
// its button (WyboryOdPrzyciskow), a box of a number or a code stretched beyond its longest
// value (LiczbySzerszeNizWartosci), a label cut without its whole text as its tooltip
// (NapisyUcieteBezPodpowiedzi), a multi-line box's scroll bar with nothing to scroll
// (PaskiBezPrzewijania), a picker away from its box (WyboryDalekoOdPol), a box of a known length
// stretched beyond its longest value (DlugosciRozciagniete), a list cut beside the room it could
// take (ListyUcietePrzyMiejscu). One line each.
QStringList WadyRozmiaru(QWidget* okno);

// Each empty band across the window (on its own page, not a page it scrolls) higher than
// `najwyzej` px: a height where no visible control, open frame, group, page of tabs or
// scrolled view stands, above its first control, between two, or below its last to the
// window's foot; one line each. At its least size a window has no room left empty so.
QStringList PustePasmaWPoprzek(QWidget* okno, int najwyzej = 30);

// Each empty band across an open frame over the window's content (RamkiNadTrescia; not a print
// choice) higher than `najwyzej` px between its controls: a height of its own page (or of the
// page it scrolls its content on) where none of its visible controls, groups or views stands;
// one line each. At the window's least size a frame keeps no room empty so.
QStringList PustePasmaWRamkach(QWidget* okno, int najwyzej = 30);

// Each pair of margins of an open frame over the window's content (RamkiNadTrescia; not a
// print choice, which stands by its button) to the window's edges it faces (no control of the
// window between: its left, right, top, foot) differing by more than 4 px; one line each. At its
// least size a window keeps one margin on every side of its frame that has one.
QStringList MarginesyRamekNierowne(QWidget* okno);

// The size the window takes when dragged to `rozmiar`: as small as that, or its least size.
QSize PrzeciagnietyDo(QWidget* okno, QSize rozmiar);

// The window dragged to its least size (as small as it lets itself be made) and 100 px
// below that each way: at each size every control whole and reached (scrolling where the
// window scrolls) and none over another (WadyRozmiaru), at the least size no empty band
// across it (PustePasmaWPoprzek) and one margin each side of an open frame (MarginesyRamekNierowne),
// and offscreen, dragged from it to larger sizes and back, every control where it stood;
// then dragged larger, maximised and
// restored (WadyRosniecia). The window is given back its size;
// a maximised window is left as it is. One line each, headed by `stan` and the size.
QStringList WadyNajmniejszego(QWidget* okno, const QString& stan);

// The window dragged larger (by 200×150, within the working area): a window holding lists
// none of which takes the room it was given (its controls kept at their first place and
// size), and what of it is then cut or over another (WadyRozmiaru); then maximised and made
// normal again: what of it is cut while maximised, a box of a name left narrow beside free
// room (NazwyBezMiejsca), and each control not back where it
// stood. The window is given back its size; a maximised window is left as it is. One line
// each, headed by `stan`. (WadyNajmniejszego runs it too.)
QStringList WadyRosniecia(QWidget* okno, const QString& stan);

// While it stands: each open frame over the window's content (RamkiNadTrescia) drawn cut by
// the window (a part of it beyond the window's edge) as it is drawn, the first time for each
// frame, as a line in `wady`: what the clerk sees the moment the frame shows, before anything
// settles (a window manager's answers to the window's resizes still to come).
class RamkiCaleWRysunku : public PodgladZdarzen {
public:
    explicit RamkiCaleWRysunku(QWidget* okno);
    QStringList wady;

protected:
    void zdarzenie(QObject* o, QEvent* e) override;

private:
    QWidget* okno_;
    QSet<QWidget*> zgloszone_;
};

// The frame `otworz` opens in the window (a normal window, the frame closed), taken through
// an order of steps a clerk takes: the window dragged to its least size and the frame opened
// there; closed again, the window maximised and the frame opened there, the window made
// normal again and dragged to its least size, the frame closed there and the window dragged
// to its least size again (each frame once in a test program's run: on one desktop). At every step every control whole and reached, none over another
// (WadyRozmiaru): the window never smaller than what it holds at that moment, and a frame or
// a choice where it belongs; the frame opened at the least size drawn whole in every picture
// of it from its first on (none drawn cut by the window while the manager is still to answer). `otworz` says whether the frame opened; `zamknij` closes it as
// the clerk does. The window is given back its size, the frame closed. One line each, headed
// by `stan` and the step.
QStringList WadyKolejnosciKrokow(QWidget* okno, const std::function<bool()>& otworz, const std::function<void()>& zamknij,
                                 const QString& stan);

// Each visible push button of the window placed by a layout wider than its caption needs by
// far (a caption's width with the style's margins, plus the layout's spacing each side:
// more than twice that and more than 60 px beyond it), a button the window sizes by hand
// left alone, and a button of a sign alone ("...", "=") wider than its sign by more than a
// few pixels; one line each.
QStringList PrzyciskiSzerszeNizNapis(QWidget* okno);

// Each pair of visible laid-out push buttons of one panel stacked one under the other (one
// left edge, a spacing apart) of two widths, or side by side on a line (a spacing apart) of
// two heights; one line each.
QStringList PrzyciskiNierowne(QWidget* okno);

// Each visible laid-out push button of the window, its caption on one line and not a sign
// alone, lower than the window's highest such button by more than 2 px (the buttons of one
// window stand at one height); one line each.
QStringList PrzyciskiOknaNierowne(QWidget* okno);

// Each pair of visible push buttons of one panel side by side or one under the other whose
// edges stand a pixel apart or less (they touch, no spacing between); one line each.
QStringList PrzyciskiStykajace(QWidget* okno);

// Each pair of visible push buttons of one row standing next to each other that the clerk
// sees torn apart: two buttons of a list's records (adding, correcting, removing one:
// Com(Dodaj|Popraw|Usun)…) next to each other in a row a layout holds (nothing shown between
// them but the spacing, no stretch; with the rows the window split off it as it narrowed,
// named after it …Dalej), standing in two lines; two buttons of a line of buttons side by
// side (a spacing apart, one height), one under an open entry or search frame over the
// window's content (RamkiNadTrescia; not a print choice of buttons alone) and the other beside
// it. One line each.
QStringList PrzyciskiRzeduRozdzielone(QWidget* okno);

// Each pair of visible captions with words of one panel on one line whose texts stand less
// than a few pixels apart (they read as one); one line each.
QStringList NapisyRazem(QWidget* okno);

// Each visible list (grid) of the window laid out with room to grow that leaves under it,
// to the next control below showing anything (an empty caption is empty room) or to the foot
// of its panel, an empty band higher than a row and two spacings (the list could show more
// rows there), and a laid-out window with such a list leaving as much empty at its foot
// under all it shows; one line each.
QStringList PustePasy(QWidget* okno);

// Each titled group of the window whose heading begins at another place within it than most
// of the window's headings do (a title pushed right by a space, aligned otherwise), by more
// than 2 px; one line each. The headings of one window stand at one indent.
QStringList NaglowkiNierowne(QWidget* okno);

// The six above, each line headed by `stan`.
QStringList WadyProporcji(QWidget* okno, const QString& stan);

}  // namespace tavrel::test
