// The vaccination window driven through its controls: a new record's proposals, a draft
// and a fair copy saved (a refusal shown with its focus, the frame left open), "Za&pisz"
// reopening the record, the edit's sampling round, the delete's question, the list's
// header order, the numbers frame refused before a save and its ordinals after, the
// remarks' Enter and the practice's vets.
#include "programmes/vaccination/szczepienia.h"
#include "support/testmain.h"
#include "test_szczepienia_wspolne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTest>

using namespace tavrel;
using namespace tavrel::szczepienia;
using namespace tavrel::test;

namespace {
// The fair copy's boxes of a consistent record: 80 of 100 pigs, all fatteners.
void wypelnijCzystopis(const Szczep& s) {
    s.wpisz("TextDataSzczep", "15.03.2024");
    s.wpisz("ComboLecznica", "Vet-Med — Zgierz — Długa 1");
    s.wpisz("ComboLekarz", "Jan Kos");
    s.wpisz("TextNrGospodarstwa", "123456789-001");
    s.wpisz("TextWlasciciel", "Kowalski Jan");
    s.wpisz("TextMiejscowoscPobr", "Nowa Wieś");
    s.wpisz("TextNrPosesja", "Polna 5");
    s.wpisz("TextGmina", "Zgierz");
    s.wpisz("ComboStatus", "zakażone");
    s.klik("OptionBad2");
    s.wpisz("ComboRodzaj", "o pełnym cyklu produkcji");
    s.wpisz("ComboSzczepienieNr", " 1");
    s.wpisz("TextOgolem", "100");
    s.wpisz("TextZaszczepiono", "80");
    s.wpisz("TextTucznikow1", "80");
    s.wpisz("TextSzczepionkaZuzyto", "80");
    s.c<QRadioButton>("OptionTak")->setChecked(true);
}
}  // namespace

class SzczepieniaOknoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anEmptyMonth() {
        Szczep s;
        s.otworz();
        s.klik("ComPopraw");
        s.klik("ComUsun");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FramePartia")->isVisible());
        s.klik("ComDodajPr");
        QCOMPARE(s.e("TextNrPartii")->text(), QString("1"));
        QCOMPARE(s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 0);
    }

    void aNewRecordsProposals() {
        Szczep s;
        for (int nr : {1, 2, 7}) Szczep::rekord(nr);
        s.otworz();
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"7", "2", "1"}));
        s.klik("ComDodajPr");
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QString("NOWE SZCZEPIENIE"));
        QCOMPARE(s.e("TextNrPartii")->text(), QString("8"));
        QCOMPARE(s.e("TextPowiat")->text(), QString("1401"));
        QCOMPARE(s.e("TextNazPowiat")->text(), QString("Łódź"));
        QVERIFY(s.c<QRadioButton>("OptionNie")->isChecked());
        QCOMPARE(s.combo("ComboLecznica")->itemText(0), QString("Vet-Med — Zgierz — Długa 1"));
        QVERIFY(!s.c<QWidget>("ComDodajPr")->isEnabled());
        QVERIFY(!s.c<QWidget>("LabData")->isEnabled());
        QCOMPARE(s.okno->Tryb, QString("Dodaj"));
        QVERIFY(s.okno->NowaPartia);
        // choosing the practice lists its vets and takes the first
        s.combo("ComboLecznica")->setCurrentIndex(0);
        Q_EMIT s.combo("ComboLecznica")->activated(0);
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QString("Jan Kos"));
        // Enter in the remarks breaks no line
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText("ab");
        QTest::keyClick(s.c<QPlainTextEdit>("TextUwagi"), Qt::Key_Return);
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QString("ab"));
        s.klik("ComAnulujFr");
        QVERIFY(s.c<QWidget>("ComDodajPr")->isEnabled());
        QCOMPARE(Szczep::ile("Partia"), 3);
    }

    void aDraftIsSavedAndTheListStandsOnIt() {
        Szczep s;
        Szczep::rekord(1);
        s.otworz();
        s.klik("ComDodajPr");
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FramePartia")->isVisible());
        QVERIFY(s.okno->Zapisano);
        QVERIFY(!s.okno->NowaPartia);
        QCOMPARE(s.okno->Tryb, QString());
        QCOMPARE(Szczep::ile("Partia"), 2);
        QCOMPARE(s.okno->zrodloPartii()->tekst("Partia"), QString("2"));
        QVERIFY(s.c<QWidget>("ComDodajPr")->isEnabled());
    }

    void aRefusalLeavesTheFrameOpenWithItsFocus() {
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        s.wpisz("TextPowiat", "1401 ");
        s.wpisz("TextGmina", "Zgierz");
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QVERIFY(s.c<QWidget>("FramePartia")->isVisible());
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComAnulujFr"));
        QCOMPARE(s.e("TextGmina")->text(), QString("Zgierz"));
        QCOMPARE(Szczep::ile("Partia"), 0);
        QCOMPARE(s.okno->Tryb, QString("Dodaj"));
        QVERIFY(s.okno->NowaPartia);
    }

    // The numbers need a stored record: refused before "Za&pisz", offered after it, and the
    // fair copy then passes once the count agrees.
    void numbersAfterTheRecordIsStored() {
        Szczep s;
        s.otworz();
        s.klik("ComDodajPr");
        wypelnijCzystopis(s);
        s.wpisz("TextTucznikow1", "79");
        s.wpisz("TextMacior1", "1");
        s.klik("ComMacior1");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie można dodać numerów do niezapisanego szczepienia!\n"
                                                    "Kliknij przycisk Zapisz i wykonaj operację ponownie!"});
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComZapiszOnly"));
        s.fx.messages.clear();
        s.c<QRadioButton>("OptionNie")->setChecked(true);
        s.klik("ComZapiszOnly");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.c<QGroupBox>("FramePartia")->title(), QString("EDYCJA SZCZEPIENIA"));
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComAnulujFr"));
        QCOMPARE(s.okno->Tryb, QString("Popraw"));
        // the fair copy is refused while the sow has no number
        s.c<QRadioButton>("OptionTak")->setChecked(true);
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        s.fx.messages.clear();
        s.klik("ComMacior1");
        QVERIFY(s.c<QWidget>("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextLp")->text(), QString("1"));
        QCOMPARE(s.c<QLabel>("LabTypD")->text(), QString("macior"));
        s.wpisz("TextNr", " PL77 ");
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!s.c<QWidget>("FramePartiaG")->isVisible());
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QString("ILOŚĆ SZTUK: 1"));
        QCOMPARE(s.kolumna("DBGridPartiaG", 3), QStringList{"PL77"});
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaProgramu.scalar("SELECT Czystopis FROM Partia").toString(), QString("T"));
        // the joined numbers of the protocol
        QCOMPARE(s.okno->UstawCiag("Macior1"), QString("PL77"));
    }

    void nextNumberOffersTheFollowingOrdinal() {
        Szczep s;
        Szczep::rekord(1);
        Szczep::numer(1, "Knurow1", 1, "A");
        Szczep::numer(1, "Knurow1", 2, "B");
        Szczep::numer(1, "Knurow1", 5, "C");
        s.otworz();
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QString("ILOŚĆ SZTUK: 3"));
        s.c<QCheckBox>("CheckNast")->setChecked(true);
        s.klik("ComDodajG");
        QCOMPARE(s.e("TextLp")->text(), QString("6"));
        s.wpisz("TextLp", "7");
        s.wpisz("TextNr", "D");
        s.klik("ComZapiszFrNaPIW");
        QVERIFY(s.c<QWidget>("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextLp")->text(), QString("8"));
        QCOMPARE(s.e("TextNr")->text(), QString());
        s.wpisz("TextNr", "A");
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.titles(), QStringList{"KONTROLA POPRAWNOŚCI"});
        s.klik("ComAnulujFrNaPIW");
        QCOMPARE(Szczep::ile("Badanie"), 4);
        // delete one: No keeps it, Yes deletes it
        s.klik("ComUsunG");
        QCOMPARE(Szczep::ile("Badanie"), 4);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsunG");
        QCOMPARE(Szczep::ile("Badanie"), 3);
        QCOMPARE(s.c<QLabel>("DBGridPartiaGCaption")->text(), QString("ILOŚĆ SZTUK: 3"));
    }

    void editShowsTheStoredRound() {
        Szczep s;
        Szczep::rekord(1, {{"BadanieNr", QVariant()}, {"Czystopis", "N"}});
        Szczep::rekord(2, {{"BadanieNr", "2"}});
        s.otworz();
        s.klik("ComPopraw");
        QVERIFY(s.c<QCheckBox>("OptionBad2")->isChecked());
        QVERIFY(s.c<QRadioButton>("OptionTak")->isChecked());
        QCOMPARE(s.okno->focusWidget(), s.c<QWidget>("ComZapiszFr"));
        s.klik("ComAnulujFr");
        s.okno->zrodloPartii()->ustawPozycje(1);
        s.klik("ComPopraw");
        for (const char* o : {"OptionBad1", "OptionBad2", "OptionBad3", "OptionBadM"}) QVERIFY(!s.c<QCheckBox>(o)->isChecked());
        QVERIFY(s.c<QRadioButton>("OptionNie")->isChecked());
        // the status of boars at the mating point clears the three rounds
        s.klik("OptionBad3");
        s.combo("ComboStatus")->setCurrentIndex(2);
        Q_EMIT s.combo("ComboStatus")->activated(2);
        QVERIFY(!s.c<QCheckBox>("OptionBad3")->isChecked());
    }

    void deleteAsksAndTakesTheNumbers() {
        Szczep s;
        Szczep::rekord(1);
        Szczep::rekord(2);
        Szczep::numer(2, "Macior1", 1, "A");
        Szczep::numer(1, "Macior1", 1, "B");
        s.otworz();
        s.klik("ComUsun");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy na pewno usunąć zaznaczoną partię?"});
        QCOMPARE(s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(Szczep::ile("Partia"), 2);
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComUsun");
        QCOMPARE(Szczep::ile("Partia"), 1);
        QCOMPARE(Szczep::ile("Badanie"), 1);
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList{"1"});
    }

    void headerClicksOrderTheList() {
        Szczep s;
        Szczep::rekord(1, {{"DataSzczep", QDate(2024, 3, 2)}, {"Status", "b"}});
        Szczep::rekord(2, {{"DataSzczep", QDate(2024, 3, 1)}, {"Status", "a"}});
        s.otworz();
        auto* h = s.c<QTableView>("DBGridPartia")->horizontalHeader();
        Q_EMIT h->sectionClicked(3);
        QCOMPARE(s.okno->PorzadekListy, QString("DataSzczep ASC"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"2", "1"}));
        Q_EMIT h->sectionClicked(3);
        QCOMPARE(s.okno->PorzadekListy, QString("DataSzczep DESC"));
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"1", "2"}));
        Q_EMIT h->sectionClicked(15);
        QCOMPARE(s.okno->PorzadekListy, QString("Status ASC"));
        // an opening returns the list to the newest first
        s.okno->przygotuj();
        QCOMPARE(s.kolumna("DBGridPartia", 0), QStringList({"2", "1"}));
    }
};

TAVREL_TEST(SzczepieniaOknoTest)
#include "test_szczepienia_okno.moc"
