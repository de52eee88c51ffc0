// Every window the main window opens by name, under a real window manager (openbox on a
// virtual display of 1280×800 and of 1024×768), in each state its own buttons reach on a
// fresh installation: the whole frame the manager draws (title bar and close button
// included) lies inside the working area, no box with an input mask is narrower than its
// mask, no box shows the end of its value instead of its start, nothing scrolls sideways,
// no frame lies over a list it does not cover whole with its own background, each state
// dragged to its least size, larger, maximised and restored keeps its controls whole and in
// place, and a message box the window shows opens centred over it. The windows are opened by a
// child process of this program on the display; without Xvfb or openbox the test says so
// and fails.
#include "kazde_okno.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

namespace {

// Each registered window walked on the display the child runs on.
int oknaPodMenedzerem(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    QStringList wady, stany;
    const int okien = test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) { test::ObejrzyjPodMenedzerem(w, nazwa, wady, stany); });
    return test::ZglosPodMenedzerem(wady, okien, stany);
}
TAVREL_CHILD(OknaPodMenedzerem, oknaPodMenedzerem)

void podMenedzerem(QSize rozmiar) { test::SprawdzPodMenedzerem(rozmiar, QStringLiteral("OknaPodMenedzerem"), 21); }

}  // namespace

class OknaPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWindowsFrameLiesOnTheScreenUnder1280x800() { podMenedzerem(QSize(1280, 800)); }
};
TAVREL_TEST(OknaPodMenedzeremTest)

// The smaller desktop, beside the other.
class OknaPodMenedzeremMniejszyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWindowsFrameLiesOnTheScreenUnder1024x768() { podMenedzerem(QSize(1024, 768)); }
};
TAVREL_TEST(OknaPodMenedzeremMniejszyTest)

#include "test_okna_pod_menedzerem.moc"
