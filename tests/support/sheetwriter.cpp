/*
 * Builds spreadsheet files for tests piece by piece: .xlsx as a map of XML parts that libzip
 * packs, .xls as a BIFF8 record stream wrapped in an OLE compound file. Both paths sort cells by
 * the same type tests and turn dates into day numbers with the same helper, so a table comes out
 * alike in either format. Text goes through a table of distinct strings, which cells name by
 * index. Much of the work is ordering: offsets, indexes and sector numbers written early have to
 * match bytes laid down later. Failures to write, and input too big for the simple layouts, are
 * thrown as std::runtime_error.
 */
#include "support/sheetwriter.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QXmlStreamWriter>
#include <QtEndian>
#include <cstring>
#include <stdexcept>
#include <zip.h>

namespace tavrel::test {
namespace {

// The three types stored as a number plus a date format. A cell's variant type decides how it is
// written; a string that looks like a date stays text.
bool isDate(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QTime;
}
// Day numbers of the 1900 date system for days from March 1900 on; a time of day alone is
// its fraction of a day.
double serialOf(const QVariant& v) {
    // The 1900 system counts a 29 February 1900 that never was, so day 0 has to be 30 December
    // 1899 for later days to agree: 1 March 1900 gives 61.
    const QDate base(1899, 12, 30);
    if (v.typeId() == QMetaType::QDate) return double(base.daysTo(v.toDate()));
    if (v.typeId() == QMetaType::QTime) return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    const QDateTime dt = v.toDateTime();
    return double(base.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// Types outside this list, isDate and Bool fall through to text in both writers, by way of
// toString().
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

QString columnName(int col) {  // 1 -> "A", 27 -> "AA"
    QString s;
    while (col > 0) {
        // Letters stand for 1 to 26 with no zero digit, hence the minus one before both the
        // remainder and the division. For 28: 27 % 26 = 1 gives "B", 27 / 26 = 1 gives "A" in
        // front, so "AB"; 26 gives "Z" and stops. Column 0 gives an empty name.
        const int d = (col - 1) % 26;
        s.prepend(QChar('A' + d));
        col = (col - 1) / 26;
    }
    return s;
}

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kPkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";

// Runs `body` before it returns, so anything the body changes through its captures is settled when
// the next part is built.
QByteArray xmlDoc(const std::function<void(QXmlStreamWriter&)>& body) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    body(w);
    w.writeEndDocument();
    return out;
}

// ---- BIFF8 helpers ----

void put16(QByteArray& b, quint16 v) {
    // Written out byte by byte in little-endian order, whatever the byte order of the machine
    // running the tests.
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void putDouble(QByteArray& b, double v) {
    quint64 bits;
    // Copies the bit pattern of the IEEE double into an integer, so that it can be put in
    // little-endian order like the other fields.
    std::memcpy(&bits, &v, 8);
    char c[8];
    qToLittleEndian(bits, c);
    b.append(c, 8);
}

// A BIFF8 string may drop the high byte of its UTF-16 units only when each of them is zero: "ó"
// (U+00F3) fits, "ł" (U+0142) makes the whole string wide.
bool fitsOneByte(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 0xFF) return false;
    return true;
}

// Characters of a string, one byte each (high-byte flag clear) or UTF-16LE (flag set).
QByteArray chars(const QString& s, bool wide) {
    QByteArray b;
    for (QChar c : s) {
        if (wide)
            put16(b, c.unicode());
        else
            b.append(char(c.unicode()));
    }
    return b;
}

// BIFF record types. EOF_ has its underscore because EOF is a macro of <cstdio>.
constexpr quint16 BOF = 0x0809, EOF_ = 0x000A, CODEPAGE = 0x0042, DATEMODE = 0x0022,
                  XF = 0x00E0, BOUNDSHEET = 0x0085, SST = 0x00FC, CONTINUE = 0x003C,
                  DIMENSIONS = 0x0200, NUMBER = 0x0203, LABELSST = 0x00FD, BOOLERR = 0x0205;
// The largest payload of one BIFF8 record, its four-byte header not counted.
constexpr int MaxRecord = 8224;
// Positions in the list of XF records that biff8Workbook writes; a change to the order or number
// of those records has to be made here too.
constexpr quint16 XfCell = 15, XfDate = 16, XfDateTime = 17, XfTime = 18;

// Opens a substream: `kind` is 0x0005 for the workbook globals and 0x0010 for a worksheet, 0x0600
// is the BIFF8 version.
QByteArray bof(quint16 kind) {
    QByteArray p;
    put16(p, 0x0600);
    put16(p, kind);
    put16(p, 0x0DBB);
    put16(p, 0x07CC);
    put32(p, 0);
    put32(p, 6);
    return biffRecord(BOF, p);
}

// One cell format of 20 bytes. Cells refer to it by its place among the XF records, not by the
// number format it holds.
QByteArray xf(quint16 format, bool style) {
    QByteArray p;
    put16(p, 0);                         // font
    put16(p, format);                    // number format
    put16(p, style ? 0xFFF5 : 0x0001);   // locked; style XF with no parent, or cell XF
    p.append(char(0x20));                // aligned to the bottom
    p.append(QByteArray(13, '\0'));
    return biffRecord(XF, p);
}

// The shared string table, split into CONTINUE records as BIFF8 requires: a string's
// header never splits, its characters may, and the continuation repeats the flag byte.
QByteArray sstRecords(const QStringList& strings, int total) {
    // Each element is the payload of one record: the first becomes the SST, the rest CONTINUE
    // records. `total` counts the cells that use a string, strings.size() the distinct ones.
    QList<QByteArray> recs{QByteArray()};
    put32(recs.last(), quint32(total));
    put32(recs.last(), quint32(strings.size()));
    for (const QString& s : strings) {
        const bool wide = !fitsOneByte(s);
        const int cw = wide ? 2 : 1;
        // Opens a new record unless the three header bytes and at least one character still fit.
        // An empty string needs the header only. The record opened here starts with a string's
        // header, so it takes no repeated flag byte.
        if (recs.last().size() + 3 + (s.isEmpty() ? 0 : cw) > MaxRecord) recs.append(QByteArray());
        put16(recs.last(), quint16(s.size()));
        recs.last().append(char(wide ? 1 : 0));
        int i = 0;
        while (i < s.size()) {
            // Whole characters only: with one byte left and two-byte characters the division gives
            // 0, so a UTF-16 unit is never cut in half.
            int room = (MaxRecord - recs.last().size()) / cw;
            if (room <= 0) {
                // A string of 10000 one-byte characters standing first: 8 bytes of counts and 3 of
                // header leave room for 8213, and the other 1787 follow in a CONTINUE record
                // behind its flag byte.
                recs.append(QByteArray());
                recs.last().append(char(wide ? 1 : 0));
                room = (MaxRecord - 1) / cw;
            }
            const int n = qMin(room, int(s.size()) - i);
            recs.last().append(chars(s.mid(i, n), wide));
            i += n;
        }
    }
    QByteArray out = biffRecord(SST, recs[0]);
    for (int i = 1; i < recs.size(); ++i) out += biffRecord(CONTINUE, recs[i]);
    return out;
}

}  // namespace

TestSheet columnA(const QStringList& values, const QString& name) {
    TestSheet s;
    s.name = name;
    // One row per value, with a single cell. An empty string is still a valid variant, so it
    // becomes a text cell and not a gap.
    for (const QString& v : values) s.rows.append(QVariantList{v});
    return s;
}

// ---------------------------------------------------------------- .xlsx

QMap<QString, QByteArray> xlsxParts(const QList<TestSheet>& sheets, const XlsxOptions& o) {
    // Keys are paths inside the package. `shared`, `sharedIndex` and `sharedUses` are filled while
    // the sheets are written and read when the string table is made.
    QMap<QString, QByteArray> parts;
    QStringList shared;
    QHash<QString, int> sharedIndex;
    int sharedUses = 0;

    // Gives every part its content type: the two defaults go by file extension, the overrides name
    // single parts. Part names here start with a slash, the keys of `parts` do not.
    parts["[Content_Types].xml"] = xmlDoc([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace("http://schemas.openxmlformats.org/package/2006/content-types");
        w.writeStartElement("Types");
        w.writeEmptyElement("Default");
        w.writeAttribute("Extension", "rels");
        w.writeAttribute("ContentType", "application/vnd.openxmlformats-package.relationships+xml");
        w.writeEmptyElement("Default");
        w.writeAttribute("Extension", "xml");
        w.writeAttribute("ContentType", "application/xml");
        auto over = [&](const QString& part, const QString& type) {
            w.writeEmptyElement("Override");
            w.writeAttribute("PartName", part);
            w.writeAttribute("ContentType", "application/vnd.openxmlformats-officedocument." + type);
        };
        over("/xl/workbook.xml", "spreadsheetml.sheet.main+xml");
        for (int i = 0; i < sheets.size(); ++i)
            over(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i + 1), "spreadsheetml.worksheet+xml");
        over("/xl/styles.xml", "spreadsheetml.styles+xml");
        // The string table is declared here, linked from the workbook and written under the same
        // option; the three conditions have to stay in step.
        if (o.sharedStrings) over("/xl/sharedStrings.xml", "spreadsheetml.sharedStrings+xml");
        w.writeEndElement();
    });

