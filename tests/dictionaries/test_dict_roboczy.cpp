/*
 * Tests the two jobs of the FormRoboczy window. ComAllYear goes through a year's month databases
 * and copies the batches with a hyphen in LECZNICA into the EBB table of BazaRobot. Command1 works
 * on BazaProgramu: batches sampled on 1 to 6 July 2006 take the numbers 101 to 106, their herd
 * seats get fresh numbers, and the result rows follow. The first job needs the Roboczy fixture
 * with its main window labels and month files, the second a plain Slowniki with seroMiesiac.
 */
#include "db/deklaracje.h"
#include "dictionaries/FormRoboczy.h"
#include "dictionaries/menu_slownikow.h"
#include "dict_fixture.h"
#include "support/testmain.h"

#include <QFileInfo>
#include <QLabel>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Publishes itself as the main window in the global state. The code 1401 and the year 2023 in its
// labels are those in the paths that miesiac builds, so change them together.
struct OknoGlowneRobocze : QWidget {
    OknoGlowneRobocze() {
        auto* l = new QLabel("1401", this);
        l->setObjectName("LabelKodPiw");
        auto* d = new QLabel("15.03.2023", this);
        d->setObjectName("LabelData");
        g().OknoGlowne = this;
    }
};

struct Roboczy : Slowniki {
    // Built after the Slowniki base and before the constructor body, so the base has finished its
    // own set-up when the global window pointer is set.
    OknoGlowneRobocze glowne;
    Roboczy() {
        // The search reuses the column names of a result table for other content: Partia takes the
        // batch number, NrKolczyka the year, Gatunek the month in two digits and Uwagi the
        // practice name.
        g().BazaRobot.createTable({"EBB",
                                   {{"Partia", sql::Typ::Long}, {"NrKolczyka", sql::Typ::Text, 14}, {"Gatunek", sql::Typ::Text, 20},
                                    {"Uwagi", sql::Typ::Memo}}});
    }
    // Creates one month file with an empty PARTIA table. Prefix "Ser" and month 3 give
    // R:\Dane\2023\Ser1401PIW202303.mdb, which fx.local turns into a path of the test. The folder
    // is made first, as the file is created inside it.
    sql::Database miesiac(const QString& prefiks, int m) {
        const QString win = QString("R:\\Dane\\2023\\%1%2PIW2023%3.mdb").arg(prefiks, "1401").arg(m, 2, 10, QChar('0'));
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        sql::Database b = sql::Database::create(fx.local(win));
        b.createTable({"PARTIA", db::KolumnyPartiaSer("1401")});
        return b;
    }
    // Reads the found rows in the order they were added, each as "batch|year|month|practice".
    QStringList lista() const {
        QStringList r;
        for (const sql::Row& w : g().BazaRobot.select("SELECT * FROM EBB ORDER BY " + g().BazaRobot.id()))
            r << QString("%1|%2|%3|%4").arg(w.text("Partia"), w.text("NrKolczyka"), w.text("Gatunek"), w.text("Uwagi"));
        return r;
    }
};

// A serology month database made the current programme database.
sql::Database seroMiesiac(Slowniki& s) {
    QDir().mkpath(s.fx.local("R:\\Dane\\2006\\"));
    sql::Database b = sql::Database::create(s.fx.local("R:\\Dane\\2006\\Ser1401PIW200607.mdb"));
    b.createTable({"Partia", db::KolumnyPartiaSer("1401")});
    b.createTable({"PartiaG", db::KolumnyPartiaGSer()});
    b.createTable({"Badanie", db::KolumnyBadanieSer()});
    b.createTable({"EBB", db::KolumnyEBB()});
    b.createTable({"Br", db::KolumnyBr("Br")});
    b.createTable({"Nos", db::KolumnyNosiQiZST()});
    // The window works on the global database and the test on the returned handle; the tests read
    // the window's changes through the latter.
    g().BazaProgramu = b;
    return b;
}

}  // namespace

class RoboczyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsPracticesWithAHyphen() {
        Roboczy s;
        auto ser = s.miesiac("Ser", 3);
        ser.insert("PARTIA", {{"Partia", 1}, {"LECZNICA", "Lecznica - Wola - Radom"}});
        ser.insert("PARTIA", {{"Partia", 2}, {"LECZNICA", "Lecznica \u2014 Wola"}});
        // Of the three serology batches only the first is found: the second has a long dash and
        // this one has no practice at all. Two hyphens in one name still give one row.
        ser.insert("PARTIA", {{"Partia", 3}});
        auto auj = s.miesiac("Auj", 11);
        auj.insert("PARTIA", {{"Partia", 5}, {"LECZNICA", "A-B"}});
        FormRoboczy w;
        w.show();
        QCOMPARE(kontrolka<QPushButton>(&w, "ComAllYear")->text(), QString("Zamiana - na  \u2014  w całym roku"));
        klik(&w, "ComAllYear");
        QCOMPARE(s.lista(), (QStringList{"1|2023|03|Lecznica - Wola - Radom", "5|2023|11|A-B"}));
        QCOMPARE(s.komunikaty().texts(), QStringList{"Ilość: 2"});
        // A second pass appends the same rows again.
        klik(&w, "ComAllYear");
        // The second pass finds both names again, so the first one left their hyphens in place.
        // The message counts the rows of the table, 4, not the 2 found in this pass.
        QCOMPARE(s.lista().size(), 4);
        QCOMPARE(s.komunikaty().texts().last(), QString("Ilość: 4"));
    }

    void aFailingProgrammeDoesNotStopTheOthers() {
        Roboczy s;
        QFile f(s.fx.local("R:\\Dane\\2023\\G1401PIW202301.mdb"));
        QDir().mkpath(QFileInfo(f.fileName()).absolutePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists under a month database's name but holds no database, so opening it
        // fails. Months without a file give no message, as the test above shows.
        f.write(QByteArray(4096, 'x'));
        f.close();
        auto auj = s.miesiac("Auj", 1);
        auj.insert("PARTIA", {{"Partia", 5}, {"LECZNICA", "A-B"}});
        FormRoboczy w;
        klik(&w, "ComAllYear");
        QCOMPARE(s.komunikaty().titles(), (QStringList{"Powiadom programistę!", "INFORMACJA"}));
        QCOMPARE(s.lista(), QStringList{"5|2023|01|A-B"});
    }

    void mergeWithoutTheDaysChangesNothing() {
        Slowniki s;
        auto b = seroMiesiac(s);
        // 7 July is the first day after the six, so this batch keeps its number while all six days
        // still report OK.
        b.insert("Partia", {{"Partia", 1}, {"DataPobr", QDate(2006, 7, 7)}});
        FormRoboczy w;
        klik(&w, "Command1");
        QCOMPARE(s.komunikaty().texts(), (QStringList{"101: OK", "102: OK", "103: OK", "104: OK", "105: OK", "106: OK"}));
        QCOMPARE(b.scalar("SELECT Partia FROM Partia").toInt(), 1);
        // The two boxes are left showing the last day handled.
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextNr")->text(), QString("106"));
        QCOMPARE(kontrolka<QLineEdit>(&w, "TextData")->text(), QString("06.07.2006"));
    }

    void mergeOfADay() {
        Slowniki s;
        auto b = seroMiesiac(s);
        b.insert("Partia", {{"Partia", 1}, {"DataPobr", QDate(2006, 7, 2)}});
        b.insert("Partia", {{"Partia", 2}, {"DataPobr", QDate(2006, 7, 2)}});
        b.insert("Partia", {{"Partia", 3}, {"DataPobr", QDate(2006, 7, 9)}});
        // Herd seats 11, 10 of batch 1 and 20, 21 of batch 2; herd seat 30 of another day.
        for (auto [pg, p] : {std::pair{11, 1}, std::pair{10, 1}, std::pair{21, 2}, std::pair{20, 2}, std::pair{30, 3}})
            b.insert("PartiaG", {{"PartiaG", pg}, {"Partia", p}, {"NrGospod", QString("G%1").arg(pg)}});
        // Each herd seat gets one sample numbered ten times its own number, e.g. 110 for seat 11,
        // so that result rows can be traced after the renumbering.
        for (int pg : {10, 11, 20, 21, 30}) {
            b.insert("Badanie", {{"PartiaG", pg}, {"NrProbki", pg * 10}});
            b.insert("EBB", {{"Partia", pg}, {"NrProbki", pg * 10}});
            b.insert("Br", {{"Partia", pg}, {"NrProbki", pg * 10}});
            b.insert("Nos", {{"Partia", pg}, {"NrProbki", pg * 10}});
        }
        FormRoboczy w;
        klik(&w, "Command1");
        QCOMPARE(s.komunikaty().entries.size(), 6);
        // Merging does not join rows: both batches of 2 July stay and share the number 102.
        QCOMPARE(b.scalar("SELECT count(*) FROM Partia WHERE Partia = 102").toInt(), 2);
        QCOMPARE(b.scalar("SELECT Partia FROM Partia WHERE DataPobr = ?", {QDate(2006, 7, 9)}).toInt(), 3);
        // The running numbers start above every number in use (30): batch by batch, each by old number.
        QStringList siedziby;
        for (const sql::Row& r : b.select("SELECT * FROM PartiaG ORDER BY PartiaG"))
            siedziby << QString("%1:%2:%3").arg(r.text("NrGospod"), r.text("Partia"), r.text("PartiaG"));
        // Batch 1 has seats 10 and 11, which become 31 and 32; batch 2 has 20 and 21, which become
        // 33 and 34. They were inserted in reverse, so row order would give another result.
        QCOMPARE(siedziby, (QStringList{"G30:3:30", "G10:102:31", "G11:102:32", "G20:102:33", "G21:102:34"}));
        for (const char* t : {"Badanie", "EBB", "Br", "Nos"}) {
            // In EBB, Br and Nos the column named Partia holds the herd seat's number, not the
            // batch's.
            const QString kol = QString(t) == "Badanie" ? "PartiaG" : "Partia";
            QStringList r;
            for (const sql::Row& w : b.select(QString("SELECT * FROM %1 ORDER BY NrProbki").arg(t))) r << w.text(kol);
            // By sample number the rows are 100, 110, 200, 210 and 300; the last belongs to the
            // untouched seat 30.
            QCOMPARE(r, (QStringList{"31", "32", "33", "34", "30"}));
        }
    }

    // Every result row of a herd seat's samples takes the new number, a sample's second
    // row included; a result row of no sample of the herd seat keeps the old one.
    void mergeMovesEveryResultRowOfTheSamples() {
        Slowniki s;
        auto b = seroMiesiac(s);
        b.insert("Partia", {{"Partia", 1}, {"DataPobr", QDate(2006, 7, 5)}});
        b.insert("PartiaG", {{"PartiaG", 10}, {"Partia", 1}, {"NrGospod", "G10"}});
        for (int nr : {1, 2}) b.insert("Badanie", {{"PartiaG", 10}, {"NrProbki", nr}});
        // Sample 1 has two result rows and both go from 10 to 11. Sample 3 is missing from
        // Badanie, so its row stays at 10.
        for (int nr : {1, 1, 2, 3}) b.insert("EBB", {{"Partia", 10}, {"NrProbki", nr}});
        FormRoboczy w;
        klik(&w, "Command1");
        QStringList r;
        for (const sql::Row& x : b.select("SELECT * FROM EBB ORDER BY " + b.id())) r << x.text("Partia") + ":" + x.text("NrProbki");
        QCOMPARE(r, (QStringList{"11:1", "11:1", "11:2", "10:3"}));
        QCOMPARE(b.scalar("SELECT count(*) FROM Badanie WHERE PartiaG = 11").toInt(), 2);
        QCOMPARE(b.scalar("SELECT Partia FROM PartiaG").toInt(), 105);
    }

    // A sampling date stored with an hour belongs to its day, and only to it.
    void mergeTakesTheWholeDay() {
        Slowniki s;
        auto b = seroMiesiac(s);
        b.insert("Partia", {{"Partia", 1}, {"DataPobr", QDateTime(QDate(2006, 7, 3), QTime(23, 59))}});
        b.insert("Partia", {{"Partia", 2}, {"DataPobr", QDate(2006, 7, 4)}});
        // Midnight of 7 July is the first moment outside the range. A day's upper bound must be
        // exclusive, or this batch would become 106; likewise the one at midnight of 4 July
        // belongs to 104, not 103. Comparing for equality with a bare date would miss the 23:59
        // row.
        b.insert("Partia", {{"Partia", 3}, {"DataPobr", QDateTime(QDate(2006, 7, 7), QTime(0, 0))}});
        FormRoboczy w;
        klik(&w, "Command1");
        QStringList partie;
        for (const sql::Row& r : b.select("SELECT Partia FROM Partia ORDER BY " + b.id())) partie << r.text("Partia");
        QCOMPARE(partie, (QStringList{"103", "104", "3"}));
    }

    void openedByTheHiddenButton() {
        Slowniki s;
        QString tytul;
        // The handler closes the window, which lets PokazRoboczy return.
        gdyModalne([&](QWidget* w) {
            tytul = w->windowTitle();
            w->close();
        });
        PokazRoboczy();
        QCOMPARE(tytul, QString("FormRoboczy"));
    }
};

TAVREL_TEST(RoboczyTest)

#include "test_dict_roboczy.moc"
