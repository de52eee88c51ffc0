// Each server connection lives on a thread of its own, and every wait on the server is
// bounded whatever the server does: a mute server (every process stopped) is a lost link
// once its silence and the question whether it lives have passed, a timer due during the wait (on the same database or another) sending its
// statement only after it; a server that takes the links but whose processes serving this
// workstation are stopped has the statement stopped past its bound, or at once by
// "Przerwij", and nothing is done twice once they go on; a connection used off its thread is
// refused; a timer's statement due during a save runs after the save, never between its
// statements nor inside its transaction; a statement queued behind a link made again to a
// server that takes links and never answers them is bounded from its own start; twenty mute
// rounds run side by side, each in a process of its own. A cut reaches only its own link, and
// the program's end, the trial link and the lock question keep their bounds on a mute server.
// The bounds of the cases of a mute or stuck server's logic are the tests' short ones
// (support/krotkie_granice.h), but for the one test of the statement's shortest bound and of
// "Przerwij" at the program's figures.
#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/database.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/opis_polaczenia.h"
#include "platform/sql/proba_polaczenia.h"
#include "platform/sql/pytanie_o_blokade.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "support/dziecko.h"
#include "support/opis_bledu.h"
#include "support/serwer_wlasny.h"
#include "support/krotkie_granice.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <libpq-fe.h>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace tavrel;
using namespace tavrel::sql;