    parts["_rels/.rels"] = xmlDoc([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kPkgRel);
        w.writeStartElement("Relationships");
        w.writeEmptyElement("Relationship");
        w.writeAttribute("Id", "rId1");
        w.writeAttribute("Type", QString(kRel) + "/officeDocument");
        w.writeAttribute("Target", "xl/workbook.xml");
        w.writeEndElement();
    });

    parts["xl/workbook.xml"] = xmlDoc([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kMain);
        // Declared before the element is started, so that the prefix lands on <workbook> and the
        // id attribute of each sheet comes out as r:id.
        w.writeNamespace(kRel, "r");
        w.writeStartElement("workbook");
        // Only tells the reader which epoch applies; the day numbers themselves are shifted where
        // the cells are written.
        if (o.date1904) {
            w.writeEmptyElement("workbookPr");
            w.writeAttribute("date1904", "1");
        }
        w.writeStartElement("sheets");
        for (int i = 0; i < sheets.size(); ++i) {
            w.writeEmptyElement("sheet");
            w.writeAttribute("name", sheets[i].name);
            w.writeAttribute("sheetId", QString::number(i + 1));
            // The same rId numbers are given out in the workbook's relationships, where each leads
            // to the sheet's part.
            w.writeAttribute(kRel, "id", QStringLiteral("rId%1").arg(i + 1));
        }
        w.writeEndElement();
        w.writeEndElement();
    });

    parts["xl/_rels/workbook.xml.rels"] = xmlDoc([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kPkgRel);
        w.writeStartElement("Relationships");
        auto rel = [&](int id, const QString& type, const QString& target) {
            w.writeEmptyElement("Relationship");
            w.writeAttribute("Id", QStringLiteral("rId%1").arg(id));
            w.writeAttribute("Type", QString(kRel) + "/" + type);
            w.writeAttribute("Target", target);
        };
        for (int i = 0; i < sheets.size(); ++i)
            rel(i + 1, "worksheet", QStringLiteral("worksheets/sheet%1.xml").arg(i + 1));
        // Ids after the sheets' own: with two sheets, rId1 and rId2 are the sheets, rId3 the
        // styles, rId4 the strings.
        rel(sheets.size() + 1, "styles", "styles.xml");
        if (o.sharedStrings) rel(sheets.size() + 2, "sharedStrings", "sharedStrings.xml");
        w.writeEndElement();
    });

    // Cell formats: 0 general, 1 a date (built-in format 14), 2 a date with time (22).
    parts["xl/styles.xml"] = xmlDoc([&](QXmlStreamWriter& w) {
        w.writeDefaultNamespace(kMain);
        w.writeStartElement("styleSheet");
        w.writeStartElement("fonts");
        w.writeAttribute("count", "1");
        w.writeStartElement("font");
        w.writeEmptyElement("sz");
        w.writeAttribute("val", "11");
        w.writeEmptyElement("name");
        w.writeAttribute("val", "Calibri");
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement("fills");
        w.writeAttribute("count", "1");
        w.writeStartElement("fill");
        w.writeEmptyElement("patternFill");
        w.writeAttribute("patternType", "none");
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement("borders");
        w.writeAttribute("count", "1");
        w.writeEmptyElement("border");
        w.writeEndElement();
        w.writeStartElement("cellStyleXfs");
        w.writeAttribute("count", "1");
        w.writeEmptyElement("xf");
        w.writeAttribute("numFmtId", "0");
        w.writeEndElement();
        w.writeStartElement("cellXfs");
        w.writeAttribute("count", "4");
        // The place in this list is the number a cell's "s" attribute gives: 0 general, 1 date, 2
        // date with time, 3 time of day (built-in format 21).
        for (const char* f : {"0", "14", "22", "21"}) {
            w.writeEmptyElement("xf");
            w.writeAttribute("numFmtId", f);
            w.writeAttribute("xfId", "0");
            if (QByteArray(f) != "0") w.writeAttribute("applyNumberFormat", "1");
        }
        w.writeEndElement();
        w.writeEndElement();
    });

    for (int si = 0; si < sheets.size(); ++si) {
        const TestSheet& sh = sheets[si];
        parts[QStringLiteral("xl/worksheets/sheet%1.xml").arg(si + 1)] = xmlDoc([&](QXmlStreamWriter& w) {
            w.writeDefaultNamespace(kMain);
            w.writeStartElement("worksheet");
            w.writeStartElement("sheetData");
            for (int r = 0; r < sh.rows.size(); ++r) {
                const QVariantList& row = sh.rows[r];
                // A row without a single valid cell is left out, not written empty. The rows after
                // it keep their true numbers: with only the first and third filled, the file holds
                // r="1" and r="3".
                bool any = false;
                for (const QVariant& v : row) any = any || v.isValid();
                if (!any) continue;
                w.writeStartElement("row");
                w.writeAttribute("r", QString::number(r + 1));
                for (int c = 0; c < row.size(); ++c) {
                    const QVariant& v = row[c];
                    if (!v.isValid()) continue;
                    w.writeStartElement("c");
                    // Skipped cells leave gaps, so each cell carries its own address: the third
                    // cell of the second row is "C2" whatever stands before it.
                    w.writeAttribute("r", columnName(c + 1) + QString::number(r + 1));
                    if (v.typeId() == QMetaType::Bool) {
                        w.writeAttribute("t", "b");
                        w.writeTextElement("v", v.toBool() ? "1" : "0");
                    } else if (isDate(v)) {
                        const auto t = v.typeId();
                        w.writeAttribute("s", t == QMetaType::QDate ? "1" : t == QMetaType::QDateTime ? "2" : "3");
                        double d = serialOf(v);
                        // The 1904 system starts 1462 days later: 1 January 1904 is 1462 in the
                        // 1900 system and 0 here. A time of day alone has no epoch and stays as it
                        // is.
                        if (o.date1904 && t != QMetaType::QTime) d -= 1462;
                        // Seventeen significant digits are enough for a double to be read back to
                        // exactly the same value.
                        w.writeTextElement("v", QString::number(d, 'g', 17));
                    } else if (isNumber(v)) {
                        w.writeTextElement("v", QString::number(v.toDouble(), 'g', 17));
                    } else if (o.sharedStrings) {
                        const QString s = v.toString();
                        w.writeAttribute("t", "s");
                        // An index is given at first sight: the texts a, b, a are written as 0, 1,
                        // 0, leaving two distinct strings and three uses. The table is shared by
                        // all sheets.
                        if (!sharedIndex.contains(s)) {
                            sharedIndex.insert(s, shared.size());
                            shared.append(s);
                        }
                        ++sharedUses;
                        w.writeTextElement("v", QString::number(sharedIndex.value(s)));
                    } else {
                        w.writeAttribute("t", "inlineStr");
                        w.writeStartElement("is");
                        w.writeStartElement("t");
                        // Keeps leading and trailing spaces, which a reader may otherwise drop.
                        w.writeAttribute("xml:space", "preserve");
                        w.writeCharacters(v.toString());
                        w.writeEndElement();
                        w.writeEndElement();
                    }
                    w.writeEndElement();  // c
                }
                w.writeEndElement();  // row
            }
            w.writeEndElement();  // sheetData
            w.writeEndElement();  // worksheet
        });
    }

    if (o.sharedStrings) {
        // Has to come after the loop over the sheets: both counts stand at the head of the part,
        // and before that loop the list is still empty.
        parts["xl/sharedStrings.xml"] = xmlDoc([&](QXmlStreamWriter& w) {
            w.writeDefaultNamespace(kMain);
            w.writeStartElement("sst");
            w.writeAttribute("count", QString::number(sharedUses));
            w.writeAttribute("uniqueCount", QString::number(shared.size()));
            for (const QString& s : shared) {
                w.writeStartElement("si");
                w.writeStartElement("t");
                w.writeAttribute("xml:space", "preserve");
                w.writeCharacters(s);
                w.writeEndElement();
                w.writeEndElement();
            }
            w.writeEndElement();
        });
    }
    return parts;
}

