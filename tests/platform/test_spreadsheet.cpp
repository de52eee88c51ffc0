/*
 * Checks the reading of .xlsx and .xls workbooks, and the helpers for dates, numbers, number
 * formats and tab sheets. Most tests build a file in a fixture's folder, with the support writers
 * or by changing a part or a few bytes of what those produce, then open it with Workbook::open and
 * compare the cells. The reader counts sheets, rows and columns from 1, while the records built
 * here count from 0, so a record at (6, 0) is read back as cell (7, 1). A refused file must throw
 * Blad, whose number and Polish description are compared.
 */
#include "platform/errors.h"
#include "platform/sheets/spreadsheet.h"
#include "support/fixture.h"
#include "support/sheetwriter.h"
#include "support/testmain.h"
#include "support/wczasie.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <freexl.h>
#include <functional>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace tavrel;
using namespace tavrel::spreadsheet;
using test::TestSheet;

namespace {

// This and the next two helpers lay values out with the lowest byte first whatever the machine, as
// the binary records need: le16(0x0141) gives the bytes 41 01.
QByteArray le16(quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    return QByteArray(c, 2);
}
QByteArray le32(quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    return QByteArray(c, 4);
}
QByteArray leDouble(double v) {
    quint64 bits;
    // Copies the bits of the double as they are. A cast to quint64 would convert the value instead
    // and lose its fraction, 2.5 becoming 2.
    std::memcpy(&bits, &v, 8);
    char c[8];
    qToLittleEndian(bits, c);
    return QByteArray(c, 8);
}
// A cell record's row, column and format index.
QByteArray at(int row, int col, int xf = 15) { return le16(quint16(row)) + le16(quint16(col)) + le16(quint16(xf)); }

void save(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // On failure QVERIFY records it and returns without a value, so this helper has to be void,
    // and the return leaves only the helper, not the test that called it.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray load(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the sheets as the given kind of file.
void write(const QString& kind, const QString& path, const QList<TestSheet>& sheets) {
    // Three kinds are in use: "xls", "xlsx" and "xlsx-inline". The option is true for "xlsx"
    // alone, so the last kind gets its texts written in the cells instead of the shared strings.
    if (kind == u"xls")
        test::writeXls(path, sheets);
    else
        test::writeXlsx(path, sheets, test::XlsxOptions{kind == u"xlsx"});
}

// A workbook stream of one sheet whose cell records are given: the globals come from the
// writer (with "abc" as string 0 of the shared string table), the sheet is replaced.
QByteArray withSheetRecords(const QByteArray& records) {
    const QByteArray wb = test::biff8Workbook({TestSheet{"Arkusz1", {{"abc"}}}});
    // Looks for the record that opens a sheet: type 0x0809, length 16, version 0x0600, kind
    // 0x0010. The globals open with the same type of record but another kind, so the kind has to
    // be part of the pattern.
    const int sheetBof = int(wb.indexOf(QByteArray("\x09\x08\x10\x00\x00\x06\x10\x00", 8)));
    // The opening record whole: 4 bytes of header and the 16 bytes its length tells.
    const QByteArray bof = wb.mid(sheetBof, 20);
    // Everything before the sheet keeps its length, so the sheet offset stored in the globals
    // stays right. The empty 0x000A record closes the sheet, so callers pass cell records only.
    return wb.left(sheetBof) + bof + records + test::biffRecord(0x000A, {});
}

const char* const kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Takes only what goes inside the worksheet element. The default namespace covers the whole body,
// so the tests can write elements without a prefix.
QByteArray sheetXml(const QByteArray& body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"") + kMainNs + "\">" + body +
           "</worksheet>";
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without that ending, which then runs once a row; the names and types
// in QFETCH must match those in addColumn.
class SpreadsheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsCellsOfEveryKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("xlsx, shared strings") << "xlsx";
        QTest::newRow("xlsx, inline strings") << "xlsx-inline";
        QTest::newRow("xls") << "xls";
    }
    void readsCellsOfEveryKind() {
        QFETCH(QString, kind);
        test::Fixture fx;
        const QString path = fx.program() + (kind == u"xls" ? "/plan.xls" : "/plan.xlsx");
        TestSheet plan{"Plan 2024", {}};
        plan.rows = {
            {"NR_STADA", "NAZWISKO", "LICZBA", "DATA", "OK"},
            {"PL012345678901", "Źdźbło-Łącka", 12, QDate(2024, 3, 5), true},
            {"  spacje  ", QVariant(), 12.5, QDateTime(QDate(2024, 1, 2), QTime(12, 30)), false},
            {},
            {QVariant(), QVariant(), -0.25, 123456789012.0, QVariant(), QVariant(), "G5"},
        };
        write(kind, path, {plan, TestSheet{"Żółta", {{"x"}}}});

        const Workbook wb = Workbook::open(path);
        QCOMPARE(wb.sheetNames(), (QStringList{"Plan 2024", "Żółta"}));
        QCOMPARE(wb.sheetCount(), 2);
        const Sheet s = wb.sheet(1);
        QCOMPARE(s.name(), QStringLiteral("Plan 2024"));
        // The rows differ in length and the fourth is empty, so the size must come from the
        // furthest cells: the value in the seventh place of the fifth row gives 5 rows and 7
        // columns.
        QCOMPARE(s.rowCount(), 5);
        QCOMPARE(s.columnCount(), 7);

        QCOMPARE(s.text(1, 1), QStringLiteral("NR_STADA"));
        QCOMPARE(s.text(2, 2), QStringLiteral("Źdźbło-Łącka"));
        QCOMPARE(s.text(3, 1), QStringLiteral("  spacje  "));  // not trimmed
        QCOMPARE(s.cell(2, 1), QVariant(QStringLiteral("PL012345678901")));

        // Whole numbers come back as doubles too, though the test wrote an int. As text they get a
        // decimal comma, 12.5 giving "12,5", and a twelve-digit number keeps all its digits
        // instead of turning to an exponent.
        QCOMPARE(s.at(2, 3).type, CellType::Number);
        QCOMPARE(s.cell(2, 3), QVariant(12.0));
        QCOMPARE(s.text(2, 3), QStringLiteral("12"));
        QCOMPARE(s.text(3, 3), QStringLiteral("12,5"));
        QCOMPARE(s.text(5, 3), QStringLiteral("-0,25"));
        QCOMPARE(s.text(5, 4), QStringLiteral("123456789012"));

        QVERIFY(s.at(2, 4).isDate());
        // The day number behind the date: 1 January 2024 is 45292, and 31 days of January, 29 of
        // February and 4 more make 45356.
        QCOMPARE(s.at(2, 4).number, 45356.0);
        // cell() gives a QDate where the cell holds a day alone and a QDateTime where it holds an
        // hour as well, as the next row shows.
        QCOMPARE(s.cell(2, 4), QVariant(QDate(2024, 3, 5)));
        QCOMPARE(s.text(2, 4), QStringLiteral("05.03.2024"));
        QCOMPARE(s.cell(3, 4), QVariant(QDateTime(QDate(2024, 1, 2), QTime(12, 30))));
        QCOMPARE(s.text(3, 4), QStringLiteral("02.01.2024 12:30:00"));

        QCOMPARE(s.at(2, 5).type, CellType::Boolean);
        QCOMPARE(s.cell(2, 5), QVariant(true));
        QCOMPARE(s.text(2, 5), QStringLiteral("Prawda"));
        QCOMPARE(s.text(3, 5), QStringLiteral("Fałsz"));

        // Missing cells, a missing row and places outside the sheet are empty.
        for (auto [r, c] : std::vector<std::pair<int, int>>{{3, 2}, {4, 1}, {4, 7}, {100, 1}, {1, 100}, {0, 1}, {-1, -1}}) {
            QVERIFY(s.at(r, c).isEmpty());
            QVERIFY(s.cell(r, c).isNull());
            QCOMPARE(s.text(r, c), QString());
        }
        QCOMPARE(s.text(5, 7), QStringLiteral("G5"));

        // The name has letters outside ASCII, so comparing without letter case must work for them
        // too.
        const Sheet z = wb.sheet(QStringLiteral("ŻÓŁTA"));  // by name, letter case ignored
        QCOMPARE(z.name(), QStringLiteral("Żółta"));
        QCOMPARE(z.text(1, 1), QStringLiteral("x"));
        QCOMPARE(wb.sheet(2).text(1, 1), QStringLiteral("x"));

        // Each call has its own lambda, because the first exception would skip the calls after it.
        // With two sheets, 0 and 3 are the positions just outside the valid range.
        for (const std::function<void()>& missing : std::vector<std::function<void()>>{
                 [&] { wb.sheet(0); }, [&] { wb.sheet(3); }, [&] { wb.sheet(QStringLiteral("Brak")); }}) {
            try {
                missing();
                QFAIL("no error for a missing sheet");
            } catch (const Blad& b) {
                QCOMPARE(b.numer, blad::BrakArkusza);
                QVERIFY(b.opis.contains(QStringLiteral("nie zawiera arkusza")));
            }
        }
    }

