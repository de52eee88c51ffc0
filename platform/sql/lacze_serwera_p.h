// The server link's internals, for the database layer's own sources alone
// (platform/sql/database.cpp, schemat_bazy.cpp, lacze_serwera.cpp): the pool of connections,
// the state of each connection's link, a link lost and opened again, and the statements run
// over it. Everything else reaches the server through the Database class (database.h) and
// the server's settings (lacze_serwera.h).
//
// A link that breaks (the server restarted, the network went away) is not given up for
// good: the connection is marked, and the next statement run outside a transaction opens
// it again under the same name, set up as before, so that every copy of the database (the
// constants, the month, the sessions record) goes on over the new link and the program
// need not be restarted. Inside a transaction nothing is reopened: what the transaction
// wrote went with the link, and its statements fail until it ends.
#pragma once
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/errors.h"

#include <QString>
#include <functional>

class QSqlError;
class QSqlQuery;

namespace tavrel::sql {

// The identity column of every server table; a "*" never shows it.
inline const QString IdSerwera = QStringLiteral("tavrel_id");
// A text as a quoted literal of a server statement.
QString literal(const QString& s);

// A new name for a Qt connection, unique in the process.
QString nowaNazwa();

// A server connection, from the pool or new, its search path set to `sciezkaWyszukiwania`
// (the schema as a statement names it); a Blad when the server cannot be reached. Until a
// link to the server set has stood (the start), a server slow to answer shows its wait
// (czekanie_na_serwer.h).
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

// Whether a failure on the connection `name` means that the link itself is gone, not that
// the statement was refused: the client library's state of the connection first, then the
// error itself (utraconeLacze in bledy_silnika.h).
bool utraconeLaczeNa(const QSqlError& e, const QString& name);
// What the clerk reads when an action met a lost link.
Blad bladUtraty(Utracone co);
// Opens a marked link again under its name, set up as it was; false (the link stays marked)
// while the server does not answer.
bool otworzPonownie(const QString& name);
// Before a statement on the server connection `name`: a marked link (or one the driver has
// closed, or one the server ended while it stood idle) is reopened, outside a transaction; inside one, or while the server does not
// answer, the statement fails with the lost link's message.
void przywrocLacze(const QString& name, Utracone co);
// What a statement refused on a lost link has not done.
Utracone coUtracone(const QString& sql);
// Runs `praca`, a call over the server connection `name` (a statement, its opening; no name:
// a connection being made), off this thread with the wait shown (czekajNaSerwer). A server
// found mute cuts the link under the call: the link is marked lost, and the server is not
// asked again for a second (the calls meanwhile are refused at once, so that an action
// meets one wait, not one per statement). False then, `praca` not run when the server was
// found mute before it.
bool naLaczu(const QString& name, Oczekiwanie co, const std::function<void()>& praca);
// q.exec(tekst) so, the window saying a commit or the wait behind another's lock by the
// statement. False when the statement failed or was cut (oniemiale).
bool wykonajCzekajac(QSqlQuery& q, const QString& name, const QString& tekst);
// Whether the link `name` was cut as the server was mute (until the link is opened again):
// what was sent over it may yet be done once the server answers.
bool oniemiale(const QString& name);
// Runs a statement on the server connection `name` of the database at `sciezka`.
void wykonajNaSerwerze(QSqlQuery& q, const QString& name, const QString& sciezka, const QString& tekst);

}  // namespace tavrel::sql
