#include "platform/database.h"

#include "platform/bazy_razem.h"
#include "platform/brak_polaczenia.h"
#include "platform/klepsydra.h"
#include "platform/porzucone.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <atomic>
#include <exception>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <mutex>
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

// ---------------------------------------------------------------- Polish comparison

namespace {

// Weight of one character: letter case folded, each Polish letter right after its base
// letter (Ż after Ź).
inline uint asciiWeight(uchar c) { return uint(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) * 4; }

inline uint weight(QChar ch) {
    if (ch.unicode() < 0x80) return asciiWeight(uchar(ch.unicode()));
    const QChar u = ch.toUpper();
    const ushort c = u.unicode();
    switch (c) {
    case 0x0104: return 'A' * 4 + 1;  // Ą
    case 0x0106: return 'C' * 4 + 1;  // Ć
    case 0x0118: return 'E' * 4 + 1;  // Ę
    case 0x0141: return 'L' * 4 + 1;  // Ł
    case 0x0143: return 'N' * 4 + 1;  // Ń
    case 0x00D3: return 'O' * 4 + 1;  // Ó
    case 0x015A: return 'S' * 4 + 1;  // Ś
    case 0x0179: return 'Z' * 4 + 1;  // Ź
    case 0x017B: return 'Z' * 4 + 2;  // Ż
    default: return uint(c) * 4;
    }
}

int collatePl(void*, int n1, const void* s1, int n2, const void* s2) {
    // Ear tags, herd numbers and most other values are plain ASCII: compared byte by byte
    // with the same weights, without building strings. At the first byte of a wider
    // character the rest of both values is compared in full (the equal prefix is the same
    // number of characters in both).
    const auto* a = static_cast<const uchar*>(s1);
    const auto* b = static_cast<const uchar*>(s2);
    const int n = std::min(n1, n2);
    int i = 0;
    for (; i < n; ++i) {
        if ((a[i] | b[i]) & 0x80) break;
        const uint wa = asciiWeight(a[i]), wb = asciiWeight(b[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (i == n) return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    return comparePolish(QString::fromUtf8(reinterpret_cast<const char*>(a + i), n1 - i),
                         QString::fromUtf8(reinterpret_cast<const char*>(b + i), n2 - i));
}

void caseFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool upper) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString s = QString::fromUtf8(t, sqlite3_value_bytes(argv[0]));
    const QByteArray r = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
}
void upperFn(sqlite3_context* c, int n, sqlite3_value** v) { caseFunction(c, n, v, true); }
void lowerFn(sqlite3_context* c, int n, sqlite3_value** v) { caseFunction(c, n, v, false); }

// How long a statement waits for another workstation's lock: about as long as a person
// waits on a save before thinking something is wrong (see Database::setBusyTimeoutMs).
constexpr int CzekanieDomyslne = 30000;
std::atomic<int> czekanieMs{CzekanieDomyslne};
std::atomic<int> connectionCounter{0};

// The hourglass of a wait for another workstation's lock: shown when the wait begins and
// kept until the program takes its next turn of events (after the save, or when it shows
// its refusal), one for all the waits meanwhile.
void klepsydraCzekania() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    struct Pokazana {
        Pokazana() { pokazKlepsydre(); }
        ~Pokazana() { ukryjKlepsydre(); }
    };
    static std::weak_ptr<Pokazana> biezaca;
    if (biezaca.lock()) return;
    auto k = std::make_shared<Pokazana>();
    biezaca = k;
    // The timer's function holds the hourglass; it runs (and lets it go) at the next turn.
    QTimer::singleShot(0, app, [k] {});
}

// A SQLite connection's wait for another connection's lock. SQLite calls it with the number
// of calls so far for the statement's lock (0: the wait begins); the wait is measured by the
// clock from its beginning, so the limit is the same however the sleeps fall.
struct Czekanie {
    QElapsedTimer od;
    qint64 ostatnie = 0;  // when (on `od`) the last sleep ended
};

int czekajNaBlokade(void* p, int proba) {
    auto& c = *static_cast<Czekanie*>(p);
    // A new wait: the statement's first call, or one after a pause longer than any sleep here.
    if (proba == 0 || !c.od.isValid() || c.od.elapsed() - c.ostatnie > 1000) {
        c.od.start();
        c.ostatnie = 0;
        klepsydraCzekania();
    }
    const qint64 limit = czekanieMs.load();
    const qint64 minelo = c.od.elapsed();
    if (minelo >= limit) return 0;
    // Short sleeps first (a commit usually ends within milliseconds), then a tenth of a second.
    static constexpr int Kroki[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int krok = proba < int(std::size(Kroki)) ? Kroki[proba] : 100;
    sqlite3_sleep(int(std::min<qint64>(krok, limit - minelo)));
    c.ostatnie = c.od.elapsed();
    return 1;
}

sqlite3* uchwyt(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// A name quoted as it is to be kept (declarations on SQLite, constraint names).
QString qDokladnie(const QString& name) {
    QString n = name;
    n.replace('"', QLatin1String("\"\""));
    return '"' + n + '"';
}

QString typeSql(const Column& c) {
    switch (c.type) {
    case Typ::Boolean: return QStringLiteral("BIT");
    case Typ::Byte: return QStringLiteral("TINYINT");
    case Typ::Integer: return QStringLiteral("SMALLINT");
    case Typ::Long: return QStringLiteral("INTEGER");
    case Typ::Currency: return QStringLiteral("CURRENCY");
    case Typ::Single: return QStringLiteral("FLOAT");
    case Typ::Double: return QStringLiteral("DOUBLE");
    case Typ::Date: return QStringLiteral("DATETIME");
    case Typ::Text: return QStringLiteral("VARCHAR(%1)").arg(c.size > 0 ? c.size : 255);
    case Typ::LongBinary: return QStringLiteral("BLOB");
    case Typ::Memo: return QStringLiteral("LONGTEXT");
    }
    return QStringLiteral("LONGTEXT");
}

Column parseColumn(const QString& name, const QString& declared, const QString& tableSql, const QVariant& dflt) {
    Column c;
    c.name = name;
    c.zeroDefault = !dflt.isNull() && dflt.toString().trimmed() == QLatin1String("0");
    const QString t = declared.trimmed().toUpper();
    static const QRegularExpression varchar(QStringLiteral("^(?:VARCHAR|TEXT|CHAR)\\s*\\((\\d+)\\)"));
    auto m = varchar.match(t);
    if (m.hasMatch()) {
        c.type = Typ::Text;
        c.size = m.captured(1).toInt();
    } else if (t == QLatin1String("LONGTEXT") || t == QLatin1String("MEMO")) c.type = Typ::Memo;
    else if (t == QLatin1String("BIT") || t == QLatin1String("BOOLEAN")) c.type = Typ::Boolean;
    else if (t == QLatin1String("TINYINT") || t == QLatin1String("BYTE")) c.type = Typ::Byte;
    else if (t == QLatin1String("SMALLINT") || t == QLatin1String("SHORT")) c.type = Typ::Integer;
    else if (t == QLatin1String("INTEGER") || t == QLatin1String("LONG") || t == QLatin1String("INT")) c.type = Typ::Long;
    else if (t == QLatin1String("CURRENCY")) c.type = Typ::Currency;
    else if (t == QLatin1String("FLOAT") || t == QLatin1String("SINGLE") || t == QLatin1String("REAL")) c.type = Typ::Single;
    else if (t == QLatin1String("DOUBLE")) c.type = Typ::Double;
    else if (t == QLatin1String("DATETIME") || t == QLatin1String("DATE")) c.type = Typ::Date;
    else if (t == QLatin1String("BLOB") || t == QLatin1String("LONGBINARY")) c.type = Typ::LongBinary;
    else if (t.contains(QLatin1String("INT"))) c.type = Typ::Long;
    else if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT"))) {
        c.type = Typ::Text;
        c.size = 255;
    } else if (t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA"))) c.type = Typ::Double;
    else c.type = Typ::Memo;
    if (c.type == Typ::Text || c.type == Typ::Memo) {
        c.allowEmpty = !tableSql.contains(QStringLiteral("CHECK(%1 <> '')").arg(qDokladnie(name)));
    }
    return c;
}

}  // namespace

int comparePolish(const QString& a, const QString& b) {
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const uint wa = weight(a[i]), wb = weight(b[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void registerFunctions(QSqlDatabase& db) {
    sqlite3* h = uchwyt(db);
    if (!h) return;
    // A double-quoted name that is not a column must fail as a missing column (3061),
    // not be read as a text literal: the column probes depend on it.
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_create_collation(h, "PL", SQLITE_UTF8, nullptr, collatePl);
    sqlite3_create_function(h, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upperFn, nullptr, nullptr);
    sqlite3_create_function(h, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, lowerFn, nullptr, nullptr);
}

// ---------------------------------------------------------------- rows

struct Row::Naglowek {
    QSqlRecord nazwy;             // the columns, without values
    QHash<QString, int> indeks;   // each column's own name: where a lookup by it lands
    explicit Naglowek(QSqlRecord r) : nazwy(std::move(r)) {
        nazwy.clearValues();
        // A name met as written lands where the case-insensitive lookup would (the first
        // column of that name whatever its letter case); others go through that lookup.
        for (int i = 0; i < nazwy.count(); ++i) {
            const QString n = nazwy.fieldName(i);
            if (!indeks.contains(n)) indeks.insert(n, nazwy.indexOf(n));
        }
    }
};

Row::Row(QSqlRecord r) {
    QVariantList w;
    w.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) w.append(r.value(i));
    nag = std::make_shared<const Naglowek>(std::move(r));
    v = std::move(w);
}

int Row::indexOf(const QString& name) const {
    if (!nag) return -1;
    const auto it = nag->indeks.constFind(name);
    return it != nag->indeks.cend() ? it.value() : nag->nazwy.indexOf(name);
}

QVariant Row::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0) throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(name));
    return v.at(i);
}

QSqlRecord Row::record() const {
    if (!nag) return {};
    QSqlRecord r = nag->nazwy;
    for (int i = 0; i < v.size(); ++i) r.setValue(i, v.at(i));
    return r;
}

QString Row::text(const QString& name) const {
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

// ---------------------------------------------------------------- the server

namespace {

std::mutex serwerMutex;
std::optional<Serwer> biezacySerwer;
std::function<bool(const QString&)> regulaWspolnych;

// The identity column of every server table; a "*" never shows it (see stripIdentity).
const QString IdSerwera = QStringLiteral("tavrel_id");
const QString KolacjaSerwera = QStringLiteral("public.tavrel_pl");

bool pod(const QString& folder, const QString& path) {
    const QString f = QDir::cleanPath(folder);
    const QString p = QDir::cleanPath(path);
    return p.startsWith(f + '/', Qt::CaseInsensitive);
}

}  // namespace

namespace {
void oproznijPule();
void zapomnijLacze(const QString& name);
}

void ustawSerwer(std::optional<Serwer> s, std::function<bool(const QString&)> wspolna) {
    {
        std::lock_guard<std::mutex> l(serwerMutex);
        biezacySerwer = std::move(s);
        regulaWspolnych = std::move(wspolna);
    }
    oproznijPule();  // idle connections belong to the server set before
}

std::optional<Serwer> serwer() {
    std::lock_guard<std::mutex> l(serwerMutex);
    return biezacySerwer;
}

void wczytajUstawieniaSerwera() {
    QSettings ust(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    auto wartosc = [&](const char* zmienna, const QString& klucz, const QString& domyslna = {}) {
        const QString z = qEnvironmentVariable(zmienna);
        if (!z.isEmpty()) return z;
        return ust.value(klucz, domyslna).toString();
    };
    // Seconds, a fraction allowed; a value that is not a positive number keeps the 30 s.
    const double czekanie = wartosc("TAVREL_DB_WAIT", QStringLiteral("baza/czekanie")).trimmed().toDouble();
    Database::setBusyTimeoutMs(czekanie > 0 && czekanie < 3600 ? int(czekanie * 1000) : 0);
    const QString silnik = wartosc("TAVREL_DB_ENGINE", QStringLiteral("baza/silnik"), QStringLiteral("sqlite")).trimmed().toLower();
    if (silnik != QLatin1String("postgresql")) {
        ustawSerwer(std::nullopt);
        return;
    }
    Serwer s;
    s.host = wartosc("TAVREL_DB_HOST", QStringLiteral("baza/host"), QStringLiteral("localhost"));
    s.port = wartosc("TAVREL_DB_PORT", QStringLiteral("baza/port"), QStringLiteral("5432")).toInt();
    s.baza = wartosc("TAVREL_DB_NAME", QStringLiteral("baza/nazwa"), QStringLiteral("tavrel"));
    s.uzytkownik = wartosc("TAVREL_DB_USER", QStringLiteral("baza/uzytkownik"), qEnvironmentVariable("USER"));
    s.sslmode = wartosc("TAVREL_DB_SSLMODE", QStringLiteral("baza/sslmode"), s.sslmode).trimmed().toLower();
    s.sslrootcert = wartosc("TAVREL_DB_SSLROOTCERT", QStringLiteral("baza/sslrootcert"));
    ustawSerwer(s);
}

QString opcjePolaczenia(const Serwer& s) {
    QStringList opcje{QStringLiteral("connect_timeout=10")};
    // No host is the client library's default socket as well.
    if (s.host.isEmpty() || s.host.startsWith(u'/')) return opcje.join(u';');
    static const QStringList tryby{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                   QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    const QString tryb = s.sslmode.trimmed().isEmpty() ? QStringLiteral("require") : s.sslmode.trimmed().toLower();
    if (!tryby.contains(tryb))
        throw Blad(nr::PlikZajety, QStringLiteral("Nieznany sposób szyfrowania połączenia z serwerem (baza/sslmode): "
                                                  "\"%1\"; dozwolone: %2.")
                                       .arg(s.sslmode, tryby.join(QStringLiteral(", "))));
    opcje << QStringLiteral("sslmode=") + tryb;
    if (!s.sslrootcert.isEmpty()) {
        // Qt turns every ";" into the blank between options, so a path holding one would
        // name another file.
        if (s.sslrootcert.contains(u';'))
            throw Blad(nr::PlikZajety, QStringLiteral("Ścieżka certyfikatu serwera (baza/sslrootcert) nie może "
                                                      "zawierać znaku \";\": %1").arg(s.sslrootcert));
        // Quoted as the client library reads a value, so a path with blanks stays one value.
        QString sciezka = s.sslrootcert;
        sciezka.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        opcje << QStringLiteral("sslrootcert='%1'").arg(sciezka);
    }
    return opcje.join(u';');
}

bool naSerwerze(const QString& path) {
    if (!serwer()) return false;
    std::function<bool(const QString&)> regula;
    {
        std::lock_guard<std::mutex> l(serwerMutex);
        regula = regulaWspolnych;
    }
    if (regula) return regula(QFileInfo(path).absoluteFilePath());
    return wspolnaWFolderze(path, places::local(places::daneWin()));
}

bool bazaRobocza(const QString& path) {
    const QString plik = QFileInfo(path).fileName();
    QStringView nazwa = plik;
    while (nazwa.startsWith(u'.')) nazwa = nazwa.mid(1);
    return nazwa.startsWith(QLatin1String("Robot"), Qt::CaseInsensitive);
}

bool wspolnaWFolderze(const QString& path, const QString& wspolny) {
    const QString abs = QFileInfo(path).absoluteFilePath();
    const QString folder = QDir::cleanPath(QFileInfo(wspolny).absoluteFilePath());
    if (folder != QDir::rootPath() && !pod(folder, abs)) return false;
    // The working database and its spare or temporary copies stay on this workstation.
    return !bazaRobocza(abs);
}

QString nazwaSchematu(const QString& path) {
    QString n = QFileInfo(path).fileName();
    const int kropka = n.lastIndexOf('.');
    if (kropka > 0) n.truncate(kropka);
    return n.toLower();
}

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
    // A SQLite connection's waits for other connections' locks (its busy handler's state,
    // which lives as long as the connection).
    Czekanie czekanie;
    ~Conn();
};

namespace {

// Server connections are costly to make, so a closed database hands its connection back
// here and the next opening of any schema takes it up again.
struct Pula {
    std::mutex m;
    QStringList wolne;
};
Pula& pula() {
    static Pula p;
    return p;
}

// The pooled connections are closed while the application object still exists (its
// database drivers go with it).
void oproznijPule() {
    QStringList wolne;
    {
        std::lock_guard<std::mutex> l(pula().m);
        wolne.swap(pula().wolne);
    }
    for (const QString& n : wolne) {
        {
            QSqlDatabase db = QSqlDatabase::database(n, false);
            if (db.isValid()) db.close();
        }
        QSqlDatabase::removeDatabase(n);
    }
}
constexpr int WielkoscPuli = 8;

QString nowaNazwa() { return QStringLiteral("tavrel_%1").arg(++connectionCounter); }

// Set while createWith makes its working file (see there).
thread_local bool tworzonyRoboczy = false;

}  // namespace

Database::Conn::~Conn() {
    przygotowane.clear();  // before the connection they belong to goes
    if (silnik == Silnik::PostgreSQL && depth == 0) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid() && db.isOpen()) {
            std::lock_guard<std::mutex> l(pula().m);
            if (pula().wolne.size() < WielkoscPuli && QCoreApplication::instance()) {
                static const bool zapisane = [] {
                    qAddPostRoutine(oproznijPule);
                    return true;
                }();
                Q_UNUSED(zapisane);
                pula().wolne << name;
                return;
            }
        }
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (silnik == Silnik::PostgreSQL) zapomnijLacze(name);
}

namespace {

QSqlDatabase openConnection(const QString& name, const QString& path, bool readOnly = false) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db;
}

// An opened SQLite connection made ready: the program's collation and functions, and its
// waits for other connections' locks.
void przygotujPolaczenie(QSqlDatabase& db, Czekanie& czekanie) {
    registerFunctions(db);
    if (sqlite3* h = uchwyt(db)) sqlite3_busy_handler(h, czekajNaBlokade, &czekanie);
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

Blad bladSerwera(const QString& tekst) {
    return Blad(nr::PlikZajety, QStringLiteral("Nie można połączyć się z serwerem bazy danych: %1").arg(tekst.trimmed()));
}

// Runs a statement without values on a server connection (several statements may be
// separated by ";").
void wykonaj(QSqlDatabase& db, const QString& sql, const QString& context) {
    QSqlQuery q(db);
    if (!q.exec(sql)) throw Database::mapError(q.lastError(), context);
}

void utworzKolacje(QSqlDatabase& db) {
    QSqlQuery(db).exec(QStringLiteral("SET client_min_messages = warning"));
    // Letter case ignored, Polish letters after their base letters, as on SQLite.
    const QString sql = QStringLiteral(
        "CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = 'pl-u-ks-level2', deterministic = false)")
                            .arg(KolacjaSerwera);
    QSqlQuery q(db);
    if (q.exec(sql)) return;
    // Another workstation made it at the same moment.
    QSqlQuery jest(db);
    if (jest.exec(QStringLiteral("SELECT 1 FROM pg_collation WHERE collname = 'tavrel_pl'")) && jest.next()) return;
    throw Database::mapError(q.lastError(), QStringLiteral("tavrel_pl"));
}

// ---------------------------------------------------------------- a lost link
//
// A link to the server that breaks under an open workstation (the server restarted, the
// network went away) is not given up for good: the connection is marked, and the next
// statement run outside a transaction opens it again under the same name, set up as
// before, so that every copy of the database (the constants, the month, the sessions
// record) goes on over the new link and the program need not be restarted. Inside a
// transaction nothing is reopened: what the transaction wrote went with the link, and its
// statements fail until it ends. A commit whose reply was lost is looked up on the new link
// by the transaction's number before the caller hears of it.

struct Lacze {
    QString schemat;
    bool tylkoOdczyt = false;
    bool zerwane = false;
    bool wTransakcji = false;
    bool odczyt = false;  // the transaction only reads (a snapshot)
};

std::mutex laczaMutex;
QHash<QString, Lacze>& lacza() {
    static QHash<QString, Lacze> l;
    return l;
}

template <typename F>
auto zLaczem(const QString& name, F&& f) {
    std::lock_guard<std::mutex> l(laczaMutex);
    return f(lacza()[name]);
}

void zapamietajLacze(const QString& name, const QString& schemat) {
    zLaczem(name, [&](Lacze& l) { l = Lacze{schemat}; });
}

void zapomnijLacze(const QString& name) {
    std::lock_guard<std::mutex> l(laczaMutex);
    lacza().remove(name);
}

bool zerwane(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.zerwane; });
}
void oznaczZerwane(const QString& name) {
    zLaczem(name, [](Lacze& l) { l.zerwane = true; });
}
bool wTransakcji(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.wTransakcji; });
}
void ustawTransakcje(const QString& name, bool trwa, bool odczyt = false) {
    zLaczem(name, [&](Lacze& l) {
        l.wTransakcji = trwa;
        l.odczyt = trwa && odczyt;
    });
}
bool odczytWTransakcji(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.odczyt; });
}

