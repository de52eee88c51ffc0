// The waits for the database server. Every call that talks to the server (a connection, a
// statement, a commit, a wait behind another workstation's lock) is made on another thread
// (a server connection's own, watek_polaczenia_p.h) while the calling thread waits for it:
// on the program's main thread its windows go on being drawn and its timers run, and once
// the call has taken more than half a second a small window names the server and what is
// waited for, the hourglass shows, and nothing the clerk types or clicks reaches a window
// (it is dropped, not kept for later; until the window shows, it waits for the call's end):
// the desktop's waiting window, which the waits know only as their view (WidokCzekania
// below, given once as the program starts). A server that answers nothing for ten seconds is asked
// whether it lives (a new link's first word, bounded by two seconds): one that does not is
// mute, and the call is cut (`przerwij`) and refused as a lost link; a server that answers
// goes on being waited for up to the call's bound (`granicaMs`: another workstation's lock
// or a long statement), after which its statement is cancelled on the server (`anuluj`) and,
// when that does not end it within a moment (the server's process stopped), the link is cut.
// Once the window has stood ten seconds it offers "Przerwij" (for a call that can be cut,
// cancelled or left), which ends the call so at once.
//
// A call made while another waits on the same thread (a timer's statement during a wait)
// waits under the window already shown, and never holds up the first wait's bound: every
// wait under way on the thread is watched by the innermost one's turns, and a wait that ends
// (cut, cancelled, stopped by the clerk) ends the waits inside it too.
//
// Until a link to the server has stood (the start), a connection made on the thread of the
// windows is first tried by a trial link (CzekanieNaSerwer), whose failure is the
// connection's failure: the connection is not tried a second time.
#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tavrel::sql {

struct Serwer;

// How long a call is waited for before the window shows.
inline constexpr int ProgOknaLaczeniaMs = 500;
// How long a server may leave a call unanswered before it is asked whether it lives.
inline constexpr int GranicaMilczeniaMs = 10000;
// How long a call is waited for before the server is asked whether it waits for a lock, and
// how often it is asked again.
inline constexpr int ProgPytaniaOBlokadeMs = 150;
inline constexpr int OdstepPytanOBlokadeMs = 1000;
// How long the waiting window stands before it offers to stop the call.
inline constexpr int ProgPrzerwaniaMs = 10000;
// How long a statement cancelled on the server may take to end before its link is cut.
inline constexpr int ZwlokaAnulowaniaMs = 1000;

// What a call waits for, as the waiting window's second line says it.
enum class Oczekiwanie { Polaczenie, Polecenie, Zatwierdzenie, Blokada };

// The client library's description of a connection to `s` with the connect options
// `opcje` ("key=value" separated by ";"), as Qt's server driver hands it over: each value
// quoted, the options' ";" turned into blanks.
QByteArray opisPolaczenia(const Serwer& s, const QString& opcje);
// What the waiting window says: "Łączenie z serwerem bazy danych <host>, port <port>, baza
// <baza> …".
QString tekstLaczenia(const Serwer& s);

// The waiting window's first line for a call other than a connection: "Oczekiwanie na
// serwer bazy danych <host>, port <port>, baza <baza> …".
QString tekstOczekiwania(const Serwer& s);
// Its second line: what is waited for; `zyje` once the server has been found to answer
// after a long silence (the call waits inside the server).
QString tekstCzekania(Oczekiwanie co, bool zyje = false);

// What the waits show the clerk, given once as the program starts by the desktop's windows
// (platform/desktop/okna/okno_czekania.h); without it no wait shows anything.
class WidokCzekania {
public:
    virtual ~WidokCzekania() = default;
    // The waiting window while it stands: its second line, its "Przerwij" shown, and whether
    // the clerk has pressed it. Destroyed, it goes, and the clerk's input reaches the windows
    // again.
    class Okno {
    public:
        virtual ~Okno() = default;
        virtual void ustawCo(const QString& co) = 0;
        virtual void pokazPrzerwij() = 0;
        virtual bool przerwane() const = 0;
    };
    // Whether a wait on the calling thread shows (the thread of the program's windows).
    virtual bool zOknami() const = 0;
    // The waiting window shown, saying `tekst` and what is waited for (`co`), the hourglass
    // over the windows and what the clerk types or clicks dropped while it stands.
    virtual std::unique_ptr<Okno> pokaz(const QString& tekst, const QString& co) = 0;
};
// Sets the view every wait shows from now on (null: none).
void ustawWidokCzekania(WidokCzekania* widok);

// How a wait ended: the call done, cut as the server was mute, cancelled past its bound,
// or stopped by the clerk ("Przerwij").
enum class KoniecCzekania { Zrobione, Niemy, PoGranicy, Przerwane };

// How a call is made and bounded.
struct Wezwanie {
    // Hands the call to the thread it runs on (a connection's own); none: a thread of this
    // file's pool.
    std::function<void(std::function<void()>)> uruchom;
    // Whether the server answers a new link (asked on a thread of the pool); without it the
    // call is never found mute.
    std::function<bool()> zyje;
    // Ends the link under the call, from any thread, so that the call returns at once.
    std::function<void()> przerwij;
    // Asks the server to cancel the call's statement; false when it cannot be asked.
    std::function<bool()> anuluj;
    // How long a call the server answers may run before it is cancelled (0: no bound).
    int granicaMs = 0;
    // Whether the call waits for another session's lock (asked on a thread of the pool a
    // moment into the wait and every second after): while it does, the window says the
    // database is taken by another workstation.
    std::function<bool()> blokada;
    // A call that holds nothing of its caller's by reference (a connection being made): once
    // cut, it is left to end on its thread, its end not waited for.
    bool porzucalne = false;
};

// Runs `praca`, a call over one link to the server `s`, as `jak` says and waits for it as
// told above; `praca` has returned by then unless it was left (porzucalne).
KoniecCzekania czekajNaSerwer(const Serwer& s, Oczekiwanie co, std::function<void()> praca, const Wezwanie& jak);
// The same on a thread of the pool; true when it was done, false when it was cut as mute.
bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca,
                    const std::function<bool()>& zyje = {}, const std::function<void()>& przerwij = {});
// Whether this thread is inside such a wait.
bool czekanieNaSerwerTrwa();
// How a wait under way on this thread was told to end (cut as the server was mute, past its
// bound, by the clerk) while its call still runs; nothing when none was. A call a timer
// makes then, inside it, is not sent: it ends as that wait does.
std::optional<KoniecCzekania> czekanieKonczone();

// A connection about to be made: the trial link, with the window while it takes long (on
// the thread of the windows alone; elsewhere nothing is tried).
class CzekanieNaSerwer {
public:
    CzekanieNaSerwer(const Serwer& s, const QString& opcje);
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
