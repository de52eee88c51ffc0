// A dump of the shared databases held by the server: the schemas of the constants
// database and of a year's period databases written by pg_dump into one SQL file that
// psql restores. Without a server there is nothing to dump (the databases are files).
#pragma once
#include <QString>
#include <QStringList>

namespace tavrel::db {

// The schemas of the year on the server: the constants database and every period
// database whose name carries "PIW<yyyy>" (monthly and yearly files alike), sorted.
QStringList SchematyRoku(int rok);

// Writes the dump of the schemas into the file (local path) with pg_dump, the connection
// the server's (its password from ~/.pgpass, as the program's own connection). Blad 75
// when the file cannot be written; Blad 3146 with pg_dump's own words when it fails.
void ZrzucSchematy(const QStringList& schematy, const QString& plik);

// The restore instructions written beside the dump.
QString InstrukcjaOdtworzenia(const QString& plikZrzutu, const QStringList& schematy);

}  // namespace tavrel::db
