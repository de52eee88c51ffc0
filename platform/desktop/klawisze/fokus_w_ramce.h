// The focus kept in what is open: a frame, an editor or a choice that opens over its window
// takes the focus to its own first control, and Tab and Shift+Tab go round its controls
// until it closes, never out to the window's lists and switches beside it. The frames' one
// guard (PilnujRamek) hands its events to the rules of the focus, each in a file of its own
// standing on this one: the focus drawn (fokus_pokazany.h), the focus given back
// (fokus_oddany.h), the focus a window opens with (fokus_otwarcia.h) and the rows a frame acts
// on kept in view (wiersze_w_widoku.h); the layer above gives them to it (RegulyFokusu, filled
// by reguly_fokusu.h), so that the guard calls none of their files.
#pragma once
#include <QList>
#include <functional>

class QAbstractButton;
class QEvent;
class QPushButton;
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

namespace fokusramek {

// What the guard knows, for the rules of the focus:
// whether the keyboard reaches `w` within `ramka` (shown there, enabled, taking Tab, no proxy);
bool DoTabu(const QWidget* w, const QWidget* ramka);
// whether `w` is a window of the program's own (a main window or a dialog, not one of Qt's own
// dialogs, OknoQt): one that opens with the focus on its first box and gives it back as it
// closes;
bool OknoProgramu(const QWidget* w);
// the button being pressed outside the window `okno`: the innermost press under way whose
// button's window still stands (a question's "Tak" that just closed its box is passed over
// for the press that asked it); none;
QAbstractButton* NaciskanyPozaOknem(const QWidget* okno);
// whether the press of `w` runs now.
bool Naciskany(const QWidget* w);

// The rules the guard hands its events to, in the order it meets them; each does nothing until
// it is given (UstawRegulyFokusu).
struct RegulyFokusu {
    // the focus drawn: the events of a control drawing its focus; whether the rule drew it
    std::function<bool(QWidget*, QEvent*)> zdarzenieRysowania = [](QWidget*, QEvent*) { return false; };
    // the focus given back: the events of the controls it follows
    std::function<void(QWidget*, QEvent*)> zdarzenieDoOddania = [](QWidget*, QEvent*) {};
    // the focus a window opens with: a window shown (`sam`: by the window system)
    std::function<void(QWidget*, bool)> oknoPokazane = [](QWidget*, bool) {};
    // the focus given back: a window or a message box shown by the program
    std::function<void(QWidget*)> oknoOtwarte = [](QWidget*) {};
    // the focus given back: whether the window was opened over another and not closed since
    std::function<bool(const QWidget*)> oknoOtwarteNad = [](const QWidget*) { return false; };
    // the focus a window opens with: a window closed, to open again as the first time
    std::function<void(QWidget*)> otwieraJakPierwszy = [](QWidget*) {};
    // the focus given back: a window closed
    std::function<void(QWidget*)> oknoZamkniete = [](QWidget*) {};
    // the focus given back: a frame shown by the press of a button (a switch's too)
    std::function<void(QWidget*, QPushButton*)> ramkaOtwartaPrzyciskiem = [](QWidget*, QPushButton*) {};
    // the focus given back: an open frame closed, opened by the button given (none: by a call)
    std::function<void(QWidget*, QWidget*)> ramkaZamknieta = [](QWidget*, QWidget*) {};
    // the rows kept in view: the events of a list under an open choice; whether the rule took it
    std::function<bool(QWidget*, QEvent*)> zdarzenieWierszy = [](QWidget*, QEvent*) { return false; };
    // the rows kept in view: a frame a button opened, opened
    std::function<void(QWidget*)> wierszeRamki = [](QWidget*) {};
    // the rows kept in view: a frame a button opened closed in the window given
    std::function<void(QWidget*)> wierszePoZamknieciu = [](QWidget*) {};
};
// The rules the guard hands its events to from now on.
void UstawRegulyFokusu(const RegulyFokusu& reguly);

}  // namespace fokusramek

}  // namespace tavrel
