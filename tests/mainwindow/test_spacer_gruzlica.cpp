// The clerk's walk through tuberculosis on a fresh installation: from the main window's
// button into the batch window, a batch of tuberculin tests with its dates, one herd seat
// and one animal, the protocol sheet, the order file, the month's summary from the menu,
// then the program ended and started again, and the records still there.
#include "mainwindow/aMain.h"
#include "spacer_wspolne.h"
#include "support/testmain.h"
#include "support/urzednik.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerGruzlicaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool partia = WOknie(QStringLiteral("FormPartiaGr"), [&] { KlikNaSrodku(&u.glowne(), "ComGruzlica"); }, [&](QWidget* partie) {
            KlikNaSrodku(partie, "ComDodajPr");
            Wpisz(partie, "TextDataBadania", Wpisana(DzienMiesiaca()));
            Wpisz(partie, "TextDataOdczytu", Wpisana(DzienMiesiaca().addDays(3)));
            Wpisz(partie, "TextIloscProbek", QStringLiteral("1"));
            KlikNaSrodku(partie, "ComZapiszFr");

            KlikNaSrodku(partie, "ComDodajG");
            Wpisz(partie, "TextNrGospodarstwa", QStringLiteral("123456789-001"));
            Wpisz(partie, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
            Wpisz(partie, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
            Wpisz(partie, "TextIlAmpulekB", QStringLiteral("1"));
            KlikNaSrodku(partie, "ComZapiszFrNaPIW");

            WOknie(QStringLiteral("FormBadanieGr"), [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
                KlikNaSrodku(probki, "ComDodajPr");
                Wpisz(probki, "TextNrKolczyka", QStringLiteral("PL123456789012"));
                Wpisz(probki, "TextWiek", QStringLiteral("3"));
                KlikNaSrodku(probki, "ComZapiszFr");
                KlikNaSrodku(probki, "ComZamk");
            });

            KlikNaSrodku(partie, "ComDrukuj");
            KlikNaSrodku(partie, "ComBadWynik");
            KlikNaSrodku(partie, "ComMail");
            KlikNaSrodku(partie, "ComZamk");
        });
        QVERIFY(partia);
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("PL123456789012")), qPrintable(u.wydruki().first().tekst));
        QVERIFY(!u.plikiEksportu().isEmpty());

        const bool zestawienie = WOknie(
            QStringLiteral("FormZestawienieGr"),
            [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), QStringLiteral("Gruźlica"), QStringLiteral("Zestawienia")}); },
            [&](QWidget* z) { KlikNaSrodku(z, "ComDrukuj"); });
        QVERIFY(zestawienie);
        QCOMPARE(u.wydruki().size(), 2);

        // After the restart the month is reopened through the button.
        u.restart();
        const bool ponownie = WOknie(QStringLiteral("FormPartiaGr"), [&] { KlikNaSrodku(&u.glowne(), "ComGruzlica"); },
                                     [&](QWidget* partie) { KlikNaSrodku(partie, "ComZamk"); });
        QVERIFY(ponownie);
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(),
                 QStringLiteral("PL123456789012"));
    }
};
TAVREL_TEST(SpacerGruzlicaTest)

#include "test_spacer_gruzlica.moc"
