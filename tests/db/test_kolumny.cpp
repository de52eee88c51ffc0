/*
 * Runs the functions that change the columns of stored tables against small scratch databases:
 * ZmienDlugPola, which changes a column's type or length, and SprBrakKol, which adds a missing
 * column and carries out the data changes tied to certain table and column names. A database test
 * sets up a Fixture first, which maps the R: paths to local ones and records message boxes, then
 * creates its tables, makes the call and reads back columns, rows and boxes. Value conversion and
 * the choice of a disease's result column are also tested directly, without a database.
 */
#include "db/kolumna.h"
#include "db/gruzlica.h"
#include "db/kolumny.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

namespace {
// Keeps the order in which the table holds its columns, since the tests tell a replaced column by
// its new position.
QStringList nazwy(const QList<Column>& kolumny) {
    QStringList r;
    for (const Column& c : kolumny) r << c.name;
    return r;
}
}  // namespace

// Each call of ZmienDlugPola ends in one of three ways: true with the column replaced, true with
// nothing to do, or false with one warning box and the table as it was.
class ZmienDlugPolaTest : public QObject {
    Q_OBJECT

    // A table T (Id, Pole, Inne) with one row per value.
    static sql::Database tabela(const Column& pole, const QVariantList& wartosci) {
        CreateDB(R"(R:\z.mdb)");
        auto baza = OtworzBaze(R"(R:\z.mdb)");
        // Pole stands between two other columns on purpose: a column that was dropped and added
        // again shows up behind Inne, while an untouched one keeps its place.
        baza.createTable({"T", {kol::Dlugi("Id"), pole, kol::Tekst("Inne", 5)}});
        // The loop index becomes the Id, so reading the rows by Id gives them back in the order of
        // the values passed in.
        for (int i = 0; i < wartosci.size(); ++i)
            baza.exec("INSERT INTO T (Id, Pole, Inne) VALUES (?, ?, 'x')", {i, wartosci[i]});
        return baza;
    }

private Q_SLOTS:
    void change_data() {
        QTest::addColumn<int>("typ0");
        QTest::addColumn<int>("rozmiar0");
        QTest::addColumn<QVariantList>("wartosci");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("rozmiar");
        QTest::addColumn<bool>("zmieniona");
        QTest::addColumn<QVariantList>("po");
        QTest::addColumn<QString>("blad");  // start of the error box's title, empty: none
        // The test data holds the types as int, so the enum values are converted here and cast
        // back in the test.
        const int T = int(Typ::Text), S = int(Typ::Single), L = int(Typ::Long), I = int(Typ::Integer);
        const QVariantList numery{"1234567890", "9876543210", QVariant()};
        // Type and length already match, so the call succeeds without touching the column, and the
        // null stays null.
        QTest::newRow("same length: nothing") << T << 10 << numery << T << 10 << false << numery << "";
        // The empty string has to come through as an empty string; the test would notice if it
        // turned into null.
        QTest::newRow("Text(10) to Text(13)") << T << 10 << QVariantList{"1234567890", ""} << T << 13 << true
                                             << QVariantList{"1234567890", ""} << "";
        // Both decimal signs are read: "3,5" becomes 3.5 and "0.25" becomes 0.25. A null is
        // carried over as null.
        QTest::newRow("text to Single") << T << 5 << QVariantList{"12", "3,5", "0.25", QVariant()} << S << 0 << true
                                        << QVariantList{12.0, 3.5, 0.25, QVariant()} << "";
        // One value that cannot be converted stops the whole change: "12" would convert, yet it
        // stays text along with "abc".
        QTest::newRow("letters do not convert")
            << T << 5 << QVariantList{"12", "abc"} << S << 0 << false << QVariantList{"12", "abc"} << "ZmienDlugPola-3421";
        QTest::newRow("already Single") << S << 0 << QVariantList{1.5} << S << 0 << false << QVariantList{1.5} << "";
        QTest::newRow("Integer to Long") << I << 0 << QVariantList{1, -5} << L << 4 << true << QVariantList{1, -5} << "";
        // A 16-bit Integer ends at 32767, so 40000 does not fit and the column stays Long,
        // including the row with 1.
        QTest::newRow("Long to Integer overflows 16 bits")
            << L << 0 << QVariantList{1, 40000} << I << 2 << false << QVariantList{1, 40000} << "ZmienDlugPola-3349";
        // "TAK" has three characters and the new length is 1. The change is refused and the value
        // is not cut short.
        QTest::newRow("narrowing refuses a long value")
            << T << 8 << QVariantList{"T", "TAK"} << T << 1 << false << QVariantList{"T", "TAK"} << "ZmienDlugPola-3163";
        // The same narrowing from 8 to 1 goes through when each value fits, so the stored values
        // decide and not the declared length.
        QTest::newRow("narrowing of short values") << T << 8 << QVariantList{"T", "N", QVariant()} << T << 1 << true
                                                   << QVariantList{"T", "N", QVariant()} << "";
        // With no rows there is nothing to convert, but the column is still replaced and moves to
        // the end.
        QTest::newRow("empty table") << T << 4 << QVariantList{} << T << 8 << true << QVariantList{} << "";
        // The sizes are equal, 0 and 0, and this counts as nothing to change: the call succeeds
        // without a box and the column stays Memo.
        QTest::newRow("Memo is size 0 like Single") << int(Typ::Memo) << 0 << QVariantList{"x"} << S << 0 << false
                                                    << QVariantList{"x"} << "";
        QTest::newRow("Byte is size 1 like Text(1)") << int(Typ::Byte) << 0 << QVariantList{1} << T << 1 << false
                                                     << QVariantList{1} << "";
    }
    void change() {
        QFETCH(int, typ0);
        QFETCH(int, rozmiar0);
        QFETCH(QVariantList, wartosci);
        QFETCH(int, typ);
        QFETCH(int, rozmiar);
        QFETCH(bool, zmieniona);
        QFETCH(QVariantList, po);
        QFETCH(QString, blad);
        test::Fixture fx;
        const Column stara{"Pole", Typ(typ0), rozmiar0, true};
        auto baza = tabela(stara, wartosci);
        const bool ok = ZmienDlugPola(baza, "T", "Pole", Typ(typ), true, rozmiar);
        // An empty blad stands for success, whether or not the column was replaced; zmieniona
        // tells those two cases apart further down.
        QCOMPARE(ok, blad.isEmpty());
        if (blad.isEmpty()) {
            QVERIFY(fx.messages.entries.isEmpty());
        } else {
            QCOMPARE(fx.messages.entries.size(), 1);
            // Only the start of the title is compared, so text after the number does not matter.
            QVERIFY2(fx.messages.titles()[0].startsWith(blad), qPrintable(fx.messages.titles()[0]));
            QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Warning);
        }
        const auto kolumny = baza.columns("T");
        if (zmieniona) {
            QCOMPARE(nazwy(kolumny), (QStringList{"Id", "Inne", "Pole"}));  // the changed column comes last
            QCOMPARE(kolumny[2].type, Typ(typ));
            // A length is compared for Text alone; for Single and Long the size in the row is just
            // what the call is given.
            if (Typ(typ) == Typ::Text) QCOMPARE(kolumny[2].size, rozmiar);
        } else {
            QCOMPARE(nazwy(kolumny), (QStringList{"Id", "Pole", "Inne"}));
            QCOMPARE(kolumny[1], stara);
        }
        const auto wiersze = baza.select("SELECT Pole, Inne FROM T ORDER BY Id");
        QCOMPARE(wiersze.size(), po.size());
        for (int i = 0; i < po.size(); ++i) {
            // Null is compared before the text, because a null QVariant also turns into an empty
            // string and the two would look alike. The values are then compared as text, so 12.0
            // and a stored 12 both read "12".
            QCOMPARE(wiersze[i].value(0).isNull(), po[i].isNull());
            if (!po[i].isNull()) QCOMPARE(wiersze[i].value(0).toString(), po[i].toString());
            // The neighbouring column shows that replacing Pole left the rest of the row alone.
            QCOMPARE(wiersze[i].text("Inne"), QStringLiteral("x"));
        }
    }

    void missingColumnOrTableIsReported_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tytul");
        // The two failures have titles of their own, so the test can tell a missing column from a
        // missing table.
        QTest::newRow("column") << "T" << "Brak" << "ZmienDlugPola-3265";
        QTest::newRow("table") << "Brak" << "Pole" << "ZmienDlugPola-3078";
    }
    void missingColumnOrTableIsReported() {
        QFETCH(QString, tab);
        QFETCH(QString, pole);
        QFETCH(QString, tytul);
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        QVERIFY(!ZmienDlugPola(baza, tab, pole, Typ::Text, true, 8));
        QCOMPARE(fx.messages.entries.size(), 1);
        QVERIFY(fx.messages.titles()[0].startsWith(tytul));
        // The table T exists in both cases, and a failed call must leave its column at length 4.
        QCOMPARE(baza.columns("T")[1], kol::Tekst("Pole", 4));
    }

    void namesAreFoundWithoutRegardToCase() {
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        QVERIFY(ZmienDlugPola(baza, "t", "POLE", Typ::Text, true, 8));
        QCOMPARE(*baza.column("T", "Pole"), kol::Tekst("Pole", 8));
    }

    void leftoverTemporaryColumn_data() {
        QTest::addColumn<QVariant>("wTmp");
        QTest::addColumn<QStringList>("po");
        // The null is written to TabelaTMP by the same UPDATE as the value in the other row. A
        // leftover column holding nothing but nulls may go, as no data is lost with it.
        QTest::newRow("empty: dropped") << QVariant() << QStringList{"Id", "Inne", "Pole"};
        // The old content is kept under another name: "stare" moves from TabelaTMP to TabelaTMP1,
        // which leaves the name TabelaTMP free. Pole is added after it and so comes last.
        QTest::newRow("with values: kept") << QVariant("stare") << QStringList{"Id", "Inne", "TabelaTMP1", "Pole"};
    }
    void leftoverTemporaryColumn() {
        QFETCH(QVariant, wTmp);
        QFETCH(QStringList, po);
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        baza.addColumn("T", kol::Tekst("TabelaTMP", 10));
        baza.exec("UPDATE T SET TabelaTMP = ?", {wTmp});
        QVERIFY(ZmienDlugPola(baza, "T", "Pole", Typ::Text, true, 8));
        QCOMPARE(nazwy(baza.columns("T")), po);
        QCOMPARE(baza.scalar("SELECT Pole FROM T").toString(), QStringLiteral("abcd"));
        if (!wTmp.isNull()) QCOMPARE(baza.scalar("SELECT TabelaTMP1 FROM T").toString(), QStringLiteral("stare"));
    }

    void otherHandlesStayAsTheyWere() {
        test::Fixture fx;
        auto baza = tabela(kol::Tekst("Pole", 4), {"abcd"});
        CreateDB(R"(R:\inna.mdb)");
        g().BazaProgramu = OtworzBaze(R"(R:\inna.mdb)");
        g().BazaStado = baza;
        // The global handle itself is passed in. Afterwards it must still be open on the same
        // file, and BazaProgramu must still point to the other one, since the rest of the program
        // goes on using both.
        QVERIFY(ZmienDlugPola(g().BazaStado, "T", "Pole", Typ::Text, true, 8));
        QCOMPARE(g().BazaProgramu.path(), fx.local(R"(R:\inna.mdb)"));
        QCOMPARE(g().BazaStado.path(), baza.path());
        QVERIFY(g().BazaStado.isOpen());
    }

    // Text is read and written with a decimal comma: "3,5" gives 3.5, and 2.5 gives "2,5". Spaces
    // around a number are dropped, empty text becomes null for a number, and dates are read as
    // day, month, year.
    void conversions() {
        QCOMPARE(KonwertujWartosc("3,5", Typ::Single).toDouble(), 3.5);
        QCOMPARE(KonwertujWartosc(" 7 ", Typ::Long).toLongLong(), 7LL);
        QVERIFY(KonwertujWartosc("", Typ::Integer).isNull());
        QCOMPARE(KonwertujWartosc(2.5, Typ::Text).toString(), QStringLiteral("2,5"));
        QCOMPARE(KonwertujWartosc("15.03.2024", Typ::Date).toDate(), QDate(2024, 3, 15));
        // The flag starts as false, so the test also fails if nothing is thrown at all.
        bool blad = false;
        try {
            KonwertujWartosc("x", Typ::Date);
        } catch (const Blad& b) {
            blad = b.numer == nr::KonwersjaTypu;
        }
        QVERIFY(blad);
    }
};
TAVREL_TEST(ZmienDlugPolaTest)

