// One running copy of the program per user. The first copy holds a lock file and listens
// on a local socket; a later copy finds the lock taken, asks the running copy to come to
// the front and ends. A lock left by a copy that crashed is taken over (its process is
// gone), and the socket it may have left behind is removed before listening again.
#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace tavrel {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The key names the lock and the socket (together with the user); tests pass their own
    // so that they do not meet a running program.
    explicit SingleInstance(const QString& key = QStringLiteral("tavrel"), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True: this is the running copy (or no lock could be made at all, and the program
    // runs rather than refuse to start); it now listens for the later copies.
    // False: another copy runs; it has been asked to come to the front, and the caller ends.
    bool tryBecomePrimary();
    bool isPrimary() const { return primary; }

    QString lockPath() const { return lockFile; }
    QString serverName() const { return server; }

Q_SIGNALS:
    // A later copy asked this one to come to the front (the main window raises itself).
    void raiseRequested();

private:
    void onConnection();

    QString lockFile;
    QString server;
    std::unique_ptr<QLockFile> lock;
    QLocalServer* listener = nullptr;
    bool primary = false;
};

}  // namespace tavrel
