// The suite's watch on the thread of the windows (support/straznik_okien.h): a handler that
// holds the thread a second (asleep, behind a semaphore, a future, a thread's join, or
// computing, at once or between quick calls to the server), however its delivery came (a
// timer, a posted call, the test's own click or a click() on a button, a call posted into a
// wait, a click a test's own stretch makes), is found and named by where it stood; in a child process too, told to its parent. A
// second in the one wait on the server or forty quick calls in it (which draw nothing), a
// test's own second between deliveries, a handler's modal loop of a second, a test's own
// stretch marked as such (the quick clicks it makes each on its own) and a handler of a third
// of a second are not freezes. A stack is known by the one
// list of stated exceptions when it passes through a place listed there.
#include "platform/sql/czekanie_na_serwer.h"
#include "support/dziecko.h"
#include "support/straznik_okien.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"

#include <QEventLoop>
#include <QFuture>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <time.h>

using namespace tavrel;
using namespace tavrel::test;

namespace {

using namespace std::chrono_literals;

// Each freeze in a function of its own name, which the stack must show.
[[gnu::noinline]] void spiSekundeWOknach() {
    std::this_thread::sleep_for(1s);
    asm volatile("");
}
[[gnu::noinline]] void czekaNaSemaforWOknach() {
    QSemaphore s;
    std::thread t([&] {
        std::this_thread::sleep_for(1s);
        s.release();
    });
    s.acquire();
    t.join();
    asm volatile("");
}
[[gnu::noinline]] void czekaNaPrzyszloscWOknach() {
    QFuture<void> f = QtConcurrent::run([] { std::this_thread::sleep_for(1s); });
    f.waitForFinished();
    asm volatile("");
}
[[gnu::noinline]] void laczyWatekWOknach() {
    std::thread t([] { std::this_thread::sleep_for(1s); });
    t.join();
    asm volatile("");
}
// `ms` of the thread's own time on a core, however loaded the machine.
void liczyNaRdzeniu(qint64 ms) {
    const auto naRdzeniu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    const qint64 od = naRdzeniu();
    volatile unsigned long long x = 0;
    while (naRdzeniu() - od < ms) x = x + 1;
}
[[gnu::noinline]] void liczySekundeWOknach() {
    liczyNaRdzeniu(1000);
    asm volatile("");
}
// A call to the server of `ms`, waited for in the one wait.
void wCzekaniu(int ms) {
    QVERIFY(sql::czekajNaSerwer(sql::Serwer{}, sql::Oczekiwanie::Polecenie,
                                [ms] { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }));
}
// Its own second of work between quick calls (closer together than the watch looks), which
// the wait does not draw through.
[[gnu::noinline]] void liczyMiedzyCzekaniamiWOknach() {
    for (int i = 0; i < 100; ++i) {
        wCzekaniu(2);
        liczyNaRdzeniu(10);
    }
    asm volatile("");
}

// The handler `praca` run as a delivery of the kind `jak` makes, the test waiting (turning
// its events) until it has run.
enum class Dostawa { Zegar, Wyslane, KlikMysza, Click, WCzekaniu, KlikWeWlasnej };

// A button whose click runs `praca`, clicked by the test's mouse `razy` times.
void kliknij(const std::function<void()>& praca, int razy = 1) {
    QPushButton b(QStringLiteral("Zapisz"));
    QObject::connect(&b, &QPushButton::clicked, &b, praca);
    b.show();
    for (int i = 0; i < razy; ++i) QTest::mouseClick(&b, Qt::LeftButton);
}

void dostarcz(Dostawa jak, const std::function<void()>& praca) {
    bool zrobione = false;
    const auto zrob = [&] {
        praca();
        zrobione = true;
    };
    QObject kontekst;
    switch (jak) {
    case Dostawa::Zegar: QTimer::singleShot(0, &kontekst, zrob); break;
    case Dostawa::Wyslane: QMetaObject::invokeMethod(&kontekst, zrob, Qt::QueuedConnection); break;
    case Dostawa::KlikMysza: kliknij(zrob); break;
    case Dostawa::Click: {
        QPushButton b(QStringLiteral("Zapisz"));
        QObject::connect(&b, &QPushButton::clicked, &kontekst, zrob);
        b.click();
        break;
    }
    case Dostawa::KlikWeWlasnej:
        // a test's own step inside a delivery (a posted call) clicks: the click's handler is the program's
        QMetaObject::invokeMethod(
            &kontekst,
            [&] {
                const WlasnaPracaTestu wlasna;
                kliknij(zrob);
            },
            Qt::QueuedConnection);
        break;
    case Dostawa::WCzekaniu: {
        // posted from a thread of the test's own 0.3 s into a wait of two seconds, taken by the wait's loop
        std::atomic<bool> wyslane = false;
        ZegarZWatku zegar(300, [&] {
            if (!wyslane.exchange(true)) zrob();
        });
        zegar.start();
        sql::czekajNaSerwer(sql::Serwer{}, sql::Oczekiwanie::Polecenie, [] { std::this_thread::sleep_for(2s); });
        zegar.stop();
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(zrobione, 10000);
}

}  // namespace

Q_DECLARE_METATYPE(Dostawa)

// A freeze in a child process: a posted call asleep a second.
static int zamrozDziecko(const QStringList&) {
    bool zrobione = false;
    QObject kontekst;
    QMetaObject::invokeMethod(
        &kontekst,
        [&] {
            spiSekundeWOknach();
            zrobione = true;
        },
        Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return zrobione; }, 10000) ? 0 : 1;
}
TAVREL_CHILD(zamrozDziecko, zamrozDziecko)

class StraznikOkienTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aHeldHandlerIsFoundWhereItStood_data() {
        QTest::addColumn<Dostawa>("jak");
        QTest::addColumn<int>("co");
        QTest::addColumn<QString>("gdzie");
        QTest::newRow("a timer's handler asleep") << Dostawa::Zegar << 0 << "spiSekundeWOknach";
        QTest::newRow("a posted call behind a semaphore") << Dostawa::Wyslane << 1 << "czekaNaSemaforWOknach";
        QTest::newRow("a click's handler waiting for a future") << Dostawa::KlikMysza << 2 << "czekaNaPrzyszloscWOknach";
        QTest::newRow("a button's click() joining a thread") << Dostawa::Click << 3 << "laczyWatekWOknach";
        QTest::newRow("a posted call computing") << Dostawa::Wyslane << 4 << "liczySekundeWOknach";
        QTest::newRow("a call posted into the wait, asleep") << Dostawa::WCzekaniu << 0 << "spiSekundeWOknach";
        QTest::newRow("a timer's handler computing between quick calls") << Dostawa::Zegar << 5 << "liczyMiedzyCzekaniamiWOknach";
        QTest::newRow("a click's handler in a test's own stretch, asleep") << Dostawa::KlikWeWlasnej << 0 << "spiSekundeWOknach";
    }
    void aHeldHandlerIsFoundWhereItStood() {
        QFETCH(Dostawa, jak);
        QFETCH(int, co);
        QFETCH(QString, gdzie);
        const std::function<void()> prace[] = {spiSekundeWOknach, czekaNaSemaforWOknach, czekaNaPrzyszloscWOknach,
                                               laczyWatekWOknach, liczySekundeWOknach, liczyMiedzyCzekaniamiWOknach};
        ZamrozeniaPodOkiem oko;
        dostarcz(jak, prace[co]);
        const QStringList z = oko.zamrozenia();
        QVERIFY2(z.size() == 1, qPrintable(z.join(u'\n')));
        QVERIFY2(z[0].contains(gdzie) && z[0].contains(QLatin1String("aHeldHandlerIsFoundWhereItStood")) &&
                     z[0].contains(QLatin1String("the thread of the windows stood")),
                 qPrintable(z[0]));
        // how long, as the watch measured it: about the second (its own, not the whole test's)
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("stood (\\d+\\.\\d+) s")).match(z[0]);
        QVERIFY2(m.hasMatch() && m.captured(1).toDouble() >= 0.5 && m.captured(1).toDouble() < 3, qPrintable(z[0]));
    }

    void whatHoldsNoWindowIsNoFreeze_data() {
        QTest::addColumn<int>("co");
        QTest::newRow("a second in the one wait") << 0;
        QTest::newRow("forty quick calls in the one wait, none drawing") << 6;
        QTest::newRow("the test's own second between deliveries, asleep") << 1;
        QTest::newRow("the test's own second between deliveries, computing") << 2;
        QTest::newRow("a handler's modal loop of a second") << 3;
        QTest::newRow("a test's own stretch in a handler") << 4;
        QTest::newRow("a handler of a third of a second") << 5;
        QTest::newRow("a test's own stretch in a handler clicking ten quick clicks") << 7;
    }
    void whatHoldsNoWindowIsNoFreeze() {
        QFETCH(int, co);
        ZamrozeniaPodOkiem oko;
        switch (co) {
        case 0: dostarcz(Dostawa::Zegar, [] { wCzekaniu(1000); }); break;
        case 6:
            dostarcz(Dostawa::Zegar, [] {
                for (int i = 0; i < 40; ++i) wCzekaniu(30);
            });
            break;
        case 1: spiSekundeWOknach(); break;
        case 2: liczySekundeWOknach(); break;
        case 3:
            dostarcz(Dostawa::Click, [] {
                QEventLoop petla;
                QTimer::singleShot(1000, &petla, &QEventLoop::quit);
                petla.exec();
            });
            break;
        case 4:
            dostarcz(Dostawa::Wyslane, [] {
                const WlasnaPracaTestu wlasna;
                spiSekundeWOknach();
            });
            break;
        case 5: dostarcz(Dostawa::Zegar, [] { std::this_thread::sleep_for(300ms); }); break;
        case 7:
            dostarcz(Dostawa::Wyslane, [] {
                const WlasnaPracaTestu wlasna;
                kliknij([] { std::this_thread::sleep_for(80ms); }, 10);
            });
            break;
        }
        const QStringList z = oko.zamrozenia();
        QVERIFY2(z.isEmpty(), qPrintable(z.join(u'\n')));
    }

    void aChildsFreezeIsToldToItsParent() {
        ZamrozeniaPodOkiem oko;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(childProgram(), childArguments(QStringLiteral("zamrozDziecko"), {}));
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList z = oko.zamrozenia();
        QVERIFY2(z.size() == 1 && z[0].contains(QLatin1String("spiSekundeWOknach")) &&
                     z[0].startsWith(QLatin1String("in the child process zamrozDziecko")),
                 qPrintable(z.join(u'\n')));
    }

    void aStackThroughAListedPlaceIsKnown_data() {
        QTest::addColumn<QStringList>("ramki");
        QTest::addColumn<bool>("znane");
        for (const ZnaneZamrozenie& z : ZnaneZamrozenia())
            QTest::newRow(z.gdzie) << QStringList{QStringLiteral("QSemaphore::acquire(int) [libQt6Core.so.6]"),
                                                  QString::fromUtf8(z.gdzie) + QStringLiteral("(QStringList const&)"),
                                                  QStringLiteral("QApplication::notify(QObject*, QEvent*) [libQt6Widgets.so.6]")}
                                   << true;
        QTest::newRow("a place not listed") << QStringList{QStringLiteral("nanosleep [libc.so.6]"),
                                                           QStringLiteral("tavrel::ZapiszPartie(QWidget*)")}
                                            << false;
    }
    void aStackThroughAListedPlaceIsKnown() {
        QFETCH(QStringList, ramki);
        QFETCH(bool, znane);
        QCOMPARE(ZnaneWStosie(ramki) != nullptr, znane);
    }
};

TAVREL_TEST(StraznikOkienTest)
#include "test_straznik_okien.moc"
