// The sheet of farms and henhouses for the chief inspectorate: a tab after every field,
// two title lines, one line per farm of the year with the owner's and the farm's
// addresses (the street split at its first digit), the category, the GPS, the henhouse
// count, whether flocks are kept and how many, then the maximum stocking of each henhouse
// of the farm in henhouse order, packed from K1. The henhouse columns go up to the
// highest henhouse number of the year, however high. Written through the shared tab
// sheet writer: a text a spreadsheet would take for a formula goes after an apostrophe.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace tavrel::salmonella {

// The street and the number of an address text: both empty without a digit, else the
// text before the first digit and the text from it, each trimmed.
QPair<QString, QString> PodzielUlice(const QString& ulica);

struct DaneArkusza {
    QString miastoPiw;  // MiastoPIW of the district code
    QString klasa, podklasa;
};
// The sheet's lines as fields, the group titles first (before the guard and the tabs).
QList<QStringList> ArkuszGIW(const sql::Database& b, const DaneArkusza& d);
// The lines as written, through the sheet writer the program's tab sheets share (a tab
// or line break in a value a blank, a formula after an apostrophe).
wymiana::Linie LinieArkuszaGIW(const sql::Database& b, const DaneArkusza& d);

// "GIW <class>-<subclass> <yyyy-mm-dd>g<hhmm>".
QString NazwaArkusza(const QString& klasa, const QString& podklasa, const QDateTime& teraz);

struct NaglowekRaportu;
// The export from the window: as the report file's, with the sheet, its name and the
// body " Raport GIW".
void EksportujArkuszGIW(QWidget* okno, int wierszyFerm, const sql::Database& b, const NaglowekRaportu& n,
                        const QString& klasa, const QString& podklasa);

}  // namespace tavrel::salmonella
