/*
 * Works the laboratory window through its buttons and boxes, then checks the LABORATORIUM table,
 * the entry frame and the recorded messages. A test creates the Slowniki fixture first and puts in
 * any starting rows, then opens and shows FormLabor, which reads them. Answers to questions are
 * queued before the click that raises them. The cases run from adding to an empty list, through
 * numbering, duplicate names, correction and deletion, to a save that collides with another
 * workstation's.
 */
#include "dictionaries/FormLabor.h"
#include "dict_fixture.h"
#include "support/testmain.h"
#include "support/kontrolki.h"

#include <QGroupBox>
#include <QPlainTextEdit>

using namespace tavrel;
using namespace tavrel::test;

class LaborTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no row to act on, deleting and correcting together give one beep and no message. The
    // frame then opened for a new laboratory gets number 1 and is filled with values too long or
    // padded with blanks, to show how each field is trimmed or cut.
    void emptyListThenAdd() {
        Slowniki s;
        FormLabor w;
        w.otworz();
        w.show();
        klik(&w, "ComLaborKas");
        klik(&w, "ComLaborKor");
        QCOMPARE(s.komunikaty().beeps, 1);
        QVERIFY(s.komunikaty().entries.isEmpty());
        klik(&w, "ComLaborDod");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameLabor")->title(), QString("NOWE LABORATORIUM"));
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextID")->text(), QString("1"));
        QVERIFY(!kontrolka(&w, "DataLabor")->isEnabled());
        wpisz(&w, "TextNazwa", " ZHW Radom");
        wpisz(&w, "TextMiasto", " " + QString(60, 'r') + " ");
        wpisz(&w, "TextAdres", "  " + QString(60, 'a'));
        wpisz(&w, "TextMail", QString(40, 'm'));
        wpisz(&w, "TextTelefon", " 48 1 ");
        kontrolka<QPlainTextEdit>(&w, "TextUwagi")->setPlainText(" u ");
        // The box has an input mask, so the digits are typed with the focus in it; 26600 comes
        // back from the table as 26-600.
        QVERIFY(WpiszZFokusem(kontrolka<QLineEdit>(&w, "MEBKodPoczt"), "26600"));
        klik(&w, "ComLaborZap");
        QVERIFY(s.komunikaty().entries.isEmpty());
        const sql::Row r = *s.stale().first("SELECT * FROM LABORATORIUM");
        QCOMPARE(r.text("IDLabor"), QString("1"));
        QCOMPARE(r.text("Nazwa"), QString(" ZHW Radom"));
        // The locality is stored without its blanks, so all 50 characters are letters. The street
        // keeps its two leading blanks within the 50, which leaves 48 letters.
        QCOMPARE(r.text("Miasto"), QString(50, 'r'));
        QCOMPARE(r.text("Ulica"), "  " + QString(48, 'a'));
        QCOMPARE(r.text("Email"), QString(30, 'm'));
        QCOMPARE(r.text("Telefon"), QString("48 1"));
        QCOMPARE(r.text("Uwagi"), QString("u"));
        QCOMPARE(r.text("KodPocztowy"), QString("26-600"));
        QVERIFY(kontrolka(&w, "ComLaborZamk")->isEnabled());
    }

    // Follows one register through its life: a new number, a refused duplicate, a correction and
    // the deletion of every row. The steps build on each other, so the counts of 2, 3 and 0 depend
    // on their order.
    void numbersNamesAndDeletion() {
        Slowniki s;
        s.dodaj("LABORATORIUM", {{"IDLabor", 7}, {"Nazwa", "ZHW Kraków"}, {"Miasto", "Kraków"}});
        s.dodaj("LABORATORIUM", {{"IDLabor", 2}, {"Nazwa", "PIWet"}, {"Miasto", "Puławy"}, {"KodPocztowy", "24-100"}});
        FormLabor w;
        w.otworz();
        w.show();
        klik(&w, "ComLaborDod");
        // The next number is the highest plus one, 7 + 1 = 8, although 7 was entered before 2 and
        // the numbers between them are free.
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextID")->text(), QString("8"));
        QCOMPARE(w.lista().tekst("IDLabor"), QString("7"));
        wpisz(&w, "TextNazwa", "zhw kraków");
        klik(&w, "ComLaborZap");
        // Names are compared without regard to case, so "zhw kraków" meets the stored "ZHW
        // Kraków". The frame stays open, and the next lines just type another name and save again.
        QCOMPARE(s.komunikaty().texts(), QStringList{"Laboratorium: zhw kraków już istnieje. Popraw!"});
        QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
        QCOMPARE(s.ile("LABORATORIUM"), 2);
        wpisz(&w, "TextNazwa", "Puławy");  // another laboratory's locality is a name like any other
        klik(&w, "ComLaborZap");
        QCOMPARE(s.ile("LABORATORIUM"), 3);
        // Correcting with the name unchanged stores the other fields.
        w.lista().ustawPozycje(0);
        klik(&w, "ComLaborKor");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameLabor")->title(), QString("KOREKTA LABORATORIUM"));
        // Position 0 holds number 2, entered second: the list now runs by number, not by the order
        // of entry.
        QCOMPARE(kontrolka<QLineEdit>(&w, "MEBKodPoczt")->text(), QString("24-100"));
        wpisz(&w, "TextMail", "lab@piwet.pl");
        klik(&w, "ComLaborZap");
        QCOMPARE(s.stale().scalar("SELECT Email FROM LABORATORIUM WHERE IDLabor = 2").toString(), QString("lab@piwet.pl"));
        QCOMPARE(s.ile("LABORATORIUM"), 3);
        s.komunikaty().clear();
        s.komunikaty().answer(msg::Answer::No);
        klik(&w, "ComLaborKas");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Czy na pewno usunąć zaznaczone Laboratorium?"});
        QCOMPARE(s.komunikaty().entries.first().box.icon, msg::Icon::Question);
        QCOMPARE(s.ile("LABORATORIUM"), 3);
        // One row goes with each confirmed press. The answer is queued anew every time, and the
        // list has to stand on a remaining row after each deletion for the next press to find one.
        for (int i = 0; i < 3; ++i) {
            s.komunikaty().answer(msg::Answer::Yes);
            klik(&w, "ComLaborKas");
        }
        QCOMPARE(s.ile("LABORATORIUM"), 0);
        QVERIFY(w.lista().pusta());
    }

    // A laboratory open in "Korekta" here while another workstation saves it: the save here is
    // refused with the stored values named; Tak at the box repeats this window's own save
    // (its Zapisz is ComLaborZap), writing what was typed; Nie leaves the frame and the typing.
    void aCorrectionSavedMeanwhileIsRefusedThenSavedOverOnTak_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    // The clash is produced in one process, and the data row decides which answer is given at the
    // box.
    void aCorrectionSavedMeanwhileIsRefusedThenSavedOverOnTak() {
        QFETCH(bool, tak);
        Slowniki s;
        s.dodaj("LABORATORIUM", {{"IDLabor", 2}, {"Nazwa", "PIWet"}, {"Miasto", "Puławy"}});
        FormLabor w;
        w.otworz();
        w.show();
        klik(&w, "ComLaborKor");
        // A second connection to the same file acts as the other workstation. It must write after
        // "Korekta" has opened, since the save compares the stored row with the one the frame was
        // opened on.
        const sql::Database a = sql::Database::open(s.stale().path());
        a.exec("UPDATE LABORATORIUM SET Email = 'a@piwet.pl'");
        wpisz(&w, "TextMail", "b@piwet.pl");
        s.komunikaty().answer(tak ? msg::Answer::Yes : msg::Answer::No);
        klik(&w, "ComLaborZap");
        // One box even after Tak: the repeated save goes through without asking again.
        QCOMPARE(s.komunikaty().entries.size(), 1);
        const msg::Box b = s.komunikaty().entries[0].box;
        QVERIFY(b.text.startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        QVERIFY(b.text.contains("zapisano „a@piwet.pl”, wpisano „b@piwet.pl”"));
        QCOMPARE(b.buttons, msg::Buttons::YesNo);
        QCOMPARE(s.stale().scalar("SELECT Email FROM LABORATORIUM").toString(), QString(tak ? "b@piwet.pl" : "a@piwet.pl"));
        // The frame closes only when the save succeeded; after Nie it stays, still holding the
        // typed address.
        QCOMPARE(kontrolka(&w, "FrameLabor")->isVisible(), !tak);
        if (!tak) QCOMPARE(kontrolka<QLineEdit>(&w, "TextMail")->text(), QString("b@piwet.pl"));
        QCOMPARE(s.ile("LABORATORIUM"), 1);
    }
};

TAVREL_TEST(LaborTest)

#include "test_dict_labor.moc"
