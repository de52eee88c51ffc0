// Indexes of the month's serology tables that the imports look rows up by: samples by
// their herd seat and result rows by herd seat and sample number. The tables are declared
// without keys; an import adds the indexes it needs to the month's file the first time
// (a table missing from an old month is left alone).
#pragma once
#include "platform/database.h"

namespace tavrel::db {

// An index of the table on the columns (a comma-separated list written by the code), made
// when the table has none of that name; nothing for a table the file lacks.
void Indeks(const sql::Database& baza, const QString& tabela, const QString& kolumny);
// Samples by herd seat and number, and the nine result tables by herd seat and sample.
void IndeksyWynikow(const sql::Database& baza);

}  // namespace tavrel::db
