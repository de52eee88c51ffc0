#include "platform/sql/database.h"

#include "platform/sql/bledy_silnika.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/kolacja_polska.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/lacze_serwera_p.h"
#include "platform/sql/niepewny_zapis.h"
#include "platform/sql/porzucone.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/watek_polaczenia_p.h"
#include "platform/zapis_pliku.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadPool>
#include <QUuid>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <utility>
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

// ---------------------------------------------------------------- connection

struct Database::Conn {
    QString name;
    QString path;
    Silnik silnik = Silnik::SQLite;
    QString schema;  // the server's schema
    mutable int depth = 0;
    // Statements prepared inside the running transaction, by their text, kept for the
    // next run of the same text (a loop over rows runs a few statements many times). Each
    // is reset after its run; all are dropped when the outermost transaction ends.
    mutable QHash<QString, std::shared_ptr<QSqlQuery>> przygotowane;
    // What runs once the outermost transaction commits (poZatwierdzeniuTransakcji).
    mutable QList<std::function<void()>> poZatwierdzeniu;
    ~Conn();
};

namespace {

// Set while createWith makes its working file (see there).
thread_local bool tworzonyRoboczy = false;

Blad juzIstnieje(const QString& path) { return Blad(nr::BazaIstnieje, QStringLiteral("Baza danych już istnieje: %1").arg(path)); }

}  // namespace

Database::Conn::~Conn() {
    przygotowane.clear();  // before the connection they belong to goes
    if (silnik == Silnik::PostgreSQL) {
        // A server connection is closed on its own thread, or handed to the pool with it.
        if (depth > 0 || !oddajDoPuli(name)) zamknijSerwerowe(name);
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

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
// the program's own wait (czekanie_na_blokade.h).
void przygotujPolaczenie(QSqlDatabase& db) {
    registerFunctions(db);
    if (sqlite3* h = uchwyt(db)) sqlite3_busy_timeout(h, 0);
}

// Whether SQLite refused a statement for a lock another connection holds.
bool zablokowane(const QSqlError& e) { return (e.nativeErrorCode().toInt() & 0xff) == SQLITE_BUSY; }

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
    });
    return zrobione;
}

// A statement that undoes a transaction or a savepoint: it runs in an act given up too.
bool cofa(const QString& sql) { return sql.startsWith(QLatin1String("ROLLBACK")); }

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

// Before a statement on a server connection: its lost link reopened (see przywrocLacze).
void przywroc(const Database& d, Utracone co) {
    if (d.silnik() == Silnik::PostgreSQL) przywrocLacze(d.connectionName(), co);
}

std::function<void(const Database&)> przedZatwierdzeniem, poZatwierdzeniu;

// The server connections whose transaction under way has run a statement that may have
// written (anything but a read, as coUtracone tells them apart). A commit of a transaction
// that only read and locked is not preceded by the question for the transaction's number:
// it has none, and a lost reply to its commit loses nothing.
std::mutex zapisyMutex;
QSet<QString> zapisujace;

void oznaczZapis(const QString& name) {
    std::lock_guard<std::mutex> l(zapisyMutex);
    zapisujace.insert(name);
}
// Whether the transaction on `name` has written, forgotten with the asking.
bool zapisywalo(const QString& name) {
    std::lock_guard<std::mutex> l(zapisyMutex);
    return zapisujace.remove(name);
}

// One writer at a time per server database, as SQLite's write lock gives: another
// workstation's transaction on the same schema waits (up to the lock timeout, set again
// here as the limit now stands), the hourglass showing meanwhile; a save that checks before
// it writes (zapis_po_sprawdzeniu.h) leaves instead of waiting. Inside a transaction of `d`;
// the lock goes with the transaction.
void zablokujZapis(const Database& d, const QString& schemat) {
    if (d.scalar(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtext(?))"), {schemat}).toBool()) return;
    if (bezKolejkiDoZapisu()) throw ZapisInnegoTrwa{};
    d.exec(QStringLiteral("SET LOCAL lock_timeout = %1").arg(czekanieMs()));
    d.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {schemat});
}

}  // namespace

namespace {

// The contexts and databases waited for now (gdySerwerOdpowie), so that one wait serves them.
QSet<QString>& czekajaceNaOdpowiedz() {
    static QSet<QString> c;
    return c;
}
constexpr int OdstepProbOdpowiedziMs = 2000;
constexpr qint64 NajdluzejNaOdpowiedzMs = 5 * 60 * 1000;

}  // namespace