namespace {

// Runs `wznow` after `ms` at the latest, or when it goes out of scope: a server left
// stopped by a failed case would stop every case after it.
class Straznik {
public:
    Straznik(int ms, std::function<void()> wznow) : wznow_(std::move(wznow)) {
        watek_ = std::thread([this, ms] {
            std::unique_lock<std::mutex> l(m_);
            cv_.wait_for(l, std::chrono::milliseconds(ms), [this] { return koniec_; });
            wznow_();
        });
    }
    ~Straznik() {
        {
            std::lock_guard<std::mutex> l(m_);
            koniec_ = true;
        }
        cv_.notify_all();
        watek_.join();
    }

private:
    std::function<void()> wznow_;
    std::mutex m_;
    std::condition_variable cv_;
    bool koniec_ = false;
    std::thread watek_;
};

// A server of the test's own over TCP and its local socket, with the database `baza`.
// The Polish collation is made on the first server a process reaches (another class's, in a
// whole run), so it is made here.
void uruchomSerwerWatkow(std::unique_ptr<test::WlasnySerwer>& s, const char* baza) {
    s = std::make_unique<test::WlasnySerwer>();
    QVERIFY2(s->ok(), qPrintable(s->blad()));
    QVERIFY2(s->uruchom({QStringLiteral("listen_addresses='127.0.0.1'")}), qPrintable(s->blad()));
    QVERIFY(s->sql(QStringLiteral("CREATE DATABASE %1").arg(QLatin1String(baza))));
    QVERIFY(s->sql(QStringLiteral("CREATE COLLATION IF NOT EXISTS tavrel_pl (provider = icu, locale = "
                                  "'pl-u-ks-level2', deterministic = false)"),
                   nullptr, QLatin1String(baza)));
}

int partieWatku(const Database& d) { return d.scalar("SELECT count(*) FROM Partia").toInt(); }
void zapiszPartieWatku(const Database& d, int partia) {
    d.transaction([&] { d.insert("Partia", {{"Partia", partia}, {"Uwagi", "wpisana"}}); });
}

// A line from the parent test (it waits for one before each step), or false when the parent
// has gone.
bool czekajNaRodzica() {
    char linia[64];
    return std::fgets(linia, sizeof linia, stdin) != nullptr;
}

// The server's host, port and database from a child's arguments, set as the workstation's.
Serwer serwerDziecka(const QStringList& a) {
    Serwer w;
    w.host = a.value(0);
    w.port = a.value(1).toInt();
    w.baza = a.value(2);
    w.uzytkownik = test::WlasnySerwer::superuzytkownik();
    w.sslmode = QStringLiteral("disable");
    ustawSerwer(w, [](const QString&) { return true; });
    return w;
}

// One round of a mute server in a child process of its own, so that the rounds run side by
// side, each through the whole wait of the program's main thread with its timers. Arguments:
// the server's host, port and database, a folder for the databases' names, the round's
// number, when the timer sends its statement (ms into the save) and which: 0 a read on the
// save's own database (its connection busy with the save), 1 a read on another database,
// 2 a write on another one (the sessions' pulse). It writes "gotowe" once its first batch is
// saved, saves the next one once told (the server stopped meanwhile), writes what it met,
// and once told again (the server answering) saves a third batch and writes what is saved.
int rundaNiemegoSerwera(const QStringList& a) {
    serwerDziecka(a);
    const QString folder = a.value(3);
    const int nr = a.value(4).toInt(), poMs = a.value(5).toInt(), rodzaj = a.value(6).toInt();
    const QString blad = test::OpisBledu([&] {
        const Table partia{"Partia", {{"Partia", Typ::Long}, {"Uwagi", Typ::Text, 50}}};
        const Database d = Database::create(QStringLiteral("%1/Runda%2A.mdb").arg(folder).arg(nr));
        d.createTable(partia);
        const Database inna = Database::create(QStringLiteral("%1/Runda%2B.mdb").arg(folder).arg(nr));
        inna.createTable(partia);
        zapiszPartieWatku(d, 1);
        std::printf("gotowe\n");
        std::fflush(stdout);
        if (!czekajNaRodzica()) return;
        QString wewnetrzny = QStringLiteral("(nie wysłano)");
        qint64 od = -1, doKonca = -1;
        QElapsedTimer czas;
        QTimer::singleShot(poMs, [&] {
            od = czas.elapsed();
            wewnetrzny = test::OpisBledu([&] {
                if (rodzaj == 2) inna.exec("UPDATE Partia SET Uwagi = 'puls'");
                else partieWatku(rodzaj == 0 ? d : inna);
            });
            doKonca = czas.elapsed();
        });
        czas.start();
        const QString b = test::OpisBledu([&] { zapiszPartieWatku(d, 2); });
        const qint64 trwalo = czas.elapsed();
        // the timer due during the save, held by its wait, fires now
        QElapsedTimer poZapisie;
        poZapisie.start();
        while (doKonca < 0 && poZapisie.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::printf("wynik %lld %lld %lld\t%s\t%s\n", trwalo, od, doKonca, qPrintable(QString(b).replace(u'\n', u' ')),
                    qPrintable(QString(wewnetrzny).replace(u'\n', u' ')));
        std::fflush(stdout);
        if (!czekajNaRodzica()) return;
        QTest::qWait(1100);  // the server found mute is asked again after a second
        zapiszPartieWatku(d, 3);
        const auto ileNr = [&](int p) { return d.scalar("SELECT count(*) FROM Partia WHERE Partia = ?", {p}).toInt(); };
        std::printf("zapisane %d %d %d %d\n", ileNr(1), ileNr(2), ileNr(3), partieWatku(inna));
        std::fflush(stdout);
    });
    if (!blad.isEmpty()) {
        std::printf("blad\t%s\n", qPrintable(QString(blad).replace(u'\n', u' ')));
        std::fflush(stdout);
        return 1;
    }
    return 0;
}
TAVREL_CHILD(rundaNiemegoSerwera, rundaNiemegoSerwera)

// A link of its own to the server (another connection's, the liveness question's), made by the
// client library alone.
PGconn* inneLacze(const Serwer& w) { return PQconnectdb(opisPolaczenia(w, opcjePolaczenia(w)).constData()); }
bool laczeCale(PGconn* p) {
    PGresult* const r = PQexec(p, "SELECT 1");
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    return ok;
}

// The links made after a connection's link was broken under it (the client library closed its
// socket, the system handing the number out again), looked at once the program has ended its
// connections (their threads' calls cut): they stay whole. Arguments: the server's host, port
// and database, a folder for the database.
std::vector<PGconn*>& inneNaKoniec() {
    static std::vector<PGconn*> l;
    return l;
}
void sprawdzInneNaKoniec() {
    int cale = 0;
    for (PGconn* p : inneNaKoniec()) cale += laczeCale(p);
    std::printf("cale %d %d\n", cale, int(inneNaKoniec().size()));
    std::fflush(stdout);
}
int koniecPoZerwanym(const QStringList& a) {
    // (looked at after the program's own end of its connections, which goes on later)
    qAddPostRoutine(sprawdzInneNaKoniec);
    const Serwer w = serwerDziecka(a);
    const QString blad = test::OpisBledu([&] {
        // (open until the program's end, as a database the program keeps open is)
        static const Database d = Database::create(a.value(3) + QStringLiteral("/Zerwana.mdb"));
        d.createTable({"Partia", {{"Partia", Typ::Long}, {"Uwagi", Typ::Text, 50}}});
        zapiszPartieWatku(d, 1);
        const QString proces = d.scalar("SELECT pg_backend_pid()").toString();
        PGconn* const admin = inneLacze(w);
        // the server ends the link inside a transaction: the next statement finds it gone
        const QString utrata = test::OpisBledu([&] {
            d.transaction([&] {
                d.insert("Partia", {{"Partia", 2}, {"Uwagi", "wpisana"}});
                PQclear(PQexec(admin, qPrintable(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(proces))));
                d.insert("Partia", {{"Partia", 3}, {"Uwagi", "wpisana"}});
            });
        });
        std::printf("utrata\t%s\n", qPrintable(utrata));
        for (int i = 0; i < 4; ++i) inneNaKoniec().push_back(inneLacze(w));
        inneNaKoniec().push_back(admin);
        sprawdzInneNaKoniec();
    });
    if (!blad.isEmpty()) std::printf("blad\t%s\n", qPrintable(QString(blad).replace(u'\n', u' ')));
    std::fflush(stdout);
    return blad.isEmpty() ? 0 : 1;
}
TAVREL_CHILD(koniecPoZerwanym, koniecPoZerwanym)

// The program's end (every event loop of its thread ended, as KoniecProgramu's handler ends
// them) during a statement the stopped server never answers over the local socket: the
// statement ends within its wait's bound, and the program after it. Arguments: the server's
// socket folder, port and database, a folder for the database; it writes "gotowe" once its
// first batch is saved, sends the statement once told (the server stopped meanwhile), ends the
// program's loops a moment into the wait, and writes how long the statement took and what it
// met.
int koniecWCzekaniu(const QStringList& a) {
    serwerDziecka(a);
    const QString blad = test::OpisBledu([&] {
        const Database d = Database::create(a.value(3) + QStringLiteral("/Koniec.mdb"));
        d.createTable({"Partia", {{"Partia", Typ::Long}, {"Uwagi", Typ::Text, 50}}});
        zapiszPartieWatku(d, 1);
        std::printf("gotowe\n");
        std::fflush(stdout);
        if (!czekajNaRodzica()) return;
        QElapsedTimer czas;
        test::ZegarZWatku koniec(700, [&] {
            static bool raz = false;
            if (!std::exchange(raz, true)) QCoreApplication::exit(3);
        });
        czas.start();
        koniec.start();
        const QString b = test::OpisBledu([&] { partieWatku(d); });
        const qint64 trwalo = czas.elapsed();
        koniec.stop();
        std::printf("wynik %lld\t%s\n", trwalo, qPrintable(QString(b).replace(u'\n', u' ')));
    });
    if (!blad.isEmpty()) std::printf("blad\t%s\n", qPrintable(QString(blad).replace(u'\n', u' ')));
    std::fflush(stdout);
    return blad.isEmpty() ? 0 : 1;
}
TAVREL_CHILD(koniecWCzekaniu, koniecWCzekaniu)

// The threads of this process but the pools' (which keep their threads a while for the next
// task): what a call may leave behind.
int watkiPozaPulami() {
    int n = 0;
    for (const QString& w : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nazwa(QStringLiteral("/proc/self/task/%1/comm").arg(w));
        if (nazwa.open(QIODevice::ReadOnly) && nazwa.readAll().trimmed() != "Thread (pooled)") ++n;
    }
    return n;
}

// Calls handed to their links while the program's end closes them: threads of the program's
// own each sending statements over a link of its own as the program ends. Once the end has
// begun, each call either runs or fails at once (never waits for a link whose thread has gone):
// it writes how many threads ended within three seconds of the links' close and the longest
// call that ended after the end began. Arguments: the server's host, port and database, a
// folder for the database.
constexpr int WatkiZamkniecia = 6;
struct Zamkniecie {
    QElapsedTimer czas;
    std::atomic<qint64> od{-1}, najdluzej{0};
    std::atomic<int> zakonczone{0};
    std::mutex m;
    std::condition_variable cv;
};
Zamkniecie& zamkniecie() {
    static Zamkniecie* const z = new Zamkniecie;  // (the threads may outlive the statics)
    return *z;
}
void przedZamknieciem() { zamkniecie().od = zamkniecie().czas.elapsed(); }
void poZamknieciu() {
    Zamkniecie& z = zamkniecie();
    std::unique_lock<std::mutex> l(z.m);
    z.cv.wait_for(l, std::chrono::seconds(3), [&] { return z.zakonczone == WatkiZamkniecia; });
    std::printf("zamkniete %d %lld\n", z.zakonczone.load(), z.najdluzej.load());
    std::fflush(stdout);
    // (a thread still waiting is not waited for)
    std::_Exit(0);
}
int zamkniecieWTrakcie(const QStringList& a) {
    serwerDziecka(a);
    zamkniecie().czas.start();
    // (run after the links are closed: routines run in the reverse order of their adding)
    qAddPostRoutine(poZamknieciu);
    const QString sciezka = a.value(3) + QStringLiteral("/Zamkniecie.mdb");
    Database::create(sciezka).createTable({"Partia", {{"Partia", Typ::Long}, {"Uwagi", Typ::Text, 50}}});
    qAddPostRoutine(przedZamknieciem);
    std::atomic<int> gotowe{0};
    for (int i = 0; i < WatkiZamkniecia; ++i)
        std::thread([sciezka, &gotowe] {
            Zamkniecie& z = zamkniecie();
            try {
                const Database d = Database::open(sciezka);
                ++gotowe;
                for (int po = 0; po < 20;) {
                    const qint64 t = z.czas.elapsed();
                    bool blad = false;
                    try {
                        d.scalar("SELECT 1");
                    } catch (const Blad&) {
                        blad = true;
                    }
                    if (z.od < 0) continue;
                    ++po;
                    const qint64 trwal = z.czas.elapsed() - std::max(t, z.od.load());
                    qint64 n = z.najdluzej;
                    while (trwal > n && !z.najdluzej.compare_exchange_weak(n, trwal)) {
                    }
                    if (blad) break;
                }
            } catch (...) {
            }
            {
                std::lock_guard<std::mutex> l(z.m);
                ++z.zakonczone;
            }
            z.cv.notify_all();
        }).detach();
    QElapsedTimer start;
    start.start();
    while (gotowe < WatkiZamkniecia && start.elapsed() < 10000) QThread::msleep(5);
    QThread::msleep(200);
    return 0;
}
TAVREL_CHILD(zamkniecieWTrakcie, zamkniecieWTrakcie)

// The next line of `p` (waiting for it up to `ms`), trimmed.
QString liniaDziecka(QProcess& p, int ms) {
    QElapsedTimer czas;
    czas.start();
    while (!p.canReadLine() && p.state() != QProcess::NotRunning && czas.elapsed() < ms) p.waitForReadyRead(100);
    return QString::fromUtf8(p.readLine()).trimmed();
}

}  // namespace

// A server of the test class's own with the database `Baza`, and what its cases do with it.
class SerwerWatkow {
protected:
    explicit SerwerWatkow(const char* baza) : Baza(baza) {}

