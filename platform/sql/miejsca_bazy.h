// Which databases the server holds and how the clerk reads where a database is: the rule of
// the shared folder (the databases under the data folder, the working database aside), a
// database's schema on the server, and a database named in a message by where it is.
#pragma once
#include <QString>

namespace tavrel::sql {

// Whether the database at that local path is held by the server: a server is set and
// wspolnaWFolderze(path, the data drive's Dane folder), unless ustawSerwer was given a rule.
bool naSerwerze(const QString& path);
// Whether a file is the working database or one of its copies and temporary files
// ("Robot.mdb", "Robot.mdb.nowy", ".Robot.mdb.<id>", "Robot.mdb-journal", …): its name,
// leading dots aside, begins with "Robot" in any letter case. These stay on the workstation.
bool bazaRobocza(const QString& path);
// The rule of which databases are shared: those in the folder `wspolny` or below it (a
// local folder; "/" takes in every folder), except the working database and its copies.
bool wspolnaWFolderze(const QString& path, const QString& wspolny);
// The server schema of a database file: its name without the extension, in lower case.
QString nazwaSchematu(const QString& path);
// How a message names a database: a file on this machine by its path; a database the
// server holds by the server, its database and the schema (with the month or the year its
// name carries), never by a path on this machine that holds nothing there.
// "serwer bazy danych <host>, port <port>, baza <baza>, schemat <schemat>, miesiąc GRUDZIEŃ
// RRRR" (the month as the main window names it, MiesiacWielkimi; or ", rok RRRR") for a
// database the server holds, else the path as it stands.
QString opisBazy(const QString& sciezka);
// Where a message says the database is, after the month or year it names: "w katalogu:
// <path>", or "na serwerze bazy danych <host>, port <port>, baza <baza>, w schemacie <schemat>".
QString miejsceBazy(const QString& sciezka);

}  // namespace tavrel::sql
