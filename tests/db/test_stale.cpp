/*
 * Checks the two upgrade steps of the constants database: AktualizujStale adds missing tables,
 * columns and their first values, AktualizujStalePozne widens Rachunek.W and corrects the sex
 * dictionary. The builders put a new or an old database in g().BazaStale, where both steps find it
 * since they take no argument, and return a handle for the checks. The late step comes second
 * because an old database has no Rachunek until the first step has made it. Both steps run at each
 * start, so several tests repeat them to show that nothing is added twice.
 */
#include "db/kolumna.h"
#include "db/maszyneria.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "support/fixture.h"
#include "support/serwer.h"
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

// Names come in table order and as spelled, so comparing with a list also checks the order and the
// letter case.
QStringList kolumny(const sql::Database& b, const QString& t) {
    QStringList r;
    for (const Column& c : b.columns(t)) r << c.name;
    return r;
}

// The constants database of a new installation, as the first start creates it.
sql::Database nowaStale() {
    QDir().mkpath(places::local(R"(R:\Dane)"));
    g().BazaStale = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
    // Creates the tables as declared today; what the tests find beyond these must come from the
    // upgrade.
    utworzBrakujaceTabele(g().BazaStale, tabeleStale());
    return g().BazaStale;
}

// The constants database of an old installation: the dictionaries of that time, without
// the columns later versions added.
sql::Database staraStale() {
    QDir().mkpath(places::local(R"(R:\Dane)"));
    g().BazaStale = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
    auto b = g().BazaStale;
    b.createTable(tabela(tabeleStale(), "OPERATORZY"));
    // OPERATORZY follows today's declaration less these two rights, so a column declared later
    // will be in this "old" table as well. The tables below are written out by hand and stay as
    // they are.
    b.dropColumn("OPERATORZY", "UprASF");
    b.dropColumn("OPERATORZY", "UprFMD");
    b.exec("INSERT INTO OPERATORZY (OP_LOGIN, UprSerologia) VALUES ('adam', 'T'), ('ewa', 'N')");
    b.createTable({"Lekarz", {kol::Tekst("IDLekarz", 3), kol::Tekst("Nazwisko", 50)}});
    b.createTable({"PODATNIK", {kol::Tekst("Nazwa", 100), kol::Tekst("MailLab", 50)}});
    b.createTable({"Choroba", {kol::Tekst("KodChoroba", 10), kol::Tekst("NazChoroba", 50)}});
    b.createTable({"PIW", {kol::Tekst("KodPIW", 4)}});
    b.createTable({"PARAMETRY", {kol::Tekst("KLUCZ", 20), kol::Tekst("PARAM1", 50), kol::Tekst("PARAM2", 50),
                                 Column{"PARAM3", Typ::Boolean}, kol::Tekst("KOMENT", 100)}});
    b.createTable({"Plec", {kol::Calk("IDPlec"), kol::Tekst("NazPlec", 20), kol::Tekst("IDGatunek", 3)}});
    b.exec("INSERT INTO Lekarz (IDLekarz, Nazwisko) VALUES ('001', 'Kowalski')");
    b.exec("INSERT INTO PODATNIK (Nazwa, MailLab) VALUES ('PIW Łódź', 'lab@example.pl')");
    b.exec("INSERT INTO Choroba (KodChoroba, NazChoroba) VALUES ('EBB', 'Białaczka'), ('Nos', 'Nosacizna')");
    // Each row has its part in the corrections: 'wałah' is misspelt, 'LOCHA' differs from the
    // usual spelling only in case, and 'Świnia' stands twice.
    b.exec("INSERT INTO Plec (IDPlec, NazPlec, IDGatunek) VALUES (1, 'Krowa', '1'), (2, 'wałah', '3'),"
           " (3, 'LOCHA', '4'), (4, 'Świnia', '4'), (5, 'Świnia', '4')");
    return b;
}

}  // namespace

class StaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newConstantsDatabaseGetsTheLaterTables() {
        test::Fixture fx;
        auto b = nowaStale();
        AktualizujStale();
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(kolumny(b, "Rachunek"),
                 (QStringList{"Miejscowosc", "Dla", "W", "UwagiSamochod", "DojazdStawka", "NazZuzLek1", "NazZuzLek2",
                              "NazZuzLek3", "NrRachunku", "Silnik", "CenaZuzLek1", "CenaZuzLek2", "CenaZuzLek3",
                              "LekarzNr", "Uwagi", "W1", "W2", "W3", "W4", "W5", "W6", "W7"}));
        // Rachunek comes with exactly one row; the same count after the second run shows that the
        // row is not inserted again.
        QCOMPARE(b.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        QCOMPARE(kolumny(b, "Gospodarstwo"), (QStringList{"NRGOSPOD", "Wlasciciel", "MiejscowoscPobr", "NrPosesja",
                                                          "MiejscowoscPobr1", "NrPosesja1", "Gmina"}));
        // Compared with the declaration, not a fixed number: the upgrade must add nothing to a
        // table that was created complete.
        QCOMPARE(b.columns("OPERATORZY").size(), tabela(tabeleStale(), "OPERATORZY").columns.size());
        QCOMPARE(b.columns("PODATNIK").size(), tabela(tabeleStale(), "PODATNIK").columns.size());
        QCOMPARE(*b.column("Lekarz", "Rodzaj"), kol::Tekst("Rodzaj", 30));
        QCOMPARE(*b.column("CHOROBA", "Wynik"), kol::Tekst("Wynik", 20));
        QVERIFY(b.column("PIW", "NIP"));
        // the bills' first session can write every column: the second start adds nothing
        QCOMPARE(*b.column("Rachunek", "CenaZuzLek1"), kol::Tekst("CenaZuzLek1", 7));
        AktualizujStale();
        QCOMPARE(b.columns("Rachunek").size(), 22);
        QCOMPARE(b.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        // the late upgrades widen W and fill the pigs' sexes
        AktualizujStalePozne();
        QCOMPARE(b.column("Rachunek", "W")->size, 100);
        QCOMPARE(b.scalar("SELECT count(*) FROM PLEC WHERE IDGatunek = 4").toInt(), 7);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void olderConstantsDatabaseIsUpgradedAndKeepsItsValues() {
        test::Fixture fx;
        auto b = staraStale();
        b.exec("DELETE FROM Lekarz");
        b.dropTable("Lekarz");  // an installation without Lekarz: its probes pass silently
        AktualizujStale();
        QVERIFY(fx.messages.entries.isEmpty());
        // Unlike a bare new column, these get a value in the existing row: 'LEKARZ' and 'T'.
        // MailLab, filled before, must keep its own.
        QCOMPARE(b.scalar("SELECT Uzytkownik FROM PODATNIK").toString(), QStringLiteral("LEKARZ"));
        QCOMPARE(b.scalar("SELECT DrukSzerokiAuj FROM PODATNIK").toString(), QStringLiteral("T"));
        QCOMPARE(b.scalar("SELECT MailLab FROM PODATNIK").toString(), QStringLiteral("lab@example.pl"));
        // Both operators receive the two new rights, even ewa, whose UprSerologia is 'N'; the next
        // check shows that this older right is not raised with them.
        QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY WHERE UprASF = 'T' AND UprFMD = 'T'").toInt(), 2);
        QCOMPARE(b.scalar("SELECT UprSerologia FROM OPERATORZY WHERE OP_LOGIN = 'ewa'").toString(), QStringLiteral("N"));
        QCOMPARE(b.scalar("SELECT Wynik FROM Choroba WHERE KodChoroba = 'Nos'").toString(), QStringLiteral("OWDmiano"));
        QVERIFY(b.column("PIW", "NIP"));
        QVERIFY(b.column("PARAMETRY", "PARAM5"));
        // A missing Lekarz is passed over, not created.
        QVERIFY(!b.hasTable("Lekarz"));
    }

    void currentConstantsDatabaseIsLeftAsItIs() {
        test::Fixture fx;
        auto b = staraStale();
        AktualizujStale();
        AktualizujStale();
        AktualizujStalePozne();
        AktualizujStalePozne();  // each start removes one "Świnia"; the old dictionary had two
        // Set after the column was added with 'LEKARZ'; a run that filled the default again would
        // overwrite this choice and change the dump.
        b.exec("UPDATE PODATNIK SET Uzytkownik = 'PIW'");  // the institution window's choice
        const QString przed = zrzut(b);
        // Boxes from the preparing runs do not count; only the two calls below must be silent.
        fx.messages.clear();
        AktualizujStale();
        AktualizujStalePozne();
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(zrzut(b), przed);
    }

    // One late run on the old dictionary: 5 rows, less one 'Świnia', plus six new pig entries
    // gives 10. 'LOCHA' is neither respelled nor added a second time.
    void sexDictionaryIsCorrected() {
        test::Fixture fx;
        auto b = staraStale();
        AktualizujStale();
        // W is filled before it is widened, so the last checks can tell a kept text from a column
        // made anew.
        b.exec("UPDATE Rachunek SET W = 'ul. Długa 1'");
        AktualizujStalePozne();
        QStringList plcie;
        // Ordered by row identity: the corrected 'Wałach' must still be second, which shows an
        // update in place, and the new entries must follow the old ones.
        for (const auto& r : b.select("SELECT NazPlec, IDGatunek FROM Plec ORDER BY " + b.id()))
            plcie << r.text("NazPlec") + '/' + r.text("IDGatunek");
        QCOMPARE(plcie, (QStringList{"Krowa/1", "Wałach/3", "LOCHA/4", "Świnia/4", "Tucznik/4", "Prosię/4",
                                     "Warchlak/4", "Wieprzek/4", "Dzik/4", "Świniodzik/4"}));
        QCOMPARE(*b.column("Rachunek", "W"), kol::Tekst("W", 100));
        QCOMPARE(b.scalar("SELECT W FROM Rachunek").toString(), QStringLiteral("ul. Długa 1"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void lockedConstantsDatabaseStopsTheUpgradeWithoutLoss() {
        test::Fixture fx;
        auto b = staraStale();
        // The short timeout covers the opening of the two connections below; 3000 is put back
        // before the lock is tried, so nothing opened later inherits it.
        sql::Database::setBusyTimeoutMs(50);
        g().BazaStale = OtworzBaze(R"(R:\Dane\Stale.mdb)");
        // A connection of its own, since the lock must be held by someone other than the one that
        // upgrades.
        auto inna = OtworzBaze(R"(R:\Dane\Stale.mdb)");
        sql::Database::setBusyTimeoutMs(3000);
        int numer = 0;
        inna.transaction([&] {  // another workstation writes meanwhile
            // Caught inside the callback, so the error does not leave inna's transaction, which
            // holds the lock until the callback returns.
            try {
                AktualizujStale();
            } catch (const Blad& e) {
                numer = e.numer;
            }
            QTest::qWait(0);  // the clerk's next step: the act given up sends nothing more
        });
        QCOMPARE(numer, int(nr::Zablokowany));
        // Nothing was half done: the column is absent and both operators are still there.
        QVERIFY(!b.column("Lekarz", "Rodzaj"));
        QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY").toInt(), 2);
        // the next start finishes the work
        AktualizujStale();
        // The upgrade goes by what is missing, so simply calling it again once the lock is gone
        // completes the work, the rights of both operators included.
        QVERIFY(b.column("Lekarz", "Rodzaj"));
        QCOMPARE(b.scalar("SELECT count(*) FROM OPERATORZY WHERE UprASF = 'T'").toInt(), 2);
    }
};
TAVREL_TEST(StaleTest)

#include "test_stale.moc"
