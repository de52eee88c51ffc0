// The clerk's walk through rabies on a fresh installation: the vet entered under
// "Definicje", then from the main window's button into the batch window, a batch of one
// fox with its sample, its protocol, its order file; the vet's bill for the month drawn
// up and printed from "Rachunki - Wścieklizna"; the year's summary from the menu; then the
// program ended and started again, and the records still there.
#include "programmes/rabies/partia_wsc.h"
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerWsciekliznaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsSendsAndBillsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));

        const bool partia = WOknie(QStringLiteral("FormPartiaWscieklizna"), [&] { KlikNaSrodku(&u.glowne(), "ComWscieklizna"); }, [&](QWidget* p) {
            KlikNaSrodku(p, "ComDodajPr");
            Wpisz(p, "TextIloscProbek", QStringLiteral("1"));
            Wpisz(p, "TextDataOdstrz", Wpisana(DzienMiesiaca(4)));
            Wybierz(p, "ComboNadsylajacy", LekarzImieNazwisko);
            Wybierz(p, "ComboPlanPobierania", QStringLiteral("Rozporządzenie Ministra Rolnictwa i Rozwoju Wsi z dnia 1 marca 2022 r."));
            Wybierz(p, "ComboProceduraPobierania", wscieklizna::ProceduraPobieraniaWsc());
            Wybierz(p, "ComboRodzajBadan", QStringLiteral("Badania urzędowe – monitoringowe"));
            KlikNaSrodku(p, "ComZapiszFr");
            KlikNaSrodku(p, "ComDodajG");
            Wybierz(p, "ComboGatunek", QStringLiteral("Lis"));
            Wybierz(p, "ComboPlec", QStringLiteral("samica"));
            Wybierz(p, "ComboWiek", QStringLiteral("poniżej 1 roku"));
            Wpisz(p, "TextGPSszerokosc", QStringLiteral("52,87"));
            Wpisz(p, "TextGPSdlugosc", QStringLiteral("19,18"));
            KlikNaSrodku(p, "ComZapiszFrNaPIW");
            KlikNaSrodku(p, "ComDrukuj");
            KlikNaSrodku(p, "ComProtokol");
            KlikNaSrodku(p, "ComMail");
            KlikNaSrodku(p, "ComZamk");
        });
        QVERIFY(partia);
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("Lis")), qPrintable(u.wydruki().first().tekst));
        QVERIFY(!u.plikiEksportu().isEmpty());

        // The vet's bill: the rates window, its register, a new bill of one fox, printed.
        const bool rachunek = WOknie(QStringLiteral("FormModLiczWscStawki"),
                                     [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), QStringLiteral("Rachunki - Wścieklizna")}); },
                                     [&](QWidget* stawki) {
                                         Wybierz(stawki, "ComboLekarz", LekarzImieNazwisko);
                                         WOknie(QStringLiteral("FormModLiczWscFaktura"), [&] { KlikNaSrodku(stawki, "ComDrukuj"); }, [&](QWidget* rejestr) {
                                             WOknie(QStringLiteral("FormModLiczWscL123"), [&] { KlikNaSrodku(rejestr, "ComDodaj"); }, [&](QWidget* r) {
                                                 Wpisz(r, "TextIlosc1", QStringLiteral("1"));
                                                 Wpisz(r, "TextLekarzNr", NrLekarza);
                                                 KlikNaSrodku(r, "ComZapisz");
                                             });
                                             QCOMPARE(g().BazaRachunek.scalar(QStringLiteral("SELECT count(*) FROM RachunekWsc")).toInt(), 1);
                                             KlikNaSrodku(rejestr, "ComDrukuj");
                                             KlikNaSrodku(rejestr, "ComDrRachunek");
                                         });
                                     });
        QVERIFY(rachunek);
        QCOMPARE(g().BazaRachunek.scalar(QStringLiteral("SELECT count(*) FROM RachunekWsc")).toInt(), 1);
        QCOMPARE(u.wydruki().size(), 2);

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Wścieklizna"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieWsc")));
        QCOMPARE(u.wydruki().size(), 3);

        u.restart();
        QVERIFY(Ponownie(u, {"ComWscieklizna"}, QStringLiteral("FormPartiaWscieklizna")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Plec FROM Badanie")).toString(), QStringLiteral("samica"));
    }
};
TAVREL_TEST(SpacerWsciekliznaTest)

#include "test_spacer_wscieklizna.moc"
