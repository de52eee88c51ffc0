/*
 * Runs WczytajParametry against a throwaway installation and checks what it leaves behind: open
 * databases, global values, message boxes and files on disk. Apart from the check of the Polish
 * letter table, a test builds a Fixture, puts its files in place under Windows-style paths, runs
 * the load once and then reads g() and fx.messages. The files have to be there before the load,
 * which does its drive checks, file moves and reading in that one call. A load has three outcomes
 * to tell apart: it succeeds, it shows a box and returns, or it shows a box and throws
 * KoniecProgramu. The settings for other drive letters outlive a fixture, so ConfigDriveTest
 * redirects and clears them itself.
 */
#include "core/config.h"
#include "core/globals.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/places.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;

namespace {

// Shared by boxes of different weight: skipped lines, a load that returns early and one that ends
// the program all carry this title. Tests therefore check the outcome as well as the title.
const QString TytulParametry = QStringLiteral("Błąd wczytania parametrów instalacyjnych");
const QString TytulSciezka =
    QStringLiteral("Popraw ścieżkę dostępu do bazy danych (Zbiór parametrów w funkcjach technicznych)");

// The folder has to exist before the database can be created in it. The new database is closed at
// once, so the load finds a file that nobody holds open.
void nowaBaza(const test::Fixture& fx, const QString& win) {
    QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
    sql::Database::create(fx.local(win)).close();
}

// An installation as the program expects it: both databases and Tavrel.ini.
void instalacja(const test::Fixture& fx, const QByteArray& ini) {
    // Both files are made whatever `ini` says. A database found closed after the load is then due
    // to the settings or to what the test changed, not to a file left out here.
    nowaBaza(fx, "R:\\Dane\\Stale.mdb");
    nowaBaza(fx, "C:\\Tavrel\\Dane\\Robot.mdb");
    fx.write("C:\\Tavrel\\Tavrel.ini", ini);
}

// STALE stands before ROBOT, and the damaged database test relies on it: a failure at STALE must
// leave ROBOT unread.
const QByteArray IniStandard = "STALE=R:\\Dane\\\r\nROBOT=C:\\Tavrel\\Dane\\\r\nRAPORTY=C:\\Tavrel\\Raporty\\\r\n";

// Runs the load itself, so a test must not call it again. True means KoniecProgramu was thrown,
// false that the load returned, even if it showed an error box. Another exception passes through
// and fails the test.
bool konczy(const std::function<void()>& f) {
    try {
        f();
    } catch (const KoniecProgramu&) {
        return true;
    }
    return false;
}

}  // namespace

class ConfigIniTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both database files exist for each row, so false in `stale` or `robot` means that the
    // settings do not name that database. An empty `raporty` means that no RAPORTY line was given.
    void readsKeysAsWritten_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("robot");
        QTest::addColumn<QString>("raporty");
        QTest::newRow("standard") << IniStandard << true << true << "C:\\Tavrel\\Raporty\\";
        QTest::newRow("lower and mixed case keys")
            << QByteArray("stale=R:\\Dane\\\nRobot=C:\\Tavrel\\Dane\\\nraPorty=X\\\n") << true << true << "X\\";
        QTest::newRow("blanks around equals")
            << QByteArray("STALE =R:\\Dane\\\r\n ROBOT\t= C:\\Tavrel\\Dane\\ \r\n") << true << true << "";
        // A semicolon parts key and value just as an equals sign does; it does not start a
        // comment.
        QTest::newRow("semicolon line sets the reports")
            << QByteArray("RAPORTY;C:\\Tavrel\\Raporty\\\r\n") << false << false << "C:\\Tavrel\\Raporty\\";
        QTest::newRow("later value wins, DZIEN and others ignored")
            << QByteArray("DZIEN=5\r\nRAPORTY=A\\\r\n\r\nINNY=1\r\nRAPORTY=B\\\r\n") << false << false << "B\\";
        QTest::newRow("value trimmed") << QByteArray("RAPORTY= C:\\R\\ \r\n") << false << false << "C:\\R\\";
        QTest::newRow("no line end at the end") << QByteArray("ROBOT=C:\\Tavrel\\Dane\\") << false << true << "";
        // Without a byte-order mark the bytes a3 f3 64 9f are read as Łódź. The d is written as
        // \x64 because a plain d after \xf3 would be taken by the compiler as one more hex digit.
        QTest::newRow("Windows-1250 value")
            << QByteArray("RAPORTY=C:\\Tavrel\\Wydruki \xa3\xf3\x64\x9f\\\r\n") << false << false
            << QStringLiteral("C:\\Tavrel\\Wydruki Łódź\\");
        // The three mark bytes must be dropped before the first key is compared, or STALE would
        // not be recognised and its database would stay closed.
        QTest::newRow("UTF-8 with its byte-order mark")
            << (QByteArray("\xEF\xBB\xBFSTALE=R:\\Dane\\\r\nRAPORTY=C:\\Tavrel\\Wydruki ") +
                QStringLiteral("Łódź").toUtf8() + "\\\r\n")
            << true << false << QStringLiteral("C:\\Tavrel\\Wydruki Łódź\\");
    }
    void readsKeysAsWritten() {
        QFETCH(QByteArray, ini);
        test::Fixture fx;
        instalacja(fx, ini);
        WczytajParametry();
        // Leaving out STALE or ROBOT is no error: those rows must pass without a box too.
        QCOMPARE(fx.messages.entries.size(), 0);
        QTEST(g().BazaStale.isOpen(), "stale");
        QTEST(g().BazaRobot.isOpen(), "robot");
        QTEST(g().KatalogRaporty, "raporty");
        QCOMPARE(g().KatalogProgramu, QStringLiteral("C:\\Tavrel"));
        // The letter table is filled only when the load gets through; the tests of a load that
        // stops early look for an empty one.
        QCOMPARE(g().PolskieZnaki.size(), 18);
    }

    void missingOrUnreadableIniOpensNothing_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::newRow("missing") << 0;
        QTest::newRow("not text") << 1;
        QTest::newRow("a folder") << 2;
    }
    // The load reports the file and returns instead of ending the program, with both databases
    // closed although their files are there.
    void missingOrUnreadableIniOpensNothing() {
        QFETCH(int, rodzaj);
        test::Fixture fx;
        instalacja(fx, IniStandard);
        const QString ini = fx.local("C:\\Tavrel\\Tavrel.ini");
        // Removed in all three cases: for the folder row the name must be free, since mkpath
        // cannot make a folder where a file stands.
        QFile::remove(ini);
        // The length is given because a byte array made from the literal alone would end at the
        // zero byte, and the control bytes that make this no text would be lost.
        if (rodzaj == 1) fx.write("C:\\Tavrel\\Tavrel.ini", QByteArray("STALE=R:\\Dane\\\0\x01\x02\r\n", 18));
        if (rodzaj == 2) QDir().mkpath(ini);
        QVERIFY(!konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), QStringList{TytulParametry});
        QVERIFY(fx.messages.texts().first().contains(fx.local("C:\\Tavrel\\Tavrel.ini")));
        QVERIFY(!g().BazaStale.isOpen());
        QVERIFY(!g().BazaRobot.isOpen());
        QVERIFY(g().PolskieZnaki.isEmpty());
    }

    // A line that cannot be read is named in a warning box; the lines around it are read.
    void unreadableLinesAreNamed() {
        test::Fixture fx;
        instalacja(fx, "[Tavrel]\r\nSTALE=R:\\Dane\\\r\nROBOT Dane\r\n  \r\n=X\r\n"
                       "# uwaga\r\nRAPORTY=C:\\Tavrel\\Raporty\\\r\n");
        WczytajParametry();
        QCOMPARE(fx.messages.titles(), QStringList{TytulParametry});
        QCOMPARE(fx.messages.texts().first(),
                 QStringLiteral("Nie można odczytać wierszy pliku ") + fx.local("C:\\Tavrel\\Tavrel.ini") +
                     QStringLiteral(" (oczekiwano: klucz=wartość):\nwiersz 1: [Tavrel]\nwiersz 3: ROBOT Dane\nwiersz 5: =X"));
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Warning);
        QVERIFY(g().BazaStale.isOpen());
        // The only ROBOT line is the unreadable one, so the database stays closed though its file
        // exists.
        QVERIFY(!g().BazaRobot.isOpen());
        QCOMPARE(g().KatalogRaporty, QStringLiteral("C:\\Tavrel\\Raporty\\"));
    }

    // Broken UTF-8 after the mark is no text.
    void brokenUtf8IsNoText() {
        test::Fixture fx;
        // The bytes ff and fe cannot occur in UTF-8. The mark settles the encoding: the load does
        // not fall back to Windows-1250, and one bad sequence refuses the whole file.
        instalacja(fx, "\xEF\xBB\xBFSTALE=R:\\Dane\\\xff\xfe\r\n");
        WczytajParametry();
        QCOMPARE(fx.messages.titles(), QStringList{TytulParametry});
        QVERIFY(fx.messages.texts().first().contains("nie jest plikiem tekstowym"));
        QVERIFY(!g().BazaStale.isOpen());
    }

    // The folder named by ROBOT exists and only the file in it is missing. That passes without a
    // box, unlike a folder that is not there, as in the next test.
    void missingRobotIsSilent() {
        test::Fixture fx;
        instalacja(fx, IniStandard);
        QFile::remove(fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
        WczytajParametry();
        QCOMPARE(fx.messages.entries.size(), 0);
        QVERIFY(g().BazaStale.isOpen());
        QVERIFY(!g().BazaRobot.isOpen());
        QCOMPARE(g().KatalogRaporty, QStringLiteral("C:\\Tavrel\\Raporty\\"));
    }

    // A missing ROBOT folder gets its own title and costs only that database: RAPORTY on the next
    // line is still read and the letter table filled.
    void badPathIsReportedAndReadingGoesOn() {
        test::Fixture fx;
        instalacja(fx, "ROBOT=C:\\Tavrel\\Brak\\\r\nRAPORTY=C:\\Tavrel\\Raporty\\\r\n");
        WczytajParametry();
        QCOMPARE(fx.messages.titles(), QStringList{TytulSciezka});
        QVERIFY(!g().BazaRobot.isOpen());
        QCOMPARE(g().KatalogRaporty, QStringLiteral("C:\\Tavrel\\Raporty\\"));
        QCOMPARE(g().PolskieZnaki.size(), 18);
    }

    void damagedConstantsDatabaseStopsReadingAndKeepsTheFile() {
        test::Fixture fx;
        instalacja(fx, IniStandard);
        const QString stale = fx.local("R:\\Dane\\Stale.mdb");
        QFile::remove(stale);
        // 4096 letters x carry no SQLite header, so the file has a size but cannot be opened as a
        // database.
        const QByteArray smieci(4096, 'x');
        fx.write("R:\\Dane\\Stale.mdb", smieci);
        // A damaged file stops the reading but the load returns; the empty file in the next test
        // ends the program.
        QVERIFY(!konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), QStringList{TytulParametry});
        // named by its path on this machine
        QVERIFY2(fx.messages.texts().first().contains(fx.local("R:\\Dane\\Stale.mdb")), qPrintable(fx.messages.texts().first()));
        QVERIFY(!g().BazaStale.isOpen());
        QVERIFY(!g().BazaRobot.isOpen());  // reading stopped at the STALE line
        // The content is compared after the load to show that the failed opening neither rewrote
        // nor replaced the file, which may still be wanted for recovery.
        QFile f(stale);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), smieci);
    }

    // An empty constants file is a damaged one, not a new installation: the box names it,
    // the program ends, and the file is neither opened nor filled.
    void emptyConstantsDatabaseEndsTheProgram() {
        test::Fixture fx;
        instalacja(fx, IniStandard);
        const QString stale = fx.local("R:\\Dane\\Stale.mdb");
        QFile::remove(stale);
        // SQLite accepts a file of 0 bytes as a new, empty database, so opening it would not fail.
        // The emptiness has to be noticed before the file is opened.
        fx.write("R:\\Dane\\Stale.mdb", QByteArray());
        QVERIFY(konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), QStringList{TytulParametry});
        QCOMPARE(fx.messages.texts().first(),
                 QStringLiteral("Plik bazy danych ") + stale +
                     QStringLiteral(" jest pusty (0 bajtów), czyli uszkodzony.\n"
                                    "Odtwórz go z kopii zapasowej i uruchom program ponownie.\nProgram kończy pracę."));
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Critical);
        QVERIFY(!g().BazaStale.isOpen());
        // Checked apart from the size, because QFileInfo also gives size 0 for a file that does
        // not exist.
        QVERIFY(QFileInfo(stale).isFile());
        QCOMPARE(QFileInfo(stale).size(), 0);
    }

    void lockedDatabaseIsReportedAndStartGoesOn() {
        test::Fixture fx;
        instalacja(fx, IniStandard);
        {
            // A second connection plays the other workstation. The inner block makes `blok` and
            // `q` go out of scope before removeDatabase, which Qt requires of a connection no
            // longer in use.
            QSqlDatabase blok = QSqlDatabase::addDatabase("QSQLITE", "blokada");
            blok.setDatabaseName(fx.local("R:\\Dane\\Stale.mdb"));
            QVERIFY(blok.open());
            QSqlQuery q(blok);
            // The exclusive transaction stays open during the load, so the load meets a lock and
            // not a damaged file.
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("CREATE TABLE x (a)"));
            // The timeout is shared by all databases of the program. 50 ms lets the load give up
            // quickly; 3000 ms is set again afterwards for the tests that follow.
            sql::Database::setBusyTimeoutMs(50);
            QVERIFY(!konczy(WczytajParametry));
            sql::Database::setBusyTimeoutMs(3000);
            q.exec("ROLLBACK");
            blok.close();
        }
        QSqlDatabase::removeDatabase("blokada");
        // Another workstation's save, said as every window says it.
        QCOMPARE(fx.messages.titles(), QStringList{TytulBazyZajetej});
        QVERIFY(fx.messages.texts().first().contains("Inne stanowisko zapisuje teraz dane w tej bazie"));
        QVERIFY(!g().BazaStale.isOpen());
    }

    void polishLetters() {
        // The list starts with an entry of its own and must end with exactly 18, which shows that
        // the function replaces the content and does not append to it.
        QList<PolskiZnak> lista{{1, 2}};
        UstawPolskieZnaki(lista);
        QStringEncoder enc("windows-1250");
        const QByteArray kody = enc(QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż"));
        const QByteArray bazowe = "ACELNOSZZacelnoszz";
        QCOMPARE(lista.size(), 18);
        for (int i = 0; i < 18; ++i) {
            // Position i pairs a letter's Windows-1250 byte with its plain letter: at i = 3, Ł
            // (a3) goes with L. The uchar casts matter where char is signed and codes above 7f
            // would be negative.
            QCOMPARE(lista[i].kod, uchar(kody[i]));
            QCOMPARE(lista[i].kodBazowy, uchar(bazowe[i]));
        }
    }
};
TAVREL_TEST(ConfigIniTest)

