// Every window the main window opens by name, in each state its own buttons reach on a fresh
// installation (ObejdzStany), walked by Tab through every field it holds: after each move the
// window answers within a second and its frames settle (no layout reacting to the change it
// made itself). A window that stops answering stops the test program with the state and the
// field named.
#include "kazde_okno.h"
#include "support/tabulatorem.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

namespace {

void tabulatorem(int od, int co) {
    QStringList wady;
    const int sprawdzone = test::KazdeOkno(od, co, [&](QWidget* w, const QString& nazwa) { wady << test::TabulatoremWStanach(w, nazwa); });
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    QVERIFY(sprawdzone > 20 / co);
}

}  // namespace

class OknaTabulatoremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFieldOfEveryWindowIsLeftByTabAndTheWindowSettles() { tabulatorem(0, 2); }
};
TAVREL_TEST(OknaTabulatoremTest)

// The other half of the registered windows.
class OknaTabulatoremDrugieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFieldOfEveryWindowIsLeftByTabAndTheWindowSettles() { tabulatorem(1, 2); }
};
TAVREL_TEST(OknaTabulatoremDrugieTest)

#include "test_okna_tabulatorem.moc"
