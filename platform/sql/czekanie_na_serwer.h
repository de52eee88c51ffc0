// The waits for the database server. Every call that talks to the server (a connection, a
// statement, a commit, a wait behind another workstation's lock) is handed as a future to
// another thread (a server connection's own, watek_polaczenia_p.h) while the calling thread
// waits for it: for its first moment (50 ms: most calls end within milliseconds) the thread
// turns no event at all; then, on the program's main thread, it turns its events in the wait's
// loop: the windows are drawn, what the clerk types waits in the window system's queue for the
// call's end, the program's timers are held until the wait ends, and the work it posts to run
// outside a wait (pozaCzekaniem below: a focus moved a turn later, what a window does once it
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
// Until a link to the server has stood (the start), a connection made on the thread of the
// windows is first tried by a trial link (CzekanieNaSerwer), whose failure is the
// connection's failure: the connection is not tried a second time.
#pragma once
#include "platform/sql/granice_czekania.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace tavrel::sql {

struct Serwer;

// The bounds of the waits (the window's half second, the silence before the question, the
// question itself, the while before "Przerwij", the cancellation's delay …) are
// granice_czekania.h's: the program's figures, other ones only under the tests' setting.

// What a call waits for, as the waiting window's second line says it (a read behind another
// workstation's lock on a file: BlokadaOdczytu).
enum class Oczekiwanie { Polaczenie, Polecenie, Zatwierdzenie, Blokada, BlokadaOdczytu };

// The client library's description of a connection to `s` with the connect options
// `opcje` ("key=value" separated by ";"), as Qt's server driver hands it over: each value
// quoted, the options' ";" turned into blanks.
QByteArray opisPolaczenia(const Serwer& s, const QString& opcje);
// What the waiting window says: "Łączenie z serwerem bazy danych <host>, port <port>, baza
// <baza> …".
QString tekstLaczenia(const Serwer& s);

// The description of the link that asks whether the server `s` lives: the connection's own
// (its connect options `opcje`), its first word bounded by the question's bound in the whole
// seconds of the client library's connect timeout (never under its shortest, two). Whether the server answers a link so described (any answer, a refusal
// too): the question, asked on a thread that may wait (the watch does not wait for it past
// granicaPytaniaOZycieMs()).
QByteArray opisPytania(const Serwer& s, const QString& opcje);
bool serwerOdpowiada(const QByteArray& opis);

// The waiting window's first line for a call other than a connection: "Oczekiwanie na
// serwer bazy danych <host>, port <port>, baza <baza> …".
QString tekstOczekiwania(const Serwer& s);
// Its second line: what is waited for; `zyje` once the server has been found to answer
// after a long silence (the call waits inside the server). Another workstation's lock is
// waited for by what the act under way does (`czynnosc`, rodzaj_czynnosci.h: a save, a search,
// a look-up).
QString tekstCzekania(Oczekiwanie co, bool zyje = false, Czynnosc czynnosc = Czynnosc::Zapis);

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

// How a wait ended: the call done, cut as the server was mute, cancelled past its bound,
// or stopped by the clerk ("Przerwij").
enum class KoniecCzekania { Zrobione, Niemy, PoGranicy, Przerwane };

// How a call is made and bounded.
struct Wezwanie {
    // Hands the call to the thread it runs on (a connection's own), its end and failure
    // coming back as the future; none: a thread of the waits' pool (platform/watki.h).
    std::function<QFuture<void>(std::function<void()>)> uruchom;
    // Whether the server answers a new link (asked on a thread of the pool); without it the
    // call is never found mute.
    std::function<bool()> zyje;
    // Cuts the call, from any thread, so that it returns at once: the link under it shut
    // down (a file's tries stopped).
    std::function<void()> utnij;
    // Asks the server to cancel the call's statement; false when it cannot be asked.
    std::function<bool()> anulujNaSerwerze;
    // How long a call the server answers may run before it is cancelled (0: no bound).
    int granicaMs = 0;
    // Whether the call waits for another session's lock (asked on a thread of the pool a
    // moment into the wait and every second after): while it does, the window says the
    // database is taken by another workstation.
    std::function<bool()> blokada;
    // A call that holds nothing of its caller's by reference: once cut and not ended a
    // moment later (without `utnij`: once given up), it is left to end on its thread, its
    // end not waited for (and, not begun yet, it never runs).
    bool porzucalne = false;
    // The waiting window's first line when the call waits on something other than the server
    // (a file another workstation holds); empty: the server's.
    QString naglowek;
    // A wait that shows no waiting window (files read by other threads, nobody waited for):
    // the windows drawn and what the clerk types kept for its end, as during a read on the
    // thread itself.
    bool bezOkna = false;
};

