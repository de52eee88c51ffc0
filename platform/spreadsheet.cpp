/*
 * Opens Excel workbooks and tab-separated text files and gives their sheets as sparse grids of
 * typed cells. Workbook::open() picks the reader from the first bytes of the file, and the
 * reader's constructor learns the sheet names, after which load() reads one sheet at each request.
 * The readers fill a SheetBuilder, with formats reduced by classifyFormat() and dates brought to
 * the 1900 system by serial1900(), so that the Sheet getters need not know the source. Strings and
 * formats must be known before a sheet's cells are read, since cells refer to them by number.
 * Failures are thrown as Blad with a message for the user.
 */
#include "platform/spreadsheet.h"

#include "platform/codepage.h"
#include "platform/places.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <iconv.h>
#include <vector>
#include <zip.h>

namespace tavrel::spreadsheet {
namespace {

// ------------------------------------------------------------------ errors

QString shown(const QString& path) { return places::local(path); }

// Damage, excessive size, a wrong kind of file and password protection all leave through here with
// one error code; just the text differs. Being noreturn, it lets callers go on without a return
// after a failed check.
[[noreturn]] void zlyFormat(const QString& text) { throw Blad(blad::ZlyFormat, text); }

// Both texts go in through a single arg() call, so a percent sign with a digit in the file name is
// not taken for a second place to fill.
[[noreturn]] void uszkodzony(const QString& path, const QString& why) {
    zlyFormat(QStringLiteral("Plik %1 jest uszkodzony (%2).").arg(shown(path), why));
}

// The limit is shown in whole units of 1024 * 1024 bytes, so 20,971,520 is reported as 20.
[[noreturn]] void zaDuzy(const QString& path, qint64 limit) {
    zlyFormat(QStringLiteral("Plik %1 jest zbyt duży do wczytania (ponad %2 MB danych).")
                  .arg(shown(path))
                  .arg(limit / (1024 * 1024)));
}

[[noreturn]] void nieArkusz(const QString& path) {
    zlyFormat(QStringLiteral("Plik %1 nie jest skoroszytem programu Excel (*.xls, *.xlsx).").arg(shown(path)));
}

// Reached from two sides: a FILEPASS record inside an .xls stream, and a container holding an
// EncryptedPackage entry.
[[noreturn]] void zHaslem(const QString& path) {
    zlyFormat(QStringLiteral("Skoroszyt %1 jest chroniony hasłem.").arg(shown(path)));
}

// The row fills the upper 32 bits and the column the lower ones, so no two cells share a key: row
// 2, column 3 gives 0x0000000200000003. The casts to quint32 keep a sign from spreading into the
// other half.
quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

// Numbering has no zero digit, hence the - 1 at both steps. For 28, 27 % 26 = 1 gives B and 27 /
// 26 = 1 then gives A, so the result is AB; 26 gives Z and stops. Zero or less gives an empty
// string.
QString columnLetters(int col) {
    QString s;
    while (col > 0) {
        s.prepend(QChar('A' + (col - 1) % 26));
        col = (col - 1) / 26;
    }
    return s;
}

}  // namespace

// ------------------------------------------------------------------ dates and numbers

QDate excelDate(double serial) {
    // Serial 2958465 is 31.12.9999, so this bound ends the range with that day. Negative and
    // non-finite values have no date either, and the test also keeps the cast to qint64 in range.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return QDate();
    const qint64 day = qint64(std::floor(serial));
    if (day == 60) return QDate();  // 29.02.1900, which the 1900 system counts
    // Serial 1 is 01.01.1900 and 59 is 28.02.1900, counted from 31.12.1899. From 61 on the base is
    // a day earlier, which makes up for the day that never existed: 61 is 01.03.1900.
    const QDate base = day < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return base.addDays(day);
}

QDateTime excelDateTime(double serial) {
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return QDateTime();
    qint64 day = qint64(std::floor(serial));
    // Rounds to whole seconds, because a time stored as a fraction is seldom exact. The result may
    // be a full day: 45000.999999 gives 86,400 seconds, which the next step turns into day 45001
    // at 00:00.
    qint64 secs = std::llround((serial - double(day)) * 86400.0);
    if (secs >= 86400) {
        ++day;
        secs -= 86400;
    }
    // Tested after the carry, since 59.999999 also rounds up to day 60.
    if (day == 60) return QDateTime();
    const QDate base = day < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QDate d = base.addDays(day);
    // The carry can step past 31.12.9999. QDate would accept the year 10000, so the year is tested
    // as well.
    if (!d.isValid() || d.year() > 9999) return QDateTime();
    return QDateTime(d, QTime(0, 0).addSecs(int(secs)));
}

// The reverse of excelDateTime(). Days are counted from 30.12.1899, and a result under 61 is
// counted again from 31.12.1899: 28.02.1900 first gives 60 and then 59, while 01.03.1900 keeps 61.
// The time is added as a fraction, so noon adds 0.5; an invalid time adds nothing.
double excelSerial(const QDate& d, const QTime& t) {
    qint64 days = QDate(1899, 12, 30).daysTo(d);
    if (days < 61) days = QDate(1899, 12, 31).daysTo(d);
    return double(days) + (t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0);
}

QString numberText(double v) {
    if (!std::isfinite(v)) return QString::number(v);
    if (v == 0) return QStringLiteral("0");
    // Whole numbers are written in full, without an exponent. The bound of 1e15 is tested first
    // and keeps the cast to qint64 in range.
    if (std::fabs(v) < 1e15 && v == std::floor(v)) return QString::number(qint64(v));
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives 0,3. Large
    // values keep an exponent, so 1e20 gives 1E+20. The decimal point becomes a comma, as in
    // Polish notation.
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

namespace {
bool formulaStart(QChar c) { return c == u'=' || c == u'+' || c == u'-' || c == u'@'; }
}  // namespace

QString safeCell(const QString& value) {
    // A signed number begins like a formula but is left alone: -12,5 passes unchanged, while -abc
    // gets an apostrophe in front. The pattern is built once, on the first call.
    static const QRegularExpression liczba(QStringLiteral("^[+-]?\\d+([.,]\\d+)?([eE][+-]?\\d+)?$"));
    if (value.isEmpty() || !formulaStart(value[0]) || liczba.match(value).hasMatch()) return value;
    return u'\'' + value;
}

// Takes off the apostrophe when a formula sign follows it, so '-abc becomes -abc, while 'abc keeps
// its apostrophe. The size test comes first because cell[1] is read.
QString unsafeCell(const QString& cell) {
    return cell.size() > 1 && cell[0] == u'\'' && formulaStart(cell[1]) ? cell.mid(1) : cell;
}

// Reduces a number format to date, time, both or neither. The built-in numbers are decided before
// the code is looked at, because files often give no code for them; for the rest the letters of
// the code decide.
NumberFormat classifyFormat(int id, const QString& code) {
    switch (id) {
    case 14: case 15: case 16: case 17: return NumberFormat::Date;
    case 18: case 19: case 20: case 21: case 45: case 46: case 47: return NumberFormat::Time;
    case 22: return NumberFormat::DateTime;
    default: break;
    }
    if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return NumberFormat::Date;
    if (code.isEmpty()) return NumberFormat::General;

    // Only the first section (positive numbers) counts; literal text in quotes, escaped
    // characters, fill and padding characters and bracketed colours and locales are not
    // format letters; "[h]", "[mm]", "[ss]" are elapsed time.
    bool date = false, time = false, month = false;
    // Lower case lets one set of comparisons serve YYYY and yyyy, or AM/PM and am/pm.
    const QString c = code.toLower();
    for (int i = 0; i < c.size(); ++i) {
        const QChar ch = c[i];
        if (ch == u';') break;
        if (ch == u'"') {
            // Jumps to the closing quote, so the d in a literal such as "days" is not read as a
            // date letter. Without a closing quote the scan ends with what it has found so far.
            const int end = c.indexOf(u'"', i + 1);
            if (end < 0) break;
            i = end;
            continue;
        }
        if (ch == u'\\' || ch == u'_' || ch == u'*') {
            // Steps over the character that belongs to the sign as well: in \d the d is literal
            // text.
            ++i;
            continue;
        }
        if (ch == u'[') {
            const int end = c.indexOf(u']', i + 1);
            if (end < 0) break;
            // The bracket counts as time when it holds nothing but one repeated letter. [hh]
            // therefore sets time, while [red] is skipped whole and its d does not make a date.
            const QString inner = c.mid(i + 1, end - i - 1);
            if (!inner.isEmpty() && (inner.count(u'h') == inner.size() || inner.count(u'm') == inner.size() ||
                                     inner.count(u's') == inner.size()))
                time = true;
            i = end;
            continue;
        }
        // The word General contains g and e, both of which would otherwise be taken for date
        // letters.
        if (c.mid(i, 7) == u"general") {
            i += 6;
            continue;
        }
        if (ch == u'e' && i + 1 < c.size() && (c[i + 1] == u'+' || c[i + 1] == u'-')) {
            ++i;  // scientific notation
            continue;
        }
        if (ch == u'y' || ch == u'd' || ch == u'e' || ch == u'g' || ch == u'b') date = true;
        else if (ch == u'h' || ch == u's') time = true;
        else if (ch == u'm') month = true;
        else if (c.mid(i, 5) == u"am/pm" || c.mid(i, 3) == u"a/p") time = true;
    }
    // The letter m is ambiguous, so it is judged last. hh:mm has an h and is a time, d mmm has a d
    // and is a date, and mmm alone falls through to month. The m in am/pm sets month too, but time
    // is tested before it.
    if (date && time) return NumberFormat::DateTime;
    if (date) return NumberFormat::Date;
    if (time) return NumberFormat::Time;  // "mm" beside hours or seconds is minutes
    if (month) return NumberFormat::Date;
    return NumberFormat::General;
}

namespace {
// A date-formatted number of a workbook in the 1904 date system, as a serial of the 1900
// system: a date (with or without a time of day) moves by the 1,462 days between the two
// systems; a time alone is a fraction of a day (or a duration) in both and stays.
double serial1900(double v, NumberFormat f, bool date1904) {
    // With the 1904 system on, a date cell holding 1 becomes 1463, which is 02.01.1904; a time
    // cell holding 0.5 stays 0.5.
    return date1904 && (f == NumberFormat::Date || f == NumberFormat::DateTime) ? v + 1462 : v;
}
}  // namespace

// ------------------------------------------------------------------ Sheet

Cell Sheet::at(int row, int col) const {
    // Rows and columns count from 1. A place outside the used area, and a gap inside it, both give
    // a default Cell, so callers need no check of their own.
    if (row < 1 || col < 1 || row > rows_ || col > cols_) return Cell();
    return cells_.value(key(row, col));
}

// Gives the value in the type that fits the cell. An error cell gives an empty QVariant here,
// whereas text() throws for the same cell.
QVariant Sheet::cell(int row, int col) const {
    const Cell c = at(row, col);
    switch (c.type) {
    case CellType::Empty:
    case CellType::Error: return QVariant();
    case CellType::Text: return c.text;
    case CellType::Boolean: return c.number != 0;
    case CellType::Number: break;
    }
    if (c.format == NumberFormat::General) return c.number;
    const QDateTime dt = excelDateTime(c.number);
    // A date format on a number that has no date, such as 60 or a negative one, falls back to the
    // plain number so that the value is not lost.
    if (!dt.isValid()) return c.number;
    // Below 1 there is no day part, so just the time is returned. This must come before the
    // midnight test: 0 should give 00:00 and not 31.12.1899.
    if (c.number < 1) return dt.time();
    if (dt.time() == QTime(0, 0)) return dt.date();
    return dt;
}

// Makes the same choices as cell(), but in Polish notation. With a date format 45000.5 gives
// 15.03.2023 12:00:00 and 45000 gives 15.03.2023; with the general format the latter gives 45000.
QString Sheet::text(int row, int col) const {
    const Cell c = at(row, col);
    switch (c.type) {
    case CellType::Empty: return QString();
    case CellType::Text: return c.text;
    case CellType::Boolean: return c.number != 0 ? QStringLiteral("Prawda") : QStringLiteral("Fałsz");
    case CellType::Error:
        throw Blad(blad::NiezgodnoscTypow,
                   QStringLiteral("Niezgodność typów: komórka %1%2 arkusza %3 zawiera wartość błędu %4.")
                       .arg(columnLetters(col))
                       .arg(row)
                       .arg(name_, c.text));
    case CellType::Number: break;
    }
    if (c.format == NumberFormat::General) return numberText(c.number);
    const QDateTime dt = excelDateTime(c.number);
    if (!dt.isValid()) return numberText(c.number);
    if (c.number < 1) return dt.time().toString(QStringLiteral("HH:mm:ss"));
    if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
    return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString Sheet::dateText(int row, int col) const {
    const Cell c = at(row, col);
    // Drops the time of day from a date: 45000.5 gives 15.03.2023. A value under 1 has no day to
    // show, so it goes to text() like other kinds of cell, and an error cell throws there.
    if (c.type == CellType::Number && (c.format == NumberFormat::Date || c.format == NumberFormat::DateTime) &&
        c.number >= 1)
        if (const QDateTime dt = excelDateTime(c.number); dt.isValid())
            return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
    return text(row, col);
}

SheetBuilder::SheetBuilder(const QString& name, const QString& file) {
    s.name_ = name;
    s.file_ = file;
}

void SheetBuilder::set(int row, int col, Cell c) {
    // A cell outside the limits is dropped without an error. Readers that want to report it must
    // check before the call, as the .xlsx reader does.
    if (row < 1 || col < 1 || row > MaxRows || col > MaxColumns) return;
    // An empty cell is not stored and also removes what an earlier call put there. It does not
    // enlarge the used area, nor does the removal shrink it.
    if (c.type == CellType::Empty) {
        s.cells_.remove(key(row, col));
        return;
    }
    s.rows_ = qMax(s.rows_, row);
    s.cols_ = qMax(s.cols_, col);
    // A later cell at the same address replaces the earlier one. The .xls reader relies on this
    // when the text of a formula arrives after the formula itself.
    s.cells_.insert(key(row, col), std::move(c));
}

// ------------------------------------------------------------------ Workbook

struct Workbook::Impl {
    // Set by the derived constructors; it serves the error messages and is passed on to the sheets
    // that are built.
    QString path;
    QStringList names;
    virtual ~Impl() = default;
    virtual Sheet load(int index) = 0;  // index from 0, checked by the caller
};

// A default Workbook has no reader behind it; this and sheetNames() then answer with empty values.
QString Workbook::path() const { return d ? d->path : QString(); }
QStringList Workbook::sheetNames() const { return d ? d->names : QStringList(); }

Sheet Workbook::sheet(int number) const {
    // Callers count sheets from 1 and the readers from 0. This check is the one that load()
    // depends on for its index; the test of d must come first.
    if (!d || number < 1 || number > d->names.size())
        throw Blad(blad::BrakArkusza, QStringLiteral("Skoroszyt %1 nie zawiera arkusza nr %2.")
                                          .arg(shown(path()))
                                          .arg(number));
    return d->load(number - 1);
}

// Compares without regard to case and takes the first match. With no reader behind the workbook it
// ends in the same error as an unknown name.
Sheet Workbook::sheet(const QString& name) const {
    if (d) {
        for (int i = 0; i < d->names.size(); ++i)
            if (d->names[i].compare(name, Qt::CaseInsensitive) == 0) return d->load(i);
    }
    throw Blad(blad::BrakArkusza,
               QStringLiteral("Skoroszyt %1 nie zawiera arkusza o nazwie '%2'.").arg(shown(path()), name));
}

// ================================================================== .xlsx

namespace {

// A zip archive held open for the workbook's lifetime.
struct Zip {
    // Null until the archive is opened, and still null after a failed opening, which is why the
    // destructor tests it.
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
        // On failure nothing has been opened, so it does no harm that the destructor does not run
        // after a throwing constructor.
        f = zip_fopen_index(z, zip_uint64_t(index), 0);
        if (!f) uszkodzony(path, QStringLiteral("nie można rozpakować części %1").arg(name));
    }
    ~XmlPart() {
        if (f) zip_fclose(f);
    }
    // The object owns the open zip entry; a copy would close the same entry a second time.
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    // Gives the next token and feeds the parser as it goes. The parser starts empty, so the first
    // call already ends in a premature end of document; refill() adds data and readNext() carries
    // on where it stopped. Once the part is at its end, the same error means that the XML is cut
    // short.
    QXmlStreamReader::TokenType next() {
        for (;;) {
            const auto t = x.readNext();
            // A document type declaration has no place in a workbook's part; the entities it
            // may declare would expand a few bytes into gigabytes of text.
            if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
                bad(QStringLiteral("deklaracja typu dokumentu (DTD)"));
            if (t == QXmlStreamReader::Characters) {
                // Counted before the token is handed out, so that the caller does not gather text
                // beyond the limit.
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
    // Adds the part and the parser's current line to the message. It is public so that the readers
    // can report bad content in the same form as bad XML.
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
        // The limit applies to the bytes really unpacked, not to a size declared in the archive.
        // It is tested before the data reaches the parser, so at most one buffer of 1 MiB goes
        // beyond it.
        total += n;
        if (total > cap) zaDuzy(path, cap);
        // The buffer was left uninitialized, so the part that zip_fread() did not fill must be cut
        // off.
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

// Looks at the local name and ignores the prefix. The null string for a missing attribute compares
// equal to an empty one, so optional attributes need no test of their own.
QString attr(const QXmlStreamReader& x, QStringView local) {
    for (const QXmlStreamAttribute& a : x.attributes())
        if (a.name() == local) return a.value().toString();
    return QString();
}

// The relationship id attribute (r:id), in whatever prefix the namespace was given.
QString relId(const QXmlStreamReader& x) {
    for (const QXmlStreamAttribute& a : x.attributes())
        if (a.name() == u"id" && !a.namespaceUri().isEmpty()) return a.value().toString();
    return QString();
}

// Excel writes characters that XML cannot hold as _xHHHH_.
QString unescapeText(const QString& s) {
    if (!s.contains(QLatin1String("_x"))) return s;
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        // Needs seven characters from i: the underscore, the x, four digits and the closing
        // underscore. For _x0009_ the result is a single tab, and i moves on by 6 so that the
        // loop's own step passes the last underscore.
        if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(s).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out.append(QChar(char16_t(code)));
                i += 6;
                continue;
            }
        }
        out.append(s[i]);
    }
    return out;
}

// One relationship, with the target already resolved to a part name inside the package.
struct Rel {
    QString type, target;
};

QString dlugaKomorka() { return QStringLiteral("komórka ma ponad %1 znaków").arg(MaxCellChars); }

class XlsxImpl : public Workbook::Impl {
public:
    // Opens the archive and reads everything except the sheets and the shared strings. The error
    // code decides the message: a file that cannot be read is told apart from one that is not a
    // zip archive.
    explicit XlsxImpl(const QString& p) {
        path = p;
        int err = 0;
        zip.z = zip_open(QFile::encodeName(p).constData(), ZIP_RDONLY, &err);
        if (!zip.z) {
            if (err == ZIP_ER_OPEN || err == ZIP_ER_READ)
                throw Blad(blad::DostepDoPliku, QStringLiteral("Nie można odczytać pliku %1.").arg(shown(p)));
            if (err == ZIP_ER_MEMORY) zaDuzy(p, MaxXmlPart);
            uszkodzony(p, QStringLiteral("nie jest poprawnym archiwum zip"));
        }
        readStructure();
    }

    // Reads the shared strings before the sheet that may point into them. Each call unpacks the
    // part again and builds a new Sheet.
    Sheet load(int index) override {
        ensureShared();
        SheetBuilder b(names[index], path);
        const zip_int64_t idx = locate(sheetParts[index]);
        if (idx < 0) uszkodzony(path, QStringLiteral("brak części %1").arg(sheetParts[index]));
        XmlPart part(zip.z, idx, sheetParts[index], MaxXmlPart, path);
        readSheet(part, b);
        return b.take();
    }

private:
    static constexpr qint64 SmallPart = 20LL * 1024 * 1024;

    zip_int64_t locate(const QString& name) const {
        return zip_name_locate(zip.z, name.toUtf8().constData(), ZIP_FL_NOCASE);
    }

    // Target of a relationship, as a part name inside the package.
    static QString resolve(const QString& baseDir, QString target) {
        // A target is relative to the folder of the part that names it, unless it starts with a
        // slash. From xl/, ../docProps/a.xml leads to docProps/a.xml; empty and single-dot steps
        // vanish.
        target = QUrl::fromPercentEncoding(target.toUtf8());
        QString full = target.startsWith(u'/') ? target.mid(1) : baseDir + target;
        QStringList out;
        for (const QString& seg : full.split(u'/')) {
            if (seg.isEmpty() || seg == u".") continue;
            if (seg == u"..") {
                if (!out.isEmpty()) out.removeLast();
                continue;
            }
            out.append(seg);
        }
        return out.join(u'/');
    }

    QHash<QString, Rel> readRels(const QString& relsName, const QString& baseDir) {
        QHash<QString, Rel> rels;
        const zip_int64_t idx = locate(relsName);
        if (idx < 0) return rels;
        XmlPart part(zip.z, idx, relsName, SmallPart, path);
        auto& x = part.xml();
        for (auto t = part.next(); t != QXmlStreamReader::EndDocument; t = part.next()) {
            if (t != QXmlStreamReader::StartElement || x.name() != u"Relationship") continue;
            if (attr(x, u"TargetMode").compare(u"External", Qt::CaseInsensitive) == 0) continue;
            // With a repeated Id the later relationship replaces the earlier one.
            rels.insert(attr(x, u"Id"), Rel{attr(x, u"Type"), resolve(baseDir, attr(x, u"Target"))});
        }
        return rels;
    }

    static QString dirOf(const QString& part) {
        const int slash = part.lastIndexOf(u'/');
        return slash < 0 ? QString() : part.left(slash + 1);
    }
    static QString relsOf(const QString& part) {
        // The relationships of a part lie in a _rels folder beside it, so xl/workbook.xml has its
        // own in xl/_rels/workbook.xml.rels.
        return dirOf(part) + QStringLiteral("_rels/") + part.mid(part.lastIndexOf(u'/') + 1) + QStringLiteral(".rels");
    }

    // Follows the package from its root to the workbook part, then to the parts it names. The
    // relationships must be read before the sheet list, where sheets are given by id alone.
    void readStructure() {
        QString wbPart;
        for (const Rel& r : readRels(QStringLiteral("_rels/.rels"), QString()))
            if (r.type.endsWith(u"/officeDocument")) wbPart = r.target;
        // A package whose root relationships are missing or name no workbook is still tried under
        // the usual name before it is refused.
        if (wbPart.isEmpty()) wbPart = QStringLiteral("xl/workbook.xml");
        const zip_int64_t wbIdx = locate(wbPart);
        if (wbIdx < 0) nieArkusz(path);

        const QHash<QString, Rel> rels = readRels(relsOf(wbPart), dirOf(wbPart));
        for (const Rel& r : rels) {
            if (r.type.endsWith(u"/sharedStrings")) sharedPart = r.target;
            else if (r.type.endsWith(u"/styles")) stylesPart = r.target;
        }

        XmlPart part(zip.z, wbIdx, wbPart, SmallPart, path);
        auto& x = part.xml();
        bool inSheets = false;
        for (auto t = part.next(); t != QXmlStreamReader::EndDocument; t = part.next()) {
            if (t == QXmlStreamReader::StartElement) {
                if (x.name() == u"workbookPr") {
                    const QString v = attr(x, u"date1904");
                    date1904 = v == u"1" || v.compare(u"true", Qt::CaseInsensitive) == 0;
                } else if (x.name() == u"sheets") {
                    inSheets = true;
                } else if (inSheets && x.name() == u"sheet") {
                    const Rel r = rels.value(relId(x));
                    // Refuses a sheet whose id leads nowhere while the message can still give its
                    // name and line.
                    if (r.target.isEmpty()) part.bad(QStringLiteral("arkusz '%1' nie ma swojej części").arg(attr(x, u"name")));
                    names.append(attr(x, u"name"));
                    sheetParts.append(r.target);
                }
            } else if (t == QXmlStreamReader::EndElement && x.name() == u"sheets") {
                inSheets = false;
            }
        }
        if (names.isEmpty()) uszkodzony(path, QStringLiteral("skoroszyt bez arkuszy"));
        readStyles();
    }

    void readStyles() {
        if (stylesPart.isEmpty()) return;
        const zip_int64_t idx = locate(stylesPart);
        if (idx < 0) return;
        XmlPart part(zip.z, idx, stylesPart, SmallPart, path);
        auto& x = part.xml();
        QHash<int, QString> codes;
        QList<int> xfIds;
        bool inCellXfs = false;
        for (auto t = part.next(); t != QXmlStreamReader::EndDocument; t = part.next()) {
            if (t == QXmlStreamReader::StartElement) {
                if (x.name() == u"numFmt") {
                    codes.insert(attr(x, u"numFmtId").toInt(), attr(x, u"formatCode"));
                } else if (x.name() == u"cellXfs") {
                    inCellXfs = true;
                } else if (inCellXfs && x.name() == u"xf") {
                    xfIds.append(attr(x, u"numFmtId").toInt());
                }
            } else if (t == QXmlStreamReader::EndElement && x.name() == u"cellXfs") {
                inCellXfs = false;
            }
        }
        // Two steps, because an xf may come before the numFmt it points to. The position in the
        // result is the style number used by cells.
        for (int id : xfIds) styleFormats.append(classifyFormat(id, codes.value(id)));
    }

    void ensureShared() {
        if (sharedRead) return;
        sharedRead = true;
        if (sharedPart.isEmpty()) return;
        const zip_int64_t idx = locate(sharedPart);
        if (idx < 0) return;
        XmlPart part(zip.z, idx, sharedPart, MaxXmlPart, path);
        auto& x = part.xml();
        bool inSi = false, inT = false;
        int phonetic = 0;
        QString cur;
        for (auto t = part.next(); t != QXmlStreamReader::EndDocument; t = part.next()) {
            if (t == QXmlStreamReader::StartElement) {
                if (x.name() == u"si") {
                    inSi = true;
                    cur.clear();
                } else if (x.name() == u"rPh") {
                    ++phonetic;
                } else if (inSi && x.name() == u"t" && phonetic == 0) {
                    inT = true;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (x.name() == u"si") {
                    // One entry per si, empty or not, because a cell holds nothing but its
                    // position in this list.
                    shared.append(unescapeText(cur));
                    inSi = false;
                } else if (x.name() == u"rPh") {
                    --phonetic;
                } else if (x.name() == u"t") {
                    inT = false;
                }
            } else if (t == QXmlStreamReader::Characters && inT) {
                cur += x.text();
                if (cur.size() > MaxCellChars) part.bad(dlugaKomorka());
            }
        }
    }

    // Splits an address into column letters and row digits. For BC7, B gives 2 and C then 2 * 26 +
    // 3 = 55, with row 7. At most three letters and seven digits are taken, so neither number can
    // overflow an int.
    static bool parseRef(QStringView ref, int& row, int& col) {
        int i = 0;
        col = 0;
        while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
            if (i >= 3) return false;
            col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
            ++i;
        }
        if (i == 0 || i == ref.size() || ref.size() - i > 7) return false;
        bool ok = false;
        row = ref.mid(i).toInt(&ok);
        return ok && ref[i].isDigit() && row >= 1 && row <= MaxRows && col >= 1 && col <= MaxColumns;
    }

    void readSheet(XmlPart& part, SheetBuilder& b) {
        auto& x = part.xml();
        int row = 0, col = 0;
        bool inData = false, inCell = false, inV = false, inIs = false, inT = false;
        int phonetic = 0;
        QString type, style, value, inlineText;
        for (auto t = part.next(); t != QXmlStreamReader::EndDocument; t = part.next()) {
            if (t == QXmlStreamReader::StartElement) {
                const auto n = x.name();
                if (n == u"sheetData") {
                    inData = true;
                } else if (!inData) {
                    // Elements before and after the cell data, such as column widths, are skipped,
                    // so a v or t there has no effect.
                    continue;
                } else if (n == u"row") {
                    const QXmlStreamAttributes a = x.attributes();
                    const QStringView r = a.value(QLatin1String("r"));
                    if (r.isEmpty()) {
                        ++row;
                    } else {
                        bool ok = false;
                        row = r.toInt(&ok);
                        if (!ok || row < 1 || row > MaxRows) part.bad(QStringLiteral("błędny numer wiersza"));
                    }
                    if (row > MaxRows) part.bad(QStringLiteral("za dużo wierszy"));
                    // The column count starts again for a new row, so that cells without an
                    // address are numbered from column 1.
                    col = 0;
                } else if (n == u"c") {
                    const QXmlStreamAttributes a = x.attributes();
                    const QStringView ref = a.value(QLatin1String("r"));
                    if (ref.isEmpty()) {
                        ++col;
                        if (row < 1) row = 1;
                        if (col > MaxColumns) part.bad(QStringLiteral("za dużo kolumn"));
                    } else if (!parseRef(ref, row, col)) {
                        part.bad(QStringLiteral("błędny adres komórki '%1'").arg(ref.left(20)));
                    }
                    inCell = true;
                    type = a.value(QLatin1String("t")).toString();
                    style = a.value(QLatin1String("s")).toString();
                    value.resize(0);  // keeps its buffer for the next cell
                    inlineText.resize(0);
                } else if (inCell && n == u"v") {
                    inV = true;
                } else if (inCell && n == u"is") {
                    inIs = true;
                } else if (inIs && n == u"rPh") {
                    ++phonetic;
                } else if (inIs && n == u"t" && phonetic == 0) {
                    inT = true;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                const auto n = x.name();
                if (n == u"sheetData") {
                    inData = false;
                } else if (n == u"v") {
                    inV = false;
                } else if (n == u"t") {
                    inT = false;
                } else if (n == u"rPh") {
                    --phonetic;
                } else if (n == u"is") {
                    inIs = false;
                } else if (n == u"c" && inCell) {
                    inCell = false;
                    // A c element with neither value nor text ends here as well. Its empty Cell
                    // makes set() store nothing.
                    b.set(row, col, makeCell(part, type, style, value, inlineText));
                }
            } else if (t == QXmlStreamReader::Characters) {
                if (inV) value += x.text();
                else if (inT) inlineText += x.text();
                if (value.size() > MaxCellChars || inlineText.size() > MaxCellChars) part.bad(dlugaKomorka());
            }
        }
    }

    // Turns the raw texts of a c element into a typed cell. An empty value gives an empty cell for
    // the numeric, Boolean, date and shared types, but stays a text cell for str and inlineStr.
    Cell makeCell(XmlPart& part, const QString& type, const QString& style, const QString& v,
                  const QString& inlineText) {
        Cell c;
        const QStringView tv = QStringView(v).trimmed();
        if (type == u"inlineStr") {
            c.type = CellType::Text;
            c.text = unescapeText(inlineText);
        } else if (type == u"s") {
            if (tv.isEmpty()) return c;
            bool ok = false;
            const qlonglong i = tv.toLongLong(&ok);
            // A number outside the list means a damaged file; the check must come before shared is
            // indexed.
            if (!ok || i < 0 || i >= shared.size()) part.bad(QStringLiteral("błędny numer tekstu wspólnego"));
            c.type = CellType::Text;
            c.text = shared[int(i)];
        } else if (type == u"str") {
            c.type = CellType::Text;
            c.text = unescapeText(v);
        } else if (type == u"b") {
            if (tv.isEmpty()) return c;
            c.type = CellType::Boolean;
            c.number = (tv == u"1" || tv.compare(u"true", Qt::CaseInsensitive) == 0) ? 1 : 0;
        } else if (type == u"e") {
            c.type = CellType::Error;
            c.text = tv.toString();
        } else if (type == u"d") {
            if (tv.isEmpty()) return c;
            QDateTime dt = QDateTime::fromString(tv.toString(), Qt::ISODateWithMs);
            // A value with a date alone is taken as midnight of that day, and the test below then
            // marks it as a date without a time.
            if (!dt.isValid()) dt = QDateTime(QDate::fromString(tv.toString(), Qt::ISODate), QTime(0, 0));
            if (!dt.isValid()) part.bad(QStringLiteral("błędna data"));
            c.type = CellType::Number;
            c.number = excelSerial(dt.date(), dt.time());
            c.format = dt.time() == QTime(0, 0) ? NumberFormat::Date : NumberFormat::DateTime;
        } else {
            if (tv.isEmpty()) return c;
            bool ok = false;
            const double d = tv.toDouble(&ok);
            if (!ok || !std::isfinite(d)) part.bad(QStringLiteral("błędna liczba"));
            c.type = CellType::Number;
            c.number = d;
            const int s = style.toInt();  // none: the first cell format
            // A style number outside the table leaves the cell with its default format instead of
            // refusing the file.
            if (s >= 0 && s < styleFormats.size()) c.format = styleFormats[s];
            c.number = serial1900(c.number, c.format, date1904);
        }
        return c;
    }

    Zip zip;
    QStringList sheetParts;
    QString sharedPart, stylesPart;
    QStringList shared;
    bool sharedRead = false;
    // Indexed by a cell's style number. It stays empty when the workbook has no style part.
    QList<NumberFormat> styleFormats;
    bool date1904 = false;
};

// ================================================================== .xls

// The Compound File container: a little file system of sectors chained by a table.
class Cfb {
public:
    // Checks the header, then builds the sector table and the directory; stream() needs both. It
    // keeps a reference to the bytes and no copy, so the caller must keep them alive and unchanged
    // while streams are read.
    Cfb(const QByteArray& bytes, const QString& path) : f(bytes), path(path) {
        // The header is 512 bytes, and the reads by fixed offset below have no check of their own,
        // so this test must come first.
        if (f.size() < 512) bad();
        if (u16(0x1C) != 0xFFFE) bad();
        const int shift = u16(0x1E);
        // The sector size is stored as a power of two: 9 means 512 bytes and 12 means 4096.
        if (shift != 9 && shift != 12) bad();
        ss = 1 << shift;
        // A shift of 6 means small sectors of 64 bytes, the size that miniSector() takes for
        // granted.
        if (u16(0x20) != 6) bad();
        if (f.size() < ss) bad();
        // Rounds up, so a cut last sector still counts. A file of 2,000 bytes with 512-byte
        // sectors gives (2000 - 512 + 511) / 512 = 3.
        sectors = quint32((f.size() - ss + ss - 1) / ss);  // after the header sector

        // The sector table, gathered from the header's list and its continuation sectors.
        const quint32 fatCount = u32(0x2C);
        // The table cannot have more sectors than the file. Refusing a larger count here also
        // bounds the memory reserved further down.
        if (fatCount > sectors) bad();
        QList<quint32> fatSectors;
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i) fatSectors.append(u32(0x4C + 4 * i));
        quint32 difat = u32(0x44);
        quint32 guard = 0;
        // The header has room for 109 table sectors, and the others are listed in a chain of
        // sectors. With 512 bytes each of these holds 127 numbers, and its last four bytes lead to
        // the next. The guard ends a chain that runs in a circle.
        while (quint32(fatSectors.size()) < fatCount && difat < MaxRegular) {
            if (++guard > sectors) bad();
            const QByteArray s = sector(difat);
            for (int i = 0; i < ss / 4 - 1 && quint32(fatSectors.size()) < fatCount; ++i)
                fatSectors.append(qFromLittleEndian<quint32>(s.constData() + 4 * i));
            difat = qFromLittleEndian<quint32>(s.constData() + ss - 4);
        }
        if (quint32(fatSectors.size()) < fatCount) bad();
        fat.reserve(qsizetype(fatCount) * (ss / 4));
        // Joins the table sectors into one list in which fat[n] is the number of the sector that
        // follows sector n.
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

    // Lists the directory in file order, unused entries included, because stream() expects the
    // root at position 0.
    QList<Entry> entries() const {
        QList<Entry> out;
        for (int off = 0; off + 128 <= dir.size(); off += 128) {
            const uchar* e = reinterpret_cast<const uchar*>(dir.constData()) + off;
            Entry en;
            // The length is in bytes and includes the closing zero, so Book has 10 bytes and (10 -
            // 2) / 2 = 4 characters. An impossible length leaves the name empty, and nothing is
            // then found under it.
            const int nameBytes = qFromLittleEndian<quint16>(e + 0x40);
            if (nameBytes >= 2 && nameBytes <= 64 && nameBytes % 2 == 0)
                en.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(e), (nameBytes - 2) / 2);
            en.type = e[0x42];
            en.start = qFromLittleEndian<quint32>(e + 0x74);
            en.size = qFromLittleEndian<quint32>(e + 0x78);
            // The upper half of the size is used just with 4096-byte sectors; in files with
            // 512-byte sectors it may hold leftovers.
            if (ss == 4096) en.size |= quint64(qFromLittleEndian<quint32>(e + 0x7C)) << 32;
            out.append(en);
        }
        return out;
    }

    QByteArray stream(const Entry& e) {
        // Tested first, so that the casts to qint64 below and the memory for the stream stay
        // within bounds.
        if (e.size > quint64(MaxXlsFile)) zaDuzy(path, MaxXlsFile);
        if (e.size < miniCutoff) {
            // Small streams live in the mini stream, itself a stream of the root entry.
            const QList<Entry> all = entries();
            // Type 5 marks the root entry, whose own stream holds the small sectors.
            if (all.isEmpty() || all[0].type != 5) bad();
            // The mini stream and its table are read on the first request for a small stream and
            // kept for the next ones.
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
    // Numbers from here up are markers, such as the end of a chain or a free sector, and do not
    // name a sector.
    static constexpr quint32 MaxRegular = 0xFFFFFFFA;
    static constexpr quint32 EndOfChain = 0xFFFFFFFE;

    [[noreturn]] void bad() const { uszkodzony(path, QStringLiteral("błędna struktura pliku")); }

    quint16 u16(int off) const { return qFromLittleEndian<quint16>(f.constData() + off); }
    quint32 u32(int off) const { return qFromLittleEndian<quint32>(f.constData() + off); }

    QByteArray sector(quint32 s) const {
        if (s >= sectors) bad();
        // The header takes the place of the first sector, hence s + 1: with 512-byte sectors,
        // sector 0 starts at byte 512.
        QByteArray b = f.mid(qsizetype(s + 1) * ss, ss);
        if (b.size() < ss) b.append(QByteArray(ss - b.size(), '\0'));  // a short last sector
        return b;
    }
    QByteArray miniSector(quint32 s) const {
        const qsizetype off = qsizetype(s) * 64;
        // Unlike sector(), this does not pad: a small sector that reaches beyond the mini stream
        // is damage.
        if (off + 64 > miniStream.size()) bad();
        return miniStream.mid(off, 64);
    }

    // The chain of sectors from `start` through `table`; `size` < 0 reads to the end of
    // the chain. A chain that leaves the table, loops or ends early is damage.
    template <typename Read>
    QByteArray chain(const QList<quint32>& table, quint32 start, qint64 size, Read read) const {
        QByteArray out;
        // One mark for each entry of the table. Meeting a marked sector again means that the chain
        // loops, which would otherwise go on without end.
        std::vector<bool> seen(size_t(table.size()), false);
        quint32 s = start;
        // With a known size the walk stops once there are enough bytes, so a size of 0 reads
        // nothing and the start is not even looked at.
        while (s != EndOfChain && (size < 0 || out.size() < size)) {
            if (s >= quint32(table.size()) || seen[s]) bad();
            seen[s] = true;
            out += read(s);
            s = table[qsizetype(s)];
        }
        if (size >= 0) {
            if (out.size() < size) bad();
            // Sectors are read whole: a stream of 5,000 bytes takes ten sectors of 512, which is
            // 5,120 bytes, and the last 120 are cut off.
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

// Bounds-checked reading of one BIFF record's payload.
struct Payload {
    // Points into the stream held by XlsImpl and owns nothing, so it is valid just as long as that
    // stream is not changed.
    const uchar* p = nullptr;
    int n = 0;
    const QString* path = nullptr;
    // The number readers below call this first, so a record shorter than its type demands ends in
    // an error and not in a read beyond it. Code that uses p directly must call it itself.
    void need(int off, int k) const {
        if (off < 0 || k < 0 || off + k > n) uszkodzony(*path, QStringLiteral("niepełny rekord arkusza"));
    }
    quint8 u8(int off) const { need(off, 1); return p[off]; }
    quint16 u16(int off) const { need(off, 2); return qFromLittleEndian<quint16>(p + off); }
    quint32 u32(int off) const { need(off, 4); return qFromLittleEndian<quint32>(p + off); }
    double f64(int off) const {
        need(off, 8);
        // The bytes are first put into an integer in the right order, then copied into the double;
        // the address inside the stream need not be aligned for either.
        const quint64 bits = qFromLittleEndian<quint64>(p + off);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
};

// A string that may run on from a record into its CONTINUE records: at each such break
// the characters go on after a fresh flag byte telling their width.
class Segments {
public:
    Segments(QList<Payload> segs, const QString& path) : segs(std::move(segs)), path(path) {}
    // Besides answering, this moves on to the next piece when the current one is used up, passing
    // over empty ones. It must therefore be asked before segs[i] is read.
    bool atEnd() {
        while (i < segs.size() && pos >= segs[i].n) {
            ++i;
            pos = 0;
        }
        return i >= segs.size();
    }
    quint8 byte() {
        if (atEnd()) bad();
        return segs[i].p[pos++];
    }
    quint16 u16() { const quint16 lo = byte(); return quint16(lo | (byte() << 8)); }
    quint32 u32() { const quint32 lo = u16(); return lo | (quint32(u16()) << 16); }
    void skip(quint32 k) {
        while (k > 0) {
            if (atEnd()) bad();
            // Takes no more than the rest of the current piece, so a skipped block may run over
            // several records. Unlike text, such a block has no flag byte at a break.
            const int take = int(qMin<quint32>(k, quint32(segs[i].n - pos)));
            pos += take;
            k -= quint32(take);
        }
    }
    // The width may change at a break: of five characters, three may stand as single bytes in one
    // record and two as pairs in the next. Both callers read a byte just before, so i names an
    // existing piece on entry.
    QString chars(int count, bool wide) {
        QString s;
        s.reserve(count);
        while (s.size() < count) {
            if (pos >= segs[i].n) {
                if (atEnd()) bad();
                wide = (byte() & 1) != 0;  // a continuation starts with its own flag byte
                continue;
            }
            if (wide) {
                // A two-byte character is not split between records, so a single byte left over is
                // damage.
                if (pos + 2 > segs[i].n) bad();
                s.append(QChar(char16_t(segs[i].p[pos] | (segs[i].p[pos + 1] << 8))));
                pos += 2;
            } else {
                s.append(QChar(char16_t(segs[i].p[pos])));
                pos += 1;
            }
        }
        return s;
    }
    // An XLUnicodeRichExtendedString (the strings of the shared string table) or, with
    // rich = false, an XLUnicodeString.
    QString unicodeString() {
        // The counts of formatting runs and of extra data come before the text, but the data
        // itself comes after it. Both must be skipped, four bytes per run, or the next string of
        // the table would be read from the wrong place.
        const int cch = u16();
        const quint8 flags = byte();
        quint32 runs = 0, ext = 0;
        if (flags & 0x08) runs = u16();
        if (flags & 0x04) ext = u32();
        QString s = chars(cch, flags & 1);
        skip(runs * 4);
        skip(ext);
        return s;
    }

private:
    [[noreturn]] void bad() const { uszkodzony(path, QStringLiteral("niepełny tekst w arkuszu")); }
    QList<Payload> segs;
    const QString& path;
    int i = 0;
    int pos = 0;
};

class XlsImpl : public Workbook::Impl {
public:
    // Takes the workbook's stream out of the container and reads its global part. The parameter is
    // a copy of its own, because Cfb refers to it until the stream has been taken out.
    XlsImpl(const QString& p, QByteArray file) {
        path = p;
        Cfb cfb(file, p);
        const QList<Cfb::Entry> all = cfb.entries();
        const Cfb::Entry* wb = nullptr;
        // The outer loop runs over the names, so Workbook wins over Book when a file holds both,
        // whatever their order in the directory. Type 2 marks a stream.
        for (const char* name : {"Workbook", "Book"}) {
            for (const Cfb::Entry& e : all)
                if (e.type == 2 && e.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                    wb = &e;
                    break;
                }
            if (wb) break;
        }
        if (!wb) {
            for (const Cfb::Entry& e : all)
                if (e.name == u"EncryptedPackage") zHaslem(p);  // an .xlsx saved with a password
            nieArkusz(p);
        }
        stream = cfb.stream(*wb);
        // The stream has its own bytes by now, so the file's are given back before the records are
        // read. Doing it earlier would take them away under cfb.
        file.clear();
        readGlobals();
    }

    // Reads the sheet again from the stream on each call; strings and formats come from
    // readGlobals() and are not changed here.
    Sheet load(int index) override {
        SheetBuilder b(names[index], path);
        readSheet(sheetOffsets[index], b);
        return b.take();
    }

private:
    enum : quint16 {
        // The end-of-file type carries an underscore because EOF is a macro of the C library.
        BOF = 0x0809, EOF_ = 0x000A, FILEPASS = 0x002F, CODEPAGE = 0x0042, DATEMODE = 0x0022,
        FORMAT = 0x041E, XF = 0x00E0, BOUNDSHEET = 0x0085, SST = 0x00FC, CONTINUE = 0x003C,
        NUMBER = 0x0203, RK = 0x027E, MULRK = 0x00BD, LABELSST = 0x00FD, LABEL = 0x0204,
        RSTRING = 0x00D6, BOOLERR = 0x0205, FORMULA = 0x0006, STRING = 0x0207
    };

    struct Rec {
        quint16 type = 0;
        Payload data;
        int next = 0;  // offset of the following record
    };

    // The record at `off`, or type 0 at the end of the stream.
    Rec record(int off) const {
        Rec r;
        r.data.path = &path;
        // Fewer than four bytes cannot hold a record's type and length. The result then has type
        // 0, no data and next at the end of the stream, which both reading loops take as the end.
        if (off + 4 > stream.size()) {
            r.next = int(stream.size());
            return r;
        }
        const uchar* p = reinterpret_cast<const uchar*>(stream.constData()) + off;
        r.type = qFromLittleEndian<quint16>(p);
        const int len = qFromLittleEndian<quint16>(p + 2);
        // Checked here once, so a payload never reaches beyond the stream and need() has just the
        // record's own length to guard.
        if (off + 4 + len > stream.size()) uszkodzony(path, QStringLiteral("niepełny rekord arkusza"));
        r.data.p = p + 4;
        r.data.n = len;
        r.next = off + 4 + len;
        return r;
    }

    // A record's payload with the CONTINUE records that follow it.
    QList<Payload> withContinues(const Rec& r, int& next) const {
        QList<Payload> segs{r.data};
        // On return next is the offset after the last CONTINUE record. The caller must go on from
        // there, or it would meet the continuations again as records of their own.
        next = r.next;
        for (Rec c = record(next); c.type == CONTINUE; c = record(next)) {
            segs.append(c.data);
            next = c.next;
        }
        return segs;
    }

    // 8-bit text of BIFF5 files, in the workbook's code page.
    QString codepageText(const uchar* p, int n) const {
        const QByteArray raw(reinterpret_cast<const char*>(p), n);
        QByteArray cs;
        // The number mostly forms the converter's name, so 1250 gives CP1250. The cases above the
        // default are numbers that have no such name or mean a different one.
        switch (codepage) {
        case 367: return QString::fromLatin1(raw);
        case 10000: case 0x8000: cs = "MACINTOSH"; break;
        case 0x8001: cs = "CP1252"; break;
        default: cs = "CP" + QByteArray::number(codepage); break;
        }
        iconv_t cd = iconv_open("UTF-16LE", cs.constData());
        // A page that iconv does not know, and below it a text that does not convert, are read as
        // Latin-1: odd letters are preferred to refusing the workbook.
        if (cd == iconv_t(-1)) return QString::fromLatin1(raw);
        // Four bytes of output for each input byte leave room even when a byte becomes a surrogate
        // pair.
        QByteArray out(n * 4 + 4, '\0');
        char* in = const_cast<char*>(raw.constData());
        size_t inLeft = size_t(n);
        char* o = out.data();
        size_t outLeft = size_t(out.size());
        const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
        iconv_close(cd);
        if (rc == size_t(-1)) return QString::fromLatin1(raw);
        // The length comes from what iconv left unused, two bytes to a character; the rest of the
        // buffer is zeros.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.constData()),
                                  qsizetype((out.size() - outLeft) / 2));
    }

    // A string stored inside one record at `off`, its length `lenBytes` (1 or 2) wide.
    QString recordString(const Payload& d, int off, int lenBytes) const {
        // BIFF5 has just the length and then bytes in the code page. BIFF8 puts a flag byte in
        // between, whose lowest bit tells whether a character takes one byte or two.
        const int cch = lenBytes == 1 ? d.u8(off) : d.u16(off);
        off += lenBytes;
        if (biff5) {
            d.need(off, cch);
            return codepageText(d.p + off, cch);
        }
        const quint8 flags = d.u8(off++);
        if (flags & 0x08) off += 2;  // formatting runs follow the text
        if (flags & 0x04) off += 4;  // so does the phonetic block
        const bool wide = flags & 1;
        // The whole text is checked at once, since the loop below reads through the bare pointer.
        d.need(off, cch * (wide ? 2 : 1));
        QString s;
        s.reserve(cch);
        for (int i = 0; i < cch; ++i)
            s.append(QChar(wide ? char16_t(d.p[off + 2 * i] | (d.p[off + 2 * i + 1] << 8)) : char16_t(d.p[off + i])));
        return s;
    }

    // Reads the records that hold for the whole workbook: its version, code page, formats, strings
    // and the list of sheets. Sheets are not read here; just their offsets are noted.
    void readGlobals() {
        Rec r = record(0);
        if (r.type != BOF) nieArkusz(path);
        // The first word is the version, 0x0500 for BIFF5 and 0x0600 for BIFF8, and the second the
        // kind of part, where 5 means the workbook globals. The version decides how the strings
        // below are laid out.
        const quint16 vers = r.data.u16(0);
        if (vers == 0x0500) biff5 = true;
        else if (vers != 0x0600) nieArkusz(path);
        if (r.data.u16(2) != 0x0005) uszkodzony(path, QStringLiteral("brak części ogólnej skoroszytu"));
        int off = r.next;
        for (;;) {
            r = record(off);
            off = r.next;
            // A record of type 0 ends the loop just when it is empty and at the end of the stream,
            // so a stray one in the middle is passed over.
            if (r.type == EOF_ || (r.type == 0 && r.data.n == 0 && off >= stream.size())) break;
            const Payload& d = r.data;
            switch (r.type) {
            // zHaslem() does not return, so this case does not run on into the next one.
            case FILEPASS: zHaslem(path);
            // BIFF5 texts are decoded as they are met, so the page applies to the names and format
            // codes that follow it.
            case CODEPAGE: codepage = d.u16(0); break;
            case DATEMODE: date1904 = d.u16(0) == 1; break;
            case FORMAT: formatCodes.insert(d.u16(0), recordString(d, 2, biff5 ? 1 : 2)); break;
            // A cell refers to an XF by its position, so each of them is appended, whatever its
            // kind.
            case XF: xfFormat.append(d.u16(2)); break;
            case BOUNDSHEET: {
                const quint32 at = d.u32(0);
                const int kind = d.u8(5);
                const QString name = recordString(d, 6, 1);
                if (kind == 6) break;  // a Visual Basic module, not a sheet
                // The offset is checked against the stream before it is narrowed to an int. That a
                // sheet really begins there is checked by readSheet().
                if (at >= quint32(stream.size())) uszkodzony(path, QStringLiteral("błędne położenie arkusza"));
                names.append(name);
                sheetOffsets.append(int(at));
                break;
            }
            case SST: {
                if (biff5) break;
                // Passing off as the second argument moves the main loop beyond the CONTINUE
                // records that belong to the table.
                Segments s(withContinues(r, off), path);
                s.u32();  // total uses
                const quint32 unique = s.u32();
                // Ends with the data even if the declared count is higher, and reserves nothing
                // for that count, so a wrong number costs no memory.
                for (quint32 i = 0; i < unique && !s.atEnd(); ++i) sst.append(s.unicodeString());
                break;
            }
            default: break;
            }
        }
        // Done after the loop, so that an XF may come before the FORMAT it points to.
        for (quint16 f : xfFormat) formats.append(classifyFormat(f, formatCodes.value(f)));
        if (names.isEmpty()) uszkodzony(path, QStringLiteral("skoroszyt bez arkuszy"));
    }

    // An XF number outside the table is read as the general format instead of as damage.
    NumberFormat formatOf(quint16 xf) const { return xf < formats.size() ? formats[xf] : NumberFormat::General; }

    Cell number(double v, quint16 xf) const {
        Cell c;
        c.type = CellType::Number;
        c.number = v;
        c.format = formatOf(xf);
        // Comes after the format is set, because serial1900() moves the value just for a date.
        c.number = serial1900(c.number, c.format, date1904);
        return c;
    }

    // Unpacks a number squeezed into 32 bits. Bit 1 marks a whole number in the upper 30 bits,
    // whose sign the shift keeps; otherwise those bits are the top of a double. Bit 0 asks for a
    // division by 100: 49383 is 12345 * 4 + 3 and gives 123.45.
    static double rkValue(quint32 rk) {
        double v;
        if (rk & 2) {
            v = double(qint32(rk) >> 2);
        } else {
            const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
            std::memcpy(&v, &bits, 8);
        }
        return (rk & 1) ? v / 100.0 : v;
    }

    static QString errorCode(quint8 e) {
        switch (e) {
        case 0x00: return QStringLiteral("#NULL!");
        case 0x07: return QStringLiteral("#DIV/0!");
        case 0x0F: return QStringLiteral("#VALUE!");
        case 0x17: return QStringLiteral("#REF!");
        case 0x1D: return QStringLiteral("#NAME?");
        case 0x24: return QStringLiteral("#NUM!");
        case 0x2A: return QStringLiteral("#N/A");
        default: return QStringLiteral("#ERR");
        }
    }

    // Reads one sheet from its BOF to the matching EOF, or to the end of the stream if that comes
    // first. Rows and columns are stored from 0, so 1 is added to each.
    void readSheet(int off, SheetBuilder& b) const {
        Rec r = record(off);
        if (r.type != BOF) uszkodzony(path, QStringLiteral("błędne położenie arkusza"));
        off = r.next;
        int depth = 1;  // charts embedded in a sheet bring their own BOF ... EOF
        int pendingRow = -1, pendingCol = -1;  // a formula whose text result follows
        while (depth > 0) {
            r = record(off);
            if (r.type == 0 && r.data.n == 0 && r.next >= stream.size()) break;
            // Set before the record is handled, because the STRING case may move it further,
            // beyond continuations.
            off = r.next;
            const Payload& d = r.data;
            if (r.type == BOF) {
                ++depth;
                continue;
            }
            if (r.type == EOF_) {
                --depth;
                continue;
            }
            // Cells inside an embedded part belong to a chart's data and must not overwrite those
            // of the sheet.
            if (depth > 1) continue;
            switch (r.type) {
            // Cell records share a beginning: the row at 0, the column at 2 and the XF number at
            // 4, with the content from 6.
            case NUMBER: b.set(d.u16(0) + 1, d.u16(2) + 1, number(d.f64(6), d.u16(4))); break;
            case RK: b.set(d.u16(0) + 1, d.u16(2) + 1, number(rkValue(d.u32(6)), d.u16(4))); break;
            case MULRK: {
                const int rw = d.u16(0), first = d.u16(2);
                // One row of packed numbers: four bytes for the row and first column, six for each
                // cell (XF, then the value), and two for the last column. A payload of 24 bytes
                // thus holds (24 - 6) / 6 = 3 cells.
                const int count = (d.n - 6) / 6;
                for (int i = 0; i < count; ++i)
                    b.set(rw + 1, first + i + 1, number(rkValue(d.u32(4 + 6 * i + 2)), d.u16(4 + 6 * i)));
                break;
            }
            case LABELSST: {
                const quint32 i = d.u32(6);
                if (i >= quint32(sst.size())) uszkodzony(path, QStringLiteral("błędny numer tekstu wspólnego"));
                Cell c;
                c.type = CellType::Text;
                c.text = sst[qsizetype(i)];
                b.set(d.u16(0) + 1, d.u16(2) + 1, c);
                break;
            }
            case LABEL:
            case RSTRING: {
                Cell c;
                c.type = CellType::Text;
                c.text = recordString(d, 6, 2);
                b.set(d.u16(0) + 1, d.u16(2) + 1, c);
                break;
            }
            case BOOLERR: {
                Cell c;
                // The byte at 7 tells whether the one at 6 is an error code or a truth value.
                if (d.u8(7)) {
                    c.type = CellType::Error;
                    c.text = errorCode(d.u8(6));
                } else {
                    c.type = CellType::Boolean;
                    c.number = d.u8(6) ? 1 : 0;
                }
                b.set(d.u16(0) + 1, d.u16(2) + 1, c);
                break;
            }
            case FORMULA: {
                const int rw = d.u16(0) + 1, cl = d.u16(2) + 1;
                // Forgets an earlier formula that still waited for its text, so that a later
                // STRING record cannot land in the wrong cell.
                pendingRow = -1;
                Cell c;
                // The result takes bytes 6 to 13. 0xFFFF in the last two cannot be part of an
                // ordinary number and marks a result of another kind, named by the byte at 6.
                if (d.u16(12) != 0xFFFF) {
                    c = number(d.f64(6), d.u16(4));
                } else {
                    switch (d.u8(6)) {
                    case 0:  // the text follows in a STRING record
                        pendingRow = rw;
                        pendingCol = cl;
                        c.type = CellType::Text;
                        break;
                    case 1:
                        c.type = CellType::Boolean;
                        c.number = d.u8(8) ? 1 : 0;
                        break;
                    case 2:
                        c.type = CellType::Error;
                        c.text = errorCode(d.u8(8));
                        break;
                    default: c.type = CellType::Text; break;  // an empty string
                    }
                }
                // A formula with a text result is stored at once with no text, so the cell exists
                // even if no STRING record follows.
                b.set(rw, cl, c);
                break;
            }
            case STRING: {
                // A STRING with no waiting formula is ignored, since it carries no address of its
                // own.
                if (pendingRow < 0) break;
                Cell c;
                c.type = CellType::Text;
                if (biff5) {
                    c.text = recordString(d, 0, 2);
                } else {
                    // A long result may run on into CONTINUE records, hence Segments and not
                    // recordString(). Afterwards off is moved beyond them.
                    int next = off;
                    Segments s(withContinues(r, next), path);
                    const int cch = s.u16();
                    const quint8 flags = s.byte();
                    c.text = s.chars(cch, flags & 1);
                    off = next;
                }
                b.set(pendingRow, pendingCol, c);
                pendingRow = -1;
                break;
            }
            default: break;
            }
        }
    }

    // The whole workbook stream, kept because sheets are read on request and the payloads point
    // into it.
    QByteArray stream;
    bool biff5 = false;
    // Used for BIFF5 texts until a CODEPAGE record names another page.
    int codepage = 1252;
    bool date1904 = false;
    QHash<quint16, QString> formatCodes;
    // Format numbers in XF order. The list below holds the same positions, reduced to a kind by
    // classifyFormat().
    QList<quint16> xfFormat;
    QList<NumberFormat> formats;
    // Offset of each sheet's BOF in the stream, at the same position as its name in names.
    QList<int> sheetOffsets;
    QStringList sst;
};

}  // namespace

// ================================================================== opening

namespace {

// The program's own sheets: tab-separated text in Windows-1250 written under a name with
// no extension or with ".xls" (the plan sheets, the summaries' lists). One sheet; every
// field a text cell, the file's lines its rows.
struct TekstImpl : Workbook::Impl {
    // The undecoded bytes of the file; they are decoded and split again on each load.
    QByteArray dane;
    TekstImpl(const QString& p, QByteArray d) : dane(std::move(d)) {
        path = p;
        // Just the last extension is dropped, so plan.a.xls gives a sheet named plan.a.
        names << QFileInfo(p).completeBaseName();
    }
    Sheet load(int) override {
        SheetBuilder b(names.first(), path);
        const QStringList linie = cp1250::splitLines(cp1250::decode(dane));
        if (linie.size() > MaxRows) zaDuzy(path, MaxRows);
        for (int r = 0; r < linie.size(); ++r) {
            const QStringList pola = linie[r].split(u'\t');
            // Fields beyond the last allowed column are left out. Empty fields make no cell but
            // still count as columns: a, tab, tab, b puts b in column 3.
            for (int c = 0; c < pola.size() && c < MaxColumns; ++c) {
                if (pola[c].size() > MaxCellChars)
                    uszkodzony(path, QStringLiteral("wiersz %1: pole ma ponad %2 znaków").arg(r + 1).arg(MaxCellChars));
                if (!pola[c].isEmpty())
                    b.set(r + 1, c + 1, Cell{CellType::Text, NumberFormat::General, 0, unsafeCell(pola[c])});
            }
        }
        return b.take();
    }
};

// A tab sheet, not a binary file nor other text: no NUL byte where a sheet's text would
// be, and a tab in its first line (the header of every such sheet ends in one).
bool tekstowy(const QByteArray& poczatek) {
    if (poczatek.contains('\0')) return false;
    qsizetype koniec = poczatek.indexOf('\n');
    // The first line ends at whichever comes first, a carriage return or a line feed, so all
    // common line endings work. With neither, the whole piece is taken as the line.
    if (const qsizetype cr = poczatek.indexOf('\r'); cr >= 0 && (koniec < 0 || cr < koniec)) koniec = cr;
    return poczatek.left(koniec < 0 ? poczatek.size() : koniec).contains('\t');
}

}  // namespace

// Checks run from the cheapest to the dearest: existence, extension, kind of file, then content.
// The first bytes are peeked and not read, so readAll() still starts at the beginning of the file.
Workbook Workbook::open(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists())
        throw Blad(blad::BrakPliku, QStringLiteral("Nie znaleziono pliku %1.").arg(shown(path)));
    const QString ext = fi.suffix().toLower();
    // The extension narrows what is accepted, but does not choose the reader. A name without one
    // passes, because the program's own sheets may have none.
    if (ext != u"xls" && ext != u"xlsx" && ext != u"xlsm" && !ext.isEmpty()) nieArkusz(path);
    // Only a regular file is opened: opening a named pipe waits for a writer, and a device
    // gives bytes without end.
    if (!fi.isFile())
        throw Blad(blad::DostepDoPliku,
                   fi.isDir() ? QStringLiteral("Nie można odczytać pliku %1.").arg(shown(path))
                              : QStringLiteral("Nie można odczytać pliku %1: nie jest zwykłym plikiem.").arg(shown(path)));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Blad(blad::DostepDoPliku, QStringLiteral("Nie można odczytać pliku %1.").arg(shown(path)));

    // The content, not the name, tells the kind: a workbook saved under the other
    // extension still opens.
    const QByteArray head = f.peek(8);
    Workbook w;
    // The first mark begins a zip archive with entries, the second an empty one, which the reader
    // then refuses for want of a workbook part. The file is closed first because the zip library
    // opens it again by its path.
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06")) {
        f.close();
        w.d = std::make_shared<XlsxImpl>(path);
    } else if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        // The size is checked before the file is read whole into memory.
        if (f.size() > MaxXlsFile) zaDuzy(path, MaxXlsFile);
        QByteArray all = f.readAll();
        // A short read is reported as an access error, so that a half-read file is not taken for a
        // damaged workbook.
        if (all.size() != f.size())
            throw Blad(blad::DostepDoPliku, QStringLiteral("Nie można odczytać pliku %1.").arg(shown(path)));
        f.close();
        w.d = std::make_shared<XlsImpl>(path, std::move(all));
    } else if (head.size() >= 4 && uchar(head[0]) == 0x09 &&
               (head[1] == 0x00 || head[1] == 0x02 || head[1] == 0x04 || head[1] == 0x08)) {
        // The BOF record of a bare BIFF2, 3 or 4 file, from before the Compound File.
        zlyFormat(QStringLiteral("Skoroszyt %1 jest zapisany w formacie starszym niż Excel 5.0, "
                                 "którego nie można wczytać.")
                      .arg(shown(path)));
    } else if ((ext == u"xls" || ext.isEmpty()) && tekstowy(f.peek(4096))) {
        // Text takes many times its size once split into cells: the bound of the text files.
        if (f.size() > cp1250::MaxFileSize) zaDuzy(path, cp1250::MaxFileSize);
        // The bytes are moved into the reader; decoding waits until the sheet is asked for.
        QByteArray all = f.readAll();
        if (all.size() != f.size())
            throw Blad(blad::DostepDoPliku, QStringLiteral("Nie można odczytać pliku %1.").arg(shown(path)));
        w.d = std::make_shared<TekstImpl>(path, std::move(all));
    } else {
        nieArkusz(path);
    }
    return w;
}

}  // namespace tavrel::spreadsheet
