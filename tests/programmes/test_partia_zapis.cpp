// The batch frame of the serology batch window: the sixteen refusals of its save in their
// order, the number a new batch starts with, what a save writes, the edit, the defaults of
// voivodeship "30", the practice and vet lists, the recovery question, the date picker and
// the save that two workstations make at once.
#include "core/FormKalendarz1.h"
#include "dictionaries/FormLekarz.h"
#include "programmes/common/bez_lekarza.h"
#include "programmes/common/partia_reguly.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "support/urzednik.h"
#include "test_partia_wspolne.h"
#include "test_lekarze_wspolne.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wspolne;

namespace {

// A practice is stored and shown as one text, name, town and street with this between them; the
// tests build the same text to select or compare it.
const QString Sep = SeparatorLecznicy;

// The reminder of a batch without a vet has been given today already: these tests look at
// the save's other messages.
void juzPrzypomniano(Srodowisko& s) {
    // Giving the reminder here, before the save under test, uses it up for the day. The clear that
    // follows removes its message, so a later check for "no messages" concerns the save alone.
    wspolne::PrzypomnijOLekarzach(g().BazaStale, QString());
    s.fx.messages.clear();
}

// A new batch whose save passes every test.
void poprawnaPartia(Srodowisko& s) {
    // The frame has to be opened first, because opening it sets the fields to their starting
    // values. The practice and vet are those entered by DopiszLekarzy, so a test calls that before
    // opening the window. The batch number is left as proposed.
    s.klik("ComDodajPr");
    s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica krwi bydła"));
    s.combo("ComboLecznica")->setCurrentText(QStringLiteral("Vet-Med") + Sep + QStringLiteral("Łódź") + Sep + QStringLiteral("Polna 2"));
    s.combo("ComboLekarz")->setCurrentText(QStringLiteral("Jan Kos"));
    s.combo("ComboProbkePobrano")->setCurrentText(SposobyPobrania().first());
    s.e("TextIloscProbek")->setText(QStringLiteral("12"));
}

}  // namespace

