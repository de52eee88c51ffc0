/*
 * Writes small month files, runs the bluetongue summaries over them and compares the working
 * tables, header lines, messages and print requests with counts worked out by hand. Batches, herd
 * seats and samples are written in that order and tied together by their numbers. A Zadanie then
 * gives the period and conditions, and wykonajBtv passes it with a named option to the dispatcher.
 * The results stay in shared tables of g().BazaRobot, such as SerWynik and GRIloscStad, so they
 * are read before the next option runs. The last tests also check the preview titles and render
 * the collective report to pages and to a PDF.
 */
#include "programmes/bluetongue/summaries/zestawienia_btv.h"
#include "programmes/summaries/budowy_swin.h"
#include "programmes/summaries/dyspozytor.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "programmes/summaries/wspolne.h"
#include "platform/report/report.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include "zestawienia_btv_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::bluetongue;
using zestawienia::Zadanie;

namespace {

// The name must be one of the options in OpcjeZestawieniaBTV, since the pointer found is
// dereferenced at once. In the result, raport is set when there is something to print. Otherwise
// odmowa holds the reason.
zestawienia::Wynik wykonajBtv(const char* opcja, const Zadanie& z) {
    return zestawienia::Wykonaj(*zestawienia::Znajdz(OpcjeZestawieniaBTV(), opcja), z);
}

using SBtv = ZestawieniaBTV;

}  // namespace

