// The engines' failures in Polish, as the program's error numbers (platform/errors.h):
// SQLite's by its codes and texts, the server's by its SQLSTATE; the checks the column
// declarations carry (len_, rng_, typ_, nzl_) name the column they refused.
#pragma once
#include "platform/errors.h"

#include <QString>

class QSqlError;

namespace tavrel::sql {

// An engine failure as the program's error (Database::mapError); `context` names the
// database or the object concerned.
Blad bladSilnika(const QSqlError& e, const QString& context = QString());
// A statement that waited for another workstation's lock as long as the program waits
// (`przerwane`: until the clerk stopped the wait), in the clerk's words: 3260 naming the
// database as the caller names it (opisBazy in miejsca_bazy.h), what became of the work and
// what to do, in the words of the act under way (rodzaj_czynnosci.h: a save, a search, a
// look-up; `odczyt`: the statement read, and in an act that saves nothing typed the words say
// that the data was not read).
Blad bladZajetejBazy(const QString& baza, bool przerwane = false, bool odczyt = false);
// Whether a failure of a server statement means that the link itself is gone (the server
// stopped or ended the session, the socket or the encrypted stream closed), not that the
// statement was refused: by the error alone, its SQLSTATE first and the client library's
// words only where it gives none. The database layer asks the connection's own state first.
bool utraconeLacze(const QSqlError& e);
// The server could not be reached or set up for the program: "Nie można połączyć się z
// serwerem bazy danych: " and the cause.
Blad bladSerwera(const QString& tekst);

}  // namespace tavrel::sql
