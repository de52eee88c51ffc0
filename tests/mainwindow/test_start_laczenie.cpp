// A start against a server that keeps the workstation waiting: a listening socket that takes
// the connection and never answers shows the waiting window within a second, naming the
// server (on a real desktop too, under openbox, drawn while the connection waits), and after
// the connection's own timeout the message that the server cannot be reached, the window
// gone by then; a port nobody listens on is told at once, with no window. The first case is
// the one test of that timeout at the program's figure (10 s); on the desktop it is the tests'
// short one (support/krotkie_granice.h).
#include "mainwindow/pierwszystart.h"
#include "platform/errors.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "support/dziecko.h"
#include "support/fixture.h"
#include "support/krotkie_granice.h"
#include "support/pod_menedzerem.h"
#include "support/serwer.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tavrel;

namespace {

// A socket on 127.0.0.1 on a port of the kernel's choice: listening (the kernel takes every
// connection, nobody ever reads or answers one) or only bound (every connection refused).
struct GniazdoStartu {
    int fd = -1;
    int port = 0;
    explicit GniazdoStartu(bool slucha) {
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
    ~GniazdoStartu() {
        if (fd >= 0) ::close(fd);
    }
    GniazdoStartu(const GniazdoStartu&) = delete;
    GniazdoStartu& operator=(const GniazdoStartu&) = delete;
};

// The waiting window on the screen, if it is.
QWidget* oknoLaczeniaNaEkranie() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) return w;
    return nullptr;
}

// A first start against the socket, as the clerk meets it: when (ms after the start) the
// waiting window showed and when the window system had it on the screen (-1: never), what
// it said, the message and when it came, and whether the window still stood under it.
struct PrzebiegLaczenia {
    qint64 pokazane = -1, naEkranie = -1, razem = -1;
    QString napis;
    QStringList komunikaty;
    bool oknoPrzyKomunikacie = false, konczy = false, oknoPotem = false;
};

PrzebiegLaczenia startPrzyGniezdzie(const GniazdoStartu& gniazdo) {
    PrzebiegLaczenia p;
    test::Fixture fx;
    places::setRoots(fx.program());
    sql::Serwer s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = gniazdo.port;
    s.baza = QStringLiteral("tavrel");
    s.uzytkownik = QStringLiteral("piw");
    QElapsedTimer czas;
    test::ZegarZWatku obserwator(20, [&] {
        QWidget* okno = oknoLaczeniaNaEkranie();
        if (!okno) return;
        if (p.pokazane < 0) {
            p.pokazane = czas.elapsed();
            if (const auto* l = okno->findChild<QLabel*>(QStringLiteral("LabelLaczenie"))) p.napis = l->text();
        }
        if (p.naEkranie < 0 && okno->windowHandle() && okno->windowHandle()->isExposed()) p.naEkranie = czas.elapsed();
    });
    fx.messages.onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
        p.oknoPrzyKomunikacie = oknoLaczeniaNaEkranie() != nullptr;
        return std::nullopt;
    };
    obserwator.start();
    czas.start();
    test::bezSerwera([&] {
        sql::ustawSerwer(s);
        try {
            // No report templates to copy: the connection is the start's first long step.
            PierwszyStart(QString());
        } catch (const KoniecProgramu&) {
            p.konczy = true;
        }
        sql::ustawSerwer(std::nullopt);
    });
    p.razem = czas.elapsed();
    obserwator.stop();
    p.komunikaty = fx.messages.texts();
    p.oknoPotem = oknoLaczeniaNaEkranie() != nullptr;
    return p;
}

// What differs from the clerk's expectation of a start against the socket, as lines.
QStringList wadyStartuPrzyGniezdzie(bool milczy, bool naPulpicie) {
    const GniazdoStartu gniazdo(milczy);
    if (gniazdo.port <= 0) return {QStringLiteral("no socket")};
    const PrzebiegLaczenia p = startPrzyGniezdzie(gniazdo);
    QStringList wady;
    const QString naglowek = QStringLiteral("Nie można połączyć się z serwerem bazy danych 127.0.0.1, port %1, baza tavrel.\n"
                                            "Serwer nie działa lub jest nieosiągalny")
                                 .arg(gniazdo.port);
    if (!p.konczy) wady << QStringLiteral("the start went on");
    if (p.komunikaty.size() != 1 || !p.komunikaty.first().startsWith(naglowek))
        wady << QStringLiteral("the messages: ") + p.komunikaty.join(QStringLiteral(" | "));
    if (p.oknoPrzyKomunikacie) wady << QStringLiteral("the waiting window stood under the message");
    if (p.oknoPotem) wady << QStringLiteral("the waiting window stayed after the message");
    if (!milczy) {
        if (p.pokazane >= 0) wady << QStringLiteral("a waiting window for a refused connection");
        if (p.razem >= 2000) wady << QStringLiteral("a refused connection told after %1 ms").arg(p.razem);
        return wady;
    }
    if (p.pokazane < 0 || p.pokazane >= 1000) wady << QStringLiteral("the waiting window shown after %1 ms").arg(p.pokazane);
    if (naPulpicie && (p.naEkranie < 0 || p.naEkranie >= 1000))
        wady << QStringLiteral("the waiting window on the screen after %1 ms").arg(p.naEkranie);
    const QString napis = QStringLiteral("Łączenie z serwerem bazy danych 127.0.0.1, port %1, baza tavrel …").arg(gniazdo.port);
    if (p.napis != napis) wady << QStringLiteral("the waiting window says \"%1\"").arg(p.napis);
    // Bounded by the connection's own timeout (the client library's, counted in whole seconds),
    // the server not asked a second time.
    if (p.razem < sql::granicaLaczeniaMs() - 1000 || p.razem >= sql::granicaLaczeniaMs() + 5000)
        wady << QStringLiteral("the message after %1 ms").arg(p.razem);
    return wady;
}

// The same start on a real desktop: the window mapped and drawn while the connection waits.
int startLaczeniaPodMenedzerem(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    return test::ZglosPodMenedzerem(wadyStartuPrzyGniezdzie(true, true), 1);
}

}  // namespace
TAVREL_CHILD(StartLaczeniePodMenedzerem, startLaczeniaPodMenedzerem)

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
        const QStringList wady = wadyStartuPrzyGniezdzie(milczy, false);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }
    // Under openbox on a virtual display: the window is on the screen within the second (the
    // child taking the short timeout from its environment).
    void theWaitingWindowIsOnTheDesktop() {
        const test::KrotkieGranice krotkie(QStringLiteral("laczenie=3000"));
        test::SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("StartLaczeniePodMenedzerem"));
    }
};
TAVREL_TEST(StartLaczenieTest)

#include "test_start_laczenie.moc"
