// The sampling protocols: the staging of a batch, its herd seats and one test's samples
// into the work tables with their counts, the template and title of each of the nine
// tests, the print column of the window, each protocol rendered to PDF, and the
// report-header dialog.
#include "programmes/serology/FormMetBadStr.h"
#include "db/tabele_robocze.h"
#include "programmes/common/wydruk_protokolu.h"
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "support/strona.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "test_partia_wspolne.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <QFileInfo>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::serologia;
using namespace tavrel::wspolne;

namespace {

// Batch 5 (on recovery) with herd seat 1 (samples 12, 13, 15, 17; test rows for 12, 15,
// 17) and herd seat 2 (samples 1 to 3 and a test row 99 whose sample is gone).
void partia5(const QString& tabela = QStringLiteral("Br"), const QString& kolumna = QStringLiteral("OKAP")) {
    // Writes to the open month's database, so a Srodowisko must exist before this is called.
    const auto& b = g().BazaProgramu;
    Srodowisko::partia(b, 5, {{"NaUzdrowieniu", "T"}, {"LEKARZ", "Jan Kos"}, {"Oznaczenie", ""},
                              {"LECZNICA", QStringLiteral("Vet-Med — Łódź — Polna 2")}});
    // Batch 6 shows that staging takes one batch only. It also comes first in the window's list,
    // which is why the tests select batch 5 with ustawPozycje(1).
    Srodowisko::partia(b, 6);
    Srodowisko::siedziba(b, 1, 5, "111111111-001", QStringLiteral("Żółć Łukasz"), QStringLiteral("Łęczyca"));
    Srodowisko::siedziba(b, 2, 5, "222222222-001", QStringLiteral("Nowak Ewa"), QStringLiteral("Zgierz"));
    Srodowisko::siedziba(b, 3, 6, "333333333-001");
    // The number is padded with zeros to 12 digits: 12 becomes PL000000000012. Only seat 1 gets a
    // remark, which a later test looks for among the staged rows.
    for (int n : {12, 13, 15, 17}) Srodowisko::probka(b, 1, n, QStringLiteral("PL%1").arg(n, 12, 10, QChar('0')), {{"Uwagi", "chora"}});
    // "PL2" and 11 digits give tags as long as those of seat 1, yet different: 1 becomes
    // PL200000000001.
    for (int n : {1, 2, 3}) Srodowisko::probka(b, 2, n, QStringLiteral("PL2%1").arg(n, 11, 10, QChar('0')));
    // "-" as the column inserts rows that hold just their keys.
    const bool wyniki = kolumna != QLatin1String("-");
    auto w = [&](int partiaG, int nr, const QVariant& v) {
        Srodowisko::wynik(b, tabela, partiaG, nr, wyniki ? QVariantMap{{kolumna, v}} : QVariantMap{});
    };
    // Seat 1's rows go in as 17, 12, 15, so a staged order of 12, 15, 17 has to come from sorting.
    w(1, 17, QStringLiteral("wątpliwy"));
    w(1, 12, QStringLiteral("dodatni"));
    // The leading spaces must survive the copy and still count as negative.
    w(1, 15, QStringLiteral("  ujemny"));
    // The capital letter matters: this row counts as examined but not as positive.
    w(2, 1, QStringLiteral("Dodatni"));
    // A Null result, which still counts as examined.
    w(2, 2, QVariant());
    w(2, 3, QStringLiteral("ujemny"));
    // Sample 99 has no row in Badanie, so staging finds no ear tag or herd number for it.
    w(2, 99, QStringLiteral("dodatni"));
}

wspolne::Partia nr5(const QString& powiat = QStringLiteral("1401")) {
    // The number is passed as text, and "T" marks the herd as on recovery, which adds the suffix
    // to the title.
    return {QStringLiteral("5"), powiat, QStringLiteral("T")};
}

QString szablonyWydruku() { return test::RaportyZrodla(); }

}  // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for its
// namesake. The tests build their own Srodowisko, so databases, messages and hooks do not carry
// over. Most follow one path: partia5() fills the month's database, PrzygotujProtokol() or a click
// in the window stages it into BazaRobot, and the work tables or the resulting report are checked.
class PartiaWydrukTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cattleBrucellosisIsStagedWithItsCounts() {
        Srodowisko s;
        partia5();
        // Copies from BazaProgramu into BazaRobot and returns the report to print, or an empty
        // result when staging fails.
        const auto r = PrzygotujProtokol(Test::Br, nr5(), QStringLiteral("1401"));
        QVERIFY(r);
        QVERIFY(s.fx.messages.entries.isEmpty());
        const auto& robot = g().BazaRobot;
        const auto p = robot.select(QStringLiteral("SELECT * FROM Partia"));
        // Batch 6 is in the month's database too, so a single row shows that the copy is filtered
        // by batch.
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].value("Partia").toInt(), 5);
        QCOMPARE(p[0].text("NrKolczPaszp"), QStringLiteral("Nr kolczyka"));
        // Taken from the W column of PIW, not from Miasto, which would give "Łódź".
        QCOMPARE(p[0].text("PIW"), QStringLiteral("Łodzi"));
        // The first two characters of the district code: "1401" gives "14".
        QCOMPARE(p[0].text("Left2PIW"), QStringLiteral("14"));
        // QString() compares equal to any empty text, so the next line is needed to tell a stored
        // empty text from Null.
        QCOMPARE(p[0].text("CzyLP"), QString());
        QVERIFY(!p[0].value("CzyLP").isNull());
        QVERIFY(p[0].value("DataDoLab").isNull());  // a Null is not stored
        QVERIFY(!p[0].value("Oznaczenie").isNull());  // an empty text is
        // Seats 1 and 2; seat 3 belongs to batch 6.
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM PartiaG")).toInt(), 2);

        // Samples in order of their numbers, numbered 1, 2, 3 within their herd seat; a
        // row whose sample is gone keeps its result and still counts.
        const auto br = robot.select(QStringLiteral("SELECT Partia, NrProbki, NrStado, NrKolczyka, OKAP FROM Br ORDER BY ") + robot.id());
        // The rows were read in the order they were stored, so the list checks the sorting as well
        // as the values. Each row is written as seat/sample/number in herd/ear tag/result.
        QStringList wiersze;
        for (const auto& w : br)
            wiersze << QStringLiteral("%1/%2/%3/%4/%5").arg(w.text("Partia"), w.text("NrProbki"), w.text("NrStado"),
                                                            w.text("NrKolczyka"), w.text("OKAP"));
        // Sample 12 was entered with NrStado 12 and is staged with 1, then 15 gets 2 and 17 gets
        // 3; seat 2 starts again at 1. Row 99 has its number and ear tag empty but keeps
        // "dodatni".
        QCOMPARE(wiersze, (QStringList{"1/12/1/PL000000000012/dodatni", "1/15/2/PL000000000015/  ujemny",
                                       "1/17/3/PL000000000017/wątpliwy", "2/1/1/PL200000000001/Dodatni", "2/2/2/PL200000000002/",
                                       "2/3/3/PL200000000003/ujemny", "2/99///dodatni"}));
        // Counts per herd seat: examined, positive, negative, doubtful.
        const auto g1 = robot.first(QStringLiteral("SELECT Zbadano, Dod, Ujem, DodUjem FROM PartiaG WHERE PartiaG = 1"));
        // Three rows, one of each result: "dodatni", "  ujemny" with its spaces, and "wątpliwy".
        QCOMPARE((QList<int>{g1->value(0).toInt(), g1->value(1).toInt(), g1->value(2).toInt(), g1->value(3).toInt()}),
                 (QList<int>{3, 1, 1, 1}));
        const auto g2 = robot.first(QStringLiteral("SELECT Zbadano, Dod, Ujem, DodUjem FROM PartiaG WHERE PartiaG = 2"));
        // Zbadano is the number of rows, not the sum of the other three: 4 against 1 + 1 + 0.
        QCOMPARE((QList<int>{g2->value(0).toInt(), g2->value(1).toInt(), g2->value(2).toInt(), g2->value(3).toInt()}),
                 (QList<int>{4, 1, 1, 0}));  // "Dodatni" with a capital only examined; 99 counts "dodatni"
        // The report names the batch.
        QCOMPARE(r->templateName, QStringLiteral("ProtokolBr"));
        // The batch number given as the text "5" reaches the report as a number.
        QCOMPARE(r->params, QVariantList{5LL});
    }

    void countsOfAHerdSeatWithoutRowsAreZeroAndOtherTablesAreNotWritten() {
        Srodowisko s;
        partia5();
        // Seat 2 stays in PartiaG but has no result rows left to count.
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM Br WHERE Partia = 2"));
        QVERIFY(PrzygotujProtokol(Test::Br, nr5(), QStringLiteral("1401")));
        // In SQL, joining with Null gives Null, so "0000" appears only if all four counts are
        // stored as zeros.
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT Zbadano || Dod || Ujem || DodUjem FROM PartiaG WHERE PartiaG = 2")).toString(),
                 QStringLiteral("0000"));
        QVERIFY(LiczDodUjem(QStringLiteral("Br"), QStringLiteral("OKAP")));
        // Null marks the counts as unwritten, so the next call shows whether it writes them.
        g().BazaRobot.exec(QStringLiteral("UPDATE PartiaG SET Zbadano = NULL"));
        // Counting EBB fills Zbadano even for a seat without rows there, with zero instead of
        // Null.
        QVERIFY(LiczDodUjem(QStringLiteral("EBB"), QStringLiteral("Elisa")));
        QVERIFY(g().BazaRobot.scalar(QStringLiteral("SELECT Zbadano FROM PartiaG WHERE PartiaG = 1")).isNull() == false);
        g().BazaRobot.exec(QStringLiteral("UPDATE PartiaG SET Zbadano = NULL"));
        // A table outside Br, EBB and BrOK is counted and nothing is written.
        g().BazaRobot.exec(QStringLiteral("CREATE TABLE Nos (Partia INTEGER, Wynik TEXT)"));
        QVERIFY(LiczDodUjem(QStringLiteral("Nos"), QStringLiteral("Wynik")));
        QVERIFY(g().BazaRobot.scalar(QStringLiteral("SELECT Zbadano FROM PartiaG WHERE PartiaG = 1")).isNull());
    }

    void sheepAndGoatBrucellosisGoesIntoBothTablesWithoutResults() {
        Srodowisko s;
        // The source rows do carry results in OKAP, so their absence after staging is a decision
        // of the staging, not a lack of data.
        partia5(QStringLiteral("BrOK"), QStringLiteral("OKAP"));
        QVERIFY(PrzygotujProtokol(Test::BrOK, nr5(), QStringLiteral("1401")));
        const auto& robot = g().BazaRobot;
        // Three rows of seat 1 and four of seat 2, row 99 included, go into EBB and again into Br.
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM EBB")).toInt(), 7);
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM Br")).toInt(), 7);
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM Br WHERE OKAP IS NOT NULL")).toInt(), 0);
        // The remark comes from the sample's row in Badanie, not from the result row.
        QCOMPARE(robot.scalar(QStringLiteral("SELECT Uwagi FROM EBB WHERE NrProbki = 12")).toString(), QStringLiteral("chora"));
        // The row whose sample is gone is added with nothing set.
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM EBB WHERE Partia IS NULL AND NrStado IS NULL")).toInt(), 1);
        QCOMPARE(robot.scalar(QStringLiteral("SELECT Left2PIW FROM Partia")).toString(), QStringLiteral("14"));
        // No counts are made for this test, so Zbadano is still Null, unlike the cattle protocol,
        // where it is 3.
        QVERIFY(robot.scalar(QStringLiteral("SELECT Zbadano FROM PartiaG WHERE PartiaG = 1")).isNull());
    }

    void theOtherTestsGoIntoEbbWithTheirHeadingAndNoPrintColumns_data() {
        // The test travels as an int and is cast back after QFETCH, so the enum needs no
        // registration with Qt's type system.
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("naglowek");
        QTest::newRow("Nos") << int(Test::Nos) << "Nos" << "Nr paszportu";
        QTest::newRow("NZK") << int(Test::NZK) << "NZK" << "Nr paszportu";
        // The source table is spelled ZST although the enum value is ZSt.
        QTest::newRow("ZSt") << int(Test::ZSt) << "ZST" << "Nr paszportu";
        QTest::newRow("IBR/IPV") << int(Test::IBRIPV) << "IBRIPV" << "Nr kolczyka";
        QTest::newRow("Par") << int(Test::Par) << "Par" << "Nr kolczyka";
        QTest::newRow("Q") << int(Test::Q) << "Q" << "Nr kolczyka";
    }
    void theOtherTestsGoIntoEbbWithTheirHeadingAndNoPrintColumns() {
        QFETCH(int, test);
        QFETCH(QString, tabela);
        QFETCH(QString, naglowek);
        Srodowisko s;
        // These six tables keep their result in Wynik.
        partia5(tabela, QStringLiteral("Wynik"));
        QVERIFY(PrzygotujProtokol(Test(test), nr5(), QStringLiteral("1401")));
        const auto& robot = g().BazaRobot;
        QCOMPARE(robot.scalar(QStringLiteral("SELECT NrKolczPaszp FROM Partia")).toString(), naglowek);
        // Left2PIW is set for Br and BrOK, where it is "14"; here it has to stay Null.
        QVERIFY(robot.scalar(QStringLiteral("SELECT Left2PIW FROM Partia")).isNull());
        // Whatever the source table, the rows land in the work table EBB, row 99 among them.
        QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM EBB")).toInt(), 7);
        // 17 is the third of seat 1's tested samples 12, 15, 17. Sample 13 has no result row and
        // takes no number.
        QCOMPARE(robot.scalar(QStringLiteral("SELECT NrStado FROM EBB WHERE NrProbki = 17")).toInt(), 3);
    }

    void aMissingPlaceOfTheDistrictOfficerIsAskedForAndLeftBlank() {
        Srodowisko s;
        partia5();
        // An empty W is what sets off the message below.
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET W = ''"));
        // The message only informs: staging goes on and still returns a report.
        QVERIFY(PrzygotujProtokol(Test::EBB, nr5(), QStringLiteral("1401")));
        QCOMPARE(s.fx.messages.texts(), QStringList{"Uzupełnij: Definicje -> PIW -> Powiatowy Lekarz Weterynarii w:"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        // A single space is stored, not an empty text.
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT PIW FROM Partia")).toString(), QStringLiteral(" "));
    }

    void aBatchWithoutHerdSeatsStagesOnlyItself() {
        Srodowisko s;
        partia5();
        // A batch that does not exist is no failure; the work tables are simply left without rows.
        QVERIFY(PrzygotujProtokol(Test::EBB, {QStringLiteral("7"), QStringLiteral("1401"), QStringLiteral("N")}, QStringLiteral("1401")));
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), 0);  // no batch 7
        // Stages batch 6 with its seat first, so the call after the deletion has old rows to
        // clear.
        QVERIFY(PrzygotujProtokol(Test::EBB, {QStringLiteral("6"), QStringLiteral("1401"), QStringLiteral("N")}, QStringLiteral("1401")));
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM PartiaG WHERE Partia = 6"));
        QVERIFY(PrzygotujProtokol(Test::EBB, {QStringLiteral("6"), QStringLiteral("1401"), QStringLiteral("N")}, QStringLiteral("1401")));
        // Batch 6 was staged twice, so a count of 1 shows that the work table is emptied each time
        // and not added to.
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM Partia")).toInt(), 1);
        // Seat 3, staged by the earlier call, must be gone too.
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM PartiaG")).toInt(), 0);
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM EBB")).toInt(), 0);
    }

    void templateAndTitleOfEachTest_data() {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("temat");
        // Each entry holds the test, its templates for codes beginning with 06, with 30 and with
        // anything else, then the end of its title. Only Br, BrOK and EBB differ by district: Br
        // with "0605" gives ProtokolBr_06.rpt, with "3012" ProtokolBrKodKr.rpt, and with "1401"
        // ProtokolBr.rpt.
        const QList<std::tuple<Test, QString, QString, QString, QString>> t{
            {Test::Br, "ProtokolBr_06.rpt", "ProtokolBrKodKr.rpt", "ProtokolBr.rpt", "BRUCELOZY BYDŁA"},
            {Test::BrOK, "ProtokolBr_06.rpt", "ProtokolBrKodKr.rpt", "ProtokolEBB.rpt", "BRUCELOZY OWIEC I KÓZ"},
            {Test::EBB, "ProtokolEBB_06.rpt", "ProtokolEbbKodKr.rpt", "ProtokolEBB.rpt", "ENZOOTYCZNEJ BIAŁACZKI BYDŁA"},
            {Test::IBRIPV, "ProtokolEBB.rpt", "ProtokolEBB.rpt", "ProtokolEBB.rpt", "IBR/IPV"},
            {Test::Nos, "ProtokolEBB.rpt", "ProtokolEBB.rpt", "ProtokolEBB.rpt", "NOSACIZNY"},
            {Test::NZK, "ProtokolEBB.rpt", "ProtokolEBB.rpt", "ProtokolEBB.rpt", "NIEDOKRWISTOŚCI ZAKAŹNEJ KONI"},
            {Test::Par, "ProtokolEBB.rpt", "ProtokolEBB.rpt", "ProtokolEBB.rpt", "PARATUBERKULOZY BYDŁA"},
            {Test::Q, "ProtokolEBB.rpt", "ProtokolEBB.rpt", "ProtokolEBB.rpt", "GORĄCZKI Q"},
            {Test::ZSt, "ProtokolEBB.rpt", "ProtokolEBB.rpt", "ProtokolEBB.rpt", "ZARAZY STADNICZEJ"}};
        for (const auto& [test, w06, w30, inne, temat] : t) {
            const QString n = Opis(test).przycisk;
            QTest::newRow(qPrintable(n + " 06")) << int(test) << "0605" << w06 << temat;
            QTest::newRow(qPrintable(n + " 30")) << int(test) << "3012" << w30 << temat;
            QTest::newRow(qPrintable(n + " 14")) << int(test) << "1401" << inne << temat;
        }
    }
    void templateAndTitleOfEachTest() {
        QFETCH(int, test);
        QFETCH(QString, kod);
        QFETCH(QString, szablon);
        QFETCH(QString, temat);
        // The name here carries ".rpt", while the templateName of a prepared report does not.
        QCOMPARE(SzablonProtokolu(Test(test), kod), szablon);
        QCOMPARE(TytulProtokolu(Test(test), QStringLiteral("N")), QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU ") + temat);
        // Only a capital "T" adds the suffix; the lower-case "t" checked below gives the plain
        // title.
        QCOMPARE(TytulProtokolu(Test(test), QStringLiteral("T")),
                 QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU ") + temat + QStringLiteral(", STADO NA UZDROWIENIU"));
        QCOMPARE(TytulProtokolu(Test(test), QStringLiteral("t")), QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU ") + temat);
    }

    void eachProtocolRendersToPdf_data() {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("tabela");
        for (const QString& kod : {QStringLiteral("1401"), QStringLiteral("0605"), QStringLiteral("3012")})
            for (Test t : Testy()) {
                // The other six tests use ProtokolEBB.rpt in every district, so rendering them
                // once, for 1401, is enough.
                if (kod != QLatin1String("1401") && t != Test::Br && t != Test::BrOK && t != Test::EBB) continue;
                QTest::newRow(qPrintable(Opis(t).przycisk + ' ' + kod)) << int(t) << kod << Opis(t).tabela;
            }
    }
    void eachProtocolRendersToPdf() {
        QFETCH(int, test);
        QFETCH(QString, kod);
        QFETCH(QString, tabela);
        // The code goes to the constructor too, because PIW needs a row for that district to
        // supply "Łodzi".
        Srodowisko s(kod);
        // The result column depends on the source table: Elisa in EBB, OKAP in Br and BrOK, Wynik
        // in the rest.
        const QString kolumna = tabela == QLatin1String("EBB") ? QStringLiteral("Elisa")
                                : tabela.startsWith(QLatin1String("Br"))   ? QStringLiteral("OKAP")
                                                                            : QStringLiteral("Wynik");
        partia5(tabela, kolumna);
        // Bar code, breed and coat are printed by just some of the templates. They have to be set
        // before staging, which copies them: sample 15 gets "KK15".
        g().BazaProgramu.exec(QStringLiteral("UPDATE Badanie SET KodKreskowy = 'KK' || NrProbki, Rasa = 'HF', Masc = 'czarno-biała'"));
        const auto r = PrzygotujProtokol(Test(test), nr5(kod), kod);
        QVERIFY(r);
        const report::Reports raporty(szablonyWydruku());
        // The report reads the work database alone, so the page shows what was staged and not the
        // month's data.
        const auto wydruk = raporty.render(*r, g().BazaRobot);
        const QString strona = wydruk->pagesText().join(u'\n');
        QVERIFY2(strona.contains(r->title), qPrintable(strona));
        // These texts come from the district, the batch, its seats and its samples, so a broken
        // link between the work tables shows up as a missing one. "Strona 1 z " ends before the
        // total, which depends on the template.
        for (const QString& t : {QStringLiteral("Powiatowy Lekarz Weterynarii"), QStringLiteral("w Łodzi"),
                                 QStringLiteral("Partia (zlecenie) nr 5"), QStringLiteral("111111111-001"),
                                 QStringLiteral("Żółć Łukasz"), QStringLiteral("Łęczyca"), QStringLiteral("PL000000000015"),
                                 QStringLiteral("Jan Kos"), QStringLiteral("Strona 1 z ")})
            QVERIFY2(strona.contains(t), qPrintable(t));
        QVERIFY(strona.contains(Opis(Test(test)).naglowek));
        // The bar code is looked for with the 30 templates and the coat with the 06 ones; the
        // plain templates are not checked for either.
        if (kod.startsWith(QLatin1String("30"))) QVERIFY(strona.contains(QStringLiteral("KK15")));
        if (kod.startsWith(QLatin1String("06"))) QVERIFY(strona.contains(QStringLiteral("czarno-biała")));
        // The counts stored in PartiaG are checked on the cattle brucellosis protocol.
        if (Test(test) == Test::Br) QVERIFY(strona.contains(QStringLiteral("Zbadano")));
        // Only the staged batch is printed.
        QVERIFY(!strona.contains(QStringLiteral("333333333-001")));

        const QString pdf = s.fx.local(R"(C:\Tavrel\protokol.pdf)");
        raporty.toPdf(*r, g().BazaRobot, pdf);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray dane = f.readAll();
        QVERIFY(dane.startsWith("%PDF"));
        QVERIFY(dane.contains("DejaVu"));  // the font with the Polish letters travels with it
        // When the variable names a folder, the PDF is also kept there for viewing; otherwise it
        // stays in the fixture's directory.
        const QString zapis = qEnvironmentVariable("TAVREL_PROTOKOLY_PDF");
        if (!zapis.isEmpty()) {
            // Several tests share a template, so the table and the district code are needed to
            // keep the file names apart.
            const QString cel = zapis + u'/' + r->templateName + u'_' + Opis(Test(test)).tabela + u'_' + kod + QStringLiteral(".pdf");
            // QFile::copy() does not overwrite, so the file of an earlier run has to go first.
            QFile::remove(cel);
            QFile::copy(pdf, cel);
        }
    }

    void aFailedStagingPrintsNothing() {
        Srodowisko s;
        partia5();
        // A working database that refuses the copy of the result rows (an older installation's
        // too narrow column is widened before the copy, so the refusal is made by hand).
        db::UtworzTabeleRobocze(g().BazaRobot);
        // The tables must exist before the trigger can be attached to Br. RAISE(ABORT) then makes
        // each insert into Br fail, so staging breaks off partway.
        g().BazaRobot.exec(QStringLiteral("CREATE TRIGGER OdmowaBr BEFORE INSERT ON Br BEGIN "
                                          "SELECT RAISE(ABORT, 'Pole jest za małe'); END"));
        QList<report::Report> uruchomione;
        // With a hook set, the report is handed to it instead of the preview, so the list records
        // what would have been printed.
        UstawWyjscieRaportow([&](const report::Report& r) { uruchomione << r; });
        s.otworz();
        s.zrodlo("DataPartia")->ustawPozycje(1);  // batch 5
        s.klik("ComDrukuj");
        s.klik("ComDrBr");
        // The title of the error message names the step that failed.
        QCOMPARE(s.fx.messages.titles(), QStringList{"DrukowanieBr"});
        QVERIFY(uruchomione.isEmpty());
        // After a failure the column stays open, yet the window is usable again: ComZamk is
        // enabled and LabData disabled, the reverse of a column just opened. The wait cursor must
        // be gone as well.
        QVERIFY(s.w("FrameWynik")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        QVERIFY(!s.w("LabData")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The leukosis protocol's preview printed by the keyboard alone.
    void theProtocolsPreviewPrintsFromTheKeyboard_data() { WierszeDrukuZPodgladu(); }
    void theProtocolsPreviewPrintsFromTheKeyboard() {
        QFETCH(DrukZPodgladu, sposob);
        Srodowisko s;
        partia5();
        // An empty hook means the real preview opens, and that needs the templates' folder set
        // below.
        UstawWyjscieRaportow({});
        g().KatalogRaporty = RaportyZrodla();
        s.otworz();
        s.zrodlo("DataPartia")->ustawPozycje(1);
        s.klik("ComDrukuj");
        QTemporaryDir d;
        // The click is passed as a function, so the helper decides when the preview opens and can
        // operate it. It returns a list of what went wrong; an empty one means success.
        const QStringList wady = DrukujZPodgladu([&] { s.klik("ComDrEBB"); }, sposob, d.filePath(QStringLiteral("protokol.pdf")));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    // A protocol's preview closed by Escape gives the focus back to the button the clerk
    // printed from (its column closed by then: the column's "Drukuj"), shown.
    void thePreviewGivesTheFocusBackToItsButton() {
        Srodowisko s;
        partia5();
        // Declared before the hook, which captures it by reference; it gets its value once the
        // window is open.
        QWidget* okno = nullptr;
        UstawWyjscieRaportow([&](const report::Report&) {
            QDialog podglad(okno);
            // exec() blocks, so Escape is queued beforehand and arrives as soon as the dialog's
            // own event loop runs.
            QTimer::singleShot(0, &podglad, [&] { QTest::keyClick(&podglad, Qt::Key_Escape); });
            podglad.exec();
        });
        s.otworz();
        okno = s.w("ComDrukuj")->window();
        s.zrodlo("DataPartia")->ustawPozycje(1);
        // Both buttons are focused and pressed with Space. click() would leave the focus where it
        // was, and the focus is what this test is about.
        for (const char* p : {"ComDrukuj", "ComDrEBB"}) {
            QApplication::processEvents();
            auto* b = qobject_cast<QPushButton*>(s.w(p));
            QVERIFY2(b && b->isVisible() && DajFokus(b), p);
            QTest::keyClick(b, Qt::Key_Space);
        }
        // If the column has closed after the print, its button cannot hold the focus, and
        // ComDrukuj is expected instead.
        const QString oczekiwany = s.w("ComDrEBB")->isVisible() ? QStringLiteral("ComDrEBB") : QStringLiteral("ComDrukuj");
        // The focus may come back a few events after the dialog closes, so up to one second is
        // allowed.
        QTest::qWaitFor([&] { return okno->focusWidget() && okno->focusWidget()->objectName() == oczekiwany; }, 1000);
        // When no child has the focus, "nothing" makes the failure readable and avoids reading the
        // name of a null pointer.
        QCOMPARE(okno->focusWidget() ? okno->focusWidget()->objectName() : QStringLiteral("nothing"), oczekiwany);
        NaWierzch(okno);
        QVERIFY(FokusNaObrazie(okno->focusWidget()));
    }

    void thePrintColumnOpensClosesAndPrints() {
        Srodowisko s;
        partia5();
        QList<report::Report> uruchomione;
        UstawWyjscieRaportow([&](const report::Report& r) { uruchomione << r; });
        s.otworz();
        // Batch 6 first: one herd seat, the column opens.
        s.klik("ComDrukuj");
        // While the column is open the list and ComZamk are locked, so the batch cannot be changed
        // under the choice. ComDrukuj stays enabled because pressing it again closes the column.
        QVERIFY(s.w("FrameWynik")->isVisible());
        QVERIFY(!s.w("ComZamk")->isEnabled());
        QVERIFY(!s.w("DBGridPartia")->isEnabled());
        QVERIFY(s.w("ComDrukuj")->isEnabled());
        QVERIFY(s.w("LabData")->isEnabled());
        s.klik("ComDrukuj");
        QVERIFY(!s.w("FrameWynik")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        // opened beside the print button, it leaves the lists' scroll bars and every control free
        const QStringList zakryte = WyborWydrukuZakrywa(s.okno);
        QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join('\n')));
        // Batch 5, the leukosis protocol.
        s.zrodlo("DataPartia")->ustawPozycje(1);
        s.klik("ComDrukuj");
        s.klik("ComDrEBB");
        // One click makes exactly one report; opening and closing the column for batch 6 made
        // none.
        QCOMPARE(uruchomione.size(), 1);
        QCOMPARE(uruchomione[0].templateName, QStringLiteral("ProtokolEBB"));
        // The suffix comes from the batch's own NaUzdrowieniu, "T" in partia5(), read here through
        // the window.
        QCOMPARE(uruchomione[0].title,
                 QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU ENZOOTYCZNEJ BIAŁACZKI BYDŁA, STADO NA UZDROWIENIU"));
        QCOMPARE(uruchomione[0].params, QVariantList{5LL});
        // A successful print closes the column, whereas a failed one leaves it open.
        QVERIFY(!s.w("FrameWynik")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // The staged batch stays in the work database after printing.
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT Partia FROM Partia")).toInt(), 5);
    }

    // Each of the nine prints made by the keys, its preview closed by Escape or printed into a
    // file: the column closed after it, the window's buttons enabled again, and the column
    // opened again what Escape closes, the window staying.
    void eachPrintClosesTheColumn_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<bool>("doPliku");
        // Each of the nine buttons gives two rows, one for each way of leaving the preview.
        for (const char* b : {"ComDrBrOK", "ComDrPar", "ComDrIBRIPV", "ComDrQ", "ComDrNos", "ComDrZSt", "ComDrNZK", "ComDrBr", "ComDrEBB"}) {
            QTest::addRow("%s, preview closed", b) << QString::fromLatin1(b) << false;
            QTest::addRow("%s, printed to a file", b) << QString::fromLatin1(b) << true;
        }
    }
    void eachPrintClosesTheColumn() {
        QFETCH(QString, przycisk);
        QFETCH(bool, doPliku);
        Srodowisko s;
        partia5();
        // The real preview is wanted here, so no hook is set and the templates' folder is given
        // below.
        UstawWyjscieRaportow({});
        g().KatalogRaporty = szablonyWydruku();
        s.otworz();
        s.zrodlo("DataPartia")->ustawPozycje(1);
        QTemporaryDir d;
        // An empty path tells the helper to close the preview with Escape; any other is the file
        // to print into.
        const QStringList wady = WadyPoWydrukuZWyboru(s.okno, s.w("ComDrukuj"), s.w("FrameWynik"), s.okno->findChild<QWidget*>(przycisk),
                                                      doPliku ? d.filePath(QStringLiteral("protokol.pdf")) : QString());
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        QVERIFY(s.w("ComDodajPr")->isEnabled());
        QVERIFY(s.w("DBGridPartia")->isEnabled());
        // with nothing open, Escape closes the window
        QTest::keyClick(s.okno, Qt::Key_Escape);
        // Escape reaches the window itself only when no column is left open to take it, so this
        // also confirms that the column is closed.
        QVERIFY(!s.okno->isVisible());
    }

    // The window left with its column open (hidden as it stood, or closed by the title bar's
    // ×) opens without it: the same window opened again, and a new one over the same settings.
    void theWindowOpensWithTheColumnClosed_data() {
        QTest::addColumn<bool>("nowe");
        QTest::newRow("the same window opened again") << false;
        QTest::newRow("a new window after a restart") << true;
    }
    void theWindowOpensWithTheColumnClosed() {
        QFETCH(bool, nowe);
        Srodowisko s;
        partia5();
        s.otworz();
        s.klik("ComDrukuj");
        QVERIFY(s.w("FrameWynik")->isVisible());
        if (nowe) {
            // Closing may delete the window, and a QPointer turns null by itself when that
            // happens.
            QPointer<QWidget> okno = s.okno;
            ZamknijZPaskaTytulu(s.okno);
            QApplication::processEvents();
            QVERIFY(!okno || !okno->isVisible());
            // Without this, otworz() would delete the same window a second time.
            if (!okno) s.okno = nullptr;  // closed for good
            s.otworz();
        } else {
            // hidden as it stood, the column open
            s.okno->hide();
            // przygotuj() runs again on the same object, and this is what has to close the column
            // left open.
            s.okno->przygotuj();
            s.okno->show();
        }
        QApplication::processEvents();
        // isHidden() tells that the column itself is hidden, where !isVisible() would also hold if
        // just its window were not shown.
        QVERIFY(s.w("FrameWynik")->isHidden());
        QVERIFY(s.w("ComZamk")->isEnabled());
        QVERIFY(s.w("ComDodajPr")->isEnabled());
        QVERIFY(s.w("DBGridPartia")->isEnabled());
        NaWierzch(s.okno);
        QTest::keyClick(s.okno, Qt::Key_Escape);
        QVERIFY(!s.okno->isVisible());
    }

    void noHerdSeatsNothingToPrint() {
        Srodowisko s;
        // A batch alone, with no row in PartiaG.
        Srodowisko::partia(g().BazaProgramu, 1);
        s.otworz();
        s.klik("ComDrukuj");
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"DRUKOWANIE"});
        QCOMPARE(s.fx.messages.entries[0].box.icon, msg::Icon::Warning);
        // The refusal comes before the column opens, not when a protocol is chosen.
        QVERIFY(!s.w("FrameWynik")->isVisible());
    }

    void aMissingTemplateStopsThePrintWithItsError() {
        Srodowisko s;
        partia5();
        // No templates are placed in this folder, so any protocol fails for lack of its file.
        g().KatalogRaporty = s.fx.local(R"(C:\Tavrel\Raporty)");
        s.otworz();
        // No position is set, so the first batch, 6, is printed. Its single seat explains the
        // count of 1 at the end.
        s.klik("ComDrukuj");
        s.klik("ComDrQ");
        QCOMPARE(s.fx.messages.titles(), QStringList{"Drukowanie"});
        QVERIFY(s.fx.messages.texts().first().contains(QStringLiteral("ProtokolEBB.rpt")));
        // The window ends in the same state as after a failed staging: column open, ComZamk
        // enabled, LabData disabled.
        QVERIFY(s.w("FrameWynik")->isVisible());
        QVERIFY(s.w("ComZamk")->isEnabled());
        QVERIFY(!s.w("LabData")->isEnabled());
        // What was staged stays.
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM PartiaG")).toInt(), 1);
    }

    void workTablesOfAnOlderInstallationGetTheirMissingColumns() {
        Srodowisko s;
        // An older table with one column and its name in capitals. SQLite ignores case in table
        // names, so creating "Partia" beside it would clash.
        g().BazaRobot.createTable({QStringLiteral("PARTIA"), {{QStringLiteral("Partia"), sql::Typ::Long}}});
        db::UtworzTabeleRobocze(g().BazaRobot);
        // The second call shows that running it on complete tables does no harm.
        db::UtworzTabeleRobocze(g().BazaRobot);
        QVERIFY(g().BazaRobot.column(QStringLiteral("PARTIA"), QStringLiteral("NrKolczPaszp")));
        // The older table is kept under its own spelling; no second one is made.
        QCOMPARE(g().BazaRobot.tables().filter(QRegularExpression(QStringLiteral("^partia$"),
                                                                  QRegularExpression::CaseInsensitiveOption)),
                 QStringList{QStringLiteral("PARTIA")});
        // The work tables that were missing altogether are created.
        for (const char* t : {"PartiaG", "EBB", "Br"}) QVERIFY(g().BazaRobot.hasTable(QString::fromLatin1(t)));
    }

    // ------------------------------------------------------------ report-header dialog

    void headerDialogWritesTheStagedBatch() {
        Srodowisko s;
        partia5();
        // The table does not come with the fixture's constants, so the test adds it for the
        // "remember the norm" box to write to.
        g().BazaStale.createTable({QStringLiteral("NORMY"), {{QStringLiteral("IDNORMY"), sql::Typ::Text, 10},
                                                            {QStringLiteral("Norma"), sql::Typ::Memo}}});
        g().BazaStale.insert(QStringLiteral("NORMY"), {{"IDNORMY", "PCA"}, {"Norma", "stara"}});
        // The report empties the work tables before it asks: the dialog stages the batch itself.
        db::UtworzTabeleRobocze(g().BazaRobot);
        FormMetBadStr d;
        // The batch has to be named before OK, because the dialog stages it into the empty work
        // tables.
        d.ustawPartie(QStringLiteral("5"));
        d.show();
        auto e = [&](const char* n) { return d.findChild<QLineEdit*>(QString::fromLatin1(n)); };
        auto t = [&](const char* n) { return d.findChild<QPlainTextEdit*>(QString::fromLatin1(n)); };
        e("TextZlecenieNr")->setText(QStringLiteral("Sprawozdanie nr 5/2024"));
        e("TextMetBad")->setText(QStringLiteral("ELISA"));
        // The text is typed through the focused box, as an operator would do it.
        QVERIFY(WpiszZFokusem(e("TextLiczbaStron"), QStringLiteral("1234")));
        QCOMPARE(e("TextLiczbaStron")->text(), QStringLiteral("123"));  // a fourth character cannot be typed
        e("TextLiczbaStron")->setText(QStringLiteral("12"));
        t("TextNorma1")->setPlainText(QStringLiteral("A"));
        t("TextNorma2")->setPlainText(QStringLiteral("B"));
        // Ticked, the box saves the second norm text into NORMY, where "B" replaces "stara".
        d.findChild<QCheckBox*>(QStringLiteral("CheckNorma"))->setChecked(true);
        d.findChild<QPushButton*>(QStringLiteral("ComOk"))->click();
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!d.isVisible());
        const auto r = g().BazaRobot.first(QStringLiteral("SELECT * FROM Partia"));
        QCOMPARE(r->value("Partia").toInt(), 5);
        QCOMPARE(r->text("ZlecenieNr"), QStringLiteral("Sprawozdanie nr 5/2024"));
        QCOMPARE(r->text("MetodaBad"), QStringLiteral("ELISA"));
        // The page count is kept as text.
        QCOMPARE(r->text("StronPismoPrzew"), QStringLiteral("12"));
        // Both norm texts share one field, joined by two carriage returns: "A" and "B" become
        // "A\r\rB".
        QCOMPARE(r->text("Norma1"), QStringLiteral("A\r\rB"));
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT Norma FROM NORMY")).toString(), QStringLiteral("B"));
        // Shown again, it keeps the entries.
        d.show();
        QCOMPARE(e("TextMetBad")->text(), QStringLiteral("ELISA"));
    }

    void headerDialogRefusesABadPageCount_data() {
        QTest::addColumn<QString>("strony");
        // Both an empty count and one with a letter among the digits must be refused.
        QTest::newRow("empty") << "";
        QTest::newRow("a letter") << "1a";
    }
    void headerDialogRefusesABadPageCount() {
        QFETCH(QString, strony);
        Srodowisko s;
        partia5();
        // Staged beforehand, so there is a row the dialog could have written to, and the Null at
        // the end means it did not.
        QVERIFY(PrzygotujProtokol(Test::EBB, nr5(), QStringLiteral("1401")));
        FormMetBadStr d;
        d.show();
        d.findChild<QLineEdit*>(QStringLiteral("TextLiczbaStron"))->setText(strony);
        // A valid method is entered, so the page count is the sole reason for refusal and nothing
        // may be stored in part.
        d.findChild<QLineEdit*>(QStringLiteral("TextMetBad"))->setText(QStringLiteral("ELISA"));
        d.findChild<QPushButton*>(QStringLiteral("ComOk"))->click();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wprowadź prawidłową ilość stron pisma przewodniego!"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(d.isVisible());
        // The dialog stays open with the focus on the wrong box, ready for correction.
        QCOMPARE(d.focusWidget(), d.findChild<QWidget*>(QStringLiteral("TextLiczbaStron")));
        QVERIFY(g().BazaRobot.scalar(QStringLiteral("SELECT MetodaBad FROM Partia")).isNull());
    }

    void headerDialogWithoutNormsTableOrWithTwoRows() {
        Srodowisko s;
        partia5();
        // No ustawPartie() here: the dialog works on the row already staged.
        QVERIFY(PrzygotujProtokol(Test::EBB, nr5(), QStringLiteral("1401")));
        FormMetBadStr d;
        d.show();
        d.findChild<QLineEdit*>(QStringLiteral("TextLiczbaStron"))->setText(QStringLiteral("2"));
        d.findChild<QCheckBox*>(QStringLiteral("CheckNorma"))->setChecked(true);
        d.findChild<QPushButton*>(QStringLiteral("ComOk"))->click();
        QVERIFY(s.fx.messages.entries.isEmpty());  // no NORMY: the norm is not remembered, no message
        // Both norm boxes are empty, so just the separator is stored.
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT Norma1 FROM Partia")).toString(), QStringLiteral("\r\r"));
        // Two rows in the work Partia: nothing is stored.
        g().BazaRobot.exec(QStringLiteral("INSERT INTO Partia (Partia) VALUES (6)"));
        d.show();
        d.findChild<QLineEdit*>(QStringLiteral("TextLiczbaStron"))->setText(QStringLiteral("3"));
        d.findChild<QPushButton*>(QStringLiteral("ComOk"))->click();
        // The first OK gave no message, so this one belongs to the second. The dialog needs
        // exactly one row in the work Partia; with two it reports, stores nothing and still
        // closes.
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak rekordu!"});
        QCOMPARE(s.fx.messages.entries[0].box.title, QString());
        QVERIFY(!d.isVisible());
        QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM Partia WHERE StronPismoPrzew = '3'")).toInt(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc include after this line has to stay
// for the test to link.
TAVREL_TEST(PartiaWydrukTest)
#include "test_partia_wydruk.moc"
