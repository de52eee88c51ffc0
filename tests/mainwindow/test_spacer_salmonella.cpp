// The clerk's walk through the Salmonella reports on a fresh installation: from the menu
// "Operacje dnia" into the laying hens' register, a farm and one flock of it saved, then the
// program ended and started again, and the records still there.
// (The register prints nothing; its year's file needs a test result, entered in the test
// window whose sampling date comes only from the calendar: left out of this walk.)
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {
const QStringList Wpis{QStringLiteral("Operacje dnia"), QStringLiteral("Raport Salmonella"), QStringLiteral("Kury nioski")};
}

class SpacerSalmonellaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsAFarmAndItsFlock() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool rejestr = WOknie(QStringLiteral("FormRaportSalmonella"), [&] { WybierzZMenu(&u.glowne(), Wpis); }, [&](QWidget* r) {
            KlikNaSrodku(r, "ComDodaj");
            Wpisz(r, "TextWNI", QStringLiteral("142612345"));
            KlikNaSrodku(r, "ComZapiszFr");
            KlikNaSrodku(r, "ComDodajS");
            Wpisz(r, "TextDataWstawieniaStada", Wpisana(DzienMiesiaca()));
            Wpisz(r, "TextS_Kurnik", QStringLiteral("1"));
            Wpisz(r, "TextS_KolejneStado", QStringLiteral("1"));
            Wpisz(r, "TextPtakowWStadzieWDniuWstawienia", QStringLiteral("500"));
            KlikNaSrodku(r, "ComZapiszFrS");
            KlikNaSrodku(r, "ComZamk");
        });
        QVERIFY(rejestr);

        u.restart();
        QVERIFY(WOknie(QStringLiteral("FormRaportSalmonella"), [&] { WybierzZMenu(&u.glowne(), Wpis); },
                       [](QWidget* r) { KlikNaSrodku(r, "ComZamk"); }));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT WNI FROM Ferma")).toString(), QStringLiteral("142612345"));
        QCOMPARE(Wierszy(QStringLiteral("Stado")), 1);
    }
};
TAVREL_TEST(SpacerSalmonellaTest)

#include "test_spacer_salmonella.moc"
