// The wait behind another workstation's lock. A statement that meets a lock another
// connection holds waits for it up to a limit (30 s unless set otherwise: about as long as
// a person waits on a save before thinking something is wrong), the hourglass showing
// meanwhile, and then fails as locked (3260). SQLite waits through its busy handler; the
// server through its lock timeout, set from the same limit, under the waiting window that
// says the database is taken by another workstation (czekanie_na_serwer.h).
#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>
#include <functional>

namespace tavrel::sql {

// The limit of a wait in milliseconds; 0 or less restores the 30 s.
int czekanieMs();
void ustawCzekanieMs(int ms);
// How long a statement the server answers may run before it is cancelled: this limit and a
// margin, never under the shortest bound of a statement (granice_czekania.h; 35 s with the
// program's figures).
int granicaPoleceniaMs();

// The hourglass of a wait for another workstation's lock: shown when the wait begins and
// kept until the program takes its next turn of events (after the save, or when it shows
// its refusal), one for all the waits meanwhile.
void klepsydraCzekania();

// A SQLite connection's wait for another connection's lock. SQLite calls it with the number
// of calls so far for the statement's lock (0: the wait begins); the wait is measured by the
// clock from its beginning, so the limit is the same however the sleeps fall.
struct Czekanie {
    QElapsedTimer od;
    qint64 ostatnie = 0;  // when (on `od`) the last sleep ended
};

// The busy handler of a SQLite connection, `p` its Czekanie: 1 after a sleep (try again),
// 0 once the limit has passed.
int czekajNaBlokade(void* p, int proba);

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
