// The clerk's walk through Aujeszky's disease on a fresh installation: from the main
// window's button into the batch window, a batch of the first round with one fattening
// herd and one blood sample taken by a vet entered in the dictionary, its protocol, its
// order file, the month's summary from the menu, the vet's bill for the herd, then the
// program ended and started again, and the records and the bill still there.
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
        QVERIFY(NowyLekarz(u));

        const bool partia = Wejdz(u, {"ComAuj"}, QStringLiteral("FormPartiaAuj"), [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    KlikNaSrodku(p, "OptionBad1");
                    LekarzPartii(p);
                },
                [](QWidget* p) {
                    FermaTucznikow(p);
                },
                QStringLiteral("FormBadanieAuj"),
                [](QWidget* p) {
                    Wpisz(p, "TextNrKolczyka", QStringLiteral("PL1"));
                    Wybierz(p, "ComboPlec", QStringLiteral("Tucznik"));
                    Wpisz(p, "TextWiek", QStringLiteral("4"));
                    Wpisz(p, "ComboWiek", QStringLiteral("m-c"));
                });
            ProtokolPlikZamknij(partie, "ComDrAuj");
        });
        QVERIFY(partia);
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("123456789-001"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Aujeszky"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieAuj")));
        QCOMPARE(u.wydruki().size(), 2);

        // The vet's bill for the herd, from the programme's settlement.
        QVERIFY(Rachunek(u, QStringLiteral("Moduł rozliczeniowy – choroba Aujeszky'ego"), QStringLiteral("FormModLiczAujStawki"), QStringLiteral("FormModLiczAuj"),
                         QStringLiteral("FormModLiczAujL123"), [](QWidget* l) {
                             KlikNaSrodku(l, "ComFaktura");
                             KlikNaSrodku(l, "Com2Rachunek");
                         }));
        QCOMPARE(u.wydruki().size(), 3);
        const QString rachunek = BrakRachunku(u);
        QVERIFY2(rachunek.isEmpty(), qPrintable(rachunek));

        u.restart();
        QVERIFY(Ponownie(u, {"ComAuj"}, QStringLiteral("FormPartiaAuj")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
        QCOMPARE(RachunkowZapisanych(u, QStringLiteral("Rachunki zapisane ChA"), QStringLiteral("FormModLiczAujFaktura")), 1);
    }
};
TAVREL_TEST(SpacerAujeszkyTest)

#include "test_spacer_aujeszky.moc"
