// The link to the server that holds the shared databases: its settings and the options a
// connection is opened with, which databases it holds and under which schema names, the
// pool of its connections, and a link lost under an open workstation and opened again.
//
// A link that breaks (the server restarted, the network went away) is not given up for
// good: the connection is marked, and the next statement run outside a transaction opens
// it again under the same name, set up as before, so that every copy of the database (the
// constants, the month, the sessions record) goes on over the new link and the program
// need not be restarted. Inside a transaction nothing is reopened: what the transaction
// wrote went with the link, and its statements fail until it ends.
#pragma once
#include "platform/errors.h"
#include "platform/ustawienia_serwera.h"

#include <QString>
#include <functional>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace tavrel::sql {

// The options a server connection is opened with (Qt's connect options: "key=value"
// separated by ";"): the connect timeout, and for a host on the network (not a socket
// folder starting with "/", not empty) the sslmode and
// the authority's certificate. A sslmode the client library does not know is refused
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

// What follows serves the engine layer's own files (platform/database.cpp and its rooms).

// The identity column of every server table; a "*" never shows it.
inline const QString IdSerwera = QStringLiteral("tavrel_id");
// A text as a quoted literal of a server statement.
QString literal(const QString& s);

// A new name for a Qt connection, unique in the process.
QString nowaNazwa();

// A server connection, from the pool or new, its search path set to `sciezkaWyszukiwania`
// (the schema as a statement names it); a Blad when the server cannot be reached.
QString polaczSerwer(const QString& sciezkaWyszukiwania);
// Whether the server database holds that schema (asked on the connection `name`).
bool schematIstnieje(const QString& name, const QString& schema);
// Takes an open, idle server connection into the pool, to be taken up by the next opening
// of any schema; false when the pool is full or the connection is not open (the caller
// then closes it).
bool oddajDoPuli(const QString& name);
// Closes the pooled connections (the server set changes, or the application ends).
void oproznijPule();

// What a statement refused on a lost link leaves: nothing was to be saved, the changes were
// not saved, or it is not known whether they were.
enum class Utracone { Niezapisane, NicDoZapisu, NieWiadomo };

// The state of a server connection's link, by the connection's name.
void zapamietajLacze(const QString& name, const QString& sciezkaWyszukiwania);
void zapomnijLacze(const QString& name);
void ustawTylkoOdczyt(const QString& name);
bool zerwane(const QString& name);
void oznaczZerwane(const QString& name);
bool wTransakcji(const QString& name);
void ustawTransakcje(const QString& name, bool trwa, bool odczyt = false);
bool odczytWTransakcji(const QString& name);

// Whether a failure means that the link itself is gone, not that the statement was refused.
bool utraconeLacze(const QSqlError& e);
// What the clerk reads when an action met a lost link.
Blad bladUtraty(Utracone co);
// Opens a marked link again under its name, set up as it was; false (the link stays marked)
// while the server does not answer.
bool otworzPonownie(const QString& name);
// Before a statement on the server connection `name`: a marked link (or one the driver has
// closed) is reopened, outside a transaction; inside one, or while the server does not
// answer, the statement fails with the lost link's message.
void przywrocLacze(const QString& name, Utracone co);
// What a statement refused on a lost link has not done.
Utracone coUtracone(const QString& sql);
// Runs a statement on the server connection `name` of the database at `sciezka`.
void wykonajNaSerwerze(QSqlQuery& q, const QString& name, const QString& sciezka, const QString& tekst);

}  // namespace tavrel::sql
