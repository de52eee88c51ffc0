/*
 * Exercises the SQL layer twice over: first a database as its callers use it, then the options,
 * wait setting and name with which a link to the server is opened. The same cases run against a
 * local file or a PostgreSQL server, and test::naSerwerze() skips those that make sense on one
 * engine alone. Failures are judged by the number in a thrown Blad, and at times by its text. The
 * server settings, the wait, the operator's name and the busy timeout are shared by the whole
 * process, so a case that changes one puts it back, through a scope guard where an early return
 * could skip that step.
 */
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/opis_polaczenia.h"
#include "platform/sql/pytanie_o_blokade.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <unistd.h>

using namespace tavrel;
using namespace tavrel::sql;

// Cases on the contents and behaviour of one database. Those that need a table take a new database
// with table T from fresh(), so rows left by one case are not seen by the next and the order of
// the cases does not matter. The limits of T declared there are what the literals in the cases are
// measured against.
class DatabaseTest : public QObject {
    Q_OBJECT
    test::Fixture fx;
    // The name is joined on as it stands, subfolders included; the check for a missing folder
    // relies on this with "nie/ma/folderu.mdb".
    QString path(const QString& n) { return fx.program() + '/' + n; }

    // Database::create refuses a name already taken, so the counter is raised before use and the
    // calls give t1.mdb, t2.mdb and so on. The handle is returned open with T empty.
    Database fresh() {
        Database d = Database::create(path(QStringLiteral("t%1.mdb").arg(++counter)));
        // The number after a text type is its greatest length and the flag says whether empty text
        // is allowed: Nazwa takes up to 5 characters or none, Kod up to 3 but refuses "". Changing
        // these breaks cases far below, which count on "zadługie" (8) and "toolong" (7) not
        // fitting and on T having nine columns.
        d.createTable({QStringLiteral("T"),
                       {{QStringLiteral("Nazwa"), Typ::Text, 5, true},
                        {QStringLiteral("Kod"), Typ::Text, 3, false},
                        {QStringLiteral("Ile"), Typ::Integer},
                        {QStringLiteral("Duzo"), Typ::Long},
                        {QStringLiteral("Bajt"), Typ::Byte},
                        {QStringLiteral("Uwagi"), Typ::Memo},
                        {QStringLiteral("Data"), Typ::Date},
                        {QStringLiteral("Kwota"), Typ::Single},
                        {QStringLiteral("Tak"), Typ::Boolean}}});
        return d;
    }
    // Lives as long as fx, so the numbering runs on through the cases, which share the fixture's
    // folder.
    int counter = 0;

    // Returns the number of the Blad that f throws, or 0 when f ends normally, so a comparison
    // with an expected number also fails when the statement was wrongly accepted. An exception of
    // another type is not caught here and reaches the test framework.
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const Blad& b) {
            return b.numer;
        }
        return 0;
    }

