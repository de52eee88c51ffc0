// The question a wait on the server asks while a statement takes long (czekanie_na_serwer.h):
// whether the statement waits for a lock another session holds, so that the waiting window
// says the database is taken by another workstation.
#pragma once
#include <QByteArray>
#include <functional>

namespace tavrel::sql {

// Whether the server process `pid` waits for a lock another session holds (another
// workstation's save, a table locked by hand), asked of the server over a link of its own
// described by `opis` (lacze_bez_blokowania.h), made at the first question and kept for the
// next ones while the function (or a copy) lives. Each question is bounded by the question's
// bound (granicaPytaniaOZycieMs): past it, no lock is known. A link that cannot be made, or a
// question that outlasts its bound, answers no, and no later question of the same wait is
// asked. Any thread may ask, one question at a time.
std::function<bool()> pytanieOBlokade(const QByteArray& opis, int pid);

}  // namespace tavrel::sql
