/*
 * Tests how ComTworzBazy brings a month's serology database into use and how UsunWynikiBezProbki
 * clears results that have lost their sample. ComTworzBazy announces and creates a missing month,
 * opens a current one, and upgrades an older one without a message; whatever it opens becomes
 * g().BazaProgramu, which most checks read. Older months are laid down by staraBazaSer or by hand
 * before the call. Creating a month leaves two messages in the fixture, so tests that go on to
 * expect silence clear them first. When a call fails, the database that was open before must stay
 * open.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"
#include "db/serologia.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/lacze_serwera.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"
#include "support/zrzut.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

namespace {

using test::zrzut;

// The name joins the district code with the year and month of the working date: 0805 and 15 March
// 2024 give Ser0805PIW202403.
const QString SciezkaSer = QStringLiteral(R"(R:\Dane\2024\Ser0805PIW202403.mdb)");

// The day does not show in the file name, so any day of March reaches the same month. The code
// decides both the name and the type of the POWIAT column.
Okres marzec(const QString& kod = QStringLiteral("0805")) {
    return {QDate(2024, 3, 15), kod, QStringLiteral("MARZEC")};
}

// A month of an older version: the present tables without the given columns, the given
// columns of other sizes.
void staraBazaSer(const QMap<QString, QStringList>& bez, const QMap<QString, Column>& inne = {}) {
    // bez is keyed by table, but inne by table and column together, such as "Badanie.Plec".
    // KolumnyPartiaSer alone takes a district code, because the type of POWIAT depends on it; an
    // older month made here always has the form for 0805.
    test::StaraBaza(SciezkaSer,
                    {{"Badanie", KolumnyBadanieSer()}, {"PartiaG", KolumnyPartiaGSer()}, {"Partia", KolumnyPartiaSer("0805")},
                     {"EBB", KolumnyEBB()}, {"Br", KolumnyBr("Br")}, {"BrOK", KolumnyBr("BrOK")},
                     {"IBRIPV", KolumnyIBRIPViNZKiPar()}, {"NZK", KolumnyIBRIPViNZKiPar()}, {"Par", KolumnyIBRIPViNZKiPar()},
                     {"Nos", KolumnyNosiQiZST()}, {"Q", KolumnyNosiQiZST()}, {"ZST", KolumnyNosiQiZST()}},
                    {}, bez, inne);
}

}  // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row.
// Every test builds its own fixture, so a row never sees the files or messages of another.
class SerologiaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noFileIsAnnouncedCreatedAndOpened() {
        test::Fixture fx;
        // The year's folder is missing as well, so ComTworzBazy has to make it before the file.
        QVERIFY(!QDir(fx.local(R"(R:\Dane\2024)")).exists());
        QVERIFY(ComTworzBazy(marzec()));
        QCOMPARE(fx.messages.texts(),
                 (QStringList{"Brak bazy danych dla powiatu: 0805, na m-c MARZEC, " +
                                  sql::miejsceBazy(fx.local(R"(R:\Dane\2024\Ser0805PIW202403.mdb)")) +
                                  "\nPo kliknięciu OK, utworzę nową bazę!",
                              "Tworzenie nowej bazy danych dla powiatu: 0805, na m-c MARZEC, " +
                                  sql::miejsceBazy(fx.local(R"(R:\Dane\2024\Ser0805PIW202403.mdb)")) + " zakończone powodzeniem!"}));
        QCOMPARE(fx.messages.titles(), (QStringList{"INFORMACJA", "INFORMACJA"}));
        // The notice has an OK button only: the user is told of the creation and cannot decline
        // it.
        QCOMPARE(fx.messages.entries[0].box.buttons, msg::Buttons::Ok);
        QVERIFY(g().BazaProgramu.isOpen());
        // Unlike a new year of bills, a new month is opened by the same call that creates it.
        QCOMPARE(g().BazaProgramu.path(), fx.local(SciezkaSer));
    }

    void newFileHasTheTwelveTables_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("kolumn");
        QTest::newRow("Partia") << "Partia" << 23;
        QTest::newRow("PartiaG") << "PartiaG" << 10;
        QTest::newRow("Badanie") << "Badanie" << 25;  // with the age's text
        QTest::newRow("EBB") << "EBB" << 5;
        QTest::newRow("Br") << "Br" << 9;
        QTest::newRow("BrOK") << "BrOK" << 6;
        // The tables in each of these two groups share one column list, so a change to that list
        // shows in three rows at once.
        for (auto t : {"IBRIPV", "NZK", "Par"}) QTest::newRow(t) << t << 3;
        for (auto t : {"Nos", "Q", "ZST"}) QTest::newRow(t) << t << 4;
    }
    void newFileHasTheTwelveTables() {
        QFETCH(QString, tabela);
        QFETCH(int, kolumn);
        test::Fixture fx;
        QVERIFY(ComTworzBazy(marzec()));
        const auto& b = g().BazaProgramu;
        // Counts the tables as well, so a thirteenth table fails every row even though no row
        // names it.
        QCOMPARE(b.tables().size(), 12);
        QVERIFY(b.hasTable(tabela));
        QCOMPARE(b.columns(tabela).size(), kolumn);
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(sql::Database::q(tabela))).toInt(), 0);
        for (const Column& c : b.columns(tabela))
            if (c.type == Typ::Text || c.type == Typ::Memo) QVERIFY(c.allowEmpty);
    }

    // Compares names and order together. BrOK is Br without OAmiano, OAIU and Elisa, which is why
    // it has 6 columns and Br has 9.
    void resultTablesHaveTheirColumns() {
        test::Fixture fx;
        QVERIFY(ComTworzBazy(marzec()));
        auto nazwy = [](const QList<Column>& k) {
            QStringList r;
            for (const auto& c : k) r << c.name;
            return r;
        };
        const auto& b = g().BazaProgramu;
        QCOMPARE(nazwy(b.columns("BrOK")), (QStringList{"Partia", "NrProbki", "OKAP", "OWDmiano", "OWDmjpwd", "WynikOgolny"}));
        QCOMPARE(nazwy(b.columns("Br")), (QStringList{"Partia", "NrProbki", "OKAP", "OAmiano", "OAIU", "Elisa", "OWDmiano",
                                                      "OWDmjpwd", "WynikOgolny"}));
        QCOMPARE(nazwy(b.columns("ZST")), (QStringList{"Partia", "NrProbki", "OWDmiano", "Wynik"}));
        // "ZSt" and "Zst" reach the same table
        b.exec("INSERT INTO Zst (Partia, NrProbki) VALUES (57, 3)");
        QCOMPARE(b.scalar("SELECT count(*) FROM ZSt WHERE Partia = 57").toInt(), 1);
        QCOMPARE(*b.column("Badanie", "Wiek"), (Column{"Wiek", Typ::Single, 0, true}));
    }

    // A code with a leading zero has to be text, since 0805 kept as a number would come back as
    // 805. 1201 loses nothing as an integer.
    void districtFixesTheFormOfPowiat_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QVariant>("zapisany");
        QTest::newRow("0805: text with its zero") << "0805" << int(Typ::Text) << QVariant("0805");
        QTest::newRow("1201: integer") << "1201" << int(Typ::Integer) << QVariant(1201);
    }
    void districtFixesTheFormOfPowiat() {
        QFETCH(QString, kod);
        QFETCH(int, typ);
        QFETCH(QVariant, zapisany);
        test::Fixture fx;
        QVERIFY(ComTworzBazy(marzec(kod)));
        const auto& b = g().BazaProgramu;
        QCOMPARE(int(b.column("Partia", "POWIAT")->type), typ);
        // The code is bound as a string in both rows; the column's type decides whether it comes
        // back as text or as a number.
        b.exec("INSERT INTO Partia (Partia, POWIAT) VALUES (1, ?)", {kod});
        QCOMPARE(b.scalar("SELECT POWIAT FROM Partia"), zapisany);
    }

    void currentFileIsOpenedAndNothingChanges() {
        test::Fixture fx;
        QVERIFY(ComTworzBazy(marzec()));
        g().BazaProgramu.exec("INSERT INTO Badanie (PartiaG, NrProbki, Plec) VALUES (1, 1, 'krowa')");
        g().BazaProgramu.exec("INSERT INTO BrOK (Partia, NrProbki, OWDmiano) VALUES (1, 1, '1:20')");
        const QString przed = zrzut(g().BazaProgramu);
        // Closing first makes the next call open the file again instead of finding it already in
        // use by the program.
        g().BazaProgramu.close();
        fx.messages.clear();
        QVERIFY(ComTworzBazy(marzec()));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(zrzut(g().BazaProgramu), przed);
    }

    // The lookups of the sample checks and of the ear-tag search read through indexes that
    // the chain gives a new month and an existing one alike.
    void monthsGetTheIndexesOfTheirLookups() {
        test::Fixture fx;
        QVERIFY(ComTworzBazy(marzec()));
        // sqlite_master exists only in SQLite, so on the server this comparison is left to the
        // next test, which has a query for each engine.
        if (g().BazaProgramu.silnik() != sql::Silnik::SQLite) QSKIP("the index list is read from the file");
        // The lambda reads g().BazaProgramu at the moment it is called, so the same lambda serves
        // the new month and later the older one. Sorting by name lets the two lists be compared
        // directly.
        const auto indeksy = [] {
            QStringList r;
            for (const auto& w : g().BazaProgramu.select("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"))
                r << w.text("name");
            return r;
        };
        const QStringList nowe = indeksy();
        // The names are checked one by one first; without this, two lists that both lack an index
        // would still be equal.
        for (const char* n : {"ix_badanie_nrkolczyka", "ix_badanie_partiag_nrprobki", "ix_badanie_partiag_nrstado",
                              "ix_badanie_kodkreskowy", "ix_partiag_partia", "ix_partia_partia", "ix_ebb_partia_nrprobki"})
            QVERIFY2(nowe.contains(n), n);
        // The handle is closed before the file goes, because Windows refuses to delete a file that
        // SQLite holds open.
        g().BazaProgramu.close();
        QVERIFY(QFile::remove(places::local(SciezkaSer)));
        staraBazaSer({});
        QVERIFY(ComTworzBazy(marzec()));
        QCOMPARE(indeksy(), nowe);
    }

    // A month whose columns are added at its opening (the bar code among them) has every
    // index of a new month after that first opening, on either engine.
    void aFirstOpeningAfterMissingColumnsMakesEveryIndex() {
        test::Fixture fx;
        // Both queries return the column as "name" and keep to indexes beginning with ix. On
        // PostgreSQL the current schema is asked for as well, since pg_indexes lists those of
        // every schema.
        const auto indeksy = [] {
            const sql::Database& b = g().BazaProgramu;
            const QString pytanie =
                b.silnik() == sql::Silnik::SQLite
                    ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'ix%' ORDER BY name")
                    : QStringLiteral("SELECT indexname AS name FROM pg_indexes WHERE schemaname = current_schema() AND "
                                     "indexname LIKE 'ix%' ORDER BY indexname");
            QStringList r;
            for (const auto& w : b.select(pytanie)) r << w.text("name");
            return r;
        };
        QVERIFY(ComTworzBazy(marzec()));
        const QStringList nowe = indeksy();
        QVERIFY(nowe.contains("ix_badanie_kodkreskowy"));
        g().BazaProgramu.close();
        // Database::remove is used here and not QFile::remove, because on the server the month is
        // not a file.
        sql::Database::remove(places::local(SciezkaSer));
        // ix_badanie_kodkreskowy cannot be made while KodKreskowy is missing, so the call must add
        // columns before it makes indexes. In the other order the index would come only at the
        // second opening.
        staraBazaSer({{"Badanie", {"KodKreskowy"}}});
        QVERIFY(ComTworzBazy(marzec()));
        QVERIFY(g().BazaProgramu.column("Badanie", "KodKreskowy"));
        QCOMPARE(indeksy(), nowe);
    }

    void olderFileIsUpgradedAndKeepsItsValues() {
        test::Fixture fx;
        // Partia lacks six of its 23 columns and starts with 17; the count of 23 below shows that
        // one call adds them all.
        staraBazaSer({{"Partia", {"CelBadania", "Plik1", "Plik2", "DataWyniki", "Wyniki", "Czystopis"}},
                   {"PartiaG", {"Status", "NrPosesja1"}},
                   {"Q", {"Wynik"}}});
        {
            auto b = OtworzBaze(SciezkaSer);
            // This row is looked for again at the end as ŁÓDŹ. SQLite's own case folding covers
            // ASCII letters only, so ó and ź match their capitals only through a comparison that
            // the program supplies.
            b.exec("INSERT INTO Partia (Partia, Oznaczenie) VALUES (7, 'Łódź')");
            b.exec("INSERT INTO Q (Partia, NrProbki, OWDmiano) VALUES (1, 2, '1:40')");
        }
        QVERIFY(ComTworzBazy(marzec()));
        QVERIFY(fx.messages.entries.isEmpty());
        const auto& b = g().BazaProgramu;
        QCOMPARE(*b.column("Partia", "CelBadania"), kol::Tekst("CelBadania", 100));
        QCOMPARE(*b.column("Partia", "Plik1"), kol::Tekst("Plik1", 255));
        QCOMPARE(*b.column("Partia", "Plik2"), kol::Tekst("Plik2", 255));
        QCOMPARE(b.column("Partia", "DataWyniki")->type, Typ::Date);
        QCOMPARE(*b.column("PartiaG", "Status"), kol::Tekst("Status", 100));
        QCOMPARE(*b.column("Q", "Wynik"), kol::Tekst("Wynik", 8));
        QCOMPARE(*b.column("Partia", "Czystopis"), kol::Tekst("Czystopis", 1));
        QCOMPARE(b.columns("Partia").size(), 23);
        QCOMPARE(b.scalar("SELECT Oznaczenie FROM Partia WHERE Partia = 7").toString(), QStringLiteral("Łódź"));
        QCOMPARE(b.scalar("SELECT OWDmiano FROM Q").toString(), QStringLiteral("1:40"));
        // the Polish comparison without regard to case in queries of the month
        QCOMPARE(b.scalar("SELECT Partia FROM Partia WHERE Oznaczenie = ?", {"ŁÓDŹ"}).toInt(), 7);
    }

    // In the older layout the owner stands with each sample in Badanie, in the new one with the
    // herd seat in PartiaG. Herd seat 5 has an empty owner at sample 1 and Kowalski at sample 2,
    // so Kowalski is taken; herd seat 6 has none and stays null.
    void ownersOfAnOldMonthMoveToTheHerdSeats() {
        test::Fixture fx;
        staraBazaSer({{"PartiaG", {"Wlasciciel"}}},
                  {{"PartiaG.NrGospod", kol::Tekst("NrGospod", 10)}, {"Badanie.Wiek", kol::Tekst("Wiek", 5)}});
        {
            auto b = OtworzBaze(SciezkaSer);
            // The current list for Badanie has no Wlasciciel, so the older month gets it by hand.
            b.addColumn("Badanie", kol::Tekst("Wlasciciel", 30));
            b.exec("INSERT INTO PartiaG (PartiaG, Partia, NrGospod) VALUES (5, 1, '1234567890'), (6, 1, NULL)");
            b.exec("INSERT INTO Badanie (PartiaG, NrProbki, Wlasciciel, Wiek) VALUES (5, 1, '', '12'),"
                   " (5, 2, 'Kowalski', '3,5'), (6, 1, NULL, NULL)");
        }
        QVERIFY(ComTworzBazy(marzec()));
        const auto& b = g().BazaProgramu;
        QCOMPARE(b.scalar("SELECT Wlasciciel FROM PartiaG WHERE PartiaG = 5").toString(), QStringLiteral("Kowalski"));
        QVERIFY(b.scalar("SELECT Wlasciciel FROM PartiaG WHERE PartiaG = 6").isNull());
        // The same call widens NrGospod from 10 to 13 characters.
        QCOMPARE(*b.column("PartiaG", "NrGospod"), kol::Tekst("NrGospod", 13));
        // Wiek was text with a decimal comma; the upgrade turns it into a number, so '3,5' must
        // come back as 3.5 and not as 3.
        QCOMPARE(b.scalar("SELECT Wiek FROM Badanie WHERE NrProbki = 2").toDouble(), 3.5);
    }

    // One column too short is enough to take the widening path, and a call on that path does not
    // look for missing columns. Plik1 therefore stays missing after the first call and arrives
    // with the second.
    void shortResultColumnsAreWidenedFirst() {
        test::Fixture fx;
        staraBazaSer({{"Partia", {"Plik1"}}},
                  {{"Badanie.Plec", kol::Tekst("Plec", 4)}, {"Br.OAmiano", kol::Tekst("OAmiano", 6)},
                   {"ZST.OWDmiano", kol::Tekst("OWDmiano", 5)}});
        // 'loch' fills the four characters of the short column exactly, so it shows whether
        // widening keeps a full value.
        OtworzBaze(SciezkaSer).exec("INSERT INTO Badanie (PartiaG, NrProbki, Plec) VALUES (1, 1, 'loch')");
        QVERIFY(ComTworzBazy(marzec()));
        QVERIFY(fx.messages.entries.isEmpty());
        const auto& b = g().BazaProgramu;
        // Only three of these columns were made short; the others are listed to check that all of
        // them end with the same width of 8.
        for (auto [t, k] : {std::pair{"BrOK", "OWDmiano"}, {"Br", "OWDmiano"}, {"Br", "OAmiano"}, {"Nos", "OWDmiano"},
                            {"Q", "OWDmiano"}, {"ZST", "OWDmiano"}, {"Badanie", "Plec"}})
            QCOMPARE(b.column(t, k)->size, 8);
        QCOMPARE(b.scalar("SELECT Plec FROM Badanie").toString(), QStringLiteral("loch"));
        QVERIFY(!b.column("Partia", "Plik1"));  // the column probes run at the next opening
        QVERIFY(ComTworzBazy(marzec()));
        QVERIFY(g().BazaProgramu.column("Partia", "Plik1"));
    }

    void damagedOrLockedFileIsReportedAndTheOldDatabaseStays_data() {
        test::UszkodzonaLubZablokowana();
    }
    void damagedOrLockedFileIsReportedAndTheOldDatabaseStays() {
        QFETCH(bool, zablokowany);
        if (test::naSerwerze()) QSKIP("a damaged file and SQLite's whole-file lock");
        test::Fixture fx;
        // February is opened first, so that the failed opening of March has a database to leave in
        // place.
        QVERIFY(ComTworzBazy({QDate(2024, 2, 1), "0805", "LUTY"}));
        const QString poprzednia = g().BazaProgramu.path();
        g().BazaProgramu.exec("INSERT INTO Partia (Partia) VALUES (1)");
        sql::Database inna;
        QByteArray zawartosc;
        if (zablokowany) {
            QVERIFY(ComTworzBazy(marzec()));
            // Creating March moved the program's handle to it, so the handle is set back to
            // February before March is locked.
            g().BazaProgramu = OtworzBaze(R"(R:\Dane\2024\Ser0805PIW202402.mdb)");
            // The second connection keeps its transaction open, with row 9 not yet committed,
            // until the COMMIT near the end of the test.
            inna = test::ZablokowanaBaza(SciezkaSer, "INSERT INTO Partia (Partia) VALUES (9)");
        } else {
            fx.write(SciezkaSer, QByteArray(4096, 'x'));
        }
        // The bytes are read before the call, so that the damaged file can be compared afterwards.
        QFile f(fx.local(SciezkaSer));
        QVERIFY(f.open(QIODevice::ReadOnly));
        zawartosc = f.readAll();
        f.close();
        // The months created above left their notices; without clearing them the check for a
        // single title would fail.
        fx.messages.clear();
        QVERIFY(!ComTworzBazy(marzec()));
        sql::Database::setBusyTimeoutMs(3000);
        QTest::qWait(0);  // the clerk's next step (the act given up at the lock sends nothing more)
        // A file another workstation holds is said as every window says it.
        QCOMPARE(fx.messages.titles(), QStringList{zablokowany ? TytulBazyZajetej : QStringLiteral("Tworzenie nowej bazy!")});
        QVERIFY(!fx.messages.texts()[0].isEmpty());
        QCOMPARE(g().BazaProgramu.path(), poprzednia);
        // Reading the row back shows that the February handle still works, not only that its path
        // is unchanged.
        QCOMPARE(g().BazaProgramu.scalar("SELECT count(*) FROM Partia").toInt(), 1);
        if (zablokowany) {
            // The other workstation's transaction must survive the failed opening: its COMMIT
            // succeeds and row 9 is there.
            inna.exec("COMMIT");
            QCOMPARE(inna.scalar("SELECT count(*) FROM Partia WHERE Partia = 9").toInt(), 1);
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), zawartosc);  // nothing written over the damaged file
        }
    }

    void creationThatFailsLeavesNoFile() {
        test::Fixture fx;
        // a district code that does not begin with a digit cannot give POWIAT its form
        QVERIFY(!ComTworzBazy(marzec("X805")));
        QCOMPARE(fx.messages.entries.size(), 2);  // the notice, then the creator's error box
        QVERIFY(fx.messages.texts()[1].startsWith("13"));
        // A file left behind would be taken for an existing month at the next opening, so the
        // failed creation has to remove it.
        QVERIFY(!PlikIstnieje(R"(R:\Dane\2024\SerX805PIW202403.mdb)"));
        QVERIFY(!g().BazaProgramu.isOpen());
        // the next opening tries again from the start
        fx.messages.clear();
        QVERIFY(!ComTworzBazy(marzec("X805")));
        // Two messages again mean that the notice of a missing month was shown again, which
        // happens only when no file was found.
        QCOMPARE(fx.messages.entries.size(), 2);
    }

    // A file an older version left half made (its creation stopped after two tables)
    // gets the tables it lacks at its next opening.
    void anOlderFileLackingTablesIsCompleted() {
        // Two of the twelve tables exist, one with a row in it. A single call adds the other ten,
        // unlike the bills database, where a missing RachunekAuj and RachunekBTV take one call
        // each.
        test::Fixture fx;
        QDir().mkpath(fx.local(R"(R:\Dane\2024)"));
        {
            auto b = sql::Database::create(places::local(SciezkaSer));
            b.createTable({"Badanie", KolumnyBadanieSer()});
            b.createTable({"PartiaG", KolumnyPartiaGSer()});
            b.exec("INSERT INTO Badanie (NrProbki) VALUES (5)");
        }
        QVERIFY(ComTworzBazy(marzec()));
        QVERIFY(fx.messages.entries.isEmpty());
        const auto b = OtworzBaze(SciezkaSer);
        QCOMPARE(b.tables().size(), 12);
        QCOMPARE(b.scalar("SELECT NrProbki FROM Badanie").toInt(), 5);
        QCOMPARE(b.scalar("SELECT count(*) FROM BrOK").toInt(), 0);
    }

    void invalidWorkingDateIsReported() {
        test::Fixture fx;
        // A default QDate is invalid and gives neither year nor month for a file name. The call
        // stops with one message, before any notice of a creation.
        QVERIFY(!ComTworzBazy({QDate(), "0805", ""}));
        QCOMPARE(fx.messages.titles(), QStringList{"Tworzenie nowej bazy!"});
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    // A result is kept when Badanie has a sample with the same herd seat and number; Partia in the
    // result table is matched with PartiaG in Badanie. Of the five rows, 57/3 has its sample. Both
    // rows of 57/5 go, and so does 58/3, as there is no such sample. The row with a null herd seat
    // is left alone, so two remain.
    void resultsWithoutTheirSampleAreRemoved() {
        test::Fixture fx;
        QVERIFY(ComTworzBazy(marzec()));
        fx.messages.clear();
        auto& b = g().BazaProgramu;
        b.exec("INSERT INTO Badanie (PartiaG, NrProbki) VALUES (57, 3), (57, 4)");
        b.exec("INSERT INTO EBB (Partia, NrProbki, WynikOgolny) VALUES (57, 3, 'ujemny'), (57, 5, 'dodatni'),"
               " (57, 5, 'ujemny'), (NULL, 1, 'x'), (58, 3, NULL)");
        QVERIFY(UsunWynikiBezProbki("EBB"));
        QCOMPARE(b.scalar("SELECT count(*) FROM EBB").toInt(), 2);  // 57/3 and the row without a herd seat
        QCOMPARE(b.scalar("SELECT count(*) FROM EBB WHERE Partia = 57 AND NrProbki = 3").toInt(), 1);
        QVERIFY(fx.messages.entries.isEmpty());
        // An unknown table gives false and a message instead of an exception that would reach the
        // caller.
        QVERIFY(!UsunWynikiBezProbki("Brak"));
        QCOMPARE(fx.messages.titles(), QStringList{"Powiadom programistę!"});
    }
};
TAVREL_TEST(SerologiaTest)

#include "test_serologia.moc"