class ConfigDriveTest : public QObject {
    Q_OBJECT
    QTemporaryDir ustawienia;

private Q_SLOTS:
    // Runs once before the tests of this class. It must come before any QSettings object is made
    // here, since setPath does not affect existing ones.
    void initTestCase() {
        // Drive letters other than C: and R: are mapped by a setting: keep it out of the
        // user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ustawienia.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ustawienia.path());
    }
    // Runs after each test and data row, also a failed one. Otherwise the S: mapping of one test
    // would make the drive reachable in anotherDriveMustBeReachable.
    void cleanup() { QSettings("Tavrel", "tavrel").remove("places/drive_S"); }

    void missingDataDriveEndsTheProgram() {
        test::Fixture fx;
        // Points the data root at a folder that does not exist. No Tavrel.ini is written here, and
        // still the drive box is the only one, so the drive is checked before the settings are
        // read.
        places::setRoots(fx.program(), fx.data() + "/niepodlaczony");
        QVERIFY(konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), QStringList{"POŁĄCZENIE"});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Warning);
        QCOMPARE(fx.messages.texts().first(),
                 QStringLiteral("Brak połączenia z dyskiem (") + places::local("R:\\") +
                     QStringLiteral(") na którym znajdują się bazy danych!\n"
                                    "Przed ponownym uruchomieniem programu zamapuj katalog z bazami danych jako dysk R:\n"
                                    "(lokalnie jest to ") +
                     fx.program() + QStringLiteral(", sieciowo katalog Tavrel na serwerze)!"));
    }

    // A file of another program in the root of R: means that the drive is mapped to that program.
    // With both markers present Mervok is named, and the box uses its own spelling even if the
    // file is MERVOK.EXE.
    void siblingMarkersRefuseTheDrive_data() {
        QTest::addColumn<QStringList>("znaczniki");
        QTest::addColumn<QString>("program");
        QTest::newRow("laboratory program") << QStringList{"Mervok.exe"} << "Mervok";
        QTest::newRow("bluetongue edition alone") << QStringList{"Dolsen.exe"} << "Dolsen";
        QTest::newRow("both: the laboratory first") << QStringList{"Mervok.exe", "Dolsen.exe"} << "Mervok";
        QTest::newRow("name in other case") << QStringList{"MERVOK.EXE"} << "Mervok";
    }
    void siblingMarkersRefuseTheDrive() {
        QFETCH(QStringList, znaczniki);
        QFETCH(QString, program);
        test::Fixture fx;
        instalacja(fx, IniStandard);
        for (const QString& z : znaczniki) fx.write("R:\\" + z, "x");
        // The refused start must leave the working directory as it was.
        const QString przed = QDir::currentPath();
        QVERIFY(konczy(WczytajParametry));
        QCOMPARE(QDir::currentPath(), przed);
        QCOMPARE(fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        // The three values are given in one arg call, which fills the places in a single pass, so
        // a percent sign in a path is not taken for a place.
        QCOMPARE(fx.messages.texts().first(),
                 QStringLiteral("Próbujesz uruchomić program Tavrel.\n"
                                "Mapowanie dysku %2 wskazuje na program %1.\n"
                                "Usuń mapowanie wywołując plik %3/UnSubstR.bat,\n"
                                "wywołaj mapowanie dysku %2 plikiem %3/SubstR.bat\n"
                                "i uruchom program ponownie!")
                     .arg(program, fx.local("R:\\"), fx.program()));
        // Stale.mdb is there and sound, so a closed database shows that the markers are checked
        // before anything is opened.
        QVERIFY(!g().BazaStale.isOpen());
    }

    void constantsOnAnotherDrive() {
        test::Fixture fx;
        instalacja(fx, "STALE=S:\\Baza\\\r\nROBOT=C:\\Tavrel\\Dane\\\r\n");
        QTemporaryDir s;
        QDir().mkpath(s.path() + "/Baza");
        // A second Stale.mdb: instalacja has already made one on R:. Only the path compared below
        // tells which of the two was opened.
        sql::Database::create(s.path() + "/Baza/Stale.mdb").close();
        QSettings("Tavrel", "tavrel").setValue("places/drive_S", s.path());
        WczytajParametry();
        QCOMPARE(fx.messages.entries.size(), 0);
        QVERIFY(g().BazaStale.isOpen());
        QCOMPARE(g().BazaStale.path(), s.path() + "/Baza/Stale.mdb");
        QVERIFY(g().BazaRobot.isOpen());
    }

    // S: has no mapping here. Unlike a missing ROBOT folder, an unreachable drive for the
    // constants ends the program, and the box names S: in place of R:.
    void anotherDriveMustBeReachable() {
        test::Fixture fx;
        instalacja(fx, "ROBOT=C:\\Tavrel\\Dane\\\r\nSTALE=S:\\Baza\\\r\n");
        QVERIFY(konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), QStringList{"POŁĄCZENIE"});
        QVERIFY(fx.messages.texts().first().startsWith("Brak połączenia z dyskiem (" + places::local("S:\\") + ") na"));
        QVERIFY(fx.messages.texts().first().contains("jako dysk S:\n"));
    }

    // A network folder in the settings is named as they write it, its server and share, and
    // no drive is named to be mapped.
    void aNetworkFolderIsNamedAsTheSettingsWriteIt_data() {
        QTest::addColumn<QByteArray>("stale");
        QTest::newRow("the share itself") << QByteArray("\\\\serwer.nieistnieje.invalid\\dane\\");
        QTest::newRow("a folder of the share") << QByteArray("\\\\serwer.nieistnieje.invalid\\dane\\Baza\\");
    }
    void aNetworkFolderIsNamedAsTheSettingsWriteIt() {
        QFETCH(QByteArray, stale);
        test::Fixture fx;
        // Names under .invalid are reserved and do not resolve, so the server is out of reach on
        // any machine that runs the test.
        instalacja(fx, "ROBOT=C:\\Tavrel\\Dane\\\r\nSTALE=" + stale + "\r\n");
        QVERIFY(konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), QStringList{"POŁĄCZENIE"});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Warning);
        QCOMPARE(fx.messages.texts().first(),
                 QStringLiteral("Brak połączenia z dyskiem (\\\\serwer.nieistnieje.invalid\\dane\\) na którym znajdują się "
                                "bazy danych!\nPrzed ponownym uruchomieniem programu sprawdź, czy katalog sieciowy z bazami "
                                "danych jest dostępny z tego komputera\n(lokalnie jest to ") +
                     fx.program() + QStringLiteral(", sieciowo katalog Tavrel na serwerze)!"));
    }

    void anotherDriveStillNeedsR() {
        // R:\ is checked first, whatever the constants folder is.
        test::Fixture fx;
        // The settings name S: alone, and S: is mapped to an existing folder below. The box about
        // the marker on R: can then come only from the check of R:.
        instalacja(fx, "STALE=S:\\Baza\\\r\n");
        fx.write("R:\\Dolsen.exe", "x");
        QTemporaryDir s;
        QSettings("Tavrel", "tavrel").setValue("places/drive_S", s.path());
        QVERIFY(konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
    }
};
TAVREL_TEST(ConfigDriveTest)

