/*
 * Tests the small dictionary windows through their buttons, with messages recorded and answers to
 * questions queued in advance. SlownikTest runs the species, material and disease windows through
 * shared cases described by Czlonek, then checks what is particular to some of them, such as
 * layout, key handling and field limits. SlownikGatunkuTest covers sexes, colours and breeds,
 * whose entries hang under a species chosen in a second list. Tables are filled before otworz
 * loads them, and an answer must be queued before the click that asks for it.
 */
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/slowniki_male.h"
#include "dict_fixture.h"
#include "support/testmain.h"
#include "support/kontrolki.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace tavrel;
using namespace tavrel::test;
using tavrel::slowniki::OknoSlownika;
using tavrel::slowniki::OknoSlownikaGatunku;

namespace {

// What a single-name dictionary is, for the table-driven cases.
struct Czlonek {
    // The table, its number column, its name column and the object name of the grid.
    QString tabela, numer, nazwa, siatka;
    // The deletion question up to the entry's name; the tests append the name of the row they
    // expect to be current.
    QString pytanie;
    // Gives a new window without a parent that the caller owns, so the tests put it straight into
    // a unique_ptr.
    std::function<OknoSlownika*()> nowe;
};

// Each key other than "Gatunek" and "Tkanka" gives the disease window, so a new row in czlonkowie
// needs its own branch here.
Czlonek czlonek(const QString& ktory) {
    if (ktory == "Gatunek")
        return {"GATUNEK", "IDGatunek", "NazGatunek", "DBGridGatunek", "Czy usunąć Gatunek: ", [] { return new FormGatunek; }};
    if (ktory == "Tkanka")
        return {"TKANKA", "IDTkanka", "NazTkanka", "DBGridTkanka", "Czy usunąć tkankę: ", [] { return new FormTkanka; }};
    return {"CHOROBA", "IDChoroba", "NazChoroba", "DBGridChoroba", "Czy usunąć chorobę: ", [] { return new FormChoroba; }};
}

// Shared by the _data slots that run all three windows. The column name must equal the variable
// name in QFETCH.
void czlonkowie() {
    QTest::addColumn<QString>("ktory");
    QTest::newRow("species") << "Gatunek";
    QTest::newRow("material") << "Tkanka";
    QTest::newRow("disease") << "Choroba";
}

}  // namespace

class SlownikTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row.
    void emptyTableOffersOne_data() { czlonkowie(); }
    void emptyTableOffersOne() {
        QFETCH(QString, ktory);
        Slowniki s;
        const Czlonek c = czlonek(ktory);
        std::unique_ptr<OknoSlownika> w(c.nowe());
        w->otworz();
        w->show();
        klik(w.get(), "ComPopraw");
        klik(w.get(), "ComUsun");
        // One beep for correcting and one for deleting with no row; neither asks anything.
        QCOMPARE(s.komunikaty().beeps, 2);
        QVERIFY(s.komunikaty().entries.isEmpty());
        QVERIFY(!kontrolka(w.get(), "TextID")->isEnabled());
        klik(w.get(), "ComDodaj");
        QCOMPARE(kontrolka<QLineEdit>(w.get(), "TextID")->text(), QString("1"));
        QVERIFY(!kontrolka(w.get(), "ComZamknij")->isEnabled());
        QVERIFY(!kontrolka(w.get(), qPrintable(c.siatka))->isEnabled());
        if (ktory == "Choroba") wpisz(w.get(), "TextKod", "EBB");
        // The apostrophe has to get through both the duplicate test and the insert without
        // breaking the SQL.
        wpisz(w.get(), "TextNazwa", "Choroba Aujeszky'ego");
        klik(w.get(), "ComZapisz");
        QCOMPARE(s.ile(c.tabela), 1);
        QVERIFY(kontrolka(w.get(), "ComZamknij")->isEnabled());
        QCOMPARE(w->lista().tekst(c.nazwa), QString("Choroba Aujeszky'ego"));
        // The same name again, in other letters, is refused: the frame stays open.
        klik(w.get(), "ComDodaj");
        // One above the highest number stored, which is now 1.
        QCOMPARE(kontrolka<QLineEdit>(w.get(), "TextID")->text(), QString("2"));
        wpisz(w.get(), "TextNazwa", "CHOROBA AUJESZKY'EGO");
        klik(w.get(), "ComZapisz");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Pozycja: CHOROBA AUJESZKY'EGO już istnieje. Popraw!"});
        QCOMPARE(s.komunikaty().titles(), QStringList{"INFORMACJA"});
        QVERIFY(kontrolka(w.get(), "ComZapisz")->isVisible());
        QCOMPARE(s.ile(c.tabela), 1);
        // With a leading blank it passes the test and is stored trimmed: twice in the table.
        wpisz(w.get(), "TextNazwa", " Choroba Aujeszky'ego");
        klik(w.get(), "ComZapisz");
        // In the SQL literal a doubled apostrophe stands for one.
        QCOMPARE(s.stale().scalar(QString("SELECT count(*) FROM %1 WHERE %2 = 'Choroba Aujeszky''ego'").arg(c.tabela, c.nazwa)).toInt(), 2);
    }

    void nextNumberAndDeletion_data() { czlonkowie(); }
    void nextNumberAndDeletion() {
        QFETCH(QString, ktory);
        Slowniki s;
        const Czlonek c = czlonek(ktory);
        // Inserted out of order, so the list has to sort them as 2, 5, 7. The next number is the
        // highest plus one, 8; the row count plus one would give 4. The pairs deduce const char*,
        // which gives literals of different lengths one common type.
        for (auto [n, nazwa] : {std::pair{7, "Siedem"}, std::pair{2, "Dwa"}, std::pair{5, "Pięć"}})
            s.dodaj(c.tabela, {{c.numer, n}, {c.nazwa, QString::fromUtf8(nazwa)}});
        std::unique_ptr<OknoSlownika> w(c.nowe());
        w->otworz();
        w->show();
        klik(w.get(), "ComDodaj");
        QCOMPARE(kontrolka<QLineEdit>(w.get(), "TextID")->text(), QString("8"));
        QCOMPARE(w->lista().tekst(c.nazwa), QString("Siedem"));  // number order, last row
        klik(w.get(), "ComAnuluj");
        QCOMPARE(s.ile(c.tabela), 3);
        // "No" deletes nothing and does not beep.
        w->lista().ustawPozycje(1);
        // Position 1 is the second row by number, "Pięć", and the question must name it.
        s.komunikaty().answer(msg::Answer::No);
        klik(w.get(), "ComUsun");
        QCOMPARE(s.ile(c.tabela), 3);
        QCOMPARE(s.komunikaty().beeps, 0);
        QCOMPARE(s.komunikaty().texts(), QStringList{c.pytanie + "Pięć"});
        // No is the default answer, so confirming the question without choosing keeps the row.
        QCOMPARE(s.komunikaty().entries.first().box.defaultAnswer, msg::Answer::No);
        QVERIFY(kontrolka(w.get(), "ComZamknij")->isEnabled());
        // Deleting the last row leaves the new last row current.
        s.komunikaty().answer(msg::Answer::Yes);
        w->lista().ostatni();
        klik(w.get(), "ComUsun");
        QCOMPARE(s.ile(c.tabela), 2);
        // A deletion that goes through beeps once; the refused one above did not.
        QCOMPARE(s.komunikaty().beeps, 1);
        // Row 7 is gone, so 5 is now the last.
        QCOMPARE(w->lista().tekst(c.nazwa), QString("Pięć"));
        // Two answers for the two deletions that follow, as each click asks once.
        s.komunikaty().answer(msg::Answer::Yes);
        s.komunikaty().answer(msg::Answer::Yes);
        klik(w.get(), "ComUsun");
        klik(w.get(), "ComUsun");
        QCOMPARE(s.ile(c.tabela), 0);
        QVERIFY(w->lista().pusta());
        klik(w.get(), "ComDodaj");
        // With the table empty again the numbering starts from 1, not after the deleted 7.
        QCOMPARE(kontrolka<QLineEdit>(w.get(), "TextID")->text(), QString("1"));
    }

    // Escape and the window's close ask before a typed entry goes: Nie keeps the window and
    // the frame with the typing; Tak to Escape closes the frame alone (a second Escape, with
    // nothing typed left, the window, unasked), Tak to the close the window, storing nothing.
    void typingIsNotDroppedUnasked_data() {
        QTest::addColumn<QString>("ktory");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("odpowiedz");
        // Two windows, two ways of leaving and two answers make eight runs. The answer travels as
        // an int to match the column type, and the test turns it back into msg::Answer.
        for (const char* ktory : {"Gatunek", "Choroba"})
            for (const bool escape : {true, false})
                for (const msg::Answer a : {msg::Answer::No, msg::Answer::Yes})
                    QTest::addRow("%s, %s, %s", ktory, escape ? "Escape" : "close", a == msg::Answer::Yes ? "Tak" : "Nie")
                        << ktory << escape << int(a);
    }
    void typingIsNotDroppedUnasked() {
        QFETCH(QString, ktory);
        QFETCH(bool, escape);
        QFETCH(int, odpowiedz);
        Slowniki s;
        const Czlonek c = czlonek(ktory);
        std::unique_ptr<OknoSlownika> w(c.nowe());
        w->otworz();
        w->show();
        klik(w.get(), "ComDodaj");
        auto* nazwa = kontrolka<QLineEdit>(w.get(), "TextNazwa");
        QVERIFY(DajFokus(nazwa));
        QTest::keyClicks(nazwa, QStringLiteral("Nosowka"));
        s.komunikaty().answer(msg::Answer(odpowiedz));
        if (escape) QTest::keyClick(nazwa, Qt::Key_Escape);
        else w->close();
        QCOMPARE(s.komunikaty().texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        const bool zostaje = msg::Answer(odpowiedz) == msg::Answer::No;
        // The window disappears in just one combination, Yes to the close. After No it stays with
        // its frame, and after Yes to Escape it stays without it.
        QCOMPARE(w->isVisible(), zostaje || escape);
        QCOMPARE(nazwa->isVisible(), zostaje);
        if (zostaje) QCOMPARE(nazwa->text(), QStringLiteral("Nosowka"));
        if (!zostaje && escape) {
            // Clears the first question, so the next comparison sees only what the second Escape
            // brings.
            s.komunikaty().clear();
            // The name field is hidden by now and cannot take the key, so it goes to whichever
            // widget has the focus, or to the window itself if none has.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_Escape);
            QCOMPARE(s.komunikaty().texts(), QStringList{});
            QVERIFY(!w->isVisible());
        }
        // Holds for all eight runs: neither answer stores the typed name.
        QCOMPARE(s.ile(c.tabela), 0);
    }

    void correctStoresTheRemarks() {
        Slowniki s;
        const qint64 id = s.dodaj("GATUNEK", {{"IDGatunek", 3}, {"NazGatunek", "Bydło"}, {"UWAGI", "stare"}});
        FormGatunek w;
        w.otworz();
        w.show();
        klik(&w, "ComPopraw");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameGatunek")->title(), QString(" KOREKTA GATUNKU "));
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextID")->text(), QString("3"));
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextNazwa")->text(), QString("Bydło"));
        // Blanks at both ends are trimmed on saving, while the line break inside the text is kept.
        kontrolka<QPlainTextEdit>(&w, "TextUwagi")->setPlainText("  nowe\nuwagi ");
        klik(&w, "ComZapisz");
        // The name is saved unchanged, and a correction does not refuse it as a duplicate of
        // itself.
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.wiersz("GATUNEK", id).text("UWAGI"), QString("nowe\nuwagi"));
        // The row is found by the id that dodaj returned, which is not IDGatunek; the latter must
        // remain 3.
        QCOMPARE(s.wiersz("GATUNEK", id).text("IDGatunek"), QString("3"));
        QCOMPARE(s.ile("GATUNEK"), 1);
    }

    // The window made larger (dragged, maximised) gives its room to the values: the list's
    // name column holds the longest name whole and the remarks take the rest; the open
    // frame's name and remarks grow with it, its number keeps its width and its buttons
    // stay at its right edge, the frame's right margin kept.
    void theRoomGoesToTheValues_data() {
        QTest::addColumn<bool>("maksymalne");
        QTest::newRow("dragged larger") << false;
        QTest::newRow("maximised") << true;
    }
    void theRoomGoesToTheValues() {
        QFETCH(bool, maksymalne);
        Slowniki s;
        const QString nazwa = QStringLiteral("Jeleniowate hodowlane fermowe z odłowu w lasach");
        s.dodaj("GATUNEK", {{"IDGatunek", 3}, {"NazGatunek", nazwa},
                            {"UWAGI", QStringLiteral("Badane corocznie w ramach programu zwalczania chorób, próbki pobierane w obecności właściciela")}});
        FormGatunek w;
        w.otworz();
        w.show();
        // Lets the layout settle before anything is measured. The same call is needed after the
        // resize, or the old sizes would be compared.
        QApplication::processEvents();
        klik(&w, "ComPopraw");
        auto* ramka = kontrolka<QGroupBox>(&w, "FrameGatunek");
        // These measures are taken with the frame open and before the window grows; the checks
        // below compare against them.
        const QRect id = kontrolka<QLineEdit>(&w, "TextID")->geometry(), pole = kontrolka<QLineEdit>(&w, "TextNazwa")->geometry();
        const int uwagi = kontrolka<QPlainTextEdit>(&w, "TextUwagi")->width();
        // QRect::right() is the last pixel inside the rectangle, so the result is one more than
        // the free pixels. A frame 100 wide with a button at x 60, 30 wide, gives 100 - 89 = 11
        // for a margin of 10, hence the "- 1" in the last check.
        const int margines = ramka->width() - kontrolka<QWidget>(&w, "ComAnuluj")->geometry().right();
        // A lambda, because the gap between the two buttons is measured both before and after the
        // resize. It holds the same extra pixel on both sides of the comparison.
        const auto odstep = [&w] { return kontrolka<QWidget>(&w, "ComAnuluj")->x() - kontrolka<QWidget>(&w, "ComZapisz")->geometry().right(); };
        const int przyciski = odstep();
        if (maksymalne) w.showMaximized();
        else w.resize(w.size() + QSize(400, 100));
        QApplication::processEvents();
        auto* lista = kontrolka<QTableView>(&w, "DBGridGatunek");
        // The column must be at least as wide as the name drawn in the list's own font, so the
        // text is not cut short.
        QVERIFY(lista->horizontalHeader()->sectionSize(1) >= lista->fontMetrics().horizontalAdvance(nazwa));
        QVERIFY(ramka->width() > 440);
        // Compares the whole rectangle, so the number field may neither move nor change its size.
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextID")->geometry(), id);
        QVERIFY(kontrolka<QLineEdit>(&w, "TextNazwa")->width() > pole.width());
        QVERIFY(kontrolka<QLineEdit>(&w, "TextNazwa")->width() >= QFontMetrics(w.font()).horizontalAdvance(nazwa));
        QVERIFY(kontrolka<QPlainTextEdit>(&w, "TextUwagi")->width() > uwagi);
        QCOMPARE(ramka->width() - kontrolka<QWidget>(&w, "ComAnuluj")->geometry().right(), margines);
        QCOMPARE(odstep(), przyciski);
        // one margin each side
        QCOMPARE(margines - 1, kontrolka<QWidget>(&w, "LabelTextID")->x());
    }

    // The list's navigator buttons are as high as the window's buttons.
    void theNavigatorsButtonsStandAsHighAsTheWindows() {
        Slowniki s;
        FormGatunek w;
        w.otworz();
        w.show();
        QApplication::processEvents();
        const int wysokosc = kontrolka<QWidget>(&w, "ComDodaj")->height();
        const QList<QToolButton*> przyciski = kontrolka<QWidget>(&w, "DataGatunek")->findChildren<QToolButton*>();
        // Checked before the loop, which would pass without testing anything if no button were
        // found.
        QCOMPARE(przyciski.size(), 4);
        for (const QToolButton* b : przyciski) QCOMPARE(b->height(), wysokosc);
    }

    void enterInTheNameMovesOn() {
        Slowniki s;
        FormGatunek w;
        w.otworz();
        w.show();
        w.activateWindow();
        // QApplication::focusWidget() gives a widget only while the application has an active
        // window, so the focus checks must wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        klik(&w, "ComDodaj");
        QCOMPARE(QApplication::focusWidget(), kontrolka(&w, "TextNazwa"));
        QTest::keyClicks(kontrolka(&w, "TextNazwa"), "Koza");
        QTest::keyClick(kontrolka(&w, "TextNazwa"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), kontrolka(&w, "TextUwagi"));
        // Return only moved the focus on and did not save the entry.
        QCOMPARE(s.ile("GATUNEK"), 0);
    }

    void diseaseFields() {
        Slowniki s;
        s.dodaj("CHOROBA", {{"IDChoroba", 1}, {"KodChoroba", "EBB"}, {"NazChoroba", "Białaczka"}, {"Wynik", "WynikOgolny"}});
        FormChoroba w;
        w.otworz();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        klik(&w, "ComDodaj");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameChoroba")->title(), QString(" NOWA CHOROBA "));
        QCOMPARE(QApplication::focusWidget(), kontrolka(&w, "TextKod"));
        // The field cuts the typed text before the save trims it: " Br123456" becomes " Br1234",
        // seven characters with the blank, and is stored as the six of "Br1234".
        wpisz(&w, "TextKod", " Br123456");  // 7 characters at most
        wpisz(&w, "TextNazwa", "Bruceloza ");
        kontrolka<QPlainTextEdit>(&w, "TextNorma")->setPlainText("Norma");
        klik(&w, "ComZapisz");
        const sql::Row r = *s.stale().first("SELECT * FROM CHOROBA WHERE IDChoroba = 2");
        QCOMPARE(r.text("KodChoroba"), QString("Br1234"));
        QCOMPARE(r.text("NazChoroba"), QString("Bruceloza"));
        QCOMPARE(r.text("Norma"), QString("Norma"));
        // The window has no say over this column, so a new disease leaves it NULL.
        QVERIFY(r.value("Wynik").isNull());
        // The correction fills the three boxes; the result column stays as it was.
        w.lista().pierwszy();
        klik(&w, "ComPopraw");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameChoroba")->title(), QString(" KOREKTA CHOROBY "));
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextKod")->text(), QString("EBB"));
        wpisz(&w, "TextNazwa", "Enzootyczna białaczka");
        klik(&w, "ComZapisz");
        const sql::Row e = *s.stale().first("SELECT * FROM CHOROBA WHERE IDChoroba = 1");
        QCOMPARE(e.text("NazChoroba"), QString("Enzootyczna białaczka"));
        QCOMPARE(e.text("Wynik"), QString("WynikOgolny"));
    }

    void menuEntriesOpenTheCurrentContent() {
        Slowniki s;
        // Stored in reverse, so "Mleko" can come first only if the window sorts by number and
        // starts on its first row.
        s.dodaj("TKANKA", {{"IDTkanka", 2}, {"NazTkanka", "Krew"}});
        s.dodaj("TKANKA", {{"IDTkanka", 1}, {"NazTkanka", "Mleko"}});
        QString pierwszy;
        gdyModalne([&](QWidget* w) {
            pierwszy = static_cast<OknoSlownika*>(w)->lista().tekst("NazTkanka");
            QCOMPARE(w->windowTitle(), QString("MATERIAŁ"));
            klik(w, "ComZamknij");
        });
        PokazTkanka();
        QCOMPARE(pierwszy, QString("Mleko"));
        // Stays false if the handler never runs, so the final check also proves that a window was
        // opened.
        bool choroba = false;
        gdyModalne([&](QWidget* w) {
            choroba = w->isVisible();
            klik(w, "ComZamknij");
        });
        PokazChoroba();
        QVERIFY(choroba);
    }
};

