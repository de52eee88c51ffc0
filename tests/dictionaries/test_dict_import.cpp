/*
 * Fills the herd seat table Gospodarstwo in two ways, from the PartiaG tables of monthly .mdb
 * files and from a sheet the user picks, and checks what was stored and said. A test lays out its
 * source files through Import, opens OknoGospodarstwa, queues a message answer or a file choice
 * and clicks a button of the window. The sources, answers and choices have to stand before the
 * click, because the checks right after it expect the import to have ended. Results are read from
 * three places: the recorded messages, the table itself and the window's list.
 */
#include "core/worksheet.h"
#include "db/deklaracje.h"
#include "dictionaries/FormGospodarstwo.h"
#include "dictionaries/gospodarstwo.h"
#include "dict_fixture.h"
#include "platform/desktop/okna/desktop.h"
#include "support/sheetwriter.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::slowniki;

namespace {

// A main window with just two labels, found by their object names: the district code 1401 and the
// working date. The fill button takes no arguments, while the direct calls to UzupelnijZPartii
// pass the same kind of pair, a date and "1401", by hand.
struct OknoGlowneZData : QWidget {
    explicit OknoGlowneZData(const QString& data) {
        auto* l = new QLabel("1401", this);
        l->setObjectName("LabelKodPiw");
        auto* d = new QLabel(data, this);
        d->setObjectName("LabelData");
        // Published through the global, so the object has to live as long as the window under test
        // is in use; Import holds it as a member for that reason.
        g().OknoGlowne = this;
    }
};

// Everything a test needs before the window opens. C++ builds the Slowniki base first, then the
// main window, then the dialog recorder, and destroys them in reverse, so the database fixture
// outlasts both members.
struct Import : Slowniki {
    OknoGlowneZData glowne;
    desktop::Recorder pliki;
    explicit Import(const QString& data = "15.03.2024") : glowne(data) {}

    // A serology or tuberculosis month file named for `okres` (yyyymm) in the folder of `folderRok`.
    sql::Database plik(const QString& prefiks, const QString& okres, int folderRok, QList<sql::Column> kolumny = db::KolumnyPartiaGSer()) {
        // The folder year and the file's period are separate arguments so that a test can set them
        // at odds. Prefix "Ser", period 202212 and folder 2024 give
        // R:\Dane\2024\Ser1401PIW202212.mdb, which fx.local turns into a path on the test machine.
        const QString win = QString("R:\\Dane\\%1\\%2%3PIW%4.mdb").arg(folderRok).arg(prefiks, "1401", okres);
        // The year's folder may not be there yet, and the database file is created inside it on
        // the next step.
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        sql::Database b = sql::Database::create(fx.local(win));
        b.createTable({"PartiaG", kolumny});
        return b;
    }
    // Adds one sighting of a herd. An invalid QVariant leaves NrGospod out of the insert
    // altogether, and NrPosesja is given only if the table has that column, so the same helper
    // serves tables built without it.
    static void gosp(const sql::Database& b, const QVariant& nr, const QString& wl, const QString& miejsc = "Wola") {
        QVariantMap m{{"Wlasciciel", wl}, {"MiejscowoscPobr", miejsc}};
        if (nr.isValid()) m.insert("NrGospod", nr);
        if (b.column("PartiaG", "NrPosesja")) m.insert("NrPosesja", "1");
        b.insert("PartiaG", m);
    }
    QString wlasciciel(const QString& nr) {
        return stale().scalar("SELECT Wlasciciel FROM Gospodarstwo WHERE NRGOSPOD = ?", {nr}).toString();
    }
    // Makes the folder but not the file: the writers and QFile::copy need the folder to exist, and
    // QFile::copy refuses to overwrite a file that is already there.
    QString sciezka(const QString& nazwa) {
        const QString p = fx.local("C:\\Tavrel\\Import\\" + nazwa);
        QDir().mkpath(QFileInfo(p).absolutePath());
        return p;
    }
};

// The window, prepared and shown. Showing it matters to the FrameCzekaj checks: a child of a
// hidden window reports isVisible() as false, so they would pass without proving anything.
struct OknoGospodarstwa {
    FormGospodarstwo w;
    OknoGospodarstwa() {
        w.przygotuj(std::nullopt);
        w.show();
    }
};

// The seven columns the import asks for, in the order the plain test rows follow. LOKAL stands
// last so that mid(0, 6) drops just that one.
const QVariantList Naglowek{"NR_STADA", "NAZWISKOLUBNAZWA", "IMIELUBNAZWASKROCONA", "MIEJSCOWOSC", "ULICA", "POSESJA", "LOKAL"};

// The suffix picks the writer: ".xlsx" goes to writeXlsx and any other name to writeXls. The
// comparison is case-sensitive, so the suffix has to be in lower case.
void zapisz(const QString& sciezka, const QList<QVariantList>& wiersze) {
    TestSheet arkusz;
    arkusz.rows = wiersze;
    if (sciezka.endsWith(".xlsx")) writeXlsx(sciezka, {arkusz});
    else writeXls(sciezka, {arkusz});
}

// Shared by the _data slots of tests that run once for each format. The column name must equal the
// variable name in QFETCH, which looks the value up by it.
void rodzaje() {
    QTest::addColumn<QString>("rozszerzenie");
    QTest::newRow("xls") << ".xls";
    QTest::newRow("xlsx") << ".xlsx";
}

}  // namespace

