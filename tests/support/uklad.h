// What the tests of the table declarations share about a file's layout.
#pragma once
#include "platform/sql/database.h"

#include <QStringList>

namespace tavrel::test {

// The names of a layout's tables, in its order.
inline QStringList NazwyTabel(const QList<sql::Table>& uklad) {
    QStringList n;
    for (const sql::Table& t : uklad) n << t.name;
    return n;
}

}  // namespace tavrel::test
