// The wait behind another workstation's lock. A statement that meets a lock another
// connection holds waits for it up to a limit (30 s unless set otherwise: about as long as
// a person waits on a save before thinking something is wrong), and then fails as locked
// (3260). The server waits through its lock timeout, set from the same limit, under the
// waiting window that says the database is taken by another workstation
// (czekanie_na_serwer.h). A SQLite file's engine waits for nobody: it refuses such a
// statement at once, and the statement is tried again from the same wait, on the thread of
// the windows under the same window (its first line naming the file, "Przerwij" after ten
// seconds), the windows drawn and the clerk's input dropped meanwhile. There the waits of
// one act (czekanie_na_serwer.h) on files take the limit in all, not each statement its
// own; once one is given up (at the limit, or by "Przerwij") the act is, and every later
// statement of it on a file fails at once as that one did (an undoing ROLLBACK alone still
// runs), so that nothing is proposed, checked or written from a read that failed.
#pragma once
#include "platform/errors.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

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
// the file (czekanie_na_serwer.h's act given up on the thread of the windows). Elsewhere than
// on that thread the statement is tried again in place up to the limit, nothing shown.
void czekajNaPlik(const QString& baza, const std::function<bool()>& proba);
// Before a statement on a file: in an act given up at a file's lock, the failure it was
// given up with, thrown again (an undoing statement, `cofa`, goes on).
void sprawdzAktNaPlikach(bool cofa = false);
// The failure the act under way was given up with at a file's lock, while it is so given up.
std::optional<Blad> bladAktuNaPlikach();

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
