#include "support/serwer.h"

#include "platform/database.h"

#include <QCoreApplication>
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

// The working database stays a local file, also under the hidden working name a first
// start builds it under (".Robot.mdb.<suffix>").
bool wszystkieProczRoboczej(const QString& p) {
    const QString nazwa = QFileInfo(p).fileName();
    return !nazwa.startsWith(QLatin1String("Robot"), Qt::CaseInsensitive) &&
           !nazwa.startsWith(QLatin1String(".Robot"), Qt::CaseInsensitive);
}

// A connection to the server's maintenance database, for making and dropping this
// process's own database.
template <typename F>
bool naSerwerzeGlownym(const QString& baza, F&& f) {
    const QString nazwa = QStringLiteral("tavrel_test_admin");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazwa);
        db.setHostName(qEnvironmentVariable("TAVREL_TEST_PG_HOST"));
        db.setPort(qEnvironmentVariableIntValue("TAVREL_TEST_PG_PORT"));
        db.setDatabaseName(baza);
        db.setUserName(qEnvironmentVariable("TAVREL_TEST_PG_USER", QStringLiteral("tavrel")));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SET client_min_messages = warning"));
            ok = f(q);
            if (!ok) std::fprintf(stderr, "server: %s\n", qPrintable(q.lastError().text()));
        } else {
            std::fprintf(stderr, "server: %s\n", qPrintable(db.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nazwa);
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
    sql::ustawSerwer(s, wszystkieProczRoboczej);
    // Child processes of a test inherit the database.
    qputenv("TAVREL_TEST_PG_BAZA", bazaTestu.toUtf8());
    wlaczony = true;
    return true;
}

void zakonczSerwer() {
    if (!wlaczony) return;
    sql::ustawSerwer(std::nullopt);
    wlaczony = false;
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
        if (wlaczony) sql::ustawSerwer(s, wszystkieProczRoboczej);
        throw;
    }
    if (wlaczony) sql::ustawSerwer(s, wszystkieProczRoboczej);
}

void wyczyscSerwer() {
    if (!wlaczony) return;
    naSerwerzeGlownym(bazaTestu, [](QSqlQuery& q) {
        QStringList schematy;
        if (!q.exec(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname NOT LIKE 'pg\\_%' "
                                   "AND nspname NOT IN ('public', 'information_schema')")))
            return false;
        while (q.next()) schematy << q.value(0).toString();
        for (const QString& s : schematy)
            if (!q.exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(s))) return false;
        return true;
    });
}

}  // namespace tavrel::test
