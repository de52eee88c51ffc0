// Everything a database file holds, as text: each table's columns (name/type/size) and its
// rows in storage order. Comparing two of them shows that an opening changed nothing, or
// that an upgrade kept every value.
#pragma once
#include "platform/sql/database.h"

namespace tavrel::test {
QString zrzut(const sql::Database& b);
}