    // The .xls writer is checked against an independent reader, and so is ours: long
    // strings that run over several CONTINUE records, Polish letters, numbers and dates.
    void xlsWriterAndReaderAgreeWithFreexl() {
        test::Fixture fx;
        const QString path = fx.program() + "/duzy.xls";
        TestSheet s{"Stada", {}};
        // Row 7 starts with PL000000000007, then comes a filler of 300 to 349 characters and i *
        // 1.5. The filler's letter changes between one inside Latin-1 and one outside it. The 2000
        // fillers alone pass 600,000 characters, while a BIFF8 record holds at most 8224 bytes, so
        // the shared strings must go on over many records.
        for (int i = 0; i < 2000; ++i)
            s.rows.append(QVariantList{QStringLiteral("PL%1 zażółć gęślą jaźń").arg(i, 12, 10, QChar('0')),
                                       QString(300 + i % 50, QChar(i % 2 ? u'ł' : u'a')), i * 1.5});
        // A date in a single cell after the 2000 rows: row 2000 for freexl, which counts from 0,
        // and row 2001 for the reader tested here.
        s.rows.append(QVariantList{QDate(2023, 1, 1)});
        test::writeXls(path, {s});

        const void* h = nullptr;
        QCOMPARE(freexl_open(QFile::encodeName(path).constData(), &h), FREEXL_OK);
        // Sheets count from 0 in freexl, so this is the one that sheet(1) gives below.
        QCOMPARE(freexl_select_active_worksheet(h, 0), FREEXL_OK);
        unsigned int rows = 0;
        unsigned short cols = 0;
        QCOMPARE(freexl_worksheet_dimensions(h, &rows, &cols), FREEXL_OK);
        QCOMPARE(rows, 2001u);
        QCOMPARE(cols, quint16(3));
        const Sheet ours = Workbook::open(path).sheet(1);
        for (unsigned r = 0; r < 2000; ++r) {
            for (unsigned short c = 0; c < 2; ++c) {
                FreeXL_CellValue v;
                QCOMPARE(freexl_get_cell_value(h, r, c, &v), FREEXL_OK);
                // The type is compared as well as the text: it shows that the writer put the
                // string in the shared table, the place where long strings are split between
                // records.
                QCOMPARE(v.type, quint8(FREEXL_CELL_SST_TEXT));
                // Both readers are held against the source rows and not against each other, so a
                // mistake they share would still show.
                QCOMPARE(QString::fromUtf8(v.value.text_value), s.rows[int(r)][c].toString());
                QCOMPARE(ours.text(int(r) + 1, c + 1), s.rows[int(r)][c].toString());
            }
            FreeXL_CellValue v;
            QCOMPARE(freexl_get_cell_value(h, r, 2, &v), FREEXL_OK);
            QCOMPARE(v.value.double_value, r * 1.5);
            QCOMPARE(ours.at(int(r) + 1, 3).number, r * 1.5);
        }
        FreeXL_CellValue d;
        QCOMPARE(freexl_get_cell_value(h, 2000, 0, &d), FREEXL_OK);
        QCOMPARE(d.type, quint8(FREEXL_CELL_DATE));
        QCOMPARE(QString::fromUtf8(d.value.text_value), QStringLiteral("2023-01-01"));
        QCOMPARE(ours.cell(2001, 1), QVariant(QDate(2023, 1, 1)));
        freexl_close(h);
    }

