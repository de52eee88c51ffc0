// Where the server that holds the shared databases is and how a workstation reaches it, as
// the settings give it: the server set now (read from the settings and the environment), and
// the options a connection to it is opened with (the keep-alives, the encryption).
#pragma once
#include "platform/sql/serwer.h"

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
// file). Databases already open stay where they are; the idle connections of the server set
// before are closed, the new one is not known to be mute, and until a link to it has stood a
// new connection is tried first (CzekanieNaSerwer, czekanie_na_serwer.h). `wspolna`, when
// given, replaces the rule of which databases are shared (naSerwerze in miejsca_bazy.h).
void ustawSerwer(std::optional<Serwer> s, std::function<bool(const QString&)> wspolna = {});
std::optional<Serwer> serwer();
// Reads the server from the settings ("baza/silnik" = sqlite | postgresql, "baza/host",
// "baza/port", "baza/nazwa", "baza/uzytkownik", "baza/sslmode", "baza/sslrootcert"; the
// variables TAVREL_DB_ENGINE, TAVREL_DB_HOST, TAVREL_DB_PORT, TAVREL_DB_NAME,
// TAVREL_DB_USER, TAVREL_DB_SSLMODE, TAVREL_DB_SSLROOTCERT win), and the wait behind another
// workstation's lock ("baza/czekanie" in seconds, TAVREL_DB_WAIT winning; czekanie_na_blokade.h).
void wczytajUstawieniaSerwera();

}  // namespace tavrel::sql
