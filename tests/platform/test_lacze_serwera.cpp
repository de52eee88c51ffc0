#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/ustawienia_serwera.h"
#include "platform/sql/bledy_silnika.h"
#include "platform/sql/granice_czekania.h"
#include "support/krotkie_granice.h"
#include "support/podczas_czekania.h"
#include "support/opis_bledu.h"
#include "support/serwer_wlasny.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QSqlError>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace tavrel;
using namespace tavrel::sql;

// A link to the server that breaks under an open database: the action that meets it is
// refused with the lost link's message, the next one opens the link again, and a commit
// whose reply was lost is looked up before the caller is told.
class LaczeSerweraTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WlasnySerwer> s;
    QTemporaryDir dane;
    std::optional<Serwer> poprzedni;
    static constexpr const char* Baza = "lacze";

    Database nowa(const QString& nazwa) {
        Database d = Database::create(dane.filePath(nazwa + ".mdb"));
        d.createTable({"Partia", {{"Partia", Typ::Long}, {"Uwagi", Typ::Text, 50}}});
        return d;
    }
    static int ile(const Database& d) { return d.scalar("SELECT count(*) FROM Partia").toInt(); }
    static void zapisz(const Database& d, int partia) {
        d.transaction([&] { d.insert("Partia", {{"Partia", partia}, {"Uwagi", "wpisana"}}); });
    }
    // Ends this database's link on the server side, waiting until its process is gone.
    void zerwij(const Database& d) {
        const QString pid = d.scalar("SELECT pg_backend_pid()").toString();
        QVERIFY(s->sql(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid), nullptr, Baza));
    }
    // Every link of the workstation gone while it stands idle: the server restarted, or (not
    // `restart`) the links ended by the server.
    void linkiOdeszly(bool restart) {
        if (restart) {
            QVERIFY(s->zatrzymaj());
            QVERIFY2(s->uruchom(), qPrintable(s->blad()));
            return;
        }
        QVERIFY(s->sql(QStringLiteral("SELECT count(pg_terminate_backend(pid, 5000)) FROM pg_stat_activity "
                                      "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
                       nullptr, Baza));
    }
    // The workstation's server over the local socket, or over TCP with encryption as an
    // office's network link is.
    Serwer przezGniazdo() const {
        Serwer w;
        w.host = s->gniazdo();
        w.port = s->port();
        w.baza = Baza;
        w.uzytkownik = test::WlasnySerwer::superuzytkownik();
        return w;
    }
    Serwer przezSiec() const {
        Serwer w = przezGniazdo();
        w.host = QStringLiteral("127.0.0.1");
        w.sslmode = QStringLiteral("require");
        return w;
    }
    static QString blad(const std::function<void()>& f) { return test::OpisBledu(f); }

private Q_SLOTS:
    void initTestCase() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        s = std::make_unique<test::WlasnySerwer>();
        QVERIFY2(s->ok(), qPrintable(s->blad()));
        const QStringList szyfrowanie = s->opcjeSzyfrowania();
        QVERIFY2(!szyfrowanie.isEmpty(), qPrintable(s->blad()));
        QVERIFY2(s->uruchom(szyfrowanie), qPrintable(s->blad()));
        QVERIFY(s->sql(QStringLiteral("CREATE DATABASE %1").arg(Baza)));
        poprzedni = serwer();
        ustawSerwer(przezGniazdo(), [](const QString&) { return true; });
    }
    void cleanupTestCase() {
        ustawPunktyZatwierdzenia({}, {});
        ustawSerwer(poprzedni);
    }

    void aRestartBetweenActionsIsNotNoticed() {
        const Database d = nowa("Restart");
        zapisz(d, 1);
        QVERIFY(s->zatrzymaj());
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        // The first reading after the restart (a window filling its lists) goes over a new link.
        QCOMPARE(ile(d), 1);
        zapisz(d, 2);
        QCOMPARE(ile(d), 2);
    }

    // A database opened before the operator logged in, its link (and a pooled one) made
    // again after the server ended it or restarted: in the server's activity the new link
    // names the operator as every other does.
    void aLinkMadeAgainNamesTheOperator_data() {
        QTest::addColumn<bool>("restart");
        QTest::newRow("links ended by the server") << false;
        QTest::newRow("server restarted") << true;
    }
    void aLinkMadeAgainNamesTheOperator() {
        QFETCH(bool, restart);
        ustawOperatoraLaczy(QString());
        const auto bezOperatora = qScopeGuard([] { ustawOperatoraLaczy(QString()); });
        const QString przyrostek = restart ? "R" : "Z";
        const Database d = nowa("Nazwa" + przyrostek);
        QString zamknieta;  // closed: its link waits in the pool
        {
            const Database z = nowa("NazwaZamknieta" + przyrostek);
            zamknieta = z.path();
        }
        const auto wlasna = [](const Database& b) {
            return b.scalar("SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()").toString();
        };
        QCOMPARE(wlasna(d), nazwaLacza(QSysInfo::machineHostName(), QString()));
        ustawOperatoraLaczy(QStringLiteral("admin"));
        const QString nazwa = nazwaLacza(QSysInfo::machineHostName(), QStringLiteral("admin"));
        linkiOdeszly(restart);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ile(d), 0);
        QCOMPARE(wlasna(d), nazwa);
        QCOMPARE(wlasna(Database::open(zamknieta)), nazwa);
        QString inne;
        QVERIFY(s->sql(QStringLiteral("SELECT string_agg(DISTINCT application_name, '|') FROM pg_stat_activity "
                                      "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
                       &inne, Baza));
        QCOMPARE(inne.trimmed(), nazwa);
    }

    // A link standing in a transaction as the operator logs in keeps its name through the
    // transaction; pooled once its database is closed and taken up by the next opening, it
    // names the operator.
    void aLinkInATransactionAtTheLoginNamesTheOperatorOnceTakenUpAgain() {
        ustawOperatoraLaczy(QString());
        const auto bezOperatora = qScopeGuard([] { ustawOperatoraLaczy(QString()); });
        const auto wlasna = [](const Database& b) {
            return b.scalar("SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()").toString();
        };
        QString plik;
        {
            const Database d = nowa("NazwaWTransakcji");
            plik = d.path();
            d.transaction([&] {
                d.insert("Partia", {{"Partia", 1}});
                ustawOperatoraLaczy(QStringLiteral("admin"));
            });
            QCOMPARE(wlasna(d), nazwaLacza(QSysInfo::machineHostName(), QString()));
        }
        QCOMPARE(wlasna(Database::open(plik)), nazwaLacza(QSysInfo::machineHostName(), QStringLiteral("admin")));
    }

    // The server restarted, or ended this workstation's links, while the workstation stood
    // idle: the first action on each database (a row deleted, changed or added outside a
    // transaction, a save, a reading, another database opened) goes through at once over a
    // new link, and does its work once.
    void theFirstActionAfterTheLinksWentWhileIdleWorks_data() {
        QTest::addColumn<bool>("restart");
        QTest::newRow("server restarted") << true;
        QTest::newRow("links ended by the server") << false;
    }
    void theFirstActionAfterTheLinksWentWhileIdleWorks() {
        QFETCH(bool, restart);
        const QString przyrostek = restart ? "R" : "Z";
        const QStringList czynnosci{"usun", "zmien", "dopisz", "zapisz", "czytaj"};
        QList<Database> bazy;
        for (const QString& c : czynnosci) {
            bazy << nowa(c + przyrostek);
            zapisz(bazy.last(), 1);
        }
        QString zamknieta;  // closed: its link waits in the pool
        {
            const Database z = nowa("Zamknieta" + przyrostek);
            zapisz(z, 1);
            zamknieta = z.path();
        }
        linkiOdeszly(restart);
        if (QTest::currentTestFailed()) return;
        for (int i = 0; i < czynnosci.size(); ++i) {
            const QString& c = czynnosci[i];
            const Database& d = bazy[i];
            const QString b = blad([&] {
                if (c == "usun") QCOMPARE(d.exec("DELETE FROM Partia WHERE Partia = 1"), 1);
                if (c == "zmien") QCOMPARE(d.update("Partia", d.scalar("SELECT " + d.id() + " FROM Partia").toLongLong(),
                                                    {{"Uwagi", "zmieniona"}}),
                                           1);
                if (c == "dopisz") QVERIFY(d.insert("Partia", {{"Partia", 2}}) > 0);
                if (c == "zapisz") zapisz(d, 2);
                if (c == "czytaj") QCOMPARE(ile(d), 1);
            });
            QVERIFY2(b.isEmpty(), qPrintable(c + ": " + b));
        }
        QCOMPARE(ile(bazy[0]), 0);
        QCOMPARE(bazy[1].scalar("SELECT Uwagi FROM Partia").toString(), QStringLiteral("zmieniona"));
        QCOMPARE(ile(bazy[2]), 2);
        QCOMPARE(ile(bazy[3]), 2);
        QCOMPARE(ile(Database::open(zamknieta)), 1);
    }

    void whileTheServerIsDownActionsAreRefusedAndWorkAfterwards() {
        const Database d = nowa("Przerwa");
        const Database kopia = Database::open(d.path());
        zapisz(d, 1);
        QVERIFY(s->zatrzymaj());
        auto start = qScopeGuard([&] { s->uruchom(); });
        const QString zapis = blad([&] { zapisz(d, 2); });
        QVERIFY2(zapis.startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(zapis));
        QVERIFY2(zapis.contains("Zmiany nie zostały zapisane"), qPrintable(zapis));
        const QString odczyt = blad([&] { ile(kopia); });
        QVERIFY2(odczyt.contains("Niczego nie zapisano"), qPrintable(odczyt));
        // Still down: refused again, never "not open".
        QVERIFY(blad([&] { zapisz(d, 2); }).startsWith("Utracono połączenie"));
        start.dismiss();
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        zapisz(d, 2);
        QCOMPARE(ile(d), 2);
        QCOMPARE(ile(kopia), 2);
        QCOMPARE(d.scalar("SELECT count(*) FROM Partia WHERE Partia = 2").toInt(), 1);
    }

    // The server stopped at once under a save: one waiting behind another workstation's
    // save, one in the middle of a long write (an import). Over the local socket and over
    // an encrypted TCP link (where the client library speaks of an SSL EOF): the lost link's
    // message, nothing of the save on the server, and the same save works once it answers.
    void aServerStoppedAtOnceUnderASaveIsALostLink_data() {
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("czeka");
        QTest::newRow("waiting for a lock, local socket") << false << true;
        QTest::newRow("waiting for a lock, encrypted TCP") << true << true;
        QTest::newRow("long write, local socket") << false << false;
        QTest::newRow("long write, encrypted TCP") << true << false;
    }
    void aServerStoppedAtOnceUnderASaveIsALostLink() {
        QFETCH(bool, siec);
        QFETCH(bool, czeka);
        ustawSerwer(siec ? przezSiec() : przezGniazdo(), [](const QString&) { return true; });
        const auto gniazdo = qScopeGuard([&] { ustawSerwer(przezGniazdo(), [](const QString&) { return true; }); });
        const QString nazwa = QStringLiteral("Zatrzymany%1%2").arg(siec ? "S" : "G", czeka ? "C" : "D");
        const Database d = nowa(nazwa);
        zapisz(d, 1);
        if (siec) QCOMPARE(d.scalar("SELECT ssl::int FROM pg_stat_ssl WHERE pid = pg_backend_pid()").toInt(), 1);
        QProcess inny;  // another workstation's save holding the database's write lock
        std::thread tnij;
        if (czeka) {
            QVERIFY(s->trzymajZapis(inny, Baza, nazwaSchematu(d.path())));
            tnij = s->zatrzymajGdy(Baza, "wait_event_type = 'Lock'");
        } else {
            tnij = s->zatrzymajGdy(Baza, "state = 'active' AND query LIKE 'INSERT%'");
        }
        auto start = qScopeGuard([&] {
            if (tnij.joinable()) tnij.join();
            s->uruchom();
        });
        QList<QVariantList> wiersze;
        if (!czeka)
            for (int i = 0; i < 300000; ++i) wiersze.append({i + 10, QStringLiteral("wczytana")});
        QElapsedTimer czas;
        czas.start();
        const QString b = blad([&] {
            if (czeka)
                zapisz(d, 2);
            else
                d.insertAll("Partia", {"Partia", "Uwagi"}, wiersze);
        });
        tnij.join();
        inny.kill();
        inny.waitForFinished();
        QVERIFY2(b.startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych")), qPrintable(b));
        QVERIFY2(b.contains(QStringLiteral("Zmiany nie zostały zapisane")), qPrintable(b));
        start.dismiss();
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QCOMPARE(ile(d), 1);
        zapisz(d, 2);
        QCOMPARE(ile(d), 2);
    }

    // A statement whose link goes on its way the first time it runs (it ends its own server
    // process, once): asked as a read (select, first, scalar) it goes again over the link opened
    // again and brings its answer; the same text asked for what it does (exec) is sent once and
    // told as a lost link under changes not saved. Its kind is the call's, never its text's.
    void aStatementsKindIsTheCallsNeverItsTexts_data() {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("ponowione");
        QTest::newRow("select") << "select" << true;
        QTest::newRow("first") << "first" << true;
        QTest::newRow("scalar") << "scalar" << true;
        QTest::newRow("exec") << "exec" << false;
    }
    void aStatementsKindIsTheCallsNeverItsTexts() {
        QFETCH(QString, jak);
        QFETCH(bool, ponowione);
        const Database d = nowa("Rodzaj" + jak);
        d.exec("CREATE SEQUENCE tavrel_raz");
        const QString sql = QStringLiteral("SELECT CASE WHEN nextval('tavrel_raz') = 1 THEN pg_terminate_backend(pg_backend_pid()) "
                                           "ELSE true END AS k");
        QVariant wynik;
        const QString b = blad([&] {
            if (jak == "select") wynik = d.select(sql).value(0).value("k");
            if (jak == "first") wynik = d.first(sql)->value("k");
            if (jak == "scalar") wynik = d.scalar(sql);
            if (jak == "exec") d.exec(sql);
        });
        const int razy = d.scalar("SELECT last_value FROM tavrel_raz").toInt();
        if (ponowione) {
            QVERIFY2(b.isEmpty(), qPrintable(b));
            QCOMPARE(wynik.toBool(), true);
            QCOMPARE(razy, 2);
        } else {
            QVERIFY2(b.startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych")) &&
                         b.contains(QStringLiteral("Zmiany nie zostały zapisane")),
                     qPrintable(b));
            QCOMPARE(razy, 1);
        }
    }

    void aLinkLostInsideATransactionSavesNothingOfIt() {
        const Database d = nowa("Wewnatrz");
        const QString b = blad([&] {
            d.transaction([&] {
                d.insert("Partia", {{"Partia", 1}});
                zerwij(d);
                d.insert("Partia", {{"Partia", 2}});
            });
        });
        QVERIFY2(b.contains("Zmiany nie zostały zapisane"), qPrintable(b));
        QCOMPARE(ile(d), 0);
        zapisz(d, 1);
        QCOMPARE(ile(d), 1);
    }

    // A commit cut off before the server took it, or after it took it but before its
    // reply came: told as not saved and saved once when repeated, or told as saved.
    void aCommitCutOffIsFoundOutBeforeTheCallerIsTold_data() {
        QTest::addColumn<bool>("przyjeta");
        QTest::newRow("cut off before the server committed") << false;
        QTest::newRow("reply lost after the server committed") << true;
    }
    void aCommitCutOffIsFoundOutBeforeTheCallerIsTold() {
        QFETCH(bool, przyjeta);
        const Database d = nowa(przyjeta ? "PoZatwierdzeniu" : "PrzedZatwierdzeniem");
        zapisz(d, 1);
        auto bezPunktow = qScopeGuard([] { ustawPunktyZatwierdzenia({}, {}); });
        bool zerwane = false;
        const auto tnij = [&](const Database& b) {
            zerwane = true;
            zerwij(b);
        };
        if (przyjeta)
            ustawPunktyZatwierdzenia({}, [&](const Database& b) {
                tnij(b);
                throw Blad(nr::PlikZajety, "server closed the connection unexpectedly");
            });
        else
            ustawPunktyZatwierdzenia(tnij, {});
        const QString b = blad([&] { zapisz(d, 2); });
        QVERIFY(zerwane);
        ustawPunktyZatwierdzenia({}, {});
        if (przyjeta) {
            QVERIFY2(b.isEmpty(), qPrintable(b));
        } else {
            QVERIFY2(b.contains("Zmiany nie zostały zapisane"), qPrintable(b));
            QCOMPARE(ile(d), 1);
            zapisz(d, 2);  // the clerk saves again
        }
        QCOMPARE(d.scalar("SELECT count(*) FROM Partia WHERE Partia = 2").toInt(), 1);
        QCOMPARE(ile(d), 2);
    }

    // The reply of a commit lost as the server went down: whether the server did the commit is
    // asked again and again over the link made anew between the tries, all of it one wait: the
    // windows are drawn all through, the waiting window shows after half a second, and the
    // clerk is told that it is not known whether the changes were saved (the server did them).
    void aLostCommitsReplyIsLookedUpInOneWait() {
        const Database d = nowa("BezOdpowiedzi");
        zapisz(d, 1);
        auto bezPunktow = qScopeGuard([] { ustawPunktyZatwierdzenia({}, {}); });
        auto start = qScopeGuard([&] { s->uruchom(); });
        bool zatrzymany = false;
        ustawPunktyZatwierdzenia({}, [&](const Database&) {
            zatrzymany = s->zatrzymaj();
            throw Blad(nr::PlikZajety, "server closed the connection unexpectedly");
        });
        QWidget okno;
        okno.resize(240, 120);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        test::PodczasCzekania podczas(&okno);
        QElapsedTimer czas;
        czas.start();
        podczas.start();
        const QString b = blad([&] { zapisz(d, 2); });
        const qint64 trwalo = czas.elapsed();
        podczas.stop();
        ustawPunktyZatwierdzenia({}, {});
        qInfo("the lost commit looked up for %lld ms, the window undrawn for %lld ms at most, the waiting window from %lld ms",
              trwalo, podczas.najdluzszaPrzerwa(), podczas.oknoOd());
        QVERIFY(zatrzymany);
        QVERIFY2(b.contains("nie wiadomo, czy zmiany zostały zapisane"), qPrintable(b));
        QVERIFY2(trwalo >= progOknaLaczeniaMs() + 200, qPrintable(QString::number(trwalo)));
        QVERIFY2(podczas.najdluzszaPrzerwa() < 400, qPrintable(QString::number(podczas.najdluzszaPrzerwa())));
        QVERIFY2(podczas.oknoOd() >= progOknaLaczeniaMs() && podczas.oknoOd() < progOknaLaczeniaMs() + 400,
                 qPrintable(QString::number(podczas.oknoOd())));
        start.dismiss();
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QCOMPARE(d.scalar("SELECT count(*) FROM Partia WHERE Partia = 2").toInt(), 1);
    }

    // Every process of the server stopped just before the commit goes (a hung server, a
    // network gone quiet): the commit is cut within the bound and told as not known to be
    // saved, nothing waits for the server meanwhile, and once it answers again the server
    // has done the commit it had taken (once) and the next action works over a new link. (The
    // tests' short silence: support/krotkie_granice.h.)
    void aCommitSentToAMuteServerIsNotKnownToBeSaved_data() {
        QTest::addColumn<bool>("siec");
        QTest::newRow("local socket") << false;
        QTest::newRow("encrypted TCP") << true;
    }
    void aCommitSentToAMuteServerIsNotKnownToBeSaved() {
        QFETCH(bool, siec);
        const test::KrotkieGranice krotkie;
        if (siec) ustawSerwer(przezSiec(), [](const QString&) { return true; });
        const auto bezSieci = qScopeGuard([&] {
            s->wznow();
            ustawPunktyZatwierdzenia({}, {});
            ustawSerwer(przezGniazdo(), [](const QString&) { return true; });
        });
        const Database d = nowa(siec ? "NiemySiec" : "NiemyGniazdo");
        zapisz(d, 1);
        ustawPunktyZatwierdzenia([&](const Database&) { QVERIFY(s->wstrzymaj()); }, {});
        QElapsedTimer czas;
        czas.start();
        const QString b = blad([&] { zapisz(d, 2); });
        const qint64 trwalo = czas.elapsed();
        s->wznow();
        ustawPunktyZatwierdzenia({}, {});
        QVERIFY2(b.startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(b));
        QVERIFY2(b.contains("nie wiadomo, czy zmiany zostały zapisane"), qPrintable(b));
        QVERIFY2(trwalo < granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 3000, qPrintable(QString::number(trwalo)));
        QString w;
        QTRY_VERIFY(s->sql(QStringLiteral("SELECT count(*) FROM %1.partia WHERE partia = 2").arg(nazwaSchematu(d.path())), &w,
                           Baza) &&
                    w.trimmed() == "1");
        QTest::qWait(1100);  // the server found mute is asked again after a second
        QCOMPARE(ile(d), 2);
        zapisz(d, 3);
        QCOMPARE(ile(d), 3);
    }
};
TAVREL_TEST(LaczeSerweraTest)

