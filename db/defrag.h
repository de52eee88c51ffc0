// Compaction of the working database Robot.mdb, which every printout empties and fills
// again: it is compacted into a spare copy in the program's import folder and back into
// place; the spare copy stays there and restores a missing working database.
#pragma once
#include <QDate>
#include <QString>

namespace tavrel::db {

inline const QString RobotPlik = QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb");
inline const QString RobotKopia = QStringLiteral("C:\\Tavrel\\Import\\");

// Compacts the working database `plik` through the spare folder `kopia` (ending in "\"),
// closing BazaRobot meanwhile and opening it again at the end. A missing working database
// is first restored from the spare copy; with neither there, the warning "Brak
// tymczasowej bazy roboczej! ..." and nothing else; a spare copy that could not be made, the
// Retry/Cancel warning "Defragmentacja bazy roboczej chwilowo niemożliwa! ..." (whatever the answer,
// the work ends), both said through the data layer's view. The spare copy is replaced only by a
// complete new one, and the working database only by a complete compacted copy. Any
// other failure ends the work silently (BazaRobot is opened again when its file is
// there). True when both files were compacted.
bool DefragRobot(const QString& plik = RobotPlik, const QString& kopia = RobotKopia);

// The start-up's compaction, by the row "DefragRobo" of PARAMETRY in BazaStale: it
// compacts when PARAM3 (compact at every start) is on or PARAM1 is not today's month, and
// then stores today's month in PARAM1; a missing row is added with today's month and
// PARAM3 on, without compacting at this start. An error reading or writing PARAMETRY goes
// to the caller (Blad).
void DefragRobotPrzyStarcie(const QDate& dzis = QDate::currentDate());

}  // namespace tavrel::db
