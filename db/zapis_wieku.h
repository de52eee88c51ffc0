// The age's text beside a sample's number (core/wiek.h) in the files made before it was kept.
#pragma once
#include "db/maszyneria.h"

namespace tavrel::db {

// Adds the column of the age's text to each table of `uklad` that declares it and that the
// existing file `baza` lacks (at the table's end, empty: its ages read by their numbers, as
// they did). A failure is said as the column probe says it (SprBrakKol).
void DodajZapisWieku(const sql::Database& baza, const QList<Tworca>& uklad);

}  // namespace tavrel::db
