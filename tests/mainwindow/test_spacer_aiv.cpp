// The clerk's walk through avian influenza on a fresh installation: "AIV" opens the farm
// batch window, a batch whose first material is the longest of the list
// ("wymaz z jamy dziobowej lub tchawicy"), one poultry farm and one hen's sample, the
// protocol, the order file, then the program ended and started again, and the records
// still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerAivTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool partia = Wejdz(u, {"ComAIV"}, QStringLiteral("FormPartiaAIV"), [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) { Wybierz(p, "ComboMaterialPobrany1A", QStringLiteral("wymaz z jamy dziobowej lub tchawicy")); },
                &FermaDrobiu,
                QStringLiteral("FormBadanieAIV"),
                [](QWidget* p) {
                    Wpisz(p, "TextKodKreskowy", QStringLiteral("CD0000001"));
                    Wybierz(p, "ComboGatunek", QStringLiteral("kura"));
                    Wybierz(p, "ComboPlec", QStringLiteral("żeńska"));
                    Wpisz(p, "TextWiek", QStringLiteral("6"));
                    Wybierz(p, "ComboWiek", QStringLiteral("tyg"));
                });
            ProtokolPlikZamknij(partie, "ComDrAuj");
        });
        QVERIFY(partia);
        // The protocol holds the whole material (its staging copy takes the batch's column
        // sizes) and the order file is written.
        QVERIFY(!u.plikiEksportu().isEmpty());
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("wymaz z jamy dziobowej lub tchawicy"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        u.restart();
        QVERIFY(Ponownie(u, {"ComAIV"}, QStringLiteral("FormPartiaAIV")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
    }
};
TAVREL_TEST(SpacerAivTest)

#include "test_spacer_aiv.moc"
