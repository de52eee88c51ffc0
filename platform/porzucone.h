// What creations of databases killed half way leave behind, and its removal at start.
#pragma once
#include <QString>

namespace tavrel::sql {

// Removes from `folder` and from its folders one level down (the year folders of the data
// folder) the hidden working files of Database::createWith ("." + the database's name + "."
// + twelve hexadecimal digits, e.g. ".Ser1401PIW202403.mdb.0123456789ab") with their
// "-journal" files. A working file goes only when no process holds a lock on it (a creation
// still running holds one) and neither it nor its journal has changed for `wiekMs`; a
// finished database is never touched. Returns how many files were removed.
int usunPorzuconeRobocze(const QString& folder, qint64 wiekMs = 60000);

}  // namespace tavrel::sql
