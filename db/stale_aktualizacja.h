// The constants database (Stale.mdb) brought up to date at every start: the 46 column
// probes run right after the login, and the two late upgrades run after the herd register
// has been opened. Both work on BazaStale and run as well over a constants database the
// first start has just created as over one of any older version.
#pragma once
#include "platform/database.h"

namespace tavrel::db {

// The two tables older installations lack (their creators, as every table creator).
bool CreateTableGospodarstwo(const QString& sciezka, const QString& nazTab);
bool CreateTableRachunek(const QString& sciezka, const QString& nazTab);
// The default row of the bill defaults: the first row of Rachunek (added when the table is
// empty) gets the installation's town and place of issue and the travel rate 0.8358.
void DomyslnyWierszRachunku(const sql::Database& baza);

}  // namespace tavrel::db
