#include "support/serwer.h"
#include "support/straznik_okien.h"

#include "platform/errors.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <map>
#include <set>

namespace tavrel::test {

namespace {

bool wlaczony = false;
bool wlasna = false;
QString bazaTestu;

// The program's own rule of what is shared, with the tests' shared folder the whole disk:
// fixtures make shared databases in folders of their own, and the working database and its
// copies stay local by the program's decision.
bool wspolnaWTestach(const QString& p) { return sql::wspolnaWFolderze(p, QDir::rootPath()); }

// A connection to a database of the server, for making and dropping this process's own
// database (on the maintenance database) and for clearing it between fixtures. The one to
// this process's database stays open: a fixture's fresh start is one round trip then, not a
// new server process.
QString nazwaPolaczenia(const QString& baza) { return QStringLiteral("tavrel_test_admin_") + baza; }

void zamknijPolaczenie(const QString& baza) {
    const QString nazwa = nazwaPolaczenia(baza);
    if (!QSqlDatabase::contains(nazwa)) return;
    QSqlDatabase::database(nazwa, false).close();
    QSqlDatabase::removeDatabase(nazwa);
}

template <typename F>
bool naSerwerzeGlownym(const QString& baza, F&& f, bool zostaw = false) {
    // (the test's own statements on the server, run from a hook of the program's too: not the
    // program's holding of its thread)
    const WlasnaPracaTestu wlasna;
    const QString nazwa = nazwaPolaczenia(baza);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::contains(nazwa) ? QSqlDatabase::database(nazwa, false)
                                                        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazwa);
        db.setHostName(qEnvironmentVariable("TAVREL_TEST_PG_HOST"));
        db.setPort(qEnvironmentVariableIntValue("TAVREL_TEST_PG_PORT"));
        db.setDatabaseName(baza);
        db.setUserName(qEnvironmentVariable("TAVREL_TEST_PG_USER", QStringLiteral("tavrel")));
        const bool otwarta = db.isOpen();
        if (otwarta || db.open()) {
            QSqlQuery q(db);
            if (!otwarta) q.exec(QStringLiteral("SET client_min_messages = warning"));
            ok = f(q);
            if (!ok) std::fprintf(stderr, "server: %s\n", qPrintable(q.lastError().text()));
        } else {
            std::fprintf(stderr, "server: %s\n", qPrintable(db.lastError().text()));
        }
    }
    if (!zostaw || !ok) zamknijPolaczenie(baza);
    return ok;
}

// A child process of a test works in its parent's database: each process's spares are its own.
QString zapasDla(const QString& schemat) {
    return QStringLiteral("tavrel_test_zapas_%1_%2").arg(QCoreApplication::applicationPid()).arg(schemat);
}

// Everything of a schema that makes its layout, told without the schema's own name: each
// relation's kind and, for a table, its description, columns (the dropped ones too, with
// their types, defaults, identity and descriptions), indexes, constraints, triggers and its
// sequences' settings; and how many functions and types the schema has. Two schemas are
// alike where their rows are. A default is compared as the server stores it, less the
// places in the statement it was read from, rather than told back as text (pg_get_expr),
// which has the server read each one again.
const char* const UkladSchematu = R"(
SELECT c.relname, c.relkind::text || CASE WHEN c.relkind <> 'r' THEN '' ELSE md5(concat_ws('|',
  c.relpersistence, c.reloptions::text, obj_description(c.oid, 'pg_class'),
  (SELECT string_agg(concat_ws(',', a.attnum, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull,
            a.attidentity, a.attgenerated, a.attisdropped, a.attcollation,
            regexp_replace(d.adbin::text, ' :location -?[0-9]+', '', 'g'),
            col_description(c.oid, a.attnum)), ';' ORDER BY a.attnum)
     FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
     WHERE a.attrelid = c.oid AND a.attnum > 0),
  (SELECT string_agg(concat_ws(',', i.relname, x.indisunique, x.indisprimary, x.indkey::text, x.indclass::text,
            x.indoption::text, pg_get_expr(x.indexprs, x.indrelid), pg_get_expr(x.indpred, x.indrelid)), ';' ORDER BY i.relname)
     FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid WHERE x.indrelid = c.oid),
  (SELECT string_agg(concat_ws(',', k.conname, k.contype, pg_get_constraintdef(k.oid)), ';' ORDER BY k.conname)
     FROM pg_constraint k WHERE k.conrelid = c.oid),
  (SELECT string_agg(t.tgname, ';' ORDER BY t.tgname) FROM pg_trigger t WHERE t.tgrelid = c.oid),
  (SELECT string_agg(concat_ws(',', s.relname, q.seqtypid, q.seqstart, q.seqincrement, q.seqmax, q.seqmin, q.seqcache,
            q.seqcycle), ';' ORDER BY s.relname)
     FROM pg_depend p JOIN pg_class s ON s.oid = p.objid AND s.relkind = 'S' JOIN pg_sequence q ON q.seqrelid = s.oid
     WHERE p.classid = 'pg_class'::regclass AND p.refobjid = c.oid))) END
FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = :schemat
UNION ALL
SELECT '', (SELECT count(*) FROM pg_proc WHERE pronamespace = n.oid) || ',' ||
           (SELECT count(*) FROM pg_type WHERE typnamespace = n.oid AND typrelid = 0 AND typelem = 0)
FROM pg_namespace n WHERE n.nspname = :schemat)";

using Uklad = std::map<QString, QString>;  // relation → its layout

// A schema kept aside between cases: its fresh layout, and the schema its changed tables are
// copied from (made when first needed: a process that takes no spare never makes it).
struct Zachowany {
    Uklad uklad;
    std::function<QString()> zrob;
    QString wzor;
    bool wzorZly = false;
    // The layouts of spares that came out as the fresh schema when brought back.
    std::set<Uklad> naprawiane;
};
QHash<QString, Zachowany> zachowane;

std::optional<Uklad> ukladSchematu(QSqlQuery& q, const QString& schemat) {
    q.prepare(QString::fromLatin1(UkladSchematu).replace(QLatin1String(":schemat"), QLatin1String("?")));
    q.addBindValue(schemat);
    q.addBindValue(schemat);
    if (!q.exec()) return std::nullopt;
    Uklad u;
    while (q.next()) u[q.value(0).toString()] = q.value(1).toString();
    return u;
}

QString nazwaSql(const QString& nazwa) { return sql::Database::q(nazwa); }
QString tekstSql(QString t) { return u'\'' + t.replace(u'\'', QLatin1String("''")) + u'\''; }

// The pattern of a kept schema, made and checked the first time; empty when it is not as
// the fresh schema was.
QString wzorZachowanego(QSqlQuery& q, Zachowany& z) {
    if (z.wzor.isEmpty() && !z.wzorZly) {
        z.wzor = z.zrob();
        const auto u = z.wzor.isEmpty() ? std::nullopt : ukladSchematu(q, z.wzor);
        z.wzorZly = !u || *u != z.uklad;
    }
    return z.wzorZly ? QString() : z.wzor;
}

