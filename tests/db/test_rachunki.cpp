/*
 * Tests how ComRachunek brings the yearly bills database into use: it creates a missing file,
 * opens a current one, adds tables and columns to an older one, and reports a damaged one. The
 * call that creates a file does not open it, so tests of a new file open it themselves or call
 * ComRachunek a second time. Older files are laid down first by staryPlik, from the program's own
 * column lists with parts left out or replaced. Results are read from g().BazaRachunek, the shared
 * handle that ComRachunek sets, and from the messages the fixture collects.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"
#include "db/rachunki.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

namespace {

// The name is built from the district code and the year alone, here 0805 and 2024, so any month of
// the period reaches the same file.
const QString SciezkaRachunku = QStringLiteral(R"(R:\Dane\2024\Rachunek0805PIW2024.mdb)");
Okres rokRachunku2024() { return {QDate(2024, 3, 15), QStringLiteral("0805"), QStringLiteral("MARZEC")}; }

// Writes each table as one line of name/type/size entries and a row count, so that two states of a
// database compare as plain strings. Column order counts in the comparison; cell values do not, so
// a changed value would go unnoticed here.
QString ukladIWiersze(const sql::Database& b) {
    QString s;
    for (const QString& t : b.tables()) {
        s += t + ':';
        for (const Column& c : b.columns(t)) s += QStringLiteral(" %1/%2/%3").arg(c.name).arg(int(c.type)).arg(c.size);
        s += QStringLiteral(" rows %1\n").arg(b.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(sql::Database::q(t))).toInt());
    }
    return s;
}

QStringList nazwyKolumn(const QList<Column>& k) {
    QStringList r;
    for (const Column& c : k) r << c.name;
    return r;
}

// A bills file of an older version: the tables given, each without the given columns.
sql::Database staryPlik(const QStringList& tabele, const QMap<QString, QStringList>& bez = {},
                        const QList<std::pair<QString, Column>>& inne = {}) {
    // A fresh fixture has no year folder, so it is made before the database is created in it.
    QDir().mkpath(places::local(R"(R:\Dane\2024)"));
    auto b = sql::Database::create(places::local(SciezkaRachunku));
    const QMap<QString, QList<Column>> wszystkie{{"Rachunek", KolumnyFaktura()},       {"RachunekAuj", KolumnyFakturaAuj()},
                                                 {"RachunekBTV", KolumnyFakturaBTV()}, {"RachunekSzczep", KolumnyFakturaSzczep()},
                                                 {"RachunekWsc", KolumnyFakturaWsc()}, {"RachunekASF", KolumnyFakturaAsf()}};
    // Only the tables named in tabele are visited, so entries of bez and inne for other tables
    // have no effect.
    for (const QString& t : tabele) {
        QList<Column> k;
        for (Column c : wszystkie[t]) {
            // Leaving out comes before replacing: a column named in both bez and inne is absent. A
            // replaced column keeps its place in the order.
            if (bez.value(t).contains(c.name)) continue;
            for (const auto& [tab, inna] : inne)
                if (tab == t && inna.name == c.name) c = inna;
            k << c;
        }
        b.createTable({t, k});
    }
    return b;
}
// The order matters to filesLeftAsTheyAre_data, which cuts its table lists out of this one by
// position.
const QStringList Szesc{"Rachunek", "RachunekAuj", "RachunekBTV", "RachunekSzczep", "RachunekWsc", "RachunekASF"};

}  // namespace

class RachunkiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The busy timeout is a static setting shared by all databases, so it is put back after each
    // test and each data row.
    void cleanup() { sql::Database::setBusyTimeoutMs(3000); }

    void newFileHasTheSixTables_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("kolumn");
        QTest::newRow("Rachunek") << "Rachunek" << 90;
        QTest::newRow("RachunekAuj") << "RachunekAuj" << 73;
        QTest::newRow("RachunekBTV") << "RachunekBTV" << 74;
        QTest::newRow("RachunekASF") << "RachunekASF" << 73;
        QTest::newRow("RachunekSzczep") << "RachunekSzczep" << 48;
        QTest::newRow("RachunekWsc") << "RachunekWsc" << 44;
    }
    void newFileHasTheSixTables() {
        QFETCH(QString, tabela);
        QFETCH(int, kolumn);
        test::Fixture fx;
        // This call only creates the file; the program's handle stays as it was, hence the
        // separate opening on the next line.
        QVERIFY(ComRachunek(rokRachunku2024()));
        auto b = OtworzBaze(SciezkaRachunku);
        QCOMPARE(b.tables().size(), 6);
        const auto k = b.columns(tabela);
        QCOMPARE(k.size(), kolumn);
        // Text cells must accept an empty string, because bills store "" in unused cells, as
        // billValuesAsTheEditorStoresThem does with 6sztL2L3.
        for (const Column& c : k)
            if (c.type == Typ::Text || c.type == Typ::Memo) QVERIFY(c.allowEmpty);
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tabela)).toInt(), 0);
    }

    // Pins columns by position, so a column put into the middle of a list fails here even when the
    // counts are corrected. For example, mid(13, 3) takes positions 13, 14 and 15 of
    // KolumnyFakturaWsc.
    void familyOrder() {
        const auto btv = nazwyKolumn(KolumnyFakturaBTV());
        QCOMPARE(btv[69], QStringLiteral("Gatunek"));
        QCOMPARE(btv[70], QStringLiteral("DataKosztu"));
        QCOMPARE(KolumnyFakturaAsf(), KolumnyFakturaAuj());
        const auto szczep = KolumnyFakturaSzczep();
        QCOMPARE(szczep[4].name, QStringLiteral("LabDataSzczep"));
        QCOMPARE(szczep[25], kol::Tekst("NazZuzLek1", 20));
        QCOMPARE(szczep[44], kol::Memo("Uwagi"));
        QCOMPARE(szczep.last(), kol::Tekst("WartPomoc", 9));
        const auto r = nazwyKolumn(KolumnyFaktura());
        QCOMPARE(r[80], QStringLiteral("NaUzdrowieniu"));
        QCOMPARE(r[81], QStringLiteral("DataKosztu"));
        QCOMPARE(r.last(), QStringLiteral("UslugiPlus20L2L3"));
        QCOMPARE(nazwyKolumn(KolumnyFakturaWsc()).mid(13, 3), (QStringList{"Stawka1", "Ilosc1", "Kwota1"}));
    }

    void billValuesAsTheEditorStoresThem() {
        test::Fixture fx;
        QVERIFY(ComRachunek(rokRachunku2024()));
        auto b = OtworzBaze(SciezkaRachunku);
        // columns whose names begin with a digit
        b.insert("Rachunek", {{"RachNr", 1}, {"1sztL1", "3"}, {"Kwota1L1", "15,25"}, {"6sztL2L3", ""}});
        // A name that begins with a digit is not a plain SQL identifier, so it has to go through
        // q() in every query.
        QCOMPARE(b.scalar("SELECT " + sql::Database::q("1sztL1") + " FROM Rachunek").toString(), QStringLiteral("3"));
        QCOMPARE(b.scalar("SELECT count(*) FROM Rachunek WHERE " + sql::Database::q("6sztL2L3") + " = ''").toInt(), 1);
        // a bill number above 32767 cannot be stored
        int numer = 0;
        // RachNr is a 16-bit integer, whose largest value is 32767, so 32768 is the first to
        // overflow. If nothing is thrown, numer stays 0 and the comparison below fails.
        try {
            b.insert("RachunekWsc", {{"RachNr", 32768}});
        } catch (const Blad& e) {
            numer = e.numer;
        }
        QCOMPARE(numer, int(nr::PrzepelnieniePola));
        // The refused insert must leave no partial row behind.
        QCOMPARE(b.scalar("SELECT count(*) FROM RachunekWsc").toInt(), 0);
    }

    void noFileIsCreatedSilentlyAndNotOpened() {
        if (test::naSerwerze()) QSKIP("renames a local file");
        test::Fixture fx;
        staryPlik({"Rachunek"});  // another year's file stands in as the open one
        // The rename frees the expected name, so ComRachunek finds no bills file, while the
        // program still holds a database under another name.
        QFile::rename(fx.local(SciezkaRachunku), fx.local(R"(R:\Dane\2024\inny.mdb)"));
        g().BazaRachunek = OtworzBaze(R"(R:\Dane\2024\inny.mdb)");
        QVERIFY(ComRachunek(rokRachunku2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(OtworzBaze(SciezkaRachunku).tables(), (QStringList{"Rachunek", "RachunekASF", "RachunekAuj", "RachunekBTV",
                                                            "RachunekSzczep", "RachunekWsc"}));
        // Creating the new file must not switch the program's handle, which still points at
        // inny.mdb.
        QCOMPARE(g().BazaRachunek.path(), fx.local(R"(R:\Dane\2024\inny.mdb)"));
    }

    void currentFileIsOpenedAndNothingChanges() {
        test::Fixture fx;
        QVERIFY(ComRachunek(rokRachunku2024()));
        OtworzBaze(SciezkaRachunku).insert("Rachunek", {{"RachNr", 7}, {"IlZuzLek1", "15,25"}});
        const QString przed = ukladIWiersze(OtworzBaze(SciezkaRachunku));
        // The first call created the file and this second one opens it; only now does
        // g().BazaRachunek point at it.
        QVERIFY(ComRachunek(rokRachunku2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaRachunek.path(), fx.local(SciezkaRachunku));
        QCOMPARE(ukladIWiersze(g().BazaRachunek), przed);
    }

    void olderFileGetsItsColumnsAndKeepsTheBills() {
        test::Fixture fx;
        // All seven missing columns, spread over three tables, are to be added by a single call.
        // Rachunek starts with 86 columns and gains 4, which gives the 90 checked below.
        auto b = staryPlik(Szesc, {{"Rachunek", {"DataKosztu", "NizszeNizL1", "LiczbaZ6", "WartZuzLek6"}},
                                   {"RachunekBTV", {"Gatunek", "NizszeNiz"}},
                                   {"RachunekASF", {"UslugiPlus20"}}});
        b.insert("Rachunek", {{"RachNr", 12}, {"Razem", "120,50"}, {"Slownie", "sto dwadzieścia złotych"}});
        QVERIFY(ComRachunek(rokRachunku2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        const auto& r = g().BazaRachunek;
        QCOMPARE(r.column("Rachunek", "DataKosztu")->type, Typ::Date);
        QCOMPARE(*r.column("Rachunek", "NizszeNizL1"), kol::Tekst("NizszeNizL1", 9));
        QCOMPARE(r.column("Rachunek", "LiczbaZ6")->type, Typ::Integer);
        QCOMPARE(*r.column("RachunekBTV", "Gatunek"), kol::Tekst("Gatunek", 20));
        QVERIFY(r.column("RachunekASF", "UslugiPlus20"));
        QCOMPARE(r.columns("Rachunek").size(), 90);
        // A new file ends with UslugiPlus20L2L3, an upgraded one with an added column, so code
        // must find columns by name and not by position.
        QCOMPARE(r.columns("Rachunek").last().name, QStringLiteral("NizszeNizL1"));  // added at the end
        const auto w = r.first("SELECT * FROM Rachunek");
        QCOMPARE(w->text("Slownie"), QStringLiteral("sto dwadzieścia złotych"));
        // Bills written before the upgrade hold null, not an empty value, in the added columns.
        QVERIFY(w->value("DataKosztu").isNull());
    }

    // Two tables and one column are missing. The first call adds RachunekAuj and stops, the second
    // adds RachunekBTV and goes on to the column UslugiL1, and the third finds nothing left to do.
    void missingTablesComeOnePerCall() {
        test::Fixture fx;
        staryPlik({"Rachunek", "RachunekSzczep", "RachunekWsc", "RachunekASF"}, {{"Rachunek", {"UslugiL1"}}});
        QVERIFY(ComRachunek(rokRachunku2024()));
        // A reference to the shared handle, not a copy, so the checks after the second call see
        // what that call opened.
        auto& b = g().BazaRachunek;
        QVERIFY(b.hasTable("RachunekAuj"));
        QVERIFY(!b.hasTable("RachunekBTV"));
        QVERIFY(!b.column("Rachunek", "UslugiL1"));  // no column check in that call
        QVERIFY(ComRachunek(rokRachunku2024()));
        QVERIFY(b.hasTable("RachunekBTV"));
        QVERIFY(b.column("Rachunek", "UslugiL1"));
        QCOMPARE(g().BazaRachunek.columns("RachunekBTV").size(), 74);
        const QString przed = ukladIWiersze(g().BazaRachunek);
        QVERIFY(ComRachunek(rokRachunku2024()));
        QCOMPARE(ukladIWiersze(g().BazaRachunek), przed);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // Unlike a missing RachunekAuj, a missing RachunekSzczep does not hold back the column checks:
    // one call brings both the table and the column Gatunek.
    void missingLateTableAfterTheColumnChecks() {
        test::Fixture fx;
        staryPlik({"Rachunek", "RachunekAuj", "RachunekBTV", "RachunekWsc", "RachunekASF"}, {{"RachunekBTV", {"Gatunek"}}});
        QVERIFY(ComRachunek(rokRachunku2024()));
        QVERIFY(g().BazaRachunek.hasTable("RachunekSzczep"));
        QVERIFY(g().BazaRachunek.column("RachunekBTV", "Gatunek"));
    }

    void oldVaccinationBillsGainTheStaffColumns() {
        test::Fixture fx;
        // Without these three the table has 45 columns. They are the last ones of a new file too,
        // so here the upgraded table still ends with WartPomoc.
        staryPlik(Szesc, {{"RachunekSzczep", {"IlPomoc", "CenaPomoc", "WartPomoc"}}})
            .insert("RachunekSzczep", {{"RachNr", 3}, {"Razem", "12,00"}});
        QVERIFY(ComRachunek(rokRachunku2024()));
        const auto k = g().BazaRachunek.columns("RachunekSzczep");
        QCOMPARE(k.size(), 48);
        QCOMPARE(k.last(), kol::Tekst("WartPomoc", 9));
        const auto w = g().BazaRachunek.first("SELECT * FROM RachunekSzczep");
        QCOMPARE(w->text("Razem"), QStringLiteral("12,00"));
        QVERIFY(w->value("IlPomoc").isNull());
    }

    void filesLeftAsTheyAre_data() {
        QTest::addColumn<QStringList>("tabele");
        QTest::addColumn<int>("ilZuzLek1");
        QTest::newRow("short quantity column") << Szesc.mid(0, 3) << 4;
        // Rachunek is not among the tables here, so its replaced column, and with it the width 10,
        // is never used.
        QTest::newRow("no Rachunek") << Szesc.mid(1, 2) << 10;
    }
    // ComRachunek opens such files and returns true, yet adds neither the missing DataKosztu nor
    // the missing tables. Either an IlZuzLek1 of width 4 or the absence of Rachunek is enough to
    // stop the upgrade.
    void filesLeftAsTheyAre() {
        QFETCH(QStringList, tabele);
        QFETCH(int, ilZuzLek1);
        test::Fixture fx;
        auto b = staryPlik(tabele, {{"Rachunek", {"DataKosztu"}}}, {{"Rachunek", kol::Tekst("IlZuzLek1", ilZuzLek1)}});
        const QString przed = ukladIWiersze(b);
        QVERIFY(ComRachunek(rokRachunku2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(ukladIWiersze(g().BazaRachunek), przed);
    }

    void damagedFileIsReported() {
        if (test::naSerwerze()) QSKIP("a damaged file");
        test::Fixture fx;
        fx.write(SciezkaRachunku, "to nie są rachunki");
        // A file that is no database gives false, one message titled with the year, and no open
        // handle.
        QVERIFY(!ComRachunek(rokRachunku2024()));
        QCOMPARE(fx.messages.titles(), QStringList{"Tworzenie nowej bazy na rok 2024"});
        QVERIFY(!g().BazaRachunek.isOpen());
    }

    // An empty code simply drops out of the file name, and the empty month name does not matter
    // either.
    void emptyDistrictNamesTheFileWithoutIt() {
        test::Fixture fx;
        QVERIFY(ComRachunek({QDate(2024, 3, 15), QString(), QString()}));
        QVERIFY(PlikIstnieje(R"(R:\Dane\2024\RachunekPIW2024.mdb)"));
    }
};
TAVREL_TEST(RachunkiTest)

#include "test_rachunki.moc"
