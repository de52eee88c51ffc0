// The clerk's walk through serology on a fresh installation: from the main window's button
// into the batch window, a batch of cattle serum with one herd seat and one sample for
// leukosis taken by a vet entered in the dictionary (its ear tag first saved short and
// refused, the rest typed on after it), its protocol, its order file for the
// laboratory, the month's summary from the menu, the vet's bill for the herd, then the
// program ended and started again, and the records and the bill still there.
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
        QVERIFY(NowyLekarz(u));

        const bool partia = Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    Wybierz(p, "ComboTkanka", QStringLiteral("surowica krwi bydła"));
                    LekarzPartii(p);
                },
                &Siedziba,
                QStringLiteral("FormBadanie"),
                [](QWidget* p) {
                    Wpisz(p, "TextWiek", QStringLiteral("3"));
                    KlikNaSrodku(p, "CheckBadEBB");
                    // the ear tag saved short first: refused, the rest typed on after it
                    const QString kolczyk = WadaOdmowyKolczyka(p, QStringLiteral("PL12345"), QStringLiteral("6789012"));
                    QVERIFY2(kolczyk.isEmpty(), qPrintable(kolczyk));
                });
            // The protocol of the leukosis test, then the order file.
            ProtokolPlikZamknij(partie, "ComDrEBB");
        });
        QVERIFY(partia);
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("PL123456789012"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Serologia"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieSer")));
        QCOMPARE(u.wydruki().size(), 2);

        // The vet's bill for the herd, from the settlement of serology and tuberculosis.
        QVERIFY(RachunekSerologiiIGruzlicy(u));
        QCOMPARE(u.wydruki().size(), 3);
        // The first settlement of a fresh installation offers the current price list, its
        // columns named as the clerk reads them.
        const QString komunikaty = u.fx.messages.texts().join(u'\n');
        QVERIFY2(komunikaty.contains(QStringLiteral("Serologia     Gruźlica")), qPrintable(komunikaty));
        const QString rachunek = BrakRachunku(u);
        QVERIFY2(rachunek.isEmpty(), qPrintable(rachunek));

        // The next start finds what was recorded: serology's month is its current database.
        u.restart();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(),
                 QStringLiteral("PL123456789012"));
        QCOMPARE(RachunkowZapisanych(u, QStringLiteral("Rachunki zapisane"), QStringLiteral("FormModLiczSGrFaktura")), 1);
    }
};
TAVREL_TEST(SpacerSerologiaTest)

#include "test_spacer_serologia.moc"
