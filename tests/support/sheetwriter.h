// Small spreadsheet files made by the tests themselves: a minimal .xlsx package and a
// minimal .xls (BIFF8 workbook stream inside a Compound File container). Both hold
// strings (Polish letters included), numbers, booleans and dates, which is what the
// program's imports read. The lower-level pieces (package parts, BIFF stream, container)
// are exposed so that tests can damage a file on purpose.
#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace tavrel::test {

// One worksheet: rows[0] is row 1, rows[r][0] is column A. A cell holds a QString, a
// number (int, qlonglong, double), a bool, a QDate, a QDateTime or a QTime (a time of day
// alone, in a time format); an invalid QVariant
// leaves the cell out of the file (an empty cell).
struct TestSheet {
    QString name = QStringLiteral("Arkusz1");
    QList<QVariantList> rows;
};

// A sheet whose column A holds the given values from row 1 down (other columns empty).
TestSheet columnA(const QStringList& values, const QString& name = QStringLiteral("Arkusz1"));

struct XlsxOptions {
    bool sharedStrings = true;  // false: every string as an inline string
    bool date1904 = false;      // the workbook counts dates from 1904
};

// The parts of an .xlsx package by their names in the zip ("xl/workbook.xml", ...).
QMap<QString, QByteArray> xlsxParts(const QList<TestSheet>& sheets, const XlsxOptions& o = {});
// A zip file of the given entries (stored as they are when not compressed, which is faster
// for big test files); throws std::runtime_error when it cannot be written.
void writeZip(const QString& path, const QMap<QString, QByteArray>& entries, bool compress = true);
void writeXlsx(const QString& path, const QList<TestSheet>& sheets, const XlsxOptions& o = {});

// The BIFF8 workbook stream of the sheets (globals with SST and BOUNDSHEETs, then one
// substream per sheet with DIMENSIONS, NUMBER / LABELSST / BOOLERR cells).
QByteArray biff8Workbook(const QList<TestSheet>& sheets);
// One BIFF record: type, length, payload.
QByteArray biffRecord(quint16 type, const QByteArray& payload);
// A Compound File (version 3, 512-byte sectors) holding the given streams in the root
// storage. Streams are padded with zero bytes to more than 4096 bytes so that they live in
// regular sectors, never in the mini stream.
void writeCompoundFile(const QString& path, const QList<QPair<QString, QByteArray>>& streams);
// The same with one small stream (under 4096 bytes) kept in the mini stream, as some
// programs write small workbooks.
void writeCompoundFileMini(const QString& path, const QString& name, const QByteArray& stream);
void writeXls(const QString& path, const QList<TestSheet>& sheets);

}  // namespace tavrel::test
