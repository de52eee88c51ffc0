// The avian influenza farm windows driven through their controls with the message boxes
// answered: the batch window's opening, frames and states, the batch and farm saves and
// their refusals as the operator sees them, the material lists, the one-building proposal,
// the duplicate, the herd lookups (the herd register, Gospodarstwo, the Salmonella files the
// test writes), the deletes, the search, the regional rules, the map, the order file's
// count check, Save dialog and mail, and the sample window's numbering, series, edit walk
// and refusals.
#include "core/FormKalendarz1.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/slowniki.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/programy/ramka.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/places.h"
#include "programmes/aiv/FormBadanieAIV.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/aiv/partia_aiv.h"
#include "programmes/aiv/protokol_aiv.h"
#include "platform/report/report.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_okna_partii_wspolne.h"
#include "test_aiv_okna_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QTimer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using aiv::FormBadanieAIV;
using aiv::FormPartiaAIV;

namespace {

// The calendar answered with a date as the operator would.
void kalendarz(const QDate& d) {
    // The answer is queued before the click that opens the calendar, because the click then blocks
    // in the modal loop; the zero timer fires inside that loop. The date is captured by value,
    // since this function has returned by the time the lambda runs. One call answers one opening,
    // so thePickersKeepTheirMonths calls it again before each click.
    QTimer::singleShot(0, [d] {
        // The instance is asked for inside the lambda, when the calendar is already open, not at
        // the time the answer is queued.
        FormKalendarz1* k = FormKalendarz1::instancja();
        // The date is selected before accept(), because accept() ends the dialog and the window
        // that opened it then goes on with the chosen date.
        k->kalendarz()->setSelectedDate(d);
        k->accept();
    });
}

// What was modal while `dzialanie` ran (its objectName), closed unanswered.
QString modalneUkryte(const std::function<void()>& dzialanie) {
    // Stays empty when nothing was modal at the moment the timer fired, so a caller comparing the
    // result with an objectName also learns that no window opened.
    QString nazwa;
    // A local timer instead of the static singleShot: the lambda holds references to locals of
    // this function, and a timer declared after `nazwa` is destroyed before it. If the action
    // returns without running an event loop, the pending timeout dies here and cannot write into a
    // dead variable.
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            nazwa = w->objectName();
            // Hiding a QDialog leaves its exec() loop without accepting it, so the code that
            // opened the window goes on as after a cancel and `dzialanie` can return.
            w->hide();
        }
    });
    // Started before the action runs, since the action may stay in a modal loop until the timer
    // closes the window.
    t.start(0);
    dzialanie();
    return nazwa;
}

// A farm frame that passes every check: 40 birds in two buildings, building 1 sampled.
void wypelnijFerme(AivOkna& s, const QString& nr, const QString& budynek) {
    // The refusal tests rely on this frame being complete: they fill it, spoil one field and
    // expect exactly one message. A newly required farm field has to be filled here too, or each
    // of those rows would report the new refusal instead of its own.
    WypelnijPolaFermy(s, nr, budynek, QStringLiteral("40"), QStringLiteral("20"));
    s.combo("ComboRodzaj")->setCurrentText(QStringLiteral("fermowy"));
    s.combo("ComboObecnosc")->setCurrentText(QStringLiteral("Tak"));
}

// Asked after the order file has been written. Yes passes the file to the mail program, No leaves
// it in its folder; both answers keep the file.
const QString PytanieOWysylceAiv = QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?");

// Batch 5 declaring `deklarowana` samples, with three entered over two farms, and the
// export folder the day folders go under.
void partiaDoWysylki(AivOkna& s, const QVariant& deklarowana = QStringLiteral("3")) {
    // Creates the base folder in the test's own file tree, to which fx.local maps the Windows
    // path. The day folder below it is not made here; the tests expect the file to end up in it
    // all the same.
    QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
    // The declared count is a QVariant so that a test can store what an operator may have left
    // there: an empty text, "trzy" or "-3" as well as a number.
    AivOkna::partia(5, {{"IlProbek", deklarowana}, {"LECZNICA", "Vet-Drob"}, {"LEKARZ", "Jan Kos"}});
    AivOkna::ferma(1, 5, QStringLiteral("123456789-001"));
    AivOkna::ferma(2, 5, QStringLiteral("123456789-002"));
    // The arguments are the farm, the number in the farm, the number in the batch and the bar
    // code. The number in the farm starts again with each farm while the number in the batch runs
    // on: farm 2's first sample is 1 in the farm and 3 in the batch.
    AivOkna::probka(1, 1, 1, QStringLiteral("AIV001"));
    AivOkna::probka(1, 2, 2, QStringLiteral("AIV002"));
    AivOkna::probka(2, 1, 3, QStringLiteral("AIV003"));
}
// Makes one institution record the whole content of PODATNIK, with the given laboratory address.
// An empty text stands for an institution that has not entered one.
void adresLaboratorium(const QString& adres) {
    // Old rows go first, so the window cannot pick up the address of another record.
    g().BazaStale.exec(QStringLiteral("DELETE FROM PODATNIK"));
    g().BazaStale.insert(QStringLiteral("PODATNIK"), {{"MailLabAIV", adres}});
}
// The file the Save dialog proposes: the working date's day folder, the batch's name.
QString proponowany(const AivOkna& s) {
    // Fixed to the fixture's defaults: district 1401, working date 15.03.2024 and batch 5 from
    // partiaDoWysylki. Together they give the folder 20240315 and the name AIV_1401_20240315-5,
    // which WersjaPliku() completes. A test using another batch or date cannot use this helper as
    // it stands.
    return s.fx.local(R"(C:\Tavrel\Eksport\20240315\AIV_1401_20240315-5)") + WersjaPliku();
}

}  // namespace

