// The programmes' own windows opened each as the first opening of a new month under a real
// window manager (openbox on a virtual display of 1024×768): each reached from the main
// window on the clerk's first day, its database made by that opening, the program's messages
// about it shown on the screen and answered there by their default buttons as the clerk
// presses Enter, and the window then, as the manager has placed and sized it, lying with its
// whole frame inside the working area, every control whole and inside it (its lists higher
// than a line, its buttons uncut). The windows are opened by a child process of this program
// on the display; without Xvfb or openbox the test says so and fails.
#include "kazde_okno.h"
#include "platform/desktop/okna/messages.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/rozmiar_okna.h"
#include "support/testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// The program's message boxes on the screen, each answered by its default button (else OK)
// once it has stood there a moment, as the clerk reads it and presses Enter; how many came.
class OdpowiedziNaEkranie {
public:
    OdpowiedziNaEkranie() : przedtem_(&msg::service()) {
        msg::setService(nullptr);
        czujka_.setInterval(30);
        QObject::connect(&czujka_, &QTimer::timeout, [this] { odpowiedz(); });
        czujka_.start();
    }
    ~OdpowiedziNaEkranie() {
        czujka_.stop();
        msg::setService(przedtem_);
    }
    OdpowiedziNaEkranie(const OdpowiedziNaEkranie&) = delete;
    OdpowiedziNaEkranie& operator=(const OdpowiedziNaEkranie&) = delete;
    int ile() const { return ile_; }

private:
    void odpowiedz() {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMessageBox*>(t);
            if (!m || !m->isVisible()) continue;
            if (!widziane_.contains(m)) {
                widziane_.insert(m, QElapsedTimer());
                widziane_[m].start();
                ++ile_;
            }
            if (widziane_[m].elapsed() < 150) continue;
            widziane_.remove(m);
            if (QAbstractButton* b = m->defaultButton()) b->click();
            else m->done(QMessageBox::Ok);
            return;
        }
    }
    msg::Service* przedtem_;
    QTimer czujka_;
    QHash<QMessageBox*, QElapsedTimer> widziane_;
    int ile_ = 0;
};

int pierwszeOtwarcia(const QStringList&) {

    if (!test::MenedzerDziecka()) return 0;
    QStringList wady;
    int okien = 0;
    std::unique_ptr<OdpowiedziNaEkranie> odpowiedzi;
    test::KazdeOknoProgramow(
        [&](QWidget* w, const QString& nazwa) {
            ++okien;
            const QString stan = nazwa + QStringLiteral(" opened first in the month@1024x768");
            // as the manager has placed it: its frame inside the working area, nothing cut
            wady << test::WadyPodMenedzerem(w, stan);
            for (const QString& l : test::WadyRozmiaru(w)) wady << stan + QStringLiteral(": ") + l;
        },
        [&] { odpowiedzi = std::make_unique<OdpowiedziNaEkranie>(); });
    if (QTest::currentTestFailed()) wady << QStringLiteral("a programme's window did not open");
    if (!odpowiedzi || odpowiedzi->ile() < 2)
        wady << QStringLiteral("%1 messages came up on the screen as the months' databases were made").arg(odpowiedzi ? odpowiedzi->ile() : 0);
    odpowiedzi.reset();
    return test::ZglosPodMenedzerem(wady, okien);
}
TAVREL_CHILD(PierwszeOtwarciaPodMenedzerem, pierwszeOtwarcia)

}  // namespace

class PierwszeOtwarciaPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachProgrammeWindowOpenedFirstInTheMonthLiesWholeOnTheScreen() {
        test::SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("PierwszeOtwarciaPodMenedzerem"), 7);
    }
};
TAVREL_TEST(PierwszeOtwarciaPodMenedzeremTest)

#include "test_pierwsze_otwarcia_pod_menedzerem.moc"