class MoveFileRokTest : public QObject {
    Q_OBJECT
    static bool jest(const test::Fixture& fx, const QString& win) { return QFileInfo::exists(fx.local(win)); }

private Q_SLOTS:
    // The moves are part of WczytajParametry. A file goes to the folder of the year in its name if
    // it is an .mdb and the year lies between 2005 and the current one; the month may be missing,
    // as in Auj1426PIW2005.mdb.
    void movesTheYearsFrom2005() {
        test::Fixture fx;
        const int rok = QDate::currentDate().year();
        instalacja(fx, IniStandard);
        for (const QString& n : QStringList{"Ser1426PIW200512.mdb", "Auj1426PIW2005.mdb", "Ser1426PIW200412.mdb",
                                 "G1426PIW" + QString::number(rok) + "01.mdb", "Ser1426PIW200512.txt"})
            fx.write("R:\\Dane\\" + n, "dane");
        WczytajParametry();
        QCOMPARE(fx.messages.entries.size(), 0);
        QVERIFY(jest(fx, "R:\\Dane\\2005\\Ser1426PIW200512.mdb"));
        QVERIFY(jest(fx, "R:\\Dane\\2005\\Auj1426PIW2005.mdb"));
        QVERIFY(jest(fx, "R:\\Dane\\" + QString::number(rok) + "\\G1426PIW" + QString::number(rok) + "01.mdb"));
        QVERIFY(!jest(fx, "R:\\Dane\\Ser1426PIW200512.mdb"));
        // 2004 stays where it is; no folder for it, nor for a year without files
        QVERIFY(jest(fx, "R:\\Dane\\Ser1426PIW200412.mdb"));
        QVERIFY(!jest(fx, "R:\\Dane\\2004"));
        // The condition allows for a machine whose clock says 2006, where the file of the current
        // year rightly makes that folder.
        QVERIFY(!jest(fx, "R:\\Dane\\2006") || rok == 2006);
        QVERIFY(jest(fx, "R:\\Dane\\Ser1426PIW200512.txt"));
        // Stale.mdb lies in the same folder but has no year in its name. It must stay, as the load
        // opens it there.
        QVERIFY(jest(fx, "R:\\Dane\\Stale.mdb"));
        QVERIFY(g().BazaStale.isOpen());
    }

