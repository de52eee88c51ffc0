/*
 * Tests the helpers that fill lists and labels from a database table, look for a value in it and
 * delete its rows, together with Zestaw, the ordered and filtered row set that deletion works on.
 * A test typically builds a small table T with baza(), calls a helper, then compares what the
 * widget or the table holds and which boxes the fixture recorded. Trouble shows in two ways: a
 * recorded box whose title names the place, or a thrown Blad when a set has no current row.
 * Several tests differ only in what happens to the old contents of a list when there are no rows,
 * since the filling helpers do not agree on that.
 */
#include "platform/errors.h"
#include "core/tabele.h"
#include "support/fixture.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>

using namespace tavrel;
using sql::Typ;

namespace {
// Entries in their order with duplicates kept, so one comparison checks order, count and text
// together.
QStringList pozycjeListy(const QComboBox& c) {
    QStringList r;
    for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
    return r;
}
}  // namespace

class TabeleTest : public QObject {
    Q_OBJECT
    test::Fixture fx;
    // Some tests open several databases at once, so each call of baza() takes the next file name:
    // t1.mdb, t2.mdb and so on.
    int licznik = 0;

    // A table T(A, B, C, N) with the given rows; a null QString is a Null value.
    sql::Database baza(const QList<QStringList>& wiersze) {
        auto b = sql::Database::create(fx.program() + QStringLiteral("/t%1.mdb").arg(++licznik));
        b.createTable({"T", {{"A", Typ::Text, 20}, {"B", Typ::Text, 20}, {"C", Typ::Text, 20}, {"N", Typ::Integer}}});
        for (const QStringList& w : wiersze) {
            QVariantMap m;
            const char* kolumny[] = {"A", "B", "C"};
            // A row may be shorter than three cells: {"x"} sets A alone, and the columns left out
            // are not passed to insert. N is not set for any row, which wypelnijComboStopsAtANull
            // uses. A null QString becomes a typed Null, while "" would stay an empty text.
            for (int i = 0; i < w.size() && i < 3; ++i)
                m.insert(kolumny[i], w[i].isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(w[i]));
            b.insert("T", m);
        }
        return b;
    }
    // T has no key column of its own, so the rows are sorted by what b.id() names.
    QStringList kolumnaA(const sql::Database& b) {
        QStringList r;
        for (const auto& w : b.select("SELECT A FROM T ORDER BY " + b.id())) r << w.text("A");
        return r;
    }

private Q_SLOTS:
    void init() { fx.messages.clear(); }

    // A table with rows and one without both pass silently; a table that does not exist gives a
    // box ending in its name.
    void sztucznyRuch() {
        const auto b = baza({{"x"}});
        SztucznyRuch(b, "T");
        SztucznyRuch(baza({}), "T");
        QVERIFY(fx.messages.entries.isEmpty());
        SztucznyRuch(b, "BRAK");
        QCOMPARE(fx.messages.titles(), QStringList{"Drukowanie-generuj sztuczny ruch: BRAK"});
    }

    void sprCzyIst_data() {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<bool>("jest");
        QTest::newRow("equal") << "Bydło" << true;
        // Case is ignored beyond plain ASCII too: Ł has to match ł.
        QTest::newRow("other case") << "BYDŁO" << true;
        QTest::newRow("apostrophe") << "O'Brien" << true;
        // The whole value has to match; "O'" is only the beginning of "O'Brien".
        QTest::newRow("apostrophe only partly") << "O'" << false;
        QTest::newRow("missing") << "Koza" << false;
        // The quotes are part of the value looked for, so the condition inside it is not run and
        // no row matches.
        QTest::newRow("injection") << "x' OR '1'='1" << false;
    }
    void sprCzyIst() {
        QFETCH(QString, wartosc);
        QFETCH(bool, jest);
        const auto b = baza({{"Bydło"}, {"O'Brien"}});
        QCOMPARE(SprCzyIst(b, "T", "A", wartosc), jest);
        QVERIFY(fx.messages.entries.isEmpty());
    }
    // Both calls answer false, but only the missing table is reported; its name follows the
    // function's in the title with no space between.
    void sprCzyIstOnEmptyAndMissingTables() {
        QVERIFY(!SprCzyIst(baza({}), "T", "A", "x"));
        QVERIFY(fx.messages.entries.isEmpty());
        QVERIFY(!SprCzyIst(baza({}), "GATUNEK", "A", "x"));
        QCOMPARE(fx.messages.titles(), QStringList{"Funkcja SprCzyIstGATUNEK"});
    }