// Whether a failure means that the link itself is gone (the server ended the connection,
// the socket closed, the server is shutting down), not that the statement was refused.
bool utraconeLacze(const QSqlError& e) {
    const QString stan = e.nativeErrorCode();
    if (stan.startsWith(QLatin1String("08")) || stan == QLatin1String("57P01") || stan == QLatin1String("57P02") ||
        stan == QLatin1String("57P03"))
        return true;
    if (e.type() == QSqlError::ConnectionError) return true;
    // The client library's own words for a link that went.
    static const QLatin1String teksty[]{QLatin1String("server closed the connection"), QLatin1String("no connection to the server"),
                                        QLatin1String("terminating connection"), QLatin1String("could not send data to server"),
                                        QLatin1String("could not receive data from server"),
                                        QLatin1String("connection to server was lost")};
    const QString t = e.text();
    for (const QLatin1String w : teksty)
        if (t.contains(w, Qt::CaseInsensitive)) return true;
    return false;
}

enum class Utracone { Niezapisane, NicDoZapisu, NieWiadomo };

// What the clerk reads when an action met a lost link: what happened to the work, and that
// the same action may be repeated (the link is reopened by it) once the server answers.
Blad bladUtraty(Utracone co) {
    const auto s = serwer();
    const QString gdzie = s ? QStringLiteral(" (%1:%2, baza %3)").arg(s->host).arg(s->port).arg(s->baza) : QString();
    QString skutek;
    switch (co) {
    case Utracone::Niezapisane:
        skutek = QStringLiteral("Zmiany nie zostały zapisane. Wpisane dane zostały zachowane: można zapisać je ponownie, "
                                "gdy serwer znów odpowie.");
        break;
    case Utracone::NicDoZapisu:
        skutek = QStringLiteral("Niczego nie zapisano. Można powtórzyć tę czynność, gdy serwer znów odpowie.");
        break;
    case Utracone::NieWiadomo:
        skutek = QStringLiteral("Serwer nie odpowiada, więc nie wiadomo, czy zmiany zostały zapisane. Gdy serwer znów "
                                "odpowie, sprawdź je, zanim zapiszesz je ponownie.");
        break;
    }
    return Blad(nr::UtraconeLacze, QStringLiteral("Utracono połączenie z serwerem bazy danych%1. %2").arg(gdzie, skutek));
}

