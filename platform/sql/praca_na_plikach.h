// Work on files that threads of a pool do for the thread that waits for it (a look-up over
// month files read side by side), that thread doing its share (czytajTutaj), waited for there
// as that thread's own statements are (czekanie_na_plik.h). On the thread of the windows its
// share waits for no other's lock (a file it finds held is left to the pool), and it waits for
// the pool in the one wait (czekanie_na_serwer.h): while the files are read the windows are
// drawn and what the clerk types waits for the end, no waiting window shown (as during a read
// on the thread itself); a file a task finds held by another workstation's lock is waited for
// as if that thread read it: a few tries in place, then the waiting window naming the file
// (saying that a read waits, for a connection opened to read), "Przerwij" and the bound of the
// act's waits on files, shared with its other waits on them (czekajNaPlik). Given up, the act
// is: every further statement of the tasks on a file fails at once, and once they have all
// ended the wait throws the failure (3260 naming the file). A held file the work no longer
// needs (`potrzebny` says no: a file earlier in the walk has answered) is no longer waited for:
// its task's statement fails as locked, and nothing is said. Elsewhere than on the thread of
// the windows each task's statement waits its own bound in place, and the waiting thread waits
// for the tasks.
// The wait for the tasks has no bound of its own: only a held file is bounded (by the act's
// bound on files) and can be stopped. A task reading a file nobody holds is waited for until
// it ends, however long the disk takes, on the thread of the windows too (the windows drawn,
// no waiting window and no "Przerwij"): a local file's read ends as the disk answers, and a
// task cannot be cut in the middle of the engine's read without leaving what it reads into.
#pragma once
#include "platform/sql/czekanie_na_plik.h"

#include <functional>
#include <memory>

class QThreadPool;

namespace tavrel::sql {

class PracaNaPlikach {
public:
    // On the thread that waits. `potrzebny(kolejnosc)`: whether the file at that place of the
    // walk (czytanyPlik) still matters; asked on any thread, as the tasks tell of a change
    // (zmiana). On the thread of the windows, in an act given up at a file's lock, the failure
    // it was given up with is thrown here, nothing begun.
    explicit PracaNaPlikach(std::function<bool(int kolejnosc)> potrzebny = {});
    // Waits for every task begun, without a bound, as czekaj does (only when czekaj was not
    // reached: the tasks use what their caller holds).
    ~PracaNaPlikach();
    PracaNaPlikach(const PracaNaPlikach&) = delete;
    PracaNaPlikach& operator=(const PracaNaPlikach&) = delete;

    // Runs `zadanie` on a thread of `pula`, its statements on files the waiting thread's; what
    // it throws is its own to keep (it is dropped here).
    void uruchom(QThreadPool& pula, std::function<void()> zadanie);
    // On the waiting thread: `praca`, its share of the work, run there. On the thread of the
    // windows a statement of it that another's lock refuses waits for nothing: PlikDlaPuli is
    // thrown, for the file to be read by a task instead (uruchom).
    void czytajTutaj(const std::function<void()>& praca);
    using PlikDlaPuli = sql::PlikDlaPuli;
    // On a task's thread: the file read from now is at `kolejnosc` of the walk (the lower, the
    // sooner a walk in order reads it).
    static void czytanyPlik(int kolejnosc);
    // From any thread: what the work waits for may have changed (a file answered), so that a
    // held file it no longer needs is let go.
    void zmiana();
    // On the waiting thread: returns once every task begun has ended; throws as told above.
    // Without a bound, on the thread of the windows too: a task reading a file nobody holds
    // is waited for until it ends (see above); only a held file's wait is bounded and offers
    // "Przerwij".
    void czekaj();

    struct Stan;

private:
    std::shared_ptr<Stan> stan_;
};

}  // namespace tavrel::sql
