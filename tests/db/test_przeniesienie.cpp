#include "db/deklaracje.h"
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

        // Again: the month is found as it was; the constants hold a row more on the server
        // (added there), and every row of the file: nothing is written either.
        raport.clear();
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.przeniesione, 0);
        QCOMPARE(w.uzupelnione, 0);
        QCOMPARE(w.wczesniej, 2);
        QCOMPARE(w.bledy, 0);
        QCOMPARE(s.scalar("SELECT count(*) FROM Lekarz").toInt(), 449);
        for (const QString& l : raport) QVERIFY2(l.endsWith("bez zmian."), qPrintable(l));
    }

    // The office's server holds the month with its own batches: the installation's new
    // batch arrives with its herd seat, samples and result, and its new operator; a batch
    // whose number the server holds with other values stops its file, named; a second run
    // changes nothing.
    void theRowsTheServerLacksArriveAndAClashStopsItsFile() {
        if (!test::naSerwerze()) QSKIP("needs the test run's database server");
        test::Fixture fx;
        QDir().mkpath(dane(fx) + "/2026");
        const QString stale = dane(fx) + "/Stale.mdb", grudzien = dane(fx) + "/2026/Ser1426PIW202612.mdb",
                      listopad = dane(fx) + "/2026/Ser1426PIW202611.mdb";
        const auto stalych = [&](const QString& plik, const QStringList& loginy) {
            Database d = Database::create(plik);
            d.createTable({"OPERATORZY", {{"OP_LOGIN", Typ::Text, 20}, {"OP_NAZWISKO", Typ::Text, 50}}});
            for (const QString& l : loginy) d.insert("OPERATORZY", {{"OP_LOGIN", l}, {"OP_NAZWISKO", l.toUpper()}});
            // A dictionary without a key: its rows are named by all their values.
            d.createTable({"TKANKA", {{"NazTkanka", Typ::Text, 30}}});
            for (const QString& t : loginy.size() > 1 ? QStringList{"krew", "narządy"} : QStringList{"krew"})
                d.insert("TKANKA", {{"NazTkanka", t}});
        };
        // A month of batches, each with one herd seat (its identity given) and its samples.
        struct Partia {
            int numer, partiaG, probek;
            QString oznaczenie;
        };
        const auto miesiac = [&](const QString& plik, const QList<Partia>& partie) {
            Database d = Database::create(plik);
            d.createTable({"Partia", db::KolumnyPartiaSer("1426")});
            d.createTable({"PartiaG", db::KolumnyPartiaGSer()});
            d.createTable({"Badanie", db::KolumnyBadanieSer()});
            d.createTable({"EBB", db::KolumnyEBB()});
            for (const Partia& p : partie) {
                d.insert("Partia", {{"Partia", p.numer}, {"Oznaczenie", p.oznaczenie}, {"DataPobr", QDate(2026, 12, p.numer)}});
                d.insert("PartiaG", {{"PartiaG", p.partiaG}, {"Partia", p.numer}, {"NrGospod", "PL0123456789" + QString::number(p.numer)}});
                for (int n = 1; n <= p.probek; ++n) {
                    d.insert("Badanie", {{"PartiaG", p.partiaG}, {"NrStado", 1}, {"NrProbki", n}, {"NrKolczyka", QStringLiteral("PL%1").arg(p.numer * 100 + n)}});
                    d.insert("EBB", {{"Partia", p.partiaG}, {"NrProbki", n}, {"WynikOgolny", "ujemny"}});
                }
            }
        };
        // The server: the constants with one operator, December with batch 1, November with batch 5.
        stalych(stale, {"adam"});
        miesiac(grudzien, {{1, 1, 2, "biuro"}});
        miesiac(listopad, {{5, 1, 1, "biuro"}});
        // The installation: batch 1 as the server has it and a new batch 2; batch 5 of November
        // typed otherwise, and a batch 6; a new operator; its sessions record.
        test::bezSerwera([&] {
            stalych(stale, {"adam", "ewa"});
            miesiac(grudzien, {{1, 1, 2, "biuro"}, {2, 2, 3, "stanowisko"}});
            miesiac(listopad, {{5, 1, 1, "inaczej"}, {6, 2, 1, "stanowisko"}});
            Database::create(dane(fx) + "/Pracuja.db").createTable({"SESJE", {{"Id", Typ::Text, 40}}});
        });
        QStringList raport;
        auto w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        const QString r = raport.join('\n');
        QCOMPARE(w.przeniesione, 0);
        QCOMPARE(w.uzupelnione, 2);
        QCOMPARE(w.bledy, 1);
        QCOMPARE(w.wiersze, 1 + 1 + 1 + 1 + 3 + 3);
        QVERIFY2(!r.contains("Pracuja"), qPrintable(r));
        QVERIFY2(r.contains("Ser1426PIW202611.mdb: nie przeniesiono") && r.contains("tabela Partia, wiersz Partia = 5"), qPrintable(r));
        QVERIFY2(r.contains("Ser1426PIW202612.mdb: schemat ser1426piw202612 był już na serwerze; dopisano brakujące wiersze: 8"),
                 qPrintable(r));

        const Database s = Database::open(stale), g = Database::open(grudzien), l = Database::open(listopad);
        QCOMPARE(wiersze(s, "SELECT OP_LOGIN, OP_NAZWISKO FROM OPERATORZY ORDER BY " + s.id()), (QStringList{"adam|ADAM", "ewa|EWA"}));
        QCOMPARE(wiersze(s, "SELECT NazTkanka FROM TKANKA ORDER BY " + s.id()), (QStringList{"krew", "narządy"}));
        QCOMPARE(wiersze(g, "SELECT Partia, Oznaczenie, DataPobr FROM Partia ORDER BY " + g.id()),
                 (QStringList{"1|biuro|2026-12-01T00:00:00.000", "2|stanowisko|2026-12-02T00:00:00.000"}));
        QCOMPARE(wiersze(g, "SELECT PartiaG, Partia FROM PartiaG ORDER BY " + g.id()), (QStringList{"1|1", "2|2"}));
        QCOMPARE(wiersze(g, "SELECT PartiaG, NrProbki, NrKolczyka FROM Badanie WHERE PartiaG = 2 ORDER BY " + g.id()),
                 (QStringList{"2|1|PL201", "2|2|PL202", "2|3|PL203"}));
        QCOMPARE(g.scalar("SELECT count(*) FROM Badanie").toInt(), 5);
        QCOMPARE(g.scalar("SELECT count(*) FROM EBB WHERE Partia = 2").toInt(), 3);
        // Nothing of the clashing file: its batch 6 waits for the clash to be mended.
        QCOMPARE(wiersze(l, "SELECT Partia, Oznaczenie FROM Partia"), (QStringList{"5|biuro"}));
        QCOMPARE(l.scalar("SELECT count(*) FROM Badanie").toInt(), 1);

        raport.clear();
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString& l) { raport << l; });
        QCOMPARE(w.uzupelnione, 0);
        QCOMPARE(w.wczesniej, 2);
        QCOMPARE(w.bledy, 1);
        QCOMPARE(w.wiersze, 0);
        QVERIFY2(raport.filter("bez zmian.").size() == 2, qPrintable(raport.join('\n')));
        QCOMPARE(g.scalar("SELECT count(*) FROM Badanie").toInt(), 5);

        // Mended in the file, the clashing month's new rows arrive.
        test::bezSerwera([&] { Database::open(listopad).exec("UPDATE Partia SET Oznaczenie = 'biuro' WHERE Partia = 5"); });
        w = db::PrzeniesNaSerwer(dane(fx), [&](const QString&) {});
        QCOMPARE(w.bledy, 0);
        QCOMPARE(w.uzupelnione, 1);
        QCOMPARE(wiersze(l, "SELECT Partia, Oznaczenie FROM Partia ORDER BY " + l.id()), (QStringList{"5|biuro", "6|stanowisko"}));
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
