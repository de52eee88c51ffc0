// What comes back to the avian influenza batch window: the laboratory's result file read
// through "W&czytaj wynik" (every refusal in the operator's words, both completion outcomes,
// two batches in one file, the herd-number tie-break by sampling date, the results-date
// question, voivodeship "24", one transaction per file, a dialog every time), and the
// bar-code scan of an order file before "Wczytaj &plik" reads it, and the header import's
// refusals and its pending load.
#include "core/globals.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/aiv/wymiana_aiv.h"
#include "support/testmain.h"
#include "test_wymiana_wspolne.h"
#include "test_aiv_okna_wspolne.h"
#include "test_wyniki_wspolne.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

QString naglowek(const QString& kod, const QString& data = QStringLiteral("15.03.2024"), const QString& dataWynikow = {},
                 const QString& pcr = QStringLiteral("4")) {
    return LiniaPliku({"[WynikPartiaAIV]", "", kod, "", "", "", "", "", data, "", "16.03.2024", "18.03.2024", "", "",
                       dataWynikow, pcr});
}
QString stado(const QString& nr, const QString& data = {}) {
    return LiniaPliku({"[PartiaG]", nr, "", "", "", "", "", "", data});
}
QString wynik(int nrStado, int nr, const QString& pcr, const QString& uwagi = {}) {
    return LiniaPliku(
        {QString::number(nrStado), QString::number(nr), "", "", "", "", "", "", "", "", uwagi, "", "", "", pcr});
}
// The results of the whole fixture batch 5 (farm 1: samples 1 and 2, farm 2: sample 3).
QStringList wszystkie(const QString& kod) {
    return {naglowek(kod),          stado("123456789-001"), wynik(1, 1, "ujemny", "z pliku"), wynik(2, 2, "ujemny"),
            stado("123456789-002"), wynik(1, 3, "dodatni", "z pliku")};
}
// The file for the shared rows: the fixture has 1 sample with a PCR result, the whole batch 3.
// The closing boxes end with no line break.
PlikWynikowTestu plikWynikow() {
    return {[](auto... a) { return naglowek(a...); }, wszystkie, [](auto... a) { return stado(a...); },
            [](auto... a) { return wynik(a...); }, 1, 3, {}, QString()};
}
QString komplet(int partia) { return KompletWynikow(partia, QString()); }
QString niekomplet(int partia) { return NiekompletWynikow(partia, QString()); }

// Batch 5 with two farms and three samples, the second sample holding a result and a
// remark already; the window open on it.
struct WynikiAiv {
    explicit WynikiAiv(const QString& kod = QStringLiteral("1401")) : s(kod) {
        QDir().mkpath(s.fx.local(R"(C:\Tavrel)"));
        AivOkna::partia(5);
        AivOkna::ferma(1, 5, QStringLiteral("123456789-001"));
        AivOkna::ferma(2, 5, QStringLiteral("123456789-002"));
        AivOkna::probka(1, 1, 1, QStringLiteral("AIV001"));
        AivOkna::probka(1, 2, 2, QStringLiteral("AIV002"));
        AivOkna::probka(2, 1, 3, QStringLiteral("AIV003"));
        g().BazaProgramu.exec(QStringLiteral("UPDATE Badanie SET PCR = 'ujemny', Uwagi = 'stara' WHERE NrProbki = 2"));
    }
    // Reads `linie` as the chosen file through the button.
    void wczytaj(const QStringList& linie) {
        const QString plik = s.fx.local(R"(C:\Tavrel\wyniki.txt)");
        QVERIFY(!cp1250::writeLines(plik, linie));
        pliki.choose(plik);
        s.klik("ComWczytWynik");
    }
    AivOkna s;
    desktop::Recorder pliki;
};

}  // namespace

class AivWynikiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultFile_data() {
        WierszeWynikow(plikWynikow());
        QTest::newRow("a sample left without a result")
            << "1401" << QStringList{naglowek("1401"), stado("123456789-001"), wynik(1, 1, "ujemny")}
            << QStringList{niekomplet(5)} << "" << 2;
        QTest::newRow("an empty result clears a stored one")
            << "1401" << (wszystkie("1401") << stado("123456789-001") << wynik(2, 2, ""))
            << QStringList{niekomplet(5)} << "" << 2;
        QTest::newRow("an empty line before the header ends silently")
            << "1401" << (QStringList{""} + wszystkie("1401")) << QStringList{} << "" << 1;
        QTest::newRow("only unknown farms end silently")
            << "1401" << QStringList{naglowek("1401"), stado("999999999-001"), stado("999999999-002")} << QStringList{} << ""
            << 1;
    }
    void resultFile() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        QFETCH(QString, flaga);
        WynikiAiv w(kod);
        w.s.otworz();
        w.wczytaj(linie);
        SprawdzWczytaneWyniki(w.s.fx.messages.texts(), QStringLiteral("PCR"));
        if (flaga == "T") {
            const auto p = *g().BazaProgramu.first("SELECT DataRozpBad, DataZakBad, LiczbaAnalizPCR FROM Partia");
            QCOMPARE(p.value(0).toDate(), QDate(2024, 3, 16));
            QCOMPARE(p.value(1).toDate(), QDate(2024, 3, 18));
            QCOMPARE(p.value(2).toInt(), 4);
            QCOMPARE(w.s.c<QTableView>("DBGridPartiaG")->model()->rowCount(), 2);
        }
        QVERIFY(w.s.c<QPushButton>("ComWczytWynik")->isEnabled());
        QVERIFY(!w.s.c<QWidget>("FrameCzekaj")->isVisible());
    }

    // Results as the file gives them, the remark only into a sample without one.
    void resultsAndRemarks() {
        WynikiAiv w;
        w.s.otworz();
        w.wczytaj(wszystkie("1401"));
        auto probka = [](int nr) { return *g().BazaProgramu.first("SELECT PCR, Uwagi FROM Badanie WHERE NrProbki = ?", {nr}); };
        QCOMPARE(probka(1).text("Uwagi"), QString("z pliku"));
        QCOMPARE(probka(2).text("Uwagi"), QString("stara"));
        QCOMPARE(probka(3).text("PCR"), QString("dodatni"));
    }

    // A herd number in two farms of the month: the farm whose batch alone was sampled on or
    // after the herd line's date; a batch met twice so is noted.
    void herdNumberTieBreak_data() { WierszeRozstrzygniecia(1, komplet(6), niekomplet(5)); }
    void herdNumberTieBreak() {
        QFETCH(QString, data);
        QFETCH(bool, podwojna);
        QFETCH(int, farma);
        QFETCH(QStringList, teksty);
        WynikiAiv w;
        AivOkna::partia(6, {{"DataPobr", QDate(2024, 3, 20)}});
        if (podwojna) AivOkna::partia(6, {{"DataPobr", QDate(2024, 3, 22)}});
        AivOkna::ferma(21, 6, "123456789-001");
        AivOkna::probka(21, 1, 1, "L1");
        w.s.otworz();
        w.wczytaj({naglowek("1401"), stado("123456789-001", data), wynik(1, 1, "dodatni")});
        QCOMPARE(w.s.fx.messages.texts(), teksty);
        QCOMPARE(g().BazaProgramu.scalar("SELECT PartiaG FROM Badanie WHERE PCR = 'dodatni'").toInt(), farma);
    }

    // Two batches in one file: each is examined and flagged, the one not in the window's
    // list (added meanwhile from another workstation) in the month file.
    void everyBatchWrittenIsFlagged() {
        WynikiAiv w;
        const sql::Database& b = g().BazaProgramu;
        b.exec("UPDATE Partia SET Wyniki = 'T'");
        w.s.otworz();
        AivOkna::partia(6, {{"DataPobr", QDate(2024, 3, 20)}});
        AivOkna::ferma(21, 6, "123456789-021");
        AivOkna::probka(21, 1, 1, "L1");
        // Batch 5's results stay incomplete, batch 6 gets the one it lacked.
        w.wczytaj({naglowek("1401"), stado("123456789-001"), wynik(1, 1, "ujemny"), stado("123456789-021"),
                   wynik(1, 1, "ujemny")});
        QCOMPARE(w.s.fx.messages.texts(), (QStringList{niekomplet(5), komplet(6)}));
        QVERIFY(b.scalar("SELECT Wyniki FROM Partia WHERE Partia = 5").isNull());
        const auto p = *b.first("SELECT Wyniki, DataWyniki, LiczbaAnalizPCR FROM Partia WHERE Partia = 6");
        QCOMPARE(p.text("Wyniki"), QString("T"));
        QCOMPARE(p.value(1).toDate(), QDate::currentDate());
        QCOMPARE(p.value(2).toInt(), 4);
    }

    void resultsDateQuestion_data() { WierszePytaniaODate(); }
    void resultsDateQuestion() {
        QFETCH(int, odpowiedz);
        QFETCH(QDate, data);
        QFETCH(int, komunikatow);
        WynikiAiv w;
        g().BazaProgramu.exec("UPDATE Partia SET DataWyniki = ?", {QDate(2024, 3, 1)});
        w.s.otworz();
        w.s.fx.messages.answer(msg::Answer(odpowiedz));
        w.wczytaj(wszystkie("1401"));
        SprawdzPytanieODate(w.s.fx.messages.texts(), komunikatow);
        const auto p = *g().BazaProgramu.first("SELECT DataWyniki, Wyniki FROM Partia");
        QCOMPARE(p.value(0).toDate(), data);
        QCOMPARE(p.text("Wyniki"), QString("T"));
    }

    // In "24" no question; a results date that is no date leaves the stored one, a count
    // that is no number is not taken.
    void district24KeepsADateThatIsNone() {
        WynikiAiv w(QStringLiteral("2401"));
        g().BazaProgramu.exec("UPDATE Partia SET DataWyniki = ?", {QDate(2024, 3, 1)});
        w.s.otworz();
        w.wczytaj(QStringList{naglowek("2401", "15.03.2024", "wkrótce", "dużo")} + wszystkie("2401").mid(1));
        QCOMPARE(w.s.fx.messages.texts(), QStringList{komplet(5)});
        const auto p = *g().BazaProgramu.first("SELECT DataWyniki, LiczbaAnalizPCR FROM Partia");
        QCOMPARE(p.value(0).toDate(), QDate(2024, 3, 1));
        QVERIFY(p.value(1).isNull());
    }

    // The button always asks for its file, also while an automatic load is pending; a
    // cancelled dialog ends quietly and drops the pending load.
    void theButtonAlwaysAsks() {
        WynikiAiv w;
        w.s.otworz();
        w.s.okno->TrybWczytania = QStringLiteral("WczytAuto");
        w.wczytaj(wszystkie("1401"));
        QCOMPARE(w.pliki.dialogs.size(), 1);
        QCOMPARE(w.s.fx.messages.texts(), QStringList{komplet(5)});
        w.s.fx.messages.clear();
        w.s.okno->TrybWczytania = QStringLiteral("WczytAuto");
        w.s.klik("ComWczytWynik");
        QCOMPARE(w.pliki.dialogs.size(), 2);
        QVERIFY(w.s.fx.messages.entries.isEmpty());
        QCOMPARE(w.s.okno->TrybWczytania, QString());
        QVERIFY(w.s.c<QPushButton>("ComWczytWynik")->isEnabled());
    }

    // Without batches in the month the button does nothing.
    void anEmptyMonthAsksNothing() {
        AivOkna s;
        desktop::Recorder pliki;
        s.otworz();
        s.klik("ComWczytWynik");
        QVERIFY(pliki.dialogs.isEmpty());
        QVERIFY(s.fx.messages.entries.isEmpty());
    }
    // The order file's bar codes against the month's samples before the import: a code
    // recorded under the same herd number asks (No stops, nothing read; Yes reads), one
    // under another herd number asks nothing; a file of another layout is refused.
    void theOrderFileIsScannedForKnownBarCodes_data() {
        QTest::addColumn<QString>("nrGospod");  // of the month's farm holding AIV002
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<int>("pytan");
        QTest::addColumn<int>("farm");  // read into the empty batch
        QTest::newRow("same herd, No stops") << "123456789-001" << int(msg::Answer::No) << 1 << 0;
        QTest::newRow("same herd, Yes reads") << "123456789-001" << int(msg::Answer::Yes) << 1 << 2;
        QTest::newRow("another herd asks nothing") << "111111111-001" << int(msg::Answer::No) << 0 << 2;
    }
    void theOrderFileIsScannedForKnownBarCodes() {
        QFETCH(QString, nrGospod);
        QFETCH(int, odpowiedz);
        QFETCH(int, pytan);
        QFETCH(int, farm);
        AivOkna s;
        desktop::Recorder pliki;
        AivOkna::partia(3, {{"DataPobr", QDate(2024, 3, 5)}});
        AivOkna::ferma(1, 3, nrGospod, {{"Wlasciciel", "Kos"}, {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 5"}});
        AivOkna::probka(1, 1, 1, QStringLiteral("AIV002"));
        AivOkna::partia(9);
        s.otworz();
        QCOMPARE(s.c<QLabel>("LabPartia")->text(), QStringLiteral("9"));
        s.fx.messages.answer(msg::Answer(odpowiedz));
        pliki.choose(Dane(QStringLiteral("zamowienie_partii_aiv.txt")));
        s.klik("ComPlik");
        const QStringList t = s.fx.messages.texts();
        int pytania = 0;
        for (const QString& x : t)
            if (x.startsWith("Kod kreskowy: AIV002 przypisany do próbki pochodzącej z siedziby stada: " + nrGospod +
                             " (Kos, Zgierz Polna 5)\njuż istnieje w partii nr:  3, z datą pobrania:  05.03.2024\n"
                             "Czy szukać dalej istniejących pozycji?"))
                ++pytania;
        QCOMPARE(pytania, pytan);
        QCOMPARE(g().BazaProgramu.scalar("SELECT count(*) FROM PartiaG WHERE Partia = 9").toInt(), farm);
        QVERIFY(s.c<QPushButton>("ComPlik")->isEnabled());
    }

    void anOrderFileOfAnotherLayoutIsRefused() {
        WynikiAiv w;
        AivOkna::partia(9);
        w.s.otworz();
        const QString plik = w.s.fx.local(R"(C:\Tavrel\obcy.txt)");
        QVERIFY(!cp1250::writeLines(plik, {"[PartiaASF]|1401|", "[PartiaG]|123456789-001|"}));
        w.pliki.choose(plik);
        w.s.klik("ComPlik");
        QCOMPARE(w.s.fx.messages.texts(),
                 QStringList{"Niepoprawny format wczytywanego pliku!\nByć może plik został stworzony w starszej nieaktualnej "
                             "już wersji programu! \nSprawdź plik i wczytaj ponownie!"});
        QCOMPARE(g().BazaProgramu.scalar("SELECT count(*) FROM PartiaG WHERE Partia = 9").toInt(), 0);
    }
    // The header import: another district is said and the new batch stays open, another
    // month is said and the frame is cancelled, a file without the header is refused.
    void theHeaderImportsRefusals_data() {
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("na");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ramka");
        QTest::newRow("another district") << "[PartiaAIV]|1401|" << "[PartiaAIV]|1402|"
                                          << "Wczytywany plik zawiera dane z kodem powiatu 1402.\nZmień kod powiatu z którym "
                                             "aktualnie chcesz pracować!"
                                          << true;
        QTest::newRow("another month") << "|05.03.2024|" << "|05.04.2024|"
                                       << "Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu "
                                          "zmień datę na miesiąc Kwiecień i wczytaj ponownie!"
                                       << false;
        QTest::newRow("no header") << "[PartiaAIV]|" << "[PartiaASF]|"
                                   << "Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!" << false;
    }
    void theHeaderImportsRefusals() {
        QFETCH(QString, z);
        QFETCH(QString, na);
        QFETCH(QString, tekst);
        QFETCH(bool, ramka);
        WynikiAiv w;
        w.s.otworz();
        QStringList linie = cp1250::readLines(Dane(QStringLiteral("zamowienie_partii_aiv.txt")), cp1250::LoneLf::InLine);
        linie[0].replace(z, na);
        w.s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        const QString plik = w.s.fx.local(R"(C:\Tavrel\naglowek.txt)");
        QVERIFY(!cp1250::writeLines(plik, linie));
        w.pliki.choose(plik);
        w.s.klik("ComWczytPart");
        QCOMPARE(w.s.fx.messages.texts(), QStringList{tekst});
        QCOMPARE(w.s.c<QGroupBox>("FramePartia")->isVisible(), ramka);
        QCOMPARE(w.s.okno->TrybWczytania, QString(ramka ? "WczytAuto" : ""));
        if (ramka) w.s.klik("ComAnulujFr");
        QCOMPARE(AivOkna::ile("Partia"), 1);
    }

    // "&Anuluj" of the new batch drops the pending load, so no later save reads the file.
    void cancellingTheNewBatchDropsThePendingLoad() {
        AivOkna s;
        desktop::Recorder pliki;
        AivOkna::partia(7);
        s.otworz();
        s.c<QCheckBox>("CheckWczyt")->setChecked(true);
        pliki.choose(Dane(QStringLiteral("zamowienie_partii_aiv.txt")));
        s.klik("ComWczytPart");
        QCOMPARE(s.okno->TrybWczytania, QStringLiteral("WczytAuto"));
        s.klik("ComAnulujFr");
        QCOMPARE(s.okno->TrybWczytania, QString());
        QCOMPARE(AivOkna::ile("PartiaG"), 0);
        s.klik("ComDodajPr");
        QVERIFY(s.c<QCheckBox>("CheckNast")->isEnabled());
        s.klik("ComAnulujFr");
    }
};

TAVREL_TEST(AivWynikiTest)
#include "test_aiv_wyniki.moc"
