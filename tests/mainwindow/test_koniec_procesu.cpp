// The program started as a process of its own on an installation used before: the operator
// logs in and closes the main window, and the process ends with status 0, nothing printed
// by the sanitizers of a build made with them. The databases and the program-wide state
// must go while the application object still stands: left to the process's exit handlers,
// they are closed after the database drivers, and the process dies.
#include "core/frmLoginLab.h"
#include "core/operatorzy.h"
#include "mainwindow/aMain.h"
#include "mainwindow/pierwszystart.h"
#include "platform/sql/database.h"
#include "platform/dateformat.h"
#include "support/kontrolki.h"
#include "support/fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// The program built beside the tests (the test entries name it; run by hand, the test
// program looks in the build folder above its own).
QString programTavrel() {
    const QString z = qEnvironmentVariable("TAVREL_TEST_PROGRAM");
    return z.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../tavrel") : z;
}

// An installation with its operator, used once: the first session made the day's
// databases and showed what a first session shows, so that a later one starts without a
// word before its main window.
void uzywana(const test::Fixture& fx) {
    PierwszyStart(QString());
    {
        sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
        b.insert("OPERATORZY", {{"OP_NUMER", "001"}, {"OP_NAZWISKO", "Kowalski Jan"}, {"OP_LOGIN", "jan"},
                                {"OP_RODZAJ", "Administrator"}, {"OP_HASLO", KodujHaslo("Tajne1")}});
        b.exec("DELETE FROM PODATNIK");
        b.insert("PODATNIK", {{"KodPIW1", "1426"}});
    }
    resetFormatDaty();
    test::gdyModalne([](QWidget*) {
        frmLoginLab* w = frmLoginLab::instance();
        w->findChild<QLineEdit*>("TextLogin")->setText("jan");
        w->findChild<QLineEdit*>("txtPassword")->setText("Tajne1");
        w->findChild<QPushButton*>("cmdOK")->click();
    }, [](QWidget* m) { return m == frmLoginLab::instance(); });
    {
        aMain w;
        w.Laduj();
        w.close();
    }
    ZwolnijStanProgramu();
    resetFormatDaty();
}

}  // namespace

class KoniecProcesuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingTheMainWindowEndsCleanly_data() {
        QTest::addColumn<QString>("sposob");
        QTest::newRow("Koniec") << "ComEnd";
        QTest::newRow("the title bar's close") << "x";
    }
    void closingTheMainWindowEndsCleanly() {
        QFETCH(QString, sposob);
        const QString program = programTavrel();
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + " is not built"));
        test::Fixture fx;
        uzywana(fx);
        QVERIFY(!fx.messages.entries.isEmpty());  // the first session's notices
        sql::Database::open(fx.local("R:\\Dane\\Stale.mdb")).exec("UPDATE PODATNIK SET Wersja = NULL");

        // Settings, the single-copy lock and socket of its own: the program meets no other
        // copy, neither the user's nor a parallel test's.
        QTemporaryDir wlasny;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVREL_TESTING", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* z : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) env.insert(z, wlasny.path());
        env.insert("TAVREL_PROGRAM_DIR", fx.program());
        env.insert("TAVREL_DATA_DRIVE", fx.data());
        if (test::naSerwerze()) {
            env.insert("TAVREL_DB_ENGINE", "postgresql");
            env.insert("TAVREL_DB_HOST", qEnvironmentVariable("TAVREL_TEST_PG_HOST"));
            env.insert("TAVREL_DB_PORT", qEnvironmentVariable("TAVREL_TEST_PG_PORT"));
            env.insert("TAVREL_DB_USER", qEnvironmentVariable("TAVREL_TEST_PG_USER", "tavrel"));
            env.insert("TAVREL_DB_NAME", test::bazaSerwera());
        } else {
            env.insert("TAVREL_DB_ENGINE", "sqlite");
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {"--wejscie-testowe"});
        QVERIFY(p.waitForStarted());
        p.write(("jan\nTajne1\n" + sposob + "\n").toUtf8());
        p.closeWriteChannel();
        const bool skonczyl = p.waitForFinished(120000);
        if (!skonczyl) p.kill(), p.waitForFinished();
        const QString wyjscie = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(skonczyl, qPrintable("the program did not end:\n" + wyjscie));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable("the program crashed:\n" + wyjscie));
        QVERIFY2(p.exitCode() == 0, qPrintable(QString("exit status %1:\n").arg(p.exitCode()) + wyjscie));
        for (const char* s : {"Sanitizer", "runtime error:"})
            QVERIFY2(!wyjscie.contains(QLatin1String(s)), qPrintable(wyjscie));

        // It was a session: the start after the login wrote the version again.
        const auto r = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb")).first("SELECT Wersja FROM PODATNIK");
        QCOMPARE(r->text("Wersja"), QStringLiteral("Wersja " TAVREL_VERSION));
    }
};

TAVREL_TEST(KoniecProcesuTest)
#include "test_koniec_procesu.moc"