    // The file already in the year folder wins and keeps its content; the newcomer goes to
    // Dane\TMP, one folder for the clashes of both years. Each clash brings a box, but the load
    // goes on.
    void clashesGoToOneTmpFolder() {
        test::Fixture fx;
        instalacja(fx, IniStandard);
        fx.write("R:\\Dane\\Ser1426PIW200512.mdb", "nowy");
        fx.write("R:\\Dane\\2005\\Ser1426PIW200512.mdb", "stary");
        fx.write("R:\\Dane\\Ser1426PIW200601.mdb", "nowy6");
        fx.write("R:\\Dane\\2006\\Ser1426PIW200601.mdb", "stary6");
        WczytajParametry();
        // Boxes come in year order, 2005 before 2006. The outer parentheses keep the commas in the
        // braces from splitting the macro's arguments.
        QCOMPARE(fx.messages.texts(),
                 (QStringList{"Plik " + fx.local("R:\\Dane\\Ser1426PIW200512.mdb") + " już istnieje w " +
                                  fx.local("R:\\Dane\\2005\\") + "\n58 Plik już istnieje",
                              "Plik " + fx.local("R:\\Dane\\Ser1426PIW200601.mdb") + " już istnieje w " +
                                  fx.local("R:\\Dane\\2006\\") + "\n58 Plik już istnieje"}));
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::None);
        QVERIFY(fx.messages.entries[0].box.title.isEmpty());
        QVERIFY(jest(fx, "R:\\Dane\\TMP\\Ser1426PIW200512.mdb"));
        QVERIFY(jest(fx, "R:\\Dane\\TMP\\Ser1426PIW200601.mdb"));
        QFile stary(fx.local("R:\\Dane\\2005\\Ser1426PIW200512.mdb"));
        QVERIFY(stary.open(QIODevice::ReadOnly));
        QCOMPARE(stary.readAll(), QByteArray("stary"));
        QVERIFY(g().BazaStale.isOpen());  // the moves went on and the file was read
    }

    // With the name taken in TMP as well there is nowhere left to move the file. The untitled
    // clash box comes first, then the error stops the load, which returns without opening the
    // constants.
    void clashAlsoInTmpStopsReading() {
        test::Fixture fx;
        instalacja(fx, IniStandard);
        fx.write("R:\\Dane\\Ser1426PIW200512.mdb", "nowy");
        fx.write("R:\\Dane\\2005\\Ser1426PIW200512.mdb", "stary");
        fx.write("R:\\Dane\\TMP\\Ser1426PIW200512.mdb", "jeszcze starszy");
        QVERIFY(!konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(), (QStringList{"", TytulParametry}));
        QVERIFY(fx.messages.texts()[1].contains("Plik już istnieje"));
        QVERIFY(jest(fx, "R:\\Dane\\Ser1426PIW200512.mdb"));  // nothing lost
        QVERIFY(!g().BazaStale.isOpen());
        QVERIFY(g().PolskieZnaki.isEmpty());
    }

    void otherMoveFailureEndsTheProgram() {
        test::Fixture fx;
        instalacja(fx, IniStandard);
        fx.write("R:\\Dane\\Ser1426PIW200512.mdb", "nowy");
        // A plain file named 2005 keeps the year folder from being made. That is error 75, not the
        // clash error 58, so TMP is not tried and the program ends.
        fx.write("R:\\Dane\\2005", "plik w miejscu folderu");
        QVERIFY(konczy(WczytajParametry));
        QCOMPARE(fx.messages.titles(),
                 (QStringList{"", "Problem z przenoszeniem baz do odpowiedniego roku! Zamknij program i uruchom "
                                  "ponownie!\nPowiadom programistę!"}));
        QVERIFY(fx.messages.texts()[0].startsWith("MoveFileRok\n75 "));
        // The database that could not be moved is still at its old place, so a later start can try
        // again.
        QVERIFY(jest(fx, "R:\\Dane\\Ser1426PIW200512.mdb"));
    }
};
TAVREL_TEST(MoveFileRokTest)

#include "test_config.moc"
