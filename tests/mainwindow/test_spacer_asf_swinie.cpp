// The clerk's walk through the ASF farm register on a fresh installation: "ASF", then the
// sub-button "ASF ŚWINIE", a batch with one fattening farm and one pig's sample taken by a
// vet entered in the dictionary, its protocol, its order file, the month's summary from the
// menu, the vet's bill for the farm, then the program ended and started again, and the
// records and the bill still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerAsfSwinieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));

        const bool partia = Wejdz(u, {"ComASF", "ComAsfSwinie"}, QStringLiteral("FormPartiaASF14"), [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    Wybierz(p, "ComboPobranoOd", QStringLiteral("zabitych"));
                    LekarzPartii(p);
                },
                &FermaSwin,
                QStringLiteral("FormBadanieASF14"),
                [](QWidget* p) {
                    Wpisz(p, "TextNrKolczyka", QStringLiteral("PL1"));
                    Wybierz(p, "ComboPlec", QStringLiteral("Tucznik"));
                    Wpisz(p, "TextWiek", QStringLiteral("6"));
                    Wpisz(p, "ComboWiek", QStringLiteral("m-c"));
                });
            ProtokolPlikZamknij(partie, "ComDrAuj");
        });
        QVERIFY(partia);
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("123456789-001"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("ASF świnie"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieAsf")));
        QCOMPARE(u.wydruki().size(), 2);

        // The vet's bill for the herd, from the programme's settlement.
        QVERIFY(Rachunek(u, QStringLiteral("Moduł rozliczeniowy – ASF u świń"), QStringLiteral("FormModLiczAsfStawki"), QStringLiteral("FormModLiczAsf"),
                         QStringLiteral("FormModLiczAsfL123"), [](QWidget* l) {
                             KlikNaSrodku(l, "ComFaktura");
                             KlikNaSrodku(l, "Com2Rachunek");
                         }));
        QCOMPARE(u.wydruki().size(), 3);
        const QString rachunek = BrakRachunku(u);
        QVERIFY2(rachunek.isEmpty(), qPrintable(rachunek));

        u.restart();
        QVERIFY(Ponownie(u, {"ComASF", "ComAsfSwinie"}, QStringLiteral("FormPartiaASF14")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
        QCOMPARE(RachunkowZapisanych(u, QStringLiteral("Rachunki zapisane ASF"), QStringLiteral("FormModLiczAsfFaktura")), 1);
    }
};
TAVREL_TEST(SpacerAsfSwinieTest)

#include "test_spacer_asf_swinie.moc"