void writeZip(const QString& path, const QMap<QString, QByteArray>& entries, bool compress) {
    // An earlier file at this path goes first, so its entries cannot mix with the new ones.
    QFile::remove(path);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw std::runtime_error("zip_open failed");
    // libzip reads the buffers when the archive is closed: keep them alive until then.
    const QMap<QString, QByteArray> keep = entries;
    for (auto it = keep.cbegin(); it != keep.cend(); ++it) {
        zip_source_t* src = zip_source_buffer(z, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        // A source that could not be made and an entry that could not be added both end up as -1
        // and take the same way out.
        const zip_int64_t idx =
            src ? zip_file_add(z, it.key().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            // The archive owns a source only once it was added; until then it has to be freed
            // here. zip_discard then drops the archive without writing it.
            if (src) zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error("zip_file_add failed");
        }
        // Stored entries keep their bytes unchanged in the file; otherwise libzip's default
        // compression applies.
        if (!compress) zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    // The file is written at this point, so disk errors show up here. A failed close leaves the
    // archive open, hence the discard.
    if (zip_close(z) < 0) {
        zip_discard(z);
        throw std::runtime_error("zip_close failed");
    }
}

void writeXlsx(const QString& path, const QList<TestSheet>& sheets, const XlsxOptions& o) {
    writeZip(path, xlsxParts(sheets, o));
}

// ---------------------------------------------------------------- .xls

QByteArray biffRecord(quint16 type, const QByteArray& payload) {
    // Type, then payload length, two bytes each; the length leaves out these four bytes. Nothing
    // is split here: a payload that may pass MaxRecord has to be cut by the caller, as sstRecords
    // does.
    QByteArray r;
    put16(r, type);
    put16(r, quint16(payload.size()));
    return r + payload;
}

// Lays out the globals (formats, sheet list, strings) and then one substream per sheet. The sheet
// list holds offsets of substreams that come after it, so the sheets are built first and the
// globals put together last.
QByteArray biff8Workbook(const QList<TestSheet>& sheets) {
    // Strings first: the shared string table belongs to the globals.
    QStringList strings;
    QHash<QString, int> index;
    int uses = 0;
    for (const TestSheet& sh : sheets)
        for (const QVariantList& row : sh.rows)
            for (const QVariant& v : row)
                if (v.isValid() && !isNumber(v) && v.typeId() != QMetaType::Bool &&
                    !isDate(v)) {
                    // Counts every text cell, repeats included, while `strings` takes each text
                    // once, in the order met.
                    ++uses;
                    if (!index.contains(v.toString())) {
                        index.insert(v.toString(), strings.size());
                        strings.append(v.toString());
                    }
                }

    QByteArray globalsHead = bof(0x0005);
    {
        QByteArray p;
        put16(p, 0x04B0);  // UTF-16
        globalsHead += biffRecord(CODEPAGE, p);
        p.clear();
        put16(p, 0);  // dates from 1900
        globalsHead += biffRecord(DATEMODE, p);
        // Fifteen style formats take indexes 0 to 14, which puts the cell formats at 15 to 18, the
        // values of XfCell to XfTime.
        for (int i = 0; i < 15; ++i) globalsHead += xf(0, true);
        globalsHead += xf(0, false);   // 15: general cells
        globalsHead += xf(14, false);  // 16: dates
        globalsHead += xf(22, false);  // 17: dates with time
        globalsHead += xf(21, false);  // 18: times of day
    }
    QList<QByteArray> sheetNames;
    int boundsheetsSize = 0;
    for (const TestSheet& sh : sheets) {
        const bool wide = !fitsOneByte(sh.name);
        QByteArray n;
        // A sheet name has a one-byte length, counted in characters, where the strings of the
        // shared table have two bytes.
        n.append(char(sh.name.size()));
        n.append(char(wide ? 1 : 0));
        n += chars(sh.name, wide);
        sheetNames.append(n);
        // Record header, then offset (4), visibility and type (1 each), then the name. A sheet
        // called "A" takes 4 + 6 + 3 = 13 bytes. This has to match the BOUNDSHEET records written
        // below, or all offsets are off.
        boundsheetsSize += 4 + 6 + n.size();
    }
    const QByteArray sst = sstRecords(strings, uses);
    const QByteArray eof = biffRecord(EOF_, {});

    QList<QByteArray> substreams;
    for (const TestSheet& sh : sheets) {
        QByteArray s = bof(0x0010);
        // One past the last used row and column, as DIMENSIONS wants them; a sheet without valid
        // cells gives 0 and 0.
        int lastRow = 0, lastCol = 0;
        for (int r = 0; r < sh.rows.size(); ++r)
            for (int c = 0; c < sh.rows[r].size(); ++c)
                if (sh.rows[r][c].isValid()) {
                    lastRow = qMax(lastRow, r + 1);
                    lastCol = qMax(lastCol, c + 1);
                }
        QByteArray p;
        put32(p, 0);
        put32(p, quint32(lastRow));
        put16(p, 0);
        put16(p, quint16(lastCol));
        put16(p, 0);
        s += biffRecord(DIMENSIONS, p);
        for (int r = 0; r < sh.rows.size(); ++r) {
            for (int c = 0; c < sh.rows[r].size(); ++c) {
                const QVariant& v = sh.rows[r][c];
                if (!v.isValid()) continue;
                QByteArray cell;
                // Rows and columns count from 0 here, unlike the addresses in .xlsx.
                put16(cell, quint16(r));
                put16(cell, quint16(c));
                if (v.typeId() == QMetaType::Bool) {
                    put16(cell, XfCell);
                    cell.append(char(v.toBool() ? 1 : 0));
                    // The second byte says what the first one is: 0 a boolean, 1 an error code.
                    cell.append('\0');
                    s += biffRecord(BOOLERR, cell);
                } else if (isDate(v)) {
                    const auto t = v.typeId();
                    put16(cell, t == QMetaType::QDate ? XfDate : t == QMetaType::QDateTime ? XfDateTime : XfTime);
                    // Days from 1900, in agreement with the DATEMODE record above.
                    putDouble(cell, serialOf(v));
                    s += biffRecord(NUMBER, cell);
                } else if (isNumber(v)) {
                    put16(cell, XfCell);
                    putDouble(cell, v.toDouble());
                    s += biffRecord(NUMBER, cell);
                } else {
                    put16(cell, XfCell);
                    // value() gives 0 for a text it does not know, which would quietly show the
                    // first string. The collecting pass at the top therefore has to pick exactly
                    // the cells that reach this branch.
                    put32(cell, quint32(index.value(v.toString())));
                    s += biffRecord(LABELSST, cell);
                }
            }
        }
        s += eof;
        substreams.append(s);
    }

    // Each BOUNDSHEET names the stream offset of its sheet's BOF.
    quint32 offset = quint32(globalsHead.size() + boundsheetsSize + sst.size() + eof.size());
    QByteArray globals = globalsHead;
    for (int i = 0; i < sheets.size(); ++i) {
        QByteArray p;
        put32(p, offset);
        p.append('\0');  // visible
        p.append('\0');  // worksheet
        p += sheetNames[i];
        globals += biffRecord(BOUNDSHEET, p);
        offset += quint32(substreams[i].size());
    }
    globals += sst + eof;
    QByteArray out = globals;
    for (const QByteArray& s : substreams) out += s;
    return out;
}

// Sectors in file order: the streams, one directory sector, the FAT. Sector n starts at byte (n +
// 1) * 512, because the header takes up the first 512 and has no number.
void writeCompoundFile(const QString& path, const QList<QPair<QString, QByteArray>>& streams) {
    constexpr int Sector = 512;
    constexpr quint32 Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSect = 0xFFFFFFFD,
                      NoStream = 0xFFFFFFFF;
    // The directory sector has room for four entries of 128 bytes, and the root takes one.
    if (streams.size() > 3) throw std::runtime_error("at most three streams");

    // Streams padded beyond the mini-stream cutoff (4096) and to whole sectors.
    QList<QByteArray> data;
    QList<quint32> start;
    quint32 next = 0;
    for (const auto& s : streams) {
        QByteArray d = s.second;
        // At least 4608 bytes, so no stream falls under the cutoff and needs a mini FAT. The
        // directory records the padded size: a reader gets the zeros at the end of a short stream
        // too.
        const int size = qMax(int(d.size()), 4096 + Sector);
        d.append(QByteArray(size - d.size(), '\0'));
        data.append(d);
        start.append(next);
        next += quint32((d.size() + Sector - 1) / Sector);
    }
    const quint32 dataSectors = next;
    const quint32 dirSector = dataSectors;  // one directory sector: four entries
    // The FAT has an entry for its own sectors as well, so its size is found by trying. With 128
    // entries a sector, 9 data sectors need 9 + 1 + 1 = 11 entries and one FAT sector; 127 need
    // 129, hence two.
    quint32 fatSectors = 1;
    while ((dataSectors + 1 + fatSectors) > fatSectors * (Sector / 4)) ++fatSectors;
    // The header lists at most 109 FAT sectors. They cover 109 * 128 = 13952 sectors, about 7 MB,
    // and a bigger file would need DIFAT sectors.
    if (fatSectors > 109) throw std::runtime_error("compound file too large for the test writer");
    const quint32 firstFat = dataSectors + 1;

    QList<quint32> fat(int(fatSectors * (Sector / 4)), Free);
    for (int i = 0; i < data.size(); ++i) {
        const quint32 n = quint32((data[i].size() + Sector - 1) / Sector);
        // Each entry names the next sector of its stream: for nine sectors starting at 9, entries
        // 9 to 16 hold 10 to 17 and entry 17 ends the chain.
        for (quint32 k = 0; k < n; ++k) fat[int(start[i] + k)] = (k + 1 < n) ? start[i] + k + 1 : EndOfChain;
    }
    fat[int(dirSector)] = EndOfChain;
    // The FAT's own sectors are marked as such and not chained; a reader finds them through the
    // list in the header.
    for (quint32 k = 0; k < fatSectors; ++k) fat[int(firstFat + k)] = FatSect;

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));  // class id
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);  // little-endian
    put16(header, 9);       // 512-byte sectors
    put16(header, 6);       // 64-byte mini sectors
    header.append(QByteArray(6, '\0'));
    put32(header, 0);  // directory sectors (version 3: 0)
    put32(header, fatSectors);
    put32(header, dirSector);
    put32(header, 0);     // transaction signature
    put32(header, 4096);  // mini stream cutoff
    put32(header, EndOfChain);  // no mini FAT
    put32(header, 0);
    put32(header, EndOfChain);  // no DIFAT sectors
    put32(header, 0);
    for (quint32 i = 0; i < 109; ++i) put32(header, i < fatSectors ? firstFat + i : Free);
    // 76 bytes of fields and 109 * 4 of FAT sector numbers make exactly one sector.
    Q_ASSERT(header.size() == Sector);

    // One directory entry of 128 bytes. The name with its closing zero has to fit in 64 bytes, so
    // 31 characters at most.
    auto entry = [&](const QString& name, quint8 type, quint32 right, quint32 child, quint32 first,
                     quint32 size) {
        QByteArray e;
        QByteArray n;
        for (QChar c : name) put16(n, c.unicode());
        put16(n, 0);
        e += n;
        e.append(QByteArray(64 - n.size(), '\0'));
        // Length in bytes with the closing zero: 18 for "Workbook". An unused entry has 0.
        put16(e, quint16(name.isEmpty() ? 0 : n.size()));
        e.append(char(type));
        e.append(char(1));  // black
        put32(e, NoStream);
        put32(e, right);
        put32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0'));  // class id, state, times
        put32(e, first);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    // The root points to entry 1 and each stream to the next as its right sibling. The format
    // orders siblings by name, shorter ones first, so the streams have to be passed in that order.
    // There is no mini stream, so the root has no sectors.
    QByteArray dir = entry("Root Entry", 5, NoStream, streams.isEmpty() ? NoStream : 1, EndOfChain, 0);
    for (int i = 0; i < streams.size(); ++i)
        dir += entry(streams[i].first, 2, i + 1 < streams.size() ? quint32(i + 2) : NoStream, NoStream,
                     start[i], quint32(data[i].size()));
    while (dir.size() < Sector) dir += entry(QString(), 0, NoStream, NoStream, 0, 0);

    QByteArray out = header;
    for (const QByteArray& d : data) {
        out += d;
        // The outer remainder turns a full 512 into 0 when the data already fills its sectors;
        // 5000 bytes get 120 more.
        out.append(QByteArray((Sector - d.size() % Sector) % Sector, '\0'));
    }
    out += dir;
    QByteArray fatBytes;
    for (quint32 v : fat) put32(fatBytes, v);
    out += fatBytes;

    QFile f(path);
    // A short write counts as a failure too, so a truncated file does not pass for a good one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
        throw std::runtime_error("cannot write the compound file");
}

