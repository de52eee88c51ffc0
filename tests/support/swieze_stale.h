// The constants database of a fresh installation, as the program's first start makes it
// (`Database::create` and every table of `tabeleStale`), for the fixtures that need one
// in place. Made the program's way the first time in a test process; every later one is a
// copy: of a pattern file made once, or on the server the previous case's schema, set aside
// by the fixture's fresh start and made again as it was fresh (no rows, the sequences from
// the start, a table changed since copied from a pattern made the program's way when first
// needed). The tests of the installation itself make theirs the program's way.
#pragma once
#include "platform/sql/database.h"

#include <QString>

namespace tavrel::test {

sql::Database SwiezeStale(const QString& path);

// The constants database of a fresh installation made the program's way in the run's
// template database (przygotujSerwer), whose copy every test process's database is: a process's
// first fixture on the server takes it from there (wezSzablonowy) rather than making it.
void StaleSzablonu(const QString& folder);

}  // namespace tavrel::test
