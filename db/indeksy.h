// Indexes of the month's serology tables that the imports look rows up by: samples by
// their herd seat and result rows by herd seat and sample number. The tables are declared
// without keys; an import adds the indexes it needs to the month's file the first time
// (a table missing from an old month is left alone).
#pragma once
#include "platform/database.h"

namespace tavrel::db {

void IndeksyWynikow(const sql::Database& baza);

}  // namespace tavrel::db
