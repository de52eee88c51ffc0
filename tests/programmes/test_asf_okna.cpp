// The ASF farm windows driven through their controls with the message boxes answered:
// the batch window's opening, frames and states, the batch, farm and sample saves and
// their refusals as the operator sees them, the material lines, the sampling mode, the
// one-building shortcut, the duplicate, both lookup sources, the deletes, the search over
// month files the test writes, the regional rules, the map, and the sample window's limit,
// numbering, next-sample chain and read-and-save cycle; the protocol rendered to PDF.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/report/report.h"
#include "programmes/asf/protokol_asf14.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/rozmiar_okna.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_asf_wspolne.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The sample frame with a valid pig.
void wypelnijProbke(Asf& s, const QString& kod) {
    // The caller opens the sample frame beforehand and presses Save afterwards. Only the bar code
    // varies between callers; the sex, the age 6 and its unit are fixed here, and the chain test
    // counts on finding that 6 again in the next sample.
    s.probki->findChild<QLineEdit*>(QStringLiteral("TextKodKreskowy"))->setText(kod);
    s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Locha"));
    s.p<QLineEdit>("TextWiek")->setText(QStringLiteral("6"));
    s.p<QComboBox>("ComboWiek")->setEditText(QStringLiteral("m-c"));
}

}  // namespace

