/*
 * Tests the import of a semicolon-separated plan file into a species table: which header and lines
 * are accepted, how each column is written, and what is left after a failure. Most tests hand
 * their lines straight to ImportujLinie with a fresh test::Plan and then read the table back; the
 * last goes through ImportujPlikTekstowy and a real file. WynikImportu tells how the reading ended
 * and which lines were refused, while an error in a value arrives as a thrown Blad.
 */
#include "plan_wspolne.h"
#include "plans/import_planu.h"
#include "platform/codepage.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::plany;
using KoniecImportuPlanu = WynikImportu::Koniec;

namespace {
// The four columns every file must have. Tests append optional ones after them, so the first four
// fields of a data line are always number, short name, name and locality.
const QString Naglowek = QStringLiteral("NR_STADA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;MIEJSCOWOSC");
}

class PlanImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endsAndRefusals_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<int>("koniec");
        QTest::addColumn<int>("wiersze");
        QTest::addColumn<int>("pustaLinia");  // the empty line above data that were not read
        QTest::addColumn<QList<int>>("bezNumeru");  // the lines refused for their empty herd number
        QTest::newRow("required only") << QStringList{Naglowek, "PL1-001;Jan;Kowalski;Lipno"} << int(KoniecImportuPlanu::Sukces) << 1 << 0 << QList<int>{};
        // Column names match in any case, but the row "blank before a name" shows that they are
        // not trimmed: " MIEJSCOWOSC" counts as a missing column.
        QTest::newRow("lower case header") << QStringList{Naglowek.toLower(), "PL1-001;Jan;Kowalski;Lipno"} << int(KoniecImportuPlanu::Sukces) << 1 << 0 << QList<int>{};
        QTest::newRow("no locality") << QStringList{"NR_STADA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA", "A;B;C"}
                                     << int(KoniecImportuPlanu::BrakKolumn) << 0 << 0 << QList<int>{};
        QTest::newRow("blank before a name") << QStringList{"NR_STADA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA; MIEJSCOWOSC", "A;B;C;D"}
                                             << int(KoniecImportuPlanu::BrakKolumn) << 0 << 0 << QList<int>{};
        // A header without data is a success with no rows; only a file without any line ends as
        // PustyPlik.
        QTest::newRow("header only") << QStringList{Naglowek} << int(KoniecImportuPlanu::Sukces) << 0 << 0 << QList<int>{};
        QTest::newRow("empty file") << QStringList{} << int(KoniecImportuPlanu::PustyPlik) << 0 << 0 << QList<int>{};
        // The blank line is the file's third. A1 is already written and stays, A2 below it is
        // never read, and the 3 tells the user where reading stopped.
        QTest::newRow("blank line stops") << QStringList{Naglowek, "A1;J;K;L", "   ", "A2;J;K;L"} << int(KoniecImportuPlanu::PustaLinia) << 1 << 3 << QList<int>{};
        // The ending is the same as above, but nothing follows the blank lines, so no data were
        // lost and the reported line is 0.
        QTest::newRow("blank lines at the end") << QStringList{Naglowek, "A1;J;K;L", "", "  "} << int(KoniecImportuPlanu::PustaLinia) << 1 << 0 << QList<int>{};
        // All four required fields are blank, which ends the reading like a blank line but with
        // its own result; A2 is not loaded.
        QTest::newRow("empty required stops") << QStringList{Naglowek, "A1;J;K;L", " ; ; ;", "A2;J;K;L"} << int(KoniecImportuPlanu::NiepelnaLinia) << 1 << 0 << QList<int>{};
        // One filled required field beside the number is enough to load the line.
        QTest::newRow("some required empty loads") << QStringList{Naglowek, "A1;;K;"} << int(KoniecImportuPlanu::Sukces) << 1 << 0 << QList<int>{};
        // Numbers are compared without regard to case, so the second line updates the row that the
        // first one made.
        QTest::newRow("repeated number one row") << QStringList{Naglowek, "A1;J;K;L", "a1;Jan;Nowak;M"} << int(KoniecImportuPlanu::Sukces) << 1 << 0 << QList<int>{};
        // A line without its herd number is refused and named, the lines around it written.
        QTest::newRow("a line without its herd number")
            << QStringList{Naglowek, "A1;J;K;L", " ;Ewa;Nowak;Borki", "A2;J;K;L", ";Jan;;"} << int(KoniecImportuPlanu::Sukces) << 2 << 0
            << QList<int>{3, 5};
    }
    void endsAndRefusals() {
        QFETCH(QStringList, linie);
        QFETCH(int, koniec);
        QFETCH(int, wiersze);
        QFETCH(int, pustaLinia);
        test::Plan p;
        const WynikImportu w = ImportujLinie(p.stado, "BYDLO", linie);
        QCOMPARE(int(w.koniec), koniec);
        QCOMPARE(p.wiersze("BYDLO").size(), wiersze);
        QCOMPARE(w.pustaLinia, pustaLinia);
        QTEST(w.bezNumeru, "bezNumeru");
        // Holds for every row of the table above: whatever the ending, no herd seat is stored
        // without its number.
        for (const sql::Row& r : p.wiersze("BYDLO")) QVERIFY(!r.text("NR_STADA").isEmpty());
    }

    void columnsAreWrittenByTheirRules() {
        test::Plan p;
        // A herd seat with marks and counts that the file does not carry.
        p.dodaj("BYDLO", "PL1-001", "Stary", "Lipno",
                {{"BadajEBB", "T"}, {"LICZBA", 7}, {"POWIAT", "lipnowski"}, {"DataBad", QDate(2024, 1, 2)},
                 {"Lekarz", "Nowak"}, {"BadanieNr", "1"}, {"NaUzdrowieniu", "T"}, {"WIEK_6T_12M", 3}});
        // The first line meets the stored PL1-001 once its blanks are trimmed, the second adds a
        // new seat. The empty LICZBA, the "N" and the overlong postal code each try a different
        // rule.
        const QStringList linie{
            "NR_STADA;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;MIEJSCOWOSC;LICZBA;BADAJEBB;BADAJBR;KOD_POCZTOWY;DATABAD",
            " PL1-001 ;Jan;  Kowalski ;Lipno;;N;T;87-600xx;01.02.2024",
            "PL1-002;" + QString(60, 'x') + ";Nowa;Lipno;12;;;;2024-13-40"};
        const WynikImportu w = ImportujLinie(p.stado, "BYDLO", linie);
        QCOMPARE(int(w.koniec), int(KoniecImportuPlanu::Sukces));
        QCOMPARE(w.zapisane, 2);
        const sql::Row a = *p.stado.first("SELECT * FROM BYDLO WHERE NR_STADA = 'PL1-001'");
        QCOMPARE(a.text("NAZWISKOLUBNAZWA"), QStringLiteral("Kowalski"));
        QCOMPARE(a.value("POWIAT"), QVariant(QString()));  // always written: emptied
        QVERIFY(!a.value("POWIAT").isNull());
        QCOMPARE(a.text("BadajEBB"), QStringLiteral("T"));   // "N" keeps the mark
        QCOMPARE(a.text("BadajBr"), QStringLiteral("T"));
        QCOMPARE(a.value("LICZBA").toInt(), 7);              // no count, no ages: kept
        // Cut to six characters: "87-600xx" becomes "87-600".
        QCOMPARE(a.text("KOD_POCZTOWY"), QStringLiteral("87-600"));
        QCOMPARE(a.value("DataBad").toDate(), QDate(2024, 2, 1));
        QCOMPARE(a.text("Lekarz"), QStringLiteral("Nowak"));  // not a column of the file
        QVERIFY(a.value("BadanieNr").isNull());                 // absent: cleared
        QVERIFY(a.value("NaUzdrowieniu").isNull());
        QCOMPARE(a.value("WIEK_6T_12M").toInt(), 3);
        const sql::Row b = *p.stado.first("SELECT * FROM BYDLO WHERE NR_STADA = 'PL1-002'");
        // The 60 letters are cut to 50 without an error, unlike a herd number that is too long,
        // which makes the import fail.
        QCOMPARE(b.text("IMIELUBNAZWASKROCONA").size(), 50);
        QCOMPARE(b.value("LICZBA").toInt(), 12);
        // Month 13 and day 40 make no date, so the field stays null and the line is still loaded.
        QVERIFY(b.value("DataBad").isNull());
        QVERIFY(b.value("BadajEBB").isNull());
    }

    // An invalid QVariant stands for "no count written". The table starts empty, so a kept count
    // shows as null.
    void countsFromAges_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<QVariant>("liczba");
        QTest::newRow("count") << "A;J;K;L;12;;;" << QVariant(12);
        // With the count empty the ages are added: 5 + 7 = 12, the empty third age adding nothing.
        QTest::newRow("ages summed") << "A;J;K;L;;5;7;" << QVariant(12);
        // A sum of 0 is taken as no information and does not overwrite the count.
        QTest::newRow("zero ages keep") << "A;J;K;L;;0;;0" << QVariant();
        QTest::newRow("letters keep") << "A;J;K;L;abc;;;" << QVariant();
        // No whole number holds these: each is the count's missing number, as letters are.
        QTest::newRow("NaN keeps") << "A;J;K;L;NaN;;;" << QVariant();
        QTest::newRow("inf keeps") << "A;J;K;L;inf;;;" << QVariant();
        QTest::newRow("1e19 keeps") << "A;J;K;L;1e19;;;" << QVariant();
    }
    void countsFromAges() {
        QFETCH(QString, linia);
        QFETCH(QVariant, liczba);
        test::Plan p;
        // The file's LICZBA_KOZ lands in the table's LICZBA. The middle age comes under the name
        // BYDLO_12_24M, which is accepted for goats too.
        ImportujLinie(p.stado, "KOZY", {Naglowek + ";LICZBA_KOZ;WIEK_6T_12M;BYDLO_12_24M;WIEK_POW_24M", linia});
        const QVariant v = p.stado.scalar("SELECT LICZBA FROM KOZY");
        QCOMPARE(v.isNull(), !liczba.isValid());
        if (liczba.isValid()) QCOMPARE(v.toInt(), liczba.toInt());
    }

    // Letters in the count are passed over, but letters in an age are an error. numer is the
    // expected error number, and -1 means that only the message is checked.
    void aFailureWritesNothing_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<int>("numer");
        QTest::newRow("age letters") << "B;J;K;L;;x;;" << 13;
        // Both ages fit by themselves; their sum, 33000, is what overflows.
        QTest::newRow("age sum overflow") << "B;J;K;L;;30000;3000;" << 6;
        QTest::newRow("age NaN") << "B;J;K;L;;NaN;;" << 13;
        QTest::newRow("age inf") << "B;J;K;L;;-inf;;" << 13;
        QTest::newRow("age 1e19") << "B;J;K;L;;1e19;;" << 13;
        QTest::newRow("number too long") << "B123456789-0012;J;K;L;1;;;" << -1;
    }
    void aFailureWritesNothing() {
        QFETCH(QString, linia);
        QFETCH(int, numer);
        test::Plan p;
        try {
            // The good line "A" stands before the bad one, so that there is something to take
            // back.
            ImportujLinie(p.stado, "BYDLO", {Naglowek + ";LICZBA;WIEK_6T_12M;WIEK_12_24M;WIEK_POW_24M", "A;J;K;L;1;;;", linia});
            QFAIL("no failure");
        } catch (const Blad& b) {
            if (numer >= 0) QCOMPARE(b.numer, numer);
            QVERIFY2(b.opis.startsWith("Wiersz 3: "), qPrintable(b.opis));  // the file's line
        }
        // Not even "A" remains: the import is written as a whole or not at all.
        QCOMPARE(p.wiersze("BYDLO").size(), 0);
    }

    void lookupCoversTheWholeTable() {
        test::Plan p;
        // The stored seat differs from the imported line in case and locality, and its number
        // holds an apostrophe, which the lookup must carry through without breaking the query.
        p.dodaj("SWINIE", "PL9'001", "Stary", "Inna");
        const WynikImportu w = ImportujLinie(p.stado, "SWINIE", {Naglowek + ";LICZBA_SWIN", "pl9'001;Jan;Nowy;Lipno;4"});
        QCOMPARE(w.tabelaPliku, QStringLiteral("SWINIE"));
        const auto r = p.wiersze("SWINIE");
        QCOMPARE(r.size(), 1);
        // The match ignores case, yet the file's spelling replaces the stored one.
        QCOMPARE(r[0].text("NR_STADA"), QStringLiteral("pl9'001"));
        QCOMPARE(r[0].text("MIEJSCOWOSC"), QStringLiteral("Lipno"));
    }

    void fileInTheSystemCodePage() {
        test::Plan p;
        const QString sciezka = p.fx.local("C:\\Tavrel\\Import\\plan.txt");
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written in code page 1250 with CRLF line ends. Read as UTF-8, the Polish letters would
        // be lost and the comparisons below would fail.
        f.write(cp1250::encode(Naglowek + ";GMINA;POWIAT;STATUS;BADANIENR;NRBADANIAM\r\nPL1-001;Łucja;Żółć;Gęśla;Świecie;chełmiński;W;2;M1\r\n"));
        f.close();
        // Starts at -1, so a callback that is never called shows up as a wrong value.
        int postep = -1;
        const WynikImportu w = ImportujPlikTekstowy(p.stado, "OWCE", sciezka, [&](int i) { postep = i; });
        // The header is not counted among the lines.
        QCOMPARE(w.linie, 1);
        QCOMPARE(postep, 1);
        const sql::Row r = p.wiersze("OWCE").value(0);
        QCOMPARE(r.text("NAZWISKOLUBNAZWA"), QStringLiteral("Żółć"));
        QCOMPARE(r.text("GMINA"), QStringLiteral("Świecie"));
        // Two headers differ from their columns: STATUS goes to STATUS_EPIZOOTYCZNY and NRBADANIAM
        // to BadanieNrX.
        QCOMPARE(r.text("STATUS_EPIZOOTYCZNY"), QStringLiteral("W"));
        QCOMPARE(r.text("BadanieNrX"), QStringLiteral("M1"));
        // Loaded again over itself: updated in place.
        ImportujPlikTekstowy(p.stado, "OWCE", sciezka);
        QCOMPARE(p.wiersze("OWCE").size(), 1);
    }
};

TAVREL_TEST(PlanImportTest)
#include "test_plan_import.moc"
