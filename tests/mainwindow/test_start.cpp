/*
 * Runs a first start and a main-window start against throw-away folders and checks the files,
 * databases, messages and labels they leave. Paths are written in their Windows form and turned
 * into real ones by places::local() or fx.local(), while the messages shown are collected in
 * fx.messages. PierwszyStart() makes the installation, WczytajParametry() opens its databases, and
 * aMain::Laduj() goes through the login to a filled window. Laduj() blocks while a modal window is
 * up, so the answer to that window has to be scheduled before the call. The program's end arrives
 * as a thrown KoniecProgramu. The databases in g(), the login window and the date format are
 * shared between tests.
 */
#include "core/FrmInfo.h"
#include "core/frmLoginLab.h"
#include "core/operatorzy.h"
#include "platform/desktop/okna/messages.h"
#include "core/config.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/tabele.h"
#include "mainwindow/aMain.h"
#include "mainwindow/pierwszystart.h"
#include "platform/sql/database.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/places.h"
#include "support/kontrolki.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// Compared byte for byte with the file on disk, so the CRLF endings, the order of the keys and the
// closing backslash of each folder all count.
const QByteArray IniNowy = "STALE=R:\\Dane\\\r\nROBOT=C:\\Tavrel\\Dane\\\r\nRAPORTY=C:\\Tavrel\\Raporty\\\r\n";
// Compared with the whole list of titles, which proves both that the message came and that it was
// the only one.
const QString TytulInstalacji = QStringLiteral("INSTALACJA PROGRAMU");

// True when f ended the program, false when it returned normally. Another exception type is not
// caught here and fails the test that called it. Tests use both answers: a start that must end,
// and one that must go on after an error.
bool konczy(const std::function<void()>& f) {
    try {
        f();
    } catch (const KoniecProgramu&) {
        return true;
    }
    return false;
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// that the file exists only when the expected content is not empty.
QByteArray zawartosc(const QString& local) {
    QFile f(local);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder with a digest of its content.
QMap<QString, QByteArray> odcisk(const QString& folder) {
    // Keyed by path and sorted, so two snapshots are equal whatever order the file system lists
    // its entries in.
    QMap<QString, QByteArray> m;
    // Hidden entries are included so that a leftover working file with a leading dot shows up too.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // A folder gets a fixed marker instead of a digest, so an empty folder that appears or
        // vanishes also changes the snapshot.
        m.insert(p, QFileInfo(p).isDir() ? QByteArray("<dir>")
                                         : QCryptographicHash::hash(zawartosc(p), QCryptographicHash::Sha1));
    }
    return m;
}

// Names are compared before the full column definitions, so that a missing or misplaced column is
// reported as such and not as a general mismatch.
QStringList nazwyKolumn(const QList<sql::Column>& k) {
    QStringList r;
    for (const auto& c : k) r << c.name;
    return r;
}

// Report templates as they ship with the program.
struct Wzorce {
    // The folder is deleted with this object, so a Wzorce has to outlive the PierwszyStart() call
    // that copies from it.
    QTemporaryDir dir;
    Wzorce() {
        // Each template's content carries its own name, for example "wzorzec Pismo.rpt", so
        // copying one under the other's name would be noticed. The file is closed at the end of
        // each pass, which puts the content on disk before it is copied.
        for (const char* n : {"Protokol.rpt", "Pismo.rpt"}) {
            QFile f(dir.path() + "/" + n);
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray("wzorzec ") + n);
        }
    }
};

// An installation with its operator "jan" and, when given, one institution row.
void gotowa(const test::Fixture& fx, const QVariantMap& podatnik = {{"KodPIW1", "1426"}}) {
    // The installation has to come first: it creates the file and the tables that the inserts
    // below need. The empty argument gives it no template folder.
    PierwszyStart(QString());
    sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
    // The password is stored in the form KodujHaslo() gives. przyLogowaniu() types the same "jan"
    // and "Tajne1", so the two places must be changed together.
    b.insert("OPERATORZY", {{"OP_NUMER", "001"}, {"OP_NAZWISKO", "Kowalski Jan"}, {"OP_LOGIN", "jan"},
                            {"OP_RODZAJ", "Administrator"}, {"OP_HASLO", KodujHaslo("Tajne1")}});
    // Clears the table first, so that afterwards it holds exactly the row given, or no row when
    // the map is empty.
    b.exec("DELETE FROM PODATNIK");
    if (!podatnik.isEmpty()) b.insert("PODATNIK", podatnik);
}

// What the operator does in the login window once it is up: logs in, cancels or closes it.
enum class Login { Wejdz, Anuluj, Zamknij };
// Call it before Laduj(), which does not return while the login window waits. The second callback
// accepts the login window alone, so another modal window is not mistaken for it.
void przyLogowaniu(Login co) {
    test::gdyModalne([co](QWidget*) {
        frmLoginLab* w = frmLoginLab::instance();
        if (co == Login::Anuluj) return w->findChild<QPushButton*>("cmdCancel")->click();
        // close() returns a bool, while the first return makes this lambda's result void, hence
        // the cast.
        if (co == Login::Zamknij) return void(w->close());
        auto* login = w->findChild<QLineEdit*>("TextLogin");
        login->insert("jan");
        // insert() fills a field without key events. The Return is sent as a real key press, so
        // the window's handling of it runs after the login is in and before the password is.
        QTest::keyClick(login, Qt::Key_Return);
        w->findChild<QLineEdit*>("txtPassword")->insert("Tajne1");
        w->findChild<QPushButton*>("cmdOK")->click();
    }, [](QWidget* m) { return m == frmLoginLab::instance(); });
}

