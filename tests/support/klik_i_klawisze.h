// A click and the keys typed at once after it, handed to the program as the X window system
// hands them: each through its window (the click to the control under the pointer, a key to
// the control with the focus as it stands when the key is delivered), stamped by the window
// system's clock and carrying the keyboard's scan code, one after another in one go, the
// event loop not turning between them, as the program takes a burst of them from the server.
// Either in their order, or as they come under a window manager that holds the click while it
// decides what the click does to its frame (openbox's grab of the button): the keys, stamped
// after the click, reach the program before it (the X server itself, made to click and type
// so through its XTEST extension under openbox, delivers them so).
#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>

class QWidget;

namespace tavrel::test {

// One key: its code, the modifiers held, the text it types.
struct KlawiszOkna {
    int kod = 0;
    Qt::KeyboardModifiers modyfikatory = Qt::NoModifier;
    QString tekst;
};
// The keys typing `tekst` a character at a time (a letter beyond ASCII as its text alone).
QList<KlawiszOkna> KlawiszeTekstu(const QString& tekst);

enum class KolejnoscKliku {
    PoKolei,        // the click, then the keys
    KlikWstrzymany  // the keys first, the click after them, as a window manager holding it hands them
};

// The left button pressed and let go at `gdzie` in `cel` (its middle when none), and `klawisze`
// typed after it, handed so; the loop not turned afterwards (the caller lets the program take
// them). With `wstrzymanie` the click held by the manager is handed only once that has run
// (the program let to take the keys first, as a manager slow to let the click go lets it).
void KlikIKlawisze(QWidget* cel, const QList<KlawiszOkna>& klawisze, KolejnoscKliku kolejnosc, QPoint gdzie = {-1, -1},
                   const std::function<void()>& wstrzymanie = {});

// The keys alone handed so, a burst of them (the loop not turning between): each modifier a
// key is typed with pressed before it and let go after it, each key looked for among the
// shortcuts first (Alt and a button's letter press the button), as the window system's are.
void KlawiszePrzezOkno(const QList<KlawiszOkna>& klawisze);

// The program left to take what was handed: its events done a few turns over.
void Osiadz();

}  // namespace tavrel::test
