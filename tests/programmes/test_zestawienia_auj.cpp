/*
 * Writes monthly Aujeszky databases, runs a summary builder over them and checks the working
 * tables, the message boxes and, for some summaries, the rendered pages. A typical slot creates a
 * ZestawieniaAuj fixture, adds a batch (partiaAuj), its herd seats (siedzibaAuj) and their samples
 * (probkaAuj), tied together by batch and seat numbers, and gets its request from zadanieAuj.
 * Builders are reached either directly, after a call that empties the target tables, or through
 * Wykonaj with an option name, which does the emptying itself. The tables and the message list
 * outlive a single run, so a slot that repeats a summary clears what the earlier run left before
 * checking again.
 */
#include "db/stado.h"
#include "programmes/aujeszky/summaries/zestawienia_auj.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "platform/report/report.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include "zestawienia_auj_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::aujeszky;
using zestawienia::Zadanie;

namespace {

// The tables are emptied before the build, so a second call on the same fixture still leaves one
// row in GRIloscStad; the empty-period check in overallCountsMessagesAndEmptyPeriod relies on
// that.
void iloscStadAuj(const Zadanie& z) {
    tavrel::aujeszky::CzyscTabeleIloscStad();
    tavrel::aujeszky::PrzedDrIloscStad(z);
}

// The same order for the collective report: IloscStadZwBadan is emptied first, so its rows come
// from this request alone and a run that counts nothing leaves no row.
void zbiorczyAuj(const Zadanie& z) {
    tavrel::aujeszky::CzyscTabeleZbiorczy();
    tavrel::aujeszky::PrzedDrZbiorczy(z);
}

}  // namespace