void gdySerwerOdpowie(QObject* kontekst, const QString& sciezka, std::function<void()> f) {
    const QString klucz = QString::number(quintptr(kontekst)) + u'|' + sciezka;
    if (czekajaceNaOdpowiedz().contains(klucz)) return;
    czekajaceNaOdpowiedz().insert(klucz);
    // What the thread of the windows alone reads (the context) and what the asking thread
    // sets, shared.
    struct CzekanieNaOdpowiedz {
        QPointer<QObject> kontekst;
        QString klucz;
        std::function<void()> f;
        std::atomic<bool> odpowiedzial{false};
    };
    const auto c = std::make_shared<CzekanieNaOdpowiedz>();
    c->kontekst = kontekst;
    c->klucz = klucz;
    c->f = std::move(f);
    QThreadPool::globalInstance()->start([c, sciezka] {
        QElapsedTimer czas;
        czas.start();
        while (!QCoreApplication::closingDown() && czas.elapsed() < NajdluzejNaOdpowiedzMs) {
            try {
                const Database d = Database::open(sciezka);
                d.scalar(QStringLiteral("SELECT 1"));
                c->odpowiedzial = true;
                break;
            } catch (const Blad&) {
                QThread::msleep(OdstepProbOdpowiedziMs);
            }
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [c] {
                czekajaceNaOdpowiedz().remove(c->klucz);
                if (c->odpowiedzial && c->kontekst) poAkcie(c->kontekst.data(), c->f);
            }, Qt::QueuedConnection);
    });
}

void ustawPunktyZatwierdzenia(std::function<void(const Database&)> przed, std::function<void(const Database&)> po) {
    przedZatwierdzeniem = std::move(przed);
    poZatwierdzeniu = std::move(po);
}

// A server connection for the database at `path`, its search path set to `schemat`.
Database Database::naSerwerzeDla(const QString& path, const QString& schemat) {
    Database d;
    d.c = std::make_shared<Conn>();
    d.c->silnik = Silnik::PostgreSQL;
    d.c->path = QFileInfo(path).absoluteFilePath();
    d.c->schema = schemat;
    d.c->name = polaczSerwer(q(schemat));
    return d;
}

Database Database::open(const QString& path, bool readOnly) {
    if (naSerwerze(path)) {
        Database d = naSerwerzeDla(path, nazwaSchematu(path));
        if (!schematIstnieje(d.c->name, d.c->schema))
            throw Blad(nr::BrakPliku, QStringLiteral("Nie można odnaleźć pliku '%1'.").arg(path));
        if (readOnly) {
            d.exec(QStringLiteral("SET default_transaction_read_only = on"));
            ustawTylkoOdczyt(d.c->name);
        }
        return d;
    }
    return openLocal(path, readOnly);
}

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

Database Database::create(const QString& path) {
    // The working file of a local database createWith makes is local whatever its name.
    if (!tworzonyRoboczy && naSerwerze(path)) {
        Database d = naSerwerzeDla(path, nazwaSchematu(path));
        if (schematIstnieje(d.c->name, d.c->schema))
            throw juzIstnieje(path);
        d.exec(QStringLiteral("CREATE SCHEMA ") + q(d.c->schema));
        return d;
    }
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
    if (tworzonyRoboczy) d.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    d.exec(QStringLiteral("PRAGMA user_version = 1"));  // writes the file's header now
    return d;
}

