/*
 * Runs the chains that open the programme databases through four situations: the file missing,
 * current, older, and impossible to create. The list from przypadki() drives these checks:
 * wiersze() turns it into test rows holding an index, and WierszLancucha takes the index back to
 * its case and sets up a fresh installation around it. A test then calls the case's chain with its
 * path and reads the outcome from shared state, namely g().BazaProgramu, g().BazaStale and the
 * boxes caught in fx.messages. The constants database has to be in place before a chain runs. The
 * remaining tests check how a file's path is built from the date and the district code, and that
 * the entry functions arrive at that path.
 */
#include "db/programy/bazy_programow.h"
#include "db/programy/tabele_programow.h"
#include "programy_wspolne.h"
#include "platform/sql/lacze_serwera.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"
#include "support/zrzut.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using namespace tavrel::db::programy;
using sql::Column;
using sql::Typ;

namespace {

using test::zrzut;

using test::Pazdziernik;
// The tail of the first notice. It begins with a line break of its own, so the path stands
// directly before it with no space added.
const QString Po = QStringLiteral("\nPo kliknięciu OK, utworzę nową bazę!");

// Index 0 is the notice that the file is missing, index 1 the one that it was made; przypadki()
// overwrites one of them by index where a programme has its own wording. The month is written out
// here, so it holds only for the period Pazdziernik.
QStringList miesieczne(const QString& s) {
    return {"Brak bazy danych na m-c PAŹDZIERNIK, w katalogu: " + s + Po,
            "Tworzenie nowej bazy danych na m-c PAŹDZIERNIK, w katalogu: " + s + " zakończone powodzeniem!"};
}
// The same two positions as in miesieczne(). Only the second notice names the year, fixed at 2023
// to agree with the paths in przypadki().
QStringList roczne(const QString& s) {
    return {"Brak bazy danych w katalogu: " + s + Po,
            "Tworzenie nowej bazy danych na rok 2023, w katalogu: " + s + " zakończone powodzeniem!"};
}

// A value written to the older file as `przed` and expected as `po` after the upgrade. An empty
// `tabela` means that the case has no such value, and both the insert and the comparison are
// skipped.
struct Wartosc {
    QString tabela, kolumna;
    QVariant przed, po;
};

// One programme file: its chain, its name, what a new file holds, and an older file.
struct Przypadek {
    // Becomes the name of the test row, so it has to tell the cases apart in the test's output.
    const char* nazwa;
    // Two cases wrap their chain in a lambda to give it this two-argument form; the others name
    // the function directly.
    std::function<bool(const QString&, const Okres&)> lancuch;
    QString sciezka;
    QStringList komunikaty;          // the notices of a new file
    // The order counts: a new file's tables are compared with this list by the order in which they
    // were made.
    QList<sql::Table> uklad;         // the tables of a new file, in create order
    // An older file: the tables it has (changed declarations) and a value it holds.
    QList<sql::Table> stary;
    Wartosc wartosc;
    // Columns whose definition after the upgrade differs from a new file's.
    QMap<QString, Column> poAktualizacji;
};

// `usun` names the columns the older table lacks, `zmien` redeclares columns it has in another
// form. With {"Szczep", "PoprzedniRok"} and txt("TypProbki", 50) the table loses two columns and
// holds TypProbki at 50 characters. Both empty leave the present declaration.
sql::Table bez(const sql::Table& t, const QStringList& usun, const QList<Column>& zmien = {}) {
    return test::StaraTabela(t, usun, zmien);
}

using test::txt;

// The list is built anew at each call, and a test row remembers only a position in it. The order
// must therefore not depend on anything that changes between calls. The paths carry 2023, 10 and
// 1401 because the chains are run with Pazdziernik.
QList<Przypadek> przypadki() {
    const QString kod = Pazdziernik.kodPiw;
    const QString auj = R"(R:\Dane\2023\Auj1401PIW202310.mdb)";
    const QString wlo = R"(R:\Dane\2023\Wlosien1401PIW202310.mdb)";
    const QString btv = R"(R:\Dane\2023\BTV1401PIW202310.mdb)";
    const QString wsc = R"(R:\Dane\2023\Wscieklizna1401PIW2023.mdb)";
    const QString szc = R"(R:\Dane\2023\Szczep1401PIW202310.mdb)";
    const QString csf14 = R"(R:\Dane\2023\CSF-D1401PIW2023.mdb)";
    const QString plw = R"(R:\Dane\2023\Raport1401PIW2023.mdb)";
    const QString sal = R"(R:\Dane\2023\RaportSalmonellaKH1401PIW2023.mdb)";
    const QString asfm = R"(R:\Dane\2023\ASF1401PIW202310.mdb)";
    const QString asfr = R"(R:\Dane\2023\ASF1401PIW2023.mdb)";
    const QString csf = R"(R:\Dane\2023\CSF1401PIW202310.mdb)";
    const QString aiv = R"(R:\Dane\2023\AIV1401PIW202310.mdb)";

    QList<Przypadek> l;
    // The ear tag PL123456789012 is 14 characters long and fills the older NrKolczyka exactly, so
    // the column is widened with a full value in it. BadanieNr starts at one character for the
    // same upgrade.
    l << Przypadek{"Aujeszky", TworzBazyAuj, auj, miesieczne(auj), UkladAuj(kod),
                   {bez(BadanieAuj(), {"KodKreskowy", "NrIndywidualny", "ObjawyChorobowe"},
                        {txt("NrKolczyka", 14), txt("Plec", 8)}),
                    bez(PartiaGAuj(), {"Wolne", "Rodzaj", "Ogolem", "Budynkow", "BudynekNr", "Status", "WBudynku",
                                       "LochKnur", "Tucznikow", "Powtorne", "Loch", "Knurow", "Prosiat", "Warchlakow",
                                       "StatusPowod", "Szczepienie", "Gmina"}),
                    bez(PartiaAuj(kod), {"Platne", "Wyniki", "DataWyniki", "BadanieNrX", "CelBadania", "ProbkePobrano"},
                        {txt("BadanieNr", 1)})},
                   {"Badanie", "NrKolczyka", "PL123456789012", "PL123456789012"}};
    {
        // The older file has the present layout already, so the upgrade test shows here that such
        // a file opens without a box and keeps its value.
        Przypadek p{"trichinella", TworzBazyWlosien, wlo, miesieczne(wlo), UkladWlosien(), UkladWlosien(),
                    {"Partia", "WNI", "PL14011234", "PL14011234"}};
        // Only the second notice has a wording of its own. It must keep "w katalogu: " directly
        // before the path, as the test of a new file searches for those words together with the
        // path.
        p.komunikaty[1] = "Tworzenie nowej bazy danych w kierunku badania włośni na m-c PAŹDZIERNIK, w katalogu: " +
                          wlo + " zakończone powodzeniem!";
        l << p;
    }
    // PartiaG is already as it should be, while the other two tables lack columns: the chain has
    // to mend some tables and pass over another in one opening.
    l << Przypadek{"bluetongue", TworzBazyBTV, btv, miesieczne(btv), UkladBTV(kod),
                   {bez(BadanieBTV(), {"PozaPlanem", "RTPCR", "DataLikwidacji"}), PartiaGBTV(),
                    bez(PartiaBTV(kod), {"DataWyniki", "CelBadania", "ProbkePobrano"})},
                   {"Badanie", "Masc", "czarno-biała", "czarno-biała"}};
    {
        // "powyżej 2 lat" has 13 characters and fits the older Wiek of 14.
        Przypadek p{"rabies", TworzBazyWscieklizna, wsc, roczne(wsc), UkladWscieklizna(),
                    {bez(PartiaWscieklizna(), {"IdZwierzecia", "MysliwyNazwisko", "MysliwyAdres", "Miejscowosc",
                                               "PlanPobierania", "ProceduraPobierania", "RodzajBadan"}),
                     bez(BadanieWscieklizna(), {"Plec", "GPSszerokosc", "GPSdlugosc"}, {txt("Wiek", 14)})},
                    {"Badanie", "Wiek", "powyżej 2 lat", "powyżej 2 lat"}};
        // Here it is the first notice that differs. The second stays the one of roczne().
        p.komunikaty[0] = "Brak bazy danych dot. wścieklizny w katalogu: " + wsc + Po;
        l << p;
    }
    {
        // a month file of an older version: no Statusy, the animal number 12 characters
        Przypadek p{"vaccination", TworzBazySzczep, szc, miesieczne(szc), UkladSzczep(kod),
                    {bez(PartiaSzczep(kod), {"Czystopis"}), bez(BadanieSzczep(), {}, {txt("Nr", 12)}),
                     bez(SprStadSzczep(), {"Typ", "WszystkieSzczepione"}, {txt("ProcentZakazenia", 10)}),
                     SprBadZwalcz(), bez(StalyMonitoring(), {"OgolnaLiStPustych", "BadanieNrX"})},
                    {"Badanie", "Nr", "PL1234567890", "PL1234567890"}};
        // the month is the file name's, named as the main window names a month
        l << p;
    }
    // Files without an upgrade list: an older file is one whose creation stopped half-way.
    l << Przypadek{"CSF single samples of wild boar",
                   [](const QString& s, const Okres& o) { return TworzBazyCSF14(s, o); }, csf14, roczne(csf14),
                   UkladCSF14(), {}, {}};
    // With `stary` empty the older file is a database without a single table. The chain must find
    // it, make the whole layout in it and show no box, since the file itself exists.
    l << Przypadek{"outbreak report", TworzBazyRaportPLW, plw, roczne(plw), UkladRaportPLW(), {}, {}};
    // Columns are missing from three tables at once, and TypProbki is declared anew at 50 with a
    // value in it.
    l << Przypadek{"Salmonella breeding hens", TworzBazyRaportSalmonella, sal, roczne(sal), UkladSalmonella(),
                   {bez(SalmonellaFerma(), {"Nazwisko", "Imie", "NazwaPodmiotu", "LiczbaKurnikow"}),
                    bez(SalmonellaStado(), {"WNIRzezni", "DataWstawieniaStada"}),
                    bez(SalmonellaBadanie(), {"Szczep", "PoprzedniRok"}, {txt("TypProbki", 50)})},
                   {"Badanie", "TypProbki", "urzędowa rutynowa", "urzędowa rutynowa"}};
    // This case and the next share one path and one expected layout but start from different
    // declarations, BadanieASF() here and BadanieASF14() there. Whichever register opens the month
    // file must bring it to the common layout.
    l << Przypadek{"ASF month, first register", TworzBazyASF, asfm, miesieczne(asfm), UkladAsfMiesiac(kod),
                   {BadanieASF(), PartiaGASF(), PartiaASF(kod)},
                   {"Partia", "ASF", "dzików", "dzików"}};
    // The value sits in PartiaG, one of the tables that lack columns, so it has to outlive their
    // addition.
    l << Przypadek{"ASF month, farms", TworzBazyASF14_2019, asfm, miesieczne(asfm), UkladAsfMiesiac(kod),
                   {BadanieASF14(),
                    bez(PartiaGASF14(), {"CelBadania", "ObszarOdOgniskaTN", "ObszarOdOgniska", "ZalacznikDoWzoru"}),
                    bez(PartiaASF14(kod), {"ObszarZagrozeniaTN", "LiczbaAnalizPCR", "LiczbaAnalizELISA"})},
                   {"PartiaG", "Probkobranie", "Intensywne", "Intensywne"}};
    {
        // The older file lacks ASFSP altogether, ASFDP is unchanged and the other two lack
        // columns: making a table and mending tables both happen in one opening.
        Przypadek p{"ASF year, single samples", [](const QString& s, const Okres& o) { return TworzBazyASF14(s, o); },
                    asfr, roczne(asfr), UkladASF14(),
                    {bez(ProbkaASF14("ASFDO"), {"Podmiot", "WynikPCR", "Ekspozycja", "NStopnie"},
                         {txt("RodzajBadania", 50)}),
                     bez(ProbkaASF14("ASFDP"), {}), bez(ProbkaASF14("ASFSZ"), {"Podmiot", "GodzPadniecia"})},
                    {"ASFDO", "Warunki", "chłodnia", "chłodnia"}};
        // the storage conditions are widened at the first opening after the creation
        p.poAktualizacji.insert("Warunki", txt("Warunki", 100));
        // The exception is needed because UkladASF14() describes a new file, where Warunki is
        // still 50 wide.
        l << p;
    }
    // A year file the single-sample register made: the inspection register adds its tables.
    l << Przypadek{"ASF year, inspections and movements", TworzBazyASF14_New, asfr, miesieczne(asfr),
                   UkladASF14_New(), UkladASF14(), {"ASFDP", "Kolo", "Darz Bór", "Darz Bór"}};
    // The older file has no Partia table, so the chain must make it beside the two that are there.
    l << Przypadek{"CSF month", TworzBazyCSF, csf, miesieczne(csf), UkladCSF(kod), {BadanieCSF(), PartiaGCSF()},
                   {"PartiaG", "Wlasciciel", "Kowalski", "Kowalski"}};
    l << Przypadek{"avian influenza", TworzBazyAIV, aiv, miesieczne(aiv), UkladAIV(kod), {PartiaAIV(kod)},
                   {"Partia", "Oznaczenie", "AIV", "AIV"}};
    return l;
}

// A column as the file reports it: the empty-string flag means something for texts only.
Column norm(Column c) {
    // Setting the flag to true on both sides of a comparison takes it out of play: an Integer
    // declared with false equals the same column reported with true. For Text and Memo a
    // difference still counts.
    if (c.type != Typ::Text && c.type != Typ::Memo) c.allowEmpty = true;
    return c;
}
// The order of the columns is kept, so comparing two such lists also compares their order.
QList<Column> norm(const QList<Column>& l) {
    QList<Column> r;
    for (const Column& c : l) r << norm(c);
    return r;
}

// The tables of a file in the order they were made.
QStringList wKolejnosci(const sql::Database& b) {
    // On the server the name is read from the comment attached to the table, not from the
    // relation's own name. The search is limited to ordinary tables of the current schema, and the
    // ascending oid stands for the order of creation.
    if (b.silnik() != sql::Silnik::SQLite) {
        QStringList n;
        for (const auto& r : b.select("SELECT obj_description(c.oid, 'pg_class') FROM pg_class c JOIN pg_namespace s "
                                      "ON s.oid = c.relnamespace WHERE s.nspname = current_schema() AND c.relkind = 'r' "
                                      "ORDER BY c.oid"))
            n << r.value(0).toString();
        return n;
    }
    // Rows of sqlite_master are numbered as objects are added, which gives the order of creation
    // in a file where nothing was dropped. Tables SQLite makes for itself would be listed too.
    QStringList n;
    for (const auto& r : b.select("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))
        n << r.value(0).toString();
    return n;
}

// The constants database with the plants table as the trichinella window needs it.
void staleZZakladem(const QList<Column>& zaklad = {txt("IdRzezni", 14), txt("Nazwa", 50), txt("KodPIW", 4),
                                          txt("TypWNI", 30), txt("Miejscowosc", 30)}) {
    // The trichinella chain fails without a Zaklad table. The default columns are those it would
    // otherwise add or widen, with IdRzezni at 14, so opening a month file leaves the constants
    // database alone and shows no box about it.
    QDir().mkpath(places::local(R"(R:\Dane)"));
    auto b = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
    b.createTable({"Zaklad", zaklad});
    g().BazaStale = b;
}

// The row's case with a fresh installation holding the constants database.
struct WierszLancucha {
    // The tests unpack this struct with `auto& [p, fx]`, which needs exactly two data members; a
    // third would stop them from building. The reference matters as well, since it keeps them on
    // this fixture instead of a copy.
    Przypadek p = biezacy();
    test::Fixture fx;
    // The body runs after both members are made, so the constants database lands in the new
    // fixture's installation.
    WierszLancucha() { staleZZakladem(); }
    // Another database made current before the chain runs.
    sql::Database poprzednia() {
        // It lies outside the folders of the programme files, so its path cannot be mistaken for
        // that of a case.
        const sql::Database b = sql::Database::create(fx.local(R"(R:\inna.mdb)"));
        g().BazaProgramu = b;
        return b;
    }
    // QFETCH reads the row being run, so a WierszLancucha can be made only inside a test whose
    // data come from wiersze(). The function is static because it runs while the object is still
    // being built.
    static Przypadek biezacy() {
        QFETCH(int, i);
        return przypadki().at(i);
    }
};

}  // namespace

// Qt Test pairs a slot with its data by name, adding "_data", so the two have to be renamed
// together. wiersze() stands above the slots section because a slot there would be run as a test.
class ProgramyLancuchyTest : public QObject {
    Q_OBJECT

    static void wiersze() {
        // Only the index goes into the row, which spares registering Przypadek with Qt's type
        // system.
        QTest::addColumn<int>("i");
        const auto l = przypadki();
        for (int i = 0; i < l.size(); ++i) QTest::newRow(l[i].nazwa) << i;
    }

private Q_SLOTS:
    void newFileIsAnnouncedCreatedAndOpened_data() { wiersze(); }
    void newFileIsAnnouncedCreatedAndOpened() {
        WierszLancucha w;
        auto& [p, fx] = w;
        // With another database current beforehand, the path checked further down shows that the
        // chain switched to the new file.
        const sql::Database poprzednia = w.poprzednia();

        QVERIFY(p.lancuch(p.sciezka, Pazdziernik));
        // the notices name the file by its path on this machine, a server's schema by the
        // server and the schema
        QStringList oczekiwane = p.komunikaty;
        // The search text includes "w katalogu: ", so miejsceBazy() supplies the whole phrase and
        // not just the path. Both notices are changed in place.
        oczekiwane.replaceInStrings(QStringLiteral("w katalogu: ") + p.sciezka, sql::miejsceBazy(fx.local(p.sciezka)));
        QCOMPARE(fx.messages.texts(), oczekiwane);
        QCOMPARE(fx.messages.titles(), QStringList({"INFORMACJA", "INFORMACJA"}));
        QCOMPARE(g().BazaProgramu.path(), fx.local(p.sciezka));
        // every table of the layout, in create order, column for column
        const sql::Database& b = g().BazaProgramu;
        // The columns are compared as ordered lists. The names gathered on the way are then held
        // against the file's full list of tables, so a surplus table fails the test as well as a
        // missing one.
        QStringList nazwy;
        for (const sql::Table& t : p.uklad) {
            nazwy << t.name;
            QCOMPARE(norm(b.columns(t.name)), norm(t.columns));
        }
        QCOMPARE(wKolejnosci(b), nazwy);
    }

    void currentFileIsOpenedUnchanged_data() { wiersze(); }
    void currentFileIsOpenedUnchanged() {
        WierszLancucha w;
        auto& [p, fx] = w;
        QVERIFY(p.lancuch(p.sciezka, Pazdziernik));
        // A new ASF year file has Warunki at 50 and gets 100 only at this second opening. Without
        // it the dump below would be taken too early and the third opening would seem to change
        // the file.
        QVERIFY(p.lancuch(p.sciezka, Pazdziernik));  // the opening after the creation settles it
        // A row of defaults, so that the reopening meets a file with data in it. The first table
        // of a layout must therefore accept a row with no values given.
        g().BazaProgramu.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sql::Database::q(p.uklad.first().name)));
        const QString przed = zrzut(g().BazaProgramu);
        const QString stalePrzed = zrzut(g().BazaStale);
        fx.messages.clear();
        // Emptied so that the path checked below can only come from the third opening.
        g().BazaProgramu = sql::Database();

        QVERIFY(p.lancuch(p.sciezka, Pazdziernik));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaProgramu.path(), fx.local(p.sciezka));
        QCOMPARE(zrzut(g().BazaProgramu), przed);
        QCOMPARE(zrzut(g().BazaStale), stalePrzed);
    }

    void olderFileIsBroughtUpToDateKeepingItsValues_data() { wiersze(); }
    void olderFileIsBroughtUpToDateKeepingItsValues() {
        WierszLancucha w;
        auto& [p, fx] = w;
        // The folder is made by hand because the older file is put there before the chain has run.
        QDir().mkpath(fx.local(R"(R:\Dane\2023)"));
        {
            // The inner scope lets go of this handle before the chain opens the same file.
            auto b = sql::Database::create(fx.local(p.sciezka));
            for (const sql::Table& t : p.stary) b.createTable(t);
            if (!p.wartosc.tabela.isEmpty()) b.insert(p.wartosc.tabela, {{p.wartosc.kolumna, p.wartosc.przed}});
        }

        QVERIFY(p.lancuch(p.sciezka, Pazdziernik));
        // Bringing a file up to date is silent; on failure the texts of the boxes are printed to
        // show which step complained.
        QVERIFY2(fx.messages.entries.isEmpty(), qPrintable(fx.messages.texts().join('\n')));
        const sql::Database& b = g().BazaProgramu;
        QCOMPARE(b.path(), fx.local(p.sciezka));
        for (const sql::Table& t : p.uklad) {
            QVERIFY2(b.hasTable(t.name), qPrintable(t.name));
            const QList<Column> jest = norm(b.columns(t.name));
            // The equal count and the search for each expected column together rule out both
            // missing and surplus columns. The order is not compared here, since a column added to
            // an older table need not stand where a new file has it.
            QCOMPARE(jest.size(), t.columns.size());
            for (Column c : t.columns) {
                // The exception is looked up by the column's name alone, so "Warunki" is expected
                // at 100 in whichever table of that case has it, one made during this opening
                // included.
                c = norm(p.poAktualizacji.value(c.name, c));
                QVERIFY2(jest.contains(c), qPrintable(t.name + '.' + c.name));
            }
        }
        // Tables found in both lists were checked above against the new layout; only those the
        // layout does not name are held to their old declaration.
        for (const sql::Table& t : p.stary)  // the other register's tables stay as they were
            if (!std::any_of(p.uklad.begin(), p.uklad.end(), [&](const sql::Table& u) { return u.name == t.name; }))
                QCOMPARE(norm(b.columns(t.name)), norm(t.columns));
        if (!p.wartosc.tabela.isEmpty())
            QCOMPARE(b.scalar(QStringLiteral("SELECT %1 FROM %2").arg(sql::Database::q(p.wartosc.kolumna), sql::Database::q(p.wartosc.tabela))),
                     p.wartosc.po);
    }

    // A file that cannot be made leaves the previous database current and says so.
    void failureLeavesThePreviousDatabase_data() { wiersze(); }
    void failureLeavesThePreviousDatabase() {
        WierszLancucha w;
        auto& [p, fx] = w;
        const sql::Database poprzednia = w.poprzednia();
        // A plain file takes the name of the year folder. The folder cannot then be made, and the
        // database inside it cannot either.
        fx.write(R"(R:\Dane\2023)", "a file where the year folder should be");

        QVERIFY(!p.lancuch(p.sciezka, Pazdziernik));
        QCOMPARE(g().BazaProgramu.path(), poprzednia.path());
        // Only the last title is checked, because a notice about the missing file may come before
        // the failure.
        QCOMPARE(fx.messages.titles().last(), QStringLiteral("Tworzenie nowej bazy!"));
    }

    void fileNames_data() {
        QTest::addColumn<int>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("sciezka");
        // The file kind travels as an int and is cast back in the test, so the enum needs no
        // registration with Qt.
        const auto w = [](const char* n, PlikProgramu p, const char* kod, QDate d, const char* s) {
            QTest::newRow(n) << int(p) << QString::fromLatin1(kod) << d << QString::fromLatin1(s);
        };
        w("Aujeszky", PlikProgramu::Auj, "1401", {2023, 10, 15}, R"(R:\Dane\2023\Auj1401PIW202310.mdb)");
        w("trichinella December", PlikProgramu::Wlosien, "1401", {2023, 12, 1}, R"(R:\Dane\2023\Wlosien1401PIW202312.mdb)");
        w("bluetongue", PlikProgramu::BTV, "0201", {2024, 1, 31}, R"(R:\Dane\2024\BTV0201PIW202401.mdb)");
        // January and December give the same path: a year file carries only 2023, where a month
        // file such as the December one above ends in 202312.
        w("rabies January", PlikProgramu::Wscieklizna, "1401", {2023, 1, 3}, R"(R:\Dane\2023\Wscieklizna1401PIW2023.mdb)");
        w("rabies December", PlikProgramu::Wscieklizna, "1401", {2023, 12, 28}, R"(R:\Dane\2023\Wscieklizna1401PIW2023.mdb)");
        w("vaccination", PlikProgramu::Szczep, "3021", {2024, 6, 5}, R"(R:\Dane\2024\Szczep3021PIW202406.mdb)");
        w("CSF batches", PlikProgramu::CSF, "0201", {2024, 3, 5}, R"(R:\Dane\2024\CSF0201PIW202403.mdb)");
        w("CSF batches 1601", PlikProgramu::CSF, "1601", {2024, 3, 5}, R"(R:\Dane\2024\CSF1601PIW202403.mdb)");
        w("CSF single samples", PlikProgramu::CSF14, "1426", {2024, 3, 5}, R"(R:\Dane\2024\CSF1426PIW2024.mdb)");
        w("CSF wild boar", PlikProgramu::CSF14Dziki, "1426", {2024, 3, 5}, R"(R:\Dane\2024\CSF-D1426PIW2024.mdb)");
        w("FMD", PlikProgramu::FMD, "1426", {2024, 3, 5}, R"(R:\Dane\2024\FMD1426PIW2024.mdb)");
        w("SVD", PlikProgramu::SVD, "1426", {2024, 3, 5}, R"(R:\Dane\2024\SVD1426PIW2024.mdb)");
        w("outbreak report", PlikProgramu::RaportPLW, "0805", {2024, 11, 2}, R"(R:\Dane\2024\Raport0805PIW2024.mdb)");
        // The two ASF kinds share the prefix and differ only in the digits of the month:
        // ASF3021PIW202406 for a month, ASF1426PIW2024 for a year.
        w("ASF month", PlikProgramu::AsfMiesiac, "3021", {2024, 6, 15}, R"(R:\Dane\2024\ASF3021PIW202406.mdb)");
        w("ASF year", PlikProgramu::AsfRok, "1426", {2024, 6, 15}, R"(R:\Dane\2024\ASF1426PIW2024.mdb)");
        w("ASF year 2025", PlikProgramu::AsfRok, "1426", {2025, 1, 2}, R"(R:\Dane\2025\ASF1426PIW2025.mdb)");
        w("avian influenza", PlikProgramu::AIV, "2001", {2024, 9, 9}, R"(R:\Dane\2024\AIV2001PIW202409.mdb)");
    }
    void fileNames() {
        QFETCH(int, plik);
        QFETCH(QString, kod);
        QFETCH(QDate, data);
        QFETCH(QString, sciezka);
        // The month's name is left empty, as the path is made of the date and the code alone.
        QCOMPARE(SciezkaPliku(PlikProgramu(plik), {data, kod, QString()}), sciezka);
    }

    void salmonellaFilesByCategory() {
        // The category arrives as part of the prefix. April leaves no trace in the name, because
        // these are year files.
        const Okres o{QDate(2022, 4, 1), "1426", "KWIECIEŃ"};
        QCOMPARE(SciezkaSalmonella("RaportSalmonellaIH", o), R"(R:\Dane\2022\RaportSalmonellaIH1426PIW2022.mdb)");
        QCOMPARE(SciezkaSalmonella("RaportSalmonellaKB", o), R"(R:\Dane\2022\RaportSalmonellaKB1426PIW2022.mdb)");
    }

    // The entries build the working period's name and run the chain; the wild-boar suffix
    // follows the prefix.
    void entriesOpenTheWorkingPeriodsFile() {
        test::Fixture fx;
        // Needed for the trichinella entry in the loop at the end, which would return false
        // without the plants table.
        staleZZakladem();
        const Okres o{QDate(2024, 3, 5), "0201", "MARZEC"};
        QVERIFY(OtworzBazeCSF14("-D", o));
        QCOMPARE(g().BazaProgramu.path(), fx.local(R"(R:\Dane\2024\CSF-D0201PIW2024.mdb)"));
        QVERIFY(OtworzBazeCSF14("", o));
        QCOMPARE(g().BazaProgramu.path(), fx.local(R"(R:\Dane\2024\CSF0201PIW2024.mdb)"));
        QVERIFY(ComTworzBazyCSF(o));
        QCOMPARE(g().BazaProgramu.path(), fx.local(R"(R:\Dane\2024\CSF0201PIW202403.mdb)"));
        // the district code decides POWIAT when the table is made
        QCOMPARE(g().BazaProgramu.column("Partia", "POWIAT"), (Column{"POWIAT", Typ::Text, 4, true}));
        // The same month under another code makes a separate file, so Partia is created again:
        // POWIAT is Text(4) for 0201 but an Integer for 1601.
        QVERIFY(ComTworzBazyCSF({QDate(2024, 3, 5), "1601", "MARZEC"}));
        QCOMPARE(norm(*g().BazaProgramu.column("Partia", "POWIAT")), norm(Column{"POWIAT", Typ::Integer, 0, false}));
        // both ASF registers open the same month file; the single-sample and inspection
        // registers the same year file
        QVERIFY(ComTworzBazyASF(o));
        const QString miesiac = g().BazaProgramu.path();
        QVERIFY(ComTworzBazyASF14_2019(o));
        QCOMPARE(g().BazaProgramu.path(), miesiac);
        QVERIFY(OtworzBazeASF14("", o));
        // The year file already holds the single-sample tables, and this register adds its own
        // beside them. The count of 10 therefore covers both and would be lower if either set were
        // missing.
        QVERIFY(OtworzBazeASF14_New("", o));
        QCOMPARE(g().BazaProgramu.tables().size(), 10);
        // The lambdas give the entries one common type so that a single loop can run them. Each
        // opens a file of March 2024, and the rabies name alone lacks the month.
        for (const auto& [f, nazwa] : QList<QPair<std::function<bool(const Okres&)>, QString>>{
                 {[](const Okres& x) { return ComTworzBazyAuj(x); }, "Auj0201PIW202403.mdb"},
                 {[](const Okres& x) { return ComTworzBazyWlosien(x); }, "Wlosien0201PIW202403.mdb"},
                 {[](const Okres& x) { return ComTworzBazyBTV(x); }, "BTV0201PIW202403.mdb"},
                 {[](const Okres& x) { return ComTworzBazyWscieklizna(x); }, "Wscieklizna0201PIW2024.mdb"},
                 {[](const Okres& x) { return ComTworzBazySzczep(x); }, "Szczep0201PIW202403.mdb"},
                 {[](const Okres& x) { return OtworzBazeAIV(x); }, "AIV0201PIW202403.mdb"}}) {
            QVERIFY(f(o));
            QCOMPARE(g().BazaProgramu.path(), fx.local(R"(R:\Dane\2024\)" + nazwa));
        }
    }
};

TAVREL_TEST(ProgramyLancuchyTest)
#include "test_programy_lancuchy.moc"
