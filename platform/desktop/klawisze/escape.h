// Escape in every window, decided here alone: Escape that reaches a window while a frame is
// open in it closes the innermost open frame alone, as the clerk would: by its closing
// (ZamykanieRamki), else by its own "Anuluj" pressed (which asks before typing is dropped), a
// panel by its own "Zamknij", a choice by its button pressed again; a frame's further page
// (StronaRamki) is hidden; a frame none of these closes is hidden. A window with no frame
// open, or whose open entry frame has neither a closing nor an "Anuluj", does what it said
// (EscapeOkna), else meets Escape itself: it closes as it said
// (ZamykanieOkna), else as a dialog closes, after the question before typing is dropped
// (zmiany_ramek.h, which asks whether the key closes the window: EscapeZamykaOkno). Escape in
// an open drop-down or completion list closes the list first (EscapeWLiscie, with the list's
// closing its guard gives, klawisze_list.h).
// A window says only what is its own through this rule (a window that is a frame's further
// page, what Escape does where nothing in the window is open, how the window closes, what the
// keys reaching it do), never beside it: no window of its own decides Escape (a reject of its
// own, a handler taking every key).
#pragma once
#include <QList>
#include <functional>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace tavrel {

// How a frame closes when Escape closes it (its window's buttons given back as its own
// closing gives them), before what the rule would press.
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
// The same for the keys met by the control `pole` of a window, when they are its window's own
// (a bar code read by Enter, a choice ended by a key typed in its list): each key, Escape
// apart, goes to `klawisz` before the control, and is taken when that returns true; the
// application's guards meet it first. Every key a window decides itself is said here or by
// KlawiszeOkna, never compared in a filter or a key handler of its own.
void KlawiszePola(QWidget* pole, std::function<bool(const QKeyEvent&)> klawisz);

// Whether the event `e` reaching the window `okno` is Escape that closes the window, dropping
// what it holds: no control took it, and it is none the rule acts on (a further page, an open
// frame it closes, the window's own Escape; none while the rule's guard is off), whatever the
// order of the guards that meet it.
bool EscapeZamykaOkno(const QWidget* okno, const QEvent* e);

// Whether the event `e` is Escape pressed (read as the rule reads it), whatever the rule then
// does with it in the window it reaches.
bool JestEscape(const QEvent* e);

// The event `e` met by `o` in an open drop-down or completion list: when it is Escape (read as
// for a window: the key alone), the list is closed by `zamknijListe` (given the list's window; the box left as it
// was when the list opened), and whether that took the key.
bool EscapeWLiscie(QObject* o, const QEvent* e, const std::function<bool(QWidget*)>& zamknijListe);

// The rule on every window of the application, one of its guards (once; `wlacz` false takes it
// off again, and a window then meets Escape itself): Escape no control took reaching a window,
// and a further page closed by the window system, whether the frames' guard (PilnujRamek) is
// on or not.
void PilnujEscape(bool wlacz = true);

}  // namespace tavrel
