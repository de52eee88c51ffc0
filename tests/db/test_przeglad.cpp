/*
 * Tests reading a span of monthly databases in two ways, by opening one month after another and by
 * asking all months in one query on a server, and tests bringing a work database up to its
 * declared tables. The walk is the reference: the single query must return the same rows in the
 * same order, or return no value so that the caller walks instead. Each test that touches
 * databases makes its own Fixture, whose local() turns the program's Windows paths into paths for
 * the test, so no data passes between tests.
 */
#include "db/maszyneria.h"
#include "db/przeglad.h"
#include "db/tabele.h"
#include "platform/sql/bazy_razem.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tavrel;

class PrzegladTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both end years count in full, so two years give 24 months: index 11 is January 2024 and
    // index 12 is December 2023. A first year later than the last gives an empty list, not a
    // swapped range.
    void monthsRunNewestFirstOverWholeYears() {
        const auto m = db::MiesiaceOdNajnowszego(2023, 2024);
        QCOMPARE(m.size(), 24);
        QCOMPARE(m.first(), QDate(2024, 12, 1));
        QCOMPARE(m.at(11), QDate(2024, 1, 1));
        QCOMPARE(m.at(12), QDate(2023, 12, 1));
        QCOMPARE(m.last(), QDate(2023, 1, 1));
        QVERIFY(db::MiesiaceOdNajnowszego(2025, 2024).isEmpty());
    }

    void walkOpensOnlyTheFilesThatExist() {
        test::Fixture fx;
        for (const QDate& d : {QDate(2024, 1, 1), QDate(2024, 11, 1), QDate(2022, 5, 1)}) {
            const QString win = db::SciezkaMiesiaca("Ser", "1401", d);
            QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
            sql::Database::create(fx.local(win)).createTable({"PARTIA", {{"Partia", sql::Typ::Long}}});
        }
        QList<QDate> odwiedzone;
        // Only the years of the two dates matter. The range ends on 1 February 2024, yet November
        // 2024 is visited, while May 2022 lies outside both years and is not.
        db::PrzejdzOkres("Ser", "1401", QDate(2023, 3, 15), QDate(2024, 2, 1), [&](const sql::Database& b, const QDate& m) {
            QVERIFY(b.hasTable("PARTIA"));
            odwiedzone << m;
        });
        QCOMPARE(odwiedzone, (QList<QDate>{QDate(2024, 11, 1), QDate(2024, 1, 1)}));
        // The next walk appends to the same list, so the earlier visits have to go first.
        odwiedzone.clear();
        db::PrzejdzRok("Ser", "1401", 2022, [&](const sql::Database&, const QDate& m) { odwiedzone << m; });
        QCOMPARE(odwiedzone, QList<QDate>{QDate(2022, 5, 1)});
        // Of the 24 months in the first walk only two have a database, and the absent ones must
        // not produce a message.
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // The months asked at once on the server give the hits the month-by-month walk gives
    // over the same months as files: the same rows, months newest first, each month's rows
    // in its own order; months without a database are passed over. A month that lacks a
    // column the statement names sends the caller back to the walk.
    void monthsAskedAtOnceGiveTheWalksHits() {
        test::Fixture fx;
        const QList<QDate> miesiace = db::MiesiaceOdNajnowszego(2023, 2024);
        // Built from a database because the prefix condition and the row identifier are asked of
        // it. Ordering by that identifier keeps entry order, and the left join keeps samples that
        // have no PartiaG row.
        const auto zapytanie = [](const sql::Database& b) {
            return QStringLiteral("SELECT b.NrKolczyka, b.Gatunek, s.NrGospod FROM {Badanie} b "
                                  "LEFT JOIN {PartiaG} s ON s.PartiaG = b.PartiaG WHERE %1 ORDER BY b.%2")
                .arg(b.startsWithText(QStringLiteral("b.NrKolczyka")), b.id());
        };
        // Puts a hit on one line so that both ways of reading can be compared as string lists. A
        // sample without a joined row has an empty NrGospod, which leaves a trailing blank.
        const auto opis = [](const QDate& m, const sql::Row& w) {
            return m.toString(Qt::ISODate) + u' ' + w.text("NrKolczyka") + u' ' + w.text("Gatunek") + u' ' + w.text("NrGospod");
        };
        // Three months of samples, each tag's rows entered in a different order.
        const auto wypelnij = [&] {
            const QList<std::pair<QDate, QStringList>> dane{
                {QDate(2024, 3, 1), {"PL002", "pl001", "PL009"}},
                {QDate(2024, 1, 1), {"PL001", "PL003"}},
                {QDate(2023, 11, 1), {"PL001"}},
            };
            for (const auto& [m, tagi] : dane) {
                const QString plik = fx.local(db::SciezkaMiesiaca("Ser", "1401", m));
                QDir().mkpath(QFileInfo(plik).absolutePath());
                // This runs a second time when a server is present, so a database left from before
                // is removed instead of being filled twice.
                if (sql::Database::exists(plik)) sql::Database::remove(plik);
                const sql::Database b = sql::Database::create(plik);
                b.createTable({"Badanie", {{"PartiaG", sql::Typ::Long}, {"NrKolczyka", sql::Typ::Text, 20}, {"Gatunek", sql::Typ::Text, 20}}});
                b.createTable({"PartiaG", {{"PartiaG", sql::Typ::Long}, {"NrGospod", sql::Typ::Text, 20}}});
                b.insert("PartiaG", {{"PartiaG", 1}, {"NrGospod", "1-" + m.toString("MM")}});
                int n = 0;
                // The elements of a braced list are evaluated from left to right, so n is raised
                // before it is used in Gatunek. The first three tags get PartiaG 1, 0 and 1; since
                // only number 1 exists, the second tag finds nothing to join.
                for (const QString& t : tagi) b.insert("Badanie", {{"PartiaG", ++n % 2}, {"NrKolczyka", t}, {"Gatunek", "G" + QString::number(n)}});
            }
        };
        const auto walk = [&] {
            QStringList r;
            db::PrzejdzMiesiace("Ser", "1401", 2023, 2024, [&](const sql::Database& b, const QDate& m) {
                for (const sql::Row& w : b.select(sql::tabeleWprost(zapytanie(b)), {"pl00"})) r << opis(m, w);
            });
            return r;
        };
        // PL002 stands before pl001 because rows keep their entry order and are not sorted by tag.
        // The prefix "pl00" must find both spellings, so case is ignored.
        const QStringList oczekiwane{"2024-03-01 PL002 G1 1-03", "2024-03-01 pl001 G2 ", "2024-03-01 PL009 G3 1-03",
                                     "2024-01-01 PL001 G1 1-01", "2024-01-01 PL003 G2 ", "2023-11-01 PL001 G1 1-11"};
        QStringList zPlikow;
        test::bezSerwera([&] {
            wypelnij();
            zPlikow = walk();
            // Months that are files are walked by the caller.
            QVERIFY(!db::MiesiaceRazem("Ser", "1401", miesiace, zapytanie, {"pl00"}));
        });
        QCOMPARE(zPlikow, oczekiwane);
        // The rest needs a server; without one the test ends here with the file walk already
        // checked.
        if (!test::naSerwerze()) return;
        wypelnij();
        const auto razem = db::MiesiaceRazem("Ser", "1401", miesiace, zapytanie, {"pl00"});
        // The result is optional, so it must hold a value before the loop below dereferences it.
        QVERIFY(razem);
        QStringList naSerwerze;
        for (const db::WierszMiesiaca& w : *razem) naSerwerze << opis(w.miesiac, w.wiersz);
        QCOMPARE(naSerwerze, oczekiwane);
        QCOMPARE(walk(), oczekiwane);
        // A tag found nowhere: no rows, and no walk needed.
        const auto nic = db::MiesiaceRazem("Ser", "1401", miesiace, zapytanie, {"XX"});
        // An empty list is an answer, namely that no month has a hit, whereas a missing value
        // tells the caller to walk.
        QVERIFY(nic && nic->isEmpty());
        // A month lacking a column the statement names: back to the walk.
        db::OtworzBaze(db::SciezkaMiesiaca("Ser", "1401", QDate(2024, 1, 1))).dropColumn("Badanie", "Gatunek");
        // Only January 2024 lost the column. One such month is enough to give up the whole query,
        // even though the other two could still answer it.
        QVERIFY(!db::MiesiaceRazem("Ser", "1401", miesiace, zapytanie, {"pl00"}));
    }

    void workTablesGetTheirNewColumnsAndZeroCounters() {
        test::Fixture fx;
        QDir().mkpath(fx.local("C:\\Tavrel\\Dane\\"));
        sql::Database robot = sql::Database::create(fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
        robot.createTable({"SerWynik", {{"Partia", sql::Typ::Long}, {"W1", sql::Typ::Text, 50}}});
        // The row goes in before the missing columns are added, so reading Partia back as 5 later
        // shows that existing data survives.
        robot.insert("SerWynik", {{"Partia", 5}});
        db::uzupelnijKolumny(robot, db::tabeleRobot());
        QVERIFY(robot.column("SerWynik", "DataPobr11").has_value());
        QCOMPARE(robot.scalar("SELECT Partia FROM SerWynik").toInt(), 5);
        // None of these tables was created above, so the call has to add whole tables as well as
        // columns.
        for (const char* t : {"Zbadano", "IloscStadZwBadan", "GRIloscStad", "IloscBoviAvi", "Zwierze3TMP", "Stado4TMP"})
            QVERIFY2(robot.hasTable(t), t);
        robot.insert("IloscStadZwBadan", {{"PIW", "1401"}});
        QCOMPARE(robot.scalar("SELECT IlStad3w2 + IlProbek FROM IloscStadZwBadan").toInt(), 0);
        QCOMPARE(robot.columns("Zbadano"), db::tabela(db::tabeleRobot(), "Zbadano").columns);
        // running again changes nothing
        db::uzupelnijKolumny(robot, db::tabeleRobot());
        // Equality with the declared count shows that the columns present from the start, Partia
        // and W1, were recognised and that the second run added none again.
        QCOMPARE(robot.columns("SerWynik").size(), db::tabela(db::tabeleRobot(), "SerWynik").columns.size());
    }
};

TAVREL_TEST(PrzegladTest)
#include "test_przeglad.moc"
