// The clerk's walk through Aujeszky's disease on a fresh installation: from the main
// window's button into the batch window, a batch of the first round with one pig herd and
// one blood sample, its protocol, its order file, the month's summary from the menu, then
// the program ended and started again, and the records still there.
#include "mainwindow/aMain.h"
#include "spacer_wspolne.h"
#include "support/testmain.h"
#include "support/urzednik.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerAujeszkyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool partia = WOknie(QStringLiteral("FormPartiaAuj"), [&] { KlikNaSrodku(&u.glowne(), "ComAuj"); }, [&](QWidget* partie) {
            KlikNaSrodku(partie, "ComDodajPr");
            KlikNaSrodku(partie, "OptionBad1");
            KlikNaSrodku(partie, "ComZapiszFr");

            KlikNaSrodku(partie, "ComDodajG");
            Wpisz(partie, "TextNrGospodarstwa", QStringLiteral("123456789-001"));
            Wpisz(partie, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
            Wpisz(partie, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
            Wpisz(partie, "TextGmina", QStringLiteral("Lipno"));
            Wpisz(partie, "TextOgolem", QStringLiteral("20"));
            Wpisz(partie, "TextBudynkow", QStringLiteral("1"));
            Wpisz(partie, "TextBudynekNr", QStringLiteral("1"));
            Wpisz(partie, "TextWBudynku", QStringLiteral("20"));
            Wpisz(partie, "TextTucznikow", QStringLiteral("20"));
            Wybierz(partie, "ComboRodzaj", QStringLiteral("tuczarnia"));
            Wybierz(partie, "ComboStatus", QStringLiteral("status nieznany"));
            KlikNaSrodku(partie, "ComZapiszFrNaPIW");

            WOknie(QStringLiteral("FormBadanieAuj"), [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
                KlikNaSrodku(probki, "ComDodajPr");
                Wpisz(probki, "TextNrKolczyka", QStringLiteral("PL1"));
                Wybierz(probki, "ComboPlec", QStringLiteral("Tucznik"));
                Wpisz(probki, "TextWiek", QStringLiteral("4"));
                Wpisz(probki, "ComboWiek", QStringLiteral("m-c"));
                KlikNaSrodku(probki, "ComZapiszFr");
                KlikNaSrodku(probki, "ComZamk");
            });

            KlikNaSrodku(partie, "ComDrukuj");
            KlikNaSrodku(partie, "ComDrAuj");
            KlikNaSrodku(partie, "ComMail");
            KlikNaSrodku(partie, "ComZamk");
        });
        QVERIFY(partia);
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("123456789-001")), qPrintable(u.wydruki().first().tekst));
        QVERIFY(!u.plikiEksportu().isEmpty());

        const bool zestawienie = WOknie(
            QStringLiteral("FormZestawienieAuj"),
            [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), QStringLiteral("Aujeszky"), QStringLiteral("Zestawienia")}); },
            [&](QWidget* z) { KlikNaSrodku(z, "ComDrukuj"); });
        QVERIFY(zestawienie);
        QCOMPARE(u.wydruki().size(), 2);

        u.restart();
        const bool ponownie = WOknie(QStringLiteral("FormPartiaAuj"), [&] { KlikNaSrodku(&u.glowne(), "ComAuj"); },
                                     [&](QWidget* partie) { KlikNaSrodku(partie, "ComZamk"); });
        QVERIFY(ponownie);
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
    }
};
TAVREL_TEST(SpacerAujeszkyTest)

#include "test_spacer_aujeszky.moc"