    std::unique_ptr<test::WlasnySerwer> s;
    QTemporaryDir dane;
    std::optional<Serwer> poprzedni;
    int licznik = 0;
    const char* const Baza;

    Database nowa() {
        Database d = Database::create(dane.filePath(QStringLiteral("Baza%1.mdb").arg(++licznik)));
        d.createTable({"Partia", {{"Partia", Typ::Long}, {"Uwagi", Typ::Text, 50}}});
        return d;
    }
    int ileNaSerwerze(const Database& d, int partia) const {
        QString w;
        if (!s->sql(QStringLiteral("SELECT count(*) FROM %1.partia WHERE partia = %2").arg(nazwaSchematu(d.path())).arg(partia),
                    &w, Baza))
            return -1;
        return w.trimmed().toInt();
    }
    void naSerwer(bool siec) {
        Serwer w;
        w.host = siec ? QStringLiteral("127.0.0.1") : s->gniazdo();
        w.port = s->port();
        w.baza = Baza;
        w.uzytkownik = test::WlasnySerwer::superuzytkownik();
        w.sslmode = QStringLiteral("disable");
        ustawSerwer(w, [](const QString&) { return true; });
    }
    // The server's processes serving this workstation (its links), stopped or let go on;
    // the server itself goes on taking links and answering them.
    QList<int> procesyStanowiska() const {
        QString w;
        s->sql(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = '%1' AND backend_type = 'client backend' "
                              "AND pid <> pg_backend_pid()")
                   .arg(Baza),
               &w, Baza);
        QList<int> p;
        for (const QString& l : w.split(u'\n', Qt::SkipEmptyParts)) p << l.trimmed().toInt();
        return p;
    }
    static void sygnal(const QList<int>& procesy, int sygnal) {
        for (int p : procesy)
            if (p > 0) ::kill(p, sygnal);
    }
    static QWidget* oknoCzekania() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) return w;
        return nullptr;
    }

    void uruchom() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        uruchomSerwerWatkow(s, Baza);
        poprzedni = serwer();
    }
};

class WatekPolaczeniaTest : public QObject, SerwerWatkow {
    Q_OBJECT

public:
    WatekPolaczeniaTest() : SerwerWatkow("watek") {}

private:
    std::optional<test::KrotkieGranice> granice;

private Q_SLOTS:
    void initTestCase() { uruchom(); }
    void init() { granice.emplace(); }
    void cleanup() {
        s->wznow();
        granice.reset();
        Database::setBusyTimeoutMs(0);
    }
    void cleanupTestCase() { ustawSerwer(poprzedni); }

    // The connection is Qt's on its own thread alone: asked for on another (the window
    // thread, any other, a timer's code due during a wait on it, which runs after the wait),
    // it is refused rather than used; the timer's statements are made on the threads of
    // connections too.
    void aConnectionIsUsedOnItsOwnThreadOnly() {
        naSerwer(false);
        const Database d = nowa();
        zapiszPartieWatku(d, 1);
        QCOMPARE(partieWatku(d), 1);
        QVERIFY_THROWS_EXCEPTION(Blad, d.qt());
        bool odmowa = false;
        std::thread([&] {
            try {
                d.qt();
            } catch (const Blad&) {
                odmowa = true;
            }
        }).join();
        QVERIFY(odmowa);
        bool odmowaWCzekaniu = false;
        int wCzekaniu = -1;
        QTimer::singleShot(progOknaLaczeniaMs() + 100, [&] {
            odmowaWCzekaniu = !test::OpisBledu([&] { d.qt(); }).isEmpty();
            wCzekaniu = partieWatku(d);
        });
        d.scalar("SELECT pg_sleep(1.2)");
        QCOMPARE(wCzekaniu, -1);
        QTRY_VERIFY(odmowaWCzekaniu);
        QCOMPARE(wCzekaniu, 1);
        QCOMPARE(partieWatku(d), 1);
    }

    // A timer's statement on the connection of a save, due while one of the save's statements
    // is waited for (its transaction open): it runs once the save has ended, never between
    // its statements nor inside its transaction. It sees what the save left (its rows, or
    // none when it was undone), and its write, a transaction of its own too, stands.
    void aTimersStatementDuringASaveRunsOutsideTheSave_data() {
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("wycofany");
        QTest::addColumn<bool>("transakcja");
        QTest::newRow("TCP, the save committed") << true << false << false;
        QTest::newRow("local socket, the save undone") << false << true << false;
        QTest::newRow("TCP, the timer's own transaction") << true << false << true;
    }
    void aTimersStatementDuringASaveRunsOutsideTheSave() {
        QFETCH(bool, siec);
        QFETCH(bool, wycofany);
        QFETCH(bool, transakcja);
        naSerwer(siec);
        const Database d = nowa();
        zapiszPartieWatku(d, 1);
        QElapsedTimer czas;
        qint64 od = -1, doKonca = -1;
        int widziane = -1;
        QString wewnetrzny = QStringLiteral("(nie wysłano)");
        QTimer::singleShot(progOknaLaczeniaMs() + 100, [&] {
            od = czas.elapsed();
            wewnetrzny = test::OpisBledu([&] {
                widziane = partieWatku(d);
                const auto puls = [&] { d.exec("INSERT INTO Partia (Partia, Uwagi) VALUES (99, 'puls')"); };
                if (transakcja) d.transaction(puls);
                else puls();
            });
            doKonca = czas.elapsed();
        });
        czas.start();
        const QString b = test::OpisBledu([&] {
            d.transaction([&] {
                d.insert("Partia", {{"Partia", 2}, {"Uwagi", "wpisana"}});
                d.scalar("SELECT pg_sleep(1.2)");
                d.insert("Partia", {{"Partia", 3}, {"Uwagi", "wpisana"}});
                if (wycofany) throw Blad(nr::Inny, QStringLiteral("Zapis przerwany."));
            });
        });
        const qint64 trwalo = czas.elapsed();
        qInfo("save: %lld ms; the timer's statement %lld-%lld ms", trwalo, od, doKonca);
        QCOMPARE(b, wycofany ? QStringLiteral("Zapis przerwany.") : QString());
        QCOMPARE(od, qint64(-1));
        QTRY_VERIFY(doKonca >= 0);
        QVERIFY2(od >= trwalo, qPrintable(QStringLiteral("%1-%2 of %3").arg(od).arg(doKonca).arg(trwalo)));
        // The save's bound held: the timer's statement did not keep it.
        QVERIFY2(trwalo < 1200 + 1500, qPrintable(QString::number(trwalo)));
        QCOMPARE(widziane, wycofany ? 1 : 3);
        QVERIFY2(wewnetrzny.isEmpty(), qPrintable(wewnetrzny));
        QCOMPARE(ileNaSerwerze(d, 99), 1);
        QCOMPARE(ileNaSerwerze(d, 2), wycofany ? 0 : 1);
        QCOMPARE(ileNaSerwerze(d, 3), wycofany ? 0 : 1);
        // The save's connection goes on as before.
        zapiszPartieWatku(d, 4);
        QCOMPARE(partieWatku(d), (wycofany ? 2 : 4) + 1);
    }

