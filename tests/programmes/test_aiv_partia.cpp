// The avian influenza batch outside its window: the refusals of a batch's save in their
// order and words, the save (a number taken meanwhile moved on, an edit keeping number and
// district, the district office's numbers and no ELISA count), the material lists, and the
// order file of a fixture batch against its checked-in bytes, with its name and subject.
#include "core/exchange/linie.h"
#include "core/globals.h"
#include "platform/errors.h"
#include "programmes/aiv/partia_aiv.h"
#include "programmes/aiv/wymiana_aiv.h"
#include "programmes/common/partie.h"
#include "support/testmain.h"
#include "test_aiv_wspolne.h"
#include "test_odmowy_partii_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tavrel;
using namespace tavrel::aiv;
using namespace tavrel::test;

namespace {

// A batch that SprawdzPartieAiv accepts when the active district is 1401. Tests copy it and spoil
// or fill single fields, so a changed outcome comes from that field alone. A default that itself
// earned a refusal would hide the later refusals in the table below.
DanePartiiAiv dobraPartia() {
    DanePartiiAiv d;
    d.nr = QStringLiteral("1");
    d.powiat = QStringLiteral("1401");
    d.oznaczenie = QStringLiteral("AIV");
    d.kodKraju = QStringLiteral("PL");
    d.dataPobr = QStringLiteral("15.03.2024");
    return d;
}

}  // namespace

