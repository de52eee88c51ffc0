// The .xlsx reader: the workbook's parts (relationships, shared strings, styles, sheets)
// read from its zip container.
#include "platform/dateformat.h"
#include "platform/sheets/spreadsheet_p.h"
#include "platform/sheets/spreadsheet_zip_p.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QUrl>
#include <QXmlStreamReader>

namespace tavrel::spreadsheet {
namespace {

// Compares the local name alone, so a namespace prefix makes no difference. A missing attribute
// gives a null string, which later steps read as empty; toInt() on it yields 0, which is how an xf
// without numFmtId ends up with format number 0.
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
        // The closing underscore sits six places on, so the length test must come before s[i + 6]
        // is read. In _x000D_ the digits are at i + 2 to i + 5, and seven characters become one
        // carriage return.
        if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(s).mid(i + 2, 4).toUInt(&ok, 16);
            // When the four characters are not a hexadecimal number, the underscore is copied as
            // it stands and the scan goes on with the next character, so a plain text such as
            // a_xyz12_b survives unchanged.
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

struct Rel {
    QString type, target;
};

QString dlugaKomorka() { return QStringLiteral("komórka ma ponad %1 znaków").arg(MaxCellChars); }

class XlsxImpl : public Workbook::Impl {
public:
    // A throw from here or from readStructure() still destroys the members already built, so the
    // Zip member closes the archive. Failure to open or read counts as an access error, lack of
    // memory as a file too large, and the other codes as damage.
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

    // The shared strings must be in place before the sheet is read, because makeCell() looks them
    // up by number. The same index serves names and sheetParts, which readStructure() fills side
    // by side.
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
    // Upper bound, in unpacked bytes, for the relationship, workbook and style parts. Sheets and
    // shared strings grow with the data and use MaxXmlPart instead.
    static constexpr qint64 SmallPart = 20LL * 1024 * 1024;

    // Part names are matched without regard to case, since a relationship may spell a name
    // differently from the zip directory. A negative result means there is no such part.
    zip_int64_t locate(const QString& name) const {
        return zip_name_locate(zip.z, name.toUtf8().constData(), ZIP_FL_NOCASE);
    }

    // Target of a relationship, as a part name inside the package.
    static QString resolve(const QString& baseDir, QString target) {
        // Percent escapes are decoded before the path is split. With the base xl/,
        // worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml, /xl/styles.xml loses its leading
        // slash and ../a.xml becomes a.xml; a step above the package root is dropped.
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
        // A missing relationship part is no error here: the empty table makes readStructure() fall
        // back to the usual workbook name, or leaves the optional parts unset.
        if (idx < 0) return rels;
        XmlPart part(zip.z, idx, relsName, SmallPart, path);
        auto& x = part.xml();
        for (auto t = part.next(); t != QXmlStreamReader::EndDocument; t = part.next()) {
            if (t != QXmlStreamReader::StartElement || x.name() != u"Relationship") continue;
            // An external target is an address outside the package, so it must not be resolved
            // into a part name.
            if (attr(x, u"TargetMode").compare(u"External", Qt::CaseInsensitive) == 0) continue;
            rels.insert(attr(x, u"Id"), Rel{attr(x, u"Type"), resolve(baseDir, attr(x, u"Target"))});
        }
        return rels;
    }

    static QString dirOf(const QString& part) {
        const int slash = part.lastIndexOf(u'/');
        return slash < 0 ? QString() : part.left(slash + 1);
    }
    // xl/workbook.xml gives xl/_rels/workbook.xml.rels. For a name with no slash, lastIndexOf()
    // returns -1 and the + 1 makes mid() take the whole name.
    static QString relsOf(const QString& part) {
        return dirOf(part) + QStringLiteral("_rels/") + part.mid(part.lastIndexOf(u'/') + 1) + QStringLiteral(".rels");
    }

