// A window as a clerk sees it on a desktop of a given size: the screen's working area stood
// in for the test with the program's guard fitting windows as they are shown, and what of a
// window the clerk cannot see or read (the window with its frame beyond the screen, a
// control beyond its window, cut by its panel or narrower than its text, a panel scrolling
// sideways).
#pragma once
#include <QSize>
#include <QStringList>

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

// Each visible column heading of the window's lists (objectName `siatki`, all when empty)
// narrower than its text; one line each.
QStringList UcieteNaglowki(QWidget* okno, const QStringList& siatki = {});

// Each visible caption, heading, button or list of the window that `w` lies over (in part);
// one line each.
QStringList Zakryte(QWidget* okno, QWidget* w);

// Each visible label among `w` and its children (captions and titles read on one line)
// narrower or lower than its text on one line; one line each.
QStringList NapisyWezszeNizTekst(QWidget* w);

// The window's picture saved as `nazwa`.png in the folder TAVREL_ZRZUTY names (if set).
void ZapiszObraz(QWidget* okno, const QString& nazwa);

}  // namespace tavrel::test
