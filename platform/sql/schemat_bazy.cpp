// The schema of a database: its tables and their columns, declared as each engine keeps
// a column's kind, size and checks, read back, made, changed and dropped.
#include "platform/sql/database.h"

#include "platform/sql/kolacja_polska.h"
#include "platform/sql/polecenia_serwera_p.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace tavrel::sql {

namespace {

// A name quoted as it is to be kept (declarations on SQLite, constraint names).
QString qDokladnie(const QString& name) {
    QString n = name;
    // A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
    n.replace('"', QLatin1String("\"\""));
    return '"' + n + '"';
}

// These words are the ones parseColumn looks for when the table is read back, so the two change
// together: Typ::Integer is written SMALLINT and read as Typ::Integer, while Typ::Long is written
// INTEGER.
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
    // Reached only by a value that is none of the kinds above, which the casts from stored numbers
    // in zOpisu can produce.
    return QStringLiteral("LONGTEXT");
}

// Reads a column back from its declared type: exact names first, then looser matches on part of
// the word, and Memo for whatever is left. It serves SQLite's columns, and those server columns
// whose description zOpisu cannot read; the latter pass no table text and no default.
Column parseColumn(const QString& name, const QString& declared, const QString& tableSql, const QVariant& dflt) {
    Column c;
    c.name = name;
    // Only a default whose text is a bare 0 counts; no default, or one written as 0.0 or '0',
    // leaves the flag false.
    c.zeroDefault = !dflt.isNull() && dflt.toString().trimmed() == QLatin1String("0");
    const QString t = declared.trimmed().toUpper();
    // Anchored at the start only, so VARCHAR(50) gives Text of size 50 whatever follows the
    // bracket. A type without a length in brackets goes on to the comparisons below.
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
        // A text type whose length was not read above gets the same 255 that typeSql writes for a
        // column without a size. The INT test comes earlier, so BIGINT has already become Long by
        // here.
        c.type = Typ::Text;
        c.size = 255;
    } else if (t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA"))) c.type = Typ::Double;
    else c.type = Typ::Memo;
    if (c.type == Typ::Text || c.type == Typ::Memo) {
        // The refusal of empty text is found by its exact wording in the CREATE TABLE text, for
        // example CHECK("Nazwa" <> ''). columnSql writes that wording; changing a space or the
        // quoting there alone would make such columns read back as allowing empty text.
        c.allowEmpty = !tableSql.contains(QStringLiteral("CHECK(%1 <> '')").arg(qDokladnie(name)));
    }
    return c;
}

// Several kinds share one server type: Boolean and Byte are both SMALLINT, Integer and Long both
// INTEGER. The type alone therefore cannot give the kind back, which is why opisKolumny stores it
// in the column's comment.
QString typSerwera(const Column& c) {
    switch (c.type) {
    // A number rather than the server's BOOLEAN, because wartoscSerwera writes true and false as 1
    // and 0.
    case Typ::Boolean: return QStringLiteral("SMALLINT");
    case Typ::Byte: return QStringLiteral("SMALLINT");
    case Typ::Integer: return QStringLiteral("INTEGER");
    case Typ::Long: return QStringLiteral("INTEGER");
    case Typ::Currency: return QStringLiteral("NUMERIC(19,4)");
    case Typ::Single: return QStringLiteral("REAL");
    case Typ::Double: return QStringLiteral("DOUBLE PRECISION");
    // Whole seconds, matching the form in which wartoscSerwera writes a date with its time.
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
    // A Text column Nazwa of size 50 that refuses empty text and has no zero default gives Nazwa,
    // the kind's number, 50, 0, 0. The kind is kept as its enumerator's number, so renumbering Typ
    // would change the meaning of descriptions already stored in databases.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(c.name)
        .arg(int(c.type))
        .arg(c.size)
        .arg(c.allowEmpty ? 1 : 0)
        .arg(c.zeroDefault ? 1 : 0);
}

// The reverse of opisKolumny. A missing description, or one with fewer than four parts, gives
// nothing, and columns() then falls back to the server's own type.
std::optional<Column> zOpisu(const QString& opis) {
    const QStringList p = opis.split('|');
    if (p.size() < 4) return std::nullopt;
    Column c;
    c.name = p[0];
    c.type = Typ(p[1].toInt());
    c.size = p[2].toInt();
    c.allowEmpty = p[3] == QLatin1String("1");
    // A description of only four parts has no fifth value; it reads as no zero default.
    c.zeroDefault = p.value(4) == QLatin1String("1");
    return c;
}

}  // namespace

