// The wait behind another workstation's lock. A statement that meets a lock another
// connection holds waits for it up to a limit (30 s unless set otherwise: about as long as
// a person waits on a save before thinking something is wrong), and then fails as locked
// (3260). The server waits through its lock timeout, set from the same limit, under the
// waiting window that says the database is taken by another workstation
// (czekanie_na_serwer.h). A SQLite file's engine waits for nobody: it refuses such a
// statement at once, and the statement is tried again from the same wait, on the thread of
// the windows under the same window (its first line naming the file, "Przerwij" after ten
// seconds), the windows drawn and the clerk's input dropped meanwhile. There the waits of
// one act (akt.h) on files take the limit in all, not each statement its
// own; once one is given up (at the limit, or by "Przerwij") the act is, and every later
// statement of it on a file fails at once as that one did (an undoing ROLLBACK alone still
// runs), so that nothing is proposed, checked or written from a read that failed. Files that
// threads of a pool read for the thread of the windows (PracaNaPlikach below) are waited for
// there in the same way.
#pragma once
#include "platform/errors.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace tavrel::sql {

// The limit of a wait in milliseconds; 0 or less restores the 30 s.
int czekanieMs();
void ustawCzekanieMs(int ms);
// How long a statement the server answers may run before it is cancelled: this limit and a
// margin, never under the shortest bound of a statement (granice_czekania.h; 35 s with the
// program's figures).
int granicaPoleceniaMs();

// The wait of a statement on a file that the engine refused for another connection's lock,
// the file named `baza` as the clerk knows it (opisBazy in miejsca_bazy.h): `proba` tries the
// statement once more, true once it was not refused so (done, or failed otherwise: the
// caller reads which). Returns then; thrown once the wait is spent or stopped: 3260 naming
// the file (the act given up on the thread of the windows, akt.h). Elsewhere than
// on that thread the statement is tried again in place up to the limit, nothing shown (but on
// a thread of a PracaNaPlikach's, whose waits are its waiting thread's). `odczyt`: the
// statement reads (as it was asked: a connection opened only to read), and the window and the
// failure say that a read waits, not a save.
void czekajNaPlik(const QString& baza, const std::function<bool()>& proba, bool odczyt = false);
// Before a statement on a file: in an act given up at a file's lock, the failure it was
// given up with, thrown again (an undoing statement, `cofa`, goes on).
void sprawdzAktNaPlikach(bool cofa = false);
// The failure the act under way was given up with at a file's lock, while it is so given up.
std::optional<Blad> bladAktuNaPlikach();

// Work on files that threads of a pool do for the thread that waits for it (a look-up over
// month files read side by side), that thread doing its share (czytajTutaj), waited for there
// as that thread's own statements are. On the thread of the windows its share waits for no
// other's lock (a file it finds held is left to the pool), and it waits for the pool in the
// one wait (czekanie_na_serwer.h): while the files
// are read the windows are drawn and what the clerk types waits for the end, no waiting window
// shown (as during a read on the thread itself); a file a task finds held by another
// workstation's lock is waited for as if that thread read it: a few tries in place, then the
// waiting window naming the file (saying that a read waits, for a connection opened to read),
// "Przerwij" and the bound of the act's waits on files, shared with its other waits on them
// (czekajNaPlik). Given up, the act is: every further statement of the tasks on a file fails
// at once, and once they have all ended the wait throws the failure (3260 naming the file).
// A held file the work no longer needs (`potrzebny` says no: a file earlier in the walk has
// answered) is no longer waited for: its task's statement fails as locked, and nothing is
// said. Elsewhere than on the thread of the windows each task's statement waits its own bound
// in place, and the waiting thread waits for the tasks.
class PracaNaPlikach {
public:
    // On the thread that waits. `potrzebny(kolejnosc)`: whether the file at that place of the
    // walk (czytanyPlik) still matters; asked on any thread, as the tasks tell of a change
    // (zmiana). On the thread of the windows, in an act given up at a file's lock, the failure
    // it was given up with is thrown here, nothing begun.
    explicit PracaNaPlikach(std::function<bool(int kolejnosc)> potrzebny = {});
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
    struct PlikDlaPuli {};
    // On a task's thread: the file read from now is at `kolejnosc` of the walk (the lower, the
    // sooner a walk in order reads it).
    static void czytanyPlik(int kolejnosc);
    // From any thread: what the work waits for may have changed (a file answered), so that a
    // held file it no longer needs is let go.
    void zmiana();
    // On the waiting thread: returns once every task begun has ended; throws as told above.
    void czekaj();

    struct Stan;

private:
    std::shared_ptr<Stan> stan_;
};

// The question a wait on the server asks while a statement takes long: whether the server
// process `pid` waits for a lock another session holds (another workstation's save, a table
// locked by hand), asked of the server over a link of its own described by `opis`, made at
// the first question and kept for the next ones while the function (or a copy) lives. A
// link that cannot be made answers no. Any thread may ask, one question at a time.
std::function<bool()> pytanieOBlokade(const QByteArray& opis, int pid);

// While it lives, the server transaction beginning next on this thread (the first only)
// leaves instead of waiting when another save holds its database's lock: it throws
// ZapisInnegoTrwa, its transaction undone (a save that checks first, zapis_po_sprawdzeniu.h).
class BezKolejkiDoZapisu {
public:
    BezKolejkiDoZapisu();
    ~BezKolejkiDoZapisu();
    BezKolejkiDoZapisu(const BezKolejkiDoZapisu&) = delete;
    BezKolejkiDoZapisu& operator=(const BezKolejkiDoZapisu&) = delete;
};
struct ZapisInnegoTrwa {};
// Whether the transaction beginning on this thread so leaves; asked once by it.
bool bezKolejkiDoZapisu();

}  // namespace tavrel::sql
