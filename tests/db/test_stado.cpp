/*
 * Checks how a year's herd register is created, opened, upgraded and repaired through
 * ComTworzBazeStado and its monitoring twin ComTworzBazeStadoM. Tests start from no file, from a
 * current register or from an old one that staryRejestr writes, call the entry, then read back
 * columns, rows and message boxes. Both entries leave their result in the shared g().BazaStado, so
 * an earlier call in the same test decides what that global holds when the next one starts.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"
#include "db/stado.h"
#include "platform/desktop/okna/messages.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"
#include "support/zrzut.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

namespace {

using test::zrzut;

// The year and the code 0612 in both paths must agree with rok2024(); the month has no part in the
// name, so one file serves the whole year.
const QString Ogolny = QStringLiteral(R"(R:\Dane\2024\Stado0612PIW2024.mdb)");
const QString Monitoring = QStringLiteral(R"(R:\Dane\2024\StadoM0612PIW2024.mdb)");
const QStringList Gatunki{"BYDLO", "KOZY", "OWCE", "SWINIE"};

Okres rok2024() { return {QDate(2024, 3, 15), QStringLiteral("0612"), QStringLiteral("MARZEC")}; }

// A register of an older version: the four tables without the given columns and with the
// given columns in other forms; one herd in each.
void staryRejestr(const QString& sciezka, const QStringList& bez, const QList<Column>& inne = {}) {
    QDir().mkpath(places::local(R"(R:\Dane\2024)"));
    auto b = sql::Database::create(places::local(sciezka));
    for (const QString& t : Gatunki) {
        // The old layout is derived from KolumnyStado(), so a column added there later appears in
        // these "old" tables too unless bez names it.
        b.createTable(test::StaraTabela({t, KolumnyStado()}, bez, inne));
        // The insert needs these four columns, so bez must not name any of them. The values are
        // chosen to show loss: a count, a one-letter flag and a name of Polish letters only.
        b.exec(QStringLiteral("INSERT INTO %1 (NR_STADA, LICZBA, BadajCSF, NAZWISKOLUBNAZWA) VALUES (?, 25, 'T', ?)").arg(t),
               {"123456789-001", QStringLiteral("Żółć")});
    }
}

// These are 23 names; with BadanieNr and BadanieNrX the upgrade test leaves out 25, so its tables
// must gain 25 to reach 48. BadajCSF is absent on purpose, because staryRejestr fills it.
const QStringList Dodane{"NaUzdrowieniu", "Puste", "MlodeEBB", "MlodeBr", "Uwagi", "MlodeAuj", "DataDodania",
                         "PusteData", "DataZbadaniaEBB", "DataZbadaniaBr", "DataZbadaniaGr", "DataZbadaniaBTV",
                         "DataZbadaniaFMD", "DataZbadaniaQ", "DataZbadaniaIBRIPV", "DataZbadaniaAuj",
                         "DataZbadaniaCSF", "BadajBTV", "BadajFMD", "BadajQ", "BadajIBRIPV", "BadajAuj", "Lekarz"};

}  // namespace

class StadoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The timeout is set by a static call and would outlast the test that changed it. Qt runs this
    // after each test and each data row, failed ones included.
    void cleanup() { sql::Database::setBusyTimeoutMs(3000); }

    void noFileIsCreatedSilently_data() {
        QTest::addColumn<bool>("monitoring");
        QTest::newRow("general") << false;
        QTest::newRow("monitoring") << true;
    }
    void noFileIsCreatedSilently() {
        QFETCH(bool, monitoring);
        test::Fixture fx;
        QVERIFY(monitoring ? ComTworzBazeStadoM(rok2024()) : ComTworzBazeStado(rok2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(g().BazaStado.path(), fx.local(monitoring ? Monitoring : Ogolny));
        QCOMPARE(g().BazaStado.tables(), (QStringList{"BYDLO", "KOZY", "OWCE", "SWINIE"}));
        for (const QString& t : Gatunki) {
            const auto k = g().BazaStado.columns(t);
            QCOMPARE(k.size(), 48);
            // Order is checked at the two ends only; the columns between them are covered by the
            // count.
            QCOMPARE(k.first(), kol::Tekst("NR_STADA", 13));
            QCOMPARE(k.last(), kol::Memo("Uwagi"));
        }
        // a herd number of 13 characters and an empty one are taken, one of 14 is refused
        auto& b = g().BazaStado;
        b.exec("INSERT INTO BYDLO (NR_STADA) VALUES ('123456789-001'), ('')");
        bool za = false;
        try {
            b.exec("INSERT INTO BYDLO (NR_STADA) VALUES ('123456789-0012')");
        } catch (const Blad& e) {
            // Another error number leaves za false, so a refusal for the wrong reason fails the
            // test just as an accepted row does.
            za = e.numer == nr::ZaDlugi;
        }
        QVERIFY(za);
    }

    void currentRegisterIsOpenedAndNothingChanges() {
        test::Fixture fx;
        QVERIFY(ComTworzBazeStado(rok2024()));
        g().BazaStado.exec("INSERT INTO SWINIE (NR_STADA, LICZBA, BadajCSF) VALUES ('1', 100000, 'T')");
        const QString przed = zrzut(g().BazaStado);
        // Closed first, so that isOpen() below proves the second call opened the register itself.
        g().BazaStado.close();
        QVERIFY(ComTworzBazeStado(rok2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        QVERIFY(g().BazaStado.isOpen());
        QCOMPARE(zrzut(g().BazaStado), przed);
    }

    void olderRegisterIsUpgradedAndKeepsItsValues() {
        test::Fixture fx;
        // LICZBA and LICZBAz take the 16-bit form here, which gives the upgrade both missing
        // columns and narrow counts to deal with.
        staryRejestr(Ogolny, Dodane + QStringList{"BadanieNr", "BadanieNrX"},
                     {kol::Calk("LICZBA"), kol::Calk("LICZBAz")});
        int numer = 0;
        try {
            // Proves the starting point is really old: 70000 is above 32767 and must be refused
            // now, while the same statement has to pass after the upgrade.
            OtworzBaze(Ogolny).exec("UPDATE SWINIE SET LICZBA = 70000");  // a 16-bit count overflows
        } catch (const Blad& e) {
            numer = e.numer;
        }
        QCOMPARE(numer, int(nr::PrzepelnieniePola));
        QVERIFY(ComTworzBazeStado(rok2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        auto& b = g().BazaStado;
        QVERIFY(b.isOpen());
        for (const QString& t : Gatunki) {
            QCOMPARE(b.columns(t).size(), 48);
            QCOMPARE(b.column(t, "LICZBA")->type, Typ::Long);
            QCOMPARE(b.column(t, "LICZBAz")->type, Typ::Long);
            QCOMPARE(*b.column(t, "Lekarz"), kol::Tekst("Lekarz", 50));
            QCOMPARE(b.column(t, "DataDodania")->type, Typ::Date);
            QCOMPARE(*b.column(t, "BadanieNrX"), kol::Tekst("BadanieNrX", 2));
            const auto w = b.first(QStringLiteral("SELECT * FROM %1").arg(t));
            QCOMPARE(w->value("LICZBA").toInt(), 25);
            QCOMPARE(w->text("NAZWISKOLUBNAZWA"), QStringLiteral("Żółć"));
            // Rows that were there before get null in an added column, not zero or an empty text.
            QVERIFY(w->value("MlodeAuj").isNull());
        }
        // counts beyond 16 bits now fit
        b.exec("UPDATE SWINIE SET LICZBA = 70000");
        // names compare without regard to case, Polish letters included
        QCOMPARE(b.scalar("SELECT count(*) FROM BYDLO WHERE NAZWISKOLUBNAZWA = ?", {"ŻÓŁĆ"}).toInt(), 1);
    }

    // Only LICZBAz is 16-bit here; LICZBA keeps its current Long form in every table. That Long in
    // SWINIE is enough for the register to count as widened, so BYDLO keeps its narrow LICZBAz and
    // no count is converted.
    void countsAreLeftWhenSwinieAlreadyHasALong() {
        test::Fixture fx;
        staryRejestr(Ogolny, {}, {kol::Calk("LICZBAz")});
        QVERIFY(ComTworzBazeStado(rok2024()));
        QCOMPARE(g().BazaStado.column("BYDLO", "LICZBAz")->type, Typ::Integer);
    }

    // Flags 2 or 5 characters wide must come down to 1 in all four tables, with the stored 'T'
    // kept.
    void wideTestFlagsAreShortened() {
        test::Fixture fx;
        staryRejestr(Ogolny, {},
                     {kol::Tekst("BadajBTV", 2), kol::Tekst("BadajFMD", 5), kol::Tekst("BadajQ", 2),
                      kol::Tekst("BadajIBRIPV", 2), kol::Tekst("BadajCSF", 2)});
        QVERIFY(ComTworzBazeStado(rok2024()));
        QVERIFY(fx.messages.entries.isEmpty());
        // The entry returned true and yet left no register open, so after a repair true does not
        // mean that g().BazaStado can be used; the test opens the file itself.
        QVERIFY(!g().BazaStado.isOpen());  // released after the repair
        auto b = OtworzBaze(Ogolny);
        for (const QString& t : Gatunki) {
            for (auto k : {"BadajBTV", "BadajFMD", "BadajQ", "BadajIBRIPV", "BadajCSF"})
                QCOMPARE(b.column(t, k)->size, 1);
            QCOMPARE(b.scalar(QStringLiteral("SELECT BadajCSF FROM %1").arg(t)).toString(), QStringLiteral("T"));
            QCOMPARE(b.columns(t).size(), 48);
        }
    }

    void monitoringRegisterProbesOnlyLekarz() {
        test::Fixture fx;
        // Lekarz is present, so the missing MlodeAuj and BadanieNr must stay missing and the
        // 16-bit LICZBA must stay as it is.
        staryRejestr(Monitoring, {"MlodeAuj", "BadanieNr"}, {kol::Calk("LICZBA")});
        QVERIFY(ComTworzBazeStadoM(rok2024()));
        auto& b = g().BazaStado;
        QVERIFY(!b.column("BYDLO", "MlodeAuj"));
        QVERIFY(!b.column("BYDLO", "BadanieNr"));
        QCOMPARE(b.column("BYDLO", "LICZBA")->type, Typ::Integer);
        // without Lekarz the monitoring register gets the 24 columns too
        fx.messages.clear();
        // The first file has to go before staryRejestr can create another under the same path.
        sql::Database::remove(fx.local(Monitoring));
        staryRejestr(Monitoring, {"MlodeAuj", "Lekarz"});
        QVERIFY(ComTworzBazeStadoM(rok2024()));
        QVERIFY(g().BazaStado.column("KOZY", "MlodeAuj"));
        QVERIFY(g().BazaStado.column("KOZY", "Lekarz"));
    }

    void damagedOrLockedRegisterIsReported_data() {
        test::UszkodzonaLubZablokowana();
    }
    void damagedOrLockedRegisterIsReported() {
        QFETCH(bool, zablokowany);
        if (test::naSerwerze()) QSKIP("a damaged file and SQLite's whole-file lock");
        test::Fixture fx;
        // Opens the 2023 register first, so the global holds a known path to compare with after
        // the failure.
        QVERIFY(ComTworzBazeStado({QDate(2023, 3, 15), "0612", "MARZEC"}));
        const QString poprzedni = g().BazaStado.path();
        sql::Database inna;
        if (zablokowany) {
            // MlodeAuj is left out so that the upgrade has something to write and meets the lock;
            // a current register would need no change.
            staryRejestr(Ogolny, {"MlodeAuj"});
            inna = test::ZablokowanaBaza(Ogolny, "UPDATE BYDLO SET LICZBA = 26");
        } else {
            fx.write(Ogolny, "zepsuty rejestr");
        }
        QVERIFY(!ComTworzBazeStado(rok2024()));
        QTest::qWait(0);  // the clerk's next step (the act given up at the lock sends nothing more)
        // A register another workstation holds is said as every window says it.
        QCOMPARE(fx.messages.titles(), QStringList{zablokowany ? TytulBazyZajetej : QStringLiteral("Tworzenie nowej bazy na rok 2024")});
        if (zablokowany) {
            // The other connection's update was still uncommitted. After the commit its 26 stands
            // in place of 25 and MlodeAuj is still absent, so the refused upgrade left nothing
            // behind.
            inna.exec("COMMIT");
            QCOMPARE(inna.scalar("SELECT LICZBA FROM BYDLO").toInt(), 26);
            QVERIFY(!inna.column("BYDLO", "MlodeAuj"));
        } else {
            // A file that cannot be read must not replace the register opened before: the global
            // still points at 2023.
            QCOMPARE(g().BazaStado.path(), poprzedni);
        }
    }

    void aColumnThatCannotBeAddedEndsTheChainOnce() {
        test::Fixture fx;
        staryRejestr(Ogolny, {});
        {
            // BYDLO of this file is a view without MlodeAuj: the column can never be added
            auto b = OtworzBaze(Ogolny);
            // The rename keeps the herd's row under another name, where the last check counts it.
            // The inner block ends this connection before the entry opens the file.
            b.exec("ALTER TABLE BYDLO RENAME TO BYDLO_STARE");
            b.exec("CREATE VIEW BYDLO AS SELECT NR_STADA, Lekarz FROM BYDLO_STARE");
        }
        QVERIFY(!ComTworzBazeStado(rok2024()));
        // One title in the list means that the first failure stopped the work; going on to further
        // columns could have brought a box for each.
        QCOMPARE(fx.messages.titles(), QStringList{"Tworzenie nowej bazy na rok 2024"});
        QCOMPARE(OtworzBaze(Ogolny).scalar("SELECT count(*) FROM BYDLO_STARE").toInt(), 1);
    }
};
TAVREL_TEST(StadoTest)

#include "test_stado.moc"