    // Every process of the server stopped under a save; a timer sends a statement during the
    // wait (on the same database, or on another one: the sessions' pulse) at a moment of it,
    // the last one while the server is being asked whether it lives. Each round is a lost link
    // once the silence and the question have passed, the timer's statement ends too, and once
    // the server answers again the next save works and nothing is saved twice. Each message
    // speaks of its own act: not of an act under way on another thread, nor the timer's of the
    // act it came in. (Five rounds here, the moments and links chosen rather than drawn; a
    // moment in tenths of the silence.)
    void aMuteServerIsALostLinkWithinTheBoundWhateverATimerSends_data() {
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("taSama");
        QTest::addColumn<int>("dziesiate");
        QTest::addColumn<int>("akt");  // 1: another thread's act meanwhile, 2: the save's own act
        QTest::newRow("TCP, the same database, early in the silence") << true << true << 3 << 0;
        QTest::newRow("TCP, another database, as the silence ends, another thread's act") << true << false << 9 << 1;
        QTest::newRow("TCP, another database, during the question") << true << false << 11 << 0;
        QTest::newRow("local socket, the same database, as the silence ends") << false << true << 9 << 0;
        QTest::newRow("local socket, another database, at once, an act of the save") << false << false << 1 << 2;
    }
    void aMuteServerIsALostLinkWithinTheBoundWhateverATimerSends() {
        QFETCH(bool, siec);
        QFETCH(bool, taSama);
        QFETCH(int, dziesiate);
        QFETCH(int, akt);
        const int poMs = dziesiate * granicaMilczeniaMs() / 10;
        naSerwer(siec);
        const Database d = nowa();
        const Database inna = nowa();
        zapiszPartieWatku(d, 1);
        QVERIFY(s->wstrzymaj());
        const Straznik straznik(30000, [&] { s->wznow(); });
        // Another thread's act (an import) all through the save.
        std::mutex m;
        std::condition_variable cv;
        bool trwa = false, koniec = false;
        std::thread innyAkt;
        if (akt == 1) {
            innyAkt = std::thread([&] {
                const RodzajCzynnosci import(Czynnosc::BezWpisywania);
                std::unique_lock<std::mutex> l(m);
                trwa = true;
                cv.notify_all();
                cv.wait(l, [&] { return koniec; });
            });
            std::unique_lock<std::mutex> l(m);
            cv.wait(l, [&] { return trwa; });
        }
        const auto bezAktu = qScopeGuard([&] {
            {
                std::lock_guard<std::mutex> l(m);
                koniec = true;
            }
            cv.notify_all();
            if (innyAkt.joinable()) innyAkt.join();
        });
        QString wewnetrzny;
        qint64 wewnetrznyOd = -1, wewnetrznyDo = -1;
        QElapsedTimer czas;
        QTimer::singleShot(poMs, [&] {
            wewnetrznyOd = czas.elapsed();
            // A write of the timer's own (the sessions' pulse) where the save is an act of its own.
            wewnetrzny = test::OpisBledu([&] {
                if (akt == 2) inna.exec("UPDATE Partia SET Uwagi = 'puls'");
                else partieWatku(taSama ? d : inna);
            });
            wewnetrznyDo = czas.elapsed();
        });
        czas.start();
        const QString b = test::OpisBledu([&] {
            std::optional<RodzajCzynnosci> wlasny;
            if (akt == 2) wlasny.emplace(Czynnosc::BezWpisywania);
            zapiszPartieWatku(d, 2);
        });
        const qint64 trwalo = czas.elapsed();
        QVERIFY2(b.contains(akt == 2 ? "Można powtórzyć tę czynność" : "Wpisane dane zostały zachowane"), qPrintable(b));
        // The timer, held by the wait, sends its statement once the save has ended.
        QCOMPARE(wewnetrznyOd, qint64(-1));
        QTRY_VERIFY_WITH_TIMEOUT(wewnetrznyDo >= 0, 15000);
        if (akt == 2) QVERIFY2(wewnetrzny.contains("zanim zapiszesz je ponownie"), qPrintable(wewnetrzny));
        s->wznow();
        qInfo("mute save: %lld ms; the timer's statement %lld-%lld ms", trwalo, wewnetrznyOd, wewnetrznyDo);
        QVERIFY2(b.startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(b));
        QVERIFY2(trwalo <= granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 500, qPrintable(QString::number(trwalo)));
        QVERIFY2(wewnetrznyOd >= trwalo, qPrintable(QString::number(wewnetrznyOd)));
        QVERIFY2(wewnetrzny.startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(wewnetrzny));
        QVERIFY(!oknoCzekania());
        QTest::qWait(1100);  // the server found mute is asked again after a second
        zapiszPartieWatku(d, 3);
        QCOMPARE(ileNaSerwerze(d, 1), 1);
        QVERIFY(ileNaSerwerze(d, 2) <= 1);
        QCOMPARE(ileNaSerwerze(d, 3), 1);
        QCOMPARE(partieWatku(inna), 0);
    }

