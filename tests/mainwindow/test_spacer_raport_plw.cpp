// The clerk's walk through the district veterinary officer's outbreak report on a fresh
// installation: from the menu "Operacje dnia" into the report window, a report of a
// suspected outbreak saved and printed (the report has no file), then the program ended
// and started again, and the report still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {
const QStringList WpisRaportuPlw{QStringLiteral("Operacje dnia"), QStringLiteral("Raport PLW o chorobie podlegającej notyfikacji")};
}

class SpacerRaportPlwTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsAReportPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool raport = WOknie(QStringLiteral("FormRaportPLW"), [&] { WybierzZMenu(&u.glowne(), WpisRaportuPlw); }, [&](QWidget* r) {
            KlikNaSrodku(r, "ComDodajPr");
            Wybierz(r, "ComboNazwaChoroby", QStringLiteral("pryszczyca"));
            Wpisz(r, "TextAdres", QStringLiteral("Lipno, Polna 5"));
            Wpisz(r, "TextDataPodejrzenia", Wpisana(DzienMiesiaca()));
            KlikNaSrodku(r, "ComZapiszFr");
            KlikNaSrodku(r, "ComDrukuj");
            KlikNaSrodku(r, "ComZamk");
        });
        QVERIFY(raport);
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("Lipno, Polna 5")), qPrintable(u.wydruki().first().tekst));

        u.restart();
        QVERIFY(WOknie(QStringLiteral("FormRaportPLW"), [&] { WybierzZMenu(&u.glowne(), WpisRaportuPlw); },
                       [](QWidget* r) { KlikNaSrodku(r, "ComZamk"); }));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Adres FROM RaportPLW")).toString(), QStringLiteral("Lipno, Polna 5"));
    }
};
TAVREL_TEST(SpacerRaportPlwTest)

#include "test_spacer_raport_plw.moc"
