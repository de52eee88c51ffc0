/*
 * Checks that compacting the working database keeps its rows and a usable spare copy. DefragRobot
 * is called directly, through the menu command that asks first, and through the start-up call that
 * decides by a date and a row of PARAMETRY. The tests lay out files under a Fixture, and the
 * number of rows in OGOLNE tells which content a file holds afterwards. The open database is
 * shared through g(): after a successful run BazaRobot has to be open again on the working path.
 */
#include "db/defrag.h"
#include "db/kolumna.h"
#include "db/maszyneria.h"
#include "mainwindow/porzadki_zbiorow.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::db;
using sql::Column;
using sql::Typ;

namespace {

const QString Spare = QStringLiteral(R"(C:\Tavrel\Import\Robot.mdb)");

// A working database with a work table of `wierszy` rows, open in BazaRobot.
void robocza(int wierszy, const QString& sciezka = RobotPlik) {
    QDir().mkpath(QFileInfo(places::local(sciezka)).absolutePath());
    QDir().mkpath(places::local(RobotKopia));
    auto b = sql::Database::create(places::local(sciezka));
    b.createTable({"OGOLNE", {kol::Tekst("Pole1", 50)}});
    for (int i = 0; i < wierszy; ++i) b.exec("INSERT INTO OGOLNE (Pole1) VALUES (?)", {QStringLiteral("wiersz %1").arg(i)});
    // With another path BazaRobot is left as it was, so a test can lay down a spare file without
    // having a working database open.
    if (sciezka == RobotPlik) g().BazaRobot = b;
}

// Opens the file by its path instead of asking BazaRobot, so the count is what the file itself
// holds.
int wiersze(const QString& sciezka) { return OtworzBaze(sciezka).scalar("SELECT count(*) FROM OGOLNE").toInt(); }

// The constants database with PARAMETRY.
void bazaStalychZParametrami() {
    QDir().mkpath(places::local(R"(R:\Dane)"));
    g().BazaStale = sql::Database::create(places::local(R"(R:\Dane\Stale.mdb)"));
    g().BazaStale.createTable({"PARAMETRY", {kol::Tekst("KLUCZ", 20), kol::Tekst("PARAM1", 50), kol::Tekst("PARAM2", 50),
                                             Column{"PARAM3", Typ::Boolean}, kol::Tekst("PARAM5", 50)}});
}

}  // namespace

class DefragTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bothFilesPresent() {
        test::Fixture fx;
        robocza(3);
        robocza(1, Spare);  // an older spare copy
        QVERIFY(DefragRobot());
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(wiersze(RobotPlik), 3);
        // The spare had 1 row before, so 3 shows that the working file's content replaced it.
        QCOMPARE(wiersze(Spare), 3);
        QVERIFY(g().BazaRobot.isOpen());
        QCOMPARE(g().BazaRobot.path(), fx.local(RobotPlik));
        g().BazaRobot.exec("DELETE FROM OGOLNE");  // the reopened database works
    }

    void missingWorkingDatabaseIsRestoredFromTheSpare() {
        test::Fixture fx;
        robocza(4, Spare);
        // The folder is there and the file is not, so the restore has just the file to bring back.
        QDir().mkpath(fx.local(R"(C:\Tavrel\Dane)"));
        QVERIFY(!QFile::exists(fx.local(RobotPlik)));
        QVERIFY(DefragRobot());
        QCOMPARE(wiersze(RobotPlik), 4);
        QCOMPARE(wiersze(Spare), 4);
        QCOMPARE(g().BazaRobot.path(), fx.local(RobotPlik));
    }

    void bothMissing() {
        test::Fixture fx;
        QDir().mkpath(fx.local(RobotKopia));
        QVERIFY(!DefragRobot());
        QCOMPARE(fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        // The text goes on with a contact, so the fixed beginning alone is compared.
        QVERIFY(fx.messages.texts()[0].startsWith(
            "Brak tymczasowej bazy roboczej!\nZamknij program i zainstaluj najnowszą aktualizację!\nSkontaktuj się z programistą: "));
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Warning);
        QVERIFY(!g().BazaRobot.isOpen());
    }

    void damagedWorkingDatabaseKeepsTheSpare() {
        test::Fixture fx;
        robocza(2, Spare);
        g().BazaRobot = sql::Database();
        // The file exists but 2048 bytes of 'x' are no database. The run must fail without
        // restoring over it and without writing over the spare's 2 rows.
        fx.write(RobotPlik, QByteArray(2048, 'x'));
        QVERIFY(!DefragRobot());
        QVERIFY(fx.messages.entries.isEmpty());
        QCOMPARE(wiersze(Spare), 2);  // the restore source survives
    }

    void nameMustBeExact() {
        test::Fixture fx;
        // The name differs from Spare in letter case alone and counts as missing, so the warning
        // is the one for two absent files.
        robocza(2, R"(C:\Tavrel\Import\ROBOT.MDB)");
        QVERIFY(!DefragRobot());
        QCOMPARE(fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
    }

    void menuAsksFirst() {
        test::Fixture fx;
        robocza(1);
        fx.messages.answer(msg::Answer::No);
        glowne::MenDefrag();
        QCOMPARE(fx.messages.titles(), QStringList{"DEFRAGMENTACJA"});
        QCOMPARE(fx.messages.entries[0].box.defaultAnswer, msg::Answer::Yes);
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
        // robocza made no spare file, so its absence shows that the refusal stopped the
        // compaction.
        QVERIFY(!QFile::exists(fx.local(Spare)));
        glowne::MenDefrag();  // the default answer: yes
        QVERIFY(QFile::exists(fx.local(Spare)));
    }

    void startUp_data() {
        QTest::addColumn<bool>("wiersz");
        QTest::addColumn<QVariant>("param1");
        QTest::addColumn<bool>("param3");
        QTest::addColumn<bool>("kompaktuje");
        // The start is on 20 May 2024, so PARAM1 "5" is the same month and "4" another one. A
        // different or Null month compacts whatever PARAM3 says; in the same month PARAM3 decides.
        QTest::newRow("no row: added, no compaction") << false << QVariant() << false << false;
        QTest::newRow("same month, option off") << true << QVariant("5") << false << false;
        QTest::newRow("same month, option on") << true << QVariant("5") << true << true;
        QTest::newRow("new month, option off") << true << QVariant("4") << false << true;
        QTest::newRow("never compacted") << true << QVariant() << false << true;
    }
    void startUp() {
        QFETCH(bool, wiersz);
        QFETCH(QVariant, param1);
        QFETCH(bool, param3);
        QFETCH(bool, kompaktuje);
        test::Fixture fx;
        bazaStalychZParametrami();
        robocza(1);
        if (wiersz)
            g().BazaStale.exec("INSERT INTO PARAMETRY (KLUCZ, PARAM1, PARAM3) VALUES ('DefragRobo', ?, ?)", {param1, param3});
        DefragRobotPrzyStarcie(QDate(2024, 5, 20));
        QCOMPARE(QFile::exists(fx.local(Spare)), kompaktuje);
        const auto w = g().BazaStale.select("SELECT * FROM PARAMETRY");
        // One row in all five cases: a missing one is added, an existing one is updated and not
        // doubled.
        QCOMPARE(w.size(), 1);
        QCOMPARE(w[0].text("PARAM1"), QStringLiteral("5"));
        // The added row has the option on, so by the third case another start in the same month
        // would compact.
        if (!wiersz) QVERIFY(w[0]["PARAM3"].toBool());
        QVERIFY(g().BazaRobot.isOpen());
    }
};
TAVREL_TEST(DefragTest)

#include "test_defrag.moc"