// Brings the spare to its pattern's layout and rows (the pattern has none): a table changed
// or added since is made again from the pattern's, every row is deleted and every sequence
// starts again. `byl` is the spare's layout before.
bool naprawZapas(QSqlQuery& q, const QString& zapas, Zachowany& z, Uklad& byl) {
    const Uklad& ma = z.uklad;
    const auto mamy = ukladSchematu(q, zapas);
    if (!mamy || mamy->empty()) return false;
    byl = *mamy;
    QStringList zdania;
    for (const auto& [nazwa, uklad] : *mamy) {
        if (nazwa.isEmpty() || !uklad.startsWith(u'r')) continue;
        const auto w = ma.find(nazwa);
        zdania << (w == ma.end() || w->second != uklad ? QStringLiteral("DROP TABLE %1.%2 CASCADE")
                                                       : QStringLiteral("DELETE FROM %1.%2"))
                      .arg(nazwaSql(zapas), nazwaSql(nazwa));
    }
    for (const auto& [nazwa, uklad] : ma) {
        if (nazwa.isEmpty() || !uklad.startsWith(u'r')) continue;
        if (const auto m = mamy->find(nazwa); m != mamy->end() && m->second == uklad) continue;
        const QString wzor = wzorZachowanego(q, z);
        if (wzor.isEmpty()) return false;
        // LIKE copies the columns' descriptions, not the table's.
        zdania << QStringLiteral("CREATE TABLE %1.%2 (LIKE %3.%2 INCLUDING ALL)")
                      .arg(nazwaSql(zapas), nazwaSql(nazwa), nazwaSql(wzor))
               << QStringLiteral("DO $o$ BEGIN EXECUTE format('COMMENT ON TABLE %I.%I IS %L', %1, %2, "
                                 "obj_description(format('%I.%I', %3, %2)::regclass, 'pg_class')); END $o$")
                      .arg(tekstSql(zapas), tekstSql(nazwa), tekstSql(wzor));
    }
    zdania << QStringLiteral("SELECT count(setval(s.oid, q.seqstart, false)) FROM pg_sequence q JOIN pg_class s "
                             "ON s.oid = q.seqrelid WHERE s.relnamespace = %1::regnamespace")
                  .arg(tekstSql(zapas));
    return q.exec(QStringLiteral("BEGIN;\n") + zdania.join(QStringLiteral(";\n")) + QStringLiteral(";\nCOMMIT"));
}

// The spare of `schemat` taken when it can be made as the fresh schema was.
bool wezZapas(QSqlQuery& q, const QString& schemat, Zachowany& z, const QString& zapas) {
    if (!q.exec(QStringLiteral("SELECT to_regnamespace(%1) IS NULL AND to_regnamespace(%2) IS NOT NULL")
                    .arg(tekstSql(nazwaSql(schemat)), tekstSql(nazwaSql(zapas)))) ||
        !q.next() || !q.value(0).toBool())
        return false;
    // Given its name only when it came out as its pattern; otherwise it is dropped.
    // (the same statements on the same layout make the same layout again: a spare found as
    // one that came out as its pattern before, or as the pattern already, is not looked at
    // again)
    Uklad byl;
    if (naprawZapas(q, zapas, z, byl)) {
        bool jakWzor = byl == z.uklad || z.naprawiane.count(byl) > 0;
        if (!jakWzor) {
            const auto jest = ukladSchematu(q, zapas);
            jakWzor = jest && *jest == z.uklad;
            if (jakWzor) z.naprawiane.insert(byl);
        }
        if (jakWzor) return q.exec(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(nazwaSql(zapas), nazwaSql(schemat)));
    }
    q.exec(QStringLiteral("ROLLBACK"));
    q.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(nazwaSql(zapas)));
    return false;
}

// The run's template database, and the prefix of the schemas made in it for the first
// fixture of every process.
const QString Szablon = QStringLiteral("tavrel_test_szablon");
const QString PrzedrostekSzablonu = QStringLiteral("tavrel_test_szablon_");
// An empty database left by the process whose template could not be made, so that no later
// process of the run tries again (each would hold the others behind the lock while it tried).
const QString BezSzablonu = QStringLiteral("tavrel_test_bez_szablonu");

