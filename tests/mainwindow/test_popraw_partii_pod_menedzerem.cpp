// The serology batch window as a clerk meets it under a real window manager (openbox on a
// virtual display of 1280×800 and of 1024×768): opened from the main window, a batch
// saved, then "Popraw" on it: the batch frame open for correction, the window dragged to its
// least size and back, keeps its "Zapisz" and "Anuluj" whole inside the window, with every
// other control, nothing scrolling sideways, at the window's least size and below it, dragged
// larger, maximised and restored; so does the herd seat's frame ("Dodaj"), its captions at
// their boxes and the herd list's buttons under it never half beside it, its addresses and
// remarks taking the room the window gains when maximised. With each frame open ("Dodaj", "Popraw", the herd seat's
// "Dodaj") the window, made normal, lets itself be dragged as narrow as its widest frame with
// its margins (the herd-seat list's caption naming the batch breaks onto a second line rather
// than holding it wider), and with the frame closed again as small as it opened: what a frame
// needed goes with it. The window is opened by a child
// process of this program on the display; without Xvfb or openbox the test says so and fails.
#include "spacer_wspolne.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/rozmiar_okna.h"
#include "support/testmain.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

using namespace tavrel;

namespace {

// The room a batch window placing its controls itself keeps beside a frame (a margin each
// side), and the few pixels its least size is found to.
constexpr int Dokladnosc = 6;
constexpr int MarginesyOkna = 20 + Dokladnosc;

int poprawaPartii(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    QStringList wady;
    const QSize ekran = QGuiApplication::primaryScreen()->size();
    const QString przy = QStringLiteral("@%1x%2").arg(ekran.width()).arg(ekran.height());
    test::Urzednik u;
    u.pierwszyDzien();
    if (!test::NowyLekarz(u)) wady << QStringLiteral("no vet could be added");
    const bool otwarte = test::Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
        // the least size the window lets itself be dragged to as it stands (made normal)
        const auto najmniejszy = [partie] {
            partie->setWindowState(partie->windowState() & ~Qt::WindowMaximized);
            QApplication::processEvents();
            const QSize byl = partie->size();
            const QSize n = test::PrzeciagnietyDo(partie, QSize(1, 1));
            partie->resize(byl);
            QApplication::processEvents();
            return n;
        };
        const QSize otwarty = najmniejszy();
        int najszersza = 0;
        // each frame open: the window no wider at its least than its widest frame (as it
        // stands open, with its scroll bar) with the window's margins; each closed: as small
        // again as the window opened
        const auto przyRamce = [&](const char* nazwa, const QString& stan) {
            // (a frame not scrolling yet with the room the window keeps beside it for the
            // scroll bar it takes once the window is made lower)
            if (auto* f = partie->findChild<QWidget*>(QString::fromLatin1(nazwa))) {
                const bool przewija = f->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
                const int pasek = przewija ? 0 : f->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f) + 16;
                najszersza = std::max(najszersza, f->width() + pasek);
            }
            const QSize n = najmniejszy();
            if (n.width() > najszersza + MarginesyOkna)
                wady << QStringLiteral("%1: the window cannot be made narrower than %2 px, its widest frame is %3 px")
                            .arg(stan).arg(n.width()).arg(najszersza);
        };
        const auto poRamce = [&](const QString& stan) {
            const QSize n = najmniejszy();
            if (n.width() > otwarty.width() + Dokladnosc || n.height() > otwarty.height() + Dokladnosc)
                wady << QStringLiteral("%1: the window's least size %2×%3 kept, it opened with %4×%5")
                            .arg(stan).arg(n.width()).arg(n.height()).arg(otwarty.width()).arg(otwarty.height());
        };
        test::KlikNaSrodku(partie, "ComDodajPr");
        przyRamce("FramePartia", QStringLiteral("FormPartia/Dodaj") + przy);
        test::Wybierz(partie, "ComboTkanka", QStringLiteral("surowica krwi bydła"));
        test::LekarzPartii(partie);
        test::KlikNaSrodku(partie, "ComZapiszFr");
        poRamce(QStringLiteral("FormPartia/saved") + przy);
        test::KlikNaSrodku(partie, "ComPopraw");
        // (the herd-seat list's caption now names the batch and its herds)
        przyRamce("FramePartia", QStringLiteral("FormPartia/Popraw") + przy + QStringLiteral(", its least"));
        const QString stan = QStringLiteral("FormPartia/Popraw") + przy;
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
        poRamce(QStringLiteral("FormPartia/Popraw cancelled") + przy);
        test::KlikNaSrodku(partie, "ComDodajG");
        przyRamce("FramePartiaG", QStringLiteral("FormPartia/DodajG") + przy);
        // the herd-seat frame's captions at their boxes, the herd list's buttons under it
        // whole or beside it whole, as it opens and at the window's least size
        wady << test::WadyPodMenedzerem(partie, QStringLiteral("FormPartia/DodajG") + przy)
             << test::WadyNajmniejszego(partie, QStringLiteral("FormPartia/DodajG") + przy);
        test::KlikNaSrodku(partie, "ComAnulujFrNaPIW");
        poRamce(QStringLiteral("FormPartia/DodajG cancelled") + przy);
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
    void theCorrectedBatchsFrameIsWholeAtTheLeastSize_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void theCorrectedBatchsFrameIsWholeAtTheLeastSize() {
        QFETCH(QSize, ekran);
        test::SprawdzPodMenedzerem(ekran, QStringLiteral("PoprawaPartiiPodMenedzerem"), 1);
    }
};
TAVREL_TEST(PoprawaPartiiPodMenedzeremTest)

#include "test_popraw_partii_pod_menedzerem.moc"
