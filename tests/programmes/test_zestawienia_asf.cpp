/*
 * Builds small month files with known batches, herd seats and samples, runs the ASF summaries over
 * them and compares the working tables, the boxes shown and, in a few cases, the printed pages.
 * Most cases go through `wykonaj`, which takes an option as the window does; the overall counts
 * mostly call their builder through `iloscStad`, and one status case calls its builder itself. The
 * expected figures rest on the order of reading: later months come first, so a herd met in May
 * keeps May's size when March names it again. Batches just outside the period, apostrophes,
 * changed letter case and other species are planted among the data to show what a report must
 * leave out or keep.
 */
#include "db/stado.h"
#include "platform/report/report.h"
#include "programmes/asf/strefy_asf.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/summaries/zestawienia_asf.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include "zestawienia_asf_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::asf;
using zestawienia::Zadanie;
using S = ZestawieniaAsf;

namespace {

// Calls the builder without the catalogue, so the tables have to be emptied here first: the tests
// expect exactly one row in GRIloscStad afterwards, or none after an error, and rows of an earlier
// run would spoil both.
void iloscStad(const Zadanie& z) {
    CzyscTabeleIloscStad();
    PrzedDrIloscStad(z);
}

// Runs an option of the catalogue as the window's print does (its checks, emptying,
// builder, settling) and gives back what it would print.
zestawienia::Wynik wykonaj(const QString& opcja, const Zadanie& z) {
    // The found option is dereferenced at once, so `opcja` must be a name the catalogue holds. The
    // result carries the reason of a refusal in `odmowa` and the report in `raport`, which stays
    // empty when the builder refuses.
    return zestawienia::Wykonaj(*zestawienia::Znajdz(OpcjeZestawieniaAsf(), opcja), z);
}

}  // namespace

