// The clerk's walk through tuberculosis on a fresh installation: from the main window's
// button into the batch window, a batch of tuberculin tests with its dates, one herd seat
// and one animal tested by a vet entered in the dictionary (saved first with the proposed
// "PL005" alone, refused, the number typed on after it), the protocol sheet, the order
// file, the month's summary from the menu, the vet's bill for the herd, then the program
// ended and started again, and the records and the bill still there; and an age typed over the
// one its birth date gave, stored as typed; and the readings typed as the clerk types them,
// "5.5" a key at a time with its point made a comma, the cursor after what was typed in every
// box of the sample's frame.
#include "spacer_wspolne.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// On a fresh installation with a vet entered: a batch of tuberculin tests, its herd seat and
// a new sample in the sample window, filled by `probka` and saved; false where the batch
// window was not reached.
bool NowaProbkaGruzlicy(Urzednik& u, const Krok& probka) {
    u.pierwszyDzien();
    if (QTest::currentTestFailed() || !NowyLekarz(u)) return false;
    return Wejdz(u, {"ComGruzlica"}, QStringLiteral("FormPartiaGr"), [&](QWidget* partie) {
        PartiaSiedzibaProbka(partie, PartiaGruzlicy, SiedzibaGruzlicy, QStringLiteral("FormBadanieGr"), probka);
    });
}

}  // namespace

class SpacerGruzlicaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));

        const bool partia = Wejdz(u, {"ComGruzlica"}, QStringLiteral("FormPartiaGr"), [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                PartiaGruzlicy, SiedzibaGruzlicy,
                QStringLiteral("FormBadanieGr"),
                [](QWidget* p) {
                    Wpisz(p, "TextWiek", QStringLiteral("3"));
                    // the proposed "PL005" saved as it stands: refused, the number typed on after it
                    const QString kolczyk = WadaOdmowyKolczyka(p, QString(), QStringLiteral("123456789"));
                    QVERIFY2(kolczyk.isEmpty(), qPrintable(kolczyk));
                });
            ProtokolPlikZamknij(partie, "ComBadWynik");
        });
        QVERIFY(partia);
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("PL005123456789"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Gruźlica"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieGr")));
        QCOMPARE(u.wydruki().size(), 2);

        // The vet's bill for the tuberculin test of the herd.
        QVERIFY(RachunekSerologiiIGruzlicy(u));
        QCOMPARE(u.wydruki().size(), 3);
        const QString rachunek = BrakRachunku(u);
        QVERIFY2(rachunek.isEmpty(), qPrintable(rachunek));

        u.restart();
        QVERIFY(Ponownie(u, {"ComGruzlica"}, QStringLiteral("FormPartiaGr")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(),
                 QStringLiteral("PL005123456789"));
        QCOMPARE(RachunkowZapisanych(u, QStringLiteral("Rachunki zapisane"), QStringLiteral("FormModLiczSGrFaktura")), 1);
    }

    // An age typed over the one the birth date gave, the birth date then passed by Tab
    // unchanged: the typed age is stored, not the derived one.
    void aTypedAgeIsStoredOverTheDerivedOne() {
        Urzednik u;
        QString wyliczony;
        const bool partia = NowaProbkaGruzlicy(u, [&](QWidget* p) {
            Wpisz(p, "TextNrKolczyka", QStringLiteral("PL123456789012"));
            auto* dataUr = p->findChild<QLineEdit*>(QStringLiteral("TextDataUr"));
            auto* wiek = p->findChild<QLineEdit*>(QStringLiteral("TextWiek"));
            QVERIFY(dataUr && wiek);
            Wpisz(p, "TextDataUr", Wpisana(DzienMiesiaca().addYears(-6)));
            QTest::keyClick(dataUr, Qt::Key_Tab);
            wyliczony = wiek->text();
            Wpisz(p, "TextWiek", QStringLiteral("7"));
            // Data urodz. passed by the keyboard, unchanged
            QVERIFY(DajFokus(dataUr, Qt::TabFocusReason));
            QTest::keyClick(dataUr, Qt::Key_Tab);
            QCOMPARE(wiek->text(), QStringLiteral("7"));
        });
        QVERIFY(partia);
        QCOMPARE(wyliczony, QStringLiteral("6"));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Wiek FROM Badanie")).toDouble(), 7.0);
    }

    // The sample's frame after "Dodaj", its readings shown: every box given "5.5" a key at a
    // time and "12" typed ahead keeps the cursor after what was typed (WadyKursoraWPolach);
    // the readings typed so take their points as commas where they were typed, and the
    // difference and result follow.
    void theReadingsKeepTheCursorWhereTheClerkTypes() {
        Urzednik u;
        int pola = 0;
        QStringList wady;
        QString roznica;
        QStringList odczyty;
        const bool partia = NowaProbkaGruzlicy(u, [&](QWidget* p) {
            auto* przed = p->findChild<QLineEdit*>(QStringLiteral("TextPrzedIniekcjaB1"));
            auto* po = p->findChild<QLineEdit*>(QStringLiteral("TextPoIniekcjaB1"));
            QVERIFY(przed && po && przed->isVisible());
            wady = test::WadyKursoraWPolach(p->window(), QStringLiteral("FormBadanieGr/ComDodajPr"), &pola);
            Wpisz(p, "TextNrKolczyka", QStringLiteral("PL123456789012"));
            Wpisz(p, "TextWiek", QStringLiteral("3"));
            // (what each box shows, its cursor marked, looked at once the frame is saved)
            for (QLineEdit* pole : {przed, po}) {
                DajFokus(pole, Qt::TabFocusReason);
                PiszZKlawiatury(pole == przed ? QStringLiteral("5.5") : QStringLiteral("8.5"));
                odczyty << QString(pole->text()).insert(pole->cursorPosition(), u'|');
            }
            roznica = p->findChild<QLineEdit*>(QStringLiteral("TextRoznicaB1"))->text();
        });
        QVERIFY(partia);
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        qInfo("%d boxes typed into", pola);
        QVERIFY(pola > 8);
        QCOMPARE(odczyty, QStringList({QStringLiteral("5,5|"), QStringLiteral("8,5|")}));
        QCOMPARE(roznica, QStringLiteral("3"));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrKolczyka FROM Badanie")).toString(), QStringLiteral("PL123456789012"));
    }
};
TAVREL_TEST(SpacerGruzlicaTest)

#include "test_spacer_gruzlica.moc"
