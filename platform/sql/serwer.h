// The server that holds the shared databases: the record of where it is and how a link to it
// is encrypted, as the settings give it (ustawienia_serwera.h).
#pragma once
#include <QString>

namespace tavrel::sql {

// The server that holds the shared databases. The password is never kept here: the
// server's client library reads it from the user's ~/.pgpass.
struct Serwer {
    QString host;  // a host name, or the folder of the server's Unix socket
    int port = 5432;
    QString baza;
    QString uzytkownik;
    // How a link over the network is encrypted (the client library's sslmode): by default
    // encryption is required, so that nobody between the workstation and the server can
    // read the operators' table or strip the encryption; "verify-full" also checks the
    // server's certificate against the authority in sslrootcert (a file; empty: the client
    // library's own default ~/.postgresql/root.crt). A Unix socket stays on this machine and
    // takes neither.
    QString sslmode = QStringLiteral("require");
    QString sslrootcert;
};

}  // namespace tavrel::sql
