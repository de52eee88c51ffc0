// The serology month's database (R:\Dane\<yyyy>\Ser<district>PIW<yyyymm>.mdb): its
// twelve tables, the open-or-create chain that makes it the current programme database,
// and the removal of results whose sample is gone.
#pragma once
#include "db/maszyneria.h"

namespace tavrel::db {

// The result column of a serology test table: "WynikOgolny" for EBB, Br and BrOK,
// "Wynik" for IBRIPV, NZK and Par, "OWDmiano" for Nos, Q and ZSt, "brak" for any other
// name (compared exactly).
QString KolWynik(const QString& tabela);

}  // namespace tavrel::db
