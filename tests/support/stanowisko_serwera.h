// A workstation on a server of the test's own (WlasnySerwer): the server started over TCP
// and its local socket with the database "biuro", every schema of a case before dropped,
// the workstation's databases put on it (all but its working one), and after each case the
// server going on and the workstation's server as before. The tests of a server that goes
// mute or stuck under an act share it.
#pragma once
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "support/krotkie_granice.h"
#include "support/serwer_wlasny.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>
#include <utility>

namespace tavrel::test {

struct StanowiskoWlasnegoSerwera {
    std::unique_ptr<WlasnySerwer> serwer_;
    std::optional<sql::Serwer> poprzedni;
    std::optional<KrotkieGranice> granice_;

    // The waits' bounds made short for the case (a test of a bound's logic), until sprzataj();
    // wlasneGranice() gives the program's own figures back sooner (the one test of a figure).
    void krotkieGranice(const QString& ustawienie = KrotkieGranice::Zwykle) {
        granice_.reset();
        granice_.emplace(ustawienie);
    }
    void wlasneGranice() { granice_.reset(); }

    // The server started over TCP and its local socket, with the database "biuro".
    void uruchomSerwer() {
        serwer_ = std::make_unique<WlasnySerwer>();
        QVERIFY2(serwer_->ok(), qPrintable(serwer_->blad()));
        QVERIFY2(serwer_->uruchom({QStringLiteral("listen_addresses='127.0.0.1'")}), qPrintable(serwer_->blad()));
        QVERIFY(serwer_->sql(QStringLiteral("CREATE DATABASE biuro")));
        poprzedni = sql::serwer();
    }
    // A test class's start: the server, or the class skipped without the server's programs.
    void start() {
        if (WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        uruchomSerwer();
    }
    // Every schema of a case before gone.
    void wyczyscSchematy() {
        QVERIFY(serwer_->sql(QStringLiteral("DO $$ DECLARE n name; BEGIN FOR n IN SELECT nspname FROM pg_namespace WHERE "
                                            "nspname NOT LIKE 'pg\\_%' AND nspname NOT IN ('public', 'information_schema') "
                                            "LOOP EXECUTE format('DROP SCHEMA %I CASCADE', n); END LOOP; END $$"),
                             nullptr, QStringLiteral("biuro")));
    }
    // Each case's start: every schema of a case before gone, the waits' bounds short.
    void nowyPrzypadek() {
        wyczyscSchematy();
        krotkieGranice();
    }
    // After each case: the server going on, the program's own bounds, its server as before.
    void sprzataj() {
        if (serwer_) serwer_->wznow();
        granice_.reset();
        sql::Database::setBusyTimeoutMs(0);
        sql::ustawSerwer(poprzedni);
    }

    // The workstation on the server over TCP on 127.0.0.1, unencrypted, or over its local socket.
    void naSerwer(bool siec = true) {
        sql::Serwer w;
        w.host = siec ? QStringLiteral("127.0.0.1") : serwer_->gniazdo();
        w.port = serwer_->port();
        w.baza = QStringLiteral("biuro");
        w.uzytkownik = WlasnySerwer::superuzytkownik();
        w.sslmode = QStringLiteral("disable");
        sql::ustawSerwer(w, [](const QString& p) {
            return !QFileInfo(p).fileName().contains(QLatin1String("Robot"), Qt::CaseInsensitive);
        });
    }

    // The server's processes of the workstation's links (psql's own aside).
    QList<int> procesyStanowiska() const {
        QString w;
        serwer_->sql(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = 'biuro' AND backend_type = "
                                    "'client backend' AND pid <> pg_backend_pid()"),
                     &w, QStringLiteral("biuro"));
        QList<int> p;
        for (const QString& l : w.split(u'\n', Qt::SkipEmptyParts)) p << l.trimmed().toInt();
        return p;
    }
    // The server's processes serving the workstation stopped where they stand (the server
    // itself still answering new links), let go on by wznow() or at the end of the scope.
    struct Zatrzymane {
        QList<int> procesy;
        explicit Zatrzymane(QList<int> p) : procesy(std::move(p)) {
            for (int x : procesy) ::kill(x, SIGSTOP);
        }
        ~Zatrzymane() { wznow(); }
        Zatrzymane(const Zatrzymane&) = delete;
        Zatrzymane& operator=(const Zatrzymane&) = delete;
        void wznow() const {
            for (int x : procesy) ::kill(x, SIGCONT);
        }
    };
    // How many tables a schema of the server's database holds (-1: none such, -2: not asked).
    int tabeleSchematu(const QString& schemat) const {
        QString w;
        if (!serwer_->sql(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = '%1') THEN "
                                         "(SELECT count(*) FROM pg_tables WHERE schemaname = '%1') ELSE -1 END")
                              .arg(schemat),
                          &w, QStringLiteral("biuro")))
            return -2;
        return w.trimmed().toInt();
    }
    // Whether no statement of the workstation runs on the server any more (a process stopped
    // and let go on ends with its link cut).
    bool nicNieTrwa() const {
        QString w;
        serwer_->sql(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = 'biuro' AND backend_type = "
                                    "'client backend' AND pid <> pg_backend_pid() AND state <> 'idle'"),
                     &w, QStringLiteral("biuro"));
        return w.trimmed() == QLatin1String("0");
    }
};

}  // namespace tavrel::test
