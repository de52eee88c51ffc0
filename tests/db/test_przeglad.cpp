#include "db/maszyneria.h"
#include "db/przeglad.h"
#include "db/tabele.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tavrel;

class PrzegladTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        db::PrzejdzOkres("Ser", "1401", QDate(2023, 3, 15), QDate(2024, 2, 1), [&](const sql::Database& b, const QDate& m) {
            QVERIFY(b.hasTable("PARTIA"));
            odwiedzone << m;
        });
        QCOMPARE(odwiedzone, (QList<QDate>{QDate(2024, 11, 1), QDate(2024, 1, 1)}));
        odwiedzone.clear();
        db::PrzejdzRok("Ser", "1401", 2022, [&](const sql::Database&, const QDate& m) { odwiedzone << m; });
        QCOMPARE(odwiedzone, QList<QDate>{QDate(2022, 5, 1)});
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void workTablesGetTheirNewColumnsAndZeroCounters() {
        test::Fixture fx;
        QDir().mkpath(fx.local("C:\\Tavrel\\Dane\\"));
        sql::Database robot = sql::Database::create(fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
        robot.createTable({"SerWynik", {{"Partia", sql::Typ::Long}, {"W1", sql::Typ::Text, 50}}});
        robot.insert("SerWynik", {{"Partia", 5}});
        db::uzupelnijKolumny(robot, db::tabeleRobot());
        QVERIFY(robot.column("SerWynik", "DataPobr11").has_value());
        QCOMPARE(robot.scalar("SELECT Partia FROM SerWynik").toInt(), 5);
        for (const char* t : {"Zbadano", "IloscStadZwBadan", "GRIloscStad", "IloscBoviAvi", "Zwierze3TMP", "Stado4TMP"})
            QVERIFY2(robot.hasTable(t), t);
        robot.insert("IloscStadZwBadan", {{"PIW", "1401"}});
        QCOMPARE(robot.scalar("SELECT IlStad3w2 + IlProbek FROM IloscStadZwBadan").toInt(), 0);
        QCOMPARE(robot.columns("Zbadano"), db::tabela(db::tabeleRobot(), "Zbadano").columns);
        // running again changes nothing
        db::uzupelnijKolumny(robot, db::tabeleRobot());
        QCOMPARE(robot.columns("SerWynik").size(), db::tabela(db::tabeleRobot(), "SerWynik").columns.size());
    }
};

TAVREL_TEST(PrzegladTest)
#include "test_przeglad.moc"
