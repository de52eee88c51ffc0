// The Compound File container of an .xls workbook, read by its reader alone
// (spreadsheet_xls.cpp): a little file system of sectors chained by a table.
#pragma once

#include "platform/sheets/spreadsheet_p.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>
#include <vector>

namespace tavrel::spreadsheet {

// Unpacks the container in two steps: the constructor checks the header, gathers the sector table
// and reads the directory, after which entries() lists the directory and stream() returns the
// bytes of one entry. One routine, chain(), follows sector numbers through a table and serves the
// directory, large streams and the mini stream alike; only the table and the sector reader passed
// to it differ. Damage met on the way ends in bad(), which throws. The object keeps a reference to
// the caller's bytes, so these must stay alive and unchanged as long as streams are taken.
class Cfb {
public:
    Cfb(const QByteArray& bytes, const QString& path) : f(bytes), path(path) {
        if (f.size() < 512) bad();
        if (u16(0x1C) != 0xFFFE) bad();
        const int shift = u16(0x1E);
        if (shift != 9 && shift != 12) bad();
        ss = 1 << shift;
        if (u16(0x20) != 6) bad();
        if (f.size() < ss) bad();
        // Rounded up, so that a cut last sector still counts: with 512-byte sectors a file of 1300
        // bytes gives (1300 - 512 + 511) / 512 = 2 sectors, the second holding only 276 bytes.
        sectors = quint32((f.size() - ss + ss - 1) / ss);  // after the header sector

        // The sector table, gathered from the header's list and its continuation sectors.
        const quint32 fatCount = u32(0x2C);
        // Each table sector is itself a sector of the file, so a larger count is damage; the check
        // also keeps the reserve below in proportion to the file.
        if (fatCount > sectors) bad();
        QList<quint32> fatSectors;
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i) fatSectors.append(u32(0x4C + 4 * i));
        quint32 difat = u32(0x44);
        quint32 guard = 0;
        while (quint32(fatSectors.size()) < fatCount && difat < MaxRegular) {
            // A continuation chain that loops would pass through more sectors than the file has,
            // and stops here.
            if (++guard > sectors) bad();
            const QByteArray s = sector(difat);
            for (int i = 0; i < ss / 4 - 1 && quint32(fatSectors.size()) < fatCount; ++i)
                fatSectors.append(qFromLittleEndian<quint32>(s.constData() + 4 * i));
            // The last four bytes of a continuation sector give the number of the next one, which
            // is why the loop above stops one entry short.
            difat = qFromLittleEndian<quint32>(s.constData() + ss - 4);
        }
        if (quint32(fatSectors.size()) < fatCount) bad();
        fat.reserve(qsizetype(fatCount) * (ss / 4));
        for (quint32 s : fatSectors) {
            const QByteArray b = sector(s);
            for (int i = 0; i < ss / 4; ++i) fat.append(qFromLittleEndian<quint32>(b.constData() + 4 * i));
        }

        // The directory: 128-byte entries.
        dir = chain(fat, u32(0x30), -1, [&](quint32 s) { return sector(s); });
        if (dir.size() < 128) bad();
        miniCutoff = u32(0x38);
        miniFatStart = u32(0x3C);
    }

    struct Entry {
        QString name;
        int type = 0;
        quint32 start = 0;
        quint64 size = 0;
    };

