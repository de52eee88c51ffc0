// A thread of its own for one kind of the program's background work, and where each kind of
// work runs (the program's thread policy as it stands):
// - The thread of the windows runs the clerk's acts. Whatever an act asks of a server or of a
//   file another workstation holds it waits for in the one wait (platform/sql/
//   czekanie_na_serwer.h: the windows drawn, the program's timers and its work posted to run
//   later held), and it never sleeps, joins or waits on a semaphore otherwise.
// - Every server connection has a thread of its own (platform/sql/watek_polaczenia_p.h), which
//   alone makes, uses and closes it; its calls run there one at a time, in the order given.
// - The waits' watch has one (tavrel:czuwanie); the short questions it asks (whether a server
//   lives, whether a statement waits for a lock, the trial link, a call made without a
//   connection of its own) run on the waits' own pool, each bounded by the watch, as many at
//   once as there are waits. A cancellation of a statement runs on a short thread of its own
//   that ends within its bound (tavrel:anuluj).
// - The program's background work, which no act of the clerk's waits for, runs on a thread
//   of its own per kind (this type), which nothing else holds, so that one kind never waits
//   for another: the session's pulse (tavrel:puls, mainwindow/sesje.h) and the reading again
//   of a database once its server answers (tavrel:ponawianie, platform/sql/
//   gdy_serwer_odpowie.h). Its work runs as a timer of that thread, so that a wait on that
//   thread (which holds its timers) never runs another piece of it inside.
// - Qt's global pool is left to Qt's own work; the program posts nothing there.
#pragma once
#include <QString>
#include <functional>

class QObject;
class QThread;

namespace tavrel {

class WatekWlasny {
public:
    // The thread, named `nazwa` (as the system lists it), started at once. It lives until the
    // program's end, when its loop is ended and it is waited for a moment (a call under way on
    // it left as it is).
    explicit WatekWlasny(const QString& nazwa);
    ~WatekWlasny();
    WatekWlasny(const WatekWlasny&) = delete;
    WatekWlasny& operator=(const WatekWlasny&) = delete;

    // Runs `f` on the thread `poMs` from now, after what was handed before with no later due
    // time; from any thread.
    void zlec(std::function<void()> f, int poMs = 0);
    // Whether the calling thread is this one.
    bool tenWatek() const;

private:
    QThread* watek_ = nullptr;
    QObject* kontekst_ = nullptr;  // lives on the thread
};

}  // namespace tavrel
