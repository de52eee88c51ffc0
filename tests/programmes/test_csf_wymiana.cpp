// The classical swine fever batch's files: the order file of a fixture batch against its
// checked-in bytes (CP1250, CR LF, a carriage return in a remark a blank, a lone line feed
// kept, the age with the decimal comma), a "|" refused naming the field, the file read
// back into an empty batch of an empty month giving the same bytes, and the laboratory's
// result file read by the general reader and by voivodeship "16"'s: every refusal, both
// completeness outcomes, the tie-break of a herd number met twice, an error mid-file
// changing nothing.
#include "core/exchange/linie.h"
#include "db/programy/bazy_programow.h"
#include "platform/codepage.h"
#include "programmes/csf/wymiana_csf.h"
#include "support/testmain.h"
#include "test_csf_wspolne.h"
#include "test_wymiana_wspolne.h"
#include "test_wyniki_wspolne.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

const QString OczekiwanyCsf = Dane("zamowienie_partii_csf.txt");
// Field 2 holds the district code and field 8 the sampling date, which the district and month
// refusals depend on. Fields 9 to 11 are the laboratory's dates: resultFile expects 16.03.2024 in
// DataDoLab, 17.03.2024 in DataRozpBad, and DataZakBad left NULL because the last field is no
// date.
QString naglowekWymiany(const QString& kod = QStringLiteral("1401"), const QString& data = QStringLiteral("15.03.2024")) {
    return LiniaPliku({"[WynikPartiaCSF]", "", kod, "", "", "", "", "", data, "16.03.2024", "17.03.2024", "nie data"});
}
QString stadoWymiany(const QString& nr) { return LiniaPliku({"[PartiaG]", nr, "", "", "", "", "", ""}); }
// Counting from 0, the "do not test" mark is field 2, the Elisa value "0,12" is field 8, the
// result field 9 and the remark field 10. The position alone gives a value its meaning, so the
// blanks between them have to stay.
QString wynikCsf(int nrStado, int nr, const QString& w, const QString& nieBadaj = {}, const QString& uwagi = {}) {
    return LiniaPliku({QString::number(nrStado), QString::number(nr), nieBadaj, "", "", "", "", "", "0,12", w, uwagi, "", ""});
}
// Every sample of batch 3.
QStringList wszystkieCsf(const QString& kod = QStringLiteral("1401")) {
    // The values are chosen for resultColumnsOfASample: sample 1 already has a remark in the
    // fixture, sample 2 has none, and sample 3 brings a lower-case "t". Callers replace or append
    // lines by position, with the header at 0 and the first sample line at 2.
    return {naglowekWymiany(kod), stadoWymiany("123456789-001"), wynikCsf(1, 1, "ujemny", "", "z pliku"), wynikCsf(2, 2, "dodatni", "T", "z pliku"),
            stadoWymiany("123456789-003"), wynikCsf(1, 3, "ujemny", "t")};
}
const QString KompletCsf = QStringLiteral("Wyniki zostały wczytane do partii nr: 3\nPartia zawiera komplet wyników!\n"
                                       "Ustawiam znacznik 'Wyniki' na Tak!");
const QString NiekompletCsf = QStringLiteral("Wyniki zostały wczytane do partii nr: 3\nUwaga! Wyniki w partii nie są kompletne!");

}  // namespace