namespace {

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

// A database's layout: its tables (by their names in lower case, as both engines match
// them) with their columns.
using Uklad = QMap<QString, QList<Column>>;
Uklad ukladBazy(const Database& d) {
    Uklad u;
    for (const QString& t : d.tables()) u.insert(t.toLower(), d.columns(t));
    return u;
}

// Whether the database at `path` (made by another workstation) has the layout `uklad`; a
// file that is no database, or cannot be read, has none.
bool tenSamUklad(const QString& path, const Uklad& uklad) {
    // An empty file is no database made by anyone (the engine would read it as one).
    if (!naSerwerze(path) && QFileInfo(path).size() == 0) return false;
    try {
        return ukladBazy(Database::open(path, true)) == uklad;
    } catch (const Blad&) {
        return false;
    }
}

// The database a creation found made by another maker at the same moment, which it takes
// instead of its own (thrown out of the server's transaction to undo the own one).
struct Zastana {};

std::function<void(const QString&)> punktTworzenia;

// The working name of a database being made: its own (hidden) name with twelve random
// hexadecimal digits, unique to this creation.
QString nazwaRobocza(const QString& nazwa) {
    return QStringLiteral(".") + nazwa + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

}  // namespace

void ustawPunktTworzenia(std::function<void(const QString&)> punkt) { punktTworzenia = std::move(punkt); }

// Both engines make the database whole under a working name nobody opens, then give it its
// name in one step that two makers cannot both take: a file renamed only where no file
// stands, a schema renamed under the lock of its name. The maker that finds the name taken
// undoes its own work alone; what the other made is never touched.
Database Database::utworz(const QString& path, const std::function<void(const Database&)>& fill, bool wezZastana) {
    if (naSerwerze(path)) {
        const QString schemat = nazwaSchematu(path);
        const QString roboczy = nazwaRobocza(schemat);
        Database d = naSerwerzeDla(path, roboczy);
        try {
            d.transaction([&] {
                // Refused before the work when the database is there already.
                if (!wezZastana && schematIstnieje(d.c->name, schemat)) throw juzIstnieje(path);
                d.exec(QStringLiteral("CREATE SCHEMA ") + q(roboczy));
                if (fill) fill(d);
                if (punktTworzenia) punktTworzenia(path);
                zablokujZapis(d, schemat);
                if (schematIstnieje(d.c->name, schemat)) {
                    // The own layout is read only when another maker's database took the
                    // name: it is two round trips a table.
                    if (wezZastana && tenSamUklad(path, ukladBazy(d))) throw Zastana();
                    throw juzIstnieje(path);
                }
                d.exec(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(q(roboczy), q(schemat)));
                // The link goes on under the name its commit gives, so that the database made
                // is handed over without a further round trip: a link lost after the commit is
                // not told as the creation's failure (the database stands whole).
                d.exec(QStringLiteral("SET search_path TO ") + q(schemat));
            });
        } catch (const Zastana&) {
            d.close();
            return open(path);
        }
        d.c->schema = schemat;
        zapamietajLacze(d.c->name, q(schemat));
        return d;
    }
    const QFileInfo fi(path);
    if (!wezZastana && fi.exists()) throw juzIstnieje(path);
    const QString roboczy = fi.absolutePath() + u'/' + nazwaRobocza(fi.fileName());
    std::optional<TrzymanyRoboczy> trzymany;
    Uklad uklad;
    try {
        tworzonyRoboczy = true;
        Database d = create(roboczy);
        tworzonyRoboczy = false;
        if (fill) d.transaction([&] { fill(d); });
        if (wezZastana) uklad = ukladBazy(d);
        d.close();
        // From here until the file has its name no connection holds it.
        trzymany.emplace(roboczy);
        if (!trzymany->zapiszNaDysk())
            throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(roboczy));
        if (punktTworzenia) punktTworzenia(path);
    } catch (Blad& b) {
        tworzonyRoboczy = false;
        trzymany.reset();
        usunPlik(roboczy);
        b.opis.replace(roboczy, path);
        throw;
    } catch (...) {
        tworzonyRoboczy = false;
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

Database Database::createWith(const QString& path, const std::function<void(const Database&)>& fill) {
    return utworz(path, fill, false);
}

Database Database::createOrTake(const QString& path, const std::function<void(const Database&)>& fill) {
    return utworz(path, fill, true);
}

bool Database::exists(const QString& path) {
    if (naSerwerze(path)) {
        Database d = naSerwerzeDla(path, QStringLiteral("public"));
        d.c->schema = nazwaSchematu(path);
        return schematIstnieje(d.c->name, d.c->schema);
    }
    return QFileInfo(path).isFile();
}

void Database::remove(const QString& path) {
    if (naSerwerze(path)) {
        Database d = naSerwerzeDla(path, QStringLiteral("public"));
        d.c->schema = nazwaSchematu(path);
        d.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(q(d.c->schema)));
        return;
    }
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(path));
}

// 0 or less restores the 30 s.
void Database::setBusyTimeoutMs(int ms) { ustawCzekanieMs(ms); }

