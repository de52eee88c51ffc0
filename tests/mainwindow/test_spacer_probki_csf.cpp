// The clerk's walk through the single-sample registers on a fresh installation of
// voivodeship "14": the classical swine fever entry asks about wild boar, No opens the pig
// register, one sample of a pig with its holding saved and its protocol printed, then the
// program ended and started again, and the sample still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerProbkiCsfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsASampleOfAPigAndPrintsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());

        u.fx.messages.answer(msg::Answer::No);
        const bool rejestr = WOknie(QStringLiteral("FormProbkaCSF14"), [&] { KlikNaSrodku(&u.glowne(), "ComCSF"); }, [&](QWidget* r) {
            KlikNaSrodku(r, "ComDodajPr");
            Wpisz(r, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
            Wpisz(r, "TextMiejscowosc", QStringLiteral("Lipno"));
            Wpisz(r, "TextNrKolczyka", QStringLiteral("PL123456789012"));
            KlikNaSrodku(r, "ComZapiszFr");
            KlikNaSrodku(r, "ComDrukuj");
            KlikNaSrodku(r, "ComZamk");
        });
        QVERIFY(rejestr);
        QVERIFY(u.fx.messages.texts().contains(QStringLiteral("Czy pokazać dane dotyczące dzików?")));
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("Kowalski Jan")), qPrintable(u.wydruki().first().tekst));

        u.restart();
        u.fx.messages.answer(msg::Answer::No);
        QVERIFY(Ponownie(u, {"ComCSF"}, QStringLiteral("FormProbkaCSF14")));
        QCOMPARE(Wierszy(QStringLiteral("Probka")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT TypWNI FROM Probka")).toString(), QStringLiteral("gospodarstwo świń"));
    }
};
TAVREL_TEST(SpacerProbkiCsfTest)

#include "test_spacer_probki_csf.moc"
