/*
 * Runs registered test classes in a child process started through `unshare`, so that the tmpfs
 * mounts they make stay in a mount namespace of their own. Static registrations fill a map from
 * class name to factory; the parent finds switches that work here, starts the child with the class
 * name, and reads its merged output and exit code. In the child the name is looked up, the object
 * made and its test functions run, which may mount, fill and free a small disk.
 */
#include "support/maly_dysk.h"

#include "support/dziecko.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace tavrel::test {
namespace {

// A function's static, so the map exists whichever file's static registration calls it first.
std::map<std::string, FabrykaWDziecku>& klasy() {
    static std::map<std::string, FabrykaWDziecku> k;
    return k;
}

const char* const Wypelnienie = "/wypelnienie.bin";

// The unshare switches that give a child a mount namespace of its own here: tried once.
const QStringList& przelaczniki(QString& dlaczego) {
    static QStringList wynik;
    static QString powod;
    static bool sprawdzone = false;
    if (!sprawdzone) {
        sprawdzone = true;
        QTemporaryDir d;
        for (const QStringList& p : {QStringList{"-rm"}, QStringList{"-m"}}) {
            QProcess u;
            // A trial mount, since a namespace may be granted and mounting in it still refused;
            // "sh" is the script's $0 and the folder its $1.
            u.start(QStringLiteral("unshare"),
                    p + QStringList{"sh", "-c", "mount -t tmpfs -o size=16k none \"$1\"", "sh", d.path()});
            if (u.waitForFinished(10000) && u.exitStatus() == QProcess::NormalExit && u.exitCode() == 0) {
                wynik = p;
                break;
            }
            powod = QString::fromLocal8Bit(u.readAllStandardError()).trimmed();
        }
        if (wynik.isEmpty())
            powod = QStringLiteral("no private mount namespace can be made here (unshare: %1)").arg(powod);
    }
    // May hold the first switch's error though the second worked: only an empty list means
    // failure.
    dlaczego = powod;
    return wynik;
}

// The registered class's functions, run in this child; the number that failed.
int wDziecku(const QStringList& a) {
    const auto k = klasy().find(a.value(0).toStdString());
    if (k == klasy().end()) return 2;
    auto obj = k->second();
    // Only the program's path is passed, so QTest does not parse the child's own arguments.
    return QTest::qExec(obj.get(), QStringList{QCoreApplication::applicationFilePath()});
}

}  // namespace

TAVREL_CHILD(wMalymDysku, wDziecku)

RejestracjaWMalymDysku::RejestracjaWMalymDysku(const char* nazwa, FabrykaWDziecku f) {
    klasy().emplace(nazwa, std::move(f));
}

bool UruchomWMalymDyskuImpl(const char* klasa, QString& wyjscie, QString& pominiecie) {
    QString dlaczego;
    const QStringList p = przelaczniki(dlaczego);
    if (p.isEmpty()) {
        pominiecie = dlaczego;
        return false;
    }
    QProcess d;
    d.setProcessChannelMode(QProcess::MergedChannels);
    d.start(QStringLiteral("unshare"), p + QStringList{childProgram()} + childArguments("wMalymDysku", {klasa}));
    const bool skonczone = d.waitForFinished(10 * 60 * 1000);
    wyjscie = QString::fromLocal8Bit(d.readAll());
    if (!skonczone) d.kill();
    return skonczone && d.exitStatus() == QProcess::NormalExit && d.exitCode() == 0;
}

MalyDysk::MalyDysk(const QString& folder, int kib) : folder_(folder) {
    QDir().mkpath(folder);
    const QByteArray opcje = "size=" + QByteArray::number(kib) + "k";
    zamontowany_ = ::mount("none", QFile::encodeName(folder).constData(), "tmpfs", 0, opcje.constData()) == 0;
    if (!zamontowany_) qWarning("mount of %s failed", qPrintable(folder));
}

MalyDysk::~MalyDysk() {
    // MNT_DETACH lets the unmount succeed while files there are still open.
    if (zamontowany_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void MalyDysk::zapelnij(qint64 zostaw) {
    QFile f(folder_ + QLatin1String(Wypelnienie));
    if (!f.open(QIODevice::Append | QIODevice::Unbuffered)) return;
    const QByteArray blok(4096, 'x');
    while (f.write(blok) == blok.size()) {
    }
    // Tops up byte by byte what a whole block no longer fitted into.
    while (f.write("x", 1) == 1) {
    }
    if (zostaw > 0) f.resize(qMax<qint64>(0, f.size() - zostaw));
}

void MalyDysk::zwolnij() { QFile::remove(folder_ + QLatin1String(Wypelnienie)); }

qint64 MalyDysk::wolne() const {
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(folder_).constData(), &s) != 0) return -1;
    // Widened before multiplying, so that the product does not overflow a narrower type.
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

}  // namespace tavrel::test
