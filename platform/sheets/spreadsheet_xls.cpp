// The .xls reader: the BIFF5 and BIFF8 records of a workbook's stream, taken from its
// Compound File container.
#include "platform/sheets/spreadsheet_p.h"
#include "platform/sheets/spreadsheet_cfb_p.h"

#include <QHash>
#include <QList>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <iconv.h>

namespace tavrel::spreadsheet {
namespace {

// Bounds-checked reading of one BIFF record's payload.
struct Payload {
    // Points into the workbook's stream and owns nothing, so a Payload is valid only while those
    // bytes stay unchanged.
    const uchar* p = nullptr;
    int n = 0;
    const QString* path = nullptr;
    void need(int off, int k) const {
        if (off < 0 || k < 0 || off + k > n) uszkodzony(*path, QStringLiteral("niepełny rekord arkusza"));
    }
    quint8 u8(int off) const { need(off, 1); return p[off]; }
    quint16 u16(int off) const { need(off, 2); return qFromLittleEndian<quint16>(p + off); }
    quint32 u32(int off) const { need(off, 4); return qFromLittleEndian<quint32>(p + off); }
    double f64(int off) const {
        need(off, 8);
        // Read as an integer first, so that neither the byte order nor the alignment of the record
        // matters.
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
    // Also moves on: it steps over used-up and empty segments to the next byte there is. After it
    // returns false, segs[i].p[pos] may be read.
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
    // Built byte by byte, since a number may be split between two records.
    quint16 u16() { const quint16 lo = byte(); return quint16(lo | (byte() << 8)); }
    quint32 u32() { const quint32 lo = u16(); return lo | (quint32(u16()) << 16); }
    // Crosses record breaks without expecting a flag byte; only character data has one after a
    // break.
    void skip(quint32 k) {
        while (k > 0) {
            if (atEnd()) bad();
            const int take = int(qMin<quint32>(k, quint32(segs[i].n - pos)));
            pos += take;
            k -= quint32(take);
        }
    }
    // The width may change in the middle of a string. With 10 narrow characters wanted and 6 bytes
    // left in the record, 6 are taken; if the next record opens with flag 1, the other 4 are read
    // from its next 8 bytes.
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
                // A two-byte character must lie whole within one record; half of one at a record's
                // end is damage.
                if (pos + 2 > segs[i].n) bad();
                s.append(QChar(char16_t(segs[i].p[pos] | (segs[i].p[pos + 1] << 8))));
                pos += 2;
            } else {
                // A narrow character is the low byte of a UTF-16 unit whose high byte is zero, so
                // no code page is involved.
                s.append(QChar(char16_t(segs[i].p[pos])));
                pos += 1;
            }
        }
        return s;
    }
    // An XLUnicodeRichExtendedString (the strings of the shared string table) or, with
    // rich = false, an XLUnicodeString.
    QString unicodeString() {
        const int cch = u16();
        const quint8 flags = byte();
        quint32 runs = 0, ext = 0;
        // Both counts stand before the characters, but the blocks they measure come after them.
        // They must be skipped in this order, or the next string of the table would start in the
        // wrong place.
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

// The workbook-wide records are read once, at opening, and give the sheet names and offsets, the
// shared strings and the formats. Each load() walks the records of its sheet anew and looks these
// up, changing none of them.
class XlsImpl : public Workbook::Impl {
public:
    XlsImpl(const QString& p, QByteArray file) {
        path = p;
        Cfb cfb(file, p);
        const QList<Cfb::Entry> all = cfb.entries();
        const Cfb::Entry* wb = nullptr;
        // All entries are searched for "Workbook" before "Book" is tried, so a container holding
        // both is read from "Workbook" whatever their order in the directory.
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
        // Frees the container once its stream is copied out. The Cfb reads this array by
        // reference, so nothing more may be taken from it past this point.
        file.clear();
        readGlobals();
    }

    Sheet load(int index) override {
        SheetBuilder b(names[index], path);
        readSheet(sheetOffsets[index], b);
        return b.take();
    }

private:
    // Type 0 is left out because record() returns it for the end of the stream. EOF_ has its
    // underscore because EOF is a macro of the C library.
    enum : quint16 {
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
        // Too few bytes for a record header: the result has type 0, no data and next at the
        // stream's end, and the reading loops test for these together.
        if (off + 4 > stream.size()) {
            r.next = int(stream.size());
            return r;
        }
        const uchar* p = reinterpret_cast<const uchar*>(stream.constData()) + off;
        r.type = qFromLittleEndian<quint16>(p);
        const int len = qFromLittleEndian<quint16>(p + 2);
        // A length running past the stream is refused here, so the Payload's own checks can rely
        // on n.
        if (off + 4 + len > stream.size()) uszkodzony(path, QStringLiteral("niepełny rekord arkusza"));
        r.data.p = p + 4;
        r.data.n = len;
        r.next = off + 4 + len;
        return r;
    }

    // A record's payload with the CONTINUE records that follow it.
    QList<Payload> withContinues(const Rec& r, int& next) const {
        QList<Payload> segs{r.data};
        next = r.next;
        // Only pointers are gathered, no bytes copied. At the end of the stream record() gives
        // type 0, which ends the loop, and next is left just past the last CONTINUE.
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
        // Turns the code page number into a name iconv knows: 1250 becomes "CP1250".
        switch (codepage) {
        case 367: return QString::fromLatin1(raw);
        case 10000: case 0x8000: cs = "MACINTOSH"; break;
        case 0x8001: cs = "CP1252"; break;
        default: cs = "CP" + QByteArray::number(codepage); break;
        }
        iconv_t cd = iconv_open("UTF-16LE", cs.constData());
        // An unknown code page, like a failed conversion below, falls back to Latin-1: the text
        // may show wrong letters, but the workbook still opens.
        if (cd == iconv_t(-1)) return QString::fromLatin1(raw);
        QByteArray out(n * 4 + 4, '\0');
        char* in = const_cast<char*>(raw.constData());
        size_t inLeft = size_t(n);
        char* o = out.data();
        size_t outLeft = size_t(out.size());
        const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
        iconv_close(cd);
        if (rc == size_t(-1)) return QString::fromLatin1(raw);
        // What iconv left unused gives the length: 5 bytes get a buffer of 24, and if 14 remain,
        // (24 - 14) / 2 = 5 characters were written.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.constData()),
                                  qsizetype((out.size() - outLeft) / 2));
    }

    // A string stored inside one record at `off`, its length `lenBytes` (1 or 2) wide.
    QString recordString(const Payload& d, int off, int lenBytes) const {
        const int cch = lenBytes == 1 ? d.u8(off) : d.u16(off);
        off += lenBytes;
        // BIFF5 strings have no flag byte, and their length counts bytes of the code page.
        if (biff5) {
            d.need(off, cch);
            return codepageText(d.p + off, cch);
        }
        const quint8 flags = d.u8(off++);
        // Only the counts of these blocks stand before the characters, so they are stepped over
        // here; the blocks themselves need no reading, as nothing after the text is used.
        if (flags & 0x08) off += 2;  // formatting runs follow the text
        if (flags & 0x04) off += 4;  // so does the phonetic block
        const bool wide = flags & 1;
        // Checks the whole text at once, because the loop below reads the bytes directly.
        d.need(off, cch * (wide ? 2 : 1));
        QString s;
        s.reserve(cch);
        for (int i = 0; i < cch; ++i)
            s.append(QChar(wide ? char16_t(d.p[off + 2 * i] | (d.p[off + 2 * i + 1] << 8)) : char16_t(d.p[off + i])));
        return s;
    }

    void readGlobals() {
        Rec r = record(0);
        if (r.type != BOF) nieArkusz(path);
        const quint16 vers = r.data.u16(0);
        // Settled before any other record is read, since the layout of strings depends on it.
        if (vers == 0x0500) biff5 = true;
        else if (vers != 0x0600) nieArkusz(path);
        if (r.data.u16(2) != 0x0005) uszkodzony(path, QStringLiteral("brak części ogólnej skoroszytu"));
        int off = r.next;
        for (;;) {
            r = record(off);
            off = r.next;
            // A type 0 record without data counts as the end only when nothing follows it.
            // Reaching the stream's end without an EOF record is accepted.
            if (r.type == EOF_ || (r.type == 0 && r.data.n == 0 && off >= stream.size())) break;
            const Payload& d = r.data;
            switch (r.type) {
            // No break is needed, as zHaslem() throws.
            case FILEPASS: zHaslem(path);
            // Applies to the BIFF5 strings read from here on; those before it are read with the
            // default 1252.
            case CODEPAGE: codepage = d.u16(0); break;
            case DATEMODE: date1904 = d.u16(0) == 1; break;
            case FORMAT: formatCodes.insert(d.u16(0), recordString(d, 2, biff5 ? 1 : 2)); break;
            // Cells name their XF record by its position, so every one is appended, in the order
            // of the file.
            case XF: xfFormat.append(d.u16(2)); break;
            case BOUNDSHEET: {
                const quint32 at = d.u32(0);
                const int kind = d.u8(5);
                const QString name = recordString(d, 6, 1);
                // Left out of both names and sheetOffsets, which must stay in step: load() uses
                // one index for the two.
                if (kind == 6) break;  // a Visual Basic module, not a sheet
                if (at >= quint32(stream.size())) uszkodzony(path, QStringLiteral("błędne położenie arkusza"));
                names.append(name);
                sheetOffsets.append(int(at));
                break;
            }
            case SST: {
                if (biff5) break;
                // Passing off itself moves the outer loop past the CONTINUE records used here.
                Segments s(withContinues(r, off), path);
                s.u32();  // total uses
                const quint32 unique = s.u32();
                // The count from the file is not used to reserve memory, and the loop ends with
                // the data. If strings are missing, a cell that points at one is refused in
                // readSheet().
                for (quint32 i = 0; i < unique && !s.atEnd(); ++i) sst.append(s.unicodeString());
                break;
            }
            default: break;
            }
        }
        // Done after the loop, so the order of FORMAT and XF records does not matter. A format
        // number without a FORMAT record passes an empty code and is classified by its number.
        for (quint16 f : xfFormat) formats.append(classifyFormat(f, formatCodes.value(f)));
        if (names.isEmpty()) uszkodzony(path, QStringLiteral("skoroszyt bez arkuszy"));
    }

    // A cell naming an XF record that does not exist is read as a plain number, not refused.
    NumberFormat formatOf(quint16 xf) const { return xf < formats.size() ? formats[xf] : NumberFormat::General; }

    Cell number(double v, quint16 xf) const {
        Cell c;
        c.type = CellType::Number;
        c.number = v;
        c.format = formatOf(xf);
        // Needs the format set above, because only dates are moved: in a 1904 workbook a date
        // stored as 0 becomes 1462, while a plain 0 stays 0.
        c.number = serial1900(c.number, c.format, date1904);
        return c;
    }

    // Unpacks a number squeezed into 32 bits. Bit 1 tells a signed 30-bit integer from the top 30
    // bits of a double, and bit 0 asks for division by 100. So 4939 (1234 * 4 + 3) gives 4939 >> 2
    // = 1234 and then 12.34, while 0x3FF00000 has neither bit set and is the double 1.0.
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
        // An unlisted code still makes an error cell, so text() refuses it like the others.
        default: return QStringLiteral("#ERR");
        }
    }

    void readSheet(int off, SheetBuilder& b) const {
        Rec r = record(off);
        // The offset was checked only to lie inside the stream; this makes sure that a substream
        // really starts there.
        if (r.type != BOF) uszkodzony(path, QStringLiteral("błędne położenie arkusza"));
        off = r.next;
        int depth = 1;  // charts embedded in a sheet bring their own BOF ... EOF
        int pendingRow = -1, pendingCol = -1;  // a formula whose text result follows
        while (depth > 0) {
            r = record(off);
            // A sheet cut off without its EOF record keeps the cells read so far.
            if (r.type == 0 && r.data.n == 0 && r.next >= stream.size()) break;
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
            // Records of an embedded chart are passed over, or its numbers would land in the
            // sheet's own cells.
            if (depth > 1) continue;
            switch (r.type) {
            // Cell records begin with row, column and XF index, two bytes each. Rows and columns
            // count from 0 in the file and from 1 in SheetBuilder, hence the + 1 throughout.
            case NUMBER: b.set(d.u16(0) + 1, d.u16(2) + 1, number(d.f64(6), d.u16(4))); break;
            case RK: b.set(d.u16(0) + 1, d.u16(2) + 1, number(rkValue(d.u32(6)), d.u16(4))); break;
            case MULRK: {
                const int rw = d.u16(0), first = d.u16(2);
                // The 6 bytes taken off are the row, the first column and, at the very end, the
                // last column. Each cell between them has 2 bytes of XF index and 4 of value: a
                // record of 24 bytes holds (24 - 6) / 6 = 3 cells.
                const int count = (d.n - 6) / 6;
                for (int i = 0; i < count; ++i)
                    b.set(rw + 1, first + i + 1, number(rkValue(d.u32(4 + 6 * i + 2)), d.u16(4 + 6 * i)));
                break;
            }
            case LABELSST: {
                const quint32 i = d.u32(6);
                // Also ends a BIFF5 file that uses this record, since its shared string table
                // stays empty.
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
                // Byte 7 tells whether byte 6 is an error code or a truth value.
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
                // A new formula ends the wait of the one before, so a later STRING record cannot
                // fill the wrong cell.
                pendingRow = -1;
                Cell c;
                // The result takes bytes 6 to 13. With 0xFFFF in its top two bytes it would be no
                // valid number as a double, so this marks another kind of result: byte 6 tells
                // which, and byte 8 holds a boolean or an error code.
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
                // A text result is stored with no text yet, and the STRING record replaces it. If
                // none comes, the cell stays a text cell with an empty string.
                b.set(rw, cl, c);
                break;
            }
            case STRING: {
                // A STRING record with no formula waiting for it is ignored.
                if (pendingRow < 0) break;
                Cell c;
                c.type = CellType::Text;
                if (biff5) {
                    c.text = recordString(d, 0, 2);
                } else {
                    // A long BIFF8 result may run on into CONTINUE records, so it is read through
                    // Segments, and off then moves past them all.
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

    // Every Payload points into these bytes, so they must not change after the constructor fills
    // them.
    QByteArray stream;
    bool biff5 = false;
    int codepage = 1252;
    bool date1904 = false;
    QHash<quint16, QString> formatCodes;
    // The format number of each XF record; formats holds the same positions already classified,
    // which is what the cells use.
    QList<quint16> xfFormat;
    QList<NumberFormat> formats;
    QList<int> sheetOffsets;
    QStringList sst;
};

}  // namespace

// The bytes are moved on, not shared, so that clearing them in the constructor really frees the
// memory.
std::shared_ptr<Workbook::Impl> otworzXls(const QString& path, QByteArray file) {
    return std::make_shared<XlsImpl>(path, std::move(file));
}

}  // namespace tavrel::spreadsheet