// The tests that reach a database build their own Aiv before they use g(), and several count the
// rows of a whole table. A fixture shared between tests would leave rows behind and break those
// counts.
class AivPartiaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The table declares only the faults itself; KolumnyOdmowy has to add numer, tytul, tekst and
    // fokus in that order, because each row streams its values by position and QTEST fetches them
    // by those names.
    void batchRefusalsInTheirOrder_data() {
        QTest::addColumn<QStringList>("wady");
        KolumnyOdmowy();
        // Each row also carries every later fault: the first in the order wins.
        const QStringList wszystkie{"powiat", "znak", "ilosc", "bez-nr", "bez-piw", "zly-nr", "data", "wyniki", "pcr"};
        // Gives the faults from position i to the end. od(3), for example, is bez-nr, bez-piw,
        // zly-nr, data, wyniki and pcr, and the expected refusal is 4, the one for bez-nr.
        // Reordering the list therefore changes what the rows prove.
        auto od = [&](int i) { return wszystkie.mid(i); };
        QTest::newRow("1 another district") << od(0) << 1 << "OSTRZEŻENIE"
            << OdmowaInnegoPowiatu("1401", "1401 ")
            << "ComAnulujFr";
        // The znak fault puts a separator into both lecznica and uwagi, and the refusal names
        // Uwaga. The row fixes which of two faulty fields is reported, and that no control gets
        // the focus.
        QTest::newRow("2 separator, the last field named") << od(1) << 2 << "OSTRZEŻENIE"
            << OdmowaSeparatora("Uwaga") << "";
        QTest::newRow("3 count") << od(2) << 3 << "" << OdmowaIlosciProbek << "TextIloscProbek";
        QTest::newRow("4 no number") << od(3) << 4 << "" << OdmowaBrakuNumeru << "TextNrPartii";
        QTest::newRow("5 no offices") << od(4) << 5 << "" << OdmowaBrakuPowiatow << "";
        // Starts from od(5), not od(4): bez-piw empties PIW, and refusal 5 would then come before
        // this one. The unknown code 1499 must also be the active district, or refusal 1 would
        // win.
        QTest::newRow("6 district not in the dictionary") << (QStringList{"obcy"} + od(5)) << 6 << ""
            << OdmowaNieznanegoPowiatu("1499")
            << "TextPowiat";
        QTest::newRow("7 number not numeric") << od(5) << 7 << "" << OdmowaNumeru << "TextNrPartii";
        QTest::newRow("9 sampling date") << od(6) << 9 << "" << OdmowaDatyPobrania << "ComDataPobr";
        QTest::newRow("10 results without their date") << od(7) << 10 << "INFORMACJA"
            << OdmowaWynikowBezDaty
            << "ComDataWyniki";
        QTest::newRow("11 PCR count") << od(8) << 11 << ""
            << OdmowaLiczbyPcr << "TextLiczbaAnalizPCR";
        // Stands outside the common list because za-duzy overwrites the number that bez-nr and
        // zly-nr set. Text and focus are the same as for refusal 7, so only the number 14 tells
        // the two cases apart: 40000 is numeric but too large, x is not numeric.
        QTest::newRow("14 number beyond the column") << Wady({"za-duzy"}) << 14 << ""
            << OdmowaNumeru << "TextNrPartii";
    }
    void batchRefusalsInTheirOrder() {
        QFETCH(QStringList, wady);
        Aiv s;
        DanePartiiAiv d = dobraPartia();
        if (wady.contains("powiat")) d.powiat = QStringLiteral("1401 ");  // compared exactly, untrimmed
        // The comma joins both assignments under the one condition; split into two statements
        // without braces, the second would spoil uwagi in every row.
        if (wady.contains("znak")) d.lecznica = QStringLiteral("a|b"), d.uwagi = QStringLiteral("x|y");
        if (wady.contains("ilosc")) d.iloscProbek = QStringLiteral("12a");
        if (wady.contains("bez-nr")) d.nr.clear();
        // Empties the office table of this row's fixture only. The function runs anew for each row
        // and builds a new Aiv, so the rows after 5 find their offices again.
        if (wady.contains("bez-piw")) g().BazaStale.exec(QStringLiteral("DELETE FROM PIW"));
        // A row that carries both number faults must keep the number empty. Without the second
        // condition x would replace it, and row 4 would no longer test a missing number.
        if (wady.contains("zly-nr") && !wady.contains("bez-nr")) d.nr = QStringLiteral("x");
        if (wady.contains("obcy")) d.powiat = QStringLiteral("1499");
        if (wady.contains("data")) d.dataPobr = QStringLiteral("32.13.2024");
        if (wady.contains("wyniki")) d.wyniki = true;
        if (wady.contains("pcr")) d.zlecenie.liczbaPCR = QStringLiteral("abc");
        if (wady.contains("za-duzy")) d.nr = QStringLiteral("40000");
        // an office the dictionary lacks: the active district is that one too
        const auto o = SprawdzPartieAiv(d, wady.contains("obcy") ? d.powiat : QStringLiteral("1401"), g().BazaStale);
        // Ends the test here when nothing was refused, before the optional is dereferenced below.
        QVERIFY(o.has_value());
        QTEST(o->numer, "numer");
        QTEST(o->okno.title, "tytul");
        QTEST(o->okno.text, "tekst");
        QTEST(o->pole, "fokus");
    }

    // Near misses of the refusals: an empty count passes where 12a is refused, and a results date
    // without the flag passes where the flag without its date is refused.
    void aGoodBatchPasses_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("empty count") << "ilosc" << "";
        QTest::newRow("threatened area without its zone") << "obszar" << "Tak";
        // Informacje may hold a separator when the batch is saved. The order file is stricter:
        // LiniePlikuPartiiAiv refuses such a value, as aSeparatorInAValueRefusesTheFileNamingIt
        // shows.
        QTest::newRow("separator outside the six fields") << "informacje" << "koperta|12";
        QTest::newRow("results date without the flag") << "wyniki" << "20.03.2024";
        QTest::newRow("PCR count") << "pcr" << "12";
    }
    void aGoodBatchPasses() {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        Aiv s;
        DanePartiiAiv d = dobraPartia();
        if (pole == "ilosc") d.iloscProbek = wartosc;
        if (pole == "obszar") d.zlecenie.obszarTN = wartosc;
        if (pole == "informacje") d.zlecenie.informacje = wartosc;
        if (pole == "wyniki") d.dataWyniki = wartosc;
        if (pole == "pcr") d.zlecenie.liczbaPCR = wartosc;
        QVERIFY(!SprawdzPartieAiv(d, QStringLiteral("1401"), g().BazaStale));
    }

    void aNumberTakenMeanwhileMovesOnAndAnEditKeepsNumberAndDistrict() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        DanePartiiAiv d = dobraPartia();
        d.iloscProbek = QString();
        d.nrProbkiPIW = QStringLiteral("PIW/1-4");
        d.zlecenie.liczbaPCR = QString();
        d.dataWyniki = QStringLiteral("20.03.2024");
        // No id means a new batch, and an id, as in the edit further down, means that row is
        // changed. The result carries the number really stored, which can differ from d.nr.
        const auto pierwsza = ZapiszPartieAiv(b, d, std::nullopt);
        QCOMPARE(pierwsza.nr, 1);
        // another workstation took 1 after this frame had proposed it
        const auto druga = ZapiszPartieAiv(b, d, std::nullopt);
        QCOMPARE(druga.nr, 2);
        const auto r = b.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
        QVERIFY(r);
        QCOMPARE(r->text("NrProbkiPIW"), QString("PIW/1-4"));
        QCOMPARE(r->text("IlProbek"), QString());
        // An empty PCR count has to arrive as NULL and not as 0, and the unset results flag
        // likewise as NULL. The results date is stored even though the flag is not set.
        QVERIFY(r->value("LiczbaAnalizPCR").isNull());
        QVERIFY(r->value("Wyniki").isNull());
        QCOMPARE(r->value("DataWyniki").toDate(), QDate(2024, 3, 20));
        // an edit writes neither the number nor the district
        d.nr = QStringLiteral("9");
        d.powiat = QStringLiteral("1499");
        d.uwagi = QStringLiteral("po poprawie");
        const auto edycja = ZapiszPartieAiv(b, d, pierwsza.id);
        // The frame asked for 9, but the result reports the stored number 1. The read that follows
        // finds the row by that number.
        QCOMPARE(edycja.nr, 1);
        const auto e = b.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
        QCOMPARE(e->text("Powiat"), QString("1401"));
        QCOMPARE(e->text("Uwagi"), QString("po poprawie"));
        // Still the two batches saved above, so the edit changed its row and did not add a third.
        QCOMPARE(b.scalar(QStringLiteral("SELECT COUNT(*) FROM Partia")).toInt(), 2);
    }

    void aNumberBeyondTheColumnWritesNothing() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        // Occupies the highest number the column takes. The new batch asks for 32767 too, the next
        // free number would be 32768, and the save must throw without leaving a row.
        b.insert(QStringLiteral("Partia"), {{"Partia", 32767}, {"POWIAT", "1401"}});
        DanePartiiAiv d = dobraPartia();
        d.nr = QStringLiteral("32767");
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszPartieAiv(b, d, std::nullopt));
        QCOMPARE(b.scalar(QStringLiteral("SELECT COUNT(*) FROM Partia")).toInt(), 1);
    }

    void materialListsFollowTheMaterial_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("lista");
        // The fallback list for a material that has no list of its own. It is not filtered: for
        // wymaz z kloaki it still contains that same material.
        const QStringList baza = Wady({"wymaz z jamy dziobowej lub tchawicy", "wymaz z kloaki", "narządy", "kość", "odchody",
                                    "cały organizm"});
        QTest::newRow("organs") << "narządy" << Wady({"mózg", "wątroba", "śledziona", "płuca", "tchawica", "nerka", "serce"});
        QTest::newRow("bone") << "kość" << Wady({"szpik kostny"});
        QTest::newRow("another material") << "wymaz z kloaki" << baza;
        QTest::newRow("empty") << "" << baza;
        QTest::newRow("compared exactly") << "Narządy" << baza;
    }
    void materialListsFollowTheMaterial() {
        QFETCH(QString, material);
        QTEST(MaterialyObok(material), "lista");
    }

    void valueLists() {
        // The trailing space in "wolny " belongs to the value. The comparison is exact, so
        // trimming it on one side alone fails the test.
        QCOMPARE(StrefyProgramuAiv(), Wady({"", "wolny ", "objęty zakazami lub ograniczeniami"}));
        QCOMPARE(OznaczeniaAiv(), Wady({"AIV"}));
        QCOMPARE(PobranoOdAiv().size(), 8);
        QCOMPARE(RodzajeBadaniaAiv().value(3), QString("urzędowe rutynowe"));
    }

    // ------------------------------------------------------------ order file

    void orderFileEqualsTheCheckedInFile() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        // The values are picked to strain the writer: Polish letters, a long dash, and a line
        // break inside Uwagi. Such breaks also stand in a farm's owner and in the third sample's
        // remarks, and the line count at the end shows that none of them splits a line.
        QVariantMap p{{"Partia", 5}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "AIV"},
                      {"LECZNICA", "Vet-Med — Łódź, Polna 1"}, {"LEKARZ", "Jan Kos"}, {"KODKRAJ", "PL"},
                      {"DataPobr", QDate(2024, 3, 5)}, {"GodzDoLab", "08:30"}, {"MaterialPobrany1A", "narządy"},
                      {"MaterialPobrany1B", "wątroba"}, {"PobranoOd", "padłych/śniętych"}, {"Warunki", "schłodzone"},
                      {"Informacje", "koperta 12"}, {"RodzajBadania", "w związku z podejrzeniem"},
                      {"Laboratorium", "PIW PIB Puławy"}, {"NrProbkiPIW", "PIW/5/1-3"}, {"Uwagi", "pilne\r\nzimne"},
                      {"Wyniki", "T"}, {"LiczbaAnalizPCR", 3}};
        const qint64 idPartii = b.insert(QStringLiteral("Partia"), p);
        QVariantMap f1{{"PartiaG", 11}, {"Partia", 5}, {"NrGospod", "123456789-001"}, {"Wlasciciel", "Kowalska\r\nAnna"},
                       {"MiejscowoscPobr", "Żabki"}, {"NrPosesja", "7"}, {"Gmina", "Zgierz"}, {"Rodzaj", "brojlery"},
                       {"Status", "wolne"}, {"Ogolem", 12000}, {"Budynkow", 3}, {"BudynekNr", "2"}, {"WBudynku", 4000},
                       {"GPSszerokosc", "51.8"}, {"GPSdlugosc", "19.4"}, {"Uzytkowosc", "mięsna"},
                       {"DataZaladunku", QDate(2024, 3, 20)}, {"GodzZaladunku", "06:00"}, {"DoPobrania", 3},
                       {"Obecnosc", "Tak"}, {"CelBadania", "przed ubojem"}, {"Uwagi", "brama od południa"}};
        // A farm with few fields and no samples. Its line must still have all 31 separators, so
        // empty columns keep their places.
        QVariantMap f2{{"PartiaG", 12}, {"Partia", 5}, {"NrGospod", "987654321-002"}, {"MiejscowoscPobr", "Wola"}};
        b.insert(QStringLiteral("PartiaG"), f1);
        b.insert(QStringLiteral("PartiaG"), f2);
        // stored out of order: the file takes them by their number
        for (int nr : {3, 1, 2})
            b.insert(QStringLiteral("Badanie"),
                     {{"PartiaG", 11}, {"NrStado", nr}, {"NrProbki", nr}, {"KodKreskowy", QString("AIV00%1").arg(nr)},
                      {"NrIdentProbki", QString("ID-%1").arg(nr)}, {"Gatunek", "kura"}, {"Wiek", 0.5}, {"WiekTyp", "m-c"},
                      {"BadajPCR", "T"}, {"PCR", nr == 2 ? "dodatni" : "ujemny"}, {"Wywiad", nr == 1 ? "upadki" : ""},
                      {"Uwagi", nr == 3 ? "ab\r\ncd" : ""}});
        // The file is built from the row as stored, so it is read back instead of reusing the map.
        // The id column's name comes from b.id() and goes in by arg; its value is bound.
        const auto r = b.first(QStringLiteral("SELECT * FROM Partia WHERE %1 = ?").arg(b.id()), {idPartii});
        // The list holds the PartiaG numbers of the farms to write. The result is either the lines
        // or the refused separator, so the variant is checked before std::get, which throws on the
        // wrong alternative.
        const auto linie = LiniePlikuPartiiAiv(b, *r, {11, 12});
        QVERIFY(std::holds_alternative<wymiana::Linie>(linie));
        const QString cel = s.fx.local(R"(C:\Tavrel\Eksport\zamowienie)");
        QDir().mkpath(QFileInfo(cel).path());
        wymiana::ZapiszLinie(cel, std::get<wymiana::Linie>(linie));
        const QByteArray bajty = czytaj(cel);
        const QString oczekiwany = Dane(QStringLiteral("zamowienie_partii_aiv.txt"));
        // With this variable set the run writes its own bytes over the checked-in file, so the
        // comparison after it matches by construction. Only the checks on line ends, line count
        // and separators still judge the output, and the changed file has to be read by eye.
        if (qEnvironmentVariableIsSet("TAVREL_NOWE_WZORCE")) {
            QFile f(oczekiwany);
            f.open(QIODevice::WriteOnly);
            f.write(bajty);
        }
        QCOMPARE(bajty, czytaj(oczekiwany));
        // 33 separators in the header, 31 in a farm line, 17 in a sample line.
        QVERIFY(bajty.endsWith("|\r\n"));
        // Each line ends in CR LF, so splitting at CR leaves the LF at the start of the next
        // piece. One header, two farms and three samples give six pieces, and the last LF is the
        // seventh.
        const QList<QByteArray> wiersze = bajty.split('\r');
        QCOMPARE(wiersze.size(), 7);  // six lines and what follows the last CR
        for (const QByteArray& l : wiersze.mid(0, wiersze.size() - 1)) {
            const QByteArray t = l.startsWith('\n') ? l.mid(1) : l;
            const int separatory = t.count('|');
            QVERIFY2(t.startsWith("[PartiaAIV]|") ? separatory == 33 : t.startsWith("[PartiaG]|") ? separatory == 31
                                                                                                   : separatory == 17,
                     t.constData());
        }
    }

    // The checked-in file read into an empty batch and written again gives the same bytes.
    void theOrderFileReadsBackIntoAnEmptyBatch() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        const QByteArray bajty = czytaj(Dane(QStringLiteral("zamowienie_partii_aiv.txt")));
        QStringList linie = wymiana::CzytajLinie(Dane(QStringLiteral("zamowienie_partii_aiv.txt")));
        // the header as the header import takes it
        const QStringList naglowek = linie[0].split(u'|');
        // The file was written from batch 5 and is read into batch 1. Equal bytes at the end
        // therefore also show that the batch number does not enter the file.
        QVariantMap p{{"Partia", 1}, {"POWIAT", naglowek[1]}};
        const QList<PoleUkladu>& u = UkladNaglowkaAiv();
        // Skips layout entries without a column, and empty fields, which stay unset. Powiat is
        // skipped because the map already holds POWIAT: map keys are case-sensitive, so the column
        // would be named twice in the insert. Columns starting with Data are turned from text such
        // as 05.03.2024 into dates.
        for (int i = 0; i < u.size(); ++i)
            if (!u[i].kolumna.isEmpty() && u[i].kolumna.compare("Powiat", Qt::CaseInsensitive) != 0 && !naglowek[i + 1].isEmpty())
                p.insert(u[i].kolumna, u[i].kolumna.startsWith("Data") ? QVariant(QDate::fromString(naglowek[i + 1], "dd.MM.yyyy"))
                                                                         : QVariant(naglowek[i + 1]));
        const qint64 id = b.insert(QStringLiteral("Partia"), p);
        const auto wynik = WczytajPlikPartiiAiv(b, linie, 1);
        QVERIFY(wynik.naglowek);
        QCOMPARE(wynik.siedziby.size(), 2);
        QCOMPARE(b.scalar(QStringLiteral("SELECT COUNT(*) FROM Badanie")).toInt(), 3);
        // the status that came with the file is stored
        QCOMPARE(b.scalar(QStringLiteral("SELECT Status FROM PartiaG WHERE NrGospod = '123456789-001'")).toString(),
                 QString("wolne"));
        const auto r = b.first(QStringLiteral("SELECT * FROM Partia WHERE %1 = ?").arg(b.id()), {id});
        // The farm numbers come from the import's result, because the rows it created need not
        // have the numbers 11 and 12 of the first batch.
        const auto znowu = LiniePlikuPartiiAiv(b, *r, wynik.siedziby);
        QVERIFY(std::holds_alternative<wymiana::Linie>(znowu));
        const QString cel = s.fx.local(R"(C:\Tavrel\Eksport\znowu)");
        QDir().mkpath(QFileInfo(cel).path());
        wymiana::ZapiszLinie(cel, std::get<wymiana::Linie>(znowu));
        QCOMPARE(czytaj(cel), bajty);
    }

    void anErrorMidFileChangesNothing() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"POWIAT", "1401"}});
        QStringList linie = wymiana::CzytajLinie(Dane(QStringLiteral("zamowienie_partii_aiv.txt")));
        // the first farm's second sample: its number in the farm letters
        QStringList pola = linie[3].split(u'|');
        pola[1] = QStringLiteral("xy");
        linie[3] = pola.join(u'|');
        QVERIFY_THROWS_EXCEPTION(Blad, WczytajPlikPartiiAiv(b, linie, 1));
        QCOMPARE(b.scalar(QStringLiteral("SELECT COUNT(*) FROM PartiaG")).toInt(), 0);
        QCOMPARE(b.scalar(QStringLiteral("SELECT COUNT(*) FROM Badanie")).toInt(), 0);
    }

    void aSeparatorInAValueRefusesTheFileNamingIt() {
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        const qint64 id = b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"POWIAT", "1401"}, {"Informacje", "a|b"}});
        const auto r = b.first(QStringLiteral("SELECT * FROM Partia WHERE %1 = ?").arg(b.id()), {id});
        // No farms are passed, so the refusal can only come from the header's own values.
        const auto linie = LiniePlikuPartiiAiv(b, *r, {});
        QVERIFY(std::holds_alternative<wymiana::NiedozwolonySeparator>(linie));
        QCOMPARE(std::get<wymiana::NiedozwolonySeparator>(linie).wartosc, QString("a|b"));
    }

    void nameAndSubject() {
        // The name joins the district, the date as yyyyMMdd, the batch number after a hyphen and
        // the given ending unchanged. No database is needed, so the fixture is built only after
        // this check.
        QCOMPARE(NazwaPlikuPartiiAiv("1401", QDate(2024, 3, 15), "12", "__wersja24_03_01"),
                 QString("AIV_1401_20240315-12__wersja24_03_01"));
        Aiv s;
        const sql::Database& b = g().BazaProgramu;
        const qint64 id = b.insert(QStringLiteral("Partia"),
                                   {{"Partia", 1}, {"POWIAT", "1401"}, {"IlProbek", "6"}, {"DataPobr", QDate(2024, 3, 5)}});
        const auto r = b.first(QStringLiteral("SELECT * FROM Partia WHERE %1 = ?").arg(b.id()), {id});
        // The subject takes its values from the stored row and writes the date as dd.MM.yyyy,
        // unlike the file name: 5 March 2024 becomes 05.03.2024.
        QCOMPARE(TematPlikuPartiiAiv(*r), QString("AIV (grypa ptaków)-Powiat: 1401, data pobrania: 05.03.2024, ilość próbek: 6"));
    }
};

// The moc include has to follow the class: Q_OBJECT stands in a .cpp file here, and the generated
// code needs the complete class definition before it.
TAVREL_TEST(AivPartiaTest)
#include "test_aiv_partia.moc"
