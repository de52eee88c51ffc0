// The clerk's walk through trichinella on a fresh installation: the vet and the
// slaughterhouse entered under "Definicje" ("Lekarz", "Zakład") as a clerk does, then from
// the main window's button into the batch window, a batch of the slaughterhouse with one
// sample, its protocol, its order file, then the program ended and started again, and the
// records still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

// Drives the windows through their named controls as a user would, then checks the outcome in the
// printouts, the export files and the database. The records build on each other: the vet and the
// slaughterhouse must exist before the batch window can refer to them. One Urzednik carries the
// session through the whole test, including the restart.
class SpacerWlosnieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchOfASlaughterhousePrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        // A failed check inside a helper returns only from that helper, so the test has to stop
        // itself here.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));
        const bool zaklad = WOknie(QStringLiteral("FormZaklad"), [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Definicje"), QStringLiteral("Zakład")}); },
                                   [](QWidget* z) {
                                       KlikNaSrodku(z, "ComLaborDod");
                                       // This type is chosen only here; the batch window is never
                                       // given it, yet the last checks expect it in Partia.
                                       Wybierz(z, "ComboTypWNI", QStringLiteral("zakład ubojowy"));
                                       // The same number is typed into the batch's TextZaklad and
                                       // looked for in the printed protocol, so the three must
                                       // stay equal.
                                       Wpisz(z, "TextIDKlient", QStringLiteral("PL14261234"));
                                       Wpisz(z, "TextKodPIW", QStringLiteral("1426"));
                                       Wpisz(z, "TextNazwa", QStringLiteral("Rzeźnia Kowalski"));
                                       Wpisz(z, "TextMiejscowosc", QStringLiteral("Lipno"));
                                       Wpisz(z, "TextUlica", QStringLiteral("Polna 5"));
                                       Wpisz(z, "MEBKodPoczt", QStringLiteral("87600"));
                                       Wpisz(z, "TextMiasto", QStringLiteral("Lipno"));
                                       Wpisz(z, "TextTelefon", QStringLiteral("54 111 22 33"));
                                       KlikNaSrodku(z, "ComZapisz");
                                       KlikNaSrodku(z, "ComLaborZamk");
                                   });
        QVERIFY(zaklad);

        const bool partia = WOknie(QStringLiteral("FormPartiaWlosien"), [&] { KlikNaSrodku(&u.glowne(), "ComWlosien"); }, [&](QWidget* p) {
            KlikNaSrodku(p, "ComDodajPr");
            Wpisz(p, "TextZaklad", QStringLiteral("PL14261234"));
            Wpisz(p, "TextDataUboju", Wpisana(DzienMiesiaca(4)));
            Wpisz(p, "TextDataPobr", Wpisana(DzienMiesiaca()));
            Wpisz(p, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
            // The name comes from the vet entered by NowyLekarz above.
            Wybierz(p, "ComboLekarz", LekarzImieNazwisko);
            KlikNaSrodku(p, "ComZapiszFr");
            KlikNaSrodku(p, "ComDodajG");
            Wybierz(p, "ComboPlec", QStringLiteral("Locha"));
            Wybierz(p, "ComboTkanka", QStringLiteral("filary przepony"));
            Wpisz(p, "TextNrTacy", QStringLiteral("3"));
            KlikNaSrodku(p, "ComZapiszFrNaPIW");
            KlikNaSrodku(p, "ComDrukuj");
            KlikNaSrodku(p, "ComProtokol");
            KlikNaSrodku(p, "ComMail");
            KlikNaSrodku(p, "ComZamk");
        });
        QVERIFY(partia);
        // ComDrukuj and ComProtokol together must give exactly one printout. Checking the size
        // first also keeps first() below from running on an empty list.
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("PL14261234")), qPrintable(u.wydruki().first().tekst));
        // Checks only that some file was exported, not what it holds.
        QVERIFY(!u.plikiEksportu().isEmpty());

        u.restart();
        QVERIFY(Ponownie(u, {"ComWlosien"}, QStringLiteral("FormPartiaWlosien")));
        // An exact count, so a batch lost in the restart fails, and so does one stored twice. The
        // query below has no WHERE and relies on this single row.
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT TypWNI FROM Partia")).toString(), QStringLiteral("zakład ubojowy"));
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
    }
};
TAVREL_TEST(SpacerWlosnieTest)

#include "test_spacer_wlosnie.moc"
