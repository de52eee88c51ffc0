// Bringing an existing database file up to date column by column: the change of a
// column's type or length, and the probe that adds a missing column (with the one-time
// data migration that belongs to it) or creates a table that later versions introduced.
//
// Both work on the handle they are given and leave every handle as it was. Each change is
// all-or-nothing: a column change that fails half-way, or a migration that fails after its
// column was added, leaves the file as it was before the call.
#pragma once
#include "platform/database.h"

#include <QVariant>

namespace tavrel::db {

// Changes the column `nazPole` of `tabela` to the type `typ` (with the Text length
// `rozmiar` and the empty-string flag `zerDlDozw`), keeping every row's value converted
// to the new type (texts of numbers read with a decimal comma or point). Nothing is done
// when the column already has the size asked for (for Single: when it already is Single);
// only the size is compared, as the old engine's programs did. A changed column becomes
// the table's last one.
//
// A failure (a value that does not convert or does not fit, a missing table or column, a
// locked file) is shown by PokazBlad under "ZmienDlugPola-" followed by the error's
// number and description, and the table stays exactly as it was. Returns true when the
// column has the definition asked for afterwards.
//
// A column "TabelaTMP" left behind by an earlier program's interrupted change is dropped
// when it is empty; when it still holds values it is kept under the first free name
// "TabelaTMP1", "TabelaTMP2" ... so that nothing it holds is lost.
bool ZmienDlugPola(const sql::Database& baza, const QString& tabela, const QString& nazPole, sql::Typ typ,
                   bool zerDlDozw, int rozmiar);

// A stored value converted to a column type (Null stays Null, an empty or blank text
// becomes Null for a number or a date); Blad 3421 when it does not convert.
QVariant KonwertujWartosc(const QVariant& wartosc, sql::Typ typ);

}  // namespace tavrel::db
