// The Polish order of texts, as both engines compare them: letter case ignored, each
// Polish letter right after its base letter (A < Ą < B ... Z < Ź < Ż). On SQLite it is the
// collation PL with upper() and lower() that know the Polish letters, given to every
// connection; on the server it is an ICU collation of the same order (KolacjaSerwera),
// made once in each server database a process links to (lacze_serwera.cpp).
#pragma once
#include <QString>

class QSqlDatabase;
struct sqlite3;

namespace tavrel::sql {

// The server's collation of every text column, named with its schema.
inline const QString KolacjaSerwera = QStringLiteral("public.tavrel_pl");

// Registers the Polish case-insensitive collation and functions on a Qt connection to a
// SQLite file (Database does so for every file it opens or creates).
void registerFunctions(QSqlDatabase& db);
// The comparison behind collation PL: letter case ignored, Polish letters ordered after
// their base letters (A < Ą < B ...).
int comparePolish(const QString& a, const QString& b);

// The SQLite connection behind a Qt connection (nullptr for another engine's).
sqlite3* uchwyt(const QSqlDatabase& db);

}  // namespace tavrel::sql