// The login window lives for the run; each test starts a run of its own.
struct PrzebiegStartu {
    // A member is destroyed after the destructor's body has run, so the login window is released
    // while the fixture's folders and message recorder still exist.
    test::Fixture fx;
    // The date format is global and a login changes it, so it is reset on both sides: a test
    // neither inherits another's format nor leaves its own behind.
    PrzebiegStartu() { resetFormatDaty(); }
    ~PrzebiegStartu() {
        frmLoginLab::zwolnij();
        resetFormatDaty();
    }
};

}  // namespace

// Calls PierwszyStart() and UtworzBazeDanych() directly, with no main window. The tests go from an
// empty folder through complete, partly made and redirected installations to failures, where the
// program must end with one message and leave no half-made file.
class PierwszyStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyFolderBecomesAnInstallation() {
        test::Fixture fx;
        // the program folder itself is not there yet
        places::setRoots(fx.program() + "/nowy", fx.data());
        Wzorce wz;
        PierwszyStart(wz.dir.path());
        QCOMPARE(fx.messages.entries.size(), 0);
        for (const char* k : {"C:\\Tavrel\\Dane", "C:\\Tavrel\\Eksport", "C:\\Tavrel\\Import", "C:\\Tavrel\\Archiwum",
                              "C:\\Tavrel\\Raporty", "R:\\Dane"})
            QVERIFY2(QFileInfo(places::local(k)).isDir(), k);
        QCOMPARE(zawartosc(places::local("C:\\Tavrel\\Tavrel.ini")), IniNowy);
        QCOMPARE(zawartosc(places::local("C:\\Tavrel\\Raporty\\Protokol.rpt")), QByteArray("wzorzec Protokol.rpt"));
        QCOMPARE(zawartosc(places::local("C:\\Tavrel\\Raporty\\Pismo.rpt")), QByteArray("wzorzec Pismo.rpt"));

        // A failed QCOMPARE or QVERIFY2 returns from the enclosing function, which here is the
        // lambda. The failure is recorded, but the test itself goes on with the next database.
        const auto sprawdz = [](const QString& win, const QList<sql::Table>& tabele) {
            sql::Database b = sql::Database::open(places::local(win));
            // With equal counts and every declared name found below, no undeclared table can be
            // present either.
            QCOMPARE(b.tables().size(), tabele.size());
            for (const sql::Table& t : tabele) {
                QVERIFY2(b.hasTable(t.name), qPrintable(t.name));
                QCOMPARE(nazwyKolumn(b.columns(t.name)), nazwyKolumn(t.columns));
                // The empty-text flag means something for text only; the engine reads no
                // other column with it.
                QList<sql::Column> oczekiwane = t.columns;
                // Adjusts the copy, not the declared table: a Long column declared with allowEmpty
                // false is expected back as true, while Text and Memo columns keep their declared
                // flag.
                for (sql::Column& c : oczekiwane)
                    if (c.type != sql::Typ::Text && c.type != sql::Typ::Memo) c.allowEmpty = true;
                QVERIFY2(b.columns(t.name) == oczekiwane, qPrintable(win + ": " + t.name));
            }
        };
        sprawdz("R:\\Dane\\Stale.mdb", db::tabeleStale());
        sprawdz("C:\\Tavrel\\Dane\\Robot.mdb", db::tabeleRobot());
        // no working files left beside the databases
        QCOMPARE(QDir(places::local("R:\\Dane")).entryList(QDir::Files | QDir::Hidden), QStringList{"Stale.mdb"});

