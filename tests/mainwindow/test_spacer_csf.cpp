// The clerk's walk through classical swine fever on a fresh installation of a district
// outside voivodeship "14" (there the entry opens the single-sample register instead):
// from the main window's button into the batch window, a batch of pigs with one herd
// seat and one sow, its protocol, its order file, then the program ended and started
// again, and the records still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerCsfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u(QStringLiteral("0201"));
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));

        const bool partia = WOknie(QStringLiteral("FormPartiaCSF"), [&] { KlikNaSrodku(&u.glowne(), "ComCSF"); }, [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    Wybierz(p, "ComboCSF", QStringLiteral("świń"));
                    LekarzPartii(p);
                },
                [](QWidget* p) {
                    Siedziba(p);
                    Wpisz(p, "TextNrPosesja", QStringLiteral("Polna 5"));
                },
                QStringLiteral("FormBadanieCSF"),
                [](QWidget* p) {
                    Wpisz(p, "TextKodKreskowy", QStringLiteral("CSF0001"));
                    Wybierz(p, "ComboPlec", QStringLiteral("Locha"));
                    Wpisz(p, "TextWiek", QStringLiteral("6"));
                    Wpisz(p, "ComboWiek", QStringLiteral("m-c"));
                });
            KlikNaSrodku(partie, "ComDrukuj");
            KlikNaSrodku(partie, "ComDrCSF");
            KlikNaSrodku(partie, "ComMail");
            KlikNaSrodku(partie, "ComZamk");
        });
        QVERIFY(partia);
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("123456789-001")), qPrintable(u.wydruki().first().tekst));
        QVERIFY(!u.plikiEksportu().isEmpty());

        u.restart();
        QVERIFY(Ponownie(u, {"ComCSF"}, QStringLiteral("FormPartiaCSF")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Powiat FROM Partia")).toString(), QStringLiteral("0201"));
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT KodKreskowy FROM Badanie")).toString(),
                 QStringLiteral("CSF0001"));
    }
};
TAVREL_TEST(SpacerCsfTest)

#include "test_spacer_csf.moc"
