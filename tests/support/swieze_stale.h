// The constants database of a fresh installation, as the program's first start makes it
// (`Database::create` and every table of `tabeleStale`), for the fixtures that need one
// in place. Made the program's way once per test process; every later one is a copy of
// it: a file copied, or on the server the schema set aside by the fixture's fresh start
// made again as the pattern (its tables, columns, descriptions, indexes, sequences, no
// rows). The tests of the installation itself make theirs the program's way.
#pragma once
#include "platform/sql/database.h"

#include <QString>

namespace tavrel::test {

sql::Database SwiezeStale(const QString& path);

}  // namespace tavrel::test