private Q_SLOTS:
    void openMapsMissingFileAndBadPath() {
        QCOMPARE(errorOf([&] { Database::open(path("brak.mdb")); }), nr::BrakPliku);
        // The check above comes before the skip because a missing database is reported alike on
        // both engines; a missing folder and an empty path have a meaning for files only.
        if (test::naSerwerze()) QSKIP("a schema has no folder");
        QCOMPARE(errorOf([&] { Database::open(path("nie/ma/folderu.mdb")); }), nr::ZlaSciezka);
        QCOMPARE(errorOf([&] { Database::open(QString()); }), nr::ZlaSciezka);
    }

    void openRefusesGarbage() {
        if (test::naSerwerze()) QSKIP("a local file only");
        QFile f(path("smieci.mdb"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists, can be read and is not empty, so the refusal has to come from its
        // content. It is closed before the open so that the bytes have left the buffer.
        f.write(QByteArray(4096, 'x'));
        f.close();
        QCOMPARE(errorOf([&] { Database::open(path("smieci.mdb")); }), nr::NieznanyFormat);
    }

    void createRefusesExistingFile() {
        Database::create(path("jest.mdb"));
        // The second create must fail without harming what is there, which the open after it
        // confirms. Database::createWith gives the same number for a name already taken.
        QCOMPARE(errorOf([&] { Database::create(path("jest.mdb")); }), 3204);
        QVERIFY(Database::open(path("jest.mdb")).isOpen());
    }

    void createInAFolderThatCannotBeWrittenSaysSo() {
        if (test::naSerwerze()) QSKIP("a local folder only");
        if (::geteuid() == 0) QSKIP("every folder is writable for root");
        const QString folder = path("tylkodoodczytu");
        QVERIFY(QDir().mkpath(folder));
        // Without the write bit the folder can still be entered and listed, but no entry can be
        // made in it. The root user is not held by these bits, hence the skip above.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Caught by hand and not through errorOf, because the text shown to the user is checked
        // along with the number.
        try {
            Database::create(folder + "/nowa.mdb");
            QFAIL("created");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::DostepDoPliku);
            QVERIFY(b.opis.contains("brak prawa zapisu"));
        }
        // The write bit is given back so that the folder can be changed and cleared away again.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void columnsKeepTheirDeclaration() {
        Database d = fresh();
        const auto cols = d.columns("T");
        QCOMPARE(cols.size(), 9);
        QCOMPARE(cols[0], (Column{"Nazwa", Typ::Text, 5, true}));
        QCOMPARE(cols[1], (Column{"Kod", Typ::Text, 3, false}));
        QCOMPARE(cols[2].type, Typ::Integer);
        QCOMPARE(cols[3].type, Typ::Long);
        QCOMPARE(cols[4].type, Typ::Byte);
        QCOMPARE(cols[5].type, Typ::Memo);
        QCOMPARE(cols[6].type, Typ::Date);
        QCOMPARE(cols[7].type, Typ::Single);
        QCOMPARE(cols[8].type, Typ::Boolean);
        // The tenth column is added after the nine were checked, so the count at the end is 9 + 1.
        // A lookup with a wrong letter case gives an empty result, not an error.
        d.addColumn("T", {"Nowa", Typ::Text, 13, false});
        QCOMPARE(*d.column("T", "Nowa"), (Column{"Nowa", Typ::Text, 13, false}));
        QVERIFY(!d.column("T", "nowa"));  // column names are exact
        QVERIFY(d.hasTable("t"));         // table names are not, as in the engine's statements
        QCOMPARE(d.columns("t").size(), 10);
    }

    void errorsMapToTheProgramsNumbers_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("numer");
        QTest::newRow("missing column") << "SELECT * FROM T WHERE Brak = 0" << QVariantList{} << nr::BrakKolumny;
        // Some engines read an unknown name in double quotes as a text literal, and the condition
        // would then quietly compare text with 0. The row demands the same error as for the
        // unquoted name.
        QTest::newRow("missing quoted column") << "SELECT * FROM T WHERE \"Brak\" = 0" << QVariantList{} << nr::BrakKolumny;
        QTest::newRow("missing table") << "SELECT * FROM Brak" << QVariantList{} << nr::BrakTabeli;
        // "sześć" has exactly 5 characters, so the added x makes 6, the first length that Nazwa
        // refuses.
        QTest::newRow("text too long") << "INSERT INTO T (Nazwa, Kod) VALUES (?, 'a')" << QVariantList{"sześć"+QString("x")} << nr::ZaDlugi;
        QTest::newRow("empty not allowed") << "INSERT INTO T (Kod) VALUES (?)" << QVariantList{""} << nr::PustyTekst;
        // This row and the next two use the first values outside the range: 32767 and -32768 are
        // the ends of a 16-bit integer and 255 is the largest byte. The accepted upper ends are
        // stored in valuesWithinLimitsAreStored.
        QTest::newRow("integer above 16 bits") << "INSERT INTO T (Ile) VALUES (?)" << QVariantList{32768} << nr::PrzepelnieniePola;
        QTest::newRow("integer below 16 bits") << "INSERT INTO T (Ile) VALUES (?)" << QVariantList{-32769} << nr::PrzepelnieniePola;
        QTest::newRow("byte") << "INSERT INTO T (Bajt) VALUES (?)" << QVariantList{256} << nr::PrzepelnieniePola;
        QTest::newRow("text into integer") << "INSERT INTO T (Ile) VALUES (?)" << QVariantList{"abc"} << nr::KonwersjaTypu;
        // A missing name in the column list of an INSERT has a number of its own, unlike a missing
        // column in a SELECT, so callers can tell the two apart.
        QTest::newRow("insert into missing field") << "INSERT INTO T (Brak) VALUES (1)" << QVariantList{} << nr::BrakElementu;
        QTest::newRow("syntax") << "SELEKT 1" << QVariantList{} << nr::Skladnia;
    }
    // Every data row gets a new database, so a statement accepted by mistake cannot affect the
    // next row.
    void errorsMapToTheProgramsNumbers() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(int, numer);
        Database d = fresh();
        QCOMPARE(errorOf([&] { d.exec(sql, params); }), numer);
    }

    void valuesWithinLimitsAreStored() {
        Database d = fresh();
        // The numbers are the largest each column accepts, so the limits are inclusive. "Łódź" is
        // 4 characters but 7 bytes in UTF-8 and still fits in 5, which shows that lengths are
        // counted in characters.
        d.exec("INSERT INTO T (Nazwa, Kod, Ile, Bajt, Duzo, Data) VALUES (?,?,?,?,?,?)",
               {QStringLiteral("Łódź"), "1", 32767, 255, 2147483647LL, QDate(2024, 2, 29)});
        d.exec("INSERT INTO T (Ile) VALUES (?)", {"12"});  // a number typed as text is converted
        // Descending order puts the row with 32767 at index 0 and the converted 12 at index 1; the
        // checks below depend on that.
        auto rows = d.select("SELECT * FROM T ORDER BY Ile DESC");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].text("Nazwa"), QStringLiteral("Łódź"));
        QCOMPARE(rows[0]["Ile"].toInt(), 32767);
        QCOMPARE(rows[0]["Data"].toDate(), QDate(2024, 2, 29));
        QCOMPARE(rows[1]["Ile"].toInt(), 12);
        // Nazwa was not given in the second INSERT, and text() turns the missing value into an
        // empty string. Asking for a column that the row does not have is an error instead.
        QCOMPARE(rows[1].text("Nazwa"), QString());
        QCOMPARE(errorOf([&] { rows[0].value("Brak"); }), nr::BrakElementu);
    }

    // insert() returns the identity of the new row and update() takes it back, returning how many
    // rows it changed. A missing row is therefore a 0 to be checked by the caller, while a value
    // that does not fit is a thrown error.
    void insertAndUpdateAddressRowsByIdentity() {
        Database d = fresh();
        const qint64 a = d.insert("T", {{"Nazwa", "a"}, {"Kod", "x"}});
        const qint64 b = d.insert("T", {{"Nazwa", "b"}, {"Kod", "y"}});
        QVERIFY(a != b);
        QCOMPARE(d.update("T", b, {{"Nazwa", "O'B"}, {"Ile", 7}}), 1);
        // The identity column is named through d.id() and not written out, so the text suits the
        // engine in use. The %1 stays open for the field to be read.
        const QString poId = "SELECT %1 FROM T WHERE " + d.id() + " = ?";
        QCOMPARE(d.scalar(poId.arg("Nazwa"), {a}).toString(), QStringLiteral("a"));
        QCOMPARE(d.scalar(poId.arg("Nazwa"), {b}).toString(), QStringLiteral("O'B"));
        QCOMPARE(d.scalar(poId.arg("Ile"), {b}).toInt(), 7);
        QCOMPARE(d.update("T", b + 100, {{"Nazwa", "z"}}), 0);  // a row that is gone
        QCOMPARE(errorOf([&] { d.update("T", a, {{"Kod", "toolong"}}); }), nr::ZaDlugi);
    }

    // Many rows in one step keep their order and values, rows of other columns included;
    // a failing row leaves none of them written.
    void manyRowsAreInsertedInOrderAllOrNothing() {
        Database d = fresh();
        QList<QVariantMap> wiersze;
        for (int i = 0; i < 450; ++i) wiersze.append({{"Ile", i}, {"Kod", "x"}});
        // Placed at index 3, this row pushes the numbered ones back: Ile 2 stays at index 2, Ile 3
        // moves to 5 once the next row is in as well, and Ile 449 ends at 451. Its columns differ
        // from its neighbours', so the rows cannot all share one column list.
        wiersze.insert(3, {{"Nazwa", "O'B"}, {"Data", QDate(2024, 2, 29)}, {"Uwagi", QVariant()}});
        // A map without values is still a row: it must be written with its fields null and keep
        // its place, making 450 + 2 = 452.
        wiersze.insert(4, {});
        d.insertAll("T", wiersze);
        const auto rows = d.select("SELECT Nazwa, Ile, Data, Uwagi FROM T ORDER BY " + d.id());
        QCOMPARE(rows.size(), 452);
        QCOMPARE(rows[2].value("Ile").toInt(), 2);
        QCOMPARE(rows[3].text("Nazwa"), QStringLiteral("O'B"));
        QCOMPARE(rows[3]["Data"].toDate(), QDate(2024, 2, 29));
        QVERIFY(rows[3]["Uwagi"].isNull());
        QVERIFY(rows[4]["Ile"].isNull());
        QCOMPARE(rows[5].value("Ile").toInt(), 3);
        QCOMPARE(rows[451].value("Ile").toInt(), 449);

        // An empty list is accepted and writes nothing; the final count would show a stray row.
        d.insertAll("T", QList<QVariantMap>{});
        // The first row is good and the second too long for Nazwa, so the count staying at 452
        // proves that the good row was taken back too. The call after it gives one value for two
        // columns and must fail as well.
        const QList<QVariantList> zle{{"a", 1}, {"zadługie", 2}};
        QCOMPARE(errorOf([&] { d.insertAll("T", {"Nazwa", "Ile"}, zle); }), nr::ZaDlugi);
        QCOMPARE(errorOf([&] { d.insertAll("T", {"Nazwa", "Ile"}, {{"a"}}); }), nr::Inny);
        QCOMPARE(d.scalar("SELECT count(*) FROM T").toInt(), 452);
    }

    void textComparesWithoutCaseWithPolishLetters() {
        Database d = fresh();
        for (QString n : {"Łódź", "lodz", "ŻAK", "źle", "zero", "ala", "Ąb", "B"})
            d.exec("INSERT INTO T (Nazwa, Kod) VALUES (?, 'x')", {n});
        // Letter case is ignored but the Polish marks are not: "ŁÓDŹ" finds "Łódź" and not "lodz",
        // while "LODZ" finds "lodz" and not "Łódź", so both counts are 1.
        QCOMPARE(d.scalar("SELECT count(*) FROM T WHERE Nazwa = ?", {"ŁÓDŹ"}).toInt(), 1);
        QCOMPARE(d.scalar("SELECT count(*) FROM T WHERE Nazwa = ?", {"żak"}).toInt(), 1);
        QCOMPARE(d.scalar("SELECT count(*) FROM T WHERE Nazwa = ?", {"LODZ"}).toInt(), 1);
        QStringList order;
        for (const Row& r : d.select("SELECT Nazwa FROM T ORDER BY Nazwa")) order << r.text("Nazwa");
        // A letter with a mark is a letter of its own, placed after the plain one. "Ąb" follows
        // "ala" although b comes before l, which would not happen if ą counted as a; likewise z, ź
        // and ż keep "ŻAK" behind "źle".
        QCOMPARE(order, (QStringList{"ala", "Ąb", "B", "lodz", "Łódź", "zero", "źle", "ŻAK"}));
        QCOMPARE(d.scalar("SELECT upper(?)", {"żółć"}).toString(), QStringLiteral("ŻÓŁĆ"));
    }

    // Plain ASCII values are compared byte by byte; the result must be the one the full
    // comparison gives, also where a Polish letter follows an equal ASCII beginning.
    void asciiComparisonAgreesWithTheFullOne_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The pairs cover equal text in another case, one text beginning the other, an empty text,
        // and Polish letters at the start and at the end. The signs matter too: "_" lies between
        // "Z" and "z" in ASCII, so its order against a letter depends on whether letters are
        // folded to upper or lower case.
        for (auto [a, b] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"PL123", "pl123"}, {"PL123", "PL124"}, {"PL12", "PL123"}, {"abc_", "ABCa"}, {"Z", "_"},
                 {"", "a"}, {"AbĄ", "abA"}, {"abĄ", "ABB"}, {"abŻ", "ABź"}, {"abc", "abcŁ"}, {"ŁA", "LZ"},
                 {"x1", "X1"}, {"ko@", "KO["}})
            QTest::newRow(qPrintable(QStringLiteral("%1 / %2").arg(QString::fromUtf8(a), QString::fromUtf8(b))))
                << QString::fromUtf8(a) << QString::fromUtf8(b);
    }
    void asciiComparisonAgreesWithTheFullOne() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        if (test::naSerwerze()) QSKIP("the workstation engine's comparison; the server compares by its own collation");
        Database d = fresh();
        d.exec("INSERT INTO T (Nazwa, Kod) VALUES (?, 'x')", {a});
        // comparePolish is called directly as the yardstick, with only its sign used. With a
        // stored and b as the parameter, a negative result expects the counts 1 and 0, zero
        // expects 0 and 1, and a positive one expects 0 and 0.
        const int oczekiwany = comparePolish(a, b);
        const int mniejszy = d.scalar("SELECT count(*) FROM T WHERE Nazwa < ?", {b}).toInt();
        const int rowny = d.scalar("SELECT count(*) FROM T WHERE Nazwa = ?", {b}).toInt();
        QCOMPARE(mniejszy, oczekiwany < 0 ? 1 : 0);
        QCOMPARE(rowny, oczekiwany == 0 ? 1 : 0);
    }

    // The rows of a statement share their column names; a name is found whatever its
    // letter case, the first column of that name winning, as before.
    void rowsFindTheirColumns() {
        Database d = fresh();
        d.exec("INSERT INTO T (Nazwa, Kod, Ile) VALUES ('a', 'x', 1)");
        d.exec("INSERT INTO T (Nazwa, Kod, Ile) VALUES ('b', 'y', 2)");
        // The alias gives two columns the same name apart from letter case. A lookup by name
        // reaches the first of them, so the value of Kod can be read by its position alone, as
        // value(1) does below.
        const auto rows = d.select("SELECT Nazwa, Kod AS nazwa, Ile FROM T ORDER BY Ile");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value("NAZWA").toString(), QStringLiteral("a"));
        QCOMPARE(rows[1].value("nazwa").toString(), QStringLiteral("b"));
        QCOMPARE(rows[1].value("ile").toInt(), 2);
        QCOMPARE(rows[1].value(1).toString(), QStringLiteral("y"));
        // A position outside the row gives an empty value, whereas an unknown name throws, as
        // checked further down; has() answers without throwing.
        QCOMPARE(rows[0].value(7), QVariant());
        QVERIFY(rows[0].has("iLE"));
        QVERIFY(!rows[0].has("Brak"));
        QCOMPARE(rows[0].count(), 3);
        // (the server gives names in lower case)
        QCOMPARE(rows[1].record().fieldName(0).toLower(), QStringLiteral("nazwa"));
        QCOMPARE(rows[1].record().value("Ile").toInt(), 2);
        QCOMPARE(errorOf([&] { rows[1].value("Brak"); }), nr::BrakElementu);
        // first() gives an empty result when no row matches, so it has to be tested before it is
        // dereferenced.
        const auto jeden = d.first("SELECT Kod FROM T WHERE Ile = ?", {2});
        QVERIFY(jeden);
        QCOMPARE(jeden->text("kod"), QStringLiteral("y"));
        QVERIFY(!d.first("SELECT Kod FROM T WHERE Ile = ?", {3}));
    }

    void apostrophesAreJustValues() {
        Database d = fresh();
        d.exec("INSERT INTO T (Nazwa, Kod) VALUES (?, 'x')", {"O'Br"});
        QCOMPARE(d.scalar("SELECT count(*) FROM T WHERE Nazwa = ?", {"o'br"}).toInt(), 1);
        // Pasted into the statement, this value would close the quotes and make the condition true
        // for the stored row, counting 1. Sent as a parameter it is plain text that equals no
        // name, hence 0.
        QCOMPARE(d.scalar("SELECT count(*) FROM T WHERE Nazwa = ?", {"' OR '1'='1"}).toInt(), 0);
    }

    void transactionIsAllOrNothing() {
        Database d = fresh();
        d.exec("INSERT INTO T (Nazwa, Kod) VALUES ('a','x')");
        // The last INSERT is too long for Nazwa, and its error leaves through the outer
        // transaction. That must undo the UPDATE, the added column and also the row of the nested
        // transaction, although the nested one had ended well. The three checks after it look at
        // each of these in turn.
        QCOMPARE(errorOf([&] {
                     d.transaction([&] {
                         d.exec("UPDATE T SET Nazwa = 'b'");
                         d.addColumn("T", {"Extra", Typ::Long});
                         d.transaction([&] { d.exec("INSERT INTO T (Nazwa, Kod) VALUES ('c','x')"); });
                         d.exec("INSERT INTO T (Nazwa) VALUES ('zadługie')");
                     });
                 }),
                 nr::ZaDlugi);
        QCOMPARE(d.scalar("SELECT Nazwa FROM T").toString(), QStringLiteral("a"));
        QCOMPARE(d.scalar("SELECT count(*) FROM T").toInt(), 1);
        QVERIFY(!d.column("T", "Extra"));
        // A new transaction must work after the failed one, which shows that no open transaction
        // was left behind.
        d.transaction([&] { d.exec("UPDATE T SET Nazwa = 'b'"); });
        QCOMPARE(d.scalar("SELECT Nazwa FROM T").toString(), QStringLiteral("b"));
    }

    // What waits for the commit runs once the outermost transaction committed, never when
    // it, or the nested one it was given in, was rolled back; outside a transaction at once.
    void whatWaitsForTheCommitRunsOnlyOnceCommitted() {
        Database d = fresh();
        QStringList uruchomione;
        // Makes a callback that notes its label when it runs. The label is captured by copy
        // because the callback may run long after po has returned; the list is captured by
        // reference and outlives the callbacks.
        const auto po = [&](const char* co) { return [&uruchomione, co] { uruchomione << QString::fromLatin1(co); }; };
        d.poZatwierdzeniuTransakcji(po("poza"));
        QCOMPARE(uruchomione, QStringList{"poza"});
        uruchomione.clear();
        d.transaction([&] {
            d.exec("INSERT INTO T (Nazwa, Kod) VALUES ('a','x')");
            d.poZatwierdzeniuTransakcji(po("zewnetrzna"));
            // The error is caught inside the outer transaction, which therefore goes on and
            // commits. What was given in the nested one has to be dropped with it, so "wycofana"
            // must not turn up in the list.
            try {
                d.transaction([&] {
                    d.poZatwierdzeniuTransakcji(po("wycofana"));
                    throw Blad(nr::Inny, QStringLiteral("krok"));
                });
            } catch (const Blad&) {
            }
            d.transaction([&] { d.poZatwierdzeniuTransakcji(po("zagniezdzona")); });
            QVERIFY(uruchomione.isEmpty());
        });
        // The callbacks run in the order they were given, and the one from the nested transaction
        // waited for the outer commit, as the check inside the transaction shows.
        QCOMPARE(uruchomione, (QStringList{"zewnetrzna", "zagniezdzona"}));
        uruchomione.clear();
        QCOMPARE(errorOf([&] {
                     d.transaction([&] {
                         d.poZatwierdzeniuTransakcji(po("cofnieta"));
                         d.exec("INSERT INTO T (Nazwa) VALUES ('zadługie')");
                     });
                 }),
                 nr::ZaDlugi);
        // An empty transaction that commits would run a callback left over from the one rolled
        // back before it. The list staying empty shows that "cofnieta" was discarded and not
        // merely postponed.
        d.transaction([] {});
        QVERIFY(uruchomione.isEmpty());
    }

    void schemaChangesKeepValues() {
        Database d = fresh();
        d.exec("INSERT INTO T (Nazwa, Kod) VALUES ('a','x')");
        QCOMPARE(errorOf([&] { d.addColumn("T", {"Nazwa", Typ::Text, 5}); }), nr::PoleDwaRazy);
        QCOMPARE(errorOf([&] { d.addColumn("Brak", {"X", Typ::Text, 5}); }), nr::BrakTabeli);
        // Dropping a missing column has a number of its own, different from the one a query gets
        // for a missing column.
        QCOMPARE(errorOf([&] { d.dropColumn("T", "Brak"); }), nr::BrakKolumnySchematu);
        QCOMPARE(errorOf([&] { d.createTable({"T", {{"A", Typ::Long}}}); }), nr::TabelaIstnieje);
        // The rename has to carry over the length, the refusal of empty text and the stored value.
        // The UPDATE at the end proves that the limit of 3 is still enforced under the new name
        // and not just listed.
        d.renameColumn("T", "Kod", "Kod2");
        QCOMPARE(*d.column("T", "Kod2"), (Column{"Kod2", Typ::Text, 3, false}));
        d.dropColumn("T", "Uwagi");
        QVERIFY(!d.column("T", "Uwagi"));
        QCOMPARE(d.scalar("SELECT Kod2 FROM T").toString(), QStringLiteral("x"));
        QCOMPARE(errorOf([&] { d.exec("UPDATE T SET Kod2 = 'toolong'"); }), nr::ZaDlugi);
    }

    // A write waits for another workstation's write and gives up after the timeout; the
    // act given up so sends nothing more to a file (the other's commit neither, here in the
    // same process), and the clerk's next step writes.
    void aWriteWaitsForAnotherWritersTransaction() {
        Database a = fresh();
        // The 100 ms stand only while b is opened, and 3000 ms are put back straight after it. The
        // case thus waits briefly for the expected refusal, and databases opened later get the
        // usual timeout.
        Database::setBusyTimeoutMs(100);
        Database b = Database::open(a.path());
        Database::setBusyTimeoutMs(3000);
        a.transaction([&] {
            a.exec("INSERT INTO T (Nazwa, Kod) VALUES ('a','x')");
            QCOMPARE(errorOf([&] { b.transaction([&] { b.exec("INSERT INTO T (Nazwa, Kod) VALUES ('b','x')"); }); }),
                     nr::Zablokowany);
            // Once b has given up, even the database that holds the lock is refused on a file,
            // because the rest of the current act is stopped for the whole process. The server has
            // no such stop.
            if (!test::naSerwerze()) QCOMPARE(errorOf([&] { a.scalar("SELECT count(*) FROM T"); }), nr::Zablokowany);
            // Letting the event loop run ends the act that was given up. Without this step the
            // commit of a, which follows when the lambda returns, would be refused as well.
            QTest::qWait(0);  // the clerk's next step
        });
        // The same write that was refused now goes through, so the count is 2: one row from a and
        // one from the repeated attempt of b.
        b.transaction([&] { b.exec("INSERT INTO T (Nazwa, Kod) VALUES ('b','x')"); });
        QCOMPARE(b.select("SELECT * FROM T").size(), 2);
    }

    void lockedFileIsReported() {
        if (test::naSerwerze()) QSKIP("the server lets readers read while another writes");
        Database a = fresh();
        Database::setBusyTimeoutMs(100);
        Database b = Database::open(a.path());
        Database::setBusyTimeoutMs(3000);
        // The lock is taken by a plain statement because an exclusive one also keeps readers out,
        // and here the refused step of b is a read. The COMMIT below has to be sent by hand for
        // the same reason.
        a.exec("BEGIN EXCLUSIVE");
        a.exec("INSERT INTO T (Nazwa, Kod) VALUES ('a','x')");
        QCOMPARE(errorOf([&] { b.select("SELECT * FROM T"); }), nr::Zablokowany);
        // As in the case before, the event loop has to run once before a may send its COMMIT.
        QTest::qWait(0);  // the clerk's next step
        a.exec("COMMIT");
        QCOMPARE(b.select("SELECT * FROM T").size(), 1);
    }

    // Inside a transaction a failed statement leaves the statements before it standing,
    // so a caller that catches the failure can go on.
    void aFailedStatementInsideATransactionSpoilsNothingElse() {
        Database d = fresh();
        d.transaction([&] {
            d.exec("INSERT INTO T (Nazwa, Kod) VALUES ('a','x')");
            // PostgreSQL by itself refuses every further statement in a transaction after an
            // error, until a rollback. The INSERT after this line succeeds only if the failed
            // statement was undone on its own; the count of 2 at the end confirms both rows.
            QCOMPARE(errorOf([&] { d.exec("SELECT Brak FROM T"); }), nr::BrakKolumny);
            d.exec("INSERT INTO T (Nazwa, Kod) VALUES ('b','x')");
        });
        QCOMPARE(d.scalar("SELECT count(*) FROM T").toInt(), 2);
    }

    // Inside a transaction one statement text runs many times with new values: each run
    // reads its own values, a failure of one run spoils neither the later runs nor the
    // file, and once the transaction is over the table can be changed and dropped.
    void aStatementRunAgainInsideATransactionTakesItsNewValues() {
        Database d = fresh();
        // Both texts are kept in variables so that every run sends exactly the same statement and
        // only the values differ.
        const QString wstaw = QStringLiteral("INSERT INTO T (Nazwa, Kod, Ile) VALUES (?, ?, ?)");
        const QString szukaj = QStringLiteral("SELECT Ile FROM T WHERE Nazwa = ?");
        d.transaction([&] {
            for (int i = 0; i < 50; ++i) d.exec(wstaw, {QStringLiteral("n%1").arg(i), QStringLiteral("x"), i});
            // Looks up every seventh row, from 0 to 49, in capitals: "N7" must find "n7" and give
            // 7. A run that kept the values of an earlier one would return the wrong number.
            for (int i = 0; i < 50; i += 7) QCOMPARE(d.scalar(szukaj, {QStringLiteral("N%1").arg(i)}).toInt(), i);
            QVERIFY(!d.first(szukaj, {QStringLiteral("brak")}));
            // A row refused by a check, then the same statement with good values.
            QCOMPARE(errorOf([&] { d.exec(wstaw, {QStringLiteral("zadługie"), QStringLiteral("x"), 1}); }), nr::ZaDlugi);
            d.exec(wstaw, {QStringLiteral("ok"), QStringLiteral("x"), 99});
            // Another number of values is an error, not a run with the earlier ones.
            QVERIFY(errorOf([&] { d.exec(wstaw, {QStringLiteral("zle"), QStringLiteral("x")}); }) != 0);
            // A nested transaction, kept and then undone, around the same statements.
            d.transaction([&] { d.exec(wstaw, {QStringLiteral("w1"), QStringLiteral("x"), 1}); });
            QVERIFY(errorOf([&] {
                        d.transaction([&] {
                            d.exec(wstaw, {QStringLiteral("w2"), QStringLiteral("x"), 2});
                            throw Blad(nr::Inny, QStringLiteral("stop"));
                        });
                    }) == nr::Inny);
            // The table changed inside the transaction: the statements see its new form.
            d.addColumn("T", {"Extra", Typ::Long});
            // The INSERT text was used before the column was added and must still work after it.
            // SELECT * then has to show as many columns as the table now has, ten with Extra.
            d.exec(wstaw, {QStringLiteral("po"), QStringLiteral("x"), 5});
            QCOMPARE(d.select(QStringLiteral("SELECT * FROM T WHERE Nazwa = ?"), {QStringLiteral("po")}).value(0).count(),
                     d.columns("T").size());
        });
        // The sum is 50 rows from the loop plus "ok", "w1" and "po". The refused row, the one with
        // too few values and "w2" from the undone nested transaction must not be counted.
        QCOMPARE(d.scalar("SELECT count(*) FROM T").toInt(), 53);
        QCOMPARE(d.scalar(szukaj, {QStringLiteral("ok")}).toInt(), 99);
        QVERIFY(!d.first(szukaj, {QStringLiteral("w2")}));
        // Changing and dropping the table fails on some engines while a statement on it is still
        // open, so these two calls show that none was kept past the transaction.
        d.dropColumn("T", "Extra");
        d.dropTable("T");
        QVERIFY(!d.hasTable("T"));
    }

    void identityIsSelectedByNameAndNeverListedByStar() {
        Database d = fresh();
        d.insert("T", {{"Nazwa", "a"}, {"Kod", "x"}});
        const qint64 b = d.insert("T", {{"Nazwa", "b"}, {"Kod", "y"}});
        // idSelect() is for the list of columns and makes the identity readable under the name
        // Wiersz; id() is for conditions and ordering. The star does not bring the identity, so
        // code that needs it has to ask for it. "B" finds "b" because letter case is ignored.
        const auto r = d.first("SELECT " + d.idSelect() + ", * FROM T WHERE Nazwa = ?", {"B"});
        QVERIFY(r);
        QCOMPARE(r->value(Wiersz).toLongLong(), b);
        QCOMPARE(r->count(), 10);  // the identity and the nine declared columns
        QCOMPARE(d.select("SELECT * FROM T").first().count(), 9);
        QStringList kolejnosc;
        for (const Row& w : d.select("SELECT Nazwa FROM T ORDER BY " + d.id() + " DESC")) kolejnosc << w.text("Nazwa");
        QCOMPARE(kolejnosc, (QStringList{"b", "a"}));
    }

    void textSearchesTakeTheValueLiterally_data() {
        QTest::addColumn<QString>("szukany");
        QTest::addColumn<QStringList>("zawiera");
        QTest::addColumn<QStringList>("zaczyna");
        QTest::newRow("letter case") << "ŁÓ" << QStringList{"Łódź"} << QStringList{"Łódź"};
        QTest::newRow("middle") << "ód" << QStringList{"Łódź"} << QStringList{};
        // As a pattern, "%" would match all five names and "_" likewise, since none is empty. The
        // expected lists hold only the name that really contains the sign, so the search has to
        // escape both.
        QTest::newRow("percent") << "%" << QStringList{"50%"} << QStringList{};
        QTest::newRow("underscore") << "_" << QStringList{"a_b"} << QStringList{};
        // These are wildcards in other pattern languages; no stored name contains them, so both
        // lists are empty.
        QTest::newRow("star and question") << "*?" << QStringList{} << QStringList{};
        QTest::newRow("apostrophe") << "'" << QStringList{"O'B"} << QStringList{};
    }
    void textSearchesTakeTheValueLiterally() {
        QFETCH(QString, szukany);
        QFETCH(QStringList, zawiera);
        QFETCH(QStringList, zaczyna);
        Database d = fresh();
        for (QString n : {"Łódź", "50%", "a_b", "O'B", "ab"}) d.exec("INSERT INTO T (Nazwa, Kod) VALUES (?, 'x')", {n});
        // The condition built by containsText or startsWithText holds one placeholder, and the
        // searched text is bound to it unchanged. The caller must not add wildcards or escape
        // anything itself. Sorting by name makes the result comparable with a list.
        auto znajdz = [&](const QString& warunek) {
            QStringList r;
            for (const Row& w : d.select("SELECT Nazwa FROM T WHERE " + warunek + " ORDER BY Nazwa", {szukany}))
                r << w.text("Nazwa");
            return r;
        };
        QCOMPARE(znajdz(d.containsText("Nazwa")), zawiera);
        QCOMPARE(znajdz(d.startsWithText("Nazwa")), zaczyna);
    }

    void valuesKeepTheirKindsThroughTheEngine() {
        Database d = fresh();
        const QDateTime chwila(QDate(2024, 3, 31), QTime(23, 30, 5));
        d.exec("INSERT INTO T (Uwagi, Kod, Tak, Data, Kwota) VALUES (?, ?, ?, ?, ?)",
               {"ja? 'nie'", "?", true, chwila, 3.25});
        // The statement holds three question marks but takes two values: the one inside quotes is
        // text and must not be counted as a placeholder. The same holds for the "?" and quotes
        // inside the values stored above. The flag stored as true is found with 1 and read back as
        // 1.
        const auto r = d.first("SELECT * FROM T WHERE Tak = ? AND Data = ? AND Kod = '?'", {1, chwila});
        QVERIFY(r);
        QCOMPARE(r->text("Uwagi"), QStringLiteral("ja? 'nie'"));
        QCOMPARE(r->value("Tak").toInt(), 1);
        QCOMPARE(r->value("Data").toDateTime(), chwila);
        // 3.25 has an exact binary form, so storing it in single precision loses nothing and
        // equality can be demanded.
        QCOMPARE(r->value("Kwota").toDouble(), 3.25);
        // A date without a time stands for its midnight. The moment 23:30:05 on 31 March therefore
        // lies in the half-open range up to 1 April, while a condition "<= 31 March" would miss
        // it.
        QCOMPARE(d.scalar("SELECT count(*) FROM T WHERE Data >= ? AND Data < ?", {QDate(2024, 3, 31), QDate(2024, 4, 1)}).toInt(), 1);
        // A number that was not given stays null and does not become 0.
        QVERIFY(d.scalar("SELECT Ile FROM T").isNull());
    }

    void creationWithItsTablesIsOneStep() {
        const QString p = path("calosc.mdb");
        // The error comes after table A has been created, so the whole database has to disappear
        // and not only the unfinished step. The second createWith on the same path would be
        // refused if anything were left.
        QCOMPARE(errorOf([&] {
                     Database::createWith(p, [](const Database& b) {
                         b.createTable({"A", {{"X", Typ::Long}}});
                         throw Blad(nr::Inny, "przerwane");
                     });
                 }),
                 nr::Inny);
        QVERIFY(!Database::exists(p));
        Database d = Database::createWith(p, [](const Database& b) {
            b.createTable({"A", {{"X", Typ::Long}}});
            b.exec("INSERT INTO A (X) VALUES (1)");
        });
        QVERIFY(Database::exists(p));
        QCOMPARE(d.scalar("SELECT X FROM A").toInt(), 1);
        // The name is taken by now, and that is reported even though no function for the tables
        // was given.
        QCOMPARE(errorOf([&] { Database::createWith(p, {}); }), 3204);
        d.close();
        Database::remove(p);
        QVERIFY(!Database::exists(p));
    }

    void compactCopiesEverything() {
        if (test::naSerwerze()) QSKIP("the server compacts its own databases");
        Database d = fresh();
        d.exec("INSERT INTO T (Nazwa, Kod) VALUES ('a','x')");
        // The copy is opened as a database of its own, and both its rows and its columns are
        // checked.
        d.compactInto(path("kopia.mdb"));
        Database k = Database::open(path("kopia.mdb"));
        QCOMPARE(k.scalar("SELECT count(*) FROM T").toInt(), 1);
        QCOMPARE(k.columns("T").size(), 9);
    }
};
TAVREL_TEST(DatabaseTest)

