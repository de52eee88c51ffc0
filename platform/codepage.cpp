#include "platform/codepage.h"

#include "platform/errors.h"
#include "platform/places.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

namespace tavrel::cp1250 {
namespace {

const char* const Name = "windows-1250";

// The code page's 256 characters, as the system's converter decodes them, and the way
// back. Encoding goes through this table so that each character without a byte is seen
// and written as "?" (the converter itself would write the SUB control instead).
struct Table {
    QString chars;
    QHash<char16_t, uchar> bytes;
    Table() {
        QStringDecoder d(Name);
        if (!d.isValid())
            throw Blad(nr::Inny, QStringLiteral("Brak strony kodowej Windows-1250 w systemie"));
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) all[i] = char(i);
        chars = d.decode(all);
        if (chars.size() != 256)
            throw Blad(nr::Inny, QStringLiteral("Nieprawidłowa strona kodowa Windows-1250"));
        for (int i = 255; i >= 0; --i) bytes.insert(chars[i].unicode(), uchar(i));
    }
};

const Table& table() {
    static const Table t;
    return t;
}

Blad fileError(const QString& localPath) {
    return Blad(nr::DostepDoPliku,
                QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(localPath));
}

}  // namespace

QString decode(const QByteArray& bytes) {
    const Table& t = table();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (char b : bytes) *p++ = t.chars[uchar(b)];
    return out;
}

QByteArray encode(const QString& text, bool* replaced) {
    const Table& t = table();
    QByteArray out;
    out.reserve(text.size());
    bool lost = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        auto it = t.bytes.constFind(c);
        if (it != t.bytes.constEnd()) {
            out.append(char(*it));
            continue;
        }
        // One "?" per character: a pair of surrogates is one character.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out.append('?');
        lost = true;
    }
    if (replaced) *replaced = lost;
    return out;
}

bool representable(const QString& text) {
    bool replaced = false;
    encode(text, &replaced);
    return !replaced;
}

QStringList splitLines(const QString& text, LoneLf lf) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && (c != u'\n' || lf == LoneLf::InLine)) continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QByteArray readFile(const QString& path) {
    const QString p = places::local(path);
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly)) throw fileError(p);
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) throw fileError(p);
    return bytes;
}

QStringList readLines(const QString& path, LoneLf lf) { return splitLines(decode(readFile(path)), lf); }

bool writeLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QLatin1String("\r\n");
    return writeText(path, text);
}

bool writeText(const QString& path, const QString& text) {
    const QString p = places::local(path);
    bool replaced = false;
    const QByteArray bytes = encode(text, &replaced);
    QSaveFile f(p);
    if (!f.open(QIODevice::WriteOnly)) throw fileError(p);
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        f.cancelWriting();
        throw fileError(p);
    }
    return replaced;
}

}  // namespace tavrel::cp1250
