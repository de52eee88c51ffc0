// The server link's internals, for the database layer's own sources alone
// (platform/sql/database.cpp, schemat_bazy.cpp, lacze_serwera.cpp): the pool of connections,
// the state of each connection's link, a link lost and opened again, and the statements run
// over it. Each server connection lives on a thread of its own (watek_polaczenia_p.h): a
// statement is handed to it and its whole result comes back (Wynik), so that the caller's
// thread never touches the connection. Everything else reaches the server through the Database class (database.h) and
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

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>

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
// of any schema; false when the pool is full or the connection is not open or its link lost
// (the caller then closes it).
bool oddajDoPuli(const QString& name);
// Closes the pooled connections (the server set changes, or the application ends).
void oproznijPule();
// Closes a server connection on its thread and forgets its link.
void zamknijSerwerowe(const QString& name);
// Whether the server connection `name` is open, as its thread last left it.
bool otwarte(const QString& name);

// What a statement on a server connection brought back, read whole on the connection's
// thread: whether it ran, the server's refusal, the columns and the rows, the rows changed.
struct Wynik {
    bool ok = false;
    bool wyslane = true;   // false: the link was found ended (by the server) before it was sent
    bool zerwane = false;  // the client library marks the link gone
    KoniecCzekania koniec = KoniecCzekania::Zrobione;  // how its wait ended
    QSqlError blad;
    QSqlRecord rekord;
    QList<QVariantList> wiersze;
    int zmienione = -1;
};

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
bool tylkoDoOdczytu(const QString& name);

// Whether a failure means that the link itself is gone, not that the statement was refused:
// the client library's state of the connection first, then the error itself (utraconeLacze
// in bledy_silnika.h).
bool utraconeLaczeNa(const Wynik& w);
// What the clerk reads when an action met a lost link.
Blad bladUtraty(Utracone co);
// What the clerk reads when a statement was stopped on the server, past the program's bound
// (`przezUrzednika` false) or by "Przerwij".
Blad bladPrzerwania(Utracone co, bool przezUrzednika);
// What a call whose wait ended as `k` (not done) leaves, in the words of its cause: the
// clerk's "Przerwij" or the bound (bladPrzerwania), else the lost link (bladUtraty).
Blad bladKonca(KoniecCzekania k, Utracone co);
// Opens a marked link again under its name, set up as it was; false (the link stays marked)
// while the server does not answer.
bool otworzPonownie(const QString& name);
// Before a statement on the server connection `name`: a marked link (or one the driver has
// closed) is reopened, outside a transaction; inside one, or while the server does not
// answer, the statement fails with the lost link's message. (A link the server ended while
// it stood idle is found by the statement itself, wykonajCzekajac.)
void przywrocLacze(const QString& name, Utracone co);
// What a statement refused on a lost link has not done.
Utracone coUtracone(const QString& sql);
// Runs `praca`, a call over the server connection `name` (a statement, its opening), on the
// connection's thread with the wait shown (czekajNaSerwer); `praca` holds what it shares
// with the caller by value (a connection being made, cut, is left to end on its thread). A
// server found mute cuts the link under the call: the link is marked lost, and the server
// is not asked again for a second (the calls meanwhile are refused at once, so that an
// action meets one wait, not one per statement); `praca` is not run when the server was
// found mute before it. A statement past its bound, or stopped by the clerk, is cancelled on
// the server, its link cut when that does not end it (przerwane); a call that does not end
// even so (a connection being made, a call queued behind one) is left to its thread
// (`zostawione`), and never runs when it had not begun.
KoniecCzekania naLaczu(const QString& name, Oczekiwanie co, std::function<void()> praca, bool* zostawione = nullptr);
// Runs `tekst` so, the window saying a commit or the wait behind another's lock by the
// statement; a link the server ended while it stood idle is opened again first, outside a
// transaction. Not `ok` when the statement failed or was stopped (`koniec`).
// With `wlasnyPunkt` (inside a transaction) it runs under a savepoint of its own, undone on
// its failure, all in one call to the connection's thread.
Wynik wykonajCzekajac(const QString& name, const QString& tekst, bool wlasnyPunkt = false);
// Whether the link `name` was cut as the server was mute (until the link is opened again):
// what was sent over it may yet be done once the server answers.
bool oniemiale(const QString& name);
// Whether the last statement on the link `name` was stopped on the server (rzucPrzerwane).
bool przerwane(const QString& name);
// Runs a statement on the server connection `name` of the database at `sciezka`; its
// failure thrown in the program's words.
Wynik wykonajNaSerwerze(const QString& name, const QString& sciezka, const QString& tekst);
// The failure of a statement stopped on the server (`w.koniec` PoGranicy or Przerwane), in
// the words of what it leaves; a statement cancelled inside a transaction left its changes
// unsaved.
[[noreturn]] void rzucPrzerwane(const Wynik& w, const QString& name, const QString& tekst);

}  // namespace tavrel::sql
