// The limit of the wait behind another workstation's lock. A statement that meets a lock
// another connection holds waits for it up to this limit (30 s unless set otherwise: about as
// long as a person waits on a save before thinking something is wrong), and then fails as
// locked (3260). The server waits through its lock timeout, set from the same limit, under the
// waiting window that says the database is taken by another workstation (czekanie_na_serwer.h;
// the question whether a statement so waits: pytanie_o_blokade.h). A SQLite file's engine waits
// for nobody: it refuses such a statement at once, and the statement is tried again by the
// program's own wait, the waits of one act on files taking the limit in all
// (czekanie_na_plik.h; files a pool reads for the thread of the windows: praca_na_plikach.h).
// How long a statement may run past it is the statement's bound (granicaPoleceniaMs,
// granice_czekania.h).
#pragma once

namespace tavrel::sql {

// The limit of a wait in milliseconds; 0 or less restores the 30 s.
int czekanieMs();
void ustawCzekanieMs(int ms);

}  // namespace tavrel::sql