// Each test builds its own Srodowisko, and most work through the window: open it, press
// "ComDodajPr" or "ComPopraw", fill the frame, press "ComZapiszFr", then look at the messages, the
// focus and the Partia table.
class PartiaZapisTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The number that starts a row's name is the refusal; przypadek selects the input prepared in
    // the test's switch. They differ where one refusal has two variants: 20 is a second case of
    // refusal 6, and 111 a second case of 11. The rows stand roughly in the order in which the
    // save makes its tests, so 18 and 19 come before 12.
    void refusalsInTheirOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("przypadek");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("ikona");
        QTest::addColumn<QString>("fokus");
        const int brak = int(msg::Icon::None), uwaga = int(msg::Icon::Warning), info = int(msg::Icon::Information);
        // The marking also holds a '|', which would be refusal 2; that the district is named shows
        // that it is tested first. Several rows below carry such a second fault to pin the order.
        QTest::newRow("1 another district, before the separator")
            << "1401" << 1 << "OSTRZEŻENIE"
            << "Aktualnie program ustawiony jest na pracę z powiatem o kodzie: 1401\n"
               "Próbujesz zapisać dane przeznaczone dla powiatu: 1402\n"
               "Zmień kod powiatu z którym aktualnie chcesz pracować\nlub Anuluj proces zapisywania!"
            << uwaga << "ComAnulujFr";
        QTest::newRow("2 separator in the marking and the remarks names the last")
            << "1401" << 2 << "OSTRZEŻENIE" << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!"
            << uwaga << "TextUwagi";
        QTest::newRow("3 sample count with a letter, before the empty number")
            << "1401" << 3 << "" << "Nieprawidłowa ilość próbek. Popraw!" << brak << "TextIloscProbek";
        QTest::newRow("4 empty number, before the empty district table")
            << "1401" << 4 << "" << "Wprowadź numer partii!" << brak << "TextNrPartii";
        // No box in the frame can mend an empty table of offices, so the focus stays where the
        // test put it, in TextUwagi. The same holds for refusals 13 and 14, where two ticks
        // contradict each other.
        QTest::newRow("5 no district offices, before the bad number")
            << "1401" << 5 << "" << "Brak danych. Uzupełnij informacje o powiatach w menu Definicje -> PIW!" << brak
            << "TextUwagi";
        // The program's district and the one in the box are both set to 1499, so they agree and
        // refusal 1 does not fire; only the lookup among the offices fails.
        QTest::newRow("6 district not among the offices")
            << "1401" << 6 << ""
            << "Brak zdefiniowanego powiatu o numerze 1499\nDopisz powiat w menu Definicje -> PIW i spróbuj ponownie!"
            << brak << "TextPowiat";
        QTest::newRow("6 district emptied: its box named, not another district")
            << "1401" << 20 << "" << "Wprowadź kod powiatu!" << brak << "TextPowiat";
        QTest::newRow("7 number not a number") << "1401" << 7 << "" << "Nieprawidłowy numer partii. Popraw!" << brak << "TextNrPartii";
        // To get this far the program's district is emptied too and an office with an empty code
        // is added; otherwise refusal 1 or 6 would answer first.
        QTest::newRow("8 empty district") << "1401" << 8 << "" << "Wprowadź poprawny numer powiatu!" << brak << "TextPowiat";
        QTest::newRow("9 practice in 02, before the vet")
            << "0201" << 9 << "OSTRZEŻENIE"
            << "Wybierz lecznicę!\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz" << uwaga << "ComboLecznica";
        QTest::newRow("10 vet in 02")
            << "0201" << 10 << "OSTRZEŻENIE"
            << "Wybierz lekarza!\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz" << uwaga << "ComboLekarz";
        // The dictionary is empty in this row, so the message adds where to fill it. In the next
        // row one material is entered after the window was opened, and the hint is gone, which
        // shows that the save looks at the table as it is then.
        QTest::newRow("11 material, its dictionary empty: where it is filled")
            << "1401" << 11 << ""
            << "Wybierz rodzaj materiału!\nLista jest pusta: uzupełnij ją w menu Definicje -> Rodzaj materiału!" << brak
            << "ComboTkanka";
        QTest::newRow("11 material, its dictionary filled") << "1401" << 111 << "" << "Wybierz rodzaj materiału!" << brak
                                                            << "ComboTkanka";
        // February has no 31st day. The results' date is wrong as well, "x", but the sampling date
        // is the one named.
        QTest::newRow("18 a sampling date that is no date, before the results' date")
            << "1401" << 18 << ""
            << "Pole 'Data pobrania' nie zawiera prawidłowej daty: 31.02.2026\n"
               "Wpisz datę w postaci dd.mm.rrrr lub wybierz ją z kalendarza!"
            << brak << "TextDataPobr";
        // Month 13 does not exist. The results box is ticked too, and the message complains of the
        // bad date, not of a missing one as refusal 12 does.
        QTest::newRow("19 a results' date that is no date")
            << "1401" << 19 << ""
            << "Pole 'Data wprowadzenia wyników' nie zawiera prawidłowej daty: 12.13.2024\n"
               "Wpisz datę w postaci dd.mm.rrrr lub wybierz ją z kalendarza!"
            << brak << "TextDataWyniki";
        // The focus goes to the calendar button and not to the text box, so the next key press can
        // open the picker.
        QTest::newRow("12 results ticked without their date")
            << "1401" << 12 << "INFORMACJA"
            << "Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\nwybierz datę przypisania wyników!"
            << info << "ComDataWyniki";
        // Abortion is ticked together with both recovery and explanatory, so refusals 13 and 14
        // both apply and the first one is shown.
        QTest::newRow("13 recovery with abortion")
            << "1401" << 13 << "OSTRZEŻENIE"
            << "Nie można zaznaczyć jednocześnie badania na uzdrowieniu i badania po poronieniu!\nPopraw!" << uwaga << "TextUwagi";
        QTest::newRow("14 explanatory with abortion")
            << "1401" << 14 << "OSTRZEŻENIE"
            << "Nie można zaznaczyć jednocześnie badania wyjaśniającego i po poronieniu!\nPopraw!" << uwaga << "TextUwagi";
        QTest::newRow("15 how the sample was taken, in 30")
            << "3012" << 15 << "OSTRZEŻENIE" << "Wybierz wartość dla pola: Próbkę pobrano!" << uwaga << "ComboProbkePobrano";
        // 40000 is a proper number but lies above 32767, so it passes refusal 7 and is stopped by
        // the range.
        QTest::newRow("number past the 16-bit range")
            << "1401" << 17 << "" << "Numer partii musi być liczbą od -32768 do 32767. Popraw!" << brak << "TextNrPartii";
        // The number is typed as " 1": the leading space does not hide that batch 1 exists.
        QTest::newRow("16 number taken")
            << "1401" << 16 << "" << "Partia o numerze: 1 już istnieje.\nZwiększ nr partii o 1!" << uwaga << "TextNrPartii";
    }
    void refusalsInTheirOrder() {
        QFETCH(QString, kod);
        QFETCH(int, przypadek);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(int, ikona);
        QFETCH(QString, fokus);
        Srodowisko s(kod);
        DopiszLekarzy();
        // Batch 1 has to be there before the window opens. The new batch would then be proposed as
        // 2, which is why the case types its number over.
        if (przypadek == 16) Srodowisko::partia(g().BazaProgramu, 1);
        s.otworz();
        poprawnaPartia(s);
        // Counted after the preparation, because case 16 starts with one batch and the others with
        // none.
        const int przed = Srodowisko::ile(g().BazaProgramu, "Partia");
        switch (przypadek) {
        case 1:
            s.e("TextPowiat")->setText(QStringLiteral("1402"));
            s.e("TextOznKod")->setText(QStringLiteral("a|b"));
            break;
        case 2:
            s.e("TextOznKod")->setText(QStringLiteral("a|b"));
            s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("c|d"));
            break;
        case 3:
            s.e("TextIloscProbek")->setText(QStringLiteral("1a"));
            s.e("TextNrPartii")->clear();
            break;
        case 4:
            s.e("TextNrPartii")->clear();
            g().BazaStale.exec(QStringLiteral("DELETE FROM PIW"));
            break;
        case 5:
            g().BazaStale.exec(QStringLiteral("DELETE FROM PIW"));
            s.e("TextNrPartii")->setText(QStringLiteral("x"));
            break;
        case 6:
            // s.kod and the box have to change together; a change in the box alone would be case
            // 1.
            s.kod->setText(QStringLiteral("1499"));
            s.e("TextPowiat")->setText(QStringLiteral("1499"));
            break;
        case 7: s.e("TextNrPartii")->setText(QStringLiteral("1x")); break;
        case 20: s.e("TextPowiat")->clear(); break;
        case 8:
            s.kod->clear();
            s.e("TextPowiat")->clear();
            // An office whose code is the empty text lets the emptied district be found, so the
            // save goes on to the test for an empty district.
            g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", ""}});
            break;
        case 9:
            s.combo("ComboLecznica")->setCurrentText(QString());
            s.combo("ComboLekarz")->setCurrentText(QString());
            break;
        case 10: s.combo("ComboLekarz")->setCurrentText(QString()); break;
        case 11: s.combo("ComboTkanka")->setCurrentText(QString()); break;
        case 111:
            g().BazaStale.insert(QStringLiteral("TKANKA"), {{"IDTkanka", 1}, {"NazTkanka", "surowica krwi bydła"}});
            s.combo("ComboTkanka")->setCurrentText(QString());
            break;
        case 18:
            s.e("TextDataPobr")->setText(QStringLiteral("31.02.2026"));
            // A second bad date, to show which of the two is reported.
            s.e("TextDataWyniki")->setText(QStringLiteral("x"));
            break;
        case 19:
            s.e("TextDataWyniki")->setText(QStringLiteral("12.13.2024"));
            s.check("CheckWyniki")->setChecked(true);
            break;
        case 12: s.check("CheckWyniki")->setChecked(true); break;
        case 13:
            s.check("CheckNaUzdr")->setChecked(true);
            s.check("CheckPoPoronieniu")->setChecked(true);
            s.check("CheckWyjasniajace")->setChecked(true);
            break;
        case 14:
            s.check("CheckWyjasniajace")->setChecked(true);
            s.check("CheckPoPoronieniu")->setChecked(true);
            break;
        case 15: s.combo("ComboProbkePobrano")->setCurrentText(QString()); break;
        case 17: s.e("TextNrPartii")->setText(QStringLiteral("40000")); break;
        case 16: s.e("TextNrPartii")->setText(QStringLiteral(" 1")); break;
        default: break;
        }
        // A known starting place for the focus: a refusal that names a box must move it, and one
        // that names none must leave it here.
        s.w("TextUwagi")->setFocus();
        // Opening and filling the frame may have left messages; the checks below count the save's
        // alone.
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        // Exactly one box: the first failing test ends the save, even where the input holds two
        // faults.
        QCOMPARE(s.fx.messages.entries.size(), 1);
        const msg::Box& b = s.fx.messages.entries[0].box;
        QCOMPARE(b.title, tytul);
        QCOMPARE(b.text, tekst);
        QCOMPARE(int(b.icon), ikona);
        QCOMPARE(b.buttons, msg::Buttons::Ok);
        QVERIFY2(s.maFokus(fokus.toLatin1().constData()), qPrintable(s.okno->focusWidget()->objectName()));
        // The wrong text is selected as well as focused, so the clerk's next keys replace it.
        if (przypadek == 6) QCOMPARE(s.e("TextPowiat")->selectedText(), QStringLiteral("1499"));
        if (przypadek == 18) QCOMPARE(s.e("TextDataPobr")->selectedText(), QStringLiteral("31.02.2026"));
        // Nothing written, the frame and its input stay.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), przed);
        QVERIFY(s.w("FramePartia")->isVisible());
        QVERIFY(!s.w("ComZamk")->isEnabled());
    }

    // A country code longer than its column (the list bound to KODKRAJ, editable or not as it
    // is bound) or a sample count longer than its: refused naming the box, nothing written.
    void aListLongerThanItsColumnIsRefusedNamingIt_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<int>("znakow");
        QTest::newRow("country code") << "ComboKodKraju" << 2;
    }
    void aListLongerThanItsColumnIsRefusedNamingIt() {
        QFETCH(QString, lista);
        QFETCH(int, znakow);
        Srodowisko s(QStringLiteral("1401"));
        DopiszLekarzy();
        s.otworz();
        poprawnaPartia(s);
        const int przed = Srodowisko::ile(g().BazaProgramu, "Partia");
        // One character more than the limit: for a limit of 2 the box is given "XXX".
        s.combo(lista.toLatin1().constData())->setEditText(QString(znakow + 1, u'X'));
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        // The limit is looked for in the words LiczbaZnakow makes of it, so the test does not
        // depend on the rest of the sentence.
        QVERIFY2(s.fx.messages.texts().front().contains(QStringLiteral("mieści najwyżej %1").arg(LiczbaZnakow(znakow))),
                 qPrintable(s.fx.messages.texts().front()));
        QVERIFY2(s.maFokus(lista.toLatin1().constData()), qPrintable(s.okno->focusWidget()->objectName()));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), przed);
    }

    // The material is the one thing chosen here; number, district, country code and sampling date
    // come from the defaults of a new batch. Refusals 9, 10 and 15 depend on the voivodeship and
    // must stay silent for district 1401.
    void inOtherVoivodeshipsPracticeVetAndHowTakenAreNotRequired() {
        Srodowisko s;
        s.otworz();
        juzPrzypomniano(s);
        s.klik("ComDodajPr");
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT CelBadania, ProbkePobrano FROM Partia"));
        QVERIFY(r->value(0).isNull());  // the two "30" columns are not written
        QVERIFY(r->value(1).isNull());
    }

    // The clinic and the material of a new batch show no choice: the first Down takes the
    // first entry of each, and after a batch is saved with another material the next new
    // batch's list opens with none marked, Down marking its first.
    void theListsOfANewBatchTakeTheirFirstEntryAtTheFirstDown() {
        // Two practices and two materials are entered before the window opens, so that taking the
        // first entry differs from taking the last or keeping the previous one.
        Srodowisko s;
        for (const auto& [nazwa, miasto, nazwisko] : {std::tuple{"Animal", "Zgierz", "Kos"}, std::tuple{"Centrum", "Łódź", "Lis"}})
            g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", nazwa}, {"Miasto", miasto}, {"Ulica", "Polna 1"},
                                                            {"Imie", "Jan"}, {"Nazwisko", nazwisko}});
        g().BazaStale.insert(QStringLiteral("TKANKA"), {{"IDTkanka", 1}, {"NazTkanka", "krew"}});
        g().BazaStale.insert(QStringLiteral("TKANKA"), {{"IDTkanka", 2}, {"NazTkanka", "surowica"}});
        s.otworz();
        juzPrzypomniano(s);
        NaWierzch(s.okno);
        s.klik("ComDodajPr");
        auto* lecznica = s.combo("ComboLecznica");
        auto* tkanka = s.combo("ComboTkanka");
        // Read before any key is pressed, since the order of the list belongs to the window and
        // not to this test.
        const QString pierwsza = lecznica->itemText(0);
        QCOMPARE(lecznica->currentText(), QString());
        QVERIFY(DajFokus(lecznica, Qt::TabFocusReason));
        // With nothing chosen the list has no current entry, so one Down has to land on the first
        // and not skip to the second.
        QTest::keyClick(lecznica, Qt::Key_Down);
        QCOMPARE(lecznica->currentText(), pierwsza);
        QCOMPARE(tkanka->currentText(), QString());
        QVERIFY(DajFokus(tkanka, Qt::TabFocusReason));
        QTest::keyClick(tkanka, Qt::Key_Down);
        QCOMPARE(tkanka->currentText(), QStringLiteral("krew"));
        // saved with the second material
        tkanka->setCurrentIndex(tkanka->findText(QStringLiteral("surowica")));
        s.klik("ComZapiszFr");
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
        s.fx.messages.clear();
        s.klik("ComDodajPr");
        QCOMPARE(tkanka->currentText(), QString());
        QVERIFY(DajFokus(tkanka, Qt::TabFocusReason));
        // Alt+Down opens the list instead of stepping through it. The second material was saved
        // just before, and an entry still marked from then would make the next Down start from the
        // wrong place.
        QTest::keyClick(tkanka, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* widok = tkanka->view();
        QTRY_VERIFY(widok->isVisible());
        QVERIFY(!widok->selectionModel()->hasSelection());
        // The key goes to the open list and not to the box, because an open list takes the
        // keyboard.
        QTest::keyClick(widok, Qt::Key_Down);
        QCOMPARE(widok->currentIndex().data().toString(), QStringLiteral("krew"));
        QVERIFY(widok->selectionModel()->isSelected(widok->currentIndex()));
        // Closes the list before the test ends, so that no popup stays open over the window.
        QTest::keyClick(widok, Qt::Key_Escape);
        QTRY_VERIFY(!widok->isVisible());
    }

    // "&Dodaj" pressed by its key puts the focus in the batch number holding the proposed "1":
    // what the clerk types replaces it.
    void theProposedBatchNumberIsTypedOver() {
        // The "1" must be selected when the focus arrives. With the cursor merely placed after it,
        // typing "12" would give "112", a valid number that would be saved without complaint.
        Srodowisko s;
        s.otworz();
        juzPrzypomniano(s);
        NaWierzch(s.okno);
        auto* dodaj = s.c<QPushButton>("ComDodajPr");
        dodaj->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dodaj, Qt::Key_Space);
        QApplication::processEvents();
        QLineEdit* nr = s.e("TextNrPartii");
        QCOMPARE(QApplication::focusWidget(), nr);
        QCOMPARE(nr->text(), QStringLiteral("1"));
        QTest::keyClicks(nr, "12");
        QCOMPARE(nr->text(), QStringLiteral("12"));
    }

    // A batch saved from the keyboard, as it was added: the focus back on "&Dodaj", shown.
    void afterASaveTheFocusShowsOnTheButtonThatOpenedTheFrame() {
        // The window is made active first, because QApplication::focusWidget() reports a widget
        // only in the active window. Both buttons are pressed with Space, so the focus travels as
        // it does for a clerk without a mouse.
        Srodowisko s;
        s.otworz();
        juzPrzypomniano(s);
        s.okno->activateWindow();
        QApplication::setActiveWindow(s.okno);
        auto* dodaj = s.c<QPushButton>("ComDodajPr");
        dodaj->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dodaj, Qt::Key_Space);
        QApplication::processEvents();
        QVERIFY(s.w("FramePartia")->isVisible());
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        auto* zapisz = s.c<QPushButton>("ComZapiszFr");
        zapisz->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zapisz, Qt::Key_Space);
        QApplication::processEvents();
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join('|')));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
        QVERIFY(!s.w("FramePartia")->isVisible());
        // May be null when nothing holds the focus; the failure message allows for that and prints
        // "nothing".
        QWidget* f = QApplication::focusWidget();
        QVERIFY2(f == dodaj, qPrintable(f ? f->objectName() : QStringLiteral("nothing")));
        QVERIFY(test::FokusNaObrazie(dodaj));
    }

    // The number box takes more than plain digits. Rounding half to even turns "2,5" into 2, where
    // the usual rounding up would give 3, and "1e3" is read as 1000. The last row is the upper
    // edge of the range; one more is refused.
    void numbersThatPass_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<int>("zapisany");
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("decimal comma rounds half to even") << "2,5" << 2;
        QTest::newRow("exponent") << "1e3" << 1000;
        QTest::newRow("largest") << "32767" << 32767;
    }
    void numbersThatPass() {
        QFETCH(QString, nr);
        QFETCH(int, zapisany);
        Srodowisko s;
        s.otworz();
        juzPrzypomniano(s);
        s.klik("ComDodajPr");
        s.e("TextNrPartii")->setText(nr);
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.klik("ComZapiszFr");
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join('|')));
        // No condition is needed: the month started empty, so the saved batch is the table's only
        // row.
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Partia FROM Partia")).toInt(), zapisany);
    }

    // The proposal is the highest number plus one and does not fill gaps: with 3, 41 and 7 present
    // it is 42, not 1 or 4. An empty month gives 1.
    void aNewBatchIsNumberedAfterTheMonthsHighest_data() {
        QTest::addColumn<QList<int>>("sa");
        QTest::addColumn<QString>("proponowany");
        QTest::newRow("empty month") << QList<int>{} << "1";
        QTest::newRow("gaps below 41") << QList<int>{3, 41, 7} << "42";
    }
    // Besides the number it checks the starting state of the frame: district, country and sampling
    // date filled in, the material left empty so that it must be chosen, and the list's commands
    // and the date switched off while the frame is open.
    void aNewBatchIsNumberedAfterTheMonthsHighest() {
        QFETCH(QList<int>, sa);
        QFETCH(QString, proponowany);
        Srodowisko s;
        for (int n : sa) Srodowisko::partia(g().BazaProgramu, n);
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), proponowany);
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        QCOMPARE(s.e("TextPowiat")->text(), QStringLiteral("1401"));
        QCOMPARE(s.combo("ComboKodKraju")->currentText(), QStringLiteral("PL"));
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("15.03.2024"));
        QCOMPARE(s.combo("ComboTkanka")->currentText(), QString());
        QVERIFY(s.e("TextNrPartii")->isEnabled());
        QVERIFY(s.maFokus("TextNrPartii"));
        QVERIFY(!s.w("ComDodajPr")->isEnabled());
        QVERIFY(!s.w("LabData")->isEnabled());
    }

    // Batch 4 is there with a herd seat of its own, so the checks at the end can tell a window
    // that moved to the new batch from one that still shows the old.
    void savingANewBatchWritesItAndMakesItCurrent() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 4);
        Srodowisko::siedziba(g().BazaProgramu, 1, 4, "111111111-001");
        DopiszLekarzy();
        s.otworz();
        poprawnaPartia(s);
        s.e("TextOznKod")->setText(QStringLiteral("EBB"));
        s.check("CheckWyjasniajace")->setChecked(true);
        // A results' date without the tick is allowed; refusal 12 concerns the reverse, a tick
        // without a date.
        s.e("TextDataWyniki")->setText(QStringLiteral("20.03.2024"));
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("pilne"));
        s.e("TextPlik1")->setText(QStringLiteral("wynik.pdf"));
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 5"));
        QVERIFY(r);
        QCOMPARE(r->text("POWIAT"), QStringLiteral("1401"));
        QCOMPARE(r->text("IlProbek"), QStringLiteral("12"));
        QCOMPARE(r->text("Oznaczenie"), QStringLiteral("EBB"));
        QCOMPARE(r->text("LECZNICA"), QStringLiteral("Vet-Med") + Sep + QStringLiteral("Łódź") + Sep + QStringLiteral("Polna 2"));
        QCOMPARE(r->text("LEKARZ"), QStringLiteral("Jan Kos"));
        QCOMPARE(r->text("KODKRAJ"), QStringLiteral("PL"));
        QCOMPARE(r->text("NazTkanka"), QStringLiteral("surowica krwi bydła"));
        QCOMPARE(r->text("DataPobr").left(10), QStringLiteral("2024-03-15"));
        // Unticked boxes are not stored alike: NaUzdrowieniu gets "N", while PoPoronieniu and
        // Wyniki are left Null. Code that looks for "N" or Null has to know which column it reads.
        QCOMPARE(r->text("NaUzdrowieniu"), QStringLiteral("N"));
        QVERIFY(r->value("PoPoronieniu").isNull());
        QCOMPARE(r->text("Wyjasniajace"), QStringLiteral("T"));
        QVERIFY(r->value("Wyniki").isNull());  // unticked with a date: no mark, the date kept
        QCOMPARE(r->text("DataWyniki").left(10), QStringLiteral("2024-03-20"));
        QCOMPARE(r->text("Uwagi"), QStringLiteral("pilne"));
        QCOMPARE(r->text("Plik1"), QStringLiteral("wynik.pdf"));
        // Back to browsing, on the new batch, with no herd seats yet.
        QVERIFY(!s.w("FramePartia")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        // The grid lists the highest number first, so the new batch 5 stands at position 0.
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"5", "4"}));
        QCOMPARE(s.zrodlo("DataPartia")->pozycja(), 0);
        QCOMPARE(s.l("LabPartia")->text(), QStringLiteral("5"));
        // Batch 4 has one seat; a count of 0 shows that the list of seats has followed the change
        // to batch 5.
        QCOMPARE(s.zrodlo("DataPartiaG")->ile(), 0);
    }

    // The results' date typed as the clerk may type it, without separators or with another
    // one, with every sample's result marked: the one reader of a typed date takes it for the
    // mark's check as for the save, and the batch is written with both.
    void aResultsDateTypedWithoutSeparatorsIsTakenWithTheMark_data() {
        // All three rows mean the same day, 10 June 2026, with the day before the month.
        QTest::addColumn<QString>("wpisana");
        QTest::newRow("no separators") << "10062026";
        QTest::newRow("another separator") << "10-06-2026";
        QTest::newRow("the format's") << "10.06.2026";
    }
    void aResultsDateTypedWithoutSeparatorsIsTakenWithTheMark() {
        QFETCH(QString, wpisana);
        Srodowisko s;
        DopiszLekarzy();
        s.otworz();
        juzPrzypomniano(s);
        poprawnaPartia(s);
        // Clicked near the left edge, at half the height, where the box's mark is drawn, so the
        // tick is made as the clerk makes it and not by setChecked.
        QTest::mouseClick(s.check("CheckWyniki"), Qt::LeftButton, {}, QPoint(6, s.check("CheckWyniki")->height() / 2));
        QVERIFY(s.check("CheckWyniki")->isChecked());
        QVERIFY(Wpisz(s.okno, "TextDataWyniki", wpisana));
        // The box keeps the text as typed; it is read as a date without being rewritten first.
        QCOMPARE(s.e("TextDataWyniki")->text(), wpisana);
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT Wyniki, DataWyniki FROM Partia"));
        QVERIFY(r);
        QCOMPARE(r->text("Wyniki"), QStringLiteral("T"));
        QCOMPARE(r->text("DataWyniki").left(10), QStringLiteral("2026-06-10"));
    }

    // The two empty fields are stored differently: the sample count as an empty text, which is not
    // Null, and the date as Null. On an edit an emptied date behaves otherwise, see
    // editingLoadsTheBatchAndKeepsItsNumberAndPlace.
    void anEmptySampleCountAndAnEmptyDateAreSavedEmpty() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajPr");
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.e("TextDataPobr")->clear();
        s.klik("ComZapiszFr");
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT IlProbek, DataPobr FROM Partia"));
        QCOMPARE(r->value(0).toString(), QString());
        QVERIFY(!r->value(0).isNull());
        QVERIFY(r->value(1).isNull());
    }

    void editingLoadsTheBatchAndKeepsItsNumberAndPlace() {
        Srodowisko s;
        DopiszLekarzy();
        Srodowisko::partia(g().BazaProgramu, 8);
        // Batch 9 carries the values that are easy to lose when loading: a practice with its vet,
        // two ticks, a Null remark, and a marking of 17 characters, more than the 10 a new batch
        // may type.
        Srodowisko::partia(g().BazaProgramu, 9,
                           {{"LECZNICA", QStringLiteral("Vet-Med") + Sep + QStringLiteral("Łódź") + Sep + QStringLiteral("Polna 2")},
                            {"LEKARZ", "Jan Kos"}, {"NaUzdrowieniu", "T"}, {"Wyniki", "T"},
                            {"DataWyniki", QDate(2024, 3, 20)}, {"Uwagi", QVariant()},
                            {"Oznaczenie", "2024-03-01 partia"}});
        Srodowisko::partia(g().BazaProgramu, 7);
        s.otworz();
        // Moving to batch 8 and back makes the window go through a change of row before the edit,
        // instead of editing the row it opened on.
        s.zrodlo("DataPartia")->ustawPozycje(1);  // batch 8 (newest first: 9, 8, 7)
        s.zrodlo("DataPartia")->ustawPozycje(0);  // batch 9
        s.klik("ComPopraw");
        QVERIFY(s.fx.messages.entries.isEmpty());  // the recovery tick is loaded without a question
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("9"));
        // The number and the district identify the batch and are locked on an edit, which is why
        // the focus goes to the save button and not to the number, as it does for a new batch.
        QVERIFY(!s.e("TextNrPartii")->isEnabled());
        QVERIFY(!s.e("TextPowiat")->isEnabled());
        QVERIFY(s.check("CheckNaUzdr")->isChecked());
        QCOMPARE(s.check("CheckNaUzdr")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(s.check("CheckWyniki")->isChecked());
        QCOMPARE(s.check("CheckWyniki")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(s.e("TextDataWyniki")->text(), QStringLiteral("20.03.2024"));
        QCOMPARE(s.e("TextOznKod")->text(), QStringLiteral("2024-03-01 partia"));  // loaded whole, as text
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QString());  // a Null loads empty
        QCOMPARE(s.l("LabNazwa")->text(), QStringLiteral("Vet-Med"));
        QCOMPARE(s.l("LabMiasto")->text(), QStringLiteral("Łódź"));
        // The vet list holds both vets of the practice, with the stored one chosen, not the first
        // by name.
        QCOMPARE(s.combo("ComboLekarz")->count(), 2);
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Kos"));
        QVERIFY(s.maFokus("ComZapiszFr"));
        // The number is never tested on an edit; an emptied sampling date keeps the stored one.
        s.e("TextIloscProbek")->setText(QStringLiteral("30"));
        // Emptying the date does not erase it: the row still holds 2024-03-15 after the save. The
        // marking also has to survive unshortened, although it is longer than the limit for
        // typing.
        s.e("TextDataPobr")->clear();
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT IlProbek, DataPobr, Oznaczenie FROM Partia WHERE Partia = 9"));
        QCOMPARE(r->text("IlProbek"), QStringLiteral("30"));
        QCOMPARE(r->text("Oznaczenie"), QStringLiteral("2024-03-01 partia"));
        QCOMPARE(r->text("DataPobr").left(10), QStringLiteral("2024-03-15"));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 3);
        // The row order and the current position are unchanged, while the count in the second
        // column already shows the new 30.
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"9", "8", "7"}));
        QCOMPARE(s.kolumna("DBGridPartia", 1).first(), QStringLiteral("30"));
        QCOMPARE(s.zrodlo("DataPartia")->pozycja(), 0);
        // A new batch types within the limit again.
        s.klik("ComDodajPr");
        // Loading a longer marking must not leave the limit lifted; the next new batch is held to
        // 10 characters again.
        QCOMPARE(s.e("TextOznKod")->maxLength(), 10);
    }

    // Only unticking by the user's side of the frame asks. Answering No puts the tick and its red
    // colour back without a second question; answering Yes lets it go and the text turns black.
    // The default answer is No, so a hasty Enter changes nothing.
    void uncheckingRecoveryAsksFirst() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajPr");
        QVERIFY(s.fx.messages.entries.isEmpty());  // the new batch unticks without a question
        auto* c = s.check("CheckNaUzdr");
        c->setChecked(true);
        s.fx.messages.answer(msg::Answer::No);
        c->setChecked(false);
        QCOMPARE(s.fx.messages.entries.size(), 1);
        const msg::Box& b = s.fx.messages.entries[0].box;
        QCOMPARE(b.title, QStringLiteral("Wysyłanie!"));
        QCOMPARE(b.text, QStringLiteral("Przy wyłączonym badaniu na uzdrowienie będzie obowiązywał wiek od 24 m-ca dla EBB, "
                                        "oraz od 12 m-ca dla Br!\nCzy na pewno chcesz wyłączyć badanie na uzdrowienie?"));
        QCOMPARE(b.icon, msg::Icon::Question);
        QCOMPARE(b.buttons, msg::Buttons::YesNo);
        QCOMPARE(b.defaultAnswer, msg::Answer::No);
        QVERIFY(c->isChecked());
        QCOMPARE(c->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        s.fx.messages.answer(msg::Answer::Yes);
        c->setChecked(false);
        QVERIFY(!c->isChecked());
        QCOMPARE(c->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // The material and purpose are filled in, but how the sample was taken stays empty, since
    // refusal 15 wants it chosen.
    void voivodeship30StartsWithItsMaterialAndPurpose() {
        Srodowisko s(QStringLiteral("3012"));
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.combo("ComboTkanka")->currentText(), QStringLiteral("surowica krwi bydła"));
        QCOMPARE(s.combo("ComboCelBadania")->currentText(), QStringLiteral("spełnienie wymagań prawnych"));
        QCOMPARE(s.combo("ComboProbkePobrano")->currentText(), QString());
        s.klik("ComAnulujFr");
        // The frame is opened a second time to show that the default material is entered in the
        // TKANKA dictionary once and not at every opening.
        s.klik("ComDodajPr");
        QCOMPARE(Srodowisko::ile(g().BazaStale, "TKANKA", "NazTkanka = ?", {"surowica krwi bydła"}), 1);
        s.combo("ComboProbkePobrano")->setCurrentText(SposobyPobrania()[1]);
        s.klik("ComZapiszFr");
        // For district 3012 both columns are written; for other voivodeships
        // inOtherVoivodeshipsPracticeVetAndHowTakenAreNotRequired expects them Null.
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT CelBadania, ProbkePobrano FROM Partia"));
        QCOMPARE(r->value(0).toString(), QStringLiteral("spełnienie wymagań prawnych"));
        QCOMPARE(r->value(1).toString(), SposobyPobrania()[1]);
    }

    // A chosen practice is split at the separator into the name and town labels, and its vets
    // replace the list, with the first of them chosen.
    void practiceChoiceFillsItsVets() {
        Srodowisko s;
        DopiszLekarzy();
        s.otworz();
        s.klik("ComDodajPr");
        auto* lecznice = s.combo("ComboLecznica");
        QCOMPARE(lecznice->count(), 2);  // every practice once, of all districts
        QCOMPARE(lecznice->itemText(0), QStringLiteral("Animal") + Sep + QStringLiteral("Zgierz") + Sep + QStringLiteral("Długa 5"));
        lecznice->setCurrentIndex(1);
        // QComboBox sends activated only for a user's choice, not after setCurrentIndex, so the
        // test has to send it itself.
        Q_EMIT lecznice->activated(1);
        QCOMPARE(s.l("LabNazwa")->text(), QStringLiteral("Vet-Med"));
        QCOMPARE(s.l("LabMiasto")->text(), QStringLiteral("Łódź"));
        QCOMPARE(s.combo("ComboLekarz")->count(), 2);
        QCOMPARE(s.combo("ComboLekarz")->itemText(0), QStringLiteral("Anna Bąk"));  // ordered by first name
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Anna Bąk"));
        // A practice typed without the dash: its whole text is the name, no vet matches and
        // the list keeps its vets.
        lecznice->setCurrentText(QStringLiteral("Inna"));
        // Index -1 stands for a text that is no entry of the list.
        Q_EMIT lecznice->activated(-1);
        QCOMPARE(s.l("LabNazwa")->text(), QStringLiteral("Inna"));
        QCOMPARE(s.l("LabMiasto")->text(), QString());
        QCOMPARE(s.combo("ComboLekarz")->count(), 2);
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Anna Bąk"));
    }

    void vetRegisterLookupAndItsPick() {
        Srodowisko s;
        DopiszLekarzy();
        s.otworz();
        s.klik("ComDodajPr");
        // Starts at -1, a count no list can have, so the check below fails if the timer's code did
        // not run.
        int lekarzyPodczas = -1;
        // Set up before the double click because the register opens modally and the call does not
        // return until it is closed; the timer fires inside the register's own event loop and
        // works it from there.
        QTimer::singleShot(0, [&] {
            FormLekarz* f = FormLekarz::instancja();
            lekarzyPodczas = s.combo("ComboLekarz")->count();
            f->lista().ustawPozycje(2);  // Animal: Sowa; Vet-Med: Bąk, Kos
            QCOMPARE(f->lista().tekst(QStringLiteral("Nazwisko")), QStringLiteral("Kos"));
            // Closing the register is what hands its current row back to the batch frame.
            f->findChild<QPushButton*>(QStringLiteral("ComLaborZamk"))->click();
        });
        QTest::mouseDClick(s.combo("ComboLecznica")->lineEdit(), Qt::LeftButton);
        // While the register is open the vet list is empty, so no vet of the earlier practice can
        // remain beside the new one.
        QCOMPARE(lekarzyPodczas, 0);
        // Opening the frame offers the practices of all districts, two here; after a pick the list
        // is narrowed to those of district 1401, one.
        QCOMPARE(s.combo("ComboLecznica")->count(), 1);  // the practices of the district 1401
        QCOMPARE(s.combo("ComboLecznica")->currentText(),
                 QStringLiteral("Vet-Med") + Sep + QStringLiteral("Łódź") + Sep + QStringLiteral("Polna 2"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Kos"));
        QCOMPARE(s.l("LabNazwa")->text(), QStringLiteral("Vet-Med"));
        QCOMPARE(s.l("LabMiasto")->text(), QStringLiteral("Łódź"));
    }

    // The hint replaces "stare" and is not added to it. The hint box then empties itself, so the
    // same hint can be chosen again, and the focus goes to the remarks for further typing.
    void remarkHintReplacesTheRemarks() {
        Srodowisko s;
        s.otworz();
        s.combo("ComboUwagi")->addItems({QStringLiteral("badanie kontrolne"), QStringLiteral("powtórka")});
        s.klik("ComDodajPr");
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("stare"));
        s.combo("ComboUwagi")->setCurrentIndex(1);
        Q_EMIT s.combo("ComboUwagi")->activated(1);
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("powtórka"));
        QCOMPARE(s.combo("ComboUwagi")->currentText(), QString());
        QVERIFY(s.maFokus("TextUwagi"));
    }

    void aSamplingDatePickedInAnotherMonthIsRefused() {
        Srodowisko s;
        s.otworz();
        juzPrzypomniano(s);
        s.klik("ComDodajPr");
        // The timer is started before the button is pressed, since the calendar is modal and
        // blocks the click until accepted. The calendar is looked up when the timer fires, by
        // which time it is open.
        auto wybierz = [](QDate d) {
            QTimer::singleShot(0, [d] {
                FormKalendarz1::instancja()->kalendarz()->setSelectedDate(d);
                FormKalendarz1::instancja()->accept();
            });
        };
        wybierz(QDate(2024, 3, 9));
        s.klik("ComDataPobr");
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("09.03.2024"));
        QVERIFY(s.fx.messages.entries.isEmpty());
        wybierz(QDate(2024, 4, 2));
        s.klik("ComDataPobr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wybrany rok i miesiąc: 02.04.2024 są niezgodne z datą ustawioną w programie!\n"
                                                    "Wybierz datę ponownie!"});
        // The refused pick leaves the box empty; the earlier valid date, 09.03.2024, does not come
        // back.
        QCOMPARE(s.e("TextDataPobr")->text(), QString());
        // The results date has no month test; a date typed by hand is saved as typed.
        wybierz(QDate(2024, 5, 2));
        s.klik("ComDataWyniki");
        QCOMPARE(s.e("TextDataWyniki")->text(), QStringLiteral("02.05.2024"));
        // 28 February lies outside the program's month, March 2024, yet it is accepted: the month
        // is tested when a date is picked and not at the save.
        s.e("TextDataPobr")->setText(QStringLiteral("28.02.2024"));
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT DataPobr FROM Partia")).toString().left(10), QStringLiteral("2024-02-28"));
    }

    // A date that is no date is refused naming its field, with the cursor there; the frame
    // stays open in its mode, the list's commands off, and the corrected save goes through.
    void aDateThatIsNoDateIsRefusedNamingItsFieldAndWritesNothing() {
        Srodowisko s;
        s.otworz();
        juzPrzypomniano(s);
        s.klik("ComDodajPr");
        // A loading mode is set so the test can see that a refused save leaves it alone, ready for
        // the corrected try.
        s.okno->ustawTrybWczytania(QStringLiteral("WczytAuto"));
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.e("TextDataPobr")->setText(QStringLiteral("31.02.2024"));
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{QString()});
        QVERIFY(s.fx.messages.texts().first().startsWith(QStringLiteral("Pole 'Data pobrania' nie zawiera prawidłowej daty: 31.02.2024")));
        // The refusal must speak of the field in the clerk's words and not pass on a conversion
        // error.
        QVERIFY(!s.fx.messages.texts().first().contains(QStringLiteral("konwersji")));
        QVERIFY(s.maFokus("TextDataPobr"));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
        QVERIFY(s.w("FramePartia")->isVisible());
        QVERIFY(!s.w("ComZamk")->isEnabled());
        QCOMPARE(s.okno->trybWczytania(), QStringLiteral("WczytAuto"));
        // 2024 is a leap year, so 29 February exists, and the same frame can now be saved.
        s.e("TextDataPobr")->setText(QStringLiteral("29.02.2024"));
        s.fx.messages.clear();
        // The mode is cleared first so that this save is an ordinary one, with no file read to
        // follow.
        s.okno->ustawTrybWczytania(QString());
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
        QVERIFY(s.w("ComZamk")->isEnabled());
    }

    void aHeaderReadWithAutomaticLoadingRunsTheFileReadOnce() {
        Srodowisko s;
        s.otworz();
        int odczyty = 0;
        // Counts the presses of "ComPlik", which the save is expected to trigger by itself.
        connect(s.b("ComPlik"), &QPushButton::clicked, [&] { ++odczyty; });
        s.check("CheckWczyt")->setChecked(true);
        s.klik("ComDodajPr");
        s.okno->ustawTrybWczytania(QStringLiteral("WczytAuto"));
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.klik("ComZapiszFr");
        QCOMPARE(odczyty, 1);
        // The mode is used up by the save that starts the read. The later edit is saved with
        // CheckWczyt left as it was, and the count stays at 1, so the tick alone does not start a
        // second read.
        QCOMPARE(s.okno->trybWczytania(), QString());
        s.klik("ComPopraw");
        s.klik("ComZapiszFr");
        QCOMPARE(odczyty, 1);
    }

    void cancellingWritesNothing() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajPr");
        // The one field still missing is filled in, so the batch could be saved; it is the cancel
        // that keeps it out of the table.
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        s.klik("ComAnulujFr");
        QVERIFY(!s.w("FramePartia")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        QVERIFY(s.w("LabData")->isEnabled());
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
    }

    // Two workstations saving the same number: the second write sees the first.
    void aNumberTakenMeanwhileIsRefusedAtTheWrite() {
        // Works without the window, because the other workstation has to step in between the check
        // and the write, which one press of the save button runs together.
        Srodowisko s;
        DanePartii d;
        d.nr = QStringLiteral("1");
        d.powiat = QStringLiteral("1401");
        d.tkanka = QStringLiteral("surowica");
        // The check finds nothing to refuse: number 1 is still free at this moment.
        QVERIFY(!SprawdzPartie(d, QStringLiteral("1401"), true, g().BazaProgramu, g().BazaStale));
        // Another workstation, on its own connection, saves batch 1 in between.
        const sql::Database inna = sql::Database::open(g().BazaProgramu.path());
        Srodowisko::partia(inna, 1);
        // The write has to look at the number again itself. std::nullopt means that no existing
        // batch is being edited, and the refusal is the same 16 that the check would have given.
        const WynikZapisu w = ZapiszPartie(g().BazaProgramu, d, QStringLiteral("1401"), std::nullopt);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, 16);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
    }

    void aWriteWaitsForNoOtherWorkstationsHalfDoneSave() {
        Srodowisko s;
        // The short wait is set before the program's database is opened again, so that the blocked
        // save gives up after about 50 ms. The usual 3000 is put back once both connections are
        // open, for whatever is opened later.
        sql::Database::setBusyTimeoutMs(50);
        const QString sciezka = g().BazaProgramu.path();
        g().BazaProgramu = sql::Database::open(sciezka);
        const sql::Database inna = sql::Database::open(sciezka);
        sql::Database::setBusyTimeoutMs(3000);
        s.otworz();
        juzPrzypomniano(s);
        s.klik("ComDodajPr");
        s.combo("ComboTkanka")->setCurrentText(QStringLiteral("surowica"));
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, and so
        // stands for a save that has begun and not ended.
        inna.exec(QStringLiteral("BEGIN IMMEDIATE"));
        s.klik("ComZapiszFr");
        QTest::qWait(0);  // the clerk's next step: the act given up sends nothing more
        // Another workstation's save, in the clerk's words, no fault for the programmer.
        QCOMPARE(s.fx.messages.titles(), QStringList{"BAZA ZAJĘTA"});
        // The frame stays open with what was typed, so the clerk can press the button again
        // without entering the batch anew.
        QVERIFY(s.w("FramePartia")->isVisible());
        QVERIFY(!s.w("ComZamk")->isEnabled());  // the commands stay off until saved or cancelled
        // Releases the lock. The count is taken before the second try, to show that the first one
        // left nothing behind.
        inna.exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
        // Once the other is done the same save goes through.
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 1);
    }
};

TAVREL_TEST(PartiaZapisTest)
#include "test_partia_zapis.moc"
