#include "platform/sql/database.h"

#include "platform/sql/czekanie_na_plik.h"
#include "platform/sql/database_p.h"
#include "platform/sql/kolacja_polska.h"
#include "platform/sql/miejsca_bazy.h"
#include "platform/sql/porzucone.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "platform/sql/stan_lacza_p.h"
#include "platform/zapis_pliku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <sqlite3.h>

namespace tavrel::sql {

namespace {
// The engine's count of the memory it holds takes one lock shared by every connection on
// each allocation, so that connections reading side by side in threads wait on each
// other; nothing here reads that count. Set before the engine first starts (the program's
// static initialisation, before any connection).
const bool bezLicznikaPamieci = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
}();
}  // namespace

namespace {

QSqlDatabase openConnection(const QString& name, const QString& path, bool readOnly = false) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db;
}

// An opened SQLite connection made ready: the program's collation and functions. The engine
// waits for no other connection's lock (Qt's driver would have it wait five seconds on the
// calling thread, the windows undrawn): a statement it refuses for one is tried again from
// the program's own wait (czekanie_na_plik.h).
void przygotujPolaczenie(QSqlDatabase& db) {
    registerFunctions(db);
    if (sqlite3* h = uchwyt(db)) sqlite3_busy_timeout(h, 0);
}

// Whether SQLite refused a statement for a lock another connection holds.
bool zablokowane(const QSqlError& e) { return (e.nativeErrorCode().toInt() & 0xff) == SQLITE_BUSY; }

// Whether the connection was opened only to read (its statements' waits are a read's).
bool tylkoCzyta(const Database& d) {
    sqlite3* h = uchwyt(d.qt());
    return h && sqlite3_db_readonly(h, "main") == 1;
}

// `krok`, a prepare or a run of `q` on a SQLite file, tried again from the wait behind
// another's lock while the engine refuses it for one (the wait throws once it gives up);
// false when it failed otherwise, its error in `q`.
bool zCzekaniem(const Database& d, const QSqlQuery& q, const std::function<bool()>& krok) {
    if (krok()) return true;
    if (!zablokowane(q.lastError())) return false;
    bool zrobione = false;
    czekajNaPlik(opisBazy(d.path()), [&] {
        zrobione = krok();
        return zrobione || !zablokowane(q.lastError());
    }, tylkoCzyta(d));
    return zrobione;
}

// A statement of this connection still in the middle of its rows holds the file's shared
// lock. Carried into a write transaction it makes SQLite refuse the write lock at once,
// without waiting (waiting could deadlock with the other connection's commit), and the other
// workstation's commit waits for it meanwhile. The program reads every statement to its
// end or lets it go before its next statement, so any such statement is one nobody will
// read on: it is finished before the write transaction begins.
void zakonczOdczyty(const QSqlDatabase& db) {
    sqlite3* h = uchwyt(db);
    if (!h || !sqlite3_get_autocommit(h)) return;
    for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s))
        if (sqlite3_stmt_busy(s)) sqlite3_reset(s);
}

// How many prepared statements one transaction keeps at most (a loop runs a handful; a
// transaction of many different statements starts the store again when it is full).
constexpr qsizetype NajwiecejPrzygotowanych = 128;

void usunPlik(const QString& p) {
    for (const QString& s : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(p + s);
}

// The file's contents on the disk (not only in the system's cache).
void zapiszNaDysk(const QString& p) {
    const int fd = ::open(QFile::encodeName(p).constData(), O_RDWR | O_CLOEXEC);
    const bool zapisany = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!zapisany) throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(p));
}

// Gives the finished working file the database's name where no file stands, in one step,
// so that of two makers of one file exactly one names it; false when the name is taken.
// (Qt's rename falls back to copying over the target, which could empty another
// workstation's database.)
bool nadajNazwe(const QString& roboczy, const QString& path) {
    const QByteArray z = QFile::encodeName(roboczy), na = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, z.constData(), AT_FDCWD, na.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that rename (some shared folders): a second link, which is
    // never made over an existing name, then the working name goes.
    if (::link(z.constData(), na.constData()) == 0) {
        ::unlink(z.constData());
        return true;
    }
    if (errno == EEXIST) return false;
    // Neither: a plain rename where the name is free.
    return !QFileInfo::exists(path) && ::rename(z.constData(), na.constData()) == 0;
}