// Builds one column's declaration for both CREATE TABLE and ADD COLUMN: name, type, default, then
// collation and checks. The checks supply the limits that the engine's type does not enforce by
// itself.
QString Database::columnSql(const Column& c) const {
    const bool serwer = silnik() == Silnik::PostgreSQL;
    const QString n = serwer ? q(c.name) : qDokladnie(c.name);
    QString s = n + ' ' + (serwer ? typSerwera(c) : typeSql(c));
    if (c.zeroDefault) s += QStringLiteral(" DEFAULT 0");
    // Each check is named after its purpose and its column, so a range check on Wiek is called
    // "rng_Wiek" and several checks on one column do not clash.
    auto constraint = [&](const QString& kind, const QString& expr) {
        s += QStringLiteral(" CONSTRAINT %1 CHECK(%2)").arg(qDokladnie(kind + '_' + c.name), expr);
    };
    auto range = [&](qint64 lo, qint64 hi) {
        // SQLite's column type is only a preference, and text such as 'abc' would be stored in a
        // SMALLINT column. The typeof check refuses it; 'null' is listed so that a field may stay
        // unfilled.
        if (!serwer) constraint(QStringLiteral("typ"), QStringLiteral("typeof(%1) IN ('integer','null')").arg(n));
        // Both ends are included. Null passes, since a check refuses a row only when its result is
        // false.
        constraint(QStringLiteral("rng"), QStringLiteral("%1 BETWEEN %2 AND %3").arg(n).arg(lo).arg(hi));
    };
    switch (c.type) {
    case Typ::Text:
        if (serwer) {
            s += QStringLiteral(" COLLATE ") + KolacjaSerwera;
        } else {
            s += QStringLiteral(" COLLATE PL");
            // The server enforces the length in VARCHAR(n) itself, but SQLite ignores it, so the
            // check does the work there. The fallback of 255 has to agree with the one in typeSql,
            // or the size read back would differ from the size enforced.
            constraint(QStringLiteral("len"), QStringLiteral("length(%1) <= %2").arg(n).arg(c.size > 0 ? c.size : 255));
        }
        // This refuses the empty text only; Null still passes.
        if (!c.allowEmpty) constraint(QStringLiteral("nzl"), QStringLiteral("%1 <> ''").arg(n));
        break;
    case Typ::Memo:
        s += serwer ? QStringLiteral(" COLLATE ") + KolacjaSerwera : QStringLiteral(" COLLATE PL");
        if (!c.allowEmpty) constraint(QStringLiteral("nzl"), QStringLiteral("%1 <> ''").arg(n));
        break;
    // The server keeps a Byte in a SMALLINT, which would also take -1 or 300, so the range is
    // checked on both engines.
    case Typ::Byte: range(0, 255); break;
    case Typ::Integer: range(-32768, 32767); break;
    case Typ::Long:
        // The server's INTEGER has exactly this range already. SQLite stores integers of up to 64
        // bits and needs the check.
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

// The table of the name in the current schema (no row when there is none). The server plans
// every statement anew, and these are asked for with every table opened or made: the
// table's number is one look-up in its index, its columns' descriptions a join rather than
// a function called (and planned) for each column, which halves their time on the server.
const QString TabelaSerwera = QStringLiteral(
    "SELECT c.oid FROM pg_class c WHERE c.relnamespace = (SELECT n.oid FROM pg_namespace n WHERE n.nspname = current_schema()) "
    "AND c.relkind = 'r' AND c.relname = ?");

}  // namespace

QStringList Database::tables() const {
    QStringList r;
    if (silnik() == Silnik::PostgreSQL) {
        for (const Row& row : select(TabeleSerwera)) {
            const QString opis = row.text(QStringLiteral("opis"));
            // The description holds the name as it was declared, which the server's own name may
            // not; a table without a description is listed under its server name.
            r << (opis.isEmpty() ? row.text(QStringLiteral("relname")) : opis);
        }
        // Sorted here because the query gives no order and the names come from two sources.
        std::sort(r.begin(), r.end());
        return r;
    }
    for (const Row& row : select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        r << row.value(0).toString();
    return r;
}

bool Database::hasTable(const QString& name) const {
    if (silnik() == Silnik::PostgreSQL)
        return scalar(TabelaSerwera, {name.toLower()}).isValid();
    // The count gives a row even when nothing matches, so the test is on its value. NOCASE folds
    // only the letters A to Z.
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"), {name}).toInt() > 0;
}

QList<Column> Database::columns(const QString& table) const {
    if (silnik() == Silnik::PostgreSQL) {
        // One round trip for a table that is there: a table with no column at all is asked
        // for on its own.
        QList<Column> r;
        // Numbers above zero leave out the server's system columns, and attisdropped leaves out
        // dropped columns, whose catalogue rows remain. The left join keeps a column that has no
        // description. The only value bound is the table's name, inside the nested query.
        const auto wiersze = select(QStringLiteral(
            "SELECT a.attname, d.description AS opis, format_type(a.atttypid, a.atttypmod) AS typ FROM pg_attribute a "
            "LEFT JOIN pg_description d ON d.objoid = a.attrelid AND d.classoid = 'pg_catalog.pg_class'::regclass AND d.objsubid = a.attnum "
            "WHERE a.attrelid = (%1) AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum").arg(TabelaSerwera),
                                    {table.toLower()});
        if (wiersze.isEmpty() && !hasTable(table))
            throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(table));
        for (const Row& w : wiersze) {
            const QString nazwa = w.text(QStringLiteral("attname"));
            // The key column that createTable adds is no part of the declared table, so callers do
            // not see it.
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

// Names are compared with their case, so nazwa does not find Nazwa. A missing table throws from
// columns(); nothing is returned only when the table exists without that column.
std::optional<Column> Database::column(const QString& table, const QString& name) const {
    for (const Column& c : columns(table))
        if (c.name == name) return c;
    return std::nullopt;
}

void Database::createTable(const Table& t) const {
    QStringList cols;
    if (silnik() == Silnik::PostgreSQL) {
        // BY DEFAULT lets an insert supply its own number for the key; otherwise the server gives
        // the next one.
        cols << IdSerwera + QStringLiteral(" BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
        for (const Column& c : t.columns) cols << columnSql(c);
        // The table and its descriptions go to the server as one text: one round trip instead
        // of one (and a savepoint's two more) for each column.
        QStringList zdania{QStringLiteral("CREATE TABLE %1 (%2)").arg(q(t.name), cols.join(QStringLiteral(", "))),
                           QStringLiteral("COMMENT ON TABLE %1 IS %2").arg(q(t.name), literal(t.name))};
        for (const Column& c : t.columns)
            zdania << QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3").arg(q(t.name), q(c.name), literal(opisKolumny(c)));
        // The table comes first in the text, as its comments refer to it. One transaction means
        // that a failed comment leaves no table whose kinds cannot be read back.
        transaction([&] { exec(zdania.join(QStringLiteral(";\n"))); });
        return;
    }
    for (const Column& c : t.columns) cols << columnSql(c);
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(qDokladnie(t.name), cols.join(QStringLiteral(", "))));
}

void Database::addColumn(const QString& table, const Column& c) const {
    if (!hasTable(table)) throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(table));
    if (silnik() == Silnik::PostgreSQL) {
        // The column and its description are made together. Without the description a Byte, stored
        // as smallint, would be read back by parseColumn as Typ::Integer.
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
    // The checks go with the column because columnSql attaches them to it; SQLite refuses to drop
    // a column that a table-level check uses.
    exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(q(table), q(name)));
}

void Database::renameColumn(const QString& table, const QString& from, const QString& to) const {
    const auto c = column(table, from);
    if (!c) throw Blad(nr::BrakKolumnySchematu, QStringLiteral("Brak pola '%1' w tabeli %2.").arg(from, table));
    if (silnik() == Silnik::PostgreSQL) {
        // The description is written again whole, so the kind, size and flags are carried over
        // from the old one with only the name replaced.
        Column nowa = *c;
        nowa.name = to;
        // When only the case differs, as from Nazwa to NAZWA, the server's column is not renamed;
        // the new description alone makes columns() report NAZWA.
        transaction([&] {
            if (from.compare(to, Qt::CaseInsensitive) != 0)
                exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(q(table), q(from), q(to)));
            exec(QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3").arg(q(table), q(to), literal(opisKolumny(nowa))));
        });
        return;
    }
    // SQLite also rewrites the column's name inside its checks, so parseColumn still finds the
    // empty-text check under the new name. The names of the checks keep the old one, but nothing
    // here looks them up.
    exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(q(table), q(from), qDokladnie(to)));
}

void Database::dropTable(const QString& table) const { exec(QStringLiteral("DROP TABLE %1").arg(q(table))); }

void Database::renameTable(const QString& from, const QString& to) const {
    if (silnik() == Silnik::PostgreSQL) {
        // As with columns, a change of case alone touches only the description, which is where
        // tables() takes the name from. The comment follows the rename because it addresses the
        // table by its new name.
        transaction([&] {
            if (from.compare(to, Qt::CaseInsensitive) != 0)
                exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(from), q(to)));
            exec(QStringLiteral("COMMENT ON TABLE %1 IS %2").arg(q(to), literal(to)));
        });
        return;
    }
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(from), qDokladnie(to)));
}

}  // namespace tavrel::sql
