// A window at the top of the screen under a window manager, maximised, made normal and at
// once made smaller by the program (a frame closed, the clerk's drag): the toolkit asks for
// it at its maximised place with its normal frame around it, the title bar a pixel above the
// screen, and hears of no move as the manager puts it there. The window is fitted back into
// the working area a moment later.
#include "platform/desktop/geometria/ekran.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

using namespace tavrel;

namespace {

void osiadz(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

int przyGorze(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    QStringList wady;
    QDialog okno;
    auto* u = new QVBoxLayout(&okno);
    for (int i = 0; i < 8; ++i) u->addWidget(new QLineEdit);
    okno.resize(600, 700);
    okno.move(100, 0);
    okno.show();
    (void)QTest::qWaitForWindowExposed(&okno);
    osiadz(300);
    okno.setWindowState(okno.windowState() | Qt::WindowMaximized);
    osiadz(300);
    okno.setWindowState(okno.windowState() & ~Qt::WindowMaximized);
    okno.resize(1, 1);
    osiadz(300);
    if (const QRect z = ZasiegOkna(&okno); !ObszarEkranu(&okno).contains(z))
        wady << QStringLiteral("made normal and smaller, the window with its frame at %1,%2 %3×%4")
                    .arg(z.x()).arg(z.y()).arg(z.width()).arg(z.height());
    return test::ZglosPodMenedzerem(wady, 1);
}
TAVREL_CHILD(OknoPrzyGorze, przyGorze)

}  // namespace

class OknoPrzyGorzeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFrameIsFittedBackOntoTheScreen() { test::SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("OknoPrzyGorze"), 1); }
};
TAVREL_TEST(OknoPrzyGorzeTest)

#include "test_okno_przy_gorze.moc"
