// The clerk's walk through the Salmonella reports on a fresh installation: from the menu
// "Operacje dnia" into the laying hens' register, a farm and one flock of it saved, a test
// of the flock entered in the test window (its sampling date picked in the calendar) and
// saved, the year's report file written by "Wyślij", then the program ended and started
// again, and the records still there.
#include "spacer_wspolne.h"
#include "platform/places.h"
#include "support/testmain.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {
const QStringList WpisSalmonelli{QStringLiteral("Operacje dnia"), QStringLiteral("Raport Salmonella"), QStringLiteral("Kury nioski")};
}

class SpacerSalmonellaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsAFarmAndItsFlock() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool rejestr = WOknie(QStringLiteral("FormRaportSalmonella"), [&] { WybierzZMenu(&u.glowne(), WpisSalmonelli); }, [&](QWidget* r) {
            KlikNaSrodku(r, "ComDodaj");
            Wpisz(r, "TextWNI", QStringLiteral("142612345"));
            KlikNaSrodku(r, "ComZapiszFr");
            KlikNaSrodku(r, "ComDodajS");
            Wpisz(r, "TextDataWstawieniaStada", Wpisana(DzienMiesiaca()));
            Wpisz(r, "TextS_Kurnik", QStringLiteral("1"));
            Wpisz(r, "TextS_KolejneStado", QStringLiteral("1"));
            Wpisz(r, "TextPtakowWStadzieWDniuWstawienia", QStringLiteral("500"));
            KlikNaSrodku(r, "ComZapiszFrS");
            // the test window stays up over the register until its own save closes it
            if (QWidget* b = Otwarte(QStringLiteral("FormRaportSalmonellaB"), [&] { KlikNaSrodku(r, "ComDodajB"); })) {
                Wpisz(b, "TextB_PtakowWStadzieWDniuWstawienia", QStringLiteral("500"));
                Wybierz(b, "ComboTypProbki", QStringLiteral("właścicielska"));
                WOknie(QStringLiteral("FormKalendarz1"), [&] { KlikNaSrodku(b, "ComDataPobrania"); },
                       [](QWidget* k) { WybierzDzien(k, DzienMiesiaca()); });
                QCOMPARE(b->findChild<QLineEdit*>(QStringLiteral("TextDataPobrania"))->text(), Wpisana(DzienMiesiaca()));
                Wpisz(b, "MaskEdBoxGodzPobrania", QStringLiteral("0815"));
                Wybierz(b, "ComboLaboratorium", QStringLiteral("ZHW Łódź"));
                Wybierz(b, "ComboWynik", QStringLiteral("ujemny"));
                KlikNaSrodku(b, "ComZapiszFrB");
                QVERIFY(!b->isVisible());
            }
            QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
            KlikNaSrodku(r, "ComWyslij");
            KlikNaSrodku(r, "ComZamk");
        });
        QVERIFY(rejestr);

        u.restart();
        QVERIFY(WOknie(QStringLiteral("FormRaportSalmonella"), [&] { WybierzZMenu(&u.glowne(), WpisSalmonelli); },
                       [](QWidget* r) { KlikNaSrodku(r, "ComZamk"); }));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT WNI FROM Ferma")).toString(), QStringLiteral("142612345"));
        QCOMPARE(Wierszy(QStringLiteral("Stado")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
        // the year's report: one file named for the register, holding the flock's farm
        QCOMPARE(u.plikiEksportu().size(), 1);
        const QString raport = u.plikiEksportu().first();
        QVERIFY2(raport.contains(QStringLiteral("RAPORT - SALMONELLA - KURY NIOSKI")), qPrintable(raport));
        QFile plik(places::local(QStringLiteral("C:\\Tavrel\\Eksport\\")) + QLatin1Char('/') + raport);
        QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(plik.fileName()));
        QVERIFY(plik.readAll().contains("142612345"));
    }
};
TAVREL_TEST(SpacerSalmonellaTest)

#include "test_spacer_salmonella.moc"
