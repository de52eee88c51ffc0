// The server that holds the shared databases, as the workstation's settings give it: the
// options a connection to it is opened with, and which databases it holds and under which
// schema names. The link itself (its pool, a link lost and opened again) is the database
// layer's own business (lacze_serwera_p.h); the databases are reached through database.h.
#pragma once
#include "platform/errors.h"
#include "platform/sql/ustawienia_serwera.h"

#include <QString>
#include <functional>
#include <optional>

namespace tavrel::sql {

// The options a server connection is opened with (Qt's connect options: "key=value"
// separated by ";"): the connect timeout, and for a host on the network (not a socket
// folder starting with "/", not empty) the keep-alives that find a link gone, the sslmode
// and the authority's certificate. A sslmode the client library does not know is refused
// (Blad naming the setting) rather than passed on.
QString opcjePolaczenia(const Serwer& s);
// Sets the server for the shared databases (std::nullopt: every database is a local
// file). Databases already open stay where they are. `wspolna`, when given, replaces the
// rule of which databases are shared (naSerwerze).
void ustawSerwer(std::optional<Serwer> s, std::function<bool(const QString&)> wspolna = {});
std::optional<Serwer> serwer();
// Reads the server from the settings ("baza/silnik" = sqlite | postgresql, "baza/host",
// "baza/port", "baza/nazwa", "baza/uzytkownik", "baza/sslmode", "baza/sslrootcert"; the
// variables TAVREL_DB_ENGINE, TAVREL_DB_HOST, TAVREL_DB_PORT, TAVREL_DB_NAME,
// TAVREL_DB_USER, TAVREL_DB_SSLMODE, TAVREL_DB_SSLROOTCERT win).
void wczytajUstawieniaSerwera();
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
// "serwer bazy danych <host>, port <port>, baza <baza>, schemat <schemat> (miesiąc MM.RRRR)"
// for a database the server holds, else the path as it stands.
QString opisBazy(const QString& sciezka);
// Where a message says the database is, after the month or year it names: "w katalogu:
// <path>", or "na serwerze bazy danych <host>, port <port>, baza <baza>, w schemacie <schemat>".
QString miejsceBazy(const QString& sciezka);
// The cause alone of a lost link's message (the server named and what became of the call:
// "Utracono połączenie z serwerem bazy danych (<host>:<port>, baza <baza>).", or the call
// stopped past its bound or by the clerk), without its words of what became of the work, for
// an act that tells that itself step by step.
QString przyczynaUtraty(const Blad& b);
// Whether a box's text tells a lost link or a call stopped (it holds a cause in the words
// przyczynaUtraty gives), or a file another workstation held past the act's wait, whatever
// the box says around it.
bool mowiOUtracie(const QString& tekst);
// What a call of the act under way, one of whose calls was given up (aktPorzucony), ends
// with now, sent to nobody: the cause that call met (the server mute, its bound, the clerk's
// "Przerwij", a file held past the act's wait) and that nothing was saved, in the words of the act under way (a save keeps
// what was typed).
Blad bladPorzuconegoAktu();

}  // namespace tavrel::sql
