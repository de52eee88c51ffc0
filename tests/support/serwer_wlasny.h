// A PostgreSQL server of one test's own, in a temporary folder, for what the run's shared
// server must not see: stopping and starting it under an open workstation, a server set up
// from nothing by the office's script, a link over TCP with encryption. It needs the server's
// programs (Debian's postgresql); as root it runs as the postgres account, as the server
// refuses root.
#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <thread>

class QProcess;

namespace tavrel::test {

class WlasnySerwer {
public:
    // Makes the cluster (initdb's, trust for the local socket: a copy of the run's template
    // cluster) in a new temporary folder and picks a free port; nothing runs yet. ok() says
    // whether it worked, blad() why not.
    WlasnySerwer();
    ~WlasnySerwer();
    WlasnySerwer(const WlasnySerwer&) = delete;
    WlasnySerwer& operator=(const WlasnySerwer&) = delete;

    bool ok() const { return ok_; }
    QString blad() const { return blad_; }
    // Where the server's programs are ("" when not installed).
    static QString katalogProgramow();

    // The cluster's data folder, the folder of its socket (its "host" for a local link) and port.
    QString dane() const;
    QString gniazdo() const;
    int port() const { return port_; }

    // Starts the server and waits until it answers; `opcje` are more `-c name=value` settings
    // (e.g. listen_addresses='127.0.0.1' for a TCP link). False, with blad(), when it did not start.
    bool uruchom(const QStringList& opcje = {});
    // The settings (for uruchom) of a server that also listens on 127.0.0.1, its links over
    // TCP encrypted with a self-signed certificate made in the data folder; empty, with
    // blad(), when the certificate could not be made.
    QStringList opcjeSzyfrowania();
    // Stops it at once (as a crash or a power cut would: the clients' links are cut).
    bool zatrzymaj();
    bool dziala() const;
    // Every process of the running server stopped where it stands (SIGSTOP: a hung server,
    // a network gone quiet; the system still takes its links) or let go on (SIGCONT). False
    // when the server's processes were not found.
    bool wstrzymaj();
    bool wznow();
    // Runs a program of the server's (psql, createdb, …) or any command as the account the
    // server runs as; returns its exit code, its output in `wyjscie`.
    int jakoSerwer(const QString& program, const QStringList& argumenty, QString* wyjscie = nullptr) const;
    // The server's own psql (Debian's psql on the path is a wrapper that picks a cluster first:
    // a Perl program started before every statement).
    static QString psql();
    // Runs an SQL statement through psql on the maintenance database as the superuser.
    bool sql(const QString& polecenie, QString* wyjscie = nullptr, const QString& baza = QStringLiteral("postgres")) const;
    // Another workstation's save holding the write lock of the schema `schemat` in `baza`
    // (psql in `proces`, until it is killed); false when the lock did not stand within 10 s.
    bool trzymajZapis(QProcess& proces, const QString& baza, const QString& schemat) const;
    // Stops the server at once as soon as a session of `baza` satisfies `warunek` (a
    // condition over pg_stat_activity: a statement waiting for a lock, one writing), watched
    // from a thread of its own (stopped anyway after 20 s); the thread to be joined.
    std::thread zatrzymajGdy(const QString& baza, const QString& warunek);
    // The superuser's name (the one the cluster was made with).
    static QString superuzytkownik() { return QStringLiteral("tavrel"); }

private:
    QString wzorKlastra(QString* blad) const;

    std::unique_ptr<QTemporaryDir> katalog_;
    int port_ = 0;
    bool ok_ = false;
    bool uruchamiany_ = false;  // started once: its port is known to whoever links to it
    QString blad_;
    QStringList opcje_;
};

}  // namespace tavrel::test
