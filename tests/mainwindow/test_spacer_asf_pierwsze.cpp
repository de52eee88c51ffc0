// The clerk's walk through the first ASF register, which the district offices of
// voivodeship "30" keep: on a fresh installation of such an office the button "ASF" opens
// the batch window itself; a batch of pigs with one herd seat and one sample, its protocol,
// its order file, then the program ended and started again, and the records still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerAsfPierwszeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u(QStringLiteral("3064"));
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool partia = Wejdz(u, {"ComASF"}, QStringLiteral("FormPartiaASF"), [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    Wybierz(p, "ComboTkanka", QStringLiteral("próbka tkanki świni"));
                    Wybierz(p, "ComboASF", QStringLiteral("świń"));
                    Wybierz(p, "ComboProbkePobrano",
                            QStringLiteral("zgodnie z planem badań monitoringowych DAD i Podręcznikiem pobierania próbek GIW"));
                },
                &Siedziba, QStringLiteral("FormBadanieASF"),
                [](QWidget* p) {
                    Wpisz(p, "TextKodKreskowy", QStringLiteral("K9"));
                    Wybierz(p, "ComboPlec", QStringLiteral("Locha"));
                    Wpisz(p, "TextWiek", QStringLiteral("6"));
                    Wpisz(p, "ComboWiek", QStringLiteral("m-c"));
                    Wpisz(p, "TextNrIdentProbki", QStringLiteral("ID-9"));
                });
            ProtokolPlikZamknij(partie, "ComDrASF");
        });
        QVERIFY(partia);
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("123456789-001"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        u.restart();
        QVERIFY(Ponownie(u, {"ComASF"}, QStringLiteral("FormPartiaASF")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
    }
};
TAVREL_TEST(SpacerAsfPierwszeTest)

#include "test_spacer_asf_pierwsze.moc"
