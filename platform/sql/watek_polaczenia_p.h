// The thread each server connection lives on, for the database layer's own sources alone.
// Qt allows a connection only on the thread that made it, and the client library one call at
// a time on a connection, so every server connection has a thread of its own (a QThread and
// a worker object living on it): the connection is made there, each of its calls (a
// statement, a reopening, its closing) is handed to the worker as a queued call, run in the
// order given, its end and its failure coming back as a QFuture, and the thread ends once
// the connection is closed. The caller waits for a call through czekajNaSerwer
// (czekanie_na_serwer.h). Qt's connection and the client library's state of it are touched
// on the connection's thread alone; another thread reaches the link in two ways only: it
// shuts the socket down through a copy of the link's descriptor, which the connection's
// thread made as the link stood and which is closed as it is cut or as the library lets the
// link go, all under the link's lock (so the number it shuts down always names the link's
// socket, never one the system has given to another socket since), and it asks the server
// to cancel the statement. The calls are numbered as they are handed over (NumerWywolania), so
// that a cut or a cancellation asked for one call reaches that call alone: asked for a call
// that has ended, has not begun or was never handed over, it does nothing and says so; a cut of
// whatever runs is a function of its own (utnijLacze). A cancellation goes over a link of its
// own (the server asked to cancel what the link's process runs), made without blocking on a
// short thread of its own (lacze_bez_blokowania.h) and bounded by the question's bound
// (granicaPytaniaOZycieMs) whatever the server does, so that a server that takes links and
// answers nothing keeps no thread; the link's next call is not sent before the server has
// taken it, and when it has not within that bound the link is cut instead, so that a late
// cancellation can never stop a later statement.
#pragma once
#include <QByteArray>
#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tavrel::sql {

// A call's number as its connection's thread gave it at the hand-over (zlec), counted from 1;
// none: not handed over (its hand-over refused, or not made yet), so that it names no call.
using NumerWywolania = std::optional<quint64>;

// What a request to cancel a call's statement came to (anulujPolecenie).
enum class Anulowanie {
    Poproszone,  // the server is asked to cancel it (now, or by an earlier request while it runs)
    NiePoczete,  // not begun (queued behind another call) or never handed over: nothing to cancel
    Skonczone,   // it has ended: nothing to cancel
    BezLacza,    // it runs, but there is nothing to ask with (no link open, no description)
};

class WatekPolaczenia {
public:
    // Starts the thread of the connection `name` being made; none once the program's end has
    // begun (its calls then meet the stand-in of `dla`).
    static void nowy(const QString& name);
    // The thread of the connection `name`; for a connection without one (its closing handed
    // over, or never made) a stand-in that refuses every call at once. A closed connection's
    // name is never given a thread again: Qt keeps a connection under its name until its own
    // thread has removed it, and a second thread reaching for it meanwhile would take a hold
    // of it across threads.
    static std::shared_ptr<WatekPolaczenia> dla(const QString& name);
    // Its thread, or null.
    static std::shared_ptr<WatekPolaczenia> znajdz(const QString& name);
    // Closes the connection `name` on its thread (Qt's connection removed there), after the
    // calls handed to it before; the thread then ends. Never waits for it; with
    // `najpierwUtnij` the link under a call still running is cut first (the program's end).
    static void zakoncz(const QString& name, bool najpierwUtnij = false);
    // Ends every connection's thread so, each call still running cut, and waits for them
    // (five seconds at most: a call the system does not let go of is left) (the program's end).
    static void zakonczWszystkie();

    ~WatekPolaczenia();
    WatekPolaczenia(const WatekPolaczenia&) = delete;
    WatekPolaczenia& operator=(const WatekPolaczenia&) = delete;

    // Hands `praca` to the thread; it runs after the calls handed before, the future ending
    // with it (holding what it threw); its number in `numer`. Once the connection's closing
    // has been handed over, the future fails at once (the call never runs).
    QFuture<void> zlec(std::function<void()> praca, NumerWywolania* numer = nullptr);
    // Whether the calling thread is this connection's.
    bool tenWatek() const;
    // Called on the thread once the connection is open (or closed, or the library has let its
    // link go: no socket): what another thread needs to cut the link (`gniazdo`, the
    // library's descriptor, of which a copy is kept until the next call of this), cancel the
    // statement or ask the server whether the link's process waits for another's lock (its
    // process number, 0 when closed).
    void ustawLacze(int gniazdo, int procesSerwera = 0);
    // The server's process of the link now open, 0 when none.
    int procesSerwera() const;
    // From any thread: shuts the link's socket down under whatever call runs (it returns at
    // once), once: the copy of its descriptor is closed with the cut, and a later cut finds
    // nothing to cut until a link is made again (the program's end, an act given up).
    void utnijLacze();
    // The same only while call `numer` runs: a call not begun, ended or never handed over
    // (none) has nothing cut.
    void utnijWywolanie(NumerWywolania numer);
    // From any thread: asks the server described by `opis` to cancel the statement of call
    // `numer` while it runs (over a link of the request's own, see above), and says what came
    // of it.
    Anulowanie anulujPolecenie(NumerWywolania numer, const QByteArray& opis);

    struct Stan;

private:
    explicit WatekPolaczenia(const QString& name);
    // The stand-in of a connection without a thread (no call handed to it runs).
    static std::shared_ptr<WatekPolaczenia> zamkniety(const QString& name);
    std::shared_ptr<Stan> stan;
};

// Throws when the calling thread is not the thread of the server connection `name` (a
// connection used elsewhere is a fault of the program, found here rather than as a crash of
// the client library).
void wymagajWatku(const QString& name);

}  // namespace tavrel::sql
