/*
 * Drives the client dictionary window through its own controls and compares the ZAKLAD table, the
 * list, the recorded messages and the focus with what a clerk should find. The tests make a
 * Slowniki before the window, because the rows added through klient, the window's list and the
 * recorded messages all belong to that one setting. OknoZaklad serves the tests of saving,
 * correcting and searching. The lookup tests go through WybierzZaklad and PokazZaklad instead:
 * they hand gdyModalne a lambda first, which acts on the window while it is open, and then read
 * what arrived in OknoWlosnia.
 */
#include "core/slowniki.h"
#include "dictionaries/FormZaklad.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "dict_fixture.h"
#include "support/testmain.h"
#include "support/kontrolki.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Adds one client and returns the value of dodaj, which correctionKeepsItsNumberAndItsRow later
// uses to find the row again. The address, district code and telephone are the same for all
// clients, so the tests differ only in number, name, tax number and kind.
qint64 klient(Slowniki& s, const QString& wni, const QString& nazwa, const QVariant& nip = QVariant(),
              const QString& typ = "zakład ubojowy") {
    QVariantMap m{{"IdRzezni", wni}, {"Nazwa", nazwa}, {"TypWNI", typ}, {"KodPIW", "1401"}, {"Miejscowosc", "Wola"},
                  {"Ulica", "Polna 1"}, {"KodPocztowy", "26-600"}, {"Miasto", "Radom"}, {"Telefon", "48 111"}};
    // An invalid QVariant leaves NIP out of the insert altogether, while QVariant("") is valid and
    // goes in as an empty text. searchAndSort depends on this difference between PL1 and PL4.
    if (nip.isValid()) m.insert("NIP", nip);
    return s.dodaj("ZAKLAD", m);
}

// Holds a FormZaklad of its own, not the one from FormZaklad::instancja() that the lookup tests
// inspect. It is prepared without a mode letter and shown at once, so the clients a test needs at
// the start have to be added before it is built.
struct OknoZaklad {
    FormZaklad w;
    OknoZaklad() {
        w.przygotuj(std::nullopt);
        w.show();
    }
    void wypelnij(const QString& wni, const QString& kodPiw, const QString& nazwa, const QString& miejsc,
                  const QString& poczta, const QString& miasto, const QString& tel) {
        wpisz(&w, "TextIDKlient", wni);
        wpisz(&w, "TextKodPIW", kodPiw);
        wpisz(&w, "TextNazwa", nazwa);
        wpisz(&w, "TextMiejscowosc", miejsc);
        auto* p = kontrolka<QLineEdit>(&w, "MEBKodPoczt");
        QVERIFY(DajFokus(p));
        // The keys fill the field's mask from the cursor onwards, so the cursor goes to the start
        // first. Typing "1" then gives "1_-___", the text storedClient expects.
        p->setCursorPosition(0);
        QTest::keyClicks(p, poczta);
        wpisz(&w, "TextMiasto", miasto);
        wpisz(&w, "TextTelefon", tel);
    }
    // Returns the names in the order of the list, so one comparison checks both which rows a
    // search leaves and how they are sorted.
    QStringList nazwy() {
        QStringList r;
        for (int i = 0; i < w.lista().ile(); ++i) r << w.lista().wiersz(i).text("Nazwa");
        return r;
    }
};

// The trichinella batch window as the client lookup sees it.
struct OknoWlosnia : QWidget {
    // Finds each control by its object name. The controls are children of this window, which
    // deletes them; the map only refers to them.
    QMap<QString, QWidget*> k;
    OknoWlosnia() {
        for (const char* n : {"TextZaklad", "TextKodPiw", "TextMiejscowoscPobr"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(n);
            k.insert(n, e);
        }
        for (const char* n : {"LabelNazZak", "LabTypWNI"}) {
            auto* l = new QLabel(this);
            l->setObjectName(n);
            k.insert(n, l);
        }
        slowniki::RejestrWyboru::zarejestruj("FormPartiaWlosien", this);
    }
    QString operator[](const QString& n) const {
        // Line edits are tried first and anything else is taken for a label, so the name has to be
        // one of the five added in the constructor.
        if (auto* e = qobject_cast<QLineEdit*>(k.value(n))) return e->text();
        return static_cast<QLabel*>(k.value(n))->text();
    }
};

}  // namespace

class ZakladTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveRefusals_data() {
        QTest::addColumn<QStringList>("pola");  // WNI, PIW, name, locality, postal, post town, telephone
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("fokus");
        const QStringList dobre{"PL14010001", "1401", "Ubojnia", "Wola", "26600", "Radom", "48 1"};
        // Copies the good values and replaces only field i, so the expected message can have one
        // cause. For example bez(1, "14a") still has a valid number, name and address and fails on
        // the district code alone.
        auto bez = [&](int i, const QString& v) {
            QStringList p = dobre;
            p[i] = v;
            return p;
        };
        QTest::newRow("number") << bez(0, " ") << "Wpisz WNI!" << "TextIDKlient";
        QTest::newRow("district with a letter") << bez(1, "14a") << "Popraw kod PIW!" << "TextKodPIW";
        QTest::newRow("name") << bez(2, "  ") << "Wpisz nazwę lub imię i nazwisko!" << "TextNazwa";
        QTest::newRow("locality") << bez(3, "") << "Wpisz miejscowość!" << "TextMiejscowosc";
        QTest::newRow("postal code") << bez(4, "") << "Wpisz kod pocztowy!" << "MEBKodPoczt";
        QTest::newRow("post town") << bez(5, " ") << "Wpisz pocztę!" << "TextMiasto";
        QTest::newRow("telephone") << bez(6, "") << "Wpisz nr telefonu kontaktowego!" << "TextTelefon";
        // The stored number is PL14010009 and the typed one is in lower case, so the check for a
        // held number has to ignore case, while the message repeats the number as it was typed.
        QTest::newRow("number held") << bez(0, "pl14010009") << "Klient o numerze: pl14010009 już istnieje. Popraw!"
                                     << "TextIDKlient";
    }
    void saveRefusals() {
        QFETCH(QStringList, pola);
        QFETCH(QString, komunikat);
        QFETCH(QString, fokus);
        Slowniki s;
        klient(s, "PL14010009", "Stary");
        OknoZaklad o;
        o.w.activateWindow();
        // QApplication::focusWidget() gives a widget only while a window of the program is active,
        // so without this wait the focus check below would compare with null.
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
        klik(&o.w, "ComLaborDod");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameEdycja")->title(), QString("NOWY KLIENT"));
        o.wypelnij(pola[0], pola[1], pola[2], pola[3], pola[4], pola[5], pola[6]);
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.komunikaty().texts(), QStringList{komunikat});
        QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
        QCOMPARE(QApplication::focusWidget(), kontrolka(&o.w, qPrintable(fokus)));
        QVERIFY(kontrolka(&o.w, "FrameEdycja")->isVisible());
        // The one row is the client added at the start: the refused save has stored nothing.
        QCOMPARE(s.ile("ZAKLAD"), 1);
    }

    void storedClient() {
        Slowniki s;
        OknoZaklad o;
        klik(&o.w, "ComLaborDod");
        QCOMPARE(kontrolka<QComboBox>(&o.w, "ComboTypWNI")->currentText(), QString("zakład ubojowy"));
        o.wypelnij(" PL1 ", "", " Ubojnia ", " Wola ", "1", " Radom ", " 48 1 ");
        kontrolka<QComboBox>(&o.w, "ComboTypWNI")->setEditText(" obwód łowiecki ");
        kontrolka<QPlainTextEdit>(&o.w, "TextUwagi")->setPlainText(" u ");
        klik(&o.w, "ComZapisz");
        QVERIFY(s.komunikaty().entries.isEmpty());
        const sql::Row r = *s.stale().first("SELECT * FROM ZAKLAD");
        // The number and the name keep the spaces they were typed with. The kind, locality, post
        // town, telephone and remarks below come back trimmed.
        QCOMPARE(r.text("IdRzezni"), QString(" PL1 "));
        QCOMPARE(r.text("Nazwa"), QString(" Ubojnia "));
        QCOMPARE(r.text("TypWNI"), QString("obwód łowiecki"));
        // A district code left empty is stored as null, not as an empty text, and does not stop
        // the save.
        QVERIFY(r.value("KodPIW").isNull());
        QCOMPARE(r.text("Miejscowosc"), QString("Wola"));
        // The mask's blanks are stored along with the digit. A partly filled postal code therefore
        // passes, while saveRefusals shows that an untouched one is refused.
        QCOMPARE(r.text("KodPocztowy"), QString("1_-___"));
        QCOMPARE(r.text("Miasto"), QString("Radom"));
        QCOMPARE(r.text("Telefon"), QString("48 1"));
        QCOMPARE(r.text("Uwagi"), QString("u"));
        QCOMPARE(r.value("Ulica").toString(), QString(""));
        QVERIFY(r.value("NIP").isNull());
        QCOMPARE(o.w.lista().tekst("IdRzezni"), QString(" PL1 "));
        // A district code of one to three digits is accepted.
        klik(&o.w, "ComLaborKor");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameEdycja")->title(), QString("KOREKTA KLIENTA"));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "MEBKodPoczt")->displayText(), QString("1_-___"));
        wpisz(&o.w, "TextKodPIW", "14");
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.stale().scalar("SELECT KodPIW FROM ZAKLAD").toString(), QString("14"));
        // "&Dodaj" after correcting keeps the kind shown last.
        klik(&o.w, "ComLaborDod");
        QCOMPARE(kontrolka<QComboBox>(&o.w, "ComboTypWNI")->currentText(), QString("obwód łowiecki"));
        klik(&o.w, "ComAnuluj");
    }

    void correctionKeepsItsNumberAndItsRow() {
        Slowniki s;
        const qint64 a = klient(s, "PL1", "Alfa");
        klient(s, "PL2", "Beta");
        OknoZaklad o;
        klik(&o.w, "ComLaborKor");
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextIDKlient")->text(), QString("PL1"));
        wpisz(&o.w, "TextNazwa", "Alfa 2");
        // With "Bet" the list holds only Beta while the edit frame still holds Alfa. The save has
        // to go to the row the correction began with, not to the one the list shows now.
        kontrolka<QLineEdit>(&o.w, "TextSzuk")->setText("Bet");  // the list moves meanwhile
        QCOMPARE(o.nazwy(), QStringList{"Beta"});
        klik(&o.w, "ComZapisz");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.wiersz("ZAKLAD", a).text("Nazwa"), QString("Alfa 2"));
        // Had the save followed the list, Beta would have been renamed and this count would be 0.
        QCOMPARE(s.stale().scalar("SELECT count(*) FROM ZAKLAD WHERE Nazwa = 'Beta'").toInt(), 1);
        // A new number that another client holds is refused.
        o.w.lista().otworz(s.stale(), "ZAKLAD", {}, "Nazwa");
        klik(&o.w, "ComLaborKor");
        wpisz(&o.w, "TextIDKlient", "PL2");
        klik(&o.w, "ComZapisz");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Klient o numerze: PL2 już istnieje. Popraw!"});
        klik(&o.w, "ComAnuluj");
        // Deleting asks.
        s.komunikaty().clear();
        // The answer is set before the click, because the question is asked while the click is
        // being handled. The clear above keeps the earlier refusal out of the next comparison.
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&o.w, "ComLaborKas");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Czy na pewno usunąć zaznaczonego klienta?"});
        QCOMPARE(s.ile("ZAKLAD"), 1);
    }

    void searchAndSort() {
        Slowniki s;
        // The names cover the hard cases of the search: mixed case, a Polish letter, and the LIKE
        // wildcards % and _ as plain characters. The tax numbers are 123, none, 124 and an empty
        // text.
        klient(s, "PL3", "Ubojnia Łąka", "123");
        klient(s, "PL1", "ubojnia 100% mięsa");
        klient(s, "PL2", "Masarnia", "124");
        klient(s, "PL4", "Zakład_U", QVariant(""));
        OknoZaklad o;
        QVERIFY(kontrolka<QRadioButton>(&o.w, "OptionN")->isChecked());
        QCOMPARE(kontrolka<QComboBox>(&o.w, "ComboSzukajWg")->currentText(), QString("Nazwa"));
        QCOMPARE(kontrolka<QComboBox>(&o.w, "ComboSzukajWg")->itemData(1).toString(), QString("NIP"));
        auto* szuk = kontrolka<QLineEdit>(&o.w, "TextSzuk");
        szuk->setText("UBOJ");
        QCOMPARE(o.nazwy(), (QStringList{"ubojnia 100% mięsa", "Ubojnia Łąka"}));
        szuk->setText("ubojnia 100%");
        QCOMPARE(o.nazwy(), QStringList{"ubojnia 100% mięsa"});
        szuk->setText("Zakład_");
        QCOMPARE(o.nazwy(), QStringList{"Zakład_U"});
        // Taken as a wildcard, "Zakład%" would find "Zakład_U". The empty list shows that the
        // percent sign stands only for itself.
        szuk->setText("Zakład%");
        QCOMPARE(o.nazwy(), QStringList{});
        // The lower-case ł has to find Ł, so ignoring case must reach beyond the ASCII letters.
        szuk->setText("ubojnia ł");
        QCOMPARE(o.nazwy(), QStringList{"Ubojnia Łąka"});
        // By tax number: only clients that have one; an empty text lists them ordered by WNI.
        kontrolka<QComboBox>(&o.w, "ComboSzukajWg")->setEditText("NIP");
        szuk->setText(" ");
        // PL1 has no tax number and drops out. PL2, PL3 and PL4 follow in the order of their
        // numbers, so an empty NIP counts as present and a single space counts as no search text.
        QCOMPARE(o.nazwy(), (QStringList{"Masarnia", "Ubojnia Łąka", "Zakład_U"}));
        szuk->setText("124");
        QCOMPARE(o.nazwy(), QStringList{"Masarnia"});
        // Choosing this option lists all four clients again, starting from PL1, although the
        // search text "124" stays in its field.
        kontrolka<QRadioButton>(&o.w, "OptionP")->click();
        QCOMPARE(o.w.lista().ile(), 4);
        QCOMPARE(o.w.lista().tekst("IdRzezni"), QString("PL1"));
        QCOMPARE(szuk->text(), QString("124"));
        // The next opening lists every client; the search text of the last use stays.
        o.w.hide();
        o.w.przygotuj(std::nullopt);
        o.w.show();
        QCOMPARE(o.w.lista().ile(), 4);
        QCOMPARE(szuk->text(), QString("124"));
        // Unlike the text, the choice of the search field goes back to Nazwa from the NIP set
        // above.
        QCOMPARE(kontrolka<QComboBox>(&o.w, "ComboSzukajWg")->currentText(), QString("Nazwa"));
    }

    void lookupFromTheTrichinellaWindow() {
        Slowniki s;
        ZarejestrujOknaSlownikow();
        klient(s, "PL14010001", "Ubojnia", QVariant(), "siedziba stada");
        // Without a street the description reads "Wola , 26-600 Radom": the space that parts
        // locality and street stays in front of the comma.
        s.stale().exec("UPDATE ZAKLAD SET Ulica = ''");
        OknoWlosnia w;
        // Set only inside the lambda, so the check after the lookup also fails if the window never
        // opened.
        bool pobierz = false;
        gdyModalne([&](QWidget* f) {
            pobierz = kontrolka(f, "ComUzyj")->isVisible();
            QCOMPARE(kontrolka<QLabel>(f, "LabelWPZ")->text(), QString("W"));
            klik(f, "ComUzyj");
        });
        WybierzZaklad("W");
        QVERIFY(pobierz);
        QCOMPARE(w["TextZaklad"], QString("PL14010001"));
        QCOMPARE(w["TextKodPiw"], QString("1401"));
        QCOMPARE(w["TextMiejscowoscPobr"], QString("Wola"));
        QCOMPARE(w["LabTypWNI"], QString("siedziba stada"));
        QCOMPARE(w["LabelNazZak"], QString("Ubojnia, Wola , 26-600 Radom, tel.: 48 111"));
        QVERIFY(!kontrolka(FormZaklad::instancja(), "ComUzyj")->isVisible());
    }

    // Goes through three ways of leaving the window with nothing copied: a mode letter other than
    // "W", closing without a choice, and opening from the menu. The same OknoWlosnia serves all
    // three, so its field has to stay empty throughout.
    void lookupThatCopiesNothing() {
        Slowniki s;
        ZarejestrujOknaSlownikow();
        klient(s, "PL1", "Ubojnia");
        OknoWlosnia w;
        // Another mode letter: nothing copied, the lookup still ends.
        gdyModalne([&](QWidget* f) { podwojnieKliknij(kontrolka<QTableView>(f, "DBGridLekarz"), 0); });
        WybierzZaklad("X");
        QCOMPARE(w["TextZaklad"], QString());
        QVERIFY(!kontrolka(FormZaklad::instancja(), "ComUzyj")->isVisible());
        // "&Zamknij" ends the lookup without copying.
        gdyModalne([&](QWidget* f) { klik(f, "ComLaborZamk"); });
        WybierzZaklad("W");
        QCOMPARE(w["TextZaklad"], QString());
        QVERIFY(!kontrolka(FormZaklad::instancja(), "ComUzyj")->isVisible());
        // From the menu a double click copies nothing.
        gdyModalne([&](QWidget* f) {
            QVERIFY(!kontrolka(f, "ComUzyj")->isVisible());
            podwojnieKliknij(kontrolka<QTableView>(f, "DBGridLekarz"), 0);
            // Opened from the menu, the window stays up after a double click, so the lambda has to
            // close it itself.
            QVERIFY(f->isVisible());
            klik(f, "ComLaborZamk");
        });
        PokazZaklad();
        QCOMPARE(w["TextZaklad"], QString());
    }
};

TAVREL_TEST(ZakladTest)

#include "test_dict_zaklad.moc"