    // The processes serving this workstation stopped while the server goes on answering (a
    // stuck process, a statement waiting on what never comes): the save is stopped past its
    // bound, or by "Przerwij" once the waiting window has stood its while, the clerk told
    // what was not saved (for a commit, that it is not known); once the processes go on,
    // nothing of it is saved twice and the next save works. A timer's statement on the
    // save's connection during the wait (the save's process alone stopped: it runs on a
    // connection of its own, and would take longer than the save's bound) does not hold the
    // save's bound up: it is stopped with the save, in its own words. Past the bound over TCP is
    // the one test of the statement's shortest bound (13 s, the wait behind a lock set short)
    // and of "Przerwij" offered after ten seconds, at the program's figures.
    void aStatementTheServerNeverEndsIsStopped_data() {
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("przycisk");
        QTest::addColumn<bool>("zatwierdzenie");
        QTest::addColumn<bool>("zegar");
        QTest::newRow("past the bound, TCP") << true << false << false << false;
        QTest::newRow("by Przerwij, local socket") << false << true << false << false;
        QTest::newRow("a commit by Przerwij, TCP") << true << true << true << false;
        QTest::newRow("past the bound, a timer's long statement on the save's connection, local socket")
            << false << false << false << true;
    }
    void aStatementTheServerNeverEndsIsStopped() {
        QFETCH(bool, siec);
        QFETCH(bool, przycisk);
        QFETCH(bool, zatwierdzenie);
        QFETCH(bool, zegar);
        if (siec && !przycisk && !zatwierdzenie && !zegar) {
            granice.reset();
            // the shortest bound alone, the wait behind a lock and its margin well under it
            Database::setBusyTimeoutMs(2000);
            QCOMPARE(granicaPoleceniaMs(), 13000);
        } else {
            // The bound stands at the wait behind a lock and its margin.
            Database::setBusyTimeoutMs(najkrotszaGranicaPoleceniaMs() - zapasPoleceniaMs());
        }
        naSerwer(siec);
        const Database d = nowa();
        zapiszPartieWatku(d, 1);
        QList<int> zatrzymane;
        const Straznik straznik(40000, [&] { sygnal(zatrzymane, SIGCONT); });
        const auto wznow = qScopeGuard([&] {
            ustawPunktyZatwierdzenia({}, {});
            sygnal(zatrzymane, SIGCONT);
        });
        const int procesZapisu = d.scalar("SELECT pg_backend_pid()").toInt();
        const auto zatrzymaj = [&] {
            zatrzymane = zegar ? QList<int>{procesZapisu} : procesyStanowiska();
            sygnal(zatrzymane, SIGSTOP);
        };
        if (zatwierdzenie)
            ustawPunktyZatwierdzenia([&](const Database&) { zatrzymaj(); }, {});
        else
            zatrzymaj();
        QVERIFY(!zatrzymane.isEmpty() || zatwierdzenie);
        QElapsedTimer czas;
        qint64 przyciskOd = -1, klikniety = -1;
        test::ZegarZWatku przyciski(50, [&] {
            QWidget* o = oknoCzekania();
            auto* p = o ? o->findChild<QPushButton*>(QStringLiteral("ComPrzerwij")) : nullptr;
            if (!p || !p->isVisible()) return;
            if (przyciskOd < 0) przyciskOd = czas.elapsed();
            if (przycisk && klikniety < 0) {
                klikniety = czas.elapsed();
                QCOMPARE(p->text().remove(u'&'), QStringLiteral("Przerwij"));
                QTest::mouseClick(p, Qt::LeftButton);
            }
        });
        QString wewnetrzny = QStringLiteral("(nie wysłano)");
        qint64 wewnetrznyOd = -1, wewnetrznyDo = -1;
        if (zegar)
            QTimer::singleShot(1000, [&] {
                wewnetrznyOd = czas.elapsed();
                wewnetrzny = test::OpisBledu([&] { d.scalar("SELECT pg_sleep(30)"); });
                wewnetrznyDo = czas.elapsed();
            });
        czas.start();
        przyciski.start();
        const QString b = test::OpisBledu([&] { zapiszPartieWatku(d, 2); });
        const qint64 trwalo = czas.elapsed();
        przyciski.stop();
        ustawPunktyZatwierdzenia({}, {});
        // The timer, held by the wait, sends its statement once the save has ended: over a new
        // link, past its own bound.
        if (zegar) {
            QCOMPARE(wewnetrznyOd, qint64(-1));
            QTRY_VERIFY_WITH_TIMEOUT(wewnetrznyDo >= 0, 20000);
        }
        qInfo("stopped save: %lld ms, Przerwij shown at %lld ms, pressed at %lld ms; the timer's statement %lld-%lld ms", trwalo,
              przyciskOd, klikniety, wewnetrznyOd, wewnetrznyDo);
        if (zegar) {
            QVERIFY2(wewnetrznyOd >= trwalo && wewnetrznyDo - wewnetrznyOd >= granicaPoleceniaMs(),
                     qPrintable(QStringLiteral("%1-%2").arg(wewnetrznyOd).arg(wewnetrznyDo)));
            QVERIFY2(wewnetrzny.startsWith("Serwer bazy danych") && wewnetrzny.contains(test::slowaGranicyPolecenia()) &&
                         wewnetrzny.contains("Niczego nie zapisano"),
                     qPrintable(wewnetrzny));
        }
        // (never before the window has stood its while; after it as soon as the loop turns, which
        // a loaded machine's scheduler may hold back by a little)
        QVERIFY2(przyciskOd >= progOknaLaczeniaMs() + progPrzerwaniaMs() && przyciskOd < progOknaLaczeniaMs() + progPrzerwaniaMs() + 1500,
                 qPrintable(QString::number(przyciskOd)));
        if (przycisk) {
            QVERIFY2(trwalo - klikniety <= zwlokaAnulowaniaMs() + 500, qPrintable(QString::number(trwalo - klikniety)));
            QVERIFY2(b.startsWith("Przerwano polecenie wysłane do serwera bazy danych"), qPrintable(b));
        } else {
            QVERIFY2(trwalo >= granicaPoleceniaMs() && trwalo <= granicaPoleceniaMs() + zwlokaAnulowaniaMs() + 1000,
                     qPrintable(QString::number(trwalo)));
            QVERIFY2(b.contains(test::slowaGranicyPolecenia()), qPrintable(b));
        }
        QVERIFY2(b.contains(zatwierdzenie ? "nie wiadomo, czy zmiany zostały zapisane" : "Zmiany nie zostały zapisane"),
                 qPrintable(b));
        QVERIFY(!oknoCzekania());
        sygnal(zatrzymane, SIGCONT);
        // What the stopped processes held ends with their links: the save done at most once.
        const auto zakonczone = [&] {
            const QList<int> teraz = procesyStanowiska();
            for (int p : zatrzymane)
                if (teraz.contains(p)) return false;
            return true;
        };
        QTRY_VERIFY(zakonczone());
        const int zapisane = ileNaSerwerze(d, 2);
        QVERIFY2(zapisane == 0 || (zatwierdzenie && zapisane == 1), qPrintable(QString::number(zapisane)));
        // the clerk's next step comes from the event loop (the act before has ended)
        QTest::qWait(0);
        if (zapisane == 0) zapiszPartieWatku(d, 2);
        zapiszPartieWatku(d, 3);
        QCOMPARE(ileNaSerwerze(d, 2), 1);
        QCOMPARE(partieWatku(d), 3);
    }

    // The connection made again to a server that takes the link and never answers it (every
    // process of it stopped, its socket taking links still), a statement queued behind it on the same
    // connection (a timer's posted call inside the wait): each ends with a lost link's
    // message within its bound counted from its own start, and the waiting window goes.
    void aStatementQueuedBehindAHangingReopeningIsBoundedFromItsOwnStart() {
        Database::setBusyTimeoutMs(2000);
        naSerwer(true);
        const Database d = nowa();
        zapiszPartieWatku(d, 1);
        // its link ended on the server side, so that its next statement makes it again
        const QString proces = d.scalar("SELECT pg_backend_pid()").toString();
        QVERIFY(s->sql(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(proces), nullptr, Baza));
        // then the server stopped whole: the kernel still takes its links, nothing answers them
        QVERIFY(s->wstrzymaj());
        const Straznik straznik(40000, [&] { s->wznow(); });
        QElapsedTimer czas;
        qint64 drugiOd = -1, drugiDo = -1;
        QString drugi = QStringLiteral("(nie wysłano)");
        test::ZegarZWatku zegar(granicaMilczeniaMs() / 5, [&] {
            if (drugiOd >= 0) return;
            drugiOd = czas.elapsed();
            drugi = test::OpisBledu([&] { d.scalar("SELECT count(*) FROM Partia"); });
            drugiDo = czas.elapsed();
        });
        czas.start();
        zegar.start();
        const QString pierwszy = test::OpisBledu([&] { partieWatku(d); });
        const qint64 trwalo = czas.elapsed();
        zegar.stop();
        qInfo("the reopening: %lld ms; the statement behind it %lld-%lld ms (%lld ms): %s / %s", trwalo, drugiOd, drugiDo,
              drugiDo - drugiOd, qPrintable(pierwszy), qPrintable(drugi));
        QVERIFY(drugiOd >= 0 && drugiDo >= drugiOd);
        // (the server asked whether it lives after its silence, a link bounded by the question's
        // bound, then the call cut and, not ending, left a moment later)
        const qint64 granica = granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 2 * zwlokaAnulowaniaMs() + 1500;
        QVERIFY2(drugiDo - drugiOd <= granica, qPrintable(QString::number(drugiDo - drugiOd)));
        QVERIFY2(trwalo <= drugiDo + 1000, qPrintable(QString::number(trwalo)));
        for (const QString& b : {pierwszy, drugi})
            QVERIFY2(b.startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych")) ||
                         b.contains(QStringLiteral("nie wykonał polecenia")),
                     qPrintable(b));
        QVERIFY(!oknoCzekania());
    }
};
TAVREL_TEST(WatekPolaczeniaTest)

