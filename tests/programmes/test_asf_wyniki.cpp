// What comes back to the ASF farm window: the laboratory's result file (the tie-break of a
// herd number met twice, the completeness of every batch written, the dates and counts,
// every refusal, one transaction per file) and the laboratory-system XML of a batch.
#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "programmes/asf/wymiana_asf14.h"
#include "support/testmain.h"
#include "test_asf_wymiana_wspolne.h"
#include "test_celab_wspolne.h"
#include "test_wymiana_wspolne.h"
#include "test_wyniki_wspolne.h"

#include <QCheckBox>
#include <QTest>
#include <QXmlStreamReader>

using namespace tavrel;
using namespace tavrel::test;

namespace {

QString naglowekWynikowAsf(const QString& kod, const QString& data = QStringLiteral("15.03.2024"), const QString& dataWynikow = {},
                 const QString& pcr = QStringLiteral("4"), const QString& elisa = QStringLiteral("2")) {
    return LiniaPliku({"[WynikPartiaASF]", "", kod, "", "", "", "", "", data, "", "16.03.2024", "18.03.2024", "", "",
                       dataWynikow, pcr, elisa});
}
QString stadoAsf(const QString& nr, const QString& data = {}) {
    return LiniaPliku({"[PartiaG]", nr, "", "", "", "", "", "", data});
}
QString wynikAsf(int nrStado, int nr, const QString& pcr, const QString& elisa = {}, const QString& uwagi = {}) {
    return LiniaPliku(
        {QString::number(nrStado), QString::number(nr), "", "", "", "", "", "", "", "", uwagi, "", "", "", pcr, elisa});
}
// The results of the whole fixture batch (farm 11: samples 1-3, farm 13: its sample 4).
QStringList wszystkieAsf(const QString& kod) {
    return {naglowekWynikowAsf(kod),          stadoAsf("123456789-001"), wynikAsf(1, 1, "ujemny", "", "z pliku"), wynikAsf(2, 2, "", "ujemny"),
            wynikAsf(3, 3, "dodatni", "dodatni", "z pliku"), stadoAsf("123456789-003"), wynikAsf(1, 4, "ujemny", "ujemny")};
}
// The file for the shared rows: the fixture has 2 samples with a PCR result, the whole batch 3.
PlikWynikowTestu plikWynikowAsf() {
    return {[](auto... a) { return naglowekWynikowAsf(a...); }, wszystkieAsf, [](auto... a) { return stadoAsf(a...); },
            [](auto... a) { return wynikAsf(a...); }, 2, 3};
}

}  // namespace

class AsfWynikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultFile_data() {
        WierszeWynikow(plikWynikowAsf());
        QTest::newRow("a sample with neither result is missing")
            << "1401" << QStringList{naglowekWynikowAsf("1401"), stadoAsf("123456789-001"), wynikAsf(3, 3, "", ""), wynikAsf(1, 1, "ujemny")}
            << QStringList{NiekompletWynikow(5)} << "" << 3;
        QTest::newRow("same month of another year")
            << "1401" << (QStringList{naglowekWynikowAsf("1401", "15.03.2023")} + wszystkieAsf("1401").mid(1))
            << QStringList{"Wczytywany plik zawiera wyniki z miesiąca: 03\nW oknie głównym programu zmień datę na odpowiedni "
                           "miesiąc i wczytaj ponownie!"}
            << "" << 2;
        QTest::newRow("an empty line before the header") << "1401" << (QStringList{""} + wszystkieAsf("1401"))
                                                         << QStringList{ZlyFormatWynikow} << "" << 2;
    }
    void resultFile() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        QFETCH(QString, flaga);
        WymianaAsf w(kod);
        w.otworz();
        w.pliki.choose(w.plik("wyniki.txt", linie));
        w.s.klik("ComWczytWynik");
        SprawdzWczytaneWyniki(w.s.fx.messages.texts(), QStringLiteral("PCR"));
        if (flaga == "T") {
            const auto p = *g().BazaProgramu.first("SELECT DataRozpBad, DataZakBad, LiczbaAnalizPCR, LiczbaAnalizELISA FROM Partia");
            QCOMPARE(p.value(0).toDate(), QDate(2024, 3, 16));
            QCOMPARE(p.value(1).toDate(), QDate(2024, 3, 18));
            QCOMPARE(p.value(2).toInt(), 4);
            QCOMPARE(p.value(3).toInt(), 2);
        }
        QVERIFY(w.s.c<QPushButton>("ComWczytWynik")->isEnabled());
        QVERIFY(!w.widoczny("FrameCzekaj"));
    }

    // Results as the file gives them (an empty one clears), remarks only into empty ones.
    void resultValuesAndRemarks() {
        WymianaAsf w;
        w.otworz();
        w.pliki.choose(w.plik("wyniki.txt", wszystkieAsf("1401")));
        w.s.klik("ComWczytWynik");
        const sql::Database& b = g().BazaProgramu;
        auto probka = [&](int nr) { return *b.first("SELECT PCR, Elisa, Uwagi FROM Badanie WHERE NrProbki = ?", {nr}); };
        QCOMPARE(probka(1).text("Uwagi"), QString("uwaga\r\ndruga"));
        QCOMPARE(probka(2).text("PCR"), QString());  // the stored "ujemny" cleared by the empty field
        QCOMPARE(probka(2).text("Elisa"), QString("ujemny"));
        QCOMPARE(probka(3).text("Uwagi"), QString("z pliku"));
        QCOMPARE(probka(3).text("PCR"), QString("dodatni"));
    }

    // A herd number in two farms of the month: the farm whose batch alone was sampled on or
    // after the herd line's date; a batch number met twice so is noted.
    void herdNumberTieBreak_data() {
        WierszeRozstrzygniecia(11, NiekompletWynikow(6), NiekompletWynikow(5));
        QTest::newRow("none qualifies, the first") << "25.03.2024" << false << 11 << QStringList{NiekompletWynikow(5)};
    }
    void herdNumberTieBreak() {
        QFETCH(QString, data);
        QFETCH(bool, podwojna);
        QFETCH(int, farma);
        QFETCH(QStringList, teksty);
        WymianaAsf w;
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 6, QDate(2024, 3, 20));
        if (podwojna) Asf::partia(b, 6, QDate(2024, 3, 22));
        Asf::ferma(b, 21, 6, "123456789-001");
        Asf::probka(b, 21, 1, 1, "L1");
        Asf::probka(b, 21, 2, 2, "L2");
        w.otworz();
        w.pliki.choose(w.plik("wyniki.txt", {naglowekWynikowAsf("1401"), stadoAsf("123456789-001", data), wynikAsf(1, 1, "dodatni")}));
        w.s.klik("ComWczytWynik");
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        QCOMPARE(b.scalar("SELECT PartiaG FROM Badanie WHERE PCR = 'dodatni'").toInt(), farma);
    }

    // The herd line's date decides only a herd number met twice; then one that is no date
    // refuses the file, pointing at it, and nothing is stored.
    void tieBreakDateNoDate() {
        WymianaAsf w;
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 6, QDate(2024, 3, 20));
        Asf::ferma(b, 21, 6, "123456789-001");
        w.otworz();
        w.pliki.choose(w.plik("wyniki.txt", {naglowekWynikowAsf("1401"), stadoAsf("123456789-003", "wczoraj"), wynikAsf(1, 4, "dodatni"),
                                             stadoAsf("123456789-001", "wczoraj"), wynikAsf(1, 1, "dodatni")}));
        w.s.klik("ComWczytWynik");
        QCOMPARE(w.s.fx.messages.texts(),
                 QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 13 wiersz 4, pole 9: Niezgodność typów" +
                             WycofaneWyniki});
        QCOMPARE(b.scalar("SELECT count(*) FROM Badanie WHERE PCR = 'dodatni'").toInt(), 0);
    }

    // Two batches in one file: each is examined and flagged, not only the last one met.
    void everyBatchWrittenIsFlagged() {
        WymianaAsf w;
        const sql::Database& b = g().BazaProgramu;
        b.exec("UPDATE Partia SET Wyniki = 'T'");
        Asf::partia(b, 6, QDate(2024, 3, 20), {{"Wyniki", "T"}});
        Asf::ferma(b, 21, 6, "123456789-021");
        Asf::probka(b, 21, 1, 1, "L1", {{"PCR", "ujemny"}});
        w.otworz();
        // Batch 5's results are cleared by the file, batch 6 gets the last one it lacked.
        w.pliki.choose(w.plik("wyniki.txt", {naglowekWynikowAsf("1401"), stadoAsf("123456789-001"), wynikAsf(1, 1, "", ""),
                                             stadoAsf("123456789-021"), wynikAsf(1, 1, "ujemny", "ujemny")}));
        w.s.klik("ComWczytWynik");
        QCOMPARE(w.s.fx.messages.texts(), (QStringList{NiekompletWynikow(5), KompletWynikow(6)}));
        QVERIFY(b.scalar("SELECT Wyniki FROM Partia WHERE Partia = 5").isNull());
        QCOMPARE(b.scalar("SELECT Wyniki FROM Partia WHERE Partia = 6").toString(), QString("T"));
    }

    void resultsDateQuestion_data() { WierszePytaniaODate(); }
    void resultsDateQuestion() {
        QFETCH(int, odpowiedz);
        QFETCH(QDate, data);
        QFETCH(int, komunikatow);
        WymianaAsf w;
        g().BazaProgramu.exec("UPDATE Partia SET DataWyniki = ?", {QDate(2024, 3, 1)});
        w.otworz();
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        w.pliki.choose(w.plik("wyniki.txt", wszystkieAsf("1401")));
        w.s.klik("ComWczytWynik");
        SprawdzPytanieODate(w.s.fx.messages.texts(), komunikatow);
        const auto p = *g().BazaProgramu.first("SELECT DataWyniki, Wyniki, DataRozpBad, LiczbaAnalizPCR FROM Partia");
        QCOMPARE(p.value(0).toDate(), data);
        QCOMPARE(p.text("Wyniki"), QString("T"));
        QCOMPARE(p.value(2).toDate(), QDate(2024, 3, 16));
        QCOMPARE(p.value(3).toInt(), 4);
    }

    // In "24" no question; a results date that is no date leaves the stored one, counts
    // that are no numbers are not taken.
    void district24KeepsADateThatIsNone() {
        WymianaAsf w(QStringLiteral("2401"));
        g().BazaProgramu.exec("UPDATE Partia SET DataWyniki = ?", {QDate(2024, 3, 1)});
        w.otworz();
        w.pliki.choose(w.plik("wyniki.txt", QStringList{naglowekWynikowAsf("2401", "15.03.2024", "wkrótce", "dużo", "")} +
                                                wszystkieAsf("2401").mid(1)));
        w.s.klik("ComWczytWynik");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{KompletWynikow(5)});
        const auto p = *g().BazaProgramu.first("SELECT DataWyniki, LiczbaAnalizPCR, LiczbaAnalizELISA FROM Partia");
        QCOMPARE(p.value(0).toDate(), QDate(2024, 3, 1));
        QVERIFY(p.value(1).isNull());
        QVERIFY(p.value(2).isNull());
    }

    // A pending automatic load reads the remembered order file, which is no result file.
    // (The batch frame's cancel drops the marker, so it is set again here by hand.)
    void pendingLoadReadsTheRememberedFile() {
        WymianaAsf w(QStringLiteral("1401"), false);
        Asf::partia(g().BazaProgramu, 7);
        w.otworz(7);
        w.s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        w.pliki.choose(w.plik("naglowek.txt",
                              {LiniaPliku({"[PartiaASF]", "1401", "2", "ASF", "Vet", "Jan Kos", "PL", "15.03.2024"}) +
                               QString(25, u'|')}));
        w.s.klik("ComWczytPart");
        w.s.klik("ComAnulujFr");
        QCOMPARE(w.s.okno->TrybWczytania, QString());
        w.s.fx.messages.clear();
        w.s.okno->TrybWczytania = QStringLiteral("WczytAuto");
        const int dialogi = w.pliki.dialogs.size();
        w.s.klik("ComWczytWynik");
        QCOMPARE(w.pliki.dialogs.size(), dialogi);
        QCOMPARE(w.s.fx.messages.texts(), QStringList{ZlyFormatWynikow});
        QCOMPARE(w.s.okno->TrybWczytania, QString());
    }

    // ------------------------------------------------------------ laboratory-system XML

    void xmlEqualsTheExpectedFile() {
        UstawieniaLab lab;
        WymianaAsf w;
        QByteArray xml;
        SprawdzEksportCelab(w, "celab_partia_asf14.xml", 4, xml);
        QVERIFY(xml.contains("\r\r\n"));  // blocks whose lines end with CR alone
        QCOMPARE(IleElementow(xml, QLatin1String("cgrupa1")), 2);  // the farm without samples has no group
        QCOMPARE(w.zrodlo("DataPartiaG")->tekst("PartiaG"), QString("13"));
    }

    void xmlFields() {
        WymianaAsf w;
        const sql::Database& b = g().BazaProgramu;
        b.exec("UPDATE Badanie SET WiekTyp = 'dni' WHERE NrProbki = 2");
        const auto s = *b.first("SELECT * FROM PartiaG WHERE PartiaG = 11");
        const auto p = *b.first("SELECT * FROM Badanie WHERE NrProbki = 2");
        const auto grupa = asf::GrupaCelabAsf14(*b.first("SELECT * FROM Partia"), s, {p}, "1", "{SHA}x");
        const QList<wspolne::PoleCelab> pola = *grupa.probki[0].pola;
        QStringList id;
        for (const auto& [k, v] : pola) id << k;
        QCOMPARE(id.join(','), QString("15001,56001,57001,16001,51001,58001,59001,67001,48001,49001,50001,6001,53001,18001"));
        QCOMPARE(pola[1].second, QString());        // an unknown age unit
        QCOMPARE(pola[3].second, QString("276001")); // no individual number
        QCOMPARE(pola[4].second, QString("PL002"));
        QCOMPARE(pola[8].second, QString("761001")); // "tuczarnia"
        QCOMPARE(pola[12].second, QString("719001"));
        QCOMPARE(pola[13].second, QString("285001"));
    }

    // A vet text without a blank cannot be split: the export fails and leaves no file.
    void xmlFailureLeavesNoFile() {
        UstawieniaLab lab;
        WymianaAsf w;
        g().BazaProgramu.exec("UPDATE Partia SET LEKARZ = 'Kos'");
        w.otworz();
        const QString cel = w.eksport("20240315/partia");
        w.pliki.choose(cel);
        w.s.klik("ComCelabT");
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(w.s.fx.messages.texts()[0].startsWith("Błąd eksportu! "));
        QVERIFY(!QFile::exists(cel));
    }
};

TAVREL_TEST(AsfWynikiTest)
#include "test_asf_wyniki.moc"
