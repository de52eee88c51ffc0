// What is done with a list of table declarations: one table of it found by name, the
// tables a database lacks created, the columns an existing table lacks added, and a
// staging table's columns widened to take a source's values.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>

namespace tavrel::db {

// The declaration of one table of a list; an unknown name is a programming error (throws).
const sql::Table& tabela(const QList<sql::Table>& lista, const QString& nazwa);
// Whether a staging column takes every value of its source column unshortened: a Memo any
// text; a Text a text source at most as wide (a width of 0 counting as 255). A source that
// is not text is not compared here.
bool MiesciWartosci(const sql::Column& cel, const sql::Column& zrodlo);
// Adds to a staging table's columns every column of a source that they lack (names told
// apart without regard to letter case), and widens a text column they have to hold every
// value of the source's (its width, or Memo after a Memo): several programmes' batches
// are printed through one work table.
void DolaczKolumny(QList<sql::Column>& kolumny, const QList<sql::Column>& zrodlo);
// Creates every table of the list that the database does not have yet.
void utworzBrakujaceTabele(const sql::Database& baza, const QList<sql::Table>& lista);
// The same, and every declared column an existing table lacks is added (the working
// database's work tables, which later summaries widen; never the stored data's tables).
void uzupelnijKolumny(const sql::Database& baza, const QList<sql::Table>& lista);

}  // namespace tavrel::db
