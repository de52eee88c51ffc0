// The waits for the database server. Every call that talks to the server (a connection, a
// statement, a commit, a wait behind another workstation's lock) is handed as a future to
// another thread (a server connection's own, watek_polaczenia_p.h) while the calling thread
// waits for it: for its first moment (50 ms: most calls end within milliseconds) the thread
// turns no event at all; then, on the program's main thread, it turns its events in the wait's
// loop: the windows are drawn, what the clerk types waits in the window system's queue for the
// call's end, the program's timers are held until the wait ends, and the work it posts to run
// outside a wait (pozaCzekaniem, akt.h: a focus moved a turn later, what a window does once it
// stands) is kept and posted again once the wait is over. From half a second a small window
// names the server and what is waited for, the hourglass shows, and the thread waits in one
// event loop that ends on the call's end: what the clerk types or clicks is dropped (not kept
// for later) but for the waiting window itself and the release of a mouse button pressed
// before the wait (held, and delivered as the act's next step once the wait is over): the
// desktop's waiting window, which the waits know only as their view (WidokCzekania below,
// given once as the program starts), which also keeps the focus and activation changes it
// makes from the other windows. The bounds are kept by a watch on a thread of its own: a
// server that answers nothing for ten seconds is asked whether it lives (a new link's first
// word, bounded by two seconds by the watch whatever the client library does): one that does
// not is mute, and the call is cut (`utnij`) and refused as a lost link; a server that
// answers goes on being waited for up to the call's bound (`granicaMs`: another workstation's
// lock or a long statement), after which its statement is cancelled on the server
// (`anulujNaSerwerze`) and, when that does not end it within a moment (the server's process
// stopped), the link is cut. Once the window has stood ten seconds it offers "Przerwij" (for a call that can be cut,
// cancelled or left), which ends the call so at once: the statement cancelled on the server
// first, the link cut when that does not end it. A call that holds nothing of its
// caller's (`porzucalne`) and does not end a moment after its cut (a statement queued behind
// another), or at once when it cannot be cut (a connection being made), is left to its thread,
// and never runs when it had not begun. The program's end (which ends every event loop of the
// thread) during a wait ends the wait's loop alone: the call is waited for without it, within
// its bounds as before.
//
// Beside the wait stand the act its waits belong to (akt.h), the watch (czuwanie_p.h), the
// waiting window's words (slowa_czekania.h), a link's description and the question whether
// the server lives (opis_polaczenia.h), and a connection's trial link (proba_polaczenia.h);
// what a call is, as a wait takes it, in wezwanie.h.
#pragma once
#include "platform/sql/granice_czekania.h"
#include "platform/sql/wezwanie.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace tavrel::sql {

struct Serwer;

// The bounds of the waits (the window's half second, the silence before the question, the
// question itself, the while before "Przerwij", the cancellation's delay …) are
// granice_czekania.h's: the program's figures, other ones only under the tests' setting.

// What the waits show the clerk, given once as the program starts by the desktop's windows
// (platform/desktop/okna/okno_czekania.h); without it no wait shows anything.
class WidokCzekania {
public:
    virtual ~WidokCzekania() = default;
    // The waiting window while it stands: its second line and its "Przerwij" shown.
    // Destroyed, it goes, and the clerk's input reaches the windows again.
    class Okno {
    public:
        virtual ~Okno() = default;
        virtual void ustawCo(const QString& co) = 0;
        virtual void pokazPrzerwij() = 0;
    };
    // Whether a wait on the calling thread shows (the thread of the program's windows).
    virtual bool zOknami() const = 0;
    // The waiting window shown, saying `tekst` and what is waited for (`co`), the hourglass
    // over the windows and what the clerk types or clicks dropped while it stands (a button
    // pressed before it let go: held until the wait is over), no other window told of the
    // focus or the activation it takes; `przerwano` runs when the clerk presses "Przerwij".
    virtual std::unique_ptr<Okno> pokaz(const QString& tekst, const QString& co, std::function<void()> przerwano) = 0;
};
// Sets the view every wait shows from now on (null: none).
void ustawWidokCzekania(WidokCzekania* widok);

// Runs `praca`, a call over one link to the server `s`, as `jak` says and waits for it as
// told above; `praca` has returned by then unless it was left (porzucalne: `zostawione` then
// set).
KoniecCzekania czekajNaSerwer(const Serwer& s, Oczekiwanie co, std::function<void()> praca, const Wezwanie& jak,
                              bool* zostawione = nullptr);
// The same on a thread of the pool, without a bound of its own; true when it was done, false
// when it was cut (the server mute, or the clerk's "Przerwij" where `przerwij` is given).
bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca,
                    const std::function<bool()>& zyje = {}, const std::function<void()>& utnij = {});

// The waits the thread of the windows stands in now (`trwa`), has begun in all (`poczete`), and
// the time it has spent in them (`czas`, in nanoseconds of the steady clock: while one stands,
// below zero, the time spent being the clock's reading now plus `czas`), kept as each begins
// and ends: read from any thread by a watch that tells that thread's time in a wait from a
// freeze of it (the tests').
struct CzekaniaOkien {
    std::atomic<int> trwa{0};
    std::atomic<unsigned> poczete{0};
    std::atomic<qint64> czas{0};
};
const CzekaniaOkien& czekaniaOkien();
// Whether a wait on the calling thread shows the waiting window (a view set, and the thread
// the one it shows on).
bool czekanieZOknem();

}  // namespace tavrel::sql
