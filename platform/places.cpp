/*
 * Translates paths between their Windows form and the local one around two roots. Each root comes
 * from an override, else the environment, else a setting, else a default. Going to local, the
 * drive letter picks a base folder and the remaining components are walked one by one through a
 * cache of file system answers; going back is a plain text comparison with the roots. The override
 * is state shared by every call here.
 */
#include "platform/places.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

namespace tavrel::places {
namespace {

QString overrideProgram, overrideData;
bool overridden = false;

QString clean(QString p) {
    // cleanPath resolves "." and ".." and doubled slashes; the loop below leaves a lone "/" whole.
    p = QDir::cleanPath(p);
    while (p.size() > 1 && p.endsWith('/')) p.chop(1);
    return p;
}

QString setting(const QString& key) {
    QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    return s.value(key).toString();
}

// What the file system holds, asked once for a set of paths resolved together: whether a path
// exists and the names a folder lists (a month's files of many years share their folders).
class StanPlikow {
public:
    // Missing paths are remembered as well, so a file made during the object's life is not
    // noticed. Each call of local() starts with a new object.
    bool istnieje(const QString& sciezka) {
        auto it = istnieje_.constFind(sciezka);
        if (it == istnieje_.constEnd()) it = istnieje_.insert(sciezka, QFileInfo::exists(sciezka));
        return *it;
    }
    // The reference points into the hash, so use it up before asking for another folder: an
    // insertion may move the entries.
    const QStringList& nazwy(const QString& folder) {
        auto it = nazwy_.constFind(folder);
        if (it == nazwy_.constEnd()) {
            QDir d(folder);
            it = nazwy_.insert(folder, d.exists() ? d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                                  : QStringList());
        }
        return *it;
    }

private:
    QHash<QString, bool> istnieje_;
    QHash<QString, QStringList> nazwy_;
};

// Joins the components below an existing base, matching each one without regard to
// letter case when the exact name is not there.
QString resolve(const QString& base, const QStringList& parts, StanPlikow& fs) {
    QString cur = base;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part == QLatin1String(".")) continue;
        QString exact = cur + '/' + part;
        if (fs.istnieje(exact)) {
            cur = exact;
            continue;
        }
        // The first name that matches wins. With none, the component is added as written, so a
        // file yet to be created still gets a path: "R:\dane\Nowy.mdb" gives the existing "Dane"
        // folder followed by "Nowy.mdb".
        QString found;
        for (const QString& n : fs.nazwy(cur)) {
            if (n.compare(part, Qt::CaseInsensitive) == 0) {
                found = n;
                break;
            }
        }
        cur += '/' + (found.isEmpty() ? part : found);
    }
    return cur;
}

QString lokalnaWedlug(const QString& windowsPath, StanPlikow& fs) {
    QString p = windowsPath;
    p.replace('\\', '/');
    // Tested after the slashes are turned, so a network path beginning with two backslashes leaves
    // here too.
    if (p.startsWith('/')) return p;
    const bool trailing = p.endsWith('/');
    QString out;
    if (p.size() >= 2 && p[1] == ':' && p[0].isLetter()) {
        QChar drive = p[0].toUpper();
        QStringList parts = p.mid(2).split('/', Qt::SkipEmptyParts);
        QString base;
        if (drive == 'R') {
            base = dataDrive();
        } else if (drive == 'C' && !parts.isEmpty() &&
                   parts.first().compare(QLatin1String("Tavrel"), Qt::CaseInsensitive) == 0) {
            // Only C:\Tavrel leads here; any other folder on C: goes by the setting
            // "places/drive_C", like the other letters.
            base = programDir();
            parts.removeFirst();
        } else {
            base = setting(QStringLiteral("places/drive_") + drive);
            if (base.isEmpty()) base = QStringLiteral("/nonexistent-drive-") + drive;
            base = clean(base);
        }
        out = resolve(base, parts, fs);
    } else {
        return p;  // relative: left to the current folder
    }
    // Splitting dropped the closing slash; callers that append a file name to a folder need it
    // back.
    if (trailing && !out.endsWith('/')) out += '/';
    return out;
}

}  // namespace

QString programDir() {
    if (overridden) return overrideProgram;
    QString p = qEnvironmentVariable("TAVREL_PROGRAM_DIR");
    if (p.isEmpty()) p = setting(QStringLiteral("places/program"));
    if (p.isEmpty()) p = QDir::homePath() + QStringLiteral("/Tavrel");
    return clean(QFileInfo(p).absoluteFilePath());
}

QString dataDrive() {
    // While the override is on, neither the environment nor the settings are asked.
    if (overridden) return overrideData.isEmpty() ? overrideProgram : overrideData;
    QString p = qEnvironmentVariable("TAVREL_DATA_DRIVE");
    if (p.isEmpty()) p = setting(QStringLiteral("places/data"));
    if (p.isEmpty()) return programDir();
    return clean(QFileInfo(p).absoluteFilePath());
}

void setRoots(const QString& program, const QString& data) {
    overridden = true;
    overrideProgram = clean(QFileInfo(program).absoluteFilePath());
    overrideData = data.isEmpty() ? QString() : clean(QFileInfo(data).absoluteFilePath());
}

void resetRoots() {
    overridden = false;
    overrideProgram.clear();
    overrideData.clear();
}

QString local(const QString& windowsPath) {
    // The cache lasts for this one path; the list version below shares one among all its paths.
    StanPlikow fs;
    return lokalnaWedlug(windowsPath, fs);
}

QStringList local(const QStringList& windowsPaths) {
    StanPlikow fs;
    QStringList out;
    out.reserve(windowsPaths.size());
    for (const QString& p : windowsPaths) out << lokalnaWedlug(p, fs);
    return out;
}

QString windows(const QString& localPath) {
    QString p = clean(localPath);
    auto under = [&](const QString& root, const QString& win) -> QString {
        if (p == root) return win;
        // The added slash keeps a neighbour out: with the root "/home/x/Tavrel", the path
        // "/home/x/Tavrel2/a" does not match, while "/home/x/Tavrel/Dane/a" leaves "Dane/a".
        if (p.startsWith(root + '/')) {
            QString rest = p.mid(root.size() + 1);
            rest.replace('/', '\\');
            return (win.endsWith('\\') ? win : win + '\\') + rest;
        }
        return {};
    };
    // The data drive first: when it is the program folder itself, data files are still
    // named on R:\ as the program's texts do.
    QString r = under(dataDrive(), DataDriveWin);
    if (r.isEmpty()) r = under(programDir(), ProgramWin);
    if (r.isEmpty()) return localPath;
    // clean() took the closing slash off; "R:\" already has its own.
    if (localPath.endsWith('/') && !r.endsWith('\\')) r += '\\';
    return r;
}

QString daneWin() { return DataDriveWin + Dane + '\\'; }
QString rokWin(int year) { return daneWin() + QString::number(year) + '\\'; }
QString programSubWin(const QString& name) { return ProgramWin + '\\' + name + '\\'; }

}  // namespace tavrel::places
