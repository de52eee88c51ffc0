#include "support/serwer_wlasny.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace tavrel::test {

namespace {

bool jakoRoot() { return ::geteuid() == 0; }

// A port nobody listens on now (the kernel's choice for a moment's listener).
int wolnyPort() {
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
    return s.serverPort();
}

// Runs the program to its end (two minutes at most); its exit code, its output in `wyjscie`.
int wykonajProgram(const QString& program, const QStringList& argumenty, QString* wyjscie) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenty);
    if (!p.waitForStarted(10000)) {
        if (wyjscie) *wyjscie = p.errorString();
        return -1;
    }
    p.closeWriteChannel();
    p.waitForFinished(120000);
    if (wyjscie) *wyjscie = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

QString WlasnySerwer::katalogProgramow() {
    QDir d(QStringLiteral("/usr/lib/postgresql"));
    QStringList wersje = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::sort(wersje.begin(), wersje.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (auto it = wersje.crbegin(); it != wersje.crend(); ++it) {
        const QString bin = d.filePath(*it + QStringLiteral("/bin"));
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable()) return bin;
    }
    return {};
}

namespace {

// How initdb makes a test's cluster: trust for the local socket, the superuser, UTF-8.
QStringList argumentyInitdb(const QString& dane) {
    return {QStringLiteral("-D"),   dane, QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
            WlasnySerwer::superuzytkownik(), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")};
}

// The folder owned by the server's account when the tests run as root (the server refuses
// root), reachable by it.
bool dlaSerwera(const QString& folder) {
    if (!jakoRoot()) return true;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    return QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres"), folder}) == 0;
}

}  // namespace

// The cluster every test's server starts from, made by initdb once in the temporary folder
// (the test run's own under the test scripts) and copied for each server: initdb costs a
// good half second of work, a copy a twentieth of it. Named after the server's version and
// initdb's arguments, made under a lock and put in place whole. Empty, with `blad`, when it
// could not be made.
QString WlasnySerwer::wzorKlastra(QString* blad) const {
    const QString wersja = QFileInfo(katalogProgramow()).dir().dirName();
    const QByteArray skrot =
        QCryptographicHash::hash(argumentyInitdb(QString()).join(u' ').toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    const QString wzor = QDir::tempPath() + QStringLiteral("/tavrel-pgw-wzor-%1-%2").arg(wersja, QString::fromLatin1(skrot));
    const auto gotowy = [&] { return QFileInfo::exists(wzor + QStringLiteral("/data/PG_VERSION")); };
    if (gotowy()) return wzor;
    QLockFile zamek(wzor + QStringLiteral(".lock"));
    if (!zamek.lock()) {
        *blad = QStringLiteral("the lock of the clusters' template");
        return {};
    }
    if (gotowy()) return wzor;
    QTemporaryDir nowy(wzor + QStringLiteral(".XXXXXX"));
    if (!nowy.isValid() || !dlaSerwera(nowy.path())) {
        *blad = QStringLiteral("no folder for the clusters' template");
        return {};
    }
    QString wyjscie;
    if (jakoSerwer(katalogProgramow() + QStringLiteral("/initdb"), argumentyInitdb(nowy.path() + QStringLiteral("/data")),
                   &wyjscie) != 0) {
        *blad = QStringLiteral("initdb: ") + wyjscie;
        return {};
    }
    if (!QDir().rename(nowy.path(), wzor)) {
        *blad = QStringLiteral("the clusters' template not put in place");
        return {};
    }
    nowy.setAutoRemove(false);
    return wzor;
}

WlasnySerwer::WlasnySerwer() {
    if (katalogProgramow().isEmpty()) {
        blad_ = QStringLiteral("PostgreSQL's server programs are not installed");
        return;
    }
    katalog_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavrel-pgw.XXXXXX"));
    if (!katalog_->isValid()) {
        blad_ = QStringLiteral("no temporary folder");
        return;
    }
    // The server's account must own its folder and reach it.
    if (!dlaSerwera(katalog_->path())) {
        blad_ = QStringLiteral("the postgres account cannot own the server's folder");
        return;
    }
    port_ = wolnyPort();
    const QString wzor = wzorKlastra(&blad_);
    if (wzor.isEmpty()) return;
    // (the copy keeps the files' owner and modes, the server's account's and its 0700)
    QString wyjscie;
    if (wykonajProgram(QStringLiteral("cp"), {QStringLiteral("-a"), wzor + QStringLiteral("/data"), dane()}, &wyjscie) != 0) {
        blad_ = QStringLiteral("the cluster not copied: ") + wyjscie;
        return;
    }
    ok_ = true;
}

WlasnySerwer::~WlasnySerwer() {
    if (ok_ && dziala()) zatrzymaj();
    // As root the cluster's files are the postgres account's; the temporary folder removes them.
}

QString WlasnySerwer::dane() const { return katalog_ ? katalog_->path() + QStringLiteral("/data") : QString(); }
QString WlasnySerwer::gniazdo() const { return katalog_ ? katalog_->path() : QString(); }

int WlasnySerwer::jakoSerwer(const QString& program, const QStringList& argumenty, QString* wyjscie) const {
    if (jakoRoot())
        return wykonajProgram(QStringLiteral("runuser"),
                              QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + argumenty,
                              wyjscie);
    return wykonajProgram(program, argumenty, wyjscie);
}

bool WlasnySerwer::uruchom(const QStringList& opcje) {
    if (!ok_) return false;
    if (!opcje.isEmpty()) opcje_ = opcje;
    // A port free when it was chosen may be taken since by another process's socket (the
    // kernel hands out the same numbers to the links other tests make): before anyone knows
    // it, the server moves to another one.
    for (int proba = 0;; ++proba) {
        QString o = QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c fsync=off").arg(gniazdo()).arg(port_);
        for (const QString& c : opcje_) o += QStringLiteral(" -c ") + c;
        QFile log(katalog_->path() + QStringLiteral("/server.log"));
        if (proba > 0) log.remove();  // (the failed try's words read already)
        QString wyjscie;
        if (jakoSerwer(katalogProgramow() + QStringLiteral("/pg_ctl"),
                       {QStringLiteral("-D"), dane(), QStringLiteral("-l"), log.fileName(), QStringLiteral("-w"),
                        QStringLiteral("-o"), o, QStringLiteral("start")},
                       &wyjscie) == 0) {
            uruchamiany_ = true;
            return true;
        }
        if (log.open(QIODevice::ReadOnly)) wyjscie += QString::fromLocal8Bit(log.readAll().right(2000));
        if (!uruchamiany_ && proba < 5 && wyjscie.contains(QLatin1String("Address already in use"))) {
            port_ = wolnyPort();
            continue;
        }
        blad_ = QStringLiteral("pg_ctl start: ") + wyjscie;
        return false;
    }
}

QStringList WlasnySerwer::opcjeSzyfrowania() {
    if (!ok_) return {};
    QString wyjscie;
    // Made as the server's account, so that the key is its own and readable by it alone.
    if (jakoSerwer(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-x509"), QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                    QStringLiteral("-keyout"), dane() + QStringLiteral("/test_server.key"), QStringLiteral("-out"),
                    dane() + QStringLiteral("/test_server.crt")},
                   &wyjscie) != 0 ||
        jakoSerwer(QStringLiteral("chmod"), {QStringLiteral("600"), dane() + QStringLiteral("/test_server.key")}) != 0) {
        blad_ = QStringLiteral("openssl: ") + wyjscie;
        return {};
    }
    return {QStringLiteral("listen_addresses='127.0.0.1'"), QStringLiteral("ssl=on"),
            QStringLiteral("ssl_cert_file='test_server.crt'"), QStringLiteral("ssl_key_file='test_server.key'")};
}

bool WlasnySerwer::zatrzymaj() {
    if (!ok_) return false;
    return jakoSerwer(katalogProgramow() + QStringLiteral("/pg_ctl"),
                      {QStringLiteral("-D"), dane(), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
                       QStringLiteral("stop")}) == 0;
}

bool WlasnySerwer::dziala() const {
    if (!ok_) return false;
    return jakoSerwer(katalogProgramow() + QStringLiteral("/pg_ctl"), {QStringLiteral("-D"), dane(), QStringLiteral("status")}) == 0;
}

namespace {

// The server's main process (the first line of its pid file) and every process it started.
QList<pid_t> procesySerwera(const QString& dane) {
    QFile plik(dane + QStringLiteral("/postmaster.pid"));
    if (!plik.open(QIODevice::ReadOnly)) return {};
    const pid_t glowny = pid_t(plik.readLine().trimmed().toLongLong());
    if (glowny <= 0) return {};
    QList<pid_t> procesy{glowny};
    for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool liczba = false;
        const pid_t pid = pid_t(n.toLongLong(&liczba));
        if (!liczba) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(n));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid …": the name may hold blanks, so read after its bracket.
        const QByteArray w = stat.readAll();
        const QList<QByteArray> pola = w.mid(w.lastIndexOf(')') + 2).split(' ');
        if (pola.size() > 1 && pola[1].toLongLong() == glowny) procesy << pid;
    }
    return procesy;
}

