// The wait of a statement on a file that another workstation or program holds for its write. A
// SQLite file's engine waits for nobody: it refuses such a statement at once, and the
// statement is tried again from the one wait (czekanie_na_serwer.h), on the thread of the
// windows under the same window as the server's (its first line naming the file, "Przerwij"
// after ten seconds), the windows drawn and the clerk's input dropped meanwhile. There the
// waits of one act (akt.h) on files take the limit (czekanie_na_blokade.h) in all, not each
// statement its own; once one is given up (at the limit, or by "Przerwij") the act is, and
// every later statement of it on a file fails at once as that one did (an undoing ROLLBACK
// alone still runs), so that nothing is proposed, checked or written from a read that failed.
// What the wait does depends on the thread the statement runs on, read in one place from the
// thread's one state of its statements on files (miejscePliku, czekanie_na_plik_p.h): the thread of the windows on its own waits as above;
// the same thread doing its share of a pool's work on files leaves a held file to the pool;
// a thread of such a pool working for the thread of the windows has its held file waited for
// there (praca_na_plikach.h); any other thread tries the statement again in place up to the
// limit, nothing shown.
#pragma once
#include "platform/errors.h"

#include <QString>
#include <functional>
#include <optional>

namespace tavrel::sql {

// The wait of a statement on a file that the engine refused for another connection's lock,
// the file named `baza` as the clerk knows it (opisBazy in miejsca_bazy.h): `proba` tries the
// statement once more, true once it was not refused so (done, or failed otherwise: the
// caller reads which). Returns then; thrown once the wait is spent or stopped: 3260 naming
// the file (the act given up on the thread of the windows, akt.h). Where it waits is told
// above. `odczyt`: the statement reads (as it was asked: a connection opened only to read),
// and the window and the failure say that a read waits, not a save.
void czekajNaPlik(const QString& baza, const std::function<bool()>& proba, bool odczyt = false);
// Thrown by czekajNaPlik on the thread of the windows doing its share of a pool's work, for
// the held file to be read by a task instead (PracaNaPlikach::czytajTutaj).
struct PlikDlaPuli {};
// Before a statement on a file: in an act given up at a file's lock, the failure it was
// given up with, thrown again (an undoing statement, `cofa`, goes on); on a thread of a pool's
// work on files given up with its act, that failure.
void sprawdzAktNaPlikach(bool cofa = false);
// The failure the act under way was given up with at a file's lock, while it is so given up.
std::optional<Blad> bladAktuNaPlikach();

}  // namespace tavrel::sql
