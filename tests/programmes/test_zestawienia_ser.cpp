/*
 * Builds small serology month databases, runs the summary builders over them and compares the
 * result tables row by row. The report tests create a local Zestawienia, fill month files through
 * it, derive a Zadanie with a period and conditions, run a builder and read tables such as
 * SerWynik or Zbadano by name. The tables are the shared state between builder and assertions, so
 * they are emptied or prepared before the first run. Month files are deliberately created with one
 * herd or tag in several months, because the order in which months are visited decides which month
 * an animal or herd is counted in. Three data-driven tests check condition building, age classes
 * and tag recognition without any month file.
 */
#include "programmes/serology/summaries/zestawienia_ser.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/wspolne.h"
#include "support/testmain.h"
#include "zestawienia_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::serologia;
using zestawienia::CzyscTabeleRaportu;
using zestawienia::Zadanie;

namespace {

// Collective report over the period with the EBB condition, after emptying.
void zbiorczy(const Zadanie& z0) {
    // Works on a copy because the next step extends the conditions; the caller's task keeps its
    // own.
    Zadanie z = z0;
    // Must come before the builder runs: this condition is what keeps out samples requested only
    // for another test, such as the Tag2 sample marked BadajBr in the March file below.
    zestawienia::DodajWarunekBadania(z.warunki, "EBB");
    serologia::CzyscTabeleZbiorczy();
    serologia::PrzedDrZbiorczy(z);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no members, so each one must create the data it needs.
class ZestawieniaSerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conditionsAndDescriptionInTheWindowsOrder_data() {
        QTest::addColumn<QString>("kodAktywny");
        QTest::addColumn<bool>("czystopis");
        QTest::addColumn<int>("stan");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("warunekPartii");
        QTest::addColumn<QVariant>("powiat");
        // Both conditions are placeholders, with the district ahead of the clean-copy flag. The
        // second row has czystopis false and expects neither a condition nor a word in the
        // description for it.
        QTest::newRow("district as number") << "1401" << true << 1
                                            << ", POWIAT: 1401, CZYSTOPIS, NADAJĄCE SIĘ DO BADANIA"
                                            << "\"powiat\" = ? AND \"czystopis\" = ?" << QVariant(1401);
        QTest::newRow("district as text") << "0201" << false << 2 << ", POWIAT: 0201, NIE NADAJĄCE SIĘ DO BADANIA"
                                          << "\"powiat\" = ?" << QVariant("0201");
    }
    void conditionsAndDescriptionInTheWindowsOrder() {
        QFETCH(QString, kodAktywny);
        QFETCH(bool, czystopis);
        QFETCH(int, stan);
        QFETCH(QString, opis);
        QFETCH(QString, warunekPartii);
        QFETCH(QVariant, powiat);
        zestawienia::Filtry f;
        f.kodAktywny = kodAktywny;
        // The district equals the active code in both rows, so the expected type depends on the
        // code itself: 1401 is bound as a number, while 0201, with its leading zero, stays text.
        f.powiat = kodAktywny == "0201" ? "0201" : "1401";
        f.czystopis = czystopis;
        f.stan = zestawienia::Filtry::Stan(stan);
        const auto w = zestawienia::ZbudujWarunki(f);
        QCOMPARE(w.opis, opis);
        QCOMPARE(w.partia.warunek, warunekPartii);
        // The district has the first placeholder in the condition, so its value has to be the
        // first parameter; a changed order in one but not the other would bind values to the wrong
        // columns.
        QCOMPARE(w.partia.parametry.first(), powiat);
        // a value with an apostrophe stays a value; a hidden filter is not given
        f.miejscowosc = "O'Brien";
        f.gatunek = "wszystkie";
        const auto w2 = zestawienia::ZbudujWarunki(f);
        // The locality travels as a bound parameter, so the apostrophe needs no escaping and must
        // come back unchanged.
        QCOMPARE(w2.siedziba.parametry, QVariantList{"O'Brien"});
        QVERIFY(w2.probka.warunek.indexOf("Gatunek") < 0);
        // Ending on the locality also shows that the species value "wszystkie" added nothing after
        // it in the description.
        QVERIFY(w2.opis.endsWith(", MIEJSCOWOŚĆ: O'Brien"));
    }

    // Checks that a herd or identified animal is counted once for the whole report, in the
    // district where it is met first. As March is visited before January, district 1402 gets herd
    // 111 and Tag1, and 1401 gets only what is new.
    void collectiveCountsNewestFirstOverDistricts() {
        Zestawienia s;
        // March 2024 (newer) and January 2024; the period 01.01..31.03; a file of 2023 is not read.
        auto mar = s.ser(2024, 3);
        Zestawienia::partia(mar, 1, QDate(2024, 3, 31), {{"Powiat", 1402}});
        Zestawienia::siedziba(mar, 10, 1, "111");
        Zestawienia::probka(mar, 10, 1, Tag1, {{"BadajEBB", "T"}});
        Zestawienia::probka(mar, 10, 2, "", {{"BadajEBB", "T"}});
        Zestawienia::probka(mar, 10, 3, "PL00500000000", {{"BadajEBB", "T"}});  // 13 characters
        Zestawienia::probka(mar, 10, 4, Tag2, {{"BadajBr", "T"}});            // not asked for EBB
        // The batch lies in the March file but is dated 1 April, so the period has to be tested on
        // the batch date and not on the file's month. Were it read, its Tag2 would be registered
        // first and the January Tag2 would drop out of the animals of 1401.
        Zestawienia::partia(mar, 2, QDate(2024, 4, 1));                        // a day after the period
        Zestawienia::siedziba(mar, 11, 2, "222");
        Zestawienia::probka(mar, 11, 1, Tag2, {{"BadajEBB", "T"}});
        auto sty = s.ser(2024, 1);
        Zestawienia::partia(sty, 5, QDate(2024, 1, 1));
        Zestawienia::siedziba(sty, 20, 5, "111");  // herd met first in 1402
        Zestawienia::probka(sty, 20, 1, Tag1.toLower(), {{"BadajEBB", "T"}});  // same animal, other case
        Zestawienia::probka(sty, 20, 2, "PL005000011111", {{"BadajEBB", "T"}});
        Zestawienia::siedziba(sty, 21, 5, "333");
        Zestawienia::probka(sty, 21, 1, Tag2, {{"BadajEBB", "T"}});
        auto z = s.zadanie(QDate(2024, 1, 1), QDate(2024, 3, 31));
        zbiorczy(z);
        const auto w = Zestawienia::wiersze("IloscStadZwBadan");
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0].text("PIW"), "1402");
        QCOMPARE(w[0].text("NazPIW"), "Gostynin");
        // Samples 1, 2 and 3 of herd 111 count; sample 4 was not requested for EBB. All three are
        // also separate animals: one has an identifying tag, and the empty and 13-character tags
        // cannot be matched with another sample, so each counts as its own animal.
        QCOMPARE(w[0].value("IlProbek").toInt(), 3);
        QCOMPARE(w[0].value("IlStad").toInt(), 1);
        QCOMPARE(w[0].value("IlZwierzat").toInt(), 3);
        QCOMPARE(w[1].text("PIW"), "1401");
        // Three January samples give two animals: lower-case Tag1 was already counted in March,
        // the tag ending in 11111 does not identify and so counts by itself, and Tag2 is new.
        QCOMPARE(w[1].value("IlProbek").toInt(), 3);
        QCOMPARE(w[1].value("IlStad").toInt(), 1);  // 333 only
        QCOMPARE(w[1].value("IlZwierzat").toInt(), 2);
        // the repeated identifying tag is said once, on the older sample
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QVERIFY(s.fx.messages.texts().first().startsWith("Wykryto powtarzający się nr kolczyka: " + Tag1.toLower() + "\r"));
        // The registers hold what was met once: herds 111 and 333, and the animals Tag1 and Tag2.
        // Tags that do not identify are not entered.
        QCOMPARE(Zestawienia::ile("StadoTMP"), 2);
        QCOMPARE(Zestawienia::ile("ZwierzeTMP"), 2);
    }

    void collectiveFiltersByLocalityWithAnApostrophe() {
        Zestawienia s;
        auto b = s.ser(2024, 3);
        Zestawienia::partia(b, 1, QDate(2024, 3, 10));
        Zestawienia::siedziba(b, 10, 1, "111", {{"MiejscowoscPobr", "Stara'Wieś"}});
        Zestawienia::siedziba(b, 11, 1, "112", {{"MiejscowoscPobr", "Wola"}});
        Zestawienia::probka(b, 10, 1, "", {{"BadajEBB", "T"}});
        Zestawienia::probka(b, 11, 1, "", {{"BadajEBB", "T"}});
        auto z = s.zadanie(QDate(2024, 3, 1), QDate(2024, 3, 31));
        zestawienia::Filtry f;
        // Differs from the stored "Stara'Wieś" in letter case as well as carrying an apostrophe,
        // so the match must ignore case.
        f.miejscowosc = "stara'wieś";
        // Assigning replaces the whole set of conditions, so it has to precede zbiorczy, which
        // adds the EBB condition to what is already there.
        z.warunki = zestawienia::ZbudujWarunki(f);
        zbiorczy(z);
        QCOMPARE(Zestawienia::kolumna("IloscStadZwBadan", "IlProbek"), QStringList{"1"});
    }

    // Checks the split by species, where the animal register spans all species: a tag met under
    // one species in a newer month is not counted again under another in an older month.
    void speciesCountsSamplesAnimalsAndTests() {
        Zestawienia s;
        auto mar = s.ser(2022, 3);
        Zestawienia::partia(mar, 1, QDate(2022, 3, 5));
        Zestawienia::siedziba(mar, 1, 1, "1");
        Zestawienia::probka(mar, 1, 1, Tag1, {{"Gatunek", "BYDŁO"}, {"BadajEBB", "T"}, {"BadajBr", "T"}, {"BadajQ", "t"}});
        // "Konie" has no row of its own and falls under "Inne"; the Null tag still counts as one
        // animal there.
        Zestawienia::probka(mar, 1, 2, QVariant(), {{"Gatunek", "Konie"}});
        auto sty = s.ser(2022, 1);
        Zestawienia::partia(sty, 2, QDate(2022, 1, 5));
        Zestawienia::siedziba(sty, 2, 2, "1");
        Zestawienia::probka(sty, 2, 1, Tag1, {{"Gatunek", "Owce"}});
        serologia::PrzygotujZbadano();
        serologia::PrzedDrIloscGatunek(s.zadanie(QDate(2022, 1, 1), QDate(2022, 12, 31)));
        const auto w = Zestawienia::wiersze("Zbadano");
        // The four rows appear in a fixed order, and "Kozy" is present although no goat was
        // sampled.
        QCOMPARE(Zestawienia::kolumna("Zbadano", "GATUNEK"), (QStringList{"Bydło", "Owce", "Kozy", "Inne"}));
        QCOMPARE(w[0].value("IlProbek").toInt(), 1);
        QCOMPARE(w[0].value("IlZwierzat").toInt(), 1);
        QCOMPARE(w[0].value("EBB").toInt(), 1);
        QCOMPARE(w[0].value("Br").toInt(), 1);
        QCOMPARE(w[0].value("Q").toInt(), 0);  // only the capital T
        QCOMPARE(w[1].value("IlProbek").toInt(), 1);
        QCOMPARE(w[1].value("IlZwierzat").toInt(), 0);  // met first under "Bydło" in March
        QCOMPARE(w[3].value("IlProbek").toInt(), 1);
        QCOMPARE(w[3].value("IlZwierzat").toInt(), 1);
    }

    // Classes 1 to 3 match the columns Przedzial1 to Przedzial3 of the age report, and 0 means no
    // class. In months, 11.5 gives 1, while 12 and 23.5 give 2. In weeks the unit alone is enough,
    // so even a Null age gives 1. Units are compared with case: "Tyg" gives 0.
    void ageClasses_data() {
        QTest::addColumn<QVariant>("wiek");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("klasa");
        QTest::newRow("11.5 m-c") << QVariant(11.5) << "m-c" << 1;
        QTest::newRow("12 m-c") << QVariant(12) << "m-c" << 2;
        QTest::newRow("23.5 m-c") << QVariant(23.5) << "m-c" << 2;
        QTest::newRow("24 m-c") << QVariant(24) << "m-c" << 0;
        QTest::newRow("1 lat") << QVariant(1) << "lat" << 2;
        QTest::newRow("1.5 lat") << QVariant(1.5) << "lat" << 0;
        QTest::newRow("0 lat") << QVariant(0) << "lat" << 0;
        QTest::newRow("2.3 lat") << QVariant(2.3) << "lat" << 3;
        QTest::newRow("30 tyg") << QVariant(30) << "tyg" << 1;
        QTest::newRow("no age tyg") << QVariant() << "tyg" << 1;
        QTest::newRow("no age m-c") << QVariant() << "m-c" << 0;
        QTest::newRow("Tyg") << QVariant(3) << "Tyg" << 0;
    }
    void ageClasses() {
        QFETCH(QVariant, wiek);
        QFETCH(QString, typ);
        QFETCH(int, klasa);
        QCOMPARE(zestawienia::KlasaWieku(wiek, typ), klasa);
    }

    // An identifying tag can be matched between samples, which is what lets a report count an
    // animal once. The rows "00000" and "11111" have an accepted length of 14 characters, so they
    // are refused for their ending and not their length.
    void identifyingTags_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("identyfikuje");
        QTest::newRow("14") << Tag1 << true;
        QTest::newRow("17") << "PL005000000000123" << true;
        QTest::newRow("13") << "PL00500000000" << false;
        QTest::newRow("00000") << "PL005000000000" << false;
        QTest::newRow("11111") << "PL005000011111" << false;
        QTest::newRow("empty") << "" << false;
    }
    void identifyingTags() {
        QFETCH(QString, tag);
        QFETCH(bool, identyfikuje);
        QCOMPARE(zestawienia::KolczykIdentyfikujacy(tag), identyfikuje);
    }

    // Runs the same data twice, counting animals and then samples. Tag1 is 17 months old in
    // September and 11 months in March. Counting animals keeps only the September age, so
    // Przedzial1 is 0; counting samples keeps both, so Przedzial1 is 1.
    void ageReportCountsAnimalsOnceFromTheNewestMonth() {
        Zestawienia s;
        auto wrz = s.ser(2023, 9);
        Zestawienia::partia(wrz, 1, QDate(2023, 9, 1));
        Zestawienia::siedziba(wrz, 1, 1, "1");
        Zestawienia::probka(wrz, 1, 1, Tag1, {{"Wiek", 17}, {"WiekTyp", "m-c"}, {"BadajEBB", "T"}});
        Zestawienia::probka(wrz, 1, 2, "", {{"Wiek", 3}, {"WiekTyp", "lat"}, {"BadajEBB", "T"}, {"Gatunek", "BYDŁO"}});
        auto mar = s.ser(2023, 3);
        Zestawienia::partia(mar, 2, QDate(2023, 3, 1));
        Zestawienia::siedziba(mar, 2, 2, "1");
        Zestawienia::probka(mar, 2, 1, Tag1, {{"Wiek", 11}, {"WiekTyp", "m-c"}, {"BadajEBB", "T"}});
        Zestawienia::probka(mar, 2, 2, "", {{"Wiek", 11}, {"WiekTyp", "m-c"}, {"Gatunek", "Owce"}});  // not EBB
        for (bool zw : {true, false}) {
            auto z = s.zadanie(QDate(2023, 1, 1), QDate(2023, 12, 31));
            z.zwierzeta = zw;
            zestawienia::DodajWarunekBadania(z.warunki, "EBB");
            // Has to be repeated in each pass: rows and registered animals left from the first
            // would otherwise distort the counts of the second.
            zestawienia::CzyscTabeleWiekBez();
            serologia::PrzedDrIloscWiek(z);
            // The sheep sample carries no EBB request, so it creates no species row, and "BYDŁO"
            // joins the same row as "Bydło".
            QCOMPARE(Zestawienia::kolumna("ZbadanoWiek", "Gatunek"), QStringList{"Bydło"});
            const auto w = Zestawienia::wiersze("ZbadanoWiek").first();
            QCOMPARE(w.value("Przedzial1").toInt(), zw ? 0 : 1);
            QCOMPARE(w.value("Przedzial2").toInt(), 1);
            QCOMPARE(w.value("Przedzial3").toInt(), 1);
            // Both months hold herd "1", which is counted once in either mode.
            QCOMPARE(Zestawienia::kolumna("GRIloscStad", "IloscStad"), QStringList{"1"});
            // Only Tag1 enters the register when animals are counted, since the other EBB sample
            // has an empty tag. Counting samples leaves the register empty.
            QCOMPARE(Zestawienia::ile("ZwierzeTMP"), zw ? 1 : 0);
        }
    }

    void detailListsPositiveAndDoubtfulResults() {
        Zestawienia s;
        auto b = s.ser(2024, 3);
        Zestawienia::partia(b, 7, QDate(2024, 3, 15), {{"LEKARZ", "Lek"}, {"NazTkanka", "Krew"}});
        Zestawienia::partia(b, 8, QDate(2024, 3, 21));
        Zestawienia::siedziba(b, 1, 7, "111", {{"NrPosesja", "12"}});
        Zestawienia::siedziba(b, 2, 8, "222");
        Zestawienia::probka(b, 1, 1, Tag1, {{"BadajEBB", "T"}});
        Zestawienia::probka(b, 1, 2, Tag2, {{"BadajEBB", "T"}});
        Zestawienia::probka(b, 1, 3, "x", {{"BadajEBB", "N"}});
        Zestawienia::probka(b, 2, 1, "y", {{"BadajEBB", "T"}});
        // The Partia column of the EBB table holds the herd seat id, not the batch number. Only
        // the first three results should be listed: sample 3 was not requested for EBB, seat 2
        // belongs to the batch of 21 March, after the period, and the last result is negative.
        for (auto [nr, wynik, siedziba] : {std::tuple{1, "Dodatni", 1}, {2, "wątpliwy", 1}, {2, "dodatni", 1},
                                           {3, "dodatni", 1}, {1, "dodatni", 2}, {4, "ujemny", 1}})
            b.insert("EBB", {{"Partia", siedziba}, {"NrProbki", nr}, {"WynikOgolny", wynik}});
        // A result row without WynikOgolny must not be listed either.
        b.insert("EBB", {{"Partia", 1}, {"NrProbki", 1}});
        auto z = s.zadanie(QDate(2024, 3, 15), QDate(2024, 3, 20));
        // The test code selects the result table and the next field the column read from it, so
        // both must be set before the builder runs.
        z.kodBadania = "EBB";
        z.kolumnaWyniku = "WynikOgolny";
        zestawienia::DodajWarunekBadania(z.warunki, "EBB");
        CzyscTabeleRaportu();
        serologia::PrzedDrSzczegolDodWat(z);
        // Results are matched without regard to case but listed as stored. There is one line per
        // result, so sample 2, with two results, appears twice.
        QCOMPARE(Zestawienia::kolumna("SerWynik", "Wynik"), (QStringList{"Dodatni", "wątpliwy", "dodatni"}));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "NrKolczyka"), (QStringList{Tag1, Tag2, Tag2}));
        const auto w = Zestawienia::wiersze("SerWynik").first();
        QCOMPARE(w.text("LEKARZ"), "Lek");
        QCOMPARE(w.text("NazPIW"), "Ciechanów");
        QCOMPARE(w.text("NRGOSPOD"), "111");
        // Here Partia is the batch number 7, although the result row it came from stores seat id 1
        // under the same column name.
        QCOMPARE(w.value("Partia").toInt(), 7);
        // a test the dictionary does not know stops the builder with its box
        s.fx.messages.clear();
        z.kolumnaWyniku = "brak";
        serologia::PrzedDrSzczegolDodWat(z);
        QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
    }

    // The period runs from 15 to 20 March, yet the November and January batches are expected,
    // because the report takes the whole year. Tags compare without case; "jeden" occurs once and
    // the two Null tags do not form a group.
    void repeatedTagsOverWholeYearsGroupedByTag() {
        Zestawienia s;
        auto lis = s.ser(2023, 11);
        Zestawienia::partia(lis, 1, QDate(2023, 11, 2));
        Zestawienia::siedziba(lis, 1, 1, "1");
        Zestawienia::probka(lis, 1, 1, Tag2);
        Zestawienia::probka(lis, 1, 2, Tag1);
        Zestawienia::probka(lis, 1, 3, "jeden");
        Zestawienia::probka(lis, 1, 4, QVariant());
        Zestawienia::probka(lis, 1, 5, QVariant());
        auto sty = s.ser(2023, 1);
        Zestawienia::partia(sty, 2, QDate(2023, 1, 2));
        Zestawienia::siedziba(sty, 2, 2, "2");
        Zestawienia::probka(sty, 2, 1, Tag1.toLower());
        Zestawienia::probka(sty, 2, 2, Tag2);
        Zestawienia::probka(sty, 2, 3, Tag2);
        CzyscTabeleRaportu();
        serologia::PrzedDrPowtKolczyki(s.zadanie(QDate(2023, 3, 15), QDate(2023, 3, 20)));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "NrKolczyka"),
                 (QStringList{Tag2, Tag2, Tag2, Tag1, Tag1.toLower()}));
        // Tag2 leads because it is the first sample of November. Within each group the November
        // row (batch 1) stands before the January rows (batch 2), and the two January samples of
        // Tag2 are listed separately.
        QCOMPARE(Zestawienia::kolumna("SerWynik", "Partia"), (QStringList{"1", "2", "2", "1", "2"}));
        QCOMPARE(Zestawienia::ile("ZwierzeTMP"), 0);
        QCOMPARE(Zestawienia::ile("Zwierze2TMP"), 0);
    }

    // Lists batches that still have a result to enter, working from the Br rows alone, as no
    // samples are written here. Both Null and empty text count as no result.
    void missingResultsOneLinePerBatchLatestMonthFirst() {
        Zestawienia s;
        auto sty = s.ser(2024, 1);
        Zestawienia::partia(sty, 1, QDate(2024, 1, 31), {{"IlProbek", "5"}});
        Zestawienia::siedziba(sty, 1, 1, "1");
        sty.insert("Br", {{"Partia", 1}, {"NrProbki", 1}});
        auto mar = s.ser(2024, 3);
        Zestawienia::partia(mar, 2, QDate(2024, 3, 1), {{"Uwagi", "uwaga"}});
        Zestawienia::partia(mar, 3, QDate(2024, 4, 1));
        Zestawienia::siedziba(mar, 1, 2, "1");
        Zestawienia::siedziba(mar, 2, 2, "2");
        Zestawienia::siedziba(mar, 3, 3, "3");
        mar.insert("Br", {{"Partia", 1}, {"NrProbki", 1}, {"WynikOgolny", ""}});
        // Seat 2 belongs to the same batch as seat 1, so this second gap must not add another line
        // for batch 2.
        mar.insert("Br", {{"Partia", 2}, {"NrProbki", 2}});
        mar.insert("Br", {{"Partia", 2}, {"NrProbki", 3}, {"WynikOgolny", "ujemny"}});
        mar.insert("Br", {{"Partia", 3}, {"NrProbki", 1}});  // outside the period
        mar.insert("Br", {{"Partia", 9}, {"NrProbki", 1}});  // herd seat gone
        auto z = s.zadanie(QDate(2024, 1, 31), QDate(2024, 3, 31));
        // Written in lower case on purpose: the code must still find the table "Br".
        z.kodBadania = "br";
        z.kolumnaWyniku = "WynikOgolny";
        CzyscTabeleRaportu();
        serologia::PrzedDrWynikBrak(z);
        QCOMPARE(Zestawienia::kolumna("SerWynik", "Partia"), (QStringList{"2", "1"}));
        // W1 carries the month of the file as two digits, which tells apart equal batch numbers
        // from different months.
        QCOMPARE(Zestawienia::kolumna("SerWynik", "W1"), (QStringList{"03", "01"}));
        QCOMPARE(Zestawienia::kolumna("SerWynik", "IlProbek"), (QStringList{"", "5"}));
        const auto w = Zestawienia::wiersze("SerWynik");
        QCOMPARE(w[0].text("UwagiBadanie"), "uwaga");
        QVERIFY(w[1].value("UwagiBadanie").isNull());
        QCOMPARE(w[1].text("UwagiPartia"), "");
        QVERIFY(s.fx.messages.entries.isEmpty());
    }

    // Seats are merged by herd number without regard to case, so "H1" and "h1" give one row. June
    // is visited before March, so the owner and vet come from June and the older values do not
    // overwrite them.
    void historyMergesHerdSeatsByHerdNumber() {
        Zestawienia s;
        auto cze = s.ser(2010, 6);
        Zestawienia::partia(cze, 1, QDate(2010, 6, 12), {{"LEKARZ", "Nowszy"}});
        Zestawienia::partia(cze, 2, QDate(2010, 6, 12));
        Zestawienia::siedziba(cze, 1, 1, "H1", {{"Wlasciciel", "Nowy"}});
        Zestawienia::siedziba(cze, 2, 2, "h1");
        Zestawienia::siedziba(cze, 3, 2, "H2");
        Zestawienia::probka(cze, 1, 1, "", {{"BadajEBB", "T"}, {"BadajBr", "T"}});
        Zestawienia::probka(cze, 2, 1, "", {{"BadajEBB", "T"}});
        Zestawienia::probka(cze, 3, 1, "", {{"BadajNZK", "T"}});
        auto mar = s.ser(2010, 3);
        Zestawienia::partia(mar, 1, QDate(2010, 3, 10), {{"LEKARZ", "Starszy"}});
        Zestawienia::siedziba(mar, 1, 1, "H1", {{"Wlasciciel", "Stary"}});
        Zestawienia::probka(mar, 1, 1, "", {{"BadajEBB", "T"}});
        auto z = s.zadanie(QDate(2024, 1, 1), QDate(2024, 1, 1));
        // The years come from these texts and not from the task's dates, which lie in 2024 while
        // the files are from 2010.
        z.rokOdTekst = "2010";
        z.rokDoTekst = "2010";
        CzyscTabeleRaportu();
        serologia::PrzedDrHistoriaSiedzibaAll(z);
        const auto w = Zestawienia::wiersze("SerWynik");
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0].text("NrGospod"), "H1");
        QCOMPARE(w[0].text("Wlasciciel"), "Nowy");
        QCOMPARE(w[0].text("LEKARZ"), "Nowszy");
        QCOMPARE(w[0].value("DataPobr1").toDate(), QDate(2010, 6, 12));
        // Sampling dates for EBB, newest first and separated by a carriage return. The two June
        // seats share 12.06.2010, which is written once. Br was requested only in June, so the
        // next column has a single date.
        QCOMPARE(w[0].text("DataPobr11"), "12.06.2010\r10.03.2010");
        QCOMPARE(w[0].text("DataPobr22"), "12.06.2010");
        QCOMPARE(w[0].text("DataPobr66"), "");
        QVERIFY(w[0].value("DataPobr6").isNull());
        QCOMPARE(w[1].text("NrGospod"), "H2");
        QCOMPARE(w[1].text("DataPobr11"), "");
        // The empty slots hold the empty text, not Null.
        for (const char* k : {"DataPobr11", "DataPobr22", "DataPobr33", "DataPobr44", "DataPobr55", "DataPobr66"}) {
            QVERIFY2(!w[1].value(k).isNull(), k);
            QVERIFY2(!w[0].value(k).isNull(), k);
        }
        // a first year later than the last visits nothing
        CzyscTabeleRaportu();
        z.rokOdTekst = "2011";
        serologia::PrzedDrHistoriaSiedzibaAll(z);
        QCOMPARE(Zestawienia::ile("SerWynik"), 0);
    }

    // The period starts in December 2023, but only the working year 2024 is read, so herd A gets
    // no row from the December file. In 2024 "A" and "a" are one herd with two seats and both are
    // listed, while B has one seat and is left out.
    void herdSeatsSampledMoreThanOnceInTheWorkingYear() {
        Zestawienia s;
        auto pre = s.ser(2023, 12);  // the year before the working year is not read
        Zestawienia::partia(pre, 1, QDate(2023, 12, 20));
        Zestawienia::siedziba(pre, 1, 1, "A");
        auto sty = s.ser(2024, 1);
        Zestawienia::partia(sty, 1, QDate(2024, 1, 10), {{"LEKARZ", "Lek"}, {"NaUzdrowieniu", "T"}, {"PoPoronieniu", "t"}});
        Zestawienia::siedziba(sty, 1, 1, "A");
        Zestawienia::siedziba(sty, 2, 1, "a");
        Zestawienia::siedziba(sty, 3, 1, "B");
        // Br is requested for only 3 of the 12 samples; one request is enough to name the test in
        // the description.
        for (int i = 1; i <= 12; ++i) Zestawienia::probka(sty, 1, i, "", {{"BadajEBB", "T"}, {"BadajBr", i <= 3 ? "T" : "N"}});
        Zestawienia::probka(sty, 2, 1, "", {{"Gatunek", "Konie"}, {"BadajQ", "T"}});
        auto z = s.zadanie(QDate(2023, 12, 15), QDate(2024, 1, 31));
        CzyscTabeleRaportu();
        serologia::PrzedDrStadoWielokrotnie(z);
        const auto w = Zestawienia::wiersze("SerWynik");
        QCOMPARE(w.size(), 2);
        // The description joins the vet and batch flags, the tests requested, and the species with
        // its count. PoPoronieniu holds a small "t" and adds nothing, as only the capital T sets a
        // flag.
        QCOMPARE(w[0].text("UwagiPartiaG"), "Lek, na uzdrowieniu, \rEBB, Br, \rBydło: 12 szt.");
        // The horse adds no species text, so the description ends after the tests.
        QCOMPARE(w[1].text("UwagiPartiaG"), "Lek, na uzdrowieniu, \rQ, \r");
        // The flag reaches the row only through the description; its own column stays empty.
        QCOMPARE(w[0].text("NaUzdrowieniu"), "");
        QCOMPARE(w[0].text("NazPIW"), "Ciechanów");
        QCOMPARE(Zestawienia::kolumna("SerWynik", "NRGOSPOD"), (QStringList{"A", "a"}));
    }
};

// As the Q_OBJECT class is defined in this source file, the generated moc code has to be included
// after it, or its meta-object would not link.
TAVREL_TEST(ZestawieniaSerTest)
#include "test_zestawienia_ser.moc"
