// The focus kept in what is open: a frame, an editor or a choice that opens over its window
// takes the focus to its own first control, and Tab and Shift+Tab go round its controls
// until it closes, never out to the window's lists and switches beside it; Escape closes
// the innermost open frame before its window. The one rule of Escape in every window: a
// window says only what is its own through it (a window that is a frame's further page,
// what Escape does where nothing in the window is open, how the window closes, what the
// keys reaching it do), never beside it: no window of its own decides Escape (a reject of
// its own, a handler taking every key). A choice shows
// what it acts on: the current row of each list under it stays marked and in view, and the
// list takes no click or key that would change it while the choice is open.
#pragma once
#include <QList>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tavrel {

// Whether the entry frame stands open for a record: one of its own "Zapisz" or "Anuluj"
// (Com(Zapisz|Anuluj)…) shown and enabled; a register panel inside a frame, its buttons
// hidden until a row of it is edited, is read as a part of the frame.
bool RamkaOtwartaDoWpisu(const QWidget* ramka);

// Whether `w` is a choice frame: a plain frame or a group whose controls the keyboard reaches
// are push buttons alone (one at least), none of them finishing a record: the choices of a
// print or a bill that a button of its window opens.
bool RamkaWyboru(const QWidget* w);

// Whether `w` is a frame open inside its window: the one rule every frame that opens inside a
// window is found by, so that the focus, Tab and Escape treat every kind alike. A plain frame
// or a group of a program window (not a message box or a standard dialog) shown now: an entry
// frame open for a record (RamkaWpisu, RamkaOtwartaDoWpisu: a bill frame, a search frame
// among them), or any frame holding a control the keyboard reaches that the press of a push
// button (not a switch) showed over its window as it stood (a choice of a print or a bill,
// RamkaWyboru; a register's panel). A frame shown inside an open frame by a button outside
// that one is a part of its opening, not a frame of its own.
bool RamkaOtwarta(const QWidget* w);

// The innermost open frame (RamkaOtwarta) holding `w`; none when `w` lies in none.
QWidget* RamkaWokol(const QWidget* w);

// The frame open in the window `okno` that the keyboard is in: the innermost open frame
// around the window's focus, else the one opened last that is still open; none when the
// window has none open.
QWidget* OtwartaRamkaOkna(const QWidget* okno);

// The button a frame was opened by (the one being pressed as the frame showed, by the
// pointer, the keyboard or a call); none when it is not known or gone.
QWidget* PrzyciskRamki(const QWidget* ramka);

// How a frame closes when Escape closes it (its window's buttons given back as its own
// closing gives them), before what PilnujRamek would press.
void ZamykanieRamki(QWidget* ramka, std::function<void()> zamknij);

// The window `strona` is a further page of the frame `ramka` (a window shown from it whose
// fields belong to the record in the frame, hidden and never closed): Escape, and the window
// system's close, hide it as its own collapse buttons do, asking nothing and keeping what it
// holds; what is typed into it counts as typed into the frame (zmiany_ramek.h), so that the
// frame's "Anuluj" asks for both and its Tak forgets both.
void StronaRamki(QWidget* strona, QWidget* ramka);
// The frame whose further page the window is (StronaRamki); none for any other window.
QWidget* RamkaStrony(const QWidget* strona);
// The further pages of the frame (StronaRamki).
QList<QWidget*> StronyRamki(const QWidget* ramka);

// What Escape does in the window `okno` where nothing in it is open, when that is the
// window's own (a choice ended with none, an alarm Escape must not cut short): the rule
// calls `escape` rather than let the window meet the key (which a dialog meets by closing).
void EscapeOkna(QWidget* okno, std::function<void()> escape);

// How the window `okno` closes when the clerk closes it, when that is the window's own (an
// open frame of its cancelled with it, the login left undone, a conversion that must run to
// its end): Escape where nothing in the window is open (and the window said no EscapeOkna)
// and the window system's close (its title bar's ×, a close() called) run `zamknij` rather
// than the window's own closing (a dialog's reject); the window stays while `zamknij` leaves
// it shown. The question before typing is dropped (zmiany_ramek.h) is asked first.
void ZamykanieOkna(QWidget* okno, std::function<void()> zamknij);