// The builders of the ASF farm summaries over month files the tests write.
class ZestawieniaAsfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both the current and the earlier wording of a zone must give the same number, since month
    // files may hold either. Anything else gives 0: the comparison is exact, so a capital first
    // letter or a blank in front is enough to lose the zone.
    void zonesByEitherNameWithLetterCase_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("strefa");
        QTest::newRow("I current") << S::Strefa1 << 1;
        QTest::newRow("I earlier") << QString::fromUtf8("I Obszar ochronny (żółty)") << 1;
        QTest::newRow("II earlier") << S::Strefa2Dawna << 2;
        QTest::newRow("III current") << S::Strefa3 << 3;
        QTest::newRow("free current") << S::Strefa4 << 4;
        QTest::newRow("free earlier") << S::Strefa4Dawna << 4;
        QTest::newRow("capital letter") << QString::fromUtf8("Obszar objęty ograniczeniami I (niebieski)") << 0;
        QTest::newRow("blank before") << " " + S::Strefa3 << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void zonesByEitherNameWithLetterCase() {
        QFETCH(QString, tekst);
        QFETCH(int, strefa);
        QCOMPARE(NrStrefy(tekst), strefa);
    }

    // The order is part of the check: the empty choice, the free area, then zones I, II and III.
    // Zone II is spelled out here because the constant used elsewhere in these tests holds its
    // earlier name, which is still read from files but not offered.
    void theBatchWindowListsTheTablesCurrentNames() {
        QCOMPARE(StrefyProgramu(), (QStringList{"", S::Strefa4, S::Strefa1, QString::fromUtf8("obszar objęty ograniczeniami II (różowy)"),
                                                S::Strefa3}));
    }

    // Runs from 1 March to 31 May over two month files. A batch is taken by its sampling date and
    // not by the file it lies in, so the one of 1 June in May's file must add nothing, although
    // its 1000 animals and positive results would show at once in the sums.
    void overallCountsPerZoneAndMethod() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 31), S::Strefa4);
        S::siedzibaAsf(maj, 10, 1, "PL1", {{"Ogolem", 55}});
        S::probkaAsf(maj, 10, 1, "ujemny", "T", "", "T");
        S::partiaAsf(maj, 2, QDate(2024, 6, 1), S::Strefa4);  // after the period, in May's file
        S::siedzibaAsf(maj, 20, 2, "PL9", {{"Ogolem", 1000}});
        S::probkaAsf(maj, 20, 1, "dodatni", "T", "dodatni", "T");
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 1), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Ogolem", 40}});
        S::probkaAsf(mar, 10, 1, "dodatni", "T", "ujemny", "T");
        // The result words are compared with their letter case here: "dodatni" goes to Kl1Dod,
        // "Dodatni" to Kl1Inne. Its PCR was not asked for, so the empty PCR result is no "other"
        // either and Kl5Inne stays 0.
        S::probkaAsf(mar, 10, 2, "Dodatni", "T", "", "");  // another word, asked for: "other"
        S::siedzibaAsf(mar, 11, 1, "PL2", {{"Ogolem", 7}});    // no samples
        S::siedzibaAsf(mar, 12, 1, "PL1", {{"Ogolem", 40}});   // again in the batch, no samples
        S::partiaAsf(mar, 2, QDate(2024, 3, 20), S::Strefa2Dawna);
        S::siedzibaAsf(mar, 20, 2, "PL1", {{"Ogolem", 40}, {"MiejscowoscPobr", "wola"}});
        S::probkaAsf(mar, 20, 1, QString::fromUtf8("wątpliwy"), "T", "dodatni", "T");
        S::partiaAsf(mar, 3, QDate(2024, 3, 21), "", {{"Powiat", 1402}});
        S::siedzibaAsf(mar, 30, 3, "PL3", {{"Ogolem", 3}});
        S::probkaAsf(mar, 30, 1, "dodatni", "T", "dodatni", "T");
        // The blank before the name makes this a batch of no zone, so PL4 is counted in
        // IloscStad5All and IloscStad3All stays 0.
        S::partiaAsf(mar, 4, QDate(2024, 3, 22), " " + S::Strefa3);
        S::siedzibaAsf(mar, 40, 4, "PL4", {{"Ogolem", 1}});
        // Drops whatever boxes the preparation may have left, so that the four counted below are
        // the builder's own.
        s.fx.messages.clear();
        iloscStad(s.zadanieAsf(QDate(2024, 3, 1), QDate(2024, 5, 31)));
        // The "All" figures take a herd once per batch: 55 + 40 + 7 + 40 + 3 + 1 = 146 over six
        // entries, the second PL1 of March's batch 1 left out. Without "All" a herd needs samples
        // and counts once in the period: PL1 with May's 55 and PL3 with 3 give 2 herds and 58
        // animals. PL1 still counts once in each of zones I, II and free. Five samples make
        // IloscZwierzat 5, but the zones' 2 + 1 + 1 make 4, since PL3's batch has no zone.
        const QMap<QString, qint64> oczekiwane{
            {"IloscStadAll", 6},   {"IloscOgolemAll", 146}, {"IloscStad1All", 2}, {"IloscStad2All", 1},
            {"IloscStad3All", 0},  {"IloscStad4All", 1},    {"IloscStad5All", 2}, {"IloscMiejscowosci", 2},
            {"IloscStad", 2},      {"IloscOgolem", 58},     {"IloscStad1", 1},    {"IloscStad2", 1},
            {"IloscStad3", 0},     {"IloscStad4", 1},       {"IloscZwierzat", 5}, {"IloscZwierzat1", 2},
            {"IloscZwierzat5", 2}, {"Kl1Dod", 1},           {"Kl1Inne", 1},       {"Kl5Ujem", 1},
            {"Kl5Inne", 0},        {"IloscZwierzat2", 1},   {"Kl2DodUjem", 1},    {"IloscZwierzat6", 1},
            {"Kl6Dod", 1},         {"IloscZwierzat4", 1},   {"Kl4Ujem", 1},       {"IloscZwierzat8", 1},
            {"Kl8Inne", 1},        {"IloscZwierzat3", 0},   {"Kl3Dod", 0},        {"IloscStad5", 0},
            {"IloscStad6All", 0},  {"IloscStad8All", 0}};
        QCOMPARE(S::ile("GRIloscStad"), 1);
        // Compared by name in a loop so that a failure tells which column is wrong and what it
        // held; a plain comparison of the values would show two numbers without the column.
        for (auto it = oczekiwane.cbegin(); it != oczekiwane.cend(); ++it)
            QVERIFY2(S::liczba("GRIloscStad", it.key()) == it.value(),
                     qPrintable(QString("%1 = %2").arg(it.key()).arg(S::liczba("GRIloscStad", it.key()))));
        const QStringList teksty = s.fx.messages.texts();
        // Three boxes name herd seats without samples (11, 12 and 40) and one names the batch
        // without a zone. Batch 4 has no valid zone either but raises no zone box: its single herd
        // seat has no samples and is reported for that instead.
        QCOMPARE(teksty.size(), 4);
        QVERIFY(teksty[0].startsWith(QString::fromUtf8("Uwaga!\rW partii nr 1, znajduje się siedziba stada PL2 (PartiaG: 11),\r")));
        QVERIFY(teksty[0].endsWith(QString::fromUtf8("Powiat: Ciechanów\rMiejscowość: wszystkie\rGatunek: Świnia")));
        QVERIFY(teksty[1].contains("PL1 (PartiaG: 12)"));
        QCOMPARE(teksty[2], QString::fromUtf8("Uwaga!\rW partii nr 3 brak prawidłowej strefy programu!"));
        QVERIFY(teksty[3].contains("PL4 (PartiaG: 40)"));
        // The herds counted once in the period stay in this table in the order they were met. PL2
        // and PL4 are missing because they brought no samples.
        QCOMPARE(S::kolumna("StadoTMP", "NrGospod"), (QStringList{"PL1", "PL3"}));
    }

    // Nothing to count is no error for this report: it still needs its one row to print from,
    // filled with noughts, and shows no box. The second case has a batch dated one day before the
    // period, 29 February against 1 March.
    void overallCountsWithoutBatchesWriteOneRowOfNoughts_data() {
        QTest::addColumn<bool>("plik");
        QTest::newRow("no month file") << false;
        QTest::newRow("no batch in the period") << true;
    }
    void overallCountsWithoutBatchesWriteOneRowOfNoughts() {
        QFETCH(bool, plik);
        S s;
        if (plik) {
            auto lut = s.asf(2024, 2);
            S::partiaAsf(lut, 1, QDate(2024, 2, 29), S::Strefa1);
            S::siedzibaAsf(lut, 10, 1, "PL1");
            S::probkaAsf(lut, 10, 1, "dodatni", "T", "", "");
        }
        iloscStad(s.zadanieAsf(QDate(2024, 3, 1), QDate(2024, 3, 31)));
        QCOMPARE(S::ile("GRIloscStad"), 1);
        QCOMPARE(S::liczba("GRIloscStad", "IloscStadAll"), 0);
        QCOMPARE(S::liczba("GRIloscStad", "IloscZwierzat"), 0);
        QVERIFY(s.fx.messages.texts().isEmpty());
    }

    // One sample must pass all the filters. The second sample of PL1 fails by species, PL2 by its
    // place, and PL3, though of the right place, because its batch is not marked as paid; the
    // counts are therefore 1, 1 and 1.
    void overallCountsFilteredWithAnApostropheAndSpecies() {
        S s;
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), S::Strefa1, {{"Platne", "T"}});
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"MiejscowoscPobr", "Stara Wieś'"}});
        S::probkaAsf(mar, 10, 1, "dodatni", "T", "", "");
        S::probkaAsf(mar, 10, 2, "dodatni", "T", "", "", {{"Gatunek", "Dzik"}});
        S::siedzibaAsf(mar, 11, 1, "PL2");
        S::probkaAsf(mar, 11, 1, "dodatni", "T", "", "");
        S::partiaAsf(mar, 2, QDate(2024, 3, 11), S::Strefa1);  // not paid
        S::siedzibaAsf(mar, 20, 2, "PL3", {{"MiejscowoscPobr", "Stara Wieś'"}});
        S::probkaAsf(mar, 20, 1, "dodatni", "T", "", "");
        auto z = s.zadanieAsf(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.f.powiat = "1401";
        f.f.kodAktywny = "1401";
        f.f.gatunek = QString::fromUtf8("Świnia");
        // The apostrophe at the end would close a quoted SQL text early if the place were put into
        // the condition as it stands, so a count of 1 also shows that the condition was built
        // correctly.
        f.f.miejscowosc = QString::fromUtf8("Stara Wieś'");
        f.platne = QString::fromUtf8("płatne");
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        iloscStad(z);
        QCOMPARE(S::liczba("GRIloscStad", "IloscStadAll"), 1);
        QCOMPARE(S::liczba("GRIloscStad", "IloscZwierzat"), 1);
        QCOMPARE(S::liczba("GRIloscStad", "Kl1Dod"), 1);
        // The same call that builds the conditions also builds their description for the printout,
        // here with the apostrophe as typed, in the order district, species, place, payment.
        QCOMPARE(z.warunki.opis, QString::fromUtf8(", POWIAT: 1401, GATUNEK: Świnia, MIEJSCOWOŚĆ: Stara Wieś', BADANIA: płatne"));
    }

    // March is complete and is read before February, yet nothing may come out of it: a file of
    // another structure stops the report with one box and leaves GRIloscStad without a row. That
    // differs from an empty period, which gives a row of noughts.
    void aMonthFileLackingAColumnStopsWithTheUpdateAdvice() {
        S s;
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1");
        auto lut = s.asf(2024, 2);
        S::partiaAsf(lut, 1, QDate(2024, 2, 10), S::Strefa1);
        lut.dropColumn("PARTIAG", "Status");  // a file of an older layout
        auto z = s.zadanieAsf(Sty, Gru);
        zestawienia::FiltrySwin f;
        // The filter on the status is what brings the dropped column into the query.
        f.status = "stado zawieszone";
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        s.fx.messages.clear();
        iloscStad(z);
        QCOMPARE(s.fx.messages.texts(), QStringList{zestawienia::RoznaStruktura});
        QCOMPARE(S::ile("GRIloscStad"), 0);
    }

    // The builders shared with the Aujeszky summaries, over the ASF month files.

    void statusWithResultDate_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("naglowki");
        // The heading depends on the district: elsewhere it is the code with the town, in 1204 the
        // place of sampling with the house number where there is one. The four texts follow the
        // herd seats as they are read, April's two and then March's two.
        QTest::newRow("1401") << "1401" << QStringList{"1401-Ciechanów", "1401-Ciechanów", "1401-Ciechanów", "1401-Ciechanów"};
        QTest::newRow("1204") << "1204" << QStringList{"Wola 5", "Wola, 5a", "Wola", "Wola"};
    }
    void statusWithResultDate() {
        QFETCH(QString, kod);
        QFETCH(QStringList, naglowki);
        S s;
        s.kodPiw = kod;
        // The dictionary is given a town for 1204 on purpose; the expected headings of that
        // district show that the place is printed all the same.
        s.dodaj("PIW", {{"IDPIW", "1204"}, {"Miasto", "Ciechanów"}});
        auto kwi = s.asf(2024, 4);
        auto rejestr = s.rejestr("Stado");
        rejestr.insert("SWINIE", {{"NR_STADA", "PL1"}, {"GMINA", QString::fromUtf8("Opinogóra")}});
        auto monitoring = s.rejestr("StadoM");
        // PL'3 stands in the monitoring register alone, so its commune proves that this register
        // is asked when the herd register does not know the number. The apostrophe also tests the
        // search by herd number.
        monitoring.insert("SWINIE", {{"NR_STADA", "PL'3"}, {"GMINA", "Glinojeck"}});
        S::partiaAsf(kwi, 1, QDate(2024, 4, 2), S::Strefa1, {{"Powiat", kod.toInt()}, {"DataWyniki", QDate(2024, 4, 20)}});
        S::siedzibaAsf(kwi, 10, 1, "PL1", {{"NrPosesja", " 5 "}, {"Status", "stado zawieszone"}, {"Gmina", "Sochocin"}});
        S::siedzibaAsf(kwi, 11, 1, "PL2", {{"NrPosesja", "5a"}});
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 2), "", {{"Powiat", kod.toInt()}});  // no results yet
        S::siedzibaAsf(mar, 10, 1, "PL'3");
        S::siedzibaAsf(mar, 11, 1, "PL1");
        auto z = s.zadanieAsf(Sty, Gru);
        z.kodPiw = kod;
        z.swinie.f.powiat = kod;
        // The builder is called here without `wykonaj`, so its table has to be emptied by hand;
        // otherwise rows left in SerWynik would shift the expected columns.
        zestawienia::CzyscTabeleRaportu();
        s.fx.messages.clear();
        PrzedDrStatusDataWyniku(z);
        QVERIFY(s.fx.messages.texts().isEmpty());
        QCOMPARE(S::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"PL1", "PL2", "PL'3", "PL1"}));
        QCOMPARE(S::kolumna("SerWynik", "NazPIW"), naglowki);
        // The commune from the registers, never the herd seat's own.
        QCOMPARE(S::kolumna("SerWynik", "MIEJSCOWOSCPOBR"), (QStringList{QString::fromUtf8("Opinogóra"), "", "Glinojeck",
                                                                          QString::fromUtf8("Opinogóra")}));
        // The last two rows belong to March's batch, which has no results date, and their status
        // is empty.
        QCOMPARE(S::kolumna("SerWynik", "Status"), (QStringList{"stado zawieszone", "", "", ""}));
        const auto w = S::wiersze("SerWynik");
        // The printed date is the sampling date, 2 April, and not the results date of 20 April.
        // The results date decides whether it is printed: March's batch was sampled on 2 March,
        // but without results its date stays null.
        QCOMPARE(w[0].value("DataPobr").toDate(), QDate(2024, 4, 2));
        QVERIFY(w[2].value("DataPobr").isNull());
    }

    // This report cannot do without the year's herd register, since it takes the commune from
    // there. Its absence is therefore a refusal by the builder, with a box and no report, while
    // the commune reports further down still print what they have.
    void statusWithoutTheYearsRegisterPrintsNothing() {
        S s;
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 2), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1");
        s.fx.messages.clear();
        const auto w = wykonaj("OptStatusDataWyniku", s.zadanieAsf(Sty, Gru));
        QCOMPARE(w.odmowa, zestawienia::PowodOdmowy::Budowa);
        QVERIFY(!w.raport);
        QCOMPARE(s.fx.messages.titles(), QStringList{zestawienia::PowiadomProgramiste});
        QCOMPARE(S::ile("SerWynik"), 0);
    }

    // Three herds and 62 animals: PL1 with May's 55, PL2 with 7 and PL'3, which is given no size
    // here. PL1's 40 from March must not be added, and PL6 has another status.
    void suspendedHerdsCountUnderAnEmptyReason() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 2), S::Strefa1);
        S::siedzibaAsf(maj, 10, 1, "PL1", {{"Status", "stado zawieszone"}, {"Ogolem", 55}});
        // The database selects the status ignoring letter case.
        S::siedzibaAsf(maj, 11, 1, "PL2", {{"Status", "Stado zawieszone"}, {"Ogolem", 7}});
        S::siedzibaAsf(maj, 12, 1, "PL6", {{"Status", "stado seronegatywne"}, {"Ogolem", 9}});
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 2), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Status", "stado zawieszone"}, {"Ogolem", 40}});
        S::siedzibaAsf(mar, 11, 1, "PL'3", {{"Status", "stado zawieszone"}});
        s.fx.messages.clear();
        const auto w = wykonaj("OptZawieszone", s.zadanieAsf(Sty, Gru));
        QVERIFY(w.raport);
        QCOMPARE(w.raport->templateName, "AujIloscStatus");
        QVERIFY(s.fx.messages.texts().isEmpty());
        // The report keeps its figures in the table shared with the age groups, in a single row
        // whose heading column is left empty.
        QCOMPARE(S::kolumna("ZbadanoWiek", "Gatunek"), QStringList{""});
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial1"), QStringList{"3"});
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial2"), QStringList{"62"});
    }

    // Counts samples, not herds, by herd type, size range and zone. Of the eleven pig samples
    // eight are counted: the batch without a zone, PL6 with its type in a capital letter and PL7
    // with a size of 0 drop one each.
    void samplesByHerdTypeSizeAndZone() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 2), S::Strefa4Dawna);
        S::siedzibaAsf(maj, 10, 1, "PL1", {{"Rodzaj", "tuczarnia"}, {"Ogolem", 26}});
        S::probkaAsf(maj, 10, 1, "", "", "", "");
        S::partiaAsf(maj, 2, QDate(2024, 5, 3), "");  // no zone: counts nowhere, the walk goes on
        S::siedzibaAsf(maj, 20, 2, "PL2", {{"Rodzaj", "tuczarnia"}, {"Ogolem", 26}});
        S::probkaAsf(maj, 20, 1, "", "", "", "");
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 2), S::Strefa2Dawna);
        // The sizes lie at the edges of the ranges: 25 is still T11 and 26 already T26, 1000
        // belongs to Z501 and 1001 to Z1001. PL8 has a valid size but no samples, so T11 in zone
        // II stays at PL1's two.
        const QList<std::tuple<QString, QString, int, int>> stada{
            {"PL1", "tuczarnia", 25, 2},   {"PL3", QString::fromUtf8("o pełnym cyklu produkcji"), 10, 1},
            {"PL4", "zarodowe", 1001, 3},  {"PL5", "zarodowe", 1000, 1},
            {"PL6", "Tuczarnia", 100, 1},  {"PL7", "tuczarnia", 0, 1},
            {"PL8", "tuczarnia", 11, 0}};
        int id = 10;
        for (const auto& [nr, rodzaj, ogolem, probek] : stada) {
            S::siedzibaAsf(mar, id, 1, nr, {{"Rodzaj", rodzaj}, {"Ogolem", ogolem}});
            for (int i = 1; i <= probek; ++i) S::probkaAsf(mar, id, i, "", "", "", "");
            ++id;
        }
        // Filtered out by species; without the filter T11 in zone II would be 3.
        S::probkaAsf(mar, 10, 9, "", "", "", "", {{"Gatunek", "Dzik"}});  // another species
        auto z = s.zadanieAsf(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.f.gatunek = QString::fromUtf8("Świnia");
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        s.fx.messages.clear();
        const auto w = wykonaj("OptPopulacjaPTZ", z);
        QVERIFY(w.raport);
        QCOMPARE(S::ile("ZbadanoWiek"), 21);
        // The column names are digits, so they need double quotes: a bare 1 in SQL is the number
        // one and not the column. A name cannot be bound as a parameter and is put into the text,
        // while the range is bound.
        const auto licz = [](const QString& przedzial, const QString& kolumna) {
            return g().BazaRobot.scalar(QString("SELECT \"%1\" FROM ZbadanoWiek WHERE Przedzial = ?").arg(kolumna), {przedzial}).toInt();
        };
        QCOMPARE(licz("T26", "M"), 1);
        QCOMPARE(licz("T26", "2"), 0);
        QCOMPARE(licz("T11", "2"), 2);
        QCOMPARE(licz("P1", "2"), 1);
        QCOMPARE(licz("Z1001", "2"), 3);
        QCOMPARE(licz("Z501", "2"), 1);
        // The sum over the four zone columns catches a sample counted in a range or zone that none
        // of the checks above looks at.
        QCOMPARE(g().BazaRobot.scalar("SELECT sum(\"1\") + sum(\"2\") + sum(\"3\") + sum(\"M\") FROM ZbadanoWiek").toInt(), 8);
        QCOMPARE(s.fx.messages.texts(),
                 (QStringList{QString::fromUtf8("W partii nr 1 znajdują się siedziby stad z nieprawidłowym rodzajem stada!"),
                              QString::fromUtf8("Brak przedziału! Poinformuj programistę!"),
                              QString::fromUtf8("Brak przedziału! Poinformuj programistę!")}));
        // The table of herds already met has to be left empty, or the next report would take its
        // herds as counted.
        QCOMPARE(S::ile("StadoTMP"), 0);
    }

    // The commune comes from the herd seat and, where that is empty, from the registers. One
    // report lists herd seats, the other adds them up by commune.
    void communeReportsCompletedFromTheRegisters() {
        S s;
        auto mar = s.asf(2024, 3);
        auto rejestr = s.rejestr("Stado");
        rejestr.insert("SWINIE", {{"NR_STADA", "PL2"}, {"GMINA", QString::fromUtf8("Opinogóra")}});
        rejestr.insert("SWINIE", {{"NR_STADA", "PL4"}});
        auto monitoring = s.rejestr("StadoM");
        // PL4 stands in both registers, in the first without a commune. Being found there ends the
        // search, so "Inna" from the monitoring register must not appear and the commune stays
        // empty.
        monitoring.insert("SWINIE", {{"NR_STADA", "PL4"}, {"GMINA", "Inna"}});
        S::partiaAsf(mar, 1, QDate(2024, 3, 2), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Gmina", "Sochocin"}, {"Rodzaj", "tuczarnia"}, {"Ogolem", 30}, {"Loch", 2}});
        S::siedzibaAsf(mar, 11, 1, "PL2", {{"Rodzaj", "zarodowe"}, {"Ogolem", 12}});
        S::siedzibaAsf(mar, 12, 1, "PL4", {{"Rodzaj", "Tuczarnia"}});
        // The same commune in capitals: the list keeps the spelling of the herd seat, while the
        // report by herd type joins both into "Sochocin".
        S::siedzibaAsf(mar, 13, 1, "PL1", {{"Gmina", "SOCHOCIN"}, {"Rodzaj", "tuczarnia"}});
        const auto z = s.zadanieAsf(Sty, Gru);
        QVERIFY(wykonaj("OptGminaMiejscowosc", z).raport);
        QCOMPARE(S::kolumna("SerWynik", "GMINA"), (QStringList{"Sochocin", QString::fromUtf8("Opinogóra"), "", "SOCHOCIN"}));
        QCOMPARE(S::kolumna("SerWynik", "Loch"), (QStringList{"2", "", "", ""}));
        s.fx.messages.clear();
        QVERIFY(wykonaj("OptGminaRodzajStada", z).raport);
        QCOMPARE(S::kolumna("SerWynik", "GMINA"), (QStringList{"Sochocin", QString::fromUtf8("Opinogóra"), ""}));
        // Herd seats are counted here, not different herds: PL1 stands twice in the batch and
        // gives 2. The animals stay at 30, as the second seat is given no size.
        QCOMPARE(S::kolumna("SerWynik", "TuczarnieStad"), (QStringList{"2", "0", "0"}));
        QCOMPARE(S::kolumna("SerWynik", "TuczarnieZwierzat"), (QStringList{"30", "0", "0"}));
        QCOMPARE(S::kolumna("SerWynik", "ZarodoweZwierzat"), (QStringList{"0", "12", "0"}));
        QCOMPARE(S::kolumna("SerWynik", "NazPIW"), (QStringList(3, QString::fromUtf8("1401-Ciechanów"))));
        // "Tuczarnia" with a capital is no known herd type. The commune still gets its row, with
        // noughts, and the box names the batch and the herd seat.
        QCOMPARE(s.fx.messages.texts(), QStringList{"Znaleziono inny rodzaj stada w partii: 1, siedziba stada: PL4"});
    }

    // An error ends a commune report's builder with its box, and what was gathered prints:
    // the months after the one lacking a column (read from December down); without the
    // herd register, an empty report.
    void communeReportsPrintWhatWasGathered() {
        // An empty register is enough for the first report: PL1 has its own commune, and the file
        // has to exist for the report to go on to the months.
        S s;
        s.rejestr("Stado");
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 2), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Gmina", "Sochocin"}, {"Rodzaj", "tuczarnia"}});
        auto lut = s.asf(2024, 2);
        S::partiaAsf(lut, 1, QDate(2024, 2, 2), S::Strefa1);
        S::siedzibaAsf(lut, 10, 1, "PL8", {{"Rodzaj", "tuczarnia"}});
        // March is read before February, so PL1 is already in the table when the missing column
        // ends the reading; PL8 never gets there.
        lut.dropColumn("PARTIAG", "Gmina");
        const auto z = s.zadanieAsf(Sty, Gru);
        s.fx.messages.clear();
        auto w = wykonaj("OptGminaMiejscowosc", z);
        QVERIFY(w.raport);
        QCOMPARE(s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QVERIFY(s.fx.messages.texts().first().contains(QString::fromUtf8("Raport jest niepełny!")));
        QCOMPARE(S::kolumna("SerWynik", "NRGOSPOD"), QStringList{"PL1"});
        // With the register gone the second report ends before any month is read: even March,
        // whose commune needs no register, gives no row, but the empty report is still handed over
        // to print.
        sql::Database::remove(s.fx.local(db::SciezkaRoku("Stado", "1401", 2024)));
        s.fx.messages.clear();
        w = wykonaj("OptGminaRodzajStada", z);
        QVERIFY(w.raport);
        QVERIFY(s.fx.messages.texts().first().startsWith(QString::fromUtf8("Błąd! Raport jest niepełny!")));
        QCOMPARE(S::ile("SerWynik"), 0);
    }

    // Each herd counts once, in the month it is met first. Breeding types are ranged by sows and
    // boars together, fattening herds by fatteners: PL1's 6 + 5 = 11 falls into 11-25, and PL4's
    // 30 sows into 26-100 whatever its 500 fatteners or total of 9000.
    void herdsPerSizeRangeByBreedingStockOrFatteners() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 2), S::Strefa1);
        S::siedzibaAsf(maj, 10, 1, "PL1", {{"Rodzaj", QString::fromUtf8("o pełnym cyklu produkcji")}, {"Loch", 6}, {"Knurow", 5}});
        S::siedzibaAsf(maj, 11, 1, "PL2", {{"Rodzaj", "tuczarnia"}, {"Tucznikow", 1000}});
        S::siedzibaAsf(maj, 12, 1, "PL3", {{"Rodzaj", "tuczarnia"}, {"Tucznikow", 1001}});
        S::siedzibaAsf(maj, 13, 1, "PL4", {{"Rodzaj", "zarodowe"}, {"Loch", 30}, {"Tucznikow", 500}, {"Ogolem", 9000}});
        S::siedzibaAsf(maj, 14, 1, "PL5", {{"Rodzaj", "tuczarnia"}});  // no fatteners: no range, still met
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 2), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Rodzaj", "tuczarnia"}, {"Tucznikow", 5}});  // met in May already
        // PL5 was met in May without fatteners and got the box for no range. March's 5 fatteners
        // come too late to count, so the range 1-10 stays at 0.
        S::siedzibaAsf(mar, 11, 1, "PL5", {{"Rodzaj", "tuczarnia"}, {"Tucznikow", 5}});
        s.fx.messages.clear();
        const auto w = wykonaj("OptLiczbaStad", s.zadanieAsf(Sty, Gru));
        QVERIFY(w.raport);
        QCOMPARE(S::kolumna("ZbadanoWiek", "Gatunek"),
                 (QStringList{"1-10", "11-25", "26-100", "101-500", "501-1000", QString::fromUtf8("Powyżej 1000")}));
        // Przedzial2 holds the herds ranged by breeding stock and Przedzial3 those ranged by
        // fatteners; 1000 and 1001 show where the last two ranges part.
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial2"), (QStringList{"0", "1", "1", "0", "0", "0"}));
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial3"), (QStringList{"0", "0", "0", "0", "1", "1"}));
        QCOMPARE(s.fx.messages.texts(), QStringList{QString::fromUtf8("Brak przedziału! Poinformuj programistę!")});
        QCOMPARE(S::ile("StadoTMP"), 0);
    }

    void ageGroupsBySamplesOrAnimals_data() {
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<bool>("swinie");
        QTest::addColumn<QStringList>("gatunki");
        QTest::addColumn<QStringList>("klasa1");
        QTest::addColumn<QStringList>("klasa2");
        // Four pig samples fall into the first two classes, 3 and 1. Counted by animals, the two
        // with the same ear tag become one and the first class drops to 2. The wild boar is the 1
        // under "Inne" in both cases.
        QTest::newRow("samples") << "OptWiek" << true << QStringList{"Świnia", "Inne"} << QStringList{"3", "1"} << QStringList{"1", "0"};
        QTest::newRow("animals") << "OptWiekZw" << true << QStringList{"Świnia", "Inne"} << QStringList{"2", "1"} << QStringList{"1", "0"};
        // No pigs in the dictionary: "Inne" is seeded all the same and takes every species.
        QTest::newRow("no pigs in the dictionary") << "OptWiek" << false << QStringList{"Inne"} << QStringList{"4"} << QStringList{"1"};
    }
    void ageGroupsBySamplesOrAnimals() {
        QFETCH(QString, opcja);
        QFETCH(bool, swinie);
        QFETCH(QStringList, gatunki);
        QFETCH(QStringList, klasa1);
        QFETCH(QStringList, klasa2);
        S s;
        // The dictionary has the plural, while the samples and the report's row carry "Świnia".
        // Without this entry the pigs' row is not made and their samples go to "Inne", 3 + 1 = 4.
        if (swinie) s.dodaj("GATUNEK", {{"NazGatunek", QString::fromUtf8("Świnie")}});
        const QString tag = "PL0012345678901";
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 10), S::Strefa1);
        S::siedzibaAsf(maj, 10, 1, "PL1");
        S::probkaAsf(maj, 10, 1, "", "", "", "", {{"NrKolczyka", tag}, {"Wiek", 3}, {"WiekTyp", "tyg"}});
        S::probkaAsf(maj, 10, 2, "", "", "", "", {{"NrKolczyka", "PL0000000000000"}, {"Wiek", 5}, {"WiekTyp", "m-c"}});
        S::probkaAsf(maj, 10, 3, "", "", "", "", {{"Wiek", 1}, {"WiekTyp", "lat"}});
        S::probkaAsf(maj, 10, 4, "", "", "", "", {{"Gatunek", "Dzik"}, {"Wiek", 2}, {"WiekTyp", "tyg"}});
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), S::Strefa2Dawna);
        S::siedzibaAsf(mar, 10, 1, "PL1");
        S::probkaAsf(mar, 10, 1, "", "", "", "", {{"NrKolczyka", tag}, {"Wiek", 1}, {"WiekTyp", "tyg"}});  // the same animal
        S::siedzibaAsf(mar, 11, 1, "PL2");
        // Too old for a class, but its herd still counts: the number of herds below is 2, PL1 and
        // PL2.
        S::probkaAsf(mar, 11, 1, "", "", "", "", {{"Wiek", 30}, {"WiekTyp", "m-c"}});  // in no class
        QVERIFY(wykonaj(opcja, s.zadanieAsf(Sty, Gru)).raport);
        QCOMPARE(S::kolumna("ZbadanoWiek", "Gatunek"), gatunki);
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial1"), klasa1);
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial2"), klasa2);
        QCOMPARE(S::liczba("GRIloscStad", "IloscStad"), 2);
    }

    void collectivePerZoneWithTheHerdsOfTheZoneBefore_data() {
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QStringList>("wartosci");  // IlDod, IlUjem, IlWat, IlInne of zone I; IlDod2, IlInne2
        QTest::newRow("ELISA") << "OptZbiorczy" << QStringList{"1", "1", "0", "1", "1", "0"};
        // The same samples by PCR: one doubtful in zone I, and in zone II three empty results that
        // were asked for, which make three "other". An empty result is "other" only where the test
        // was requested.
        QTest::newRow("PCR") << "OptZbiorczyPCR" << QStringList{"0", "0", "1", "0", "0", "3"};
    }
    // A row of the table is a district and its columns are repeated per zone, so one herd may
    // appear in several groups. The columns with "w" compare a zone's herds with those of another
    // zone: IlStad2w1 is zone II against zone I.
    void collectivePerZoneWithTheHerdsOfTheZoneBefore() {
        QFETCH(QString, opcja);
        QFETCH(QStringList, wartosci);
        S s;
        const QString tag = "PL0012345678901";
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 10), S::Strefa1);  // zone I, current name
        S::siedzibaAsf(maj, 10, 1, "PL1");
        S::probkaAsf(maj, 10, 1, "dodatni", "T", "", "", {{"NrKolczyka", tag}});
        S::probkaAsf(maj, 10, 2, "Dodatni", "T", QString::fromUtf8("wątpliwy"), "T");
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), QString::fromUtf8("I Obszar ochronny (żółty)"));  // zone I, earlier name
        S::siedzibaAsf(mar, 10, 1, "PL1");
        S::probkaAsf(mar, 10, 1, "ujemny", "T", "", "", {{"NrKolczyka", tag}});  // the same animal
        S::partiaAsf(mar, 2, QDate(2024, 3, 11), S::Strefa2Dawna, {{"Powiat", 1402}});
        S::siedzibaAsf(mar, 20, 2, "PL1");
        for (int i = 1; i <= 3; ++i) S::probkaAsf(mar, 20, i, i == 1 ? "dodatni" : "", "", "", "T");
        S::partiaAsf(mar, 3, QDate(2024, 3, 12), S::Strefa3);
        S::siedzibaAsf(mar, 30, 3, "PL3");
        S::probkaAsf(mar, 30, 1, "", "", "", "");
        // This report finds the free area whatever the letter case, unlike `NrStrefy`, which gives
        // 0 for a changed letter. The history and the list of positive results treat the same text
        // as no zone.
        S::partiaAsf(mar, 4, QDate(2024, 3, 13), "OBSZAR WOLNY OD ASF (BIAŁY)");  // letter case ignored
        S::siedzibaAsf(mar, 40, 4, "PL3");
        S::siedzibaAsf(mar, 41, 4, "PL1");
        S::probkaAsf(mar, 40, 1, "", "", "", "");
        S::probkaAsf(mar, 41, 1, "", "", "", "");
        S::partiaAsf(mar, 5, QDate(2024, 3, 14), "");  // no zone: counted nowhere
        S::siedzibaAsf(mar, 50, 5, "PL5");
        S::probkaAsf(mar, 50, 1, "dodatni", "T", "dodatni", "T");
        const auto w = wykonaj(opcja, s.zadanieAsf(Sty, Gru));
        QVERIFY(w.raport);
        QCOMPARE(S::kolumna("IloscStadZwBadan", "PIW"), (QStringList{"1401", "1402"}));
        QCOMPARE(S::kolumna("IloscStadZwBadan", "NazPIW"), (QStringList{QString::fromUtf8("Ciechanów"), "Gostynin"}));
        const auto licz = [](const char* pole) { return S::kolumna("IloscStadZwBadan", pole); };
        QCOMPARE(licz("IlProbek"), (QStringList{"3", "0"}));
        QCOMPARE(licz("IlStad"), (QStringList{"1", "0"}));
        QCOMPARE(licz("IlZwierzat"), (QStringList{"2", "0"}));
        QCOMPARE((QStringList{licz("IlDod")[0], licz("IlUjem")[0], licz("IlWat")[0], licz("IlInne")[0], licz("IlDod2")[1],
                              licz("IlInne2")[1]}),
                 wartosci);
        QCOMPARE(licz("IlProbek2"), (QStringList{"0", "3"}));
        // Every zone's group prints whole within the page, the free area's (the last) on a
        // page of its own under the district columns again, "Dod." to "Inne".
        g().KatalogRaporty = RaportyZrodla();
        QTemporaryDir pdfy;
        const QString pdf = pdfy.filePath("zbiorczy.pdf");
        report::Reports(g().KatalogRaporty).toPdf(*w.raport, g().BazaRobot, pdf);
        // The report is rendered a second time for its page layout, against which the words read
        // from the PDF are placed; no text means that the tool reading the PDF is absent.
        const auto strony = SlowaNaSzerokosciStrony(pdf, report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot)->pageLayout());
        if (!strony) QSKIP("pdftotext is not installed");
        QCOMPARE(strony->size(), 2);
        for (const char* t : {"Powiat", "Gostynin", "(biały)", "Dod.", "Wątpl.", "Ujem.", "Inne"})
            QVERIFY2(strony->last().contains(QString::fromUtf8(t)), qPrintable(strony->last().join(' ')));
        QCOMPARE(licz("IlZwierzat2"), (QStringList{"0", "3"}));
        QCOMPARE(licz("IlStad2w1"), (QStringList{"0", "3"}));  // every sample of a herd of zone I
        QCOMPARE(licz("IlStad3"), (QStringList{"1", "0"}));
        QCOMPARE(licz("IlProbek4"), (QStringList{"2", "0"}));
        QCOMPARE(licz("IlStad4"), (QStringList{"2", "0"}));
        QCOMPARE(licz("IlStad4w3"), (QStringList{"1", "0"}));  // PL3 met in zone III; PL1 only in I and II
    }

    // One line per herd with a column for the latest date in each zone and another listing all its
    // dates there. The period decides which herds get a line; the dates themselves reach back to
    // the year in `rokTekst`.
    void historyByZoneFromTheYearBefore() {
        S s;
        auto paz = s.asf(2024, 10);
        S::partiaAsf(paz, 1, QDate(2024, 10, 5), S::Strefa2Dawna, {{"LEKARZ", "Jan Nowak"}});
        S::siedzibaAsf(paz, 10, 1, "PL'1", {{"Wlasciciel", "Kowal"}});
        auto cze = s.asf(2024, 6);
        S::partiaAsf(cze, 1, QDate(2024, 6, 5), QString::fromUtf8("obszar objęty ograniczeniami II (różowy)"));
        S::siedzibaAsf(cze, 10, 1, "PL'1", {{"Wlasciciel", "Inny"}});
        // DataPobr22 shows what this second batch of the day must not do: the list has 05.10.2024
        // and 05.06.2024, with 5 June once.
        S::partiaAsf(cze, 2, QDate(2024, 6, 5), S::Strefa2Dawna);  // the same day again: once
        S::siedzibaAsf(cze, 20, 2, "PL'1");
        auto lut = s.asf(2024, 2);
        S::partiaAsf(lut, 1, QDate(2024, 2, 5), S::Strefa3);  // before the period
        S::siedzibaAsf(lut, 10, 1, "PL'1");
        // In capitals the name is no zone for this report, so DataPobr4 must show the date from
        // 2023 and not 6 February 2024, which is later and would win.
        S::partiaAsf(lut, 2, QDate(2024, 2, 6), "OBSZAR WOLNY OD ASF (BIAŁY)");  // no zone
        S::siedzibaAsf(lut, 20, 2, "PL'1");
        S::partiaAsf(lut, 3, QDate(2024, 2, 7), S::Strefa1);
        S::siedzibaAsf(lut, 30, 3, "PL9");  // only outside the period: no line
        auto stary = s.asf(2023, 11);
        S::partiaAsf(stary, 1, QDate(2023, 11, 5), S::Strefa4Dawna);
        S::siedzibaAsf(stary, 10, 1, "PL'1");
        auto z = s.zadanieAsf(QDate(2024, 3, 1), QDate(2024, 12, 31));
        z.rokTekst = "2023";
        QVERIFY(wykonaj("OptHistoriaSiedziba", z).raport);
        const auto w = S::wiersze("SerWynik");
        QCOMPARE(w.size(), 1);
        QCOMPARE(w[0].text("NrGospod"), "PL'1");
        // Owner and doctor come from the latest batch, October's; June names another owner, who
        // must not replace the first.
        QCOMPARE(w[0].text("Wlasciciel"), "Kowal");
        QCOMPARE(w[0].text("LEKARZ"), "Jan Nowak");
        QCOMPARE(w[0].value("DataPobr2").toDate(), QDate(2024, 10, 5));
        QCOMPARE(w[0].text("DataPobr22"), "05.10.2024\r05.06.2024");
        // 5 February lies before the period but after the start of 2023, so it is still part of
        // the history.
        QCOMPARE(w[0].value("DataPobr3").toDate(), QDate(2024, 2, 5));
        QCOMPARE(w[0].text("DataPobr33"), "05.02.2024");
        QCOMPARE(w[0].value("DataPobr4").toDate(), QDate(2023, 11, 5));
        QVERIFY(w[0].value("DataPobr1").isNull());
        // Over the years 2023 to 2024: every herd seat, with all its dates.
        zestawienia::CzyscTabeleRaportu();
        z.rokOdTekst = "2023";
        z.rokDoTekst = "2024";
        QVERIFY(wykonaj("OptHistoriaSiedzibaAll", z).raport);
        // With whole years instead of a period PL9, met in February alone, gets its line too.
        QCOMPARE(S::kolumna("SerWynik", "NrGospod"), (QStringList{"PL'1", "PL9"}));
        QCOMPARE(S::wiersze("SerWynik")[0].text("DataPobr33"), "05.02.2024");
    }

    // Either test may give the positive word, and it wins over a doubtful or negative one from the
    // other. The word is returned in small letters however it was stored, so the printout does not
    // mix "Dodatni" and "dodatni".
    void resultWordPositiveOutweighsDoubtful_data() {
        QTest::addColumn<QString>("elisa");
        QTest::addColumn<QString>("pcr");
        QTest::addColumn<QString>("slowo");
        QTest::newRow("doubtful, positive") << "wątpliwy" << "dodatni" << "dodatni";
        QTest::newRow("positive, doubtful") << "dodatni" << "wątpliwy" << "dodatni";
        QTest::newRow("both doubtful") << "wątpliwy" << "wątpliwy" << "wątpliwy";
        QTest::newRow("positive, negative") << "dodatni" << "ujemny" << "dodatni";
        QTest::newRow("stored with a capital") << "" << "Dodatni" << "dodatni";
    }
    void resultWordPositiveOutweighsDoubtful() {
        QFETCH(QString, elisa);
        QFETCH(QString, pcr);
        QFETCH(QString, slowo);
        QCOMPARE(SlowoWyniku(elisa, pcr), slowo);
    }

    // Three lines are expected: the first and third samples of PL1 and the doubtful one of PL2.
    // The second is negative in both tests, the fourth is a wild boar and batch 3 was sampled one
    // day after the period.
    void positiveAndDoubtfulWithTheZonesLabel() {
        S s;
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), S::Strefa3, {{"LEKARZ", "Jan Nowak"}});
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Uwagi", "brama"}});
        S::probkaAsf(mar, 10, 1, QString::fromUtf8("wątpliwy"), "T", "dodatni", "T", {{"NrKolczyka", "PL1234"}});
        S::probkaAsf(mar, 10, 2, "ujemny", "T", "ujemny", "T");
        S::probkaAsf(mar, 10, 3, "", "", "Dodatni", "T");
        S::probkaAsf(mar, 10, 4, "dodatni", "T", "", "", {{"Gatunek", "Dzik"}});  // another species
        // The line is listed all the same, but the label stays empty, because the name in capitals
        // is not recognised as a zone.
        S::partiaAsf(mar, 2, QDate(2024, 3, 11), "OBSZAR WOLNY OD ASF (BIAŁY)");
        S::siedzibaAsf(mar, 20, 2, "PL2");
        S::probkaAsf(mar, 20, 1, QString::fromUtf8("wątpliwy"), "T", "", "");
        S::partiaAsf(mar, 3, QDate(2024, 4, 1), S::Strefa1);  // outside the period, in March's file
        S::siedzibaAsf(mar, 30, 3, "PL3");
        S::probkaAsf(mar, 30, 1, "dodatni", "T", "", "");
        auto z = s.zadanieAsf(QDate(2024, 3, 1), QDate(2024, 3, 31));
        zestawienia::FiltrySwin f;
        f.f.gatunek = QString::fromUtf8("Świnia");
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        const auto w = wykonaj("OptSzczegolDodWat", z);
        QVERIFY(w.raport);
        QCOMPARE(S::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"PL1", "PL1", "PL2"}));
        QCOMPARE(S::kolumna("SerWynik", "Wynik"), (QStringList{"dodatni", "dodatni", QString::fromUtf8("wątpliwy")}));
        QCOMPARE(S::kolumna("SerWynik", "UwagiPartia"), (QStringList{QString::fromUtf8("Obszar objęty ograniczeniami III (czerwony)"),
                                                                     QString::fromUtf8("Obszar objęty ograniczeniami III (czerwony)"), ""}));
        QCOMPARE(S::kolumna("SerWynik", "NazPIW"), (QStringList(3, QString::fromUtf8("Ciechanów"))));
        QCOMPARE(S::kolumna("SerWynik", "UwagiPartiaG"), (QStringList{"brama", "brama", ""}));
        QCOMPARE(S::kolumna("SerWynik", "NrKolczyka"), (QStringList{"PL1234", "", ""}));
        // The heading counts different herds and not the printed lines: PL1 has two lines, PL2
        // one.
        QCOMPARE(S::naglowek(2), "Ilość stad: 2");
    }

    // Lists the batches still waiting for a result, later months first and by number within a
    // month. Batch 4 is left out because neither test was asked for, batch 3 because 2 June is
    // after the period.
    void missingResultsOneLinePerBatchWhateverTheFilters() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 7, QDate(2024, 5, 10), S::Strefa2Dawna, {{"IlProbek", "5"}, {"Uwagi", "pilne"}});
        S::siedzibaAsf(maj, 10, 7, "PL1", {{"Rodzaj", "tuczarnia"}});
        for (int i = 1; i <= 3; ++i) S::probkaAsf(maj, 10, i, "", "T", "", "");  // three waiting: one line
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), "", {{"Uwagi", "brak strefy"}});
        S::siedzibaAsf(mar, 10, 1, "PL2");
        S::probkaAsf(mar, 10, 1, "ujemny", "T", "", "T");  // PCR awaited
        S::partiaAsf(mar, 2, QDate(2024, 3, 11), S::Strefa1);
        S::siedzibaAsf(mar, 20, 2, "PL3");
        S::probkaAsf(mar, 20, 1, "ujemny", "T", "", "");  // ELISA only, its result in, PCR empty: listed
        S::probkaAsf(mar, 20, 2, "", "", "", "");          // no test asked for
        S::partiaAsf(mar, 4, QDate(2024, 3, 12), S::Strefa1);
        S::siedzibaAsf(mar, 40, 4, "PL5");
        S::probkaAsf(mar, 40, 1, "", "N", "", "N");  // neither test asked for: never
        S::partiaAsf(mar, 3, QDate(2024, 6, 2), S::Strefa1);  // outside the period
        S::siedzibaAsf(mar, 30, 3, "PL4");
        S::probkaAsf(mar, 30, 1, "", "T", "", "");
        auto z = s.zadanieAsf(Sty, QDate(2024, 5, 31));
        zestawienia::FiltrySwin f;
        // PL1's herd is a "tuczarnia" and would be dropped by this filter; batch 7 in the result
        // shows that the report does not use it.
        f.rodzaj = "zarodowe";  // no filter applies
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        QVERIFY(wykonaj("OptWynikBrak", z).raport);
        QCOMPARE(S::kolumna("SerWynik", "Partia"), (QStringList{"7", "1", "2"}));
        // The number of samples is the one written in the batch, 5, and not the three samples
        // stored.
        QCOMPARE(S::kolumna("SerWynik", "IlProbek"), (QStringList{"5", "", ""}));
        QCOMPARE(S::kolumna("SerWynik", "W1"), (QStringList{"05", "03", "03"}));
        // The column carries the zone's label; where the batch has no zone its own remark is
        // printed instead. So batch 7 shows the zone and not "pilne", and batch 1 shows "brak
        // strefy".
        QCOMPARE(S::kolumna("SerWynik", "UwagiBadanie"),
                 (QStringList{QString::fromUtf8("Obszar objęty ograniczeniami II (różowy)"), "brak strefy",
                              QString::fromUtf8("Obszar objęty ograniczeniami I (niebieski)")}));
    }

    // The report by sex counts samples, the one by status counts herds. The species filter matters
    // to the first alone: PL2 has just a wild boar's sample and PL3 none, yet both appear among
    // the statuses.
    void samplesBySexAndHerdsByStatus() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 10), S::Strefa1);
        S::siedzibaAsf(maj, 10, 1, "PL1", {{"Ogolem", 55}, {"Status", "stado zawieszone"}});
        S::probkaAsf(maj, 10, 1, "", "", "", "", {{"Plec", "samica"}});
        S::probkaAsf(maj, 10, 2, "", "", "", "", {{"Plec", "Samica"}});
        S::probkaAsf(maj, 10, 3, "", "", "", "");
        S::siedzibaAsf(maj, 11, 1, "PL2", {{"Ogolem", 7}, {"Status", "stado nowe"}});
        S::probkaAsf(maj, 11, 1, "", "", "", "", {{"Plec", "samiec"}, {"Gatunek", "Dzik"}});  // another species
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), S::Strefa1);
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Ogolem", 40}, {"Status", "stado zawieszone"}});
        S::probkaAsf(mar, 10, 1, "", "", "", "", {{"Plec", "samiec"}});
        S::siedzibaAsf(mar, 11, 1, "PL3");
        auto z = s.zadanieAsf(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.f.gatunek = QString::fromUtf8("Świnia");
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        QVERIFY(wykonaj("OptPlec", z).raport);
        // "samica" and "Samica" are one group of 2, a missing sex is a group of its own, and the
        // wild boar's "samiec" is left out, so that group has March's sample alone.
        QCOMPARE(S::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{"samica", "", "samiec"}));
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial1"), (QStringList{"2", "1", "1"}));
        QCOMPARE(S::liczba("GRIloscStad", "IloscStad"), 1);
        // PL1 is the one herd with pig samples and counts once, with May's 55 and not 55 + 40.
        QCOMPARE(S::liczba("GRIloscStad", "IloscZwierzat"), 55);
        QVERIFY(wykonaj("OptStatus", z).raport);
        const auto wiersze = S::wiersze("ZbadanoWiek");
        QCOMPARE(wiersze.size(), 12);  // the eleven statuses, then one met in the data
        // PL3 has no status and is counted under the unknown one; a status outside the fixed list,
        // such as "stado nowe", is added after it.
        QCOMPARE(wiersze[0].text("Gatunek"), "status nieznany");
        QCOMPARE(wiersze[0].text("Przedzial1"), "1");
        QCOMPARE(wiersze[3].text("Gatunek"), "stado zawieszone");
        QCOMPARE(wiersze[3].text("Przedzial1"), "1");
        QCOMPARE(wiersze[3].text("Przedzial2"), "55");
        QCOMPARE(wiersze[11].text("Gatunek"), "stado nowe");
        QCOMPARE(wiersze[11].text("Przedzial2"), "7");
    }

    void statusPerHerdSeatWithTheZonesLabel() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 10), S::Strefa2Dawna, {{"LEKARZ", "Jan Nowak"}});
        S::siedzibaAsf(maj, 10, 1, "PL1", {{"Status", "stado zawieszone"}});
        S::probkaAsf(maj, 10, 1, "", "", "", "");
        S::probkaAsf(maj, 10, 2, "", "", "", "");
        S::probkaAsf(maj, 10, 3, "", "", "", "", {{"Gatunek", "Dzik"}});
        // One capital letter inside the name is enough to lose the zone, so the second line has an
        // empty label though it means the same area to a reader.
        S::partiaAsf(maj, 2, QDate(2024, 5, 11), QString::fromUtf8("obszar objęty ograniczeniami II (Różowy)"));
        S::siedzibaAsf(maj, 20, 2, "PL1");
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), S::Strefa4Dawna);
        S::siedzibaAsf(mar, 10, 1, "PL2");
        auto z = s.zadanieAsf(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.f.gatunek = QString::fromUtf8("Świnia");
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        QVERIFY(wykonaj("OptStatusSiedziba", z).raport);
        QCOMPARE(S::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"PL1", "PL1", "PL2"}));
        // The column holds the number of the herd seat's samples passing the filter, 2 of 3 here;
        // a herd seat without samples is still listed, with the number left empty.
        QCOMPARE(S::kolumna("SerWynik", "NrProbki"), (QStringList{"2", "", ""}));
        // The label is the current name with a capital, also for batches stored under an earlier
        // name, as the first and last lines show.
        QCOMPARE(S::kolumna("SerWynik", "UwagiPartia"),
                 (QStringList{QString::fromUtf8("Obszar objęty ograniczeniami II (różowy)"), "", QString::fromUtf8("Obszar wolny od ASF (biały)")}));
        QCOMPARE(S::kolumna("SerWynik", "Status"), (QStringList{"stado zawieszone", "", ""}));
        QCOMPARE(S::kolumna("SerWynik", "LEKARZ"), (QStringList{"Jan Nowak", "", ""}));
    }

    // A herd number is repeated when it is met twice within the period, in one batch or in two.
    // PL1's second batch is of 1 December, a day after the period, so PL1 does not count as
    // repeated.
    void repeatedHerdSeatsWhateverTheFilters() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 10), S::Strefa1, {{"LEKARZ", "Jan Nowak"}});
        S::siedzibaAsf(maj, 10, 1, "PL2", {{"Uwagi", "brama"}, {"Rodzaj", "tuczarnia"}});
        S::siedzibaAsf(maj, 11, 1, "PL1");
        S::siedzibaAsf(maj, 12, 1, "PL'3");
        S::siedzibaAsf(maj, 13, 1, "PL'3");  // twice in one batch
        // Two herd seats without a number must not be taken for one herd met twice.
        maj.insert("PARTIAG", {{"PartiaG", 14}, {"Partia", 1}});  // no herd number, twice
        maj.insert("PARTIAG", {{"PartiaG", 15}, {"Partia", 1}});
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), "");
        S::siedzibaAsf(mar, 10, 1, "PL2");
        S::partiaAsf(mar, 2, QDate(2024, 12, 1), S::Strefa1);  // outside the period
        S::siedzibaAsf(mar, 20, 2, "PL1");
        auto z = s.zadanieAsf(Sty, QDate(2024, 11, 30));
        zestawienia::FiltrySwin f;
        f.rodzaj = "tuczarnia";
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        // The report gathers its numbers in temporary tables. If a run left them filled, PL1 or
        // others met once would look repeated in the next one, so the second pass has to give the
        // same four lines.
        for (int i = 0; i < 2; ++i) {  // twice in a row: the same lines
            const auto w = wykonaj("OptPowtSiedzibyStad", z);
            QVERIFY(w.raport);
            // PL2 is listed with both months although the filter on the herd type fits May's seat
            // alone.
            QCOMPARE(S::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"PL2", "PL2", "PL'3", "PL'3"}));
        }
        QCOMPARE(S::kolumna("SerWynik", "UwagiPartiaG"), (QStringList{"brama", "", "", ""}));
        QCOMPARE(S::kolumna("SerWynik", "NazPIW"), (QStringList(4, QString::fromUtf8("Ciechanów"))));
        QCOMPARE(S::kolumna("SerWynik", "LEKARZ"), (QStringList{"Jan Nowak", "", "Jan Nowak", "Jan Nowak"}));
        QCOMPARE(S::kolumna("SerWynik", "NaUzdrowieniu"), (QStringList(4, QString())));
        QCOMPARE(S::ile("ZwierzeTMP") + S::ile("Zwierze2TMP"), 0);
    }

    // The first report takes a herd once, by its size when first met: PL1 with 11, not March's
    // 500. PL2 with 0 in May gets the box, and March's 26 is not taken in its place, so the range
    // 26-100 stays empty.
    void populationBySizeOncePerHerdAndByClassPerHerdSeat() {
        S s;
        auto maj = s.asf(2024, 5);
        S::partiaAsf(maj, 1, QDate(2024, 5, 10), S::Strefa1);
        S::siedzibaAsf(maj, 10, 1, "PL1", {{"Ogolem", 11}, {"Loch", 3}, {"Tucznikow", 8}});
        S::siedzibaAsf(maj, 11, 1, "PL2", {{"Ogolem", 0}, {"Prosiat", 4}});
        S::siedzibaAsf(maj, 12, 1, "PL3", {{"Ogolem", 1001}, {"Warchlakow", 1}});
        auto mar = s.asf(2024, 3);
        S::partiaAsf(mar, 1, QDate(2024, 3, 10), S::Strefa2Dawna);
        S::siedzibaAsf(mar, 10, 1, "PL1", {{"Ogolem", 500}, {"Loch", 2}, {"Knurow", 1}});
        S::siedzibaAsf(mar, 11, 1, "PL2", {{"Ogolem", 26}});
        S::probkaAsf(mar, 10, 1, "", "", "", "", {{"Gatunek", "Dzik"}});
        auto z = s.zadanieAsf(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.f.gatunek = QString::fromUtf8("Świnia");  // no sample filter in these reports
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        s.fx.messages.clear();
        QVERIFY(wykonaj("OptPopulacja", z).raport);
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial3"), (QStringList{"0", "1", "0", "0", "0", "1"}));
        QCOMPARE(S::kolumna("ZbadanoWiek", "Ogolem"), (QStringList{"0", "11", "0", "0", "0", "1001"}));
        QCOMPARE(s.fx.messages.texts(), QStringList{QString::fromUtf8("Brak przedziału! Poinformuj programistę!")});
        QCOMPARE(S::ile("StadoTMP"), 0);
        QVERIFY(wykonaj("OptPopulacjaPlec", z).raport);
        QCOMPARE(S::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{QString::fromUtf8("Tuczników"), "Loch", QString::fromUtf8("Knurów"),
                                                                    QString::fromUtf8("Prosiąt"), QString::fromUtf8("Warchlaków")}));
        // The second report adds up all herd seats, repeated herds included: sows are 3 + 2 = 5
        // because PL1 counts in both months.
        QCOMPARE(S::kolumna("ZbadanoWiek", "Przedzial1"), (QStringList{"8", "5", "1", "4", "1"}));
        // Neither of the two reports writes the table of overall counts.
        QCOMPARE(S::ile("GRIloscStad"), 0);
    }

    // Every printed summary's preview is titled with the summary's name its printout heads
    // with, not with the period printed under it.
    void everyPreviewTitledWithItsPrintoutsName() {
        S s;
        auto mar = s.asf(2024, 3);
        // An empty register will do, but it has to exist: without it the report of statuses with
        // results dates is refused and would have no preview.
        s.rejestr("Stado");
        const QString strefy[] = {S::Strefa1, S::Strefa3, S::Strefa4};
        for (int p = 1; p <= 3; ++p) {
            S::partiaAsf(mar, p, QDate(2024, 3, p + 1), strefy[p - 1]);
            for (int h = 0; h < 2; ++h) {
                const int id = p * 10 + h;
                // The herd number depends on `h` alone, so the same two herds return in all three
                // batches and the report of repeated herds has something to show. The identifiers
                // 10, 11, 20, 21, 30 and 31 remain different.
                S::siedzibaAsf(mar, id, p, QString("PL0612%1").arg(h, 3, 10, QChar('0')), {{"Ogolem", 10 * p + h}});
                S::probkaAsf(mar, id, 1, "dodatni", "T", QString::fromUtf8("wątpliwy"), "T");
                // The PCR result is asked for and missing, which gives the report of missing
                // results its lines; the sample before it serves the list of positive and doubtful
                // ones.
                S::probkaAsf(mar, id, 2, "ujemny", "T", "", "T");
            }
        }
        auto z = s.zadanieAsf(Sty, Gru);
        // The history reports take their years from these texts and not from the dates of the
        // period.
        z.rokTekst = z.rokOdTekst = z.rokDoTekst = "2024";
        const auto podglady = PodgladyOpcji(OpcjeZestawieniaAsf(), z);
        // As many previews as options, so an option that was refused cannot slip through the loop
        // unchecked.
        QCOMPARE(podglady.size(), OpcjeZestawieniaAsf().size());
        for (const auto& p : podglady) {
            // The title must equal the first line of the printout; the next check also excludes a
            // title that is the period's line or has two blanks in a row, as an empty part in its
            // middle would leave.
            QVERIFY2(p.tytul == p.poczatek.value(0), qPrintable(p.opcja + ": " + p.tytul + " / " + p.poczatek.join(" / ")));
            QVERIFY2(!p.tytul.startsWith("W OKRESIE") && !p.tytul.contains("  "), qPrintable(p.opcja + ": " + p.tytul));
        }
    }

    // Fills the overall counts with all the zones and prints them: 5 batches of 3 herd seats with
    // 4 samples make 60. The fifth batch has no zone, which gives one box for each of its three
    // herd seats.
    void countsRenderToPdf() {
        S s;
        auto mar = s.asf(2024, 3);
        const QString strefy[] = {S::Strefa1, S::Strefa2Dawna, S::Strefa3, S::Strefa4, ""};
        // ELISA moves through these words one by one and PCR two by two, so the pairs vary: herd
        // seat 10 gets words 5 and 0 for its first sample and words 0 and 2 for its second.
        const char* wyniki[] = {"ujemny", "ujemny", "dodatni", "wątpliwy", "", "ujemny"};
        for (int p = 1; p <= 5; ++p) {
            S::partiaAsf(mar, p, QDate(2024, 3, p + 1), strefy[p - 1]);
            for (int h = 0; h < 3; ++h) {
                const int id = p * 10 + h;
                S::siedzibaAsf(mar, id, p, QString("PL0612%1").arg(id, 3, 10, QChar('0')), {{"Ogolem", 10 * p + h}});
                for (int i = 1; i <= 4; ++i)
                    S::probkaAsf(mar, id, i, QString::fromUtf8(wyniki[(id + i) % 6]), "T", QString::fromUtf8(wyniki[(id + 2 * i) % 6]), "T");
            }
        }
        g().KatalogRaporty = RaportyZrodla();
        s.fx.messages.clear();
        const auto w = wykonaj("OptIloscStad", s.zadanieAsf(Sty, Gru));
        QVERIFY(w.raport);
        QCOMPARE(w.raport->templateName, "ASFIloscStad");
        QCOMPARE(S::liczba("GRIloscStad", "IloscZwierzat"), 60);
        QCOMPARE(s.fx.messages.texts().size(), 3);  // the three herd seats of the batch of no zone
        const auto druk = report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot);
        QCOMPARE(druk->pageCount(), 1);
        QVERIFY(druk->pagesText().join("\n").contains(QString::fromUtf8("Obszar objęty ograniczeniami III (czerwony)")));
        QTemporaryDir tmp;
        // With the variable set the PDF is written to that folder and stays there to be looked at;
        // otherwise it goes to the temporary folder, which is removed with `tmp` at the end of the
        // test.
        const QString folder = qEnvironmentVariableIsSet("TAVREL_DOKUMENTY") ? qEnvironmentVariable("TAVREL_DOKUMENTY") : tmp.path();
        const QString pdf = QDir(folder).filePath(w.raport->templateName + ".pdf");
        report::Reports(g().KatalogRaporty).toPdf(*w.raport, g().BazaRobot, pdf);
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it; without it the program would not link.
TAVREL_TEST(ZestawieniaAsfTest)
#include "test_zestawienia_asf.moc"