bool Database::isOpen() const {
    if (!c) return false;
    return c->silnik == Silnik::PostgreSQL ? otwarte(c->name) : QSqlDatabase::database(c->name, false).isOpen();
}
QString Database::path() const { return c ? c->path : QString(); }
void Database::close() { c.reset(); }
QSqlDatabase Database::qt() const {
    if (!c) return QSqlDatabase();
    // A server connection belongs to its own thread (Qt's rule): anywhere else it is refused.
    if (c->silnik == Silnik::PostgreSQL) wymagajWatku(c->name);
    return QSqlDatabase::database(c->name, false);
}
QString Database::connectionName() const { return c ? c->name : QString(); }
Silnik Database::silnik() const { return c ? c->silnik : Silnik::SQLite; }

QString Database::id() const { return silnik() == Silnik::PostgreSQL ? IdSerwera : QStringLiteral("rowid"); }

QString Database::containsText(const QString& col) const {
    if (silnik() == Silnik::PostgreSQL)
        return QStringLiteral("strpos(upper(%1) COLLATE \"C\", upper((?)::text COLLATE %2) COLLATE \"C\") > 0").arg(col, KolacjaSerwera);
    return QStringLiteral("instr(upper(%1), upper(?)) > 0").arg(col);
}

QString Database::startsWithText(const QString& col) const {
    if (silnik() == Silnik::PostgreSQL)
        return QStringLiteral("strpos(upper(%1) COLLATE \"C\", upper((?)::text COLLATE %2) COLLATE \"C\") = 1").arg(col, KolacjaSerwera);
    return QStringLiteral("instr(upper(%1), upper(?)) = 1").arg(col);
}

QString Database::q(const QString& name) {
    QString n = name.toLower();
    n.replace('"', QLatin1String("\"\""));
    return '"' + n + '"';
}

// The database named as the clerk knows it: a server's by the server and its schema.
Blad Database::mapError(const QSqlError& e, const QString& context) { return bladSilnika(e, opisBazy(context)); }

// ---------------------------------------------------------------- statements

