// Windows-1250 text: the code page of the exchange files, the collector files and
// Tavrel.ini. Every byte decodes (the five bytes the code page leaves undefined come back as
// the control characters of the same number, so they survive a round trip). A character
// the code page has no byte for is written as "?" and the caller is told, so that a lost
// character is never silent.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tavrel::cp1250 {

QString decode(const QByteArray& bytes);
// Characters without a Windows-1250 byte become "?"; *replaced (when given) tells whether
// that happened.
QByteArray encode(const QString& text, bool* replaced = nullptr);
// Whether every character of the text has a Windows-1250 byte.
bool representable(const QString& text);

// What a lone LF (one not preceded by CR) does in a line split: ends the line, or stays a
// character of the line (the exchange files end their lines at CR or CR LF only).
enum class LoneLf { EndsLine, InLine };

// Splits decoded text into lines: CR LF, a lone CR and (unless told otherwise) a lone LF
// each end a line; the end of the last line is optional (a file ending in a line end has
// no empty last line).
QStringList splitLines(const QString& text, LoneLf lf = LoneLf::EndsLine);

// The largest file the readers take: the exchange files (laboratory, collector, month and
// plan files) and the program's own text files stay far below it; a larger one was chosen
// by mistake or made to exhaust the memory (a text file takes many times its size once
// read into lines).
constexpr qint64 MaxFileSize = 32LL * 1024 * 1024;

// The bytes of a whole file. The path is a Windows-form or local path. A file that cannot
// be opened or read, that is no regular file (a folder, a device, a named pipe) or that is
// larger than MaxFileSize raises Blad 75 naming the file by its local path.
QByteArray readFile(const QString& path);
// The lines of a whole text file. The path is a Windows-form or local path. A file that
// cannot be read raises Blad 75 naming the file by its local path (as readFile).
QStringList readLines(const QString& path, LoneLf lf = LoneLf::EndsLine);
// Writes (replacing) a file of lines, each, the last one included, ended by CR LF.
// Returns true when some character had to be written as "?". A file that cannot be
// written whole (a full disk among others) raises Blad 75 naming the file and why; the
// earlier file of that name then stays as it was (zapis::ZapiszPlik).
bool writeLines(const QString& path, const QStringList& lines);
// Writes (replacing) a file holding exactly the text, line ends included, under the same
// guarantees.
bool writeText(const QString& path, const QString& text);

}  // namespace tavrel::cp1250
