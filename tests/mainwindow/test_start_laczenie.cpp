// A start against a server that keeps the workstation waiting: a listening socket that takes
// the connection and never answers shows the waiting window within a second, naming the
// server, and after the connection's own timeout the message that the server cannot be
// reached, the window gone by then; a port nobody listens on is told at once, with no window.
#include "mainwindow/pierwszystart.h"
#include "platform/errors.h"
#include "platform/lacze_serwera.h"
#include "platform/places.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tavrel;

namespace {

// A socket on 127.0.0.1 on a port of the kernel's choice: listening (the kernel takes every
// connection, nobody ever reads or answers one) or only bound (every connection refused).
struct Gniazdo {
    int fd = -1;
    int port = 0;
    explicit Gniazdo(bool slucha) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t dl = sizeof a;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (slucha && ::listen(fd, 8) != 0) ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &dl) != 0)
            return;
        port = ntohs(a.sin_port);
    }
    ~Gniazdo() {
        if (fd >= 0) ::close(fd);
    }
    Gniazdo(const Gniazdo&) = delete;
    Gniazdo& operator=(const Gniazdo&) = delete;
};

// The waiting window on the screen, if it is.
QWidget* oknoLaczenia() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class StartLaczenieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWaitForTheServerIsShownUntilItsMessage_data() {
        QTest::addColumn<bool>("milczy");
        QTest::newRow("takes the connection and never answers") << true;
        QTest::newRow("nobody listens") << false;
    }
    void theWaitForTheServerIsShownUntilItsMessage() {
        QFETCH(bool, milczy);
        const Gniazdo gniazdo(milczy);
        QVERIFY(gniazdo.port > 0);
        test::Fixture fx;
        places::setRoots(fx.program());
        sql::Serwer s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = gniazdo.port;
        s.baza = QStringLiteral("tavrel");
        s.uzytkownik = QStringLiteral("piw");

        QElapsedTimer czas;
        qint64 pokazane = -1;
        QString napis;
        QTimer obserwator;
        obserwator.setInterval(20);
        connect(&obserwator, &QTimer::timeout, this, [&] {
            QWidget* okno = oknoLaczenia();
            if (!okno || pokazane >= 0) return;
            pokazane = czas.elapsed();
            if (const auto* l = okno->findChild<QLabel*>(QStringLiteral("LabelLaczenie"))) napis = l->text();
        });
        bool oknoPrzyKomunikacie = false;
        fx.messages.onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
            oknoPrzyKomunikacie = oknoLaczenia() != nullptr;
            return std::nullopt;
        };
        bool konczy = false;
        obserwator.start();
        czas.start();
        test::bezSerwera([&] {
            sql::ustawSerwer(s);
            try {
                // No report templates to copy: the connection is the start's first long step.
                PierwszyStart(QString());
            } catch (const KoniecProgramu&) {
                konczy = true;
            }
            sql::ustawSerwer(std::nullopt);
        });
        const qint64 razem = czas.elapsed();
        obserwator.stop();

        QVERIFY(konczy);
        QCOMPARE(fx.messages.entries.size(), 1);
        const QString tekst = fx.messages.texts().first();
        QVERIFY2(tekst.startsWith(QStringLiteral("Nie można połączyć się z serwerem bazy danych 127.0.0.1, port %1, baza "
                                                 "tavrel.\nSerwer nie działa lub jest nieosiągalny")
                                      .arg(gniazdo.port)),
                 qPrintable(tekst));
        QVERIFY(!oknoPrzyKomunikacie);
        QVERIFY(!oknoLaczenia());
        if (milczy) {
            QVERIFY2(pokazane >= 0 && pokazane < 1000, qPrintable(QString::number(pokazane)));
            QCOMPARE(napis, QStringLiteral("Łączenie z serwerem bazy danych 127.0.0.1, port %1, baza tavrel …").arg(gniazdo.port));
            // Bounded by the connection's own timeout, the server not asked a second time.
            QVERIFY2(razem < 15000, qPrintable(QString::number(razem)));
        } else {
            QCOMPARE(pokazane, -1);
            QVERIFY2(razem < 2000, qPrintable(QString::number(razem)));
        }
    }
};
TAVREL_TEST(StartLaczenieTest)

#include "test_start_laczenie.moc"
