#include "platform/sql/porzucone.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

namespace tavrel::sql {

namespace {

// The name of a working file of createWith, and of its journal.
const QRegularExpression WzorRoboczego(QStringLiteral("^\\..+\\.[0-9a-f]{12}(-journal)?$"));

// SQLite's lock bytes: the pending byte, then the reserved and the shared ones.
constexpr off_t BajtyBlokad = 0x40000000;
constexpr off_t IleBajtowBlokad = 512;

// Whether a process holds a lock on the SQLite file (its shared, reserved or pending lock
// bytes), or the file cannot be looked at.
bool zablokowany(const QString& plik) {
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = BajtyBlokad;
    l.l_len = IleBajtowBlokad;
    const bool wynik = ::fcntl(fd, F_GETLK, &l) != 0 || l.l_type != F_UNLCK;
    ::close(fd);
    return wynik;
}

}  // namespace

TrzymanyRoboczy::TrzymanyRoboczy(const QString& plik) {
    fd_ = ::open(QFile::encodeName(plik).constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) return;
    // A reader's lock on the first shared byte, as SQLite's own readers take.
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    l.l_start = BajtyBlokad + 2;
    l.l_len = 1;
    // A folder whose file system keeps no locks leaves the file to its age alone, as before.
    ::fcntl(fd_, F_SETLK, &l);
}

TrzymanyRoboczy::~TrzymanyRoboczy() { pusc(); }

bool TrzymanyRoboczy::zapiszNaDysk() const { return fd_ >= 0 && ::fsync(fd_) == 0; }

void TrzymanyRoboczy::pusc() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int usunPorzuconeRobocze(const QString& folder, qint64 wiekMs) {
    QStringList foldery{folder};
    for (const QFileInfo& d : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) foldery << d.absoluteFilePath();
    const QDateTime granica = QDateTime::currentDateTime().addMSecs(-wiekMs);
    const auto stary = [&](const QString& p) {
        const QFileInfo fi(p);
        return !fi.exists() || fi.lastModified() < granica;
    };
    int usuniete = 0;
    for (const QString& f : foldery) {
        const QFileInfoList pliki = QDir(f).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& fi : pliki) {
            const QString nazwa = fi.fileName();
            if (!WzorRoboczego.match(nazwa).hasMatch()) continue;
            const bool dziennik = nazwa.endsWith(QLatin1String("-journal"));
            const QString roboczy = dziennik ? fi.absoluteFilePath().chopped(8) : fi.absoluteFilePath();
            const QString journal = roboczy + QStringLiteral("-journal");
            // The journal of a working file still there goes with that file.
            if (dziennik && QFileInfo::exists(roboczy)) continue;
            if (!stary(roboczy) || !stary(journal)) continue;
            if (!dziennik && zablokowany(roboczy)) continue;
            for (const QString& p : {roboczy, journal})
                if (QFileInfo::exists(p) && QFile::remove(p)) ++usuniete;
        }
    }
    return usuniete;
}

}  // namespace tavrel::sql