// A copy the engine could not finish for want of room: what it wrote of it is no copy and
// goes, and the message names the copy (the engine's own names the database copied).
[[noreturn]] void rzucBladKopii(const std::exception_ptr& blad, const QString& kopia) {
    try {
        std::rethrow_exception(blad);
    } catch (const Blad& b) {
        if (b.numer != nr::BrakMiejsca) throw;
        QFile::remove(kopia);
        throw zapis::BladZapisu(kopia, ENOSPC);
    }
}

}  // namespace

Database Database::openLocal(const QString& path, bool readOnly) {
    const QFileInfo fi(path);
    if (path.trimmed().isEmpty() || fi.isDir() || !fi.absoluteDir().exists())
        throw Blad(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(path));
    if (!fi.exists())
        throw Blad(nr::BrakPliku, QStringLiteral("Nie można odnaleźć pliku '%1'.").arg(path));
    if (!fi.isReadable() || (!readOnly && !fi.isWritable()))
        throw Blad(nr::PlikZajety, QStringLiteral("Nie można otworzyć pliku '%1': brak uprawnień lub plik jest w użyciu.").arg(path));
    Database d;
    d.c = std::make_shared<Conn>();
    d.c->name = nowaNazwa();
    d.c->path = fi.absoluteFilePath();
    QSqlDatabase db = openConnection(d.c->name, d.c->path, readOnly);
    if (!db.open()) throw mapError(db.lastError(), path);
    przygotujPolaczenie(db);
    std::optional<Blad> failure;
    try {
        sprawdzAktNaPlikach();
        QSqlQuery probe(db);
        if (!zCzekaniem(d, probe, [&] { return probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")); }))
            failure = mapError(probe.lastError(), path);
    } catch (const Blad& b) {
        failure = b;
    }
    if (failure) {
        db = QSqlDatabase();
        d.close();
        throw *failure;
    }
    return d;
}

Database Database::utworzPlik(const QString& path, bool roboczy) {
    const QFileInfo fi(path);
    if (path.trimmed().isEmpty() || !fi.absoluteDir().exists())
        throw Blad(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(path));
    if (fi.exists()) throw juzIstnieje(path);
    if (!QFileInfo(fi.absolutePath()).isWritable())
        throw Blad(nr::DostepDoPliku,
                   QStringLiteral("Nie można utworzyć bazy danych '%1': brak prawa zapisu w folderze %2.")
                       .arg(path, fi.absolutePath()));
    Database d;
    d.c = std::make_shared<Conn>();
    d.c->name = nowaNazwa();
    d.c->path = fi.absoluteFilePath();
    QSqlDatabase db = openConnection(d.c->name, d.c->path);
    if (!db.open()) throw mapError(db.lastError(), path);
    przygotujPolaczenie(db);
    // Nobody sees the working file of createWith, and a failure removes it: its writes
    // need no sync each; createWith syncs it once before it takes its name.
    if (roboczy) d.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    d.exec(QStringLiteral("PRAGMA user_version = 1"));  // writes the file's header now
    return d;
}

Database Database::utworzPlikZ(const QString& path, const std::function<void(const Database&)>& fill, bool wezZastana) {
    const QFileInfo fi(path);
    if (!wezZastana && fi.exists()) throw juzIstnieje(path);
    const QString roboczy = fi.absolutePath() + u'/' + nazwaRoboczaBazy(fi.fileName());
    std::optional<TrzymanyRoboczy> trzymany;
    UkladBazy uklad;
    try {
        Database d = utworzPlik(roboczy, true);
        if (fill) d.transaction([&] { fill(d); });
        if (wezZastana) uklad = ukladBazy(d);
        d.close();
        // From here until the file has its name no connection holds it.
        trzymany.emplace(roboczy);
        if (!trzymany->zapiszNaDysk())
            throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(roboczy));
        przedNadaniemNazwy(path);
    } catch (Blad& b) {
        trzymany.reset();
        usunPlik(roboczy);
        b.opis.replace(roboczy, path);
        throw;
    } catch (...) {
        trzymany.reset();
        usunPlik(roboczy);
        throw;
    }
    const bool nazwana = nadajNazwe(roboczy, path);
    trzymany.reset();
    if (nazwana) return open(path);
    usunPlik(roboczy);
    if (!QFileInfo::exists(path))
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(path));
    if (wezZastana && tenSamUklad(path, uklad)) return open(path);
    throw juzIstnieje(path);
}

void Database::zacznijWPliku() const {
    zakonczOdczyty(qt());
    sterowanie(RodzajPolecenia::Poczatek, QStringLiteral("BEGIN IMMEDIATE"));
}

Wykonanie Database::wykonajWPliku(RodzajPolecenia r, const QString& sql, const QVariantList& params, int depth,
                                  Przygotowane* przygotowane) const {
    // (what undoes runs in an act given up too)
    sprawdzAktNaPlikach(cofa(r));
    QSqlDatabase db = qt();
    if (depth > 0 && przygotowane) {
        auto it = przygotowane->constFind(sql);
        // A statement still being read (never the case once its call returned) or given
        // another number of values is prepared afresh.
        if (it != przygotowane->cend() && !it.value()->isActive() &&
            it.value()->boundValues().size() == params.size()) {
            const std::shared_ptr<QSqlQuery> q = it.value();
            // (out of the store while it runs: a wait on it runs what was posted before it)
            przygotowane->erase(it);
            for (qsizetype i = 0; i < params.size(); ++i) q->bindValue(int(i), params[i]);
            if (!zCzekaniem(*this, *q, [&] { return q->exec(); })) {
                const QSqlError blad = q->lastError();
                q->finish();
                throw mapError(blad, path());
            }
            przygotowane->insert(sql, q);
            return {q, false, true};
        }
    }
    auto q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (!zCzekaniem(*this, *q, [&] { return q->prepare(sql); })) throw mapError(q->lastError(), path());
    for (const QVariant& p : params) q->addBindValue(p);
    const bool zachowaj = depth > 0 && przygotowane;
    if (zachowaj) przygotowane->remove(sql);
    if (!zCzekaniem(*this, *q, [&] { return q->exec(); })) throw mapError(q->lastError(), path());
    if (zachowaj) {
        if (przygotowane->size() >= NajwiecejPrzygotowanych) przygotowane->clear();
        przygotowane->insert(sql, q);
    }
    return {q, false, zachowaj};
}

void Database::wstawWPliku(const QString& wstaw, const QList<QVariantList>& rows,
                           const std::function<void(const QVariantList&)>& sprawdz) const {
    sprawdzAktNaPlikach();
    QSqlQuery zapytanie(qt());
    if (!zCzekaniem(*this, zapytanie, [&] { return zapytanie.prepare(wstaw); }))
        throw mapError(zapytanie.lastError(), path());
    for (const QVariantList& w : rows) {
        sprawdz(w);
        for (qsizetype i = 0; i < w.size(); ++i) zapytanie.bindValue(int(i), w[i]);
        if (!zCzekaniem(*this, zapytanie, [&] { return zapytanie.exec(); })) throw mapError(zapytanie.lastError(), path());
    }
}

void Database::compactInto(const QString& path) const {
    if (silnik() == Silnik::PostgreSQL)
        throw Blad(nr::Inny, QStringLiteral("Bazę danych na serwerze porządkuje serwer."));
    QString p = path;
    p.replace('\'', QLatin1String("''"));
    // The copy is written as this connection writes, so without a sync page by page; it is
    // synced once when complete (before anyone renames it into place).
    const int synchronizacja = scalar(QStringLiteral("PRAGMA synchronous")).toInt();
    exec(QStringLiteral("PRAGMA synchronous = OFF"));
    std::exception_ptr blad;
    try {
        exec(QStringLiteral("VACUUM INTO '%1'").arg(p));
    } catch (...) {
        blad = std::current_exception();
    }
    exec(QStringLiteral("PRAGMA synchronous = %1").arg(synchronizacja));
    if (blad) rzucBladKopii(blad, path);
    zapiszNaDysk(path);
}

}  // namespace tavrel::sql
