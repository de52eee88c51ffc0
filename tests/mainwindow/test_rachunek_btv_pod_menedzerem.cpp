// The bluetongue settlement's bill as a clerk reaches it under a real window manager (openbox
// on a virtual display of 1024×768, and of 1280×800): the settlement list
// ("MODUŁ ROZLICZENIOWY - BTV") over a month of many herd visits with long values, "Rachunek
// BTV", then "Utwórz Rachunek" on its first herd: the bill editor lies with its whole frame
// inside the working area (never taller or wider than the screen, its content scrolling
// where it needs more), every control whole, at its least size and below it, dragged larger,
// maximised and restored; and the list keeps its place on the screen. The windows are
// opened by a child process of this program on the display; without Xvfb or openbox the test
// says so and fails.
#include "kazde_okno.h"
#include "db/maszyneria.h"
#include "db/rachunki.h"
#include "spacer_wspolne.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/rozmiar_okna.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace tavrel;

namespace {

int rachunekBtv(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    QStringList wady;
    int edytorow = 0;
    const QSize ekran = QGuiApplication::primaryScreen()->size();
    const QString przy = QStringLiteral("@%1x%2").arg(ekran.width()).arg(ekran.height());
    test::KazdeOkno(
        0, 1,
        [&](QWidget* lista, const QString& nazwa) {
            // the year's bills database, which the rates window opens (made first where missing)
            const db::Okres okres{QDate(2024, 5, 31), QStringLiteral("1426"), db::MiesiacWielkimi(5)};
            if (!db::ComRachunek(okres) || !g().BazaRachunek.isOpen()) db::ComRachunek(okres);
            wady << test::WadyPodMenedzerem(lista, nazwa);
            test::KlikNaSrodku(lista, "ComFaktura");
            const bool otwarty = test::WOknie(QStringLiteral("FormModLiczBTVL123"), [&] { test::KlikNaSrodku(lista, "Com2Rachunek"); },
                                              [&](QWidget* e) {
                                                  ++edytorow;
                                                  const QString stan = nazwa + QStringLiteral("/Com2Rachunek/FormModLiczBTVL123") + przy;
                                                  wady << test::WadyPodMenedzerem(e, stan) << test::WadyNajmniejszego(e, stan);
                                                  test::KlikNaSrodku(e, "ComAnuluj");
                                              });
            if (!otwarty) {
                auto* r = dynamic_cast<msg::Recorder*>(&msg::service());
                wady << nazwa + QStringLiteral(": the bill editor did not open") + (r ? QStringLiteral(" (") + r->texts().join(QStringLiteral(" | ")) + QLatin1Char(')') : QString());
            }
            wady << test::WadyPodMenedzerem(lista, nazwa + QStringLiteral(" after its bill"));
        },
        {QStringLiteral("FormModLiczBTVZWizytami")});
    return test::ZglosPodMenedzerem(wady, edytorow);
}
TAVREL_CHILD(RachunekBtvPodMenedzerem, rachunekBtv)

}  // namespace

class RachunekBtvPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBluetongueBillLiesWholeOnTheSmallerScreen() {
        test::SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("RachunekBtvPodMenedzerem"), 1);
    }
    void theBluetongueBillLiesWholeOnTheLargerScreen() {
        test::SprawdzPodMenedzerem(QSize(1280, 800), QStringLiteral("RachunekBtvPodMenedzerem"), 1);
    }
};
TAVREL_TEST(RachunekBtvPodMenedzeremTest)

#include "test_rachunek_btv_pod_menedzerem.moc"
