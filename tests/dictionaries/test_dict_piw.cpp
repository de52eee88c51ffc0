/*
 * Drives the PIW and DAD register windows as a clerk would: it clicks and types into controls
 * found by name, then compares the stored rows, the recorded messages and the list's current row.
 * A Slowniki is made before any window, since it holds the store and the message recorder. Answers
 * and file choices are set before the click that needs them, and messages are cleared between
 * steps because they accumulate. The last tests cover the plants file, first through the DAD
 * window, then through the reader CzytajZaklady by itself.
 */
#include "dictionaries/FormPIW.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "dictionaries/zaklady.h"
#include "dict_fixture.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "support/testmain.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

using namespace tavrel;
using namespace tavrel::test;
using tavrel::slowniki::WybierzPIW;

namespace {

// Five rows entered out of code order: one has no code, one name has an apostrophe, one starts in
// lower case, one holds pattern characters. By code they run: the empty one, 0201, 1401, 1432,
// 1465. Tests rely on this order and on the total of 5.
void urzedy(Slowniki& s) {
    s.dodaj("PIW", {{"IDPIW", "1401"}, {"NAZWA", "Powiatowy Inspektorat Weterynarii w Białobrzegach"}});
    s.dodaj("PIW", {{"IDPIW", "1465"}, {"NAZWA", "Krakowski O'Brien"}});
    s.dodaj("PIW", {{"IDPIW", "0201"}, {"NAZWA", "kraśnik"}});
    s.dodaj("PIW", {{"NAZWA", "Bez kodu"}});
    s.dodaj("PIW", {{"IDPIW", "1432"}, {"NAZWA", "PIW *?"}});
}

// Make it after the Slowniki and after the rows the test wants listed, because the constructor
// opens the window at once. kod() can still be read once the window has hidden.
struct OknoPiw {
    FormPIW w;
    OknoPiw() {
        w.otworz();
        w.show();
        // the clerk's window, in front: the focus it gives is where her keys go
        w.activateWindow();
        QTest::qWaitForWindowActive(&w);
    }
    QString kod() { return w.lista().tekst("IDPIW"); }
    QLineEdit* szuk() { return kontrolka<QLineEdit>(&w, "TextSzuk"); }
    // isVisible() is false under a hidden window as well, so this tells a closed frame just while
    // the window is up.
    bool ramka() { return kontrolka(&w, "FrameEdycja")->isVisible(); }
};

}  // namespace

class UrzedyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One add frame goes through two refusals and then a good save; it is not reopened in between,
    // so a refusal must leave it usable.
    void addRefusesAnExistingCode() {
        Slowniki s;
        urzedy(s);
        OknoPiw o;
        klik(&o.w, "ComDodaj");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameEdycja")->title(), QString("NOWY PIW"));
        QVERIFY(kontrolka(&o.w, "TextKod")->isEnabled());
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "MEBKodPoczt")->displayText(), QString("__-___"));
        // Blanks round the code do not hide a duplicate: this still matches the stored 1401.
        wpisz(&o.w, "TextKod", " 1401 ");
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.komunikaty().texts(), QStringList{"PIW o podanym kodzie już istnieje!"});
        QCOMPARE(s.komunikaty().titles(), QStringList{"ZAPISYWANIE"});
        QCOMPARE(s.komunikaty().entries.first().box.icon, msg::Icon::Warning);
        QVERIFY(o.ramka());
        // Not a number (an empty box is not either): refused before anything is looked up.
        s.komunikaty().clear();
        wpisz(&o.w, "TextKod", "");
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Kod powiatu powinien być wartością numeryczną! Popraw!"});
        QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
        QCOMPARE(s.ile("PIW"), 5);
        // A new code is stored without its blanks; a town of 60 is cut at its box's 50 (the
        // leading blank one of them), an address
        // keeps its leading blanks, an empty postal code is not written.
        s.komunikaty().clear();
        wpisz(&o.w, "TextKod", " 1402 ");
        wpisz(&o.w, "TextNazwa", " PIW Grójec");
        wpisz(&o.w, "TextMiasto", " " + QString(60, 'g') + " ");
        wpisz(&o.w, "TextAdres", "  " + QString(60, 'u'));
        wpisz(&o.w, "TextW", " Grójcu ");
        wpisz(&o.w, "TextNIP", "123-456-78-90");
        klik(&o.w, "ComZapisz");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QVERIFY(!o.ramka());
        QCOMPARE(o.kod(), QString("1402"));
        const sql::Row r = *s.stale().first("SELECT * FROM PIW WHERE IDPIW = '1402'");
        QCOMPARE(r.text("NAZWA"), QString(" PIW Grójec"));
        // The box takes the leading blank and 49 letters, 50 in all, and trimming then drops the
        // blank. The address is not trimmed: 2 blanks and 48 letters stay.
        QCOMPARE(r.text("Miasto"), QString(49, 'g'));
        QCOMPARE(r.text("Ulica"), "  " + QString(48, 'u'));
        QCOMPARE(r.text("W"), QString("Grójcu"));
        QCOMPARE(r.text("NIP"), QString("123-456-78-90"));
        QVERIFY(r.value("KodPocztowy").isNull());
        // toString() gives empty text for NULL too, so the isNull() check below is what separates
        // them: an untouched Email is stored as empty text, not as NULL.
        QCOMPARE(r.value("Email").toString(), QString(""));
        QVERIFY(!r.value("Email").isNull());
    }

    void voivodeshipCodeIsNotTestedForANumber() {
        Slowniki s;
        s.dodaj("DAD", {{"IDWIW", "WIW14"}, {"NAZWA", "WIW Warszawa"}});
        FormDAD w;
        w.otworz();
        w.show();
        klik(&w, "ComDodaj");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameEdycja")->title(), QString("NOWY DAD"));
        // Differs from the stored WIW14 in case alone and still counts as taken. The frame stays
        // open, so WIW12 goes into the same entry.
        wpisz(&w, "TextKod", "wiw14");
        klik(&w, "ComZapisz");
        QCOMPARE(s.komunikaty().texts(), QStringList{"DAD o podanym kodzie już istnieje!"});
        wpisz(&w, "TextKod", "WIW12");
        klik(&w, "ComZapisz");
        QCOMPARE(s.ile("DAD"), 2);
        QCOMPARE(w.lista().tekst("IDWIW"), QString("WIW12"));
    }

    // The postal box has two modes, chosen when a row is opened for correction: a row with a code
    // gets a plain box, a row with NULL gets the masked one. The same widget serves both, so the
    // pointer stays good while its mask changes.
    void postalCode() {
        Slowniki s;
        const qint64 id = s.dodaj("PIW", {{"IDPIW", "1401"}, {"NAZWA", "A"}, {"KodPocztowy", "26-800"}});
        OknoPiw o;
        klik(&o.w, "ComPopraw");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameEdycja")->title(), QString("KOREKTA PIW"));
        QVERIFY(!kontrolka(&o.w, "TextKod")->isEnabled());
        auto* poczta = kontrolka<QLineEdit>(&o.w, "MEBKodPoczt");
        QCOMPARE(poczta->inputMask(), QString());
        QCOMPARE(poczta->text(), QString("26-800"));
        poczta->clear();
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.wiersz("PIW", id).value("KodPocztowy").toString(), QString(""));
        // A masked box: only a complete code is written, with its dash.
        s.stale().exec("UPDATE PIW SET KodPocztowy = NULL");
        o.w.lista().odswiez();
        klik(&o.w, "ComPopraw");
        QCOMPARE(poczta->displayText(), QString("__-___"));
        // With 3 of 5 digits the code is left out and the column stays NULL. With all 5 the mask
        // supplies the dash: 12345 becomes 12-345.
        QVERIFY(WpiszZFokusem(poczta, "123"));
        klik(&o.w, "ComZapisz");
        QVERIFY(s.wiersz("PIW", id).value("KodPocztowy").isNull());
        klik(&o.w, "ComPopraw");
        QVERIFY(WpiszZFokusem(poczta, "12345"));
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.wiersz("PIW", id).text("KodPocztowy"), QString("12-345"));
    }

    // While a search is open, closing, the grid and the order not in use are switched off; Return
    // brings them back. Each change of the text looks for a matching name, ignoring case, and the
    // list moves if there is one.
    void searchByName() {
        Slowniki s;
        urzedy(s);
        OknoPiw o;
        kontrolka<QRadioButton>(&o.w, "OptionN")->click();
        QCOMPARE(o.w.lista().kolejnosc(), QString("Nazwa, IDPIW"));
        QCOMPARE(o.w.lista().pozycja(), 0);
        klik(&o.w, "ComSzukaj");
        QVERIFY(o.szuk()->isVisible());
        QCOMPARE(o.szuk()->text(), QString());
        QVERIFY(!kontrolka(&o.w, "ComZamknij")->isEnabled());
        QVERIFY(!kontrolka(&o.w, "DBGridZlew")->isEnabled());
        QVERIFY(kontrolka(&o.w, "OptionN")->isEnabled());
        QVERIFY(!kontrolka(&o.w, "OptionK")->isEnabled());
        // Two names match kra, and the first in name order wins. Adding ś makes kraś, which fits
        // kraśnik.
        QTest::keyClicks(o.szuk(), "kra");
        QCOMPARE(o.w.lista().tekst("NAZWA"), QString("Krakowski O'Brien"));
        o.szuk()->insert("ś");
        QCOMPARE(o.w.lista().tekst("NAZWA"), QString("kraśnik"));
        o.szuk()->setText("krakowski o'");
        QCOMPARE(o.w.lista().tekst("NAZWA"), QString("Krakowski O'Brien"));
        // Pattern characters are characters: "*" finds only a name with a "*".
        o.szuk()->setText("PIW *");
        QCOMPARE(o.w.lista().tekst("IDPIW"), QString("1432"));
        o.szuk()->setText("P*W");  // matches nothing: the list stays
        QCOMPARE(o.w.lista().tekst("IDPIW"), QString("1432"));
        QVERIFY(s.komunikaty().entries.isEmpty());
        QTest::keyClick(o.szuk(), Qt::Key_Return);
        QVERIFY(!o.szuk()->isVisible());
        QVERIFY(kontrolka(&o.w, "ComZamknij")->isEnabled());
        QVERIFY(kontrolka(&o.w, "OptionK")->isEnabled());
    }

    // What is typed into the search only finds a row: Escape and the window's × ask nothing
    // about it.
    void typingInTheSearchIsNotKept_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("the title bar's close") << false;
    }
    void typingInTheSearchIsNotKept() {
        QFETCH(bool, escape);
        Slowniki s;
        urzedy(s);
        OknoPiw o;
        klik(&o.w, "ComSzukaj");
        QVERIFY(WpiszZFokusem(o.szuk(), QStringLiteral("kra")));
        s.komunikaty().clear();
        // A No is ready in case a question does come; the question would then be recorded and the
        // empty list below would not match.
        s.komunikaty().answer(msg::Answer::No);
        if (escape) QTest::keyClick(o.szuk(), Qt::Key_Escape);
        else ZamknijZPaskaTytulu(&o.w);
        QCOMPARE(s.komunikaty().texts(), QStringList{});
        QVERIFY(!o.w.isVisible());
    }

    // Return does two things in turn. In the search box it ends the search and hands the focus to
    // ComZamknij; the next one presses that button and the window hides, the list still on the row
    // found.
    void enterAfterTheSearchClosesOrPicks() {
        Slowniki s;
        urzedy(s);
        OknoPiw o;
        klik(&o.w, "ComSzukaj");
        QTest::keyClicks(o.szuk(), "14");
        QTest::keyClick(o.szuk(), Qt::Key_Return);
        auto* zamknij = kontrolka(&o.w, "ComZamknij");
        QCOMPARE(o.w.focusWidget(), zamknij);
        QVERIFY(o.w.isVisible());
        QTest::keyClick(zamknij, Qt::Key_Return);  // the second Enter
        QVERIFY(!o.w.isVisible());
        QCOMPARE(o.kod(), QString("1401"));
    }

    void searchByCode() {
        Slowniki s;
        s.dodaj("PIW", {{"NAZWA", "Bez kodu"}});
        urzedy(s);
        OknoPiw o;
        QCOMPARE(o.w.lista().tekst("NAZWA"), QString("Bez kodu"));  // an empty code first
        klik(&o.w, "ComSzukaj");
        QCOMPARE(o.szuk()->text(), QString());  // a row without a code: the box stays empty
        // No code holds an x. Left in the box when ComOK ends the search, it makes the emptying at
        // the next ComSzukaj a change of text, and that moves the list to 0201.
        o.szuk()->setText("x");
        klik(&o.w, "ComOK");
        klik(&o.w, "ComSzukaj");  // emptying the box finds the first row with a code
        QCOMPARE(o.kod(), QString("0201"));
        QCOMPARE(o.szuk()->text(), QString("0201"));
        QCOMPARE(o.szuk()->selectedText(), QString("0201"));
        // The box text is selected, so 14 replaces 0201 instead of following it; 6 then extends it
        // to 146.
        QTest::keyClicks(o.szuk(), "14");
        QCOMPARE(o.kod(), QString("1401"));
        QTest::keyClicks(o.szuk(), "6");
        QCOMPARE(o.kod(), QString("1465"));
        klik(&o.w, "ComOK");
        QVERIFY(!kontrolka(&o.w, "ComOK")->isVisible());
    }

    // On an empty list ComUsun does nothing and stays silent, while ComPopraw beeps and opens no
    // frame. With rows, ComUsun asks first and deletes on Yes.
    void emptyListAndDeletion() {
        Slowniki s;
        {
            OknoPiw o;
            klik(&o.w, "ComUsun");
            QVERIFY(s.komunikaty().entries.isEmpty());
            QCOMPARE(s.komunikaty().beeps, 0);
            klik(&o.w, "ComPopraw");
            QCOMPARE(s.komunikaty().beeps, 1);
            QVERIFY(!o.ramka());
        }
        urzedy(s);
        OknoPiw o;
        // Starting from the last row, 1465, makes position 0 after the deletion a real move of the
        // list.
        o.w.lista().ostatni();
        s.komunikaty().answer(msg::Answer::No);
        klik(&o.w, "ComUsun");
        QCOMPARE(s.ile("PIW"), 5);
        QCOMPARE(s.komunikaty().titles(), QStringList{"USUWANIE!"});
        QCOMPARE(s.komunikaty().texts(), QStringList{"Czy na pewno usunąć PIW?"});
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&o.w, "ComUsun");
        QCOMPARE(s.ile("PIW"), 4);
        QCOMPARE(o.w.lista().pozycja(), 0);
    }

    // A refused save must keep the entry: the code 1401 is typed once and the second save still
    // has it. ComZamknij is off as long as the frame is open.
    void saveErrorKeepsTheFrame() {
        Slowniki s;
        OknoPiw o;
        klik(&o.w, "ComDodaj");
        wpisz(&o.w, "TextKod", "1401");
        // A value longer than its column, put in whole (typing stops at the column): refused
        // before the store, by its caption.
        kontrolka<QLineEdit>(&o.w, "TextTelefon")->setText(QString(60, '1'));
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
        QCOMPARE(s.komunikaty().texts(), QStringList{"Pole „Telefon/e-mail” mieści najwyżej 50 znaków."});
        QVERIFY(o.ramka());
        QVERIFY(!kontrolka(&o.w, "ComZamknij")->isEnabled());
        QCOMPARE(s.ile("PIW"), 0);
        wpisz(&o.w, "TextTelefon", "22 1");
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.ile("PIW"), 1);
    }

    // WybierzPIW shows its window modally, so the clicks are handed to gdyModalne beforehand. The
    // three passes end it by the close button, a double click in the grid and the menPartia
    // action.
    void lookup() {
        Slowniki s;
        urzedy(s);
        // From a batch window: code order, the pick hides and writes nothing.
        for (int jak = 0; jak < 3; ++jak) {
            // Without this flag a pass in which no window appeared would succeed unnoticed,
            // because the checks sit in the lambda and would not run.
            bool pokazane = false;
            gdyModalne([&](QWidget* w) {
                pokazane = true;
                auto* f = static_cast<FormPIW*>(w);
                QCOMPARE(f->lista().kolejnosc(), QString("IDPIW"));
                QVERIFY(kontrolka<QRadioButton>(f, "OptionK")->isChecked());
                if (jak == 0) klik(f, "ComZamknij");
                else if (jak == 1) podwojnieKliknij(kontrolka<QTableView>(f, "DBGridZlew"), 2);
                else kontrolka<QAction>(f, "menPartia")->trigger();
            });
            WybierzPIW();
            QVERIFY(pokazane);
        }
        QVERIFY(s.komunikaty().entries.isEmpty());
    }

    // A double click in the list asks for a plants file and loads it into ZAKLAD. The Recorder
    // stands in for the file dialog, noting the request and giving back the path set by choose().
    // Three runs follow: cancelled, loaded, and failed partway.
    void plantsImport() {
        Slowniki s;
        s.dodaj("DAD", {{"IDWIW", "14"}, {"NAZWA", "WIW"}});
        s.dodaj("ZAKLAD", {{"IdRzezni", "14010001"}, {"Nazwa", "Stara"}});
        desktop::Recorder pliki;
        FormDAD w;
        w.otworz();
        w.show();
        // Cancelling the file dialog changes nothing.
        podwojnieKliknij(kontrolka<QTableView>(&w, "DBGridZlew"), 0);
        QCOMPARE(pliki.dialogs.size(), 1);
        QCOMPARE(pliki.dialogs.first().filter, QString("All Files (*);;Pliki Tekstowe (*.txt)"));
        QVERIFY(desktop::filtrPokazuje(pliki.dialogs.first().filter, QStringLiteral("P1401032024")));
        QCOMPARE(s.ile("ZAKLAD"), 1);
        QVERIFY(kontrolka(&w, "ComZamknij")->isEnabled());
        QCOMPARE(w.lista().tabela(), QString("DAD"));

        const QString sciezka = s.fx.local("C:\\Tavrel\\Import\\zaklady.txt");
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        QStringList linie;
        // Builds a line of ile fields where field i reads f and its index: pola("14010003", 10)
        // gives 14010003, then f1 to f9.
        auto pola = [](const QString& poczatek, int ile) {
            QStringList p{poczatek};
            for (int i = 1; i < ile; ++i) p << QString("f%1").arg(i);
            return p;
        };
        // The plant number is the first 8 characters of field 0, so the xx does not make this a
        // new plant.
        linie << pola("14010001xx", 23).join(';');  // a plant already held
        QStringList nowy = pola("14010002ab", 23);
        // Fields count from 0: 9 is the name, 10 the postal code, 12 the town, 13 the street, 21
        // the phone, 22 the notes.
        nowy[9] = "Ubojnia Łąka";
        nowy[10] = "26-600";
        nowy[12] = "Radom";
        nowy[13] = " Polna 1 ";
        nowy[21] = "48 111";
        nowy[22] = "uwagi; z średnikiem";  // the last field runs to the end of the line
        linie << nowy.join(';');
        linie << pola("14010002zz", 23).join(';');  // the same plant again: only the first counts
        linie << "";
        QStringList krotki = pola("14010003", 10);
        krotki[9] = "Dziesięć pól";
        linie << krotki.join(';');
        cp1250::writeLines(sciezka, linie);
        pliki.choose(sciezka);
        podwojnieKliknij(kontrolka<QTableView>(&w, "DBGridZlew"), 0);
        // Of the 5 lines, one plant is already held, one repeats a number and one is empty, which
        // leaves 14010002 and 14010003.
        QCOMPARE(s.komunikaty().texts(), QStringList{"Liczba dodanych zakładów: 2."});
        QCOMPARE(s.komunikaty().titles(), QStringList{"IMPORT"});
        QCOMPARE(s.komunikaty().entries.first().box.icon, msg::Icon::Information);
        s.komunikaty().clear();
        QCOMPARE(s.ile("ZAKLAD"), 3);
        const sql::Row r = *s.stale().first("SELECT * FROM ZAKLAD WHERE IdRzezni = '14010002'");
        QCOMPARE(r.text("Nazwa"), QString("Ubojnia Łąka"));
        QCOMPARE(r.text("KodPocztowy"), QString("26-600"));
        QCOMPARE(r.text("Miasto"), QString("Radom"));
        QCOMPARE(r.text("Ulica"), QString(" Polna 1 "));
        QCOMPARE(r.text("Telefon"), QString("48 111"));
        QCOMPARE(r.text("Uwagi"), QString("uwagi"));
        const sql::Row k = *s.stale().first("SELECT * FROM ZAKLAD WHERE IdRzezni = '14010003'");
        QCOMPARE(k.text("Nazwa"), QString("Dziesięć pól"));
        QCOMPARE(k.value("Miasto").toString(), QString(""));
        QCOMPARE(k.value("Uwagi").toString(), QString(""));
        // Had the file's line replaced the held plant, the name would now read f9.
        QCOMPARE(s.wiersz("ZAKLAD", 1).text("Nazwa"), QString("Stara"));
        QCOMPARE(w.lista().tabela(), QString("ZAKLAD"));
        QCOMPARE(w.lista().ile(), 3);
        QVERIFY(kontrolka(&w, "ComZamknij")->isEnabled());
        // Client rows are not corrected or deleted as offices.
        klik(&w, "ComPopraw");
        klik(&w, "ComUsun");
        QCOMPARE(s.ile("ZAKLAD"), 3);

        // A line the register cannot take stops the import, and the plants before it go
        // too: a file is stored whole or not at all.
        QStringList zle = pola("14010004", 23);
        // The line has its 23 fields and an 8-character number, so its shape is right and the
        // name's length is what fails. 14010005 comes before it in the file; the count staying at
        // 3 shows that plant was not kept either.
        zle[9] = QString(120, 'n');
        cp1250::writeLines(sciezka, {pola("14010005", 23).join(';'), zle.join(';'), pola("14010006", 23).join(';')});
        pliki.choose(sciezka);
        podwojnieKliknij(kontrolka<QTableView>(&w, "DBGridZlew"), 0);
        QCOMPARE(s.komunikaty().texts(), QStringList{"Błąd wczytania! Poinformuj dostawcę programu!"});
        QCOMPARE(s.komunikaty().titles(), QStringList{"IMPORT"});
        QCOMPARE(s.ile("ZAKLAD"), 3);
        QVERIFY(kontrolka(&w, "ComZamknij")->isEnabled());
    }

    // A file of another kind is refused before anything is written, naming the line that
    // does not fit; the window stays usable.
    void plantsImportRefusesOtherFiles() {
        Slowniki s;
        s.dodaj("DAD", {{"IDWIW", "14"}, {"NAZWA", "WIW"}});
        desktop::Recorder pliki;
        FormDAD w;
        w.otworz();
        w.show();
        const QString sciezka = s.fx.local("C:\\Tavrel\\Import\\program.exe");
        QByteArray binarny;
        for (int i = 0; i < 64 * 1024; ++i) binarny += char((i * 7919) % 251);
        // Six good lines of 32 bytes, 192 in all, replace the first 200 bytes. The file thus opens
        // like a real list, and none of those six plants may be stored.
        binarny.replace(0, 200, QByteArray("14010001;a;b;c;d;e;f;g;h;Nazwa\r\n").repeated(6).left(200));
        s.fx.write("C:\\Tavrel\\Import\\program.exe", binarny);
        pliki.choose(sciezka);
        podwojnieKliknij(kontrolka<QTableView>(&w, "DBGridZlew"), 0);
        QCOMPARE(s.ile("ZAKLAD"), 0);
        QCOMPARE(s.komunikaty().titles(), QStringList{"IMPORT"});
        QCOMPARE(s.komunikaty().entries.first().box.icon, msg::Icon::Warning);
        const QString tekst = s.komunikaty().texts().first();
        QVERIFY2(tekst.startsWith("Plik " + sciezka + " nie jest wykazem zakładów: wiersz "), qPrintable(tekst));
        QVERIFY2(tekst.endsWith("\nNie dodano żadnego zakładu."), qPrintable(tekst));
        QCOMPARE(w.lista().tabela(), QString("DAD"));
        QVERIFY(kontrolka(&w, "ComZamknij")->isEnabled());
    }

    // The file check, line by line: the first line that does not fit is named with why.
    void plantsFileCheck_data() {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("wada");  // empty: the file is read
        const QByteArray dobry = "14010001;1;2;3;4;5;6;7;8;Nazwa;26-600;11;Radom\r\n";
        // The + joins the pieces before << adds them. Both plants carry the same number and both
        // are expected back: the reader keeps repeats, and the import drops them.
        QTest::newRow("plants, empty lines between") << dobry + "\r\n" + dobry << "";
        QTest::newRow("a tab inside a value") << QByteArray("14010001;1;2;3;4;5;6;7;8;Nazwa\tnowa\r\n") << "";
        QTest::newRow("nothing but empty lines") << QByteArray("\r\n\r\n") << "";
        // The length is spelled out because the NUL would end the literal: 25 characters to the
        // last semicolon, then N, NUL, a, CR, LF make 30.
        QTest::newRow("a NUL byte") << dobry + QByteArray("14010002;1;2;3;4;5;6;7;8;N\0a\r\n", 30)
                                    << "wiersz 2 zawiera znaki sterujące (plik nie jest tekstowy)";
        // The z after \x81 ends the hex escape; a letter from a to f would be taken as another
        // digit.
        QTest::newRow("a byte the code page leaves undefined")
            << QByteArray("14010001;1;2;3;4;5;6;7;8;Na\x81zwa\r\n") << "wiersz 1 zawiera znaki sterujące (plik nie jest tekstowy)";
        QTest::newRow("fewer than ten fields") << dobry + "14010002;Nazwa;26-600\r\n" << "wiersz 2 ma mniej niż 10 pól";
        QTest::newRow("short number") << QByteArray("1401;1;2;3;4;5;6;7;8;Nazwa\r\n")
                                      << "wiersz 1 nie zaczyna się 8-znakowym numerem zakładu";
        QTest::newRow("blank number") << QByteArray("        ;1;2;3;4;5;6;7;8;Nazwa\r\n")
                                      << "wiersz 1 nie zaczyna się 8-znakowym numerem zakładu";
        // Both the number and the field count are too short here, and the number is named: it is
        // checked first.
        QTest::newRow("short line") << QByteArray("140100\r\n") << "wiersz 1 nie zaczyna się 8-znakowym numerem zakładu";
    }
    // A reason in wada means the reader must throw, an empty one that it must return the plants. A
    // file read despite a reason stops at QVERIFY2; a throw without one fails the text comparison.
    void plantsFileCheck() {
        QFETCH(QByteArray, plik);
        QFETCH(QString, wada);
        Slowniki s;
        s.fx.write("C:\\Tavrel\\Import\\z.txt", plik);
        try {
            const QList<slowniki::ZakladZPliku> z = slowniki::CzytajZaklady("C:\\Tavrel\\Import\\z.txt");
            QVERIFY2(wada.isEmpty(), "the file was read");
            QCOMPARE(z.size(), int(plik.count("Nazwa")));
        } catch (const slowniki::NieWykazZakladow& b) {
            QCOMPARE(b.opis, "Plik " + s.fx.local("C:\\Tavrel\\Import\\z.txt") + " nie jest wykazem zakładów: " + wada + ".");
        }
    }
};

TAVREL_TEST(UrzedyTest)

#include "test_dict_piw.moc"