// How the link to the server is opened: encrypted over the network unless the settings say
// otherwise, a local socket as it is.
class ServerLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void connectionOptionsCarryTheSslmode_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("sslmode");
        QTest::addColumn<QString>("sslrootcert");
        QTest::addColumn<QString>("opcje");  // empty: refused
        // An empty mode in the data means that the field of Serwer is left at its default, which
        // has to lead to sslmode=require. The keepalive and timeout options go with every network
        // host.
        QTest::newRow("default: required") << "serwer.piw.local" << "" << "" << "connect_timeout=10;keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000;sslmode=require";
        QTest::newRow("verify-full with the authority")
            << "10.0.0.5" << "verify-full" << "/etc/tavrel/ca.crt"
            << "connect_timeout=10;keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000;sslmode=verify-full;sslrootcert='/etc/tavrel/ca.crt'";
        // The mode is trimmed and put in lower case: "Verify-CA " becomes verify-ca. The path is
        // o'k\.crt once the C++ escapes are read; inside the single quotes the apostrophe and the
        // backslash each get a backslash in front, while the blank stays as it is.
        QTest::newRow("blank and quote in the path")
            << "serwer" << "Verify-CA " << "/home/a b/o'k\\.crt"
            << "connect_timeout=10;keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000;sslmode=verify-ca;sslrootcert='/home/a b/o\\'k\\\\.crt'";
        // "localhost" is a network host like the others and keeps the keepalive options; a host
        // that begins with a slash or is empty means a socket. The rows after this one expect
        // neither sslmode nor keepalives there, even with verify-full set.
        QTest::newRow("disabled on purpose") << "localhost" << "disable" << "" << "connect_timeout=10;keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000;sslmode=disable";
        QTest::newRow("socket folder") << "/run/postgresql" << "verify-full" << "/etc/ca.crt" << "connect_timeout=10";
        QTest::newRow("no host: the default socket") << "" << "verify-full" << "" << "connect_timeout=10";
        QTest::newRow("unknown mode") << "serwer" << "yes" << "" << "";
        // A mode has to match one of the known words as a whole; one that merely begins with
        // "require" is refused, not cut short.
        QTest::newRow("mode with another option") << "serwer" << "require sslrootcert=/x" << "" << "";
        // A semicolon separates options in the resulting string, so this path would be read as a
        // path and a second sslmode. It is refused instead of being quoted.
        QTest::newRow("path with a separator") << "serwer" << "verify-full" << "/a;sslmode=disable" << "";
    }
    void connectionOptionsCarryTheSslmode() {
        QFETCH(QString, host);
        QFETCH(QString, sslmode);
        QFETCH(QString, sslrootcert);
        QFETCH(QString, opcje);
        Serwer s;
        s.host = host;
        // Assigning the empty text would replace the default and test something else.
        if (!sslmode.isEmpty()) s.sslmode = sslmode;
        s.sslrootcert = sslrootcert;
        if (opcje.isEmpty()) {
            try {
                opcjePolaczenia(s);
                QFAIL("accepted");
            } catch (const Blad& b) {
                // The message has to name the setting to be mended. In the data a refused mode is
                // "yes" or contains a blank, and the remaining refusal is due to the path, so the
                // mode alone tells which name to expect.
                QVERIFY2(b.opis.contains(sslmode.contains(' ') || sslmode == "yes" ? "baza/sslmode" : "baza/sslrootcert"),
                         qPrintable(b.opis));
            }
            return;
        }
        // the link's name last, whatever the host
        QCOMPARE(opcjePolaczenia(s), opcje + QStringLiteral(";application_name='%1'").arg(nazwaLaczy()));
    }

    // The settings and, winning over them, the variables.
    void settingsAndVariablesChooseTheSslmode() {
        test::bezSerwera([] {
            QSettings ust(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
            ust.setValue("baza/silnik", "postgresql");
            ust.setValue("baza/host", "serwer.piw.local");
            // Writes the values out before wczytajUstawieniaSerwera() is called; the later changes
            // need the same step.
            ust.sync();
            // Runs also when a failed check returns early, since settings, variables or a chosen
            // server left behind would change the cases that follow.
            const auto koniec = qScopeGuard([] {
                QSettings u(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
                u.remove("baza");
                for (const char* z : {"TAVREL_DB_SSLMODE", "TAVREL_DB_SSLROOTCERT"}) qunsetenv(z);
                ustawSerwer(std::nullopt);
            });
            wczytajUstawieniaSerwera();
            QCOMPARE(serwer()->sslmode, QStringLiteral("require"));
            QCOMPARE(serwer()->sslrootcert, QString());
            ust.setValue("baza/sslmode", "verify-full");
            ust.setValue("baza/sslrootcert", "/etc/tavrel/ca.crt");
            ust.sync();
            wczytajUstawieniaSerwera();
            const QString nazwa = QStringLiteral(";application_name='%1'").arg(nazwaLaczy());
            QCOMPARE(opcjePolaczenia(*serwer()), QStringLiteral("connect_timeout=10;keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000;sslmode=verify-full;sslrootcert='/etc/tavrel/ca.crt'") + nazwa);
            // The settings still say verify-full and another path, so seeing verify-ca and
            // /tmp/ca.crt proves that the variables win and not that the settings were absent.
            qputenv("TAVREL_DB_SSLMODE", "verify-ca");
            qputenv("TAVREL_DB_SSLROOTCERT", "/tmp/ca.crt");
            wczytajUstawieniaSerwera();
            QCOMPARE(opcjePolaczenia(*serwer()), QStringLiteral("connect_timeout=10;keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=10000;sslmode=verify-ca;sslrootcert='/tmp/ca.crt'") + nazwa);
        });
    }

    // The wait behind another's lock as an administrator writes it, in the settings or the
    // variable: a number by the one reader ("1,5" and "1.5" alike, blanks around it); a value
    // it does not take keeps the 30 s and every database opened is refused, the box naming
    // where it was written and what is allowed, until the settings are read again.
    void theWaitSettingIsATypedNumberOrRefused_data() {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<bool>("zmienna");
        QTest::addColumn<int>("ms");  // -1: refused
        QTest::newRow("a comma") << "1,5" << false << 1500;
        QTest::newRow("a point") << "1.5" << false << 1500;
        // The value is in seconds and the result in milliseconds, so 45 gives 45000. This row goes
        // through the variable, as does the flag's true in the rows below.
        QTest::newRow("the variable, blanks around") << " 45 " << true << 45000;
        QTest::newRow("a quarter") << "0,25" << false << 250;
        // An empty value counts as not set and gives the default of 30 s without an error.
        QTest::newRow("none") << "" << false << 30000;
        QTest::newRow("letters") << "pół minuty" << false << -1;
        QTest::newRow("zero") << "0" << false << -1;
        QTest::newRow("below zero") << "-2" << true << -1;
        QTest::newRow("an exponent") << "1e3" << false << -1;
        QTest::newRow("a plus") << "+5" << false << -1;
        // A plain number in the right form, refused for its size alone, so the wait has an upper
        // limit as well as having to be above zero.
        QTest::newRow("an hour") << "3600" << false << -1;
        QTest::newRow("infinity") << "inf" << true << -1;
        QTest::newRow("a unit after it") << "1,5 s" << false << -1;
    }
    void theWaitSettingIsATypedNumberOrRefused() {
        QFETCH(QString, wartosc);
        QFETCH(bool, zmienna);
        QFETCH(int, ms);
        const int bylo = czekanieMs();
        QTemporaryDir d;
        test::bezSerwera([&] {
            // Reading the settings sets the wait anew, so the earlier value is put back after that
            // call; the other way round it would be lost.
            const auto koniec = qScopeGuard([&] {
                QSettings u(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
                u.remove("baza");
                u.sync();
                qunsetenv("TAVREL_DB_WAIT");
                wczytajUstawieniaSerwera();
                ustawCzekanieMs(bylo);
            });
            if (zmienna) {
                qputenv("TAVREL_DB_WAIT", wartosc.toUtf8());
            } else {
                QSettings ust(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
                ust.setValue("baza/czekanie", wartosc);
                ust.sync();
            }
            wczytajUstawieniaSerwera();
            // A refused value leaves the default in force, and the refusal itself shows only when
            // a database is opened.
            QCOMPARE(czekanieMs(), ms < 0 ? 30000 : ms);
            const QString plik = d.filePath(QStringLiteral("Czekanie.mdb"));
            if (ms >= 0) {
                QCOMPARE(Database::create(plik).scalar("SELECT 1").toInt(), 1);
                return;
            }
            // All four ways of opening have to refuse. The file does not exist, yet open() must
            // report the setting and not a missing file, so the setting is checked before the path
            // is looked at.
            for (const auto& otworz : std::initializer_list<std::function<void()>>{
                     [&] { Database::create(plik); }, [&] { Database::open(plik); },
                     [&] { Database::createWith(plik, [](const Database&) {}); },
                     [&] { Database::createOrTake(plik, [](const Database&) {}); }}) {
                try {
                    otworz();
                    QFAIL("opened");
                } catch (const Blad& b) {
                    QCOMPARE(b.numer, nr::PlikZajety);
                    QVERIFY2(b.opis.contains(zmienna ? QStringLiteral("(TAVREL_DB_WAIT)") : QStringLiteral("(baza/czekanie)")) &&
                                 b.opis.contains(u'"' + wartosc + u'"') && b.opis.contains(QStringLiteral("1,5")),
                             qPrintable(b.opis));
                }
            }
            // mended, and read again: opened
            qunsetenv("TAVREL_DB_WAIT");
            QSettings(QStringLiteral("Tavrel"), QStringLiteral("tavrel")).remove("baza");
            wczytajUstawieniaSerwera();
            QCOMPARE(czekanieMs(), 30000);
            // create() refuses an existing name, so success here also shows that the refused
            // attempts left no file behind.
            QCOMPARE(Database::create(plik).scalar("SELECT 1").toInt(), 1);
        });
    }

    // The name a link gives itself to the server: "Tavrel", the workstation and the operator
    // where known, in plain ASCII as the server shows it, within the server's 63 bytes.
    void aLinksNameIsPlainAndBounded_data() {
        QTest::addColumn<QString>("stanowisko");
        QTest::addColumn<QString>("operator_");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("before the login") << "stanowisko-3.piw.local" << "" << "Tavrel stanowisko-3.piw.local";
        QTest::newRow("the operator logged in") << "biuro2" << "jan" << "Tavrel biuro2 jan";
        // Polish letters become their plain ones, blanks at the ends are cut, and a blank inside
        // turns into "_" because a blank separates the parts of the name.
        QTest::newRow("Polish letters and a blank") << "Księgowość" << " Łukasz Żółć " << "Tavrel Ksiegowosc Lukasz_Zolc";
        QTest::newRow("quotes, separators and a backslash") << "a;b" << "o'k\\x" << "Tavrel a_b o_k_x";
        QTest::newRow("no host name") << "" << "jan" << "Tavrel jan";
        // The parts add up to the limit exactly: "Tavrel " is 7, the host 35, the blank 1 and the
        // login 20, together 63. The login is cut first, "administrator.powiatu.01" ending after
        // "powiat", and the host of 80 gets the rest.
        QTest::newRow("a long host and login: the login cut to 20, the host to what is left")
            << QString(80, u'h') << "administrator.powiatu.01"
            << "Tavrel " + QString(35, u'h') + " administrator.powiat";
    }
    void aLinksNameIsPlainAndBounded() {
        QFETCH(QString, stanowisko);
        QFETCH(QString, operator_);
        QFETCH(QString, nazwa);
        const QString n = nazwaLacza(stanowisko, operator_);
        QCOMPARE(n, nazwa);
        // A text has as many UTF-8 bytes as characters only when it is all ASCII, so the second
        // condition checks that no other letter is left.
        QVERIFY2(n.toUtf8().size() <= 63 && n.toUtf8().size() == n.size(), qPrintable(n));
    }

    // On the tests' server every link of the program is told apart in the server's
    // activity by its name: a database's link from its opening, renamed once the operator
    // logs in while it stands open, a link opened after that, and the link of its own that
    // asks whether a statement waits for another's lock.
    void everyLinkNamesItselfInTheServersActivity() {
        if (!test::naSerwerze()) QSKIP("needs the tests' server");
        test::Fixture fx;
        // The operator is known to the whole process, so it is cleared at the start and again by
        // the guard, whatever happens in between.
        ustawOperatoraLaczy(QString());
        const auto bezOperatora = qScopeGuard([] { ustawOperatoraLaczy(QString()); });
        const QString plik = fx.local(QStringLiteral("R:\\Dane\\Nazwy.mdb"));
        Database d = Database::create(plik);
        QCOMPARE(d.silnik(), Silnik::PostgreSQL);
        // Asks the server for the name under which it lists the very link that carries the
        // question, so the answer does not rest on what the program believes it sent.
        const auto wlasna = [](const Database& b) {
            return b.scalar("SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()").toString();
        };
        const QString stanowisko = QSysInfo::machineHostName();
        QCOMPARE(wlasna(d), nazwaLacza(stanowisko, QString()));
        // d is already open here and must be renamed in place; e is opened afterwards and must
        // have the name from its start.
        ustawOperatoraLaczy(QStringLiteral("Łukasz"));
        const QString nazwa = nazwaLacza(stanowisko, QStringLiteral("Łukasz"));
        QCOMPARE(nazwaLaczy(), nazwa);
        QCOMPARE(wlasna(d), nazwa);
        const Database e = Database::open(plik);
        QCOMPARE(wlasna(e), nazwa);
        // The server's process number of d's link tells the question below whose waiting it is to
        // look at.
        const int proces = d.scalar("SELECT pg_backend_pid()").toInt();
        const auto pytanie = pytanieOBlokade(opisPytania(*serwer(), opcjePolaczenia(*serwer())), proces);
        QVERIFY(!pytanie());  // nothing holds it up; the question's link stays for its next asking
        // The link of the question is idle by now, but the server still lists the last statement
        // it ran, and by that it is found. The asking link is left out because its own text
        // contains the same word. A second such link would make the list longer than the one name
        // expected.
        const QStringList nazwyPytan =
            e.scalar("SELECT string_agg(application_name, '|') FROM pg_stat_activity WHERE datname = current_database() "
                     "AND pid <> pg_backend_pid() AND query LIKE '%pg_blocking_pids%'")
                .toString()
                .split(u'|');
        QCOMPARE(nazwyPytan, QStringList{nazwa});
    }

    // The tests' server listens on a socket only: whatever the encryption settings, the
    // link opens as before.
    void socketLinkIsUnaffected() {
        if (!test::naSerwerze()) QSKIP("needs the tests' server");
        test::Fixture fx;
        // A copy, so the changes below do not touch the settings of the server in use.
        Serwer s = *serwer();
        QVERIFY(s.host.startsWith('/'));
        // The strictest mode with a certificate file that was never made would stop a network
        // link; over a socket neither may have an effect.
        s.sslmode = QStringLiteral("verify-full");
        s.sslrootcert = fx.program() + QStringLiteral("/brak.crt");
        test::bezSerwera([&] {
            // The function handed over with the server decides which paths belong to it. With the
            // root folder as the shared one, the path in the fixture's folder is taken to the
            // server, which the check of silnik() confirms.
            ustawSerwer(s, [](const QString& p) { return wspolnaWFolderze(p, QDir::rootPath()); });
            Database d = Database::create(fx.program() + QStringLiteral("/Szyfr.mdb"));
            QCOMPARE(d.silnik(), Silnik::PostgreSQL);
            QCOMPARE(d.scalar("SELECT 1").toInt(), 1);
            // The database lies on the server and not in the fixture's folder, so it is removed by
            // name, after its link is closed.
            d.close();
            Database::remove(fx.program() + QStringLiteral("/Szyfr.mdb"));
        });
    }
};
TAVREL_TEST(ServerLinkTest)

#include "test_database.moc"
