// The clerk's walk through serology on a fresh installation: from the main window's button
// into the batch window, a batch of cattle serum with one herd seat and one sample for
// leukosis, its protocol, its order file for the laboratory, the month's summary from the
// menu, then the program ended and started again, and the records still there.
#include "mainwindow/aMain.h"
#include "platform/database.h"
#include "support/testmain.h"
#include "support/urzednik.h"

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
            KlikNaSrodku(partie, "ComDodajPr");
            Wybierz(partie, "ComboTkanka", QStringLiteral("surowica krwi bydła"));
            KlikNaSrodku(partie, "ComZapiszFr");

            KlikNaSrodku(partie, "ComDodajG");
            Wpisz(partie, "TextNrGospodarstwa", QStringLiteral("123456789-001"));
            Wpisz(partie, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
            Wpisz(partie, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
            KlikNaSrodku(partie, "ComZapiszFrNaPIW");

            WOknie(QStringLiteral("FormBadanie"), [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
                KlikNaSrodku(probki, "ComDodajPr");
                Wpisz(probki, "TextNrKolczyka", QStringLiteral("PL123456789012"));
                Wpisz(probki, "TextWiek", QStringLiteral("3"));
                KlikNaSrodku(probki, "CheckBadEBB");
                KlikNaSrodku(probki, "ComZapiszFr");
                KlikNaSrodku(probki, "ComZamk");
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
        QVERIFY2(!u.plikiEksportu().isEmpty(), qPrintable(u.fx.messages.texts().join(QStringLiteral(" / "))));

        // The month's summary from the menu.
        const bool zestawienie = WOknie(
            QStringLiteral("FormZestawienieSer"),
            [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), QStringLiteral("Serologia"), QStringLiteral("Zestawienia")}); },
            [&](QWidget* z) { KlikNaSrodku(z, "ComDrukuj"); });
        QVERIFY(zestawienie);
        QCOMPARE(u.wydruki().size(), 2);

        // The next day's start finds what was recorded.
        u.restart();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM PartiaG")).toInt(), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(),
                 QStringLiteral("PL123456789012"));
    }
};
TAVREL_TEST(SpacerSerologiaTest)

#include "test_spacer_serologia.moc"
