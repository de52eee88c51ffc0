// The tuberculosis sample window driven through its controls: readings typed into the
// fields (point to comma, differences and results), an edit that shows the stored values,
// the save refusals in their order, the animal and its reading saved together, series,
// the delete, the ampoule count of district "1415" and the take-over from serology.
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include <QScrollArea>
#include <QScrollBar>
#include "test_gruzlica_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A comparative batch 5 with herd seat 1, the windows open and a new animal started.
void nowe(SrodowiskoGr& s, const QString& badaj = QStringLiteral("2")) {
    // The batch must exist before its seat, the seat before the windows open, and the windows
    // before "ComDodajPr" can be clicked. The second argument picks the kind of test: "1" uses the
    // fields ending in 1, "2" those ending in 2 with table Klucz2, and "3" stores in Klucz3.
    s.partiaGr(5, badaj);
    s.siedzibaGr(1, 5, "111111111-001");
    s.otworzGr();
    s.probki();
    s.klikB("ComDodajPr");
}

// Fills just what the proposals leave incomplete, the ear tag and the age. The default tag has the
// full 14 characters, and 3 passes with the proposed unit "lat", where 1 is refused. A test that
// saves two animals in one seat must pass a second tag.
void wpiszZwierze(SrodowiskoGr& s, const QString& kolczyk = QStringLiteral("PL000000000011")) {
    // setText replaces the proposed "PL005" whole; keys typed into the box would be added behind
    // it.
    s.pb("TextNrKolczyka")->setText(kolczyk);
    s.pb("TextWiek")->setText("3");
}

// Enters one animal's four readings in the order bovine before, bovine after, avian before, avian
// after; k is the number the field names end in. With "5", "11", "5", "6" the window works out 6
// for bovine, 1 for avian and 5 between them.
void odczytyPorownawcze(SrodowiskoGr& s, int k, const QString& pb, const QString& pob, const QString& pa, const QString& poa) {
    const QString n = QString::number(k);
    s.pb("TextPrzedIniekcjaB" + n)->setText(pb);
    s.pb("TextPoIniekcjaB" + n)->setText(pob);
    s.pb("TextPrzedIniekcjaA" + n)->setText(pa);
    s.pb("TextPoIniekcjaA" + n)->setText(poa);
}

}  // namespace

