// The herd seats of a serology batch: the refusals of the save, the ids, the duplicate
// tests, the register row, the three-source lookup of a herd number, the picks, the
// address mirroring and the deletion with samples and results.
#include "db/gruzlica.h"
#include "db/stado.h"
#include "dictionaries/wybor.h"
#include "programmes/common/siedziby_reguly.h"
#include "support/testmain.h"
#include "support/kontrolki.h"
#include "support/klik_i_klawisze.h"
#include "support/na_ekranie.h"
#include "test_partia_wspolne.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wspolne;

namespace {

// A batch 5 of the month (and batch 4 holding herd 999999999-001), the window on batch 5.
void partia5Siedzib(Srodowisko& s) {
    // The rows go in before the window is opened, because opening is what loads the grids. The
    // newest batch becomes current, so batch 5 needs no choosing; its herd list starts empty.
    Srodowisko::partia(g().BazaProgramu, 4);
    // This one seat has id 1 and belongs to batch 4. It makes the month's highest seat id 1 and
    // gives the tests a herd number that another batch already holds.
    Srodowisko::siedziba(g().BazaProgramu, 1, 4, "999999999-001");
    Srodowisko::partia(g().BazaProgramu, 5);
    s.otworz();
}

// Fills the three boxes that the save demands in every district: number, owner and locality.
// Setting text sends no focus-out, so this call by itself starts no lookup that could replace the
// values; tests that want the lookup leave the number box explicitly.
void wpiszSiedzibe(Srodowisko& s, const QString& nr, const QString& wlasciciel = QStringLiteral("Kowalski Jan"),
           const QString& miejscowosc = QStringLiteral("Zgierz")) {
    s.e("TextNrGospodarstwa")->setText(nr);
    s.e("TextWlasciciel")->setText(wlasciciel);
    s.e("TextMiejscowoscPobr")->setText(miejscowosc);
}

// The herd register of the working year with one cattle herd seat.
void rejestrStad(const QVariantMap& wiersz) {
    // The file must be created before it can be opened and filled. QVERIFY returns from this
    // helper alone: if creation fails, the insert is skipped and the failure recorded, but the
    // calling test carries on.
    QVERIFY(db::ComTworzBazeStado({Marzec, QStringLiteral("1401"), QStringLiteral("MARZEC")}));
    const auto stado = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024));
    // The row uses this register's own column names (NR_STADA, NAZWISKOLUBNAZWA and so on), which
    // differ from those of the Gospodarstwo table holding the same kind of data.
    stado.insert(QStringLiteral("BYDLO"), wiersz);
}

}  // namespace

