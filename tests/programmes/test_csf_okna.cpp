// The classical swine fever windows driven through their controls with the message boxes
// answered: the batch window's opening, grids, sort and red line, the batch frame (no
// marking proposed, the animals list, the hidden recovery mark kept by a correction, the
// cancel dropping a pending automatic reading), the herd-seat frame (its refusals, the
// register row, the lookup and the correction's first departure), the deletes (No keeps
// everything), the search over month files the test writes, the background double click;
// the sample window's set-up at every opening, the operator, "12" and "16" rules, the number
// proposal, the questions on the species, the series 7/15 -> 8/16, an edit that keeps the
// import's columns and is no duplicate of itself, both builders and the delete; the
// protocol staged and rendered to PDF.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "platform/report/report.h"
#include "programmes/csf/protokol_csf.h"
#include "support/na_ekranie.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_csf_wspolne.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The sample frame with a valid pig.
void wypelnijProbkeCsf(CsfOkna& s, const QString& kod) {
    // Fills only the bar code, the sex, the age and its unit. The species box and the two numbers
    // stay as the frame proposes them or as the test set them, so a test that wants another
    // species sets it apart.
    s.p<QLineEdit>("TextKodKreskowy")->setText(kod);
    // The sexes on offer depend on the species, so the tests that change ComboGatunek do so before
    // they set this box.
    s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Locha"));
    s.p<QLineEdit>("TextWiek")->setText(QStringLiteral("6"));
    s.p<QComboBox>("ComboWiek")->setEditText(QStringLiteral("m-c"));
}

}  // namespace