// Each test builds its own SrodowiskoGr, so rows and messages start afresh. The sample window is
// reached through a static function instead, and several tests hide it at their end. Checks read
// either the controls or the tables directly: Badanie has the animal, Klucz2 or Klucz3 its
// reading.
class GruzlicaProbkiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The proposals of a new animal when the seat already has some: the number follows the highest
    // one in use, and the tag starts with a prefix to be completed.
    void newAnimalDefaults() {
        SrodowiskoGr s;
        s.partiaGr(5, "2");
        s.siedzibaGr(1, 5, "111111111-001");
        // The gap between 2 and 5 is deliberate: the highest number plus one is 6, while counting
        // the animals would give 4.
        for (int n : {1, 2, 5}) s.zwierze(1, n, "PL00000000000" + QString::number(n));
        s.otworzGr();
        s.probki();
        // Drops whatever opening the windows reported, so the check below sees the messages of the
        // click alone.
        s.fx.messages.clear();
        s.klikB("ComDodajPr");
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        QCOMPARE(s.w<QLabel>(SrodowiskoGr::FormBadanieGrOkno(), "LabIDGatunek")->text(), QStringLiteral("1"));
        QCOMPARE(s.cb("ComboRasa")->count(), 2);
        QCOMPARE(s.pb("TextNrProbki")->text(), QStringLiteral("6"));
        // Five characters of the fourteen a cattle tag needs; the clerk adds the other nine.
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL005"));
        QCOMPARE(s.cb("ComboGatunek")->currentText(), QStringLiteral("Bydło"));
        QCOMPARE(s.cb("ComboRasa")->currentText(), QStringLiteral("HO"));
        QCOMPARE(s.cb("ComboPlec")->currentText(), QStringLiteral("Krowa"));
        QCOMPARE(s.cb("ComboMasc")->currentText(), QStringLiteral("czarno-biała"));
        QCOMPARE(s.cb("ComboWiek")->currentText(), QStringLiteral("lat"));
        QCOMPARE(s.cb("ComboObrzek2")->currentText(), QStringLiteral("brak"));
        // "2" is the comparative test, so its frame shows and the single test's frame stays
        // hidden.
        QVERIFY(s.w<QWidget>(SrodowiskoGr::FormBadanieGrOkno(), "FrameBad2")->isVisible());
        QVERIFY(!s.w<QWidget>(SrodowiskoGr::FormBadanieGrOkno(), "FrameBad1")->isVisible());
        QCOMPARE(s.w<QLabel>(SrodowiskoGr::FormBadanieGrOkno(), "LabBadanieF")->text(), QStringLiteral("2) BADANIE PORÓWNAWCZE"));
    }

    // Escape while adding: typed changes are asked about (Nie keeps the frame and the window
    // with what was typed, Tak drops them), the window itself never closes; the next "&Dodaj"
    // starts from the proposals with the focus in the ear tag, whatever was abandoned.
    void escapeWhileAddingAsksAndTheNextAnimalStartsEmpty() {
        SrodowiskoGr s;
        nowe(s);
        gruzlica::FormBadanieGr* p = SrodowiskoGr::FormBadanieGrOkno();
        p->activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus check further down depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(p));
        auto* ramka = s.w<QWidget>(p, "FrameProbka");
        // Typed behind the proposal, hence "PL005" followed by "123456819" when the field is read
        // below.
        QVERIFY(Dopisz(s.pb("TextNrKolczyka"), "123456819"));
        QVERIFY(WpiszZFokusem(s.pb("TextPoIniekcjaB2"), "2.5"));
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::No);
        QTest::keyClick(s.pb("TextPoIniekcjaB2"), Qt::Key_Escape);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        // The default is the answer that loses nothing.
        QCOMPARE(s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QVERIFY(p->isVisible());
        QVERIFY(ramka->isVisible());
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL005123456819"));
        QCOMPARE(s.pb("TextPoIniekcjaB2")->text(), QStringLiteral("2,5"));
        s.fx.messages.answer(msg::Answer::Yes);
        QTest::keyClick(s.pb("TextPoIniekcjaB2"), Qt::Key_Escape);
        QVERIFY(p->isVisible());
        QVERIFY(!ramka->isVisible());
        QVERIFY(s.w<QPushButton>(p, "ComDodajPr")->isEnabled());
        // Dropping the frame must leave the table empty; the animal exists only in the controls
        // until it is saved.
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 0);

        s.klikB("ComDodajPr");
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL005"));
        QCOMPARE(s.pb("TextPoIniekcjaB2")->text(), QString());
        // The difference is derived from the readings, so it has to be emptied along with them.
        QCOMPARE(s.pb("TextRoznicaB2")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), s.pb("TextNrKolczyka"));
        // Nothing typed: Escape drops the frame without a question.
        s.fx.messages.clear();
        QTest::keyClick(s.pb("TextNrKolczyka"), Qt::Key_Escape);
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        QVERIFY(!ramka->isVisible());
        QVERIFY(p->isVisible());
        // hide() sends no close event, so the window's own handling of closing stays out of this
        // test.
        p->hide();
    }

    // Closed through its title bar with the frame open, the window opens next without it.
    void closingDropsTheOpenFrame() {
        SrodowiskoGr s;
        nowe(s);
        gruzlica::FormBadanieGr* p = SrodowiskoGr::FormBadanieGrOkno();
        s.pb("TextNrKolczyka")->setText("PL005123456819");
        // close() sends the same close event as the title bar button, which hide() would not do.
        p->close();
        s.probki();
        // p is used again after the reopening, so the test relies on the window object outliving
        // close().
        QVERIFY(!s.w<QWidget>(p, "FrameProbka")->isVisible());
        QVERIFY(s.w<QPushButton>(p, "ComDodajPr")->isEnabled());
        s.klikB("ComDodajPr");
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL005"));
        p->hide();
    }

    // After a save, an edit and a delete the list's columns show every animal whole, as on
    // opening, also one below the rows the list shows.
    void columnsFitAfterEveryChange() {
        SrodowiskoGr s;
        s.partiaGr(5, "2");
        s.siedzibaGr(1, 5, "111111111-001");
        // The tags "PL1" to "PL40" are short on purpose: a 14-character tag saved later no longer
        // fits a column sized for them.
        for (int n = 1; n <= 40; ++n) s.zwierze(1, n, "PL" + QString::number(n));
        s.otworzGr();
        gruzlica::FormBadanieGr* p = s.probki();
        auto* siatka = s.w<QTableView>(p, "DBGridBad");
        // Returns an empty string when every checked cell fits, otherwise the first cell that does
        // not, as text, column width and width needed. Comparing it with QString() therefore
        // prints the culprit when the test fails. The last column is left out.
        auto sprawdz = [&] {
            for (int w = 0; w < siatka->model()->rowCount(); ++w)
                for (int k = 0; k + 1 < siatka->model()->columnCount(); ++k) {
                    const QString t = siatka->model()->index(w, k).data().toString();
                    // Measures the bare text without cell margins, so this is the least width a
                    // column may have.
                    if (siatka->columnWidth(k) < siatka->fontMetrics().horizontalAdvance(t))
                        return QStringLiteral("%1: %2 < %3").arg(t).arg(siatka->columnWidth(k)).arg(
                            siatka->fontMetrics().horizontalAdvance(t));
                }
            return QString();
        };
        // The state on opening, which the three changes below must keep up.
        QCOMPARE(sprawdz(), QString());
        s.klikB("ComDodajPr");
        wpiszZwierze(s, "PL005013697212");
        // Both sides rise by 1, so the differences are equal.
        odczytyPorownawcze(s, 2, "5", "6", "5", "6");
        s.klikB("ComZapiszFr");
        QCOMPARE(siatka->model()->rowCount(), 41);
        QCOMPARE(sprawdz(), QString());
        // an edit of the first animal to a longer ear tag
        siatka->setCurrentIndex(siatka->model()->index(0, 0));
        s.klikB("ComPopraw");
        // The first animal's tag was "PL1", so the edit makes the cell much wider without adding a
        // row.
        s.pb("TextNrKolczyka")->setText("PL005099999999");
        odczytyPorownawcze(s, 2, "5", "6", "5", "6");
        s.klikB("ComZapiszFr");
        QCOMPARE(sprawdz(), QString());
        // An open frame would mean that the save was refused; the messages are then printed to
        // show why.
        QVERIFY2(!s.w<QWidget>(p, "FrameProbka")->isVisible(), qPrintable(s.fx.messages.texts().join('|')));
        s.fx.messages.answer(msg::Answer::Yes);
        s.klikB("ComUsun");
        // The 41 rows after the save less the one deleted.
        QCOMPARE(siatka->model()->rowCount(), 40);
        QCOMPARE(sprawdz(), QString());
        p->hide();
    }

    // Follows one comparative reading through the chain that runs on text changes: bovine 11,5 -
    // 5,5 = 6, avian 6 - 5 = 1, and between them 6 - 1 = 5. Each step needs both of its fields, so
    // the order of entry matters to what can be checked in between.
    void readingsTypedAreClassified() {
        SrodowiskoGr s;
        nowe(s);
        // The point becomes a comma as soon as the text changes, before any save.
        s.pb("TextPrzedIniekcjaB2")->setText("5.5");
        QCOMPARE(s.pb("TextPrzedIniekcjaB2")->text(), QStringLiteral("5,5"));
        s.pb("TextPoIniekcjaB2")->setText("11,5");
        // A whole difference is shown without decimals: "6", not "6,0".
        QCOMPARE(s.pb("TextRoznicaB2")->text(), QStringLiteral("6"));
        QCOMPARE(s.cb("ComboWynikB2")->currentText(), QStringLiteral("dodatni"));
        s.pb("TextPrzedIniekcjaA2")->setText("5");
        s.pb("TextPoIniekcjaA2")->setText("6");
        QCOMPARE(s.pb("TextRoznicaA2")->text(), QStringLiteral("1"));
        QCOMPARE(s.cb("ComboWynikA2")->currentText(), QStringLiteral("ujemny"));
        QCOMPARE(s.pb("TextRoznicaBA2")->text(), QStringLiteral("5"));
        QCOMPARE(s.cb("ComboWynik2")->currentText(), QStringLiteral("dodatni"));  // bovine positive, avian negative
    }

    // Single test: a typed oedema outside the list empties the result.
    void typedOedemaEmptiesTheSingleResult() {
        // The same field pair gives two results here: 8 - 5 = 3 is doubtful, 10 - 5 = 5 is
        // positive.
        SrodowiskoGr j;
        nowe(j, "1");
        j.pb("TextPrzedIniekcjaB1")->setText("5");
        j.pb("TextPoIniekcjaB1")->setText("8");
        QCOMPARE(j.cb("ComboWynik1")->currentText(), QStringLiteral("wątpliwy"));
        // Real key presses in the combo's line edit, as when a clerk types instead of choosing
        // from the list.
        QTest::keyClicks(j.cb("ComboObrzek1")->lineEdit(), "x");
        QCOMPARE(j.cb("ComboWynik1")->currentText(), QString());
        // A changed reading computes the result anew, although the test does not touch the oedema
        // again.
        j.pb("TextPoIniekcjaB1")->setText("10");
        QCOMPARE(j.cb("ComboWynik1")->currentText(), QStringLiteral("dodatni"));
    }

    // One click on "ComZapiszFr" must write two rows, the animal and its reading. The differences
    // and results are stored as well, not just the readings they come from.
    void saveWritesAnimalAndReading() {
        SrodowiskoGr s;
        nowe(s);
        wpiszZwierze(s);
        odczytyPorownawcze(s, 2, "5", "11", "5", "6");
        s.fx.messages.clear();
        s.klikB("ComZapiszFr");
        // This message is a notice and not a refusal: both rows are found below.
        QCOMPARE(s.fx.messages.texts(), QStringList{"Uwaga! Wynik dodatni w badaniu porównawczym!"});
        const auto z = s.gr.first("SELECT * FROM Badanie");
        QVERIFY(z);
        // Partia in Badanie is the number of the herd seat, 1, and not that of the batch, which is
        // 5.
        QCOMPARE(z->value("Partia").toInt(), 1);
        QCOMPARE(z->text("NrKolczyka"), QStringLiteral("PL000000000011"));
        const auto r = s.gr.first("SELECT * FROM Klucz2");
        QVERIFY(r);
        QCOMPARE(r->value("RoznicaB").toDouble(), 6.0);
        QCOMPARE(r->value("RoznicaBA").toDouble(), 5.0);
        QCOMPARE(r->text("WynikB"), QStringLiteral("dodatni"));
        QCOMPARE(r->text("Wynik"), QStringLiteral("dodatni"));
        // Never entered by the test: the proposed value is saved with the rest.
        QCOMPARE(r->text("Obrzek"), QStringLiteral("brak"));
        // Without the series box ticked, a save closes the frame.
        QVERIFY(!s.w<QWidget>(SrodowiskoGr::FormBadanieGrOkno(), "FrameProbka")->isVisible());
    }

    // The animal and its reading are saved as one: when the reading cannot be written, the animal
    // must not remain without it.
    void aFailingReadingSavesNoAnimal() {
        SrodowiskoGr s;
        nowe(s);
        wpiszZwierze(s);
        // Nine characters, one more than "wątpliwy", the longest result used in these tests. The
        // form's own checks let it through, so the failure comes from the writing itself.
        s.cb("ComboWynik2")->setEditText("za długi!");
        s.fx.messages.clear();
        s.klikB("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        // Both tables are counted, so the test holds whichever of the two rows is written first.
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 0);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz2"), 0);
    }

    // Each row spoils one control of a form that would otherwise be saved: the control's object
    // name, the value put in it, the single message expected and the control that must then have
    // the focus. An empty fokus skips the focus check.
    void refusalsOfTheSave_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("no sex") << "ComboPlec" << "" << "Wybierz płeć!" << "ComboPlec";
        QTest::newRow("unknown species") << "ComboGatunek" << "Żyrafa" << "Wybierz prawidłowy gatunek!" << "ComboGatunek";
        QTest::newRow("unknown sex") << "ComboPlec" << "Smok" << "Wybierz prawidłową płeć!" << "ComboPlec";
        // ComboObrzek3 is not the oedema box of a comparative batch, which is ComboObrzek2; the
        // forbidden character is refused there all the same.
        QTest::newRow("| in an oedema") << "ComboObrzek3" << "a|b"
                                        << "W polu Charakter obrzęku, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        // Thirteen characters, one short of the full tag.
        QTest::newRow("short cattle tag") << "TextNrKolczyka" << "PL00000000001"
                                          << "Wprowadź pełny nr kolczyka o długości 14 znaków. Popraw!" << "TextNrKolczyka";
        QTest::newRow("empty pregnancy")
            << "ComboCiaza" << ""
            << "Pole okres ciąży powinno mieć wartość numeryczną!\rW przypadku braku okresu ciąży należy wpisać cyfrę zero!\rPopraw!"
            << "ComboCiaza";
        // Just above the limit of 8.5 and only three characters long, so the refusal of longer
        // texts cannot answer in its place.
        QTest::newRow("pregnancy 8,6")
            << "ComboCiaza" << "8,6"
            << "Nie należy przeprowadzać badania dwa tygodnie przed końcem okresu ciąży!\rMaksymalny okres ciąży w którym można "
               "przeprowadzić badanie to 8.5 miesiąca!\rPopraw!"
            << "ComboCiaza";
        // Zero would be accepted for a bull, so the test body also sets the pregnancy to 1 for
        // this row. That is why the focus goes to ComboCiaza and not to the sex.
        QTest::newRow("pregnant bull") << "ComboPlec" << "Buhaj" << "Blokada wpisu okresu ciąży powyżej 0, dla płci: Buhaj!\rPopraw!"
                                       << "ComboCiaza";
        // the save's own length refusals before the check of the columns' lengths
        QTest::newRow("pregnancy of 4") << "ComboCiaza" << "8,25" << "Maksymalna dopuszczalna długość ciąży to 3 znaki. Popraw!"
                                        << "ComboCiaza";
        // A to M is thirteen letters, one over the limit.
        QTest::newRow("breed of 13") << "ComboRasa" << "ABCDEFGHIJKLM"
                                     << "Maksymalna dopuszczalna długość kodu rasy to 12 znaków. Popraw!" << "ComboRasa";
        QTest::newRow("colour of 22") << "ComboMasc" << QString(22, 'x')
                                      << "Maksymalna dopuszczalna długość rodzaju maści to 21 znaków. Popraw!" << "ComboMasc";
        QTest::newRow("sample number") << "TextNrProbki" << "1a" << "Nieprawidłowy numer próbki. Popraw!" << "TextNrProbki";
        QTest::newRow("no age") << "TextWiek" << "" << "Wpisz wiek!" << "TextWiek";
        // The proposed unit is "lat", so this reads as one year, which has to be given in months.
        QTest::newRow("one year") << "TextWiek" << "1" << "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako lata!"
                                  << "TextWiek";
        // The avian and bovine rows expect the same text; only the focus shows which field was
        // refused.
        QTest::newRow("avian before not a number")
            << "TextPrzedIniekcjaA2" << "5x" << "Nieprawidłowa wartość numeryczna w polu Przed iniekcją. Popraw!" << "TextPrzedIniekcjaA2";
        QTest::newRow("bovine before not a number")
            << "TextPrzedIniekcjaB2" << "abc" << "Nieprawidłowa wartość numeryczna w polu Przed iniekcją. Popraw!" << "TextPrzedIniekcjaB2";
        // The tag belongs to the animal the test body stores first, and it has all 14 characters,
        // so the length check lets it pass.
        QTest::newRow("tag twice in the herd seat")
            << "TextNrKolczyka" << "PL000000000099" << "Zwierzę o nr kolczyka: PL000000000099 już istnieje w edytowanej partii próbek! Popraw!"
            << "TextNrKolczyka";
        // Number 1 is taken by the stored animal; the proposal itself would be 2.
        QTest::newRow("sample number twice") << "TextNrProbki" << "1" << "Nr próbki: 1 w edytowanej partii już istnieje! Popraw!"
                                             << "TextNrProbki";
    }
    void refusalsOfTheSave() {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        SrodowiskoGr s;
        s.partiaGr(5, "2");
        s.siedzibaGr(1, 5, "111111111-001");
        // Gives the two duplicate rows something to collide with. For every row it also makes 1
        // the count that proves nothing was added.
        s.zwierze(1, 1, "PL000000000099");
        s.otworzGr();
        s.probki();
        s.klikB("ComDodajPr");
        wpiszZwierze(s);
        // Looked up as a plain QWidget because the data names both line edits and combo boxes; a
        // new row must name one of these two kinds.
        QWidget* w = SrodowiskoGr::FormBadanieGrOkno()->findChild<QWidget*>(pole);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(wartosc);
        else qobject_cast<QComboBox*>(w)->setEditText(wartosc);
        if (pole == "ComboPlec" && wartosc == "Buhaj") s.cb("ComboCiaza")->setEditText("1");
        s.fx.messages.clear();
        s.klikB("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
        // Asks the window for its focus child, which Qt keeps even while the window is not active,
        // so no waiting for activation is needed here.
        if (!fokus.isEmpty()) QCOMPARE(SrodowiskoGr::FormBadanieGrOkno()->focusWidget()->objectName(), fokus);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 1);
    }

    // The same tag twice in one herd seat is refused outright; in another seat of the month it
    // only raises a question, and the clerk decides.
    void tagElsewhereInTheMonthAsks() {
        SrodowiskoGr s;
        s.partiaGr(4, "2");
        s.siedzibaGr(2, 4, "222222222-001");
        s.zwierze(2, 1, "PL000000000011");
        // Comes after the other batch is stored, because it opens the windows.
        nowe(s);
        wpiszZwierze(s);
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::No);
        s.klikB("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Nr kolczyka: PL000000000011 już istnieje w aktualnie ustawionym miesiącu!\rCzy zapisać pomimo to?"});
        // After "No" the only animal is still the one in seat 2.
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 1);
        s.fx.messages.answer(msg::Answer::Yes);
        // The refused save left the frame open with its entries, so a second click is enough to
        // save them.
        s.klikB("ComZapiszFr");
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 2);
    }

    // With CheckNast ticked a save keeps the frame open and prepares the next animal. No readings
    // are entered, and a row of Klucz3 is still written for each animal.
    void seriesNumbersTheNextAnimal() {
        SrodowiskoGr s;
        nowe(s, "3");
        s.w<QCheckBox>(SrodowiskoGr::FormBadanieGrOkno(), "CheckNast")->click();
        wpiszZwierze(s);
        s.klikB("ComZapiszFr");
        QVERIFY(s.w<QWidget>(SrodowiskoGr::FormBadanieGrOkno(), "FrameProbka")->isVisible());
        QCOMPARE(s.pb("TextNrProbki")->text(), QStringLiteral("2"));
        // The tag goes back to the prefix instead of keeping the saved one, which would be refused
        // as a duplicate.
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL005"));
        wpiszZwierze(s, "PL000000000012");
        s.klikB("ComZapiszFr");
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 2);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz3"), 2);
        QCOMPARE(s.pb("TextNrProbki")->text(), QStringLiteral("3"));
        // Cancelling drops only the third animal, which was being prepared; the two saved ones
        // stay.
        s.klikB("ComAnulujFr");
        QVERIFY(!s.w<QWidget>(SrodowiskoGr::FormBadanieGrOkno(), "FrameProbka")->isVisible());
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 2);
    }

    // The next animal's number follows the number as it was saved: "4,0" is saved as 4, and
    // the next one is 5.
    void seriesNumbersFromTheSavedNumber() {
        SrodowiskoGr s;
        nowe(s, "3");
        s.w<QCheckBox>(SrodowiskoGr::FormBadanieGrOkno(), "CheckNast")->click();
        wpiszZwierze(s);
        // Overwrites the proposed number, so the series has to go on from what was stored and not
        // from its own count.
        s.pb("TextNrProbki")->setText("4,0");
        s.klikB("ComZapiszFr");
        QCOMPARE(s.gr.scalar("SELECT NrProbki FROM Badanie").toInt(), 4);
        QCOMPARE(s.pb("TextNrProbki")->text(), QStringLiteral("5"));
        s.klikB("ComAnulujFr");
    }

    // The frame filled again for the next animal of a series: the box the window gives the
    // focus to is shown in the page's view, so the clerk types the next animal where she sees
    // it and needs no scroll. (A desktop low enough for the frame to scroll for real: at
    // 1024×768 it is a few pixels short, and its rows close up instead.)
    void theNextAnimalKeepsTheFramesScroll() {
        // Must be set up before the window opens. Being declared first, it is also destroyed last,
        // after the environment that uses it.
        const Pulpit pulpit(QSize(1024, 600));
        SrodowiskoGr s;
        nowe(s, "3");
        s.w<QCheckBox>(SrodowiskoGr::FormBadanieGrOkno(), "CheckNast")->click();
        wpiszZwierze(s);
        // Lets the layout settle; the scroll bar's range is not reliable before that.
        QApplication::processEvents();
        QScrollBar* pasek = PrzewinietaNaDol(s.pb("TextNrKolczyka"));
        // Without a real range to scroll, the checks below would pass without testing anything.
        QVERIFY2(pasek && pasek->maximum() >= 30, "the frame scrolls on this screen");
        const int bylo = pasek->value();
        s.klikB("ComZapiszFr");
        QApplication::processEvents();
        QCOMPARE(s.pb("TextNrProbki")->text(), QStringLiteral("2"));
        QWidget* pole = QApplication::focusWidget();
        // In Qt a scroll area's bar sits in a small container widget, so the area is two parents
        // up.
        auto* przewijanie = qobject_cast<QScrollArea*>(pasek->parentWidget()->parentWidget());
        // The focus must be on a box inside the scrolled page; a button outside it would make the
        // position check meaningless.
        QVERIFY(pole && przewijanie && przewijanie->widget()->isAncestorOf(pole));
        // Runs the event loop a little longer, so that scrolling put off to a later event is done
        // before the position is measured.
        QTest::qWait(20);
        const QRect widac(QPoint(0, 0), przewijanie->viewport()->size());
        // The box is mapped into the viewport's coordinates and must lie in it entirely; a box cut
        // off at an edge fails.
        QVERIFY2(widac.contains(QRect(pole->mapTo(przewijanie->viewport(), QPoint(0, 0)), pole->size())), qPrintable(pole->objectName()));
        // the page moved only as far as the box needs: up from where the clerk left it
        QVERIFY(pasek->value() <= bylo);
        s.klikB("ComAnulujFr");
    }

    // Opening an animal for editing must show what is stored, even where the rules would decide
    // otherwise; only a change of a reading computes anew. Here 11,5 - 5 = 6,5 was stored as
    // negative and has to appear so.
    void editShowsStoredValues() {
        SrodowiskoGr s;
        s.partiaGr(5, "2");
        s.siedzibaGr(1, 5, "111111111-001");
        s.zwierze(1, 1, "PL000000000011", {{"Ciaza", ""}});
        // A stored result that the rules would not give.
        s.gr.insert("Klucz2", {{"Partia", 1}, {"NrProbki", 1}, {"PrzedIniekcjaB", 5}, {"PoIniekcjaB", 11.5},
                               {"RoznicaB", 6.5}, {"WynikB", "ujemny"}, {"Wynik", "wątpliwy"}, {"Obrzek", "martwica"}});
        s.otworzGr();
        s.probki();
        s.klikB("ComPopraw");
        QCOMPARE(s.pb("TextPoIniekcjaB2")->text(), QStringLiteral("11,5"));
        QCOMPARE(s.pb("TextRoznicaB2")->text(), QStringLiteral("6,5"));
        QCOMPARE(s.cb("ComboWynikB2")->currentText(), QStringLiteral("ujemny"));
        QCOMPARE(s.cb("ComboWynik2")->currentText(), QStringLiteral("wątpliwy"));
        QCOMPARE(s.cb("ComboObrzek2")->currentText(), QStringLiteral("martwica"));
        // An empty stored pregnancy is shown as zero, since the save refuses an empty one.
        QCOMPARE(s.cb("ComboCiaza")->currentText(), QStringLiteral("0"));
        // A reading that was never stored shows as an empty field, not as 0.
        QCOMPARE(s.pb("TextPrzedIniekcjaA2")->text(), QString());
        // A change recomputes.
        s.pb("TextPoIniekcjaB2")->setText("12");
        // 12 - 5 = 7, and the stored "ujemny" gives way to the computed result.
        QCOMPARE(s.pb("TextRoznicaB2")->text(), QStringLiteral("7"));
        QCOMPARE(s.cb("ComboWynikB2")->currentText(), QStringLiteral("dodatni"));
        // Emptying the before field keeps the stored value; results are overwritten.
        s.pb("TextPrzedIniekcjaB2")->clear();
        s.klikB("ComZapiszFr");
        const auto r = s.gr.first("SELECT * FROM Klucz2");
        // The emptied field did not overwrite the stored 5, while the changed after reading was
        // written.
        QCOMPARE(r->value("PrzedIniekcjaB").toDouble(), 5.0);
        QCOMPARE(r->value("PoIniekcjaB").toDouble(), 12.0);
        QCOMPARE(r->text("WynikB"), QStringLiteral("dodatni"));
        // The edit updates the existing row and adds no second one.
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz2"), 1);
    }

    void deleteAndAmpouleCount() {
        // The district code is given to the environment at the start; this is the one test that
        // sets it.
        SrodowiskoGr s(QStringLiteral("1415"));
        s.partiaGr(5, "2");
        s.siedzibaGr(1, 5, "111111111-001");
        for (int n = 1; n <= 12; ++n) {
            // The number is padded to two digits, so all twelve tags have 14 characters.
            s.zwierze(1, n, QStringLiteral("PL0000000001%1").arg(n, 2, 10, QChar('0')));
            s.gr.insert("Klucz2", {{"Partia", 1}, {"NrProbki", n}});
        }
        s.otworzGr();
        s.probki();
        QVERIFY(!s.oknoGr->liczAmpulkiB());
        s.fx.messages.answer(msg::Answer::Yes);  // switch the automatic count on
        // The click brings up the question answered just above; "Yes" switches on the counts for
        // both A and B.
        s.klikB("ComDodajPr");
        QVERIFY(s.oknoGr->liczAmpulkiB());
        QVERIFY(s.oknoGr->liczAmpulkiA());
        wpiszZwierze(s);
        s.klikB("ComZapiszFr");
        // Twelve stored animals and the new one, at 0.05 ampoule each: 0.65. The save writes the
        // count to the batch.
        QCOMPARE(s.gr.scalar("SELECT IlAmpulekB FROM PartiaG").toDouble(), 13 * 0.05);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klikB("ComUsun");
        // The delete takes the reading along with the animal, so both tables return to twelve.
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Badanie"), 12);
        QCOMPARE(SrodowiskoGr::ile(s.gr, "Klucz2"), 12);
        // The count follows the delete too: 12 × 0.05 = 0.6, compared with a tolerance because it
        // is a floating-point value.
        QVERIFY(qAbs(s.gr.scalar("SELECT IlAmpulekA FROM PartiaG").toDouble() - 0.6) < 1e-6);
    }

    // Each press of "ComPobierzZser" takes the next serology sample into the form. The two sides
    // have different batch and seat numbers here; what they share is the herd number
    // "111111111-001".
    void takeOverFromSerology() {
        SrodowiskoGr s;
        Srodowisko::partia(s.ser, 3);
        Srodowisko::siedziba(s.ser, 7, 3, "111111111-001");
        Srodowisko::probka(s.ser, 7, 1, "PL000000000071", {{"Gatunek", "Bydło"}, {"Plec", "Jałówka"}, {"Ciaza", ""}});
        Srodowisko::probka(s.ser, 7, 2, "PL000000000072", {{"Gatunek", "Bydło"}, {"Plec", "Krowa"}});
        // The tables of the work database have to exist before the windows are used.
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        nowe(s);
        auto* ser = s.w<QCheckBox>(SrodowiskoGr::FormBadanieGrOkno(), "CheckNastSer");
        ser->click();
        s.klikB("ComPobierzZser");
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL000000000071"));
        QCOMPARE(s.cb("ComboPlec")->currentText(), QStringLiteral("Jałówka"));
        // The empty pregnancy of the serology sample also arrives as zero, the form the save
        // accepts.
        QCOMPARE(s.cb("ComboCiaza")->currentText(), QStringLiteral("0"));
        s.klikB("ComPobierzZser");
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL000000000072"));
        s.fx.messages.clear();
        s.klikB("ComPobierzZser");  // none left: nothing changes, no message
        QCOMPARE(s.pb("TextNrKolczyka")->text(), QStringLiteral("PL000000000072"));
        QCOMPARE(s.fx.messages.texts(), QStringList{});
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc include below has to stay after it;
// without it the class's meta-object code would be missing at link time.
TAVREL_TEST(GruzlicaProbkiTest)
#include "test_gruzlica_probki.moc"