// Runs `praca`, a call over one link to the server `s`, as `jak` says and waits for it as
// told above; `praca` has returned by then unless it was left (porzucalne: `zostawione` then
// set).
KoniecCzekania czekajNaSerwer(const Serwer& s, Oczekiwanie co, std::function<void()> praca, const Wezwanie& jak,
                              bool* zostawione = nullptr);
// The same on a thread of the pool, without a bound of its own; true when it was done, false
// when it was cut (the server mute, or the clerk's "Przerwij" where `przerwij` is given).
bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca,
                    const std::function<bool()>& zyje = {}, const std::function<void()>& utnij = {});

// The act under way on the thread of the windows (a frame's opening, a save, a load, a
// look-up, a month's creation: all a press of the clerk sets off) ends when that thread next
// turns its events outside a wait in the event loop the act runs in, no step of it posted to
// run (wDalszymAkcie): at the clerk's next step. A loop the act begins (a modal window's,
// whatever its kind: a message box, a file dialog, a question, one of the program's windows)
// does not end it: what the clerk does in that window are acts of their own, and once its
// loop has ended the act goes on as it stood. Once a call of the act has been given up (the server mute, past its bound,
// "Przerwij"), the act sends no further statement: each call ends at once as that one did
// (aktPorzucony; its link cut when a transaction stood on it, so that the server undoes it),
// and the clerk is told once (powiedzianeWAkcie). Elsewhere nothing is marked.
std::optional<KoniecCzekania> aktPorzucony();
void oznaczAktPorzucony(KoniecCzekania k);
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
// Whether the clerk has already been told in this act that a call of it was given up; from
// now on told.
bool powiedzianeWAkcie();
// Runs `f` as the thread of the windows next turns its events outside a wait (a modal window
// of the act standing or not; at once on another thread).
void poKoncuAktu(std::function<void()> f);
// Posts `f` to run on the thread of `kontekst` (while it lives) as the thread next turns its
// events outside a wait: the program's work a zero-delay timer or a queued call would post (a
// focus moved a turn later), which a wait's loop would otherwise take. It is the one way the
// program posts work to the thread of the windows (Qt gives a posted call to whatever loop
// turns next, a wait's too, and lets no loop keep it for later; the tests hold the source tree
// to it). Taken by one (a wait
// begun before the thread reached it), it waits for that wait's end and is posted again then,
// in its order among the others so kept, before what the act posts after the wait.
void pozaCzekaniem(QObject* kontekst, std::function<void()> f);
// Runs `f` once the act under way has ended (its own steps run, no modal window of it
// standing), given whether the clerk was told in it that a call of it was given up
// (powiedzianeWAkcie); at once, told nothing, on another thread.
void naKoncuAktu(std::function<void(bool powiedziane)> f);
// Posts `f` to run on the thread of `kontekst` (while it lives) once the act under way has
// ended: the program's work that a zero-delay timer or a queued call would post (a question
// asked once a window is on the screen), never inside a wait that follows (pozaCzekaniem).
void poAkcie(QObject* kontekst, std::function<void()> f);
// Posts `f` to run on the thread of `kontekst` (while it lives) as the act's own next step:
// as the thread next turns its events outside a wait, never inside one (a wait's loop takes
// what is posted; a step it takes waits for that wait's end), the act under way not ending
// before the step has run or its context has gone: the click whose release a wait held
// back (platform/desktop/okna/okno_czekania.h) completes in the act its press began.
void wDalszymAkcie(QObject* kontekst, std::function<void()> f);

// A connection about to be made: the trial link, with the window while it takes long (on
// the thread of the windows alone; elsewhere nothing is tried), bounded as the connection it
// tries: the server asked whether it lives after its silence, and the call's bound
// `granicaMs`; a link not made within them is left to its thread and failed.
class CzekanieNaSerwer {
public:
    CzekanieNaSerwer(const Serwer& s, const QString& opcje, int granicaMs);
    ~CzekanieNaSerwer();
    CzekanieNaSerwer(const CzekanieNaSerwer&) = delete;
    CzekanieNaSerwer& operator=(const CzekanieNaSerwer&) = delete;

    // The client library's words for a trial link that failed (untranslated, as
    // opisBrakuPolaczenia reads them); nothing when the server answered or nothing was tried.
    const std::optional<QString>& blad() const { return blad_; }

private:
    std::optional<QString> blad_;
};

}  // namespace tavrel::sql
