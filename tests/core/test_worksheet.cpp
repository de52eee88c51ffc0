/*
 * Checks LiczWierszeXLS, which counts the data rows of a workbook by walking down column A of its
 * first sheet. The top cell is the header and is not counted; the count ends at the first empty
 * cell, an empty header gives -1, and a workbook that cannot be read gives 0 and a message box.
 * The slots write small sheets in a fixture's program folder, as .xls and .xlsx, count them, and
 * compare the result, the boxes and the calls made to the waiting frame. Ramka records those calls
 * and whether the frame is visible, so a box can be checked to come after the frame is hidden.
 */
#include "core/worksheet.h"
#include "platform/desktop/okna/messages.h"
#include "support/fixture.h"
#include "support/sheetwriter.h"
#include "support/testmain.h"

#include <QFile>
#include <QTest>
#include <optional>

using namespace tavrel;
using test::TestSheet;

namespace {

// The waiting frame of a window, as the count drives it.
struct Ramka : RamkaCzekania {
    // The log keeps the order of the calls, while widoczna gives the state at one moment, which
    // the onBox handlers below read when a box appears.
    QStringList log;
    bool widoczna = false;
    void pokaz(const QString& tekst) override {
        log << QStringLiteral("pokaz: ") + tekst;
        widoczna = true;
    }
    void ukryj() override {
        log << QStringLiteral("ukryj");
        widoczna = false;
    }
};

// Differs from an empty string, which is written as a cell holding an empty text; the cases cover
// both.
const QString Brak = QStringLiteral("<brak>");  // no cell at all in column A

// Column A from row 1 down ("<brak>": no cell), with column B filled on every row so that
// only column A decides.
TestSheet kolumnaA(const QStringList& a) {
    // The strings are compared with Brak by value, so a cell whose real text is "<brak>" cannot be
    // written this way.
    TestSheet s;
    for (int i = 0; i < a.size(); ++i)
        s.rows.append(QVariantList{a[i] == Brak ? QVariant() : QVariant(a[i]), QStringLiteral("B%1").arg(i + 1)});
    // Three more rows filled in column B alone: the sheet goes on below the last value of A, so a
    // count taken from the sheet's last used row would come out too high. For an empty list they
    // are the whole sheet.
    for (int i = 0; i < 3; ++i) s.rows.append(QVariantList{QVariant(), QStringLiteral("dalej")});
    return s;
}

QString zapiszArkusz(const test::Fixture& fx, const QString& kind, const QList<TestSheet>& sheets) {
    // The name is fixed for each kind, so a second sheet of the same kind in one fixture takes the
    // place of the first. Any kind other than "xls" is written as .xlsx.
    const QString path = fx.program() + (kind == u"xls" ? "/arkusz.xls" : "/arkusz.xlsx");
    if (kind == u"xls")
        test::writeXls(path, sheets);
    else
        test::writeXlsx(path, sheets);
    return path;
}

// The error's number and then its description follow straight after this text, with no separator
// between them.
const QString PoczatekBledu =
    QStringLiteral("Błąd wczytania!\rDane niekompletne!\rPoinformuj dostawcę programu!");

// A sheet of `filled` numbered rows in column A, written straight as XML (fast for the
// half a million rows of the limit).
QString duzyArkusz(const test::Fixture& fx, int filled) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    xml.reserve(qsizetype(filled) * 40 + 200);
    // Row 1 is numbered like the others and serves as the header, so a sheet of n filled rows has
    // n - 1 data rows. The cells are plain numbers, which need no table of shared strings.
    for (int r = 1; r <= filled; ++r) {
        const QByteArray n = QByteArray::number(r);
        xml += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + n + "</v></c></row>";
    }
    xml += "</sheetData></worksheet>";
    // A one-cell workbook supplies the other parts of the package; only its sheet is replaced by
    // the XML built above.
    auto parts = test::xlsxParts({TestSheet{"A", {{1}}}});
    parts["xl/worksheets/sheet1.xml"] = xml;
    const QString path = fx.program() + QStringLiteral("/duzy%1.xlsx").arg(filled);
    test::writeZip(path, parts, false);
    return path;
}

}  // namespace

class WorksheetRowCountTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsColumnA_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<int>("count");
        QStringList header120{"NR_STADA"};
        for (int i = 1; i <= 120; ++i) header120 << QStringLiteral("PL%1").arg(i);
        header120 << Brak;
        // The number is the filled cells under the header before the first empty one: "1", "2",
        // "3", blanks, "4" gives 3, as the 4 behind the blanks is not reached. A header alone
        // gives 0, an empty or blank A1 gives -1, so the two can be told apart. Spaces alone make
        // a cell empty, a tab does not.
        const QList<std::tuple<const char*, QStringList, int>> cases = {
            {"header and 120 values, then an empty cell", header120, 120},
            {"a cell of blanks ends the count", {"NR", "1", "2", "3", "   ", "4"}, 3},
            {"a gap ends the count", {"NR", "1", "2", "3", "4", "5", Brak, "6", "7"}, 5},
            {"empty A1", {Brak, "1", "2"}, -1},
            {"A1 of blanks", {"  ", "1"}, -1},
            {"A1 an empty string", {"", "1"}, -1},
            {"header alone", {"NR"}, 0},
            {"blanks around a value", {"NR", "  x  "}, 1},
            {"a tab is no blank", {"NR", "\t"}, 1},
            {"Polish letters", {"Właściciel", "Łódź", "Źdźbło"}, 2},
            {"empty sheet", {}, -1},
        };
        // Every case runs in both formats, so the two readers have to agree on what an empty cell
        // is.
        for (const char* kind : {"xls", "xlsx"})
            for (const auto& [name, a, count] : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(kind, name))) << kind << a << count;
    }
    void countsColumnA() {
        QFETCH(QString, kind);
        QFETCH(QStringList, a);
        QFETCH(int, count);
        // A fixture of its own for every row: the messages and the program folder start fresh, and
        // no init() is needed here.
        test::Fixture fx;
        const QString path = zapiszArkusz(fx, kind, {kolumnaA(a)});
        Ramka ramka;
        QCOMPARE(LiczWierszeXLS(path, &ramka), count);
        // The frame is shown once and hidden once, for a count of -1 as well.
        QCOMPARE(ramka.log, (QStringList{"pokaz: Wczytywanie danych. Proszę czekać ...", "ukryj"}));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // Numbers, dates and booleans are filled cells too; only the first sheet counts.
    void countsValuesOfAnyKindOnTheFirstSheet_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx") << "xlsx";
    }
    void countsValuesOfAnyKindOnTheFirstSheet() {
        QFETCH(QString, kind);
        test::Fixture fx;
        // Five values under the header. 0 and false are among them because they are filled cells,
        // although they could pass for empty in a careless test of the value.
        TestSheet first{"Pierwszy", {{"NR"}, {12}, {0}, {QDate(2024, 3, 5)}, {false}, {-1.5}}};
        TestSheet second{"Drugi", {}};
        // Fifty rows on the second sheet would change the result clearly if they were counted too.
        for (int i = 0; i < 50; ++i) second.rows.append(QVariantList{i});
        QCOMPARE(LiczWierszeXLS(zapiszArkusz(fx, kind, {first, second})), 5);  // no frame: still counts
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // A workbook that cannot be read: the frame is hidden, then the "IMPORT" box tells the
    // error's number and description, and the count is 0.
    void reportsWhatCannotBeRead_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("frameShown");
        // With no content nothing is written to disk, so the path leads to no file. The frame is
        // not expected here: opening fails before the reading starts.
        QTest::newRow("missing file") << "brak.xls" << QByteArray() << 53
                                      << "Nie znaleziono pliku {P}/brak.xls." << false;
        QTest::newRow("not a workbook") << "tekst.xls" << QByteArray("NR_STADA;NAZWISKO\r\n") << 321
                                        << "Plik {P}/tekst.xls nie jest skoroszytem programu Excel (*.xls, *.xlsx)."
                                        << false;
        // The XML breaks off inside a cell. The file still opens as a workbook, so the frame is
        // already shown when the fault is met.
        QTest::newRow("damaged sheet") << "uszkodzony.xlsx" << QByteArray("<sheetData><row><c r=\"A1\">") << 321
                                       << "Plik {P}/uszkodzony.xlsx jest uszkodzony (część "
                                          "xl/worksheets/sheet1.xml, wiersz 1: błędny XML)."
                                       << true;
        // The header is sound and the error value stands in A2, which shows that the message names
        // the very cell, the sheet and the value.
        QTest::newRow("error value in column A")
            << "blad.xlsx" << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>NR</t></is></c></row>"
                                         "<row r=\"2\"><c r=\"A2\" t=\"e\"><v>#N/A</v></c></row></sheetData>")
            << 13 << "Niezgodność typów: komórka A2 arkusza Arkusz1 zawiera wartość błędu #N/A." << true;
    }
    void reportsWhatCannotBeRead() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(bool, frameShown);
        test::Fixture fx;
        const QString path = fx.program() + "/" + file;
        if (file.endsWith(u".xlsx")) {
            auto parts = test::xlsxParts({TestSheet{}});
            // The closing tag is added only to content that ends its sheetData; the damaged sheet
            // stays cut off as its row gives it.
            parts["xl/worksheets/sheet1.xml"] =
                "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + content +
                (content.endsWith("</sheetData>") ? "</worksheet>" : "");
            test::writeZip(path, parts);
        } else if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Ramka ramka;
        // Starts without a value, so the comparison with false below fails both when the frame was
        // still visible and when no box came at all.
        std::optional<bool> frameAtBox;
        fx.messages.onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
            frameAtBox = ramka.widoczna;
            return std::nullopt;
        };
        QCOMPARE(LiczWierszeXLS(path, &ramka), 0);
        QCOMPARE(fx.messages.entries.size(), 1);
        const msg::Box& box = fx.messages.entries[0].box;
        QCOMPARE(box.title, QStringLiteral("IMPORT"));
        QCOMPARE(box.icon, msg::Icon::Information);
        QCOMPARE(box.buttons, msg::Buttons::Ok);
        // the file named by its path on this machine ({P}: the program folder)
        QCOMPARE(box.text, PoczatekBledu + QString::number(number) + QString(description).replace("{P}", fx.program()));
        QCOMPARE(frameAtBox, std::optional<bool>(false));  // hidden before the box
        // For a file that never opened the log begins with "ukryj": hiding is called even though
        // nothing was shown. value(0) gives an empty string for an empty log instead of failing on
        // the index.
        QCOMPARE(ramka.log.value(0).startsWith(u"pokaz"), frameShown);
        QCOMPARE(ramka.log.last(), QStringLiteral("ukryj"));
    }

    // The count looks at a limited number of rows. A sheet whose column A is filled exactly
    // that far counts them without a word; one that goes on below is cut there and says so.
    void stopsAtTheRowLimit_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("filled");
        QTest::addColumn<bool>("reported");
        for (const char* kind : {"xls", "xlsx"}) {
            // The limit counts the header, so 10 filled rows fit exactly. kolumnaA adds rows with
            // column B alone below them, and these must not bring up the message.
            QTest::newRow(qPrintable(QStringLiteral("%1: filled to the limit").arg(kind))) << kind << 10 << false;
            // One filled row past the limit is enough for the message.
            QTest::newRow(qPrintable(QStringLiteral("%1: going on below").arg(kind))) << kind << 11 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1: far below").arg(kind))) << kind << 40 << true;
        }
    }
    void stopsAtTheRowLimit() {
        QFETCH(QString, kind);
        QFETCH(int, filled);
        QFETCH(bool, reported);
        test::Fixture fx;
        QStringList a;
        for (int i = 1; i <= filled; ++i) a << QString::number(i);
        Ramka ramka;
        std::optional<bool> frameAtBox;
        fx.messages.onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
            frameAtBox = ramka.widoczna;
            return std::nullopt;
        };
        // The variant in detail takes the limit as its third argument, which lets a small sheet
        // reach it. The result is 9 in every row, the 10 rows looked at less the header; whether
        // something was cut shows in the box alone.
        QCOMPARE(detail::LiczWierszeXLS(zapiszArkusz(fx, kind, {kolumnaA(a)}), &ramka, 10), 9);
        QCOMPARE(ramka.log, (QStringList{"pokaz: Wczytywanie danych. Proszę czekać ...", "ukryj"}));
        QCOMPARE(fx.messages.entries.size(), reported ? 1 : 0);
        if (reported) {
            const msg::Box& box = fx.messages.entries[0].box;
            QCOMPARE(box.title, QStringLiteral("IMPORT"));
            QCOMPARE(box.icon, msg::Icon::Information);
            QCOMPARE(box.text, QStringLiteral("Arkusz ma więcej niż 10 wierszy!\r"
                                              "Wczytane zostanie tylko pierwsze 10 wierszy arkusza."));
            QCOMPARE(frameAtBox, std::optional<bool>(false));
        }
    }

    // The real limit on a real sheet of more than half a million rows (only .xlsx holds so
    // many): 499 999 data rows, and the box says where the sheet was cut.
    void cutsHalfAMillionRows() {
        test::Fixture fx;
        // One row more than the limit, the smallest sheet that is cut: 500 000 rows are looked at
        // and the header is taken off, leaving 499 999. No frame is passed, and the box comes all
        // the same.
        QCOMPARE(LiczWierszeXLS(duzyArkusz(fx, LimitWierszyXLS + 1)), 499999);
        QCOMPARE(fx.messages.texts(), QStringList{"Arkusz ma więcej niż 500 000 wierszy!\r"
                                                  "Wczytane zostanie tylko pierwsze 500 000 wierszy arkusza."});
    }
};
TAVREL_TEST(WorksheetRowCountTest)

#include "test_worksheet.moc"
