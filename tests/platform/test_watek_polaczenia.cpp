// Each server connection lives on a thread of its own, and every wait on the server is
// bounded whatever the server does: a mute server (every process stopped) is a lost link
// within 12.5 s even when a timer sends a statement during the wait, on the same database or
// another; a server that takes the links but whose processes serving this workstation are
// stopped has the statement stopped past its bound, or at once by "Przerwij", and nothing is
// done twice once they go on; a connection used off its thread is refused.
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "support/opis_bledu.h"
#include "support/serwer_wlasny.h"
#include "support/testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <csignal>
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

}  // namespace

class WatekPolaczeniaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WlasnySerwer> s;
    QTemporaryDir dane;
    std::optional<Serwer> poprzedni;
    int licznik = 0;
    static constexpr const char* Baza = "watek";

    Database nowa() {
        Database d = Database::create(dane.filePath(QStringLiteral("Baza%1.mdb").arg(++licznik)));
        d.createTable({"Partia", {{"Partia", Typ::Long}, {"Uwagi", Typ::Text, 50}}});
        return d;
    }
    static int ile(const Database& d) { return d.scalar("SELECT count(*) FROM Partia").toInt(); }
    static void zapisz(const Database& d, int partia) {
        d.transaction([&] { d.insert("Partia", {{"Partia", partia}, {"Uwagi", "wpisana"}}); });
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

private Q_SLOTS:
    void initTestCase() {
        if (test::WlasnySerwer::katalogProgramow().isEmpty()) QSKIP("the server's programs are not installed");
        s = std::make_unique<test::WlasnySerwer>();
        QVERIFY2(s->ok(), qPrintable(s->blad()));
        QVERIFY2(s->uruchom({QStringLiteral("listen_addresses='127.0.0.1'")}), qPrintable(s->blad()));
        QVERIFY(s->sql(QStringLiteral("CREATE DATABASE %1").arg(Baza)));
        // The Polish collation is made on the first server this process reaches (another
        // class's, in a whole run).
        QVERIFY(s->sql(QStringLiteral("CREATE COLLATION IF NOT EXISTS tavrel_pl (provider = icu, locale = "
                                      "'pl-u-ks-level2', deterministic = false)"),
                       nullptr, Baza));
        poprzedni = serwer();
    }
    void cleanup() {
        s->wznow();
        Database::setBusyTimeoutMs(0);
    }
    void cleanupTestCase() { ustawSerwer(poprzedni); }

    // The connection is Qt's on its own thread alone: asked for on another (the window
    // thread, any other), it is refused rather than used.
    void aConnectionIsUsedOnItsOwnThreadOnly() {
        naSerwer(false);
        const Database d = nowa();
        zapisz(d, 1);
        QCOMPARE(ile(d), 1);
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
        QCOMPARE(ile(d), 1);
    }

    // Every process of the server stopped under a save; a timer sends a statement during the
    // wait (on the same database, or on another one: the sessions' pulse) at a moment of it,
    // the last one while the server is being asked whether it lives. Each round is a lost link
    // within 12.5 s, the timer's statement ends too, and once the server answers again the
    // next save works and nothing is saved twice. Each message speaks of its own act: not of
    // an act under way on another thread, nor the timer's of the act it came in. (A round
    // takes its 12 s: five rounds here, the moments and links chosen rather than drawn.)
    void aMuteServerIsALostLinkWithinTheBoundWhateverATimerSends_data() {
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("taSama");
        QTest::addColumn<int>("poMs");
        QTest::addColumn<int>("akt");  // 1: another thread's act meanwhile, 2: the save's own act
        QTest::newRow("TCP, the same database, at 3 s") << true << true << 3000 << 0;
        QTest::newRow("TCP, another database, at 9 s, another thread's act") << true << false << 9000 << 1;
        QTest::newRow("TCP, another database, at 11 s") << true << false << 11000 << 0;
        QTest::newRow("local socket, the same database, at 9 s") << false << true << 9000 << 0;
        QTest::newRow("local socket, another database, at 1 s, an act of the save") << false << false << 1000 << 2;
    }
    void aMuteServerIsALostLinkWithinTheBoundWhateverATimerSends() {
        QFETCH(bool, siec);
        QFETCH(bool, taSama);
        QFETCH(int, poMs);
        QFETCH(int, akt);
        naSerwer(siec);
        const Database d = nowa();
        const Database inna = nowa();
        zapisz(d, 1);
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
                else ile(taSama ? d : inna);
            });
            wewnetrznyDo = czas.elapsed();
        });
        czas.start();
        const QString b = test::OpisBledu([&] {
            std::optional<RodzajCzynnosci> wlasny;
            if (akt == 2) wlasny.emplace(Czynnosc::BezWpisywania);
            zapisz(d, 2);
        });
        QVERIFY2(b.contains(akt == 2 ? "Można powtórzyć tę czynność" : "Wpisane dane zostały zachowane"), qPrintable(b));
        if (akt == 2) QVERIFY2(wewnetrzny.contains("zanim zapiszesz je ponownie"), qPrintable(wewnetrzny));
        const qint64 trwalo = czas.elapsed();
        s->wznow();
        qInfo("mute save: %lld ms; the timer's statement %lld-%lld ms", trwalo, wewnetrznyOd, wewnetrznyDo);
        QVERIFY2(b.startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(b));
        QVERIFY2(trwalo <= 12500, qPrintable(QString::number(trwalo)));
        QVERIFY2(wewnetrznyDo >= 0 && wewnetrznyDo <= trwalo, qPrintable(QString::number(wewnetrznyDo)));
        QVERIFY2(wewnetrzny.startsWith("Utracono połączenie z serwerem bazy danych"), qPrintable(wewnetrzny));
        QVERIFY(!oknoCzekania());
        QTest::qWait(1100);  // the server found mute is asked again after a second
        zapisz(d, 3);
        QCOMPARE(ileNaSerwerze(d, 1), 1);
        QVERIFY(ileNaSerwerze(d, 2) <= 1);
        QCOMPARE(ileNaSerwerze(d, 3), 1);
        QCOMPARE(ile(inna), 0);
    }

    // The processes serving this workstation stopped while the server goes on answering (a
    // stuck process, a statement waiting on what never comes): the save is stopped past its
    // bound, or by "Przerwij" once the waiting window has stood ten seconds, the clerk told
    // what was not saved (for a commit, that it is not known); once the processes go on,
    // nothing of it is saved twice and the next save works.
    void aStatementTheServerNeverEndsIsStopped_data() {
        QTest::addColumn<bool>("siec");
        QTest::addColumn<bool>("przycisk");
        QTest::addColumn<bool>("zatwierdzenie");
        QTest::newRow("past the bound, TCP") << true << false << false;
        QTest::newRow("by Przerwij, local socket") << false << true << false;
        QTest::newRow("a commit by Przerwij, TCP") << true << true << true;
    }
    void aStatementTheServerNeverEndsIsStopped() {
        QFETCH(bool, siec);
        QFETCH(bool, przycisk);
        QFETCH(bool, zatwierdzenie);
        // The bound stands a few seconds past the wait behind a lock.
        Database::setBusyTimeoutMs(8000);
        naSerwer(siec);
        const Database d = nowa();
        zapisz(d, 1);
        QList<int> zatrzymane;
        const Straznik straznik(40000, [&] { sygnal(zatrzymane, SIGCONT); });
        const auto wznow = qScopeGuard([&] {
            ustawPunktyZatwierdzenia({}, {});
            sygnal(zatrzymane, SIGCONT);
        });
        const auto zatrzymaj = [&] {
            zatrzymane = procesyStanowiska();
            sygnal(zatrzymane, SIGSTOP);
        };
        if (zatwierdzenie)
            ustawPunktyZatwierdzenia([&](const Database&) { zatrzymaj(); }, {});
        else
            zatrzymaj();
        QVERIFY(!zatrzymane.isEmpty() || zatwierdzenie);
        QElapsedTimer czas;
        qint64 przyciskOd = -1, klikniety = -1;
        QTimer zegar;
        zegar.setInterval(50);
        QObject::connect(&zegar, &QTimer::timeout, [&] {
            QWidget* o = oknoCzekania();
            auto* p = o ? o->findChild<QPushButton*>(QStringLiteral("ComPrzerwij")) : nullptr;
            if (!p || !p->isVisible()) return;
            if (przyciskOd < 0) przyciskOd = czas.elapsed();
            if (przycisk && klikniety < 0) {
                klikniety = czas.elapsed();
                QCOMPARE(p->text(), QStringLiteral("Przerwij"));
                QTest::mouseClick(p, Qt::LeftButton);
            }
        });
        czas.start();
        zegar.start();
        const QString b = test::OpisBledu([&] { zapisz(d, 2); });
        const qint64 trwalo = czas.elapsed();
        zegar.stop();
        ustawPunktyZatwierdzenia({}, {});
        qInfo("stopped save: %lld ms, Przerwij shown at %lld ms, pressed at %lld ms", trwalo, przyciskOd, klikniety);
        QVERIFY2(przyciskOd >= ProgOknaLaczeniaMs + ProgPrzerwaniaMs && przyciskOd < ProgOknaLaczeniaMs + ProgPrzerwaniaMs + 500,
                 qPrintable(QString::number(przyciskOd)));
        if (przycisk) {
            QVERIFY2(trwalo - klikniety <= ZwlokaAnulowaniaMs + 500, qPrintable(QString::number(trwalo - klikniety)));
            QVERIFY2(b.startsWith("Przerwano polecenie wysłane do serwera bazy danych"), qPrintable(b));
        } else {
            QVERIFY2(trwalo >= 13000 && trwalo <= 13000 + ZwlokaAnulowaniaMs + 1000, qPrintable(QString::number(trwalo)));
            QVERIFY2(b.contains("nie wykonał polecenia w ciągu 13 s"), qPrintable(b));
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
        if (zapisane == 0) zapisz(d, 2);
        zapisz(d, 3);
        QCOMPARE(ileNaSerwerze(d, 2), 1);
        QCOMPARE(ile(d), 3);
    }
};
TAVREL_TEST(WatekPolaczeniaTest)

#include "test_watek_polaczenia.moc"
