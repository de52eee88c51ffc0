// The zip container of an .xlsx workbook, read by its reader alone (spreadsheet_xlsx.cpp):
// the archive held open for the workbook's lifetime and its XML parts read in pieces.
#pragma once

#include "platform/sheets/spreadsheet_p.h"

#include <QXmlStreamReader>
#include <zip.h>

namespace tavrel::spreadsheet {

// A zip archive held open for the workbook's lifetime.
struct Zip {
    zip_t* z = nullptr;
    ~Zip() {
        if (z) zip_discard(z);  // opened read-only: nothing to write back
    }
};

// An XML part read from the zip in pieces, so that a large sheet never sits in memory
// whole; refuses more than `cap` unpacked bytes and any XML error.
class XmlPart {
public:
    XmlPart(zip_t* z, zip_int64_t index, const QString& name, qint64 cap, const QString& path)
        : name(name), path(path), cap(cap) {
        f = zip_fopen_index(z, zip_uint64_t(index), 0);
        if (!f) uszkodzony(path, QStringLiteral("nie można rozpakować części %1").arg(name));
    }
    ~XmlPart() {
        if (f) zip_fclose(f);
    }
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    QXmlStreamReader::TokenType next() {
        for (;;) {
            const auto t = x.readNext();
            // A document type declaration has no place in a workbook's part; the entities it
            // may declare would expand a few bytes into gigabytes of text.
            if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
                bad(QStringLiteral("deklaracja typu dokumentu (DTD)"));
            if (t == QXmlStreamReader::Characters) {
                znaki += x.text().size();
                if (znaki > cap) zaDuzy(path, cap);
            }
            if (t != QXmlStreamReader::Invalid) return t;
            if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError && !eof) {
                refill();
                continue;
            }
            bad(QStringLiteral("błędny XML"));
        }
    }
    QXmlStreamReader& xml() { return x; }
    [[noreturn]] void bad(const QString& why) {
        uszkodzony(path, QStringLiteral("część %1, wiersz %2: %3").arg(name).arg(x.lineNumber()).arg(why));
    }

private:
    void refill() {
        QByteArray buf(1 << 20, Qt::Uninitialized);
        const zip_int64_t n = zip_fread(f, buf.data(), zip_uint64_t(buf.size()));
        if (n < 0) uszkodzony(path, QStringLiteral("nie można rozpakować części %1").arg(name));
        if (n == 0) {
            eof = true;
            return;
        }
        total += n;
        if (total > cap) zaDuzy(path, cap);
        buf.truncate(int(n));
        x.addData(buf);
    }

    zip_file_t* f = nullptr;
    QXmlStreamReader x;
    QString name, path;
    qint64 cap;
    qint64 total = 0;
    qint64 znaki = 0;  // characters of text given out, as a second bound beside the bytes
    bool eof = false;
};

}  // namespace tavrel::spreadsheet
