// The clerk's walk through bluetongue on a fresh installation: from the main window's
// button into the batch window, a batch of the first examination (its material stored as
// typed, "krew", not the entry "krew pełna" the list offers) with one herd seat and one cow
// taken by a vet entered in the dictionary (its ear tag first saved short and refused, the
// rest typed on after it), its protocol, its order file, the
// month's summary from the menu, the vet's bill for the herd's cattle, then the program ended and
// started again, and the records and the bill still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerBtvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));

        const bool partia = WOknie(QStringLiteral("FormPartiaBTV"), [&] { KlikNaSrodku(&u.glowne(), "ComBTV"); }, [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    KlikNaSrodku(p, "OptionBad1");
                    // the proposed material typed over as it stands: the list offers "krew
                    // pełna", which the clerk does not take
                    Wpisz(p, "ComboTkanka", QStringLiteral("krew"));
                    LekarzPartii(p);
                },
                &SiedzibaBTV,
                QStringLiteral("FormBadanieBTV"),
                [](QWidget* p) {
                    Wybierz(p, "ComboPlec", QStringLiteral("Krowa"));
                    Wpisz(p, "TextWiek", QStringLiteral("3"));
                    Wpisz(p, "ComboWiek", QStringLiteral("lat"));
                    // the ear tag saved short first: refused, the rest typed on after it
                    const QString kolczyk = WadaOdmowyKolczyka(p, QStringLiteral("PL12345"), QStringLiteral("6789012"));
                    QVERIFY2(kolczyk.isEmpty(), qPrintable(kolczyk));
                });
            KlikNaSrodku(partie, "ComDrukuj");
            KlikNaSrodku(partie, "ComDrBTV");
            KlikNaSrodku(partie, "ComMail");
            KlikNaSrodku(partie, "ComZamk");
        });
        QVERIFY(partia);
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("123456789-001")), qPrintable(u.wydruki().first().tekst));
        QVERIFY(!u.plikiEksportu().isEmpty());

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("BTV"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieBTV")));
        QCOMPARE(u.wydruki().size(), 2);

        // The vet's bill for the herd, from the programme's settlement.
        QVERIFY(Rachunek(u, QStringLiteral("Moduł rozliczeniowy – choroba niebieskiego języka"), QStringLiteral("FormModLiczBTVStawki"),
                         QStringLiteral("FormModLiczBTV"), QStringLiteral("FormModLiczBTVL123"), [](QWidget* l) {
                             KlikNaSrodku(l, "ComFaktura");
                             KlikNaSrodku(l, "Com2Rachunek");
                         },
                         [](QWidget* e) { Wybierz(e, "ComboGatunek", QStringLiteral("Bydło-monitoring")); }));
        QCOMPARE(u.wydruki().size(), 3);
        const QString rachunek = BrakRachunku(u);
        QVERIFY2(rachunek.isEmpty(), qPrintable(rachunek));

        u.restart();
        QVERIFY(Ponownie(u, {"ComBTV"}, QStringLiteral("FormPartiaBTV")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NazTkanka FROM Partia")).toString(), QStringLiteral("krew"));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(),
                 QStringLiteral("PL123456789012"));
        QCOMPARE(RachunkowZapisanych(u, QStringLiteral("Rachunki zapisane BTV"), QStringLiteral("FormModLiczBTVFaktura")), 1);
    }
};
TAVREL_TEST(SpacerBtvTest)

#include "test_spacer_btv.moc"