bool sygnal(const QString& dane, int numer) {
    const QList<pid_t> procesy = procesySerwera(dane);
    for (pid_t p : procesy) ::kill(p, numer);
    return !procesy.isEmpty();
}

}  // namespace

bool WlasnySerwer::wstrzymaj() { return ok_ && sygnal(dane(), SIGSTOP); }
bool WlasnySerwer::wznow() { return ok_ && sygnal(dane(), SIGCONT); }

QString WlasnySerwer::psql() { return katalogProgramow() + QStringLiteral("/psql"); }

bool WlasnySerwer::sql(const QString& polecenie, QString* wyjscie, const QString& baza) const {
    // The server's own psql, as this process's account: the superuser's link over the local
    // socket needs no other. The tests poll the server with it every few milliseconds; through
    // the path's wrapper and a change of account each statement took about four times the
    // processor's time (some 50 ms against 13 ms).
    return wykonajProgram(psql(),
                          {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"), QStringLiteral("-v"),
                           QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), gniazdo(), QStringLiteral("-p"),
                           QString::number(port_), QStringLiteral("-U"), superuzytkownik(), QStringLiteral("-d"), baza,
                           QStringLiteral("-c"), polecenie},
                          wyjscie) == 0;
}

bool WlasnySerwer::trzymajZapis(QProcess& proces, const QString& baza, const QString& schemat) const {
    // The lock every save of the program takes on its schema first.
    proces.start(psql(),
                 {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), gniazdo(), QStringLiteral("-p"),
                  QString::number(port_), QStringLiteral("-U"), superuzytkownik(), QStringLiteral("-d"), baza,
                  QStringLiteral("-c"),
                  QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(hashtext('%1')); SELECT pg_sleep(120)").arg(schemat)});
    if (!proces.waitForStarted()) return false;
    QElapsedTimer t;
    t.start();
    QString w;
    while (t.elapsed() < 10000) {
        if (sql(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND granted"), &w, baza) &&
            w.trimmed().toInt() > 0)
            return true;
        QThread::msleep(20);
    }
    return false;
}

std::thread WlasnySerwer::zatrzymajGdy(const QString& baza, const QString& warunek) {
    return std::thread([this, baza, warunek] {
        QElapsedTimer t;
        t.start();
        QString w;
        while (t.elapsed() < 20000) {
            if (sql(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = '%1' AND pid <> "
                                   "pg_backend_pid() AND %2")
                        .arg(baza, warunek),
                    &w, baza) &&
                w.trimmed().toInt() > 0)
                break;
            QThread::msleep(20);
        }
        zatrzymaj();
    });
}

}  // namespace tavrel::test