    void readStructure() {
        QString wbPart;
        // Just the end of the type address is compared, because the transitional and strict
        // variants of the format use different beginnings for it.
        for (const Rel& r : readRels(QStringLiteral("_rels/.rels"), QString()))
            if (r.type.endsWith(u"/officeDocument")) wbPart = r.target;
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
                    // An id without a relationship gives a default Rel with an empty target, which
                    // is refused at once. Otherwise load() would meet a sheet name with no part
                    // behind it.
                    const Rel r = rels.value(relId(x));
                    if (r.target.isEmpty()) part.bad(QStringLiteral("arkusz '%1' nie ma swojej części").arg(attr(x, u"name")));
                    // Both lists grow together, after the check, so that position i means the same
                    // sheet in each of them.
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
                    // An xf element also occurs under cellStyleXfs. A cell's style number counts
                    // the entries of cellXfs alone, so counting the others would shift the
                    // formats.
                    inCellXfs = true;
                } else if (inCellXfs && x.name() == u"xf") {
                    xfIds.append(attr(x, u"numFmtId").toInt());
                }
            } else if (t == QXmlStreamReader::EndElement && x.name() == u"cellXfs") {
                inCellXfs = false;
            }
        }
        // Resolved after the whole part is read, so the order of numFmt and cellXfs does not
        // matter. An id with no code of its own passes an empty string, and classifyFormat() then
        // decides by the number.
        for (int id : xfIds) styleFormats.append(classifyFormat(id, codes.value(id)));
    }

    // Reads the shared strings on the first load of a sheet; later loads reuse the list. Opening a
    // workbook just to list its sheets does not pay for this part.
    void ensureShared() {
        if (sharedRead) return;
        sharedRead = true;
        if (sharedPart.isEmpty()) return;
        const zip_int64_t idx = locate(sharedPart);
        if (idx < 0) return;
        XmlPart part(zip.z, idx, sharedPart, MaxXmlPart, path);
        auto& x = part.xml();
        bool inSi = false, inT = false;
        // Depth inside rPh elements, which hold a pronunciation guide. Their text is not part of
        // the cell and must not be joined to it.
        int phonetic = 0;
        QString cur;
        for (auto t = part.next(); t != QXmlStreamReader::EndDocument; t = part.next()) {
            if (t == QXmlStreamReader::StartElement) {
                if (x.name() == u"si") {
                    inSi = true;
                    // The buffer is cleared per si and not per t, because rich text spreads one
                    // string over several runs: runs ab and c give abc.
                    cur.clear();
                } else if (x.name() == u"rPh") {
                    ++phonetic;
                } else if (inSi && x.name() == u"t" && phonetic == 0) {
                    inT = true;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (x.name() == u"si") {
                    // An empty string is appended too. Cells refer to strings by position, so
                    // leaving one out would move those after it.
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

    // Letters count in base 26 with A as 1, so AB12 gives column 1 * 26 + 2 = 28 and row 12. The
    // row and column may already be changed when it returns false; readSheet() then stops with an
    // error.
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
        // toInt() would accept a sign, so the first character after the letters must be a digit:
        // A+5 is refused.
        return ok && ref[i].isDigit() && row >= 1 && row <= MaxRows && col >= 1 && col <= MaxColumns;
    }

    // Walks the sheet as a stream, with flags for the element it is inside, and hands a finished
    // cell to the builder at the end of each c element. What lies outside sheetData is passed
    // over.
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
                    continue;
                } else if (n == u"row") {
                    const QXmlStreamAttributes a = x.attributes();
                    const QStringView r = a.value(QLatin1String("r"));
                    if (r.isEmpty()) {
                        // A row without a number follows the one before it. The row number starts
                        // at 0, so the first such row is 1.
                        ++row;
                    } else {
                        bool ok = false;
                        row = r.toInt(&ok);
                        if (!ok || row < 1 || row > MaxRows) part.bad(QStringLiteral("błędny numer wiersza"));
                    }
                    if (row > MaxRows) part.bad(QStringLiteral("za dużo wierszy"));
                    col = 0;
                } else if (n == u"c") {
                    const QXmlStreamAttributes a = x.attributes();
                    const QStringView ref = a.value(QLatin1String("r"));
                    // The address is optional. A cell without one takes the next column, and a
                    // cell with one resets both counters: after C5, a cell with no address lands
                    // in D5.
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
                    // The cell can be built no earlier than here, because its value and inline
                    // text come after the attributes of the opening tag.
                    b.set(row, col, makeCell(part, type, style, value, inlineText));
                }
            } else if (t == QXmlStreamReader::Characters) {
                if (inV) value += x.text();
                else if (inT) inlineText += x.text();
                // Tested after each piece of text, so an overlong cell stops the reading before
                // the rest of it is gathered.
                if (value.size() > MaxCellChars || inlineText.size() > MaxCellChars) part.bad(dlugaKomorka());
            }
        }
    }

    Cell makeCell(XmlPart& part, const QString& type, const QString& style, const QString& v,
                  const QString& inlineText) {
        Cell c;
        // Blanks around numbers, flags and indexes are ignored, while the text types use the
        // untrimmed value so that a cell's own spaces stay.
        const QStringView tv = QStringView(v).trimmed();
        if (type == u"inlineStr") {
            c.type = CellType::Text;
            c.text = unescapeText(inlineText);
        } else if (type == u"s") {
            if (tv.isEmpty()) return c;
            bool ok = false;
            const qlonglong i = tv.toLongLong(&ok);
            // The index comes from the file, so it is checked against the list before the
            // narrowing to int below.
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
            const QDateTime dt = ChwilaZWartosci(tv.toString());
            if (!dt.isValid()) part.bad(QStringLiteral("błędna data"));
            c.type = CellType::Number;
            // The value is a written-out date, so it is turned straight into a serial of the 1900
            // system and does not go through serial1900(), even in a 1904 workbook.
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
            if (s >= 0 && s < styleFormats.size()) c.format = styleFormats[s];
            // Must follow the choice of format, since just dates are moved. In a 1904 workbook 0
            // with a date format becomes 1462, which is 01.01.1904.
            c.number = serial1900(c.number, c.format, date1904);
        }
        return c;
    }

    // Stays open as long as this object, because load() unpacks a sheet's part anew at each call.
    Zip zip;
    // Part name of each sheet, at the same position as its name in names.
    QStringList sheetParts;
    QString sharedPart, stylesPart;
    QStringList shared;
    bool sharedRead = false;
    // Formats in cellXfs order; a cell's s attribute is the index into it.
    QList<NumberFormat> styleFormats;
    bool date1904 = false;
};

}  // namespace

// The constructor has read the sheet names and styles by the time this returns; what goes wrong in
// it reaches the caller as an exception.
std::shared_ptr<Workbook::Impl> otworzXlsx(const QString& path) { return std::make_shared<XlsxImpl>(path); }

}  // namespace tavrel::spreadsheet