// The builders and the options of the bluetongue summaries over month files the tests write.
class ZestawieniaBTVTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four batches over two months, worked out by hand. PL1 and pl1 are one herd, so there are 3
    // herds but 4 seats. The herd total takes one seat per herd, 45 + 3 + 7 = 55, with the August
    // figure for PL1. The total over all seats adds the 40 from May and gives 95.
    void overallCountsOverFourRounds() {
        SBtv s;
        auto sie = s.btv(2024, 8);
        SBtv::partiaBTV(sie, 1, QDate(2024, 8, 10), "2");
        SBtv::siedziba(sie, 10, 1, "PL1", {{"Ogolem", 45}});
        SBtv::probkaBTV(sie, 10, 1, "Dodatni");  // a capital: another result
        SBtv::probkaBTV(sie, 10, 2, "");
        SBtv::partiaBTV(sie, 2, QDate(2024, 8, 11), "M");
        SBtv::siedziba(sie, 20, 2, "PL2", {{"Ogolem", 3}, {"MiejscowoscPobr", "WOLA"}});  // one locality, other case
        SBtv::probkaBTV(sie, 20, 1, "wątpliwy");
        auto maj = s.btv(2024, 5);
        SBtv::partiaBTV(maj, 1, QDate(2024, 5, 3), "1");
        SBtv::siedziba(maj, 1, 1, "pl1", {{"Ogolem", 40}});
        SBtv::probkaBTV(maj, 1, 1, "ujemny");
        // Its herd, animals and sample still enter the overall counts, but none of the four
        // rounds. It is also the batch the warning names: batch 2 of August has round M and causes
        // none.
        SBtv::partiaBTV(maj, 2, QDate(2024, 5, 4), "U");  // no round of this programme
        SBtv::siedziba(maj, 2, 2, "PL3", {{"Ogolem", 7}, {"MiejscowoscPobr", "Ostrów"}});
        SBtv::probkaBTV(maj, 2, 1, "dodatni");
        // The builder is called directly here, not through the dispatcher, so the test clears the
        // tables itself first.
        bluetongue::CzyscTabeleIloscStad();
        bluetongue::PrzedDrIloscStad(s.zadanieBTV(Sty, Gru));
        QCOMPARE(s.fx.messages.texts(), QStringList{"Uwaga!\rW partii nr 2 brak numeru próbkobrania!"});
        const auto w = SBtv::wiersze("GRIloscStad").first();
        // Round M is counted in the columns numbered 4. Both samples of round 2 fall under
        // Kl2Inne, one for its capital letter and one for being empty, which leaves Kl2Dod at 0.
        // The doubtful one of round M is Kl4DodUjem.
        const QList<std::pair<const char*, int>> oczekiwane{
            {"IloscMiejscowosci", 2}, {"IloscStad", 3},     {"IloscOgolem", 55},   {"IloscZwierzat", 5},
            {"IloscStadAll", 4},      {"IloscOgolemAll", 95}, {"IloscStad1", 1},   {"IloscStad2", 1},
            {"IloscStad4", 1},        {"IloscStad3", 0},     {"IloscZwierzat2", 2}, {"Kl2Inne", 2},
            {"Kl2Dod", 0},            {"Kl4DodUjem", 1},     {"Kl1Ujem", 1},       {"IloscStad1All", 1},
            {"IloscStad2All", 1},     {"IloscStad4All", 1}};
        for (const auto& [pole, n] : oczekiwane) QVERIFY2(w.value(pole).toInt() == n, pole);
    }

    // Group 1 is under 12 months, group 2 from 12 to under 24 months, group 3 from 2 years. Group
    // 0 means that the sample is counted in none of them.
    void ageGroups_data() {
        QTest::addColumn<QVariant>("wiek");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("grupa");
        // Weeks go to the first group even past a year: 60 weeks is more than 12 months and still
        // counts as group 1.
        QTest::newRow("60 weeks") << QVariant(60) << "tyg" << 1;
        QTest::newRow("11.5 months") << QVariant(11.5) << "m-c" << 1;
        QTest::newRow("12 months") << QVariant(12) << "m-c" << 2;
        QTest::newRow("23.9 months") << QVariant(23.9) << "m-c" << 2;
        // The same age can fall differently by unit: 24 months belongs to no group, while 2 years
        // belongs to the third.
        QTest::newRow("24 months") << QVariant(24) << "m-c" << 0;
        QTest::newRow("1 year") << QVariant(1) << "lat" << 2;
        // Years match only as whole numbers here. 1 is group 2 and 2 is group 3, but 1.5 is in
        // none.
        QTest::newRow("1.5 years") << QVariant(1.5) << "lat" << 0;
        QTest::newRow("2 years") << QVariant(2) << "lat" << 3;
        QTest::newRow("capital unit") << QVariant(2) << "Lat" << 0;
    }
    void ageGroups() {
        QFETCH(QVariant, wiek);
        QFETCH(QString, typ);
        QFETCH(int, grupa);
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 2), "1");
        SBtv::siedziba(mar, 1, 1, "PL1");
        SBtv::probkaBTV(mar, 1, 1, "ujemny", {{"Wiek", wiek}, {"WiekTyp", typ}, {"Gatunek", "Owce"}});
        const auto w = wykonajBtv("OptWiek", s.zadanieBTV(Sty, Gru));
        QVERIFY(w.raport);
        QCOMPARE(w.raport->templateName, QString("GrIloscWiek"));
        QCOMPARE(SBtv::kolumna("ZbadanoWiek", "Gatunek"), QStringList{"Owce"});  // no species seeded
        // Checks all three columns, so a sample counted in two groups fails as well as one counted
        // in the wrong group. For group 0 all three must be 0.
        for (int i = 1; i <= 3; ++i) QCOMPARE(SBtv::liczba("ZbadanoWiek", QString("Przedzial%1").arg(i)), i == grupa ? 1 : 0);
        // The age option fills the herd count too, in a second table beside the age groups.
        QCOMPARE(SBtv::liczba("GRIloscStad", "IloscStad"), 1);
    }

    // Each district gets one row with a set of columns for each round. The suffix of a column is
    // the round, with 4 for monitoring and no suffix for the first round.
    void collectiveRoundsEarTagsAndPlaceholder() {
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 2), "1");
        SBtv::siedziba(mar, 1, 1, "PL1");
        SBtv::probkaBTV(mar, 1, 1, "ujemny", {{"NrKolczyka", "PL123456789012"}});
        SBtv::probkaBTV(mar, 1, 2, "ujemny", {{"NrKolczyka", "PL123456789012"}});  // the same animal
        SBtv::probkaBTV(mar, 1, 3, "dodatni", {{"NrKolczyka", "PL123456711111"}});  // identifies none
        SBtv::partiaBTV(mar, 2, QDate(2024, 3, 9), "2", {{"Powiat", 1402}});
        SBtv::siedziba(mar, 2, 2, "PL1");
        for (int i = 1; i <= 3; ++i) SBtv::probkaBTV(mar, 2, i, "wątpliwy", {{"NrKolczyka", "PL123456789012"}});
        SBtv::partiaBTV(mar, 3, QDate(2024, 3, 10), "M");
        SBtv::siedziba(mar, 3, 3, "PL1");
        SBtv::probkaBTV(mar, 3, 1, "ujemny ");  // a trailing blank: another result
        SBtv::partiaBTV(mar, 4, QDate(2024, 3, 11), "U");  // counted by no round
        SBtv::siedziba(mar, 4, 4, "PL9");
        SBtv::probkaBTV(mar, 4, 1, "ujemny");
        const auto w = wykonajBtv("OptZbiorczy", s.zadanieBTV(Sty, Gru));
        QVERIFY(w.raport);
        QCOMPARE(w.raport->templateName, QString("AujZbiorczy"));
        QCOMPARE(SBtv::kolumna("IloscStadZwBadan", "PIW"), (QStringList{"1401", "1402"}));
        const auto r = SBtv::wiersze("IloscStadZwBadan");
        QCOMPARE(r[0].value("IlProbek").toInt(), 3);
        // Three samples but two animals: the repeated tag counts once, and the sample whose tag
        // identifies no animal counts by itself.
        QCOMPARE(r[0].value("IlZwierzat").toInt(), 2);
        QCOMPARE(r[0].value("IlStad").toInt(), 1);
        QCOMPARE(r[1].value("IlProbek2").toInt(), 3);
        // The herd was sampled in round 1 under district 1401 and in round 2 under 1402, and still
        // counts as seen in both. The figure is 3, one for each sample, although there is only one
        // herd.
        QCOMPARE(r[1].value("IlStad2w1").toInt(), 3);
        // Three samples with the same tag give 3 animals here, whereas in round 1 above a repeated
        // tag was counted once.
        QCOMPARE(r[1].value("IlZwierzat2").toInt(), 3);
        QCOMPARE(r[1].value("IlWat2").toInt(), 3);
        QCOMPARE(r[1].value("NazPIW").toString(), QString("Gostynin"));
        QCOMPARE(r[0].value("IlProbek4").toInt(), 1);
        // The blank at the end keeps the result from matching ujemny, so the sample lands among
        // the other results while still counting in IlProbek4.
        QCOMPARE(r[0].value("IlInne4").toInt(), 1);
        QCOMPARE(r[0].value("IlStad4w3").toInt(), 0);  // round 3 never sampled the herd
        // A period without batches: the one "-" row.
        QVERIFY(wykonajBtv("OptZbiorczy", s.zadanieBTV(QDate(2024, 6, 1), QDate(2024, 6, 30))).raport);
        QCOMPARE(SBtv::kolumna("IloscStadZwBadan", "PIW"), QStringList{"-"});
    }

    void positiveAndDoubtfulWithHerdCount() {
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 2), "M", {{"LEKARZ", "Kowal"}});
        SBtv::siedziba(mar, 1, 1, "PL1");
        SBtv::siedziba(mar, 2, 1, "pl1");
        SBtv::siedziba(mar, 3, 1, "PL2");
        SBtv::probkaBTV(mar, 1, 1, "DODATNI");
        SBtv::probkaBTV(mar, 2, 1, "wątpliwy");
        SBtv::probkaBTV(mar, 3, 1, "dodatni");
        SBtv::probkaBTV(mar, 3, 2, "ujemny");
        SBtv::partiaBTV(mar, 2, QDate(2024, 3, 3), "U");
        SBtv::siedziba(mar, 4, 2, "PL1");
        SBtv::probkaBTV(mar, 4, 1, "dodatni");
        const auto w = wykonajBtv("OptSzczegolDodWat", s.zadanieBTV(Sty, Gru));
        QVERIFY(w.raport);
        // Four samples are listed and only the ujemny one is left out. Letter case does not matter
        // here: DODATNI is listed, whereas the overall counts treat Dodatni as another result.
        QCOMPARE(SBtv::ile("SerWynik"), 4);
        // The remark is the word for the batch's round. The last line comes from the batch with
        // round U, which has no word and so stays empty.
        QCOMPARE(SBtv::kolumna("SerWynik", "UwagiPartia"), (QStringList{"monitoring", "monitoring", "monitoring", ""}));
        QCOMPARE(Okna::naglowek(1), QString("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU BTV"));
        // PL1 appears in three of the listed lines, once as pl1, and is one herd. With PL2 that
        // makes two.
        QCOMPARE(Okna::naglowek(2), QString("Ilość stad: 2"));
        // Nothing positive in the period: the no-data stop, nothing printed.
        s.fx.messages.clear();
        const auto brak = wykonajBtv("OptSzczegolDodWat", s.zadanieBTV(QDate(2024, 4, 1), QDate(2024, 4, 30)));
        QVERIFY(!brak.raport);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych spełniających ustawione kryteria!"});
    }

    void sexMissingResultsAndPopulation() {
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 5), "2", {{"IlProbek", "5"}, {"Uwagi", "pilne"}});
        SBtv::siedziba(mar, 1, 1, "PL1", {{"Ogolem", 10}});
        SBtv::probkaBTV(mar, 1, 1, "", {{"Plec", "samica"}});
        SBtv::probkaBTV(mar, 1, 2, "ujemny", {{"Plec", "SAMICA"}});
        SBtv::probkaBTV(mar, 1, 3, "ujemny", {{"Plec", "samiec"}});
        // Must follow the writing of sample 1, which it changes from an empty result to NULL. The
        // sex report still counts that sample, and the missing results report lists it.
        b_null(mar);
        SBtv::partiaBTV(mar, 2, QDate(2024, 3, 6), "1");
        SBtv::siedziba(mar, 2, 2, "PL2", {{"Ogolem", 0}});
        SBtv::siedziba(mar, 3, 2, "PL3", {{"Ogolem", 11}});
        SBtv::siedziba(mar, 4, 2, "PL4", {{"Ogolem", 1001}});
        auto sty = s.btv(2024, 1);
        SBtv::partiaBTV(sty, 1, QDate(2024, 1, 5), "1");
        SBtv::siedziba(sty, 1, 1, "PL2", {{"Ogolem", 12}});  // the herd's first seat (March) had no range
        // sex
        QVERIFY(wykonajBtv("OptPlec", s.zadanieBTV(Sty, Gru)).raport);
        QCOMPARE(SBtv::kolumna("ZbadanoWiek", "Gatunek"), (QStringList{"samica", "samiec"}));
        // Samica and SAMICA are grouped together, which gives 2, including the sample without a
        // result.
        QCOMPARE(SBtv::kolumna("ZbadanoWiek", "Przedzial1"), (QStringList{"2", "1"}));
        QCOMPARE(SBtv::liczba("GRIloscStad", "IloscStad"), 1);
        // The 10 is the seat's Ogolem, not its three samples. The herds of batch 2 have no samples
        // and add nothing.
        QCOMPARE(SBtv::liczba("GRIloscStad", "IloscZwierzat"), 10);
        QCOMPARE(Okna::naglowek(1), QString("BTV - ILOŚĆ SZTUK W PODZIALE NA PŁEĆ"));
        // missing results: one line per batch, the round's word
        QVERIFY(wykonajBtv("OptWynikBrak", s.zadanieBTV(Sty, Gru)).raport);
        // Only batch 1 has a sample without a result. The texts below come from that batch: its
        // IlProbek as written, the word for round 2, and its own remark.
        QCOMPARE(SBtv::ile("SerWynik"), 1);
        const auto l = SBtv::wiersze("SerWynik").first();
        QCOMPARE(l.text("IlProbek"), QString("5"));
        QCOMPARE(l.text("W1"), QString("03"));
        QCOMPARE(l.text("UwagiPartia"), QString("drugie"));
        QCOMPARE(l.text("UwagiBadanie"), QString("pilne"));
        // population: the herds by range, a herd of no range said once
        s.fx.messages.clear();
        const auto p = wykonajBtv("OptPopulacja", s.zadanieBTV(Sty, Gru));
        QVERIFY(p.raport);
        QCOMPARE(p.raport->templateName, QString("AujIloscPopulacja"));
        QCOMPARE(p.raport->title, QString("BTV - POPULACJA W STADACH\rW OKRESIE OD  01.01.2024  DO  31.12.2024"));
        // The message comes from PL2, whose March seat has 0 animals, which is below the first
        // range.
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak przedziału! Poinformuj programistę!"});
        QCOMPARE(SBtv::kolumna("ZbadanoWiek", "Gatunek"),
                 (QStringList{"1-10", "11-25", "26-100", "101-500", "501-1000", "Powyżej 1000"}));
        // PL1 with 10 falls in 1-10, PL3 with 11 in 11-25 and PL4 with 1001 above 1000, so both
        // edges of the first limit are covered. PL2 is missing: its 12 animals in January would
        // have made the second figure 2, but the March seat decides.
        QCOMPARE(SBtv::kolumna("ZbadanoWiek", "Przedzial3"), (QStringList{"1", "1", "0", "0", "0", "1"}));
        // The option empties its working list of herds when it is done.
        QCOMPARE(SBtv::ile("StadoTMP"), 0);
    }

    void repeatedHerdSeatsAndForeignAnimals() {
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 5), "3", {{"NaUzdrowieniu", "T"}});
        SBtv::siedziba(mar, 1, 1, "PL1");
        SBtv::siedziba(mar, 2, 1, "pl1");
        SBtv::siedziba(mar, 3, 1, "PL2");
        SBtv::probkaBTV(mar, 1, 1, "ujemny", {{"NrKolczyka", "DE0123"}});
        SBtv::probkaBTV(mar, 1, 2, "ujemny", {{"NrKolczyka", "pl0123"}});
        SBtv::probkaBTV(mar, 3, 1, "ujemny", {{"NrKolczyka", "X"}, {"Ciaza", "tak"}});
        SBtv::probkaBTV(mar, 3, 2, "ujemny");  // no tag: not listed
        SBtv::partiaBTV(mar, 2, QDate(2024, 4, 5), "1");  // after the period
        SBtv::siedziba(mar, 4, 2, "PL2");
        // Ends the period in March. Batch 2 lies in the March file but is dated 5 April, so the
        // batch's own date decides and PL2 is left with a single seat.
        auto z = s.zadanieBTV(Sty, QDate(2024, 3, 31));
        QVERIFY(wykonajBtv("OptPowtSiedzibyStad", z).raport);
        // The two seats are matched regardless of case, yet each is listed with its number as
        // written.
        QCOMPARE(SBtv::kolumna("SerWynik", "NrGospod"), (QStringList{"PL1", "pl1"}));
        // In this report the NaUzdrowieniu column carries the round of the batch, here 3, and not
        // the T written to the batch.
        QCOMPARE(SBtv::kolumna("SerWynik", "NaUzdrowieniu"), (QStringList{"3", "3"}));
        const auto w = wykonajBtv("OptSztukiZagraniczne", z);
        QVERIFY(w.raport);
        QCOMPARE(w.raport->templateName, QString("SerSzczegolDodWat"));
        QCOMPARE(w.raport->title, QString("BTV - RAPORT SZTUK ZAGRANICZNYCH\rBADANYCH W OKRESIE OD  01.01.2024  DO  31.03.2024"));
        // A tag counts as foreign when it does not begin with PL in either case. That drops pl0123
        // and keeps X, which has no country letters at all.
        QCOMPARE(SBtv::kolumna("SerWynik", "NrKolczyka"), (QStringList{"DE0123", "X"}));
        // The report reuses the NrPosesja column for the remark on the herd's treatment, taken
        // from the batch's NaUzdrowieniu.
        QCOMPARE(SBtv::kolumna("SerWynik", "NrPosesja"), (QStringList{"stado na uzdrowieniu", "stado na uzdrowieniu"}));
        QCOMPARE(SBtv::kolumna("SerWynik", "Ciaza"), (QStringList{"", "tak"}));
        // All eight header lines are empty after this option, so none of the wording from the
        // repeated seats report can appear on it.
        for (int i = 1; i <= 8; ++i) QCOMPARE(Okna::naglowek(i), QString());
    }

    // The period only selects the herds, here those seen in March 2024. Their earlier samplings
    // are then looked up in older month files, back into 2023.
    void historyOverTwoYearsWithDoubledSamplings() {
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 5), "2", {{"LEKARZ", "Kowal"}});
        SBtv::siedziba(mar, 1, 1, "PL1", {{"Wlasciciel", "Nowak"}});
        SBtv::partiaBTV(mar, 2, QDate(2024, 3, 9), "2");  // the same round, later in stored order: it stays
        SBtv::siedziba(mar, 2, 2, "pl1");
        auto lut = s.btv(2024, 2);
        SBtv::partiaBTV(lut, 1, QDate(2024, 2, 1), "M");
        SBtv::siedziba(lut, 1, 1, "PL1");
        SBtv::partiaBTV(lut, 2, QDate(2024, 2, 2), "M");
        SBtv::siedziba(lut, 2, 2, "PL1");
        auto paz = s.btv(2023, 10);
        SBtv::partiaBTV(paz, 1, QDate(2023, 10, 1), "1");
        SBtv::siedziba(paz, 1, 1, "PL1");
        SBtv::siedziba(paz, 2, 1, "PL7");  // not in the period: no line
        auto z = s.zadanieBTV(QDate(2024, 3, 1), QDate(2024, 3, 31));
        const auto w = wykonajBtv("OptHistoriaSiedziba", z);
        QVERIFY(w.raport);
        QCOMPARE(w.raport->templateName, QString("AujHistoriaSiedziba"));
        // PL1 and pl1 share a line. The number and the vet come from the first seat, while the
        // date of round 2 comes from the second.
        QCOMPARE(SBtv::ile("SerWynik"), 1);
        const auto l = SBtv::wiersze("SerWynik").first();
        QCOMPARE(l.text("NrGospod"), QString("PL1"));
        QCOMPARE(l.text("LEKARZ"), QString("Kowal"));
        QCOMPARE(DataZWartosci(l.value("DataPobr2")), QDate(2024, 3, 9));
        // Of the two February samplings the first one stays, unlike in March, where the later one
        // does.
        QCOMPARE(DataZWartosci(l.value("DataPobr4")), QDate(2024, 2, 1));
        QCOMPARE(DataZWartosci(l.value("DataPobr1")), QDate(2023, 10, 1));
        QVERIFY(l.value("DataPobr3").isNull());
        // A round with no sampling leaves its date NULL, not an empty text.
        QCOMPARE(l.text("DataPobr22"), QString("09.03.2024"));
        // One message for each doubled round, with the date that was kept named first and the
        // other one after it.
        QCOMPARE(s.fx.messages.texts(),
                 (QStringList{"W siedzibie stada: PL1 (Nowak), wykryto zdublowane drugie próbkobranie!\rData: 09.03.2024 oraz 05.03.2024",
                              "W siedzibie stada: PL1 (Nowak), wykryto zdublowane badanie monitoringowe!\rData: 01.02.2024 oraz 02.02.2024"}));
        QCOMPARE(Okna::naglowek(1), QString("HISTORIA BADANIA SIEDZIB STAD W KIERUNKU BTV"));
        QCOMPARE(Okna::naglowek(7), QString("Monitoring"));
        // An empty period still prints.
        s.fx.messages.clear();
        // Unlike the detail report, the history does not stop for want of data: it prints with no
        // lines.
        QVERIFY(wykonajBtv("OptHistoriaSiedziba", s.zadanieBTV(QDate(2024, 6, 1), QDate(2024, 6, 2))).raport);
        QCOMPARE(SBtv::ile("SerWynik"), 0);
    }

    // Herd numbers left in Zwierze2TMP by an interrupted run are not listed as repeated.
    void leftoversOfAnInterruptedRunAreNotRepeated() {
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 5), "1");
        SBtv::siedziba(mar, 1, 1, "PL1");
        // PL1 has one seat in the month file. If this row were still there when the seats are
        // gathered, the number would occur twice and be listed.
        g().BazaRobot.insert("Zwierze2TMP", {{"NrKolczyka", "PL1"}});
        g().BazaRobot.insert("ZwierzeTMP", {{"NrKolczyka", "PL1"}});
        QVERIFY(!wykonajBtv("OptPowtSiedzibyStad", s.zadanieBTV(Sty, Gru)).raport);
        QCOMPARE(SBtv::ile("SerWynik"), 0);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Brak danych spełniających ustawione kryteria!"});
    }

    // A builder that meets an error says so once and nothing is printed.
    void aBuilderErrorPrintsNothing() {
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 5), "1");
        SBtv::siedziba(mar, 1, 1, "PL1");
        // Dropped only after the batch and the seat are written, so the month file exists and
        // opens but every query on its samples fails.
        mar.exec("DROP TABLE BADANIE");
        for (const char* opcja : {"OptIloscStad", "OptZbiorczy", "OptPlec"}) {
            s.fx.messages.clear();
            const auto w = wykonajBtv(opcja, s.zadanieBTV(Sty, Gru));
            QVERIFY2(!w.raport, opcja);
            QCOMPARE(w.odmowa, zestawienia::PowodOdmowy::Budowa);
            // Exactly one message for each option, even where a builder asks for the samples more
            // than once. The list is cleared at the start of each pass for this comparison.
            QCOMPARE(s.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        }
    }

    // The ten options: template, title and header line 1 as the dispatcher leaves them.
    void optionsTitlesTemplatesAndHeaders_data() {
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("naglowek");
        // The period has two blanks around each date here, while the counts and repeated titles
        // use single ones. The texts are compared exactly.
        const QString okres2 = "W OKRESIE OD  01.01.2024  DO  31.12.2024, POWIAT: 1401";
        QTest::newRow("counts") << "OptIloscStad" << "AujIloscStad"
                                << "BTV - RAPORT ILOŚCI OGÓŁEM\rOKRES OD 01.01.2024 DO 31.12.2024, POWIAT: 1401" << "poprzedni";
        QTest::newRow("age") << "OptWiek" << "GrIloscWiek" << okres2
                             << "BTV - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE";
        QTest::newRow("collective") << "OptZbiorczy" << "AujZbiorczy" << okres2
                                    << "RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU BTV";
        QTest::newRow("sex") << "OptPlec" << "AujIloscPlec" << okres2 << "BTV - ILOŚĆ SZTUK W PODZIALE NA PŁEĆ";
        QTest::newRow("repeated") << "OptPowtSiedzibyStad" << "StadoWielokrotnie"
                                  << "RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE \rW OKRESIE OD 01.01.2024 DO 31.12.2024" << "";
        QTest::newRow("history") << "OptHistoriaSiedziba" << "AujHistoriaSiedziba" << okres2
                                 << "HISTORIA BADANIA SIEDZIB STAD W KIERUNKU BTV";
        QTest::newRow("population") << "OptPopulacja" << "AujIloscPopulacja"
                                    << "BTV - POPULACJA W STADACH\r" + okres2 << "poprzedni";
    }
    void optionsTitlesTemplatesAndHeaders() {
        QFETCH(QString, opcja);
        QFETCH(QString, szablon);
        QFETCH(QString, tytul);
        QFETCH(QString, naglowek);
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 5), "1");
        SBtv::siedziba(mar, 1, 1, "PL1", {{"Ogolem", 5}});
        // A second seat with the same herd number gives the repeated seats option something to
        // print. Without it that row would end in the no-data stop.
        SBtv::siedziba(mar, 2, 1, "PL1", {{"Ogolem", 5}});
        SBtv::probkaBTV(mar, 1, 1, "ujemny");
        WpiszNaglowki("poprzedni", {}, {}, {}, {}, {}, {}, {});
        auto z = s.zadanieBTV(Sty, Gru);
        zestawienia::FiltrySwin f;
        f.f.powiat = "1401";
        f.f.kodAktywny = "1401";
        // Only the address is stored, so the table of round words has to outlive the filters.
        f.slowaRund = &SlowaRundBTV();
        // Built last, once every filter is set, since the conditions and the title words are made
        // from the filters at this moment.
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        const auto w = wykonajBtv(qPrintable(opcja), z);
        QVERIFY(w.raport);
        QCOMPARE(w.raport->templateName, szablon);
        QCOMPARE(w.raport->title, tytul);
        QCOMPARE(Okna::naglowek(1), naglowek);
    }

    // The last column is how many of the four samples the counts report must find. Batch 1 has
    // three of them in round 1, and batch 2 has one in round 2.
    void conditionsAndTitleWords_data() {
        QTest::addColumn<QString>("runda");
        QTest::addColumn<int>("plan");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<int>("probek");
        QTest::newRow("all") << "" << 0 << "1401" << ", POWIAT: 1401" << 4;
        QTest::newRow("first") << "1" << 0 << "1401" << ", POWIAT: 1401, BADANIE PIERWSZE" << 3;
        // No sample belongs to round 3, and the report is still made, with a count of 0.
        QTest::newRow("third") << "3" << 0 << "1401" << ", POWIAT: 1401, BADANIE TRZECIE" << 0;
        QTest::newRow("in plan") << "" << 1 << "1401" << ", POWIAT: 1401, SZTUKI ZGODNE Z PLANEM" << 2;
        // Round and plan narrow together: of the three samples in round 1 only the one marked T is
        // outside the plan.
        QTest::newRow("outside plan") << "1" << 2 << "1401" << ", POWIAT: 1401, BADANIE PIERWSZE, SZTUKI POZA PLANEM" << 1;
        // An empty district sets no condition and adds no words, so the title part is empty and
        // all four samples count.
        QTest::newRow("no district") << "" << 0 << "" << "" << 4;
    }
    void conditionsAndTitleWords() {
        QFETCH(QString, runda);
        QFETCH(int, plan);
        QFETCH(QString, kod);
        QFETCH(QString, opis);
        QFETCH(int, probek);
        SBtv s;
        auto mar = s.btv(2024, 3);
        SBtv::partiaBTV(mar, 1, QDate(2024, 3, 5), "1");
        SBtv::siedziba(mar, 1, 1, "PL1");
        SBtv::probkaBTV(mar, 1, 1, "ujemny");
        SBtv::probkaBTV(mar, 1, 2, "ujemny", {{"PozaPlanem", ""}});
        SBtv::probkaBTV(mar, 1, 3, "ujemny", {{"PozaPlanem", "T"}});
        SBtv::partiaBTV(mar, 2, QDate(2024, 3, 6), "2");
        SBtv::siedziba(mar, 2, 2, "PL2");
        SBtv::probkaBTV(mar, 2, 1, "ujemny", {{"PozaPlanem", "N"}});
        zestawienia::FiltrySwin f;
        f.f.powiat = kod;
        f.f.kodAktywny = "1401";
        f.runda = runda;
        // The number of the row becomes the plan choice: 0 sets no limit, 1 is in plan and 2
        // outside it.
        f.plan = zestawienia::FiltrySwin::Plan(plan);
        f.slowaRund = &SlowaRundBTV();
        auto z = s.zadanieBTV(Sty, Gru);
        z.warunki = zestawienia::ZbudujWarunkiSwin(f);
        // The words for the title and the conditions come from one call. This checks the words,
        // and the count below checks that the conditions select what they say.
        QCOMPARE(z.warunki.opis, opis);
        QVERIFY(wykonajBtv("OptIloscStad", z).raport);
        QCOMPARE(SBtv::liczba("GRIloscStad", "IloscZwierzat"), probek);
    }

    // A district code beginning with 0 compares Powiat as text.
    void districtStartingWithZeroComparesText() {
        zestawienia::FiltrySwin f;
        f.f.powiat = "0201";
        f.f.kodAktywny = "0201";
        const auto w = zestawienia::ZbudujWarunkiSwin(f);
        // As a number 0201 would lose its leading zero and become 201. Codes such as 1426 lose
        // nothing and are passed as integers.
        QCOMPARE(w.partia.parametry, QVariantList{QVariant(QString("0201"))});
        f.f.powiat = "1426";
        f.f.kodAktywny = "1426";
        QCOMPARE(zestawienia::ZbudujWarunkiSwin(f).partia.parametry.first().typeId(), QMetaType::Int);
    }

    // The collective report with bluetongue rows prints as PDF (into the folder
    // TAVREL_DOKUMENTY names, when set).
    // Every printed summary's preview is titled with the summary's name its printout heads
    // with, not with the period printed under it.
    void everyPreviewTitledWithItsPrintoutsName() {
        // The data has to give every option something to print: positive and doubtful results,
        // empty ones, a foreign tag, and herd numbers that recur in all three batches.
        SBtv s;
        auto mar = s.btv(2024, 3);
        const char* rundy[] = {"1", "2", "M"};
        for (int p = 1; p <= 3; ++p) {
            SBtv::partiaBTV(mar, p, QDate(2024, 3, p + 1), rundy[p - 1]);
            for (int h = 0; h < 2; ++h) {
                // Gives 10, 11, 20, 21, 30 and 31, so no two seats of the month share a number.
                const int id = p * 10 + h;
                SBtv::siedziba(mar, id, p, QString("PL0612%1").arg(h, 3, 10, QChar('0')), {{"Ogolem", 10 * p + h}});
                SBtv::probkaBTV(mar, id, 1, "dodatni", {{"NrKolczyka", "DE0000000001"}});
                SBtv::probkaBTV(mar, id, 2, QString::fromUtf8("wątpliwy"));
                SBtv::probkaBTV(mar, id, 3, "");
            }
        }
        auto z = s.zadanieBTV(Sty, Gru);
        // The history options read their years as text from these fields, which the other options
        // do not need.
        z.rokTekst = z.rokOdTekst = z.rokDoTekst = "2024";
        const auto podglady = PodgladyOpcji(OpcjeZestawieniaBTV(), z);
        // One preview per option: an option that refused to print would make the list shorter and
        // fail here, before the titles are compared.
        QCOMPARE(podglady.size(), OpcjeZestawieniaBTV().size());
        for (const auto& p : podglady) {
            // The preview's title must equal the first text of the printout. value(0) gives an
            // empty text for an empty list, so such a printout fails the check with a message.
            QVERIFY2(p.tytul == p.poczatek.value(0), qPrintable(p.opcja + ": " + p.tytul + " / " + p.poczatek.join(" / ")));
            // The period line is recognised by how it begins or by the double blanks around its
            // dates.
            QVERIFY2(!p.tytul.startsWith("W OKRESIE") && !p.tytul.contains("  "), qPrintable(p.opcja + ": " + p.tytul));
        }
    }

    void collectiveRendersToPdf() {
        SBtv s;
        g().KatalogRaporty = RaportyZrodla();
        const char* rundy[] = {"1", "2", "3", "M"};
        // Shifts the rounds by one from month to month: in January batches 1 to 4 get 3, M, 1, 2
        // and in February M, 1, 2, 3. Each month therefore has samples in all four rounds.
        for (int m = 1; m <= 3; ++m) {
            auto b = s.btv(2024, m);
            for (int p = 1; p <= 4; ++p) {
                SBtv::partiaBTV(b, p, QDate(2024, m, 5 + p), rundy[(m + p) % 4], {{"Powiat", p == 4 ? 1402 : 1401}});
                // The herd numbers p * 7 + m do not repeat: January has 8, 15, 22 and 29, February
                // 9, 16, 23 and 30.
                SBtv::siedziba(b, p, p, QString("PL0612%1").arg(p * 7 + m, 3, 10, QChar('0')));
                for (int i = 1; i <= 3; ++i) SBtv::probkaBTV(b, p, i, i == 2 ? "dodatni" : "ujemny");
            }
        }
        const auto w = wykonajBtv("OptZbiorczy", s.zadanieBTV(Sty, QDate(2024, 3, 31)));
        QVERIFY(w.raport);
        const auto druk = report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot);
        // Four groups of counts are wider than the page even at the smallest text: the
        // monitoring group follows on the second page, under the district columns again.
        QCOMPARE(druk->pageCount(), 2);
        const QString tekst = druk->pagesText().join("\n");
        QVERIFY2(tekst.contains("Gostynin") && tekst.contains("W KIERUNKU BTV"), qPrintable(tekst));
        const QString druga = druk->pagesText().last();
        // The second page must repeat the district columns beside the monitoring group, or its
        // counts could not be matched to a district.
        for (const char* s : {"PIW", "Powiat", "Gostynin", "MONITORING", "Próbek", "Wątpl.", "Ujem.", "Inne"})
            QVERIFY2(druga.contains(QString::fromUtf8(s)), qPrintable(druga));
        QTemporaryDir tmp;
        // Without the variable the PDF goes into the temporary folder, which is deleted together
        // with tmp when the test ends.
        const QString folder = qEnvironmentVariableIsSet("TAVREL_DOKUMENTY") ? qEnvironmentVariable("TAVREL_DOKUMENTY") : tmp.path();
        const QString pdf = QDir(folder).filePath("ZbiorczyBTV.pdf");
        report::Reports(g().KatalogRaporty).toPdf(*w.raport, g().BazaRobot, pdf);
        // A missing file has size 0, so this catches a PDF that was not written as well as one
        // that is nearly empty.
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

private:
    // Sets the result of sample 1 in batch 1 to NULL, which the database keeps apart from the
    // empty text written before. Both numbers are needed in the condition, as sample numbers start
    // again in each batch.
    static void b_null(const sql::Database& b) { b.exec("UPDATE BADANIE SET Wynik = NULL WHERE NrProbki = 1 AND PartiaG = 1"); }
};

// The moc include below is needed because the Q_OBJECT class is declared in this source file.
TAVREL_TEST(ZestawieniaBTVTest)

#include "test_zestawienia_btv.moc"
