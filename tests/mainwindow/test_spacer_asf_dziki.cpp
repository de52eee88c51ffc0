// The clerk's walk through the ASF wild-boar register on a fresh installation: "ASF", then
// the sub-button "ASF DZIKI" (which lies under no other control), one record of a shot
// wild boar, its protocol, its sample file, the register's summary from the menu, then the
// program ended and started again, and the record still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerAsfDzikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clerkRecordsASamplePrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        const bool rejestr = Wejdz(u, {"ComASF", "ComAsfDziki"}, QStringLiteral("FormProbkaASF14"), [&](QWidget* w) {
            KlikNaSrodku(w, "ComDodajPr");
            Wpisz(w, "TextDataPobr", Wpisana(DzienMiesiaca()));
            Wpisz(w, "TextGmina", QStringLiteral("Lipno"));
            Wpisz(w, "TextPodmiot", QStringLiteral("Koło łowieckie Dąbrowa"));
            Wybierz(w, "ComboRodzajBadania", QStringLiteral("monitoring/badanie kontrolne"));
            Wybierz(w, "ComboStopienRozkladu", QStringLiteral("zwłoki świeże"));
            KlikNaSrodku(w, "ComZapiszFr");
            ProtokolPlikZamknij(w, "ComDrukujProtokol");
        });
        QVERIFY(rejestr);
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("Koło łowieckie Dąbrowa"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("ASF dziki"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieASF14dziki")));
        QCOMPARE(u.wydruki().size(), 2);

        u.restart();
        QVERIFY(Ponownie(u, {"ComASF", "ComAsfDziki"}, QStringLiteral("FormProbkaASF14")));
        QCOMPARE(Wierszy(QStringLiteral("ASFDO")), 1);
    }
};
TAVREL_TEST(SpacerAsfDzikiTest)

#include "test_spacer_asf_dziki.moc"
