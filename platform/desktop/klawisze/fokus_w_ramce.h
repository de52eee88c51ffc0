// The focus kept in what is open: a frame, an editor or a choice that opens over its window
// takes the focus to its own first control, and Tab and Shift+Tab go round its controls
// until it closes, never out to the window's lists and switches beside it. The frames' one
// guard (PilnujRamek) holds with it, each rule in a file of its own: the
// focus a window opens with (fokus_otwarcia.cpp) and the focus given back
// (fokus_oddany.cpp), the rows a frame acts on kept in view (wiersze_w_widoku.h) and the
// focus drawn (fokus_pokazany.h).
#pragma once
#include <QList>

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

// Every frame that opens inside a window held alike, with no window asking for it (once for
// the program; false switches it off again): an open frame (RamkaOtwarta) is gone through
// by Tab as it is read (an entry frame's "Zapisz" and "Anuluj" last) and takes the focus to
// its first control as it opens; Tab and Shift+Tab go round it, and from outside the open
// choice of a window into it. With it the rules of the guard (Escape is its own guard's,
// which the application's guards meet after this one, escape.h): every window
// opening with its focus on the control its opening named, else on its first box, never on a
// button that saves or cancels, its pages at their tops (fokus_otwarcia.cpp), and shown
// (PokazFokus, fokus_pokazany.h); the focus given back as a frame or a window over it closes
// (fokus_oddany.cpp); the rows a frame acts on marked and in view (wiersze_w_widoku.h).
void PilnujRamek(bool wlacz = true);

}  // namespace tavrel