// A cut reaches only its own link, and the waits' own links and the program's end keep their
// bounds: a link cut under a save or broken under a transaction leaves whole the links opened
// since (the act's later calls, the program's end), the program's end during a stuck call
// ends within the call's bound, and the trial link at the start and the question whether a
// statement waits for a lock end within theirs on a mute server (the tests' short bounds, the
// program's processes the cases start getting them too).
class UciecieIGraniceTest : public QObject, SerwerWatkow {
    Q_OBJECT

public:
    UciecieIGraniceTest() : SerwerWatkow("uciecie") {}

private:
    std::optional<test::KrotkieGranice> granice;

private Q_SLOTS:
    void initTestCase() { uruchom(); }
    void init() { granice.emplace(); }
    void cleanup() {
        s->wznow();
        granice.reset();
    }
    void cleanupTestCase() { ustawSerwer(poprzedni); }

    // A statement of a save cut under it (the server's process serving it stopped, "Przerwij"):
    // the client library closes the link's socket as the call ends, and the links opened
    // meanwhile (another connection's, another program's) may get its number. The act's later
    // calls (on the cut database inside its transaction, and on another database whose
    // transaction the act's rule cuts so that the server undoes it) cut no link but their own:
    // the links opened since stay whole.
    void aCutReachesOnlyItsOwnLink_data() {
        QTest::addColumn<bool>("siec");
        QTest::newRow("TCP") << true;
        QTest::newRow("local socket") << false;
    }
    void aCutReachesOnlyItsOwnLink() {
        QFETCH(bool, siec);
        naSerwer(siec);
        const Database d = nowa();
        const Database druga = nowa();
        zapiszPartieWatku(d, 1);
        zapiszPartieWatku(druga, 1);
        const int proces = d.scalar("SELECT pg_backend_pid()").toInt();
        QList<int> zatrzymane;
        const Straznik straznik(20000, [&] { sygnal(zatrzymane, SIGCONT); });
        const auto wznow = qScopeGuard([&] { sygnal(zatrzymane, SIGCONT); });
        // The clerk stops the statement as soon as the waiting window stands.
        bool klikniety = false;
        test::ZegarZWatku przycisk(50, [&] {
            QWidget* o = oknoCzekania();
            auto* p = o ? o->findChild<QPushButton*>(QStringLiteral("ComPrzerwij")) : nullptr;
            if (p && !std::exchange(klikniety, true)) p->click();
        });
        const Serwer w = *serwer();
        std::vector<PGconn*> inne;
        const auto zamknijInne = qScopeGuard([&] {
            for (PGconn* p : inne) PQfinish(p);
        });
        QString przerwane, pozniej, wDrugiej;
        const QString zapis = test::OpisBledu([&] {
            d.transaction([&] {
                druga.transaction([&] {
                    druga.insert("Partia", {{"Partia", 2}, {"Uwagi", "druga"}});
                    d.insert("Partia", {{"Partia", 2}, {"Uwagi", "wpisana"}});
                    zatrzymane = {proces};
                    sygnal(zatrzymane, SIGSTOP);
                    przycisk.start();
                    przerwane = test::OpisBledu([&] { d.insert("Partia", {{"Partia", 3}, {"Uwagi", "wpisana"}}); });
                    przycisk.stop();
                    for (int i = 0; i < 4; ++i) inne.push_back(inneLacze(w));
                    pozniej = test::OpisBledu([&] { d.insert("Partia", {{"Partia", 4}, {"Uwagi", "wpisana"}}); });
                    wDrugiej = test::OpisBledu([&] { druga.insert("Partia", {{"Partia", 3}, {"Uwagi", "druga"}}); });
                });
            });
        });
        int cale = 0;
        for (PGconn* p : inne) cale += laczeCale(p);
        QVERIFY2(przerwane.startsWith("Przerwano polecenie wysłane do serwera bazy danych"), qPrintable(przerwane));
        QVERIFY2(!pozniej.isEmpty() && !wDrugiej.isEmpty() && !zapis.isEmpty(),
                 qPrintable(pozniej + u'\n' + wDrugiej + u'\n' + zapis));
        QCOMPARE(cale, int(inne.size()));
        sygnal(zatrzymane, SIGCONT);
        // nothing of the act saved: the other database's transaction undone with its link
        QTRY_VERIFY(!procesyStanowiska().contains(proces));
        QCOMPARE(ileNaSerwerze(druga, 2), 0);
        QCOMPARE(ileNaSerwerze(d, 2), 0);
        // the clerk's next step opens the links again
        QTest::qWait(0);
        zapiszPartieWatku(d, 5);
        zapiszPartieWatku(druga, 5);
        QCOMPARE(partieWatku(d), 2);
        QCOMPARE(partieWatku(druga), 2);
    }

    // A link the server ended under a transaction (the client library then closes its
    // socket) and links opened after it, which the system may give its number: the program's
    // end cuts every call its connections' threads still run, and not one of those links.
    // "Przerwij" pressed while every process of the server stands stopped (the system still
    // takes its links, nothing answers them): the statement's cancellation, asked over a link
    // of its own, ends within its own bound, no thread left waiting for the server, and the
    // call ends a moment after the press.
    void aCancellationToAServerThatNeverAnswersIsBounded() {
        // (no silence found before the press)
        granice.emplace(QStringLiteral("milczenie=5000 przerwij=1500 anulowanie=300 zapas=1000"));
        naSerwer(true);
        const Database d = nowa();
        zapiszPartieWatku(d, 1);
        const Straznik straznik(40000, [&] { s->wznow(); });
        QElapsedTimer czas;
        qint64 klikniety = -1;
        test::ZegarZWatku przyciski(50, [&] {
            QWidget* o = oknoCzekania();
            auto* p = o ? o->findChild<QPushButton*>(QStringLiteral("ComPrzerwij")) : nullptr;
            if (klikniety >= 0 || !p || !p->isVisible()) return;
            klikniety = czas.elapsed();
            QTest::mouseClick(p, Qt::LeftButton);
        });
        const int przed = watkiPozaPulami();
        QVERIFY(s->wstrzymaj());
        czas.start();
        przyciski.start();
        const QString b = test::OpisBledu([&] { partieWatku(d); });
        const qint64 trwalo = czas.elapsed();
        przyciski.stop();
        // the cancellation's own bound over
        QTest::qWait(granicaPytaniaOZycieMs() + 1000);
        const int po = watkiPozaPulami();
        s->wznow();
        qInfo("pressed at %lld ms, the call ended at %lld ms; threads %d before, %d after", klikniety, trwalo, przed, po);
        QVERIFY(klikniety >= 0);
        QVERIFY2(trwalo - klikniety <= zwlokaAnulowaniaMs() + 700, qPrintable(QString::number(trwalo - klikniety)));
        QVERIFY2(b.startsWith("Przerwano polecenie wysłane do serwera bazy danych"), qPrintable(b));
        QCOMPARE(po, przed);
        QCOMPARE(partieWatku(d), 1);
    }