// The builders of the Aujeszky summaries over month files the tests write.
class ZestawieniaAujTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The plain columns count a herd once in the whole period, those ending in All once per batch.
    // PL1 is in two March batches and one January batch, so it adds 1 to IloscStad and 3 to
    // IloscStadAll. The digit in a column name stands for the round: 1, 2, and 6 for U2.
    void overallCountsPerRoundAndResult() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"Ogolem", 50}});
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "dodatni");
        // Results are classed with their letter case: "dodatni" goes to Kl1Dod, "Dodatni" to
        // Kl1Inne.
        ZestawieniaAuj::probkaAuj(mar, 10, 2, "Dodatni");  // a capital: another result
        // The repeated seat adds no animals to IloscOgolemAll, yet its sample counts:
        // IloscZwierzat1 is 2 from seat 10, 1 from here and 1 from January, which makes 4.
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL1", {{"Ogolem", 50}});  // twice in one batch
        ZestawieniaAuj::probkaAuj(mar, 11, 1, "ujemny");
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 20), "2");
        ZestawieniaAuj::siedzibaAuj(mar, 12, 2, "PL1", {{"Ogolem", 70}});
        ZestawieniaAuj::probkaAuj(mar, 12, 1, "wątpliwy");
        ZestawieniaAuj::partiaAuj(mar, 3, QDate(2024, 3, 21), "U2");
        // The apostrophe has to survive the queries of the builder. O'Hara is the second of the
        // two places in IloscMiejscowosci.
        ZestawieniaAuj::siedzibaAuj(mar, 13, 3, "PL2", {{"Ogolem", 5}, {"MiejscowoscPobr", "O'Hara"}});
        ZestawieniaAuj::probkaAuj(mar, 13, 1, "ujemny");
        auto sty = s.auj(2024, 1);
        ZestawieniaAuj::partiaAuj(sty, 1, QDate(2024, 1, 5), "1");
        // Herd numbers are compared without letter case. March is read before January, so the size
        // of PL1 stays 50 and IloscOgolem is 50 + 5 = 55. The 999 shows up in IloscOgolemAll,
        // which takes one size per batch and herd: 50 + 70 + 5 + 999 = 1124.
        ZestawieniaAuj::siedzibaAuj(sty, 1, 1, "pl1", {{"Ogolem", 999}});  // the same herd, older month
        ZestawieniaAuj::probkaAuj(sty, 1, 1, "ujemny");
        iloscStadAuj(s.zadanieAuj(Sty, Gru));
        QCOMPARE(ZestawieniaAuj::ile("GRIloscStad"), 1);
        const auto w = ZestawieniaAuj::wiersze("GRIloscStad").first();
        // IloscZwierzat counts samples here: two from seat 10 and one from each of the other four
        // seats, so 6. IloscStadAll is 4 for five seats because seats 10 and 11 are one herd in
        // one batch.
        const QList<std::pair<const char*, int>> oczekiwane{
            {"IloscMiejscowosci", 2}, {"IloscStad", 2},     {"IloscOgolem", 55},  {"IloscZwierzat", 6},
            {"IloscStadAll", 4},      {"IloscOgolemAll", 1124}, {"IloscStad1", 1}, {"IloscStad2", 1},
            {"IloscStad6", 1},        {"IloscZwierzat1", 4}, {"Kl1Dod", 1},       {"Kl1Inne", 1},
            {"Kl1Ujem", 2},           {"Kl2DodUjem", 1},     {"IloscZwierzat6", 1}, {"Kl6Ujem", 1},
            {"IloscStad1All", 2},     {"IloscStad2All", 1},  {"IloscStad6All", 1}, {"IloscStad3", 0}};
        // The column name doubles as the failure text. QVERIFY2 leaves the slot at the first
        // mismatch, so the columns after it stay unchecked in that run.
        for (const auto& [pole, n] : oczekiwane) QVERIFY2(w.value(pole).toInt() == n, pole);
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // A row gives the round of batch 7, whether its seat has a sample, and the exact box text. The
    // round is matched with its letter case, so "m" is reported just like an empty one. The \r
    // characters belong to the text and must match too.
    void overallCountsMessagesAndEmptyPeriod_data() {
        QTest::addColumn<QString>("runda");
        QTest::addColumn<bool>("probka");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("no round") << "" << true << "Uwaga!\rW partii nr 7 brak numeru próbkobrania!";
        QTest::newRow("lower-case round") << "m" << true << "Uwaga!\rW partii nr 7 brak numeru próbkobrania!";
        QTest::newRow("no samples") << "1" << false
                                    << "Uwaga!\rW partii nr 7, znajduje się siedziba stada PL9 (PartiaG: 70),\rktóra nie ma "
                                       "przypisanych próbek zgodnych z parametrami zestawienia: \rPowiat: Ciechanów\r"
                                       "Miejscowość: wszystkie\rGatunek: Świnie";
    }
    // The message does not stop the build. A sample without a usable round counts in IloscZwierzat
    // but in no class of a round, hence the sum of 0 for Kl1Dod and Kl4Dod. A herd without samples
    // still counts in IloscStadAll.
    void overallCountsMessagesAndEmptyPeriod() {
        QFETCH(QString, runda);
        QFETCH(bool, probka);
        QFETCH(QString, komunikat);
        ZestawieniaAuj s;
        auto lut = s.auj(2024, 2);
        ZestawieniaAuj::partiaAuj(lut, 7, QDate(2024, 2, 29), runda);
        ZestawieniaAuj::siedzibaAuj(lut, 70, 7, "PL9", {{"Ogolem", 3}});
        if (probka) ZestawieniaAuj::probkaAuj(lut, 70, 1, "dodatni");
        // The batch is dated on the last day of this period, so the run also checks that the end
        // date is included.
        iloscStadAuj(s.zadanieAuj(QDate(2024, 2, 1), QDate(2024, 2, 29)));
        QCOMPARE(s.fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscStadAll"), 1);
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscZwierzat"), probka ? 1 : 0);
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "Kl1Dod") + ZestawieniaAuj::liczba("GRIloscStad", "Kl4Dod"), 0);
        // a period a day after the batch: one row of zeros, no message
        s.fx.messages.clear();
        // An empty period still writes its row. The count of 1 holds because iloscStadAuj drops
        // the row of the first run beforehand.
        iloscStadAuj(s.zadanieAuj(QDate(2024, 3, 1), QDate(2024, 3, 31)));
        QCOMPARE(ZestawieniaAuj::ile("GRIloscStad"), 1);
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscStadAll"), 0);
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // The two batches differ in payment, town, herd type and status and have one sample each, so
    // IloscZwierzat shows how many of them a filter let through: 0, 1 or 2.
    void filtersNarrowTheCountsWithAnApostrophe() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        // The filter case with nrMonitoringu " 3" has to find this BadanieNrX, so a leading space
        // in the typed number must not matter.
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "M", {{"Platne", "T"}, {"BadanieNrX", "3"}});
        // The town combines capitals with an apostrophe, while the filter gives it in lower case.
        // The empty status is what "status nieznany" has to match.
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"MiejscowoscPobr", "Stara'Wieś"}, {"Rodzaj", "o pełnym cyklu produkcji"},
                                                        {"Status", ""}});
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "ujemny");
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 10), "M", {{"Platne", "N"}});
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL2", {{"Rodzaj", "tuczarnia"}, {"Status", "stado seronegatywne"}});
        ZestawieniaAuj::probkaAuj(mar, 20, 1, "ujemny");
        // ustaw changes one or two fields of an otherwise default filter; probek is the number of
        // samples that should remain.
        struct Przypadek {
            std::function<void(zestawienia::FiltrySwin&)> ustaw;
            int probek;
        };
        // The payment value "inne" narrows nothing, so both samples stay. Round "1" gives 0
        // because both batches are "M", and naUzdrowieniu gives 0 because neither seat sets that
        // mark.
        const QList<Przypadek> przypadki{
            {[](auto& f) { f.f.miejscowosc = "stara'wieś"; }, 1},
            {[](auto& f) { f.rodzaj = "o pełnym cyklu produkcji"; }, 1},
            {[](auto& f) { f.status = "status nieznany"; }, 1},
            {[](auto& f) { f.status = "stado seronegatywne"; }, 1},
            {[](auto& f) { f.platne = "niepłatne"; }, 1},
            {[](auto& f) { f.platne = "płatne"; }, 1},
            {[](auto& f) { f.platne = "inne"; }, 2},
            {[](auto& f) { f.runda = "M"; f.nrMonitoringu = " 3"; }, 1},
            {[](auto& f) { f.runda = "1"; }, 0},
            {[](auto& f) { f.f.naUzdrowieniu = true; }, 0},
        };
        // The request and the filter are built anew in each pass, so the conditions of one case
        // cannot leak into the next. The failure text shows the case index followed by the seat
        // and batch conditions.
        for (int i = 0; i < przypadki.size(); ++i) {
            const Przypadek& p = przypadki[i];
            auto z = s.zadanieAuj(Sty, Gru);
            zestawienia::FiltrySwin f;
            p.ustaw(f);
            z.warunki = zestawienia::ZbudujWarunkiSwin(f);
            iloscStadAuj(z);
            QVERIFY2(ZestawieniaAuj::liczba("GRIloscStad", "IloscZwierzat") == p.probek, qPrintable(QString::number(i) + z.warunki.siedziba.warunek + z.warunki.partia.warunek));
        }
    }

    // The payment filter makes the query name PARTIA.Platne, which the February file lacks. The
    // walk ends with one notice, and no total is written even though the March file is complete.
    void aMonthFileLackingAColumnStopsWithTheUpdateAdvice() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1");
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "ujemny");
        auto lut = s.auj(2024, 2);
        lut.dropColumn("PARTIA", "Platne");  // a file of an older version
        // The file is opened again to prove that the column is really gone; otherwise the rest of
        // the slot would pass through an intact structure.
        QVERIFY(!s.auj(2024, 2).column("PARTIA", "Platne"));
        auto z = s.zadanieAuj(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.platne = "płatne";
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        // The two calls are made separately here, not through iloscStadAuj, so that the message
        // list can be cleared between them and holds just what the builder itself reports.
        tavrel::aujeszky::CzyscTabeleIloscStad();
        s.fx.messages.clear();
        tavrel::aujeszky::PrzedDrIloscStad(z);
        QCOMPARE(s.fx.messages.texts(), QStringList{zestawienia::RoznaStruktura});
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(ZestawieniaAuj::ile("GRIloscStad"), 0);  // no totals from a walk cut short
    }

    // Without "Świnie" in the species table the layout has the single row "Inne", and the pig
    // samples are counted there instead of being lost or raising a message.
    void ageGroupsAlwaysHaveTheOtherRow() {
        ZestawieniaAuj s;
        // The deletion has to come before CzyscTabeleWiek, which decides from this table whether
        // there is a pig row. The next slot expects that row again and gets it from its own
        // fixture.
        g().BazaStale.exec("DELETE FROM GATUNEK WHERE NazGatunek = ?", {QString::fromUtf8("Świnie")});
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1");
        // An age is the number in Wiek together with its unit in WiekTyp. These three samples give
        // 1, 0 and 1 in the columns checked below, so one of them falls outside all three.
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "", {{"Wiek", 11}, {"WiekTyp", "m-c"}});
        ZestawieniaAuj::probkaAuj(mar, 10, 2, "", {{"Wiek", 2}, {"WiekTyp", "lat"}});
        ZestawieniaAuj::probkaAuj(mar, 10, 3, "", {{"Wiek", 24}, {"WiekTyp", "m-c"}});
        tavrel::aujeszky::CzyscTabeleWiek();
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Gatunek"), QStringList{"Inne"});
        tavrel::aujeszky::PrzedDrIloscWiek(s.zadanieAuj(Sty, Gru));
        QVERIFY(s.fx.messages.entries.isEmpty());
        const auto w = ZestawieniaAuj::wiersze("ZbadanoWiek").first();
        QCOMPARE(w.value("Przedzial1").toInt(), 1);
        QCOMPARE(w.value("Przedzial2").toInt(), 0);
        QCOMPARE(w.value("Przedzial3").toInt(), 1);
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscStad"), 1);
    }

    // One year goes to Przedzial2 of the pig row, where a sample with no species set by the slot
    // belongs. The wild boar of three weeks and the sample with a unit but no age and an empty
    // species both go to Przedzial1 of "Inne", hence the 2. PL1 has two seats but counts as one
    // herd.
    void ageGroupsByPigsAndOthers() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1");
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "", {{"Wiek", 1}, {"WiekTyp", "lat"}});
        ZestawieniaAuj::probkaAuj(mar, 10, 2, "", {{"Wiek", 3}, {"WiekTyp", "tyg"}, {"Gatunek", "Dziki"}});
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL1");
        ZestawieniaAuj::probkaAuj(mar, 11, 1, "", {{"WiekTyp", "tyg"}, {"Gatunek", ""}});
        tavrel::aujeszky::CzyscTabeleWiek();
        tavrel::aujeszky::PrzedDrIloscWiek(s.zadanieAuj(Sty, Gru));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{"Świnie", "Inne"}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial2"), (QStringList{"1", "0"}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial1"), (QStringList{"0", "2"}));
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscStad"), 1);
    }

    // The report has a row per district, with a group of columns per round: no suffix for round 1,
    // then 2, and 4 for monitoring. Columns such as IlStad2w1 look back at the preceding round.
    // PL1 was in round 1 in January, and IlStad2w1 becomes 5, one for each sample, although
    // IlStad2 is 1.
    void collectivePerRoundWithPreviousRoundsHerds() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "2");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1");
        // Five samples with this one tag still give IlZwierzat2 = 5, whereas the repeated
        // PL005000000001 in January counts as one animal. The capital in "Dodatni" sends the first
        // sample to IlInne2, leaving 4 in IlUjem2.
        for (int i = 1; i <= 5; ++i)
            ZestawieniaAuj::probkaAuj(mar, 10, i, i == 1 ? "Dodatni" : "ujemny", {{"NrKolczyka", "PL000000000001"}});
        // The other district code moves this monitoring batch to a row of its own, although PL1 is
        // also in the 1401 row.
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 11), "M", {{"Powiat", 1402}});
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL1");
        ZestawieniaAuj::probkaAuj(mar, 20, 1, "wątpliwy");
        ZestawieniaAuj::partiaAuj(mar, 3, QDate(2024, 3, 12), "U1");
        ZestawieniaAuj::siedzibaAuj(mar, 30, 3, "PL7");
        ZestawieniaAuj::probkaAuj(mar, 30, 1, "ujemny");
        auto sty = s.auj(2024, 1);
        ZestawieniaAuj::partiaAuj(sty, 1, QDate(2024, 1, 10), "1");
        ZestawieniaAuj::siedzibaAuj(sty, 10, 1, "PL1");
        // Ear tags are compared without letter case. The four January samples give IlZwierzat = 3:
        // this pair as one animal, the tag ending in zeros, and the 13-character tag as an animal
        // of its own.
        ZestawieniaAuj::probkaAuj(sty, 10, 1, "dodatni", {{"NrKolczyka", "PL005000000001"}});
        ZestawieniaAuj::probkaAuj(sty, 10, 2, "ujemny", {{"NrKolczyka", "pl005000000001"}});  // the same animal
        ZestawieniaAuj::probkaAuj(sty, 10, 3, "ujemny", {{"NrKolczyka", "PL005000000000"}});
        ZestawieniaAuj::probkaAuj(sty, 10, 4, "ujemny", {{"NrKolczyka", "PL00500000001"}});  // 13 characters
        zbiorczyAuj(s.zadanieAuj(Sty, Gru));
        const auto w = ZestawieniaAuj::wiersze("IloscStadZwBadan");
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0].text("PIW"), "1401");
        QCOMPARE(w[0].text("NazPIW"), "Ciechanów");
        // IlProbek holds the four January samples and IlProbek2 the five of March. The U1 sample
        // of PL7 adds to neither.
        const QList<std::pair<const char*, int>> p1401{{"IlProbek", 4}, {"IlStad", 1}, {"IlZwierzat", 3}, {"IlDod", 1},
                                                       {"IlUjem", 3},   {"IlProbek2", 5}, {"IlStad2", 1}, {"IlStad2w1", 5},
                                                       {"IlZwierzat2", 5}, {"IlInne2", 1}, {"IlUjem2", 4}, {"IlProbek4", 0}};
        for (const auto& [pole, n] : p1401) QVERIFY2(w[0].value(pole).toInt() == n, pole);
        QCOMPARE(w[1].text("PIW"), "1402");
        QCOMPARE(w[1].value("IlProbek4").toInt(), 1);
        QCOMPARE(w[1].value("IlStad4").toInt(), 1);
        QCOMPARE(w[1].value("IlStad4w3").toInt(), 0);  // not in the third round
        QCOMPARE(w[1].value("IlWat4").toInt(), 1);
        QCOMPARE(w[1].value("IlProbek").toInt(), 0);
    }

    // Round U1 has no columns in this report, so the batch counts nowhere. A district with nothing
    // counted gets no row at all, unlike the overall counts, which write a row of zeros.
    void collectiveWithNothingCountedLeavesTheTableEmpty() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "U1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1");
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "ujemny");
        zbiorczyAuj(s.zadanieAuj(Sty, Gru));
        QCOMPARE(ZestawieniaAuj::ile("IloscStadZwBadan"), 0);
    }

    // The list takes samples with a positive or doubtful result, March before January. "Dodatni"
    // counts as positive here, which the class columns of the overall counts deny it, and Wynik
    // shows it as it was written.
    void detailListsPositiveAndDoubtfulWithTheRoundsWord() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        // The date is the last day of the period, so this batch is in. Batch 2 lies in the same
        // March file but is dated a day later and is out: the date of the batch decides, not the
        // month of the file. In UwagiPartia "M" turns into "monitoring", while "U1" and an empty
        // round pass unchanged.
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 31), "M", {{"LEKARZ", "Lek"}});
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"Wlasciciel", "O'Brien"}});
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "Dodatni", {{"NrKolczyka", "T1"}});  // letter case ignored
        ZestawieniaAuj::probkaAuj(mar, 10, 2, "ujemny");
        ZestawieniaAuj::probkaAuj(mar, 10, 3, "wątpliwy", {{"Gatunek", "Dziki"}});
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 4, 1), "1");  // outside the period
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL2");
        ZestawieniaAuj::probkaAuj(mar, 20, 1, "dodatni");
        auto sty = s.auj(2024, 1);
        ZestawieniaAuj::partiaAuj(sty, 1, QDate(2024, 1, 1), "U1");
        ZestawieniaAuj::siedzibaAuj(sty, 10, 1, "PL3");
        ZestawieniaAuj::probkaAuj(sty, 10, 1, "dodatni");
        ZestawieniaAuj::partiaAuj(sty, 2, QDate(2024, 1, 2), "");
        ZestawieniaAuj::siedzibaAuj(sty, 20, 2, "PL4");
        ZestawieniaAuj::probkaAuj(sty, 20, 1, "wątpliwy");
        auto z = s.zadanieAuj(Sty, QDate(2024, 3, 31));
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrSzczegolDodWat(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"PL1", "PL1", "PL3", "PL4"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "UwagiPartia"), (QStringList{"monitoring", "monitoring", "U1", ""}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "Wynik"), (QStringList{"Dodatni", "wątpliwy", "dodatni", "wątpliwy"}));
        const auto w = ZestawieniaAuj::wiersze("SerWynik").first();
        QCOMPARE(w.text("Wlasciciel"), "O'Brien");
        QCOMPARE(w.text("LEKARZ"), "Lek");
        QCOMPARE(w.text("NazPIW"), "Ciechanów");
        QCOMPARE(w.value("DataRozpBad").toDate(), QDate(2024, 3, 31));
        // the species filter leaves the wild boar out
        zestawienia::FiltrySwin f;
        // The species is matched without letter case. Three samples remain: T1 and those of PL3
        // and PL4, which have no ear tag.
        f.f.gatunek = "świnie";
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        // The same request is run again with new conditions, so the four rows of the first run
        // have to go first.
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrSzczegolDodWat(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NrKolczyka"), (QStringList{"T1", "", ""}));
    }

    // Rows are made per sex without regard to letter case: three "loszka" and one "Loszka" give 4,
    // and the two "knur" samples come from different seats. A sample with no sex gets a row with
    // an empty name instead of being dropped.
    void samplesBySexShareARowForNoSex() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"Ogolem", 40}});
        for (int i = 1; i <= 3; ++i) ZestawieniaAuj::probkaAuj(mar, 10, i, "", {{"Plec", "loszka"}});
        ZestawieniaAuj::probkaAuj(mar, 10, 4, "", {{"Plec", "Loszka"}});
        ZestawieniaAuj::probkaAuj(mar, 10, 5, "", {{"Plec", "knur"}});
        ZestawieniaAuj::probkaAuj(mar, 10, 6, "");
        // The second seat of PL1 adds its sample but not its 99 animals. IloscZwierzat stays 40,
        // so in this summary the column holds herd sizes, not samples as in the overall counts.
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL1", {{"Ogolem", 99}});
        ZestawieniaAuj::probkaAuj(mar, 11, 1, "", {{"Plec", "knur"}});
        ZestawieniaAuj::siedzibaAuj(mar, 12, 1, "PL2", {{"Ogolem", 7}});  // no samples: no herd
        // This call leaves ZbadanoWiek without prepared rows. CzyscTabeleWiek would put species
        // rows there, and the sexes checked below would no longer be the whole column.
        zestawienia::CzyscTabeleWiekBez();
        tavrel::aujeszky::PrzedDrIloscPlec(s.zadanieAuj(Sty, Gru));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{"loszka", "knur", ""}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial1"), (QStringList{"4", "2", "1"}));
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscStad"), 1);
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscZwierzat"), 40);
    }

    // A herd counts once under each status it had, with the size from the newest month of that
    // status. PL1 is free in June and suspended in March, so it stands in both rows. Letter case
    // is ignored, so the suspended row joins PL4 with 3 animals and PL1 with 8: two herds, 11
    // animals.
    void herdsByStatusAndBySuspensionReason() {
        ZestawieniaAuj s;
        auto cze = s.auj(2024, 6);
        ZestawieniaAuj::partiaAuj(cze, 1, QDate(2024, 6, 10), "2");
        ZestawieniaAuj::siedzibaAuj(cze, 10, 1, "PL1", {{"Status", "stado wolne od wirusa choroby Aujeszkyego"}, {"Ogolem", 10}});
        ZestawieniaAuj::siedzibaAuj(cze, 11, 1, "PL2", {{"Status", "Stado seronegatywne"}, {"Ogolem", 5}});
        ZestawieniaAuj::siedzibaAuj(cze, 12, 1, "PL3", {{"Status", "stado w obszarze zapowietrzonym"}});
        ZestawieniaAuj::siedzibaAuj(cze, 13, 1, "PL4", {{"Status", "Stado zawieszone"}, {"StatusPowod", "dodatni wynik badania"}, {"Ogolem", 3}});
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"Status", "stado zawieszone"}, {"Ogolem", 8}});
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL2", {{"Status", "stado seronegatywne"}, {"Ogolem", 500}});  // counted in June
        // A status that was not set, here, and an empty one on the next seat have to meet in the
        // "status nieznany" row.
        ZestawieniaAuj::siedzibaAuj(mar, 12, 1, "PL5");
        ZestawieniaAuj::siedzibaAuj(mar, 13, 1, "PL5", {{"Status", ""}});
        ZestawieniaAuj::siedzibaAuj(mar, 14, 1, "PL4", {{"Status", "stado zawieszone"}, {"StatusPowod", "dodatni wynik badania"}});
        const auto opcje = OpcjeZestawieniaAuj();
        auto z = s.zadanieAuj(Sty, Gru);
        // OptStatus is split by status itself and refuses a narrower filter, so this value is
        // needed for the run to go through.
        z.swinie.status = "wszystkie";
        QVERIFY(zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, "OptStatus"), z).raport);
        const auto w = ZestawieniaAuj::wiersze("ZbadanoWiek");
        QCOMPARE(w.size(), 12);
        QHash<QString, std::pair<int, int>> liczby;
        // The hash makes the checks by name independent of row order; just the last row, the
        // status of PL3, is checked for its place.
        for (const sql::Row& r : w) liczby.insert(r.text("Gatunek"), {r.value("Przedzial1").toInt(), r.value("Przedzial2").toInt()});
        QCOMPARE(w.last().text("Gatunek"), "stado w obszarze zapowietrzonym");
        QCOMPARE(liczby.value("stado wolne od wirusa choroby Aujeszkyego"), std::make_pair(1, 10));
        QCOMPARE(liczby.value("stado seronegatywne"), std::make_pair(1, 5));
        QCOMPARE(liczby.value("stado zawieszone"), std::make_pair(2, 11));
        QCOMPARE(liczby.value("status nieznany"), std::make_pair(1, 0));  // an empty status, once per herd
        QCOMPARE(liczby.value("stado urzędowo wolne od wirusa choroby Aujeszkyego"), std::make_pair(0, 0));
        // the suspended herds by reason; a status filter stops both with its message
        QVERIFY(zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, "OptZawieszone"), z).raport);
        // PL4 was suspended in June and in March for the same reason and counts once. PL1 was
        // suspended with no reason given and lands in the row with the empty name.
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{"dodatni wynik badania", ""}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial1"), (QStringList{"1", "1"}));
        z.swinie.status = "status nieznany";
        s.fx.messages.clear();
        const auto r = zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, "OptStatus"), z);
        // A result without raport tells the caller that there is nothing to print; the reason has
        // been shown in the box by then.
        QVERIFY(!r.raport);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Wybrane zestawienie posiada wewnętrzny podział wg statusu stada!\rUstaw "
                                                    "status stada na: 'wszystkie' i wykonaj ponownie."});
        QCOMPARE(ZestawieniaAuj::ile("ZbadanoWiek"), 2);  // nothing emptied
    }

    // A batch is listed when at least one of its samples has no result, whether the field is empty
    // or was not set. In batch 1 of March samples 1 and 3 qualify and give one line; batch 2 has
    // its result and is left out.
    void missingResultsOneLinePerBatchWhateverTheFilters() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        // The listed IlProbek is the number written in the batch, not a count of its three
        // samples. The remark "pilne" of the batch comes out in the UwagiBadanie column.
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "M", {{"IlProbek", "5"}, {"Uwagi", "pilne"}});
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1");
        ZestawieniaAuj::probkaAuj(mar, 10, 1, "");
        ZestawieniaAuj::probkaAuj(mar, 10, 2, "ujemny");
        mar.insert("BADANIE", {{"PartiaG", 10}, {"NrProbki", 3}});  // no result at all
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 11), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL2");
        ZestawieniaAuj::probkaAuj(mar, 20, 1, "dodatni");
        // Seat 99 is not in PARTIAG, so the sample cannot be tied to a batch and adds no line.
        mar.insert("BADANIE", {{"PartiaG", 99}, {"NrProbki", 1}});  // no herd seat
        auto sty = s.auj(2024, 1);
        // Batch 1 and seat 10 exist in both months, so joining on numbers alone would mix them; W1
        // shows the month each line came from. Round U1 leaves UwagiPartia empty here, while the
        // detail list prints "U1".
        ZestawieniaAuj::partiaAuj(sty, 1, QDate(2024, 1, 10), "U1");  // the same number in another month
        ZestawieniaAuj::siedzibaAuj(sty, 10, 1, "PL3");
        ZestawieniaAuj::probkaAuj(sty, 10, 1, "");
        auto z = s.zadanieAuj(Sty, Gru);
        zestawienia::FiltrySwin f;
        // None of the three batches is in round 2, yet two lines are expected: this summary does
        // not apply the filter.
        f.runda = "2";
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrWynikBrak(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "Partia"), (QStringList{"1", "1"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "W1"), (QStringList{"03", "01"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "IlProbek"), (QStringList{"5", ""}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "UwagiBadanie"), (QStringList{"pilne", ""}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "UwagiPartia"), (QStringList{"monitoring", ""}));
    }

    // Seats are listed whatever the filter; it narrows just the number of samples beside them. In
    // May PL1 has two pigs among five samples, so NrProbki is "2". PL2 with a wild boar alone and
    // the February seat without samples get an empty field, not "0".
    void statusPerHerdSeatCountsFilteredSamples() {
        ZestawieniaAuj s;
        auto maj = s.auj(2024, 5);
        ZestawieniaAuj::partiaAuj(maj, 1, QDate(2024, 5, 10), "2", {{"LEKARZ", "Lek"}});
        ZestawieniaAuj::siedzibaAuj(maj, 10, 1, "PL1", {{"Status", "stado seronegatywne"}});
        for (int i = 1; i <= 5; ++i) ZestawieniaAuj::probkaAuj(maj, 10, i, "", {{"Gatunek", i <= 2 ? "Świnie" : "Dziki"}});
        ZestawieniaAuj::siedzibaAuj(maj, 11, 1, "PL2");
        ZestawieniaAuj::probkaAuj(maj, 11, 1, "", {{"Gatunek", "Dziki"}});
        auto lut = s.auj(2024, 2);
        ZestawieniaAuj::partiaAuj(lut, 1, QDate(2024, 2, 10), "U1");
        ZestawieniaAuj::siedzibaAuj(lut, 10, 1, "PL1");
        auto z = s.zadanieAuj(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.f.gatunek = "Świnie";
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrStatusSiedziba(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"PL1", "PL2", "PL1"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NrProbki"), (QStringList{"2", "", ""}));
        // Round "2" is written as the word "drugie" here, and U1 comes out empty.
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "UwagiPartia"), (QStringList{"drugie", "drugie", ""}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "Status"), (QStringList{"stado seronegatywne", "", ""}));
        QCOMPARE(ZestawieniaAuj::wiersze("SerWynik").first().value("DataPobr").toDate(), QDate(2024, 5, 10));
    }

    // Seats are listed when their herd occurs at least twice in the period, and they are grouped
    // by herd: the March "pl1" comes right after the June "PL1", ahead of both PL3 seats. A repeat
    // within one batch is enough. NaUzdrowieniu carries the round of the batch.
    void repeatedHerdSeatsWithTheirRounds() {
        ZestawieniaAuj s;
        auto cze = s.auj(2024, 6);
        ZestawieniaAuj::partiaAuj(cze, 1, QDate(2024, 6, 10), "2");
        ZestawieniaAuj::siedzibaAuj(cze, 10, 1, "PL1", {{"Uwagi", "brama"}});
        ZestawieniaAuj::siedzibaAuj(cze, 11, 1, "PL2");
        ZestawieniaAuj::siedzibaAuj(cze, 12, 1, "PL3");
        ZestawieniaAuj::siedzibaAuj(cze, 13, 1, "PL3");  // twice in one batch
        // Two seats without a herd number must not pass for repeats of one another; neither
        // appears in the list.
        cze.insert("PARTIAG", {{"PartiaG", 14}, {"Partia", 1}});  // no herd number
        cze.insert("PARTIAG", {{"PartiaG", 15}, {"Partia", 1}});
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "pl1");
        // The batch sits in the March 2024 file but is dated 2025, so PL2 keeps a single seat
        // within the period and is not listed.
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2025, 1, 1), "1");  // outside the period
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL2");
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrStadoWielokrotnie(s.zadanieAuj(Sty, Gru));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"PL1", "pl1", "PL3", "PL3"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NaUzdrowieniu"), (QStringList{"2", "1", "2", "2"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "UwagiPartiaG"), (QStringList{"brama", "", "", ""}));
        // The temporary table has to be empty at the end, or its rows could enter a later run.
        QCOMPARE(ZestawieniaAuj::ile("Zwierze2TMP"), 0);
    }

    // Two summaries read the same herds. OptPopulacja ranges them by Ogolem; OptLiczbaStad ranges
    // them by the animals that matter for the herd type, with PL1 and PL2 in Przedzial2 and the
    // fattening herd PL3 in Przedzial3.
    void herdsBySizeRange() {
        ZestawieniaAuj s;
        auto gru = s.auj(2024, 12);
        ZestawieniaAuj::partiaAuj(gru, 1, QDate(2024, 12, 1), "1");
        // In OptLiczbaStad the LochKnur of 12 puts PL1 in 11-25; its 5 + 1 animals alone would
        // give 1-10, where PL2 lands without that field. PL3 is over 1000 by Ogolem but falls in
        // 26-100 by its 26 Tucznikow.
        const QList<std::tuple<QString, QString, QVariantMap>> stada{
            {"PL1", "o pełnym cyklu produkcji", {{"Ogolem", 8}, {"Loch", 5}, {"Knurow", 1}, {"LochKnur", 12}}},
            {"PL2", "zarodowe", {{"Ogolem", 3}, {"Loch", 5}, {"Knurow", 1}}},
            {"PL3", "tuczarnia", {{"Ogolem", 1001}, {"Tucznikow", 26}}},
            {"PL4", "tuczarnia", {{"Ogolem", 0}}},
            {"PL5", "Tuczarnia", {{"Ogolem", 100}, {"Tucznikow", 100}}}};
        int id = 10;
        for (const auto& [nr, rodzaj, inne] : stada) {
            QVariantMap m = inne;
            m.insert("Rodzaj", rodzaj);
            ZestawieniaAuj::siedzibaAuj(gru, id++, 1, nr, m);
        }
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 1), "1");
        // December is read first and settles the herd. This seat with 900 animals leaves the
        // 501-1000 range at 0.
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"Ogolem", 900}, {"Rodzaj", "tuczarnia"}, {"Tucznikow", 900}});
        // The 50 animals in March do not replace the 0 of December: range 26-100 keeps PL5 alone,
        // and the box about PL4 comes once.
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL4", {{"Ogolem", 50}, {"Rodzaj", "tuczarnia"}, {"Tucznikow", 50}});
        const auto opcje = OpcjeZestawieniaAuj();
        const auto z = s.zadanieAuj(Sty, Gru);
        QVERIFY(zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, "OptPopulacja"), z).raport);
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Gatunek"),
                 (QStringList{"1-10", "11-25", "26-100", "101-500", "501-1000", "Powyżej 1000"}));
        // Range 1-10 holds PL1 and PL2 with 8 + 3 = 11 animals, and 26-100 holds PL5 exactly at
        // its upper bound. PL4 has 0 animals, which belongs to no range.
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial3"), (QStringList{"2", "0", "1", "0", "0", "1"}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Ogolem"), (QStringList{"11", "0", "100", "0", "0", "1001"}));
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak przedziału! Poinformuj programistę!"});  // PL4, once
        QCOMPARE(ZestawieniaAuj::ile("StadoTMP"), 0);
        s.fx.messages.clear();
        QVERIFY(zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, "OptLiczbaStad"), z).raport);
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial2"), (QStringList{"1", "1", "0", "0", "0", "0"}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial3"), (QStringList{"0", "0", "1", "0", "0", "0"}));
        // The boxes follow the order of the seats: PL4 has no range for 0 animals, then the
        // capital in the type of PL5 makes it unknown, which is reported for the batch and again
        // as a missing range.
        QCOMPARE(s.fx.messages.texts(), (QStringList{"Brak przedziału! Poinformuj programistę!",
                                                     "W partii nr 1 znajdują się siedziby stad z nieprawidłowym rodzajem stada!",
                                                     "Brak przedziału! Poinformuj programistę!"}));
    }

    // naglowki is the NazPIW text expected for each of the four seats. Code 1401 gives the code
    // and name of the district, while 1204 gives the address of the seat: " 12 " is trimmed and
    // follows a space, "12a" follows a comma, and an empty or unset house number leaves the town
    // alone.
    void statusWithResultDateAndCommunes_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("naglowki");
        QTest::newRow("district") << "1401" << QStringList{"1401-Ciechanów", "1401-Ciechanów", "1401-Ciechanów", "1401-Ciechanów"};
        QTest::newRow("1204") << "1204" << QStringList{"Zalesie 12", "Zalesie, 12a", "Zalesie", "Zalesie"};
    }
    // The commune comes from the herd registers of the year, "Stado" before "StadoM". PL1 is in
    // both and takes "Opinogóra" from the first, PL3 is found in the second, and PL4 is in neither
    // and stays empty.
    void statusWithResultDateAndCommunes() {
        QFETCH(QString, kod);
        QFETCH(QStringList, naglowki);
        ZestawieniaAuj s;
        s.kodPiw = kod;
        for (const char* prefiks : {"Stado", "StadoM"}) {
            const QString sciezka = db::SciezkaRoku(prefiks, kod, 2024);
            // The folder of the year is made first, since a database file cannot be created in a
            // folder that does not exist.
            QDir().mkpath(QFileInfo(s.fx.local(sciezka)).absolutePath());
            db::TworzBazeStado(sciezka);
        }
        auto rejestr = db::OtworzBaze(db::SciezkaRoku("Stado", kod, 2024));
        rejestr.insert("SWINIE", {{"NR_STADA", "PL1"}, {"GMINA", "Opinogóra"}});
        // PL2 is registered here without a commune, and that settles it: "Inna" from the second
        // register is not used.
        rejestr.insert("SWINIE", {{"NR_STADA", "PL2"}});
        auto monitoring = db::OtworzBaze(db::SciezkaRoku("StadoM", kod, 2024));
        monitoring.insert("SWINIE", {{"NR_STADA", "PL1"}, {"GMINA", "Inna"}});
        monitoring.insert("SWINIE", {{"NR_STADA", "PL2"}, {"GMINA", "Inna"}});
        monitoring.insert("SWINIE", {{"NR_STADA", "PL3"}, {"GMINA", "Glinojeck"}});
        auto mar = s.auj(2024, 3);
        // DataWyniki decides whether DataPobr is filled, but it is the sampling date that is
        // shown: batch 1 has results of 20 March and prints 10 March, while batch 2 has none and
        // prints no date.
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1", {{"DataWyniki", QDate(2024, 3, 20)}, {"Powiat", kod.toInt()}});
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"MiejscowoscPobr", "Zalesie"}, {"NrPosesja", " 12 "}, {"Status", "stado seronegatywne"}});
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL2", {{"MiejscowoscPobr", "Zalesie"}, {"NrPosesja", "12a"}});
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 11), "2", {{"Powiat", kod.toInt()}});
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL3", {{"MiejscowoscPobr", "Zalesie"}, {"NrPosesja", ""}});
        ZestawieniaAuj::siedzibaAuj(mar, 21, 2, "PL4", {{"MiejscowoscPobr", "Zalesie"}});
        auto z = s.zadanieAuj(Sty, Gru);
        z.swinie.f.powiat = kod;
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrStatusDataWyniku(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NazPIW"), naglowki);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "MIEJSCOWOSCPOBR"), (QStringList{"Opinogóra", "", "Glinojeck", ""}));
        const auto w = ZestawieniaAuj::wiersze("SerWynik");
        QCOMPARE(w[0].value("DataPobr").toDate(), QDate(2024, 3, 10));  // the batch has its results
        QVERIFY(w[2].value("DataPobr").isNull());
        QCOMPARE(w[0].text("Status"), "stado seronegatywne");
        // without the year's herd register: the error box, no rows
        sql::Database::remove(s.fx.local(db::SciezkaRoku("Stado", kod, 2024)));  // the file, or the schema on the server
        // The four rows of the first run are removed, so that the zero below proves the second run
        // wrote nothing.
        zestawienia::CzyscTabeleRaportu();
        s.fx.messages.clear();
        tavrel::aujeszky::PrzedDrStatusDataWyniku(z);
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(ZestawieniaAuj::ile("SerWynik"), 0);
    }

    // Each herd sampled in the period gets one line with its dates by round. For round 2 DataPobr2
    // holds the newest date and DataPobr22 the list of dates parted by \r; rounds 1 and 4
    // (monitoring) follow the same pattern. The two batches of 10 March put that date in the list
    // once.
    void historyFromAYearWithTheRepeatedRounds() {
        ZestawieniaAuj s;
        auto maj = s.auj(2024, 5);
        ZestawieniaAuj::partiaAuj(maj, 1, QDate(2024, 5, 10), "2", {{"LEKARZ", "Lek"}});
        ZestawieniaAuj::siedzibaAuj(maj, 10, 1, "PL1", {{"Wlasciciel", "Nowak"}});
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "2");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "pl1", {{"Wlasciciel", "Kowal"}});
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 10), "2");  // the same day again
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL1");
        // A batch without a round still brings PL7 into the list, with no date under round 1 and,
        // unlike in the overall counts, without a message.
        ZestawieniaAuj::partiaAuj(mar, 3, QDate(2024, 3, 12), "");  // no round
        ZestawieniaAuj::siedzibaAuj(mar, 30, 3, "PL7");
        auto lut = s.auj(2024, 2);  // before the period: the years walk reads it
        ZestawieniaAuj::partiaAuj(lut, 1, QDate(2024, 2, 1), "M");
        ZestawieniaAuj::siedzibaAuj(lut, 10, 1, "PL1");
        auto gru = s.auj(2023, 12);
        ZestawieniaAuj::partiaAuj(gru, 1, QDate(2023, 12, 5), "1");
        ZestawieniaAuj::siedzibaAuj(gru, 10, 1, "PL1");
        // PL9 has no seat within the period, so the first summary leaves it out, while the one
        // over the years shows it.
        ZestawieniaAuj::siedzibaAuj(gru, 11, 1, "PL9");  // only before the period
        auto z = s.zadanieAuj(QDate(2024, 3, 1), QDate(2024, 5, 31));
        // The walk back starts with this year, given as text. That is how the December 2023 date
        // reaches the line of PL1.
        z.rokTekst = "2023";
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrHistoriaSiedziba(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NrGospod"), (QStringList{"PL1", "PL7"}));
        const auto w = ZestawieniaAuj::wiersze("SerWynik");
        // The owner and the vet come from the newest seat, the one in May, although a March seat
        // names Kowal.
        QCOMPARE(w[0].text("Wlasciciel"), "Nowak");
        QCOMPARE(w[0].text("LEKARZ"), "Lek");
        QCOMPARE(w[0].value("DataPobr2").toDate(), QDate(2024, 5, 10));
        QCOMPARE(w[0].text("DataPobr22"), "10.05.2024\r10.03.2024");
        QCOMPARE(w[0].text("DataPobr44"), "01.02.2024");
        QCOMPARE(w[0].text("DataPobr11"), "05.12.2023");
        QCOMPARE(w[1].text("DataPobr11"), "");
        QVERIFY(w[1].value("DataPobr1").isNull());
        // the herd seat's own number, the line's owner
        const QString dubel = " (Nowak), wykryto zdublowane drugie próbkobranie!\rData: 10.05.2024 oraz 10.03.2024";
        // Both March seats repeat the round 2 already found in May, so there are two boxes with
        // the same pair of dates, differing in the spelling of the herd number.
        QCOMPARE(s.fx.messages.texts(), (QStringList{"W siedzibie stada: pl1" + dubel, "W siedzibie stada: PL1" + dubel}));
        // over the years, every batch whatever its date
        zestawienia::CzyscTabeleRaportu();
        s.fx.messages.clear();
        // This summary goes by the two years instead of the period: PL9 is now included, and the
        // repeated round 2 raises no message.
        z.rokOdTekst = "2023";
        z.rokDoTekst = "2024";
        tavrel::aujeszky::PrzedDrHistoriaSiedzibaAll(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NrGospod"), (QStringList{"PL1", "PL7", "PL9"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "DataPobr11"), (QStringList{"05.12.2023", "", "05.12.2023"}));
        QVERIFY(s.fx.messages.entries.isEmpty());
        zestawienia::CzyscTabeleRaportu();
        // The first year is now later than the last, so the range is empty and no row is written.
        z.rokOdTekst = "2025";
        tavrel::aujeszky::PrzedDrHistoriaSiedzibaAll(z);
        QCOMPARE(ZestawieniaAuj::ile("SerWynik"), 0);
    }

    // OptPopulacjaPlec adds up animals by class over the seats, counting a herd again when it
    // returns: Tuczników is 100 + 5 + 1 = 106, with PL1 in it twice. OptPopulacjaPTZ counts
    // samples by herd type, size range and round.
    void populationByClassAndByHerdType() {
        ZestawieniaAuj s;
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "2");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"Rodzaj", "tuczarnia"}, {"Ogolem", 300}, {"Tucznikow", 100}, {"Loch", 10},
                                                        {"Knurow", 1}, {"Warchlakow", 40}});
        for (int i = 1; i <= 7; ++i) ZestawieniaAuj::probkaAuj(mar, 10, i, "");
        // The capital letter makes the type unknown, which brings the two boxes checked at the end
        // of the slot.
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL2", {{"Rodzaj", "Tuczarnia"}, {"Ogolem", 20}});
        ZestawieniaAuj::probkaAuj(mar, 11, 1, "");
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 11), "U1");  // no column: its samples count nowhere
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL3", {{"Rodzaj", "zarodowe"}, {"Ogolem", 1001}, {"Tucznikow", 5}});
        ZestawieniaAuj::probkaAuj(mar, 20, 1, "");
        ZestawieniaAuj::partiaAuj(mar, 3, QDate(2024, 3, 12), "M");
        ZestawieniaAuj::siedzibaAuj(mar, 30, 3, "PL1", {{"Rodzaj", "zarodowe"}, {"Ogolem", 1001}, {"Tucznikow", 1}});
        ZestawieniaAuj::probkaAuj(mar, 30, 1, "");
        ZestawieniaAuj::probkaAuj(mar, 30, 2, "");
        const auto opcje = OpcjeZestawieniaAuj();
        const auto z = s.zadanieAuj(Sty, Gru);
        QVERIFY(zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, "OptPopulacjaPlec"), z).raport);
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{"Tuczników", "Loch", "Knurów", "Prosiąt", "Warchlaków"}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Przedzial1"), (QStringList{"106", "10", "1", "0", "40"}));
        QCOMPARE(ZestawieniaAuj::ile("GRIloscStad"), 0);
        QVERIFY(zestawienia::Wykonaj(*zestawienia::Znajdz(opcje, "OptPopulacjaPTZ"), z).raport);
        // The 21 rows fit three herd types, each with a heading and six size ranges.
        QCOMPARE(ZestawieniaAuj::ile("ZbadanoWiek"), 21);
        // The key joins the letter of the herd type with the lower bound of the size range. PL1 as
        // "tuczarnia" with 300 animals gives T and 101, so its seven samples stand in T101 under
        // round 2. Z1001 holds the two monitoring samples and not the U1 sample of PL3, a herd of
        // the same type and size.
        QHash<QString, QStringList> wiersze;
        for (const sql::Row& w : ZestawieniaAuj::wiersze("ZbadanoWiek"))
            wiersze.insert(w.text("Przedzial"), {w.text("1"), w.text("2"), w.text("3"), w.text("M")});
        QCOMPARE(wiersze.value("T101"), (QStringList{"0", "7", "0", "0"}));
        QCOMPARE(wiersze.value("Z1001"), (QStringList{"0", "0", "0", "2"}));
        QCOMPARE(ZestawieniaAuj::kolumna("ZbadanoWiek", "Gatunek").first(), "Stada o pełnym cyklu");
        QCOMPARE(s.fx.messages.texts(), (QStringList{"W partii nr 1 znajdują się siedziby stad z nieprawidłowym rodzajem stada!",
                                                     "Brak przedziału! Poinformuj programistę!"}));
    }

    // A commune is taken from the seat itself, then from "Stado", then from "StadoM". PL2 is in
    // the first register without a commune and therefore stays empty, whatever the second one
    // says; PL3 is found in the second alone.
    void communesCompletedFromTheRegisters() {
        ZestawieniaAuj s;
        for (const char* prefiks : {"Stado", "StadoM"}) {
            const QString sciezka = db::SciezkaRoku(prefiks, "1401", 2024);
            QDir().mkpath(QFileInfo(s.fx.local(sciezka)).absolutePath());
            db::TworzBazeStado(sciezka);
        }
        db::OtworzBaze(db::SciezkaRoku("Stado", "1401", 2024)).insert("SWINIE", {{"NR_STADA", "PL2"}});
        auto monitoring = db::OtworzBaze(db::SciezkaRoku("StadoM", "1401", 2024));
        monitoring.insert("SWINIE", {{"NR_STADA", "PL2"}, {"GMINA", "Inna"}});
        monitoring.insert("SWINIE", {{"NR_STADA", "PL3"}, {"GMINA", "Glinojeck"}});
        auto mar = s.auj(2024, 3);
        ZestawieniaAuj::partiaAuj(mar, 1, QDate(2024, 3, 10), "1");
        ZestawieniaAuj::siedzibaAuj(mar, 10, 1, "PL1", {{"Gmina", "Opinogóra"}, {"Rodzaj", "zarodowe"}, {"Ogolem", 10}, {"Loch", 4}});
        ZestawieniaAuj::siedzibaAuj(mar, 11, 1, "PL2", {{"Rodzaj", "tuczarnia"}, {"Ogolem", 30}});
        ZestawieniaAuj::siedzibaAuj(mar, 12, 1, "PL3", {{"Rodzaj", "tuczarnia"}, {"Ogolem", 5}});
        // The type "inny" has no columns in the summary by herd type, so the seat is named in a
        // message and "opinogóra" opens no row there.
        ZestawieniaAuj::siedzibaAuj(mar, 13, 1, "PL4", {{"Rodzaj", "inny"}, {"Gmina", "opinogóra"}});
        ZestawieniaAuj::partiaAuj(mar, 2, QDate(2024, 3, 12), "2");
        ZestawieniaAuj::siedzibaAuj(mar, 20, 2, "PL1", {{"Gmina", "Opinogóra"}, {"Rodzaj", "zarodowe"}, {"Ogolem", 12}});
        auto z = s.zadanieAuj(Sty, Gru);
        z.swinie.f.powiat = "1401";
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrGminaMiejscowosc(z);
        // This list has a line per seat, so PL1 appears for both batches, and the commune keeps
        // the spelling of its seat.
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "GMINA"), (QStringList{"Opinogóra", "", "Glinojeck", "opinogóra", "Opinogóra"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "Loch"), (QStringList{"4", "", "", "", ""}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "Partia"), (QStringList{"1", "1", "1", "1", "2"}));
        zestawienia::CzyscTabeleRaportu();
        tavrel::aujeszky::PrzedDrGminaRodzajStada(z);
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "GMINA"), (QStringList{"Opinogóra", "", "Glinojeck"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "NazPIW"), (QStringList{"1401-Ciechanów", "1401-Ciechanów", "1401-Ciechanów"}));
        // Seats are added up here, not distinct herds: PL1 in two batches gives 2 and 10 + 12 = 22
        // animals.
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "ZarodoweStad"), (QStringList{"2", "0", "0"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "ZarodoweZwierzat"), (QStringList{"22", "0", "0"}));
        QCOMPARE(ZestawieniaAuj::kolumna("SerWynik", "TuczarnieZwierzat"), (QStringList{"0", "30", "5"}));
        QCOMPARE(s.fx.messages.texts(), QStringList{"Znaleziono inny rodzaj stada w partii: 1, siedziba stada: PL4"});
        // an outdated month file: the warning, the rows of the later months stay
        auto lut = s.auj(2024, 2);
        ZestawieniaAuj::partiaAuj(lut, 1, QDate(2024, 2, 10), "1");
        ZestawieniaAuj::siedzibaAuj(lut, 10, 1, "PL8");
        // March is read before February, so its five rows are already in the table when the
        // missing column stops the walk. The overall counts differ: they write nothing when a walk
        // is cut short.
        lut.dropColumn("PARTIAG", "Gmina");
        zestawienia::CzyscTabeleRaportu();
        s.fx.messages.clear();
        tavrel::aujeszky::PrzedDrGminaMiejscowosc(z);
        QCOMPARE(s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QVERIFY(s.fx.messages.texts().first().startsWith("Posiadasz zdezaktualizowaną bazę danych!\rRaport jest niepełny!"));
        QCOMPARE(ZestawieniaAuj::ile("SerWynik"), 5);
        // no herd register: incomplete, no rows
        sql::Database::remove(s.fx.local(db::SciezkaRoku("Stado", "1401", 2024)));
        zestawienia::CzyscTabeleRaportu();
        s.fx.messages.clear();
        tavrel::aujeszky::PrzedDrGminaRodzajStada(z);
        // The missing register ends the summary before any row is written, even for PL1, whose
        // seat carries its own commune. The box has an empty title, so it has to be recognised by
        // its text.
        QVERIFY(s.fx.messages.texts().first().startsWith("Błąd! Raport jest niepełny!30"));
        QCOMPARE(s.fx.messages.titles(), QStringList{""});
        QCOMPARE(ZestawieniaAuj::ile("SerWynik"), 0);
    }

    // The overall counts, the collective report and the history print as PDF (into the
    // folder TAVREL_DOKUMENTY names, when set, for the documentation's page images).
    void countsCollectiveAndHistoryRenderToPdf() {
        ZestawieniaAuj s;
        // The Reports objects below read their templates from this folder, so it has to be set
        // before the first of them is made.
        g().KatalogRaporty = RaportyZrodla();
        // The index (m + p) % 4 reaches "1" at two of its four values, so round 1 is the most
        // frequent. January gets "M", "1" and "1".
        const char* rundy[] = {"1", "2", "M", "1"};
        const char* wyniki[] = {"ujemny", "ujemny", "dodatni", "wątpliwy", "ujemny"};
        for (int m = 1; m <= 4; ++m) {
            auto b = s.auj(2024, m);
            for (int p = 1; p <= 3; ++p) {
                // The third batch of the month goes to district 1402, which gives the collective
                // report the Gostynin row looked for below.
                ZestawieniaAuj::partiaAuj(b, p, QDate(2024, m, 5 + p), rundy[(m + p) % 4],
                                          {{"Powiat", p == 3 ? 1402 : 1401}, {"LEKARZ", "lek. wet. Jan Nowak"}});
                for (int h = 0; h < 2; ++h) {
                    const int id = p * 10 + h;
                    // The number p * 7 + h * 3 + m % 2 gives twelve herds, each in two months:
                    // batch 1 with h = 0 is herd 8 in January and March and herd 7 in February and
                    // April. The history thus has herds with more than one sampling.
                    ZestawieniaAuj::siedzibaAuj(b, id, p, QString("PL0612%1").arg(p * 7 + h * 3 + m % 2, 3, 10, QChar('0')),
                                                {{"Ogolem", 20 * p + h}, {"Wlasciciel", QString("Rolnik %1").arg(id)},
                                                 {"MiejscowoscPobr", h ? "Wola" : "Ostrów"}});
                    // Three samples per seat make 4 months * 3 batches * 2 seats * 3 = 72, the
                    // total checked at the end. The modulo spreads the five listed results over
                    // them.
                    for (int i = 1; i <= 3; ++i) ZestawieniaAuj::probkaAuj(b, id, i, wyniki[(id + i) % 5]);
                }
            }
        }
        auto z = s.zadanieAuj(Sty, QDate(2024, 4, 30));
        z.rokTekst = "2023";
        QTemporaryDir tmp;
        // The temporary folder is deleted together with tmp at the end of the slot, so the PDFs
        // outlast the run only when the variable is set.
        const QString folder = qEnvironmentVariableIsSet("TAVREL_DOKUMENTY") ? qEnvironmentVariable("TAVREL_DOKUMENTY") : tmp.path();
        for (const char* opcja : {"OptIloscStad", "OptZbiorczy", "OptHistoriaSiedziba"}) {
            const auto w = zestawienia::Wykonaj(*zestawienia::Znajdz(OpcjeZestawieniaAuj(), opcja), z);
            QVERIFY2(w.raport, opcja);
            // The pages are filled from the working tables in BazaRobot, so they are rendered and
            // printed before the next option runs.
            const auto druk = report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot);
            // The collective report's four groups of counts are wider than the page even at the
            // smallest text: the monitoring group follows on the second page, whole.
            const bool zbiorczy = QString(opcja) == "OptZbiorczy";
            QCOMPARE(druk->pageCount(), zbiorczy ? 2 : 1);
            // The last page has to carry the district names and the complete set of headings, so
            // that the monitoring group can be read without the first page. The s of this loop
            // hides the fixture.
            if (zbiorczy)
                for (const char* s : {"Powiat", "Gostynin", "Próbek", "Wątpl.", "Ujem.", "Inne"})
                    QVERIFY2(druk->pagesText().last().contains(QString::fromUtf8(s)), qPrintable(druk->pagesText().last()));
            const QString tekst = druk->pagesText().join("\n");
            // The word searched for comes from the data or a round heading and shows that the
            // report was filled, not merely laid out.
            QVERIFY2(tekst.contains(QString(opcja) == "OptZbiorczy" ? "Gostynin" : QString(opcja) == "OptIloscStad" ? "Monitoring" : "Rolnik"),
                     qPrintable(tekst));
            const QString pdf = QDir(folder).filePath(w.raport->templateName + ".pdf");
            report::Reports(g().KatalogRaporty).toPdf(*w.raport, g().BazaRobot, pdf);
            // The size tells a printed document from a file that was created but left empty.
            QVERIFY(QFileInfo(pdf).size() > 1000);
        }
        // The total is read after all three options have run, so it also shows that the later two
        // leave GRIloscStad alone.
        QCOMPARE(ZestawieniaAuj::liczba("GRIloscStad", "IloscZwierzat"), 72);
    }

    // Every printed summary's preview is titled with the summary's name its printout heads
    // with, not with the period printed under it.
    void everyPreviewTitledWithItsPrintoutsName() {
        ZestawieniaAuj s;
        // The commune summaries stop with an error box when the registers of the year are absent.
        // Registers without herds are enough to get a preview.
        for (const char* prefiks : {"Stado", "StadoM"}) {
            const QString sciezka = db::SciezkaRoku(prefiks, "1401", 2024);
            QDir().mkpath(QFileInfo(s.fx.local(sciezka)).absolutePath());
            db::TworzBazeStado(sciezka);
        }
        auto mar = s.auj(2024, 3);
        // The data have to give the summaries something to print: three rounds, positive and
        // doubtful results, a sample without a result, a valid herd type and a commune.
        const char* rundy[] = {"1", "2", "M"};
        for (int p = 1; p <= 3; ++p) {
            ZestawieniaAuj::partiaAuj(mar, p, QDate(2024, 3, p + 1), rundy[p - 1], {{"LEKARZ", "lek. wet. Jan Nowak"}});
            for (int h = 0; h < 2; ++h) {
                const int id = p * 10 + h;
                // The number depends on h alone, so the same two herds return in all three batches
                // and the list of repeated herds has rows. The sizes run from 10 to 31 and so fall
                // within the ranges.
                ZestawieniaAuj::siedzibaAuj(mar, id, p, QString("PL0612%1").arg(h, 3, 10, QChar('0')),
                                            {{"Ogolem", 10 * p + h}, {"Rodzaj", "tuczarnia"}, {"Gmina", "Opinogóra"}});
                ZestawieniaAuj::probkaAuj(mar, id, 1, "dodatni");
                ZestawieniaAuj::probkaAuj(mar, id, 2, QString::fromUtf8("wątpliwy"));
                ZestawieniaAuj::probkaAuj(mar, id, 3, "");
            }
        }
        auto z = s.zadanieAuj(Sty, Gru);
        z.rokTekst = z.rokOdTekst = z.rokDoTekst = "2024";
        const auto podglady = PodgladyOpcji(OpcjeZestawieniaAuj(), z);
        // The count is compared first; an option that yielded no preview would otherwise slip past
        // the loop unnoticed.
        QCOMPARE(podglady.size(), OpcjeZestawieniaAuj().size());
        for (const auto& p : podglady) {
            // value(0) gives an empty string for a printout without lines, where first() would
            // need the list to be non-empty.
            QVERIFY2(p.tytul == p.poczatek.value(0), qPrintable(p.opcja + ": " + p.tytul + " / " + p.poczatek.join(" / ")));
            QVERIFY2(!p.tytul.startsWith("W OKRESIE") && !p.tytul.contains("  "), qPrintable(p.opcja + ": " + p.tytul));
        }
    }

    // DolnaGranica returns the lower bound of the range a size falls in, and the pairs test both
    // sides of the bounds: 10 gives 1 and 11 gives 11. Sizes below 1 give 0, a number that is not
    // the bound of any range. LiteraRodzaju matches the letter case, so "Zarodowe" has no letter,
    // and SlowoRundy passes "U1" through unchanged.
    void sizeRangesAndHerdTypes() {
        using namespace zestawienia;
        const QList<std::pair<qint64, int>> granice{{-1, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 11}, {25, 11}, {26, 26},
                                                    {100, 26}, {101, 101}, {500, 101}, {501, 501}, {1000, 501},
                                                    {1001, 1001}, {50000, 1001}};
        for (const auto& [n, od] : granice) QCOMPARE(DolnaGranica(n), od);
        QCOMPARE(LiteraRodzaju("o pełnym cyklu produkcji"), "P");
        QCOMPARE(LiteraRodzaju("tuczarnia"), "T");
        QCOMPARE(LiteraRodzaju("Zarodowe"), "");
        QCOMPARE(SlowoRundy("M"), "monitoring");
        QCOMPARE(SlowoRundy("U1"), "U1");
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it;
// without that the meta-object code of the class would be missing at link time.
TAVREL_TEST(ZestawieniaAujTest)

#include "test_zestawienia_auj.moc"