    QList<Entry> entries() const {
        QList<Entry> out;
        for (int off = 0; off + 128 <= dir.size(); off += 128) {
            const uchar* e = reinterpret_cast<const uchar*>(dir.constData()) + off;
            Entry en;
            // The length is in bytes and counts the closing null: "Book" has 10, so (10 - 2) / 2 =
            // 4 characters are taken. A length that cannot be right leaves the name empty.
            const int nameBytes = qFromLittleEndian<quint16>(e + 0x40);
            if (nameBytes >= 2 && nameBytes <= 64 && nameBytes % 2 == 0)
                en.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(e), (nameBytes - 2) / 2);
            en.type = e[0x42];
            en.start = qFromLittleEndian<quint32>(e + 0x74);
            en.size = qFromLittleEndian<quint32>(e + 0x78);
            // The upper half of the size is taken only with 4096-byte sectors; in files of
            // 512-byte sectors it may hold leftovers.
            if (ss == 4096) en.size |= quint64(qFromLittleEndian<quint32>(e + 0x7C)) << 32;
            out.append(en);
        }
        return out;
    }

    QByteArray stream(const Entry& e) {
        // Refused before any sector is read, since the size comes from the file.
        if (e.size > quint64(MaxXlsFile)) zaDuzy(path, MaxXlsFile);
        if (e.size < miniCutoff) {
            // Small streams live in the mini stream, itself a stream of the root entry.
            const QList<Entry> all = entries();
            if (all.isEmpty() || all[0].type != 5) bad();
            // Loaded at the first small stream. Both the mini stream and its table must be in
            // place before miniSector() is used.
            if (miniStream.isNull()) {
                miniStream = chain(fat, all[0].start, qint64(all[0].size), [&](quint32 s) { return sector(s); });
                const QByteArray mf = chain(fat, miniFatStart, -1, [&](quint32 s) { return sector(s); });
                for (int i = 0; i + 4 <= mf.size(); i += 4) miniFat.append(qFromLittleEndian<quint32>(mf.constData() + i));
            }
            return chain(miniFat, e.start, qint64(e.size), [&](quint32 s) { return miniSector(s); });
        }
        return chain(fat, e.start, qint64(e.size), [&](quint32 s) { return sector(s); });
    }

private:
    static constexpr quint32 MaxRegular = 0xFFFFFFFA;
    static constexpr quint32 EndOfChain = 0xFFFFFFFE;

    [[noreturn]] void bad() const { uszkodzony(path, QStringLiteral("błędna struktura pliku")); }

    quint16 u16(int off) const { return qFromLittleEndian<quint16>(f.constData() + off); }
    quint32 u32(int off) const { return qFromLittleEndian<quint32>(f.constData() + off); }

    QByteArray sector(quint32 s) const {
        // The header fills the place of one sector, so sector 0 starts at ss, hence s + 1 in the
        // offset.
        if (s >= sectors) bad();
        QByteArray b = f.mid(qsizetype(s + 1) * ss, ss);
        if (b.size() < ss) b.append(QByteArray(ss - b.size(), '\0'));  // a short last sector
        return b;
    }
    QByteArray miniSector(quint32 s) const {
        const qsizetype off = qsizetype(s) * 64;
        if (off + 64 > miniStream.size()) bad();
        return miniStream.mid(off, 64);
    }

    // The chain of sectors from `start` through `table`; `size` < 0 reads to the end of
    // the chain. A chain that leaves the table, loops or ends early is damage.
    template <typename Read>
    QByteArray chain(const QList<quint32>& table, quint32 start, qint64 size, Read read) const {
        QByteArray out;
        std::vector<bool> seen(size_t(table.size()), false);
        quint32 s = start;
        // With a known size the walk stops once enough is read: 5000 bytes take ten 512-byte
        // sectors (5120 bytes), and the rest is cut off below.
        while (s != EndOfChain && (size < 0 || out.size() < size)) {
            if (s >= quint32(table.size()) || seen[s]) bad();
            seen[s] = true;
            out += read(s);
            s = table[qsizetype(s)];
        }
        if (size >= 0) {
            if (out.size() < size) bad();
            out.truncate(qsizetype(size));
        }
        return out;
    }

    const QByteArray& f;
    QString path;
    int ss = 512;
    quint32 sectors = 0;
    QList<quint32> fat;
    QByteArray dir;
    quint32 miniCutoff = 4096;
    quint32 miniFatStart = EndOfChain;
    QByteArray miniStream;
    QList<quint32> miniFat;
};

}  // namespace tavrel::spreadsheet
