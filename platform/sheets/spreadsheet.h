// Reading the cells of a spreadsheet file: Excel workbooks in the .xlsx format (a zip
// package of XML parts) and in the older .xls format (BIFF8, and BIFF5 of Excel 5.0/95,
// inside a Compound File). The program's imports only read: open a workbook, take a
// worksheet (the first one, as a rule), read a cell's value by row and column.
//
// These files come from outside, so the readers trust nothing in them: every length,
// offset, index and cell reference is checked, sizes are capped, and a damaged file ends
// in a tavrel::Blad with a Polish description, never in a crash or a read past a buffer.
// Whole sheets are read into memory (only the cells present are kept).
#pragma once
#include "platform/errors.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace tavrel::spreadsheet {

// Error numbers raised by the reader.
namespace blad {
constexpr int BrakArkusza = 9;         // no sheet of that number or name
constexpr int NiezgodnoscTypow = 13;   // an error value (#N/A ...) taken as text
constexpr int BrakPliku = 53;          // the file does not exist
constexpr int DostepDoPliku = nr::DostepDoPliku;  // the file cannot be read
constexpr int ZlyFormat = 321;         // not a spreadsheet, damaged, unknown kind, too large
}  // namespace blad

// Sizes beyond which a file is refused as too large.
constexpr qint64 MaxXlsFile = 200LL * 1024 * 1024;  // a whole .xls file
// One XML part of an .xlsx (a sheet, the shared strings), unpacked. The imports read tens
// of thousands of rows (a sheet of 50 000 rows of 20 filled cells is some 40 MB); a zip
// packs such XML a thousandfold, so a larger cap would let a file of a few hundred
// kilobytes make the program take a gigabyte of memory.
constexpr qint64 MaxXmlPart = 48LL * 1024 * 1024;
// Characters of one cell: the most a spreadsheet cell holds.
constexpr int MaxCellChars = 32767;
constexpr int MaxRows = 1048576;                    // rows of a sheet
constexpr int MaxColumns = 16384;                   // columns of a sheet

enum class CellType : quint8 { Empty, Text, Number, Boolean, Error };
// How a number is formatted in its cell: dates are numbers shown as dates.
enum class NumberFormat : quint8 { General, Date, DateTime, Time };

struct Cell {
    CellType type = CellType::Empty;
    NumberFormat format = NumberFormat::General;  // numbers only
    // Number: the value; a date is its serial number in the 1900 date system (whatever the
    // workbook's own system). Boolean: 1 or 0.
    double number = 0;
    QString text;  // Text: the string; Error: the error's code, such as "#N/A"
    bool isEmpty() const { return type == CellType::Empty; }
    bool isDate() const { return type == CellType::Number && format != NumberFormat::General; }
};

// Excel's serial date of the 1900 system as a date: 1 is 01.01.1900, 61 is 01.03.1900 (the
// system counts a 29.02.1900 that never was: 60 gives an invalid date, as do negative
// numbers and numbers past 31.12.9999). The fraction (time of day) is dropped.
QDate excelDate(double serial);
// The same with the time of day (rounded to the second).
QDateTime excelDateTime(double serial);
// The serial number of a date (and time) in the 1900 system.
double excelSerial(const QDate& d, const QTime& t = QTime(0, 0));

// A number as the program writes it as text: the Polish decimal comma, no grouping, at
// most 15 significant digits, an exponent ("1,5E+20") beyond that range.
QString numberText(double v);

class Sheet {
public:
    QString name() const { return name_; }
    // The number of the last row and of the last column that hold a cell (0 when the
    // sheet is empty). Rows or columns inside that range may be empty.
    int rowCount() const { return rows_; }
    int columnCount() const { return cols_; }
    // A cell by row and column, both counted from 1 (row 1, column 1 is A1). A cell that
    // is not in the file, or outside the sheet, is empty.
    Cell at(int row, int col) const;
    // The cell's value as the spreadsheet gives it: a null QVariant for an empty cell, a
    // QString, a double, a bool; a date-formatted number as a QDate (no time of day), a
    // QTime (no day) or a QDateTime, or as a double when it is no valid date. An error
    // value gives a null QVariant too (at() tells it from an empty cell).
    QVariant cell(int row, int col) const;
    // The cell's value turned into text, as the program reads cells "as text": an empty
    // cell gives "", a string itself (not trimmed), a number numberText(), a date
    // dd.MM.yyyy (with " HH:mm:ss" when it has a time of day; a time alone HH:mm:ss), a
    // boolean "Prawda" or "Fałsz". An error value cannot be text: raises Blad 13.
    QString text(int row, int col) const;
    // The cell read where a date is expected (a plan's test dates, a list's birth dates): a
    // date-formatted number with a time of day gives its day alone, dd.MM.yyyy, so that the
    // date readers take it; every other cell reads as text() reads it.
    QString dateText(int row, int col) const;

private:
    friend class SheetBuilder;
    QString name_;
    QString file_;  // for messages
    int rows_ = 0;
    int cols_ = 0;
    QHash<quint64, Cell> cells_;
};

class Workbook {
public:
    // Opens a workbook file (a local path). The kind is told by the file's content; only
    // files named .xls, .xlsx or .xlsm are accepted. Raises Blad: 53 missing file, 75 a
    // file that cannot be read (a folder, a named pipe or a device among them: reading one
    // could wait for ever or never end), 321 an unknown kind, not a spreadsheet, damaged,
    // password protected, too large (a cell past MaxCellChars, a part past MaxXmlPart of
// bytes or of characters) or holding a document type declaration. Every refusal names
// the file.
    static Workbook open(const QString& path);

    QString path() const;
    // The names of the sheets in the order of their tabs (hidden sheets included).
    QStringList sheetNames() const;
    int sheetCount() const { return int(sheetNames().size()); }
    // A sheet by its number, counted from 1 as the spreadsheet counts them (sheet(1) is
    // the first tab), or by its name (letter case ignored). Raises Blad 9 when there is
    // none, 321 when its part is damaged.
    Sheet sheet(int number) const;
    Sheet sheet(const QString& name) const;

    struct Impl;

private:
    std::shared_ptr<Impl> d;
};

// Used by the readers to fill a sheet.
class SheetBuilder {
public:
    SheetBuilder(const QString& name, const QString& file);
    // row and col from 1; an empty cell is not stored; a later cell replaces an earlier one.
    void set(int row, int col, Cell c);
    Sheet take() { return std::move(s); }

private:
    Sheet s;
};

// A text value as the program's tab sheets write it: one a spreadsheet would take for a
// formula (its first character "=", "+", "-" or "@") is written after an apostrophe, so
// that opening a sheet never runs what a register took over from an imported file; a
// plain number ("-5", "+1,5", "-2E+20") is no formula and stays as it is.
QString safeCell(const QString& value);
// The value back from what safeCell wrote (the tab sheet reader's cells).
QString unsafeCell(const QString& cell);

// How a number format classifies: built-in format numbers and format codes ("dd.mm.yyyy",
// "[h]:mm", "0.00 \"zł\"", ...) of both file kinds.
NumberFormat classifyFormat(int builtinId, const QString& code);

}  // namespace tavrel::spreadsheet
