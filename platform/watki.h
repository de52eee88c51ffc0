// The program's threads: which work runs on which thread and how many threads each kind of
// work may hold, stated once here, and the one place a thread or a pool of the program is made
// (watki.cpp: a test of the source tree finds any other, MiejsceWatkowTest). A kind of work
// new to the program gets its place in this list, never a thread or a pool made beside it.
// - The clerk's acts: the thread of the windows (the application's own, watekOkien); one.
//   Whatever an act asks of a server or of a file another workstation holds it waits for in
//   the one wait (platform/sql/czekanie_na_serwer.h: the windows drawn, the program's timers
//   and its work posted to run later held), and it never sleeps, joins or waits on a semaphore
//   otherwise.
// - A server connection's calls: a thread of the connection's own (tavrel:<the connection's
//   name>, platform/sql/watek_polaczenia_p.h), which alone makes, uses and closes it, its calls
//   run one at a time in the order given; one a connection open (those in use, and the idle
//   ones the layer keeps for the next opening, eight at most), ended as the connection closes.
// - The waits' bounds: the watch, one thread for every wait (tavrel:czuwanie,
//   platform/sql/czuwanie_p.h), for as long as the program runs.
// - The waits' own short calls, each bounded by the watch: the questions a wait asks of the
//   server over links of their own (whether it lives, whether a statement waits for another's
//   lock), a connection's trial link, a call made without a connection of its own, the pacing
//   of a held file's tries: the waits' pool (pulaCzekan), as many threads as such calls stand
//   at once, up to sixty-four, so that none waits for a thread; an idle one ends after half a
//   minute.
// - A statement's cancellation on the server: a short thread of its own a cancellation
//   (tavrel:anuluj, krotkiWatek), a connection asking one at a time, each ending within the
//   question's bound whatever the server does; not the waits' pool, so that it never queues
//   behind the pool's calls while the link's next call waits for it
//   (platform/sql/watek_polaczenia_p.h).
// - A look-up's month files read side by side (db/pliki_obok.h): the look-up's pool
//   (pulaOdczytow), as many threads as the machine has cores, the calling thread reading its
//   share beside them; an idle one ends after a minute, so that a clerk typing one ear tag
//   after another does not pay for starting them each time. Its reads are work, not waits, so
//   it is not the waits' pool, which holds a thread for each call however long it waits.
// - The program's background work, which no act of the clerk's waits for: a thread of its own
//   a kind (WatekWlasny, platform/watek_wlasny.h), which nothing else holds, so that one kind
//   never waits for another: the session's pulse (tavrel:puls, mainwindow/sesje.h) and the
//   reading again of a database once its server answers (tavrel:ponawianie, platform/sql/
//   gdy_serwer_odpowie.h); one each, for as long as the program runs.
// - Qt's global pool is left to Qt's own work: the program hands nothing to it (nor to
//   QtConcurrent or an asynchronous continuation, which run there).
#pragma once
#include <QString>
#include <functional>

class QObject;
class QThread;
class QThreadPool;

namespace tavrel {

// Whether the caller runs on the thread of the windows (the application's own thread).
bool watekOkien();

// A thread of the program's own named `nazwa` (as the system lists it), `kontekst` moved to
// it to be the context of the calls handed to it, started: a connection's, the watch's, a
// background kind's.
QThread* nowyWatek(const QString& nazwa, QObject* kontekst);
// Runs `f` on a short thread of its own named `nazwa` (fifteen characters at most), let go:
// `f` ends within a bound of its own (a statement's cancellation).
void krotkiWatek(const char* nazwa, std::function<void()> f);

// The waits' pool and the look-up's pool (see above). Never destroyed: a call left at the
// program's end may still be on one of their threads.
QThreadPool& pulaCzekan();
QThreadPool& pulaOdczytow();

}  // namespace tavrel
