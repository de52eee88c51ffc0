// The keyboard in the entry frames of the batch and sample windows (Enter moves on, Escape
// cancels an open frame, an Alt letter never types, the herd seat's tab order), and what the
// batch window says and shows around its herd-seat list.
#include "support/na_ekranie.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "support/testmain.h"
#include "test_badanie_wspolne.h"
#include "test_partia_wspolne.h"

#include <QGroupBox>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The focused control's name.
QString fokus(QWidget& okno) { return okno.focusWidget() ? okno.focusWidget()->objectName() : QString(); }

void aktywuj(QWidget& okno) {
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
}

}  // namespace

class KlawiaturaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An ear tag refused as "Niepoprawny!": Enter from it goes on through the animal's boxes
    // as Tab does, the species box left without its choice running again (its lists, the
    // focus sent back to the ear tag), so the focus never swings back to the ear tag; and the
    // sample window with its frames tried from the keyboard (WadyKlawiatury: Enter never
    // sends the focus back to a field passed).
    void anEarTagRefusedLeavesTheFocusGoingOn() {
        Probki p;
        p.otworz();
        aktywuj(p.w);
        p.klik("ComDodajPr");
        QLineEdit* k = p.pole("TextNrKolczyka");
        k->setFocus(Qt::TabFocusReason);
        k->clear();
        QTest::keyClicks(k, QStringLiteral("PL123456789013"));
        QCOMPARE(p.tekst("LabSprK"), QStringLiteral("Niepoprawny!"));
        QStringList droga{p.fokus()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            droga << p.fokus();
        }
        QCOMPARE(droga.count(QStringLiteral("TextNrKolczyka")), 1);
        QCOMPARE(droga.mid(0, 3), (QStringList{"TextNrKolczyka", "ComboGatunek", "ComboPlec"}));
        QCOMPARE(p.tekst("TextNrKolczyka"), QStringLiteral("PL123456789013"));
        p.klik("ComAnulujFr");
        const QStringList wady = WadyKlawiatury(&p.w, QStringLiteral("FormBadanie"), 1);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // A valid ear tag typed with a key too many: the key refused, the box marked; as the clerk
    // leaves it (Tab, a click elsewhere) holding the number it took, the mark goes.
    void anEarTagsMarkGoesWithTheValueTaken_data() {
        QTest::addColumn<bool>("klik");
        QTest::newRow("Tab") << false;
        QTest::newRow("a click on the next box") << true;
    }
    void anEarTagsMarkGoesWithTheValueTaken() {
        QFETCH(bool, klik);
        Probki p;
        p.otworz();
        aktywuj(p.w);
        p.klik("ComDodajPr");
        QApplication::processEvents();
        QLineEdit* k = p.pole("TextNrKolczyka");
        QVERIFY(DajFokus(k, Qt::TabFocusReason));
        k->selectAll();
        const QString kolczyk = Kolczyk(0);
        QVERIFY(PiszZKlawiatury(kolczyk));
        QCOMPARE(k->text(), kolczyk);
        QVERIFY(!PoleOznaczone(k));
        QCOMPARE(p.tekst("LabSprK"), QStringLiteral("Poprawny"));
        QVERIFY(PiszZKlawiatury(QStringLiteral("7")));
        QCOMPARE(k->text(), kolczyk);
        QVERIFY(PoleOznaczone(k));
        if (klik) {
            QWidget* dalej = p.w.findChild<QWidget*>(QStringLiteral("TextDataUr"));
            KlikZMyszy(dalej, dalej->rect().center());
        } else {
            KlawiszZKlawiatury(Qt::Key_Tab);
        }
        QVERIFY(!k->hasFocus());
        QVERIFY(!PoleOznaczone(k));
        QCOMPARE(k->text(), kolczyk);
    }

    // Enter moves on from a box of the sample frame without saving; an Alt letter is not typed;
    // Escape closes the frame, writing nothing, and the list's commands come back.
    void sampleFrameEnterAltAndEscape() {
        Probki p;
        p.otworz();
        aktywuj(p.w);
        p.dobraProbka();
        QLineEdit* wiek = p.pole("TextWiek");
        wiek->setFocus();
        QTest::keyClick(wiek, Qt::Key_Return);
        QVERIFY(p.fokus() != "TextWiek");
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 0);

        wiek->setFocus();
        wiek->setText("3");
        QTest::keyClick(wiek, Qt::Key_D, Qt::AltModifier);  // "&Dodaj" is off while the frame is open
        QCOMPARE(wiek->text(), QStringLiteral("3"));

        QTest::keyClick(wiek, Qt::Key_Escape);
        QVERIFY(!p.ramkaOtwarta());
        QVERIFY(p.komendyWlaczone());
        QVERIFY(p.w.isVisible());
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 0);
    }

    void resultFrameEscape() {
        Probki p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(0));
        p.otworz();
        aktywuj(p.w);
        p.klik("ComWynik");
        QVERIFY(p.ramkaWynikuOtwarta());
        QTest::keyClick(&p.w, Qt::Key_Escape);
        // (the key typed at once waits for the focus the frame takes, then closes it)
        QApplication::processEvents();
        QVERIFY(!p.ramkaWynikuOtwarta());
        QVERIFY(p.komendyWlaczone());
        QVERIFY(p.w.isVisible());
    }

    // In districts 14xx the results come from the laboratory's file: the frame says so.
    void resultFrameSaysWhyItIsReadOnly_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zPliku");
        QTest::newRow("14xx: from the laboratory's file") << "1426" << true;
        QTest::newRow("elsewhere: typed in") << "0805" << false;
    }
    void resultFrameSaysWhyItIsReadOnly() {
        QFETCH(QString, kod);
        QFETCH(bool, zPliku);
        Probki p(kod);
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(0));
        p.otworz();
        p.klik("ComWynik");
        auto* ramka = p.c<QGroupBox>("FrameProbkaW");
        QCOMPARE(ramka->isEnabled(), !zPliku);
        QCOMPARE(ramka->title().contains(QStringLiteral("z pliku laboratorium")), zPliku);
    }

    // The herd seat is read as it is laid out: Tab from the number goes to the plan switch and
    // the register's pick beside it on the frame's first row, then to the owner and the
    // address; Tab and Enter from the remarks go on to "Zapisz", never back up to the first
    // row; Enter moves on as Tab; Escape cancels, once the typed owner may be dropped.
    void herdSeatFrameTabOrderEnterAndEscape() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 5);
        s.otworz();
        aktywuj(*s.okno);
        s.klik("ComDodajG");
        QVERIFY(s.maFokus("TextNrGospodarstwa"));
        // every control as it is read: the herd number with the plan switch and the
        // register's pick beside it, the herd seat's address whole, the keeper's with its copy
        // switch, the status and the remarks, "Zapisz" and "Anuluj" last; and Shift+Tab the
        // same way back
        QStringList kolejno{"TextNrGospodarstwa", "CheckPobierzPlan",     "ComPobGosp",     "TextWlasciciel",
                            "TextMiejscowoscPobr", "TextNrPosesja",       "CheckWstawG",    "TextMiejscowoscPobr1",
                            "TextNrPosesja1",     "ComboStatus",          "TextUwagiG",     "ComZapiszFrNaPIW",
                            "ComAnulujFrNaPIW"};
        if (!s.w("ComboStatus")->isVisible()) kolejno.removeAll(QStringLiteral("ComboStatus"));  // a district without it
        QStringList droga{fokus(*s.okno)};
        while (droga.size() < kolejno.size()) {
            QTest::keyClick(s.okno->focusWidget(), Qt::Key_Tab);
            droga << fokus(*s.okno);
        }
        QCOMPARE(droga, kolejno);
        QStringList wstecz{fokus(*s.okno)};
        while (wstecz.size() < kolejno.size()) {
            QTest::keyClick(s.okno->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            wstecz.prepend(fokus(*s.okno));
        }
        QCOMPARE(wstecz, kolejno);
        // Enter in the remarks goes on to "Zapisz" as Tab does
        s.w("TextUwagiG")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.w("TextUwagiG"), Qt::Key_Return);
        QVERIFY(s.maFokus("ComZapiszFrNaPIW"));
        s.e("TextWlasciciel")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.okno->focusWidget(), Qt::Key_Space);
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral(" "));
        QTest::keyClick(s.e("TextWlasciciel"), Qt::Key_Return);
        QVERIFY(s.maFokus("TextMiejscowoscPobr"));
        QVERIFY(s.w("FramePartiaG")->isVisible());

        // What was typed is asked about before Escape drops it.
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        QTest::keyClick(s.okno->focusWidget(), Qt::Key_Escape);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        QVERIFY(!s.w("FramePartiaG")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        QVERIFY(s.okno->isVisible());
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG"), 0);
    }

    void batchFrameEnterAndEscape() {
        Srodowisko s;
        s.otworz();
        aktywuj(*s.okno);
        s.klik("ComDodajPr");
        QVERIFY(s.maFokus("TextNrPartii"));
        QTest::keyClick(s.e("TextNrPartii"), Qt::Key_Return);
        QVERIFY(!s.maFokus("TextNrPartii"));
        s.e("TextIloscProbek")->setFocus();
        QTest::keyClick(s.e("TextIloscProbek"), Qt::Key_Return);
        QVERIFY(!s.maFokus("TextIloscProbek"));
        QVERIFY(s.w("FramePartia")->isVisible());
        QTest::keyClick(s.okno->focusWidget(), Qt::Key_Escape);
        QVERIFY(!s.w("FramePartia")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
    }

    // "Dodaj" of a herd seat with no batch says why instead of doing nothing.
    void herdSeatWithoutABatchSaysWhy() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajG");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QVERIFY(s.fx.messages.texts().first().contains(QStringLiteral("Najpierw dodaj partię")));
        QVERIFY(!s.w("FramePartiaG")->isVisible());
    }

    // The herd-seat count in the list's caption follows every add and delete.
    void herdSeatCountFollowsAddAndDelete() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 5);
        s.otworz();
        s.zrodlo("DataPartia")->ustawPozycje(0);  // the batch chosen: the caption with its count
        QVERIFY2(s.podpisSiedzib().endsWith(QStringLiteral("ILOŚĆ STAD: 0")), qPrintable(s.podpisSiedzib()));
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("123456789-001"));
        s.e("TextWlasciciel")->setText(QStringLiteral("Kowalski Jan"));
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Zgierz"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY2(s.podpisSiedzib().endsWith(QStringLiteral("ILOŚĆ STAD: 1")), qPrintable(s.podpisSiedzib()));
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsunG");
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG"), 0);
        QVERIFY2(s.podpisSiedzib().endsWith(QStringLiteral("ILOŚĆ STAD: 0")), qPrintable(s.podpisSiedzib()));
    }
};
TAVREL_TEST(KlawiaturaTest)

#include "test_klawiatura.moc"