// The run's template database there for this process to copy: made by the first process that
// asks (the others wait for it), with the program's links to it ended, as a database copied
// must have none. False when it cannot be had; the process's database is made empty then.
bool szablonSerwera(const sql::Serwer& s, const std::function<void(const QString&)>& szablon) {
    bool gotowy = false;
    naSerwerzeGlownym(QStringLiteral("postgres"), [&](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("SELECT pg_advisory_lock(hashtext('%1'))").arg(Szablon))) return false;
        const auto zwolnij =
            qScopeGuard([&] { q.exec(QStringLiteral("SELECT pg_advisory_unlock(hashtext('%1'))").arg(Szablon)); });
        if (!q.exec(QStringLiteral("SELECT datname FROM pg_database WHERE datname IN ('%1', '%2')").arg(Szablon, BezSzablonu)))
            return false;
        if (q.next()) return gotowy = q.value(0).toString() == Szablon;
        // made under a name of its own, and named the template only when whole
        const QString robocza = PrzedrostekSzablonu + QString::number(QCoreApplication::applicationPid());
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(robocza));
        QString blad;
        if (!q.exec(QStringLiteral("CREATE DATABASE ") + robocza)) {
            blad = q.lastError().text();
        } else {
            sql::Serwer w = s;
            w.baza = robocza;
            sql::ustawSerwer(w, wspolnaWTestach);
            const QTemporaryDir folder;
            try {
                szablon(folder.path());
            } catch (const Blad& b) {
                blad = b.opis;
            } catch (const std::exception& e) {
                blad = QString::fromLocal8Bit(e.what());
            }
            sql::ustawSerwer(std::nullopt);
        }
        if (blad.isEmpty() &&
            (!q.exec(QStringLiteral("SELECT count(pg_terminate_backend(pid, 5000)) FROM pg_stat_activity WHERE datname = '%1'")
                         .arg(robocza)) ||
             !q.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(robocza, Szablon))))
            blad = q.lastError().text();
        if (blad.isEmpty()) return gotowy = true;
        std::fprintf(stderr, "server: no template database (%s): each process makes its own databases\n", qPrintable(blad));
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(robocza));
        q.exec(QStringLiteral("CREATE DATABASE ") + BezSzablonu);
        return true;
    });
    return gotowy;
}

}  // namespace

bool przygotujSerwer(bool& pominiete, const std::function<void(const QString& folder)>& szablon) {
    pominiete = false;
    if (qEnvironmentVariable("TAVREL_TEST_SERWER") != QLatin1String("1")) return true;
    if (qEnvironmentVariableIsEmpty("TAVREL_TEST_PG_HOST")) {
        std::fprintf(stderr, "no database server was started for the tests: skipped\n");
        pominiete = true;
        return false;
    }
    // A child process of a test works in its parent's database.
    const QString rodzica = qEnvironmentVariable("TAVREL_TEST_PG_BAZA");
    bazaTestu = rodzica.isEmpty() ? QStringLiteral("t_%1").arg(QCoreApplication::applicationPid()) : rodzica;
    wlasna = rodzica.isEmpty();
    sql::Serwer s;
    s.host = qEnvironmentVariable("TAVREL_TEST_PG_HOST");
    s.port = qEnvironmentVariableIntValue("TAVREL_TEST_PG_PORT");
    s.baza = bazaTestu;
    s.uzytkownik = qEnvironmentVariable("TAVREL_TEST_PG_USER", QStringLiteral("tavrel"));
    // (only the test script's server, made for this run's build, is given one: a server of the
    // developer's own could hold the template of an earlier build)
    const bool zSzablonu = wlasna && szablon && qEnvironmentVariable("TAVREL_TEST_PG_SZABLON") == QLatin1String("1") &&
                           szablonSerwera(s, szablon);
    if (wlasna && !naSerwerzeGlownym(QStringLiteral("postgres"), [&](QSqlQuery& q) {
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + bazaTestu);
            return q.exec(QStringLiteral("CREATE DATABASE ") + bazaTestu +
                          (zSzablonu ? QStringLiteral(" TEMPLATE ") + Szablon : QString()));
        }))
        return false;
    // Every database but the working one, wherever a test makes it.
    sql::ustawSerwer(s, wspolnaWTestach);
    // Child processes of a test inherit the database.
    qputenv("TAVREL_TEST_PG_BAZA", bazaTestu.toUtf8());
    wlaczony = true;
    return true;
}

void zakonczSerwer() {
    if (!wlaczony) return;
    sql::ustawSerwer(std::nullopt);
    wlaczony = false;
    zamknijPolaczenie(bazaTestu);
    if (!wlasna) return;
    // Pooled connections still use the database: the server is asked to end them.
    naSerwerzeGlownym(QStringLiteral("postgres"), [](QSqlQuery& q) {
        return q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(bazaTestu));
    });
}

bool naSerwerze() { return wlaczony; }

QString bazaSerwera() { return wlaczony ? bazaTestu : QString(); }