    void readsXlsxPartsAsExcelWritesThem() {
        test::Fixture fx;
        const QString path = fx.program() + "/szczegoly.xlsx";
        // The parts come from a valid one-sheet package. Those replaced below carry the details
        // under test, and the rest stays as the writer made it.
        auto parts = test::xlsxParts({TestSheet{"Arkusz1", {{"x"}}}});
        // The sheet claims to span the whole grid; cells without addresses follow one another.
        parts["xl/worksheets/sheet1.xml"] = sheetXml(
            "<dimension ref=\"A1:XFD1048576\"/><sheetData>"
            "<row><c t=\"inlineStr\"><is><r><t>Ala </t></r><r><t xml:space=\"preserve\">ma_x000D_kota</t></r>"
            "<rPh sb=\"0\" eb=\"1\"><t>FONETYKA</t></rPh></is></c><c><v>7</v></c></row>"
            "<row r=\"3\"><c r=\"B3\" t=\"str\"><f>A1</f><v>wynik</v></c><c r=\"C3\" t=\"e\"><v>#N/A</v></c>"
            "<c r=\"D3\" t=\"d\"><v>2024-03-05</v></c><c r=\"E3\" t=\"s\"><v>0</v></c><c r=\"F3\" s=\"1\"/></row>"
            "</sheetData>");
        parts["xl/sharedStrings.xml"] =
            QByteArray("<?xml version=\"1.0\"?><sst xmlns=\"") + kMainNs +
            "\"><si><r><t>Łąka</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> zielona</t></r>"
            "<rPh><t>X</t></rPh></si></sst>";
        // Another prefix for the relationships namespace and a target from the package root.
        parts["xl/workbook.xml"] =
            QByteArray("<?xml version=\"1.0\"?><workbook xmlns=\"") + kMainNs +
            "\" xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheets><sheet name=\"Jedyny\" sheetId=\"7\" rel:id=\"rId1\"/></sheets></workbook>";
        // The leading slash makes the path count from the package root. Joined to the workbook's
        // own folder it would become xl/xl/worksheets/sheet1.xml, a part that does not exist.
        parts["xl/_rels/workbook.xml.rels"].replace("Target=\"worksheets/sheet1.xml\"",
                                                    "Target=\"/xl/worksheets/sheet1.xml\"");
        test::writeZip(path, parts);

        const Workbook wb = Workbook::open(path);
        QCOMPARE(wb.sheetNames(), QStringList{"Jedyny"});
        const Sheet s = wb.sheet(1);
        // The size comes from the cells and not from the claimed dimension. E3 is the furthest
        // cell with a value, since F3 has only a style, which makes 3 rows and 5 columns.
        QCOMPARE(s.rowCount(), 3);
        QCOMPARE(s.columnCount(), 5);
        // The two runs of the cell join into one text, the phonetic reading is left out, and
        // _x000D_ stands for the character with code 13, a carriage return.
        QCOMPARE(s.text(1, 1), QStringLiteral("Ala ma\rkota"));
        // Neither the row nor the cell tells its address, so the second cell of the first row is
        // taken as B1.
        QCOMPARE(s.at(1, 2).number, 7.0);
        QCOMPARE(s.text(3, 2), QStringLiteral("wynik"));
        QCOMPARE(s.cell(3, 4), QVariant(QDate(2024, 3, 5)));
        // E3 points at shared string 0, which is itself made of two runs and a phonetic reading,
        // so shared strings need the same joining as inline ones.
        QCOMPARE(s.text(3, 5), QStringLiteral("Łąka zielona"));
        QVERIFY(s.at(3, 6).isEmpty());

        // An error value is no text.
        QCOMPARE(s.at(3, 3).type, CellType::Error);
        // The three ways to read an error cell differ: at() hands over the error's name, cell()
        // gives null, and text() throws, naming the cell by its address, C3 for row 3 and column
        // 3.
        QCOMPARE(s.at(3, 3).text, QStringLiteral("#N/A"));
        QVERIFY(s.cell(3, 3).isNull());
        try {
            s.text(3, 3);
            QFAIL("an error value read as text");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, blad::NiezgodnoscTypow);
            QVERIFY(b.opis.contains(QStringLiteral("C3")));
        }
    }

    void readsDatesOfThe1904System() {
        test::Fixture fx;
        const QString xlsx = fx.program() + "/1904.xlsx";
        const QTime kwadrans(13, 45);
        const QDateTime wtorek(QDate(2024, 3, 5), QTime(8, 30));
        const QList<QVariantList> wiersze{{QDate(2024, 3, 5)}, {kwadrans}, {wtorek}};
        // The second option makes the writer count days from 1904; the first keeps the shared
        // strings.
        test::writeXlsx(xlsx, {TestSheet{"A", wiersze}}, test::XlsxOptions{true, true});
        const Sheet s = Workbook::open(xlsx).sheet(1);
        QCOMPARE(s.cell(1, 1), QVariant(QDate(2024, 3, 5)));
        // The 1904 system starts 1462 days later, so there this day has the number 43894. The
        // reader adds the difference, 43894 + 1462 = 45356, and whoever uses the number need not
        // know which system the file had.
        QCOMPARE(s.at(1, 1).number, 45356.0);  // told in the 1900 system
        // A time of day alone is no date of 1904: it reads as the time.
        QCOMPARE(s.text(2, 1), QStringLiteral("13:45:00"));
        QCOMPARE(s.cell(2, 1), QVariant(kwadrans));
        QCOMPARE(s.text(3, 1), QStringLiteral("05.03.2024 08:30:00"));

        // The same day numbers in an .xls marked as counting from 1904 are four years later;
        // its time of day alone stays the time.
        const QString xls = fx.program() + "/1904.xls";
        // The writer stores day numbers of the 1900 system, and only the mark in the stream is
        // changed. The stored 45356 then means 45356 + 1462 = 46818, which is 6 March 2028.
        QByteArray wb = test::biff8Workbook({TestSheet{"A", wiersze}});
        // A whole record: type 0x0022, length 2, value 0. The replacement differs in the value
        // alone, so no offset in the stream moves.
        const QByteArray mode1900("\x22\x00\x02\x00\x00\x00", 6);
        // Without this check a pattern that is not found would leave the workbook in the 1900
        // system unnoticed until the dates are compared.
        QVERIFY(wb.contains(mode1900));
        wb.replace(mode1900, QByteArray("\x22\x00\x02\x00\x01\x00", 6));
        test::writeCompoundFile(xls, {{"Workbook", wb}});
        const Sheet x = Workbook::open(xls).sheet(1);
        QCOMPARE(x.cell(1, 1), QVariant(QDate(2028, 3, 6)));
        QCOMPARE(x.text(2, 1), QStringLiteral("13:45:00"));
        QCOMPARE(x.text(3, 1), QStringLiteral("06.03.2028 08:30:00"));

        // In a workbook of the 1900 system the same cells read the same.
        const QString zwykly = fx.program() + "/1900.xlsx";
        // With the default options the writer uses the 1900 system, so the results must equal
        // those of the 1904 file above.
        test::writeXlsx(zwykly, {TestSheet{"A", wiersze}});
        const Sheet z = Workbook::open(zwykly).sheet(1);
        QCOMPARE(z.text(2, 1), QStringLiteral("13:45:00"));
        QCOMPARE(z.text(3, 1), QStringLiteral("05.03.2024 08:30:00"));
    }

    // Records that other programs write: RK and MULRK numbers, formulas with their last
    // results, error values, LABEL strings, a chart embedded in the sheet.
    void readsXlsRecordsOfOtherWriters() {
        test::Fixture fx;
        const QString path = fx.program() + "/rekordy.xls";
        auto rec = test::biffRecord;
        // Builds a formula record around its 8-byte saved result. The formula itself has length 0,
        // so the value can only come from the saved result. The row is given and the column is 0.
        auto formula = [&](int row, const QByteArray& result) {
            return rec(0x0006, at(row, 0) + result + le16(0) + le32(0) + le16(0));
        };
        const QByteArray wide = le16(0x0141) + le16(0x00F3) + le16(0x0064) + le16(0x017A);  // Łódź
        QByteArray recs;
        // The two lowest bits of an RK number are flags: 2 says that the upper 30 bits are a whole
        // number, 1 that it is to be divided by 100. So (1234 << 2) | 2 is 1234, and with | 3 it
        // is 1234 / 100 = 12.34.
        recs += rec(0x027E, at(0, 0) + le32((1234u << 2) | 2));             // 1234
        recs += rec(0x027E, at(0, 1) + le32((1234u << 2) | 3));             // 12.34
        // One record for a run of cells: the row and first column, then a format index and an RK
        // number for each cell, and the last column at the end. Here columns 0 and 1 of row 1 get
        // 5 and 6.
        recs += rec(0x00BD, at(1, 0) + le32((5u << 2) | 2) + le16(15) + le32((6u << 2) | 2) + le16(1));
        recs += formula(2, leDouble(42));
        // A result ending in FF FF is no double; its first byte tells the kind. Kind 0 is a text,
        // held in the record that follows, so the two records must stay next to each other.
        recs += formula(3, QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8));
        recs += rec(0x0207, le16(13) + QByteArray(1, '\0') + "wynik formuly");
        // Kind 1 is a Boolean with its value in the third byte, here true.
        recs += formula(4, QByteArray("\x01\x00\x01\x00\x00\x00\xFF\xFF", 8));
        // Kind 2 is an error with its code in the third byte; code 7 is read back as #DIV/0!.
        recs += formula(5, QByteArray("\x02\x00\x07\x00\x00\x00\xFF\xFF", 8));
        // The same kinds without a formula: a value byte, then a byte telling whether it is an
        // error (1) or a Boolean (0). Code 2A is #N/A.
        recs += rec(0x0205, at(6, 0) + QByteArray("\x2A\x01", 2));
        // The length counts characters, not bytes: 4 characters take 8 bytes, as the flag byte 1
        // says that each has two.
        recs += rec(0x0204, at(7, 0) + le16(4) + QByteArray(1, '\x01') + wide);
        // Format index 16 in place of the default 15 is what makes this number read back as a
        // date.
        recs += rec(0x0203, at(8, 0, 16) + leDouble(45356));
        recs += rec(0x0809, le16(0x0600) + le16(0x0020) + QByteArray(12, '\0'));  // a chart
        // Sits between the chart's opening record and its own end record, so it belongs to the
        // chart. The records after that end belong to the sheet again, and a reader that stopped
        // at the first end record would lose rows 10 and 11.
        recs += rec(0x0203, at(20, 0) + leDouble(99));
        recs += rec(0x000A, {});
        recs += rec(0x0203, at(9, 0) + leDouble(-3));
        recs += rec(0x00FD, at(10, 0) + le32(0));
        test::writeCompoundFile(path, {{"Workbook", withSheetRecords(recs)}});

        const Sheet s = Workbook::open(path).sheet(1);
        QCOMPARE(s.at(1, 1).number, 1234.0);
        QCOMPARE(s.at(1, 2).number, 12.34);
        QCOMPARE(s.text(2, 1), QStringLiteral("5"));
        QCOMPARE(s.text(2, 2), QStringLiteral("6"));
        QCOMPARE(s.at(3, 1).number, 42.0);
        QCOMPARE(s.text(4, 1), QStringLiteral("wynik formuly"));
        QCOMPARE(s.cell(5, 1), QVariant(true));
        QCOMPARE(s.at(6, 1).type, CellType::Error);
        QCOMPARE(s.at(6, 1).text, QStringLiteral("#DIV/0!"));
        QCOMPARE(s.at(7, 1).text, QStringLiteral("#N/A"));
        QCOMPARE(s.text(8, 1), QStringLiteral("Łódź"));
        QCOMPARE(s.cell(9, 1), QVariant(QDate(2024, 3, 5)));
        QCOMPARE(s.text(10, 1), QStringLiteral("-3"));
        QCOMPARE(s.text(11, 1), QStringLiteral("abc"));
        QVERIFY(s.at(21, 1).isEmpty());  // the chart's own cells are not the sheet's
        // The sheet's records use rows 0 to 10, which makes 11; the chart's cell at row 20 would
        // have made it 21.
        QCOMPARE(s.rowCount(), 11);
    }

    // An Excel 5.0/95 workbook: "Book" stream, text in the workbook's code page, small
    // enough to sit in the container's mini stream.
    void readsExcel95Workbooks() {
        test::Fixture fx;
        const QString path = fx.program() + "/excel95.xls";
        auto rec = test::biffRecord;
        // Version 0x0500 marks the older layout in both opening records; the second field tells
        // the globals (0x0005) from the sheet (0x0010).
        const QByteArray bofG = rec(0x0809, le16(0x0500) + le16(0x0005) + le16(0) + le16(0));
        const QByteArray bofS = rec(0x0809, le16(0x0500) + le16(0x0010) + le16(0) + le16(0));
        const QByteArray name("Arkusz \xB3", 8);  // "Arkusz ł" in Windows-1250
        QByteArray globals = bofG + rec(0x0042, le16(1250));
        const int boundsheetSize = 4 + 4 + 2 + 1 + int(name.size());
        const int eofSize = 4;
        // The globals must name the sheet's offset before the sheet is built, so it is summed from
        // sizes. The opening record takes 12 bytes and the code page record 6, the sheet's entry 4
        // + 4 + 2 + 1 + 8 = 19 and the end record 4, so the sheet starts at 41. Another record in
        // the globals must be added to this sum.
        const quint32 sheetAt = quint32(globals.size() + boundsheetSize + eofSize);
        globals += rec(0x0085, le32(sheetAt) + QByteArray(2, '\0') + QByteArray(1, char(name.size())) + name);
        globals += rec(0x000A, {});
        QByteArray sheet = bofS;
        // No flag byte follows the length here, unlike in the newer LABEL: each character is one
        // byte in the code page.
        sheet += rec(0x0204, at(0, 0, 0) + le16(4) + QByteArray("\xA3\xF3\x64\x9F", 4));  // Łódź
        sheet += rec(0x0203, at(1, 0, 0) + leDouble(2.5));
        sheet += rec(0x000A, {});
        test::writeCompoundFileMini(path, "Book", globals + sheet);

        const Workbook wb = Workbook::open(path);
        QCOMPARE(wb.sheetNames(), QStringList{"Arkusz ł"});
        const Sheet s = wb.sheet(1);
        QCOMPARE(s.text(1, 1), QStringLiteral("Łódź"));
        QCOMPARE(s.text(2, 1), QStringLiteral("2,5"));
    }

    void tellsTheKindByContent() {
        test::Fixture fx;
        // Each name has the other kind's extension, so a reader that chose by extension would fail
        // on both.
        const QString a = fx.program() + "/naprawde_xlsx.xls", b = fx.program() + "/naprawde_xls.xlsx";
        test::writeXlsx(a, {TestSheet{"A", {{"z xlsx"}}}});
        test::writeXls(b, {TestSheet{"A", {{"z xls"}}}});
        QCOMPARE(Workbook::open(a).sheet(1).text(1, 1), QStringLiteral("z xlsx"));
        QCOMPARE(Workbook::open(b).sheet(1).text(1, 1), QStringLiteral("z xls"));
        // The extension is matched without letter case.
        const QString upper = fx.program() + "/WIELKIE.XLSX";
        test::writeXlsx(upper, {TestSheet{"A", {{"w"}}}});
        QCOMPARE(Workbook::open(upper).sheet(1).text(1, 1), QStringLiteral("w"));
    }

    // Files that are missing, not spreadsheets, damaged or crafted: each one is refused
    // with its number and a Polish description, nothing crashes.
    void refusesBadFiles() {
        test::Fixture fx;
        const QString dir = fx.program();
        const QString goodXlsx = dir + "/dobry.xlsx", goodXls = dir + "/dobry.xls";
        test::writeXlsx(goodXlsx, {TestSheet{"A", {{"a", 1}}}});
        test::writeXls(goodXls, {TestSheet{"A", {{"a", 1}}}});

        // Damages one place only: the package around the sheet is valid, so the refusal must come
        // from the sheet's XML.
        auto xlsxWithSheet = [&](const QString& name, const QByteArray& sheetBody) {
            auto parts = test::xlsxParts({TestSheet{"A", {{"a"}}}});
            parts["xl/worksheets/sheet1.xml"] = sheetXml(sheetBody);
            test::writeZip(dir + "/" + name, parts);
            return dir + "/" + name;
        };
        // The same for .xls: valid globals and container around the given cell records.
        auto xlsWith = [&](const QString& name, const QByteArray& records) {
            test::writeCompoundFile(dir + "/" + name, {{"Workbook", withSheetRecords(records)}});
            return dir + "/" + name;
        };
        auto raw = [&](const QString& name, const QByteArray& bytes) {
            save(dir + "/" + name, bytes);
            return dir + "/" + name;
        };

        // A file to be refused: make() writes it and returns its path only when its turn comes,
        // and says is a piece that the description must contain. The name goes into the failure
        // messages.
        struct Case {
            const char* what;
            std::function<QString()> make;
            int number;
            QString says;
        };
        const QString damaged = QStringLiteral("jest uszkodzony");
        const QString notBook = QStringLiteral("nie jest skoroszytem programu Excel");
        const QString password = QStringLiteral("chroniony hasłem");
        // Each case writes a file of its own name, so the cases do not depend on each other or on
        // their order. The addresses test the edges of the grid: XFE is one column past the last,
        // XFD, and row 1048577 one past the last, 1048576. The copy named .csv is a good workbook,
        // refused for its extension alone.
        const std::vector<Case> cases = {
            {"missing file", [&] { return dir + "/brak.xlsx"; }, blad::BrakPliku, "Nie znaleziono pliku"},
            {"a folder", [&] { QDir().mkpath(dir + "/folder.xls"); return dir + "/folder.xls"; },
             blad::DostepDoPliku, "Nie można odczytać"},
            {"other extension", [&] { QFile::copy(goodXlsx, dir + "/dane.csv"); return dir + "/dane.csv"; },
             blad::ZlyFormat, notBook},
            {"text named .xls", [&] { return raw("tekst.xls", "NR_STADA;NAZWISKO\r\nPL1;Kowalski\r\n"); },
             blad::ZlyFormat, notBook},
            {"empty file", [&] { return raw("pusty.xlsx", {}); }, blad::ZlyFormat, notBook},
            {"zip of something else", [&] {
                 // A sound zip without the workbook part counts as no workbook, not as a damaged
                 // one.
                 test::writeZip(dir + "/inny.xlsx", {{"word/document.xml", "<a/>"}});
                 return dir + "/inny.xlsx"; }, blad::ZlyFormat, notBook},
            {"truncated xlsx", [&] { const QByteArray b = load(goodXlsx); return raw("obciety.xlsx", b.left(b.size() / 2)); },
             blad::ZlyFormat, damaged},
            {"unclosed sheet XML", [&] { return xlsxWithSheet("xml.xlsx", "<sheetData><row><c r=\"A1\"><v>1</v></c>"); },
             blad::ZlyFormat, damaged},
            {"row 0 address", [&] { return xlsxWithSheet("a0.xlsx", "<sheetData><row><c r=\"A0\"><v>1</v></c></row></sheetData>"); },
             blad::ZlyFormat, damaged},
            {"column beyond XFD", [&] { return xlsxWithSheet("col.xlsx", "<sheetData><row><c r=\"XFE1\"><v>1</v></c></row></sheetData>"); },
             blad::ZlyFormat, damaged},
            {"row beyond the grid", [&] { return xlsxWithSheet("row.xlsx", "<sheetData><row r=\"1048577\"><c><v>1</v></c></row></sheetData>"); },
             blad::ZlyFormat, damaged},
            {"shared string out of range", [&] { return xlsxWithSheet("sst.xlsx", "<sheetData><row><c r=\"A1\" t=\"s\"><v>5</v></c></row></sheetData>"); },
             blad::ZlyFormat, damaged},
            {"number that is no number", [&] { return xlsxWithSheet("num.xlsx", "<sheetData><row><c r=\"A1\"><v>abc</v></c></row></sheetData>"); },
             blad::ZlyFormat, damaged},
            {"entity expansion", [&] {
                 QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
                 QByteArray prev = "a";
                 // Each entity repeats the one before it ten times, so the eighth stands for 10 to
                 // the power of 8 copies of the first, from a few hundred bytes of text.
                 for (int i = 0; i < 8; ++i) {
                     const QByteArray n = "e" + QByteArray::number(i);
                     dtd += "<!ENTITY " + n + " \"" + QByteArray("&" + prev + ";").repeated(10) + "\">";
                     prev = n;
                 }
                 auto parts = test::xlsxParts({TestSheet{"A", {{"a"}}}});
                 // Written out by hand, because a document type has to stand before the root
                 // element, where sheetXml() lets nothing in.
                 parts["xl/worksheets/sheet1.xml"] = dtd + "]><worksheet><sheetData><row><c r=\"A1\" t=\"inlineStr\"><is><t>&" + prev + ";</t></is></c></row></sheetData></worksheet>";
                 test::writeZip(dir + "/bomba.xlsx", parts);
                 return dir + "/bomba.xlsx"; }, blad::ZlyFormat, damaged},
            {"sheet without its part", [&] {
                 auto parts = test::xlsxParts({TestSheet{"A", {{"a"}}}});
                 // The workbook and its relationships still name the sheet; only the part they
                 // lead to is gone.
                 parts.remove("xl/worksheets/sheet1.xml");
                 test::writeZip(dir + "/bez.xlsx", parts);
                 return dir + "/bez.xlsx"; }, blad::ZlyFormat, damaged},
            {"sheet with an unknown relationship", [&] {
                 auto parts = test::xlsxParts({TestSheet{"A", {{"a"}}}});
                 // The relationships part still defines rId1, so the sheet's new id leads nowhere.
                 parts["xl/workbook.xml"].replace("rId1", "rId9");
                 test::writeZip(dir + "/rel.xlsx", parts);
                 return dir + "/rel.xlsx"; }, blad::ZlyFormat, damaged},
            {"workbook without sheets", [&] {
                 auto parts = test::xlsxParts({});
                 test::writeZip(dir + "/zero.xlsx", parts);
                 return dir + "/zero.xlsx"; }, blad::ZlyFormat, damaged},
            {"truncated xls", [&] { return raw("obciety.xls", load(goodXls).left(1000)); }, blad::ZlyFormat, damaged},
            {"LABEL longer than its record", [&] {
                 // Claims 60000 characters where two bytes follow, so the length must be checked
                 // against the record before it is used.
                 return xlsWith("label.xls", test::biffRecord(0x0204, at(0, 0) + le16(60000) + QByteArray(1, '\x01') + "xy")); },
             blad::ZlyFormat, damaged},
            {"short NUMBER record", [&] { return xlsWith("krotki.xls", test::biffRecord(0x0203, at(0, 0))); },
             blad::ZlyFormat, damaged},
            {"shared string index out of range", [&] { return xlsWith("isst.xls", test::biffRecord(0x00FD, at(0, 0) + le32(99999))); },
             blad::ZlyFormat, damaged},
            {"record running past the stream", [&] {
                 QByteArray wb = withSheetRecords({});
                 // Takes off the closing record, 4 bytes, so that the broken record comes last in
                 // the stream.
                 wb.chop(4);
                 // The header promises 14 bytes and 6 follow. Padding after them would supply the
                 // missing 8 and make the record look whole.
                 wb += le16(0x0203) + le16(14) + QByteArray(6, '\0');
                 test::writeCompoundFileMini(dir + "/ogon.xls", "Workbook", wb);  // not padded
                 return dir + "/ogon.xls"; }, blad::ZlyFormat, damaged},
            {"sheet placed beyond the stream", [&] {
                 QByteArray wb = test::biff8Workbook({TestSheet{"A", {{"a"}}}});
                 const int bs = int(wb.indexOf(QByteArray("\x85\x00", 2)));
                 // Past the 4-byte header of the sheet's entry come 4 bytes with its offset. The
                 // new value is near the top of the signed 32-bit range, so adding to it in an int
                 // could overflow.
                 wb.replace(bs + 4, 4, le32(0x7FFFFFF0));
                 test::writeCompoundFile(dir + "/daleko.xls", {{"Workbook", wb}});
                 return dir + "/daleko.xls"; }, blad::ZlyFormat, damaged},
            {"sector chain in a loop", [&] {
                 QByteArray b = load(goodXls);
                 const int fatAt = int(b.size()) - 512;  // the writer puts the table last
                 // The entry for a sector names the next one in its chain. With this one the chain
                 // never ends, and the reader has to notice that instead of following it.
                 b.replace(fatAt, 4, le32(0));           // sector 0 follows itself
                 return raw("petla.xls", b); }, blad::ZlyFormat, damaged},
            {"sector size of no kind", [&] {
                 QByteArray b = load(goodXls);
                 // The header stores the sector size as a power of two: 15 would mean 32768 bytes,
                 // while the format knows 9 (512) and 12 (4096).
                 b.replace(0x1E, 2, le16(15));
                 return raw("sektor.xls", b); }, blad::ZlyFormat, damaged},
            {"compound file of another program", [&] {
                 test::writeCompoundFile(dir + "/word.xls", {{"WordDocument", QByteArray(100, 'x')}});
                 return dir + "/word.xls"; }, blad::ZlyFormat, notBook},
            {"xlsx saved with a password", [&] {
                 // A workbook encrypted with a password is no zip but a compound file with these
                 // two streams. Their content here is filler, so the names must be enough to tell
                 // it.
                 test::writeCompoundFile(dir + "/haslo.xlsx", {{"EncryptionInfo", QByteArray(100, 'x')},
                                                              {"EncryptedPackage", QByteArray(100, 'y')}});
                 return dir + "/haslo.xlsx"; }, blad::ZlyFormat, password},
            {"xls with a password", [&] {
                 QByteArray wb = test::biff8Workbook({TestSheet{"A", {{"a"}}}});
                 const int cp = int(wb.indexOf(QByteArray("\x42\x00\x02\x00", 4)));
                 // Puts the record that marks an encrypted stream in place of the code page
                 // record. Both take 6 bytes, so the offsets after it stay right.
                 wb.replace(cp, 6, test::biffRecord(0x002F, QByteArray(2, '\0')));
                 test::writeCompoundFile(dir + "/haslo.xls", {{"Workbook", wb}});
                 return dir + "/haslo.xls"; }, blad::ZlyFormat, password},
            {"BIFF of an unknown version", [&] {
                 QByteArray wb = test::biff8Workbook({TestSheet{"A", {{"a"}}}});
                 // The version stands right after the 4-byte header of the first record.
                 wb.replace(4, 2, le16(0x0300));
                 test::writeCompoundFile(dir + "/wersja.xls", {{"Workbook", wb}});
                 return dir + "/wersja.xls"; }, blad::ZlyFormat, notBook},
            {"Excel 4 file", [&] { return raw("excel4.xls", le16(0x0409) + le16(6) + le16(0) + le16(0x10) + le16(0)); },
             blad::ZlyFormat, "starszym niż Excel 5.0"},
        };
        for (const Case& c : cases) {
            const QString path = c.make();
            try {
                // Opening and reading the sheet stand in one try, so a case does not settle which
                // of the two steps finds the damage.
                Workbook::open(path).sheet(1);
                QFAIL(qPrintable(QStringLiteral("no error: %1").arg(c.what)));
            } catch (const Blad& b) {
                // QVERIFY2 carries a message, so a failure in this loop tells which case it was
                // and what the reader said.
                QVERIFY2(b.numer == c.number, qPrintable(QStringLiteral("%1: %2 %3").arg(c.what).arg(b.numer).arg(b.opis)));
                QVERIFY2(b.opis.contains(c.says), qPrintable(QStringLiteral("%1: %2").arg(c.what, b.opis)));
            }
        }
    }

    // A named pipe or a device given as a workbook is refused at once: read, it would wait
    // for a writer, or give bytes without end.
    void refusesPipesAndDevices() {
        test::Fixture fx;
        const QString potok = fx.program() + "/potok.xlsx";
        QVERIFY(::mkfifo(QFile::encodeName(potok).constData(), 0600) == 0);
        const QString urzadzenie = fx.program() + "/zero.xls";
        // The link has a spreadsheet's extension, so the name gives no reason to refuse it; what
        // it leads to has to be looked at.
        QVERIFY(QFile::link("/dev/zero", urzadzenie));
        for (const QString& plik : {potok, urzadzenie}) {
            // The path is captured by copy, so a call that is still reading keeps its own even
            // after the loop has moved on.
            const test::OdczytWCzasie o = test::CzytajWCzasie([plik] { Workbook::open(plik); }, potok);
            // Checked before the error, since a call that hangs has none to show and the message
            // would mislead.
            QVERIFY2(!o.wisi, qPrintable(plik + ": still reading after 5 s"));
            const std::optional<Blad>& b = o.blad;
            QVERIFY2(b.has_value(), qPrintable(plik));
            QCOMPARE(b->numer, blad::DostepDoPliku);
            QVERIFY2(b->opis.endsWith(QStringLiteral(": nie jest zwykłym plikiem.")), qPrintable(b->opis));
        }
    }

    // What one sheet may unpack fits the imports' tens of thousands of rows, and a small file
    // whose sheet unpacks past that is refused before it takes the memory.
    void capsWhatASheetMayUnpack() {
        test::Fixture fx;
        const int wiersze = 20000, kolumny = 8;
        QByteArray xml = "<sheetData>";
        // Room for 160,000 cells at about 32 bytes each, some 5 MB, so the text does not have to
        // be moved again and again while it grows.
        xml.reserve(qsizetype(wiersze) * kolumny * 32);
        for (int r = 1; r <= wiersze; ++r) {
            const QByteArray n = QByteArray::number(r);
            xml += "<row r=\"" + n + "\">";
            for (int k = 0; k < kolumny; ++k)
                xml += "<c r=\"" + QByteArray(1, char('A' + k)) + n + "\"><v>" + QByteArray::number(r * 100 + k) + "</v></c>";
            xml += "</row>";
        }
        xml += "</sheetData>";
        auto parts = test::xlsxParts({TestSheet{"A", {{1}}}});
        parts["xl/worksheets/sheet1.xml"] = sheetXml(xml);
        const QString duzy = fx.program() + "/duzy.xlsx";
        test::writeZip(duzy, parts, false);
        QElapsedTimer t;
        t.start();
        const Sheet arkusz = Workbook::open(duzy).sheet(1);
        QCOMPARE(arkusz.rowCount(), wiersze);
        QCOMPARE(arkusz.columnCount(), kolumny);
        // A cell's value is its row times 100 plus its column counted from 0, so no two cells are
        // equal and a shifted one would show. The last is 20000 * 100 + 7 = 2000007.
        QCOMPARE(arkusz.text(wiersze, kolumny), QString::number(wiersze * 100 + kolumny - 1));
        // The times in this test are only printed; no limit is set on them.
        qInfo("%d rows of %d cells read in %lld ms", wiersze, kolumny, t.elapsed());

        // 64 MB of blanks between two tags packs into some 64 kB.
        parts["xl/worksheets/sheet1.xml"] = sheetXml("<sheetData>" + QByteArray(64 * 1024 * 1024, ' ') + "</sheetData>");
        const QString bomba = fx.program() + "/bomba.xlsx";
        test::writeZip(bomba, parts);
        // Keeps the file itself small, so that the refusal can only come from the size of the
        // unpacked sheet.
        QVERIFY(QFileInfo(bomba).size() < 1024 * 1024);
        t.restart();
        try {
            Workbook::open(bomba).sheet(1);
            QFAIL("a sheet of 64 MB was read");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, blad::ZlyFormat);
            QVERIFY2(b.opis.contains("zbyt duży do wczytania"), qPrintable(b.opis));
        }
        qInfo("the small file refused in %lld ms", t.elapsed());
    }

    // A part declaring a document type is refused as damaged, before its entities expand a
    // small file into gigabytes of text; a cell longer than any spreadsheet holds is refused
    // too, in a sheet, in the shared strings and in the program's own tab sheet. Each quickly,
    // naming the file.
    void refusesTextThatWouldExhaustMemory_data() {
        // The column holds a file name, which also chooses what the test builds, and the column
        // after it the reason the error must give. A new row with an .xlsx name needs its own
        // branch in the test.
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("mowi");
        QTest::newRow("encje w arkuszu") << "encje.xlsx" << "deklaracja typu dokumentu (DTD)";
        QTest::newRow("encje w tekstach wspólnych") << "encje_sst.xlsx" << "deklaracja typu dokumentu (DTD)";
        QTest::newRow("sam DTD") << "dtd.xlsx" << "deklaracja typu dokumentu (DTD)";
        QTest::newRow("długa komórka") << "komorka.xlsx" << "komórka ma ponad 32767 znaków";
        QTest::newRow("długi tekst wspólny") << "tekst.xlsx" << "komórka ma ponad 32767 znaków";
        QTest::newRow("długie pole arkusza tekstowego") << "pole.xls" << "wiersz 2: pole ma ponad 32767 znaków";
    }
    void refusesTextThatWouldExhaustMemory() {
        QFETCH(QString, nazwa);
        QFETCH(QString, mowi);
        test::Fixture fx;
        const QString plik = fx.program() + "/" + nazwa;
        // Each entity stays under the XML reader's own expansion bound; 300 references to it
        // in one cell make a 1.5 kB file a cell of megabytes.
        QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"" + QByteArray(40, 'a') + "\">"
                         "<!ENTITY b \"" + QByteArray("&a;").repeated(10) + "\"><!ENTITY c \"" +
                         QByteArray("&b;").repeated(10) + "\">]>";
        const QByteArray odwolania = QByteArray("&c;").repeated(300);
        auto parts = test::xlsxParts({TestSheet{"A", {{"a"}}}});
        if (nazwa == "encje.xlsx") {
            parts["xl/worksheets/sheet1.xml"] = dtd + "<worksheet xmlns=\"" + kMainNs + "\"><sheetData><row><c r=\"A1\" "
                                                      "t=\"inlineStr\"><is><t>" + odwolania +
                                                "</t></is></c></row></sheetData></worksheet>";
        } else if (nazwa == "encje_sst.xlsx") {
            parts["xl/sharedStrings.xml"] = dtd + "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                                  "<si><t>" + odwolania + "</t></si></sst>";
        } else if (nazwa == "dtd.xlsx") {
            QByteArray& wb = parts["xl/workbook.xml"];
            // The declaration goes right after the two characters that close the XML header, or to
            // the very start if there is no header, because nothing else may stand before a
            // document type. It defines no entity: its presence alone must be refused.
            const qsizetype i = wb.indexOf("?>");
            wb.insert(i < 0 ? 0 : i + 2, "<!DOCTYPE workbook>");
        } else if (nazwa == "komorka.xlsx") {
            // 40000 characters are past the 32767 that a cell may hold, though far from any
            // trouble with memory, so this checks the limit itself.
            parts["xl/worksheets/sheet1.xml"] = sheetXml("<sheetData><row><c r=\"A1\" t=\"inlineStr\"><is><t>" +
                                                         QByteArray(40000, 'x') + "</t></is></c></row></sheetData>");
        } else if (nazwa == "tekst.xlsx") {
            parts["xl/sharedStrings.xml"] = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                            "<si><t>" + QByteArray(40000, 'x') + "</t></si></sst>";
        }
        if (nazwa.endsWith(".xlsx")) {
            test::writeZip(plik, parts);
            if (nazwa.startsWith("encje")) QVERIFY(QFileInfo(plik).size() < 4096);
        } else {
            save(plik, "NR_STADA\tNAZWISKO\t\r\nPL1\t" + QByteArray(40000, 'x') + "\t\r\n");
        }
        QElapsedTimer t;
        t.start();
        try {
            Workbook::open(plik).sheet(1);
            QFAIL("read");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, blad::ZlyFormat);
            QVERIFY2(b.opis.contains(plik) && b.opis.contains("uszkodzony") && b.opis.contains(mowi), qPrintable(b.opis));
        }
        // The error must also come early: a reader that unfolds everything first and then refuses
        // would pass the checks above.
        QVERIFY(t.elapsed() < 2000);
    }

    // The tab sheets the program writes keep a value that would be a formula as text, and
    // read it back as it was; a plain number stays a number.
    void tabSheetCellsAreNoFormulas_data() {
        // The first column is the value in the program, the second what the file gets: an
        // apostrophe goes in front when the text starts like a formula but is no plain number.
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("zapisana");
        QTest::newRow("formuła") << "=HYPERLINK(\"http://zly.example/\",\"Kliknij\")"
                                 << "'=HYPERLINK(\"http://zly.example/\",\"Kliknij\")";
        QTest::newRow("plus") << "+48 600 100 200" << "'+48 600 100 200";
        QTest::newRow("minus z formułą") << "-2+3+cmd|' /C calc'!A0" << "'-2+3+cmd|' /C calc'!A0";
        QTest::newRow("małpa") << "@SUMA(A1)" << "'@SUMA(A1)";
        // Signed numbers keep their form, also with a decimal comma or an exponent, since an
        // apostrophe would turn them into text.
        QTest::newRow("liczba ujemna") << "-5" << "-5";
        QTest::newRow("ułamek ujemny") << "-1,5" << "-1,5";
        QTest::newRow("liczba ze znakiem") << "+12" << "+12";
        QTest::newRow("wykładnik") << "-1,5E+20" << "-1,5E+20";
        // A sign with no digits is not a number, so it gets the apostrophe.
        QTest::newRow("sam minus") << "-" << "'-";
        QTest::newRow("zwykły tekst") << "Kowalski" << "Kowalski";
        QTest::newRow("apostrof w środku") << "O'Neil" << "O'Neil";
        QTest::newRow("pusty") << "" << "";
    }
    void tabSheetCellsAreNoFormulas() {
        QFETCH(QString, wartosc);
        QFETCH(QString, zapisana);
        QCOMPARE(safeCell(wartosc), zapisana);
        // The way back must take off exactly what was added: the apostrophe inside O'Neil stays,
        // and the empty value stays empty.
        QCOMPARE(unsafeCell(zapisana), wartosc);
    }

    // Where a date is read, a date cell's hour is dropped; every other cell reads as text.
    void readsACellAsADate_data() {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("liczba");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("data");
        // The enums travel through the data table as int and are cast back in the test.
        const int N = int(CellType::Number), T = int(CellType::Text);
        // The whole part is the day: 45356 is 5 March 2024, and 31 more is 5 April. The fraction
        // is the hour, 0.4375 * 24 = 10.5, or 10:30, which dateText() drops.
        QTest::newRow("date and time") << N << int(NumberFormat::DateTime) << 45387.4375 << "" << "05.04.2024";
        QTest::newRow("date format, with an hour") << N << int(NumberFormat::Date) << 45387.5 << "" << "05.04.2024";
        QTest::newRow("date") << N << int(NumberFormat::Date) << 45387.0 << "" << "05.04.2024";
        QTest::newRow("time alone") << N << int(NumberFormat::Time) << 0.4375 << "" << "10:30:00";
        // A time of one day or more has a date in it: day 1 is 1 January 1900 and the half is
        // noon, so neither part is dropped.
        QTest::newRow("hours past a day") << N << int(NumberFormat::Time) << 1.5 << "" << "01.01.1900 12:00:00";
        QTest::newRow("plain number") << N << int(NumberFormat::General) << 45387.5 << "" << "45387,5";
        QTest::newRow("text with an hour") << T << int(NumberFormat::General) << 0.0 << "05.04.2024 10:30" << "05.04.2024 10:30";
        // 31 December 9999 is day 2958465. One day on there is no date to give, so the cell reads
        // as the number it holds.
        QTest::newRow("past the last day") << N << int(NumberFormat::DateTime) << 2958466.5 << "" << "2958466,5";
    }
    void readsACellAsADate() {
        QFETCH(int, typ);
        QFETCH(int, format);
        QFETCH(double, liczba);
        QFETCH(QString, tekst);
        QFETCH(QString, data);
        // The sheet is built in memory, with no file behind it, so the cell can have any mix of
        // type, format and value.
        SheetBuilder b("Arkusz1", "daty.xlsx");
        Cell c;
        c.type = CellType(typ);
        c.format = NumberFormat(format);
        c.number = liczba;
        c.text = tekst;
        b.set(1, 1, c);
        const Sheet s = b.take();
        QCOMPARE(s.dateText(1, 1), data);
        QCOMPARE(s.dateText(2, 1), QString());
    }

    void convertsSerialDates_data() {
        QTest::addColumn<double>("serial");
        QTest::addColumn<QDateTime>("expected");
        const QTime noon(12, 0);
        QTest::newRow("1") << 1.0 << QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        // The 1900 system gives number 60 to 29 February 1900, a day no calendar has. So 59 is 28
        // February, 61 is 1 March, and 60 must give no date instead of one of its neighbours.
        QTest::newRow("59") << 59.0 << QDateTime(QDate(1900, 2, 28), QTime(0, 0));
        QTest::newRow("60, the day that never was") << 60.0 << QDateTime();
        QTest::newRow("61") << 61.0 << QDateTime(QDate(1900, 3, 1), QTime(0, 0));
        QTest::newRow("44927") << 44927.0 << QDateTime(QDate(2023, 1, 1), QTime(0, 0));
        QTest::newRow("noon") << 45356.5 << QDateTime(QDate(2024, 3, 5), noon);
        // The time is 23:59:59.6, which rounds up to midnight, so the day has to change with it,
        // from the 5th to the 6th.
        QTest::newRow("rounds to the second") << 45356.0 + 86399.6 / 86400 << QDateTime(QDate(2024, 3, 6), QTime(0, 0));
        QTest::newRow("last day") << 2958465.0 << QDateTime(QDate(9999, 12, 31), QTime(0, 0));
        QTest::newRow("past the last day") << 2958466.0 << QDateTime();
        QTest::newRow("negative") << -1.0 << QDateTime();
    }
    void convertsSerialDates() {
        QFETCH(double, serial);
        QFETCH(QDateTime, expected);
        QCOMPARE(excelDateTime(serial), expected);
        if (expected.isValid()) {
            // Whole days only, so that excelDate() and excelSerial() can be checked as each
            // other's reverse. In the row that rounds to the second this is 45356, the 5th, and
            // not the 6th that the full value gives.
            QCOMPARE(excelDate(std::floor(serial)), excelDateTime(std::floor(serial)).date());
            QCOMPARE(excelSerial(excelDate(std::floor(serial))), std::floor(serial));
        } else {
            QVERIFY(!excelDate(serial).isValid());
        }
    }

    void writesNumbersAsText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("negative") << -5.0 << "-5";
        QTest::newRow("fraction") << 12.5 << "12,5";
        // The sum is stored as 0.30000000000000004; keeping 15 significant digits removes the
        // tail.
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0,3";
        QTest::newRow("ear tag as a number") << 123456789012.0 << "123456789012";
        QTest::newRow("small") << 0.0001 << "0,0001";
        // The exponent form starts below 0.0001 and, at the other end, when a number needs more
        // than 15 digits: 1e15 has 16.
        QTest::newRow("tiny") << 0.000015 << "1,5E-05";
        QTest::newRow("huge") << 1.5e20 << "1,5E+20";
        QTest::newRow("15 digits") << 1e15 << "1E+15";
    }
    void writesNumbersAsText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    void classifiesNumberFormats_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("format");
        const int G = int(NumberFormat::General), D = int(NumberFormat::Date), DT = int(NumberFormat::DateTime),
                  T = int(NumberFormat::Time);
        // Rows with an empty code are classified by the number alone; those from 164 on bring
        // their own code.
        QTest::newRow("general") << 0 << "" << G;
        QTest::newRow("built-in date") << 14 << "" << D;
        QTest::newRow("built-in date and time") << 22 << "" << DT;
        QTest::newRow("built-in time") << 20 << "" << T;
        QTest::newRow("built-in number") << 4 << "" << G;
        QTest::newRow("dd.mm.yyyy") << 164 << "dd\\.mm\\.yyyy" << D;
        QTest::newRow("with time") << 165 << "yyyy-mm-dd hh:mm" << DT;
        // The letters mm mean minutes next to hours and months elsewhere, so this code is a time
        // while mmmm is a date.
        QTest::newRow("minutes") << 166 << "hh:mm" << T;
        QTest::newRow("elapsed hours") << 167 << "[h]:mm" << T;
        QTest::newRow("month name") << 168 << "mmmm" << D;
        // Brackets need care: a locale or a colour such as Red, with its letter d, says nothing of
        // dates, but [h] counts hours.
        QTest::newRow("locale prefix") << 169 << "[$-415]d mmmm yyyy" << D;
        QTest::newRow("decimals") << 170 << "0.00" << G;
        // Letters in quotes or after a backslash are printed as they stand, so the d and m here
        // make no date.
        QTest::newRow("quoted letters") << 171 << "#,##0 \"szt. dm\"" << G;
        QTest::newRow("escaped letters") << 172 << "0\\ \\d\\n\\i" << G;
        QTest::newRow("scientific") << 173 << "0.00E+00" << G;
        QTest::newRow("colour") << 174 << "[Red]0.00;[Blue]-0.00" << G;
        QTest::newRow("General word") << 175 << "General" << G;
        QTest::newRow("text") << 176 << "@" << G;
        // The part after the semicolon is for other values and holds yyyy, yet the first part
        // alone decides.
        QTest::newRow("only the first section") << 177 << "0;\"d\"yyyy" << G;
    }
    void classifiesNumberFormats() {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(int, format);
        QCOMPARE(int(classifyFormat(id, code)), format);
    }
};
TAVREL_TEST(SpreadsheetTest)

#include "test_spreadsheet.moc"