// What the keys that reach the window `okno` do, when that is the window's own (a window any
// key closes, a calendar whose keys end the choice): each key no control of it took (with
// `zKontrolek`, each key met by its controls too, before them), Escape apart (the rule's:
// EscapeOkna, ZamykanieOkna), goes to `klawisz`, and is taken when that returns true.
void KlawiszeOkna(QWidget* okno, std::function<bool(const QKeyEvent&)> klawisz, bool zKontrolek = false);

// Whether Escape reaching the window `okno` is the rule's to act on (a further page, an open
// frame it closes, the window's own Escape), not the window's: the guards that would meet the
// key too (the question before typing is dropped) leave it to the rule, whatever their order.
bool EscapeWRegule(const QWidget* okno);

// The frame's controls the keyboard reaches (visible, enabled, taking Tab), in its window's
// Tab order.
QList<QWidget*> PolaRamkiWKolejnosci(const QWidget* ramka);

// The frame just opened: the focus to its first control, unless the window gave it to one of
// the frame's already (its own first field, a field the opening chose).
void FokusDoRamki(QWidget* ramka);

// Tab (or Shift+Tab, `wstecz`) pressed in `w`, a control of the open frame `ramka`: where it
// would leave the frame, the focus goes round to the frame's first control (its last);
// whether it did so (the key then taken).
bool TabWRamce(QWidget* ramka, QWidget* w, bool wstecz);

// The window's focus shown: the window draws its controls' focus marks (a button's, a
// list's, whatever moved the focus there; a list of rows, and an empty or locked multi-line
// box, get a focus frame over their page), and a focus on what shows none (nothing, a caption, a panel,
// a hidden control) moves on by the Tab order to the next control that shows it (within the
// open frame holding it). Every window as it opens (PilnujRamek).
void PokazFokus(QWidget* okno);

// Every frame that opens inside a window held alike, with no window asking for it (once for
// the program; false switches it off again): an open frame (RamkaOtwarta) is gone through
// by Tab as it is read (an entry frame's "Zapisz" and "Anuluj" last) and takes the focus to
// its first control as it opens; Tab and Shift+Tab go round it, and from outside the open
// choice of a window into it; a frame closed with the focus in it gives the focus back to
// the button that opened it (when that one takes it, or once its window gives it back),
// shown; every window opens with its focus shown (PokazFokus), on the control its opening
// named, else on its first box, never on a button that saves or cancels, its pages at their
// tops, the first time and every time it opens again; a window closed (a window, a preview, a
// choice window) gives the focus back to the control it was opened from (the button whose
// press opened it, through the questions that press asked), and a message box to where the
// focus stood as it came up, shown, once the code that opened it has gone on and unless that
// code placed the focus itself, a control hidden since with its frame or choice handing it on
// to the button that opened that; a button its own press disabled takes the focus back as it
// is enabled again, where the window system left it meanwhile; a control hidden with the page
// a tab hides (a click, a key or its Alt letter on the tab) hands it to the page the tab
// shows, else to the tab; and Escape that reaches the window
// while a frame is open closes the innermost open frame alone, as the clerk would: by its
// closing (ZamykanieRamki), else by its own "Anuluj" pressed (which asks before typing is
// dropped), a panel by its own "Zamknij", a choice by its button pressed again; a further
// page (StronaRamki) is hidden. A window with no frame open, or whose open entry frame has no
// "Anuluj", does what it said (EscapeOkna), else meets Escape itself: it closes as it said
// (ZamykanieOkna), else as a dialog closes, after the question before typing is dropped
// (zmiany_ramek.h).
// Every frame a button opens, a choice or an entry frame (a correction's), has the row it
// acts on marked and in view: each list of its window outside it has its current row marked
// (selected) and brought into view clear of the frame as it opens, and again in view once it
// closes (BiezaceWierszeWidoczne). While a choice (RamkaWyboru) is open, each list of its
// window outside it keeps that row: a press,
// a drag or a key that moves through the rows is not taken there (the focus a press gave
// the list goes back to the choice). A choice that closes on a press elsewhere
// (ZamykajRamkeWyboru) closes first, and the list then takes the press.
void PilnujRamek(bool wlacz = true);

// The current row of each visible list of `okno` outside the frame `ramka` (none: any list)
// marked (selected) and scrolled into view, clear of that frame.
void BiezaceWierszeWidoczne(QWidget* okno, const QWidget* ramka = nullptr);

}  // namespace tavrel
