// The clerk's walk through tuberculosis on a fresh installation: from the main window's
// button into the batch window, a batch of tuberculin tests with its dates, one herd seat
// and one animal, the protocol sheet, the order file, the month's summary from the menu,
// then the program ended and started again, and the records still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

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
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    Wpisz(p, "TextDataBadania", Wpisana(DzienMiesiaca()));
                    Wpisz(p, "TextDataOdczytu", Wpisana(DzienMiesiaca().addDays(3)));
                    Wpisz(p, "TextIloscProbek", QStringLiteral("1"));
                },
                [](QWidget* p) {
                    Siedziba(p);
                    Wpisz(p, "TextIlAmpulekB", QStringLiteral("1"));
                },
                QStringLiteral("FormBadanieGr"),
                [](QWidget* p) {
                    Wpisz(p, "TextNrKolczyka", QStringLiteral("PL123456789012"));
                    Wpisz(p, "TextWiek", QStringLiteral("3"));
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

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Gruźlica"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieGr")));
        QCOMPARE(u.wydruki().size(), 2);

        u.restart();
        QVERIFY(Ponownie(u, "ComGruzlica", QStringLiteral("FormPartiaGr")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(),
                 QStringLiteral("PL123456789012"));
    }
};
TAVREL_TEST(SpacerGruzlicaTest)

#include "test_spacer_gruzlica.moc"
