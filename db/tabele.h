// Tables of the constants database (Stale.mdb) and of the working database (Robot.mdb)
// as a new installation creates them. One declaration per table; columns added by later
// versions of the program come through the constants-database upgrades, which run over a
// new file as over an old one.
#pragma once
#include "platform/database.h"

namespace tavrel::db {

const QList<sql::Table>& tabeleStale();
const QList<sql::Table>& tabeleRobot();
// The declaration of one table of a list; an unknown name is a programming error (throws).
const sql::Table& tabela(const QList<sql::Table>& lista, const QString& nazwa);
// Creates every table of the list that the database does not have yet.
void utworzBrakujaceTabele(const sql::Database& baza, const QList<sql::Table>& lista);
// The same, and every declared column an existing table lacks is added (the working
// database's work tables, which later summaries widen; never the stored data's tables).
void uzupelnijKolumny(const sql::Database& baza, const QList<sql::Table>& lista);

}  // namespace tavrel::db