// QTest runs each private slot as a test, and a slot named with _data supplies its rows. A test
// builds its own Asf before it touches the databases in g(), writes rows, and then opens the
// window, so the lists are read with those rows in place. Answers to message boxes are queued
// before the click that raises them, because the click runs the whole handler before it returns.
// Checks then go to the controls, the recorded messages and the tables.
class AsfOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list: the row is marked and in view
    // while the frame is open and again after Escape closes it, however far the list was
    // scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(); }
    // One body serves each list that can be corrected: the data row names the button, the grid,
    // the frame and the screen size, and the shared helper does the scrolling and checking.
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        // Declared ahead of the fixture, so the screen size is set before a window opens, and
        // reverse destruction keeps it in force until the fixture is gone.
        const Pulpit pulpit(ekran);
        Asf s;
        for (int nr = 1; nr <= 40; ++nr) Asf::partia(g().BazaProgramu, nr);
        // All forty farms hang under batch 40, the highest number and so the batch that is current
        // on opening. Under a lower batch the farm list would start empty and there would be no
        // row to correct. Farm 7, for example, gets the herd number 100000007-001.
        for (int nr = 1; nr <= 40; ++nr) Asf::ferma(g().BazaProgramu, nr, 40, QStringLiteral("%1-001").arg(100000000 + nr));
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    // Opening puts the highest batch number first and makes it current, and the farm list, its
    // caption and the header labels follow that row.
    void openingShowsTheNewestBatchAndItsFarms() {
        Asf s;
        Asf::partia(g().BazaProgramu, 3);
        Asf::partia(g().BazaProgramu, 12);
        for (int i = 1; i <= 3; ++i) Asf::ferma(g().BazaProgramu, i, 12, QStringLiteral("PL0%1").arg(i));
        s.otworz();
        // The order has to come from comparing numbers: sorted as text in descending order, 3
        // would stand before 12.
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "3"}));
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 12               ILOŚĆ STAD: 3"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("12"));
        QCOMPARE(s.c<QLabel>("LabData")->text(), QStringLiteral("15.03.2024"));
        // The button starts out hidden. In regionalRulesOfTheWindows a double click brings it out
        // for one district code and not for another.
        QVERIFY(s.c<QPushButton>("ComCelabT")->isHidden());
        // three clicks on one header: ascending, descending, ascending
        s.sortujKlikami("DBGridPartia", 0, {{"3", "12"}, {"12", "3"}, {"3", "12"}});
    }

    // With no batch in the month there is no current farm, so the sample button and the farm
    // correction must both do nothing at all, not even show a box.
    void anEmptyMonthOpensNothingOnSamples() {
        Asf s;
        s.otworz();
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
        s.klik("ComEdytuj");
        s.klik("ComPoprawG");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        // The messages are not cleared between the two clicks, so this one check covers both
        // buttons.
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // The proposed number is one above the highest: batches 1, 2 and 7 give 8, not the gap at 3
    // and not the count plus one.
    void aNewBatchTakesNothingFromTheLastAndSavesUnderTheNextNumber() {
        Asf s;
        // The stored batches carry a clinic and a source of samples on purpose. Were they blank,
        // the empty boxes checked below would not prove that a new batch copies nothing.
        for (int nr : {1, 2, 7})
            Asf::partia(g().BazaProgramu, nr, MarzecAsf, {{"LECZNICA", "Vet"}, {"PobranoOd", "zabitych"}});
        s.otworz();
        s.klik("ComDodajPr");
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
        QCOMPARE(s.combo("ComboOznaczenie")->currentText(), QStringLiteral("ASF"));
        QCOMPARE(s.combo("ComboKodKraju")->currentText(), QStringLiteral("PL"));
        QCOMPARE(s.e("TextPowiat")->text(), QStringLiteral("1401"));
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("15.03.2024"));
        QCOMPARE(s.combo("ComboPobranoOd")->currentText(), QString());
        QCOMPARE(s.combo("ComboLecznica")->currentText(), QString());
        // the window's buttons are off while the frame is open, the date label greyed
        QVERIFY(!s.c<QPushButton>("ComZamk")->isEnabled());
        // The list is locked together with the buttons, so the current batch cannot change
        // underneath the open frame.
        QVERIFY(!s.c<QTableView>("DBGridPartia")->isEnabled());
        QVERIFY(!s.c<QLabel>("LabData")->isEnabled());
        // a "|" in the remarks: the warning, the frame still open, nothing written
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("a|b"));
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!"});
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        // Still the three batches written at the start: the refusal comes before the insert.
        QCOMPARE(Asf::ile(g().BazaProgramu, "Partia"), 3);
        // a number above the column's range is refused before anything is written
        s.fx.messages.clear();
        // The remark is made valid first, which leaves the number as the only thing to refuse.
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("pilne"));
        s.e("TextNrPartii")->setText(QStringLiteral("40000"));
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nieprawidłowy numer partii. Popraw!"});
        QCOMPARE(s.fokus(), s.e("TextNrPartii"));
        // another workstation saved 8 meanwhile: this one becomes 9, without a word
        s.fx.messages.clear();
        s.e("TextNrPartii")->setText(QStringLiteral("8"));
        // The row goes straight into the table while the frame is open, so the window's own list
        // knows nothing of it. The save therefore has to look at the table again: with 1, 2, 7 and
        // 8 taken, the next number is 9.
        Asf::partia(g().BazaProgramu, 8);
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        // After the save the list is read again, and the new batch is both its first row and the
        // current one, as the label below shows.
        QCOMPARE(s.kolumna("DBGridPartia", 0).first(), QStringLiteral("9"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("9"));
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 9"));
        QCOMPARE(r->text("Uwagi"), QStringLiteral("pilne"));
        // An empty text and a NULL both pass here, because a null value converts to an empty
        // string. What matters is that the clinic of the earlier batches did not come along.
        QVERIFY(r->value("LECZNICA").toString().isEmpty());
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
    }

    void correctingABatchLocksItsNumberAndDistrict() {
        Asf s;
        Asf::partia(g().BazaProgramu, 4, MarzecAsf,
                    {{"MaterialPobrany2A", "węzły chłonne"}, {"MaterialPobrany2B", "nerkowe"}, {"LiczbaAnalizPCR", 3}});
        s.otworz();
        s.klik("ComPopraw");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        // Farms refer to their batch by its number, so a number changed during a correction would
        // leave them attached to nothing. That is what the disabled box prevents.
        QVERIFY(!s.e("TextNrPartii")->isEnabled());
        QVERIFY(!s.e("TextPowiat")->isEnabled());
        QCOMPARE(s.c<QLabel>("LabelNazPowiat")->text(), QStringLiteral("Powiatowy Inspektorat Weterynarii, 90-001 Łódź, Polna 1"));
        QCOMPARE(s.combo("ComboMaterialPobrany2B")->currentText(), QStringLiteral("nerkowe"));
        QCOMPARE(s.e("TextLiczbaAnalizPCR")->text(), QStringLiteral("3"));
        // the material of a line sets its details; the other lines stay
        s.combo("ComboMaterialPobrany1A")->setCurrentText(QStringLiteral("surowica krwi"));
        QVERIFY(s.combo("ComboMaterialPobrany1B")->isHidden());
        QVERIFY(s.combo("ComboMaterialPobrany1C")->isHidden());
        s.combo("ComboMaterialPobrany3A")->setCurrentText(QStringLiteral("narządy wewnętrzne"));
        // the five organs after the empty entry that empties the detail again
        QCOMPARE(s.combo("ComboMaterialPobrany3B")->count(), 6);
        QCOMPARE(s.combo("ComboMaterialPobrany3B")->itemText(0), QString());
        // Internal organs fill only the first detail box; the second is left without a single
        // entry.
        QCOMPARE(s.combo("ComboMaterialPobrany3C")->count(), 0);
        QCOMPARE(s.combo("ComboMaterialPobrany2B")->currentText(), QStringLiteral("nerkowe"));
        s.combo("ComboMaterialPobrany1A")->setCurrentText(QString());
        QVERIFY(!s.combo("ComboMaterialPobrany1B")->isHidden());
        // "Tak" without the zone is refused; with it the save goes through
        s.combo("ComboObszarZagrozeniaTN")->setCurrentText(QStringLiteral("Tak"));
        // The zone box is still empty at this point, so this press is refused and puts the focus
        // on it. The frame stays open, which lets the second press save the same edits.
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wybierz obszar zagrożenia!"});
        QCOMPARE(s.fokus(), static_cast<QWidget*>(s.combo("ComboStrefaProgramu")));
        s.combo("ComboStrefaProgramu")->setCurrentText(QStringLiteral("obszar objęty ograniczeniami I (niebieski)"));
        s.klik("ComZapiszFr");
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(r->text("MaterialPobrany3A"), QStringLiteral("narządy wewnętrzne"));
        QCOMPARE(r->text("StrefaProgramu"), QStringLiteral("obszar objęty ograniczeniami I (niebieski)"));
        // The correction leaves the batch under its old number.
        QCOMPARE(r->value("Partia").toInt(), 4);
        // "&Anuluj" unticks the automatic sample edit
        s.klik("ComPopraw");
        s.c<QCheckBox>("CheckNast")->setChecked(true);
        s.klik("ComAnulujFr");
        QVERIFY(!s.c<QCheckBox>("CheckNast")->isChecked());
    }

    // The steps build on one another: the first farm is saved as number 1, a second is begun and
    // cancelled, and the duplicate is then taken from the first. Changing an early value such as
    // the building number or the herd number shifts what the later refusals and counts expect.
    void aFarmIsEnteredWithItsModeShortcutAndRegisterRow() {
        Asf s;
        Asf::partia(g().BazaProgramu, 5);
        s.otworz();
        s.klik("ComDodajG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        QVERIFY(s.c<QRadioButton>("OptionBrak")->isChecked());
        // Numbering starts at 1 in a month without farms. The duplicate below gets 2, since the
        // entry cancelled in between uses up no number.
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("1"));
        wypelnijFermeAsf(s, QStringLiteral("123456789-001"), QStringLiteral("1"));
        // the sampling mode by the herd's size; "Brak" empties the number
        s.c<QRadioButton>("OptionIntensywne")->setChecked(true);
        // The herd is the same as in the normal mode below, which asks for 23, so the difference
        // between 36 and 23 comes from the mode alone.
        QCOMPARE(s.e("TextDoPobrania")->text(), QStringLiteral("36"));
        s.c<QRadioButton>("OptionBrak")->setChecked(true);
        QCOMPARE(s.e("TextDoPobrania")->text(), QString());
        s.c<QRadioButton>("OptionNormalne")->setChecked(true);
        QCOMPARE(s.e("TextDoPobrania")->text(), QStringLiteral("23"));
        // a herd's count changed leaves the number; the chosen mode clicked again, by the mouse
        // or by Space, works it out from the count as it stands
        auto* normalne = s.c<QRadioButton>("OptionNormalne");
        s.e("TextOgolem")->setText(QStringLiteral("51"));
        // Changing the herd count does not recalculate by itself, so a number the operator typed
        // by hand is not overwritten behind their back. The price is that the mode has to be
        // chosen again: 51 pigs then give 25, and 26 give 23.
        QCOMPARE(s.e("TextDoPobrania")->text(), QStringLiteral("23"));
        // A click on a radio button that is already checked emits clicked but not toggled, so the
        // calculation must hang on the click. The point near the left edge at half height lands on
        // the round mark.
        QTest::mouseClick(normalne, Qt::LeftButton, {}, QPoint(8, normalne->height() / 2));
        QCOMPARE(s.e("TextDoPobrania")->text(), QStringLiteral("25"));
        s.e("TextOgolem")->setText(QStringLiteral("26"));
        // Space only reaches the button that has the focus. The keyboard must do the same as the
        // mouse, and the button must stay checked, since a group keeps its chosen button when it
        // is pressed again.
        normalne->setFocus(Qt::TabFocusReason);
        QTest::keyClick(normalne, Qt::Key_Space);
        QVERIFY(normalne->isChecked());
        QCOMPARE(s.e("TextDoPobrania")->text(), QStringLiteral("23"));
        // the categories do not sum up to the building: refused, the focus on the fatteners
        s.e("TextTucznikow")->setText(QStringLiteral("4"));
        // Only the number of fatteners was changed, to 4, so the categories no longer add up to
        // the pigs in the building. Putting 10 back is enough for the next save to pass.
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QVERIFY(s.fx.messages.texts().first().startsWith("'Liczba świń w badanym budynku' nie może być różna"));
        QCOMPARE(s.fokus(), s.e("TextTucznikow"));
        s.e("TextTucznikow")->setText(QStringLiteral("10"));
        s.c<QCheckBox>("CheckZalacznikDoWzoru")->setChecked(true);
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM PartiaG"));
        // The mode is stored as a word beside the number it produced, so both can be shown again
        // later.
        QCOMPARE(r->text("Probkobranie"), QStringLiteral("Normalne"));
        QCOMPARE(r->value("DoPobrania").toInt(), 23);
        QCOMPARE(r->text("ZalacznikDoWzoru"), QStringLiteral("Tak"));
        // Saving a farm also writes its herd seat to the register, a table in the other database.
        // The same count after the duplicate shows that a known herd number adds no second row.
        QCOMPARE(Asf::ile(g().BazaStale, "Gospodarstwo"), 1);
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 5               ILOŚĆ STAD: 1"));

        // the one-building shortcut when the box is left
        s.klik("ComDodajG");
        s.e("TextOgolem")->setText(QStringLiteral("40"));
        s.e("TextBudynkow")->setText(QStringLiteral("1"));
        // Filling the box is not enough; leaving it triggers the shortcut. With one building
        // declared, the whole herd of 40 must stand in it, so the building number becomes 1 and
        // its count 40.
        Asf::wyjdz(s.e("TextBudynkow"));
        QCOMPARE(s.e("TextBudynekNr")->text(), QStringLiteral("1"));
        QCOMPARE(s.e("TextWBudynku")->text(), QStringLiteral("40"));
        // Cancelled, so this half-filled farm is not stored and the first farm remains the one to
        // duplicate.
        s.klik("ComAnulujFrNaPIW");

        // duplicate: a new number, the same herd seat, no building, mode "Brak"
        s.klik("ComDuplikujG");
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("2"));
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("123456789-001"));
        // The building is left blank because it is what must differ from the copied farm, and the
        // focus waits there for it.
        QCOMPARE(s.e("TextBudynekNr")->text(), QString());
        QVERIFY(s.c<QRadioButton>("OptionBrak")->isChecked());
        QCOMPARE(s.fokus(), s.e("TextBudynekNr"));
        // the same building again is refused
        s.e("TextBudynekNr")->setText(QStringLiteral("1"));
        // The building's count and the fatteners agree at 10, so the sum check is satisfied and
        // the refusal can only be about the repeated building 1.
        s.e("TextWBudynku")->setText(QStringLiteral("10"));
        s.e("TextTucznikow")->setText(QStringLiteral("10"));
        s.fx.messages.clear();
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        QCOMPARE(s.fokus(), s.e("TextBudynekNr"));
        // With building 2 the same herd number is accepted: a farm row is told apart by herd
        // number and building together.
        s.e("TextBudynekNr")->setText(QStringLiteral("2"));
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(Asf::ile(g().BazaProgramu, "PartiaG"), 2);
        QCOMPARE(Asf::ile(g().BazaStale, "Gospodarstwo"), 1);
    }

    // The herd database for the district and year is asked first, the local register only if the
    // number is not there, and when both fail the frame keeps what it has. The three herd numbers
    // below take one of these ways each.
    void theHerdNumberIsLookedUpInTheRegisterThenTheLocalRegister() {
        Asf s;
        Asf::partia(g().BazaProgramu, 5);
        // The year's herd database does not exist in a fresh fixture, so it has to be created
        // before it can be opened and given a row.
        QVERIFY(db::ComTworzBazeStado({MarzecAsf, QStringLiteral("1401"), db::MiesiacWielkimi(3)}));
        const sql::Database stado = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024));
        stado.insert(QStringLiteral("SWINIE"), {{"NR_STADA", "PL111"}, {"NAZWISKOLUBNAZWA", "Nowak"},
                                                {"MIEJSCOWOSC", "Borki"}, {"ULICA", "Leśna"}, {"POSESJA", "3"}});
        // PL111 stands in both sources under different owners, so the owner shown reveals which
        // source was used.
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "PL111"}, {"Wlasciciel", "Inny"}});
        // a local row without owner, locality or street reads as empty, no error box
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "PL222"}, {"Gmina", "Zgierz"}});
        s.otworz();
        s.klik("ComDodajG");
        s.c<QCheckBox>("CheckWstawG")->setChecked(true);
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("pl111"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        // The number was typed in small letters; it is turned into capitals, the form in which
        // both sources store it.
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("PL111"));
        // The expected text ends with a blank, and so does the address on the next line. The
        // comparison is exact, so trimming the joined parts would break it.
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Nowak "));
        QCOMPARE(s.e("TextNrPosesja")->text(), QStringLiteral("Leśna 3 "));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Borki"));  // the keeper's address follows
        QCOMPARE(s.fokus(), s.e("TextOgolem"));
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL222"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QVERIFY(s.fx.messages.entries.isEmpty());
        // The owner from the previous lookup must be wiped although the new row has none.
        // Otherwise the owner of PL111 would stay in the frame under the number PL222.
        QCOMPARE(s.e("TextWlasciciel")->text(), QString());
        QCOMPARE(s.e("TextGmina")->text(), QStringLiteral("Zgierz"));
        // found nowhere: nothing changes
        s.e("TextGmina")->setText(QStringLiteral("x"));
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL999"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextGmina")->text(), QStringLiteral("x"));
        s.klik("ComAnulujFrNaPIW");
        // the edit's first leave keeps the stored values
        Asf::ferma(g().BazaProgramu, 1, 5, QStringLiteral("PL111"), {{"Wlasciciel", "Zapisany"}});
        // The farm was inserted behind the window's back, so the list has to be read again before
        // the correction can find a current row.
        s.okno->OdswiezStada();
        s.klik("ComPoprawG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA SIEDZIBY STADA"));
        Asf::wyjdz(s.e("TextNrGospodarstwa"));
        // The herd database still holds another owner for PL111. Had the lookup run on this first
        // leave, it would have replaced the stored name merely because the operator tabbed through
        // the box.
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Zapisany"));
    }

    // Deleting a batch asks about the batch first and then about each of its farms, with a
    // different question for a farm that has samples. The batch itself goes only when no farm of
    // it is left.
    void deletesAskAndNoKeepsEverything() {
        Asf s;
        Asf::partia(g().BazaProgramu, 3);
        Asf::partia(g().BazaProgramu, 5);
        Asf::ferma(g().BazaProgramu, 1, 5, QStringLiteral("A"));
        Asf::ferma(g().BazaProgramu, 2, 5, QStringLiteral("B"));
        // Only farm A gets a sample, so the two farms raise different questions.
        Asf::probka(g().BazaProgramu, 1, 1, 1, QStringLiteral("K1"));
        s.otworz();
        // No to the batch: nothing asked about the farms, nothing gone
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczoną partię?"});
        QCOMPARE(Asf::ile(g().BazaProgramu, "PartiaG"), 2);
        // Yes, then No for the farm with samples and Yes for the other: the batch stays
        s.fx.messages.clear();
        // The answers are used up in order: Yes for the batch, No for farm A, Yes for farm B.
        for (auto a : {msg::Answer::Yes, msg::Answer::No, msg::Answer::Yes}) s.fx.messages.answer(a);
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.texts(),
                 (QStringList{"Czy na pewno usunąć zaznaczoną partię?",
                              "Gospodarstwo: A posiada przypisane próbki!\nCzy na pewno usunąć partię wraz z próbkami?",
                              "Czy na pewno usunąć gospodarstwo: B z partii: 5"}));
        QCOMPARE(Asf::ile(g().BazaProgramu, "PartiaG"), 1);
        // Farm A was kept, so batch 5 has to stay as well; without it the farm and its sample
        // would belong to no batch.
        QCOMPARE(Asf::ile(g().BazaProgramu, "Partia"), 2);
        // Yes to both: the last farm, its samples and the batch go
        s.fx.messages.clear();
        // Two answers are enough now, because farm B has already gone and only the batch and farm
        // A are asked about.
        for (auto a : {msg::Answer::Yes, msg::Answer::Yes}) s.fx.messages.answer(a);
        s.klik("ComUsun");
        QCOMPARE(Asf::ile(g().BazaProgramu, "Partia"), 1);
        // The sample goes with its farm, so no row is left pointing at a farm that no longer
        // exists.
        QCOMPARE(Asf::ile(g().BazaProgramu, "Badanie"), 0);
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList{"3"});
    }

    void theSearchFindsByBarCodeAndByHerdNumberOverTheMonths() {
        Asf s;
        // Each month has its own database, so January's rows are written apart from March's. Both
        // months hold a farm with the herd number PL555 and a bar code beginning with XY, which
        // gives each search a hit in either month.
        const sql::Database styczen = s.miesiac(1);
        Asf::partia(styczen, 2, QDate(2024, 1, 10));
        Asf::ferma(styczen, 20, 2, QStringLiteral("PL555"));
        Asf::probka(styczen, 20, 1, 1, QStringLiteral("XY0000001"));
        Asf::partia(g().BazaProgramu, 6);
        Asf::ferma(g().BazaProgramu, 60, 6, QStringLiteral("PL555"), {{"Wlasciciel", "Nowak Ewa"}});
        Asf::probka(g().BazaProgramu, 60, 1, 1, QStringLiteral("XY0000002"));
        // Batch 7 is the newest and so current on opening. Only because of it does landing on
        // batch 6 at the end prove that the search moved the window.
        Asf::partia(g().BazaProgramu, 7);
        s.otworz();
        s.klik("ComSzukaj");
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isVisible());
        // Unlike the batch frame, the search frame leaves the date label enabled.
        QVERIFY(s.c<QLabel>("LabData")->isEnabled());
        s.klik("ComSzukFrS");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wprowadź parametr szukania!"});
        // the bar code: March's sample first (Yes), then January's (No): another month, "więcej"
        s.fx.messages.clear();
        s.e("TextNrKolczykaS")->setText(QStringLiteral("XY"));
        for (auto a : {msg::Answer::Ok, msg::Answer::Yes, msg::Answer::No}) s.fx.messages.answer(a);
        s.klik("ComSzukFrS");
        // Three answers, four boxes: Ok goes to the box shown before the first hit, Yes to March's
        // batch 6 so that the search goes on, and No to January's batch 2. The last box only
        // reports that there is nothing more, and the search frame stays open.
        QCOMPARE(s.fx.messages.entries.size(), 4);
        QVERIFY(s.fx.messages.texts()[1].startsWith("Kod kreskowy: XY znaleziono w partii nr:  6"));
        QVERIFY(s.fx.messages.texts()[2].startsWith("Kod kreskowy: XY znaleziono w partii nr:  2"));
        QCOMPARE(s.fx.messages.texts()[3], QStringLiteral("Nie znaleziono więcej pozycji o zadanym kryterium!"));
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isVisible());
        // the herd number: No on March's hit shows it
        s.fx.messages.clear();
        s.e("TextNrGosp")->setText(QStringLiteral("PL555"));
        // Typing a herd number empties the bar code, so a search runs on one criterion at a time.
        QCOMPARE(s.e("TextNrKolczykaS")->text(), QString());
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComSzukFrS");
        QVERIFY(s.fx.messages.texts()[0].startsWith("Pozycję o zadanym kryterium znaleziono w partii nr:  6"));
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isHidden());
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("6"));
        // After a search the caption has a shorter form, without the farm count that
        // openingShowsTheNewestBatchAndItsFarms expects.
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA 6"));
    }

    // Each district gets its own block, so the first fixture and its windows are destroyed before
    // the second one sets up the shared globals again.
    void regionalRulesOfTheWindows() {
        {
            Asf s(QStringLiteral("1601"));
            Asf::partia(g().BazaProgramu, 1);
            Asf::ferma(g().BazaProgramu, 1, 1, QStringLiteral("A"));
            s.otworz();
            QTest::mouseDClick(s.okno, Qt::LeftButton, {}, QPoint(2, 2));
            // Visibility is asked relative to the window, so the answer depends on the button and
            // the parents in between, not on whether the window itself is on screen.
            QVERIFY(s.c<QPushButton>("ComCelabT")->isVisibleTo(s.okno));
            QTest::mouseDClick(s.okno, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(s.c<QPushButton>("ComCelabT")->isHidden());
            s.otworzProbki();
            // Ear tags may have 17 characters in district 1601 and 14 in 1201, the case tested
            // below.
            QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->maxLength(), 17);
            QVERIFY(s.p<QPushButton>("ComUtworzKodKr")->isHidden());
        }
        {
            Asf s(QStringLiteral("1201"));
            Asf::partia(g().BazaProgramu, 1);
            Asf::ferma(g().BazaProgramu, 1, 1, QStringLiteral("A"));
            s.otworz();
            QTest::mouseDClick(s.okno, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(s.c<QPushButton>("ComCelabT")->isHidden());
            // The blanks and small letters are deliberate: the role must be recognised regardless
            // of case and surrounding blanks. It is set before the sample window opens, because
            // the result boxes are checked straight after the opening.
            g().OperatorRodzaj = QStringLiteral(" operator ");
            s.otworzProbki();
            QVERIFY(!s.p<QPushButton>("ComUtworzKodKr")->isHidden());
            QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->maxLength(), 14);
            QVERIFY(!s.p<QComboBox>("ComboPCR")->isEnabled());
            QVERIFY(!s.p<QComboBox>("ComboElisa")->isEnabled());
            // The role lives in the shared globals, so it is put back for whatever runs next.
            g().OperatorRodzaj = QStringLiteral("ADMINISTRATOR");
        }
    }

    void theMapOpensTheFarmsAddress() {
        Asf s;
        // The recorder must exist before the click: it takes the address that would otherwise go
        // to the desktop's browser.
        desktop::Recorder pulpit;
        Asf::partia(g().BazaProgramu, 1);
        Asf::ferma(g().BazaProgramu, 1, 1, QStringLiteral("A"));
        s.otworz();
        s.klik("ComMapa");
        QCOMPARE(pulpit.urls.size(), 1);
        // Province, locality, street and house number are joined with plus signs, and the blank
        // inside the locality's name becomes one too. QUrl's toString gives the Polish letters in
        // readable form, not percent-encoded.
        QCOMPARE(pulpit.urls[0].toString(), QStringLiteral("https://www.google.com/maps/place/Mazowieckie+Nowa+Wieś+Polna+5"));
    }

    // The office's name and address in the sample window's header, broken over lines, keep
    // every line whole, the window dragged to its least size, and while the sample frame is
    // open: as it opens, maximised and dragged to its least size.
    void theOfficeLineKeepsItsLinesWhole_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void theOfficeLineKeepsItsLinesWhole() {
        QFETCH(QSize, ekran);
        const Pulpit pulpit(ekran);
        Asf s;
        Asf::partia(g().BazaProgramu, 7);
        Asf::ferma(g().BazaProgramu, 70, 7, QStringLiteral("123456789-007"));
        s.otworz();
        QWidget* w = s.otworzProbki();
        // This guards the checks below: without the office's address in the label there would be
        // little text to wrap, and they could pass without testing anything.
        QVERIFY(s.p<QLabel>("LabZaklad")->text().contains(QStringLiteral("Polna 1")));
        // Findings are collected over all window states and reported together at the end, so one
        // run shows each state in which a line is cut.
        QStringList wady;
        const QSize byl = w->size();
        // A size of 1×1 cannot be reached; the window stops at its minimum, and the size it really
        // took goes into the message.
        QSize najmniej = PrzeciagnietyDo(w, QSize(1, 1));
        for (const QString& l : ZawijaneNizszeNizTekst(w))
            wady << QStringLiteral("no frame, at %1×%2: ").arg(najmniej.width()).arg(najmniej.height()) + l;
        // The window gets its first size back, so that the frame opens in ordinary conditions and
        // not in a window already squeezed to its least size.
        PrzeciagnietyDo(w, byl);
        s.p<QPushButton>("ComDodajPr")->click();
        // The new layout takes effect only once the pending events are processed; measuring
        // earlier would read the old heights.
        QApplication::processEvents();
        QVERIFY(s.p<QWidget>("FrameProbka")->isVisible());
        for (const QString& l : ZawijaneNizszeNizTekst(w)) wady << QStringLiteral("as opened: ") + l;
        w->setWindowState(Qt::WindowMaximized);
        QApplication::processEvents();
        for (const QString& l : ZawijaneNizszeNizTekst(w)) wady << QStringLiteral("maximised: ") + l;
        w->setWindowState(Qt::WindowNoState);
        najmniej = PrzeciagnietyDo(w, QSize(1, 1));
        for (const QString& l : ZawijaneNizszeNizTekst(w))
            wady << QStringLiteral("at %1×%2: ").arg(najmniej.width()).arg(najmniej.height()) + l;
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join("\n")));
    }

    // Two farms of one batch play different parts: farm 70 may take three samples and runs through
    // the chain and the read-and-save cycle, while farm 71 has twelve samples already but no
    // declared number, so its adds are refused.
    void theSampleWindowKeepsToTheFarmsLimitAndChainsSamples() {
        Asf s;
        Asf::partia(g().BazaProgramu, 7);
        Asf::ferma(g().BazaProgramu, 70, 7, QStringLiteral("123456789-007"), {{"DoPobrania", 3}});
        Asf::ferma(g().BazaProgramu, 71, 7, QStringLiteral("123456789-008"), {{"DoPobrania", QVariant()}});
        for (int i = 1; i <= 12; ++i) Asf::probka(g().BazaProgramu, 71, i, i, QStringLiteral("AB%1").arg(i, 7, 10, QChar('0')));
        s.otworz();
        s.otworzProbki();
        QCOMPARE(s.p<QLabel>("LabGosp")->text(), QStringLiteral("Siedziba stada: 123456789-007-Nowa Wieś"));
        QCOMPARE(s.p<QLabel>("LabMaxIlPr")->text(), QStringLiteral("3"));
        QCOMPARE(s.p<QComboBox>("ComboGatunek")->currentText(), QStringLiteral("Świnia"));
        QCOMPARE(s.p<QComboBox>("ComboPlec")->count(), 5);
        s.p<QPushButton>("ComDodajPr")->click();
        QCOMPARE(s.p<QGroupBox>("FrameProbka")->title(), QStringLiteral("NOWA PRÓBKA"));
        QCOMPARE(s.p<QLineEdit>("TextNrStado")->text(), QStringLiteral("1"));
        // The two numbers count differently: the sample number runs on through the batch, after
        // the twelve of farm 71, while the number within the farm starts at 1 because farm 70 has
        // none yet.
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("13"));
        s.p<QPushButton>("ComUtworz")->click();
        // The tag is built from the herd number 123456789-007 by dropping the dash and putting PL
        // in front.
        QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->text(), QStringLiteral("PL123456789007"));
        // the next-sample chain: every option, the bar code counted on, the limit ends it
        s.p<QCheckBox>("CheckAll")->setChecked(true);
        // Ticking the one box switches on both the next sample and the counting of the bar code,
        // which the following saves rely on.
        QVERIFY(s.p<QCheckBox>("CheckNast")->isChecked());
        QVERIFY(s.p<QCheckBox>("CheckKodKresk")->isChecked());
        wypelnijProbke(s, QStringLiteral("CD0000019"));
        s.p<QPushButton>("ComZapiszFr")->click();
        // The digits are counted up with their width and the letters kept: CD0000019 gives
        // CD0000020.
        QCOMPARE(s.p<QLineEdit>("TextKodKreskowy")->text(), QStringLiteral("CD0000020"));
        QCOMPARE(s.p<QLineEdit>("TextNrStado")->text(), QStringLiteral("2"));
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("14"));
        QCOMPARE(s.p<QLineEdit>("TextWiek")->text(), QStringLiteral("6"));
        QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->text(), QStringLiteral("PL123456789007"));
        s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Knur"));
        s.p<QPushButton>("ComZapiszFr")->click();
        s.p<QComboBox>("ComboPlec")->setEditText(QStringLiteral("Knur"));
        // Cleared before the third save, so the limit's box is the only one recorded. That sample
        // is still stored; only the opening of a fourth is stopped.
        s.fx.messages.clear();
        s.p<QPushButton>("ComZapiszFr")->click();  // the third: the farm is full, the chain stops
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Maksymalna ilość próbek do pobrania w edytowanej siedzibie stada wynosi: 3\nPrzerywam dodawanie!"});
        QVERIFY(s.p<QGroupBox>("FrameProbka")->isHidden());
        QVERIFY(!s.p<QCheckBox>("CheckNast")->isChecked());
        // Twelve samples of farm 71 and three of farm 70.
        QCOMPARE(Asf::ile(g().BazaProgramu, "Badanie"), 15);
        // a fourth is refused at once
        s.fx.messages.clear();
        s.p<QPushButton>("ComDodajPr")->click();
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QVERIFY(s.p<QGroupBox>("FrameProbka")->isHidden());

        // the read-and-save cycle: each code read and ended by Enter saves and opens the next
        s.p<QCheckBox>("CheckAutoKodKr")->setChecked(true);
        s.p<QTableView>("DBGridBad")->selectRow(0);
        s.p<QPushButton>("ComPopraw")->click();
        QCOMPARE(s.p<QGroupBox>("FrameProbka")->title(), QStringLiteral("EDYCJA PRÓBKI"));
        // Nobody ticked this box by hand: the chain switched it off at the limit, and correcting
        // with the automatic reading on ticks it again.
        QVERIFY(s.p<QCheckBox>("CheckNast")->isChecked());
        // Each pass needs the Enter of the previous one to have saved and opened the next sample.
        // After the third there is no further sample, so the frame closes by itself.
        for (const char* kod : {"EF1", "EF2", "EF3"}) {
            s.p<QLineEdit>("TextKodKreskowy")->setText(QString::fromLatin1(kod));
            QTest::keyClick(s.p<QLineEdit>("TextKodKreskowy"), Qt::Key_Return);
        }
        QVERIFY(s.p<QGroupBox>("FrameProbka")->isHidden());
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE KodKreskowy LIKE 'EF%'")).toInt(), 3);

        // a farm without a number to take refuses every add
        s.otworz();
        s.c<QTableView>("DBGridPartiaG")->selectRow(1);
        wspolne::ZrodloDanych* g2 = s.okno->zrodloSiedzib();
        // The farm is looked up by its key, so the right one becomes current whatever order the
        // list is in.
        g2->ustawPozycje(g2->znajdz(QStringLiteral("PartiaG"), 71));
        s.otworzProbki();
        s.fx.messages.clear();
        s.p<QPushButton>("ComDodajPr")->click();
        // An undeclared number counts neither as zero nor as unlimited: it has a message of its
        // own, different from the one for a full farm.
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Brak zadeklarowanej ilości próbek do pobrania na poziomie siedziby stada!\nPrzerywam dodawanie!"});
        // the bar-code button continues from the farm's highest number in the farm
        s.p<QPushButton>("ComUtworzKodKr")->click();
        // Farm 71's highest code is AB0000012, so the next is AB0000013; the EF codes just given
        // to farm 70 do not count.
        QCOMPARE(s.p<QLineEdit>("TextKodKreskowy")->text(), QStringLiteral("AB0000013"));
    }

    void aWildBoarIsAskedAboutAndTheTestsClearTheirResults() {
        Asf s;
        Asf::partia(g().BazaProgramu, 7);
        Asf::ferma(g().BazaProgramu, 70, 7, QStringLiteral("123456789-007"));
        s.otworz();
        s.otworzProbki();
        s.p<QPushButton>("ComDodajPr")->click();
        s.p<QComboBox>("ComboGatunek")->setEditText(QStringLiteral("Dzik"));
        // Changing the species refills the list of sexes, so the wild boar's own term must now be
        // in it.
        QVERIFY(s.p<QComboBox>("ComboPlec")->findText(QStringLiteral("Odyniec")) >= 0);
        wypelnijProbke(s, QStringLiteral("ZZ1"));
        s.p<QCheckBox>("CheckBadPCR")->setChecked(true);
        QVERIFY(s.p<QGroupBox>("FramePCR")->isEnabled());
        s.p<QComboBox>("ComboPCR")->setEditText(QStringLiteral("ujemny"));
        s.fx.messages.answer(msg::Answer::No);
        s.p<QPushButton>("ComZapiszFr")->click();
        QCOMPARE(s.fx.messages.titles(), QStringList{"Kontrola poprawności!"});
        QCOMPARE(Asf::ile(g().BazaProgramu, "Badanie"), 0);
        s.fx.messages.answer(msg::Answer::Yes);
        // The No left the frame open with its values, so the same entry can be saved again without
        // filling it in.
        s.p<QPushButton>("ComZapiszFr")->click();
        QCOMPARE(Asf::ile(g().BazaProgramu, "Badanie"), 1);
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Badanie"));
        QCOMPARE(r->text("Gatunek"), QStringLiteral("Dzik"));
        QCOMPARE(r->text("BadajPCR"), QStringLiteral("T"));
        // Compared as a variant and not as text, so a NULL or an empty value would fail here.
        QCOMPARE(r->value("BadajElisa"), QVariant(QStringLiteral("N")));  // an unticked test box stores "N"
        QCOMPARE(r->text("PCR"), QStringLiteral("ujemny"));
        // giving the test up empties its result
        s.p<QPushButton>("ComPopraw")->click();
        s.p<QCheckBox>("CheckBadPCR")->setChecked(false);
        // The result must go with the test; otherwise a sample could be saved with a result for a
        // test that was not ordered.
        QCOMPARE(s.p<QComboBox>("ComboPCR")->currentText(), QString());
        QVERIFY(!s.p<QGroupBox>("FramePCR")->isEnabled());
        s.p<QPushButton>("ComAnulujFr")->click();
        // the sample delete asks; No keeps it
        s.fx.messages.answer(msg::Answer::No);
        s.p<QPushButton>("ComUsun")->click();
        QCOMPARE(Asf::ile(g().BazaProgramu, "Badanie"), 1);
        s.fx.messages.answer(msg::Answer::Yes);
        s.p<QPushButton>("ComUsun")->click();
        QCOMPARE(Asf::ile(g().BazaProgramu, "Badanie"), 0);
    }

    // Scrolling over the frames changes no list, and a click after a proposed count types on after it.
    void theWheelAndTheClickLeaveTheFramesAsTheClerkMeansThem() {
        Asf s;
        Asf::partia(g().BazaProgramu, 5);
        s.otworz();
        s.okno->activateWindow();
        // Keyboard focus exists only in an active window, so without this wait the focus check
        // below could fail by timing.
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        s.klik("ComDodajPr");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        // the wheel over material 2 passes it by; with the focus it chooses, and the empty
        // entry at the list's top empties the line's detail again
        QComboBox* szczegol = s.combo("ComboMaterialPobrany2B");
        QVERIFY(szczegol->isVisible());
        // The pointer is over the list but the focus is elsewhere, so three notches must leave the
        // choice empty.
        ObrotKolka(szczegol, -3);
        QCOMPARE(szczegol->currentText(), QString());
        QTest::mouseClick(szczegol->lineEdit(), Qt::LeftButton);
        QVERIFY(szczegol->hasFocus());
        // Six notches down from the empty top entry reach bone marrow. Nine up are more than the
        // way back, so the list stops at its top entry, the empty one.
        ObrotKolka(szczegol, -6);
        QCOMPARE(szczegol->currentText(), QStringLiteral("szpik kostny"));
        ObrotKolka(szczegol, 9);
        QCOMPARE(szczegol->currentText(), QString());
        s.klik("ComAnulujFr");
        // the count to take, proposed by the sampling mode: a click after it puts the cursor
        // there, and what the clerk types goes on after it
        s.klik("ComDodajG");
        wypelnijFermeAsf(s, QStringLiteral("123456789-001"), QStringLiteral("1"));
        s.c<QRadioButton>("OptionNormalne")->setChecked(true);
        QLineEdit* doPobrania = s.e("TextDoPobrania");
        QCOMPARE(doPobrania->text(), QStringLiteral("23"));
        // The click lands three pixels from the right edge, behind the text, so the cursor goes to
        // the end and typing 1 turns 23 into 231. Were the click to select the text, the result
        // would be 1; with the cursor at the start it would be 123.
        QTest::mouseClick(doPobrania, Qt::LeftButton, {}, QPoint(doPobrania->width() - 3, doPobrania->height() / 2));
        QTest::keyClicks(doPobrania, "1");
        QCOMPARE(doPobrania->text(), QStringLiteral("231"));
    }

    // The protocol is prepared from stored rows and checked through the text taken from the PDF,
    // so what is tested is the printed words and not their position.
    void theProtocolRendersToPdf() {
        Asf s;
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 12, MarzecAsf, {{"LECZNICA", "Lecznica Weterynaryjna Vet-Med"}, {"LEKARZ", "Jan Kos"},
                                      {"MaterialPobrany1A", "krew z antykoagulantem"}, {"MaterialPobrany2A", "węzły chłonne"},
                                      {"MaterialPobrany2B", "nerkowe"}, {"Laboratorium", "PIW PIB Puławy"},
                                      {"RodzajBadania", "monitoring, w tym badania kontrolne"}, {"NumerSprawy", "ZW.1/24"}});
        Asf::ferma(b, 1, 12, QStringLiteral("123456789-001"), {{"WBudynku", 10}, {"Tucznikow", 10}, {"Probkobranie", "Normalne"}});
        // The second farm has no samples, so the protocol must also cope with a farm that has
        // nothing to list.
        Asf::ferma(b, 2, 12, QStringLiteral("123456789-002"), {{"Wlasciciel", "Nowak Ewa"}});
        for (int i = 1; i <= 3; ++i)
            Asf::probka(b, 1, i, i, QStringLiteral("AB%1").arg(i, 7, 10, QChar('0')),
                        {{"NrKolczyka", "PL12345678900" + QString::number(i)}, {"Plec", "Locha"}, {"Wiek", 6.0},
                         {"WiekTyp", "m-c"}, {"BadajPCR", "T"}});
        s.otworz();
        WyborWydruku(s);
        const auto r = asf::PrzygotujProtokolAsf14(12, QStringLiteral("1401"), QStringLiteral("1401"));
        // The preparation may return nothing, so this check must come before the result is
        // dereferenced below.
        QVERIFY(r.has_value());
        // With TAVREL_DOCS set, the PDF and its first page go to the documentation.
        const QString tekst = TekstWydrukuPdf(*r, g().BazaRobot, s.fx.program(), QStringLiteral("protokol_asf"), true);
        QVERIFY(tekst.contains(QStringLiteral("AFRYKAŃSKIEGO POMORU ŚWIŃ")));
        // The three samples numbered 1 to 3 appear as one range.
        QVERIFY(tekst.contains(QStringLiteral("(1-3)")));
        QVERIFY(tekst.contains(QStringLiteral("nerkowe")));
        // The office's town, Łódź, is expected in its inflected form, so finding the address line
        // alone would not satisfy this.
        QVERIFY(tekst.contains(QStringLiteral("Łodzi")));
    }
};

// The test class is declared with Q_OBJECT in a .cpp file, so the moc output must be included
// after it; without that include the class's meta-object code would be missing at link time.
TAVREL_TEST(AsfOknaTest)
#include "test_asf_okna.moc"