// The first two tests cover filling from monthly files, the rest the sheet. Each builds its own
// Import and window, so none depends on the order in which they run.
class UzupelnianieTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Files are taken from the latest month back, serology before tuberculosis within a month, and
    // the first sighting of a number wins. So 140100002-001 comes from Ser 202403 rather than G
    // 202403, and 140100003-001 from G 202403 rather than Ser 202401. A number already in the
    // register is left alone.
    void fillTakesTheLatestSightingFirst() {
        Import s;
        s.dodaj("Gospodarstwo", {{"NRGOSPOD", "140100001-001"}, {"Wlasciciel", "W rejestrze"}});
        auto ser03 = s.plik("Ser", "202403", 2024);
        Import::gosp(ser03, "140100002-001", "Serologia marzec");
        Import::gosp(ser03, "140100001-001", "Nie zmienia rejestru");
        // Two sightings without a number, with different owners: they count as one herd, and the
        // owner from the first of them is the one stored.
        Import::gosp(ser03, QVariant(), "Bez numeru");
        Import::gosp(ser03, QVariant(), "Bez numeru 2");
        auto g03 = s.plik("G", "202403", 2024);
        Import::gosp(g03, "140100002-001", "Gruźlica marzec");
        Import::gosp(g03, "140100003-001", "Gruźlica");
        auto ser01 = s.plik("Ser", "202401", 2024);
        Import::gosp(ser01, "140100003-001", "Serologia styczeń");
        // Another year's file in the working year's folder is read; one in its own folder is not.
        auto obcy = s.plik("Ser", "202212", 2024);
        Import::gosp(obcy, "140100004-001", "Rok 2022");
        auto wlasny = s.plik("Ser", "202211", 2022);
        Import::gosp(wlasny, "140100005-001", "Nie czytany");
        // A file without the street column leaves that column empty.
        QList<sql::Column> bezUlicy = db::KolumnyPartiaGSer();
        // Drops the column from a copy of the usual list, matching without regard to case. When
        // gosp then fills this table, it finds no NrPosesja and leaves the value out.
        bezUlicy.removeIf([](const sql::Column& c) { return c.name.compare("NrPosesja", Qt::CaseInsensitive) == 0; });
        auto g02 = s.plik("G", "202402", 2024, bezUlicy);
        Import::gosp(g02, "140100006-001", "Bez ulicy");

        OknoGospodarstwa o;
        // A refusal first: the table still holds its one row afterwards, which shows that the
        // question comes before any writing.
        s.komunikaty().answer(msg::Answer::No);
        klik(&o.w, "ComUzupelnij");
        QCOMPARE(s.komunikaty().texts(),
                 QStringList{"Czy na pewno uzupełnić dane o siedzibach stad na podstawie danych z poprzednich miesięcy?"});
        QCOMPARE(s.ile("Gospodarstwo"), 1);
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&o.w, "ComUzupelnij");
        // Just the two questions, one for each click: a fill that succeeds reports nothing itself.
        QCOMPARE(s.komunikaty().entries.size(), 2);
        // One row was there before; the fill adds 140100002, 140100003, 140100004, 140100006 and
        // the herd without a number, which makes six. 140100005 stays out, since its file lies in
        // the folder of 2022.
        QCOMPARE(s.ile("Gospodarstwo"), 6);
        QCOMPARE(s.wlasciciel("140100001-001"), QString("W rejestrze"));
        QCOMPARE(s.wlasciciel("140100002-001"), QString("Serologia marzec"));
        QCOMPARE(s.wlasciciel("140100003-001"), QString("Gruźlica"));
        QCOMPARE(s.wlasciciel(""), QString("Bez numeru"));
        QCOMPARE(s.wlasciciel("140100004-001"), QString("Rok 2022"));
        QCOMPARE(s.stale().scalar("SELECT NrPosesja FROM Gospodarstwo WHERE NRGOSPOD = '140100006-001'").toString(), QString(""));
        // The window's list shows the new rows without being reopened.
        QCOMPARE(o.w.lista().ile(), 6);
        // Twice: nothing more.
        QCOMPARE(UzupelnijZPartii(QDate(2024, 3, 15), "1401"), 0);
        QCOMPARE(s.ile("Gospodarstwo"), 6);
        // A working year before 2005 reads nothing.
        QCOMPARE(UzupelnijZPartii(QDate(2004, 3, 15), "1401"), 0);
    }

    // The May file is good and the April one is not. Reading runs backwards, so May's row is
    // already stored when April fails, and it stays: a failure ends the fill but does not undo the
    // files before it.
    void fillStopsAtADamagedFile() {
        Import s;
        auto ser = s.plik("Ser", "202405", 2024);
        Import::gosp(ser, "140100002-001", "Przed błędem");
        QFile f(s.fx.local("R:\\Dane\\2024\\Ser1401PIW202404.mdb"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists and can be opened, but its bytes form no database, so the error arises
        // when it is read as one and not from a missing file.
        f.write(QByteArray(4096, 'x'));
        f.close();
        OknoGospodarstwa o;
        s.komunikaty().answer(msg::Answer::Yes);
        klik(&o.w, "ComUzupelnij");
        QCOMPARE(s.komunikaty().titles().last(), QString("Automatyczne uzupełnianie siedzib stad"));
        // Only the start of the text is compared; what follows the number is left open.
        QVERIFY(s.komunikaty().texts().last().startsWith("Błąd! Poinformuj dostawcę programu!3343"));
        QCOMPARE(s.ile("Gospodarstwo"), 1);
        QCOMPARE(o.w.lista().ile(), 1);
    }

    void sheetImport_data() { rodzaje(); }
    // One sheet carries many cases at once. The herd number's name stands in columns two and nine,
    // and the second column holds a wrong value, so reading the left one would show at once. An
    // apostrophe at the front of a header or a number is dropped, while the one inside
    // "1401'0003-001" is part of the number.
    void sheetImport() {
        QFETCH(QString, rozszerzenie);
        Import s;
        // Gmina, MiejscowoscPobr1 and NrPosesja1 have no column in the sheet. They are set here to
        // show later that a known herd is updated in place and not replaced; the returned id finds
        // the same row again.
        const qint64 stary = s.dodaj("Gospodarstwo", {{"NRGOSPOD", "140100001-001"}, {"Wlasciciel", "Stary"}, {"Gmina", "Gm"},
                                                      {"MiejscowoscPobr1", "M1"}, {"NrPosesja1", "P1"}});
        const QString p = s.sciezka("siedziby" + rozszerzenie);
        // Names in lower case, in another order, one twice (the rightmost counts).
        zapisz(p, {{"miejscowosc", "'nr_stada", "NAZWISKOLUBNAZWA", "imielubnazwaskrocona", "ULICA", "POSESJA", "LOKAL", "x",
                    "NR_STADA"},
                   {"Wola", "zły", "Nowak", "Jan", "Polna", "1", "2", "", "140100002-001"},
                   {"Lipie", "", " Kowalski-Nowak-Wiśniewski-Zieliński ", "Adam", "", "12", "", "", "'140100001-001"},
                   {"Zalesie", "", "Wiśniewska", "", "Długa ulica Jana Pawła", "100", "3", "", "1401'0003-001"},
                   {"Koniec", "", "Lis", "Ola", "Krótka", "5", "", "", "140100002-001"},
                   {"Bez numeru", "", "Sowa", "Ewa", "", "", "", "", ""},
                   {},
                   {"Za pustym", "", "Nie", "Czytany", "", "", "", "", "140100009-001"}});
        OknoGospodarstwa o;
        // The choice is queued ahead of the click, because the dialog is answered from the
        // recorder while the click is being handled.
        s.pliki.choose(p);
        klik(&o.w, "ComWczytaj");
        QCOMPARE(s.pliki.dialogs.size(), 1);
        QCOMPARE(s.pliki.dialogs.first().filter, QString("All Files (*);;Excel (*.xls *.xlsx)"));
        QVERIFY(desktop::filtrPokazuje(s.pliki.dialogs.first().filter, QStringLiteral("P1401032024")));
        // The row without a herd number is refused and named; the row below the empty one is
        // not read, and the user is told so.
        QCOMPARE(s.komunikaty().titles(), (QStringList{"WCZYTYWANIE", "WCZYTYWANIE"}));
        // Rows are numbered as in the sheet, with the header as row 1: the row without a number is
        // 6 and the empty one 7. Rows 2 to 5 were read, hence 4.
        QCOMPARE(s.komunikaty().texts(),
                 (QStringList{"Wiersz 6 nie ma nr siedziby stada (NR_STADA) i nie został wczytany.",
                              "Wczytywanie zatrzymał pusty wiersz 7; wiersze poniżej niego nie zostały wczytane.\rWczytano wierszy: 4."}));
        QCOMPARE(s.komunikaty().entries.first().box.icon, msg::Icon::Information);
        // Cleared so that the check after the cancelled dialog sees only what the second click
        // produced.
        s.komunikaty().clear();
        QVERIFY(!kontrolka(&o.w, "FrameCzekaj")->isVisible());
        // Four rows were read, but two share 140100002-001 and one updates the herd stored
        // beforehand, so the table ends with three.
        QCOMPARE(s.ile("Gospodarstwo"), 3);
        QCOMPARE(s.ile("Gospodarstwo WHERE COALESCE(NRGOSPOD, '') = ''"), 0);
        const sql::Row a = *s.stale().first("SELECT * FROM Gospodarstwo WHERE NRGOSPOD = '140100002-001'");
        QCOMPARE(a.text("Wlasciciel"), QString("Lis Ola"));  // the lower row's values stay
        QCOMPARE(a.text("MiejscowoscPobr"), QString("Koniec"));
        QCOMPARE(a.text("NrPosesja"), QString("Krótka 5"));
        const sql::Row b = s.wiersz("Gospodarstwo", stary);
        // Surname and first name are joined, trimmed and cut to 30 characters; here the cut falls
        // inside the surname and the first name is lost.
        QCOMPARE(b.text("Wlasciciel"), QString("Kowalski-Nowak-Wiśniewski-Ziel"));
        QCOMPARE(b.text("NrPosesja"), QString("12"));  // an empty street: "  12 " trimmed
        QCOMPARE(b.text("MiejscowoscPobr"), QString("Lipie"));
        QCOMPARE(b.text("Gmina"), QString("Gm"));
        QCOMPARE(b.text("MiejscowoscPobr1"), QString("M1"));
        QCOMPARE(b.text("NrPosesja1"), QString("P1"));
        // The number holds an apostrophe, which would end a quoted SQL literal, so it is passed as
        // a parameter.
        const sql::Row c = *s.stale().first("SELECT * FROM Gospodarstwo WHERE NRGOSPOD = ?", {"1401'0003-001"});
        QCOMPARE(c.text("Wlasciciel"), QString("Wiśniewska"));
        // Street, house and flat share one field of 20 characters. The street alone is longer, so
        // the house number 100 and the flat do not get in.
        QCOMPARE(c.text("NrPosesja"), QString("Długa ulica Jana Paw"));
        QCOMPARE(o.w.lista().tekst("Wlasciciel"), QString("Lis Ola"));  // the list stands on the last one written
        // Cancelling the dialog does nothing.
        klik(&o.w, "ComWczytaj");
        // The single queued choice was used up by the first click, so this dialog ended without a
        // file.
        QVERIFY(s.komunikaty().entries.isEmpty());
        QCOMPARE(s.ile("Gospodarstwo"), 3);
    }

    // A workbook as a partner's program left it, its second row's herd number empty (its
    // number slipped into the next cell): that row is refused and named, the first written,
    // and no herd seat without a number is stored; several such rows are named together.
    void aRowWithoutItsHerdNumberIsRefusedAndNamed() {
        Import s;
        const QString p = s.sciezka("siedziby_bez_numeru.xlsx");
        // Imported from a copy, so the workbook in the source tree is never the file being worked
        // on.
        QVERIFY(QFile::copy(KatalogZrodel() + "/tests/dictionaries/dane/siedziby_bez_numeru.xlsx", p));
        OknoGospodarstwa o;
        s.pliki.choose(p);
        klik(&o.w, "ComWczytaj");
        QCOMPARE(s.komunikaty().titles(), QStringList{"WCZYTYWANIE"});
        // The header is row 1 and the accepted herd row 2, so the refused one is row 3.
        QCOMPARE(s.komunikaty().texts(), QStringList{"Wiersz 3 nie ma nr siedziby stada (NR_STADA) i nie został wczytany."});
        QCOMPARE(s.komunikaty().entries.first().box.icon, msg::Icon::Information);
        QCOMPARE(s.ile("Gospodarstwo"), 1);
        QCOMPARE(s.wlasciciel("123456789-001"), QString("Kowalski Jan"));
        QCOMPARE(s.ile("Gospodarstwo WHERE COALESCE(NRGOSPOD, '') = ''"), 0);
        QVERIFY(!kontrolka(&o.w, "FrameCzekaj")->isVisible());
        // A refused row must not leave the window locked: the closing button works again and the
        // waiting frame is gone.
        QVERIFY(kontrolka(&o.w, "ComLaborZamk")->isEnabled());
        // The workbook has one such row and reaches only the singular wording, so the plural is
        // checked by calling the function with two row numbers.
        QCOMPARE(KomunikatBezKlucza({2, 5}, KluczNrStada),
                 QString("Wiersze 2, 5 nie mają nr siedziby stada (NR_STADA) i nie zostały wczytane."));
    }

    // Every row of a long sheet is read, to its last row; an empty row in the middle stops
    // the reading and is named.
    void longSheetIsReadToItsLastRow_data() {
        QTest::addColumn<QString>("rozszerzenie");
        QTest::addColumn<int>("pusty");  // the empty sheet row (0: none)
        QTest::addColumn<int>("zapisane");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("xlsx, 10050 rows") << ".xlsx" << 0 << 10050 << QString();
        // Row 5002 of the sheet would hold herd 5001, because the header takes row 1. Herds 1 to
        // 5000 lie above it and are stored.
        QTest::newRow("xls, empty row 5002") << ".xls" << 5002 << 5000
                                             << "Wczytywanie zatrzymał pusty wiersz 5002; wiersze poniżej niego nie zostały "
                                                "wczytane.\rWczytano wierszy: 5000.";
    }
    void longSheetIsReadToItsLastRow() {
        QFETCH(QString, rozszerzenie);
        QFETCH(int, pusty);
        QFETCH(int, zapisane);
        QFETCH(QString, komunikat);
        Import s;
        QList<QVariantList> wiersze{Naglowek};
        // Herd i stands in sheet row i + 1. With pusty 0 no row matches and the sheet has no gap.
        // The number is padded to seven digits, so i = 1 gives 140000001-001, exactly the 13
        // characters allowed.
        for (int i = 1; i <= 10050; ++i)
            wiersze.append(i + 1 == pusty ? QVariantList{}
                                          : QVariantList{QString("14%1-001").arg(i, 7, 10, QChar('0')), "Nowak", QString::number(i),
                                                         "Wola", "Polna", QString::number(i), ""});
        const QString p = s.sciezka("dlugi" + rozszerzenie);
        zapisz(p, wiersze);
        OknoGospodarstwa o;
        s.pliki.choose(p);
        klik(&o.w, "ComWczytaj");
        QCOMPARE(s.komunikaty().texts(), komunikat.isEmpty() ? QStringList{} : QStringList{komunikat});
        QCOMPARE(s.ile("Gospodarstwo"), zapisane);
        // The last herd stored has the number zapisane, so finding it shows that the reading went
        // right up to the gap or to the end.
        QCOMPARE(s.wlasciciel(QString("14%1-001").arg(zapisane, 7, 10, QChar('0'))), QString("Nowak %1").arg(zapisane));
        QCOMPARE(o.w.lista().tekst("Wlasciciel"), QString("Nowak %1").arg(zapisane));  // the last one read
        // The function itself tells the same.
        const WynikArkuszaSiedzib w = WczytajArkuszSiedzib(p);
        // The same sheet is read again into a table that already holds its herds, and the count is
        // the same: wczytane counts rows read, not rows added.
        QCOMPARE(w.wczytane, zapisane);
        QCOMPARE(w.pustyWiersz, pusty);
        QCOMPARE(pusty ? KomunikatZatrzymania(w.pustyWiersz, w.wczytane).join(u'\r') : QString(), komunikat);
    }

    // The value braki says how LOKAL goes wrong: 0 leaves it out, 1 writes it with a trailing
    // blank, 2 puts it in column 21. Each counts as missing.
    void sheetWithAMissingColumn_data() {
        QTest::addColumn<QString>("rozszerzenie");
        QTest::addColumn<int>("braki");
        QTest::newRow("xls, no LOKAL") << ".xls" << 0;
        QTest::newRow("xlsx, no LOKAL") << ".xlsx" << 0;
        QTest::newRow("xls, trailing blank") << ".xls" << 1;
        QTest::newRow("xlsx, in column 21") << ".xlsx" << 2;
    }
    void sheetWithAMissingColumn() {
        QFETCH(QString, rozszerzenie);
        QFETCH(int, braki);
        Import s;
        QVariantList naglowek = Naglowek.mid(0, 6);
        if (braki == 1) naglowek << "LOKAL ";
        // The header has six names here; it is padded with empty cells to 20, which puts LOKAL in
        // the 21st.
        if (braki == 2) {
            while (naglowek.size() < 20) naglowek << QVariant();
            naglowek << "LOKAL";
        }
        const QString p = s.sciezka("zle" + rozszerzenie);
        zapisz(p, {naglowek, {"140100002-001", "Nowak", "Jan", "Wola", "Polna", "1", "2"}});
        OknoGospodarstwa o;
        s.pliki.choose(p);
        klik(&o.w, "ComWczytaj");
        QCOMPARE(s.komunikaty().titles(), QStringList{"WCZYTYWANIE"});
        QCOMPARE(s.komunikaty().entries.first().box.icon, msg::Icon::Warning);
        // The list of required columns is the same whichever is missing, and the text says *.xls
        // for an .xlsx file too.
        QCOMPARE(s.komunikaty().texts(),
                 QStringList{"Wczytywany plik jest niezgodny z formatem!\rPlik w formacie *.xls powinien zawierać kolumny o "
                             "nazwach:\r  NR_STADA\r  IMIELUBNAZWASKROCONA\r  NAZWISKOLUBNAZWA\r  MIEJSCOWOSC\r  ULICA\r  "
                             "POSESJA\r  LOKAL\rPrzerywam wczytywanie!"});
        // The data row is complete, yet nothing is stored: the header is settled before any row is
        // written.
        QCOMPARE(s.ile("Gospodarstwo"), 0);
        QVERIFY(!kontrolka(&o.w, "FrameCzekaj")->isVisible());
    }

    void sheetWithABadRowWritesNothing_data() { rodzaje(); }
    // The sheet is taken whole or not at all. Row 4 has a number of 15 characters where 13 are
    // allowed; the rows above it are valid, but neither the new herd nor the changed owner may
    // remain in the table.
    void sheetWithABadRowWritesNothing() {
        QFETCH(QString, rozszerzenie);
        Import s;
        s.dodaj("Gospodarstwo", {{"NRGOSPOD", "140100001-001"}, {"Wlasciciel", "Stary"}});
        const QString p = s.sciezka("wiersze" + rozszerzenie);
        zapisz(p, {Naglowek,
                   {"140100001-001", "Zmieniony", "", "", "", "", ""},
                   {"140100002-001", "Nowak", "Jan", "Wola", "Polna", "1", "2"},
                   {"1401000030-0011", "Za długi", "", "", "", "", ""},
                   {"140100004-001", "Lis", "", "", "", "", ""}});
        OknoGospodarstwa o;
        s.pliki.choose(p);
        klik(&o.w, "ComWczytaj");
        QCOMPARE(s.komunikaty().titles(), QStringList{"IMPORT"});
        QCOMPARE(s.komunikaty().texts(),
                 QStringList{"Błąd wczytania! Poinformuj dostawcę programu!3163 Wiersz 4: nr siedziby stada "
                             "\"1401000030-0011\" ma więcej niż 13 znaków.\rNie zapisano żadnego wiersza arkusza."});
        QCOMPARE(s.ile("Gospodarstwo"), 1);
        QCOMPARE(s.wlasciciel("140100001-001"), QString("Stary"));
        QVERIFY(kontrolka(&o.w, "ComLaborZamk")->isEnabled());
        QVERIFY(!kontrolka(&o.w, "FrameCzekaj")->isVisible());
    }

    // A text file under an .xls name: the name gets it past the dialog, and the failure comes from
    // its content. The message is compared only up to the number, as the reason after it is not
    // fixed here.
    void fileThatIsNoWorkbook() {
        Import s;
        const QString p = s.sciezka("tekst.xls");
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("NR_STADA;NAZWISKOLUBNAZWA\n");
        f.close();
        OknoGospodarstwa o;
        s.pliki.choose(p);
        klik(&o.w, "ComWczytaj");
        QCOMPARE(s.komunikaty().titles(), QStringList{"IMPORT"});
        QVERIFY(s.komunikaty().texts().first().startsWith("Błąd wczytania! Poinformuj dostawcę programu!321 "));
        QCOMPARE(s.ile("Gospodarstwo"), 0);
    }
};

TAVREL_TEST(UzupelnianieTest)

#include "test_dict_import.moc"
