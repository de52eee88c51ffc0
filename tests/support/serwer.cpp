#include "support/serwer.h"

#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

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

}  // namespace

bool przygotujSerwer(bool& pominiete) {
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
    if (wlasna && !naSerwerzeGlownym(QStringLiteral("postgres"), [](QSqlQuery& q) {
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + bazaTestu);
            return q.exec(QStringLiteral("CREATE DATABASE ") + bazaTestu);
        }))
        return false;
    sql::Serwer s;
    s.host = qEnvironmentVariable("TAVREL_TEST_PG_HOST");
    s.port = qEnvironmentVariableIntValue("TAVREL_TEST_PG_PORT");
    s.baza = bazaTestu;
    s.uzytkownik = qEnvironmentVariable("TAVREL_TEST_PG_USER", QStringLiteral("tavrel"));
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
            if (!q.exec(QStringLiteral("SELECT string_agg(quote_ident(nspname), ', ') FROM pg_namespace "
                                       "WHERE nspname NOT LIKE 'pg\\_%' AND nspname NOT IN ('public', 'information_schema')")) ||
                !q.next())
                return false;
            const QString schematy = q.value(0).toString();
            return schematy.isEmpty() || q.exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schematy));
        },
        true);
}

}  // namespace tavrel::test