TAVREL_TEST(SlownikTest)

class SlownikGatunkuTest : public QObject {
    Q_OBJECT

    static void gatunki(Slowniki& s) {
        // The species list keeps number order, so a row's position is its number less one:
        // position 2 is "Kozy", number 3. By name it would be "Świnie".
        s.dodaj("GATUNEK", {{"IDGatunek", 1}, {"NazGatunek", "Bydło"}});
        s.dodaj("GATUNEK", {{"IDGatunek", 2}, {"NazGatunek", "Świnie"}});
        s.dodaj("GATUNEK", {{"IDGatunek", 3}, {"NazGatunek", "Kozy"}});
    }

private Q_SLOTS:
    void entriesFollowTheSpecies_data() {
        QTest::addColumn<QString>("ktory");
        QTest::newRow("sex") << "PLEC";
        QTest::newRow("colour") << "MASC";
        QTest::newRow("breed") << "RASA";
    }
    void entriesFollowTheSpecies() {
        QFETCH(QString, ktory);
        Slowniki s;
        gatunki(s);
        const QString nazwa = ktory == "PLEC" ? "NazPlec" : ktory == "MASC" ? "NazMasc" : "NazRasa";
        // Both entries belong to species 1, which is current on opening. They go in as "Krowa",
        // "Byk" so that sorting by name shows.
        s.dodaj(ktory, {{"IDGatunek", 1}, {nazwa, "Krowa"}});
        s.dodaj(ktory, {{"IDGatunek", 1}, {nazwa, "Byk"}});
        // The casts give the branches of the conditional one type; pointers to the three sibling
        // classes have no common type of their own.
        std::unique_ptr<OknoSlownikaGatunku> w(ktory == "PLEC"   ? static_cast<OknoSlownikaGatunku*>(new FormPlec)
                                               : ktory == "MASC" ? static_cast<OknoSlownikaGatunku*>(new FormMasc)
                                                                 : static_cast<OknoSlownikaGatunku*>(new FormRasa));
        w->otworz();
        w->show();
        QCOMPARE(w->wpisy().ile(), 2);
        QCOMPARE(w->wpisy().tekst(nazwa), QString("Byk"));  // by name
        // A species without entries: correcting and deleting only beep.
        w->gatunki().ustawPozycje(2);
        QVERIFY(w->wpisy().pusta());
        klik(w.get(), "ComPopraw");
        klik(w.get(), "ComUsun");
        QCOMPARE(s.komunikaty().beeps, 2);
        QVERIFY(s.komunikaty().entries.isEmpty());
        klik(w.get(), "ComDodaj");
        // The species is taken from the current row of the species list and shown in a disabled
        // field, so it cannot be typed over.
        QCOMPARE(kontrolka<QLineEdit>(w.get(), "TextNazwaGat")->text(), QString("Kozy"));
        QVERIFY(!kontrolka(w.get(), "TextNazwaGat")->isEnabled());
        QVERIFY(!kontrolka(w.get(), "ComZamknij")->isEnabled());
        QVERIFY(kontrolka(w.get(), "DBGridGatunek")->isEnabled());  // the lists stay usable
        // The same name as "Krowa" of species 1 in other letters, to be added under species 3.
        wpisz(w.get(), "TextNazwa", "KROWA");
        if (ktory != "PLEC") wpisz(w.get(), "TextKod", " K1 ");
        klik(w.get(), "ComZapisz");
        if (ktory == "MASC") {
            // Colours are stored without a test.
            QVERIFY(s.komunikaty().entries.isEmpty());
            // The list shows only the entries of species 3, so it holds one row although the table
            // now has three.
            QCOMPARE(w->wpisy().ile(), 1);
            QCOMPARE(w->wpisy().tekst("KodMasc"), QString("K1"));
            QCOMPARE(w->wpisy().tekst("IDGatunek"), QString("3"));
        } else {
            // A name of another species is refused.
            QCOMPARE(s.komunikaty().texts(), QStringList{"Pozycja: KROWA już istnieje. Popraw!"});
            QCOMPARE(w->wpisy().ile(), 0);
            QVERIFY(kontrolka(w.get(), "ComZapisz")->isVisible());
            wpisz(w.get(), "TextNazwa", "Cap");
            klik(w.get(), "ComZapisz");
            QCOMPARE(w->wpisy().ile(), 1);
            QCOMPARE(w->wpisy().tekst("IDGatunek"), QString("3"));
        }
        QVERIFY(kontrolka(w.get(), "ComZamknij")->isEnabled());
        // Deleting the only entry of the species leaves its list empty; the window beeps.
        const int beeps = s.komunikaty().beeps;
        s.komunikaty().answer(msg::Answer::Yes);
        klik(w.get(), "ComUsun");
        QVERIFY(w->wpisy().pusta());
        QCOMPARE(s.komunikaty().beeps, beeps + 1);
        // The two entries of species 1 are untouched by the deletion under species 3.
        QCOMPARE(s.ile(ktory), 2);
    }

