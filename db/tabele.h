// Tables of the constants database (Stale.mdb) and of the working database (Robot.mdb)
// as a new installation creates them. One declaration per table; columns added by later
// versions of the program come through the constants-database upgrades, which run over a
// new file as over an old one.
#pragma once
#include "db/deklaracje_tabel.h"
#include "platform/sql/database.h"

namespace tavrel::db {

const QList<sql::Table>& tabeleStale();
const QList<sql::Table>& tabeleRobot();

// The settlement's work table of the working database: one row per herd visit of the
// period, filled, priced and listed by every billing's settlement window.
inline const QString TabelaWyliczen = QStringLiteral("WyliczeniowySGr");

}  // namespace tavrel::db
