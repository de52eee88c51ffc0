// The import of a herd seat's samples from a spreadsheet (district 3012): the header rows,
// the data rows and what ends them, and the samples passing the same checks as typed ones.
#include "support/sheetwriter.h"
#include "support/testmain.h"
#include "test_badanie_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A default-made QVariant is invalid, which is different from an empty text. It holds the place of
// a cell, so that the values after it stay under their own headings.
const QVariant _;  // an empty cell
// Data rows are matched to these headings by position, and endings_data replaces entries 4 (birth
// date) and 5 (sex) by index, so a change of order here has to be carried through all the rows.
// The apostrophe before "Nr próbki" is part of the cell, and the import has to accept the heading
// with it.
const QVariantList Naglowek{"Numer w stadzie", "'Nr próbki", "KOD KRESKOWY", "Nr kolczyka", "Data urodzenia",
                            "Płeć",            "Ciąża",      "Bad.bruc.",    "Bad. EBB",    "Bad.gruźl.",
                            "Gatunek",         "Tbc.Bovi.grub.I"};

// Puts a function in place of the window's file choice, so no dialog opens. The function returns
// whatever plik holds when it is called, which lets a test write the file after construction, and
// it counts its calls, so a test can prove that the import stopped before asking for a file.
struct Import : Probki {
    // An empty path stands for a choice that was cancelled.
    QString plik;
    int wybory = 0;
    explicit Import(const QString& kod = "3012") : Probki(kod) {
        FormBadanie::UstawWyborPliku([this] {
            ++wybory;
            return plik;
        });
    }
    // The replacement is set on the class, not on one window, and it captures this object. Left in
    // place, it would be called after the object is gone.
    ~Import() { FormBadanie::UstawWyborPliku(nullptr); }
    // The kind serves both as the file's ending and as the choice of writer; whatever is not "xls"
    // is written as xlsx.
    void zapisz(const QList<QVariantList>& wiersze, const QString& rodzaj = "xlsx") {
        plik = fx.program() + "/probki." + rodzaj;
        TestSheet s;
        s.rows = wiersze;
        if (rodzaj == "xls")
            writeXls(plik, {s});
        else
            writeXlsx(plik, {s});
    }
    void wczytaj() {
        otworz();
        // Messages from the opening of the window are dropped, so the tests compare only what the
        // import itself reports.
        fx.messages.clear();
        klik("ComWczyt");
    }
};

}  // namespace

class BadanieImportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importsTheSerologySide_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void importsTheSerologySide() {
        QFETCH(QString, rodzaj);
        Import p;
        // Two rows of free text stand before the headings and are passed over. Of the rows below,
        // the first, second and fourth become samples. The third asks for tuberculin only, so its
        // sample number 3 is still free for the fourth. The empty row ends the reading, so the
        // animal with number 5 is not imported and success is still reported.
        p.zapisz({{"Protokół pobrania próbek"},
                  {"Gospodarstwo 123456789-001"},
                  Naglowek,
                  // a birth date with an hour reads as its day
                  {1, 1, "K001", Kolczyk(0), QDateTime(QDate(2021, 3, 1), QTime(10, 30)), "XX", _, "x", "x", _, "Bydło"},
                  {2, 2, _, Kolczyk(1), "10.09.2022", "XX", "0", "T", _, _, "Bydło"},
                  {3, 3, _, Kolczyk(3), _, _, _, _, _, "x", _},  // tuberculin only: passed over
                  {4, 3, _, "'" + Kolczyk(2), QDate(2020, 1, 1), "XY", _, _, "x", "x", "Bydło"},
                  {},
                  {5, 5, _, Kolczyk(4), QDate(2020, 1, 1), "XY", _, _, "x", _, "Bydło"}},
                 rodzaj);
        p.wczytaj();
        QCOMPARE(p.wybory, 1);
        QCOMPARE(p.fx.messages.texts(), QStringList{"Wczytywanie danych zakończone powodzeniem!"});
        QCOMPARE(p.fx.messages.titles(), QStringList{"INFORMACJA"});
        const auto r = p.baza().select("SELECT * FROM Badanie ORDER BY NrProbki");
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[0].text("NrKolczyka"), Kolczyk(0));
        QCOMPARE(r[0].text("KodKreskowy"), "K001");
        // The sheet gives only XX or XY, and the stored name differs with the animal: XX becomes
        // Krowa for the three-year-old here and Jałówka for the one of 18 months below, while XY
        // becomes Buhaj.
        QCOMPARE(r[0].text("Plec"), "Krowa");
        QCOMPARE(r[0].text("DataUr"), "01.03.2021");
        QCOMPARE(r[0].value("Wiek").toDouble(), 3.0);
        QCOMPARE(r[0].text("WiekTyp"), "lat");
        QCOMPARE(r[0].text("Ciaza"), "0");
        // Both "x" and "T" count as a mark: this row has "x" for both tests, and the next has "T"
        // under brucellosis only, which gives "NT". The sheet has no column for BadajQ, so it is
        // stored as N.
        QCOMPARE(r[0].text("BadajEBB") + r[0].text("BadajBr") + r[0].text("BadajQ"), "TTN");
        QCOMPARE(r[0].value("PartiaG").toLongLong(), p.siedziba1);
        QCOMPARE(r[1].text("Plec"), "Jałówka");
        QCOMPARE(r[1].value("Wiek").toDouble(), 18.0);
        QCOMPARE(r[1].text("WiekTyp"), "m-c");
        QCOMPARE(r[1].text("BadajEBB") + r[1].text("BadajBr"), "NT");
        QCOMPARE(r[2].text("NrKolczyka"), Kolczyk(2));  // the leading apostrophe is dropped
        QCOMPARE(r[2].text("Plec"), "Buhaj");
        QCOMPARE(r[2].value("NrStado").toInt(), 4);
        // A sample gets a row only in the tables of the tests it asks for: EBB for samples 1 and
        // 3, Br for 1 and 2. The plain count of EBB below shows that no row was written for any
        // other sample.
        QCOMPARE(p.ile("SELECT count(*) FROM EBB WHERE Partia = 101 AND NrProbki IN (1, 3)"), 2);
        QCOMPARE(p.ile("SELECT count(*) FROM Br WHERE Partia = 101 AND NrProbki IN (1, 2)"), 2);
        QCOMPARE(p.ile("SELECT count(*) FROM EBB"), 2);
        QCOMPARE(p.wierszeSiatki(), 3);
        QCOMPARE(p.biezacyWiersz(), 0);
        // The waiting frame is hidden and the commands are enabled again when the import ends;
        // endings() checks the same after the imports that stop early.
        QVERIFY(!p.c<QFrame>("FrameCzekaj")->isVisible());
        QVERIFY(p.komendyWlaczone());
        QVERIFY(!p.ramkaOtwarta());
    }

    // The sexes are read from the dictionary once for the sheet and compared as the
    // dictionary compares (letter case ignored); one it lacks stops the import at its row.
    void theDictionaryReadOnceJudgesEveryRow() {
        Import p;
        // XX yields "Krowa" while the dictionary now has "KROWA", so the first animal passes only
        // if letter case is ignored.
        g().BazaStale.exec("UPDATE Plec SET NazPlec = 'KROWA' WHERE NazPlec = 'Krowa'");
        // XY yields "Buhaj", which the dictionary now lacks. The headings are in row 1 of the
        // sheet, so the second animal is reported as row 3.
        g().BazaStale.exec("DELETE FROM Plec WHERE NazPlec = 'Buhaj'");
        p.zapisz({Naglowek,
                  {1, 1, _, Kolczyk(0), QDate(2021, 3, 1), "XX", _, _, "x", _, "Bydło"},
                  {2, 2, _, Kolczyk(1), QDate(2020, 1, 1), "XY", _, _, "x", _, "Bydło"}});
        p.wczytaj();
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QVERIFY2(p.fx.messages.texts()[0].startsWith("Wiersz arkusza nr 3:\rWybierz prawidłową płeć!"),
                 qPrintable(p.fx.messages.texts()[0]));
        // The sample from row 2 stays saved: a refusal stops the import but does not undo the rows
        // before it.
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 1);
    }

    void onlyIntoAnEmptyHerdSeat() {
        Import p;
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1));
        p.wczytaj();
        // The check for existing samples comes before the file choice, so the user is not asked
        // for a file that could not be used.
        QCOMPARE(p.wybory, 0);
        QCOMPARE(p.fx.messages.texts(), QStringList{"Możesz wczytać dane tylko do pustego protokołu!\rUsuń wszystkie "
                                                    "próbki edytowanej siedziby stada i wczytaj ponownie!"});
        QCOMPARE(p.fx.messages.titles(), QStringList{"INFORMACJA"});
    }

    void onlyInDistrict3012() {
        Import p("0805");
        // The sheet itself has valid headings, so only the district can be the reason why no file
        // is asked for and no message appears.
        p.zapisz({Naglowek});
        p.wczytaj();
        QCOMPARE(p.wybory, 0);
        QVERIFY(p.fx.messages.entries.isEmpty());
    }

    void cancelledChoiceReadsNothing() {
        Import p;
        p.plik.clear();
        p.wczytaj();
        QCOMPARE(p.wybory, 1);
        QVERIFY(p.fx.messages.entries.isEmpty());
    }

    // The columns are the sheet, the exact messages, the title of the last message and the number
    // of samples saved before the end. Two empty values, for messages and title, mean that nothing
    // is shown. Each valid animal asks for EBB, because endings() expects as many EBB rows as
    // samples.
    void endings_data() {
        QTest::addColumn<QList<QVariantList>>("wiersze");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<int>("probek");
        // The heading differs from the accepted one only in its small first letter, so headings
        // are compared with letter case.
        QTest::newRow("no header row") << QList<QVariantList>{{"numer w stadzie", "Nr próbki"}, {1, 1}}
                                       << QStringList{"Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj "
                                                      "ponownie!"}
                                       << "WCZYTYWANIE" << 0;
        // A known heading in B1 does not help when A1 is empty, whereas the case with "Numer
        // porządkowy" in the first column, further down, is accepted.
        QTest::newRow("empty A1") << QList<QVariantList>{{_, "Numer w stadzie"}}
                                  << QStringList{"Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj "
                                                 "ponownie!"}
                                  << "WCZYTYWANIE" << 0;
        QVariantList bezDaty = Naglowek;
        bezDaty[4] = "Data";
        // The message list is left empty for this case and for the missing sex column, although a
        // message is shown: endings() picks these two out by their tag and compares only the
        // beginning and end of the text.
        QTest::newRow("header without the birth date")
            << QList<QVariantList>{bezDaty, {1, 1}} << QStringList{} << "WCZYTYWANIE" << 0;
        QVariantList bezPlci = Naglowek;
        bezPlci[5] = "Sex";
        QTest::newRow("no sex column")
            << QList<QVariantList>{bezPlci, {1, 1, _, Kolczyk(0), QDate(2021, 3, 1), _, _, _, "x", _, "Bydło"}}
            << QStringList{} << "WCZYTYWANIE" << 0;
        QTest::newRow("header and no data") << QList<QVariantList>{Naglowek}
                                            << QStringList{"Wczytywanie danych zakończone powodzeniem!"}
                                            << "INFORMACJA" << 0;
        QVariantList zLp = Naglowek;
        zLp.prepend("Numer porządkowy");
        // The row with only "2" has a value under the unknown heading and none under a known one.
        // It ends the import without even the success message, unlike a wholly empty row, and the
        // animal in the row after it is not read, so one sample remains.
        QTest::newRow("a row with nothing recognised ends silently")
            << QList<QVariantList>{zLp,
                                   {"1", 1, 1, _, Kolczyk(0), QDate(2021, 3, 1), "XX", _, _, "x", _, "Bydło"},
                                   {"2"},
                                   {"3", 3, 3, _, Kolczyk(1), QDate(2021, 3, 1), "XX", _, _, "x", _, "Bydło"}}
            << QStringList{} << "" << 1;
        // For "Owce" the mark XX gives no sex, so the sample check asks for one. The animal before
        // it stays saved.
        QTest::newRow("a row refused by the checks")
            << QList<QVariantList>{Naglowek,
                                   {1, 1, _, Kolczyk(0), QDate(2021, 3, 1), "XX", _, _, "x", _, "Bydło"},
                                   {2, 2, _, Kolczyk(1), QDate(2021, 3, 1), "XX", _, _, "x", _, "Owce"}}
            << QStringList{"Wiersz arkusza nr 3:\rWybierz płeć!"} << "INFORMACJA" << 1;
        // The ear tags differ, so the refusal comes from the repeated number in the herd alone.
        QTest::newRow("the same numbers twice")
            << QList<QVariantList>{Naglowek,
                                   {1, 1, _, Kolczyk(0), QDate(2021, 3, 1), "XX", _, _, "x", _, "Bydło"},
                                   {1, 1, _, Kolczyk(1), QDate(2021, 3, 1), "XX", _, _, "x", _, "Bydło"}}
            << QStringList{"Wiersz arkusza nr 3:\rNr w stadzie: 1 już istnieje! Popraw!"} << "KONTROLA POPRAWNOŚCI"
            << 1;
        // Born on 1 March 2023, the animal is 12 months old at the sampling in March 2024, half of
        // the 24 months required for EBB.
        QTest::newRow("a cow too young for EBB")
            << QList<QVariantList>{Naglowek, {1, 1, _, Kolczyk(0), QDate(2023, 3, 1), "XX", _, _, "x", _, "Bydło"}}
            << QStringList{"Wiersz arkusza nr 2:\rDla zaznaczonego badania EBB obowiązuje wiek od 24-go miesiąca!\r"
                           "Wyjątkiem jest badanie na uzdrowienie (od 12 m-ca), należy wówczas zaznaczyć badanie na "
                           "uzdrowienie!\rPopraw wiek lub wyłącz badanie EBB!"}
            << "INFORMACJA" << 0;
        // Two messages come from one row. The birth date is refused first, in the field's own
        // words and without a row number; that leaves the age empty, and the check of the sample
        // then stops the import at row 2.
        QTest::newRow("a birth date after the sampling")
            << QList<QVariantList>{Naglowek, {1, 1, _, Kolczyk(0), QDate(2024, 3, 11), "XX", _, _, "x", _, "Bydło"}}
            << QStringList{"Data urodzenia musi być mniejsza od aktualnie ustawionej daty badania/pobrania!\nPopraw!",
                           "Wiersz arkusza nr 2:\rWpisz wiek!"}
            << "INFORMACJA" << 0;
    }
    void endings() {
        QFETCH(QList<QVariantList>, wiersze);
        QFETCH(QStringList, komunikaty);
        QFETCH(QString, tytul);
        QFETCH(int, probek);
        Import p;
        p.zapisz(wiersze);
        p.wczytaj();
        const QByteArray tag = QTest::currentDataTag();
        if (tag == "header without the birth date" || tag == "no sex column") {
            QCOMPARE(p.fx.messages.entries.size(), 1);
            QVERIFY(p.fx.messages.texts()[0].startsWith(tag == "no sex column"
                                                            ? "Wczytywany plik zawiera niepełne informacje!\rKolumny:"
                                                            : "Wczytywany plik jest niezgodny z formatem!\rPlik w "
                                                              "formacie *.xls powinien zawierać kolumny o nazwach:\r"
                                                              "  Numer w stadzie\r"));
            QVERIFY(p.fx.messages.texts()[0].endsWith("\rPrzerywam wczytywanie!"));
        } else {
            QCOMPARE(p.fx.messages.texts(), komunikaty);
        }
        // The condition skips the one case with neither messages nor a title, where the list of
        // titles is empty and last() must not be called.
        if (!komunikaty.isEmpty() || !tytul.isEmpty()) QCOMPARE(p.fx.messages.titles().last(), tytul);
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), probek);
        QCOMPARE(p.wierszeSiatki(), probek);
        QCOMPARE(p.ile("SELECT count(*) FROM EBB"), probek);
        QVERIFY(!p.c<QFrame>("FrameCzekaj")->isVisible());
        QVERIFY(p.komendyWlaczone());
    }

    void unreadableFileIsReported() {
        Import p;
        p.plik = p.fx.program() + "/zly.xlsx";
        QFile f(p.plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Plain text under an xlsx name: the file exists and can be opened, but it cannot be read
        // as a spreadsheet.
        f.write("to nie jest arkusz");
        f.close();
        p.wczytaj();
        QVERIFY(!p.fx.messages.entries.isEmpty());
        // Only the last message is compared, so the reader may report something of its own before
        // it.
        QCOMPARE(p.fx.messages.titles().last(), "IMPORT");
        QVERIFY(p.fx.messages.texts().last().startsWith("Błąd wczytania!\rDane niekompletne!\rPoinformuj dostawcę "
                                                        "programu!321"));
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 0);
    }
};
TAVREL_TEST(BadanieImportTest)

#include "test_badanie_import.moc"