// Every test builds a CsfOkna of its own and puts its rows in before otworz(), so the windows open
// on known data. It then presses controls found by object name and checks three things: the
// controls, the recorded messages and the rows left in the database. Answers to questions are
// queued before the click that asks them, because the click returns only when the whole action is
// over. Where a later check wants an exact list of messages, the recorder is cleared first.
class CsfOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list: the row is marked and in view
    // while the frame is open and again after Escape closes it, however far the list was
    // scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(); }
    // Runs once for each row of the shared table: a correcting button, the grid it acts on, the
    // frame it opens and a screen size. Forty batches and forty herd seats give both grids plenty
    // of rows to scroll, so the current row can really be out of view before the button is
    // pressed.
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        // Declared before the fixture on purpose: locals are destroyed in reverse order, so the
        // screen set up here outlasts the window opened on it.
        const Pulpit pulpit(ekran);
        CsfOkna s;
        for (int nr = 1; nr <= 40; ++nr) s.partia(nr);
        // All forty seats belong to batch 40, the highest number, because the window opens on the
        // newest batch and lists only that batch's seats. Their numbers run from 100000001-001 to
        // 100000040-001.
        for (int nr = 1; nr <= 40; ++nr) s.siedziba(nr, 40, QStringLiteral("%1-001").arg(100000000 + nr));
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    // A new batch whose proposal fails (the month's batches unreadable) says so and leaves its
    // frame open with the window switched off, as a failed save does: no "Drukuj" opens a print
    // choice beside the frame, the focus stays in the frame from its first control to its last,
    // and its "Anuluj" gives the window back.
    void aFailedProposalKeepsTheWindowSwitchedOff() {
        CsfOkna s(QStringLiteral("1601"));
        s.partia(3, {{"POWIAT", "1601"}});
        s.siedziba(1, 3, QStringLiteral("PL01"));
        s.otworz();
        // Renamed only after the window has opened, so the opening reads its batches normally and
        // the first query to fail is the one behind the new batch's proposal.
        g().BazaProgramu.exec(QStringLiteral("ALTER TABLE Partia RENAME TO PartiaNieczytelna"));
        s.klik("ComDodajPr");
        // The table gets its name back before anything is checked, so the failure is confined to
        // the one click and the cancel below works on a readable month.
        g().BazaProgramu.exec(QStringLiteral("ALTER TABLE PartiaNieczytelna RENAME TO Partia"));
        // Exactly one box: the failure is told once and no second message follows from the
        // half-filled frame.
        QCOMPARE(s.s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
        // A sample from each part of the window: print, close, the year and month change, the grid
        // and a check box. They are looked up as QWidget because only the enabled state matters,
        // whatever the kind of control.
        for (const char* n : {"ComDrukuj", "ComZamk", "ComEdytuj", "DBGridPartia", "CheckWczyt"})
            QVERIFY2(!s.c<QWidget>(n)->isEnabled(), n);
        const QString stan = QStringLiteral("FormPartiaCSF/ComDodajPr");
        // Both checks return their findings as text, with `stan` telling which window and button
        // they belong to. The lists are joined so that one failure shows all the findings and not
        // just the first.
        const QStringList wady = WadyFokusuRamki(s.okno, stan) + WadyKlawiszyTab(s.okno, stan);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        s.klik("ComAnulujFr");
        QVERIFY(s.c<QWidget>("FramePartia")->isHidden());
        QVERIFY(s.c<QPushButton>("ComDrukuj")->isEnabled());
    }

    // Batch 12 is the newest and has three seats; batch 10 alone carries the recovery mark and has
    // one. Newest first, the grid rows 0, 1 and 2 are batches 12, 11 and 10, which is what the
    // selectRow calls below count on.
    void openingShowsTheNewestBatchItsHerdSeatsAndTheRedLine() {
        CsfOkna s;
        s.partia(10, {{"NaUzdrowieniu", "T"}});
        s.partia(11);
        s.partia(12);
        // The loop number goes into the ninth digit: 1 gives 123456781-001, 3 gives 123456783-001.
        for (int i = 1; i <= 3; ++i) s.siedziba(i, 12, QStringLiteral("12345678%1-001").arg(i));
        s.siedziba(4, 10, QStringLiteral("PL04"));
        s.otworz();
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "11", "10"}));
        // The count is that of the selected batch only: four seats exist in the month, but the
        // fourth belongs to batch 10. The run of blanks is part of the caption and is compared
        // too.
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 12               ILOŚĆ STAD: 3"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("12"));
        QCOMPARE(s.c<QLabel>("LabData")->text(), QStringLiteral("15.03.2024"));
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QString());
        QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isHidden());
        QVERIFY(s.c<QPushButton>("ComPlikKolektor")->isHidden());
        QCOMPARE(s.combo("ComboRok")->count(), 17);
        QCOMPARE(s.combo("ComboRok")->itemText(0), QStringLiteral("2024"));
        // the batch on recovery shows the red line; another clears it
        s.c<QTableView>("DBGridPartia")->selectRow(2);
        // Checked before the red line, so that a change in the row order shows up here and not as
        // a wrong warning text.
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("10"));
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
        // Selecting a batch also reloads the seats: only PL04 belongs to batch 10.
        QCOMPARE(s.kolumna("DBGridPartiaG", 0), QStringList{"PL04"});
        s.c<QTableView>("DBGridPartia")->selectRow(1);
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QString());
        // one sort memory: ascending, descending, ascending
        s.sortujKlikami("DBGridPartia", 0, {{"10", "11", "12"}, {"12", "11", "10"}, {"10", "11", "12"}});
        // the background double click shows the collector buttons, enabled, and hides them again
        QMouseEvent klik(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        // The event goes straight to the window and not through the screen position, so no child
        // control can take it. It is handled before the call returns, and the checks need no
        // waiting.
        QCoreApplication::sendEvent(s.okno, &klik);
        QVERIFY(!s.c<QPushButton>("ComWczytKolektor")->isHidden());
        QVERIFY(s.c<QPushButton>("ComPlikKolektor")->isEnabled());
        // The export button stays hidden in district 1401; the next test shows the same double
        // click revealing it in 1601.
        QVERIFY(s.c<QPushButton>("ComCelabT")->isHidden());
        // sendEvent does not take the event over, so the same object on the stack can be sent a
        // second time to switch the buttons back.
        QCoreApplication::sendEvent(s.okno, &klik);
        QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isHidden());
    }

    // Uses district 1601 for the sake of the last step, where the export button depends on the
    // voivodeship. The steps share one window, so each frame is cancelled before the next is
    // opened.
    void keysTheLockAndTheLinkedFields() {
        CsfOkna s(QStringLiteral("1601"));
        s.partia(3, {{"POWIAT", "1601"}});
        s.otworz();
        // the search locks the 22 controls of the window and leaves the date label as it is
        s.klik("ComSzukaj");
        // The collector and export buttons are in the list although they may be hidden: a widget's
        // enabled state is kept apart from its visibility, and a button shown later must not come
        // up live during a search.
        for (const char* n : {"ComZamk", "ComDodajPr", "ComPopraw", "ComUsun", "ComWczytPart", "ComMail", "ComDrukuj",
                              "ComPlik", "ComSzukaj", "ComEdytuj", "DBGridPartia", "DBGridPartiaG", "ComDodajG",
                              "ComPoprawG", "ComUsunG", "ComDuplikujG", "CheckWczyt", "ComWczytWynik", "ComWczytKolektor",
                              "ComPlikKolektor", "ComCelabT"})
            QVERIFY2(!s.c<QWidget>(n)->isEnabled(), n);
        // Here the search differs from the batch frame, which does switch this label off, as the
        // test of a new batch checks.
        QVERIFY(s.c<QLabel>("LabData")->isEnabled());
        QVERIFY(s.c<QPushButton>("ComDrCSF")->isEnabled());
        s.klik("ComAnulujFrS");
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        // Enter at the end of the remarks adds no line
        s.klik("ComDodajPr");
        auto* uwagi = s.c<QPlainTextEdit>("TextUwagi");
        uwagi->setPlainText(QStringLiteral("pilne"));
        // setPlainText leaves the cursor at the start of the text, so it has to be moved for the
        // key to be pressed at the end.
        uwagi->moveCursor(QTextCursor::End);
        QTest::keyClick(uwagi, Qt::Key_Return);
        // Had the key reached the text, this would read "pilne" followed by a line break.
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("pilne"));
        s.klik("ComAnulujFr");
        // the holder's address follows the seat's while the box is ticked
        s.klik("ComDodajG");
        QVERIFY(s.c<QCheckBox>("CheckWstawG")->isChecked());
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Borki"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Borki"));
        // Unticking stops the copying but clears nothing: the holder keeps "Borki" while the seat
        // goes on to "Wola".
        s.c<QCheckBox>("CheckWstawG")->setChecked(false);
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Wola"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Borki"));
        s.klik("ComAnulujFrNaPIW");
        // in voivodeship "16" the background double click shows the export button too
        QMouseEvent klik(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(s.okno, &klik);
        QVERIFY(!s.c<QPushButton>("ComCelabT")->isHidden());
    }

    // With no batch in the month there is nothing to edit and nothing a herd seat could belong to.
    // The three buttons then do nothing at all: no frame opens and no message is shown.
    void anEmptyMonthOpensNothing() {
        CsfOkna s;
        s.otworz();
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
        s.klik("ComEdytuj");
        s.klik("ComDodajG");
        s.klik("ComPoprawG");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QVERIFY(s.komunikaty().entries.isEmpty());
    }

    // Follows a new batch from its proposal through one refused save to a good one, then reads the
    // stored row back from the database, so that the check does not rest on what the controls
    // show.
    void aNewBatchProposesNoMarkingAndAsksForTheAnimals() {
        CsfOkna s;
        // These two rows are all that the tissue list offers, which the count of 2 below confirms;
        // "krew" is the one proposed.
        g().BazaStale.insert(QStringLiteral("TKANKA"), {{"NazTkanka", "krew"}});
        g().BazaStale.insert(QStringLiteral("TKANKA"), {{"NazTkanka", "narządy"}});
        // The marking on this earlier batch is there to show that it is not carried over: the new
        // batch still starts with an empty one.
        s.partia(1, {{"Oznaczenie", "PŚ"}});
        s.partia(7);
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        // The proposal goes on from the highest number, 7 + 1 = 8. The gap after batch 1 is not
        // filled, and the number of batches, two, plays no part.
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
        QCOMPARE(s.combo("ComboOznaczenie")->currentText(), QString());
        QCOMPARE(s.combo("ComboOznaczenie")->count(), 4);
        QCOMPARE(s.combo("ComboKodKraju")->currentText(), QStringLiteral("PL"));
        QCOMPARE(s.combo("ComboTkanka")->currentText(), QStringLiteral("krew"));
        QCOMPARE(s.combo("ComboTkanka")->count(), 2);
        // Left empty on purpose, so the user has to choose; the first save below is refused for
        // this box alone.
        QCOMPARE(s.combo("ComboCSF")->currentText(), QString());
        QCOMPARE(s.e("TextPowiat")->text(), QStringLiteral("1401"));
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("15.03.2024"));
        QVERIFY(!s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(!s.c<QTableView>("DBGridPartia")->isEnabled());
        QVERIFY(!s.c<QLabel>("LabData")->isEnabled());
        // without the animals: refused in the batch frame's words
        s.klik("ComZapiszFr");
        QCOMPARE(s.komunikaty().texts(), QStringList{"W polu 'Partia dotyczy klasycznego pomoru świń u:'\n"
                                                     "Wybierz z listy rozwijanej: świń lub dzików!"});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        // The refused save has written nothing: only the two batches put in at the start are
        // there.
        QCOMPARE(s.ile("Partia"), 2);
        // Without this the refusal's text would still be in the recorder and the check for no
        // messages after the second save would fail.
        s.komunikaty().clear();
        // Index 1 is "dzików", as the stored row shows further down.
        s.combo("ComboCSF")->setCurrentIndex(1);
        s.combo("ComboOznaczenie")->setCurrentText(QStringLiteral("PD"));
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("pilne"));
        s.klik("ComZapiszFr");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("8"));
        const auto r = s.b().first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 8"));
        QCOMPARE(r->text("CSF"), QStringLiteral("dzików"));
        QCOMPARE(r->text("Oznaczenie"), QStringLiteral("PD"));
        QCOMPARE(r->text("NazTkanka"), QStringLiteral("krew"));
        QCOMPARE(r->text("Uwagi"), QStringLiteral("pilne"));
        // A mark that was not ticked is stored as NULL, not as an empty text or a letter for "no".
        QVERIFY(r->value("NaUzdrowieniu").isNull());
    }

    void aCorrectionKeepsTheHiddenRecoveryMark() {
        CsfOkna s;
        s.partia(4, {{"NaUzdrowieniu", "T"}, {"Platne", "T"}, {"NazTkanka", "krew"}});
        s.otworz();
        s.klik("ComPopraw");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        // The number is what the herd seats refer to in their Partia column, so a correction may
        // not change it; the district is fixed in the same way.
        QVERIFY(!s.e("TextNrPartii")->isEnabled());
        QVERIFY(!s.e("TextPowiat")->isEnabled());
        QVERIFY(s.c<QCheckBox>("CheckNaUzdr")->isChecked());
        // The mark is loaded from the row into a box the user cannot see. It cannot be changed
        // here, but it has to come through the save as it was.
        QVERIFY(s.c<QCheckBox>("CheckNaUzdr")->isHidden());
        QCOMPARE(s.combo("ComboCSF")->currentText(), QStringLiteral("świń"));
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("poprawione"));
        s.klik("ComZapiszFr");
        QVERIFY(s.komunikaty().entries.isEmpty());
        const auto r = s.b().first(QStringLiteral("SELECT * FROM Partia"));
        // Saving the changed remarks leaves both marks at "T"; a save that emptied them would turn
        // the batch into an ordinary one without a word.
        QCOMPARE(r->text("NaUzdrowieniu"), QStringLiteral("T"));
        QCOMPARE(r->text("Platne"), QStringLiteral("T"));
        QCOMPARE(r->text("Uwagi"), QStringLiteral("poprawione"));
        // The red line is still right after the save has refreshed the window.
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
    }

    void theBatchFramesCancelDropsAPendingAutomaticReading() {
        CsfOkna s;
        s.otworz();
        // Set by hand in place of the step that would normally start an automatic reading. If the
        // cancel left it standing, the mode would still be pending when the next batch is made.
        s.okno->TrybWczytania = QStringLiteral("WczytAuto");
        s.klik("ComDodajPr");
        s.klik("ComAnulujFr");
        QVERIFY(s.okno->TrybWczytania.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        QCOMPARE(s.ile("Partia"), 0);
    }

    // The rows follow the order of the checks. Each fills in what the row before it lacked, so the
    // earlier checks pass and the next one is the first to refuse.
    void herdSeatRefusalsInOrder_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("pola");  // number, owner, locality, remarks
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        // An empty name means that the focus is not checked for that row.
        QTest::addColumn<QString>("fokus");
        QTest::newRow("no number") << "1401" << QStringList{"", "", "", ""} << "INFORMACJA"
                                   << "Wpisz numer siedziby stada!" << "TextNrGospodarstwa";
        // The form with a hyphen is demanded by district: 0201 refuses these thirteen digits,
        // while the rows for 1401 get past the number with a mere "PL1".
        QTest::newRow("02: no hyphen") << "0201" << QStringList{"1234567890001", "", "", ""} << "INFORMACJA"
                                       << "Wpisz prawidłowy numer siedziby stada np: 123456789-001" << "TextNrGospodarstwa";
        QTest::newRow("no owner") << "1401" << QStringList{"PL1", "", "", ""} << "INFORMACJA"
                                  << "Wpisz imię i nazwisko właściciela!" << "TextWlasciciel";
        // The empty title is a real expectation: one box must be shown, and it must have no title.
        QTest::newRow("no locality: a plain box") << "1401" << QStringList{"PL1", "Kos", "", ""} << ""
                                                  << "Wpisz miejscowość!" << "TextMiejscowoscPobr";
        // Both texts hold the forbidden sign, yet a single message comes, and it is about the
        // remarks.
        QTest::newRow("| in owner and remarks names the remarks")
            << "1401" << QStringList{"PL1", "K|os", "Wieś", "a|b"} << "OSTRZEŻENIE"
            << "W polu Uwagi, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        // Also shows that a line break in the remarks is no reason to refuse: the save gets as far
        // as the comparison with the batch's other seats, where PL9 is already taken.
        QTest::newRow("duplicate in the batch") << "1401" << QStringList{"PL9", "Kos", "Wieś", "a\nb"}
                                                << "KONTROLA POPRAWNOŚCI" << "Siedziba stada: PL9 już istnieje!\nPopraw!"
                                                << "TextNrGospodarstwa";
    }
    // Puts one seat, PL9, into batch 5 and tries to save a second one made of the row's fields.
    // Each case must end with one message, the frame still open and no row added.
    void herdSeatRefusalsInOrder() {
        QFETCH(QString, kod);
        QFETCH(QStringList, pola);
        CsfOkna s(kod);
        s.partia(5, {{"POWIAT", kod}});
        s.siedziba(1, 5, QStringLiteral("PL9"));
        s.otworz();
        s.klik("ComDodajG");
        // The proposed key goes on from the seat already there: 1 + 1 = 2.
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("2"));
        {
            // The number is set with the box's signals held back, so the window does not react to
            // the change before the save. The braces end the silence at once, and the save and its
            // focus change run with signals on.
            const QSignalBlocker cisza(s.e("TextNrGospodarstwa"));
            s.e("TextNrGospodarstwa")->setText(pola[0]);
        }
        s.e("TextWlasciciel")->setText(pola[1]);
        s.e("TextMiejscowoscPobr")->setText(pola[2]);
        s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(pola[3]);
        s.komunikaty().clear();
        s.klik("ComZapiszFrNaPIW");
        QFETCH(QString, tytul);
        QCOMPARE(s.komunikaty().titles(), QStringList{tytul});
        QFETCH(QString, tekst);
        // An exact list of one text proves that the first refusal ends the checking: the first row
        // lacks the owner and the locality too, but only the number is mentioned.
        QCOMPARE(s.komunikaty().texts(), QStringList{tekst});
        QFETCH(QString, fokus);
        if (!fokus.isEmpty()) QCOMPARE(s.okno->focusWidget()->objectName(), fokus);
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isVisible());
        // Only the seat put in by the test remains.
        QCOMPARE(s.ile("PartiaG"), 1);
    }

    // One seat goes through the frame four times: saved as new, typed again to be looked up,
    // duplicated and corrected. The order matters, since the look-up finds the register row that
    // the first save wrote.
    void aHerdSeatIsSavedWithItsRegisterRowAndLookedUp() {
        CsfOkna s;
        s.partia(5);
        s.otworz();
        // Taken before the save because the register is not assumed to be empty; the checks below
        // compare with this count.
        const int wRejestrze = s.s.ile(g().BazaStale, "Gospodarstwo");
        s.klik("ComDodajG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        wypelnijSiedzibe(s, QStringLiteral("123456789-001"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Nowa Wieś"));
        s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(QStringLiteral("brama\nod pola"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 5               ILOŚĆ STAD: 1"));
        const auto r = s.b().first(QStringLiteral("SELECT * FROM PartiaG"));
        QCOMPARE(r->value("PartiaG").toInt(), 1);
        QCOMPARE(r->value("Partia").toInt(), 5);
        // The holder's columns end in 1 and were filled from the seat's address, not typed
        // separately.
        QCOMPARE(r->text("NrPosesja1"), QStringLiteral("Polna 5"));
        QCOMPARE(r->text("Uwagi"), QStringLiteral("brama\nod pola"));
        QCOMPARE(s.s.ile(g().BazaStale, "Gospodarstwo"), wRejestrze + 1);
        // a new herd seat looks the number up in the register when the box is left
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("123456789-001"));
        // Setting the text looks nothing up by itself; leaving the box does.
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Kowalski Jan"));
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Nowa Wieś"));
        s.klik("ComAnulujFrNaPIW");
        // the duplicate copies the seven fields into a new herd seat
        s.klik("ComDuplikujG");
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("123456789-001"));
        // The copy gets a key of its own, 2, and not that of the seat it was made from, so saving
        // it would add a row instead of overwriting.
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("2"));
        s.klik("ComAnulujFrNaPIW");
        // a correction: the first departure looks nothing up, the loaded owner stays
        s.klik("ComPoprawG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA SIEDZIBY STADA"));
        s.e("TextWlasciciel")->setText(QStringLiteral("Nowak Ewa"));
        // If this departure looked the number up, the register's "Kowalski Jan" would replace the
        // owner just typed.
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Nowak Ewa"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.ile("PartiaG"), 1);
        QCOMPARE(s.pole("SELECT Wlasciciel FROM PartiaG"), QStringLiteral("Nowak Ewa"));
        // Still one more than at the start: a correction under a number the register already holds
        // adds no second row.
        QCOMPARE(s.s.ile(g().BazaStale, "Gospodarstwo"), wRejestrze + 1);
    }

    // Two registers know PL111 with different owners, so the owner that appears tells which of
    // them was asked first.
    void theLookUpPrefersTheHerdRegisterAndThePickSetsItsCode() {
        CsfOkna s;
        s.partia(5);
        // The year's herd database has to be created before it can be opened; the path below names
        // the same district and year.
        QVERIFY(db::ComTworzBazeStado({MarzecCsf, QStringLiteral("1401"), db::MiesiacWielkimi(3)}));
        const sql::Database stado = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024));
        stado.insert(QStringLiteral("SWINIE"), {{"NR_STADA", "PL111"}, {"NAZWISKOLUBNAZWA", "Nowak"},
                                                {"MIEJSCOWOSC", "Borki"}, {"ULICA", "Leśna"}, {"POSESJA", "3"}});
        // The rival row: were this register preferred, the owner box would say "Inny".
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "PL111"}, {"Wlasciciel", "Inny"}});
        s.otworz();
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL111"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        // The parts of a name and an address are joined with blanks, and the last blank stays in
        // the box: "Leśna" and "3" become "Leśna 3 ".
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Nowak "));
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Borki"));
        QCOMPARE(s.e("TextNrPosesja")->text(), QStringLiteral("Leśna 3 "));
        // the owner's trailing blank is trimmed by the save
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.pole("SELECT Wlasciciel FROM PartiaG"), QStringLiteral("Nowak"));
    }

    // Starts from one batch with three seats and three samples, two of them in the seat selected
    // at the opening. The counts after each answer show how far the delete went.
    void deletesAskAndNoKeepsEverything() {
        CsfOkna s;
        s.partiaTrzy();
        s.otworz();
        // the herd seat with samples: No keeps it and its samples
        s.komunikaty().answer(msg::Answer::No);
        s.klik("ComUsunG");
        QCOMPARE(s.ile("PartiaG"), 3);
        QCOMPARE(s.ile("Badanie"), 3);
        s.komunikaty().answer(msg::Answer::Yes);
        s.klik("ComUsunG");
        QCOMPARE(s.ile("PartiaG"), 2);
        // The seat took its two samples with it: 3 - 2 = 1.
        QCOMPARE(s.ile("Badanie"), 1);
        // the batch: No at the first question keeps everything
        s.komunikaty().clear();
        s.komunikaty().answer(msg::Answer::No);
        s.klik("ComUsun");
        QCOMPARE(s.ile("Partia"), 1);
        // One title only: after No to the first question the seats are not asked about.
        QCOMPARE(s.komunikaty().titles(), QStringList{"USUWANIE!"});
        // Yes, then Yes for each herd seat: the last takes the batch with it
        s.komunikaty().answer(msg::Answer::Yes);
        // Three answers are needed, one for the batch and one for each of the two seats left from
        // the steps above.
        s.komunikaty().answer(msg::Answer::Yes);
        s.komunikaty().answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(s.ile("PartiaG"), 0);
        QCOMPARE(s.ile("Badanie"), 0);
        QCOMPARE(s.ile("Partia"), 0);
        // The grid is reloaded as well, so the deleted batch cannot be selected any more.
        QCOMPARE(s.c<QTableView>("DBGridPartia")->model()->rowCount(), 0);
    }

    // Batch 2 is there to give the search somewhere to come from: the bar code sought is in batch
    // 3, on which the window opens, so the test first moves away from it.
    void theSearchFindsABarCodeOfTheMonth() {
        CsfOkna s;
        s.partia(2);
        s.siedziba(11, 2, QStringLiteral("PL11"));
        s.partiaTrzy();
        s.otworz();
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("3"));
        s.c<QTableView>("DBGridPartia")->selectRow(1);
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("2"));
        s.klik("ComSzukaj");
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isVisible());
        QVERIFY(!s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(s.c<QLabel>("LabData")->isEnabled());
        s.e("TextNrGosp")->setText(QStringLiteral("PL"));
        s.e("TextNrKolczykaS")->setText(QStringLiteral("K3"));
        // The criteria exclude one another: typing the second one emptied the herd number typed
        // before.
        QCOMPARE(s.e("TextNrGosp")->text(), QString());
        s.klik("ComSzukFrS");
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isHidden());
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("3"));
        // The search goes down to the seat as well: the sample with K3 is in the third one, row 2.
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->currentIndex().row(), 2);
        // The red line was refreshed with the jump, since batch 3 is on recovery.
        QCOMPARE(s.c<QLabel>("LabiNFO")->text(), QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU"));
    }

    // `utworz` tells whether the button that makes bar codes is visible, `dlugosc` how many
    // characters the two identification boxes take, and `wyniki` whether the result boxes can be
    // used.
    void theSampleWindowSetsItselfUpAtEveryOpening_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("utworz");
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<bool>("wyniki");
        QTest::newRow("1401 administrator") << "1401" << "ADMINISTRATOR" << false << 14 << true;
        // The kind of operator is given in small letters with blanks around it and still has to be
        // recognised, so that the results are closed to him.
        QTest::newRow("1203 operator in blanks") << "1203" << " operator " << true << 14 << false;
        QTest::newRow("1601") << "1601" << "ADMINISTRATOR" << false << 17 << true;
    }
    void theSampleWindowSetsItselfUpAtEveryOpening() {
        QFETCH(QString, kod);
        QFETCH(QString, rodzaj);
        CsfOkna s(kod);
        s.partiaTrzy();
        // Set before the windows are opened, because the sample window settles what the operator
        // may do as it sets itself up.
        g().OperatorRodzaj = rodzaj;
        s.otworz();
        QVERIFY(s.otworzProbki());
        QCOMPARE(s.p<QLabel>("LabPartia")->text(), QStringLiteral("3"));
        QCOMPARE(s.p<QLabel>("LabPartiaG")->text(), QStringLiteral("21"));
        QCOMPARE(s.p<QLabel>("LabGosp")->text(), QStringLiteral("Siedziba stada: 123456789-001-Nowa Wieś"));
        QCOMPARE(s.p<QLabel>("LabData")->text(), QStringLiteral("15.03.2024"));
        QCOMPARE(s.p<QComboBox>("ComboGatunek")->currentText(), QStringLiteral("Świnia"));
        QCOMPARE(s.p<QComboBox>("ComboPlec")->count(), 4);
        // QTEST compares with the column of that name in the current row, so the same lines serve
        // every district.
        QTEST(!s.p<QPushButton>("ComUtworzKodKr")->isHidden(), "utworz");
        QTEST(s.p<QLineEdit>("TextNrKolczyka")->maxLength(), "dlugosc");
        QTEST(s.p<QLineEdit>("TextNrInd")->maxLength(), "dlugosc");
        QTEST(s.p<QComboBox>("ComboElisa")->isEnabled(), "wyniki");
        QTEST(s.p<QComboBox>("ComboWynik")->isEnabled(), "wyniki");
        // samples listed by number, as the grid shows them
        QCOMPARE(s.p<QTableView>("DBGridBad")->model()->rowCount(), 2);
        QCOMPARE(s.p<QTableView>("DBGridBad")->model()->index(0, 1).data().toString(), QStringLiteral("1"));
        // the species typed otherwise leaves no sexes; "Dzik" has five
        s.p<QComboBox>("ComboGatunek")->setEditText(QStringLiteral("Dzik"));
        QCOMPARE(s.p<QComboBox>("ComboPlec")->itemText(1), QStringLiteral("Odyniec"));
        // The species has to match to the letter: "Dzik" fills the list, "dzik" empties it.
        s.p<QComboBox>("ComboGatunek")->setEditText(QStringLiteral("dzik"));
        QCOMPARE(s.p<QComboBox>("ComboPlec")->count(), 0);
        // The operator's kind is a global that outlives this fixture; it is cleared so that the
        // next row or test does not start as an operator.
        g().OperatorRodzaj.clear();
    }

    // One frame is kept open through two refused species, a good save in a series and a repeated
    // bar code. Only the good save may add a row, which the count of samples shows: 3, 3 and then
    // 4.
    void aNewSampleIsProposedAskedAboutAndChained() {
        CsfOkna s;
        s.partiaTrzy();
        s.otworz();
        QVERIFY(s.otworzProbki());
        // the last sample shown was not testable; a new one starts testable
        s.p<QCheckBox>("CheckNieBadaj")->setChecked(true);
        s.klikP("ComDodajPr");
        QCOMPARE(s.p<QGroupBox>("FrameProbka")->title(), QStringLiteral("NOWA PRÓBKA"));
        QVERIFY(!s.p<QCheckBox>("CheckNieBadaj")->isChecked());
        // The two numbers are counted apart: the seat has two samples, so the next there is 3,
        // while the whole batch has three, so its next is 4.
        QCOMPARE(s.p<QLineEdit>("TextNrStado")->text(), QStringLiteral("3"));
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("4"));
        QVERIFY(!s.p<QPushButton>("ComZamk")->isEnabled());
        // Everything else is made valid first, so the question about the species is all that
        // stands between the click and the save.
        wypelnijProbkeCsf(s, QStringLiteral("AB0000007"));
        // "Dzik" in a batch of pigs: question B alone; No writes nothing
        s.p<QComboBox>("ComboGatunek")->setEditText(QStringLiteral("Dzik"));
        s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Odyniec"));
        s.komunikaty().clear();
        s.komunikaty().answer(msg::Answer::No);
        s.klikP("ComZapiszFr");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Wybrano gatunek inny niż zadeklarowany na poziomie partii!\r"
                                                     "Czy na pewno chcesz badać CSF dla gatunku: Dzik?"});
        // After No the user is put back on the species, the box to correct. The cast is needed
        // because QCOMPARE wants both sides of the same type.
        QCOMPARE(s.probki->focusWidget(), static_cast<QWidget*>(s.p<QComboBox>("ComboGatunek")));
        QCOMPARE(s.ile("Badanie"), 3);
        // a species of neither kind: A, then after Yes also B
        s.p<QComboBox>("ComboGatunek")->setEditText(QStringLiteral("Koza"));
        s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Locha"));
        s.komunikaty().clear();
        // The answers are used in the order of the questions: Yes passes the first and No stops at
        // the second.
        s.komunikaty().answer(msg::Answer::Yes);
        s.komunikaty().answer(msg::Answer::No);
        s.klikP("ComZapiszFr");
        QCOMPARE(s.komunikaty().texts(), (QStringList{"Wybrano gatunek inny niż świnia!\rCzy na pewno chcesz badać CSF dla "
                                                      "gatunku: Koza?",
                                                      "Wybrano gatunek inny niż zadeklarowany na poziomie partii!\r"
                                                      "Czy na pewno chcesz badać CSF dla gatunku: Koza?"}));
        QCOMPARE(s.ile("Badanie"), 3);
        // a pig, numbered 7 and 15, with the series, the next code and the age copied
        s.p<QComboBox>("ComboGatunek")->setEditText(QStringLiteral("Świnia"));
        // Filled again because the sex has to suit the pig now chosen.
        wypelnijProbkeCsf(s, QStringLiteral("AB0000007"));
        // Numbers other than the proposed 3 and 4 show that the series goes on from what was
        // saved: 7 and 15 lead to 8 and 16.
        s.p<QLineEdit>("TextNrStado")->setText(QStringLiteral("7"));
        s.p<QLineEdit>("TextNrProbki")->setText(QStringLiteral("15"));
        s.p<QLineEdit>("TextNrKolczyka")->setText(QStringLiteral("PL123"));
        s.p<QComboBox>("ComboStwierdzono")->setEditText(QStringLiteral("martwego"));
        s.p<QCheckBox>("CheckNast")->setChecked(true);
        s.p<QCheckBox>("CheckKodKresk")->setChecked(true);
        s.p<QCheckBox>("CheckWiek")->setChecked(true);
        s.komunikaty().clear();
        s.klikP("ComZapiszFr");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.ile("Badanie"), 4);
        QCOMPARE(s.p<QLineEdit>("TextNrStado")->text(), QStringLiteral("8"));
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("16"));
        // The next code keeps its letters and leading zeros: AB0000007 is followed by AB0000008.
        QCOMPARE(s.p<QLineEdit>("TextKodKreskowy")->text(), QStringLiteral("AB0000008"));
        QCOMPARE(s.p<QLineEdit>("TextWiek")->text(), QStringLiteral("6"));
        // The ear tag belongs to one animal, so it is emptied even in a series.
        QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->text(), QString());
        // the circumstances carry over in a series
        QCOMPARE(s.p<QComboBox>("ComboStwierdzono")->currentText(), QStringLiteral("martwego"));
        const auto r = s.b().first(QStringLiteral("SELECT * FROM Badanie WHERE NrProbki = 15"));
        QCOMPARE(r->text("KodKreskowy"), QStringLiteral("AB0000007"));
        QCOMPARE(r->text("Stwierdzono"), QStringLiteral("martwego"));
        QCOMPARE(r->value("PartiaG").toInt(), 21);
        // The frame's new sample leaves the body mass empty; the next test shows that an edit does
        // not touch it where an import filled it.
        QCOMPARE(r->text("MasaCialaKg"), QString());
        // the same bar code again is named with its batch and herd seat
        s.p<QLineEdit>("TextKodKreskowy")->setText(QStringLiteral("AB0000007"));
        s.klikP("ComZapiszFr");
        QCOMPARE(s.komunikaty().titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        // Only the beginning is compared, up to the batch number; the seat's part of the message
        // follows it.
        QVERIFY(s.komunikaty().texts().first().startsWith(QStringLiteral("Kod kreskowy: AB0000007 już istnieje w partii nr:  3")));
        s.klikP("ComAnulujFr");
        // Cancelling ends the series too: its box is unticked, and the box for copying the age,
        // which depends on it, is switched off.
        QVERIFY(!s.p<QCheckBox>("CheckNast")->isChecked());
        QVERIFY(!s.p<QCheckBox>("CheckWiek")->isEnabled());
        QVERIFY(s.p<QPushButton>("ComZamk")->isEnabled());
    }

    // Sample K1 is saved once with its own numbers, then refused a number taken by another, and at
    // last deleted. Its import columns are read back from the database after the good save.
    void anEditKeepsTheImportsColumnsAndIsNoDuplicateOfItself() {
        CsfOkna s;
        s.partiaTrzy();
        s.otworz();
        QVERIFY(s.otworzProbki());
        // the first listed sample is number 1 (body mass and production type from the import)
        s.klikP("ComPopraw");
        QCOMPARE(s.p<QGroupBox>("FrameProbka")->title(), QStringLiteral("EDYCJA PRÓBKI"));
        QCOMPARE(s.p<QLineEdit>("TextKodKreskowy")->text(), QStringLiteral("K1"));
        QCOMPARE(s.p<QComboBox>("ComboZnalezione")->currentText(), QStringLiteral("w chlewni"));
        QVERIFY(!s.p<QCheckBox>("CheckAll")->isEnabled());
        QVERIFY(!s.p<QCheckBox>("CheckAutoKodKr")->isHidden());
        s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Locha"));
        // its own number retyped as "01" is not its own duplicate
        s.p<QLineEdit>("TextNrStado")->setText(QStringLiteral("01"));
        // The numbers are compared by value, so "01" is 1, and the sample being edited is left out
        // of the comparison. Without that no sample could be saved again under its own number.
        s.p<QLineEdit>("TextNrProbki")->setText(QStringLiteral("01"));
        s.p<QLineEdit>("TextWiek")->setText(QStringLiteral("2"));
        s.komunikaty().clear();
        s.klikP("ComZapiszFr");
        QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('|')));
        QVERIFY(s.p<QGroupBox>("FrameProbka")->isHidden());
        const auto r = s.b().first(QStringLiteral("SELECT * FROM Badanie WHERE KodKreskowy = 'K1'"));
        // These values came with the row and must survive; a save that rewrote the whole row from
        // the frame would lose them.
        QCOMPARE(r->text("MasaCialaKg"), QStringLiteral("120"));
        QCOMPARE(r->text("Uzytkowosc"), QStringLiteral("rozpłodowa"));
        QCOMPARE(r->value("Wiek").toDouble(), 2.0);
        // a number another sample of the batch holds is refused
        s.klikP("ComPopraw");
        s.p<QLineEdit>("TextNrProbki")->setText(QStringLiteral("3"));
        s.klikP("ComZapiszFr");
        // Numbers must be unique in the whole batch and not just in the seat: number 3 is not
        // among the two samples listed here.
        QCOMPARE(s.komunikaty().texts(), QStringList{"Nr próbki: 3 w edytowanej partii już istnieje! Popraw!"});
        s.klikP("ComAnulujFr");
        // delete: No keeps the sample
        s.komunikaty().clear();
        s.komunikaty().answer(msg::Answer::No);
        s.klikP("ComUsun");
        QCOMPARE(s.ile("Badanie"), 3);
        s.komunikaty().answer(msg::Answer::Yes);
        s.klikP("ComUsun");
        QCOMPARE(s.ile("Badanie"), 2);
    }

    // Needs district 1203, where the bar code button is shown. The middle seat is left without
    // samples, so its next code has to be taken from another seat.
    void bothBuildersFillTheirBoxes() {
        CsfOkna s(QStringLiteral("1203"));
        s.partia(3, {{"POWIAT", "1203"}});
        s.siedziba(21, 3, QStringLiteral("123456789-001"));
        s.siedziba(22, 3, QStringLiteral("PL12345678-02"));
        s.siedziba(23, 3, QStringLiteral("123456789-003"));
        s.probka(21, 1, 1, QStringLiteral("AB0000010"));
        // The two codes are far apart to tell the sources from each other: going on from seat 21
        // would give AB0000011, from seat 23 AB0000100.
        s.probka(23, 1, 2, QStringLiteral("AB0000099"));
        s.otworz();
        // Row 1 is seat 22, the one without samples and with a hyphen in its number.
        s.c<QTableView>("DBGridPartiaG")->selectRow(1);
        QVERIFY(s.otworzProbki());
        s.klikP("ComDodajPr");
        s.klikP("ComUtworz");
        // The ear tag starts as the seat's number without the hyphen: PL12345678-02 gives
        // PL1234567802.
        QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->text(), QStringLiteral("PL1234567802"));
        // the herd seat has no sample: the code goes on from the highest herd seat with samples
        s.klikP("ComUtworzKodKr");
        // 99 + 1 carries into a third digit and the number stays seven digits wide.
        QCOMPARE(s.p<QLineEdit>("TextKodKreskowy")->text(), QStringLiteral("AB0000100"));
    }

    // Checks the protocol in three stages: the letter number and title made from the batch's data,
    // the working tables staged for the report, and the text read back from the finished PDF.
    void theProtocolOfAPaidBatchRendersToPdf() {
        CsfOkna s;
        s.partiaTrzy();
        s.otworz();
        WyborWydruku(s);
        // The "T" is the paid mark, which adds "BADANIE PŁATNE" to the title; the year in the
        // letter number comes from the date.
        const csf::PartiaProtokoluCsf p{QStringLiteral("3"), QStringLiteral("1401"), QStringLiteral("T"), MarzecCsf};
        QCOMPARE(csf::NrPismaPrzewodniegoCsf(p), QStringLiteral("1401/2024/CSF"));
        QCOMPARE(csf::TytulProtokoluCsf(p),
                 QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU KLASYCZNEGO POMORU ŚWIŃ     BADANIE PŁATNE"));
        const auto r = csf::PrzygotujProtokolCsf(p, QStringLiteral("1401"));
        // Staging may yield nothing, so the result is checked before it is dereferenced for the
        // rendering.
        QVERIFY(r.has_value());
        const sql::Database& robot = g().BazaRobot;
        SprawdzTabeleProtokolu(3, 3);
        const QString tekst = TekstWydrukuPdf(*r, robot, s.s.fx.program(), QStringLiteral("protokol_csf"));
        // The pieces looked for come from different places: the title, the paid mark, the letter
        // number, the last seat and a sample's circumstances. A section missing from the print
        // therefore fails its own line.
        QVERIFY(tekst.contains(QStringLiteral("KLASYCZNEGO POMORU ŚWIŃ")));
        QVERIFY(tekst.contains(QStringLiteral("BADANIE PŁATNE")));
        QVERIFY(tekst.contains(QStringLiteral("1401/2024/CSF")));
        QVERIFY(tekst.contains(QStringLiteral("123456789-003")));
        QVERIFY(tekst.contains(QStringLiteral("w chlewni")));
    }
};

// The class with Q_OBJECT stands in a source file and not in a header, so the moc file has to be
// included below, after the class is complete.
TAVREL_TEST(CsfOknaTest)
#include "test_csf_okna.moc"
