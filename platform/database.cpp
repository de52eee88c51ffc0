#include "platform/database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <sqlite3.h>

namespace tavrel::sql {

// ---------------------------------------------------------------- Polish comparison

namespace {

// Weight of one character: letter case folded, each Polish letter right after its base
// letter (Ż after Ź).
inline uint weight(QChar ch) {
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
    const QString a = QString::fromUtf8(static_cast<const char*>(s1), n1);
    const QString b = QString::fromUtf8(static_cast<const char*>(s2), n2);
    return comparePolish(a, b);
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

int busyTimeoutMs = 3000;
std::atomic<int> connectionCounter{0};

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
        c.allowEmpty = !tableSql.contains(QStringLiteral("CHECK(%1 <> '')").arg(Database::q(name)));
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
    QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return;
    sqlite3* h = *static_cast<sqlite3* const*>(v.constData());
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

QVariant Row::value(const QString& name) const {
    const int i = rec.indexOf(name);
    if (i < 0) throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(name));
    return rec.value(i);
}

QString Row::text(const QString& name) const {
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

// ---------------------------------------------------------------- connection

struct Database::Conn {
    QString name;
    QString path;
    mutable int depth = 0;
    ~Conn() {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isValid()) db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

namespace {


QSqlDatabase openConnection(const QString& name, const QString& path, bool readOnly = false) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs) +
                         (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    return db;
}

}  // namespace

Database Database::open(const QString& path, bool readOnly) {
    const QFileInfo fi(path);
    if (path.trimmed().isEmpty() || fi.isDir() || !fi.absoluteDir().exists())
        throw Blad(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(path));
    if (!fi.exists())
        throw Blad(nr::BrakPliku, QStringLiteral("Nie można odnaleźć pliku '%1'.").arg(path));
    if (!fi.isReadable() || (!readOnly && !fi.isWritable()))
        throw Blad(nr::PlikZajety, QStringLiteral("Nie można otworzyć pliku '%1': brak uprawnień lub plik jest w użyciu.").arg(path));
    Database d;
    d.c = std::make_shared<Conn>();
    d.c->name = QStringLiteral("tavrel_%1").arg(++connectionCounter);
    d.c->path = fi.absoluteFilePath();
    QSqlDatabase db = openConnection(d.c->name, d.c->path, readOnly);
    if (!db.open()) throw mapError(db.lastError(), path);
    registerFunctions(db);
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
    const QFileInfo fi(path);
    if (path.trimmed().isEmpty() || !fi.absoluteDir().exists())
        throw Blad(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(path));
    if (fi.exists()) throw Blad(3204, QStringLiteral("Baza danych już istnieje: %1").arg(path));
    Database d;
    d.c = std::make_shared<Conn>();
    d.c->name = QStringLiteral("tavrel_%1").arg(++connectionCounter);
    d.c->path = fi.absoluteFilePath();
    QSqlDatabase db = openConnection(d.c->name, d.c->path);
    if (!db.open()) throw mapError(db.lastError(), path);
    registerFunctions(db);
    d.exec(QStringLiteral("PRAGMA user_version = 1"));  // writes the file's header now
    return d;
}

void Database::setBusyTimeoutMs(int ms) { busyTimeoutMs = ms; }

bool Database::isOpen() const { return c && QSqlDatabase::database(c->name, false).isOpen(); }
QString Database::path() const { return c ? c->path : QString(); }
void Database::close() { c.reset(); }
QSqlDatabase Database::qt() const { return c ? QSqlDatabase::database(c->name, false) : QSqlDatabase(); }
QString Database::connectionName() const { return c ? c->name : QString(); }

QString Database::q(const QString& name) {
    QString n = name;
    n.replace('"', QLatin1String("\"\""));
    return '"' + n + '"';
}

Silnik Database::silnik() const { return Silnik::SQLite; }

QString Database::id() const { return QStringLiteral("rowid"); }

QString Database::containsText(const QString& col) const {
    return QStringLiteral("instr(upper(%1), upper(?)) > 0").arg(col);
}

QString Database::startsWithText(const QString& col) const {
    return QStringLiteral("instr(upper(%1), upper(?)) = 1").arg(col);
}

// ---------------------------------------------------------------- errors

Blad Database::mapError(const QSqlError& e, const QString& context) {
    const QString t = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    const int code = e.nativeErrorCode().toInt() & 0xff;
    auto with = [&](int n, const QString& opis) { return Blad(n, opis); };
    static const QRegularExpression check(QStringLiteral("CHECK constraint failed: (len|rng|typ|nzl)_(.*)"));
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
    if (t.contains(QLatin1String("no such column")))
        return with(nr::BrakKolumny, QStringLiteral("Nieznana kolumna: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("has no column named")))
        return with(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(t.section(QLatin1String("named"), 1).trimmed()));
    if (t.contains(QLatin1String("no such table")))
        return with(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("duplicate column name")))
        return with(nr::PoleDwaRazy, QStringLiteral("Nie można zdefiniować pola więcej niż raz: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("already exists")))
        return with(nr::TabelaIstnieje, QStringLiteral("Tabela już istnieje: %1").arg(t));
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || t.contains(QLatin1String("locked")))
        return with(nr::Zablokowany, QStringLiteral("Baza danych jest zablokowana przez innego użytkownika%1.").arg(context.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(context)));
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || t.contains(QLatin1String("not a database")) || t.contains(QLatin1String("malformed")))
        return with(nr::NieznanyFormat, QStringLiteral("Nierozpoznany format bazy danych%1.").arg(context.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(context)));
    if (code == SQLITE_READONLY)
        return with(nr::PlikZajety, QStringLiteral("Baza danych jest tylko do odczytu%1.").arg(context.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(context)));
    if (code == SQLITE_CANTOPEN || t.contains(QLatin1String("unable to open")))
        return with(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(context));
    if (t.contains(QLatin1String("syntax error")))
        return with(nr::Skladnia, QStringLiteral("Błąd składni: %1").arg(t));
    return with(nr::Inny, t);
}

// ---------------------------------------------------------------- statements

namespace {

QSqlQuery run(const Database& d, const QString& sql, const QVariantList& params) {
    if (!d.isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    QSqlQuery q(d.qt());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw Database::mapError(q.lastError(), d.path());
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) throw Database::mapError(q.lastError(), d.path());
    return q;
}

}  // namespace

QList<Row> Database::select(const QString& sql, const QVariantList& params) const {
    QSqlQuery q = run(*this, sql, params);
    QList<Row> rows;
    while (q.next()) rows.append(Row(q.record()));
    return rows;
}

std::optional<Row> Database::first(const QString& sql, const QVariantList& params) const {
    QSqlQuery q = run(*this, sql, params);
    if (q.next()) return Row(q.record());
    return std::nullopt;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const {
    QSqlQuery q = run(*this, sql, params);
    return q.next() ? q.value(0) : QVariant();
}

int Database::exec(const QString& sql, const QVariantList& params) const {
    QSqlQuery q = run(*this, sql, params);
    return q.numRowsAffected();
}

qint64 Database::insert(const QString& table, const QVariantMap& values) const {
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        cols << q(it.key());
        marks << QStringLiteral("?");
        params << it.value();
    }
    QSqlQuery r = run(*this, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(q(table), cols.join(','), marks.join(',')), params);
    return r.lastInsertId().toLongLong();
}

int Database::update(const QString& table, qint64 rowId, const QVariantMap& values) const {
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << q(it.key()) + QStringLiteral(" = ?");
        params << it.value();
    }
    params << rowId;
    return exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(q(table), sets.join(',')), params);
}

void Database::transaction(const std::function<void()>& work) const {
    if (!isOpen()) throw Blad(nr::Inny, QStringLiteral("Baza danych nie jest otwarta."));
    const int level = c->depth;
    const QString sp = QStringLiteral("tavrel_sp%1").arg(level);
    exec(level == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + sp);
    ++c->depth;
    try {
        work();
    } catch (...) {
        --c->depth;
        try {
            if (level == 0) exec(QStringLiteral("ROLLBACK"));
            else {
                exec(QStringLiteral("ROLLBACK TO ") + sp);
                exec(QStringLiteral("RELEASE ") + sp);
            }
        } catch (...) {
        }
        throw;
    }
    --c->depth;
    exec(level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + sp);
}

// ---------------------------------------------------------------- schema

QString Database::columnSql(const Column& c) {
    const QString n = q(c.name);
    QString s = n + ' ' + typeSql(c);
    if (c.zeroDefault) s += QStringLiteral(" DEFAULT 0");
    auto constraint = [&](const QString& kind, const QString& expr) {
        s += QStringLiteral(" CONSTRAINT %1 CHECK(%2)").arg(q(kind + '_' + c.name), expr);
    };
    auto range = [&](qint64 lo, qint64 hi) {
        constraint(QStringLiteral("typ"), QStringLiteral("typeof(%1) IN ('integer','null')").arg(n));
        constraint(QStringLiteral("rng"), QStringLiteral("%1 BETWEEN %2 AND %3").arg(n).arg(lo).arg(hi));
    };
    switch (c.type) {
    case Typ::Text:
        s += QStringLiteral(" COLLATE PL");
        constraint(QStringLiteral("len"), QStringLiteral("length(%1) <= %2").arg(n).arg(c.size > 0 ? c.size : 255));
        if (!c.allowEmpty) constraint(QStringLiteral("nzl"), QStringLiteral("%1 <> ''").arg(n));
        break;
    case Typ::Memo:
        s += QStringLiteral(" COLLATE PL");
        if (!c.allowEmpty) constraint(QStringLiteral("nzl"), QStringLiteral("%1 <> ''").arg(n));
        break;
    case Typ::Byte: range(0, 255); break;
    case Typ::Integer: range(-32768, 32767); break;
    case Typ::Long: range(-2147483648LL, 2147483647LL); break;
    default: break;
    }
    return s;
}

QStringList Database::tables() const {
    QStringList r;
    for (const Row& row : select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        r << row.value(0).toString();
    return r;
}

bool Database::hasTable(const QString& name) const {
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"), {name}).toInt() > 0;
}

QList<Column> Database::columns(const QString& table) const {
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
    for (const Column& c : t.columns) cols << columnSql(c);
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(q(t.name), cols.join(QStringLiteral(", "))));
}

void Database::addColumn(const QString& table, const Column& c) const {
    if (!hasTable(table)) throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(table));
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(q(table), columnSql(c)));
}

void Database::dropColumn(const QString& table, const QString& name) const {
    if (!column(table, name)) throw Blad(nr::BrakKolumnySchematu, QStringLiteral("Brak pola '%1' w tabeli %2.").arg(name, table));
    exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(q(table), q(name)));
}

void Database::renameColumn(const QString& table, const QString& from, const QString& to) const {
    if (!column(table, from)) throw Blad(nr::BrakKolumnySchematu, QStringLiteral("Brak pola '%1' w tabeli %2.").arg(from, table));
    exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(q(table), q(from), q(to)));
}

void Database::dropTable(const QString& table) const { exec(QStringLiteral("DROP TABLE %1").arg(q(table))); }

void Database::compactInto(const QString& path) const {
    QString p = path;
    p.replace('\'', QLatin1String("''"));
    exec(QStringLiteral("VACUUM INTO '%1'").arg(p));
}

}  // namespace tavrel::sql