class SprBrakKolTest : public QObject {
    Q_OBJECT

    static sql::Database baza() {
        CreateDB(R"(R:\s.mdb)");
        return OtworzBaze(R"(R:\s.mdb)");
    }
    // Turns a thrown Blad into its number so that it can be compared; 0 means nothing was thrown.
    // Exceptions of other types pass through.
    static int blad(const std::function<void()>& f) {
        try {
            f();
        } catch (const Blad& b) {
            return b.numer;
        }
        return 0;
    }

private Q_SLOTS:
    void existingColumnChangesNothing_data() {
        QTest::addColumn<int>("typ");
        for (Typ t : {Typ::Text, Typ::Memo, Typ::Long, Typ::Integer, Typ::Byte, Typ::Single, Typ::Date})
            QTest::newRow(qPrintable(QString::number(int(t)))) << int(t);
    }
    void existingColumnChangesNothing() {
        QFETCH(int, typ);
        test::Fixture fx;
        auto b = baza();
        // Only Text gets a length here, while the calls below ask for 5 with each type. For an
        // existing column the answer is Jest all the same.
        b.createTable({"T", {kol::Dlugi("Id"), Column{"K", Typ(typ), Typ(typ) == Typ::Text ? 5 : 0, true}}});
        b.exec("INSERT INTO T (Id) VALUES (1)");
        const auto przed = b.columns("T");
        QCOMPARE(SprBrakKol(b, "T", "K", Typ(typ), true, 5), Sprawdzenie::Jest);
        QCOMPARE(SprBrakKol(b, "t", "k", Typ(typ), true, 5), Sprawdzenie::Jest);  // names without regard to case
        QCOMPARE(b.columns("T"), przed);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void missingColumnIsAddedEmpty() {
        test::Fixture fx;
        auto b = baza();
        b.createTable({"T", {kol::Dlugi("Id")}});
        b.exec("INSERT INTO T (Id) VALUES (1)");
        QCOMPARE(SprBrakKol(b, "T", "Nowa", Typ::Text, true, 30), Sprawdzenie::Dodana);
        QCOMPARE(*b.column("T", "Nowa"), kol::Tekst("Nowa", 30));
        // A plain new column gets no default: the row that was there before holds null.
        QVERIFY(b.scalar("SELECT Nowa FROM T").isNull());
        QCOMPARE(SprBrakKol(b, "T", "Data", Typ::Date, false, 0), Sprawdzenie::Dodana);
        QCOMPARE(b.column("T", "Data")->type, Typ::Date);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void ownersMoveToTheHerdSeats() {
        test::Fixture fx;
        auto b = baza();
        b.createTable({"PartiaG", {kol::Dlugi("PartiaG"), kol::Dlugi("Partia"), kol::Tekst("NrGospod", 10)}});
        b.createTable({"Badanie", {kol::Dlugi("PartiaG"), kol::Calk("NrProbki"), kol::Tekst("Wlasciciel", 30),
                                   kol::Tekst("Rasa", 10), kol::Tekst("Masc", 10), kol::Tekst("Wiek", 5),
                                   kol::Tekst("Ciaza", 2)}});
        b.exec("INSERT INTO PartiaG (PartiaG, Partia, NrGospod) VALUES (5, 1, '1234567890'), (6, 1, NULL)");
        // In seat 5 the owner of sample 1 is empty, so the name is taken from sample 2, "Kowalski
        // Jan", and not from sample 3. Seat 6 has just a null and an empty string, so its owner
        // stays null.
        b.exec("INSERT INTO Badanie (PartiaG, NrProbki, Wlasciciel, Rasa, Masc, Wiek, Ciaza) VALUES (5, 1, '', 'HF', 'cz', '12', 'n'), (5, 2, 'Kowalski Jan', 'HF', 'cz', '3,5', NULL),"
               " (5, 3, 'Nowak', NULL, NULL, NULL, NULL), (6, 1, NULL, NULL, NULL, '2', NULL), (6, 2, '', NULL, NULL, NULL, NULL)");
        QCOMPARE(SprBrakKol(b, "PartiaG", "Wlasciciel", Typ::Text, true, 30), Sprawdzenie::Dodana);
        QCOMPARE(b.scalar("SELECT Wlasciciel FROM PartiaG WHERE PartiaG = 5").toString(), QStringLiteral("Kowalski Jan"));
        QVERIFY(b.scalar("SELECT Wlasciciel FROM PartiaG WHERE PartiaG = 6").isNull());
        // Adding Wlasciciel also brings older columns of both tables up to date: NrGospod grows
        // from 10 to 13, Masc from 10 to 21, Ciaza from 2 to 3, and Wiek turns from text into
        // Single, so "3,5" reads 3.5.
        QCOMPARE(*b.column("PartiaG", "NrGospod"), kol::Tekst("NrGospod", 13));
        QCOMPARE(b.scalar("SELECT NrGospod FROM PartiaG WHERE PartiaG = 5").toString(), QStringLiteral("1234567890"));
        QCOMPARE(b.column("Badanie", "Wiek")->type, Typ::Single);
        QCOMPARE(b.scalar("SELECT Wiek FROM Badanie WHERE PartiaG = 5 AND NrProbki = 2").toDouble(), 3.5);
        QCOMPARE(*b.column("Badanie", "Masc"), kol::Tekst("Masc", 21));
        QCOMPARE(*b.column("Badanie", "Ciaza"), kol::Tekst("Ciaza", 3));
        // All five samples must still be there after their table's columns were replaced.
        QCOMPARE(b.scalar("SELECT count(*) FROM Badanie").toInt(), 5);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void everyOperatorGetsTheNewRight_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("as at start") << "Operatorzy";
        QTest::newRow("upper case") << "OPERATORZY";
        QTest::newRow("lower case") << "operatorzy";
    }
    void everyOperatorGetsTheNewRight() {
        QFETCH(QString, nazwa);
        test::Fixture fx;
        auto b = baza();
        b.createTable({"OPERATORZY", {kol::Tekst("OP_LOGIN", 20)}});
        b.exec("INSERT INTO OPERATORZY (OP_LOGIN) VALUES ('a'), ('b')");
        // The right is filled in for operators already stored, both "a" and "b", whichever letter
        // case the caller uses for the table.
        QCOMPARE(SprBrakKol(b, nazwa, "UprASF", Typ::Text, true, 1), Sprawdzenie::Dodana);
        QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY WHERE UprASF = 'T'").toInt(), 2);
        QCOMPARE(SprBrakKol(b, nazwa, "Inna", Typ::Text, true, 1), Sprawdzenie::Dodana);  // not a right: no "T"
        QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY WHERE Inna IS NULL").toInt(), 2);
    }

    void institutionMigrationsNeedTheExactName_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("kolumna");
        QTest::addColumn<int>("wierszy");
        QTest::addColumn<QString>("pierwszy");
        QTest::newRow("Uzytkownik") << "Podatnik" << "Uzytkownik" << 2 << "LEKARZ";
        // The column is still added, because the table is found without regard to case, but no
        // value is written: that step goes by the exact spelling "Podatnik".
        QTest::newRow("Uzytkownik, lower case table") << "podatnik" << "Uzytkownik" << 2 << "";
        // Without a row there is nothing to fill in, and the call does not insert one.
        QTest::newRow("Uzytkownik, no row") << "Podatnik" << "Uzytkownik" << 0 << "";
        QTest::newRow("DrukSzerokiAuj") << "Podatnik" << "DrukSzerokiAuj" << 1 << "T";
        QTest::newRow("MailLabASF, no address set") << "Podatnik" << "MailLabASF" << 1 << "";
    }
    void institutionMigrationsNeedTheExactName() {
        QFETCH(QString, tabela);
        QFETCH(QString, kolumna);
        QFETCH(int, wierszy);
        QFETCH(QString, pierwszy);
        test::Fixture fx;
        auto b = baza();
        b.createTable({"PODATNIK", {kol::Tekst("Nazwa", 20)}});
        for (int i = 0; i < wierszy; ++i) b.exec("INSERT INTO PODATNIK (Nazwa) VALUES (?)", {QString::number(i)});
        QCOMPARE(SprBrakKol(b, tabela, kolumna, Typ::Text, true, 10), Sprawdzenie::Dodana);
        QVERIFY(b.column("PODATNIK", kolumna));
        // The table has no number of its own, so b.id() supplies the expression that puts the rows
        // in order.
        const auto w = b.select(QStringLiteral("SELECT %1 FROM PODATNIK ORDER BY %2").arg(kolumna, b.id()));
        QCOMPARE(w.size(), wierszy);
        // The value goes into the first row alone; with two rows for Uzytkownik the first reads
        // "LEKARZ" and the second stays empty.
        for (int i = 0; i < w.size(); ++i) QCOMPARE(w[i].text(kolumna), i == 0 ? pierwszy : QString());
    }

    void diseasesGetTheirResultColumn() {
        test::Fixture fx;
        auto b = baza();
        b.createTable({"Choroba", {kol::Tekst("KodChoroba", 10)}});
        // The codes follow the same mapping as KolWynik, letter case included: "ZSt" gets
        // OWDmiano, while "br" is not "Br" and gets "brak", as does the unknown "X".
        b.exec("INSERT INTO Choroba (KodChoroba) VALUES ('EBB'), ('ZSt'), ('IBRIPV'), ('br'), ('X')");
        QCOMPARE(SprBrakKol(b, "Choroba", "Wynik", Typ::Text, true, 20), Sprawdzenie::Dodana);
        QStringList wyniki;
        for (const auto& r : b.select("SELECT Wynik FROM Choroba ORDER BY " + b.id())) wyniki << r.text("Wynik");
        QCOMPARE(wyniki, (QStringList{"WynikOgolny", "OWDmiano", "Wynik", "brak", "brak"}));
    }

    void missingTablesOfLaterVersionsAreCreated() {
        test::Fixture fx;
        auto b = baza();
        // When the table itself is missing, the call creates it and stops there: Rachunek has ten
        // columns and CenaZuzLek1 is not among them. The same call has to be made again to add the
        // column, and then it answers Dodana.
        QCOMPARE(SprBrakKol(b, "Rachunek", "CenaZuzLek1", Typ::Text, true, 7), Sprawdzenie::TabelaUtworzona);
        QCOMPARE(b.columns("Rachunek").size(), 10);
        QVERIFY(!b.column("Rachunek", "CenaZuzLek1"));
        QCOMPARE(b.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        // 0.8358 has no exact binary form, so the stored rate is compared within a small
        // tolerance.
        QVERIFY(qAbs(b.scalar("SELECT DojazdStawka FROM Rachunek").toDouble() - 0.8358) < 1e-6);
        QCOMPARE(SprBrakKol(b, "Rachunek", "CenaZuzLek1", Typ::Text, true, 7), Sprawdzenie::Dodana);
        QCOMPARE(SprBrakKol(b, "Gospodarstwo", "Gmina", Typ::Text, true, 50), Sprawdzenie::TabelaUtworzona);
        QCOMPARE(b.columns("Gospodarstwo").size(), 6);
        // the tuberculosis herd-seat table, only for its two columns
        QCOMPARE(SprBrakKol(b, "PartiaG", "Status", Typ::Text, true, 100), Sprawdzenie::Pominieta);
        QVERIFY(!b.hasTable("PartiaG"));
        QCOMPARE(SprBrakKol(b, "PartiaG", "IlAmpulekB", Typ::Single, false, 0), Sprawdzenie::TabelaUtworzona);
        QCOMPARE(b.columns("PartiaG").size(), 13);
        // names are exact: another letter case creates nothing
        QCOMPARE(SprBrakKol(b, "szczepionka_x", "A", Typ::Text, true, 1), Sprawdzenie::Pominieta);
        // The refused calls left no table behind. The names come back in alphabetical order, not
        // in the order of creation.
        QCOMPARE(b.tables(), (QStringList{"Gospodarstwo", "PartiaG", "Rachunek"}));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void aFailedMigrationLeavesNoColumn() {
        test::Fixture fx;
        auto b = baza();
        b.createTable({"OPERATORZY", {kol::Tekst("OP_LOGIN", 20)}});
        b.exec("INSERT INTO OPERATORZY (OP_LOGIN) VALUES ('a')");
        if (test::naSerwerze()) QSKIP("the failure is made by a trigger of SQLite's");
        // The trigger lets the new column be added but stops the UPDATE that fills it, so the call
        // fails halfway through.
        b.exec("CREATE TRIGGER blokada BEFORE UPDATE ON OPERATORZY BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
        QVERIFY(blad([&] { SprBrakKol(b, "OPERATORZY", "UprASF", Typ::Text, true, 1); }) != 0);
        // The column has to go again after the failure. If it stayed, the next call would find it,
        // answer Jest and leave the operators without their "T".
        QVERIFY(!b.column("OPERATORZY", "UprASF"));
        b.exec("DROP TRIGGER blokada");
        QCOMPARE(SprBrakKol(b, "OPERATORZY", "UprASF", Typ::Text, true, 1), Sprawdzenie::Dodana);
        QCOMPARE(b.scalar("SELECT UprASF FROM OPERATORZY").toString(), QStringLiteral("T"));
    }

    void aLockedTableRefusesTheAdditionAndKeepsEverything() {
        test::Fixture fx;
        auto b = baza();
        b.createTable({"T", {kol::Tekst("A", 5)}});
        b.exec("INSERT INTO T (A) VALUES ('x')");
        // The short wait is set while the two handles are opened, so the refused write gives up
        // soon; the longer one is put back right after for what follows.
        sql::Database::setBusyTimeoutMs(50);
        auto inna = OtworzBaze(R"(R:\s.mdb)");
        auto moja = OtworzBaze(R"(R:\s.mdb)");
        sql::Database::setBusyTimeoutMs(3000);
        inna.transaction([&] {  // another workstation writes
            // A lock is thrown to the caller as a Blad, unlike the failure in the next test, which
            // is shown in a box and returned as Sprawdzenie::Blad.
            QCOMPARE(blad([&] { SprBrakKol(moja, "T", "B", Typ::Text, true, 5); }), nr::Zablokowany);
            QTest::qWait(0);  // the clerk's next step: the act given up sends nothing more
        });
        // Read after the other handle's transaction has ended, so the lock no longer stands in the
        // way of looking at the table.
        QVERIFY(!moja.column("T", "B"));
        QCOMPARE(moja.scalar("SELECT A FROM T").toString(), QStringLiteral("x"));
    }

    void otherProbeFailuresAreShown() {
        test::Fixture fx;
        // A handle that was never opened makes the first look at the table fail for a reason other
        // than a missing table or column.
        sql::Database zamknieta;
        QCOMPARE(SprBrakKol(zamknieta, "T", "A", Typ::Text, true, 1), Sprawdzenie::Blad);
        QCOMPARE(fx.messages.titles(), QStringList{"SprBrakKol"});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Warning);
    }

    void herdSeatTableCreatorRefusesAnExistingTable() {
        test::Fixture fx;
        auto b = baza();
        b.createTable({"PartiaG", {kol::Dlugi("Partia")}});
        // The creator takes the file's path and not the open handle. It must not replace a table
        // that is already there, so the single column is still the only one afterwards.
        QVERIFY(!CreateTablePartiaGGr(b.path(), "PartiaG"));
        QCOMPARE(fx.messages.entries.size(), 1);
        QVERIFY(fx.messages.texts()[0].startsWith("3010"));
        QCOMPARE(b.columns("PartiaG").size(), 1);
    }

    void resultColumnOfATest_data() {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("kolumna");
        for (auto t : {"EBB", "Br", "BrOK"}) QTest::newRow(t) << t << "WynikOgolny";
        for (auto t : {"IBRIPV", "NZK", "Par"}) QTest::newRow(t) << t << "Wynik";
        for (auto t : {"Nos", "Q", "ZSt"}) QTest::newRow(t) << t << "OWDmiano";
        // Codes are matched with their exact letter case: "Br" has a result column and "br" has
        // none, and "ZSt" is known where "ZST" is not. Anything unknown, the empty code included,
        // gives "brak" and not an empty name.
        QTest::newRow("lower case br") << "br" << "brak";
        QTest::newRow("ZST") << "ZST" << "brak";
        QTest::newRow("empty") << "" << "brak";
    }
    void resultColumnOfATest() {
        QFETCH(QString, test);
        QFETCH(QString, kolumna);
        QCOMPARE(KolWynik(test), kolumna);
    }
};
TAVREL_TEST(SprBrakKolTest)

#include "test_kolumny.moc"