        // and the start-up reads what was made
        WczytajParametry();
        // Still zero after both steps: neither making the installation nor reading it back has
        // shown a message.
        QCOMPARE(fx.messages.entries.size(), 0);
        QVERIFY(g().BazaStale.isOpen());
        QVERIFY(g().BazaRobot.isOpen());
        QCOMPARE(g().KatalogRaporty, QStringLiteral("C:\\Tavrel\\Raporty\\"));
        // A new installation has no operator yet, which is why gotowa() has to insert one before a
        // test can log in.
        QVERIFY(BrakOperatorow());
    }

    void existingInstallationIsLeftAlone() {
        test::Fixture fx;
        Wzorce wz;
        PierwszyStart(wz.dir.path());
        // the installation is used: its files change
        {
            sql::Database b = sql::Database::open(places::local("R:\\Dane\\Stale.mdb"));
            b.insert("PODATNIK", {{"KodPIW1", "1426"}});
        }
        // Differs from the default in RAPORTY, so an ini written anew with the default text would
        // change the digest.
        fx.write("C:\\Tavrel\\Tavrel.ini", "STALE=R:\\Dane\\\r\nROBOT=C:\\Tavrel\\Dane\\\r\nRAPORTY=C:\\Inne\\\r\n");
        fx.write("C:\\Tavrel\\Raporty\\Protokol.rpt", "zmieniony");
        // Taken after the edits and before the second start. Equal maps afterwards mean that
        // nothing was added, removed or altered.
        const auto program = odcisk(fx.program()), dane = odcisk(fx.data());
        PierwszyStart(wz.dir.path());
        QCOMPARE(fx.messages.entries.size(), 0);
        QCOMPARE(odcisk(fx.program()), program);
        QCOMPARE(odcisk(fx.data()), dane);
    }

    void partlyMadeInstallationIsCompleted() {
        test::Fixture fx;
        fx.write("C:\\Tavrel\\Tavrel.ini", IniNowy);
        fx.write("C:\\Tavrel\\Raporty\\Pismo.rpt", "własny");
        // Builds the constants database without PierwszyStart(), so the start below finds it in
        // place while Robot.mdb and several folders are still absent.
        nowaStale(fx);
        // The bytes are read before the start, so the later comparison catches any write to the
        // file, even one that leaves its tables the same.
        const QByteArray stale = zawartosc(places::local("R:\\Dane\\Stale.mdb"));
        Wzorce wz;
        PierwszyStart(wz.dir.path());
        QCOMPARE(fx.messages.entries.size(), 0);
        QVERIFY(QFileInfo::exists(places::local("C:\\Tavrel\\Dane\\Robot.mdb")));
        QVERIFY(QFileInfo(places::local("C:\\Tavrel\\Eksport")).isDir());
        QCOMPARE(zawartosc(places::local("C:\\Tavrel\\Tavrel.ini")), IniNowy);
        QCOMPARE(zawartosc(places::local("R:\\Dane\\Stale.mdb")), stale);
        QCOMPARE(zawartosc(places::local("C:\\Tavrel\\Raporty\\Pismo.rpt")), QByteArray("własny"));
        // The folder and one template existed, yet the other template is still copied: what to
        // copy is decided file by file, not by whether the folder is there.
        QCOMPARE(zawartosc(places::local("C:\\Tavrel\\Raporty\\Protokol.rpt")), QByteArray("wzorzec Protokol.rpt"));
    }

    void databasesWhereTheIniSays() {
        test::Fixture fx;
        // ROBOT is given twice. The database is expected in the folder of the second line,
        // C:\Tavrel\Import, and the folder of the first, C:\Tavrel\Brak, must not even be created.
        fx.write("C:\\Tavrel\\Tavrel.ini", "STALE=R:\\Wspolne\\\r\nROBOT=C:\\Tavrel\\Brak\\\r\nROBOT=C:\\Tavrel\\Import\\\r\n");
        QDir().mkpath(places::local("R:\\Wspolne"));
        PierwszyStart(QString());
        QVERIFY(QFileInfo::exists(places::local("R:\\Wspolne\\Stale.mdb")));
        // Checks the default places as well, since a second database there would go unnoticed if
        // only the configured folder were looked at.
        QVERIFY(!QFileInfo::exists(places::local("R:\\Dane\\Stale.mdb")));
        QVERIFY(QFileInfo::exists(places::local("C:\\Tavrel\\Import\\Robot.mdb")));
        QVERIFY(!QFileInfo::exists(places::local("C:\\Tavrel\\Dane\\Robot.mdb")));
        QVERIFY(!QFileInfo::exists(places::local("C:\\Tavrel\\Brak")));
    }

    void unreachableOrForeignDataDriveIsNotFilled_data() {
        QTest::addColumn<int>("przypadek");
        QTest::newRow("drive not there") << 0;
        QTest::newRow("laboratory program's drive") << 1;
        QTest::newRow("bluetongue edition's drive") << 2;
    }
    void unreachableOrForeignDataDriveIsNotFilled() {
        QFETCH(int, przypadek);
        test::Fixture fx;
        // Case 0 points the data root at a folder that does not exist. Cases 1 and 2 keep the root
        // but put another program's file on the drive, which marks it as not this program's own.
        if (przypadek == 0) places::setRoots(fx.program(), fx.data() + "/niepodlaczony");
        if (przypadek == 1) fx.write("R:\\Mervok.exe", "x");
        if (przypadek == 2) fx.write("R:\\Dolsen.exe", "x");
        PierwszyStart(QString());
        QCOMPARE(fx.messages.entries.size(), 0);
        // The local half of the installation is still made; only the data drive is left untouched.
        QVERIFY(QFileInfo::exists(places::local("C:\\Tavrel\\Dane\\Robot.mdb")));
        QVERIFY(!QFileInfo::exists(places::local("R:\\Dane")));
        // the start-up then reports the drive
        QVERIFY(konczy(WczytajParametry));
        // PierwszyStart() showed nothing, so this one message comes from WczytajParametry().
        // Either title is accepted for each row.
        QCOMPARE(fx.messages.titles().size(), 1);
        QVERIFY(fx.messages.titles().first() == "POŁĄCZENIE" || fx.messages.titles().first() == "OSTRZEŻENIE");
    }

    void failureNamesThePathAndEnds() {
        test::Fixture fx;
        // A plain file under the folder's name makes creating the folder fail without relying on
        // access rights.
        fx.write("C:\\Tavrel\\Eksport", "plik zamiast katalogu");
        QVERIFY(konczy([] { PierwszyStart(QString()); }));
        QCOMPARE(fx.messages.titles(), QStringList{TytulInstalacji});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Critical);
        // Only the start and the end of the text are compared. The part between them, where the
        // reason for the failure stands, is left open.
        QVERIFY(fx.messages.texts().first().startsWith("Nie można utworzyć katalogu " + fx.local("C:\\Tavrel\\Eksport\\") + "\n"));
        QVERIFY(fx.messages.texts().first().endsWith("\nProgram kończy pracę."));
    }

    void iniThatCannotBeWrittenLeavesNothing() {
        test::Fixture fx;
        // The link points into a folder that does not exist. QFileInfo::exists() follows links and
        // reports the ini as missing, and opening it for writing fails because its target cannot
        // be created.
        QVERIFY(QFile::link(fx.program() + "/brak/folder/Tavrel.ini", fx.program() + "/Tavrel.ini"));
        QVERIFY(konczy([] { PierwszyStart(QString()); }));
        QCOMPARE(fx.messages.titles(), QStringList{TytulInstalacji});
        QVERIFY(fx.messages.texts().first().startsWith("Nie można utworzyć pliku " + fx.local("C:\\Tavrel\\Tavrel.ini") + "\n"));
        QVERIFY(!QFileInfo::exists(fx.program() + "/brak"));
        // The start ends at the ini, before a database is made.
        QVERIFY(!QFileInfo::exists(places::local("R:\\Dane\\Stale.mdb")));
    }

    void databaseThatFailsHalfWayLeavesNothing() {
        test::Fixture fx;
        // UtworzBazeDanych() is called on its own here, without the step of PierwszyStart() that
        // makes the folders.
        QDir().mkpath(places::local("R:\\Dane"));
        // a column declared twice: the file is begun and the table refused
        const QList<sql::Table> zle{{"A", {{"x", sql::Typ::Text, 10, true}}},
                                    {"B", {{"y", sql::Typ::Text, 10, true}, {"y", sql::Typ::Text, 10, true}}}};
        QVERIFY(konczy([&] { UtworzBazeDanych("R:\\Dane\\Stale.mdb", zle); }));
        QCOMPARE(fx.messages.titles(), QStringList{TytulInstalacji});
        // named by its path on this machine, never by the working name it was begun under
        QVERIFY(fx.messages.texts().first().startsWith("Nie można utworzyć bazy danych " + fx.local("R:\\Dane\\Stale.mdb") + "\n"));
        QVERIFY(!fx.messages.texts().first().contains("/.Stale.mdb."));
        // Hidden files are listed too, so the empty list rules out both the finished name and a
        // working file with a leading dot.
        QCOMPARE(QDir(places::local("R:\\Dane")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void reportTemplatesFoundBesideTheProgram() {
        // running from the build folder of the source tree, or installed: a folder that
        // exists, or none
        const QString k = KatalogWzorcowRaportow();
        QVERIFY(k.isEmpty() || QFileInfo(k).isDir());
    }

private:
    // Makes the folder first, because a database file cannot be created in a folder that is
    // missing. The file gets the full set of constants tables, so it counts as complete.
    static void nowaStale(const test::Fixture& fx) {
        QDir().mkpath(fx.local("R:\\Dane"));
        sql::Database b = sql::Database::create(fx.local("R:\\Dane\\Stale.mdb"));
        db::utworzBrakujaceTabele(b, db::tabeleStale());
    }
};
TAVREL_TEST(PierwszyStartTest)

class StartGlownegoOknaTest : public QObject {
    Q_OBJECT

    static QString etykieta(const aMain& w, const char* n) { return w.findChild<QLabel*>(n)->text(); }
    // Gives rows as "name/species", for example "Krowa/1". The ORDER BY keeps them in the order
    // they were inserted; without it the database promises no order and the list comparison could
    // fail at random. BazaStale must be open.
    static QStringList plcie() {
        QStringList r;
        for (const auto& w : g().BazaStale.select("SELECT NazPlec, IDGatunek FROM PLEC ORDER BY " + g().BazaStale.id()))
            r << w.text("NazPlec") + "/" + w.text("IDGatunek");
        return r;
    }

private Q_SLOTS:
    void firstStartAsksForTheAdministrator() {
        PrzebiegStartu p;
        bool zapytano = false;
        // A zero timer fires once an event loop runs, here the modal window's own loop inside
        // Laduj(). Closing the window refuses to name an administrator, which lets the blocked
        // call go on to its end.
        QTimer::singleShot(0, [&] {
            if (auto* okno = QApplication::activeModalWidget()) {
                zapytano = okno->objectName() == "FormPierwszyAdministrator";
                okno->close();
            }
        });
        aMain w;
        QVERIFY(konczy([&] { w.Laduj(); }));
        QVERIFY(zapytano);
        QCOMPARE(p.fx.messages.entries.size(), 0);
        // the installation was made before
        QVERIFY(QFileInfo::exists(p.fx.local("R:\\Dane\\Stale.mdb")));
        QVERIFY(QFileInfo::exists(p.fx.local("C:\\Tavrel\\Dane\\Robot.mdb")));
    }

    // A constants file left empty is damaged: the start says so and ends, and nothing
    // treats it as a new installation (no tables, no first administrator).
    void emptyConstantsFileIsNoNewInstallation() {
        PrzebiegStartu p;
        // A complete installation is made first, so that the emptied file is the only thing wrong
        // with it.
        PierwszyStart(QString());
        const QString stale = p.fx.local("R:\\Dane\\Stale.mdb");
        QVERIFY(QFile::remove(stale));
        p.fx.write("R:\\Dane\\Stale.mdb", QByteArray());
        QString okno;
        aMain w;
        // Tied to the window, so that a timer the start never reaches dies with the test
        // instead of closing the next test's login window.
        QTimer::singleShot(0, &w, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                okno = m->objectName();
                m->close();
            }
        });
        QVERIFY(konczy([&] { w.Laduj(); }));
        // Still empty because the timer met no modal window, so no question was asked about an
        // administrator.
        QCOMPARE(okno, QString());
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QVERIFY(p.fx.messages.texts().first().contains(p.fx.local("R:\\Dane\\Stale.mdb") + " jest pusty (0 bajtów)"));
        // The damaged file stays as it was found: still 0 bytes, with no tables written into it.
        QCOMPARE(QFileInfo(stale).size(), 0);
        QVERIFY(!g().BazaStale.isOpen());
    }

    void noLoginEndsTheProgram_data() {
        QTest::addColumn<int>("co");
        QTest::addColumn<bool>("alarm");
        // The enum travels as an int, a type QTest can hold in a column without registration, and
        // is cast back where it is used.
        QTest::newRow("Anuluj: at once") << int(Login::Anuluj) << false;
        QTest::newRow("close box: the alarm") << int(Login::Zamknij) << true;
    }
    void noLoginEndsTheProgram() {
        QFETCH(int, co);
        QFETCH(bool, alarm);
        PrzebiegStartu p;
        // An operator has to exist, or the start would ask for the first administrator instead of
        // showing the login.
        gotowa(p.fx);
        przyLogowaniu(Login(co));
        aMain w;
        QVERIFY(konczy([&] { w.Laduj(); }));
        QCOMPARE(p.fx.messages.entries.size(), alarm ? 1 : 0);
        // Without the alarm the list of messages is empty, so entries[0] below must not be read.
        if (!alarm) return;
        const auto& a = p.fx.messages.entries[0];
        QCOMPARE(a.kind, msg::Recorder::Entry::AlarmKind);
        QCOMPARE(a.alarm.text, QStringLiteral("Nie masz uprawnień do pracy z tym programem!!!"));
        QCOMPARE(a.alarm.caption, QStringLiteral("ALARM!!!"));
        QCOMPARE(a.alarm.seconds, 1);
        QVERIFY(!a.alarm.closeButton);
    }

    void loadsLabelsStatusBarAndRecord() {
        PrzebiegStartu p;
        auto& fx = p.fx;
        gotowa(fx, {{"KodPIW1", "1426"}, {"MailDAD", "dad@wiw.pl"}, {"MailLab", "lab@piw.pl"},
                    {"DrukSzerokiAuj", "T"}, {"Uzytkownik", "PIW"}});
        przyLogowaniu(Login::Wejdz);
        aMain w;
        // The constructor already registers the window in g(), before Laduj() is called.
        QCOMPARE(g().OknoGlowne.data(), &w);
        w.Laduj();
        // the reminder of voivodeship "14", then the notices of the month's new databases
        QCOMPARE(fx.messages.texts().first().left(30), QStringLiteral("Przypomnienie o wysłaniu do DA"));
        QVERIFY(QFileInfo::exists(fx.local(db::SciezkaMiesiaca("G", "1426", QDate::currentDate()))));
        QVERIFY(QFileInfo::exists(fx.local(db::SciezkaMiesiaca("Ser", "1426", QDate::currentDate()))));
        QCOMPARE(QFileInfo(g().BazaProgramu.path()).fileName(),
                 QFileInfo(fx.local(db::SciezkaMiesiaca("Ser", "1426", QDate::currentDate()))).fileName());
        const QString dzis = QDate::currentDate().toString("dd.MM.yyyy");
        QCOMPARE(etykieta(w, "LabelKodPiw"), QStringLiteral("1426"));
        QCOMPARE(etykieta(w, "LabelMailDAD"), QStringLiteral("dad@wiw.pl"));
        QCOMPARE(etykieta(w, "LabelMailLab"), QStringLiteral("lab@piw.pl"));
        QCOMPARE(etykieta(w, "LabelData"), dzis);
        QCOMPARE(etykieta(w, "LabMonth"), db::MiesiacWielkimi(QDate::currentDate().month()));
        QCOMPARE(etykieta(w, "LabelVer"), QStringLiteral("Wersja " TAVREL_VERSION));
        QCOMPARE(EtykietaGlowna("LabelData"), dzis);
        QCOMPARE(g().DataRobocza, QDate::currentDate());
        QCOMPARE(w.panel(1)->text(), QStringLiteral("Wersja " TAVREL_VERSION));
        QCOMPARE(w.panel(2)->text(), QStringLiteral("Kowalski Jan"));
        QCOMPARE(w.panel(3)->text(), dzis);
        const auto r = g().BazaStale.first("SELECT Wersja, DrukSzerokiAuj FROM PODATNIK");
        // gotowa() did not fill this column, so the value was written by the start.
        QCOMPARE(r->text("Wersja"), QStringLiteral("Wersja " TAVREL_VERSION));
        // The row began as "T". With code 1426, which begins with neither 02 nor 24,
        // DrukSzerokiStartu() turns it into "2", and the start saves the result.
        QCOMPARE(r->text("DrukSzerokiAuj"), QStringLiteral("2"));
        // The window is never shown in this test, so isVisible() would be false for any child.
        // isVisibleTo() asks whether the child would be seen if the window were.
        QVERIFY(!w.findChild<QFrame*>("FrameCzekaj")->isVisibleTo(&w));
        // The label holds its text, as checked above, but stays hidden.
        QVERIFY(!w.findChild<QLabel*>("LabelMailLab")->isVisibleTo(&w));
    }

    void districtCode_data() {
        QTest::addColumn<QString>("kodPIW1");
        QTest::addColumn<QString>("etykieta");
        QTest::newRow("three characters are no code") << "142" << "";
        QTest::newRow("one character") << "1" << "";
        QTest::newRow("four") << "1426" << "1426";
        // anything but four digits is no code: it would name files and folders
        QTest::newRow("five digits") << "14265" << "";
        QTest::newRow("letters") << "14ab" << "";
        QTest::newRow("a slash") << "14/2" << "";
        // Four characters long, but the first is not a digit, so length alone does not make a
        // code.
        QTest::newRow("a blank before") << " 141" << "";
        QTest::newRow("empty") << "" << "";
    }
    void districtCode() {
        QFETCH(QString, kodPIW1);
        QFETCH(QString, etykieta);
        // The function is checked by itself first, then through a whole start, where the label
        // must show the same result.
        QCOMPARE(KodPowiatuStartu(kodPIW1), etykieta);
        PrzebiegStartu p;
        gotowa(p.fx, {{"KodPIW1", kodPIW1}});
        przyLogowaniu(Login::Wejdz);
        aMain w;
        w.Laduj();
        QCOMPARE(w.findChild<QLabel*>("LabelKodPiw")->text(), etykieta);
        // no file or folder of the district is named for what is no code
        if (etykieta.isEmpty() && !kodPIW1.trimmed().isEmpty())
            for (const QString& f : p.fx.under(R"(R:\Dane)")) QVERIFY2(!f.contains(kodPIW1.trimmed()), qPrintable(f));
    }

    void protocolType_data() {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("wynik");
        // "T" depends on the first two digits of the code: 0213 and 2401 give "3", while other
        // codes and an empty one give "2". "N" and an empty value give "1", and anything else is
        // returned unchanged, including a lower-case "t".
        QTest::newRow("T in 02") << "T" << "0213" << "3";
        QTest::newRow("T in 24") << "T" << "2401" << "3";
        QTest::newRow("T elsewhere") << "T" << "1426" << "2";
        QTest::newRow("T without a district") << "T" << "" << "2";
        QTest::newRow("N") << "N" << "1426" << "1";
        QTest::newRow("empty") << "" << "1426" << "1";
        QTest::newRow("2 stays") << "2" << "0213" << "2";
        QTest::newRow("lower t stays") << "t" << "1426" << "t";
    }
    void protocolType() {
        QFETCH(QString, wartosc);
        QFETCH(QString, kod);
        QTEST(DrukSzerokiStartu(wartosc, kod), "wynik");
    }

    void noInstitutionRowLeavesLabelsEmpty() {
        PrzebiegStartu p;
        auto& fx = p.fx;
        gotowa(fx, {});
        przyLogowaniu(Login::Wejdz);
        aMain w;
        w.Laduj();
        // With no institution row there is no district, so neither the reminder nor the notices of
        // new databases appear. The date label does not depend on that row and is still filled.
        QCOMPARE(fx.messages.entries.size(), 0);
        QVERIFY(w.findChild<QLabel*>("LabelKodPiw")->text().isEmpty());
        QVERIFY(!w.findChild<QLabel*>("LabelData")->text().isEmpty());
    }

    void sexDictionaryFixUps() {
        PrzebiegStartu p;
        auto& fx = p.fx;
        // An empty code keeps the district's messages away, so the count of zero below speaks for
        // the dictionary alone.
        gotowa(fx, {{"KodPIW1", ""}});
        przyLogowaniu(Login::Wejdz);
        {
            sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
            b.exec("DELETE FROM PLEC");  // an older installation's own dictionary, not the one a new one brings
            for (const auto& [n, id] : QList<QPair<QString, int>>{
                     {"Wałah", 5}, {"Locha", 2}, {"Świnia", 4}, {"Świnia", 4}, {"Krowa", 1}})
                b.insert("PLEC", {{"NazPlec", n}, {"IDGatunek", id}});
        }
        aMain w;
        w.Laduj();
        QCOMPARE(fx.messages.entries.size(), 0);
        // Traced from the five rows inserted: "Wałah" is respelled, one of the two "Świnia" rows
        // goes, and the six missing names are added at the end with species 4, which makes ten.
        QCOMPARE(plcie(), (QStringList{"Wałach/5", "Locha/2", "Świnia/4", "Krowa/1", "Tucznik/4", "Prosię/4",
                                      "Warchlak/4", "Wieprzek/4", "Dzik/4", "Świniodzik/4"}));
        // the next start takes the second "Świnia" and adds nothing
        aMain::SprPlec("Świnia", QString(), "Świnia");
        aMain::SprPlec("locha", "4", QString());  // the name is compared as the database compares text
        // Ten rows less the remaining "Świnia" makes nine. "locha" matches the existing "Locha",
        // so no row is added for it.
        QCOMPARE(plcie().size(), 9);
        QVERIFY(!plcie().join(",").contains("Świnia/"));
    }

    void outdatedInstitutionTableEndsTheProgram() {
        PrzebiegStartu p;
        auto& fx = p.fx;
        gotowa(fx);
        przyLogowaniu(Login::Wejdz);
        {
            sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
            // Dropped after the installation is complete. The start does not put the column back,
            // so reading the institution row fails.
            b.dropColumn("PODATNIK", "MailDAD");
        }
        aMain w;
        QVERIFY(konczy([&] { w.Laduj(); }));
        QCOMPARE(fx.messages.titles(), QStringList{"Serologia - Wersja " TAVREL_VERSION});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Critical);
        QCOMPARE(fx.messages.texts().first(),
                 QStringLiteral("Brak pola bazy danych w tabeli PODATNIK!\n"
                                "Prawdopodobnie posiadasz starą nieaktualną wersję programu!\n"
                                "Skontaktuj się z programistą. Przerywam działanie programu!"));
    }

    void otherLoadingErrorStopsThereAndTheWindowStays() {
        PrzebiegStartu p;
        auto& fx = p.fx;
        gotowa(fx, {{"KodPIW1", "0201"}, {"MailLab", "lab@piw.pl"}});
        fx.messages.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(); };
        przyLogowaniu(Login::Wejdz);
        {
            sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
            // a table of the wrong shape: the start-up adds missing tables, not this
            b.dropTable("PARAMETRY");
            b.createTable({"PARAMETRY", {{"X", sql::Typ::Long}}});
        }
        aMain w;
        // Unlike the missing column above, this error does not end the program: Laduj() returns
        // normally.
        QVERIFY(!konczy([&] { w.Laduj(); }));
        // The last title is checked because notices for the district may come before the error.
        QCOMPARE(fx.messages.titles().last(), QStringLiteral("ŁADOWANIE PROGRAMU"));
        // what was loaded before the failing step stays
        QCOMPARE(w.findChild<QLabel*>("LabelKodPiw")->text(), QStringLiteral("0201"));
        QCOMPARE(w.panel(2)->text(), QStringLiteral("Kowalski Jan"));
        QVERIFY(g().BazaStale.isOpen());
        // The arrow shows that the waiting cursor was taken down on the error path too.
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }

    void lockedDatabaseIsReportedAndTheProgramGoesOn() {
        PrzebiegStartu p;
        auto& fx = p.fx;
        gotowa(fx);
        przyLogowaniu(Login::Zamknij);
        QSqlDatabase blok = QSqlDatabase::addDatabase("QSQLITE", "blokada_start");
        blok.setDatabaseName(fx.local("R:\\Dane\\Stale.mdb"));
        QVERIFY(blok.open());
        QSqlQuery q(blok);
        // An exclusive SQLite transaction stands in for another workstation's save: while it is
        // open, the start's own connection cannot use the file.
        QVERIFY(q.exec("BEGIN EXCLUSIVE"));
        QVERIFY(q.exec("CREATE TABLE x (a)"));
        // The timeout is shared by all connections. It is cut to 50 ms so the start gives up
        // quickly, and set back to 3000 right after it for the tests that follow.
        sql::Database::setBusyTimeoutMs(50);
        aMain w;
        // The result is kept and checked later, because a failing QVERIFY here would return at
        // once and leave the lock and the short timeout in place.
        const bool konczyl = konczy([&] { w.Laduj(); });
        sql::Database::setBusyTimeoutMs(3000);
        q.exec("ROLLBACK");
        q.finish();
        blok.close();
        // Qt wants no handle left on a connection when it is removed by name, so the query is
        // finished, the database closed and this handle replaced first.
        blok = QSqlDatabase();
        QSqlDatabase::removeDatabase("blokada_start");
        // the login finds no database and cannot let anyone in: the program ends after its alarm
        QVERIFY(konczyl);
        // Another workstation's save, said as every window says it.
        QCOMPARE(fx.messages.titles().first(), TytulBazyZajetej);
        QCOMPARE(fx.messages.titles().last(), QStringLiteral("ALARM!!!"));
        QVERIFY(fx.messages.texts().first().contains("Inne stanowisko zapisuje teraz dane w tej bazie"));
        QVERIFY(fx.messages.texts().first().contains(fx.local("R:\\Dane\\Stale.mdb")));
    }

    void waitingFrame() {
        test::Fixture fx;
        aMain w;
        // Called without Laduj(), so no installation or login is needed. The frame, its text and
        // the cursor are switched on together and off together.
        w.PokazCzekaj("Kompaktowanie zbiorów. Proszę czekać ...");
        QVERIFY(w.findChild<QFrame*>("FrameCzekaj")->isVisibleTo(&w));
        QCOMPARE(w.findChild<QLabel*>("LabelPrCz")->text(), QStringLiteral("Kompaktowanie zbiorów. Proszę czekać ..."));
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
        w.UkryjCzekaj();
        QVERIFY(!w.findChild<QFrame*>("FrameCzekaj")->isVisibleTo(&w));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }
};
TAVREL_TEST(StartGlownegoOknaTest)

class KoniecGlownegoOknaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endingClosesTheDatabases_data() {
        QTest::addColumn<QString>("sposob");
        // The column holds the object name of the control to use; the empty name stands for
        // closing the window itself.
        QTest::newRow("Koniec button") << "ComEnd";
        QTest::newRow("menu Zakończenie pracy") << "Men1Exit";
        QTest::newRow("window closed") << "";
    }
    void endingClosesTheDatabases() {
        QFETCH(QString, sposob);
        PrzebiegStartu p;
        auto& fx = p.fx;
        gotowa(fx);
        // Set before the login, which replaces it with dd.MM.yyyy, so the end of the test can tell
        // whether the earlier format came back.
        UstawFormatDaty("yyyy-MM-dd");  // the user's own, until the login
        przyLogowaniu(Login::Wejdz);
        aMain w;
        w.Laduj();
        QCOMPARE(PodajFormatDaty(), QStringLiteral("dd.MM.yyyy"));
        // Opened by hand so that a working database is certain to be open, and its closing below
        // proves something.
        g().BazaProgramu = sql::Database::open(fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
        QVERIFY(g().BazaStale.isOpen() && g().BazaRobot.isOpen());
        w.show();
        QSignalSpy koniec(&w, &aMain::zamknieto);
        // The "Koniec" button changes the process's current folder, so it is remembered here and
        // restored at the end for the tests that follow.
        const QString przed = QDir::currentPath();
        if (sposob == "ComEnd") w.findChild<QPushButton*>("ComEnd")->click();
        else if (sposob == "Men1Exit") w.findChild<QAction*>("Men1Exit")->trigger();
        else w.close();
        // Exactly one signal whichever way the window is closed, so the button and the menu item
        // do not announce the end twice.
        QCOMPARE(koniec.count(), 1);
        QVERIFY(!g().BazaStale.isOpen());
        QVERIFY(!g().BazaRobot.isOpen());
        QVERIFY(!g().BazaProgramu.isOpen());
        // only "Koniec" puts the user's date format back
        QCOMPARE(PodajFormatDaty(), sposob == "ComEnd" ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy"));
        // The current folder is reported with links resolved, so the expected path has to be made
        // canonical before the two are compared.
        if (sposob == "ComEnd") QCOMPARE(QDir::currentPath(), QDir(fx.program()).canonicalPath());
        QDir::setCurrent(przed);
    }

    void aboutShowsTheVersion() {
        test::Fixture fx;
        aMain w;
        QString pokazana;
        QTimer::singleShot(0, [&] {
            if (auto* okno = QApplication::activeModalWidget()) {
                pokazana = okno->findChild<QLabel*>("lblPlatform")->text();
                okno->close();
            }
        });
        // trigger() returns once the modal window is closed, so the timer has to be set before it
        // and the text is ready to compare right after.
        w.findChild<QAction*>("OAutorze")->trigger();
        QCOMPARE(pokazana, QStringLiteral("Wersja " TAVREL_VERSION));
    }

    void operatorsWindowOpens() {
        PrzebiegStartu p;
        PierwszyStart(QString());
        // Opens the databases directly, with no login, which is enough for the operators' window.
        WczytajParametry();
        aMain w;
        QString tytul;
        QTimer::singleShot(0, [&] {
            if (auto* okno = QApplication::activeModalWidget()) {
                tytul = okno->objectName();
                okno->close();
            }
        });
        w.findChild<QAction*>("Operatorzy")->trigger();
        QCOMPARE(tytul, QStringLiteral("FormOperat"));
    }
};
TAVREL_TEST(KoniecGlownegoOknaTest)

#include "test_start.moc"