    void correctionKeepsItsNameWithoutATest() {
        Slowniki s;
        gatunki(s);
        const qint64 id = s.dodaj("PLEC", {{"IDGatunek", 1}, {"NazPlec", "Krowa"}});
        FormPlec w;
        QCOMPARE(w.windowTitle(), QString("Płeć"));  // the sexes window is not titled as the species one
        w.otworz();
        w.show();
        klik(&w, "ComPopraw");
        // The frame is called FrameGatunek in the sex, colour and breed windows alike; only its
        // title tells which one is open.
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameGatunek")->title(), QString(" KOREKTA PŁCI "));
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextNazwa")->text(), QString("Krowa"));
        // Saved without a change: the entry must not be refused because its own name is already in
        // the table.
        klik(&w, "ComZapisz");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.wiersz("PLEC", id).text("NazPlec"), QString("Krowa"));
        QCOMPARE(s.ile("PLEC"), 1);
        // "No" to the question changes nothing and gives no beep.
        s.komunikaty().answer(msg::Answer::No);
        klik(&w, "ComUsun");
        QCOMPARE(s.komunikaty().texts(), QStringList{"Czy usunąć płeć: Krowa"});
        QCOMPARE(s.komunikaty().beeps, 0);
        QCOMPARE(s.ile("PLEC"), 1);
    }

    void colourNameTakesTwentyOneCharacters() {
        Slowniki s;
        gatunki(s);
        FormMasc w;
        w.otworz();
        w.show();
        klik(&w, "ComDodaj");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameGatunek")->title(), QString(" NOWA MAŚĆ "));
        // The field itself drops the 22nd character, and the save then keeps all 21 that are left.
        wpisz(&w, "TextNazwa", QString(22, 'x'));
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextNazwa")->text(), QString(21, 'x'));
        klik(&w, "ComZapisz");
        QCOMPARE(w.wpisy().tekst("NazMasc"), QString(21, 'x'));
    }

    void breedCorrectionGoesToItsBreedAndTheSpeciesOfTheSave() {
        Slowniki s;
        gatunki(s);
        const qint64 a = s.dodaj("RASA", {{"IDGatunek", 1}, {"NazRasa", "Holsztyńska"}, {"KodRasa", "HO"}});
        s.dodaj("RASA", {{"IDGatunek", 1}, {"NazRasa", "Limousine"}, {"KodRasa", "LM"}});
        FormRasa w;
        w.otworz();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        klik(&w, "ComPopraw");
        QCOMPARE(kontrolka<QGroupBox>(&w, "FrameGatunek")->title(), QString(" KOREKTA RASY "));
        QCOMPARE(QApplication::focusWidget(), kontrolka(&w, "TextNazwa"));
        // Return leads from the name to the code here, while in the species window it leads to the
        // remarks.
        QTest::keyClick(kontrolka(&w, "TextNazwa"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), kontrolka(&w, "TextKod"));
        wpisz(&w, "TextNazwa", "Limousine");  // another breed's name: accepted on a correction
        // Both lists move while the frame is open: the entries to "Limousine", then the species to
        // position 1, number 2. The save must write to the breed the frame was opened on, but with
        // the species that is current at that moment.
        w.wpisy().ostatni();
        w.gatunki().ustawPozycje(1);
        klik(&w, "ComZapisz");
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.wiersz("RASA", a).text("NazRasa"), QString("Limousine"));
        // The code was not typed over, so it keeps the value the frame was filled with.
        QCOMPARE(s.wiersz("RASA", a).text("KodRasa"), QString("HO"));
        QCOMPARE(s.wiersz("RASA", a).text("IDGatunek"), QString("2"));
        // Only the original "Limousine" is left under species 1; the corrected breed has moved to
        // species 2.
        QCOMPARE(s.stale().scalar("SELECT count(*) FROM RASA WHERE IDGatunek = 1").toInt(), 1);
        QCOMPARE(w.wpisy().tekst("NazRasa"), QString("Limousine"));
    }

    // An entry has to carry the number of a species, so without any species adding only beeps and
    // the frame stays closed.
    void noSpeciesNothingToAdd() {
        Slowniki s;
        FormRasa w;
        w.otworz();
        w.show();
        klik(&w, "ComDodaj");
        QCOMPARE(s.komunikaty().beeps, 1);
        QVERIFY(!kontrolka(&w, "FrameGatunek")->isVisible());
    }
};

// Both test classes of this source are registered separately, and the single .moc include serves
// them both.
TAVREL_TEST(SlownikGatunkuTest)

#include "test_dict_slowniki.moc"
