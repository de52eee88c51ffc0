// What comes back to the Aujeszky batch window and what it prints: the laboratory's result
// file (both ways of matching, the completeness of the batch, every refusal), the
// laboratory-system XML of a batch, the lists of herds due for their next sampling and the
// sampling protocol, both rendered to PDF.
#include "core/wydruk.h"
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "core/robocze.h"
#include "platform/report/report.h"
#include "programmes/aujeszky/celab_auj.h"
#include "programmes/aujeszky/protokol_auj.h"
#include "programmes/common/terminy.h"
#include "support/na_ekranie.h"
#include "support/strona.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "test_celab_wspolne.h"
#include "test_partia_auj_wspolne.h"
#include "test_wymiana_wspolne.h"
#include "test_wyniki_wspolne.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QGroupBox>
#include <QTest>
#include <QXmlStreamReader>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Builds the header of a result file. Position carries the meaning, so the empty texts only hold
// places open. Of the fixed dates 16.03.2024 ends as DataDoLab and 18.03.2024 as DataZakBad, which
// resultFile checks; the date of the results comes last and is empty unless given.
QString naglowekWynikow(const QString& kod, const QString& data = QStringLiteral("15.03.2024"), const QString& dataWynikow = {}) {
    return LiniaPliku({"[WynikPartiaAuj]", "", kod, "", "", "", "", "", data, "16.03.2024", "17.03.2024", "18.03.2024",
                       "", "", dataWynikow});
}
// Builds a herd seat line. Building and place stay empty unless given; they are needed when one
// herd number occurs in two seats of the batch.
QString stadoAuj(const QString& nr, const QString& budynek = {}, const QString& miejsce = {}) {
    return LiniaPliku({"[PartiaG]", nr, "", "", "", "", "", "", "", "", "", "", budynek, "", miejsce});
}
// Builds a sample line from the number within the herd and the number within the batch, in that
// order. Which of the two is matched depends on the district code. The mark nieBadaj stands before
// the Elisa value and the result, although it follows the result in the parameters.
QString wynikAuj(int nrStado, int nrProbki, const QString& w, const QString& nieBadaj = {}, const QString& uwagi = {},
              const QString& elisa = QStringLiteral("0,12")) {
    return LiniaPliku(
        {QString::number(nrStado), QString::number(nrProbki), nieBadaj, "", "", "", "", "", elisa, w, uwagi});
}
// The results of the whole fixture batch (seat 11: samples 1-3, seat 13: its sample 4).
QStringList wszystkieAuj(const QString& kod) {
    return {naglowekWynikow(kod),          stadoAuj("123456789-001"), wynikAuj(1, 1, "ujemny"), wynikAuj(2, 2, "ujemny", "T"),
            wynikAuj(3, 3, "dodatni", {}, "z pliku"), stadoAuj("123456789-003"), wynikAuj(1, 4, "ujemny")};
}
// The file for the shared rows: the fixture has no sample with a result, the whole batch 4.
PlikWynikowTestu plikWynikowAuj() {
    return {[](auto... a) { return naglowekWynikow(a...); }, wszystkieAuj, [](auto... a) { return stadoAuj(a...); },
            [](auto... a) { return wynikAuj(a...); }, 0, 4,
            [](int s, int n) { return wynikAuj(s, n, "ujemny", {}, {}, "123456789"); }};
}

const QString Status14 = QStringLiteral("Obowiązkowo ustaw prawidłowy status stada w partii, do której zostały wczytane wyniki!");

// Stands in for the work database and the printer. The constructor creates the database in the
// fixture's folder, adds its tables and redirects printouts into the list wydruki, so a test can
// look at a report before rendering it. It needs a living Auj, hence it is declared after the
// fixture.
struct Robot {
    explicit Robot(const Auj& s) {
        g().BazaRobot = sql::Database::create(s.fx.local(R"(C:\Tavrel\Robot.mdb)"));
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        UstawWyjscieWydrukow([this](const report::Report& r) { wydruki << r; });
    }
    // The output handler holds a pointer to this object, so it has to be reset before the object
    // goes; a later printout would otherwise write into a destroyed list.
    ~Robot() { UstawWyjscieWydrukow({}); }
    QList<report::Report> wydruki;
};