namespace {

// A value written into a server statement: the server reads a quoted literal as the type
// its place asks for (a column, an operand), as SQLite takes any value anywhere; Null
// stays Null, a Boolean is 1 or 0 as SQLite stores it, dates and times are written
// without a zone (they are the workstation's wall-clock times).
QString wartoscSerwera(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate: return literal(v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime: return literal(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QTime: return literal(v.toTime().toString(QStringLiteral("HH:mm:ss")));
    // Bytes in the server's hex form (the links keep standard_conforming_strings on).
    case QMetaType::QByteArray: return QStringLiteral("'\\x%1'").arg(QString::fromLatin1(v.toByteArray().toHex()));
    case QMetaType::Double:
    case QMetaType::Float: return literal(QString::number(v.toDouble(), 'g', 17));
    default: return literal(v.toString());
    }
}

// The statement with its "?" replaced by the values (a "?" inside a quoted text or name
// is left alone).
QString zWartosciami(const QString& sql, const QVariantList& params) {
    QString out;
    out.reserve(sql.size() + params.size() * 8);
    int i = 0;
    QChar cudzyslow;
    for (const QChar ch : sql) {
        if (!cudzyslow.isNull()) {
            if (ch == cudzyslow) cudzyslow = QChar();
            out += ch;
        } else if (ch == '\'' || ch == '"') {
            cudzyslow = ch;
            out += ch;
        } else if (ch == '?') {
            if (i >= params.size()) throw Blad(nr::Inny, QStringLiteral("Za mało wartości dla zapytania: %1").arg(sql));
            out += wartoscSerwera(params[i++]);
        } else {
            out += ch;
        }
    }
    if (i != params.size()) throw Blad(nr::Inny, QStringLiteral("Za dużo wartości dla zapytania: %1").arg(sql));
    return out;
}

// A "*" on the server lists the identity column too; the program's rows never carry it
// under that name (code selects it as sql::Wiersz). Its place in the record, or -1.
int miejsceIdentyfikatora(const QSqlRecord& r) {
    const int i = r.indexOf(IdSerwera);
    return i >= 0 && r.fieldName(i) == IdSerwera ? i : -1;
}

// A statement's run: on SQLite its query, on the server its whole result as the connection's
// thread read it. A statement kept for reuse is reset when its run is done with, so it holds
// no read cursor open between runs.
struct Wykonanie {
    std::shared_ptr<QSqlQuery> q;
    bool serwer = false;
    bool zachowane = false;
    Wynik wynik;
    qsizetype wiersz = -1;  // the server's row read now
    Wykonanie(std::shared_ptr<QSqlQuery> zapytanie, bool naSerwerze, bool doPonownego = false)
        : q(std::move(zapytanie)), serwer(naSerwerze), zachowane(doPonownego) {}
    explicit Wykonanie(Wynik w) : serwer(true), wynik(std::move(w)) {}
    Wykonanie(Wykonanie&& o) noexcept
        : q(std::move(o.q)), serwer(o.serwer), zachowane(o.zachowane), wynik(std::move(o.wynik)), wiersz(o.wiersz) {
        o.zachowane = false;
    }
    bool next() { return serwer ? ++wiersz < wynik.wiersze.size() : q->next(); }
    QSqlRecord record() const { return serwer ? wynik.rekord : q->record(); }
    QVariant value(int i) const { return serwer ? wynik.wiersze[wiersz].value(i) : q->value(i); }
    int numRowsAffected() const { return serwer ? wynik.zmienione : q->numRowsAffected(); }
    Wykonanie(const Wykonanie&) = delete;
    Wykonanie& operator=(const Wykonanie&) = delete;
    Wykonanie& operator=(Wykonanie&&) = delete;
    ~Wykonanie() {
        if (zachowane && q) q->finish();
    }
};

// How many prepared statements one transaction keeps at most (a loop runs a handful; a
// transaction of many different statements starts the store again when it is full).
constexpr qsizetype NajwiecejPrzygotowanych = 128;

using Przygotowane = QHash<QString, std::shared_ptr<QSqlQuery>>;

// Runs a statement. Inside a transaction on SQLite (`przygotowane` given) the statement is
// prepared once and run again with new values by the next call of the same text.
Wykonanie run(const Database& d, const QString& sql, const QVariantList& params, int depth,
              Przygotowane* przygotowane = nullptr) {
    const Utracone utracone = coUtracone(sql);
    przywroc(d, utracone);
    if (!d.isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    if (d.silnik() == Silnik::PostgreSQL) {
        const QString name = d.connectionName();
        const QString tekst = zWartosciami(sql, params);
        if (depth == 0) {
            try {
                return Wykonanie(wykonajNaSerwerze(name, d.path(), tekst));
            } catch (const Blad& b) {
                if (b.numer == nr::NiepewnyZapis) zglosNiepewnyZapis(d.path());
                throw;
            }
        }
        if (utracone == Utracone::Niezapisane) oznaczZapis(name);
        // Inside a transaction a failed statement must not spoil the statements before it
        // (as on SQLite, where the caller may go on after catching the failure): it runs
        // under a savepoint of its own, undone on its failure.
        Wynik w = wykonajCzekajac(name, tekst, true);
        if (w.ok) return Wykonanie(std::move(w));
        if (w.koniec == KoniecCzekania::PoGranicy || w.koniec == KoniecCzekania::Przerwane) rzucPrzerwane(w, name, tekst);
        if (w.koniec == KoniecCzekania::Niemy || utraconeLaczeNa(w)) {
            oznaczZerwane(name);
            throw bladUtraty(odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane);
        }
        throw Database::mapError(w.blad, d.path());
    }
    sprawdzAktNaPlikach(cofa(sql));
    QSqlDatabase db = d.qt();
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
            if (!zCzekaniem(d, *q, [&] { return q->exec(); })) {
                const QSqlError blad = q->lastError();
                q->finish();
                throw Database::mapError(blad, d.path());
            }
            przygotowane->insert(sql, q);
            return {q, false, true};
        }
    }
    auto q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (!zCzekaniem(d, *q, [&] { return q->prepare(sql); })) throw Database::mapError(q->lastError(), d.path());
    for (const QVariant& p : params) q->addBindValue(p);
    const bool zachowaj = depth > 0 && przygotowane;
    if (zachowaj) przygotowane->remove(sql);
    if (!zCzekaniem(d, *q, [&] { return q->exec(); })) throw Database::mapError(q->lastError(), d.path());
    if (zachowaj) {
        if (przygotowane->size() >= NajwiecejPrzygotowanych) przygotowane->clear();
        przygotowane->insert(sql, q);
    }
    return {q, false, zachowaj};
}

}  // namespace

