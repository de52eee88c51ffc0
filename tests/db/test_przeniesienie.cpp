#include "db/przeniesienie.h"
#include "platform/database.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::sql;

// The move of an installation's files onto the server.
class PrzeniesienieTest : public QObject {
    Q_OBJECT

    static QString dane(const test::Fixture& fx) { return fx.local(R"(R:\Dane)"); }

    // A small installation: the constants, one month with an empty table, the working
    // database (which stays local).
    static void instalacja(const test::Fixture& fx) {
        QDir().mkpath(dane(fx) + "/2024");
        test::bezSerwera([&] {
            Database s = Database::create(dane(fx) + "/Stale.mdb");
            s.createTable({"Lekarz", {{"Nazwisko", Typ::Text, 30, false}, {"Data", Typ::Date}, {"Ile", Typ::Integer},
                                      {"Tak", Typ::Boolean}, {"Kwota", Typ::Currency}}});
            for (int i = 0; i < 450; ++i)
                s.exec("INSERT INTO Lekarz (Nazwisko, Data, Ile, Tak, Kwota) VALUES (?, ?, ?, ?, ?)",
                       {QStringLiteral("Łukasiewicz %1").arg(i), QDate(2024, 1, 1).addDays(i), i % 300, i % 2 == 0, 12.5});
            s.exec("DELETE FROM Lekarz WHERE Ile = 7");  // identities with gaps keep their order
            Database m = Database::create(dane(fx) + "/2024/Ser1426PIW202403.mdb");
            m.createTable({"Partia", {{"Partia", Typ::Integer}, {"Uwagi", Typ::Memo}}});
            m.createTable({"Badanie", {{"NrKolczyka", Typ::Text, 14}}});
            m.exec("INSERT INTO Partia (Partia, Uwagi) VALUES (2, 'druga'), (1, 'pierwsza')");
            Database::create(dane(fx) + "/Robot.mdb").createTable({"X", {{"A", Typ::Long}}});
        });
    }

    static QStringList wiersze(const Database& d, const QString& sql) {
        QStringList r;
        for (const Row& w : d.select(sql)) {
            QStringList pola;
            for (int i = 0; i < w.count(); ++i) pola << w.value(i).toString();
            r << pola.join('|');
        }
        return r;
    }

private Q_SLOTS:
    void listsTheSharedFilesOnly() {
        test::Fixture fx;
        instalacja(fx);
        const QStringList pliki = db::PlikiDoPrzeniesienia(dane(fx));
        QCOMPARE(pliki.size(), 2);
        QVERIFY(pliki[0].endsWith("/2024/Ser1426PIW202403.mdb"));
        QVERIFY(pliki[1].endsWith("/Stale.mdb"));
    }

    void withoutAServerNothingMoves() {
        test::Fixture fx;
        instalacja(fx);
        QStringList raport;
        test::bezSerwera([&] {
            const auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
            QCOMPARE(w.przeniesione, 0);
            QCOMPARE(w.bledy, 1);
        });
        QCOMPARE(raport.size(), 1);
    }

    void everyTableAndRowArrivesAndASecondRunChangesNothing() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        instalacja(fx);
        const QString stale = dane(fx) + "/Stale.mdb";
        QStringList przed;
        test::bezSerwera([&] {
            przed = wiersze(Database::open(stale), "SELECT Nazwisko, Ile, Tak, Kwota FROM Lekarz ORDER BY rowid");
        });
        QStringList raport;
        auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.przeniesione, 2);
        QCOMPARE(w.bledy, 0);
        QCOMPARE(w.wiersze, 448 + 2);
        QCOMPARE(raport.size(), 2);

        const Database s = Database::open(stale);
        QCOMPARE(s.silnik(), Silnik::PostgreSQL);
        QCOMPARE(wiersze(s, "SELECT Nazwisko, Ile, Tak, Kwota FROM Lekarz ORDER BY " + s.id()), przed);
        QCOMPARE(s.columns("Lekarz").at(0), (Column{"Nazwisko", Typ::Text, 30, false}));
        QCOMPARE(s.columns("Lekarz").at(3).type, Typ::Boolean);
        QCOMPARE(s.scalar("SELECT Data FROM Lekarz WHERE Ile = 3").toDate(), QDate(2024, 1, 4));
        // New rows come after the moved ones.
        const qint64 nowy = s.insert("Lekarz", {{"Nazwisko", "Nowy"}});
        QCOMPARE(s.scalar("SELECT Nazwisko FROM Lekarz ORDER BY " + s.id() + " DESC LIMIT 1").toString(), QStringLiteral("Nowy"));
        QVERIFY(nowy > 450);
        const Database m = Database::open(dane(fx) + "/2024/Ser1426PIW202403.mdb");
        QCOMPARE(m.tables(), (QStringList{"Badanie", "Partia"}));
        QCOMPARE(wiersze(m, "SELECT Partia, Uwagi FROM Partia ORDER BY " + m.id()), (QStringList{"2|druga", "1|pierwsza"}));

        // Again: the month is found as it was; the constants now differ (a row was added
        // there) and are left alone.
        raport.clear();
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.przeniesione, 0);
        QCOMPARE(w.wczesniej, 1);
        QCOMPARE(w.bledy, 1);
        QCOMPARE(s.scalar("SELECT count(*) FROM Lekarz").toInt(), 449);
    }

    void aFileThatFailsHalfWayLeavesNoSchema() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        instalacja(fx);
        const QString zly = dane(fx) + "/2024/G1426PIW202403.mdb";
        test::bezSerwera([&] {
            Database g = Database::create(zly);
            g.createTable({"Partia", {{"Partia", Typ::Integer}}});
            g.exec("INSERT INTO Partia (Partia) VALUES (1)");
            g.createTable({"Badanie", {{"DataBad", Typ::Date}}});
            g.exec("INSERT INTO Badanie (DataBad) VALUES ('wczoraj')");
        });
        QStringList raport;
        const auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.przeniesione, 2);
        QCOMPARE(w.bledy, 1);
        QVERIFY(!Database::exists(zly));
        QVERIFY(raport.join('\n').contains("wczoraj"));
    }
};
TAVREL_TEST(PrzeniesienieTest)

#include "test_przeniesienie.moc"
