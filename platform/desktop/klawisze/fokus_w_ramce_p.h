// What the rules of the focus in what is open share, each rule in a file of its own: the one
// guard (fokus_w_ramce.cpp, switched on by PilnujRamek) meets every event and hands it to each
// rule in the order written there: the focus drawn (fokus_pokazany.cpp), the focus given back
// (fokus_oddany.cpp), the focus a window opens with (fokus_otwarcia.cpp), the rows a frame acts
// on kept in view (wiersze_w_widoku.cpp), and Tab kept in the open frame. Included only by
// those files. (Escape is a rule of its own, with its own guard after this one: escape.h.)
#pragma once

class QAbstractButton;
class QEvent;
class QPushButton;
class QWidget;

namespace tavrel::fokus {

// --- the frames open and the guard (fokus_w_ramce.cpp)
// Whether the keyboard reaches `w` within `ramka` (shown there, enabled, taking Tab, no proxy).
bool DoTabu(const QWidget* w, const QWidget* ramka);
// A window of the program's own (a main window or a dialog, not a message box or a standard
// dialog): one that opens with the focus on its first box and gives it back as it closes.
bool OknoProgramu(const QWidget* w);
// The button being pressed outside the window `okno`: the innermost press under way whose
// button's window still stands (a question's "Tak" that just closed its box is passed over
// for the press that asked it); none.
QAbstractButton* NaciskanyPozaOknem(const QWidget* okno);
// Whether the press of `w` runs now.
bool Naciskany(const QWidget* w);

// --- the focus a window opens with (fokus_otwarcia.cpp)
// A window shown (`sam`: by the window system, as it is given back from being minimised):
// the control its opening named, if the program showed it, and once its opening is done (and
// what that left to the events after it), its focus on its first box, shown (PokazFokus).
void OknoPokazane(QWidget* okno, bool sam);
// A window closed: opened again, it opens as the first time (a further page apart).
void OtwieraJakPierwszy(QWidget* okno);
// The first box of the window's Tab order (within the frame `ramka` when given) that shows
// its focus: a box or a list before a button, any control before a button that saves or cancels.
QWidget* PierwszePole(QWidget* okno, const QWidget* ramka);

// --- the focus given back (fokus_oddany.cpp)
// The events of controls the rule follows: a button's press, a tab chosen, a control hidden
// or disabled while a window waits to give the focus back to it.
void ZdarzenieDoOddania(QWidget* w, QEvent* e);
// A window or a message box shown by the program: where the focus goes back as it closes.
void OknoOtwarte(QWidget* okno);
// Whether the window was opened over another (OknoOtwarte) and not closed since.
bool OknoOtwarteNad(const QWidget* okno);
// The window closed: the focus back where it was opened from.
void OknoZamkniete(QWidget* okno);
// The frame shown by the press of `przycisk` (a switch's too).
void RamkaOtwartaPrzyciskiem(QWidget* ramka, QPushButton* przycisk);
// The open frame closed, opened by `przycisk` (none: by a call): the focus back on it.
void RamkaZamknieta(QWidget* ramka, QWidget* przycisk);

// --- the rows a frame acts on kept in view (wiersze_w_widoku.cpp)
// The events of a list under an open choice; whether the rule took it.
bool ZdarzenieWierszy(QWidget* w, QEvent* e);
// A frame a button opened, opened: the rows it acts on marked and in view, clear of it.
void WierszeRamki(QWidget* ramka);
// A frame a button opened closed in `okno`: its rows in view again once the window took back
// the room it gave.
void WierszePoZamknieciu(QWidget* okno);

// --- the focus drawn (fokus_pokazany.cpp)
// The events of a control drawing its focus (its page given a focus frame); whether the rule
// drew it.
bool ZdarzenieRysowania(QWidget* w, QEvent* e);
// Whether the control shows the focus it holds as it is drawn.
bool PokazujeFokus(const QWidget* w);

}  // namespace tavrel::fokus