// The window tests share one order of work: build a local AivOkna, put the rows in, call otworz(),
// queue the answers to message boxes and dialogs, and then click. Answers have to be queued first
// because the click blocks until it is answered. A slot ending in _data supplies the rows with
// which Qt Test repeats the slot of the same name. Results are read both from the controls and
// from the database, so a window that merely looks right does not pass.
class AivOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A correction acts on the current row of its list: the row is marked and in view
    // while the frame is open and again after Escape closes it, however far the list was
    // scrolled away from it.
    void theRowACorrectionActsOnIsMarkedAndInView_data() { WierszePoprawek(); }
    // The rows name the correcting button, the grid it works on, the frame it opens and a screen
    // size, so one body covers the different lists at different window heights.
    void theRowACorrectionActsOnIsMarkedAndInView() {
        QFETCH(QString, przycisk);
        QFETCH(QString, siatka);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        // Set up before the windows are built, so they are laid out for this screen size, and
        // released after them, since locals are destroyed in reverse order.
        const Pulpit pulpit(ekran);
        AivOkna s;
        for (int nr = 1; nr <= 40; ++nr) AivOkna::partia(nr);
        // The forty farms belong to batch 40, the newest and therefore the one shown on opening.
        // Both grids are then long enough to scroll. Herd numbers run from 100000001-001 to
        // 100000040-001.
        for (int nr = 1; nr <= 40; ++nr) AivOkna::ferma(nr, 40, QStringLiteral("%1-001").arg(100000000 + nr));
        s.otworz();
        WierszPoprawkiWidoczny(s.okno, przycisk, siatka, ramka);
    }

    // The batch grid lists the newest number first, and the farm grid, its caption and the labels
    // follow the batch selected on opening.
    void openingShowsTheNewestBatchItsFarmsAndTheBaseLists() {
        AivOkna s;
        AivOkna::partia(3);
        // With 3 and 12 the order shows that numbers are compared as numbers: descending text
        // order would put "3" before "12".
        AivOkna::partia(12);
        for (int i = 1; i <= 2; ++i) AivOkna::ferma(i, 12, QStringLiteral("PL0%1").arg(i));
        s.otworz();
        QCOMPARE(s.c<QLabel>("Label9")->text(), QStringLiteral("REDAGOWANIE ZLECENIA - PTASIA GRYPA"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), (QStringList{"12", "3"}));
        // The run of spaces between the batch number and the farm count belongs to the caption and
        // is compared exactly.
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 12               ILOŚĆ STAD: 2"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("12"));
        QCOMPARE(s.c<QLabel>("LabData")->text(), QStringLiteral("15.03.2024"));
        // District 1401 starts with both buttons hidden. regionalRulesOfTheWindows shows what
        // other districts get after a double click on the window.
        QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isHidden());
        QVERIFY(s.c<QPushButton>("ComCelabT")->isHidden());
        // the years of the working date down to 2015, the working year chosen
        QCOMPARE(s.combo("ComboRok")->count(), 10);
        // From 2024 down to 2015 makes ten entries, so the oldest year sits at index 9. Both
        // figures follow the working date of the fixture and change if that date does.
        QCOMPARE(s.combo("ComboRok")->itemText(9), QStringLiteral("2015"));
        QCOMPARE(s.combo("ComboRok")->currentText(), QStringLiteral("2024"));
        // every material list offers its empty entry first
        QCOMPARE(AivOkna::pozycje(s.combo("ComboMaterialPobrany3C")), QStringList{""} + aiv::MaterialyAiv());
        // a batch header sort: ascending, descending; a farm header after a descending sort: ascending
        s.sortujKlikami("DBGridPartia", 0, {{"3", "12"}, {"12", "3"}});
    }

    // No batch is put in, so there is nothing to edit and no batch to which a farm could be added.
    // The three buttons must do nothing at all.
    void anEmptyMonthOpensNothing() {
        AivOkna s;
        s.otworz();
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
        s.klik("ComEdytuj");
        s.klik("ComPoprawG");
        s.klik("ComDodajG");
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        // Checked together with the hidden frame: the click is neither refused with a message nor
        // half carried out.
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // `pole` is the objectName of the field to spoil and `wartosc` what goes into it. An empty
    // `fokus` means that the focus is not checked in that row, not that no control has it.
    void aNewBatchIsRefusedInTheFramesWordsThenSavedUnderTheNextNumber_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("separator") << "TextUwagi" << "a|b"
                                   << "W polu Uwaga, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        // "12a" begins with digits but is no number as a whole, so a parser that stops at the
        // first letter and accepts 12 would fail this row.
        QTest::newRow("count") << "TextIloscProbek" << "12a" << "Nieprawidłowa ilość próbek. Popraw!" << "TextIloscProbek";
        QTest::newRow("no number") << "TextNrPartii" << "" << "Wprowadź numer partii!" << "TextNrPartii";
        // 40000 consists of digits alone, so what refuses it is the range of the number and not
        // its form; a signed 16-bit column ends at 32767.
        QTest::newRow("number above the column") << "TextNrPartii" << "40000" << "Nieprawidłowy numer partii. Popraw!"
                                                 << "TextNrPartii";
        // The focus goes to the calendar button and not to the emptied text box, because the date
        // is picked there.
        QTest::newRow("no sampling date") << "TextDataPobr" << "" << "Wybierz datę pobrania!" << "ComDataPobr";
        QTest::newRow("PCR count") << "TextLiczbaAnalizPCR" << "abc"
                                   << "Wprowadź poprawną wartość do pola liczba analiz PCR!" << "TextLiczbaAnalizPCR";
    }
    // Opens the new batch frame with its proposed values, spoils one field and saves. The refusal
    // must leave the frame open and the table untouched; the save that succeeds is covered by
    // aNewBatchTakesTheNextFreeNumberAndItsOfficeNumbers.
    void aNewBatchIsRefusedInTheFramesWordsThenSavedUnderTheNextNumber() {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        AivOkna s;
        AivOkna::partia(7);
        s.otworz();
        s.klik("ComDodajPr");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        // The proposal is the highest number in the file plus one: batch 7 is there, so 8.
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
        QCOMPARE(s.combo("ComboOznaczenie")->currentText(), QStringLiteral("AIV"));
        QCOMPARE(s.combo("ComboKodKraju")->currentText(), QStringLiteral("PL"));
        QCOMPARE(s.e("TextPowiat")->text(), QStringLiteral("1401"));
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("15.03.2024"));
        // While the frame is open the window cannot be closed with its button and the working date
        // cannot be changed, which would pull the month from under the unsaved batch.
        QVERIFY(!s.c<QPushButton>("ComZamk")->isEnabled());
        QVERIFY(!s.c<QLabel>("LabData")->isEnabled());
        // The remark is a multi-line box and the other fields are line edits. findChild() returns
        // null when the type does not match, so the name is tried as a plain text box first. A
        // name in the data that fits neither type would end in a null pointer.
        if (auto* t = s.okno->findChild<QPlainTextEdit*>(pole)) t->setPlainText(wartosc);
        else s.okno->findChild<QLineEdit*>(pole)->setText(wartosc);
        s.klik("ComZapiszFr");
        QFETCH(QString, tekst);
        // Comparing the whole list shows that the checks stop at the first failure: one message,
        // with no second one following it.
        QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
        QFETCH(QString, fokus);
        if (!fokus.isEmpty()) QCOMPARE(s.fokus()->objectName(), fokus);
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        // The one row is batch 7 from the set-up; the refused batch was not written.
        QCOMPARE(AivOkna::ile("Partia"), 1);
    }

    // Covers the save that succeeds, including a number taken by someone else between opening the
    // frame and saving it.
    void aNewBatchTakesTheNextFreeNumberAndItsOfficeNumbers() {
        AivOkna s;
        AivOkna::partia(7, {{"PobranoOd", "zabitych"}});
        s.otworz();
        s.klik("ComDodajPr");
        // The previous batch has "zabitych" in this field. The new frame starts blank, so the
        // value is not carried over from batch to batch.
        QCOMPARE(s.combo("ComboPobranoOd")->currentText(), QString());
        s.e("TextNrProbkiPIW")->setText(QStringLiteral("PIW/12/2024"));
        s.e("TextLiczbaAnalizPCR")->setText(QStringLiteral("4"));
        // another workstation saved 8 meanwhile: this one becomes 9, without a word
        AivOkna::partia(8);
        // The frame still proposes 8, the number that was free when it was opened. The number
        // therefore has to be settled again during the save: 8 exists by now, so the row is stored
        // as 9.
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartia")->isHidden());
        // The grid has been read again after the save, with the new batch on top and, as the label
        // shows, selected.
        QCOMPARE(s.kolumna("DBGridPartia", 0).first(), QStringLiteral("9"));
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("9"));
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 9"));
        QCOMPARE(r->text("NrProbkiPIW"), QStringLiteral("PIW/12/2024"));
        QCOMPARE(r->value("LiczbaAnalizPCR").toInt(), 4);
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
    }

    // The lists of each material line form a chain: what stands in A decides what B offers, and B
    // decides what C offers. Loading a stored batch has to fill the lists along with the texts,
    // and a change further up has to clear and refill what lies below it.
    void editingABatchLocksItsNumberAndRefillsTheMaterialChains() {
        AivOkna s;
        AivOkna::partia(4, {{"MaterialPobrany1A", "narządy"}, {"MaterialPobrany1B", "wątroba"},
                            {"MaterialPobrany2A", "kość"}, {"MaterialPobrany2B", "szpik kostny"}, {"NrProbkiPIW", "N-1"}});
        s.otworz();
        s.klik("ComPopraw");
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("EDYCJA PARTII"));
        // The number ties farms to their batch, so editing must not change it; the district is
        // locked as well.
        QVERIFY(!s.e("TextNrPartii")->isEnabled());
        QVERIFY(!s.e("TextPowiat")->isEnabled());
        QCOMPARE(s.c<QLabel>("LabelNazPowiat")->text(),
                 QStringLiteral("Powiatowy Inspektorat Weterynarii, 90-001 Łódź, Polna 1"));
        QCOMPARE(s.e("TextNrProbkiPIW")->text(), QStringLiteral("N-1"));
        // each stored line lands with the list its material offers
        QCOMPARE(s.combo("ComboMaterialPobrany1B")->currentText(), QStringLiteral("wątroba"));
        // Three cases of the chain: "narządy" offers the list from MaterialyObok, "kość" offers
        // just the bone marrow entry, and a preceding text that is neither, such as "szpik kostny"
        // in 2B, gives the next list the full set of materials.
        QCOMPARE(AivOkna::pozycje(s.combo("ComboMaterialPobrany1B")),
                 QStringList{""} + aiv::MaterialyObok(QStringLiteral("narządy")));
        QCOMPARE(AivOkna::pozycje(s.combo("ComboMaterialPobrany2B")), (QStringList{"", "szpik kostny"}));
        QCOMPARE(AivOkna::pozycje(s.combo("ComboMaterialPobrany2C")), QStringList{""} + aiv::MaterialyAiv());
        // a new material in A empties B, and B's emptying refills C
        s.combo("ComboMaterialPobrany1A")->setCurrentText(QStringLiteral("kość"));
        // "wątroba" does not fit bone, so B is emptied instead of keeping a value that its new
        // list lacks.
        QCOMPARE(s.combo("ComboMaterialPobrany1B")->currentText(), QString());
        QCOMPARE(AivOkna::pozycje(s.combo("ComboMaterialPobrany1B")), (QStringList{"", "szpik kostny"}));
        // "narządy" is not among the two entries B offers at this point. The text stays because
        // setCurrentText() on an editable combo box takes any text, and the save further down
        // confirms that it is stored as typed.
        s.combo("ComboMaterialPobrany1B")->setCurrentText(QStringLiteral("narządy"));
        QCOMPARE(AivOkna::pozycje(s.combo("ComboMaterialPobrany1C")),
                 QStringList{""} + aiv::MaterialyObok(QStringLiteral("narządy")));
        s.klik("ComZapiszFr");
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(r->text("MaterialPobrany1A"), QStringLiteral("kość"));
        QCOMPARE(r->text("MaterialPobrany1B"), QStringLiteral("narządy"));
        // Still number 4: the save updated the existing row and gave it no new number.
        QCOMPARE(r->value("Partia").toInt(), 4);
        // "&Anuluj" unticks the automatic sample edit
        s.klik("ComPopraw");
        // Ticked so that cancelling has something to undo. Left ticked, the option would carry
        // over into the next frame.
        s.c<QCheckBox>("CheckNast")->setChecked(true);
        s.klik("ComAnulujFr");
        QVERIFY(!s.c<QCheckBox>("CheckNast")->isChecked());
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
    }

    // Each row spoils one field of a farm that otherwise passes. For the field under test an empty
    // `wartosc` means left blank, while an empty `fokus` means that the focus is not checked.
    void farmRefusalsInTheFramesWords_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("1 herd number") << "TextNrGospodarstwa" << "" << "Wpisz numer siedziby stada!" << "TextNrGospodarstwa";
        QTest::newRow("3 owner") << "TextWlasciciel" << "" << "Wpisz imię i nazwisko właściciela!" << "TextWlasciciel";
        QTest::newRow("4 commune in 14") << "TextGmina" << "" << "Wpisz gminę!" << "TextGmina";
        QTest::newRow("5 locality") << "TextMiejscowoscPobr" << "" << "Wpisz miejscowość!" << "TextMiejscowoscPobr";
        QTest::newRow("6 herd size") << "TextOgolem" << "x" << "Nieprawidłowa liczba ptaków w stadzie ogółem. Popraw!"
                                     << "TextOgolem";
        QTest::newRow("8 building") << "TextBudynekNr" << "" << "Wprowadź pobrano z budynku nr!" << "TextBudynekNr";
        QTest::newRow("9 kind") << "ComboRodzaj" << "" << "Wybierz rodzaj stada!" << "ComboRodzaj";
        // 41 is one more than the 40 birds of the herd and so the smallest refused value. Equality
        // is accepted: aFarmIsSavedWithItsRegisterRowAndAnEditKeepsItsStatus saves 40 birds in the
        // building of a herd of 40.
        QTest::newRow("11 building above the herd") << "TextWBudynku" << "41"
            << "Liczba ptaków w badanym budynku nie może być większa od liczby ptaków w stadzie ogółem!\nPopraw!"
            << "TextWBudynku";
        QTest::newRow("12 presence") << "ComboObecnosc" << "" << "Wybierz TAK lub NIE z listy: Obecność posiadacza zwierząt "
                                                                "przy pobraniu próbek!" << "ComboObecnosc";
        // The order file separates its fields with |, so the same character inside a value would
        // shift the fields behind it. That is why it is refused while typing is still open to
        // correction.
        QTest::newRow("13 separator") << "TextNrPosesja" << "Polna|5"
            << "W polu Ulica/Nr posesji, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        // The farm already in the batch has building 3 under the same herd number. The other rows
        // use building 1 with that number and do not meet this refusal, so it is the pair of herd
        // and building that has to be unique.
        QTest::newRow("14 the building twice") << "TextBudynekNr" << "3"
            << "Budynek nr: 3, w siedzibie stada: 123456789-001 już istnieje!\nPopraw!" << "TextBudynekNr";
    }
    // The frame is filled completely before one field is overwritten, which ties the single
    // expected message to that field. Combo boxes are looked for first and line edits second,
    // since the data rows name both kinds.
    void farmRefusalsInTheFramesWords() {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        AivOkna s;
        AivOkna::partia(5);
        AivOkna::ferma(1, 5, QStringLiteral("123456789-001"), {{"BudynekNr", "3"}});
        s.otworz();
        s.klik("ComDodajG");
        wypelnijFerme(s, QStringLiteral("123456789-001"), QStringLiteral("1"));
        if (auto* c = s.okno->findChild<QComboBox*>(pole)) c->setCurrentText(wartosc);
        else s.okno->findChild<QLineEdit*>(pole)->setText(wartosc);
        s.klik("ComZapiszFrNaPIW");
        QFETCH(QString, tekst);
        QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
        QFETCH(QString, fokus);
        if (!fokus.isEmpty()) QCOMPARE(s.fokus()->objectName(), fokus);
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isVisible());
        // The one farm is the one put in at the start; the refused farm added nothing.
        QCOMPARE(AivOkna::ile("PartiaG"), 1);
    }

    // Follows one farm through the proposal, the first save, an edit and a duplicate. The stages
    // build on each other: the edit needs the saved farm, and the duplicate copies it.
    void aFarmIsSavedWithItsRegisterRowAndAnEditKeepsItsStatus() {
        AivOkna s;
        AivOkna::partia(5);
        s.otworz();
        s.klik("ComDodajG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("NOWA SIEDZIBA STADA"));
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("1"));
        QCOMPARE(s.e("TextGPSszerokosc")->text(), QString());
        wypelnijFerme(s, QStringLiteral("123456789-001"), QStringLiteral("1"));
        // one building: it is proposed as the sampled one with the whole flock
        s.e("TextBudynekNr")->clear();
        // Emptied first, so the values read afterwards come from the proposal and not from
        // wypelnijFerme, which had filled building 1 in already.
        s.e("TextWBudynku")->clear();
        s.e("TextBudynkow")->setText(QStringLiteral("1"));
        // The proposal belongs to leaving the field, as when an operator tabs out of it, so the
        // test leaves it explicitly after setting the text.
        AivOkna::wyjdz(s.e("TextBudynkow"));
        QCOMPARE(s.e("TextBudynekNr")->text(), QStringLiteral("1"));
        QCOMPARE(s.e("TextWBudynku")->text(), QStringLiteral("40"));
        s.combo("ComboUzytkowosc")->setCurrentText(QStringLiteral("rzeźny"));
        // Typed with a semicolon, stored with a decimal comma: "51;75" is read back from the table
        // as "51,75".
        s.e("TextGPSszerokosc")->setText(QStringLiteral("51;75"));
        s.e("TextDataZaladunku")->setText(QStringLiteral("20.03.2024"));
        s.c<QCheckBox>("CheckZalacznikDoWzoru")->setChecked(true);
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(s.c<QGroupBox>("FramePartiaG")->isHidden());
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(),
                 QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: 5               ILOŚĆ STAD: 1"));
        auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM PartiaG"));
        QCOMPARE(r->text("Uzytkowosc"), QStringLiteral("rzeźny"));
        QCOMPARE(r->text("GPSszerokosc"), QStringLiteral("51,75"));
        QCOMPARE(r->text("ZalacznikDoWzoru"), QStringLiteral("Tak"));
        QCOMPARE(r->value("Partia").toInt(), 5);
        // Saving the farm also files its herd in the common register, which lives in another
        // database than the batch. Later farms can then be looked up there by number, as
        // theHerdNumberIsLookedUpInTheRegister does.
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT count(*) FROM Gospodarstwo WHERE NrGospod = '123456789-001'")).toInt(), 1);
        // an order file's status survives the edit
        g().BazaProgramu.exec(QStringLiteral("UPDATE PartiaG SET Status = 'wolne'"));
        // The status was written straight into the table and has no part in what the test enters
        // in the frame. A save that rebuilt the row from the controls alone would lose it.
        s.klik("ComPoprawG");
        QCOMPARE(s.c<QGroupBox>("FramePartiaG")->title(), QStringLiteral("EDYCJA SIEDZIBY STADA"));
        QVERIFY(s.c<QCheckBox>("CheckZalacznikDoWzoru")->isChecked());
        QCOMPARE(s.e("TextDataZaladunku")->text(), QStringLiteral("20.03.2024"));
        s.klik("ComZapiszFrNaPIW");
        // Read again, because `r` still holds the row as it was before the edit.
        r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM PartiaG"));
        QCOMPARE(r->text("Status"), QStringLiteral("wolne"));
        // the duplicate keeps the herd seat and drops the building, its GPS position, presence,
        // use and purpose
        s.klik("ComDuplikujG");
        QCOMPARE(s.e("TextNrGospodarstwa")->text(), QStringLiteral("123456789-001"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Kowalski Jan"));
        QCOMPARE(s.e("TextBudynekNr")->text(), QString());
        // The loops pass the name of the control to QVERIFY2, so a failure says which field kept
        // its value.
        for (const char* n : {"TextGPSszerokosc", "TextGPSdlugosc"}) QVERIFY2(s.e(n)->text().isEmpty(), n);
        for (const char* n : {"ComboObecnosc", "ComboUzytkowosc", "ComboCelBadania"})
            QVERIFY2(s.c<QComboBox>(n)->currentText().isEmpty(), n);
        QVERIFY(!s.c<QCheckBox>("CheckZalacznikDoWzoru")->isChecked());
        // The copy is a new farm with the next number, not a second look at farm 1. It is left
        // unsaved here.
        QCOMPARE(s.e("TextNrPartiiG")->text(), QStringLiteral("2"));
    }

    // The herd number is typed, the field is left, and the remaining boxes are filled from the
    // Gospodarstwo row with that number.
    void theHerdNumberIsLookedUpInTheRegister() {
        AivOkna s;
        AivOkna::partia(5);
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "PL777"}, {"Wlasciciel", "Nowak Ewa"},
                                                              {"MiejscowoscPobr", "Wola"}, {"NrPosesja", "Leśna 2"},
                                                              {"Gmina", "Ozorków"}});
        s.otworz();
        s.klik("ComDodajG");
        // The lookup option has to be ticked before the number field is left, because the search
        // is tied to leaving it.
        s.c<QCheckBox>("CheckWstawG")->setChecked(true);
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL777"));
        AivOkna::wyjdz(s.e("TextNrGospodarstwa"));
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Nowak Ewa"));
        QCOMPARE(s.e("TextGmina")->text(), QStringLiteral("Ozorków"));
        // The locality and street of the register go into the boxes ending in 1, apart from the
        // boxes for the place of sampling.
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Wola"));
        QCOMPARE(s.e("TextNrPosesja1")->text(), QStringLiteral("Leśna 2"));
    }

    // With this option the farm comes from the Salmonella file of the chosen year instead of the
    // general register. The first half finds the herd in 2023; the second asks for 2024, where it
    // is unknown, and is passed on to the register window.
    void theSalmonellaRegistersFillTheFarmOrSayTheyLackIt() {
        AivOkna s;
        AivOkna::partia(5);
        // The period decides which file is written. Its year, 2023, differs from the working year
        // on purpose, so the farm can be found only if the window follows the year box.
        const db::Okres o{QDate(2023, 1, 1), QStringLiteral("1401"), QString()};
        const QString sciezka = db::programy::SciezkaSalmonella(QStringLiteral("RaportSalmonellaKH"), o);
        // The folder has to exist before the database file can be created in it.
        QDir().mkpath(QFileInfo(s.fx.local(sciezka)).path());
        // Put back after the Salmonella file has been created. The windows read their batches
        // through g().BazaProgramu, so whatever the creation leaves there must not be what they
        // open with.
        const sql::Database biezaca = g().BazaProgramu;
        db::programy::TworzBazyRaportSalmonella(sciezka, o);
        g().BazaProgramu = biezaca;
        // The row holds two addresses: the owner's, with commune Zgierz, and the farm's own, with
        // an empty commune. The checks below depend on the two being different.
        db::OtworzBaze(sciezka).insert(QStringLiteral("Ferma"),
                                       {{"IdFerma", 1}, {"WNI", "PL 123"}, {"Nazwisko", "Nowak"}, {"Imie", "Ewa"},
                                        {"Miejscowosc", "Wola"}, {"Ulica", "Polna 1"}, {"Gmina", "Zgierz"},
                                        {"FermaMiejscowosc", "Żabki"}, {"FermaUlica", "Długa 15"}, {"FermaGmina", ""}});
        s.otworz();
        s.klik("ComDodajG");
        s.c<QCheckBox>("CheckPobierzPlanM")->setChecked(true);
        // The year box selects the Salmonella file, so it is set before the button is pressed.
        s.combo("ComboRok")->setCurrentText(QStringLiteral("2023"));
        s.e("TextNrGospodarstwa")->setText(QStringLiteral("PL 123"));
        s.klik("ComPobGosp");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.e("TextWlasciciel")->text(), QStringLiteral("Nowak Ewa"));
        // The farm's own commune is empty, so the owner's is taken. Locality and street are filled
        // in for the farm and are therefore not replaced: Żabki and Długa 15 go to the sampling
        // boxes, the owner's Wola to the box ending in 1.
        QCOMPARE(s.e("TextGmina")->text(), QStringLiteral("Zgierz"));
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Żabki"));
        QCOMPARE(s.e("TextNrPosesja")->text(), QStringLiteral("Długa 15"));
        QCOMPARE(s.e("TextMiejscowoscPobr1")->text(), QStringLiteral("Wola"));
        // another year knows nothing: the notice, then the register's window (closed unpicked)
        s.combo("ComboRok")->setCurrentText(QStringLiteral("2024"));
        s.fx.messages.clear();
        // The register window is modal and would hold the click forever, so it is closed from a
        // timer and identified by its name. The notice comes before it and is answered by the
        // recorded message boxes.
        QCOMPARE(modalneUkryte([&] { s.klik("ComPobGosp"); }), QStringLiteral("FormGospodarstwo"));
        QCOMPARE(s.fx.messages.texts().value(0),
                 QStringLiteral("W module Salmonella brak stada o numerze: PL 123\nPrzełączam na ogólną ewidencję!"));
    }

    // Removing a batch's last farm leaves an empty batch, which goes as well, together with the
    // samples of the farm. The counts cover the three tables, so no orphan may remain in any of
    // them.
    void deletingTheLastFarmTakesTheBatch() {
        AivOkna s;
        AivOkna::partia(5);
        AivOkna::ferma(1, 5, QStringLiteral("PL01"));
        AivOkna::probka(1, 1, 1, QStringLiteral("K1"));
        s.otworz();
        // The answers are queued ahead, because each question blocks the click until it is
        // answered.
        for (int i = 0; i < 3; ++i) s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(AivOkna::ile("Partia"), 0);
        QCOMPARE(AivOkna::ile("PartiaG"), 0);
        QCOMPARE(AivOkna::ile("Badanie"), 0);
        QCOMPARE(s.c<QTableView>("DBGridPartia")->model()->rowCount(), 0);
    }

    // The search has to leave the batch on show: the code belongs to batch 6 while the window
    // opens on the newer batch 7.
    void theSearchFindsABarCode() {
        AivOkna s;
        AivOkna::partia(6);
        AivOkna::ferma(60, 6, QStringLiteral("PL555"));
        AivOkna::probka(60, 1, 1, QStringLiteral("XY0000002"));
        AivOkna::partia(7);
        s.otworz();
        // Fixes the starting point, so that the label reading 6 at the end proves the jump.
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("7"));
        s.klik("ComSzukaj");
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isVisible());
        s.e("TextNrKolczykaS")->setText(QStringLiteral("XY0000002"));
        // the notice that the other criteria are left out, then No on the hit shows it
        s.fx.messages.answer(msg::Answer::Ok);
        // The answers are used up in the order queued: Ok for the notice, then No for the question
        // about the hit.
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComSzukFrS");
        // The hit is the second message, hence index 1. value() returns an empty text when there
        // is no such entry, so the check fails with the collected messages printed instead of
        // reading past the end.
        QVERIFY2(s.fx.messages.texts().value(1).startsWith("Kod kreskowy: XY0000002 znaleziono w partii nr:  6"),
                 qPrintable(s.fx.messages.texts().join('|')));
        QVERIFY(s.c<QGroupBox>("FrameSzukaj")->isHidden());
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("6"));
    }

    void theMapOpensTheFarmsAddressEncoded() {
        AivOkna s;
        // Stands in for the desktop while it lives: addresses the program opens are collected here
        // and no browser starts. It has to exist before the click.
        desktop::Recorder pulpit;
        AivOkna::partia(1);
        AivOkna::ferma(1, 1, QStringLiteral("A"));
        s.otworz();
        s.klik("ComMapa");
        QCOMPARE(pulpit.urls.size(), 1);
        // Compared twice: toString() gives the readable form, toEncoded() the bytes that go out.
        // There ś becomes its two UTF-8 bytes, %C5%9B, while the spaces of the address have been
        // turned into plus signs in both forms.
        QCOMPARE(pulpit.urls[0].toString(), QStringLiteral("https://www.google.com/maps/place/Mazowieckie+Nowa+Wieś+Polna+5"));
        QCOMPARE(QString::fromLatin1(pulpit.urls[0].toEncoded()),
                 QStringLiteral("https://www.google.com/maps/place/Mazowieckie+Nowa+Wie%C5%9B+Polna+5"));
    }

    // Each block opens its own windows for one district, and the braces destroy the first set
    // before the second starts with another district.
    void regionalRulesOfTheWindows() {
        {
            AivOkna s(QStringLiteral("1603"));
            AivOkna::partia(1);
            AivOkna::ferma(1, 1, QStringLiteral("A"));
            s.otworz();
            // A point in the corner hits the window itself and not one of its controls. The double
            // click brings out the buttons that the district is allowed to have.
            QTest::mouseDClick(s.okno, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(s.c<QPushButton>("ComCelabT")->isVisibleTo(s.okno));
            QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isVisibleTo(s.okno));
            QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isEnabled());
            s.otworzProbki();
            // The ear tag box takes 17 characters in district 1603 and 14 in 1201. Fourteen is
            // just enough for PL followed by twelve digits.
            QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->maxLength(), 17);
            QVERIFY(s.p<QPushButton>("ComUtworzKodKr")->isHidden());
        }
        {
            AivOkna s(QStringLiteral("1201"));
            AivOkna::partia(1);
            AivOkna::ferma(1, 1, QStringLiteral("A"));
            s.otworz();
            QTest::mouseDClick(s.okno, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(s.c<QPushButton>("ComCelabT")->isHidden());
            QVERIFY(s.c<QPushButton>("ComWczytKolektor")->isVisibleTo(s.okno));
            // Shown but not usable, unlike in 1603, where the same button is also enabled.
            // Visibility and enabling are separate rules and are checked separately.
            QVERIFY(!s.c<QPushButton>("ComWczytKolektor")->isEnabled());
            // Lower case with spaces around it, as a role might be stored. The sample window is
            // opened again after each change of role, so the new one is in force while it sets up
            // its controls.
            g().OperatorRodzaj = QStringLiteral(" operator ");
            s.otworzProbki();
            QVERIFY(!s.p<QPushButton>("ComUtworzKodKr")->isHidden());
            QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->maxLength(), 14);
            // isEnabledTo() asks about the combo box relative to its frame. A frame that is itself
            // disabled does not hide the difference between the two roles.
            QVERIFY(!s.p<QComboBox>("ComboPCR")->isEnabledTo(s.p<QGroupBox>("FramePCR")));
            g().OperatorRodzaj = QStringLiteral("ADMINISTRATOR");
            s.otworzProbki();
            QVERIFY(s.p<QComboBox>("ComboPCR")->isEnabledTo(s.p<QGroupBox>("FramePCR")));
        }
    }

    // One long run through the sample window: the proposed numbers, a refusal, two samples saved
    // in a series, and then a walk through both in edit mode. The later checks use the numbers 4
    // and 5 given out in the first part.
    void samplesAreNumberedWithoutALimitAndChainedInASeries() {
        AivOkna s;
        AivOkna::partia(7);
        // The farm is to give one sample, yet two are saved for it below. The number to take is a
        // plan and does not stop the operator.
        AivOkna::ferma(70, 7, QStringLiteral("123456789-007"), {{"DoPobrania", 1}});
        AivOkna::ferma(71, 7, QStringLiteral("123456789-008"));
        // Padded to seven digits, AB0000001 to AB0000003. These samples belong to the other farm
        // of the same batch and take up the batch numbers 1 to 3.
        for (int i = 1; i <= 3; ++i) AivOkna::probka(71, i, i, QStringLiteral("AB%1").arg(i, 7, 10, QChar('0')));
        s.otworz();
        s.otworzProbki();
        QCOMPARE(s.p<QLabel>("LabGosp")->text(), QStringLiteral("Siedziba stada: 123456789-007-Nowa Wieś"));
        QCOMPARE(s.p<QLabel>("LabPartia")->text(), QStringLiteral("7"));
        QCOMPARE(s.p<QComboBox>("ComboGatunek")->currentText(), QString());
        s.p<QPushButton>("ComDodajPr")->click();
        QCOMPARE(s.p<QGroupBox>("FrameProbka")->title(), QStringLiteral("NOWA PRÓBKA"));
        // The two numbers are counted separately: farm 70 has no sample yet, so 1 in the farm; the
        // batch has three from farm 71, so 4 in the batch.
        QCOMPARE(s.p<QLineEdit>("TextNrStado")->text(), QStringLiteral("1"));
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("4"));
        s.p<QPushButton>("ComUtworz")->click();
        // The tag is built from the herd number: 123456789-007 loses its hyphen and gets PL in
        // front.
        QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->text(), QStringLiteral("PL123456789007"));
        // an empty species is refused in the frame's words
        s.p<QLineEdit>("TextKodKreskowy")->setText(QStringLiteral("CD0000001"));
        s.p<QComboBox>("ComboPlec")->setCurrentText(QStringLiteral("żeńska"));
        s.p<QLineEdit>("TextWiek")->setText(QStringLiteral("6"));
        s.p<QComboBox>("ComboWiek")->setCurrentText(QStringLiteral("tyg"));
        s.p<QPushButton>("ComZapiszFr")->click();
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QCOMPARE(s.fokus()->objectName(), QStringLiteral("ComboGatunek"));
        // Cleared so that the empty list expected after the next save speaks for that save alone.
        s.fx.messages.clear();
        s.p<QComboBox>("ComboGatunek")->setCurrentText(QStringLiteral("kura"));
        s.p<QComboBox>("ComboPlec")->setCurrentText(QStringLiteral("żeńska"));
        // the series: every option; past the farm's number to take, with no limit
        s.p<QCheckBox>("CheckAll")->setChecked(true);
        // Ticking the option for all switches on the single ones, among them chaining to the next
        // sample and counting the bar code up.
        QVERIFY(s.p<QCheckBox>("CheckNast")->isChecked());
        QVERIFY(s.p<QCheckBox>("CheckKodKresk")->isChecked());
        s.p<QLineEdit>("TextNrIdentProbki")->setText(QStringLiteral("ID-1"));
        // In a series the save stores the sample and opens the next one at once. The numbers and
        // the bar code go up by one, CD0000001 to CD0000002, the ear tag and the age stay, and the
        // identification number is emptied, since it belongs to one sample.
        s.p<QPushButton>("ComZapiszFr")->click();
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join('|')));
        QCOMPARE(s.p<QLineEdit>("TextKodKreskowy")->text(), QStringLiteral("CD0000002"));
        QCOMPARE(s.p<QLineEdit>("TextNrStado")->text(), QStringLiteral("2"));
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("5"));
        QCOMPARE(s.p<QLineEdit>("TextNrKolczyka")->text(), QStringLiteral("PL123456789007"));
        QCOMPARE(s.p<QLineEdit>("TextWiek")->text(), QStringLiteral("6"));
        QCOMPARE(s.p<QLineEdit>("TextNrIdentProbki")->text(), QString());
        s.p<QComboBox>("ComboGatunek")->setCurrentText(QStringLiteral("kura"));
        s.p<QComboBox>("ComboPlec")->setCurrentText(QStringLiteral("żeńska"));
        s.p<QComboBox>("ComboWiek")->setCurrentText(QStringLiteral("tyg"));
        s.p<QPushButton>("ComZapiszFr")->click();
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join('|')));
        // The second save has opened a third sample in its turn. Cancelling ends the series
        // without storing it, so two samples are counted.
        s.p<QPushButton>("ComAnulujFr")->click();
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE PartiaG = 70")).toInt(), 2);
        const auto r = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Badanie WHERE NrProbki = 4"));
        QCOMPARE(r->text("NrIdentProbki"), QStringLiteral("ID-1"));
        QCOMPARE(r->text("KodKreskowy"), QStringLiteral("CD0000001"));
        // the edit walk: each save opens the next listed sample, the last one closes
        auto* lista = s.p<QTableView>("DBGridBad");
        // The walk starts from the current row, so the first one is selected explicitly instead of
        // relying on where the series left the list.
        lista->setCurrentIndex(lista->model()->index(0, 0));
        s.p<QPushButton>("ComPopraw")->click();
        QCOMPARE(s.p<QGroupBox>("FrameProbka")->title(), QStringLiteral("EDYCJA PRÓBKI"));
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("4"));
        // The same box that chains new samples makes an edit go on to the next listed sample after
        // a save.
        s.p<QCheckBox>("CheckNast")->setChecked(true);
        s.p<QLineEdit>("TextKodKreskowy")->setText(QStringLiteral("EF0000001"));
        s.p<QPushButton>("ComZapiszFr")->click();
        QCOMPARE(s.p<QLineEdit>("TextNrProbki")->text(), QStringLiteral("5"));
        // Sample 5 is the last in the list, so this save has nowhere to go on to and closes the
        // frame.
        s.p<QPushButton>("ComZapiszFr")->click();
        QVERIFY(s.p<QGroupBox>("FrameProbka")->isHidden());
        QCOMPARE(g().BazaProgramu.first(QStringLiteral("SELECT * FROM Badanie WHERE NrProbki = 4"))->text("KodKreskowy"),
                 QStringLiteral("EF0000001"));
    }

    // `linie` holds nine texts in the order 1A, 1B, 1C, 2A and so on to 3C; `teksty` holds the
    // four texts that the protocol prints from them.
    void materialTextsOfTheProtocol_data() {
        QTest::addColumn<QStringList>("linie");  // A, B, C of lines 1 to 3
        QTest::addColumn<QStringList>("teksty");  // NarzadyWewnetrzne, Kosc, WezlyChlonne, Inne
        // "narządy" in A serves as a heading and is not printed; the organs beside it are gathered
        // from both lines and joined with three spaces.
        QTest::newRow("organs of two lines") << QStringList{"narządy", "mózg", "", "narządy", "płuca", "", "", "", ""}
                                             << QStringList{"mózg   płuca", "", "", ""};
        QTest::newRow("another word into Inne") << QStringList{"wymaz z kloaki", "", "", "", "", "", "", "", ""}
                                                << QStringList{"", "", "", "wymaz z kloaki"};
        QTest::newRow("bone, empty lines add nothing") << QStringList{"kość", "szpik kostny", "", "", "", "", "", "", ""}
                                                       << QStringList{"", "szpik kostny", "", ""};
        // Here the word in A is part of the text, with its detail behind it: "cały organizm
        // kura". The word "inne" is the exception and is dropped, leaving "pióra".
        QTest::newRow("others gather with their details")
            << QStringList{"odchody", "", "", "cały organizm", "kura", "", "inne", "pióra", ""}
            << QStringList{"", "", "", "odchody   cały organizm   kura   pióra"};
    }
    void materialTextsOfTheProtocol() {
        QFETCH(QStringList, linie);
        QFETCH(QStringList, teksty);
        QVariantMap partia;
        // The index is split into line and letter: for i = 5, 5 / 3 + 1 gives 2 and 5 % 3 picks C,
        // so the text goes to MaterialPobrany2C.
        for (int i = 0; i < 9; ++i)
            partia.insert(QStringLiteral("MaterialPobrany%1%2").arg(i / 3 + 1).arg(QChar("ABC"[i % 3])), linie[i]);
        const QVariantMap w = aiv::MaterialyProtokoluAiv(partia);
        // Reading a key that is not in a const map gives an empty value, so a column left out and
        // a column left blank pass alike.
        QCOMPARE((QStringList{w["NarzadyWewnetrzne"].toString(), w["Kosc"].toString(), w["WezlyChlonne"].toString(),
                              w["Inne"].toString()}),
                 teksty);
    }

    // The protocol is made in two steps, both checked here: the batch is copied into the working
    // database and reshaped there, and the report is then rendered from that copy.
    void theProtocolStagesTheBatchAndRendersToPdf() {
        AivOkna s;
        // The column for the inflected town name is added to PIW and filled by the test; the
        // printed text is searched for it at the end.
        g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET W = 'Łodzi'"));
        // The declared count is 40 while six samples follow. The difference is what makes the
        // count check on the copy meaningful.
        AivOkna::partia(12, {{"LECZNICA", "Lecznica Weterynaryjna Vet-Med"}, {"LEKARZ", "Jan Kos"}, {"IlProbek", "40"},
                             {"MaterialPobrany1A", "narządy"}, {"MaterialPobrany1B", "mózg"},
                             {"MaterialPobrany2A", "wymaz z kloaki"}, {"Laboratorium", "PIW PIB Puławy"},
                             {"NrProbkiPIW", "PIW-7/24"}, {"ObszarZagrozeniaTN", "Nie"}});
        AivOkna::ferma(1, 12, QStringLiteral("123456789-001"), {{"Uzytkowosc", "rzeźny"}, {"GPSszerokosc", "51,75"}});
        AivOkna::ferma(2, 12, QStringLiteral("123456789-002"), {{"Wlasciciel", "Nowak Ewa"}});
        for (int i = 1; i <= 3; ++i) AivOkna::probka(1, i, i, QStringLiteral("AV%1").arg(i, 7, 10, QChar('0')));
        // Farm 2's samples continue the batch numbers but start again in the farm: i = 4 becomes
        // number 1 in the farm, number 4 in the batch and bar code AV0000004.
        for (int i = 4; i <= 6; ++i) AivOkna::probka(2, i - 3, i, QStringLiteral("AV%1").arg(i, 7, 10, QChar('0')));
        s.otworz();
        WyborWydruku(s);
        const auto r = aiv::PrzygotujProtokolAiv(12, QStringLiteral("1401"), QStringLiteral("1401"));
        // The result is optional and is dereferenced for rendering below, so the test has to stop
        // here when there is none.
        QVERIFY(r.has_value());
        // the copy: one batch, two farms, six samples, the count of those copied
        const sql::Database& robot = g().BazaRobot;
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM PartiaG")).toInt(), 2);
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toInt(), 6);
        const auto p = robot.first(QStringLiteral("SELECT * FROM Partia"));
        // The copy carries the number of samples really staged, 6, in place of the declared 40.
        QCOMPARE(p->text("IlProbek"), QStringLiteral("6"));
        QCOMPARE(p->text("Left2PIW"), QStringLiteral("14"));
        QCOMPARE(p->text("NarzadyWewnetrzne"), QStringLiteral("mózg"));
        QCOMPARE(p->text("Inne"), QStringLiteral("wymaz z kloaki"));
        // In the copy this column no longer holds the building but the range of the farm's sample
        // numbers in the batch: 4 to 6 for farm 2, and (1-3) for farm 1 in the printed text below.
        QCOMPARE(robot.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 2"))->text("BudynekNr"), QStringLiteral("(4-6)"));
        // samples without ear tags: the farm's list is an empty text, not Null
        const QVariant kolczyki = robot.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = 2"))->value("NrKolczyka");
        QVERIFY(!kolczyki.isNull());
        QCOMPARE(kolczyki.toString(), QString());
        const QString tekst = TekstWydrukuPdf(*r, robot, s.fx.program(), QStringLiteral("protokol_aiv"));
        QVERIFY(tekst.contains(QStringLiteral("GRYPY PTAKÓW")));
        QVERIFY(tekst.contains(QStringLiteral("(1-3)")));
        QVERIFY(tekst.contains(QStringLiteral("PIW-7/24")));
        QVERIFY(tekst.contains(QStringLiteral("rzeźny")));
        QVERIFY(tekst.contains(QStringLiteral("Łodzi")));
        // The zone's answer with no zone prints alone, without the pair's separator.
        const QStringList wiersze = WierszeWydruku(tekst);
        // The answer is printed on the line after its label, so the label's position leads to it.
        // Without the check that the label was found, -1 + 1 would read the first line of the
        // page.
        const qsizetype obszar = wiersze.indexOf(QStringLiteral("Obszar zagrożenia / obszar w rozumieniu decyzji 2021/605/UE"));
        QVERIFY2(obszar >= 0, qPrintable(tekst));
        QCOMPARE(wiersze.value(obszar + 1), QStringLiteral("Nie"));
    }

    // The materials print whole however long the list's entries are: the first of the
    // list, "wymaz z jamy dziobowej lub tchawicy", and one as long as its column (40).
    void theProtocolPrintsTheLongestMaterials() {
        // Looks at the staged copy from which the protocol is printed: a text cut on its way there
        // could not be printed whole.
        AivOkna s;
        g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET W = 'Łodzi'"));
        const QString pierwszy = QStringLiteral("wymaz z jamy dziobowej lub tchawicy");
        const QString najdluzszy = QStringLiteral("narządy wewnętrzne: serce, płuca i nerki");
        // Guards the test data itself: a shorter text would no longer reach the limit of the
        // column, and the test would pass without testing it.
        QCOMPARE(najdluzszy.size(), 40);
        // The two texts go into the first and the last of the nine material fields.
        AivOkna::partia(12, {{"MaterialPobrany1A", pierwszy}, {"MaterialPobrany3C", najdluzszy}});
        AivOkna::ferma(1, 12, QStringLiteral("123456789-001"));
        AivOkna::probka(1, 1, 1, QStringLiteral("AV0000001"));
        s.otworz();
        WyborWydruku(s);
        const auto r = aiv::PrzygotujProtokolAiv(12, QStringLiteral("1401"), QStringLiteral("1401"));
        // A problem while preparing the printout is reported in a message titled "Drukowanie".
        // Looking for it first puts the reason into the test log, where has_value() alone would
        // just say false. Messages with other titles are let through.
        for (const auto& m : s.fx.messages.entries)
            QVERIFY2(!m.title().startsWith(QStringLiteral("Drukowanie")), qPrintable(m.title() + u' ' + m.text()));
        QVERIFY(r.has_value());
        const auto p = g().BazaRobot.first(QStringLiteral("SELECT * FROM Partia"));
        QVERIFY(p);
        QCOMPARE(p->text("MaterialPobrany1A"), pierwszy);
        QCOMPARE(p->text("MaterialPobrany3C"), najdluzszy);
    }

    // The header of an order file opens a new batch; its save reads the file's farms and
    // samples into it.
    void theHeaderImportOpensABatchWhoseSaveReadsTheFile() {
        // The import works in two clicks: the first reads the header into a new batch frame, which
        // the operator can still change, and the save then reads farms and samples from the same
        // file.
        AivOkna s;
        desktop::Recorder pliki;
        AivOkna::partia(7);
        s.otworz();
        s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        // The file for the Open dialog is queued before the click that opens it.
        pliki.choose(Dane(QStringLiteral("zamowienie_partii_aiv.txt")));
        s.klik("ComWczytPart");
        QVERIFY2(s.fx.messages.entries.isEmpty(), qPrintable(s.fx.messages.texts().join('|')));
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QStringLiteral("NOWA PARTIA"));
        // The number continues this file's own batches, 7 and then 8, whereas the count and the
        // sampling date come from the order file: 05.03.2024 and not the working date.
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("8"));
        QCOMPARE(s.e("TextIloscProbek")->text(), QStringLiteral("3"));
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("05.03.2024"));
        QCOMPARE(s.e("TextNrProbkiPIW")->text(), QString());  // the file's field 28 is not taken
        QCOMPARE(s.combo("ComboMaterialPobrany1A")->currentText(), QStringLiteral("narządy"));
        QCOMPARE(s.combo("ComboMaterialPobrany1B")->currentText(), QStringLiteral("wątroba"));
        // This state is what carries the import from one click to the next. It tells the save to
        // go on reading the file, and it has to be empty afterwards, or the next ordinary batch
        // would be treated as an import too.
        QCOMPARE(s.okno->TrybWczytania, QStringLiteral("WczytAuto"));
        // The samples come from the file, so chaining manual entry is switched off for the length
        // of the import.
        QVERIFY(!s.c<QCheckBox>("CheckNast")->isEnabled());
        s.klik("ComZapiszFr");
        QCOMPARE(s.okno->TrybWczytania, QString());
        // Both halves of the file are under the new number 8. Batch 7 has no farms or samples, so
        // the three rows in Badanie are the imported ones.
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM PartiaG WHERE Partia = 8")).toInt(), 2);
        QCOMPARE(AivOkna::ile("Badanie"), 3);
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("8"));
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 2);
        // the next new batch may chain its samples again
        s.klik("ComDodajPr");
        QVERIFY(s.c<QCheckBox>("CheckNast")->isEnabled());
        s.klik("ComAnulujFr");
    }

    // Enter moves on in the frames' tab order: the batch number to the count, the sampled
    // building's birds to "&Zapisz"; in the owner's box it does nothing of its own.
    void enterMovesOnInTheFramesOrder() {
        AivOkna s;
        AivOkna::partia(1);
        s.otworz();
        // Keyboard focus is given out in the active window alone, so the test activates the window
        // and waits for it before it sends keys.
        QApplication::setActiveWindow(s.okno);
        QVERIFY(QTest::qWaitForWindowActive(s.okno));
        s.klik("ComDodajPr");
        s.e("TextNrPartii")->setFocus();
        QTest::keyClick(s.e("TextNrPartii"), Qt::Key_Return);
        QCOMPARE(s.fokus()->objectName(), QStringLiteral("TextIloscProbek"));
        // The batch frame is closed before a farm is added, since the window works with one open
        // frame at a time here.
        s.klik("ComAnulujFr");
        s.klik("ComDodajG");
        s.e("TextWBudynku")->setFocus();
        QTest::keyClick(s.e("TextWBudynku"), Qt::Key_Return);
        QCOMPARE(s.fokus()->objectName(), QStringLiteral("ComZapiszFrNaPIW"));
        s.e("TextWlasciciel")->setFocus();
        QTest::keyClick(s.e("TextWlasciciel"), Qt::Key_Return);
        // The focus stays where it was, which sets this box apart from the two before it.
        QCOMPARE(s.fokus()->objectName(), QStringLiteral("TextWlasciciel"));
    }

    // Unlike the batch and farm refusals, these rows also name the title of the message. An empty
    // `tytul` is compared and means a message without a title, while an empty `tekst` or `fokus`
    // means that this part is not compared.
    void sampleRefusalsInTheFramesWords_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("0 separator") << "TextNrKolczyka" << "PL|1" << "OSTRZEŻENIE"
            << "W polu Nr kolczyka, znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!" << "";
        QTest::newRow("1 number in the farm") << "TextNrStado" << "a" << "" << "Nieprawidłowy numer w stadzie. Popraw!"
                                              << "TextNrStado";
        QTest::newRow("2 number in the batch") << "TextNrProbki" << "b" << "INFORMACJA"
                                               << "Nieprawidłowy numer próbki. Popraw!" << "TextNrProbki";
        QTest::newRow("3 age no number") << "TextWiek" << "x" << "INFORMACJA" << "Nieprawidłowy wiek. Popraw!" << "TextWiek";
        QTest::newRow("5 species") << "ComboGatunek" << "" << "INFORMACJA" << "Wybierz gatunek!" << "ComboGatunek";
        QTest::newRow("6 sex") << "ComboPlec" << "" << "INFORMACJA" << "Wybierz płeć!" << "ComboPlec";
        QTest::newRow("7 age blank") << "TextWiek" << "" << "INFORMACJA" << "Wpisz wiek!" << "TextWiek";
        QTest::newRow("8 unit") << "ComboWiek" << "" << "INFORMACJA" << "Wybierz typ wieku!" << "ComboWiek";
        // The code of the sample already stored. The text of this message is left out of the
        // comparison; title and focus identify the refusal.
        QTest::newRow("11 bar code in the month") << "TextKodKreskowy" << "AV0000001" << "KONTROLA POPRAWNOŚCI" << ""
                                                  << "TextKodKreskowy";
        // This row and the next repeat the numbers of the stored sample, one in the farm and one
        // in the batch, each with its own message.
        QTest::newRow("12 number in the farm taken") << "TextNrStado" << "1" << "KONTROLA POPRAWNOŚCI"
                                                     << "Nr w stadzie: 1 już istnieje! Popraw!" << "TextNrStado";
        QTest::newRow("13 number in the batch taken") << "TextNrProbki" << "1" << "KONTROLA POPRAWNOŚCI"
            << "Nr próbki: 1 w edytowanej partii już istnieje! Popraw!" << "TextNrProbki";
    }
    // The stored sample occupies 1 in the farm, 1 in the batch and code AV0000001. The new one is
    // filled with values that collide with none of these, so a refusal comes from the one field
    // spoiled afterwards.
    void sampleRefusalsInTheFramesWords() {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        AivOkna s;
        AivOkna::partia(7);
        AivOkna::ferma(70, 7, QStringLiteral("123456789-007"));
        AivOkna::probka(70, 1, 1, QStringLiteral("AV0000001"));
        s.otworz();
        s.otworzProbki();
        s.p<QPushButton>("ComDodajPr")->click();
        s.p<QLineEdit>("TextKodKreskowy")->setText(QStringLiteral("AV0000009"));
        s.p<QComboBox>("ComboGatunek")->setCurrentText(QStringLiteral("kura"));
        s.p<QComboBox>("ComboPlec")->setCurrentText(QStringLiteral("żeńska"));
        s.p<QLineEdit>("TextWiek")->setText(QStringLiteral("6"));
        s.p<QComboBox>("ComboWiek")->setCurrentText(QStringLiteral("tyg"));
        if (auto* c = s.probki->findChild<QComboBox*>(pole)) c->setCurrentText(wartosc);
        else s.probki->findChild<QLineEdit*>(pole)->setText(wartosc);
        s.p<QPushButton>("ComZapiszFr")->click();
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QCOMPARE(s.fx.messages.titles().value(0), tytul);
        if (!tekst.isEmpty()) QCOMPARE(s.fx.messages.texts().value(0), tekst);
        QFETCH(QString, fokus);
        if (!fokus.isEmpty()) QCOMPARE(s.fokus()->objectName(), fokus);
        QVERIFY(s.p<QGroupBox>("FrameProbka")->isVisible());
        // The stored sample is still the only one; the refused sample was not written.
        QCOMPARE(AivOkna::ile("Badanie"), 1);
    }

    // The sampling date keeps to the working month, the dispatch date to no earlier month,
    // the loading date has no rule.
    void thePickersKeepTheirMonths() {
        // The working date is 15.03.2024, so March 2024 is the month against which the dates below
        // are judged.
        AivOkna s;
        AivOkna::partia(1);
        AivOkna::ferma(1, 1, QStringLiteral("A"));
        s.otworz();
        s.klik("ComDodajPr");
        kalendarz(QDate(2024, 4, 2));
        s.klik("ComDataPobr");
        // The frame opened with the working date in this box, so a refused date empties it instead
        // of bringing the old value back.
        QCOMPARE(s.e("TextDataPobr")->text(), QString());
        QCOMPARE(s.fx.messages.texts().value(0),
                 QStringLiteral("Wybrany rok i miesiąc: 02.04.2024 są niezgodne z datą ustawioną w programie!\n"
                                "Wybierz datę ponownie w ramach aktualnie ustawionego m-ca!"));
        kalendarz(QDate(2024, 3, 9));
        s.klik("ComDataPobr");
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("09.03.2024"));
        // Cleared so that index 0 is the message about the dispatch date and not the one before
        // it.
        s.fx.messages.clear();
        kalendarz(QDate(2024, 2, 28));
        s.klik("ComDataDoLab");
        QCOMPARE(s.e("TextDataDoLab")->text(), QString());
        QCOMPARE(s.fx.messages.texts().value(0),
                 QStringLiteral("Data wysłania do laboratorium: 28.02.2024 jest nieprawidłowa!\nWybierz ponownie!"));
        // The first day of the following month is accepted, because samples taken late in March
        // may be sent in April; 28 February lies before the working month and was refused above.
        kalendarz(QDate(2024, 4, 1));
        s.klik("ComDataDoLab");
        QCOMPARE(s.e("TextDataDoLab")->text(), QStringLiteral("01.04.2024"));
        s.klik("ComAnulujFr");
        s.klik("ComPoprawG");
        // Three months before the working date, which either of the other two pickers would have
        // refused.
        kalendarz(QDate(2023, 12, 1));
        s.klik("ComDataZaladunku");
        QCOMPARE(s.e("TextDataZaladunku")->text(), QStringLiteral("01.12.2023"));
    }

    // "P&lik/Mail": the declared count against the three samples entered, its questions
    // answered in turn; a stop opens no Save dialog.
    void theOrderFileChecksTheDeclaredCountFirst_data() {
        // `odpowiedzi` holds the answers in the order of the questions and `zapisana` the declared
        // count expected in the table afterwards. `plik` covers the dialog and the file together,
        // and `maile` is the number of messages sent.
        QTest::addColumn<QVariant>("deklarowana");
        QTest::addColumn<QList<int>>("odpowiedzi");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("zapisana");
        QTest::addColumn<bool>("plik");
        QTest::addColumn<int>("maile");
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        const QString puste = PytanieIlosciPustej(3);
        const QString inna = PytanieIlosciInnej(3);
        const QString stop = PrzerwanieIlosci;
        const QString brak = BrakIlosci;
        // The declared count agrees with the three samples, so the question about sending is the
        // first one asked.
        QTest::newRow("agree, sent") << QVariant("3") << QList<int>{tak} << QStringList{PytanieOWysylceAiv} << "3" << true << 1;
        QTest::newRow("agree, kept") << QVariant("3") << QList<int>{nie} << QStringList{PytanieOWysylceAiv} << "3" << true << 0;
        // Two answers are needed: the first stores 3 as the count, the second sends the file.
        QTest::newRow("empty, stored and sent")
            << QVariant("") << QList<int>{tak, tak} << QStringList{puste, PytanieOWysylceAiv} << "3" << true << 1;
        // A refusal at this point ends the export, leaving the empty count as it was.
        QTest::newRow("empty, refused") << QVariant("") << QList<int>{nie} << QStringList{puste, brak} << "" << false << 0;
        QTest::newRow("other, stored") << QVariant("10") << QList<int>{tak, nie} << QStringList{inna, PytanieOWysylceAiv} << "3"
                                       << true << 0;
        QTest::newRow("other, refused") << QVariant("10") << QList<int>{nie} << QStringList{inna, stop} << "10" << false << 0;
        // a count that is no whole number from 0 to 32767 differs like any other
        QTest::newRow("not a number") << QVariant("trzy") << QList<int>{nie} << QStringList{inna, stop} << "trzy" << false
                                      << 0;
        // Yes replaces the impossible count with 3, so the export goes on as with any other
        // difference.
        QTest::newRow("beyond 32767") << QVariant("40000") << QList<int>{tak, nie} << QStringList{inna, PytanieOWysylceAiv} << "3"
                                      << true << 0;
        QTest::newRow("negative") << QVariant("-3") << QList<int>{nie} << QStringList{inna, stop} << "-3" << false << 0;
    }
    // The count is settled before anything is written. In the rows that stop, the table, the
    // dialog, the folder and the mailbox must show no trace of the export.
    void theOrderFileChecksTheDeclaredCountFirst() {
        QFETCH(QVariant, deklarowana);
        QFETCH(QList<int>, odpowiedzi);
        QFETCH(QStringList, teksty);
        QFETCH(QString, zapisana);
        QFETCH(bool, plik);
        QFETCH(int, maile);
        AivOkna s;
        partiaDoWysylki(s, deklarowana);
        adresLaboratorium(QStringLiteral("aiv@zhw.pl"));
        NagranaPoczta poczta;
        desktop::Recorder pliki;
        s.otworz();
        const QString cel = proponowany(s);
        // Queued in the refused rows as well, so an unwanted dialog would find its answer and
        // leave a file behind, which the checks below would notice.
        pliki.choose(cel);
        // The answers travel through the data table as integers and are turned back into
        // msg::Answer here.
        for (int o : odpowiedzi) s.fx.messages.answer(msg::Answer(o));
        s.klik("ComMail");
        QCOMPARE(s.fx.messages.texts(), teksty);
        // Compared as text, since the column can hold "trzy" or nothing at all.
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT IlProbek FROM Partia")).toString(), zapisana);
        QCOMPARE(pliki.dialogs.size(), plik ? 1 : 0);
        QCOMPARE(QFile::exists(cel), plik);
        QCOMPARE(poczta.wyslane.size(), maile);
        // the subject carries the count as stored by the answer
        if (maile) QVERIFY(poczta.wyslane[0].temat.endsWith(QStringLiteral(", ilość próbek: 3")));
        // The button is usable again after each outcome, so the operator can correct the count and
        // try once more.
        QVERIFY(s.c<QPushButton>("ComMail")->isEnabled());
    }

    // The file lands in the working date's day folder under the proposed name, and goes
    // to the laboratory's address of the institution record, or to the placeholder with
    // the notice when it has none.
    void theOrderFileIsWrittenInTheDayFolderAndMailed_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("adresat");
        QTest::addColumn<QStringList>("teksty");
        // The spaces around the stored address are trimmed before it is used.
        QTest::newRow("address") << " aiv@zhw.pl " << "aiv@zhw.pl" << QStringList{PytanieOWysylceAiv};
        QTest::newRow("no address")
            << "" << wymiana::AdresZastepczy
            << QStringList{PytanieOWysylceAiv, "Brak adresata wiadomości w bazie danych!\nWpisz adres email ręcznie przed wysłaniem "
                                        "wiadomości\nlub w oknie użytkownik uzupełnij adres Laboratorium/PIW AIV!"};
    }
    // Follows one successful export through the dialog, the bytes of the file and the message
    // sent.
    void theOrderFileIsWrittenInTheDayFolderAndMailed() {
        QFETCH(QString, adres);
        QFETCH(QString, adresat);
        QFETCH(QStringList, teksty);
        AivOkna s;
        partiaDoWysylki(s);
        adresLaboratorium(adres);
        NagranaPoczta poczta;
        desktop::Recorder pliki;
        s.otworz();
        const QString cel = proponowany(s);
        pliki.choose(cel);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComMail");
        QCOMPARE(s.fx.messages.texts(), teksty);
        QCOMPARE(pliki.dialogs.size(), 1);
        QCOMPARE(pliki.dialogs[0].kind, desktop::Recorder::Kind::SaveFile);
        // The dialog starts with the full path, folder and file name together, so accepting it
        // unchanged puts the file in the day folder.
        QCOMPARE(pliki.dialogs[0].dir, cel);
        QCOMPARE(pliki.dialogs[0].filter, QStringLiteral("All Files (*);;Plik tekstowy (*.txt)"));
        // the header, two farms, three samples; 33, 31 and 17 separators
        const QByteArray bajty = czytaj(cel);
        QVERIFY(bajty.startsWith("[PartiaAIV]|1401|3|"));
        // One header, two farms and three samples give six lines, and each ends with CR LF, the
        // last one included.
        QCOMPARE(bajty.count("\r\n"), 6);
        QCOMPARE(bajty.count("[PartiaG]|"), 2);
        QVERIFY(SeparatoryLinii(bajty, {{"[PartiaAIV]|", 33}, {"[PartiaG]|", 31}}, 17));
        QCOMPARE(poczta.wyslane.size(), 1);
        const mail::Wiadomosc& m = poczta.wyslane[0];
        QCOMPARE(m.adresat, adresat);
        QCOMPARE(m.temat, QStringLiteral("AIV (grypa ptaków)-Powiat: 1401, data pobrania: 15.03.2024, ilość próbek: 3"));
        QCOMPARE(m.tresc, QStringLiteral(" "));
        // The attachment is named by its program path, so it is mapped to the test's file tree
        // before it is compared with the file written there.
        QCOMPARE(places::local(m.zalacznik), cel);
    }

    // A send the operator cancels in the mail program: the pointer is the arrow while the
    // mail program has the message and after, the cancellation is said, nothing more.
    void aCancelledSendLeavesTheArrow() {
        AivOkna s;
        partiaDoWysylki(s);
        adresLaboratorium(QStringLiteral("aiv@zhw.pl"));
        // Starts as true, so the test also fails when the sender below is not called at all.
        bool klepsydra = true;
        // Replaces the mail program for the whole process. The lambda looks at the cursor while
        // the message is being handed over, a moment that cannot be observed once the click has
        // returned.
        mail::setNadawca([&](const mail::Wiadomosc&) {
            klepsydra = QApplication::overrideCursor() != nullptr;
            return mail::Wynik{mail::nr::Anulowano, QStringLiteral("anulowano")};
        });
        desktop::Recorder pliki;
        s.otworz();
        pliki.choose(proponowany(s));
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComMail");
        // Taken out before the first check: a failing QVERIFY returns from the slot at once, and
        // the sender would then stay installed with a reference to a local that no longer exists.
        mail::setNadawca({});
        QVERIFY(!klepsydra);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(s.fx.messages.texts(), (QStringList{PytanieOWysylceAiv, "Przerwano wysyłanie pliku na życzenie użytkownika!"}));
        QVERIFY(s.c<QPushButton>("ComMail")->isEnabled());
    }

    // A Save dialog closed without a name writes nothing, asks nothing and sends nothing;
    // a batch without farms opens no dialog.
    void aCancelledSaveOrABatchWithoutFarmsSendsNothing() {
        // No file is queued for the dialog, which therefore closes as if cancelled.
        AivOkna s;
        partiaDoWysylki(s);
        adresLaboratorium(QStringLiteral("aiv@zhw.pl"));
        NagranaPoczta poczta;
        desktop::Recorder pliki;
        s.otworz();
        // Queued although no question is expected. The empty message list below proves that the
        // question about sending was not asked after the cancelled dialog.
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComMail");
        QCOMPARE(pliki.dialogs.size(), 1);
        QCOMPARE(pliki.dialogs[0].dir, proponowany(s));
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(QDir(QFileInfo(proponowany(s)).path()).entryList(QDir::Files).isEmpty());
        QVERIFY(poczta.wyslane.isEmpty());
        QVERIFY(s.c<QPushButton>("ComMail")->isEnabled());

        // The second half uses the same batch, now without farms and samples.
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM Badanie"));
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM PartiaG"));
        // The unused Yes from the first half is dropped, so it cannot answer something in the
        // second.
        s.fx.messages.answers.clear();
        // Opened again so that the window reads the emptied tables instead of showing the farms it
        // had loaded.
        s.otworz();
        s.klik("ComMail");
        QCOMPARE(s.fx.messages.texts(), QStringList{QStringLiteral("Brak wyników badań!")});
        QCOMPARE(s.fx.messages.titles(), QStringList{QStringLiteral("EKSPORT")});
        // Still the one dialog of the first half: this export stopped before asking for a file
        // name.
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY(poczta.wyslane.isEmpty());
    }
};

TAVREL_TEST(AivOknaTest)
#include "test_aiv_okna.moc"
