// A window as a clerk sees it on a desktop of a given size: the screen's working area stood
// in for the test with the program's guard fitting windows as they are shown, and what of a
// window the clerk cannot see or read (the window with its frame beyond the screen, a
// control beyond its window, cut by its panel or narrower than its text, a panel scrolling
// sideways).
#pragma once
#include <QSize>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace tavrel::test {

// The desktop's working area set to `rozmiar` at (0, 0) and the windows' guard installed,
// both removed again at the end.
struct Pulpit {
    explicit Pulpit(QSize rozmiar);
    ~Pulpit();
    Pulpit(const Pulpit&) = delete;
    Pulpit& operator=(const Pulpit&) = delete;
    QSize rozmiar;
};

// The window (with the frame the window system adds) beyond the screen or scrolling its
// whole content sideways, and each of its
// buttons beyond the window or beyond the page of the scroll area holding it; one line each,
// headed by `nazwa`.
QStringList PozaEkranem(QWidget* okno, const QString& nazwa);

// Every visible control of `okno` (a button, label, box or list) that a clerk cannot read
// whole: hidden in part by the panel holding it, narrower or lower than its text needs, and
// every scroll area of the window scrolling sideways; one line each. A scroll area's page
// may be scrolled to, so what lies beyond its viewport counts as shown.
QStringList NieczytelneKontrolki(QWidget* okno);

// Whether the line box holds a date ("dd.mm.rrrr"): named TextData… or masked as a date. A
// date box counts as unreadable (NieczytelneKontrolki) while narrower than a whole date.
bool PoleDaty(const QLineEdit* e);

// Each visible column heading of the window's lists (objectName `siatki`, all when empty)
// narrower than its text; one line each.
QStringList UcieteNaglowki(QWidget* okno, const QStringList& siatki = {});

// The window's print choice (`FrameWynik`, opened by its "Drukuj" `ComDrukuj`) where it covers
// a scroll bar (every list made to show its vertical one) or another control of the window,
// or lies beyond it: looked at in the window as it is and in the window made as large as a
// desktop of 1280×800 and of 1024×768 holds it; one line each. The choice is closed again
// and the window given back its size.
QStringList WyborWydrukuZakrywa(QWidget* okno);

// Each visible caption, heading, button or list of the window that `w` lies over (in part);
// one line each.
QStringList Zakryte(QWidget* okno, QWidget* w);

// Each visible label among `w` and its children (captions and titles read on one line)
// narrower or lower than its text on one line; one line each.
QStringList NapisyWezszeNizTekst(QWidget* w);

// The window's picture saved as `nazwa`.png in the folder TAVREL_ZRZUTY names (if set); under
// a window system with frames (xcb) the whole screen's.
void ZapiszObraz(QWidget* okno, const QString& nazwa);

}  // namespace tavrel::test
