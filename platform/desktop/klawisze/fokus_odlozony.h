// A focus the program gives a turn of the event loop later (a frame's first field once its
// opening and the layouts it asked for are done, the button that opened it disabled or hidden
// meanwhile, so that the focus stands nowhere; a window's first box once its opening is done):
// the keys the clerk typed meanwhile, from the press that opened it on (the button held down,
// its access key's click a moment after the key), or queued by the window system while the
// window was built, are typed where that focus lands, in their order, as the same keys are
// once it has landed: never into the button pressed, the control the focus stood on, the
// window itself or nowhere. The one place such a focus is given from, and the one holder of
// such keys; the frames' guard gives every frame's so (fokus_w_ramce.cpp) and hands it the
// presses of the buttons, and the window's first focus (fokus_otwarcia.cpp). Every other
// move of the focus the program posts (the focus given back once a frame has gone), the
// click a box asks of its button once its own event is over (a box only a calendar fills) and
// every key the program itself types (Space pressing a button, Tab moving on) go from here
// too, so that no other file replays a key or moves the focus a turn later.
// It holds one more kind of keys: those that overtook a click. Under X a window manager holds
// the clerk's click on a window while it decides what the click does to its frame (its grab
// of the button), and the keys she types after the click, which it does not hold, reach the
// program first, into the box the focus is leaving. The window system stamps each key and
// click with its time: a click coming after keys stamped no earlier than itself takes them
// back from the boxes they went into (each given back what it held before them) and has them
// typed, in their order, where the click puts the focus once it is let go, the keys coming
// meanwhile after them; what the clerk typed after clicking a box lands in that box, never in
// the one she left.
#pragma once
#include <Qt>

#include <functional>

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace tavrel {

// `nadaj` (a focus given into `ramka`, a frame or a window) done at the event loop's next
// turn, unless `ramka` is gone by then. The keys that reach its window until every such move
// of it has run (a move may ask for another) are held, and then handed in their order to the
// focus the moves left; a key that opens something asking for a move of its own holds those
// after it again. While none are held, keys go in at once where the focus stands inside
// `ramka` already (it stays there) or where `ramka` was hidden again (no focus comes). A
// shortcut met meanwhile waits with its key, and is typed, not run.
// `ramka` the window itself (its first focus as it opens): only the keys where the window
// system sends them (the window's focus, the window where it has none) are held, and only
// while `czeka` says the focus standing there is still to be moved (none given: always); a
// key aimed at another of its controls goes in at once, and the hold ends as soon as anything
// but the window system's activation gives the window's focus (its own code, a click, a
// test), the keys held then typed where that focus landed.
// `przepusc` names a key that goes in at once all the same (the Escape that closes the
// window, which its opening knows).
void FokusOdlozony(QWidget* ramka, std::function<void()> nadaj, std::function<bool()> czeka = {},
                   std::function<bool(const QEvent*)> przepusc = {});

// A press of the button `przycisk` begun (by the pointer, by Space, by its access key, which
// clicks it a moment later; or by a call): the keys that reach its window until the press ends
// are held as for a move of the focus, so that those typed as the clerk presses it go, in their
// order, where the focus its click gives lands (the frame's first box, a window's first focus);
// a key let go (or repeated) whose press went in before goes in at once (the Space that
// presses the button). The press ends as the button is let go, with the moves its click asked
// for; a window the click opened meanwhile takes the keys held, for its first focus. A press
// that holds no key ends as it is let go, and a button down a second without being let go
// (hidden, disabled, gone, the focus taken from it) ends its press too, the keys held typed
// where the focus stands.
void FokusPoNacisku(QAbstractButton* przycisk);

// Whether a focus given so in the window `okno` is still to come (its first focus as it
// opens, a frame's, a click a box asked for): what the window shows may still move as it
// comes (a page scrolled to it).
bool FokusOdlozonyWToku(const QWidget* okno);

// `ruch`, a move of the focus that waits for what the event under way leaves to the loop (a
// window giving its buttons back once a frame is hidden, a button enabled again once its
// press has put the window as it leaves it, a box brought into view once its frame is
// filled), run as the thread next turns its events outside a wait on the server, in its
// order among the moves above, while `kontekst` lives; with `zaMs` that many milliseconds on
// (a move tried again a moment later), by a timer, which a wait holds too. The keys typed
// meanwhile are not held for it: they go where the focus stands as they come.
void FokusPozniej(QObject* kontekst, std::function<void()> ruch, int zaMs = 0);

// The click of `przycisk` asked for by an event of another control of its window (a key
// typed or a click in a box only the button's calendar fills), made once that event is over,
// outside a wait, the focus put on the button first, as the clerk's press would: the keys
// that reach the window from now on, `pierwszy` first (the key that asked for it, none for a
// click), are held, and typed, in their order, where the focus stands in the modal window the
// click opens, once its first focus has landed; while that window stands, the keys that still
// reach the button's window (the window system not having moved its focus yet) go to it as
// well. Those that no window opened took (the button disabled, gone, opening nothing) are
// dropped. A second ask while one is on its way or its window stands is the same click.
void KlikPozniej(QAbstractButton* przycisk, const QKeyEvent* pierwszy = nullptr);

// The key `klawisz` typed into `cel` by the program itself, as the clerk types it: pressed,
// and let go unless `tylkoWcisniety`, meeting every guard as her keys do (Space pressing a
// button, so that the question before typing is dropped meets it; Tab moving on from a
// field). The one place the program makes a key.
void WpiszKlawisz(QWidget* cel, Qt::Key klawisz, bool tylkoWcisniety = false);

// The holder's guard (or with false off again), met before every guard but the wait's: a key
// goes through the guards once, when it is handed on (Tab kept in the frame, Enter moving on,
// Escape), as it does once the focus has landed. It keeps the keys from the window system
// that went in at once (those a test sends a widget carry no scan code of the keyboard's and
// are not kept) for two seconds, with what a line box, a typed list or a multi-line box held
// before each: a click stamped up to two seconds before such keys takes them back as above.
// Keys that did more than type in their box (Tab, Enter, Escape, a shortcut, a key to a list
// choosing by it or to a button) are left where they went, and such a key ends what the click
// owns: the keys stamped from it on, held for the focus of what it opened (the frame an access
// key opens), stay there. The keys so taken back are typed
// wherever the click leaves the focus (where it stood, for a click on a caption), but never
// into the box the click left: where the work of leaving that box refused the leaving and
// kept the focus in it, they were typed for a control the clerk could not reach, and are
// dropped with a beep (what she typed next, seeing the focus kept, goes in as typed).
// Installed by PilnujAplikacji (straze.h).
void PilnujKlawiszyDoFokusu(bool wlacz = true);

}  // namespace tavrel
