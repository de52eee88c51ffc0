// Where the server that holds the shared databases is and how a workstation reaches it, as
// the settings give it: the server set now (read from the settings and the environment), and
// the options a connection to it is opened with (the keep-alives, the encryption, the name
// each link gives itself to the server).
#pragma once
#include "platform/sql/serwer.h"

#include <QString>
#include <functional>
#include <optional>

namespace tavrel::sql {

// The options a server connection is opened with (Qt's connect options: "key=value"
// separated by ";"): the connect timeout, for a host on the network (not a socket folder
// starting with "/", not empty) the keep-alives that find a link gone, the sslmode and the
// authority's certificate, and last the link's name (application_name='<nazwaLaczy()>'). A
// sslmode the client library does not know is refused (Blad naming the setting) rather than
// passed on. Every link of the program is opened with them (its connections, the pulse's,
// the question whether the server lives, the question whether a statement waits for a lock).
QString opcjePolaczenia(const Serwer& s);

// The name every link of the program gives itself to the server, which an administrator
// reads in pg_stat_activity (its application_name): "Tavrel <workstation> <operator>", the
// workstation this machine's host name, the operator the login of whoever logged in here
// (ustawOperatoraLaczy; none before the login, nor in the move onto the server). Each part
// in plain ASCII, which the server shows as it stands: a Polish letter without its mark, a
// blank or any other character "_"; the operator's login at most 20 characters and the
// host cut so that the whole fits the server's 63 bytes.
QString nazwaLacza(const QString& stanowisko, const QString& operator_);
QString nazwaLaczy();
// The operator logged in here, from now on named by every link: the links made from now on
// carry the name from their opening, and each link open now (its own, pooled or held by an
// open database) outside a transaction is renamed over it (SET application_name), in the
// one wait; a failure there leaves that link's name as it was (written to the log).
void ustawOperatoraLaczy(const QString& login);
// Sets the server for the shared databases (std::nullopt: every database is a local
// file). Databases already open stay where they are; the idle connections of the server set
// before are closed, the new one is not known to be mute, and until a link to it has stood a
// new connection is tried first (ProbaPolaczenia, proba_polaczenia.h). `wspolna`, when
// given, replaces the rule of which databases are shared (naSerwerze in miejsca_bazy.h).
void ustawSerwer(std::optional<Serwer> s, std::function<bool(const QString&)> wspolna = {});
std::optional<Serwer> serwer();
// Reads the server from the settings ("baza/silnik" = sqlite | postgresql, "baza/host",
// "baza/port", "baza/nazwa", "baza/uzytkownik", "baza/sslmode", "baza/sslrootcert"; the
// variables TAVREL_DB_ENGINE, TAVREL_DB_HOST, TAVREL_DB_PORT, TAVREL_DB_NAME,
// TAVREL_DB_USER, TAVREL_DB_SSLMODE, TAVREL_DB_SSLROOTCERT win), and the wait behind another
// workstation's lock ("baza/czekanie" in seconds, TAVREL_DB_WAIT winning; czekanie_na_blokade.h):
// a typed number ("1,5" or "1.5", liczby.h), more than 0 and under 3600; a value it does not
// take keeps the 30 s and every database opened from then until the settings are read again is
// refused, the box naming the setting and what it allows.
void wczytajUstawieniaSerwera();

}  // namespace tavrel::sql