// The first page of a printout (and its PDF) for the documentation, when TAVREL_DOCS names
// a folder.
void DoDokumentacji(report::Printout& wydruk, const QString& pdf, const QString& nazwa) {
    const QString docs = qEnvironmentVariable("TAVREL_DOCS");
    if (docs.isEmpty()) return;
    // QFile::copy does not overwrite, so a PDF left by an earlier run has to be removed first.
    QFile::remove(docs + "/" + nazwa + ".pdf");
    QFile::copy(pdf, docs + "/" + nazwa + ".pdf");
    const QSizeF strona = wydruk.document()->pageSize();
    QImage obraz(strona.toSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the document does not paint its own paper.
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    wydruk.document()->drawContents(&malarz, QRectF(QPointF(0, 0), strona));
    // Painting has to be finished before the image is saved.
    malarz.end();
    obraz.save(docs + "/" + nazwa + ".png");
}

}  // namespace

// Covers what enters the batch window after the order was sent and what leaves it on paper. Result
// tests queue a file and click ComWczytWynik; printing tests put a Robot beside the fixture, let
// the window fill the work database and then render the captured report from it. Fixture batch 5
// has samples 1 to 3 in seat 11 and sample 4 in seat 13, which the result files below rely on. The
// district passed to the fixture matters, since 14 and 16 behave differently.
class PartiaAujWynikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ------------------------------------------------------------ results

    void resultFile_data() {
        // In 14 a complete batch's box reminds of the herds' status.
        WierszeWynikow(plikWynikowAuj(), KompletWynikow(5) + Status14);
        // One of four samples gets its result. It is stored, but the batch does not receive the
        // flag T.
        QTest::newRow("incomplete") << "0201"
                                    << QStringList{naglowekWynikow("0201"), stadoAuj("123456789-003"),
                                                   wynikAuj(1, 4, "ujemny")}
                                    << QStringList{NiekompletWynikow(5)} << "" << 1;
        // Sample 9 of the extra line does not exist in the batch and is passed over without a
        // message, and the batch still counts as complete with its 4 results.
        QTest::newRow("lines before the header, other sample skipped, no reminder outside 14")
            << "0201" << (QStringList{"cokolwiek"} + wszystkieAuj("0201") << wynikAuj(9, 9, "ujemny"))
            << QStringList{KompletWynikow(5)} << "T" << 4;
        // The batch numbers 7, 8, 9 and 1 in the file do not fit the fixture, the numbers within
        // the herd do. Sample 4 of the batch is found as number 1 of herd 123456789-003.
        QTest::newRow("16 matches by herd and number in the herd")
            << "1601"
            << QStringList{naglowekWynikow("1601"), stadoAuj("123456789-001"), wynikAuj(1, 7, "ujemny"), wynikAuj(2, 8, "ujemny"),
                           wynikAuj(3, 9, "ujemny"), stadoAuj("123456789-003"), wynikAuj(1, 1, "ujemny")}
            << QStringList{KompletWynikow(5)} << "T" << 4;
        // In 16 an unknown herd number stops the reading with a message that names it, and no
        // result is stored.
        QTest::newRow("16 names the unknown herd")
            << "1601" << QStringList{naglowekWynikow("1601"), stadoAuj("999999999-001"), wynikAuj(1, 1, "ujemny")}
            << QStringList{"Wczytywany plik zawiera wyniki dla stada nr: 999999999-001\nW systemie brak informacji o badaniu "
                           "wykonanym w stadzie o takim numerze!\nPrzerywam wczytywanie pliku!"}
            << "" << 0;
    }
    void resultFile() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        QFETCH(QString, flaga);
        // The window gets the same district as the header of the file in these rows.
        WymianaAuj w(kod);
        w.otworz();
        w.pliki.choose(plik(w.s, "wyniki.txt", linie));
        w.s.klik("ComWczytWynik");
        SprawdzWczytaneWyniki(w.s.fx.messages.texts(), QStringLiteral("Wynik"));
        // The laboratory's dates are checked when the batch is complete; they come from the header
        // of the file and not from its sample lines.
        if (flaga == "T") {
            const auto p = *g().BazaProgramu.first("SELECT DataDoLab, DataZakBad FROM Partia");
            QCOMPARE(p.value(0).toDate(), QDate(2024, 3, 16));
            QCOMPARE(p.value(1).toDate(), QDate(2024, 3, 18));
        }
        // The button is usable again after success and after refusal alike.
        QVERIFY(w.s.c<QPushButton>("ComWczytWynik")->isEnabled());
    }

    // Follows single fields through the import: what an empty field in the file clears, what it
    // leaves alone, and how two seats with one herd number are told apart.
    void resultValuesAndMarks() {
        WymianaAuj w(QStringLiteral("0201"));
        const sql::Database& b = g().BazaProgramu;
        // Sample 1 starts with a note and a result, sample 3 with the mark T, so that clearing can
        // be told from never having been set.
        b.exec("UPDATE Badanie SET Uwagi = 'stare', Wynik = 'x' WHERE NrProbki = 1");
        b.exec("UPDATE Badanie SET NieBadaj = 'T' WHERE NrProbki = 3");
        // A second herd seat with the same herd number, in building 2: matched by building.
        b.insert("PartiaG", {{"PartiaG", 14}, {"Partia", 5}, {"NrGospod", "123456789-001"}, {"BudynekNr", "2"}, {"WBudynku", 7}});
        // Seat 14 has a sample number 1 as well, so the sample number alone cannot decide where a
        // result belongs.
        b.insert("Badanie", {{"PartiaG", 14}, {"NrStado", 1}, {"NrProbki", 1}});
        w.otworz();
        // The first seat line is for building 1 and the second for building 2. Both are followed
        // by a sample 1, with an empty result in the first case and ujemny in the second.
        w.pliki.choose(plik(w.s, "wyniki.txt",
                            {naglowekWynikow("0201"), stadoAuj("123456789-001", "1", "60"), wynikAuj(1, 1, "", "T", "nowe"),
                             wynikAuj(3, 3, "dodatni", "", "z pliku"), stadoAuj("123456789-001", "2", "7"), wynikAuj(1, 1, "ujemny")}));
        w.s.klik("ComWczytWynik");
        // Looks a sample up by seat and number, because number 1 exists in seat 11 and in seat 14.
        auto probka = [&](int partiaG, int nr) {
            return *b.first("SELECT Elisa, Wynik, NieBadaj, Uwagi FROM Badanie WHERE PartiaG = ? AND NrProbki = ?", {partiaG, nr});
        };
        const auto p1 = probka(11, 1);
        QCOMPARE(p1.text("Wynik"), QString());  // an empty result clears the earlier one
        QCOMPARE(p1.text("NieBadaj"), QString("T"));
        // A note already entered is kept and the nowe of the file is dropped, while sample 3 below
        // takes its note from the file.
        QCOMPARE(p1.text("Uwagi"), QString("stare"));
        const auto p3 = probka(11, 3);
        QCOMPARE(p3.text("Wynik"), QString("dodatni"));
        // The empty mark in the file removes the earlier T and leaves null, not an empty text.
        QVERIFY(p3.value("NieBadaj").isNull());
        QCOMPARE(p3.text("Uwagi"), QString("z pliku"));
        // The result landed in seat 14, the one in building 2, though its herd number equals that
        // of seat 11.
        QCOMPARE(probka(14, 1).text("Wynik"), QString("ujemny"));
        // Samples 2 and 4 are not in the file, so the batch is reported as incomplete.
        QCOMPARE(w.s.fx.messages.texts(), QStringList{NiekompletWynikow(5)});
    }

    void resultsDateQuestion_data() { WierszePytaniaODate(); }
    void resultsDateQuestion() {
        QFETCH(int, odpowiedz);
        QFETCH(QDate, data);
        QFETCH(int, komunikatow);
        WymianaAuj w(QStringLiteral("0201"));
        // A date of results is already stored, 01.03.2024, which gives the question something to
        // ask about. The column data holds the date expected after the answer.
        g().BazaProgramu.exec("UPDATE Partia SET DataWyniki = ?", {QDate(2024, 3, 1)});
        w.otworz();
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        w.pliki.choose(plik(w.s, "wyniki.txt", wszystkieAuj("0201")));
        w.s.klik("ComWczytWynik");
        SprawdzPytanieODate(w.s.fx.messages.texts(), komunikatow);
        QCOMPARE(g().BazaProgramu.scalar("SELECT DataWyniki FROM Partia").toDate(), data);
        // The flag for a complete batch is set whichever way the question about the date is
        // answered.
        QCOMPARE(g().BazaProgramu.scalar("SELECT Wyniki FROM Partia").toString(), QString("T"));
    }

    // ------------------------------------------------------------ laboratory-system XML

    void xmlEqualsTheExpectedFile() {
        // The laboratory settings are put in place before the window is built. The expected file
        // covers the 4 samples of the fixture, so a change in the fixture or in the field order
        // shows up here.
        UstawieniaLab lab;
        WymianaAuj w(QStringLiteral("1401"));
        QByteArray xml;
        SprawdzEksportCelab(w, "celab_partia_auj.xml", 4, xml);
    }

    // Each row gives the kind of herd, its status, the vaccination and the signs, then the four
    // codes in the same order. Capital letters are treated differently: Tuczarnia with a capital
    // letter gets a code of its own, while the capitalised status falls back to 718001, the code
    // of an empty status.
    void xmlCodes_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("szczepienie");
        QTest::addColumn<QString>("objawy");
        QTest::addColumn<QString>("kody");
        QTest::newRow("fattening farm capitalised") << "Tuczarnia" << "" << "nie" << "gorączka" << "761001 718001 718001 1312001";
        QTest::newRow("breeding, free herd") << "zarodowe" << "stado urzędowo wolne od wirusa choroby Aujeszkyego" << "tak"
                                             << "zapalenie płuc" << "764001 717001 717001 981001";
        // The same status in small letters gives 717001 in the row above, so the comparison of the
        // status is exact. Signs without an entry of their own end as 285001.
        QTest::newRow("status capitalised, unknown signs")
            << "o pełnym cyklu produkcji" << "Stado urzędowo wolne od wirusa choroby Aujeszkyego" << "brak danych" << "Brak"
            << "760001 718001 719001 285001";
    }
    void xmlCodes() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, status);
        QFETCH(QString, szczepienie);
        QFETCH(QString, objawy);
        QFETCH(QString, kody);
        // The four codes are joined into one text, so a failure shows all of them at once.
        QCOMPARE(QStringList({aujeszky::RodzajStadaCLab(rodzaj), aujeszky::StatusStadaCLab(status),
                              aujeszky::SzczepienieCLab(szczepienie), aujeszky::ObjawyCLab(objawy)})
                     .join(' '),
                 kody);
    }

    // The second field of a sample is its age unit. A unit without a code, here dni, leaves the
    // value empty but keeps the field, so the later fields do not move.
    void xmlUnknownAgeUnitIsEmpty() {
        WymianaAuj w;
        const sql::Database& b = g().BazaProgramu;
        b.exec("UPDATE Badanie SET WiekTyp = 'dni' WHERE NrProbki = 2");
        const auto s = *b.first("SELECT * FROM PartiaG WHERE PartiaG = 11");
        const auto p1 = *b.first("SELECT * FROM Badanie WHERE NrProbki = 1");
        const auto p2 = *b.first("SELECT * FROM Badanie WHERE NrProbki = 2");
        // The second pair of parentheses is needed because the macro would take the comma inside
        // the braces for the end of its argument.
        QCOMPARE(aujeszky::PolaCelabAuj(p1, s, false)[1], (wspolne::PoleCelab{"56001", "723001"}));
        QCOMPARE(aujeszky::PolaCelabAuj(p2, s, false)[1], (wspolne::PoleCelab{"56001", ""}));
        QCOMPARE(aujeszky::PolaCelabAuj(p2, s, false).size(), 14);
        // The last argument adds exactly one field to the 14 of the sample.
        QCOMPARE(aujeszky::PolaCelabAuj(p2, s, true).size(), 15);
    }

    void xmlRefusals() {
        WymianaAuj w;
        g().BazaProgramu.exec("DELETE FROM PartiaG");
        w.otworz();
        w.s.klik("ComCelabT");
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        // Only the beginning of the text is compared, up to the number 3021; what follows is left
        // open.
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Wybierz (kliknij) pozycję do eksportu!\nSpróbuj ponownie!\n3021"));
        // The refusal comes before the dialog for the file name.
        QVERIFY(w.pliki.dialogs.isEmpty());
    }

    // ------------------------------------------------------------ due lists

    void dueLists_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<bool>("tuczarnie");
        QTest::addColumn<QStringList>("stada");
        QTest::addColumn<QStringList>("teksty");
        // January 2024: herds 1 ("1"), 2 ("1", second round in March), 3 ("2", a fattening
        // farm), 4 ("M", a year and more old), 5 ("1" twice: January and February).
        QTest::newRow("second round") << "ComTermin2" << false << QStringList{"111111111-001", "111111111-005"} << QStringList{};
        // Herds 3 and 7 are the candidates after a second round. One is a fattening farm, the
        // other has no kind entered, and both stay hidden until the box is ticked.
        QTest::newRow("third round without fattening farms") << "ComTermin3" << false << QStringList{} << QStringList{};
        QTest::newRow("third round with them") << "ComTermin3" << true << QStringList{"111111111-003", "111111111-007"}
                                               << QStringList{};
        QTest::newRow("monitoring marks and warns")
            << "ComTerminM" << false << QStringList{"111111111-004"}
            << QStringList{"Uwaga!\nWystępują siedziby stad, których termin badania przekroczył 365 dni!\n\nStada te zostały "
                           "oznaczone wykrzyknikiem w kolumnie sugerowanej daty próbkobrania!"};
        // The tick that shows fattening farms belongs to the third round, so the monitoring list
        // refuses it and prints nothing.
        QTest::newRow("monitoring refused with fattening farms")
            << "ComTerminM" << true << QStringList{}
            << QStringList{"Przed kliknięciem Termin monitoringu, wyłącz: Pokaż tuczarnie w terminie 3 próbkobr."};
    }
    // Spreads batches over the databases of three months, asks for the period from January to the
    // end of February and checks three results: the herds in the work table, the boxes shown and
    // the captured report.
    void dueLists() {
        QFETCH(QString, przycisk);
        QFETCH(bool, tuczarnie);
        QFETCH(QStringList, stada);
        QFETCH(QStringList, teksty);
        Auj s(QStringLiteral("1401"), QDate(2024, 3, 15));
        Robot robot(s);
        const sql::Database sty = s.miesiac(1), lut = s.miesiac(2), mar = s.miesiac(3);
        // Adds a batch to the database of one month; the batch numbers start again in each month,
        // so number 1 appears in all three.
        auto partia = [](const sql::Database& b, int nr, const QDate& d, const char* runda) {
            Auj::partia(b, nr, d, {{"BadanieNr", runda}});
        };
        // The owner is made from the last digit of the herd number. The kind is a QVariant so that
        // herd 7 can be given none.
        auto siedziba = [](const sql::Database& b, int id, int nr, const QString& gosp, const QVariant& rodzaj = "tuczne") {
            b.insert("PartiaG", {{"PartiaG", id}, {"Partia", nr}, {"NrGospod", gosp}, {"Wlasciciel", "W" + gosp.right(1)},
                                 {"Rodzaj", rodzaj}});
        };
        partia(sty, 1, QDate(2024, 1, 10), "1");
        siedziba(sty, 1, 1, "111111111-001");
        siedziba(sty, 2, 1, "111111111-002");
        siedziba(sty, 5, 1, "111111111-005");
        siedziba(sty, 6, 1, "111111111-005");
        partia(sty, 2, QDate(2024, 1, 12), "2");
        siedziba(sty, 3, 2, "111111111-003", "Tuczarnia");
        // A herd without a kind must behave like the fattening farm above and appear with the box
        // ticked only.
        siedziba(sty, 7, 2, "111111111-007", QVariant());
        partia(sty, 3, QDate(2023, 1, 1), "M");  // dated outside the period: not a candidate
        partia(sty, 4, QDate(2024, 1, 20), "M");
        siedziba(sty, 4, 4, "111111111-004");
        partia(lut, 1, QDate(2024, 2, 5), "1");
        siedziba(lut, 1, 1, "111111111-005");
        // The round in March lies after the end of the period but still has to be seen, since it
        // removes herd 2 from the second round list.
        partia(mar, 1, QDate(2024, 3, 1), "2");
        siedziba(mar, 1, 1, "111111111-002");
        s.otworz();
        // Whatever the window said while opening must not count among the texts compared below.
        s.fx.messages.clear();
        s.e("TextDataTerminOd")->setText("01.01.2024");
        s.e("TextDataTerminDo")->setText("29.02.2024");
        s.c<QCheckBox>("CheckTermin3Tuczarnia")->setChecked(tuczarnie);
        s.klik(przycisk.toLatin1().constData());
        // A copy, because the next step may replace it: the warning depends on today's date, so on
        // a clock that is not far enough along the comparison is skipped for that row.
        QStringList t = s.fx.messages.texts();
        // The monitoring sampling of 20.01.2024 is more than 365 days old only after 19.01.2025.
        if (przycisk == "ComTerminM" && !tuczarnie && QDate(2024, 1, 20).daysTo(QDate::currentDate()) <= 365) t = teksty;
        QCOMPARE(t, teksty);
        QStringList lista;
        for (const sql::Row& r : g().BazaRobot.select("SELECT NrGospod FROM SprStadoAuj ORDER BY NrGospod")) lista << r.text("NrGospod");
        QCOMPARE(lista, stada);
        // A refused list must not reach the printer; the remaining checks need a report and are
        // left out.
        if (przycisk == "ComTerminM" && tuczarnie) {
            QVERIFY(robot.wydruki.isEmpty());
            return;
        }
        QCOMPARE(robot.wydruki.size(), 1);
        QCOMPARE(robot.wydruki[0].templateName, QString("SprStadoAuj"));
        QVERIFY(robot.wydruki[0].title.endsWith("\rRAPORT NA PODSTAWIE STAD ZBADANYCH W OKRESIE OD 01.01.2024 DO 29.02.2024"));
        // The number printed on the report is kept in a table of its own and has to agree with the
        // rows of the list, 0 included.
        QCOMPARE(g().BazaRobot.scalar("SELECT IloscStad FROM GRIloscStad").toInt(), stada.size());
        if (przycisk == "ComTermin2") {
            const auto r = *g().BazaRobot.first("SELECT * FROM SprStadoAuj WHERE NrGospod = '111111111-005'");
            // Of the two first rounds of herd 5, on 10.01.2024 and 05.02.2024, the January one is
            // expected, and two months added to it give 10.03.2024.
            QCOMPARE(r.value("DataPobr").toDate(), QDate(2024, 1, 10));
            QCOMPARE(r.value("DataZbadaj2").toDate(), QDate(2024, 3, 10));
            QCOMPARE(r.text("BadanieNr1"), QString("T"));
        }
    }

    // Calls the search and the report directly, without the window, and passes 15.03.2024 as the
    // current day, so the result does not depend on the clock.
    void dueListRendersToPdf() {
        Auj s(QStringLiteral("1401"), QDate(2024, 3, 15));
        Robot robot(s);
        const sql::Database sty = s.miesiac(1);
        Auj::partia(sty, 1, QDate(2024, 1, 10), {{"BadanieNr", "1"}});
        // The owners are numbered against the order of insertion: row 1 gets number 3 and row 3
        // gets number 1. A list that was not sorted would therefore fail the check on the owners'
        // order.
        for (int i = 1; i <= 3; ++i)
            sty.insert("PartiaG", {{"PartiaG", i}, {"Partia", 1}, {"NrGospod", QString("22222222%1-001").arg(i)},
                                   {"Wlasciciel", QString("Nowak %1").arg(4 - i)}, {"MiejscowoscPobr", QString("Wola %1").arg(i)},
                                   {"NrPosesja", "Polna 1"}, {"Rodzaj", "tuczne"}});
        const auto w = wspolne::ZnajdzStadaTermin(g().BazaRobot, "1401", "01.01.2024", "31.01.2024", wspolne::TerminAuj2(),
                                                  QDate(2024, 3, 15));
        QCOMPARE(w.stad, 3);
        // The report reads its headings from the work database, so they are written before
        // rendering.
        WpiszNaglowki("1", "2", {}, {}, {}, {}, {}, {});
        report::Report r{"SprStadoAuj", wspolne::TytulTerminu(wspolne::TerminAuj2(), "01.01.2024", "31.01.2024"), {}, {}};
        r.sortFields = {"Wlasciciel"};
        const report::Reports raporty(tavrel::test::RaportyZrodla());
        const auto wydruk = raporty.render(r, g().BazaRobot);
        const QString tekst = wydruk->pagesText().join('\n');
        QVERIFY(tekst.contains("DRUGIE PRÓBKOBRANIE"));
        QVERIFY(tekst.indexOf("Nowak 1") < tekst.indexOf("Nowak 3"));
        // The proposed date is the sampling date 10.01.2024 plus two months.
        QVERIFY(tekst.contains("10.03.2024"));
        const QString pdf = s.fx.local(R"(C:\Tavrel\SprStadoAuj.pdf)");
        raporty.toPdf(r, g().BazaRobot, pdf);
        // The first bytes of the file show that it is a PDF; its content is checked through the
        // text pages above.
        QVERIFY(czytaj(pdf).startsWith("%PDF"));
        DoDokumentacji(*wydruk, pdf, "lista_kolejne_probkobranie_auj");
    }

    // ------------------------------------------------------------ protocol

    void protocolStagesTheBatch() {
        // Follows the protocol from the print button to the finished PDF: the choice of printouts,
        // the copy of the batch in the work database, the report rendered from that copy and,
        // where the tool is installed, the text inside the PDF.
        WymianaAuj w;
        Robot robot(w.s);
        // The column W holds the town in the form that follows the word w, and the protocol takes
        // its office name from there.
        g().BazaStale.addColumn("PIW", {"W", sql::Typ::Text, 50, true});
        g().BazaStale.exec("UPDATE PIW SET W = 'Łodzi'");
        // The declared count is set to 10 against 4 real samples, so that the two can be told
        // apart in the copy and in the original.
        g().BazaProgramu.exec("UPDATE Partia SET NaUzdrowieniu = 'T', IlProbek = '10'");
        w.otworz();
        // The first button only opens the frame with the choices; the protocol comes from
        // ComDrAuj, which also closes the frame again.
        w.s.klik("ComDrukuj");
        QVERIFY(w.s.widoczny("FrameWynik"));
        w.s.klik("ComDrAuj");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{});
        QVERIFY(!w.s.widoczny("FrameWynik"));
        // opened beside the print button, it leaves the lists' scroll bars and every control free
        const QStringList zakryte = WyborWydrukuZakrywa(w.s.okno);
        QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join('\n')));
        QCOMPARE(robot.wydruki.size(), 1);
        QCOMPARE(robot.wydruki[0].templateName, QString("ProtokolAuj"));
        // printed into the preview by the keys, the column closed after it
        const QStringList wady = WadyDrukowZWyboru(w.s.okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        // For a herd on the healing programme the words replace the round in brackets, and the
        // remark on payment is added at the end.
        QCOMPARE(robot.wydruki[0].title,
                 QString("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO, STADO NA UZDROWIENIU     BADANIE PŁATNE"));
        const sql::Database& r = g().BazaRobot;
        const auto p = *r.first("SELECT IlProbek, Left2PIW, NrPismaPrzewodniego, PIW, CzyLP FROM Partia");
        // The copy holds the number of samples found, 4, and not the declared 10. The original
        // batch keeps its 10, which is checked further down.
        QCOMPARE(p.text("IlProbek"), QString("4"));
        QCOMPARE(p.text("Left2PIW"), QString("14"));
        // The number of the letter consists of the district, the round, the year and ChA.
        QCOMPARE(p.text("NrPismaPrzewodniego"), QString("1401/M/2024/ChA"));
        QCOMPARE(p.text("PIW"), QString("Łodzi"));
        QCOMPARE(r.scalar("SELECT count(*) FROM PartiaG").toInt(), 3);
        QCOMPARE(r.scalar("SELECT count(*) FROM Badanie").toInt(), 4);
        QCOMPARE(r.scalar("SELECT Szczepienie FROM PartiaG WHERE PartiaG = 13").toString(), QString("tak"));
        QCOMPARE(g().BazaProgramu.scalar("SELECT IlProbek FROM Partia").toString(), QString("10"));
        // The protocol renders.
        const report::Reports raporty(tavrel::test::RaportyZrodla());
        // Rendered from the captured report and the work database, before the updates below change
        // the seats.
        const auto wydruk = raporty.render(robot.wydruki[0], r);
        const QString tekst = wydruk->pagesText().join('\n');
        QVERIFY(tekst.contains("123456789-003"));
        QVERIFY(tekst.contains("1401/M/2024/ChA"));
        {
            // "Rodzaj stada / status": two values with " / " between them, one alone without it;
            // "Świń ogółem / budynków" names its values by position: one keeps its " / ".
            r.exec("UPDATE PartiaG SET Rodzaj = NULL, Status = NULL, Ogolem = NULL, Budynkow = NULL");
            r.exec("UPDATE PartiaG SET Rodzaj = 'o pełnym cyklu produkcji', Status = 'status nieznany' WHERE PartiaG = 13");
            r.exec("UPDATE PartiaG SET Status = 'status nieznany', Ogolem = 40 WHERE PartiaG <> 13");
            const QStringList wiersze = WierszeWydruku(raporty.render(robot.wydruki[0], r)->pagesText().join('\n'));
            QVERIFY2(wiersze.contains("o pełnym cyklu produkcji / status nieznany"), qPrintable(wiersze.join('\n')));
            QVERIFY2(wiersze.contains("status nieznany") && wiersze.contains("40 /"), qPrintable(wiersze.join('\n')));
            // The list is searched for a whole line made of the slash, which is what seat 13 would
            // print if two missing values still left their separator.
            QVERIFY2(!wiersze.contains("/"), qPrintable(wiersze.join('\n')));
        }
        const QString pdf = w.s.fx.local(R"(C:\Tavrel\ProtokolAuj.pdf)");
        // The PDF is made after the updates and shows the changed seats, while wydruk still holds
        // the first rendering.
        raporty.toPdf(robot.wydruki[0], r, pdf);
        QVERIFY(czytaj(pdf).startsWith("%PDF"));
        DoDokumentacji(*wydruk, pdf, "protokol_aujeszky_partia");
        // The printout is whole: the batch's sampling date, the office "w <town>" as the
        // definitions give its locative, each age with its unit.
        const QString narzedzie = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // QSKIP leaves the test function at once, so the checks that need the tool have to stay at
        // the end.
        if (narzedzie.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess proc;
        // The last argument sends the text to standard output, and UTF-8 is asked for because the
        // phrases searched for contain Polish letters.
        proc.start(narzedzie, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(proc.waitForFinished(30000));
        QCOMPARE(proc.exitCode(), 0);
        // simplified() turns line breaks and runs of blanks into single blanks, so a phrase is
        // found even when the page breaks it over two lines.
        const QString tekstPdf = QString::fromUtf8(proc.readAllStandardOutput()).simplified();
        for (const QString& t : {QStringLiteral("Data pobrania prób: 15.03.2024"), QStringLiteral("Weterynarii w Łodzi"),
                                 QStringLiteral("2,5 lat"), QStringLiteral("6 m-c")})
            QVERIFY2(tekstPdf.contains(t), qPrintable(t + " / " + tekstPdf.left(600)));
        // A row of dots after the label would mean the sampling date did not reach the printed
        // page.
        QVERIFY(!tekstPdf.contains(QStringLiteral("Data pobrania prób: ...")));
    }

    void protocolTitles_data() {
        QTest::addColumn<QString>("uzdrowienie");
        QTest::addColumn<QString>("runda");
        QTest::addColumn<QString>("platne");
        QTest::addColumn<QString>("tytul");
        // Only the capital T marks a herd on the healing programme: a small t still gives the
        // round in brackets. Without a round the brackets stay and are empty, as the next row
        // shows.
        QTest::newRow("bracketed") << "t" << "M" << "" << "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO (M)";
        QTest::newRow("no round") << "" << "" << "N" << "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO ()";
        QTest::newRow("paid") << "N" << "1" << "T"
                              << "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO (1)     BADANIE PŁATNE";
    }
    void protocolTitles() {
        QFETCH(QString, uzdrowienie);
        QFETCH(QString, runda);
        QFETCH(QString, platne);
        QFETCH(QString, tytul);
        // The last member is left empty, so the letter number has nothing between the round and
        // ChA, which explains the double slash expected below.
        aujeszky::PartiaProtokolu p{"5", "1426", runda, uzdrowienie, platne, {}};
        QCOMPARE(aujeszky::TytulProtokoluAuj(p), tytul);
        QCOMPARE(aujeszky::NrPismaPrzewodniegoAuj(p), "1426/" + runda + "//ChA");
    }

    // Without herd seats the print button gives a message and the frame with the choices stays
    // closed, so no protocol can be started for an empty batch.
    void printMenuNeedsHerdSeats() {
        WymianaAuj w;
        g().BazaProgramu.exec("DELETE FROM PartiaG");
        w.otworz();
        w.s.klik("ComDrukuj");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QVERIFY(!w.s.widoczny("FrameWynik"));
    }
};

TAVREL_TEST(PartiaAujWynikiTest)
#include "test_partia_auj_wyniki.moc"