    void theProgramsEndCutsNoLinkOpenedSince() {
        naSerwer(true);
        QTemporaryDir folder;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(test::childProgram(), test::childArguments(QStringLiteral("koniecPoZerwanym"),
                                                           {QStringLiteral("127.0.0.1"), QString::number(s->port()),
                                                            QString::fromLatin1(Baza), folder.path()}));
        const QString utrata = liniaDziecka(p, 30000);
        const QString przed = liniaDziecka(p, 30000);
        const QString po = liniaDziecka(p, 30000);
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(utrata.startsWith(QStringLiteral("utrata\tUtracono połączenie z serwerem bazy danych")), qPrintable(utrata));
        QCOMPARE(przed, QStringLiteral("cale 5 5"));
        QCOMPARE(po, QStringLiteral("cale 5 5"));
        QCOMPARE(p.exitCode(), 0);
    }

    // The program's end begun while a statement waits on a stopped server over its local
    // socket (no network's timeouts there): the statement ends as a mute server's does, and
    // the program ends after it.
    void theProgramsEndDuringAStuckCallIsBounded() {
        QTemporaryDir folder;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(test::childProgram(), test::childArguments(QStringLiteral("koniecWCzekaniu"),
                                                           {s->gniazdo(), QString::number(s->port()),
                                                            QString::fromLatin1(Baza), folder.path()}));
        const auto zabij = qScopeGuard([&] {
            s->wznow();
            if (p.state() != QProcess::NotRunning && !p.waitForFinished(10000)) p.kill();
        });
        QCOMPARE(liniaDziecka(p, 30000), QStringLiteral("gotowe"));
        QVERIFY(s->wstrzymaj());
        const Straznik straznik(30000, [&] { s->wznow(); });
        QElapsedTimer czas;
        czas.start();
        p.write("dalej\n");
        p.waitForBytesWritten(1000);
        const QString wynik = liniaDziecka(p, 25000);
        const bool skonczony = p.waitForFinished(10000);
        const qint64 razem = czas.elapsed();
        s->wznow();
        qInfo("the program's end during the wait: %s; the program ended %lld ms after the statement was sent", qPrintable(wynik),
              razem);
        QVERIFY2(wynik.startsWith(QStringLiteral("wynik ")), qPrintable(wynik));
        const qint64 trwalo = wynik.section(u' ', 1, 1).section(u'\t', 0, 0).toLongLong();
        QVERIFY2(trwalo <= granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 500, qPrintable(QString::number(trwalo)));
        QVERIFY2(wynik.section(u'\t', 1).startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych")), qPrintable(wynik));
        QVERIFY(skonczony);
        QVERIFY2(razem <= granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 3000, qPrintable(QString::number(razem)));
    }

    // Calls handed to their links as the program's end closes them (threads of the program's
    // own, each with a link of its own, sending statements all the while): each runs before
    // the close or fails at once, none waits for its bound; the program ends at once.
    void aCallHandedOverAsTheLinksCloseRunsOrFailsAtOnce() {
        QTemporaryDir folder;
        QProcess p;
        QElapsedTimer czas;
        czas.start();
        p.start(test::childProgram(), test::childArguments(QStringLiteral("zamkniecieWTrakcie"),
                                                           {s->gniazdo(), QString::number(s->port()),
                                                            QString::fromLatin1(Baza), folder.path()}));
        const auto zabij = qScopeGuard([&] {
            if (p.state() != QProcess::NotRunning && !p.waitForFinished(10000)) p.kill();
        });
        const QString wynik = liniaDziecka(p, 30000);
        // (a process already ended is not waited for)
        if (p.state() != QProcess::NotRunning) QVERIFY(p.waitForFinished(10000));
        // A connection reached from a thread not its own is a fault even where the process
        // happens to survive it (Qt only warns, then may free it on the wrong thread).
        const QString bledy = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && !bledy.contains(QStringLiteral("QSql")), qPrintable(bledy));
        qInfo("%s (threads ended, the longest call after the end began in ms), in %lld ms", qPrintable(wynik), czas.elapsed());
        QVERIFY2(wynik.startsWith(QStringLiteral("zamkniete ")), qPrintable(wynik));
        QCOMPARE(wynik.section(u' ', 1, 1).toInt(), WatkiZamkniecia);
        QVERIFY2(wynik.section(u' ', 2, 2).toLongLong() < 1000, qPrintable(wynik));
    }

    // The trial link at the start to a server that takes the links and answers none (every
    // process of it stopped), named by a list of two addresses (the client library waits its
    // connect timeout on each): it fails within the program's bound, as a server not reached.
    void theTrialLinkToAMuteServerIsBounded() {
        QVERIFY(s->wstrzymaj());
        const Straznik straznik(30000, [&] { s->wznow(); });
        Serwer w;
        w.host = QStringLiteral("127.0.0.1,127.0.0.1");
        w.port = s->port();
        w.baza = Baza;
        w.uzytkownik = test::WlasnySerwer::superuzytkownik();
        w.sslmode = QStringLiteral("disable");
        QElapsedTimer czas;
        czas.start();
        const ProbaPolaczenia proba(w, opcjePolaczenia(w), 35000);
        const qint64 trwalo = czas.elapsed();
        s->wznow();
        qInfo("the trial link: %lld ms", trwalo);
        QVERIFY(proba.blad().has_value());
        QVERIFY2(trwalo <= granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 500, qPrintable(QString::number(trwalo)));
        const QString opis = opisBrakuPolaczenia(w, *proba.blad(), {}, {});
        QVERIFY2(opis.startsWith(NieMoznaPolaczyc()) && opis.contains(QStringLiteral("Serwer nie działa lub jest nieosiągalny")), qPrintable(opis));
        QVERIFY(!oknoCzekania());
    }

    // The question whether a statement waits for another's lock, over its link of its own:
    // once the server's process answering it is stopped, and asked of a server that takes
    // links and answers none, it answers no within its bound.
    void theLockQuestionIsBoundedOnAMuteServer() {
        naSerwer(true);
        const Database d = nowa();
        zapiszPartieWatku(d, 1);
        const Serwer w = *serwer();
        const int proces = d.scalar("SELECT pg_backend_pid()").toInt();
        const QByteArray opis = opisPytania(w, opcjePolaczenia(w));
        const auto pytanie = pytanieOBlokade(opis, proces);
        QVERIFY(!pytanie());
        QList<int> zatrzymane = procesyStanowiska();
        const auto wznow = qScopeGuard([&] { sygnal(zatrzymane, SIGCONT); });
        const Straznik straznik(20000, [&] { sygnal(zatrzymane, SIGCONT); });
        const auto zapytaj = [](const std::function<bool()>& f) {
            QElapsedTimer czas;
            czas.start();
            const bool tak = f();
            return std::make_pair(tak, czas.elapsed());
        };
        sygnal(zatrzymane, SIGSTOP);
        const auto [tak, trwalo] = zapytaj(pytanie);
        sygnal(zatrzymane, SIGCONT);
        QVERIFY(s->wstrzymaj());
        const auto [nowaTak, nowaTrwalo] = zapytaj(pytanieOBlokade(opis, proces));
        s->wznow();
        qInfo("the lock question: its process stopped %lld ms, a mute server %lld ms", trwalo, nowaTrwalo);
        QVERIFY(!tak && !nowaTak);
        QVERIFY2(trwalo <= granicaPytaniaOZycieMs() + 300, qPrintable(QString::number(trwalo)));
        QVERIFY2(nowaTrwalo <= granicaPytaniaOZycieMs() + 300, qPrintable(QString::number(nowaTrwalo)));
    }
};
TAVREL_TEST(UciecieIGraniceTest)

