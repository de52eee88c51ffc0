// What the server link's own sources read of the server set (ustawienia_serwera.h), for the
// database layer's own sources alone.
#pragma once
#include <QString>
#include <functional>

namespace tavrel::sql {

// The rule ustawSerwer was given of which databases are shared; empty: the data folder's
// (naSerwerze, miejsca_bazy.h).
std::function<bool(const QString&)> regulaBazWspolnych();
// Before a database is opened or made: a value of the settings that the program does not take
// (the wait behind another's lock, wczytajUstawieniaSerwera), thrown, naming where it was
// written and what is allowed, as a server link's refused settings are (opcjePolaczenia).
void sprawdzUstawieniaBaz();
// Whether a link to the server set has stood since it was set (the start is over), and its
// marking once one has.
bool laczeStalo();
void oznaczLaczeStalo();

}  // namespace tavrel::sql
