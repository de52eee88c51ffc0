// Windows kept on the screen: every top-level window, as it is shown, is made no larger than
// the screen's working area and moved wholly inside it; a window whose content needs more
// room than the area gets a scroll bar instead of controls lying beyond the screen's edge.
// Installed once on the application, so that no window has to ask for it; tests may stand
// in a smaller screen area to see the program as on a small monitor.
#pragma once
#include <QRect>

class QWidget;

namespace tavrel {

// The working area the window may take: the one a test set, else the available area of the
// window's screen (the primary screen's when it has none yet).
QRect ObszarEkranu(const QWidget* okno = nullptr);
// A working area used instead of the screen's (an empty rectangle returns to the screen's).
void UstawObszarEkranu(const QRect& obszar);

// The window fitted into the working area: its size bounded by the area (a content that
// cannot shrink so far scrolls), then moved so that its frame lies wholly inside. A maximised
// or full-screen window is the window system's.
void DopasujDoEkranu(QWidget* okno);

// The widget's content (its layout with its widgets, or its controls at their places) moved
// into a scroll area filling it, so that the widget may be lower or narrower than its content;
// once per widget. Used for a window, and for a panel that must fit a low window.
void PrzewijajZawartosc(QWidget* w);

// Every top-level window of the application fitted as it is shown (once; later calls do
// nothing). `wlacz` false removes it again (tests).
void PilnujOkienNaEkranie(bool wlacz = true);

}  // namespace tavrel
