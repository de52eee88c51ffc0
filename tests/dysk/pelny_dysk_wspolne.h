// What the full-disk tests share: the files a folder holds, the message that names a file
// and the full disk, the earlier good file of a name.
#pragma once
#include "support/maly_dysk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

namespace tavrel::test {

inline const char* const BrakMiejsca = "brak miejsca na dysku";

// The files of a folder, hidden ones too, but the filler of the small filesystem.
inline QStringList plikiFolderu(const QString& folder) {
    QStringList l = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    l.removeAll(QStringLiteral("wypelnienie.bin"));
    return l;
}

// Whether one recorded message names the file and the full disk, in Polish.
inline bool mowiOPelnymDysku(const QStringList& teksty, const QString& plik) {
    for (const QString& t : teksty)
        if (t.contains(plik) && t.contains(QLatin1String(BrakMiejsca)) && !t.contains(QLatin1String("No space")) &&
            !t.contains(QLatin1String("disk is full")))
            return true;
    return false;
}

inline bool ktorysZawiera(const QStringList& teksty, const QString& fragment) {
    for (const QString& t : teksty)
        if (t.contains(fragment)) return true;
    return false;
}

inline const QByteArray Wczesniejszy = "wcześniejszy, dobry plik\r\n";

inline void wpisz(const QString& plik, const QByteArray& bajty) {
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bajty), bajty.size());
}

// The earlier, good file of the name on the small filesystem, its folder made.
inline void wczesniejszyPlik(const MalyDysk& dysk, const QString& plik) {
    QVERIFY(dysk.zamontowany());
    QDir().mkpath(QFileInfo(plik).absolutePath());
    wpisz(plik, Wczesniejszy);
}

}  // namespace tavrel::test
