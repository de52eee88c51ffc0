// The workbook's cells and sheets, and the dates, numbers and format codes of spreadsheets.
#include "platform/sheets/spreadsheet.h"
#include "platform/dateformat.h"

#include <QRegularExpression>
#include <cmath>

namespace tavrel::spreadsheet {

namespace {

// The row fills the high 32 bits and the column the low 32, so no two cells share a key: row 1,
// column 2 gives 0x100000002. The casts to quint32 keep a negative column from spreading its sign
// bits over the row.
quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

// Letters are digits 1 to 26 with no zero, hence the col - 1 in both steps: 28 gives B, then 1
// gives A, so "AB"; 26 gives Z and stops.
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
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return QDate();
    const qint64 day = qint64(std::floor(serial));
    if (day == 60) return QDate();  // 29.02.1900, which the 1900 system counts
    // Day 60 does not exist, so the base moves back a day after it: 59 is 28.02.1900 and 61 is
    // 01.03.1900.
    const QDate base = day < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return base.addDays(day);
}

QDateTime excelDateTime(double serial) {
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return QDateTime();
    qint64 day = qint64(std::floor(serial));
    qint64 secs = std::llround((serial - double(day)) * 86400.0);
    // Rounding to whole seconds can reach midnight: 1.999999 gives 86400 seconds, which become day
    // 2 at 0:00. Without the carry addSecs would wrap to 0:00 of day 1.
    if (secs >= 86400) {
        ++day;
        secs -= 86400;
    }
    // Tested after the carry, since 59.999999 also ends up on day 60; the year test below likewise
    // catches a carry past 31.12.9999.
    if (day == 60) return QDateTime();
    const QDate base = day < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QDate d = base.addDays(day);
    if (!d.isValid() || d.year() > 9999) return QDateTime();
    return QDateTime(d, QTime(0, 0).addSecs(int(secs)));
}

double excelSerial(const QDate& d, const QTime& t) {
    qint64 days = QDate(1899, 12, 30).daysTo(d);
    // The inverse of excelDate's two bases: 28.02.1900 counts 60 from the later base, so it is
    // counted again and gives 59. No date comes out as 60.
    if (days < 61) days = QDate(1899, 12, 31).daysTo(d);
    return double(days) + (t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0);
}

QString numberText(double v) {
    if (!std::isfinite(v)) return QString::number(v);
    if (v == 0) return QStringLiteral("0");
    if (std::fabs(v) < 1e15 && v == std::floor(v)) return QString::number(qint64(v));
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0,3".
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

namespace {
bool formulaStart(QChar c) { return c == u'=' || c == u'+' || c == u'-' || c == u'@'; }
}  // namespace

// Puts an apostrophe before text that a spreadsheet would take for a formula: "=A1" becomes
// "'=A1", while signed numbers such as "-12,5" stay as they are. unsafeCell takes the apostrophe
// off.
QString safeCell(const QString& value) {
    static const QRegularExpression liczba(QStringLiteral("^[+-]?\\d+([.,]\\d+)?([eE][+-]?\\d+)?$"));
    if (value.isEmpty() || !formulaStart(value[0]) || liczba.match(value).hasMatch()) return value;
    return u'\'' + value;
}

QString unsafeCell(const QString& cell) {
    return cell.size() > 1 && cell[0] == u'\'' && formulaStart(cell[1]) ? cell.mid(1) : cell;
}

NumberFormat classifyFormat(int id, const QString& code) {
    // A built-in id settles the kind by itself; the code is read only for the other ids.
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
    const QString c = code.toLower();
    for (int i = 0; i < c.size(); ++i) {
        const QChar ch = c[i];
        if (ch == u';') break;
        if (ch == u'"') {
            const int end = c.indexOf(u'"', i + 1);
            if (end < 0) break;
            i = end;
            continue;
        }
        if (ch == u'\\' || ch == u'_' || ch == u'*') {
            ++i;
            continue;
        }
        if (ch == u'[') {
            const int end = c.indexOf(u']', i + 1);
            if (end < 0) break;
            const QString inner = c.mid(i + 1, end - i - 1);
            // Only a run of one letter is elapsed time. The rest is skipped whole, or the "e" and
            // "d" of "[red]" would count as a date.
            if (!inner.isEmpty() && (inner.count(u'h') == inner.size() || inner.count(u'm') == inner.size() ||
                                     inner.count(u's') == inner.size()))
                time = true;
            i = end;
            continue;
        }
        // Skipped as a word, as its "g" and "e" would otherwise mark a date.
        if (c.mid(i, 7) == u"general") {
            i += 6;
            continue;
        }
        if (ch == u'e' && i + 1 < c.size() && (c[i + 1] == u'+' || c[i + 1] == u'-')) {
            ++i;  // scientific notation
            continue;
        }
        // An "m" is only noted here, because whether it means months or minutes depends on letters
        // that may come later: "mm:ss" ends as Time, "mm" alone as Date.
        if (ch == u'y' || ch == u'd' || ch == u'e' || ch == u'g' || ch == u'b') date = true;
        else if (ch == u'h' || ch == u's') time = true;
        else if (ch == u'm') month = true;
        else if (c.mid(i, 5) == u"am/pm" || c.mid(i, 3) == u"a/p") time = true;
    }
    if (date && time) return NumberFormat::DateTime;
    if (date) return NumberFormat::Date;
    if (time) return NumberFormat::Time;  // "mm" beside hours or seconds is minutes
    if (month) return NumberFormat::Date;
    return NumberFormat::General;
}

// ------------------------------------------------------------------ Sheet

Cell Sheet::at(int row, int col) const {
    if (row < 1 || col < 1 || row > rows_ || col > cols_) return Cell();
    return cells_.value(key(row, col));
}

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
    if (!dt.isValid()) return c.number;
    // Below 1 there is no day part, so this comes before the midnight test: 0.75 gives 18:00, and
    // 0 gives the time 0:00, not the date 31.12.1899. A serial with no valid date, such as 60, was
    // returned as a number above.
    if (c.number < 1) return dt.time();
    if (dt.time() == QTime(0, 0)) return dt.date();
    return dt;
}

QString Sheet::text(int row, int col) const {
    const Cell c = at(row, col);
    switch (c.type) {
    case CellType::Empty: return QString();
    case CellType::Text: return c.text;
    case CellType::Boolean: return c.number != 0 ? QStringLiteral("Prawda") : QStringLiteral("Fałsz");
    case CellType::Error:
        // Unlike cell(), which returns an empty QVariant for an error value, this throws. The
        // sheet name and error text go in through one arg() call, so a "%4" inside the name is not
        // replaced.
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
    if (dt.time() == QTime(0, 0)) return dt.date().toString(PodajFormatDaty());
    return dt.toString(PodajFormatDaty() + QStringLiteral(" HH:mm:ss"));
}

QString Sheet::dateText(int row, int col) const {
    const Cell c = at(row, col);
    // Drops the time of day: 45000.5 in a date format gives only 15.03.2023, in the set date
    // format. Times, serials below 1 and all other cells go through text(), which throws on an
    // error value.
    if (c.type == CellType::Number && (c.format == NumberFormat::Date || c.format == NumberFormat::DateTime) &&
        c.number >= 1)
        if (const QDateTime dt = excelDateTime(c.number); dt.isValid())
            return dt.date().toString(PodajFormatDaty());
    return text(row, col);
}

SheetBuilder::SheetBuilder(const QString& name, const QString& file) {
    s.name_ = name;
    s.file_ = file;
}

void SheetBuilder::set(int row, int col, Cell c) {
    // A cell outside the limits is dropped silently.
    if (row < 1 || col < 1 || row > MaxRows || col > MaxColumns) return;
    // Removing a cell leaves rows_ and cols_ as they were, and an empty cell never widens the
    // sheet.
    if (c.type == CellType::Empty) {
        s.cells_.remove(key(row, col));
        return;
    }
    // at() answers only within these bounds, so they must grow with each stored cell.
    s.rows_ = qMax(s.rows_, row);
    s.cols_ = qMax(s.cols_, col);
    s.cells_.insert(key(row, col), std::move(c));
}

}  // namespace tavrel::spreadsheet
