// Windows kept on the screen, the placing itself: a window made no larger than the screen's
// working area and moved wholly inside it, a window whose content needs more room than the
// area given a scroll bar instead of controls lying beyond the screen's edge, a list's entries
// and a date box's value shown whole. Plain functions on the widget given, which a test calls
// as it is; the windows' guard (straz_okien.h) runs them for every window of the application,
// so that no window has to ask. Tests may stand in a smaller screen area to see the program as
// on a small monitor.
#pragma once
#include <QMargins>
#include <QRect>

class QAbstractScrollArea;
class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrel {

// The working area the window may take: the one a test set, else the available area of the
// window's screen (the primary screen's when it has none yet).
QRect ObszarEkranu(const QWidget* okno = nullptr);
// A working area used instead of the screen's (an empty rectangle returns to the screen's).
void UstawObszarEkranu(const QRect& obszar);

// The frame the window system puts around the window: as the platform reports it, or, while
// it reports none (before the first show, or a platform drawing no frames), a reserved title
// bar of 32 px and edges of 8 px, so that a window fitted before its frame is known still
// lies wholly on the screen once framed. Never less than the reserve; none for a window
// without a frame (FramelessWindowHint).
QMargins RamkaOkna(const QWidget* okno);
// The largest size the window may take in the working area while not maximised: the area
// less the frame about it (RamkaOkna; while maximised, whose frame the manager draws thinner,
// no less than the reserve). Empty without a working area.
QSize NajwiekszeNormalne(const QWidget* okno);
// The rectangle the window takes on the screen with its frame.
QRect ZasiegOkna(const QWidget* okno);

// The window fitted into the working area: its size bounded by the area (a content that
// cannot shrink so far scrolls), then moved so that its frame (`RamkaOkna`) lies wholly inside. A maximised
// or full-screen window is the window system's.
void DopasujDoEkranu(QWidget* okno);

// The widget's content (its layout with its widgets, or its controls at their places) moved
// into a scroll area filling it, so that the widget may be lower or narrower than its content;
// once per widget. Used for a window, and for a panel that must fit a low window.
void PrzewijajZawartosc(QWidget* w);

// The window (a message box) centred over `nad` as the window manager drew both frames, then
// kept inside the working area. False while the manager has not framed both yet (or the
// platform reports no frames: the toolkit's own placing over the parent stands then).
bool WysrodkujNad(QWidget* okno, const QWidget* nad);

// The window (with its frame, RamkaOkna) centred in the working area, a window larger than
// the area at its corner: for a window given as centred on the screen, run as it is shown
// (its size stays the windows' guard's, DopasujDoEkranu).
void WysrodkujNaEkranie(QWidget* okno);

// The control given the focus and brought into view: each scroll area holding it scrolled so
// that it shows (a refusal names its box this way).
void PokazKontrolke(QWidget* w);

// The list's entries each shown whole: its drop-down at least as wide as its widest entry
// but never wider than the screen's working area (an entry longer than the area cut at its
// end), and each entry's full text as its tooltip (for a box narrower than the entry it
// holds). Called again after the entries change.
void PelneWpisyListy(QComboBox* lista);

// The list's drop-down `rozwinieta` as it opens made as wide as the list's widest entry
// (PelneWpisyListy) and placed wholly within the screen's working area, no wider nor higher
// than it, entries beyond its height reached by its scroll bar. The windows' guard does it for
// every list.
void PelnaOtwartaLista(QComboBox* lista, QWidget* rozwinieta);

// The list as wide as its longest entry wherever its window's layout has the room: the width
// it asks for is that entry's, the least it takes no more than a few words where its window
// made it so (a list told to ask for a few characters only, AdjustToMinimumContentsLength…),
// so that a window short of room shows the entry from its start with the whole entry as its
// tooltip (PodpowiedzListy, napis_uciety.h) rather than grow beyond the screen. The windows' guard does it for
// every list as it is first shown, but for one left to its own width (ListaWlasnejSzerokosci).
void NajdluzszyWpisListy(QComboBox* lista);
// The list keeps the width its window gives it (NajdluzszyWpisListy leaves it alone).
void ListaWlasnejSzerokosci(QComboBox* lista);
// The list never narrower than the start of its longest entry (ten characters of it, the
// whole of a shorter one) beside its arrow: a window short of room cuts the entry, the whole
// read in its tooltip, but never shrinks the list to its arrow. The windows' guard does it for
// every list as its window is first shown and as a frame opens (a list holding no entries
// then, or one its window gives a largest width, is left alone); whether it was made wider.
bool PoczatekListy(QComboBox* lista);

// A multi-line box (or any scroll area) showing a scroll bar only while it has something to
// scroll: one told to show it always shows it as needed. The windows' guard does it for every
// multi-line box as its window is first shown and as a frame opens.
void PaskiWgPotrzeby(QAbstractScrollArea* pole);
// The list measured again for the entries its window has just filled it with: a list works
// out the width it asks for once, as it is first shown, and one shown while still empty (a
// frame filled after it opens) would ask for a few characters for good. It asks for its
// longest entry now, which its layout gives it where the window has the room (laid out
// again after the filling); the least width it takes stays the one it worked out before, so
// that no window is made wider for it (short of room it shows the entry from its start, the
// whole as its tooltip). A list keeping its own width or asking for a fixed one is left alone.
void ListaNaNoweWpisy(QComboBox* lista);

// Whether the list holds dates: named ComboData… or Combo…Data.
bool ListaDat(const QComboBox* lista);
// A list of dates never narrower than a whole date; the windows' guard does it for every list
// as it is shown.
void PelnaDataListy(QComboBox* lista);

// Whether the line box takes a date ("dd.mm.rrrr"): named TextData… or masked as a date.
bool PoleNaDate(const QLineEdit* pole);
// The width the box needs to show a whole date ("28.08.2026") with its frame and margins.
int SzerokoscDaty(const QLineEdit* pole);
// Each date box among the widget's children (PoleNaDate) never narrower than a whole date,
// so that a layout short of room wraps or scrolls rather than cut a date to "026". Done for
// every window by the windows' guard as the window is shown.
void PelneDaty(QWidget* w);

}  // namespace tavrel