// Opens a marked link again under its name, set up as it was; false (the link stays marked)
// while the server does not answer.
bool otworzPonownie(const QString& name) {
    const Lacze stan = zLaczem(name, [](Lacze& l) { return l; });
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isValid()) return false;
    db.close();
    if (!db.open()) return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SET standard_conforming_strings = on; SET client_min_messages = warning; "
                               "SET search_path TO %1; SET lock_timeout = %2; SET default_transaction_read_only = %3")
                    .arg(Database::q(stan.schemat))
                    .arg(czekanieMs.load())
                    .arg(stan.tylkoOdczyt ? QStringLiteral("on") : QStringLiteral("off")))) {
        db.close();
        return false;
    }
    zLaczem(name, [](Lacze& l) {
        l.zerwane = false;
        l.wTransakcji = false;
    });
    return true;
}

// Before a statement on a server connection: a marked link (or one the driver has closed)
// is reopened, outside a transaction; inside one, or while the server does not answer,
// the statement fails with the lost link's message.
void przywrocLacze(const Database& d, Utracone co) {
    const QString name = d.connectionName();
    if (name.isEmpty() || d.silnik() != Silnik::PostgreSQL) return;
    if (!zerwane(name) && d.isOpen()) return;
    if (wTransakcji(name)) throw bladUtraty(odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane);
    oznaczZerwane(name);
    if (!otworzPonownie(name)) throw bladUtraty(co);
}

