// Many rows written into one table by one prepared statement: the printouts' work tables
// are filled so, a batch of thousands of rows in one transaction.
#pragma once
#include "platform/database.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace tavrel::sql {

// Inserts the rows (each row's values in the order of `columns`; no columns: every row
// all defaults) into `table` as one transaction, the statement prepared once: all rows or
// none. Returns the number of rows. Engine failures come as the program's errors (Blad).
int insertRows(const Database& db, const QString& table, const QStringList& columns, const QList<QVariantList>& rows);

}  // namespace tavrel::sql