// Each test builds its own Srodowisko, by default for district 1401 in March 2024, drives the
// window through its controls' object names, and then checks both the controls and the tables.
// BazaProgramu holds the month's batches and herd seats, BazaStale the lasting register and
// parameters. Rows inserted behind an open window are picked up by calling przygotuj again.
class PartiaSiedzibyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The number in "przypadek" selects the matching case of the switch in the test body, so a new
    // row needs a new case there. "kod" chooses the district, since the hyphen rule is tried under
    // 02 and the status rule under 30.
    void refusalsOfTheSave_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("przypadek");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("separator in the owner")
            << "1401" << 1 << "OSTRZEŻENIE" << "W polu Właściciel, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!"
            << "TextUwagiG";
        // Two fields hold the separator here, yet one message is expected and it names the
        // remarks. The row therefore pins which field is reported when several are at fault.
        QTest::newRow("separator in the number and the remarks names the remarks")
            << "1401" << 2 << "OSTRZEŻENIE" << "W polu Uwagi, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!"
            << "TextUwagiG";
        QTest::newRow("line break in the keeper's street")
            << "1401" << 3 << "OSTRZEŻENIE"
            << "W polu Ulica/Nr posesji, znajduje się niedozwolony znak: \r\nUsuń znak \r i zapisz ponownie!" << "TextUwagiG";
        QTest::newRow("empty herd number") << "1401" << 4 << "INFORMACJA" << "Wpisz numer siedziby stada!" << "TextNrGospodarstwa";
        // In "123456789001" the fourth character from the end is "9", not a hyphen, so district
        // 0201 refuses it. Under 1401 a number without a hyphen passes.
        QTest::newRow("02 number without its hyphen")
            << "0201" << 5 << "INFORMACJA" << "Wpisz prawidłowy numer siedziby stada np: 123456789-001" << "TextNrGospodarstwa";
        QTest::newRow("empty owner") << "1401" << 6 << "INFORMACJA" << "Wpisz imię i nazwisko właściciela!" << "TextWlasciciel";
        // The empty title is expected as it stands: this refusal differs from its neighbours in
        // carrying none.
        QTest::newRow("empty locality") << "1401" << 7 << "" << "Wpisz miejscowość!" << "TextMiejscowoscPobr";
        QTest::newRow("30 without a status") << "3012" << 8 << "OSTRZEŻENIE" << "Wybierz status stada!" << "ComboStatus";
        // Relies on the seat 555555555-001 that the test body puts into batch 5 before the window
        // opens.
        QTest::newRow("number already in the batch")
            << "1401" << 9 << "KONTROLA POPRAWNOŚCI" << "Nr siedziby stada: 555555555-001 już istnieje. Popraw!"
            << "TextNrGospodarstwa";
    }
    // Starts from an entry that would be accepted and spoils it in one way per row, so the message
    // can be traced to that one rule. A refusal must give one message, put the focus where the row
    // says, store nothing and leave the frame open for correction.
    void refusalsOfTheSave() {
        QFETCH(QString, kod);
        QFETCH(int, przypadek);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        Srodowisko s(kod);
        Srodowisko::partia(g().BazaProgramu, 5);
        Srodowisko::siedziba(g().BazaProgramu, 1, 5, "555555555-001");
        s.otworz();
        s.klik("ComDodajG");
        wpiszSiedzibe(s, QStringLiteral("123456789-001"));
        switch (przypadek) {
        case 1: s.e("TextWlasciciel")->setText(QStringLiteral("Kowal|ski")); break;
        case 2:
            s.e("TextNrGospodarstwa")->setText(QStringLiteral("1|2"));
            s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(QStringLiteral("a|b"));
            break;
        // The street gets a carriage return and the remarks a line feed. The expected message
        // names the street, so the line feed in the remarks is not what gets refused.
        case 3:
            s.e("TextNrPosesja1")->setText(QStringLiteral("Polna\r1"));
            s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(QStringLiteral("dwa\nwiersze"));
            break;
        case 4: s.e("TextNrGospodarstwa")->clear(); break;
        case 5: s.e("TextNrGospodarstwa")->setText(QStringLiteral("123456789001")); break;
        case 6: s.e("TextWlasciciel")->clear(); break;
        case 7: s.e("TextMiejscowoscPobr")->clear(); break;
        // The status has to be emptied by hand, because the combo already shows a status text once
        // the window is open.
        case 8: s.combo("ComboStatus")->setCurrentText(QString()); break;
        case 9: s.e("TextNrGospodarstwa")->setText(QStringLiteral("555555555-001")); break;
        default: break;
        }
        // The focus is parked in the remarks first. For the number, owner, locality and status
        // rows the later focus check then proves that the refusal moved it, rather than finding it
        // where it happened to be.
        QVERIFY(DajFokus(s.w("TextUwagiG")));
        // Drops whatever was recorded while the frame was being filled and left, so that the count
        // of one below belongs to the save alone.
        s.fx.messages.clear();
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QCOMPARE(s.fx.messages.entries[0].box.title, tytul);
        QCOMPARE(s.fx.messages.entries[0].box.text, tekst);
        QVERIFY(s.maFokus(fokus.toLatin1().constData()));
        // The one row is the seat seeded above; a refused save must not add a second.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG"), 1);
        QVERIFY(s.w("FramePartiaG")->isVisible());
    }

    // The remarks typed with an Enter after each piece, the clerk coming back into the box
    // each time: the focus moves on at every Enter and the herd seat keeps no tab and no
    // line break.
    void remarksTypedWithEntersKeepNoTab() {
        Srodowisko s;
        partia5Siedzib(s);
        s.klik("ComDodajG");
        wpiszSiedzibe(s, QStringLiteral("123456789-001"));
        // Key events and focus checks depend on the window being active, so the test waits for
        // that before typing.
        s.okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        auto* uwagi = s.c<QPlainTextEdit>("TextUwagiG");
        for (const char* kawalek : {"h5", "h6", "h7"}) {
            // The preceding Enter has moved the focus away, so each round has to enter the box
            // again. The cursor then goes to the end to make the pieces join in typing order:
            // "h5", "h5h6", "h5h6h7".
            uwagi->setFocus(Qt::TabFocusReason);
            uwagi->moveCursor(QTextCursor::End);
            QTest::keyClicks(uwagi, QString::fromLatin1(kawalek));
            QTest::keyClick(uwagi, Qt::Key_Return);
            QVERIFY(!s.maFokus("TextUwagiG"));
        }
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("h5h6h7"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());
        // Batch 5 had no herd seats before the save, so selecting by batch finds the new row
        // without knowing its id.
        const QString zapisane = g().BazaProgramu.scalar(QStringLiteral("SELECT Uwagi FROM PartiaG WHERE Partia = 5")).toString();
        QCOMPARE(zapisane, QStringLiteral("h5h6h7"));
    }

    // Calls the check directly, without a window. A false result means nothing to refuse. The
    // first three values are number, owner and locality, the seventh is the remarks and the eighth
    // the status.
    void whatPassesTheChecks() {
        // 02: any text whose fourth character from the end is a hyphen; a line break in
        // the remarks; 30: a typed status not in the list.
        QVERIFY(!SprawdzSiedzibe({"abcdefghi-xyz", "A", "B", "", "", "", "a\nb", ""}, QStringLiteral("0205")));
        // "12-" is refused and the bare "-" below is accepted. Both results fit a rule that takes
        // the last four characters and looks at the first of them: "1" in one case, "-" in the
        // other.
        QVERIFY(SprawdzSiedzibe({"12-", "A", "B", "", "", "", "", ""}, QStringLiteral("0205")));
        QVERIFY(!SprawdzSiedzibe({"-", "A", "B", "", "", "", "", ""}, QStringLiteral("0205")));
        // "12345" has no hyphen and still passes, as the hyphen rule does not apply to 30. The
        // status need not come from the list; it just must not be empty.
        QVERIFY(!SprawdzSiedzibe({"12345", "A", "B", "", "", "", "", "własny status"}, QStringLiteral("3012")));
        // The same entry with an empty status passes under 1401, where neither the hyphen nor the
        // status is demanded.
        QVERIFY(!SprawdzSiedzibe({"12345", "A", "B", "", "", "", "", ""}, QStringLiteral("1401")));
    }

    // The id is worked out twice: once to show it when the frame opens, and again at the save,
    // because another workstation may have used it in between. The box must end up with the id
    // that was really stored.
    void addingNumbersTheHerdSeatAfterTheMonthsHighest() {
        Srodowisko s;
        partia5Siedzib(s);
        // There is one seat in the month so far, so the update without a condition touches just
        // that row. It lies in batch 4, which shows that numbering runs over the whole month and
        // not per batch: 57 gives 58 for a seat of batch 5.
        g().BazaProgramu.exec(QStringLiteral("UPDATE PartiaG SET PartiaG = 57"));
        s.klik("ComDodajG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("58"));
        QVERIFY(s.maFokus("TextNrGospodarstwa"));
        // The blanks around the owner, and the one after the street below, are there to be trimmed
        // by the save.
        wpiszSiedzibe(s, QStringLiteral("123456789-001"), QStringLiteral(" Nowak Anna "));
        s.e("TextNrPosesja")->setText(QStringLiteral("Polna 3 "));
        s.combo("ComboStatus")->setCurrentText(QStringLiteral("stado uzdrawiane od EBB"));
        // Another workstation takes 58 in the meantime.
        Srodowisko::siedziba(sql::Database::open(g().BazaProgramu.path()), 58, 4, "777777777-001");
        // With 58 now taken by the other connection, the save has to move on to 59 without a
        // message.
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("59"));
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 59"));
        QVERIFY(r);
        QCOMPARE(r->value("Partia").toInt(), 5);
        QCOMPARE(r->text("NrGospod"), QStringLiteral("123456789-001"));
        QCOMPARE(r->text("Wlasciciel"), QStringLiteral("Nowak Anna"));
        QCOMPARE(r->text("NrPosesja"), QStringLiteral("Polna 3"));
        QCOMPARE(r->text("Status"), QStringLiteral("stado uzdrawiane od EBB"));
        // Back to browsing with the new herd seat current.
        QVERIFY(!s.w("FramePartiaG")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        // The grid is reloaded after a save, so the new row has to be made current again;
        // otherwise the next edit or deletion would act on a different seat.
        QCOMPARE(s.zrodlo("DataPartiaG")->tekst("PartiaG"), QStringLiteral("59"));
    }

    void theFirstHerdSeatOfAMonthIsOne() {
        Srodowisko s;
        // The shared set-up is not used here because it already stores a seat with id 1. With no
        // seats there is no highest id, and numbering has to start from 1.
        Srodowisko::partia(g().BazaProgramu, 1);
        s.otworz();
        s.klik("ComDodajG");
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("1"));
    }

    // Covers two empty states in turn: no batch at all, where adding is refused, and then a batch
    // without herd seats, where editing and deleting have no row to act on.
    void nothingToAddEditOrDeleteWithoutRows() {
        Srodowisko s;
        s.otworz();
        s.klik("ComDodajG");
        QVERIFY(!s.w("FramePartiaG")->isVisible());
        // without a batch "Dodaj" says why (KlawiaturaTest); the rest is silent
        QCOMPARE(s.fx.messages.entries.size(), 1);
        s.fx.messages.clear();
        Srodowisko::partia(g().BazaProgramu, 1);
        // The batch was inserted behind the open window, so the window is prepared again to load
        // it.
        s.okno->przygotuj();
        s.klik("ComPoprawG");
        s.klik("ComUsunG");
        QVERIFY(!s.w("FramePartiaG")->isVisible());
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // How serious a repeated number is depends on where it occurs. In the same batch the save is
    // refused; in another batch of the month the clerk is told the batch and the row is stored all
    // the same.
    void aHerdOfAnotherBatchIsWarnedAboutAndStored() {
        Srodowisko s;
        partia5Siedzib(s);
        s.klik("ComDodajG");
        wpiszSiedzibe(s, QStringLiteral("999999999-001"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        const msg::Box& b = s.fx.messages.entries[0].box;
        QCOMPARE(b.title, QStringLiteral("OSTRZEŻENIE"));
        QCOMPARE(b.text, QStringLiteral("Nr siedziby stada: 999999999-001 w aktualnie ustawionym miesiącu już występuje w partii nr: 4."));
        QCOMPARE(b.icon, msg::Icon::Warning);
        // One row is the seat of batch 4 from the set-up, the other the seat just saved in batch
        // 5.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG", "NrGospod = ?", {"999999999-001"}), 2);
    }

    void editingTestsDuplicatesOnlyWhenTheNumberChanges() {
        Srodowisko s;
        partia5Siedzib(s);
        // Seat 2 carries the number that batch 4 holds too. If an edit tested an unchanged number,
        // saving it would bring up the other-batch warning.
        Srodowisko::siedziba(g().BazaProgramu, 2, 5, "999999999-001", "Nowak Adam", "Łask");
        // Seat 3 supplies a number within batch 5 for the refusal at the end.
        Srodowisko::siedziba(g().BazaProgramu, 3, 5, "888888888-001");
        s.okno->przygotuj();
        // The row is looked up by its id, so the test does not depend on the order in which the
        // grid lists the seats.
        s.zrodlo("DataPartiaG")->ustawPozycje(s.zrodlo("DataPartiaG")->znajdz("PartiaG", 2));
        s.check("CheckWstawG")->setChecked(true);
        s.klik("ComPoprawG");
        // The tick has to be lowered before the boxes are filled. Were mirroring still on, "Łask"
        // would be copied into the keeper's locality, which the stored row leaves empty.
        QVERIFY(!s.check("CheckWstawG")->isChecked());
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA SIEDZIBY STADA"));
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("2"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Nowak Adam"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QString());  // the keeper's address is not overwritten
        QVERIFY(s.maFokus("TextUwagiG"));
        s.e("TextWlasciciel")->setText(QStringLiteral("Nowak Adam Jan"));
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());  // the month holds the number elsewhere: no test
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Wlasciciel FROM PartiaG WHERE PartiaG = 2")).toString(),
                 QStringLiteral("Nowak Adam Jan"));
        // Still three seats: the edit updated its row instead of adding one.
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "PartiaG"), 3);
        // Changed to a number of the same batch: refused.
        s.klik("ComPoprawG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("888888888-001"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nr siedziby stada: 888888888-001 już istnieje. Popraw!"});
        // The stored number is unchanged, so the refusal came before anything was written.
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrGospod FROM PartiaG WHERE PartiaG = 2")).toString(),
                 QStringLiteral("999999999-001"));
    }

    void aNewNumberIsAddedToTheRegisterOnce() {
        Srodowisko s;
        partia5Siedzib(s);
        // The owner "Stary" marks a register row that existed beforehand; it shows later whether a
        // save overwrites what the register knows.
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "444444444-001"}, {"Wlasciciel", "Stary"}});
        s.klik("ComDodajG");
        wpiszSiedzibe(s, QStringLiteral("123456789-001"), QStringLiteral("Kowalski Jan"));
        s.e("TextNrPosesja")->setText(QStringLiteral("Polna 1"));
        s.e("TextMiejscowoscPobr1")->setText(QStringLiteral("Łódź"));
        s.e("TextNrPosesja1")->setText(QStringLiteral("Długa 2"));
        s.combo("ComboStatus")->setCurrentText(QStringLiteral("status"));
        s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(QStringLiteral("uwagi"));
        s.klik("ComZapiszFrNaPIW");
        const auto r = g().BazaStale.select(QStringLiteral("SELECT * FROM Gospodarstwo WHERE NRGOSPOD = '123456789-001'"));
        // One row with both addresses: the herd seat's own goes into MiejscowoscPobr and
        // NrPosesja, the keeper's into the columns ending in 1.
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].text("Wlasciciel"), QStringLiteral("Kowalski Jan"));
        QCOMPARE(r[0].text("MiejscowoscPobr"), QStringLiteral("Zgierz"));
        QCOMPARE(r[0].text("NrPosesja"), QStringLiteral("Polna 1"));
        QCOMPARE(r[0].text("MiejscowoscPobr1"), QStringLiteral("Łódź"));
        QCOMPARE(r[0].text("NrPosesja1"), QStringLiteral("Długa 2"));
        // In another batch, and a number the register holds already: the register is untouched.
        Srodowisko::partia(g().BazaProgramu, 6);
        // Preparing again makes batch 6, now the newest, current. The number saved in batch 5
        // therefore counts as one from another batch, and the save is not refused for it.
        s.okno->przygotuj();
        s.klik("ComDodajG");
        wpiszSiedzibe(s, QStringLiteral("123456789-001"), QStringLiteral("Inny"));
        s.klik("ComZapiszFrNaPIW");
        s.klik("ComDodajG");
        wpiszSiedzibe(s, QStringLiteral("444444444-001"), QStringLiteral("Nowy"));
        s.klik("ComZapiszFrNaPIW");
        // The seeded row and the one added by the first save. The two later saves used numbers the
        // register already held and added nothing.
        QCOMPARE(Srodowisko::ile(g().BazaStale, "Gospodarstwo"), 2);
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT Wlasciciel FROM Gospodarstwo WHERE NRGOSPOD = '444444444-001'")).toString(),
                 QStringLiteral("Stary"));
    }

    // The same number is put into the herd register and into Gospodarstwo with different owners,
    // so the owner shown tells which source was used.
    void lookupTakesTheHerdRegisterFirst() {
        Srodowisko s;
        partia5Siedzib(s);
        rejestrStad({{"NR_STADA", "123456789-001"},
                     {"NAZWISKOLUBNAZWA", QStringLiteral(" Abcdefghijklmnopqrstuvwxyzab ")},  // 28 letters
                     {"IMIELUBNAZWASKROCONA", "Janek"},
                     {"MIEJSCOWOSC", "Głowno"},
                     {"ULICA", " Polna "},
                     {"POSESJA", "3"}});
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "123456789-001"}, {"Wlasciciel", "Z rejestru"}});
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("123456789-001"));
        // Leaving the box is what starts the lookup; setting the text alone does not.
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        // The outer blanks go first, then the short name is joined on: 28 letters, a blank and
        // "Janek" make 34 characters, and the cut to 30 leaves 28 letters, the blank and "J".
        // Cutting before trimming would lose the "J".
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Abcdefghijklmnopqrstuvwxyzab J"));  // cut to 30
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Głowno"));
        // The street is trimmed, but the joined text ends in a blank after the house number. It
        // stays in the box until the save.
        QCOMPARE(s.e("TextNrPosesja")->text(), QStringLiteral("Polna 3 "));
        QVERIFY(s.maFokus("TextUwagiG"));
        QVERIFY(s.fx.messages.entries.isEmpty());
        // The save trims the trailing blank.
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT NrPosesja FROM PartiaG WHERE Partia = 5")).toString(),
                 QStringLiteral("Polna 3"));
    }

    // The herd number typed and another box of the frame clicked, the keys typed at once (in
    // their order, or before the click as a window manager holding it hands them): the look-up
    // fills the frame as the number is left, and the keys go into the box clicked, the focus
    // staying there; left by Tab, the focus goes on to the remarks (above).
    void aHerdSeatLookedUpOnAClickLeavesTheFocusInTheBoxClicked_data() {
        QTest::addColumn<bool>("wstrzymany");
        QTest::newRow("in their order") << false;
        QTest::newRow("the click held by the manager") << true;
    }
    // The lookup normally sends the focus to the remarks. After a click that would pull the clerk
    // out of the box she chose, so here the values must be filled in without moving the focus, and
    // before her next keys arrive.
    void aHerdSeatLookedUpOnAClickLeavesTheFocusInTheBoxClicked() {
        QFETCH(bool, wstrzymany);
        Srodowisko s;
        partia5Siedzib(s);
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "123456789-001"}, {"Wlasciciel", "Z rejestru"}});
        s.klik("ComDodajG");
        QLineEdit* nr = s.e("TextNrGospodarstwa");
        QVERIFY(DajFokus(nr, Qt::TabFocusReason));
        Osiadz();
        KlawiszePrzezOkno(KlawiszeTekstu(QStringLiteral("123456789-001")));
        Osiadz();
        QLineEdit* m = s.e("TextMiejscowoscPobr");
        // The held variant hands over the typed keys ahead of the click. They must still end up in
        // the clicked box and not be appended to the number.
        KlikIKlawisze(m, KlawiszeTekstu(QStringLiteral("Brzeg")), wstrzymany ? KolejnoscKliku::KlikWstrzymany : KolejnoscKliku::PoKolei);
        Osiadz();
        QCOMPARE(nr->text(), QStringLiteral("123456789-001"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Z rejestru"));
        // The register row has no locality. The typed text must survive whole, so the lookup may
        // not fill or clear this box after the keys.
        QCOMPARE(m->text(), QStringLiteral("Brzeg"));
        QVERIFY(s.maFokus("TextMiejscowoscPobr"));
        // Empty remarks show that no key strayed there on the way.
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagiG")->toPlainText(), QString());
    }

    // The sources are tried in order and the first one holding the number wins. Each number here
    // exists in one source, so finding it proves that the earlier ones were passed over without a
    // message.
    void lookupFallsBackToTheRegisterThenTheTuberculosisMonth() {
        Srodowisko s;
        partia5Siedzib(s);
        // The keeper's locality is included to show that the lookup leaves it out.
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "111111111-001"}, {"Wlasciciel", "Z rejestru"},
                                                              {"MiejscowoscPobr", "Ozorków"}, {"NrPosesja", "Lipowa 1"},
                                                              {"MiejscowoscPobr1", "Nie kopiować"}});
        const QString gruzlica = db::SciezkaMiesiaca(QStringLiteral("G"), QStringLiteral("1401"), Marzec);
        // The month file must exist with its tables beforehand, because the lookup does not create
        // it.
        QVERIFY(db::TworzBazeGr(gruzlica, {Marzec, QStringLiteral("1401"), QStringLiteral("MARZEC")}));
        db::OtworzBaze(gruzlica).insert(QStringLiteral("PartiaG"), {{"PartiaG", 1}, {"Partia", 1}, {"NrGospod", "222222222-001"},
                                                                   {"Wlasciciel", "Z gruźlicy"}, {"MiejscowoscPobr", "Parzęczew"},
                                                                   {"NrPosesja", "Leśna 4"}});
        s.fx.messages.clear();
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("111111111-001"));
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Z rejestru"));
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Ozorków"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QString());
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("222222222-001"));
        // A second lookup in the same frame replaces the values of the first, so the owner changes
        // from "Z rejestru" to "Z gruźlicy".
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Z gruźlicy"));
        QCOMPARE(s.e("TextNrPosesja")->text(), QStringLiteral("Leśna 4"));
        // Found nowhere: the typed values stay, nothing is shown.
        s.e("TextWlasciciel")->setText(QStringLiteral("Wpisany"));
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("333333333-001"));
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Wpisany"));
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // The two missing files are treated differently: leaving the number box creates the yearly
    // herd register, while the tuberculosis month is passed over and not created. Neither is
    // reported to the clerk.
    void aMissingHerdRegisterIsCreatedAndAMissingTuberculosisMonthSkipped() {
        Srodowisko s;
        partia5Siedzib(s);
        const QString stado = db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024);
        QVERIFY(!db::PlikIstnieje(stado));
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("123"));
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QVERIFY(db::PlikIstnieje(stado));
        QVERIFY(!db::PlikIstnieje(db::SciezkaMiesiaca(QStringLiteral("G"), QStringLiteral("1401"), Marzec)));
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    void aLookupErrorIsReported() {
        Srodowisko s;
        partia5Siedzib(s);
        // The file exists, so the source is not skipped, but its content is no database and
        // reading it fails. The number "123" is in neither earlier source, which is why the lookup
        // gets this far.
        s.fx.write(db::SciezkaMiesiaca(QStringLiteral("G"), QStringLiteral("1401"), Marzec), "to nie jest baza danych");
        s.klik("ComDodajG");
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("123"));
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.fx.messages.titles(), QStringList{"POBIERANIE DANYCH"});
        // Just the start of the text is compared; what follows the number is left open.
        QVERIFY(s.fx.messages.texts().first().startsWith(QStringLiteral("Błąd pobierania danych o siedzibie stada z modułu gruźlicy! 3343")));
    }

    // Opening a seat for editing arms a single skip. The first leaving of the number box keeps the
    // stored owner, the second looks the number up as usual. The owners "Zapisany" and "Z
    // rejestru" tell the two apart.
    void afterEditTheFirstLeavingDoesNotLookUp() {
        Srodowisko s;
        partia5Siedzib(s);
        Srodowisko::siedziba(g().BazaProgramu, 2, 5, "123456789-001", "Zapisany");
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "123456789-001"}, {"Wlasciciel", "Z rejestru"}});
        s.okno->przygotuj();
        s.klik("ComPoprawG");
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Zapisany"));
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Z rejestru"));
    }

    // Another window taking the focus (a message box, another program) is no leaving of the
    // herd-number box: it neither looks the number up nor uses up the edit's one skip.
    void switchingToAnotherWindowIsNoLeavingOfTheHerdNumber() {
        Srodowisko s;
        partia5Siedzib(s);
        Srodowisko::siedziba(g().BazaProgramu, 2, 5, "123456789-001", "Zapisany");
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "123456789-001"}, {"Wlasciciel", "Z rejestru"}});
        s.okno->przygotuj();
        s.klik("ComPoprawG");
        // The focus-out events are sent straight to the box with the reasons Qt gives when another
        // window or a popup takes over. Had either of them started a lookup or used up the skip,
        // the real leaving below would end with "Z rejestru".
        for (Qt::FocusReason powod : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent fe(QEvent::FocusOut, powod);
            QCoreApplication::sendEvent(s.e("TextNrGospodarstwa"), &fe);
        }
        Srodowisko::opusc(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Zapisany"));
    }

    // Mirroring runs one way, from the herd seat's address to the keeper's. Ticking copies what is
    // already there, later changes follow at once, and unticking stops the copying without
    // clearing what was copied.
    void theKeepersAddressMirrorsTheHerdSeatsWhileTicked() {
        Srodowisko s;
        partia5Siedzib(s);
        s.klik("ComDodajG");
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Łódź"));
        s.e("TextNrPosesja")->setText(QStringLiteral("Polna 1"));
        s.check("CheckWstawG")->setChecked(true);
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Łódź"));
        QCOMPARE(s.e("TextNrPosesja1")->text(), QStringLiteral("Polna 1"));
        QVERIFY(Dopisz(s.e("TextMiejscowoscPobr"), QStringLiteral("-Widzew")));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Łódź-Widzew"));
        s.check("CheckWstawG")->setChecked(false);
        s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Zgierz"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Łódź-Widzew"));
        // "&Dodaj" keeps the tick, and its emptying is mirrored.
        s.check("CheckWstawG")->setChecked(true);
        s.klik("ComAnulujFrNaPIW");
        s.klik("ComDodajG");
        // Adding keeps the tick, unlike editing, which lowers it.
        QVERIFY(s.check("CheckWstawG")->isChecked());
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QString());
    }

    // "&Pobierz" with the plan unticked shows the herd-seat register itself as the lookup of
    // "Ser", its own "&Pobierz" shown; its pick writes the four boxes and hides it, the focus
    // then on the remarks. Ticked, the plan is shown instead, the focus on the owner left empty.
    void pickFromTheRegisterOrThePlan() {
        Srodowisko s;
        partia5Siedzib(s);
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NRGOSPOD", "123456789-001"}, {"Wlasciciel", "Z rejestru"},
                                                             {"MiejscowoscPobr", QStringLiteral("Łódź")}, {"NrPosesja", "Polna 1"}});
        QStringList wywolania;
        // Stands in for the plan window and records the code it is called with, so the test can
        // tell whether and for whom the plan was opened.
        UstawPlanBadan([&](const QString& kod) { wywolania << QStringLiteral("plan ") + kod; });
        s.klik("ComDodajG");
        s.check("CheckPobierzPlan")->setChecked(false);
        bool pokazany = false, ukryty = false;
        // Has to be set up before the press: the register is modal, so the click on "ComPobGosp"
        // does not return until the register is closed. The checks inside store their results for
        // the test body to assert afterwards.
        gdyModalne([&](QWidget* r) {
            auto* pobierz = r->findChild<QPushButton*>(QStringLiteral("ComUzyj"));
            pokazany = r->objectName() == QLatin1String("FormGospodarstwo") && pobierz && pobierz->isVisible();
            if (pobierz) pobierz->click();
            ukryty = !r->isVisible();
        });
        s.klik("ComPobGosp");
        QVERIFY(pokazany);
        QVERIFY(ukryty);
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("123456789-001"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Z rejestru"));
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Łódź"));
        QCOMPARE(s.e("TextNrPosesja")->text(), QStringLiteral("Polna 1"));
        QVERIFY(s.maFokus("TextUwagiG"));
        QCOMPARE(s.fx.messages.texts(), QStringList());
        // The owner is emptied so that the focus has a reason to go there once the plan returns
        // without filling anything.
        s.e("TextWlasciciel")->clear();
        s.check("CheckPobierzPlan")->setChecked(true);
        s.klik("ComPobGosp");
        QVERIFY(s.maFokus("TextWlasciciel"));
        // A single entry: the first press, with the plan unticked, went to the register and did
        // not call the plan.
        QCOMPARE(wywolania, QStringList{"plan Ser"});
    }

    // The herd-seat frame opened by its key, a number typed and "Pobierz" pressed (its letter
    // from the number's box, or Space on it) with the plan unticked: the register comes up,
    // and closed by its "&Zamknij" without a pick the focus goes to the owner left empty,
    // shown, with no box on the way; the owner typed lands whole in it, the number kept, no
    // button pressed and no other box shown.
    void aLookupClosedWithoutAPickGivesTheFocusToTheOwner_data() {
        QTest::addColumn<bool>("litera");
        QTest::newRow("Alt+P in the number") << true;
        QTest::newRow("Space on Pobierz") << false;
    }
    // Walks the whole path by keyboard, as focus faults show up between the steps. Both ways of
    // pressing the button must end in the same state.
    void aLookupClosedWithoutAPickGivesTheFocusToTheOwner() {
        QFETCH(bool, litera);
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 5);
        s.otworz();
        NaWierzch(s.okno);
        QVERIFY(DajFokus(s.w("ComDodajG")));
        QTest::keyClick(s.w("ComDodajG"), Qt::Key_Space);
        QApplication::processEvents();
        QVERIFY(s.maFokus("TextNrGospodarstwa"));
        QTest::keyClicks(s.w("TextNrGospodarstwa"), QStringLiteral("123456789-001"));
        s.check("CheckPobierzPlan")->setChecked(false);
        QString rejestr;
        // Prepared ahead of the key press because the modal register takes over at that point. If
        // its close button is not found it is hidden instead, so the test goes on to its checks
        // rather than waiting in the register.
        gdyModalne([&](QWidget* r) {
            rejestr = r->objectName();
            if (auto* zamknij = r->findChild<QPushButton*>(QStringLiteral("ComLaborZamk"))) zamknij->click();
            else r->hide();
        });
        if (litera) {
            QTest::keyClick(s.w("TextNrGospodarstwa"), Qt::Key_P, Qt::AltModifier);
        } else {
            QVERIFY(DajFokus(s.w("ComPobGosp")));
            QTest::keyClick(s.w("ComPobGosp"), Qt::Key_Space);
        }
        // The register may come up after the key event has returned, so its name is waited for
        // instead of being compared at once.
        QTRY_COMPARE(rejestr, QStringLiteral("FormGospodarstwo"));
        QApplication::processEvents();
        QCOMPARE(s.fx.messages.texts(), QStringList());
        QTRY_VERIFY(s.maFokus("TextWlasciciel"));
        // the window active again, as the window system makes it once the register is gone
        NaWierzch(s.okno);
        QCOMPARE(QApplication::focusWidget(), s.w("TextWlasciciel"));
        QVERIFY(FokusNaObrazie(s.w("TextWlasciciel")));
        // The keys go to whatever holds the focus, not to the owner box by name. A stray focus
        // would then put the text elsewhere and fail the comparison below.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kowalski Jan"));
        QApplication::processEvents();
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Kowalski Jan"));
        QCOMPARE(s.fx.messages.texts(), QStringList());
        QVERIFY(s.w("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("123456789-001"));
    }

    void thePlanOptionIsLoadedFromTheParameters() {
        Srodowisko s;
        s.otworz();
        QVERIFY(!s.check("CheckPobierzPlan")->isChecked());
        // The first opening adds the parameter row itself when it is missing, which is why the
        // update below finds a row to change.
        QCOMPARE(Srodowisko::ile(g().BazaStale, "PARAMETRY", "KLUCZ = 'PobPlan'"), 1);  // added switched off
        g().BazaStale.exec(QStringLiteral("UPDATE PARAMETRY SET PARAM3 = 1 WHERE KLUCZ = 'PobPlan'"));
        // The tick is read from the parameters on opening, so the changed value shows after
        // opening again.
        s.otworz();
        QVERIFY(s.check("CheckPobierzPlan")->isChecked());
    }

    void choosingAStatusMovesToTheSave() {
        // District 3012 is one where the status combo is shown; in 1401 it is hidden.
        Srodowisko s(QStringLiteral("3012"));
        partia5Siedzib(s);
        s.klik("ComDodajG");
        s.combo("ComboStatus")->setCurrentIndex(2);
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        Q_EMIT s.combo("ComboStatus")->activated(2);
        QVERIFY(s.maFokus("ComZapiszFrNaPIW"));
    }

    // Uses three seats: 2 without samples, 3 with samples and results, and 1 in batch 4 as a
    // control that must come through both deletions untouched.
    void deletingAHerdSeatAsksAndTakesItsSamplesAndResults() {
        Srodowisko s;
        partia5Siedzib(s);
        const auto& b = g().BazaProgramu;
        Srodowisko::siedziba(b, 2, 5, "222222222-001");
        Srodowisko::siedziba(b, 3, 5, "333333333-001");
        Srodowisko::probka(b, 3, 1, "PL001");
        Srodowisko::probka(b, 3, 2, "PL002");
        Srodowisko::probka(b, 1, 1, "PL900");  // batch 4's herd seat keeps its own
        for (const QString& t : TabeleWynikow()) {
            // In the result tables the column named Partia holds the herd seat's id, not the batch
            // number. The conditions "Partia = 3" and "Partia = 1" further down therefore mean
            // seats 3 and 1.
            Srodowisko::wynik(b, t, 3, 1);
            Srodowisko::wynik(b, t, 1, 1);
        }
        s.okno->przygotuj();
        auto* siedziby = s.zrodlo("DataPartiaG");
        siedziby->ustawPozycje(siedziby->znajdz("PartiaG", 2));
        // The first round declines, which must leave both seats of batch 5 in place; the same seat
        // is then deleted with a yes.
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComUsunG");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy na pewno usunąć siedzibę stada: 222222222-001 z partii: 5"});
        QCOMPARE(s.fx.messages.entries[0].box.title, QStringLiteral("USUWANIE!"));
        QCOMPARE(s.fx.messages.entries[0].box.icon, msg::Icon::Question);
        // The default is "no", so a careless Enter deletes nothing.
        QCOMPARE(s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(Srodowisko::ile(b, "PartiaG", "Partia = 5"), 2);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsunG");
        QCOMPARE(Srodowisko::ile(b, "PartiaG", "Partia = 5"), 1);
        QCOMPARE(s.zrodlo("DataPartiaG")->ile(), 1);

        // Clears the two earlier questions so that the next comparison sees the wording for a seat
        // with samples alone. Seat 3 is the one row left in the batch and thus the current one.
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsunG");
        // A seat with samples brings one question with a different text, in place of the plain one
        // and not in addition to it.
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Siedziba stada: 333333333-001 posiada przypisane próbki!\nCzy na pewno usunąć partię wraz z próbkami?"});
        QCOMPARE(Srodowisko::ile(b, "PartiaG", "Partia = 5"), 0);
        QCOMPARE(Srodowisko::ile(b, "Badanie", "PartiaG = 3"), 0);
        for (const QString& t : TabeleWynikow()) {
            // The results of seat 3 go from every result table along with its samples, while the
            // row of seat 1 remains in each.
            QCOMPARE(Srodowisko::ile(b, t, "Partia = 3"), 0);
            QCOMPARE(Srodowisko::ile(b, t, "Partia = 1"), 1);
        }
        // The sample left is PL900 of seat 1 in batch 4.
        QCOMPARE(Srodowisko::ile(b, "Badanie"), 1);
        QCOMPARE(Srodowisko::ile(b, "Partia", "Partia = 5"), 1);  // the batch stays
    }
};

TAVREL_TEST(PartiaSiedzibyTest)
#include "test_partia_siedziby.moc"
