#include "platform/codepage.h"

#include "platform/errors.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const auto nieZwykly = [&] {
        return Blad(nr::DostepDoPliku,
                    QStringLiteral("Błąd dostępu do ścieżki/pliku: %1 nie jest zwykłym plikiem.").arg(p));
    };
    // A device gives bytes without end and a named pipe waits for a writer: neither is
    // opened for reading. The check is made again on what was opened, which is opened
    // without waiting, in case the name was swapped in between.
    const QFileInfo fi(p);
    if (fi.exists() && !fi.isFile()) throw nieZwykly();
    const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw fileError(p);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw nieZwykly();
    }
    const auto zaDuzy = [&] {
        return Blad(nr::DostepDoPliku, QStringLiteral("Plik %1 jest zbyt duży do wczytania (ponad %2 MB): "
                                                      "żaden plik wymiany nie jest tak duży.")
                                           .arg(p)
                                           .arg(MaxFileSize / (1024 * 1024)));
    };
    if (st.st_size > MaxFileSize) {
        ::close(fd);
        throw zaDuzy();
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw fileError(p);
    }
    // A file growing while it is read is still read only up to the bound.
    QByteArray bytes = f.read(MaxFileSize + 1);
    if (f.error() != QFileDevice::NoError) throw fileError(p);
    if (bytes.size() > MaxFileSize) throw zaDuzy();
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
    zapis::ZapiszPlik(p, bytes);
    return replaced;
}

}  // namespace tavrel::cp1250
