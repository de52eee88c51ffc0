// The tuberculosis batch window driven through its controls: the batch refusals in their
// order and words, the save of a new batch, the change of test kind, the herd-seat rules
// ("02" form, ampoules, register row), the three-source lookup, the deletes with their
// animals and readings, and the search by ear tag.
#include "db/stado.h"
#include "platform/liczby.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pola_edycji.h"
#include "platform/desktop/pola/pole_daty.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "dictionaries/wybor.h"
#include "programmes/common/bez_lekarza.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_gruzlica_wspolne.h"
#include "test_okna_partii_wspolne.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScopeGuard>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The batch frame of a new batch with every field a save needs.
void nowaPartia(SrodowiskoGr& s) {
    // Call it with the window already open. The batch number is not filled in here, because the
    // window proposes the next free one, such as 6 after 5, and the date is the one required field
    // it leaves to the clerk.
    s.klikGr("ComDodajPr");
    s.p("TextDataBadania")->setText("15.03.2024");
}

}  // namespace

// Each test puts its rows straight into the month's database and opens the window afterwards, so
// the window loads them as it would existing data. Boxes are answered from a queue that has to be
// filled before the click that raises them.
class GruzlicaPartieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list: the row is marked and in view
    // while the frame is open and again after Escape closes it, however far the list was
    // scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(); }
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        const Pulpit pulpit(ekran);
        SrodowiskoGr s;
        // Forty rows are meant to overflow the lists, so the marked row can really be scrolled out
        // of view.
        for (int nr = 1; nr <= 40; ++nr) s.partiaGr(nr);
        // The herd seats all go to batch 40, the one the window stands on when it opens, which
        // makes the second list long as well. The numbers run from 100000001-001 to 100000040-001.
        for (int nr = 1; nr <= 40; ++nr) s.siedzibaGr(nr, 40, QStringLiteral("%1-001").arg(100000000 + nr));
        WierszPoprawkiWidoczny(s.otworzGr(), przycisk, siatka, ramka);
    }

    // An empty tekst means that the words are not compared, and an empty fokus that the focus is
    // not. The count of one box is checked in each case.
    void refusalsOfTheBatch_data() {
        QTest::addColumn<int>("przypadek");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("| in clinic and remarks names the remarks")
            << 1 << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        QTest::newRow("count 12a") << 2 << "Nieprawidłowa ilość próbek. Popraw!" << "TextIloscProbek";
        QTest::newRow("no test date") << 3 << "Wybierz datę badania!" << "ComDataBadania";
        QTest::newRow("no number") << 4 << "Wprowadź numer partii!" << "TextNrPartii";
        QTest::newRow("unknown district") << 5 << "Brak zdefiniowanego powiatu/klienta o numerze 9999" << "TextPowiat";
        QTest::newRow("empty district") << 6 << "Wprowadź kod powiatu!" << "TextPowiat";
        QTest::newRow("number not a number") << 7 << "Nieprawidłowy numer partii. Popraw!" << "TextNrPartii";
        // 32768 is one more than a signed 16-bit number can hold, and it is refused with the same
        // words as a number with letters in it.
        QTest::newRow("number over 16 bits") << 8 << "Nieprawidłowy numer partii. Popraw!" << "TextNrPartii";
        QTest::newRow("number taken") << 9 << "Partia o numerze: 5 już istnieje.\nZwiększ nr partii o 1!" << "TextNrPartii";
        // The value looks like a date, but February has no 31st day. The test asks only for one
        // box and for the focus on this field.
        QTest::newRow("expiry date not a date") << 10 << "" << "TextDataWaznTB";
    }
    void refusalsOfTheBatch() {
        QFETCH(int, przypadek);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        SrodowiskoGr s;
        // Batch 5 serves twice: it is the number already taken in case 9, and it makes the window
        // propose 6.
        s.partiaGr(5);
        s.otworzGr();
        nowaPartia(s);
        QCOMPARE(s.p("TextNrPartii")->text(), QStringLiteral("6"));
        switch (przypadek) {
        // Three faults at once show the order of the checks: the forbidden sign comes before the
        // bad count, and it is reported for the remarks although the clinic holds one too.
        case 1:
            s.w<QComboBox>(s.oknoGr, "ComboLecznica")->setEditText("A|B");
            s.w<QPlainTextEdit>(s.oknoGr, "TextUwagi")->setPlainText("x|y");
            s.p("TextIloscProbek")->setText("12a");
            break;
        case 2: s.p("TextIloscProbek")->setText("12a"); break;
        case 3: s.p("TextDataBadania")->clear(); break;
        case 4: s.p("TextNrPartii")->clear(); break;
        case 5: s.p("TextPowiat")->setText("9999"); break;
        case 6: s.p("TextPowiat")->clear(); break;
        case 7: s.p("TextNrPartii")->setText("1a"); break;
        case 8: s.p("TextNrPartii")->setText("32768"); break;
        case 9: s.p("TextNrPartii")->setText("5"); break;
        case 10: s.p("TextDataWaznTB")->setText("31.02.2024"); break;
        }
        // Boxes shown while the window was opening are dropped, so the count below is that of the
        // save.
        s.fx.messages.clear();
        s.klikGr("ComZapiszFr");
        // One box means that the save stops at its first refusal and does not list the others.
        QCOMPARE(s.fx.messages.entries.size(), 1);
        if (!tekst.isEmpty()) QCOMPARE(s.fx.messages.texts().first(), tekst);
        if (!fokus.isEmpty()) QCOMPARE(s.oknoGr->focusWidget()->objectName(), fokus);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Partia"), 1);
        // The frame stays open after a refusal, so the clerk can correct the field without typing
        // the rest again.
        QVERIFY(s.w<QWidget>(s.oknoGr, "FramePartia")->isVisible());
    }

    // Leaving the district box names the district's office; once the clerk has consulted the
    // offices' register from that box, leaving it names none (the code is typed as read
    // there) until the window's next lookup. The register consulted from another window
    // leaves this window's naming alone.
    void theOfficesRegisterConsultedFromTheDistrictBox() {
        SrodowiskoGr s;
        s.otworzGr();
        nowaPartia(s);
        auto* nazwa = s.w<QLabel>(s.oknoGr, "LabelNazPowiat");
        // The name is already shown for the proposed district when the frame opens. It is kept as
        // the text that leaving the box should bring back.
        const QString urzad = nazwa->text();
        QVERIFY2(urzad.startsWith(QStringLiteral("Powiatowy Inspektorat Weterynarii")), qPrintable(urzad));
        // The label is emptied before the box is left. Otherwise a name from an earlier step would
        // pass for a new one, and a missing name could not be told apart.
        const auto opuscPowiat = [&] {
            nazwa->clear();
            Srodowisko::opusc(s.p("TextPowiat"));
            return nazwa->text();
        };
        // The register opens as a modal window and holds up the test, so the click that closes it
        // must be arranged before the double click that opens it.
        const auto zamknijRejestr = [](const char* przycisk) {
            gdyModalne([przycisk](QWidget* w) { w->findChild<QPushButton*>(QString::fromLatin1(przycisk))->click(); });
        };
        QCOMPARE(opuscPowiat(), urzad);
        zamknijRejestr("ComZamknij");
        QTest::mouseDClick(s.p("TextPowiat"), Qt::LeftButton);
        QCOMPARE(opuscPowiat(), QString());
        // Leaving the box a second time still gives no name: the silence lasts until the next
        // lookup and is not used up by the first time.
        QCOMPARE(opuscPowiat(), QString());
        // the vet register, the window's next lookup
        zamknijRejestr("ComLaborZamk");
        // Opening the vet register from the clinic box counts as the window's next lookup, and the
        // naming comes back.
        QTest::mouseDClick(s.w<QComboBox>(s.oknoGr, "ComboLecznica")->lineEdit(), Qt::LeftButton);
        QCOMPARE(opuscPowiat(), urzad);
        // the offices' register of another window
        zamknijRejestr("ComZamknij");
        // The same offices' register is opened here without going through this window's district
        // box, so the naming must stay on.
        slowniki::WybierzPIW();
        QCOMPARE(opuscPowiat(), urzad);
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    void newBatchIsSaved() {
        SrodowiskoGr s;
        // The highest number in the month is 41, so 42 is expected as the proposal.
        s.partiaGr(41);
        s.otworzGr();
        // The reminder of a batch without a vet has been given today already.
        wspolne::PrzypomnijOLekarzach(g().BazaStale, QString());
        s.fx.messages.clear();
        nowaPartia(s);
        QCOMPARE(s.p("TextNrPartii")->text(), QStringLiteral("42"));
        QCOMPARE(s.p("TextPowiat")->text(), QStringLiteral("1401"));
        // A new batch starts as a single test, for which the frame with the avian tuberculin is
        // hidden.
        QVERIFY(s.w<QRadioButton>(s.oknoGr, "OptionBad1")->isChecked());
        QVERIFY(!s.w<QWidget>(s.oknoGr, "FrameA")->isVisible());
        s.w<QCheckBox>(s.oknoGr, "CheckNaUzdr")->setChecked(true);  // switches to the comparative test
        QVERIFY(s.w<QRadioButton>(s.oknoGr, "OptionBad2")->isChecked());
        // While the herd is marked as under recovery, the single test cannot be chosen again.
        QVERIFY(!s.w<QRadioButton>(s.oknoGr, "OptionBad1")->isEnabled());
        s.p("TextIloscProbek")->setText("7");
        s.p("TextSeriaTestB")->setText("B-1");
        s.klikGr("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        const auto r = s.gr.first("SELECT * FROM Partia WHERE Partia = 42");
        QVERIFY(r);
        QCOMPARE(r->text("Badaj"), QStringLiteral("2"));
        QCOMPARE(r->text("NaUzdrowieniu"), QStringLiteral("T"));
        QCOMPARE(r->text("IlProbek"), QStringLiteral("7"));
        QCOMPARE(r->text("SeriaTestB"), QStringLiteral("B-1"));
        // After the save the list stands on the new batch and not on the one that was current
        // before.
        QCOMPARE(s.oknoGr->zrodloPartii()->tekst("Partia"), QStringLiteral("42"));
        QCOMPARE(s.w<QLabel>(s.oknoGr, "LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
    }

    // Goes through three saves of the same open frame: refused by the clerk's No, stopped by a
    // missing date after a Yes, and at last carried out. The readings may disappear only in the
    // third.
    void kindChangeDeletesReadingsOnlyWhenSaved() {
        SrodowiskoGr s;
        s.partiaGr(5, "2");
        s.siedzibaGr(1, 5, "111111111-001");
        s.siedzibaGr(2, 5, "222222222-001");
        // The loop variable hides the function g() inside this loop, so the constant database
        // cannot be reached from there by that name. Each herd seat gets one animal with a reading
        // in both tables.
        for (int g : {1, 2}) {
            s.zwierze(g, 1, "PL0000000000" + QString::number(g) + "1");
            wynik(s.gr, "Klucz2", g, 1);
            wynik(s.gr, "Klucz1", g, 1);
        }
        s.otworzGr();
        s.klikGr("ComPopraw");
        s.w<QRadioButton>(s.oknoGr, "OptionBad1")->setChecked(true);
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::No);
        s.klikGr("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Zmieniono badanie z PORÓWNAWCZE na POJEDYNCZE\rCzy na pewno usunąć dane dotyczące poprzedniego badania?"});
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz2"), 2);

        // Yes, then a later refusal: nothing is lost.
        s.p("TextDataBadania")->clear();
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        s.klikGr("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts().last(), QStringLiteral("Wybierz datę badania!"));
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz2"), 2);
        QCOMPARE(s.gr.scalar("SELECT Badaj FROM Partia").toString(), QStringLiteral("2"));

        // The frame is still open and the single test still chosen, so giving a date is enough to
        // let the save through.
        s.p("TextDataBadania")->setText("16.03.2024");
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        s.klikGr("ComZapiszFr");
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz2"), 0);
        // Only the readings of the comparative test go. The animals and their rows in Klucz1, the
        // table of the single test, must stay.
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz1"), 2);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 2);
        QCOMPARE(s.gr.scalar("SELECT Badaj FROM Partia").toString(), QStringLiteral("1"));
        QVERIFY(!s.w<QWidget>(s.oknoGr, "FramePartia")->isVisible());
    }

    void herdSeatRules_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("bovi");
        QTest::addColumn<QString>("utylizacja");
        QTest::addColumn<QString>("tekst");
        // The dash is required in a district whose code starts with 02. The same number without it
        // is accepted in 1401, two rows further down.
        QTest::newRow("02 without its dash") << "0201" << "123456789001" << "1" << "0"
                                             << "Wpisz prawidłowy numer siedziby stada np: 123456789-001";
        QTest::newRow("02 with its dash") << "0201" << "123456789-001" << "1" << "0" << "";
        QTest::newRow("other district without the dash") << "1401" << "123456789001" << "1" << "0" << "";
        QTest::newRow("empty bovine ampoules") << "1401" << "1-001" << "" << "0" << "Wpisz ilość ampułek Bovi!";
        // Letters and an empty box get different words: the first asks for a number, the second
        // for the count itself.
        QTest::newRow("letters as ampoules")
            << "1401" << "1-001" << "abc" << "0"
            << "W polu ilość ampułek Bovi wpisz cyfrę!\rCzęści dziesiętne rozdzielamy przecinkiem np. 1,5\rPopraw!";
        QTest::newRow("a fraction") << "1401" << "1-001" << "1,5" << "0" << "";
        QTest::newRow("disposal count not a number")
            << "1415" << "1-001" << "1" << "x"
            << "W polu ilość ampułek Bovi (utylizacja) wpisz cyfrę!\rCzęści dziesiętne rozdzielamy przecinkiem np. 1,5\rPopraw!";
    }
    void herdSeatRules() {
        QFETCH(QString, kod);
        QFETCH(QString, nr);
        QFETCH(QString, bovi);
        QFETCH(QString, utylizacja);
        QFETCH(QString, tekst);
        SrodowiskoGr s(kod);
        s.partiaGr(5, "1");
        s.otworzGr();
        s.klikGr("ComDodajG");
        QVERIFY(!s.w<QWidget>(s.oknoGr, "FrameGA")->isVisible());  // single test: no avian tuberculin
        // There is no herd seat in the month yet, so number 1 is proposed.
        QCOMPARE(s.p("TextNrPartiiG")->text(), QStringLiteral("1"));
        s.p("TextNrGospodarstwa")->setText(nr);
        // The owner and the locality are filled in so that the value under test is the one thing
        // that can be refused.
        s.p("TextWlasciciel")->setText("Nowak Anna");
        s.p("TextMiejscowoscPobr")->setText("Brzeziny");
        s.p("TextIlAmpulekB")->setText(bovi);
        s.p("TextIlAmpulekBU")->setText(utylizacja);
        s.fx.messages.clear();
        s.klikGr("ComZapiszFrNaPIW");
        if (!tekst.isEmpty()) {
            QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
            QCOMPARE(SrodowiskoGr::ile(s.gr, "PartiaG"), 0);
            return;
        }
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        const auto r = s.gr.first("SELECT * FROM PartiaG");
        QVERIFY(r);
        // The text is turned into a number with the decimal comma in mind: "1,5" has to be stored
        // as 1.5.
        QCOMPARE(r->value("IlAmpulekB").toDouble(), liczby().toDouble(bovi));
        // The avian ampoules cannot be entered for a single test, and they are stored as 0.
        QCOMPARE(r->value("IlAmpulekA").toDouble(), 0.0);
        QCOMPARE(r->value("PartiaG").toInt(), 1);
        // Saving the herd seat also puts it in the register of constant data, under the number
        // just as typed, with or without its dash.
        QCOMPARE(SrodowiskoGr::ile(g().BazaStale, "Gospodarstwo", "NRGOSPOD = ?", {nr}), 1);
    }

    // A mark goes with its frame: the herd-seat frame's boxes refused keys (one past a box's
    // length, an impossible date), the frame dropped by "Anuluj" (after "Popraw" and after
    // "Dodaj"), and the frame opened anew by "Dodaj" shows no box marked.
    void aMarkGoesWithItsFrame_data() {
        QTest::addColumn<QString>("otwiera");
        QTest::newRow("an edit cancelled") << "ComPoprawG";
        QTest::newRow("a new herd seat cancelled") << "ComDodajG";
    }
    void aMarkGoesWithItsFrame() {
        QFETCH(QString, otwiera);
        // The guarding of edit boxes is switched on for this test alone. The scope guard switches
        // it off however the test ends, since a failed check returns at once and would leave it on
        // for the tests after it.
        PilnujPolEdycji();
        const auto bezStrazy = qScopeGuard([] { PilnujPolEdycji(false); });
        SrodowiskoGr s;
        s.partiaGr(5, "2");
        // The correction button needs a herd seat to open, so one is stored even though the other
        // case does not use it.
        s.siedzibaGr(1, 5, "111111111-001");
        s.otworzGr();
        // Keys and focus reach the boxes reliably only in an active window, so it is made active
        // before the frame is opened.
        s.oknoGr->activateWindow();
        QApplication::setActiveWindow(s.oknoGr);
        s.klikGr(otwiera);
        auto* ramka = s.w<QGroupBox>(s.oknoGr, "FramePartiaG");
        QVERIFY(ramka->isVisible());
        int oznaczone = 0;
        for (QLineEdit* e : ramka->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(ramka) || e->isReadOnly() || !e->isEnabled()) continue;
            e->setFocus();
            // No month has a day 32, so typing it into an emptied date box must be refused and the
            // box marked.
            if (MaRegulaDaty(e)) {
                e->clear();
                QTest::keyClicks(e, QStringLiteral("32"));
            } else if (!e->inputMask().isEmpty() || RegulaGodziny(e) || DlugoscPola(e) > 200) {
                // Boxes with an input mask or an hour rule check their text in another way, and
                // those longer than 200 characters are left out, so neither kind counts towards
                // the marks.
                continue;
            } else {
                // The box is filled to its exact length with sevens, and one more key is pressed
                // at the end. That key has no room and must leave a mark.
                e->setText(QString(DlugoscPola(e), u'7'));
                e->end(false);
                QTest::keyClicks(e, QStringLiteral("8"));
            }
            oznaczone += PoleOznaczone(e) ? 1 : 0;
        }
        // At least four boxes have to be marked, or the check that the marks disappear would prove
        // little.
        QVERIFY(oznaczone > 3);
        // Dropping a changed frame raises a question, and the Yes is queued before the button is
        // pressed.
        s.fx.messages.answers = {msg::Answer::Yes};  // dropping what the frame holds
        s.klikGr("ComAnulujFrNaPIW");
        QVERIFY(!ramka->isVisible());
        s.klikGr("ComDodajG");
        QVERIFY(ramka->isVisible());
        // The names of boxes still marked are collected with their reasons first, so a failure
        // lists them together instead of stopping at one.
        QStringList wciaz;
        for (QWidget* w : ramka->findChildren<QWidget*>())
            if (PoleOznaczone(w)) wciaz << w->objectName() + QStringLiteral(": ") + PowodOznaczenia(w);
        QVERIFY2(wciaz.isEmpty(), qPrintable(wciaz.join(u'\n')));
        // the boxes take keys again as any box does
        for (QLineEdit* e : ramka->findChildren<QLineEdit*>())
            if (MaRegulaDaty(e) && e->isVisibleTo(ramka) && !e->isReadOnly()) {
                e->setFocus();
                // The first two keys of a valid date must be taken, which shows that the earlier
                // refusal did not leave the box blocked.
                QTest::keyClicks(e, QStringLiteral("15"));
                QCOMPARE(e->text().left(2), QStringLiteral("15"));
            }
    }

    // "NOWA SIEDZIBA STADA": the herd seat's address, under its heading, walked whole before
    // the keeper's beside it; the street typed after Enter in the locality lands in the street.
    void theHerdSeatsAddressIsWalkedWholeBeforeTheKeepers_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("new") << "ComDodajG";
        QTest::newRow("edited") << "ComPoprawG";
    }
    void theHerdSeatsAddressIsWalkedWholeBeforeTheKeepers() {
        QFETCH(QString, przycisk);
        SrodowiskoGr s;
        s.partiaGr(5);
        // The correction case needs a herd seat to open, while the case with a new one ignores it.
        s.siedzibaGr(1, 5, "999999999-001");
        s.otworzGr();
        s.oknoGr->activateWindow();
        QApplication::setActiveWindow(s.oknoGr);
        s.klikGr(przycisk);
        QApplication::processEvents();
        // The herd seat's locality and street come first, then the two boxes of the keeper, and
        // the walk ends on the check box. A change to the tab order of the frame shows up here.
        const QStringList oczekiwane{"TextMiejscowoscPobr", "TextNrPosesja", "TextMiejscowoscPobr1", "TextNrPosesja1",
                                     "CheckWstawG"};
        s.p("TextMiejscowoscPobr")->setFocus(Qt::TabFocusReason);
        QStringList droga{QApplication::focusWidget()->objectName()};
        // The loop ends after a fixed number of steps and not on reaching the check box, so a
        // wrong order fails the comparison and cannot run forever.
        while (droga.size() < oczekiwane.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            droga << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(droga, oczekiwane);
        // The second walk types into whatever box Enter leads to, without naming it. The keeper's
        // locality is checked too, because that is where the text would land if the order went
        // across the frame.
        s.p("TextMiejscowoscPobr")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "Polna 1");
        QCOMPARE(s.p("TextNrPosesja")->text(), QStringLiteral("Polna 1"));
        QCOMPARE(s.p("TextMiejscowoscPobr1")->text(), QString());
        QCOMPARE(WadyCzytania(s.oknoGr, przycisk), QStringList{});
    }

    // The number is already used in batch 4 when it is entered in batch 5. This gives a warning
    // and not a refusal, so the herd seat is stored all the same.
    void herdNumberElsewhereInTheMonthWarns() {
        SrodowiskoGr s;
        s.partiaGr(4);
        s.siedzibaGr(1, 4, "999999999-001");
        s.partiaGr(5);
        s.otworzGr();
        s.klikGr("ComDodajG");
        s.p("TextNrGospodarstwa")->setText("999999999-001");
        s.p("TextWlasciciel")->setText("Nowak Anna");
        s.p("TextMiejscowoscPobr")->setText("Brzeziny");
        s.fx.messages.clear();
        s.klikGr("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Nr siedziby stada: 999999999-001 w aktualnie ustawionym miesiącu już występuje w partii nr: 4."});
        QCOMPARE(SrodowiskoGr::ile(s.gr, "PartiaG"), 2);
        // The new seat gets number 2 although it is the first of batch 5, as seats are numbered
        // through the month.
        QCOMPARE(s.gr.scalar("SELECT max(PartiaG) FROM PartiaG").toInt(), 2);
    }

    void lookupSources() {
        SrodowiskoGr s;
        s.partiaGr(5);
        // The month's serology herd seats, and the register.
        Srodowisko::partia(s.ser, 3);
        // The first number is known to the month's serology database alone, and the second to the
        // register alone, so each source has to be reached for its row to be found.
        Srodowisko::siedziba(s.ser, 7, 3, "555555555-001", "Serologiczny Jan", "Łask");
        g().BazaStale.insert("Gospodarstwo", {{"NRGOSPOD", "666666666-001"}, {"Wlasciciel", "Rejestrowy Adam"},
                                              {"MiejscowoscPobr", "Pabianice"}});
        // A herd seat that is known but has no owner or locality must clear what stood in the
        // boxes. The last number, known nowhere, must leave them alone.
        g().BazaStale.insert("Gospodarstwo", {{"NRGOSPOD", "777777777-001"}});  // empty columns
        // The year's herd register exists (empty).
        QVERIFY(db::ComTworzBazeStado({Marzec, QStringLiteral("1401"), QStringLiteral("MARZEC")}));
        s.otworzGr();
        s.klikGr("ComDodajG");
        struct Przypadek {
            const char* nr;
            const char* wlasciciel;
            const char* miejscowosc;
        };
        for (const Przypadek& p : {Przypadek{"555555555-001", "Serologiczny Jan", "Łask"},
                                   Przypadek{"666666666-001", "Rejestrowy Adam", "Pabianice"},
                                   Przypadek{"777777777-001", "", ""}, Przypadek{"888888888-001", "typed", "typed"}}) {
            // Filler text goes in before each lookup, so a box that was emptied can be told from
            // one that was never touched.
            s.p("TextWlasciciel")->setText("typed");
            s.p("TextMiejscowoscPobr")->setText("typed");
            s.p("TextNrGospodarstwa")->setText(p.nr);
            s.fx.messages.clear();
            // Leaving the number box is what starts the lookup, and it must do its work without a
            // box in each of the four cases.
            Srodowisko::opusc(s.p("TextNrGospodarstwa"));
            QCOMPARE(s.fx.messages.texts(), QStringList{});
            QCOMPARE(s.p("TextWlasciciel")->text(), QString::fromUtf8(p.wlasciciel));
            QCOMPARE(s.p("TextMiejscowoscPobr")->text(), QString::fromUtf8(p.miejscowosc));
        }
    }

    // Both herd seats have an animal with sample number 1, so a delete by the sample number alone
    // would take the other seat's rows too. The counts for seat 4 guard against that.
    void herdSeatDeleteTakesAnimalsAndReadings() {
        SrodowiskoGr s;
        s.partiaGr(5);
        s.siedzibaGr(3, 5, "333333333-001");
        s.siedzibaGr(4, 5, "444444444-001");
        s.zwierze(3, 1, "PL000000000011");
        s.zwierze(4, 1, "PL000000000021");
        for (const char* t : {"Klucz1", "Klucz2", "Klucz3"}) {
            wynik(s.gr, t, 3, 1);
            wynik(s.gr, t, 4, 1);
        }
        s.otworzGr();
        s.fx.messages.answer(msg::Answer::Yes);
        // The list stands on seat 3 when the window opens, so that is the one deleted. One Yes
        // covers the seat together with its animals and readings.
        s.klikGr("ComUsunG");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Siedziba stada: 333333333-001 posiada przypisane próbki!\rCzy na pewno usunąć siedzibę stada wraz z próbkami?"});
        QCOMPARE(SrodowiskoGr::ile(s.gr, "PartiaG"), 1);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 1);
        for (const char* t : {"Klucz1", "Klucz2", "Klucz3"}) {
            QCOMPARE(SrodowiskoGr::ile(s.gr, t, "Partia = 3"), 0);
            QCOMPARE(SrodowiskoGr::ile(s.gr, t, "Partia = 4"), 1);
        }
    }

    // The first answer is for the batch itself, and the following ones are for its herd seats in
    // turn.
    void batchDelete_data() {
        QTest::addColumn<int>("siedzib");
        QTest::addColumn<QList<msg::Answer>>("odpowiedzi");
        QTest::addColumn<int>("partii");
        QTest::addColumn<int>("zostaje");
        QTest::newRow("no herd seat") << 0 << QList<msg::Answer>{msg::Answer::Yes} << 0 << 0;
        QTest::newRow("its only herd seat goes in the same press")
            << 1 << QList<msg::Answer>{msg::Answer::Yes, msg::Answer::Yes} << 0 << 0;
        // Seats 1 and 3 go and seat 2 is kept, so the batch must stay too, or that seat would
        // belong to no batch.
        QTest::newRow("three, the second kept")
            << 3 << QList<msg::Answer>{msg::Answer::Yes, msg::Answer::Yes, msg::Answer::No, msg::Answer::Yes} << 1 << 1;
        // A No to the first question ends it: no herd seat is asked about and both stay.
        QTest::newRow("No to the batch") << 2 << QList<msg::Answer>{msg::Answer::No} << 1 << 2;
    }
    void batchDelete() {
        QFETCH(int, siedzib);
        QFETCH(QList<msg::Answer>, odpowiedzi);
        QFETCH(int, partii);
        QFETCH(int, zostaje);
        SrodowiskoGr s;
        s.partiaGr(5);
        for (int i = 1; i <= siedzib; ++i) s.siedzibaGr(i, 5, QString::number(i) + "-001");
        s.otworzGr();
        for (msg::Answer a : odpowiedzi) s.fx.messages.answer(a);
        s.klikGr("ComUsun");
        // As many boxes as answers means that no question was skipped and none was asked beyond
        // those expected.
        QCOMPARE(s.fx.messages.entries.size(), odpowiedzi.size());
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Partia"), partii);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "PartiaG"), zostaje);
    }

    void searchByEarTagSelectsTheBatch() {
        SrodowiskoGr s;
        s.partiaGr(5);
        s.siedzibaGr(1, 5, "111111111-001");
        s.partiaGr(6);
        s.siedzibaGr(2, 6, "222222222-001");
        s.siedzibaGr(3, 6, "333333333-001");
        s.zwierze(3, 1, "PL000000000031");
        s.otworzGr();
        // The window opens on the last batch, which is also where the animal is. What the search
        // has to change is the herd seat, from the first of that batch to the second.
        QCOMPARE(s.oknoGr->zrodloPartii()->tekst("Partia"), QStringLiteral("6"));
        s.klikGr("ComSzukaj");
        // The tag is one digit short of the stored PL000000000031, so a beginning is enough to
        // find the animal.
        s.p("TextNrKolczykaS")->setText("PL00000000003");
        // Two boxes are expected, and their answers are queued in order: Ok to the first, and No
        // to the second, which names the animal found.
        s.fx.messages.answer(msg::Answer::Ok);
        s.fx.messages.answer(msg::Answer::No);
        s.klikGr("ComSzukFrS");
        QCOMPARE(s.fx.messages.entries.size(), 2);
        QVERIFY(s.fx.messages.texts().last().startsWith("Nr kolczyka: PL00000000003 znaleziono w partii nr:  6"));
        QCOMPARE(s.oknoGr->zrodloSiedzib()->tekst("NrGospod"), QStringLiteral("333333333-001"));
        QVERIFY(!s.w<QWidget>(s.oknoGr, "FrameSzukaj")->isVisible());
    }

    void sortTermIsShared() {
        SrodowiskoGr s;
        // The batches are stored out of order, and the counts run against the numbers: batch 1 has
        // 9 samples, batch 2 has 8 and batch 3 has 7. The order of the counts therefore tells
        // which column the list is sorted by.
        for (int i : {3, 1, 2}) s.partiaGr(i, "1", {{"IlProbek", QString::number(10 - i)}});
        s.otworzGr();
        auto* siatka = s.w<QTableView>(s.oknoGr, "DBGridPartia");
        auto ilosci = [&] {
            QStringList l;
            for (int r = 0; r < siatka->model()->rowCount(); ++r) l << siatka->model()->index(r, 1).data().toString();
            return l;
        };
        // The header's signal is sent directly, which acts as a click on column k without needing
        // its place on the screen.
        auto klik = [&](int k) { Q_EMIT siatka->horizontalHeader()->sectionClicked(k); };
        klik(1);
        QCOMPARE(ilosci(), (QStringList{"7", "8", "9"}));
        // A second click on the same column turns the order round.
        klik(1);
        QCOMPARE(ilosci(), (QStringList{"9", "8", "7"}));
        klik(10);  // the remarks: no order of their own
        QCOMPARE(ilosci(), (QStringList{"9", "8", "7"}));
        klik(0);
        QCOMPARE(ilosci(), (QStringList{"9", "8", "7"}));  // batches 1, 2, 3 ascending
        // Ascending by number looks the same as the descending counts before it, so the first
        // click on column 0 proves nothing alone. The second one reverses the list and shows that
        // the sorting did change columns.
        klik(0);
        QCOMPARE(ilosci(), (QStringList{"7", "8", "9"}));
    }

private:
    // Stores a bare reading for one animal. The column Partia takes the herd seat's number, as in
    // the table of animals, and the result is a fixed "ujemny" because these tests only count the
    // rows.
    static void wynik(const sql::Database& b, const QString& t, int partiaG, int nr) {
        b.insert(t, {{"Partia", partiaG}, {"NrProbki", nr}, {"Wynik", "ujemny"}});
    }
};

TAVREL_TEST(GruzlicaPartieTest)
#include "test_gruzlica_partie.moc"
