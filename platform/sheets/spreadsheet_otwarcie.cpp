// A workbook opened by its content (an .xlsx, an .xls or one of the program's own tab
// sheets) and its sheets taken by number or name, with the refusals every reader words alike.
#include "platform/codepage.h"
#include "platform/places.h"
#include "platform/sheets/spreadsheet.h"
#include "platform/sheets/spreadsheet_p.h"

#include <QFile>
#include <QFileInfo>

namespace tavrel::spreadsheet {

// ------------------------------------------------------------------ errors

QString shown(const QString& path) { return places::local(path); }

[[noreturn]] void zlyFormat(const QString& text) { throw Blad(blad::ZlyFormat, text); }

[[noreturn]] void uszkodzony(const QString& path, const QString& why) {
    zlyFormat(QStringLiteral("Plik %1 jest uszkodzony (%2).").arg(shown(path), why));
}

[[noreturn]] void zaDuzy(const QString& path, qint64 limit) {
    zlyFormat(QStringLiteral("Plik %1 jest zbyt duży do wczytania (ponad %2 MB danych).")
                  .arg(shown(path))
                  .arg(limit / (1024 * 1024)));
}

[[noreturn]] void nieArkusz(const QString& path) {
    zlyFormat(QStringLiteral("Plik %1 nie jest skoroszytem programu Excel (*.xls, *.xlsx).").arg(shown(path)));
}

[[noreturn]] void zHaslem(const QString& path) {
    zlyFormat(QStringLiteral("Skoroszyt %1 jest chroniony hasłem.").arg(shown(path)));
}

double serial1900(double v, NumberFormat f, bool date1904) {
    return date1904 && (f == NumberFormat::Date || f == NumberFormat::DateTime) ? v + 1462 : v;
}

// ------------------------------------------------------------------ Workbook

QString Workbook::path() const { return d ? d->path : QString(); }
QStringList Workbook::sheetNames() const { return d ? d->names : QStringList(); }

Sheet Workbook::sheet(int number) const {
    if (!d || number < 1 || number > d->names.size())
        throw Blad(blad::BrakArkusza, QStringLiteral("Skoroszyt %1 nie zawiera arkusza nr %2.")
                                          .arg(shown(path()))
                                          .arg(number));
    return d->load(number - 1);
}

Sheet Workbook::sheet(const QString& name) const {
    if (d) {
        for (int i = 0; i < d->names.size(); ++i)
            if (d->names[i].compare(name, Qt::CaseInsensitive) == 0) return d->load(i);
    }
    throw Blad(blad::BrakArkusza,
               QStringLiteral("Skoroszyt %1 nie zawiera arkusza o nazwie '%2'.").arg(shown(path()), name));
}

// ================================================================== opening

Workbook Workbook::open(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists())
        throw Blad(blad::BrakPliku, QStringLiteral("Nie znaleziono pliku %1.").arg(shown(path)));
    const QString ext = fi.suffix().toLower();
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
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06")) {
        f.close();
        w.d = otworzXlsx(path);
    } else if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        if (f.size() > MaxXlsFile) zaDuzy(path, MaxXlsFile);
        QByteArray all = f.readAll();
        if (all.size() != f.size())
            throw Blad(blad::DostepDoPliku, QStringLiteral("Nie można odczytać pliku %1.").arg(shown(path)));
        f.close();
        w.d = otworzXls(path, std::move(all));
    } else if (head.size() >= 4 && uchar(head[0]) == 0x09 &&
               (head[1] == 0x00 || head[1] == 0x02 || head[1] == 0x04 || head[1] == 0x08)) {
        // The BOF record of a bare BIFF2, 3 or 4 file, from before the Compound File.
        zlyFormat(QStringLiteral("Skoroszyt %1 jest zapisany w formacie starszym niż Excel 5.0, "
                                 "którego nie można wczytać.")
                      .arg(shown(path)));
    } else if ((ext == u"xls" || ext.isEmpty()) && tekstowy(f.peek(4096))) {
        // Text takes many times its size once split into cells: the bound of the text files.
        if (f.size() > cp1250::MaxFileSize) zaDuzy(path, cp1250::MaxFileSize);
        QByteArray all = f.readAll();
        if (all.size() != f.size())
            throw Blad(blad::DostepDoPliku, QStringLiteral("Nie można odczytać pliku %1.").arg(shown(path)));
        w.d = otworzTekst(path, std::move(all));
    } else {
        nieArkusz(path);
    }
    return w;
}

}  // namespace tavrel::spreadsheet
