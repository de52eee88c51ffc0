// What the database layer knows of each server connection's link, by the connection's name
// (the schema it is set to, whether it only reads, is lost, was cut as the server was mute,
// holds a transaction, stands open, had its last statement stopped on the server), and the
// pool of idle connections; for the database layer's own sources alone. Any thread may ask
// or change it: it is kept under a lock of its own.
#pragma once
#include <QString>
#include <QStringList>

namespace tavrel::sql {

// A new name for a Qt connection, unique in the process.
QString nowaNazwa();

// The state of a server connection's link, by the connection's name: a link set up anew
// (its search path `sciezkaWyszukiwania`, the schema as a statement names it), or forgotten.
void zapamietajLacze(const QString& name, const QString& sciezkaWyszukiwania);
void zapomnijLacze(const QString& name);
// The search path it was set up with, and whether it only reads (a database opened so):
// what a link opened again is set up with.
QString schematLacza(const QString& name);
void ustawTylkoOdczyt(const QString& name);
bool tylkoDoOdczytu(const QString& name);
// Whether it is lost (to be opened again before the next statement outside a transaction).
bool zerwane(const QString& name);
void oznaczZerwane(const QString& name);
// Lost as the server was mute: what was sent over it may yet be done once the server answers
// (oniemiale, until the link is opened again).
void oznaczNiemeLacze(const QString& name);
bool oniemiale(const QString& name);
// Opened again: neither lost nor mute, and no transaction stands on it.
void oznaczOtwartePonownie(const QString& name);
// Whether a transaction stands on it, and whether that transaction only reads (a snapshot).
bool wTransakcji(const QString& name);
void ustawTransakcje(const QString& name, bool trwa, bool odczyt = false);
bool odczytWTransakcji(const QString& name);
// Whether the connection is open, as its thread last left it (poOtwarciu,
// polecenia_serwera_p.h).
bool otwarte(const QString& name);
void ustawOtwarte(const QString& name, bool otwarta);
// The connections whose links stand open now (pooled or in use), by name.
QStringList otwarteLacza();
// Whether its last statement was stopped on the server (bladPolecenia); a call sent over it
// forgets that, and a stop that did not end the statement has lost the link (`zerwane`).
bool przerwane(const QString& name);
void zapomnijPrzerwanie(const QString& name);
void oznaczPrzerwane(const QString& name, bool zerwane);

// The pool. Takes an open, idle server connection into the pool, to be taken up by the next
// opening of any schema; false when the pool is full or the connection is not open or its
// link lost (the caller then closes it).
bool oddajDoPuli(const QString& name);
// A pooled connection taken out, the one put in last; empty when none waits.
QString zPuli();
// Closes the pooled connections (the server set changes, or the application ends).
void oproznijPule();
// Closes a server connection on its thread and forgets its link.
void zamknijSerwerowe(const QString& name);
// At the program's end, while the application object still exists (its database drivers go
// with it), the pooled connections are closed and every connection's thread ended, a call
// still under way on one first cut: arranged once, by the first connection made.
void zakonczPrzyWyjsciu();

}  // namespace tavrel::sql