// A statement that may be sent again on a reopened link when the link was found lost as it
// was sent: it reads, or begins a transaction, so running it twice changes nothing.
bool ponowialne(const QString& sql) {
    static const QRegularExpression czyta(QStringLiteral("^\\s*(SELECT|BEGIN|SET|SHOW)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return czyta.match(sql).hasMatch();
}

// What a statement refused on a lost link has not done: a read (or the start of a snapshot)
// saved nothing; anything else, the start of a transaction too, left changes unsaved.
Utracone coUtracone(const QString& sql) {
    static const QRegularExpression czyta(QStringLiteral("^\\s*(SELECT|SET|SHOW)\\b|^\\s*BEGIN\\b.*\\bREAD ONLY\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return czyta.match(sql).hasMatch() ? Utracone::NicDoZapisu : Utracone::Niezapisane;
}

std::function<void(const Database&)> przedZatwierdzeniem, poZatwierdzeniu;

// A server connection, from the pool or new, set to the schema.
QString polaczSerwer(const QString& schema) {
    const auto s = serwer();
    if (!s) throw bladSerwera(QStringLiteral("nie wskazano serwera"));
    QString name;
    {
        std::lock_guard<std::mutex> l(pula().m);
        if (!pula().wolne.isEmpty()) name = pula().wolne.takeLast();
    }
    if (!name.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        QSqlQuery q(db);
        if (db.isOpen() && q.exec(QStringLiteral("SET search_path TO %1; SET lock_timeout = %2; "
                                                 "SET default_transaction_read_only = off")
                                       .arg(Database::q(schema))
                                       .arg(czekanieMs.load()))) {
            zapamietajLacze(name, schema);
            return name;
        }
        db.close();
        QSqlDatabase::removeDatabase(name);
        zapomnijLacze(name);
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw bladSerwera(QStringLiteral("brak sterownika PostgreSQL (pakiet libqt6sql6-psql)"));
    name = nowaNazwa();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(s->host);
        db.setPort(s->port);
        db.setDatabaseName(s->baza);
        db.setUserName(s->uzytkownik);
        try {
            db.setConnectOptions(opcjePolaczenia(*s));
        } catch (...) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        bool otwarta = false;
        {
            const KomunikatyBibliotekiBezTlumaczenia angielskie;
            otwarta = db.open();
        }
        if (!otwarta) {
            const QSqlError e = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw Blad(nr::BrakPolaczenia, opisBrakuPolaczenia(*s, e.databaseText() + u'\n' + e.driverText(),
                                                               e.nativeErrorCode(), plikHasel()));
        }
        try {
            static std::once_flag kolacja;
            static std::optional<Blad> bladKolacji;
            std::call_once(kolacja, [&] {
                try {
                    utworzKolacje(db);
                } catch (const Blad& b) {
                    bladKolacji = b;
                }
            });
            if (bladKolacji) throw *bladKolacji;
            wykonaj(db,
                    QStringLiteral("SET standard_conforming_strings = on; SET client_min_messages = warning; "
                                   "SET search_path TO %1; SET lock_timeout = %2")
                        .arg(Database::q(schema))
                        .arg(czekanieMs.load()),
                    s->baza);
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
    }
    zapamietajLacze(name, schema);
    return name;
}

bool schematIstnieje(const QString& name, const QString& schema) {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?"));
    q.addBindValue(schema);
    if (!q.exec()) throw Database::mapError(q.lastError(), schema);
    return q.next();
}

}  // namespace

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
    d.c->name = polaczSerwer(schemat);
    return d;
}

Database Database::open(const QString& path, bool readOnly) {
    if (naSerwerze(path)) {
        Database d = naSerwerzeDla(path, nazwaSchematu(path));
        if (!schematIstnieje(d.c->name, d.c->schema))
            throw Blad(nr::BrakPliku, QStringLiteral("Nie można odnaleźć pliku '%1'.").arg(path));
        if (readOnly) {
            d.exec(QStringLiteral("SET default_transaction_read_only = on"));
            zLaczem(d.c->name, [](Lacze& l) { l.tylkoOdczyt = true; });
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
    przygotujPolaczenie(db, d.c->czekanie);
    std::optional<Blad> failure;
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            failure = mapError(probe.lastError(), path);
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
            throw Blad(3204, QStringLiteral("Baza danych już istnieje: %1").arg(path));
        d.exec(QStringLiteral("CREATE SCHEMA ") + q(d.c->schema));
        return d;
    }
    const QFileInfo fi(path);
    if (path.trimmed().isEmpty() || !fi.absoluteDir().exists())
        throw Blad(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(path));
    if (fi.exists()) throw Blad(3204, QStringLiteral("Baza danych już istnieje: %1").arg(path));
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
    przygotujPolaczenie(db, d.c->czekanie);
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

}  // namespace

Database Database::createWith(const QString& path, const std::function<void(const Database&)>& fill) {
    if (naSerwerze(path)) {
        Database d = naSerwerzeDla(path, nazwaSchematu(path));
        d.transaction([&] {
            if (schematIstnieje(d.c->name, d.c->schema))
                throw Blad(3204, QStringLiteral("Baza danych już istnieje: %1").arg(path));
            d.exec(QStringLiteral("CREATE SCHEMA ") + q(d.c->schema));
            if (fill) fill(d);
        });
        return d;
    }
    const QFileInfo fi(path);
    if (fi.exists()) throw Blad(3204, QStringLiteral("Baza danych już istnieje: %1").arg(path));
    const QString roboczy = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".") +
                            QUuid::createUuid().toString(QUuid::Id128).left(12);
    try {
        tworzonyRoboczy = true;
        Database d = create(roboczy);
        tworzonyRoboczy = false;
        if (fill) d.transaction([&] { fill(d); });
        d.close();
        zapiszNaDysk(roboczy);
    } catch (Blad& b) {
        tworzonyRoboczy = false;
        usunPlik(roboczy);
        b.opis.replace(roboczy, path);
        throw;
    } catch (...) {
        tworzonyRoboczy = false;
        usunPlik(roboczy);
        throw;
    }
    // Another workstation may have made the file meanwhile: that one stays.
    if (QFileInfo::exists(path) || !QFile::rename(roboczy, path)) {
        usunPlik(roboczy);
        if (!QFileInfo::exists(path))
            throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(path));
    }
    return open(path);
}

namespace {

// The name of a working file of createWith, and of its journal.
const QRegularExpression WzorRoboczego(QStringLiteral("^\\..+\\.[0-9a-f]{12}(-journal)?$"));

// Whether a process holds a lock on the SQLite file (its shared, reserved or pending lock
// bytes), or the file cannot be looked at.
bool zablokowany(const QString& plik) {
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0x40000000;  // SQLite's pending byte, then the reserved and the shared ones
    l.l_len = 512;
    const bool wynik = ::fcntl(fd, F_GETLK, &l) != 0 || l.l_type != F_UNLCK;
    ::close(fd);
    return wynik;
}

}  // namespace

int usunPorzuconeRobocze(const QString& folder, qint64 wiekMs) {
    QStringList foldery{folder};
    for (const QFileInfo& d : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) foldery << d.absoluteFilePath();
    const QDateTime granica = QDateTime::currentDateTime().addMSecs(-wiekMs);
    const auto stary = [&](const QString& p) {
        const QFileInfo fi(p);
        return !fi.exists() || fi.lastModified() < granica;
    };
    int usuniete = 0;
    for (const QString& f : foldery) {
        const QFileInfoList pliki = QDir(f).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& fi : pliki) {
            const QString nazwa = fi.fileName();
            if (!WzorRoboczego.match(nazwa).hasMatch()) continue;
            const bool dziennik = nazwa.endsWith(QLatin1String("-journal"));
            const QString roboczy = dziennik ? fi.absoluteFilePath().chopped(8) : fi.absoluteFilePath();
            const QString journal = roboczy + QStringLiteral("-journal");
            // The journal of a working file still there goes with that file.
            if (dziennik && QFileInfo::exists(roboczy)) continue;
            if (!stary(roboczy) || !stary(journal)) continue;
            if (!dziennik && zablokowany(roboczy)) continue;
            for (const QString& p : {roboczy, journal})
                if (QFileInfo::exists(p) && QFile::remove(p)) ++usuniete;
        }
    }
    return usuniete;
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
void Database::setBusyTimeoutMs(int ms) { czekanieMs = ms > 0 ? ms : CzekanieDomyslne; }

bool Database::isOpen() const { return c && QSqlDatabase::database(c->name, false).isOpen(); }
QString Database::path() const { return c ? c->path : QString(); }
void Database::close() { c.reset(); }
QSqlDatabase Database::qt() const { return c ? QSqlDatabase::database(c->name, false) : QSqlDatabase(); }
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

namespace {

QString literal(const QString& s) {
    QString t = s;
    t.replace('\'', QLatin1String("''"));
    return '\'' + t + '\'';
}

}  // namespace

// ---------------------------------------------------------------- errors

namespace {
QString duplikat(const QString& t) {
    return QStringLiteral("Zmiany nie zostały wprowadzone, ponieważ powtórzyłyby wartość, która w indeksie musi być "
                          "jedyna: %1").arg(t);
}
}  // namespace

Blad Database::mapError(const QSqlError& e, const QString& context) {
    const QString t = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    const QString stan = e.nativeErrorCode();
    auto with = [&](int n, const QString& opis) { return Blad(n, opis); };
    static const QRegularExpression check(
        QStringLiteral("(?:CHECK constraint failed: |violates check constraint \")(len|rng|typ|nzl)_([^\"]*)"));
    const auto m = check.match(t);
    if (m.hasMatch()) {
        const QString kind = m.captured(1), col = m.captured(2);
        if (kind == QLatin1String("len"))
            return with(nr::ZaDlugi, QStringLiteral("Pole jest za małe, aby przyjąć dane, które próbujesz dodać (%1).").arg(col));
        if (kind == QLatin1String("rng"))
            return with(nr::PrzepelnieniePola, QStringLiteral("Przepełnienie pola numerycznego (%1).").arg(col));
        if (kind == QLatin1String("typ"))
            return with(nr::KonwersjaTypu, QStringLiteral("Błąd konwersji typu danych (%1).").arg(col));
        return with(nr::PustyTekst, QStringLiteral("Pole '%1' nie może być ciągiem o zerowej długości.").arg(col));
    }
    if (auto pelny = BladPelnegoDysku(stan, context)) return *pelny;
    const QString gdzie = context.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(context);
    // The server names its failures by SQLSTATE.
    if (stan.size() == 5) {  // SQLite's own codes have at most four digits
        static const QRegularExpression nazwa(QStringLiteral("\"([^\"]+)\""));
        const QString n = nazwa.match(t).captured(1);
        if (stan == QLatin1String("22001"))
            return with(nr::ZaDlugi, QStringLiteral("Pole jest za małe, aby przyjąć dane, które próbujesz dodać."));
        if (stan == QLatin1String("22003"))
            return with(nr::PrzepelnieniePola, QStringLiteral("Przepełnienie pola numerycznego."));
        if (stan == QLatin1String("22P02") || stan == QLatin1String("22007") || stan == QLatin1String("22008") ||
            stan == QLatin1String("42804") || stan == QLatin1String("22018"))
            return with(nr::KonwersjaTypu, QStringLiteral("Błąd konwersji typu danych: %1").arg(t));
        if (stan == QLatin1String("42703")) {
            if (t.contains(QLatin1String(" of relation ")))
                return with(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(n));
            return with(nr::BrakKolumny, QStringLiteral("Nieznana kolumna: %1").arg(n));
        }
        if (stan == QLatin1String("42P01"))
            return with(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(n));
        if (stan == QLatin1String("42701"))
            return with(nr::PoleDwaRazy, QStringLiteral("Nie można zdefiniować pola więcej niż raz: %1").arg(n));
        if (stan == QLatin1String("23505"))
            return with(nr::DuplikatKlucza, duplikat(t));
        if (stan == QLatin1String("42P07") || stan == QLatin1String("42P06"))
            return with(nr::TabelaIstnieje, QStringLiteral("Tabela już istnieje: %1").arg(n));
        if (stan == QLatin1String("55P03") || stan == QLatin1String("40P01") || stan == QLatin1String("40001") ||
            stan == QLatin1String("57014"))
            return with(nr::Zablokowany, QStringLiteral("Baza danych jest zablokowana przez innego użytkownika%1.").arg(gdzie));
        if (stan == QLatin1String("3F000"))
            return with(nr::BrakPliku, QStringLiteral("Nie można odnaleźć pliku '%1'.").arg(context));
        if (stan == QLatin1String("42601"))
            return with(nr::Skladnia, QStringLiteral("Błąd składni: %1").arg(t));
        if (stan.startsWith(QLatin1String("08")) || stan.startsWith(QLatin1String("57P")))
            return bladSerwera(t);
        if (stan == QLatin1String("42501"))
            return with(nr::PlikZajety, QStringLiteral("Brak uprawnień do bazy danych%1: %2").arg(gdzie, t));
        return with(nr::Inny, t);
    }
    const int code = stan.toInt() & 0xff;
    if (t.contains(QLatin1String("no such column")))
        return with(nr::BrakKolumny, QStringLiteral("Nieznana kolumna: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("has no column named")))
        return with(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(t.section(QLatin1String("named"), 1).trimmed()));
    if (t.contains(QLatin1String("no such table")))
        return with(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("duplicate column name")))
        return with(nr::PoleDwaRazy, QStringLiteral("Nie można zdefiniować pola więcej niż raz: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("UNIQUE constraint failed")))
        return with(nr::DuplikatKlucza, duplikat(t));
    if (t.contains(QLatin1String("already exists")))
        return with(nr::TabelaIstnieje, QStringLiteral("Tabela już istnieje: %1").arg(t));
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || t.contains(QLatin1String("locked")))
        return with(nr::Zablokowany, QStringLiteral("Baza danych jest zablokowana przez innego użytkownika%1.").arg(gdzie));
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || t.contains(QLatin1String("not a database")) || t.contains(QLatin1String("malformed")))
        return with(nr::NieznanyFormat, QStringLiteral("Nierozpoznany format bazy danych%1.").arg(context.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(context)));
    if (code == SQLITE_READONLY)
        return with(nr::PlikZajety, QStringLiteral("Baza danych jest tylko do odczytu%1.").arg(gdzie));
    if (code == SQLITE_CANTOPEN || t.contains(QLatin1String("unable to open")))
        return with(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(context));
    if (t.contains(QLatin1String("syntax error")))
        return with(nr::Skladnia, QStringLiteral("Błąd składni: %1").arg(t));
    return with(nr::Inny, t);
}

// ---------------------------------------------------------------- statements

namespace {

// A value written into a server statement: the server reads a quoted literal as the type
// its place asks for (a column, an operand), as SQLite takes any value anywhere; Null
// stays Null, a Boolean is 1 or 0 as SQLite stores it, dates and times are written
// without a zone (they are the workstation's wall-clock times).
QString wartoscSerwera(const QSqlDriver* driver, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate: return literal(v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime: return literal(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QTime: return literal(v.toTime().toString(QStringLiteral("HH:mm:ss")));
    case QMetaType::QByteArray: {
        QSqlField f(QStringLiteral("v"), QMetaType(QMetaType::QByteArray));
        f.setValue(v);
        return driver->formatValue(f);
    }
    case QMetaType::Double:
    case QMetaType::Float: return literal(QString::number(v.toDouble(), 'g', 17));
    default: return literal(v.toString());
    }
}

// The statement with its "?" replaced by the values (a "?" inside a quoted text or name
// is left alone).
QString zWartosciami(const QSqlDriver* driver, const QString& sql, const QVariantList& params) {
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
            out += wartoscSerwera(driver, params[i++]);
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

// Runs a statement on the server. A link found lost as the statement went is marked; a
// statement that may be sent again goes once more on the reopened link, outside a
// transaction.
void wykonajNaSerwerze(QSqlQuery& q, const Database& d, const QString& tekst) {
    if (q.exec(tekst)) return;
    if (!utraconeLacze(q.lastError())) throw Database::mapError(q.lastError(), d.path());
    const QString name = d.connectionName();
    oznaczZerwane(name);
    if (wTransakcji(name)) throw bladUtraty(odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane);
    if (!ponowialne(tekst)) throw bladUtraty(Utracone::Niezapisane);
    if (otworzPonownie(name)) {
        q = QSqlQuery(d.qt());
        if (q.exec(tekst)) return;
        if (!utraconeLacze(q.lastError())) throw Database::mapError(q.lastError(), d.path());
        oznaczZerwane(name);
    }
    throw bladUtraty(coUtracone(tekst));
}

// A statement's run. A statement kept for reuse is reset when its run is done with, so it
// holds no read cursor open between runs.
struct Wykonanie {
    std::shared_ptr<QSqlQuery> q;
    bool serwer = false;
    bool zachowane = false;
    Wykonanie(std::shared_ptr<QSqlQuery> zapytanie, bool naSerwerze, bool doPonownego = false)
        : q(std::move(zapytanie)), serwer(naSerwerze), zachowane(doPonownego) {}
    Wykonanie(Wykonanie&& o) noexcept : q(std::move(o.q)), serwer(o.serwer), zachowane(o.zachowane) { o.zachowane = false; }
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
    przywrocLacze(d, coUtracone(sql));
    if (!d.isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    QSqlDatabase db = d.qt();
    const bool serwer = d.silnik() == Silnik::PostgreSQL;
    if (!serwer && depth > 0 && przygotowane) {
        auto it = przygotowane->constFind(sql);
        // A statement still being read (never the case once its call returned) or given
        // another number of values is prepared afresh.
        if (it != przygotowane->cend() && !it.value()->isActive() &&
            it.value()->boundValues().size() == params.size()) {
            const std::shared_ptr<QSqlQuery> q = it.value();
            for (qsizetype i = 0; i < params.size(); ++i) q->bindValue(int(i), params[i]);
            if (!q->exec()) {
                const QSqlError blad = q->lastError();
                q->finish();
                przygotowane->remove(sql);
                throw Database::mapError(blad, d.path());
            }
            return {q, false, true};
        }
    }
    auto q = std::make_shared<QSqlQuery>(db);
    // On the server a forward-only query is read a row at a time and the next statement on
    // the connection would discard the rest: its whole result is taken at once instead.
    q->setForwardOnly(!serwer);
    if (serwer) {
        const QString tekst = zWartosciami(db.driver(), sql, params);
        if (depth == 0) {
            wykonajNaSerwerze(*q, d, tekst);
            return {q, true};
        }
        // Inside a transaction a failed statement must not spoil the statements before it
        // (as on SQLite, where the caller may go on after catching the failure).
        QSqlQuery sp(db);
        wykonajNaSerwerze(sp, d, QStringLiteral("SAVEPOINT tavrel_st"));
        if (!q->exec(tekst)) {
            const QSqlError blad = q->lastError();
            if (utraconeLacze(blad)) {
                oznaczZerwane(d.connectionName());
                throw bladUtraty(odczytWTransakcji(d.connectionName()) ? Utracone::NicDoZapisu : Utracone::Niezapisane);
            }
            QSqlQuery cofnij(db);
            cofnij.exec(QStringLiteral("ROLLBACK TO SAVEPOINT tavrel_st; RELEASE SAVEPOINT tavrel_st"));
            throw Database::mapError(blad, d.path());
        }
        wykonajNaSerwerze(sp, d, QStringLiteral("RELEASE SAVEPOINT tavrel_st"));
        return {q, true};
    }
    if (!q->prepare(sql)) throw Database::mapError(q->lastError(), d.path());
    for (const QVariant& p : params) q->addBindValue(p);
    const bool zachowaj = depth > 0 && przygotowane;
    if (zachowaj) {
        if (przygotowane->size() >= NajwiecejPrzygotowanych) przygotowane->clear();
        przygotowane->insert(sql, q);
    }
    if (!q->exec()) {
        if (zachowaj) przygotowane->remove(sql);
        throw Database::mapError(q->lastError(), d.path());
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
        if (!w.q->next()) return std::nullopt;
        if (!nag) {
            QSqlRecord nazwy = w.q->record();
            const int bez = w.serwer ? miejsceIdentyfikatora(nazwy) : -1;
            for (int i = 0; i < nazwy.count(); ++i)
                if (i != bez) zrodla.append(i);
            if (bez >= 0) nazwy.remove(bez);
            nag = std::make_shared<const Row::Naglowek>(std::move(nazwy));
        }
        QVariantList wartosci;
        wartosci.reserve(zrodla.size());
        for (int i : zrodla) wartosci.append(w.q->value(i));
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
    return w.q->next() ? w.q->value(0) : QVariant();
}

int Database::exec(const QString& sql, const QVariantList& params) const {
    Wykonanie w = run(*this, sql, params, c ? c->depth : 0, c ? &c->przygotowane : nullptr);
    return w.q->numRowsAffected();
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
        QSqlQuery zapytanie(qt());
        if (!zapytanie.prepare(wstaw + znaki)) throw mapError(zapytanie.lastError(), path());
        for (const QVariantList& w : rows) {
            sprawdz(w);
            for (qsizetype i = 0; i < w.size(); ++i) zapytanie.bindValue(int(i), w[i]);
            if (!zapytanie.exec()) throw mapError(zapytanie.lastError(), path());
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
// server). While the server does not answer for a few seconds, the clerk is told that it
// is not known.
void zatwierdzNaSerwerze(const Database& d) {
    const QString name = d.connectionName();
    QString xid;
    try {
        Wykonanie w = run(d, QStringLiteral("SELECT pg_current_xact_id_if_assigned()::text"), {}, 0);
        if (w.q->next()) xid = w.q->value(0).toString();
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
        // A throw after the commit stands for its lost reply.
        oznaczZerwane(name);
    }
    ustawTransakcje(name, false);
    bool liczba = false;
    xid.toULongLong(&liczba);
    if (!liczba) return;  // the transaction wrote nothing: nothing is lost
    QString stan;
    QElapsedTimer czas;
    czas.start();
    for (;;) {
        if (otworzPonownie(name)) {
            QSqlQuery q(d.qt());
            if (q.exec(QStringLiteral("SELECT pg_xact_status('%1'::xid8)").arg(xid)) && q.next()) {
                stan = q.value(0).toString();
                if (stan != QLatin1String("in progress")) break;
            } else if (utraconeLacze(q.lastError())) {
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
    przywrocLacze(*this, Utracone::Niezapisane);
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    const int level = c->depth;
    const QString sp = QStringLiteral("tavrel_sp%1").arg(level);
    const bool serwer = c->silnik == Silnik::PostgreSQL;
    // The statements kept for reuse live as long as the outermost transaction.
    const std::shared_ptr<Conn> polaczenie = c;
    const auto koniec = qScopeGuard([&] {
        if (level == 0) polaczenie->przygotowane.clear();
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
            // One writer at a time per database, as SQLite's write lock gives: another
            // workstation's transaction on the same schema waits (up to the lock timeout,
            // set again here as the limit now stands), the hourglass showing meanwhile.
            sterowanie(*this, QStringLiteral("BEGIN"));
            ustawTransakcje(c->name, true);
            try {
                if (!scalar(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtext(?))"), {c->schema}).toBool()) {
                    klepsydraCzekania();
                    exec(QStringLiteral("SET LOCAL lock_timeout = %1").arg(czekanieMs.load()));
                    scalar(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {c->schema});
                }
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
        zatwierdzNaSerwerze(*this);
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
}

void Database::snapshot(const std::function<void()>& work) const {
    przywrocLacze(*this, Utracone::NicDoZapisu);
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    if (c->depth > 0) {
        work();
        return;
    }
    // SQLite's deferred transaction keeps the snapshot of its first read; the server's
    // repeatable-read one does the same without waiting for any writer.
    sterowanie(*this, c->silnik == Silnik::PostgreSQL
                          ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                          : QStringLiteral("BEGIN"));
    if (c->silnik == Silnik::PostgreSQL) ustawTransakcje(c->name, true, true);
    const std::shared_ptr<Conn> polaczenie = c;
    const auto koniec = qScopeGuard([&] { polaczenie->przygotowane.clear(); });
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
const QRegularExpression TabelaWKlamrach(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
}  // namespace

QString tabeleWprost(const QString& zapytanie) {
    QString r = zapytanie;
    return r.replace(TabelaWKlamrach, QStringLiteral("\\1"));
}

std::optional<QList<WierszBazy>> razem(const QStringList& sciezki, const std::function<QString(const Database&)>& zapytanie,
                                       const QVariantList& params) {
    if (sciezki.isEmpty() || !serwer()) return std::nullopt;
    for (const QString& p : sciezki)
        if (!naSerwerze(p)) return std::nullopt;
    // A connection of the server's pool on its public schema (every table below is named
    // with its schema), and the schemas among the databases that exist, in one question.
    const Database d = Database::open(QFileInfo(sciezki.first()).absolutePath() + QStringLiteral("/public.mdb"));
    QStringList schematy;
    QVariantList nazwy;
    for (const QString& p : sciezki) {
        schematy << nazwaSchematu(p);
        nazwy << schematy.last();
    }
    QSet<QString> istniejace;
    for (const Row& w : d.select(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname IN (%1)")
                                     .arg(QStringList(nazwy.size(), QStringLiteral("?")).join(u',')),
                                 nazwy))
        istniejace.insert(w.value(0).toString());
    QList<WierszBazy> wynik;
    if (istniejace.isEmpty()) return wynik;

    // Each database's statement with its tables named in its schema, its rows numbered in
    // their own order; the whole ordered by the database's place, then by that number.
    const QString wzor = zapytanie(d);
    QStringList czesci;
    QVariantList wartosci;
    for (int i = 0; i < schematy.size(); ++i) {
        if (!istniejace.contains(schematy[i])) continue;
        QString jednej;
        qsizetype od = 0;
        for (auto it = TabelaWKlamrach.globalMatch(wzor); it.hasNext();) {
            const auto m = it.next();
            jednej += QStringView(wzor).mid(od, m.capturedStart() - od);
            jednej += Database::q(schematy[i]) + u'.' + Database::q(m.captured(1));
            od = m.capturedEnd();
        }
        jednej += QStringView(wzor).mid(od);
        czesci << QStringLiteral("SELECT t%1.*, %1 AS tavrel_baza, row_number() OVER () AS tavrel_poz FROM (%2) t%1").arg(i).arg(jednej);
        wartosci += params;
    }
    QList<Row> wiersze;
    try {
        wiersze = d.select(czesci.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY tavrel_baza, tavrel_poz"),
                           wartosci);
    } catch (const Blad& b) {
        // A table or column one of the months lacks (the statements then differ in their
        // columns or fail outright): the month-by-month asking says where.
        static const QList<int> brakujace{nr::BrakTabeli, nr::BrakKolumny, nr::BrakElementu, nr::Skladnia, nr::KonwersjaTypu};
        if (brakujace.contains(b.numer)) return std::nullopt;
        throw;
    }
    if (wiersze.isEmpty()) return wynik;
    // The rows without the last two columns (the database and the place).
    QSqlRecord nazwyKolumn = wiersze.first().record();
    const int kolumn = nazwyKolumn.count() - 2;
    nazwyKolumn.remove(kolumn + 1);
    nazwyKolumn.remove(kolumn);
    const auto nag = std::make_shared<const Row::Naglowek>(std::move(nazwyKolumn));
    wynik.reserve(wiersze.size());
    for (const Row& w : wiersze) {
        QVariantList v;
        v.reserve(kolumn);
        for (int i = 0; i < kolumn; ++i) v.append(w.value(i));
        wynik.append({w.value(kolumn).toInt(), Row(nag, std::move(v))});
    }
    return wynik;
}

// ---------------------------------------------------------------- schema

namespace {

QString typSerwera(const Column& c) {
    switch (c.type) {
    case Typ::Boolean: return QStringLiteral("SMALLINT");
    case Typ::Byte: return QStringLiteral("SMALLINT");
    case Typ::Integer: return QStringLiteral("INTEGER");
    case Typ::Long: return QStringLiteral("INTEGER");
    case Typ::Currency: return QStringLiteral("NUMERIC(19,4)");
    case Typ::Single: return QStringLiteral("REAL");
    case Typ::Double: return QStringLiteral("DOUBLE PRECISION");
    case Typ::Date: return QStringLiteral("TIMESTAMP(0)");
    case Typ::Text: return QStringLiteral("VARCHAR(%1)").arg(c.size > 0 ? c.size : 255);
    case Typ::LongBinary: return QStringLiteral("BYTEA");
    case Typ::Memo: return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

// The declaration kept with a server column (its comment): the name as declared, kind,
// size and whether the empty text is allowed.
QString opisKolumny(Column c) {
    // As SQLite's declaration reads back: a size for Text only, the empty text a matter of
    // Text and Memo only.
    if (c.type != Typ::Text) c.size = 0;
    else if (c.size <= 0) c.size = 255;
    if (c.type != Typ::Text && c.type != Typ::Memo) c.allowEmpty = true;
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(c.name)
        .arg(int(c.type))
        .arg(c.size)
        .arg(c.allowEmpty ? 1 : 0)
        .arg(c.zeroDefault ? 1 : 0);
}

std::optional<Column> zOpisu(const QString& opis) {
    const QStringList p = opis.split('|');
    if (p.size() < 4) return std::nullopt;
    Column c;
    c.name = p[0];
    c.type = Typ(p[1].toInt());
    c.size = p[2].toInt();
    c.allowEmpty = p[3] == QLatin1String("1");
    c.zeroDefault = p.value(4) == QLatin1String("1");
    return c;
}

}  // namespace

QString Database::columnSql(const Column& c) const {
    const bool serwer = silnik() == Silnik::PostgreSQL;
    const QString n = serwer ? q(c.name) : qDokladnie(c.name);
    QString s = n + ' ' + (serwer ? typSerwera(c) : typeSql(c));
    if (c.zeroDefault) s += QStringLiteral(" DEFAULT 0");
    auto constraint = [&](const QString& kind, const QString& expr) {
        s += QStringLiteral(" CONSTRAINT %1 CHECK(%2)").arg(qDokladnie(kind + '_' + c.name), expr);
    };
    auto range = [&](qint64 lo, qint64 hi) {
        if (!serwer) constraint(QStringLiteral("typ"), QStringLiteral("typeof(%1) IN ('integer','null')").arg(n));
        constraint(QStringLiteral("rng"), QStringLiteral("%1 BETWEEN %2 AND %3").arg(n).arg(lo).arg(hi));
    };
    switch (c.type) {
    case Typ::Text:
        if (serwer) {
            s += QStringLiteral(" COLLATE ") + KolacjaSerwera;
        } else {
            s += QStringLiteral(" COLLATE PL");
            constraint(QStringLiteral("len"), QStringLiteral("length(%1) <= %2").arg(n).arg(c.size > 0 ? c.size : 255));
        }
        if (!c.allowEmpty) constraint(QStringLiteral("nzl"), QStringLiteral("%1 <> ''").arg(n));
        break;
    case Typ::Memo:
        s += serwer ? QStringLiteral(" COLLATE ") + KolacjaSerwera : QStringLiteral(" COLLATE PL");
        if (!c.allowEmpty) constraint(QStringLiteral("nzl"), QStringLiteral("%1 <> ''").arg(n));
        break;
    case Typ::Byte: range(0, 255); break;
    case Typ::Integer: range(-32768, 32767); break;
    case Typ::Long:
        if (!serwer) range(-2147483648LL, 2147483647LL);
        break;
    default: break;
    }
    return s;
}

namespace {

const QString TabeleSerwera = QStringLiteral(
    "SELECT c.relname, obj_description(c.oid, 'pg_class') AS opis FROM pg_class c "
    "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = current_schema() AND c.relkind = 'r'");

}  // namespace

QStringList Database::tables() const {
    QStringList r;
    if (silnik() == Silnik::PostgreSQL) {
        for (const Row& row : select(TabeleSerwera)) {
            const QString opis = row.text(QStringLiteral("opis"));
            r << (opis.isEmpty() ? row.text(QStringLiteral("relname")) : opis);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    for (const Row& row : select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        r << row.value(0).toString();
    return r;
}

bool Database::hasTable(const QString& name) const {
    if (silnik() == Silnik::PostgreSQL)
        return scalar(TabeleSerwera + QStringLiteral(" AND c.relname = ?"), {name.toLower()}).isValid();
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"), {name}).toInt() > 0;
}

QList<Column> Database::columns(const QString& table) const {
    if (silnik() == Silnik::PostgreSQL) {
        if (!hasTable(table))
            throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(table));
        QList<Column> r;
        const auto wiersze = select(QStringLiteral(
            "SELECT a.attname, col_description(a.attrelid, a.attnum) AS opis, format_type(a.atttypid, a.atttypmod) AS typ "
            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
            "WHERE n.nspname = current_schema() AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
            "ORDER BY a.attnum"), {table.toLower()});
        for (const Row& w : wiersze) {
            const QString nazwa = w.text(QStringLiteral("attname"));
            if (nazwa == IdSerwera) continue;
            if (auto k = zOpisu(w.text(QStringLiteral("opis")))) r << *k;
            else r << parseColumn(nazwa, w.text(QStringLiteral("typ")), QString(), QVariant());
        }
        return r;
    }
    const auto sqlRow = first(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"), {table});
    if (!sqlRow) throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(table));
    const QString tableSql = sqlRow->value(0).toString();
    QList<Column> r;
    for (const Row& row : select(QStringLiteral("PRAGMA table_info(%1)").arg(q(table))))
        r << parseColumn(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("type")).toString(), tableSql,
                         row.value(QStringLiteral("dflt_value")));
    return r;
}

std::optional<Column> Database::column(const QString& table, const QString& name) const {
    for (const Column& c : columns(table))
        if (c.name == name) return c;
    return std::nullopt;
}

void Database::createTable(const Table& t) const {
    QStringList cols;
    if (silnik() == Silnik::PostgreSQL) {
        cols << IdSerwera + QStringLiteral(" BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
        for (const Column& c : t.columns) cols << columnSql(c);
        // The table and its descriptions go to the server as one text: one round trip instead
        // of one (and a savepoint's two more) for each column.
        QStringList zdania{QStringLiteral("CREATE TABLE %1 (%2)").arg(q(t.name), cols.join(QStringLiteral(", "))),
                           QStringLiteral("COMMENT ON TABLE %1 IS %2").arg(q(t.name), literal(t.name))};
        for (const Column& c : t.columns)
            zdania << QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3").arg(q(t.name), q(c.name), literal(opisKolumny(c)));
        transaction([&] { exec(zdania.join(QStringLiteral(";\n"))); });
        return;
    }
    for (const Column& c : t.columns) cols << columnSql(c);
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(qDokladnie(t.name), cols.join(QStringLiteral(", "))));
}

void Database::addColumn(const QString& table, const Column& c) const {
    if (!hasTable(table)) throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(table));
    if (silnik() == Silnik::PostgreSQL) {
        transaction([&] {
            exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(q(table), columnSql(c)));
            exec(QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3").arg(q(table), q(c.name), literal(opisKolumny(c))));
        });
        return;
    }
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(q(table), columnSql(c)));
}

void Database::dropColumn(const QString& table, const QString& name) const {
    if (!column(table, name)) throw Blad(nr::BrakKolumnySchematu, QStringLiteral("Brak pola '%1' w tabeli %2.").arg(name, table));
    exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(q(table), q(name)));
}

void Database::renameColumn(const QString& table, const QString& from, const QString& to) const {
    const auto c = column(table, from);
    if (!c) throw Blad(nr::BrakKolumnySchematu, QStringLiteral("Brak pola '%1' w tabeli %2.").arg(from, table));
    if (silnik() == Silnik::PostgreSQL) {
        Column nowa = *c;
        nowa.name = to;
        transaction([&] {
            if (from.compare(to, Qt::CaseInsensitive) != 0)
                exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(q(table), q(from), q(to)));
            exec(QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3").arg(q(table), q(to), literal(opisKolumny(nowa))));
        });
        return;
    }
    exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(q(table), q(from), qDokladnie(to)));
}

void Database::dropTable(const QString& table) const { exec(QStringLiteral("DROP TABLE %1").arg(q(table))); }

void Database::renameTable(const QString& from, const QString& to) const {
    if (silnik() == Silnik::PostgreSQL) {
        transaction([&] {
            if (from.compare(to, Qt::CaseInsensitive) != 0)
                exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(from), q(to)));
            exec(QStringLiteral("COMMENT ON TABLE %1 IS %2").arg(q(to), literal(to)));
        });
        return;
    }
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(from), qDokladnie(to)));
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