// The twenty rounds of a mute server side by side take a ctest entry of their own, so that they
// run beside the other cases rather than after them.
class DwadziesciaRundNiemegoSerweraTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WlasnySerwer> s;
    static constexpr const char* Baza = "rundy";
    std::optional<test::KrotkieGranice> granice;

private Q_SLOTS:
    void initTestCase() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        uruchomSerwerWatkow(s, Baza);
    }
    // (the rounds' processes take the bounds from their environment)
    void init() { granice.emplace(); }
    void cleanup() {
        if (s) s->wznow();
        granice.reset();
    }

    // Twenty rounds of a mute server at once, each a workstation of its own (a child process
    // through its main thread's whole wait), half over TCP and half over the local socket, a
    // timer in each sending a statement during the wait at another moment of it (from the
    // silence's first twentieth to past its end, while the server is asked whether it lives),
    // on the save's own database, on another one, or a write on another one (the sessions'
    // pulse): each round is a lost link once the silence and the question have passed, its
    // timer's statement ended by then with a lost link's message, and once the server answers
    // again the next save works and nothing is saved twice. Side by side the twenty take about
    // one round's time.
    void twentyMuteRoundsATimerSendingDuringEachWait() {
        QTemporaryDir folder;
        constexpr int Rundy = 20;
        // the moment of round i's statement, spread over the silence and the question
        const auto chwila = [](int i) { return (500 + 575 * i) * granicaMilczeniaMs() / 10000; };
        std::vector<std::unique_ptr<QProcess>> rundy;
        const auto opis = [&chwila](int i) {
            static const char* const rodzaje[] = {"the save's database", "another database", "a write on another database"};
            return QStringLiteral("%1, %2 at %3 ms")
                .arg(i % 2 == 0 ? QStringLiteral("TCP") : QStringLiteral("local socket"), QLatin1String(rodzaje[(i / 2) % 3]))
                .arg(chwila(i));
        };
        for (int i = 0; i < Rundy; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(test::childProgram(),
                     test::childArguments(QStringLiteral("rundaNiemegoSerwera"),
                                          {i % 2 == 0 ? QStringLiteral("127.0.0.1") : s->gniazdo(), QString::number(s->port()),
                                           QString::fromLatin1(Baza), folder.path(), QString::number(i),
                                           QString::number(chwila(i)), QString::number((i / 2) % 3)}));
            rundy.push_back(std::move(p));
        }
        const auto koniec = qScopeGuard([&] {
            s->wznow();
            for (auto& p : rundy) {
                p->closeWriteChannel();
                if (!p->waitForFinished(10000)) p->kill();
            }
        });
        // The next line of each round, starting with `slowo`.
        const auto odpowiedzi = [&](const char* slowo, int ms) {
            QStringList linie;
            for (int i = 0; i < Rundy; ++i) {
                QProcess& p = *rundy[i];
                QElapsedTimer czas;
                czas.start();
                while (!p.canReadLine() && p.state() != QProcess::NotRunning && czas.elapsed() < ms) p.waitForReadyRead(100);
                const QString linia = QString::fromUtf8(p.readLine()).trimmed();
                if (!linia.startsWith(QLatin1String(slowo))) {
                    linie.clear();
                    qWarning("round %d: %s", i, qPrintable(linia));
                    return linie;
                }
                linie << linia;
            }
            return linie;
        };
        const auto dalej = [&] {
            // Written to every round at once (a process's writes otherwise wait for its own turn).
            for (auto& p : rundy) p->write("dalej\n");
            for (auto& p : rundy) p->waitForBytesWritten(1000);
        };
        QVERIFY(odpowiedzi("gotowe", 60000).size() == Rundy);
        QVERIFY(s->wstrzymaj());
        const Straznik straznik(30000, [&] { s->wznow(); });
        QElapsedTimer razem;
        razem.start();
        dalej();
        const QStringList wyniki = odpowiedzi("wynik", 30000);
        const qint64 wszystkie = razem.elapsed();
        s->wznow();
        QCOMPARE(wyniki.size(), Rundy);
        qint64 najdluzej = 0;
        QStringList zle;
        for (int i = 0; i < Rundy; ++i) {
            const QStringList czesci = wyniki[i].split(u'\t');
            const QStringList liczby = czesci.value(0).split(u' ');
            const qint64 trwalo = liczby.value(1).toLongLong(), od = liczby.value(2).toLongLong(),
                         doKonca = liczby.value(3).toLongLong();
            const QString b = czesci.value(1), wewnetrzny = czesci.value(2);
            qInfo("round %d (%s): %lld ms; the timer's statement %lld-%lld ms", i, qPrintable(opis(i)), trwalo, od, doKonca);
            najdluzej = std::max(najdluzej, trwalo);
            // The timer's statement on the save's own database goes over a new link, which the
            // mute server may leave unmade for the link's whole connect timeout (10 s) first.
            const bool wewnetrznyDobrze = wewnetrzny.startsWith("Utracono połączenie z serwerem bazy danych") ||
                                          wewnetrzny.startsWith("Nie można połączyć się z serwerem bazy danych");
            if (trwalo > granicaMilczeniaMs() + granicaPytaniaOZycieMs() + 500 ||
                !b.startsWith("Utracono połączenie z serwerem bazy danych") ||
                !b.contains("Wpisane dane zostały zachowane") || od < trwalo || !wewnetrznyDobrze)
                zle << opis(i) + QStringLiteral(": ") + wyniki[i];
        }
        qInfo("twenty rounds side by side: %lld ms, the longest round %lld ms", wszystkie, najdluzej);
        QVERIFY2(zle.isEmpty(), qPrintable(zle.join(u'\n')));
        dalej();
        const QStringList zapisane = odpowiedzi("zapisane", 30000);
        QCOMPARE(zapisane.size(), Rundy);
        for (int i = 0; i < Rundy; ++i) {
            const QStringList n = zapisane[i].split(u' ');
            QVERIFY2(n.value(1) == QLatin1String("1") && n.value(2).toInt() <= 1 && n.value(3) == QLatin1String("1") &&
                         n.value(4) == QLatin1String("0"),
                     qPrintable(opis(i) + QStringLiteral(": ") + zapisane[i]));
        }
        for (auto& p : rundy) {
            QVERIFY(p->waitForFinished(10000));
            QCOMPARE(p->exitCode(), 0);
        }
    }
};
TAVREL_TEST(DwadziesciaRundNiemegoSerweraTest)

#include "test_watek_polaczenia.moc"
