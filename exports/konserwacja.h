// The maintenance entries of the main window: the archive of the working year's databases,
// the cleaning of the serology results of the month whose sample is gone, and the packing
// and unpacking of a file the user picks.
#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace tavrel::eksport {

// The archive folder: "C:\Tavrel\Archiwum\<yyyymmdd>g<hhmmss>" (Windows form), the date
// being the working date and the time of day now.
QString FolderArchiwum(const QDate& robocza, const QTime& teraz);

// Copies the databases of the year into a new archive folder and answers its Windows form;
// nothing when there is nothing to archive. Every database goes through the engine, as a
// compacted copy that opens (the constants database as Stale.mdb, each database file of
// the year folder under its own name; other files are copied as they are, the engine's
// own journal files left out). With the shared data on the server its schemas of the year
// and the constants database go as one dump (Dane<yyyy>.sql) with a README.txt saying how
// to restore it. The open databases stay open all along. Blad when the folder exists
// already (two archives in one second) or a copy fails (a full disk named as such, with
// the file); a failed archive leaves no folder behind.
std::optional<QString> Archiwizuj(const QDate& robocza, const QTime& teraz);

// The entries: the question, the work and its boxes.
void ComArchiwizacja();
void menCzyszc();
void menSzyfruj();
void menOdszyfruj();

}  // namespace tavrel::eksport
