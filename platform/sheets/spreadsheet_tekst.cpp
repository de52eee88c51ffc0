// The program's own tab sheets read as a workbook of one sheet.
#include "platform/codepage.h"
#include "platform/sheets/spreadsheet_p.h"

#include <QFileInfo>

namespace tavrel::spreadsheet {
namespace {

// The program's own sheets: tab-separated text in Windows-1250 written under a name with
// no extension or with ".xls" (the plan sheets, the summaries' lists). One sheet; every
// field a text cell, the file's lines its rows.
struct TekstImpl : Workbook::Impl {
    QByteArray dane;
    TekstImpl(const QString& p, QByteArray d) : dane(std::move(d)) {
        path = p;
        names << QFileInfo(p).completeBaseName();
    }
    Sheet load(int) override {
        SheetBuilder b(names.first(), path);
        const QStringList linie = cp1250::splitLines(cp1250::decode(dane));
        if (linie.size() > MaxRows) zaDuzy(path, MaxRows);
        for (int r = 0; r < linie.size(); ++r) {
            const QStringList pola = linie[r].split(u'\t');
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

}  // namespace

std::shared_ptr<Workbook::Impl> otworzTekst(const QString& path, QByteArray file) {
    return std::make_shared<TekstImpl>(path, std::move(file));
}

// A tab sheet, not a binary file nor other text: no NUL byte where a sheet's text would
// be, and a tab in its first line (the header of every such sheet ends in one).
bool tekstowy(const QByteArray& poczatek) {
    if (poczatek.contains('\0')) return false;
    qsizetype koniec = poczatek.indexOf('\n');
    if (const qsizetype cr = poczatek.indexOf('\r'); cr >= 0 && (koniec < 0 || cr < koniec)) koniec = cr;
    return poczatek.left(koniec < 0 ? poczatek.size() : koniec).contains('\t');
}

}  // namespace tavrel::spreadsheet