// Qt Test runs the private slots as tests and calls a slot's _data twin first to fill its rows.
// The tests build their own Csf, so rows written by one do not reach the next. Because the class
// is defined in a .cpp file, its moc output has to be included below it.
class CsfWymianaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderFileEqualsTheCheckedInFile() {
        Csf c;
        c.partiaTrzy();
        const auto l = c.linie(3);
        // The variant has to be checked before std::get, which throws when a refusal is held
        // instead of the lines; QVERIFY leaves the test on failure.
        QVERIFY(std::holds_alternative<wymiana::Linie>(l));
        QTemporaryDir d;
        const QString cel = d.filePath(csf::NazwaPlikuPartiiCsf("1401", MarzecCsf, "3", QString()));
        cp1250::writeLines(cel, std::get<wymiana::Linie>(l));
        const QByteArray bajty = czytaj(cel);
        // With the variable set, the checked-in file is replaced by the bytes just written, so the
        // comparison below then matches by construction. Look through the changed file before
        // keeping it, since readBackIntoAnEmptyMonthGivesTheSameBytes relies on it too. The inner
        // block closes the file before it is read again.
        if (qEnvironmentVariableIsSet("TAVREL_NOWE_WZORCE")) {
            QFile f(OczekiwanyCsf);
            f.open(QIODevice::WriteOnly);
            f.write(bajty);
        }
        QCOMPARE(bajty, czytaj(OczekiwanyCsf));
        // Only the end is compared, because the path starts with the temporary folder. The name
        // joins the district, the date as yyyyMMdd and the batch number.
        QVERIFY(cel.endsWith("CSF_1401_20240315-3"));
        // 17 fields in the header, 8 in a herd line, 18 in a sample line, each closed by "|";
        // a remark's line break a blank followed by its line feed.
        QVERIFY(bajty.contains("pilne \nwa\xbfne|"));
        // Sample lines open with a number and carry no tag, so their count of 18 is passed apart
        // from the two tagged kinds.
        QVERIFY(SeparatoryLinii(bajty, {{"[PartiaCSF]|", 17}, {"[PartiaG]|", 8}}, 18));
        // The month file holds a single batch here, so the query needs no condition to find batch
        // 3.
        QCOMPARE(csf::TematPlikuPartiiCsf(*c.b().first("SELECT * FROM Partia")),
                 QString("CSF-Powiat: 1401, data pobrania: 15.03.2024, ilość próbek: 3"));
    }

    void separatorRefusesNamingTheField_data() {
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("wiersz");
        // The rows plant the separator at three levels, and the expected place grows with them:
        // the batch alone, then the herd number, then herd number and sample number. The sample in
        // the last row has NrStado 1 and NrProbki 3, so "próbka nr 3" shows that NrProbki is the
        // number named.
        QTest::newRow("marking") << "UPDATE Partia SET Oznaczenie = 'a|b'" << "partia 3, pole Oznaczenie";
        QTest::newRow("herd remark") << "UPDATE PartiaG SET Uwagi = 'a|b' WHERE PartiaG = 23"
                                     << "siedziba stada 123456789-003, pole Uwagi";
        QTest::newRow("circumstances") << "UPDATE Badanie SET OpisOkolicznosci = 'a|b' WHERE NrProbki = 3"
                                       << "siedziba stada 123456789-003, próbka nr 3, pole OpisOkolicznosci";
    }
    void separatorRefusesNamingTheField() {
        QFETCH(QString, zmiana);
        QFETCH(QString, wiersz);
        Csf c;
        c.partiaTrzy();
        // The separator goes straight into the stored row, so it is the writing of the file that
        // has to notice it.
        c.b().exec(zmiana);
        const auto l = c.linie(3);
        QVERIFY(std::holds_alternative<wymiana::NiedozwolonySeparator>(l));
        QCOMPARE(std::get<wymiana::NiedozwolonySeparator>(l).miejsce, wiersz);
        QCOMPARE(std::get<wymiana::NiedozwolonySeparator>(l).wartosc, QString("a|b"));
    }

    // Read into an empty batch of another district's empty month and written again: the same bytes.
    void readBackIntoAnEmptyMonthGivesTheSameBytes() {
        Csf c;
        c.partiaTrzy();
        // The header remark contains a lone line feed. InLine keeps it inside its line; splitting
        // there would cut the header in two.
        const QStringList linie = cp1250::readLines(OczekiwanyCsf, cp1250::LoneLf::InLine);
        // The fixture's helpers go through g().BazaProgramu, so from here on partia, ile and linie
        // work on the April file of 1402, and the rows of partiaTrzy stay behind in March.
        g().BazaProgramu = c.miesiac("1402", 4);
        // The remark is given as the file has it, with a blank where the carriage return was.
        // partia() still stores POWIAT 1401, although the month file belongs to 1402.
        c.partia(3, {{"LECZNICA", "Vet-Med — Łódź, Polna 1"}, {"LEKARZ", "Jan Kos"}, {"NazTkanka", "krew"},
                     {"Uwagi", "pilne \nważne"}, {"NaUzdrowieniu", "T"}});
        const auto w = csf::WczytajPlikPartiiCsf(c.b(), linie, 3);
        QVERIFY(w.naglowek);
        // Herd seat 22 has no samples but still has its own line in the file, so three seats come
        // back along with three samples.
        QCOMPARE(w.siedziby.size(), 3);
        QCOMPARE(c.ile("Badanie"), 3);
        const auto l = c.linie(3);
        QTemporaryDir d;
        cp1250::writeLines(d.filePath("x"), std::get<wymiana::Linie>(l));
        QCOMPARE(czytaj(d.filePath("x")), czytaj(OczekiwanyCsf));
    }

    void orderFileErrorsChangeNothing_data() {
        QTest::addColumn<QStringList>("linie");
        // The sample line follows the header directly, so there is no herd seat it could belong
        // to.
        QTest::newRow("sample before a herd line") << QStringList{"[PartiaCSF]|", "1|1|PL|"};
        // 40000 would fit an unsigned 16-bit number but is above 32767, the signed limit. A herd
        // line and a good sample line come first, so a reader that kept what it had already
        // written would leave rows behind.
        QTest::newRow("sample number beyond 16 bits") << QStringList{"[PartiaCSF]|", "[PartiaG]|123|", "1|1|", "40000|2|"};
    }
    void orderFileErrorsChangeNothing() {
        QFETCH(QStringList, linie);
        Csf c;
        // Batch 7 exists, so a missing batch cannot be what raises the exception.
        c.partia(7);
        QVERIFY_THROWS_EXCEPTION(Blad, csf::WczytajPlikPartiiCsf(c.b(), linie, 7));
        QCOMPARE(c.ile("PartiaG"), 0);
        QCOMPARE(c.ile("Badanie"), 0);
    }

    void barCodeScanTakesField8() { QCOMPARE(csf::UkladDuplikatowCsf().znacznikNaglowka, csf::ZnacznikPartiiCsf); }

    // ------------------------------------------------------------ result file

    void resultFile_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("teksty");
        // The expected Wyniki column of the batch: "T" once the results are complete, "" when it
        // was not set, since pole() turns NULL into an empty string.
        QTest::addColumn<QString>("flaga");
        QTest::addColumn<int>("zWynikiem");  // samples with a result afterwards (the fixture has 1)
        const QString brak = "Brak siedziby stada!\nPrzerywam wczytywanie pliku!";
        QTest::newRow("complete") << "1401" << wszystkieCsf() << QStringList{KompletCsf} << "T" << 3;
        // Herd "x" is unknown and would bring the refusal in brak if it were read, so the success
        // message proves that reading stopped at the empty line.
        QTest::newRow("an empty line ends the data with the completeness step")
            << "1401" << (wszystkieCsf() << "" << stadoWymiany("x") << wynikCsf(9, 9, "x")) << QStringList{KompletCsf} << "T" << 3;
        QTest::newRow("lines before the header, an unknown sample skipped")
            << "1401" << (QStringList{"cokolwiek"} + wszystkieCsf() << wynikCsf(9, 9, "ujemny")) << QStringList{KompletCsf} << "T"
            << 3;
        // The count starts at 1 with sample 2, loses it to the empty result and gains sample 1, so
        // it ends at 1 again. Sample 3 gets no line, hence the incomplete message.
        QTest::newRow("an empty result clears the stored one")
            << "1401" << QStringList{naglowekWymiany(), stadoWymiany("123456789-001"), wynikCsf(2, 2, ""), wynikCsf(1, 1, "ujemny")}
            << QStringList{NiekompletCsf} << "" << 1;
        QTest::newRow("other district")
            << "1401" << wszystkieCsf("1402")
            << QStringList{"Wczytywany plik zawiera wyniki przeznaczone dla powiatu: 1402\nPrzerywam wczytywanie pliku!"} << ""
            << 1;
        QTest::newRow("other month")
            << "1401" << (QStringList{naglowekWymiany("1401", "15.04.2024")} + wszystkieCsf().mid(1))
            << QStringList{"Wczytywany plik zawiera wyniki z miesiąca: 04\nW oknie głównym programu zmień datę na odpowiedni "
                           "miesiąc i wczytaj ponownie!"}
            << "" << 1;
        QTest::newRow("no header") << "1401" << wszystkieCsf().mid(1) << QStringList{ZlyFormatWynikow} << "" << 1;
        // The complete data comes first and the unknown herd last. A count of 1 instead of 3 shows
        // that the results read before the refusal were not kept.
        QTest::newRow("sample before a herd seat found changes nothing")
            << "1401" << (wszystkieCsf() << stadoWymiany("999999999-001") << wynikCsf(1, 1, "x")) << QStringList{brak} << "" << 1;
        // Unlike a truly empty line, which ends the data normally, a line with nothing but
        // separators is refused and undoes the results before it.
        QTest::newRow("a line of separators changes nothing")
            << "1401" << (wszystkieCsf() << "|||")
            << QStringList{"Znaleziono pustą linię w pliku, który został zmieniony przez \nręczną ingerencję lub program "
                           "antywirusowy!\nPrzerywam dalsze wczytywanie!\nSprawdź czy każda siedziba stada w partii nr: 3 ma "
                           "wczytane wyniki!"}
            << "" << 1;
        // Voivodeship "16": blocks closed by empty lines, a sample found by its herd number alone.
        QTest::newRow("16: two blocks, no closing message")
            << "1601"
            << QStringList{naglowekWymiany("1601"), stadoWymiany("123456789-001"), wynikCsf(1, 99, "ujemny"), "", "przerwa",
                           naglowekWymiany("1601"), stadoWymiany("123456789-001"), wynikCsf(2, 0, "ujemny"), stadoWymiany("123456789-003"),
                           wynikCsf(1, 0, "ujemny")}
            << QStringList{} << "T" << 3;
        // The first block is valid and closed by its empty line, yet its result for sample 1 is
        // not kept either: the blocks of a file stand or fall together.
        QTest::newRow("16: a refused second header changes nothing")
            << "1601" << QStringList{naglowekWymiany("1601"), stadoWymiany("123456789-001"), wynikCsf(1, 1, "ujemny"), "", naglowekWymiany("1602")}
            << QStringList{"Wczytywany plik zawiera wyniki przeznaczone dla powiatu: 1602\nPrzerywam wczytywanie pliku!"} << ""
            << 1;
        QTest::newRow("16: unknown herd names it")
            << "1601" << QStringList{naglowekWymiany("1601"), stadoWymiany("999"), wynikCsf(1, 1, "ujemny")}
            << QStringList{"Wczytywany plik zawiera wyniki dla stada nr: 999\nW systemie brak informacji o badaniu wykonanym "
                           "w stadzie o takim numerze!\nPrzerywam wczytywanie pliku!"}
            << "" << 1;
    }
    void resultFile() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        QFETCH(QStringList, teksty);
        QFETCH(QString, flaga);
        QFETCH(int, zWynikiem);
        Csf c(kod);
        c.partiaTrzy();
        // Messages left from setting up the fixture are dropped, so the list compared below holds
        // only what the reader said.
        c.s.fx.messages.clear();
        csf::WczytajWynikiCsf(c.b(), linie, kod, MarzecCsf, 3, QDate(2024, 3, 20));
        QCOMPARE(c.s.fx.messages.texts(), teksty);
        QCOMPARE(c.pole("SELECT Wyniki FROM Partia"), flaga);
        // NULL and an empty text both count as no result, so the check does not depend on how a
        // cleared result is stored.
        QCOMPARE(c.b().scalar("SELECT count(*) FROM Badanie WHERE Wynik IS NOT NULL AND Wynik <> ''").toInt(), zWynikiem);
        if (flaga == "T") {
            // 20 March is the date passed to the reader, while the two dates after it come from
            // the file's header.
            QCOMPARE(c.b().scalar("SELECT DataWyniki FROM Partia").toDate(), QDate(2024, 3, 20));
            QCOMPARE(c.b().scalar("SELECT DataDoLab FROM Partia").toDate(), QDate(2024, 3, 16));
            QCOMPARE(c.b().scalar("SELECT DataRozpBad FROM Partia").toDate(), QDate(2024, 3, 17));
            QVERIFY(c.b().scalar("SELECT DataZakBad FROM Partia").isNull());  // "nie data" leaves it
        }
    }

    void resultColumnsOfASample() {
        Csf c;
        c.partiaTrzy();
        csf::WczytajWynikiCsf(c.b(), wszystkieCsf(), "1401", MarzecCsf, 3, QDate(2024, 3, 20));
        const auto r = [&](int nr) {
            return c.b().first("SELECT Elisa, Wynik, NieBadaj, Uwagi FROM Badanie WHERE NrProbki = ?", {nr});
        };
        // Sample 1's line also carried "z pliku"; the file's remark is taken only where the sample
        // has none, as with sample 2 below.
        QCOMPARE(r(1)->text("Uwagi"), QString("uwaga\r\ndruga"));  // its own remark kept
        QCOMPARE(r(2)->text("Uwagi"), QString("z pliku"));
        QCOMPARE(r(2)->text("NieBadaj"), QString("T"));
        QVERIFY(r(3)->value("NieBadaj").isNull());  // "t" is not "T"
        QCOMPARE(r(3)->text("Elisa"), QString("0,12"));
        QCOMPARE(r(3)->text("Wynik"), QString("ujemny"));
    }

    // A herd number in two batches: the selected batch's herd seat, else the lowest.
    void herdNumberMetTwice_data() {
        QTest::addColumn<qint64>("wybrana");
        QTest::addColumn<QString>("wynik3");
        QTest::addColumn<QString>("wynik9");
        // Herd seat 30 of batch 4 wins over seat 23 of batch 3. It has no sample 3, so that line
        // is skipped and only sample 9 gets its result.
        QTest::newRow("the selected batch") << qint64(4) << "" << "ujemny";
        // Batch 5 is never added, so no seat belongs to the selected batch and the choice falls to
        // seat 23. Now the line for sample 9 finds nothing.
        QTest::newRow("another selected: the lowest") << qint64(5) << "ujemny" << "";
    }
    void herdNumberMetTwice() {
        QFETCH(qint64, wybrana);
        QFETCH(QString, wynik3);
        QFETCH(QString, wynik9);
        Csf c;
        c.partiaTrzy();
        c.partia(4);
        c.siedziba(30, 4, "123456789-003");
        // Both samples have NrStado 1 and differ in NrProbki, so the sample that receives a result
        // tells which herd seat was chosen.
        c.probka(30, 1, 9, "K9");
        csf::WczytajWynikiCsf(c.b(), {naglowekWymiany(), stadoWymiany("123456789-003"), wynikCsf(1, 3, "ujemny"), wynikCsf(1, 9, "ujemny")},
                              "1401", MarzecCsf, wybrana, QDate(2024, 3, 20));
        QCOMPARE(c.pole("SELECT Wynik FROM Badanie WHERE NrProbki = 3"), wynik3);
        QCOMPARE(c.pole("SELECT Wynik FROM Badanie WHERE NrProbki = 9"), wynik9);
    }

    void errorMidFileChangesNothing() {
        Csf c;
        c.partiaTrzy();
        QStringList l = wszystkieCsf();
        l << LiniaPliku({"1", "1", "", "", "", "", "", "", "", "dziewięćx9", ""});  // longer than the column
        // Index 2 is the line of sample 1, after the header and the first herd line. The text
        // stands in field 9, the place of the result.
        l[2] = LiniaPliku({"1", "1", "", "", "", "", "", "", "", "123456789", ""});
        QVERIFY_THROWS_EXCEPTION(Blad, csf::WczytajWynikiCsf(c.b(), l, "1401", MarzecCsf, 3, QDate(2024, 3, 20)));
        // The one result left is the fixture's own, on sample 2.
        QCOMPARE(c.b().scalar("SELECT count(*) FROM Badanie WHERE Wynik IS NOT NULL AND Wynik <> ''").toInt(), 1);
        // isNull is stricter than the pole() comparison in resultFile: an empty text written into
        // the column would fail here.
        QVERIFY(c.b().scalar("SELECT Wyniki FROM Partia").isNull());
    }
};

TAVREL_TEST(CsfWymianaTest)
#include "test_csf_wymiana.moc"