// Which failures of a server statement are a lost link: whatever the client library calls
// a link that went (with or without a SQLSTATE, over TLS or not), and no refusal of the
// statement itself.
class UtraconeLaczeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLinkThatWentIsToldFromARefusal_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("stan");
        QTest::addColumn<bool>("polaczenie");  // a failed connection, not a statement
        QTest::addColumn<bool>("utracone");
        QTest::newRow("TLS stream ended") << "SSL SYSCALL error: EOF detected\n" << "" << false << true;
        QTest::newRow("TLS socket reset") << "SSL SYSCALL error: Connection reset by peer\n" << "" << false << true;
        QTest::newRow("TLS closed") << "SSL connection has been closed unexpectedly\n" << "" << false << true;
        QTest::newRow("TLS eof") << "SSL error: unexpected eof while reading\n" << "" << false << true;
        QTest::newRow("socket closed")
            << "server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n\t"
               "before or while processing the request.\n"
            << "" << false << true;
        QTest::newRow("no connection") << "no connection to the server\n" << "" << false << true;
        QTest::newRow("receive") << "could not receive data from server: Connection reset by peer\n" << "" << false << true;
        QTest::newRow("send") << "could not send data to server: Broken pipe\n" << "" << false << true;
        QTest::newRow("out of step") << "lost synchronization with server: got message type \"x\"\n" << "" << false << true;
        QTest::newRow("administrator") << "terminating connection due to administrator command" << "57P01" << false << true;
        QTest::newRow("immediate shutdown") << "terminating connection due to immediate shutdown command" << "" << false
                                            << true;
        QTest::newRow("another process crashed")
            << "terminating connection because of crash of another server process" << "57P02" << false << true;
        QTest::newRow("shutting down") << "the database system is shutting down" << "57P03" << false << true;
        QTest::newRow("connection failure") << "connection failure" << "08006" << false << true;
        QTest::newRow("failed connection") << "could not connect to server" << "" << true << true;
        QTest::newRow("duplicate") << "duplicate key value violates unique constraint \"x\"" << "23505" << false << false;
        QTest::newRow("lock timeout") << "canceling statement due to lock timeout" << "55P03" << false << false;
        QTest::newRow("cancelled") << "canceling statement due to user request" << "57014" << false << false;
        QTest::newRow("read-only") << "cannot execute INSERT in a read-only transaction" << "25006" << false << false;
        QTest::newRow("syntax") << "syntax error at or near \"FORM\"" << "42601" << false << false;
        QTest::newRow("too long") << "value too long for type character varying(5)" << "22001" << false << false;
    }
    void aLinkThatWentIsToldFromARefusal() {
        QFETCH(QString, tekst);
        QFETCH(QString, stan);
        QFETCH(bool, polaczenie);
        QFETCH(bool, utracone);
        // As Qt's server driver gives it: the library's message with the SQLSTATE in brackets.
        const QSqlError e(polaczenie ? "QPSQL: Unable to connect" : "QPSQL: Unable to create query",
                          polaczenie ? tekst : tekst + "(" + stan + ")",
                          polaczenie ? QSqlError::ConnectionError : QSqlError::StatementError, stan);
        QCOMPARE(utraconeLacze(e), utracone);
    }

    // A statement's link gone is said in Polish, never in the client library's words.
    void aLinkThatWentIsSaidInPolish_data() { aLinkThatWentIsToldFromARefusal_data(); }
    void aLinkThatWentIsSaidInPolish() {
        QFETCH(QString, tekst);
        QFETCH(QString, stan);
        QFETCH(bool, polaczenie);
        QFETCH(bool, utracone);
        if (polaczenie || !utracone) QSKIP("a failed connection is said by opisBrakuPolaczenia; a refusal is no lost link");
        const QSqlError e("QPSQL: Unable to create query", tekst + "(" + stan + ")", QSqlError::StatementError, stan);
        const Blad b = bladSilnika(e, "/dane/Stale.mdb");
        QCOMPARE(b.opis, QStringLiteral("Nie można połączyć się z serwerem bazy danych: serwer przerwał połączenie (został "
                                        "zatrzymany lub uruchamia się ponownie). Można spróbować ponownie, gdy serwer znów "
                                        "odpowie."));
    }
};
TAVREL_TEST(UtraconeLaczeTest)

#include "test_lacze_serwera.moc"
