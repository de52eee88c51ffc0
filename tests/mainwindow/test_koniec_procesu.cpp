// The program started as a process of its own on an installation used before: the operator
// logs in and closes the main window, and the process ends with status 0, nothing printed
// by the sanitizers of a build made with them. The databases and the program-wide state
// must go while the application object still stands: left to the process's exit handlers,
// they are closed after the database drivers, and the process dies.
#include "core/frmLoginLab.h"
#include "core/globals.h"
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
#include <QElapsedTimer>
#include <QHostAddress>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTcpServer>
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

// The program's environment on the installation of `fx`: settings, the single-copy lock and
// socket in `wlasny`, so that the program meets no other copy, neither the user's nor a
// parallel test's; the databases where the tests' are unless the caller sets them.
QProcessEnvironment srodowiskoProgramu(const test::Fixture& fx, const QTemporaryDir& wlasny) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVREL_TESTING", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* z : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) env.insert(z, wlasny.path());
    env.insert("TAVREL_PROGRAM_DIR", fx.program());
    env.insert("TAVREL_DATA_DRIVE", fx.data());
    return env;
}

// The program's run with `env`, its test input `wejscie` (see main): whether it ended within
// `ms`, how, and all it printed.
struct KoniecUruchomienia {
    bool skonczyl = false;
    QProcess::ExitStatus jak = QProcess::NormalExit;
    int status = -1;
    QString wyjscie;
};
KoniecUruchomienia uruchom(const QProcessEnvironment& env, const QByteArray& wejscie, int ms) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programTavrel(), {"--wejscie-testowe"});
    KoniecUruchomienia k;
    if (!p.waitForStarted()) return k;
    p.write(wejscie);
    p.closeWriteChannel();
    k.skonczyl = p.waitForFinished(ms);
    if (!k.skonczyl) p.kill(), p.waitForFinished();
    k.jak = p.exitStatus();
    k.status = p.exitCode();
    k.wyjscie = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return k;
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

        QTemporaryDir wlasny;
        QProcessEnvironment env = srodowiskoProgramu(fx, wlasny);
        if (test::naSerwerze()) {
            env.insert("TAVREL_DB_ENGINE", "postgresql");
            env.insert("TAVREL_DB_HOST", qEnvironmentVariable("TAVREL_TEST_PG_HOST"));
            env.insert("TAVREL_DB_PORT", qEnvironmentVariable("TAVREL_TEST_PG_PORT"));
            env.insert("TAVREL_DB_USER", qEnvironmentVariable("TAVREL_TEST_PG_USER", "tavrel"));
            env.insert("TAVREL_DB_NAME", test::bazaSerwera());
        } else {
            env.insert("TAVREL_DB_ENGINE", "sqlite");
        }
        const KoniecUruchomienia k = uruchom(env, ("jan\nTajne1\n" + sposob + "\n").toUtf8(), 120000);
        QVERIFY2(k.skonczyl, qPrintable("the program did not end:\n" + k.wyjscie));
        QVERIFY2(k.jak == QProcess::NormalExit, qPrintable("the program crashed:\n" + k.wyjscie));
        QVERIFY2(k.status == 0, qPrintable(QString("exit status %1:\n").arg(k.status) + k.wyjscie));
        for (const char* s : {"Sanitizer", "runtime error:"})
            QVERIFY2(!k.wyjscie.contains(QLatin1String(s)), qPrintable(k.wyjscie));

        // It was a session: the start after the login wrote the version again.
        const auto r = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb")).first("SELECT Wersja FROM PODATNIK");
        QCOMPARE(r->text("Wersja"), QStringLiteral("Wersja " TAVREL_VERSION));
    }

    // A workstation whose server cannot be reached (nothing listening on its port, no socket
    // in its folder) says so, "Program kończy pracę.", and ends with a status that is not 0,
    // so that whatever started it knows the program did not run.
    void aProgramWithoutItsServerEndsWithAFailingStatus_data() {
        QTest::addColumn<bool>("siec");
        QTest::newRow("TCP") << true;
        QTest::newRow("local socket") << false;
    }
    void aProgramWithoutItsServerEndsWithAFailingStatus() {
        QFETCH(bool, siec);
        const QString program = programTavrel();
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + " is not built"));
        test::Fixture fx;
        QTemporaryDir wlasny;
        // A port nothing listens on: one the system has just given and taken back.
        int port = 0;
        {
            QTcpServer wolny;
            QVERIFY(wolny.listen(QHostAddress::LocalHost));
            port = wolny.serverPort();
        }
        QProcessEnvironment env = srodowiskoProgramu(fx, wlasny);
        env.insert("TAVREL_DB_ENGINE", "postgresql");
        env.insert("TAVREL_DB_HOST", siec ? QStringLiteral("127.0.0.1") : wlasny.path());
        env.insert("TAVREL_DB_PORT", QString::number(port));
        env.insert("TAVREL_DB_NAME", "tavrel");
        env.insert("TAVREL_DB_SSLMODE", "disable");
        const KoniecUruchomienia k = uruchom(env, "jan\nTajne1\nComEnd\n", 60000);
        QVERIFY2(k.skonczyl, qPrintable("the program did not end:\n" + k.wyjscie));
        QVERIFY2(k.jak == QProcess::NormalExit, qPrintable("the program crashed:\n" + k.wyjscie));
        QVERIFY2(k.wyjscie.contains(QStringLiteral("Nie można połączyć się z serwerem bazy danych")), qPrintable(k.wyjscie));
        QVERIFY2(k.wyjscie.contains(QStringLiteral("Program kończy pracę.")), qPrintable(k.wyjscie));
        QVERIFY2(k.status == StatusBrakuSerwera, qPrintable(QString("exit status %1:\n").arg(k.status) + k.wyjscie));
    }

    // A workstation whose wait behind another's lock is set to what the program does not take
    // (a unit after the seconds): its start says so in its first box, naming the variable it
    // was written in and what the setting allows, as a database the start cannot open is told
    // (the login window then stays, as it does without its databases: the process is ended
    // here once the box is seen).
    void aWaitSettingNotTakenIsRefusedAtTheStart() {
        if (test::naSerwerze()) QSKIP("the settings' reading, the same whichever engine holds the data: looked at on the local files");
        const QString program = programTavrel();
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + " is not built"));
        test::Fixture fx;
        uzywana(fx);
        QTemporaryDir wlasny;
        QProcessEnvironment env = srodowiskoProgramu(fx, wlasny);
        env.insert("TAVREL_DB_ENGINE", "sqlite");
        env.insert("TAVREL_DB_WAIT", "1,5 s");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, {"--wejscie-testowe"});
        QVERIFY(p.waitForStarted());
        p.write("jan\nTajne1\nComEnd\n");
        p.closeWriteChannel();
        const QString odmowa = QStringLiteral("Nieprawidłowy czas czekania na zapis innego stanowiska (TAVREL_DB_WAIT): \"1,5 s\"; "
                                              "dozwolona jest liczba sekund większa od 0 i mniejsza od 3600, np. 30 albo 1,5.");
        QString wyjscie;
        QElapsedTimer czas;
        czas.start();
        while (!wyjscie.contains(u'\n' + QStringLiteral("komunikat: ")) && !wyjscie.startsWith(QStringLiteral("komunikat: ")) &&
               czas.elapsed() < 60000 && p.state() != QProcess::NotRunning)
            if (p.waitForReadyRead(1000)) wyjscie += QString::fromLocal8Bit(p.readAll());
        QTest::qWait(200);
        wyjscie += QString::fromLocal8Bit(p.readAll());
        p.kill();
        p.waitForFinished();
        const qsizetype pierwszy = wyjscie.indexOf(QStringLiteral("komunikat: "));
        QVERIFY2(pierwszy >= 0, qPrintable(wyjscie));
        QVERIFY2(wyjscie.mid(pierwszy).section(u'\n', 0, 0).endsWith(odmowa), qPrintable(wyjscie));
    }
};

TAVREL_TEST(KoniecProcesuTest)
#include "test_koniec_procesu.moc"
