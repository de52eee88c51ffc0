// What a statement sent to the server is, as the code that asks it knows it: the Database call
// that runs it (a read, a write, a setting, a transaction's start or end, a savepoint, the wait
// for another workstation's save), never read from the statement's text. The kind decides
// whether the statement may be sent again over a link opened again, what it leaves undone when
// its link goes, what the waiting window says it waits for, and what the connection's thread
// does with the savepoint of a transaction's statements around it.
#pragma once
#include "platform/sql/utracone.h"
#include "platform/sql/wezwanie.h"

namespace tavrel::sql {

enum class RodzajPolecenia {
    Odczyt,           // reads (a query's rows, a look at the server's catalogue)
    Ustawienie,       // sets the link up (a setting of the session or its transaction, the collation made)
    Zapis,            // writes, or may: a statement the caller runs for what it does
    Poczatek,         // begins a transaction that may write
    PoczatekOdczytu,  // begins a snapshot, a transaction that only reads
    Punkt,            // sets or lets go of a savepoint inside a transaction
    PowrotDoPunktu,   // undoes a transaction's work back to a savepoint
    Zatwierdzenie,    // commits the transaction
    Wycofanie,        // undoes the whole transaction
    Blokada,          // waits for the lock another workstation's save holds
};

// Whether a statement of the kind whose link was found lost as it went may be sent again over
// the link opened again (outside a transaction): it changes nothing (a read, a setting, a wait
// for a lock), or only begins a transaction.
bool ponowialne(RodzajPolecenia r);
// What a statement of the kind refused on a lost link has not done: a read, a setting, a
// snapshot's start or a wait for a lock saved nothing; anything else left changes unsaved.
Utracone coUtracone(RodzajPolecenia r);
// What the waiting window says the statement's wait is for.
Oczekiwanie oczekiwanie(RodzajPolecenia r);
// Whether it begins a transaction (its first statement's savepoint set with it), and whether
// it ends one (the transaction's savepoints going with it).
bool zaczynaTransakcje(RodzajPolecenia r);
bool konczyTransakcje(RodzajPolecenia r);
// Whether it marks or ends a savepoint of the caller's (the statement's own savepoint let go
// before it).
bool oPunkcie(RodzajPolecenia r);
// Whether it undoes (a whole transaction, or back to a savepoint): it runs in an act given up
// too.
bool cofa(RodzajPolecenia r);

}  // namespace tavrel::sql
