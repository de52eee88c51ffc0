#include "platform/database.h"
#include "platform/lacze_serwera.h"
#include "support/serwer_wlasny.h"
#include "support/testmain.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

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
    static QString blad(const std::function<void()>& f) {
        try {
            f();
        } catch (const Blad& b) {
            return b.opis;
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        s = std::make_unique<test::WlasnySerwer>();
        QVERIFY2(s->ok(), qPrintable(s->blad()));
        QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        QVERIFY(s->sql(QStringLiteral("CREATE DATABASE %1").arg(Baza)));
        poprzedni = serwer();
        Serwer w;
        w.host = s->gniazdo();
        w.port = s->port();
        w.baza = Baza;
        w.uzytkownik = test::WlasnySerwer::superuzytkownik();
        ustawSerwer(w, [](const QString&) { return true; });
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
        if (restart) {
            QVERIFY(s->zatrzymaj());
            QVERIFY2(s->uruchom(), qPrintable(s->blad()));
        } else {
            QVERIFY(s->sql(QStringLiteral("SELECT count(pg_terminate_backend(pid, 5000)) FROM pg_stat_activity "
                                          "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
                           nullptr, Baza));
        }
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
};
TAVREL_TEST(LaczeSerweraTest)

#include "test_lacze_serwera.moc"
