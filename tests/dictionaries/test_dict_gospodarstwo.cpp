#include "dictionaries/FormGospodarstwo.h"
#include "dictionaries/gospodarstwo.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "dict_fixture.h"
#include "support/na_ekranie.h"
#include "support/rozmiar_okna.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::slowniki;

namespace {

// Inserts one herd seat and returns its row id, which still finds the row after its number has
// been changed. An invalid QVariant for the number, owner or property is passed on as the value,
// while an invalid municipality leaves the column out of the insert.
qint64 siedziba(Slowniki& s, const QVariant& nr, const QVariant& wl, const QString& miejsc = "Wola",
                const QVariant& posesja = "12", const QVariant& gmina = QVariant()) {
    QVariantMap m{{"NRGOSPOD", nr}, {"Wlasciciel", wl}, {"MiejscowoscPobr", miejsc}, {"NrPosesja", posesja}};
    if (gmina.isValid()) m.insert("Gmina", gmina);
    return s.dodaj("Gospodarstwo", m);
}

// Six rows picked for the searches: three numbers hold "12" (the third in "77712"), one number and
// one owner are missing, and the owners carry an apostrophe, a percent sign and a Polish capital.
// The counts and orders expected in the tests depend on these rows, so a row added here changes
// many of them.
void rejestr(Slowniki& s) {
    siedziba(s, "140112345-001", "Nowak Jan");
    siedziba(s, "140112399-001", "Kowal O'Brien");
    siedziba(s, "140177712-002", "Adamski 100% Ania");
    siedziba(s, "140100001-001", "Żak Ewa");
    siedziba(s, QVariant(), "Bez numeru");
    siedziba(s, "140100002-001", QVariant());
}

// The register opened for keeping, as the menu opens it, or as the lookup of a caller code.
struct Okno {
    FormGospodarstwo w;
    // Only nullopt opens the register for keeping; an empty string is still a caller code and
    // opens the lookup, which codesOfNoWindowLeaveTheRegisterOpen relies on.
    explicit Okno(const std::optional<QString>& kodWyboru = std::nullopt) {
        w.przygotuj(kodWyboru);
        w.show();
    }
    QLineEdit* szuk() { return kontrolka<QLineEdit>(&w, "TextSzuk"); }
    QComboBox* tryb() { return kontrolka<QComboBox>(&w, "ComboSzukajWg"); }
    // Reads one field of the rows as listed, top to bottom, so a comparison checks the order along
    // with the contents. A missing value comes out as an empty text.
    QStringList kolumna(const QString& pole) {
        QStringList r;
        for (int i = 0; i < w.lista().ile(); ++i) r << w.lista().wiersz(i).text(pole);
        return r;
    }
    bool ramka() { return kontrolka(&w, "FrameLabor")->isVisible(); }
};

// The register filled and opened on a screen of 1024×768 (or of `ekran`), its frame opened or not.
struct NaPulpicie {
    // Members are built in the order they are declared: the screen, the database, its rows, then
    // the window. Moving one changes what the window finds when it opens.
    const test::Pulpit pulpit;
    Slowniki s;
    // The comma expression runs rejestr(s) and yields true; the flag exists so that the filling
    // can take place between two member initialisations, before the constructor's body.
    const bool wpisany = (rejestr(s), true);  // (the register filled before it is opened)
    Okno o;
    explicit NaPulpicie(bool ramka, QSize ekran = QSize(1024, 768)) : pulpit(ekran) {
        QApplication::processEvents();
        // The frame is opened only after the events of the first showing are handled, and the
        // events it causes are handled in turn, so a test starts measuring from a settled window.
        if (ramka) klik(&o.w, "ComLaborDod");
        QApplication::processEvents();
    }
};

// A window the pick writes into: the boxes of the batch windows or of the farm windows.
struct OknoCelu : QWidget {
    // Boxes by object name, which is also the name the pick looks for. Each is a child of this
    // widget and is deleted with it.
    QMap<QString, QLineEdit*> pola;
    OknoCelu(const QString& nazwa, const QStringList& nazwyPol) {
        for (const QString& p : nazwyPol) {
            auto* e = new QLineEdit(this);
            e->setObjectName(p);
            e->setText("było");
            pola.insert(p, e);
        }
        // Registers the widget under the name of the window it stands for, so the pick writes into
        // these boxes. Each box starts as "było", which tells a box left alone from one that was
        // emptied.
        RejestrWyboru::zarejestruj(nazwa, this);
    }
    // Only names given to the constructor may be asked for: for any other name QMap::value gives a
    // null pointer, which is dereferenced here.
    QString operator[](const QString& p) const { return pola.value(p)->text(); }
};

// Five boxes, of which TextGmina is written for some codes only; the `gmina` column of
// pickByCallerCode_data says for which.
const QStringList Czworka{"TextNrGospodarstwa", "TextWlasciciel", "TextMiejscowoscPobr", "TextNrPosesja", "TextGmina"};
// The boxes of the inspection and movement windows, where owner and address are split more finely
// than in the register's row.
const QStringList Ferma{"TextNrGospod",           "TextWlascicielImie",    "TextWlascicielNazwisko",
                        "TextSiedzibaGmina",      "TextSiedzibaMiejscowosc", "TextSiedzibaUlica",
                        "TextSiedzibaNrPosesji",  "TextSiedzibaNrBudynku"};

}  // namespace

class GospodarstwoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void activationListsByOwner() {
        Slowniki s;
        rejestr(s);
        Okno o;
        QVERIFY(kontrolka<QRadioButton>(&o.w, "OptionP")->isChecked());
        // Opening sorts by owner and then by number. A later click on "OptionP" sorts by the owner
        // alone, as modeChoiceWaitsForTheText checks.
        QCOMPARE(o.w.lista().kolejnosc(), QString("Wlasciciel, NrGospod"));
        QCOMPARE(o.w.lista().ile(), 6);
        QCOMPARE(o.tryb()->currentText(), QString("Właściciel"));
        // The choices show headings and keep the fields they search.
        QCOMPARE(o.tryb()->itemText(0), QString("Nr siedziby stada"));
        // The item's data holds the field name to search while its text holds the heading, so a
        // heading can be reworded without touching the search.
        QCOMPARE(o.tryb()->itemData(0).toString(), QString("NrGospod"));
        QCOMPARE(o.tryb()->itemData(1).toString(), QString("Wlasciciel"));
        QCOMPARE(o.szuk()->text(), QString());
        QCOMPARE(o.w.windowTitle(), QString("SIEDZIBA STADA"));
        // The search text of an earlier use is emptied at the next opening.
        o.szuk()->setText("Nowak");
        QCOMPARE(o.w.lista().ile(), 1);
        // The same window object is hidden and prepared again, so the emptied text and the full
        // list come from przygotuj and not from a new window.
        o.w.hide();
        o.w.przygotuj(std::nullopt);
        o.w.show();
        QCOMPARE(o.szuk()->text(), QString());
        QCOMPARE(o.w.lista().ile(), 6);
    }

    // Each row gives a search mode, a text and the owners listed for it in order: by number in the
    // number mode, by owner otherwise. The last rows use characters that are wildcards in SQL or
    // Access patterns.
    void searchTextIsAValue_data() {
        QTest::addColumn<QString>("tryb");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("wlasciciele");
        QTest::newRow("number part") << "Nr siedziby stada" << "12" << QStringList{"Nowak Jan", "Kowal O'Brien", "Adamski 100% Ania"};
        // Blanks alone match every row that has a number, so five of the six are listed: "Bez
        // numeru" drops out, and the row without an owner stays as an empty text. The order is
        // that of the numbers, from 140100001-001 to 140177712-002.
        QTest::newRow("number, cleared") << "Nr siedziby stada" << "  " << QStringList{"Żak Ewa", "", "Nowak Jan", "Kowal O'Brien", "Adamski 100% Ania"};
        QTest::newRow("owner, item") << "Właściciel" << "ak" << QStringList{"Nowak Jan", "Żak Ewa"};
        QTest::newRow("owner, initial") << "Właściciel" << "ak" << QStringList{"Nowak Jan", "Żak Ewa"};
        QTest::newRow("number, field name typed") << "nrgospod" << "12" << QStringList{"Nowak Jan", "Kowal O'Brien", "Adamski 100% Ania"};
        QTest::newRow("number, any case and blanks") << " NR SIEDZIBY STADA " << "12" << QStringList{"Nowak Jan", "Kowal O'Brien", "Adamski 100% Ania"};
        // A mode that names neither a heading nor a field falls back to searching the owner, and
        // "AK" finds the same two rows as "ak".
        QTest::newRow("owner, typed mode") << "cokolwiek" << "AK" << QStringList{"Nowak Jan", "Żak Ewa"};
        QTest::newRow("polish letters, any case") << "Wlasciciel" << "żAK" << QStringList{"Żak Ewa"};
        QTest::newRow("quote") << "Wlasciciel" << "o'b" << QStringList{"Kowal O'Brien"};
        QTest::newRow("percent is a character") << "Wlasciciel" << "100%" << QStringList{"Adamski 100% Ania"};
        // Were the underscore a wildcard, "k_w" would match the "Kow" of Kowal; the empty list
        // shows it is compared as itself.
        QTest::newRow("underscore is a character") << "Wlasciciel" << "k_w" << QStringList{};
        QTest::newRow("star is a character") << "Wlasciciel" << "*" << QStringList{};
        // With a wildcard "1401?" would match all five numbers, as each starts with 1401 and goes
        // on.
        QTest::newRow("question mark is a character") << "Nr siedziby stada" << "1401?" << QStringList{};
        QTest::newRow("set is characters") << "Wlasciciel" << "[N]" << QStringList{};
    }
    void searchTextIsAValue() {
        QFETCH(QString, tryb);
        QFETCH(QString, tekst);
        QFETCH(QStringList, wlasciciele);
        Slowniki s;
        rejestr(s);
        Okno o;
        o.tryb()->setEditText(tryb);
        // No number or owner in the register holds an "x", so the list is empty before the real
        // text is set. The rows compared afterwards must therefore come from the search for
        // `tekst`, and not from the list as it was opened.
        o.szuk()->setText("x");
        o.szuk()->setText(tekst);
        QCOMPARE(o.kolumna("Wlasciciel"), wlasciciele);
        // Quotes and pattern characters must not surface as an error message either, even where
        // the list comes out right.
        QVERIFY(s.komunikaty().entries.isEmpty());
    }

    // Choosing another search mode changes nothing until the text changes; then the new mode sets
    // both the field searched and the order.
    void modeChoiceWaitsForTheText() {
        Slowniki s;
        rejestr(s);
        Okno o;
        o.szuk()->setText("12");
        QCOMPARE(o.w.lista().ile(), 0);  // no owner holds "12"
        o.tryb()->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is emitted by hand to run whatever is tied to such a choice.
        Q_EMIT o.tryb()->activated(0);
        QCOMPARE(o.w.lista().ile(), 0);
        // The added blank makes this a different text, so the edit reports a change and the search
        // runs in the number mode. The blank does not count in the match: "12 " finds the three
        // numbers holding "12".
        o.szuk()->setText("12 ");
        QCOMPARE(o.w.lista().ile(), 3);
        QCOMPARE(o.w.lista().kolejnosc(), QString("NrGospod"));
        // Sorting lists the whole table again; the search text stays.
        kontrolka<QRadioButton>(&o.w, "OptionN")->click();
        // Six rows again, although "12 " still stands in the search box: the list shown and the
        // text beside it may disagree after a sort.
        QCOMPARE(o.w.lista().ile(), 6);
        QCOMPARE(o.szuk()->text(), QString("12 "));
        QCOMPARE(o.kolumna("NRGOSPOD").first(), QString());  // a missing number sorts first
        kontrolka<QRadioButton>(&o.w, "OptionP")->click();
        QCOMPARE(o.w.lista().kolejnosc(), QString("Wlasciciel"));
    }

    // One run through adding, correcting and deleting, where each step builds on the rows left by
    // the one before: 6 rows, 7 after the addition, 6 after one deletion, 0 at the end.
    void addCorrectDelete() {
        Slowniki s;
        rejestr(s);
        Okno o;
        klik(&o.w, "ComLaborDod");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameLabor")->title(), QString("NOWA SIEDZIBA STADA"));
        // While the frame is open the register can't be closed nor its list used, yet "Usuń
        // Wszystkie" stays enabled.
        QVERIFY(!kontrolka(&o.w, "ComLaborZamk")->isEnabled());
        QVERIFY(!kontrolka(&o.w, "DataDane")->isEnabled());
        QVERIFY(kontrolka(&o.w, "ComLaborKasAll")->isEnabled());
        // The number is already Nowak's, so saving is refused with a message and the frame stays
        // open with the entry in it.
        wpisz(&o.w, "TextNRGOSPOD", "140112345-001");
        klik(&o.w, "ComLaborZap");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Nr siedziby stada o numerze: 140112345-001 już istnieje. Popraw!"});
        QVERIFY(o.ramka());
        // An empty number is saved as typed while no row has an empty number.
        wpisz(&o.w, "TextNRGOSPOD", "");
        wpisz(&o.w, "TextWlasciciel", " Nowy ");
        klik(&o.w, "ComLaborZap");
        QVERIFY(!o.ramka());
        QCOMPARE(s.ile("Gospodarstwo"), 7);
        // The owner is found with the blanks around it, which shows that the text is stored as
        // typed. The result is dereferenced at once, so the row has to exist by now.
        const sql::Row r = *s.stale().first("SELECT * FROM Gospodarstwo WHERE Wlasciciel = ' Nowy '");
        QCOMPARE(r.value("NRGOSPOD").toString(), QString(""));
        // A box left empty is stored as an empty text and not as null; toString() alone would not
        // tell the two apart.
        QVERIFY(!r.value("NRGOSPOD").isNull());
        QCOMPARE(r.value("Gmina").toString(), QString(""));
        // After saving, the list stands on the row just added.
        QCOMPARE(o.w.lista().tekst("Wlasciciel"), QString(" Nowy "));
        // A correction without a new number asks nothing and goes to the row it was opened on.
        o.szuk()->setText("Nowak");
        klik(&o.w, "ComLaborKor");
        QCOMPARE(kontrolka<QGroupBox>(&o.w, "FrameLabor")->title(), QString("KOREKTA SIEDZIBY STADA"));
        QCOMPARE(kontrolka<QLineEdit>(&o.w, "TextNRGOSPOD")->text(), QString("140112345-001"));
        QVERIFY(kontrolka(&o.w, "TextNRGOSPOD")->isEnabled());
        wpisz(&o.w, "TextGmina", "Gmina Wola");
        // The list now shows Żak while the frame still holds Nowak's data. Saving by the list's
        // current row would change the wrong seat, so the two checks after it ask for the new
        // municipality on Nowak's number and on one row in all.
        o.szuk()->setText("Żak");  // the list moves meanwhile
        QVERIFY(kontrolka(&o.w, "ComLaborZamk")->isEnabled());  // a search ends with the buttons on
        s.komunikaty().clear();
        klik(&o.w, "ComLaborZap");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.stale().scalar("SELECT Gmina FROM Gospodarstwo WHERE NRGOSPOD = '140112345-001'").toString(), QString("Gmina Wola"));
        QCOMPARE(s.stale().scalar("SELECT count(*) FROM Gospodarstwo WHERE Gmina = 'Gmina Wola'").toInt(), 1);
        // Deleting one asks; "Usuń Wszystkie" empties the table whatever the list shows.
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&o.w, "ComLaborKas");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Czy na pewno usunąć zaznaczoną siedzibę stada?"});
        QCOMPARE(s.ile("Gospodarstwo"), 6);
        // The list is narrowed to one owner first, so that a count of 0 after the deletion shows
        // that rows outside the list went too.
        o.szuk()->setText("Nowak");
        s.komunikaty().clear();
        s.komunikaty().answer(msg::Answer::No);
        klik(&o.w, "ComLaborKasAll");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Czy na pewno usunąć wszystkie siedziby stad?"});
        // The default answer is No, so a hasty Enter does not empty the table. After No all six
        // rows are still there.
        QCOMPARE(s.komunikaty().entries.first().box.defaultAnswer, msg::Answer::No);
        QCOMPARE(s.ile("Gospodarstwo"), 6);
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&o.w, "ComLaborKasAll");
        QCOMPARE(s.ile("Gospodarstwo"), 0);
        QVERIFY(o.w.lista().pusta());
        // With no row to correct, the button beeps and opens no frame.
        klik(&o.w, "ComLaborKor");
        QCOMPARE(s.komunikaty().beeps, 1);
        QVERIFY(!o.ramka());
    }

    // Changing a number asks whether its other occurrences should follow. The answer No brings a
    // second, informing message, and the change is then saved in this row alone.
    void renumberingDeclined() {
        Slowniki s;
        const qint64 id = siedziba(s, "140112345-001", "Nowak Jan");
        Okno o;
        klik(&o.w, "ComLaborKor");
        wpisz(&o.w, "TextNRGOSPOD", "140112345-00A");
        s.komunikaty().answer(msg::Answer::No);
        klik(&o.w, "ComLaborZap");
        QCOMPARE(s.komunikaty().titles(), (QStringList{"PYTANIE", "INFORMACJA"}));
        QCOMPARE(s.komunikaty().texts().first(),
                 QString("Został zmieniony nr siedziby stada!\rZalecana jest zmiana tego nr we wszystkich wcześniejszych "
                         "wystąpieniach!\rCzy wyszukać i automatycznie zmienić wszystkie wystąpienia nr: 140112345-001\rna "
                         "nr 140112345-00A (również w poprzednich latach)?"));
        // Here Yes is the default, unlike the question before deleting everything.
        QCOMPARE(s.komunikaty().entries.first().box.defaultAnswer, msg::Answer::Yes);
        QCOMPARE(s.komunikaty().texts().last(),
                 QString("Zrezygnowałeś z automatycznej zamiany!\rW celu zgodności danych sprawdź i wykonaj zamianę "
                         "samodzielnie!\rPo kliknięciu OK zmiana zostanie dokonana tylko w zaznaczonym wierszu!"));
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), QString("140112345-00A"));
        // A change of letter case alone asks too.
        klik(&o.w, "ComLaborKor");
        // Only the last letter differs, "A" against "a". A comparison that ignored case would see
        // no new number and skip the question.
        wpisz(&o.w, "TextNRGOSPOD", "140112345-00a");
        s.komunikaty().clear();
        s.komunikaty().answer(msg::Answer::No);
        klik(&o.w, "ComLaborZap");
        QCOMPARE(s.komunikaty().titles().first(), QString("PYTANIE"));
        QCOMPARE(s.wiersz("Gospodarstwo", id).text("NRGOSPOD"), QString("140112345-00a"));
    }

    // Caller codes with the window each writes to, whether the municipality is written, and
    // whether it is a farm window with the split address. Two codes may share a window, as "Auj"
    // and "AujM" do.
    void pickByCallerCode_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<bool>("gmina");
        QTest::addColumn<bool>("ferma");
        QTest::newRow("Ser") << "Ser" << "FormPartia" << false << false;
        QTest::newRow("Gr") << "Gr" << "FormPartiaGr" << false << false;
        QTest::newRow("Auj") << "Auj" << "FormPartiaAuj" << true << false;
        QTest::newRow("AujM") << "AujM" << "FormPartiaAuj" << true << false;
        QTest::newRow("BTV") << "BTV" << "FormPartiaBTV" << false << false;
        QTest::newRow("Szczep") << "Szczep" << "FormPartiaSzczep" << false << false;
        QTest::newRow("CSF") << "CSF" << "FormPartiaCSF" << false << false;
        QTest::newRow("ASF") << "ASF" << "FormPartiaASF" << false << false;
        QTest::newRow("ASF14") << "ASF14" << "FormPartiaASF14" << true << false;
        QTest::newRow("AIV") << "AIV" << "FormPartiaAIV" << true << false;
        QTest::newRow("inspection") << "ASF14Perlustracja" << "FormASF14Perlustracja" << false << true;
        QTest::newRow("inspection M") << "ASF14PerlustracjaM" << "FormASF14Perlustracja" << false << true;
        QTest::newRow("movement") << "ASF14Wywoz" << "FormASF14Wywoz" << false << true;
        QTest::newRow("movement M") << "ASF14WywozM" << "FormASF14Wywoz" << false << true;
    }
    void pickByCallerCode() {
        QFETCH(QString, kod);
        QFETCH(QString, okno);
        QFETCH(bool, gmina);
        QFETCH(bool, ferma);
        Slowniki s;
        // Owner and property have blanks around them because the two kinds of window treat them
        // differently: the batch windows take them as stored, the farm windows trimmed.
        siedziba(s, "140112345-001", "  Nowak Jan  ", "Wola", " ul. Polna 1 ", "Gmina W");
        siedziba(s, "140100002-001", "Abacki", "Lipie", QVariant());
        OknoCelu cel(okno, ferma ? Ferma : Czworka);
        // A second registered window that must keep its "było". It is FormPartia, or FormPartiaGr
        // when FormPartia is the target, so the two never carry one name.
        OknoCelu inny(okno == "FormPartia" ? "FormPartiaGr" : "FormPartia", Czworka);
        bool pokazane = false;
        // Set up before WybierzSiedzibeStada, which shows the register modally and comes back only
        // when it is closed. `pokazane` proves afterwards that these steps ran, since without it a
        // register that never opened would go unnoticed here.
        gdyModalne([&](QWidget* w) {
            pokazane = true;
            QVERIFY(kontrolka(w, "ComUzyj")->isVisible());
            auto* f = static_cast<FormGospodarstwo*>(w);
            QCOMPARE(f->lista().ile(), 2);
            f->lista().ustawPozycje(0);  // by owner: the blanks before "Nowak" come first
            klik(w, "ComUzyj");
        });
        WybierzSiedzibeStada(kod);
        QVERIFY(pokazane);
        // The register is one shared window, so after a pick it must be back in its keeping state,
        // with "ComUzyj" hidden.
        QVERIFY(!kontrolka(FormGospodarstwo::instancja(), "ComUzyj")->isVisible());
        if (ferma) {
            QCOMPARE(cel["TextNrGospod"], QString("140112345-001"));
            // The register keeps the owner as one text, so all of it goes to the surname and the
            // first name is emptied. Likewise the property goes to the street, and both number
            // boxes are emptied rather than left at "było".
            QCOMPARE(cel["TextWlascicielImie"], QString());
            QCOMPARE(cel["TextWlascicielNazwisko"], QString("Nowak Jan"));
            // Emptied although the picked row does have a municipality, "Gmina W".
            QCOMPARE(cel["TextSiedzibaGmina"], QString());
            QCOMPARE(cel["TextSiedzibaMiejscowosc"], QString("Wola"));
            QCOMPARE(cel["TextSiedzibaUlica"], QString("ul. Polna 1"));
            QCOMPARE(cel["TextSiedzibaNrPosesji"], QString());
            QCOMPARE(cel["TextSiedzibaNrBudynku"], QString());
        } else {
            QCOMPARE(cel["TextNrGospodarstwa"], QString("140112345-001"));
            QCOMPARE(cel["TextWlasciciel"], QString("  Nowak Jan  "));
            QCOMPARE(cel["TextMiejscowoscPobr"], QString("Wola"));
            QCOMPARE(cel["TextNrPosesja"], QString(" ul. Polna 1 "));
            // For the codes that take no municipality the box is not touched at all, so it still
            // reads "było" and not an empty text.
            QCOMPARE(cel["TextGmina"], gmina ? QString("Gmina W") : QString("było"));
        }
        QCOMPARE(inny["TextNrGospodarstwa"], QString("było"));
    }

    void pickOfAMissingStreetAndDoubleClick() {
        Slowniki s;
        siedziba(s, "140100002-001", "Abacki", "Lipie", QVariant());
        OknoCelu cel("FormPartia", Czworka);
        gdyModalne([&](QWidget* w) { podwojnieKliknij(kontrolka<QTableView>(w, "DBGridLekarz"), 0); });
        WybierzSiedzibeStada("Ser");
        // A missing property overwrites the box with an empty text; "było" left here would mix the
        // data of two seats. A double click on a row picks it just as "ComUzyj" does.
        QCOMPARE(cel["TextNrPosesja"], QString());
        QCOMPARE(cel["TextWlasciciel"], QString("Abacki"));
    }

    // Codes close to real ones: "AIVM" starts with the known "AIV", and "ser" differs from "Ser"
    // by case alone. A match by prefix or without regard to case would write into a window.
    void codesOfNoWindowLeaveTheRegisterOpen_data() {
        QTest::addColumn<QString>("kod");
        QTest::newRow("empty") << "";
        QTest::newRow("ASF farm monitoring") << "Asf14M";
        QTest::newRow("AIV monitoring") << "AIVM";
        QTest::newRow("other lookup's token") << "PartiaLekarz";
        QTest::newRow("case differs") << "ser";
    }
    void codesOfNoWindowLeaveTheRegisterOpen() {
        QFETCH(QString, kod);
        Slowniki s;
        siedziba(s, "140100002-001", "Abacki");
        OknoCelu cel("FormPartia", Czworka);
        OknoCelu aiv("FormPartiaAIV", Czworka);
        // Shown directly instead of through WybierzSiedzibeStada, so the window is not modal and
        // the test can go on clicking after each attempt at a pick.
        Okno o(kod);
        klik(&o.w, "ComUzyj");
        podwojnieKliknij(kontrolka<QTableView>(&o.w, "DBGridLekarz"), 0);
        QVERIFY(o.w.isVisible());
        QVERIFY(kontrolka(&o.w, "ComUzyj")->isVisible());  // still the lookup
        QCOMPARE(cel["TextNrGospodarstwa"], QString("było"));
        QCOMPARE(aiv["TextNrGospodarstwa"], QString("było"));
        // "&Zamknij" ends the lookup and hides the register.
        klik(&o.w, "ComLaborZamk");
        QVERIFY(!o.w.isVisible());
    }

    void menuOpensForKeeping() {
        Slowniki s;
        siedziba(s, "140100002-001", "Abacki");
        OknoCelu cel("FormPartiaGr", Czworka);
        // A lookup of the tuberculosis batch window first, closed without a pick: the
        // register the menu opens after it writes into no window.
        gdyModalne([&](QWidget* w) { klik(w, "ComLaborZamk"); });
        WybierzSiedzibeStada("Gr");
        bool ukryty = false, otwarty = false;
        // The states are noted while the window is open and checked after PokazGospodarstwo
        // returns, as closing it would change what isVisible says.
        gdyModalne([&](QWidget* w) {
            ukryty = !kontrolka(w, "ComUzyj")->isVisible();
            podwojnieKliknij(kontrolka<QTableView>(w, "DBGridLekarz"), 0);
            otwarty = w->isVisible();
            klik(w, "ComLaborZamk");
        });
        PokazGospodarstwo();
        QVERIFY(ukryty);
        QVERIFY(otwarty);
        QCOMPARE(cel["TextNrGospodarstwa"], QString("było"));
        // An empty list: a double click does nothing.
        s.stale().exec("DELETE FROM Gospodarstwo");
        Okno o;
        FormGospodarstwo* f = &o.w;
        // Called directly on a list without rows: there is nothing to pick, so the register stays
        // open.
        f->PobierzSiedzibe();
        QVERIFY(f->isVisible());
    }

    // Its column of buttons keeps one gap as the window is made low: the groups drawn apart
    // ("Usuń Wszystkie", "Użyj", "Wczytaj") come no nearer one another than the buttons of a
    // group stand, at its least size as at the sizes between.
    void itsButtonsKeepOneGapAsTheWindowIsMadeLow_data() {
        QTest::addColumn<bool>("ramka");
        QTest::newRow("as opened") << false;
        QTest::newRow("its frame open") << true;
    }
    void itsButtonsKeepOneGapAsTheWindowIsMadeLow() {
        QFETCH(bool, ramka);
        NaPulpicie n(ramka);
        Okno& o = n.o;
        // QRect::bottom() is the last row of pixels inside the rectangle, hence the further 1: a
        // button at y=10 and 20 high has its bottom at 29, and with the next one at y=35 the gap
        // is 35 - 29 - 1 = 5. This first pair sets the measure for the others.
        const int odstep = kontrolka(&o.w, "ComLaborKor")->y() - kontrolka(&o.w, "ComLaborDod")->geometry().bottom() - 1;
        // Dragging towards 1×1 stops at the least size the window allows, so no size is written
        // into the test.
        const QSize najmniej = test::PrzeciagnietyDo(&o.w, QSize(1, 1));
        // Starts at the height the drag left and goes up in steps of 20 to 120 px above the least
        // one.
        for (int h = o.w.height(); h <= najmniej.height() + 120; h += 20) {
            o.w.resize(najmniej.width(), h);
            QApplication::processEvents();
            const char* kolejne[] = {"ComLaborDod", "ComLaborKor", "ComLaborKas", "ComLaborKasAll", "ComUzyj", "ComWczytaj", "ComUzupelnij"};
            // Starts at 1 as each button is compared with the one before it: seven names give six
            // gaps.
            for (size_t i = 1; i < std::size(kolejne); ++i) {
                const int przerwa = kontrolka(&o.w, kolejne[i])->y() - kontrolka(&o.w, kolejne[i - 1])->geometry().bottom() - 1;
                QVERIFY2(przerwa >= odstep, qPrintable(QStringLiteral("%1 px between %2 and %3 at a height of %4")
                                                           .arg(przerwa).arg(QLatin1String(kolejne[i - 1]), QLatin1String(kolejne[i])).arg(h)));
            }
        }
    }


    // Its controls stand where its size puts them, whatever sizes it was dragged through
    // before (the wait frame its window keeps at its middle carries no place it had at the
    // size before, which moved the list's bar up or down), at and about
    // its least size as it is opened and with its frame open.
    void itsPlacesFollowFromItsSizeAlone_data() { itsButtonsKeepOneGapAsTheWindowIsMadeLow_data(); }
    void itsPlacesFollowFromItsSizeAlone() {
        QFETCH(bool, ramka);
        NaPulpicie n(ramka);
        Okno& o = n.o;
        const QSize najmniej = test::PrzeciagnietyDo(&o.w, QSize(1, 1));
        // The place and size of each visible, named control as one line of text. The lines are
        // sorted so that the order in which the children are found plays no part.
        const auto miejsca = [&] {
            QStringList r;
            for (QWidget* k : o.w.findChildren<QWidget*>())
                if (k->isVisibleTo(&o.w) && !k->objectName().isEmpty())
                    r << QStringLiteral("%1 %2,%3 %4×%5").arg(k->objectName()).arg(k->x()).arg(k->y()).arg(k->width()).arg(k->height());
            r.sort();
            return r;
        };
        for (const QSize cel : {najmniej, najmniej + QSize(0, 10), najmniej + QSize(40, 60)}) {
            o.w.resize(cel);
            QApplication::processEvents();
            // The reference: the places after going straight to this size, before the detours
            // below.
            const QStringList wprost = miejsca();
            // (through every size of a grid over the room from the least size to the screen's)
            for (int i = 0; i <= 6; ++i)
                for (int j = 0; j <= 6; ++j) {
                    // Multiplying before dividing keeps the integer steps even and lands exactly
                    // on the ends: from a least width of 600, i=3 gives 600 + 424 * 3 / 6 = 812
                    // and i=6 gives 1024. That makes 49 detours for each target size.
                    const QSize przez(najmniej.width() + (1024 - najmniej.width()) * i / 6, najmniej.height() + (740 - najmniej.height()) * j / 6);
                    o.w.resize(przez);
                    // Events are handled at the detour size as well; without that, the window
                    // might be laid out once for the final size and the detour would leave no
                    // trace to find.
                    QApplication::processEvents();
                    o.w.resize(cel);
                    QApplication::processEvents();
                    const QStringList teraz = miejsca();
                    QStringList inne;
                    for (const QString& m : teraz)
                        if (!wprost.contains(m)) inne << m;
                    QVERIFY2(inne.isEmpty(), qPrintable(QStringLiteral("at %1×%2 through %3×%4: %5")
                                                            .arg(cel.width()).arg(cel.height()).arg(przez.width()).arg(przez.height())
                                                            .arg(inne.join(QStringLiteral("; ")))));
                }
        }
    }

    // Its "Popraw"/"Dodaj" frame, kept over the list, lies over nothing beside or under the
    // list at its least size (not the list's bar "|< < Siedziby stad > >|"); maximised, its
    // title stands centred over the list and the sort choice at the list's right end, as drawn.
    void itsFrameAndTitleKeepTheirPlaces_data() { test::Pulpity(); }
    void itsFrameAndTitleKeepTheirPlaces() {
        QFETCH(QSize, ekran);
        NaPulpicie n(true, ekran);
        Okno& o = n.o;
        // Places are mapped to the window because the controls may have different parents, and
        // their own x and y would then not be comparable.
        const auto miejsce = [&](const char* nazwa) {
            QWidget* k = kontrolka(&o.w, nazwa);
            return QRect(k->mapTo(&o.w, QPoint(0, 0)), k->size());
        };
        const QSize najmniej = test::PrzeciagnietyDo(&o.w, QSize(1, 1));
        QApplication::processEvents();
        const QRect ramka = miejsce("FrameLabor");
        for (QWidget* k : kontrolka(&o.w, "DataDane")->findChildren<QWidget*>())
            if (k->isVisibleTo(&o.w))
                QVERIFY2(!ramka.intersects(QRect(k->mapTo(&o.w, QPoint(0, 0)), k->size())),
                         qPrintable(QStringLiteral("at %1×%2 the frame at %3,%4 %5×%6 lies over %7")
                                        .arg(najmniej.width()).arg(najmniej.height()).arg(ramka.x()).arg(ramka.y())
                                        .arg(ramka.width()).arg(ramka.height()).arg(OpisKontrolki(k))));
        kontrolka<QPushButton>(&o.w, "ComLaborRez")->click();
        o.w.showMaximized();
        QApplication::processEvents();
        // Sets the size outright after maximising, so the measures don't hang on how the platform
        // maximises: a screen of 1024×768 gives 1024×738.
        o.w.resize(ekran - QSize(0, 30));
        QApplication::processEvents();
        const QRect lista = miejsce("DBGridLekarz"), tytul = miejsce("LabelTytul"), sort = miejsce("FrameSort");
        // Up to 4 px are allowed, for rounding and borders.
        QVERIFY2(std::abs(tytul.center().x() - lista.center().x()) <= 4,
                 qPrintable(QStringLiteral("the title's middle at x=%1, the list's at x=%2").arg(tytul.center().x()).arg(lista.center().x())));
        QVERIFY2(std::abs(sort.right() - lista.right()) <= 4,
                 qPrintable(QStringLiteral("the sort choice ends at x=%1, the list at x=%2").arg(sort.right()).arg(lista.right())));
    }

    // Checks the table of codes without a register window: an unknown code gives an empty window
    // name, and a pick for a known code reports false when its window isn't registered.
    void pickTableNamesItsWindows() {
        QCOMPARE(OknoWyboruSiedziby("AujM"), QString("FormPartiaAuj"));
        QCOMPARE(OknoWyboruSiedziby("ASF14WywozM"), QString("FormASF14Wywoz"));
        QCOMPARE(OknoWyboruSiedziby("Asf14M"), QString());
        QVERIFY(!PobierzSiedzibe("BTV", {"1", "2", "3", "4", "5"}));  // no such window registered
    }
};

TAVREL_TEST(GospodarstwoTest)

#include "test_dict_gospodarstwo.moc"