// The other way a compound file keeps data: a stream under the cutoff lies in 64-byte mini sectors
// inside a container that belongs to the root entry. Sectors run container, mini FAT, directory,
// FAT. At most 8 + 3 sectors and 64 mini sectors are needed, so one FAT and one mini FAT sector
// are enough.
void writeCompoundFileMini(const QString& path, const QString& name, const QByteArray& stream) {
    constexpr int Sector = 512, Mini = 64;
    constexpr quint32 Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSect = 0xFFFFFFFD,
                      NoStream = 0xFFFFFFFF;
    if (stream.size() >= 4096) throw std::runtime_error("a mini stream holds less than 4096 bytes");
    QByteArray mini = stream;
    mini.append(QByteArray((Mini - mini.size() % Mini) % Mini, '\0'));
    // Counted between the two paddings, as the second one adds no mini sectors in use. 100 bytes
    // grow to 128, which is 2 mini sectors, and then to 512, one container sector.
    const quint32 miniSectors = quint32(mini.size() / Mini);
    mini.append(QByteArray((Sector - mini.size() % Sector) % Sector, '\0'));
    const quint32 containerSectors = quint32(mini.size() / Sector);
    const quint32 miniFatSector = containerSectors, dirSector = containerSectors + 1,
                  fatSector = containerSectors + 2;

    QList<quint32> fat(Sector / 4, Free);
    for (quint32 k = 0; k < containerSectors; ++k) fat[int(k)] = k + 1 < containerSectors ? k + 1 : EndOfChain;
    fat[int(miniFatSector)] = EndOfChain;
    fat[int(dirSector)] = EndOfChain;
    fat[int(fatSector)] = FatSect;
    // Chains the stream's mini sectors, numbered from the start of the container, while `fat`
    // chains the 512-byte sectors of the file.
    QList<quint32> miniFat(Sector / 4, Free);
    for (quint32 k = 0; k < miniSectors; ++k) miniFat[int(k)] = k + 1 < miniSectors ? k + 1 : EndOfChain;

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(QByteArray(6, '\0'));
    put32(header, 0);
    put32(header, 1);  // one FAT sector
    put32(header, dirSector);
    put32(header, 0);
    put32(header, 4096);
    // Where the mini FAT starts and that it takes one sector; writeCompoundFile puts an end mark
    // and 0 in these two fields.
    put32(header, miniFatSector);
    put32(header, 1);
    put32(header, EndOfChain);
    put32(header, 0);
    for (int i = 0; i < 109; ++i) put32(header, i == 0 ? fatSector : Free);

    auto entry = [&](const QString& n, quint8 type, quint32 child, quint32 first, quint32 size) {
        QByteArray e, nb;
        for (QChar c : n) put16(nb, c.unicode());
        put16(nb, 0);
        e += nb;
        e.append(QByteArray(64 - nb.size(), '\0'));
        put16(e, quint16(n.isEmpty() ? 0 : nb.size()));
        e.append(char(type));
        e.append(char(1));
        put32(e, NoStream);
        put32(e, NoStream);
        put32(e, child);
        e.append(QByteArray(36, '\0'));
        put32(e, first);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    // For the root, start and size describe the container: sector 0 and the bytes of the mini
    // sectors in use, without the padding to a full sector.
    QByteArray dir = entry("Root Entry", 5, 1, 0, miniSectors * Mini);
    // The true size, below 4096, is what sends a reader to the mini FAT, and the start 0 is then a
    // mini sector number.
    dir += entry(name, 2, NoStream, 0, quint32(stream.size()));
    while (dir.size() < Sector) dir += entry(QString(), 0, NoStream, 0, 0);

    // The order of these blocks has to follow the sector numbers worked out at the top.
    QByteArray out = header + mini;
    for (quint32 v : miniFat) put32(out, v);
    out += dir;
    for (quint32 v : fat) put32(out, v);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
        throw std::runtime_error("cannot write the compound file");
}

void writeXls(const QString& path, const QList<TestSheet>& sheets) {
    // "Workbook" is the stream name under which readers look for BIFF8 data.
    writeCompoundFile(path, {{QStringLiteral("Workbook"), biff8Workbook(sheets)}});
}

}  // namespace tavrel::test
