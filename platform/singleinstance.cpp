#include "platform/singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tavrel {
namespace {

const QByteArray Raise = "raise\n";

QString userTag() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString u = qEnvironmentVariable("USERNAME");
    return u.isEmpty() ? QStringLiteral("user") : u;
#endif
}

// The user's runtime folder when the session has one, else the temporary folder (the lock
// and socket names carry the user).
QString runtimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!d.isEmpty() && QDir(d).exists()) return d;
    }
    return QDir::tempPath();
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent) {
    QString k = key;
    k.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString name = k + '-' + userTag();
    lockFile = runtimeDir() + '/' + name + QStringLiteral(".lock");
    server = name;
}

SingleInstance::~SingleInstance() {
    if (listener) listener->close();
    if (lock) lock->unlock();
}

bool SingleInstance::tryBecomePrimary() {
    if (primary) return true;
    lock = std::make_unique<QLockFile>(lockFile);
    // Only a lock whose process is gone is stale, however long the running copy has held it.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        // Another copy runs: ask it to come to the front. It may be starting right now and
        // not listen yet, hence a few tries.
        for (int attempt = 0; attempt < 10; ++attempt) {
            QLocalSocket s;
            s.connectToServer(server);
            if (s.waitForConnected(200)) {
                s.write(Raise);
                s.waitForBytesWritten(1000);
                s.disconnectFromServer();
                if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(200);
                break;
            }
            QThread::msleep(100);
        }
        lock.reset();
        return false;
    }
    // Running: either the lock is ours, or no lock can be made here at all, in which case
    // the program runs rather than refuse to start.
    primary = true;
    // Holding the lock, any socket of that name is a leftover of a copy that crashed.
    if (lock->isLocked()) QLocalServer::removeServer(server);
    listener = new QLocalServer(this);
    listener->setSocketOptions(QLocalServer::UserAccessOption);
    connect(listener, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
    if (!listener->listen(server))
        qWarning("SingleInstance: cannot listen on %s: %s", qPrintable(server),
                 qPrintable(listener->errorString()));
    return true;
}

void SingleInstance::onConnection() {
    while (QLocalSocket* s = listener->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        auto take = [this, s, buffer] {
            if (s->isOpen()) *buffer += s->readAll();
            while (true) {
                const qsizetype nl = buffer->indexOf('\n');
                if (nl < 0) break;
                const QByteArray line = buffer->left(nl + 1);
                buffer->remove(0, nl + 1);
                if (line == Raise) Q_EMIT raiseRequested();
            }
            // Nothing but short messages comes this way.
            if (buffer->size() > 64) {
                buffer->clear();
                s->disconnect(this);
                s->abort();
                s->deleteLater();
            }
        };
        connect(s, &QLocalSocket::readyRead, this, take);
        connect(s, &QLocalSocket::disconnected, this, [s, take] {
            take();
            s->deleteLater();
        });
        if (s->bytesAvailable() > 0) take();
    }
}

}  // namespace tavrel
