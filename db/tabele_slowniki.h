// Tables the dictionary and register windows need that the declarations of the constants
// and working databases do not hold yet: the breed dictionary RASA of the constants
// database, and the summary work table SerWynik of the working database with the columns
// the herd-number reports write (the serology summaries add their own columns to it).
#pragma once
#include "platform/database.h"

namespace tavrel::db {

const sql::Table& TabelaRasa();
const sql::Table& TabelaSerWynik();

}  // namespace tavrel::db
