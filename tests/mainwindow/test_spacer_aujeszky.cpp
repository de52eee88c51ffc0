// The clerk's walk through Aujeszky's disease on a fresh installation: from the main
// window's button into the batch window, a batch of the first round with one fattening
// herd and one blood sample, its protocol, its order file, the month's summary from the
// menu, then the program ended and started again, and the records still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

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
            PartiaSiedzibaProbka(
                partie, [](QWidget* p) { KlikNaSrodku(p, "OptionBad1"); },
                [](QWidget* p) {
                    Siedziba(p);
                    Wpisz(p, "TextGmina", QStringLiteral("Lipno"));
                    Wpisz(p, "TextOgolem", QStringLiteral("20"));
                    Wpisz(p, "TextBudynkow", QStringLiteral("1"));
                    Wpisz(p, "TextBudynekNr", QStringLiteral("1"));
                    Wpisz(p, "TextWBudynku", QStringLiteral("20"));
                    Wpisz(p, "TextTucznikow", QStringLiteral("20"));
                    Wybierz(p, "ComboRodzaj", QStringLiteral("tuczarnia"));
                    Wybierz(p, "ComboStatus", QStringLiteral("status nieznany"));
                },
                QStringLiteral("FormBadanieAuj"),
                [](QWidget* p) {
                    Wpisz(p, "TextNrKolczyka", QStringLiteral("PL1"));
                    Wybierz(p, "ComboPlec", QStringLiteral("Tucznik"));
                    Wpisz(p, "TextWiek", QStringLiteral("4"));
                    Wpisz(p, "ComboWiek", QStringLiteral("m-c"));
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

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Aujeszky"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieAuj")));
        QCOMPARE(u.wydruki().size(), 2);

        u.restart();
        QVERIFY(Ponownie(u, "ComAuj", QStringLiteral("FormPartiaAuj")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
    }
};
TAVREL_TEST(SpacerAujeszkyTest)

#include "test_spacer_aujeszky.moc"
