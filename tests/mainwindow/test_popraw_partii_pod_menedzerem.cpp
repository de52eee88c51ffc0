// The serology batch window as a clerk meets it on the smaller desktop under a real window
// manager (openbox on a virtual display of 1024×768): opened from the main window, a batch
// saved, then "Popraw" on it: the batch frame open for correction, the window dragged to its
// least size and back, keeps its "Zapisz" and "Anuluj" whole inside the window, with every
// other control, nothing scrolling sideways, at the window's least size and below it, dragged
// larger, maximised and restored. The window is opened by a child
// process of this program on the display; without Xvfb or openbox the test says so and fails.
#include "spacer_wspolne.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/rozmiar_okna.h"
#include "support/testmain.h"

#include <QGroupBox>
#include <QTest>

using namespace tavrel;

namespace {

int poprawaPartii(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    QStringList wady;
    test::Urzednik u;
    u.pierwszyDzien();
    if (!test::NowyLekarz(u)) wady << QStringLiteral("no vet could be added");
    const bool otwarte = test::Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
        test::KlikNaSrodku(partie, "ComDodajPr");
        test::Wybierz(partie, "ComboTkanka", QStringLiteral("surowica krwi bydła"));
        test::LekarzPartii(partie);
        test::KlikNaSrodku(partie, "ComZapiszFr");
        test::KlikNaSrodku(partie, "ComPopraw");
        const QString stan = QStringLiteral("FormPartia/Popraw@1024x768");
        auto* ramka = partie->findChild<QGroupBox*>(QStringLiteral("FramePartia"));
        if (!ramka || !ramka->isVisible() || ramka->title() != QLatin1String("EDYCJA PARTII"))
            wady << stan + QStringLiteral(": the batch frame did not open for correction");
        // dragged to its least size and back once first, as the clerk tries it, the frame
        // then scrolling
        const QSize byl = partie->size();
        const QSize n = test::PrzeciagnietyDo(partie, QSize(1, 1));
        if (qEnvironmentVariableIsSet("TAVREL_STANY"))
            qInfo("least %dx%d, frame %dx%d", n.width(), n.height(), ramka ? ramka->width() : 0, ramka ? ramka->height() : 0);
        partie->resize(byl);
        wady << test::WadyNajmniejszego(partie, stan) << test::WadyPodMenedzerem(partie, stan);
        test::KlikNaSrodku(partie, "ComAnulujFr");
        test::KlikNaSrodku(partie, "ComZamk");
    });
    if (!otwarte) wady << QStringLiteral("the serology batch window did not open");
    return test::ZglosPodMenedzerem(wady, otwarte ? 1 : 0);
}
TAVREL_CHILD(PoprawaPartiiPodMenedzerem, poprawaPartii)

}  // namespace

class PoprawaPartiiPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theCorrectedBatchsFrameIsWholeAtTheLeastSize() {
        test::SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("PoprawaPartiiPodMenedzerem"), 1);
    }
};
TAVREL_TEST(PoprawaPartiiPodMenedzeremTest)

#include "test_popraw_partii_pod_menedzerem.moc"