    void wypelnijCombo() {
        const auto b = baza({{"b", "1"}, {"a", "2"}, {"b", "3"}});
        QComboBox c;
        // With no sort field the entries are ordered by the shown field, and both rows with "b"
        // stay. The heading goes first.
        WypelnijCombo(&c, b, "T", "A", "", "", "wszystkie");
        QCOMPARE(pozycjeListy(c), (QStringList{"wszystkie", "a", "b", "b"}));
        // B descending is 3, 2, 1, which gives b, a, b. An empty heading adds no entry, and the
        // entries of the call before are replaced.
        WypelnijCombo(&c, b, "T", "A", "B", " DESC", "");
        QCOMPARE(pozycjeListy(c), (QStringList{"b", "a", "b"}));
        // The filter drops the row whose B is 2, the "a"; its value is bound to the question mark.
        WypelnijCombo(&c, b, "T", "A", "", "", "*", Filtr{"B <> ?", {"2"}});
        QCOMPARE(pozycjeListy(c), (QStringList{"*", "b", "b"}));
        QVERIFY(fx.messages.entries.isEmpty());
    }
    // A list its window showed while it was empty, filled later (a summary's towns after
    // "Uzupełnij"): it asks for its longest entry, which the room beside it on its row holds.
    void wypelnijComboShownListTakesItsLongestEntry() {
        const auto b = baza({{"Grodzisk Mazowiecki"}, {"Lipno"}});
        QWidget okno;
        auto* rzad = new QHBoxLayout(&okno);
        rzad->addWidget(new QLabel(QStringLiteral("Miejscowość:")));
        auto* c = new QComboBox;
        c->setObjectName(QStringLiteral("ComboMiejscowosc"));
        c->setEditable(true);
        rzad->addWidget(c);
        // The stretch leaves free room on the row, into which the list can grow.
        rzad->addStretch();
        okno.resize(700, 60);
        okno.show();
        // The list has to be shown while still empty: the case tested is a list that gets its
        // entries after its first layout.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        WypelnijCombo(c, b, "T", "A", "", "", "wszystkie");
        // A changed size hint reaches the layout through posted events, so they have to run before
        // the widths are measured.
        QApplication::processEvents();
        const QStringList wady = test::ListyUcietePrzyMiejscu(&okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }
    // With no rows the list is neither emptied nor given its heading, and the typed text stays.
    // The first call has an empty table, the second a row that the filter leaves out.
    void wypelnijComboWithoutRowsLeavesTheCombo() {
        QComboBox c;
        c.setEditable(true);
        c.addItems({"stara1", "stara2"});
        c.setEditText("tekst");
        WypelnijCombo(&c, baza({}), "T", "A", "", "", "wszystkie");
        WypelnijCombo(&c, baza({{"x"}}), "T", "A", "", "", "wszystkie", Filtr{"A = ?", {"y"}});
        QCOMPARE(pozycjeListy(c), (QStringList{"stara1", "stara2"}));
        QCOMPARE(c.currentText(), QStringLiteral("tekst"));
    }
    void wypelnijComboStopsAtANull() {
        QComboBox c;
        // Sorting by N, Null in each row, keeps A from deciding the order; sorted by A, the Null
        // would come before "a" and nothing would be added.
        WypelnijCombo(&c, baza({{"a"}, {QString()}, {"c"}}), "T", "A", "N", "", "");
        QCOMPARE(pozycjeListy(c), QStringList{"a"});
        // The title ends in "a", the list's current entry when the Null is met. Filling stops
        // there, so "c" is not added.
        QCOMPARE(fx.messages.titles(), QStringList{"Nie mogę wypełnić Combo: a"});
        QCOMPARE(fx.messages.texts(), QStringList{"Nieprawidłowe użycie wartości Null"});
    }

    void wypelnijComboPola() {
        const auto b = baza({{"b", "2"}, {"a", QString()}, {QString(), "x"}});
        QComboBox c;
        // Two fields are joined with the separator and a Null counts as empty: (Null, x) gives
        // "-x", (a, Null) gives "a-". The row with a Null in A sorts first.
        WypelnijComboPola(&c, b, "T", "A", "B", "-", "");
        QCOMPARE(pozycjeListy(c), (QStringList{"-x", "a-", "b-2"}));
        QVERIFY(fx.messages.entries.isEmpty());
        // One field: the row with a Null is reported and skipped.
        WypelnijComboPola(&c, b, "T", "A", "", "-", "wybierz");
        QCOMPARE(pozycjeListy(c), (QStringList{"wybierz", "a", "b"}));
        QCOMPARE(fx.messages.titles(), QStringList{"Nie mogę wypełnić Combo: wybierz"});
        fx.messages.clear();
        // No rows: the earlier entries stay and the heading "nowa" is not added.
        WypelnijComboPola(&c, baza({}), "T", "A", "B", "-", "nowa");
        QCOMPARE(pozycjeListy(c), (QStringList{"wybierz", "a", "b"}));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void wypelnijComboUnikalne_data() {
        QTest::addColumn<QList<QStringList>>("wiersze");
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<QStringList>("wynik");
        const QStringList trzy{"A", "B", "C"};
        QTest::newRow("neighbours once") << QList<QStringList>{{"A", "X", "1"}, {"A", "X", "1"}, {"A", "Y", "1"}}
                                         << trzy << QStringList{"A-X-1", "A-Y-1"};
        // Entries are compared exactly, so two that differ only in case both stay.
        QTest::newRow("case counts") << QList<QStringList>{{"a", "x", "1"}, {"A", "X", "1"}} << trzy
                                     << QStringList{"a-x-1", "A-X-1"};
        QTest::newRow("Null as empty") << QList<QStringList>{{"A", QString(), "1"}} << trzy << QStringList{"A--1"};
        // The two "b" rows are apart in the table, yet one entry is left: the rows come sorted,
        // which makes equal ones neighbours.
        QTest::newRow("one field") << QList<QStringList>{{"b", "1"}, {"a", "2"}, {"b", "3"}} << QStringList{"A", "", ""}
                                   << QStringList{"a", "b"};
        // The third field counts only when a second is named, so the result is "b" and not "b-z".
        QTest::newRow("third only with second") << QList<QStringList>{{"b", "1", "z"}} << QStringList{"A", "", "C"}
                                                << QStringList{"b"};
        // Here the old entry "stara" has to go even with no rows, whereas WypelnijCombo would keep
        // it.
        QTest::newRow("no rows") << QList<QStringList>{} << trzy << QStringList{};
    }
    void wypelnijComboUnikalne() {
        QFETCH(QList<QStringList>, wiersze);
        QFETCH(QStringList, pola);
        QFETCH(QStringList, wynik);
        QComboBox c;
        c.addItems({"stara"});
        WypelnijComboUnikalne(&c, baza(wiersze), "T", pola[0], pola[1], pola[2], "-");
        QCOMPARE(pozycjeListy(c), wynik);
        QVERIFY(fx.messages.entries.isEmpty());
    }
    void wypelnijComboUnikalneReportsErrors() {
        QComboBox c;
        c.addItems({"stara"});
        // The list is emptied before the unknown column fails, so no old entry is left and the
        // title ends with nothing after its colon.
        WypelnijComboUnikalne(&c, baza({{"a"}}), "T", "A", "BRAK", "", "-");
        QVERIFY(pozycjeListy(c).isEmpty());
        QCOMPARE(fx.messages.titles(), QStringList{"Nie mogę wypełnić Combo: "});
    }

    void ustawEtykiete() {
        const auto b = baza({{"Bydło", "1"}, {"O'Brien", "2"}, {"Koza", QString()}});
        QLabel l("stara");
        // The row is found in A without regard to case, and its B goes to the label.
        UstawEtykiete(&l, b, "T", "bydło", "A", "B");
        QCOMPARE(l.text(), QStringLiteral("1"));
        UstawEtykiete(&l, b, "T", "O'Brien", "A", "B");
        QCOMPARE(l.text(), QStringLiteral("2"));
        // A value that is not found leaves the label as it was, with no box.
        UstawEtykiete(&l, b, "T", "Owca", "A", "B");
        QCOMPARE(l.text(), QStringLiteral("2"));
        QVERIFY(fx.messages.entries.isEmpty());
        // The row is found but its B is Null: the label keeps its text again, this time with a
        // box.
        UstawEtykiete(&l, b, "T", "Koza", "A", "B");
        QCOMPARE(l.text(), QStringLiteral("2"));
        QCOMPARE(fx.messages.titles(), QStringList{"Nie mogę pobrać danych z Combo: "});
    }

    // Positions count in the set sorted by A, so 0, 1, 2 are a, b, c although the rows were
    // inserted as b, c, a.
    void usunRekord_data() {
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<bool>("pytaj");
        QTest::addColumn<bool>("tak");  // the answer to the question
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<QStringList>("zostaje");
        QTest::addColumn<QString>("biezacy");  // "" when none
        // Position 1 is "b"; once it is gone, "c" moves up into that position and becomes current.
        QTest::newRow("middle, moves to next") << 1 << true << true << true << QStringList{"a", "c"} << "c";
        QTest::newRow("last, moves to new last") << 2 << true << true << true << QStringList{"a", "b"} << "b";
        // The prepared answer is No, yet the row goes: with pytaj false the question is not asked.
        QTest::newRow("without asking") << 0 << false << false << true << QStringList{"b", "c"} << "b";
        QTest::newRow("answered No") << 1 << true << false << false << QStringList{"a", "b", "c"} << "b";
    }
    void usunRekord() {
        QFETCH(int, pozycja);
        QFETCH(bool, pytaj);
        QFETCH(bool, tak);
        QFETCH(bool, wynik);
        QFETCH(QStringList, zostaje);
        QFETCH(QString, biezacy);
        const auto b = baza({{"b"}, {"c"}, {"a"}});
        Zestaw z(b, "T", {}, "A");
        z.ustawPozycje(pozycja);
        // The answer has to be ready before the call, because the question is asked and answered
        // inside UsunRekord.
        fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        QCOMPARE(UsunRekord(z, "Czy usunąć płeć: x", pytaj, "PYTANIE"), wynik);
        // kolumnaA gives the table's own order, not the set's, so both sides are sorted before
        // they are compared.
        zostaje.sort();
        QStringList jest = kolumnaA(b);
        jest.sort();
        QCOMPARE(jest, zostaje);
        QCOMPARE(z.ile(), zostaje.size());
        QCOMPARE(z.wiersz().text("A"), biezacy);
        if (pytaj) {
            QCOMPARE(fx.messages.entries.size(), 1);
            const auto& box = fx.messages.entries[0].box;
            QCOMPARE(box.title, QStringLiteral("PYTANIE"));
            QCOMPARE(box.text, QStringLiteral("Czy usunąć płeć: x"));
            QCOMPARE(box.icon, msg::Icon::Question);
            QCOMPARE(box.buttons, msg::Buttons::YesNo);
            // No is the default, so confirming the box without choosing does not delete.
            QCOMPARE(box.defaultAnswer, msg::Answer::No);
        } else {
            QVERIFY(fx.messages.entries.isEmpty());
        }
    }
    void usunRekordOnEmptyAndLastRow() {
        Zestaw pusty(baza({}), "T");
        // An empty set counts as done: the result is true and no question is asked, even with
        // pytaj true.
        QVERIFY(UsunRekord(pusty, "?", true, "PYTANIE"));
        QVERIFY(fx.messages.entries.isEmpty());

        const auto b = baza({{"jedyny"}});
        Zestaw z(b, "T");
        QVERIFY(UsunRekord(z, "?", false, "PYTANIE"));
        QVERIFY(z.pusty());
        // Once its only row is gone the set has no current row: the position is -1 and reading the
        // row raises an error.
        QCOMPARE(z.pozycja(), -1);
        QVERIFY(kolumnaA(b).isEmpty());
        try {
            z.wiersz();
            QFAIL("no error");
        } catch (const Blad& e) {
            QCOMPARE(e.numer, nr::BrakBiezacegoRekordu);
        }
    }
    // A set that has rows but no current one raises an error, unlike an empty set, and nothing is
    // deleted.
    void usunRekordWithoutCurrentRowFails() {
        const auto b = baza({{"a"}});
        Zestaw z(b, "T");
        z.ustawPozycje(-1);
        try {
            UsunRekord(z, "?", false, "");
            QFAIL("no error");
        } catch (const Blad& e) {
            QCOMPARE(e.numer, nr::BrakBiezacegoRekordu);
        }
        QCOMPARE(kolumnaA(b), QStringList{"a"});
    }

    void usunWszystkieDeletesTheSetOnly() {
        const auto b = baza({{"a", "1"}, {"b", "2"}, {"c", "1"}});
        // The filter takes "a" and "c"; "b", outside the set, has to survive the deletion.
        Zestaw z(b, "T", Filtr{"B = ?", {"1"}});
        QCOMPARE(z.ile(), 2);
        UsunWszystkie(z);
        QCOMPARE(kolumnaA(b), QStringList{"b"});
        QVERIFY(z.pusty());
        Zestaw pusty(b, "T", Filtr{"B = ?", {"9"}});
        UsunWszystkie(pusty);
        QCOMPARE(kolumnaA(b), QStringList{"b"});
    }
    void usunWszystkieManyRows() {
        const auto b = baza({});
        // One transaction holds all the inserts, instead of a separate one for each row.
        b.transaction([&] {
            for (int i = 0; i < 1234; ++i) b.insert("T", {{"A", QString::number(i)}});
        });
        Zestaw z(b, "T");
        UsunWszystkie(z);
        QCOMPARE(b.scalar("SELECT count(*) FROM T").toInt(), 0);
    }

    void zestawFollowsItsGrid() {
        const auto b = baza({{"c"}, {"a"}, {"b"}, {"a"}});
        // Leaves a, a, c. The two equal "a" rows matter: grid and set have to put them in the same
        // order, or a position in one would point at another row in the other.
        Zestaw z(b, "T", Filtr{"A <> ?", {"b"}}, "A");
        QSqlQueryModel model;
        QSqlQuery q(b.qt());
        // The grid runs the set's own query text, with the parameters bound in the order given.
        // Column 0 of its result is the row's id and column 1 is A.
        q.prepare(z.zapytanie());
        for (const QVariant& p : z.parametry()) q.addBindValue(p);
        QVERIFY(q.exec());
        // The model takes the query over; q is not used after this.
        model.setQuery(std::move(q));
        QCOMPARE(model.rowCount(), z.ile());
        for (int i = 0; i < z.ile(); ++i) {
            z.ustawPozycje(i);
            QCOMPARE(model.data(model.index(i, 0)).toLongLong(), z.id());
            QCOMPARE(model.data(model.index(i, 1)).toString(), z.wiersz().text("A"));
        }
        // Re-reading keeps the current row where it still is.
        z.ustawPozycje(2);
        const qint64 id = z.id();
        // "0" passes the filter and sorts before both "a" rows, so "c" moves from position 2 to 3.
        // The set has to follow the row by its id, not stay at its old position.
        b.insert("T", {{"A", "0"}});
        z.odswiez();
        QCOMPARE(z.id(), id);
        QCOMPARE(z.pozycja(), 3);
    }
};
TAVREL_TEST(TabeleTest)

#include "test_tabele.moc"
