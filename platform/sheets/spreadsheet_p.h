// The spreadsheet readers' shared inside, included only by their own sources: the
// workbook's implementation each format fills, the refusals every reader words alike, the
// 1904 date system's serials, and the makers of the readers Workbook::open chooses between
// (spreadsheet_xlsx.cpp, spreadsheet_xls.cpp, spreadsheet_tekst.cpp).
#pragma once

#include "platform/sheets/spreadsheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace tavrel::spreadsheet {

struct Workbook::Impl {
    QString path;
    QStringList names;
    virtual ~Impl() = default;
    virtual Sheet load(int index) = 0;  // index from 0, checked by the caller
};

// A file's path as the messages name it.
QString shown(const QString& path);

// The refusals of an unreadable workbook, each an error blad::ZlyFormat.
[[noreturn]] void zlyFormat(const QString& text);
[[noreturn]] void uszkodzony(const QString& path, const QString& why);
[[noreturn]] void zaDuzy(const QString& path, qint64 limit);
[[noreturn]] void nieArkusz(const QString& path);
[[noreturn]] void zHaslem(const QString& path);

// A date-formatted number of a workbook in the 1904 date system, as a serial of the 1900
// system: a date (with or without a time of day) moves by the 1,462 days between the two
// systems; a time alone is a fraction of a day (or a duration) in both and stays.
double serial1900(double v, NumberFormat f, bool date1904);

// The readers of each kind of workbook, opened on `path` (errors as Workbook::open's).
std::shared_ptr<Workbook::Impl> otworzXlsx(const QString& path);
std::shared_ptr<Workbook::Impl> otworzXls(const QString& path, QByteArray file);
std::shared_ptr<Workbook::Impl> otworzTekst(const QString& path, QByteArray file);

// A tab sheet of the program's own, not a binary file nor other text, told by its start.
bool tekstowy(const QByteArray& poczatek);

}  // namespace tavrel::spreadsheet
