// What a workstation says when it cannot reach the database server. The client library's
// own message is English and often names only a symptom ("fe_sendauth: no password
// supplied" for a password file the library skipped because others can read it); the
// office's administrator reads the server, port and database that were asked for and the
// cause in Polish, with what to mend. A cause not known here is said to be so, the library's
// text going to the log. The classification is a plain function over the library's message, the
// server's SQLSTATE and the files it concerns, so it is tested without a server.
#pragma once
#include <QString>

namespace tavrel::sql {

struct Serwer;

// How every message of a server that cannot be reached begins: "Nie można połączyć się z
// serwerem bazy danych" (the server named after it, or the link's failure after a colon).
QString NieMoznaPolaczyc();

// The file the client library reads passwords from: PGPASSFILE, else ~/.pgpass.
QString plikHasel();
// The authority's certificate a verifying link checks the server against: the setting
// (baza/sslrootcert), else the client library's default ~/.postgresql/root.crt.
QString plikUrzedu(const Serwer& s);

// The message of a failed connection to `s`: "Nie można połączyć się z serwerem bazy danych
// <host>, port <port>, baza <baza>." and on the next line the cause: a wrong password; no
// password, or the password file `hasla` readable by others (named, with the mode 600); no
// such database or role; a local socket refused by the server's peer rule (the role only for
// the system account of its name: set a host name instead); the server not running or not
// reachable; a certificate for another host or not signed by the authority; the authority's
// file missing; a server without encryption where it is required, or refusing an
// unencrypted link (under prefer or allow: the server's own ssl is off); a server refusing
// this computer; a server stopped or restarting (recovering its data) that ends the link; a
// server with all its connections taken. Any other failure says in Polish that the cause is
// not known here, with the server's code; the library's English text `tekst` goes to the
// program's log (standard error) alone. `kod` is the server's SQLSTATE when the server answered.
QString opisBrakuPolaczenia(const Serwer& s, const QString& tekst, const QString& kod, const QString& hasla);

// While it lives, this thread's messages of the C library and the client library are the
// untranslated ones (its LC_MESSAGES is the C locale), so that opisBrakuPolaczenia tells the
// causes apart on a workstation whose language has the library's translations installed.
class KomunikatyBibliotekiBezTlumaczenia {
public:
    KomunikatyBibliotekiBezTlumaczenia();
    ~KomunikatyBibliotekiBezTlumaczenia();
    KomunikatyBibliotekiBezTlumaczenia(const KomunikatyBibliotekiBezTlumaczenia&) = delete;
    KomunikatyBibliotekiBezTlumaczenia& operator=(const KomunikatyBibliotekiBezTlumaczenia&) = delete;

private:
    void* c = nullptr;
    void* poprzedni = nullptr;
};

}  // namespace tavrel::sql
