// The makers of a lost link's errors and of a statement stopped on the server
// (slowa_utraty.h), for the database layer's own sources alone.
#pragma once
#include "platform/errors.h"
#include "platform/sql/utracone.h"
#include "platform/sql/wezwanie.h"

namespace tavrel::sql {

// What the clerk reads when an action met a lost link (a commit whose answer never came, or
// any work not known to be done, as nr::NiepewnyZapis; else nr::UtraconeLacze).
Blad bladUtraty(Utracone co);
// What the clerk reads when a statement was stopped on the server, past the program's bound
// (`przezUrzednika` false) or by "Przerwij".
Blad bladPrzerwania(Utracone co, bool przezUrzednika);
// What a call whose wait ended as `k` (not done) leaves, in the words of its cause: the
// clerk's "Przerwij" or the bound (bladPrzerwania), else the lost link (bladUtraty).
Blad bladKonca(KoniecCzekania k, Utracone co);

}  // namespace tavrel::sql
