/*
 * Checks that one key lets one copy be primary at a time. The first object on a key takes the lock
 * and listens; a later one fails in tryBecomePrimary() and makes the first emit raiseRequested.
 * All the copies are objects in this one process, so the signal counts are awaited with
 * QTRY_COMPARE, which keeps handling events until they match or time runs out.
 */
#include "platform/singleinstance.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;

class SingleInstanceTest : public QObject {
    Q_OBJECT
    int counter = 0;
    // A key of this test process only, never the running program's.
    QString freshKey() {
        // Each call gives another key (process 4321 gets tavrel-test-4321-1, then
        // tavrel-test-4321-2), so a test that wants two objects on one key must store the result.
        return QStringLiteral("tavrel-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    }

    // A process id that no longer runs.
    static qint64 deadPid() {
        QProcess p;
        p.start(QStringLiteral("true"), {});
        if (!p.waitForStarted()) return 0;
        // Read while the child still counts as running: after waitForFinished() processId() gives
        // 0.
        const qint64 pid = p.processId();
        p.waitForFinished();
        return pid;
    }

private Q_SLOTS:
    void secondCopyRaisesTheFirstAndEnds() {
        const QString key = freshKey();
        SingleInstance first(key);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(first.tryBecomePrimary());
        QVERIFY(first.isPrimary());
        QVERIFY(QFile::exists(first.lockPath()));

        SingleInstance second(key);
        QVERIFY(!second.tryBecomePrimary());
        QVERIFY(!second.isPrimary());
        QTRY_COMPARE(raised.count(), 1);

        // A third copy shows that the first goes on listening after it has served one.
        SingleInstance third(key);
        QVERIFY(!third.tryBecomePrimary());
        QTRY_COMPARE(raised.count(), 2);
    }

    void lockIsFreedWhenTheFirstEnds() {
        const QString key = freshKey();
        QString lockPath;
        {
            // The block ends this object's life, so its destructor must free the lock; the path is
            // copied out for the check after it.
            SingleInstance first(key);
            QVERIFY(first.tryBecomePrimary());
            lockPath = first.lockPath();
        }
        QVERIFY(!QFile::exists(lockPath));
        SingleInstance next(key);
        QSignalSpy raised(&next, &SingleInstance::raiseRequested);
        QVERIFY(next.tryBecomePrimary());
        SingleInstance later(key);
        QVERIFY(!later.tryBecomePrimary());
        QTRY_COMPARE(raised.count(), 1);
    }

    void keysDoNotMeet() {
        SingleInstance a(freshKey()), b(freshKey());
        QVERIFY(a.tryBecomePrimary());
        QVERIFY(b.tryBecomePrimary());
        QVERIFY(a.lockPath() != b.lockPath());
        QVERIFY(a.serverName() != b.serverName());
    }

    void crashedCopyLeavesNothingInTheWay() {
        const QString key = freshKey();
        // Never becomes primary: it only tells the lock path and server name that belong to the
        // key.
        SingleInstance probe(key);
        const qint64 pid = deadPid();
        QVERIFY(pid > 0);

        // A lock file in the engine's own format whose process is gone ...
        QTemporaryDir scratch;
        QLockFile model(scratch.filePath(QStringLiteral("model.lock")));
        QVERIFY(model.tryLock(0));
        QFile mf(scratch.filePath(QStringLiteral("model.lock")));
        QVERIFY(mf.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = mf.readAll().split('\n');
        mf.close();
        model.unlock();
        // Only the owner's process id changes; the other lines stay as QLockFile wrote them.
        lines[0] = QByteArray::number(pid);
        QFile lf(probe.lockPath());
        QVERIFY(lf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lf.write(lines.join('\n'));
        lf.close();
        // ... and the socket file it listened on, never removed.
        const QString socketPath = QDir::tempPath() + '/' + probe.serverName();
        QFile sf(socketPath);
        QVERIFY(sf.open(QIODevice::WriteOnly));
        sf.close();

        SingleInstance next(key);
        QSignalSpy raised(&next, &SingleInstance::raiseRequested);
        QVERIFY(next.tryBecomePrimary());
        // It listens: a later copy reaches it.
        SingleInstance later(key);
        QVERIFY(!later.tryBecomePrimary());
        QTRY_COMPARE(raised.count(), 1);
    }

    void otherMessagesAreIgnored() {
        SingleInstance first(freshKey());
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(first.tryBecomePrimary());
        QLocalSocket s;
        s.connectToServer(first.serverName());
        QVERIFY(s.waitForConnected(1000));
        // Two whole lines that are not the expected word, one merely ending with it, then a tail.
        s.write("hello\nxraise\n" + QByteArray(200, 'x'));  // no end of line: dropped
        s.waitForBytesWritten(1000);
        // This side never disconnects, so the server has closed the connection and is done with
        // the input when the count of 0 is checked.
        QTRY_COMPARE(s.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(raised.count(), 0);
        // The server still serves the next copy.
        QLocalSocket t;
        t.connectToServer(first.serverName());
        QVERIFY(t.waitForConnected(1000));
        t.write("raise\n");
        t.waitForBytesWritten(1000);
        QTRY_COMPARE(raised.count(), 1);
    }
};

TAVREL_TEST(SingleInstanceTest)

#include "test_singleinstance.moc"
