// The clerk's walk through serology on a fresh installation: from the main window's button
// into the batch window, a batch of cattle serum with one herd seat and one sample for
// leukosis, its protocol, its order file for the laboratory, the month's summary from the
// menu, then the program ended and started again, and the records still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerSerologiaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool partia = WOknie(QStringLiteral("FormPartia"), [&] { KlikNaSrodku(&u.glowne(), "Command1"); }, [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie, [](QWidget* p) { Wybierz(p, "ComboTkanka", QStringLiteral("surowica krwi bydła")); }, &Siedziba,
                QStringLiteral("FormBadanie"),
                [](QWidget* p) {
                    Wpisz(p, "TextNrKolczyka", QStringLiteral("PL123456789012"));
                    Wpisz(p, "TextWiek", QStringLiteral("3"));
                    KlikNaSrodku(p, "CheckBadEBB");
                });
            // The protocol of the leukosis test, then the order file.
            KlikNaSrodku(partie, "ComDrukuj");
            KlikNaSrodku(partie, "ComDrEBB");
            KlikNaSrodku(partie, "ComMail");
            KlikNaSrodku(partie, "ComZamk");
        });
        QVERIFY(partia);
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("PL123456789012")), qPrintable(u.wydruki().first().tekst));
        QVERIFY(!u.plikiEksportu().isEmpty());

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Serologia"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieSer")));
        QCOMPARE(u.wydruki().size(), 2);

        // The next start finds what was recorded: serology's month is its current database.
        u.restart();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(),
                 QStringLiteral("PL123456789012"));
    }
};
TAVREL_TEST(SpacerSerologiaTest)

#include "test_spacer_serologia.moc"
