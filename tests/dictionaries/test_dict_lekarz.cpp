/*
 * Exercises the register of veterinarians in its two uses: as a window for keeping records, and as
 * a lookup that writes the chosen vet and clinic into a batch window. OknoLekarzy opens the
 * register directly and types into its frame, while WybierzLekarza opens it modally over an
 * OknoPartii. A modal window holds up the calling test, so what is to happen inside it is handed
 * to gdyModalne beforehand. Checks that concern the focus activate the window first, because Qt
 * gives the keyboard focus only within an active window.
 */
#include "dictionaries/FormLekarz.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "dict_fixture.h"
#include "support/testmain.h"
#include "support/kontrolki.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using tavrel::slowniki::WybierzLekarza;

namespace {

// The separator between a clinic's name, locality and street: a dash with a blank on each side.
// Its three characters count towards the 100 a batch can hold.
const QString S = QStringLiteral(" \u2014 ");

// Adds a vet directly to the table, past the checks of the window. A street or district left at
// its default is a null string and is not written at all. The result is the row's own id, as
// update and wiersz take it, which is a different thing from the IDLekarz passed in.
qint64 lekarz(Slowniki& s, qint64 id, const QString& nazwa, const QString& imie, const QString& nazwisko,
              const QString& miasto, const QString& ulica = QString(), const QString& kodPiw = QString()) {
    QVariantMap m{{"IDLekarz", id}, {"NAZWA", nazwa}, {"Imie", imie}, {"Nazwisko", nazwisko}, {"Miasto", miasto}};
    if (!ulica.isNull()) m.insert("Ulica", ulica);
    if (!kodPiw.isNull()) m.insert("KodPIW", kodPiw);
    return s.dodaj("Lekarz", m);
}

// A batch window as the veterinarians lookup sees it.
struct OknoPartii : QWidget {
    QLineEdit* powiat = new QLineEdit(this);
    QComboBox* lecznica = new QComboBox(this);
    QLabel* nazwa = new QLabel(this);
    QLabel* miasto = new QLabel(this);
    QComboBox* lekarz = new QComboBox(this);
    OknoPartii() {
        // The lookup is handed only a QWidget, so these object names are how it can tell the boxes
        // apart; a changed name here would cut the link.
        powiat->setObjectName("TextPowiat");
        lecznica->setObjectName("ComboLecznica");
        nazwa->setObjectName("LabNazwa");
        miasto->setObjectName("LabMiasto");
        lekarz->setObjectName("ComboLekarz");
        // Editable boxes can show a text that is not among their items. The tests need this for a
        // clinic of another district and for a text typed before the lookup.
        lecznica->setEditable(true);
        lekarz->setEditable(true);
    }
    QStringList pozycje(QComboBox* c) const {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
};

// The register opened in its plain mode, without a caller to write to. The order given to
// ustawListe decides which vet stands at position 0, so tests that count on a position depend on
// it.
struct OknoLekarzy {
    FormLekarz w;
    explicit OknoLekarzy(const QString& kolejnosc = "Nazwisko, Imie") {
        w.ustawListe(kolejnosc);
        w.show();
    }
    QTableView* siatka() { return kontrolka<QTableView>(&w, "DBGridLekarz"); }
    QString id() { return kontrolka<QLineEdit>(&w, "TextID")->text(); }
    bool ramka() { return kontrolka<QGroupBox>(&w, "FrameLabor")->isVisible(); }
    // The window active, "&Dodaj" pressed: the frame of a new vet open.
    void nowy() {
        // Without an active window the frame could not take the focus, and focusWidget() would be
        // of no use. The events are processed after the click so that pending focus changes are
        // done before a test looks.
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        klik(&w, "ComLaborDod");
        QApplication::processEvents();
    }
    // Types the five values that a save insists on; the remaining boxes are left as they were.
    void wypelnij(const QString& nr, const QString& nazwa, const QString& imie, const QString& nazwisko,
                  const QString& miasto) {
        wpisz(&w, "TextLekarzNr", nr);
        wpisz(&w, "TextNazwa", nazwa);
        wpisz(&w, "TextImie", imie);
        wpisz(&w, "TextNazwisko", nazwisko);
        wpisz(&w, "TextMiasto", miasto);
    }
};

}  // namespace

class LekarzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty register, then its first vet. Correcting and copying have no row to start from and
    // each beep, while deleting passes in silence and asks nothing.
    void emptyRegister() {
        Slowniki s;
        OknoLekarzy o;
        klik(&o.w, "ComLaborKor");
        klik(&o.w, "ComKopiuj");
        QCOMPARE(s.komunikaty().beeps, 2);
        QVERIFY(!o.ramka());
        klik(&o.w, "ComLaborKas");
        QVERIFY(s.komunikaty().entries.isEmpty());
        klik(&o.w, "ComLaborDod");
        QVERIFY(o.ramka());
        QCOMPARE(o.id(), QString("1"));
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameLabor")->title(), QString("NOWY LEKARZ"));
        // An open frame locks what could move the list or close the window under it: the closing
        // button, the grid and the navigator. Copying stays available.
        QVERIFY(!kontrolka<QPushButton>(&o.w, "ComLaborZamk")->isEnabled());
        QVERIFY(!o.siatka()->isEnabled());
        QVERIFY(!kontrolka(&o.w, "DataLekarz")->isEnabled());
        QVERIFY(kontrolka<QPushButton>(&o.w, "ComKopiuj")->isEnabled());
        // displayText() includes the blanks of the input mask, so an untouched postcode shows as
        // two and three underscores.
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "MEBKodPoczt")->displayText(), QString("__-___"));
        o.wypelnij("0417", "Lecznica Azor", "Jan Maria", "Kowalski-Nowak", "Radom");
        klik(&o.w, "ComLaborZap");
        QVERIFY(!o.ramka());
        QVERIFY(kontrolka<QPushButton>(&o.w, "ComLaborZamk")->isEnabled());
        QCOMPARE(s.ile("Lekarz"), 1);
        const sql::Row r = *s.stale().first("SELECT * FROM Lekarz");
        QCOMPARE(r.text("IDLekarz"), QString("1"));
        QCOMPARE(r.text("LekarzNr"), QString("0417"));
        // A first name may consist of two words; the surname is the field that saveRefusals shows
        // refused for a blank.
        QCOMPARE(r.text("Imie"), QString("Jan Maria"));
        QCOMPARE(r.text("Nazwisko"), QString("Kowalski-Nowak"));
        QCOMPARE(r.value("KodPocztowy").toString(), QString(""));
        QVERIFY(r.value("Rodzaj").isNull());  // no kind chosen: nothing written
        QCOMPARE(o.w.lista().ile(), 1);
        QCOMPARE(o.w.lista().tekst("Nazwisko"), QString("Kowalski-Nowak"));
    }

    // The vets' frame, whose Zapisz and Anuluj bear other names, is an entry frame as any:
    // opened, it takes the focus to its first field; Tab goes through it as it is read, its
    // Zapisz and Anuluj last, and round it, never out of it, both ways.
    void theFrameHoldsTheFocusUntilItCloses() {
        Slowniki s;
        OknoLekarzy o;
        o.nowy();
        auto* ramka = kontrolka<QGroupBox>(&o.w, "FrameLabor");
        QVERIFY(ramka->isVisible());
        QWidget* pierwsze = QApplication::focusWidget();
        QVERIFY(pierwsze && ramka->isAncestorOf(pierwsze));
        // Collects the names of the boxes in the order Tab reaches them. Every later failure
        // prints this route, which tells where the focus went astray.
        QStringList droga{pierwsze->objectName()};
        bool wokol = false;
        // The limit of 40 presses ends the loop even if the focus never comes back to its start;
        // wokol then stays false and the check below fails.
        for (int i = 0; i < 40 && !wokol; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY2(f && ramka->isAncestorOf(f), qPrintable(droga.join(u' ')));
            wokol = f == pierwsze;
            if (!wokol) droga << f->objectName();
        }
        QVERIFY2(wokol, qPrintable(droga.join(u' ')));
        // Zapisz and Anuluj last, then round to the frame's first field, the kind ("Rodzaj")
        const qsizetype z = droga.indexOf(QStringLiteral("ComLaborZap"));
        // indexOf gives -1 if the button was never reached, which the first condition catches.
        // value() returns an empty string past the end of the list where at() would assert.
        QVERIFY2(z >= 0 && droga.value(z + 1) == QStringLiteral("ComLaborRez"), qPrintable(droga.join(u' ')));
        // If Anuluj closed the recorded round, the next stop is the box the round began with;
        // otherwise it is the one recorded after it. Either way the frame's starting box does not
        // have to be its first field.
        const QString po = z + 2 < droga.size() ? droga.at(z + 2) : pierwsze->objectName();
        QVERIFY2(po.startsWith(QStringLiteral("Option")), qPrintable(droga.join(u' ')));
        // and back from its first field to its Anuluj
        kontrolka(&o.w, "OptionLekarz")->setFocus(Qt::TabFocusReason);
        // Backtab is Tab with Shift. Going back from the first field has to land on the last
        // button, the same seam crossed from the other side.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ComLaborRez"));
    }

    // Alt with a letter in the remarks types nothing, as in the frame's line boxes: a letter no
    // enabled button takes (Zamknij's, off while the frame is open) is dropped, the Zapisz
    // letter reaches its button from the remarks too, and the remarks are saved.
    void anAltLetterInTheRemarksTypesNothing() {
        Slowniki s;
        OknoLekarzy o;
        o.nowy();
        o.wypelnij("0417", "Lecznica Azor", "Jan", "Kowalski", "Radom");
        auto* uwagi = kontrolka<QPlainTextEdit>(&o.w, "TextUwagi");
        QVERIFY(WpiszZFokusem(uwagi, QStringLiteral("uwaga1")));
        // Neither letter finds an enabled button here, and both must vanish without a trace: the
        // text stays as it was and the focus stays in the remarks.
        for (const Qt::Key k : {Qt::Key_Z, Qt::Key_R}) QTest::keyClick(uwagi, k, Qt::AltModifier);
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("uwaga1"));
        QCOMPARE(QApplication::focusWidget(), uwagi);
        // "Z&apisz" and "&Anuluj" share their letter: each press goes to the next of them,
        // pressing neither (Anuluj asks nothing)
        for (const char* przycisk : {"ComLaborZap", "ComLaborRez", "ComLaborZap"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            // The focus starts in the remarks, goes to Zapisz, on to Anuluj and back to Zapisz. Qt
            // only moves the focus when a letter is shared, and presses nothing.
            QCOMPARE(QApplication::focusWidget(), kontrolka(&o.w, przycisk));
        }
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("uwaga1"));
        QCOMPARE(s.komunikaty().texts(), QStringList{});
        // The third press left the focus on Zapisz, so the space bar saves; ending on Anuluj would
        // have thrown the entry away.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!o.ramka());
        QCOMPARE(s.stale().scalar("SELECT Uwagi FROM Lekarz").toString(), QStringLiteral("uwaga1"));
    }

    // Copies a vet to a colleague of the same clinic, then opens a new entry. Both need the next
    // free number, which is taken from the rows present at that moment.
    void nextNumberAndCopy() {
        Slowniki s;
        lekarz(s, 3, "Vet", "Adam", "Zieliński", "Kielce", "Polna 1");
        lekarz(s, 41, "Vet", "Ewa", "Adamska", "Kielce", "Polna 1");
        // Number 50 is given and deleted again, so the highest left is 41 and the next one 42. A
        // number once used by a deleted row does not hold the count up.
        const qint64 skasowany = lekarz(s, 50, "X", "Y", "Z", "W");
        s.stale().exec("DELETE FROM Lekarz WHERE " + s.stale().id() + " = ?", {skasowany});
        // These columns belong to what a copy carries over, so they need values that can be
        // recognised in the frame.
        s.stale().exec("UPDATE Lekarz SET KodPocztowy = '25-001', Telefon = '41 1', Email = 'a@b.pl', Uwagi = 'u' "
                       "WHERE IDLekarz = 41");
        OknoLekarzy o;
        // Ordered by surname, the vet with number 41 comes first although she was entered second;
        // the copy is made from her.
        QCOMPARE(o.w.lista().tekst("Nazwisko"), QString("Adamska"));
        // Copy: same clinic, a new person; the list stays where it was.
        wpisz(&o.w, "TextLekarzNr", "");
        klik(&o.w, "ComKopiuj");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameLabor")->title(), QString("NOWY LEKARZ NA PODSTAWIE KOPII"));
        QCOMPARE(o.id(), QString("42"));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextNazwa")->text(), QString("Vet"));
        // The person is left blank while the clinic's name, postcode, telephone, e-mail and
        // remarks are filled in, since the copy stands for somebody else working at the same
        // place.
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextImie")->text(), QString());
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextNazwisko")->text(), QString());
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "MEBKodPoczt")->text(), QString("25-001"));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextTelefon")->text(), QString("41 1"));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextMail")->text(), QString("a@b.pl"));
        QCOMPARE(kontrolka<QPlainTextEdit>(&o.w, "TextUwagi")->toPlainText(), QString("u"));
        // Copying does not move the list, unlike adding, which goes to its last row further down.
        QCOMPARE(o.w.lista().pozycja(), 0);
        QCOMPARE(o.w.lista().tekst("Nazwisko"), QString("Adamska"));
        wpisz(&o.w, "TextImie", "Olga");
        wpisz(&o.w, "TextNazwisko", "Bąk");
        klik(&o.w, "ComLaborZap");  // the identifying number the frame left empty is refused
        QCOMPARE(s.komunikaty().texts().last(), QString("W polu kod lekarza wprowadź wartość numeryczną!\rUnikalny nr lekarza w PIW"));
        wpisz(&o.w, "TextLekarzNr", "12");
        klik(&o.w, "ComLaborZap");
        const sql::Row r = *s.stale().first("SELECT * FROM Lekarz WHERE Imie = 'Olga'");
        // The number 42 was given when the frame opened and is kept through the refused save, so
        // the second attempt stores the same one.
        QCOMPARE(r.text("IDLekarz"), QString("42"));
        QCOMPARE(r.text("Ulica"), QString("Polna 1"));
        QCOMPARE(r.text("KodPocztowy"), QString("25-001"));
        // Add: the list is put in number order on its last row; the next number is 43.
        klik(&o.w, "ComLaborDod");
        QCOMPARE(o.id(), QString("43"));
        QCOMPARE(o.w.lista().kolejnosc(), QString("IDLekarz"));
        QCOMPARE(o.w.lista().pozycja(), o.w.lista().ile() - 1);
        QCOMPARE(o.w.lista().tekst("Imie"), QString("Olga"));
        klik(&o.w, "ComLaborRez");
        QVERIFY(!o.ramka());
        // The two vets left after the deletion and the copy. The frame opened for number 43 was
        // cancelled and stored nothing.
        QCOMPARE(s.ile("Lekarz"), 3);
    }

    // Every row breaks a single rule, so exactly one message is expected. The last column names
    // the box that should get the focus; left blank, it means the focus stays where it was.
    void saveRefusals_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QString>("nazwisko");
        QTest::addColumn<QString>("miasto");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("fokus");
        const QString liczba = "W polu kod lekarza wprowadź wartość numeryczną!\rUnikalny nr lekarza w PIW";
        QTest::newRow("number with a letter") << "12a" << "N" << "I" << "S" << "M" << liczba << "TextLekarzNr";
        QTest::newRow("number empty") << "" << "N" << "I" << "S" << "M" << liczba << "TextLekarzNr";
        QTest::newRow("name of blanks")
            << "1" << "   " << "I" << "S" << "M"
            << "Wpisz nazwę lecznicy\rlub nazwę działalności gospodarczej pod jaką funkcjonuje lekarz\rlub imię i nazwisko!"
            << "TextNazwa";
        // A blank counts as no entry: the required texts are judged after trimming.
        QTest::newRow("first name") << "1" << "N" << " " << "S" << "M" << "Wpisz imię!" << "TextImie";
        QTest::newRow("surname") << "1" << "N" << "I" << "" << "M" << "Wpisz nazwisko!" << "TextNazwisko";
        QTest::newRow("locality") << "1" << "N" << "I" << "S" << "  " << "Wpisz miejscowość!" << "TextMiasto";
        QTest::newRow("surname of two words")
            << "1" << "N" << "I" << "Kowalski Nowak" << "M"
            << "W polu Imię i Nazwisko nie może znajdować się spacja!\rNazwiska podwójne proszę zapisywać np. z myślnikiem '-'"
            << "";
    }
    // Runs once for each row above. A refusal has to leave the frame open and the table empty, and
    // it has to lead the user to the box at fault.
    void saveRefusals() {
        QFETCH(QString, nr);
        QFETCH(QString, nazwa);
        QFETCH(QString, imie);
        QFETCH(QString, nazwisko);
        QFETCH(QString, miasto);
        QFETCH(QString, komunikat);
        QFETCH(QString, fokus);
        Slowniki s;
        OknoLekarzy o;
        o.w.activateWindow();
        // The focus checks at the end mean something only in an active window, so the test waits
        // for that and does not just ask for it.
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
        klik(&o.w, "ComLaborDod");
        o.wypelnij(nr, nazwa, imie, nazwisko, miasto);
        // The focus is parked in the remarks, a box no rule points to. A refusal that moves it can
        // then be told from one that leaves it alone.
        kontrolka(&o.w, "TextUwagi")->setFocus();
        klik(&o.w, "ComLaborZap");
        QCOMPARE(s.komunikaty().texts(), QStringList{komunikat});
        QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
        QVERIFY(o.ramka());
        QCOMPARE(s.ile("Lekarz"), 0);
        if (!fokus.isEmpty()) QCOMPARE(QApplication::focusWidget(), kontrolka(&o.w, qPrintable(fokus)));
        else QCOMPARE(QApplication::focusWidget(), kontrolka(&o.w, "TextUwagi"));
    }

    // Shows what becomes of padded and overlong input, field by field. The number, telephone and
    // remarks are trimmed at both ends, while the clinic's name and the street keep their leading
    // blanks.
    void storedForms() {
        Slowniki s;
        OknoLekarzy o;
        klik(&o.w, "ComLaborDod");
        // The locality box stops at 50 characters, and the leading blank uses up one. Trimming
        // comes afterwards, which is why 49 letters are stored and not 50.
        o.wypelnij(" 7 ", " Lecznica", "Jan", "Nowak", QString(" ") + QString(60, 'a') + " ");
        // (a street that the clinic's entry in the batch windows still holds beside them)
        wpisz(&o.w, "TextAdres", "  " + QString(33, 'u'));
        wpisz(&o.w, "TextMail", QString(40, 'm'));
        wpisz(&o.w, "TextTelefon", " 123 ");
        kontrolka<QPlainTextEdit>(&o.w, "TextUwagi")->setPlainText("  uwagi  ");
        // Typed with the focus in the box, because the input mask places the dash: 12345 becomes
        // 12-345.
        QVERIFY(WpiszZFokusem(kontrolka<QLineEdit>(&o.w, "MEBKodPoczt"), "12345"));
        kontrolka<QRadioButton>(&o.w, "OptionZaklad")->setChecked(true);
        // The chosen kind is marked in red and the other set back to black. The colours are looked
        // for in the style sheets, so both buttons must be restyled on every change.
        QVERIFY(kontrolka<QRadioButton>(&o.w, "OptionZaklad")->styleSheet().contains("red"));
        QVERIFY(kontrolka<QRadioButton>(&o.w, "OptionLekarz")->styleSheet().contains("black"));
        klik(&o.w, "ComLaborZap");
        const sql::Row r = *s.stale().first("SELECT * FROM Lekarz");
        QCOMPARE(r.text("LekarzNr"), QString("7"));
        QCOMPARE(r.text("Nazwa"), QString(" Lecznica"));
        // The box holds its column's 50 characters, the leading blank one of them.
        QCOMPARE(r.text("Miasto"), QString(49, 'a'));
        // With the separators the clinic comes to 9 + 3 + 49 + 3 + 35 = 99 characters, one below
        // the limit. A longer street would have the save refused.
        QCOMPARE(r.text("Ulica"), "  " + QString(33, 'u'));
        QCOMPARE(r.text("Email"), QString(30, 'm'));
        QCOMPARE(r.text("Telefon"), QString("123"));
        QCOMPARE(r.text("Uwagi"), QString("uwagi"));
        QCOMPARE(r.text("KodPocztowy"), QString("12-345"));
        QCOMPARE(r.text("Rodzaj"), QString("Zakład leczniczy"));
        // the street held to its column's 50 characters, the blanks before it among them
        klik(&o.w, "ComLaborDod");
        // A clinic with a short name and locality leaves room for a street of full length: 1 + 3 +
        // 6 + 3 + 50 = 63 characters.
        o.wypelnij("8", "L", "Ewa", "Lis", "Kielce");
        wpisz(&o.w, "TextAdres", "  " + QString(60, 'u'));
        klik(&o.w, "ComLaborZap");
        QCOMPARE(s.komunikaty().texts(), QStringList{});
        QCOMPARE(s.stale().first("SELECT Ulica FROM Lekarz WHERE LekarzNr = '8'")->text("Ulica"), "  " + QString(48, 'u'));
    }

    // A clinic is offered to the batch windows as its name, locality and street joined by
    // " — ", and the batches' "Lecznica" holds 100 characters: a vet whose joined clinic would
    // not fit is refused at its own save, naming the boxes, the focus on the name and nothing
    // stored; one that fits to the last character is stored and picked into a batch whole.
    void aClinicTheBatchesCouldNotHoldIsRefusedAtTheVetsSave_data() {
        // The columns are lengths, and the two separators add 6. The rows come to 156, 101, 100
        // and 100 characters. Without a street the second separator still counts: 50 + 3 + 44 + 3
        // = 100.
        QTest::addColumn<int>("nazwa");
        QTest::addColumn<int>("miasto");
        QTest::addColumn<int>("ulica");
        QTest::addColumn<bool>("przyjety");
        QTest::newRow("each as long as its box takes") << 50 << 50 << 50 << false;
        QTest::newRow("one character too many") << 50 << 44 << 1 << false;
        QTest::newRow("to the last character, no street") << 50 << 44 << 0 << true;
        QTest::newRow("to the last character, all three") << 30 << 30 << 34 << true;
    }
    void aClinicTheBatchesCouldNotHoldIsRefusedAtTheVetsSave() {
        QFETCH(int, nazwa);
        QFETCH(int, miasto);
        QFETCH(int, ulica);
        QFETCH(bool, przyjety);
        Slowniki s;
        OknoLekarzy o;
        o.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
        klik(&o.w, "ComLaborDod");
        // Each part is a run of its own letter, so a part cut short would be seen in the
        // comparison.
        const QString n = QString(nazwa, u'n'), m = QString(miasto, u'm'), u = QString(ulica, u'u');
        o.wypelnij("1", n, "Jan", "Nowak", m);
        wpisz(&o.w, "TextAdres", u);
        klik(&o.w, "ComLaborZap");
        // Built just as the batch window gets it, with both separators even when there is no
        // street. Its length is the figure quoted in the refusal.
        const QString wpis = n + S + m + S + u;
        if (!przyjety) {
            QCOMPARE(s.komunikaty().texts(),
                     QStringList{QStringLiteral("Nazwa, miejscowość i adres lecznicy nie zmieszczą się razem w polu „Lecznica” "
                                                "partii: mieści ono najwyżej 100 znaków (z łącznikami „ — ” między nimi), a "
                                                "razem mają %1 znaków.\rSkróć nazwę, miejscowość lub adres!")
                                     .arg(wpis.size())});
            // Refused here, the vet never reaches a batch: the frame stays open with the focus on
            // the name, the first of the three boxes that could be shortened.
            QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
            QVERIFY(o.ramka());
            QCOMPARE(s.ile("Lekarz"), 0);
            QCOMPARE(QApplication::focusWidget(), kontrolka(&o.w, "TextNazwa"));
            return;
        }
        // Confirms that the accepted rows do sit right on the limit, so that a later change of the
        // lengths cannot weaken the test unnoticed.
        QCOMPARE(wpis.size(), 100);
        QCOMPARE(s.komunikaty().texts(), QStringList{});
        QCOMPARE(s.ile("Lekarz"), 1);
        // picked into a batch window: its clinic box holds the entry whole
        s.stale().exec(QStringLiteral("UPDATE Lekarz SET KodPIW = '1401'"));
        o.w.hide();
        OknoPartii p;
        // Has to equal the KodPIW just written, because the lookup offers only the clinics of the
        // caller's district.
        p.powiat->setText("1401");
        // Registered before the lookup starts. Closing the register with its button counts as
        // picking the current row, here the only one.
        gdyModalne([&](QWidget* w) { klik(qobject_cast<FormLekarz*>(w), "ComLaborZamk"); });
        WybierzLekarza(&p);
        QCOMPARE(p.lecznica->currentText(), wpis);
        QCOMPARE(p.pozycje(p.lecznica), QStringList{wpis});
    }

    // Two corrections, one of a vet whose kind is neither of the two on offer and one whose kind
    // is. The first must not lose its kind merely because no button can show it.
    void correctKeepsAnOtherKindAndShowsTheStoredOne() {
        Slowniki s;
        const qint64 a = lekarz(s, 1, "A", "Jan", "Abacki", "M");
        const qint64 b = lekarz(s, 2, "B", "Jan", "Babacki", "M");
        s.stale().update("Lekarz", a, {{"Rodzaj", "inny"}});
        s.stale().update("Lekarz", b, {{"Rodzaj", "Lekarz"}, {"LekarzNr", "5"}});
        OknoLekarzy o;
        // Typed before the frame opens, to show that opening it puts the stored row's values in
        // place of whatever the boxes held.
        wpisz(&o.w, "TextLekarzNr", "9");
        klik(&o.w, "ComLaborKor");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameLabor")->title(), QString("KOREKTA LEKARZA"));
        QVERIFY(!kontrolka<QRadioButton>(&o.w, "OptionLekarz")->isChecked());
        QVERIFY(!kontrolka<QRadioButton>(&o.w, "OptionZaklad")->isChecked());
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextLekarzNr")->text(), QString(""));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "MEBKodPoczt")->displayText(), QString("__-___"));
        // A save needs a numeric number and this vet has none yet, so one is typed; the kind is
        // left untouched.
        wpisz(&o.w, "TextLekarzNr", "3");
        klik(&o.w, "ComLaborZap");
        // With neither button chosen the save leaves the column alone, so the unusual kind
        // survives the correction.
        QCOMPARE(s.wiersz("Lekarz", a).text("Rodzaj"), QString("inny"));
        QCOMPARE(s.wiersz("Lekarz", a).text("IDLekarz"), QString("1"));
        // After a save the list still stands on the corrected vet and does not jump to the first
        // row.
        QCOMPARE(o.w.lista().biezacyId(), std::optional<qint64>(a));
        o.w.lista().ustawNaId(b);
        klik(&o.w, "ComLaborKor");
        QVERIFY(kontrolka<QRadioButton>(&o.w, "OptionLekarz")->isChecked());
        QVERIFY(kontrolka<QRadioButton>(&o.w, "OptionLekarz")->styleSheet().contains("red"));
        klik(&o.w, "ComLaborRez");
        QCOMPARE(s.ile("Lekarz"), 2);
    }

    // A vet open in "Korekta" here while another workstation saves his street and kind: the
    // refusal names each field by the caption the frame shows it under (the street is the
    // box captioned "Adres", the kind the frame "Rodzaj"), each value as shown, never by the
    // list's column names.
    void aRefusalNamesTheFieldsAsTheFrameShowsThem() {
        // Starts from a vet with a known street and kind, so that each of the two fields has three
        // values to tell apart: the one first loaded, the one stored meanwhile and the one typed.
        Slowniki s;
        const qint64 a = lekarz(s, 1, "A", "Jan", "Abacki", "Zgierz", "Polna 1");
        s.stale().update("Lekarz", a, {{"Rodzaj", "Lekarz"}, {"LekarzNr", "5"}});
        OknoLekarzy o;
        o.w.activateWindow();
        QApplication::setActiveWindow(&o.w);
        klik(&o.w, "ComLaborKor");
        QVERIFY(o.ramka());
        // A second connection plays the other workstation. It writes only once the frame is open,
        // as a change made earlier would simply be loaded with the row.
        sql::Database::open(s.stale().path()).exec("UPDATE Lekarz SET Ulica = 'Leśna 2', Rodzaj = 'Zakład leczniczy'");
        wpisz(&o.w, "TextAdres", "Polna 3");
        // The kind in the frame is the one the vet had when it was opened; it is listed in the
        // refusal because the stored value moved away from it.
        kontrolka<QRadioButton>(&o.w, "OptionLekarz")->setChecked(true);
        s.komunikaty().answer(msg::Answer::No);
        klik(&o.w, "ComLaborZap");
        QCOMPARE(s.komunikaty().entries.size(), 1);
        const QString t = s.komunikaty().entries[0].box.text;
        QVERIFY2(t.startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."), qPrintable(t));
        // The line break in front of the caption ties it to the start of a line, so the same word
        // elsewhere in the text would not do.
        QVERIFY2(t.contains("\nAdres: zapisano „Leśna 2”, wpisano „Polna 3”"), qPrintable(t));
        QVERIFY2(t.contains("\nRodzaj: zapisano „Zakład leczniczy”, wpisano „Lekarz”"), qPrintable(t));
        QVERIFY2(!t.contains("Ulica"), qPrintable(t));
        // Nie writes nothing: the other workstation's street stays, and the frame remains open
        // with the typing.
        QCOMPARE(s.wiersz("Lekarz", a).text("Ulica"), QString("Leśna 2"));
        QVERIFY(o.ramka());
        klik(&o.w, "ComLaborRez");
    }

    // The same press twice, first refused and then confirmed. The box offers No as its default
    // answer, so a stray Enter deletes nothing.
    void deleteAsks() {
        Slowniki s;
        lekarz(s, 1, "A", "Jan", "Abacki", "M");
        lekarz(s, 2, "B", "Jan", "Babacki", "M");
        OknoLekarzy o;
        // The last row is the one to go, which leaves the list without its current position.
        o.w.lista().ostatni();
        s.komunikaty().answer(msg::Answer::No);
        klik(&o.w, "ComLaborKas");
        QCOMPARE(s.ile("Lekarz"), 2);
        QCOMPARE(s.komunikaty().entries.first().box.text, QString("Czy na pewno usunąć zaznaczone Lekarz?"));
        QCOMPARE(s.komunikaty().entries.first().box.title, QString("PYTANIE"));
        QCOMPARE(s.komunikaty().entries.first().box.defaultAnswer, msg::Answer::No);
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&o.w, "ComLaborKas");
        QCOMPARE(s.ile("Lekarz"), 1);
        // The list falls back to the row that is left instead of pointing past the end.
        QCOMPARE(o.w.lista().pozycja(), 0);
        QCOMPARE(o.w.lista().tekst("Nazwisko"), QString("Abacki"));
    }

    // Opened as a register, the window must never write into a batch window, even when one exists.
    // It is tried twice: opened directly, and from the menu after a lookup has already picked into
    // that window.
    void registerModeDoesNotPick() {
        Slowniki s;
        lekarz(s, 1, "A", "Jan", "Abacki", "M");
        OknoPartii p;
        OknoLekarzy o;
        // A double click here leaves the register open. In a lookup the same gesture picks the vet
        // and returns to the caller.
        podwojnieKliknij(o.siatka(), 0);
        QVERIFY(o.w.isVisible());
        QCOMPARE(p.nazwa->text(), QString());
        klik(&o.w, "ComLaborZamk");
        QVERIFY(!o.w.isVisible());
        QCOMPARE(p.nazwa->text(), QString());
        // Opened from the menu after a lookup of the batch window picked into it, the
        // register writes into no window.
        p.powiat->setText("M");
        // First a real lookup, so that a caller has been known to the register and could be
        // wrongly remembered.
        gdyModalne([&](QWidget* w) { klik(w, "ComLaborZamk"); });
        WybierzLekarza(&p);
        QCOMPARE(p.nazwa->text(), QString("A"));
        // Emptied after the successful pick, so any text that turns up later must have come from
        // the register opened through the menu.
        p.nazwa->clear();
        bool otwarty = false;
        gdyModalne([&](QWidget* w) {
            podwojnieKliknij(kontrolka<QTableView>(w, "DBGridLekarz"), 0);
            // Noted between the double click and the closing button: once the window is closed,
            // this could no longer be told.
            otwarty = w->isVisible();
            klik(w, "ComLaborZamk");
        });
        PokazLekarz();
        QVERIFY(otwarty);
        QCOMPARE(p.nazwa->text(), QString());
    }

    // Five vets: three at one clinic, one at a clinic of the same name elsewhere, and one in
    // another district. The apostrophe in the name checks that it goes through the queries intact.
    // A second batch window stands by and must stay untouched.
    void lookupPicksIntoTheCallerOnly() {
        Slowniki s;
        lekarz(s, 1, "Vet O'Neil", "Jan", "Abacki", "Kielce", "Polna 1", "1401");
        lekarz(s, 2, "Vet O'Neil", "Adam", "Cabacki", "Kielce", "Polna 1", "1401");
        lekarz(s, 3, "Vet O'Neil", "Ewa", "Dudek", "Radom", "Lipowa", "1401");
        lekarz(s, 4, "Inna", "Ola", "Ewicka", "Kielce", "Krótka 2", "2602");
        lekarz(s, 5, "Vet O'Neil", "Zofia", "Fabacka", "Kielce", "Polna 1", "1401");
        OknoPartii p, inne;
        p.powiat->setText("1401");
        // An entry from before, which the lookup has to remove; the callback finds the box empty
        // already.
        p.lekarz->addItem("stary");
        inne.powiat->setText("1401");
        // Both ways of leaving the register pick the current vet, the double click and the closing
        // button. The second round starts from boxes filled by the first and must give the same
        // lists, so entries may not pile up.
        for (bool dwuklik : {true, false}) {
            bool pokazane = false;
            gdyModalne([&](QWidget* w) {
                pokazane = true;
                auto* f = qobject_cast<FormLekarz*>(w);
                QCOMPARE(f->lista().kolejnosc(), QString("Nazwa, Nazwisko, Imie"));
                QCOMPARE(p.lekarz->count(), 0);  // emptied before the lookup opened
                f->lista().ustawPozycje(4);      // Inna, then Vet O'Neil: Abacki, Cabacki, Dudek, Fabacka
                QCOMPARE(f->lista().tekst("Nazwisko"), QString("Fabacka"));
                if (dwuklik) podwojnieKliknij(kontrolka<QTableView>(f, "DBGridLekarz"), 4);
                else klik(f, "ComLaborZamk");
            });
            WybierzLekarza(&p);
            QVERIFY(pokazane);
            // The four vets of district 1401 give two entries, because those who share a name,
            // locality and street share a clinic. The same name in another locality is a clinic of
            // its own, and the one of district 2602 is absent.
            QCOMPARE(p.pozycje(p.lecznica),
                     (QStringList{"Vet O'Neil" + S + "Kielce" + S + "Polna 1", "Vet O'Neil" + S + "Radom" + S + "Lipowa"}));
            QCOMPARE(p.lecznica->currentText(), "Vet O'Neil" + S + "Kielce" + S + "Polna 1");
            QCOMPARE(p.nazwa->text(), QString("Vet O'Neil"));
            QCOMPARE(p.miasto->text(), QString("Kielce"));
            // Only the vets of the picked clinic, with the first name in front. They are sorted by
            // that text: by surname the second would come first.
            QCOMPARE(p.pozycje(p.lekarz), (QStringList{"Adam Cabacki", "Jan Abacki", "Zofia Fabacka"}));
            QCOMPARE(p.lekarz->currentText(), QString("Zofia Fabacka"));
            // The other batch window has the same district and the same object names, so only the
            // widget passed to the lookup decides where the result goes.
            QCOMPARE(inne.lecznica->count(), 0);
            QCOMPARE(inne.nazwa->text(), QString());
        }
        // A clinic of another district is not listed, but the picked one is still shown.
        gdyModalne([&](QWidget* w) {
            auto* f = qobject_cast<FormLekarz*>(w);
            // Position 0 is the clinic of district 2602, because the lookup sorts by clinic name
            // before surname.
            f->lista().ustawPozycje(0);
            klik(f, "ComLaborZamk");
        });
        WybierzLekarza(&p);
        // The list still holds the two clinics of the caller's district; the picked one appears
        // just as the text of the editable box, and the vets' box follows that text.
        QCOMPARE(p.lecznica->count(), 2);
        QCOMPARE(p.lecznica->currentText(), "Inna" + S + "Kielce" + S + "Krótka 2");
        QCOMPARE(p.pozycje(p.lekarz), QStringList{"Ola Ewicka"});
        QVERIFY(s.komunikaty().entries.isEmpty());
    }

    // Closing a register without rows has no vet to hand over, so the clinic typed earlier is
    // kept. The vets' box is empty as after every opening.
    void lookupWithEmptyRegisterWritesNothing() {
        Slowniki s;
        OknoPartii p;
        p.powiat->setText("1401");
        p.lecznica->setEditText("było");
        gdyModalne([&](QWidget* w) { klik(w, "ComLaborZamk"); });
        WybierzLekarza(&p);
        QCOMPARE(p.lecznica->currentText(), QString("było"));
        QCOMPARE(p.lekarz->count(), 0);
    }

    // Without a district code the lookup gives a message and does not open at all.
    void lookupNeedsTheDistrict() {
        Slowniki s;
        OknoPartii p;
        p.show();
        bool pokazane = false;
        gdyModalne([&](QWidget* w) {
            pokazane = true;
            // Should the register open after all, hiding it ends its modal loop, and the test
            // fails on the flag instead of hanging.
            w->hide();
        });
        WybierzLekarza(&p);
        // Gives a window that was only scheduled to open the chance to appear before the flag is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!pokazane);
        QCOMPARE(s.komunikaty().texts(), QStringList{"Wprowadź kod powiatu przed dopisaniem lekarza!"});
    }
};

TAVREL_TEST(LekarzTest)

#include "test_dict_lekarz.moc"
