#include "platform/zapis_pliku.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tavrel::zapis {
namespace {

QByteArray nazwa(const QString& p) { return QFile::encodeName(p); }

// A hidden name in the target's folder that ends like the target (the archiver tells the
// kind of an archive by its ending).
QString nazwaRobocza(const QString& cel) {
    static QAtomicInt licznik;
    const QFileInfo fi(cel);
    for (;;) {
        const QString p = fi.absolutePath() + QStringLiteral("/.%1-%2-%3")
                                                  .arg(::getpid())
                                                  .arg(licznik.fetchAndAddRelaxed(1))
                                                  .arg(fi.fileName());
        if (!QFileInfo::exists(p) && !QFileInfo(p).isSymLink()) return p;
    }
}

// The file a name stands for: a link is written through to the file it points to, as the
// link's owner meant.
QString przezLacza(const QString& cel) {
    QString p = cel;
    for (int i = 0; i < 16 && QFileInfo(p).isSymLink(); ++i) p = QFileInfo(p).symLinkTarget();
    return p;
}

bool zapiszWszystko(int fd, const char* dane, qint64 ile) {
    while (ile > 0) {
        const ssize_t n = ::write(fd, dane, size_t(ile));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        dane += n;
        ile -= n;
    }
    return true;
}

// Flushes the folder's entries, so that the new name itself survives a power cut. A
// filesystem that cannot flush a folder says so with EINVAL: that is no failure of the write.
void folderNaDysk(const QString& plik) {
    const int fd = ::open(nazwa(QFileInfo(plik).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The rights a new file gets: those of the file it replaces, or the usual ones.
mode_t prawa(const QString& cel) {
    struct stat st {};
    if (::stat(nazwa(cel).constData(), &st) == 0) return st.st_mode & 07777;
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
}

// Why a file another library left empty was not written: a full disk when the folder has
// (next to) no room left, an I/O error otherwise.
int przyczynaPustego(const QString& cel) {
    const qint64 wolne = WolneMiejsce(cel);
    return wolne >= 0 && wolne < 64 * 1024 ? ENOSPC : EIO;
}

}  // namespace

QString Przyczyna(int e) {
    switch (e) {
    case ENOSPC: return QStringLiteral("brak miejsca na dysku");
    case EDQUOT: return QStringLiteral("brak miejsca na dysku (wyczerpany przydział miejsca użytkownika)");
    case EFBIG: return QStringLiteral("brak miejsca na dysku (plik przekracza dopuszczalny rozmiar)");
    case EIO: return QStringLiteral("błąd odczytu lub zapisu dysku");
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień do zapisu w tym miejscu");
    case EROFS: return QStringLiteral("dysk jest tylko do odczytu");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("folder nie istnieje");
    case EISDIR: return QStringLiteral("pod tą nazwą jest folder");
    case ENAMETOOLONG: return QStringLiteral("zbyt długa nazwa pliku");
    default: return QStringLiteral("błąd systemu nr %1").arg(e);
    }
}

Blad BladZapisu(const QString& localPath, int e) {
    return Blad(nr::DostepDoPliku, QStringLiteral("Nie można zapisać pliku %1: %2.").arg(localPath, Przyczyna(e)));
}

qint64 WolneMiejsce(const QString& localPath) {
    QFileInfo fi(localPath);
    QString p = fi.exists() ? fi.absoluteFilePath() : fi.absolutePath();
    while (!QFileInfo::exists(p) && p.size() > 1) p = QFileInfo(p).absolutePath();
    struct statvfs s {};
    if (::statvfs(nazwa(p).constData(), &s) != 0) return -1;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

namespace {

// 0 when the file's contents are on the disk, the system's error number otherwise.
int naDysk(const QString& localPath) {
    const int fd = ::open(nazwa(localPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int e = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return e;
}

}  // namespace

void NaDysk(const QString& localPath) {
    if (const int e = naDysk(localPath)) throw BladZapisu(localPath, e);
}

namespace {

// The write under a hidden name beside the target: `pisz` writes everything into the open
// file and answers how many bytes that was (-1, errno set, when a write failed); the file
// is flushed, its size checked, and only then named. Anything failing removes it.
void przezRoboczy(const QString& cel, const std::function<qint64(int fd)>& pisz) {
    const QString docelowy = przezLacza(cel);
    const QByteArray r = nazwa(nazwaRobocza(docelowy));
    const int fd = ::open(r.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prawa(docelowy));
    if (fd < 0) throw BladZapisu(cel, errno);
    const auto porzuc = [&](int e) {
        ::close(fd);
        ::unlink(r.constData());
        return BladZapisu(cel, e);
    };
    qint64 razem = 0;
    try {
        razem = pisz(fd);
    } catch (...) {
        ::close(fd);
        ::unlink(r.constData());
        throw;
    }
    if (razem < 0) throw porzuc(errno);
    // The bytes are on the disk only when the flush says so: a filesystem that allots its
    // blocks late reports a full disk here, not at the write.
    if (::fsync(fd) != 0 && errno != EINVAL) throw porzuc(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw porzuc(errno);
    if (st.st_size != razem) throw porzuc(ENOSPC);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(r.constData());
        throw BladZapisu(cel, e);
    }
    if (::rename(r.constData(), nazwa(docelowy).constData()) != 0) {
        const int e = errno;
        ::unlink(r.constData());
        throw BladZapisu(cel, e);
    }
    folderNaDysk(docelowy);
}

}  // namespace

void ZapiszPlik(const QString& cel, const QByteArray& bytes) {
    przezRoboczy(cel, [&](int fd) { return zapiszWszystko(fd, bytes.constData(), bytes.size()) ? bytes.size() : -1; });
}

void KopiujPlik(const QString& zrodlo, const QString& cel) {
    QFile z(zrodlo);
    const auto nieczytelny = [&] {
        return Blad(nr::DostepDoPliku, QStringLiteral("Nie można odczytać pliku %1.").arg(zrodlo));
    };
    if (!z.open(QIODevice::ReadOnly)) throw nieczytelny();
    przezRoboczy(cel, [&](int fd) -> qint64 {
        qint64 razem = 0;
        QByteArray bufor(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = z.read(bufor.data(), bufor.size());
            if (n < 0) throw nieczytelny();
            if (n == 0) break;
            if (!zapiszWszystko(fd, bufor.constData(), n)) return -1;
            razem += n;
        }
        if (razem != z.size()) throw nieczytelny();
        return razem;
    });
}

PlikZBiblioteki::PlikZBiblioteki(const QString& localPath)
    : cel_(QFileInfo(localPath).absoluteFilePath()), docelowy_(przezLacza(cel_)), robocza_(nazwaRobocza(docelowy_)) {}

PlikZBiblioteki::~PlikZBiblioteki() {
    if (!zatwierdzony_) QFile::remove(robocza_);
}

void PlikZBiblioteki::utworz() {
    const int fd = ::open(nazwa(robocza_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prawa(docelowy_));
    if (fd < 0) throw BladZapisu(cel_, errno);
    ::close(fd);
}

void PlikZBiblioteki::zatwierdz(const std::function<bool(const QString&)>& caly, int errnoGdyPusty) {
    const QFileInfo fi(robocza_);
    const auto porzuc = [&](int e) {
        QFile::remove(robocza_);
        return BladZapisu(cel_, e);
    };
    // Judged before the file goes (its room is then free again).
    const auto dlaczego = [&] { return errnoGdyPusty ? errnoGdyPusty : przyczynaPustego(cel_); };
    if (!fi.isFile() || fi.size() == 0 || (caly && !caly(robocza_)))
        throw porzuc(dlaczego());
    if (const int e = naDysk(robocza_)) throw porzuc(e);
    if (::rename(nazwa(robocza_).constData(), nazwa(docelowy_).constData()) != 0) throw porzuc(errno);
    zatwierdzony_ = true;
    folderNaDysk(docelowy_);
}

}  // namespace tavrel::zapis