void bezSerwera(const std::function<void()>& f) {
    const auto s = sql::serwer();
    sql::ustawSerwer(std::nullopt);
    try {
        f();
    } catch (...) {
        if (wlaczony) sql::ustawSerwer(s, wspolnaWTestach);
        throw;
    }
    if (wlaczony) sql::ustawSerwer(s, wspolnaWTestach);
}

bool zerwijPolaczeniaSerwera() {
    if (!wlaczony) return false;
    return naSerwerzeGlownym(
        bazaTestu,
        [](QSqlQuery& q) {
            return q.exec(QStringLiteral("SELECT count(pg_terminate_backend(pid, 5000)) FROM pg_stat_activity "
                                         "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
        },
        true);
}

void wyczyscSerwer() {
    if (!wlaczony) return;
    // Every schema of the database in one statement (one round trip, one transaction).
    naSerwerzeGlownym(
        bazaTestu,
        [](QSqlQuery& q) {
            // A kept schema goes aside where no spare of it is yet.
            QStringList odlozenia;
            for (auto it = zachowane.cbegin(); it != zachowane.cend(); ++it)
                odlozenia << QStringLiteral("IF to_regnamespace(%1) IS NOT NULL AND to_regnamespace(%2) IS NULL THEN "
                                            "ALTER SCHEMA %3 RENAME TO %4; END IF;")
                                 .arg(tekstSql(nazwaSql(it.key())), tekstSql(nazwaSql(zapasDla(it.key()))),
                                      nazwaSql(it.key()), nazwaSql(zapasDla(it.key())));
            if (!odlozenia.isEmpty() && !q.exec(QStringLiteral("DO $o$ BEGIN %1 END $o$").arg(odlozenia.join(u' '))))
                return false;
            if (!q.exec(QStringLiteral("SELECT string_agg(quote_ident(nspname), ', ') FROM pg_namespace "
                                       "WHERE nspname NOT LIKE 'pg\\_%' AND nspname NOT LIKE 'tavrel\\_test\\_%' "
                                       "AND nspname NOT IN ('public', 'information_schema')")) ||
                !q.next())
                return false;
            const QString schematy = q.value(0).toString();
            return schematy.isEmpty() || q.exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schematy));
        },
        true);
}

void zachowajSchemat(const QString& schemat, const std::function<QString()>& wzor) {
    // A child process's cases are its parent's: it keeps nothing of its own.
    if (!wlaczony || !wlasna || zachowane.contains(schemat)) return;
    naSerwerzeGlownym(
        bazaTestu,
        [&](QSqlQuery& q) {
            if (const auto u = ukladSchematu(q, schemat); u && !u->empty()) zachowane.insert(schemat, {*u, wzor});
            return true;
        },
        true);
}

QString plikSzablonu(const QString& folder, const QString& schemat) {
    return folder + u'/' + PrzedrostekSzablonu + schemat + QStringLiteral(".mdb");
}

bool wezSzablonowy(const QString& schemat) {
    if (!wlaczony || !wlasna) return false;
    bool wziety = false;
    naSerwerzeGlownym(
        bazaTestu,
        [&](QSqlQuery& q) {
            const QString z = PrzedrostekSzablonu + schemat;
            if (!q.exec(QStringLiteral("SELECT to_regnamespace(%1) IS NOT NULL AND to_regnamespace(%2) IS NULL")
                            .arg(tekstSql(nazwaSql(z)), tekstSql(nazwaSql(schemat)))) ||
                !q.next())
                return false;
            wziety = q.value(0).toBool() && q.exec(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(nazwaSql(z), nazwaSql(schemat)));
            return true;
        },
        true);
    return wziety;
}

bool wezSchemat(const QString& schemat) {
    const auto z = zachowane.find(schemat);
    if (!wlaczony || z == zachowane.end()) return false;
    bool wziety = false;
    naSerwerzeGlownym(
        bazaTestu,
        [&](QSqlQuery& q) {
            wziety = wezZapas(q, schemat, *z, zapasDla(schemat));
            return true;
        },
        true);
    return wziety;
}

}  // namespace tavrel::test