namespace {
// The rows of an executed statement: the names read once, then only the values of each row.
class Czytnik {
public:
    explicit Czytnik(Wykonanie& w) : w(w) {}
    std::optional<Row> nastepny() {
        if (!w.next()) return std::nullopt;
        if (!nag) {
            QSqlRecord nazwy = w.record();
            const int bez = w.serwer ? miejsceIdentyfikatora(nazwy) : -1;
            for (int i = 0; i < nazwy.count(); ++i)
                if (i != bez) zrodla.append(i);
            if (bez >= 0) nazwy.remove(bez);
            nag = std::make_shared<const Row::Naglowek>(std::move(nazwy));
        }
        // The server's row is taken whole when it carries no column the rows leave out.
        if (w.serwer && zrodla.size() == w.wynik.wiersze[w.wiersz].size())
            return Row(nag, std::move(w.wynik.wiersze[w.wiersz]));
        QVariantList wartosci;
        wartosci.reserve(zrodla.size());
        for (int i : zrodla) wartosci.append(w.value(i));
        return Row(nag, std::move(wartosci));
    }

private:
    Wykonanie& w;
    std::shared_ptr<const Row::Naglowek> nag;
    QList<int> zrodla;  // the statement's columns the rows keep
};
}  // namespace

QList<Row> Database::select(const QString& sql, const QVariantList& params) const {
    Wykonanie w = run(*this, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    Czytnik czytnik(w);
    QList<Row> rows;
    while (auto r = czytnik.nastepny()) rows.append(std::move(*r));
    return rows;
}

std::optional<Row> Database::first(const QString& sql, const QVariantList& params) const {
    Wykonanie w = run(*this, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return Czytnik(w).nastepny();
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const {
    Wykonanie w = run(*this, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return w.next() ? w.value(0) : QVariant();
}

int Database::exec(const QString& sql, const QVariantList& params) const {
    Wykonanie w = run(*this, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return w.numRowsAffected();
}

qint64 Database::insert(const QString& table, const QVariantMap& values) const {
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        cols << q(it.key());
        marks << QStringLiteral("?");
        params << it.value();
    }
    const QString wstaw = values.isEmpty()
                              ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(q(table))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(q(table), cols.join(','), marks.join(','));
    if (silnik() == Silnik::PostgreSQL) return scalar(wstaw + QStringLiteral(" RETURNING ") + IdSerwera, params).toLongLong();
    Wykonanie w = run(*this, wstaw, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return w.q->lastInsertId().toLongLong();
}

void Database::insertAll(const QString& table, const QStringList& columns, const QList<QVariantList>& rows) const {
    if (rows.isEmpty()) return;
    if (columns.isEmpty()) {
        transaction([&] {
            for (qsizetype i = 0; i < rows.size(); ++i) insert(table, {});
        });
        return;
    }
    QStringList cols;
    for (const QString& k : columns) cols << q(k);
    const QString wstaw = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(q(table), cols.join(u','));
    const QString znaki = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
    const auto sprawdz = [&](const QVariantList& w) {
        if (w.size() != columns.size())
            throw Blad(nr::Inny, QStringLiteral("Liczba wartości nie odpowiada liczbie kolumn tabeli %1").arg(table));
    };
    transaction([&] {
        if (silnik() == Silnik::PostgreSQL) {
            // The server takes a group of rows in one statement; the group stays well
            // within the size of a statement.
            constexpr qsizetype Grupa = 200;
            for (qsizetype od = 0; od < rows.size(); od += Grupa) {
                const qsizetype ile = std::min(Grupa, rows.size() - od);
                QVariantList param;
                param.reserve(ile * columns.size());
                for (qsizetype i = od; i < od + ile; ++i) {
                    sprawdz(rows[i]);
                    param += rows[i];
                }
                exec(wstaw + QStringList(ile, znaki).join(u','), param);
            }
            return;
        }
        sprawdzAktNaPlikach();
        QSqlQuery zapytanie(qt());
        if (!zCzekaniem(*this, zapytanie, [&] { return zapytanie.prepare(wstaw + znaki); }))
            throw mapError(zapytanie.lastError(), path());
        for (const QVariantList& w : rows) {
            sprawdz(w);
            for (qsizetype i = 0; i < w.size(); ++i) zapytanie.bindValue(int(i), w[i]);
            if (!zCzekaniem(*this, zapytanie, [&] { return zapytanie.exec(); })) throw mapError(zapytanie.lastError(), path());
        }
    });
}

void Database::insertAll(const QString& table, const QList<QVariantMap>& rows) const {
    if (rows.isEmpty()) return;
    transaction([&] {
        // Consecutive rows of the same columns go together, so the order stays as given.
        QStringList kolumny;
        QList<QVariantList> grupa;
        const auto wypisz = [&] {
            insertAll(table, kolumny, grupa);
            grupa.clear();
        };
        const auto teSameKolumny = [&](const QVariantMap& w) {
            if (w.size() != kolumny.size()) return false;
            qsizetype i = 0;
            for (auto it = w.keyBegin(); it != w.keyEnd(); ++it, ++i)
                if (*it != kolumny[i]) return false;
            return true;
        };
        for (const QVariantMap& w : rows) {
            if (!teSameKolumny(w)) {
                if (!grupa.isEmpty()) wypisz();
                kolumny = w.keys();
            }
            grupa.append(w.values());
        }
        wypisz();
    });
}

int Database::update(const QString& table, qint64 rowId, const QVariantMap& values) const {
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << q(it.key()) + QStringLiteral(" = ?");
        params << it.value();
    }
    params << rowId;
    return exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(q(table), sets.join(','), id()), params);
}

namespace {

// A statement that begins, marks or ends a transaction: run as it stands, never inside a
// statement's own savepoint.
void sterowanie(const Database& d, const QString& sql) { run(d, sql, {}, 0); }

// Undoes the whole transaction after a failure that is already on its way to the caller.
void wycofaj(const Database& d) {
    try {
        sterowanie(d, QStringLiteral("ROLLBACK"));
    } catch (...) {
    }
    if (d.silnik() == Silnik::PostgreSQL) ustawTransakcje(d.connectionName(), false);
}

// The outermost commit on the server. When the link goes as the commit is sent or its
// reply is awaited, the transaction's number, read before, tells on the reopened link
// whether the server committed it: a committed transaction is a success (saving it again
// would save it twice), one that was not is reported as not saved (nothing of it is on the
// server). While the server does not answer for a few seconds, or when it was found mute
// (not asked), the clerk is told that it is not known; so too for a commit stopped on the
// server.
void zatwierdzNaSerwerze(const Database& d) {
    const QString name = d.connectionName();
    QString xid;
    try {
        if (zapisywalo(name)) {
            Wykonanie w = run(d, QStringLiteral("SELECT pg_current_xact_id_if_assigned()::text"), {}, 0);
            if (w.next()) xid = w.value(0).toString();
        }
    } catch (...) {
        wycofaj(d);
        throw;
    }
    bool zatwierdzone = false;
    try {
        if (przedZatwierdzeniem) przedZatwierdzeniem(d);
        sterowanie(d, QStringLiteral("COMMIT"));
        zatwierdzone = true;
        if (poZatwierdzeniu) poZatwierdzeniu(d);
        ustawTransakcje(name, false);
        return;
    } catch (...) {
        if (!zatwierdzone && !zerwane(name)) {
            wycofaj(d);
            throw;
        }
        // A commit stopped on the server (past its bound, or by the clerk) is not looked
        // up: its process holds it still, and the clerk is told that it is not known.
        if (!zatwierdzone && przerwane(name)) {
            ustawTransakcje(name, false);
            throw;
        }
        // A throw after the commit stands for its lost reply.
        oznaczZerwane(name);
    }
    ustawTransakcje(name, false);
    bool liczba = false;
    xid.toULongLong(&liczba);
    if (!liczba) return;  // the transaction wrote nothing: nothing is lost
    // The commit went to a server that answered nothing: it may yet be done when it answers.
    if (oniemiale(name)) throw bladUtraty(Utracone::NieWiadomo);
    QString stan;
    QElapsedTimer czas;
    czas.start();
    for (;;) {
        if (otworzPonownie(name)) {
            const Wynik w = wykonajCzekajac(name, QStringLiteral("SELECT pg_xact_status('%1'::xid8)").arg(xid));
            if (w.ok && !w.wiersze.isEmpty()) {
                stan = w.wiersze[0].value(0).toString();
                if (stan != QLatin1String("in progress")) break;
            } else if (w.koniec != KoniecCzekania::Zrobione) {
                break;
            } else if (utraconeLaczeNa(w)) {
                oznaczZerwane(name);
            } else {
                break;
            }
        }
        if (czas.elapsed() > 5000) break;
        QThread::msleep(200);
    }
    if (stan == QLatin1String("committed")) return;
    if (stan == QLatin1String("aborted")) throw bladUtraty(Utracone::Niezapisane);
    throw bladUtraty(Utracone::NieWiadomo);
}

}  // namespace

void Database::transaction(const std::function<void()>& work) const {
    przywroc(*this, Utracone::Niezapisane);
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    const int level = c->depth;
    const QString sp = QStringLiteral("tavrel_sp%1").arg(level);
    const bool serwer = c->silnik == Silnik::PostgreSQL;
    // The statements kept for reuse live as long as the outermost transaction.
    const std::shared_ptr<Conn> polaczenie = c;
    // What a nested transaction undone had waiting for the commit goes with it; the
    // outermost one leaves nothing waiting, whichever way it ends.
    const qsizetype czekajace = c->poZatwierdzeniu.size();
    const auto koniec = qScopeGuard([&] {
        if (level == 0) {
            polaczenie->przygotowane.clear();
            polaczenie->poZatwierdzeniu.clear();
        }
    });
    // A savepoint is marked by one of a few statements, run again for every nested one
    // (one per saved row in a loop).
    const auto znacznik = [&](const QString& tekst) {
        if (serwer)
            sterowanie(*this, tekst);
        else
            run(*this, tekst, {}, level, &c->przygotowane);
    };
    if (level == 0) {
        if (serwer) {
            zapisywalo(c->name);  // nothing written yet
            sterowanie(*this, QStringLiteral("BEGIN"));
            ustawTransakcje(c->name, true);
            try {
                zablokujZapis(*this, c->schema);
            } catch (...) {
                wycofaj(*this);
                throw;
            }
        } else {
            zakonczOdczyty(qt());
            sterowanie(*this, QStringLiteral("BEGIN IMMEDIATE"));
        }
    } else {
        znacznik(QStringLiteral("SAVEPOINT ") + sp);
    }
    ++c->depth;
    try {
        work();
    } catch (...) {
        --c->depth;
        if (level == 0) {
            wycofaj(*this);
        } else {
            c->poZatwierdzeniu.resize(czekajace);
            try {
                znacznik(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
                znacznik(QStringLiteral("RELEASE SAVEPOINT ") + sp);
            } catch (...) {
            }
        }
        throw;
    }
    --c->depth;
    if (level == 0 && serwer) {
        try {
            zatwierdzNaSerwerze(*this);
        } catch (const Blad& b) {
            // the windows showing the database read it again once the server can tell
            if (b.numer == nr::NiepewnyZapis) zglosNiepewnyZapis(path());
            throw;
        }
    } else if (level == 0) {
        try {
            sterowanie(*this, QStringLiteral("COMMIT"));
        } catch (...) {
            wycofaj(*this);
            throw;
        }
    } else {
        znacznik(QStringLiteral("RELEASE SAVEPOINT ") + sp);
    }
    if (level == 0) {
        const QList<std::function<void()>> po = std::exchange(c->poZatwierdzeniu, {});
        for (const auto& f : po) f();
    }
}

void Database::poZatwierdzeniuTransakcji(std::function<void()> po) const {
    if (c && c->depth > 0) c->poZatwierdzeniu.append(std::move(po));
    else po();
}

void Database::snapshot(const std::function<void()>& work) const {
    przywroc(*this, Utracone::NicDoZapisu);
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    if (c->depth > 0) {
        work();
        return;
    }
    const std::shared_ptr<Conn> polaczenie = c;
    const auto koniec = qScopeGuard([&] {
        polaczenie->przygotowane.clear();
        polaczenie->poZatwierdzeniu.clear();  // nothing is written in a snapshot
    });
    // SQLite's deferred transaction keeps the snapshot of its first read; the server's
    // repeatable-read one does the same without waiting for any writer.
    sterowanie(*this, c->silnik == Silnik::PostgreSQL
                          ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                          : QStringLiteral("BEGIN"));
    if (c->silnik == Silnik::PostgreSQL) ustawTransakcje(c->name, true, true);
    ++c->depth;
    try {
        work();
    } catch (...) {
        --c->depth;
        wycofaj(*this);
        throw;
    }
    --c->depth;
    try {
        sterowanie(*this, QStringLiteral("COMMIT"));
    } catch (...) {
        wycofaj(*this);
        throw;
    }
    if (c->silnik == Silnik::PostgreSQL) ustawTransakcje(c->name, false);
}

namespace {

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
