// The Aujeszky bill without widgets: the cascade of the editor's amounts (tiers, services,
// one surcharge at a time, the empty-herd value, consumables, travel, technical staff,
// total and words), the bill drafted from a settlement line, the save's refusals in their
// order and the columns it writes.
#include "platform/desktop/okna/messages.h"
#include "programmes/aujeszky/billing/rachunek_auj.h"
#include "programmes/billing/edytor_rachunku.h"
#include "support/testmain.h"
#include "test_rachunki_modelu.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::aujeszky;

namespace {

// Hands each test its own fresh model, so no state passes from one test to another. The unique_ptr
// takes over the raw pointer that NowyModelAuj returns.
std::unique_ptr<ModelRachunku> model() {
    std::unique_ptr<ModelRachunku> m(NowyModelAuj(nullptr));
    OdmowyJakWOknie(*m);
    return m;
}

// A priced settlement line of `n` samples at the default rates.
sql::Row wizyta(int n, const QVariantMap& inne = {}) {
    // These defaults are what the drafts below are checked against: PL0001 ends up in LabNRGOSPOD,
    // Lekarz in LabLekarz, the locality and address after the owner's name, and DataPobr as
    // 06.05.2024.
    QVariantMap v{{"NRGOSPOD", "PL0001"},     {"Wlasciciel", "Nowak Jan"}, {"MIEJSCOWOSCPOBR", "Zgierz"},
                  {"NrPosesja", "Polna 1"},   {"DataPobr", QDate(2024, 5, 6)}, {"Lekarz", "Kos Jan"},
                  {"OgolemS", n}};
    const char* znaki[3] = {"M1sztS", "M2sztS", "M6sztS"};
    const char* kwoty[3] = {"Za1sztS", "Za2sztS", "Za6sztS"};
    // Splits n into tiers: the first sample, samples 2 to 5, and the rest. The three counts add up
    // to n: 7 gives 1, 4 and 2; 4 gives 1, 3 and 0; 0 gives three zeros.
    const int ile[3] = {n >= 1 ? 1 : 0, n >= 2 ? std::min(n, 5) - 1 : 0, n >= 6 ? n - 5 : 0};
    const double stawki[3] = {23.40, 7.02, 5.304};
    const char* teksty[3] = {"23,40", "7,02", "5,304"};
    double razem = 0;
    for (int i = 0; i < 3; ++i) {
        // a tier not reached is Null, as in the work table
        v.insert(znaki[i], QVariant(QMetaType::fromType<QString>()));
        v.insert(kwoty[i], QVariant(QMetaType::fromType<double>()));
        // Skipping here leaves both of the tier's columns at the typed Nulls inserted just above,
        // while the column names stay in the row.
        if (!ile[i]) continue;
        v.insert(znaki[i], QStringLiteral("%1*%2").arg(ile[i]).arg(QLatin1String(teksty[i])));
        // Amounts go in unrounded, so the draft has to do the rounding: 2 * 5.304 is 10.608 here
        // and 10,61 on the bill.
        v.insert(kwoty[i], ile[i] * stawki[i]);
        razem += ile[i] * stawki[i];
    }
    v.insert("RazemS", razem);
    // The caller's values go in last because insert replaces a value already under the same key.
    // That is how otherDrafts moves a visit to 7 May without repeating the other columns.
    for (auto it = inne.begin(); it != inne.end(); ++it) v.insert(it.key(), it.value());
    return WierszRachunku(v);
}

// The two dates lie in different months on purpose of the checks: TextDniaData must read
// 15.05.2024 and TextMc 05, so taking dzis for robocza would show. The lowest fee of 34,00 lies
// above a one-sample visit (23,40) and below a three-sample one (37,44), so both sides of the
// comparison can be reached by n alone.
DaneRachunkuAuj dane() {
    DaneRachunkuAuj d;
    d.robocza = QDate(2024, 5, 15);
    d.dzis = QDate(2024, 6, 3);
    d.numer = 8;
    d.nizszeNiz = "34,00";
    return d;
}

}  // namespace

// QtTest runs each private slot as a test and feeds a slot from the one of the same name ending in
// _data, once per row. Renaming one of such a pair without the other breaks the link.
class RachunkiAujTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is a sequence of writes made in order. A field may occur twice, first with a good
    // value and then with an empty or bad one, so Zapisy has to keep both order and duplicates.
    // Only the fields named in the expected part are compared.
    void amountsCascade_data() {
        QTest::addColumn<Zapisy>("zapisy");
        QTest::addColumn<bool>("wczytywanie");
        QTest::addColumn<Zapisy>("oczekiwane");
        QTest::newRow("two tiers") << Zapisy{{"TextKwota1L1", "23,40"}, {"TextKwota2L1", "14,04"}} << false
                                   << Zapisy{{"TextRazemUslugiL1", "37,44"}, {"TextRazemUslugi", "37,44"}, {"TextRazem", "37,44"}};
        // Emptying the only tier does not bring the services back to zero: the last sum, 23,40,
        // stays.
        QTest::newRow("cleared tiers keep the services")
            << Zapisy{{"TextKwota1L1", "23,40"}, {"TextKwota1L1", ""}} << false
            << Zapisy{{"TextRazemUslugiL1", "23,40"}, {"TextRazemUslugi", "23,40"}};
        QTest::newRow("a bad tier is left out") << Zapisy{{"TextKwota2L1", "7,02"}, {"TextKwota1L1", "12a"}} << false
                                                << Zapisy{{"TextRazemUslugiL1", "7,02"}};
        // The price is per hour and the minutes take their share: 68 * 45 / 60 = 51,00. With no
        // samples on the bill this value becomes the services and the total.
        QTest::newRow("empty herd, new bill") << Zapisy{{"TextCenaStadoPuste", "68"}, {"ComboMinutStadoPuste", "45"}} << false
                                              << Zapisy{{"TextWartStadoPuste", "51,00"}, {"TextRazemUslugi", "51,00"},
                                                        {"TextRazem", "51,00"}, {"TextSlownie", "pięćdziesiąt jeden  00/100  PLN"}};
        QTest::newRow("empty herd, 15 minutes") << Zapisy{{"TextCenaStadoPuste", "68"}, {"ComboMinutStadoPuste", "15"}} << false
                                                << Zapisy{{"TextWartStadoPuste", "17,00"}};
        // While a stored bill loads, the empty-herd value is still worked out, but the services
        // keep the stored 40,00 instead of being replaced by 51,00.
        QTest::newRow("empty herd, a stored bill loading")
            << Zapisy{{"TextRazemUslugi", "40,00"}, {"TextCenaStadoPuste", "68"}, {"ComboMinutStadoPuste", "45"}} << true
            << Zapisy{{"TextWartStadoPuste", "51,00"}, {"TextRazemUslugi", "40,00"}};
        // The valid 45 comes first, so there is a value of 51,00 to take back. The bad text then
        // empties the value and brings the services down to 0,00.
        QTest::newRow("minutes that are no number") << Zapisy{{"TextCenaStadoPuste", "68"}, {"ComboMinutStadoPuste", "45"},
                                                              {"ComboMinutStadoPuste", "dużo"}}
                                                    << false << Zapisy{{"TextWartStadoPuste", ""}, {"TextRazemUslugi", "0,00"}};
        QTest::newRow("materials") << Zapisy{{"TextIlZuzLek1", "1,5"}, {"TextCenaZuzLek1", "3"}, {"TextIlZuzLek5", "3"},
                                             {"TextCenaZuzLek5", "4"}}
                                   << false
                                   << Zapisy{{"TextWartZuzLek1", "4,5"}, {"TextWartZuzLek5", "12"}, {"TextRazemZuzyte", "16,50"}};
        // 37 * 0,8358 = 30,9246, rounded to 30,92.
        QTest::newRow("travel") << Zapisy{{"TextDojazdKm", "37"}, {"TextDojazdStawka", "0,8358"}} << false
                                << Zapisy{{"TextRazemDojazd", "30,92"}};
        // Kilometres that are no number form no travel, nor does a part of them ("12" of "12.5").
        QTest::newRow("travel km no number") << Zapisy{{"TextDojazdKm", "37"}, {"TextDojazdStawka", "0,8358"}, {"TextDojazdKm", "abc"}}
                                             << false << Zapisy{{"TextRazemDojazd", ""}, {"TextRazem", "0,00"}};
        // The writes follow the rate as it is typed. The plain 12 forms a travel of 120,00, and
        // the final text with a point must leave none of it behind: the total and the words are
        // back at the services alone.
        QTest::newRow("travel rate with a point")
            << Zapisy{{"TextRazemUslugi", "40,44"}, {"TextDojazdKm", "10"}, {"TextDojazdStawka", "12"}, {"TextDojazdStawka", "12."},
                      {"TextDojazdStawka", "12.5"}}
            << false << Zapisy{{"TextRazemDojazd", ""}, {"TextRazem", "40,44"}, {"TextSlownie", "czterdzieści  44/100  PLN"}};
        // A rate made only of digits can still be too long to count as an amount. It ends like the
        // rate with a point, with no travel and the total at 40,44.
        QTest::newRow("travel rate of forty digits")
            << Zapisy{{"TextRazemUslugi", "40,44"}, {"TextDojazdKm", "10"}, {"TextDojazdStawka", "12"},
                      {"TextDojazdStawka", QString(40, u'7')}}
            << false << Zapisy{{"TextRazemDojazd", ""}, {"TextRazem", "40,44"}, {"TextSlownie", "czterdzieści  44/100  PLN"}};
        // Emptied kilometres differ from bad ones: the last travel, 30,92, stays, whereas "abc"
        // above clears it.
        QTest::newRow("travel km emptied")
            << Zapisy{{"TextDojazdKm", "37"}, {"TextDojazdStawka", "0,8358"}, {"TextDojazdKm", ""}} << false
            << Zapisy{{"TextRazemDojazd", "30,92"}};
        QTest::newRow("staff") << Zapisy{{"TextIlPomoc", "2"}, {"TextCenaPomoc", "25"}} << false
                               << Zapisy{{"TextWartPomoc", "50,00"}, {"TextRazem", "50,00"}};
        // Unlike the emptied kilometres, an emptied staff price does withdraw its value, and the
        // total follows to 0,00.
        QTest::newRow("staff price emptied") << Zapisy{{"TextIlPomoc", "2"}, {"TextCenaPomoc", "25"}, {"TextCenaPomoc", ""}} << false
                                             << Zapisy{{"TextWartPomoc", ""}, {"TextRazem", "0,00"}};
        // Services 115,00 + travel 30,92 + consumables 16,50 (1,5 * 11) + staff 50,00 = 212,42.
        // The parts are entered one after another, so each must add to the total without dropping
        // the earlier ones.
        QTest::newRow("every part") << Zapisy{{"TextRazemUslugi", "115,00"}, {"TextDojazdKm", "37"}, {"TextDojazdStawka", "0,8358"},
                                              {"TextIlZuzLek1", "1,5"}, {"TextCenaZuzLek1", "11"}, {"TextIlPomoc", "2"},
                                              {"TextCenaPomoc", "25"}}
                                    << false
                                    << Zapisy{{"TextRazem", "212,42"}, {"TextSlownie", "dwieście dwanaście  42/100  PLN"}};
        // The total is written directly, with no parts behind it, so the words follow the total
        // field itself. The grosze keep their leading zero, 05/100.
        QTest::newRow("words of thousands") << Zapisy{{"TextRazem", "2022,05"}} << false
                                            << Zapisy{{"TextSlownie", "dwa tysiące dwadzieścia dwa  05/100  PLN"}};
        // stays as typed, without words: the save refuses it
        QTest::newRow("a total that is no number") << Zapisy{{"TextRazem", "200"}, {"TextRazem", "abc"}} << false
                                                   << Zapisy{{"TextRazem", "abc"}, {"TextSlownie", ""}};
        // Fields of the empty-herd visit are copied to the bill's own labels as they are written;
        // no settlement line is involved.
        QTest::newRow("the empty herd's herd names the bill")
            << Zapisy{{"TextNrGospod", "PL77"}, {"TextMiejscowoscPobr", "Ozorków"}, {"ComboLekarz", "Jan Kos"}} << false
            << Zapisy{{"LabNRGOSPOD", "PL77"}, {"LabMIEJSCOWOSCPOBR", "Ozorków"}, {"LabLekarz", "Jan Kos"}};
    }
    void amountsCascade() {
        QFETCH(Zapisy, zapisy);
        QFETCH(bool, wczytywanie);
        QFETCH(Zapisy, oczekiwane);
        msg::Recorder rec;
        auto m = model();
        // Has to come before the writes, since each ustaw runs the cascade at once and the flag
        // decides whether the services are replaced.
        m->ustawWczytywanie(wczytywanie);
        for (const auto& [pole, tekst] : zapisy) m->ustaw(pole, tekst);
        for (const auto& [pole, tekst] : oczekiwane) QCOMPARE(m->tekst(pole), tekst);
    }

    // The number in the message is the position, not the digits in the field's name: TextKwota6L1
    // is the third tier after 1 and 2, hence "kwota 3". For consumables the line number and the
    // position agree.
    void badTiersAndValuesAreNamed() {
        msg::Recorder rec;
        auto m = model();
        m->ustaw("TextKwota6L1", "abc");
        m->ustaw("TextWartZuzLek3", "x");
        QCOMPARE(rec.texts(), (QStringList{"Błędna kwota 3. Popraw!", "Błędna wartość 3. Popraw!"}));
    }

    // One surcharge at a time; a new services amount recomputes the ticked one.
    void surcharges() {
        auto m = model();
        // The steps below rely on this helper leaving the 20% surcharge ticked: the next write
        // produces a surcharge without any call to zaznacz.
        DoplatyWykluczajaSie(*m, "TextRazemUslugiL1", "", "TextRazemUslugi");
        // 33,33 * 0,20 = 6,666, rounded to 6,67, and 33,33 + 6,67 = 40,00. The amount before the
        // surcharge stays in TextRazemUslugiL1, which is what lets the unticking below return to
        // exactly 33,33.
        m->ustaw("TextRazemUslugiL1", "33,33");
        QCOMPARE(m->tekst("TextUslugiPlus20"), QStringLiteral("6,67"));
        QCOMPARE(m->tekst("TextRazemUslugi"), QStringLiteral("40,00"));
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("40,00"));
        m->zaznacz("CheckPlus20", false);
        QCOMPARE(m->tekst("TextUslugiPlus20"), QString());
        QCOMPARE(m->tekst("TextRazemUslugi"), QStringLiteral("33,33"));
    }

    void draftOfOneVisit_data() {
        QTest::addColumn<int>("probek");
        QTest::addColumn<bool>("nrGosp");
        QTest::addColumn<Zapisy>("oczekiwane");
        // The text is compared whole, including the carriage return between its two sentences.
        const QString kwotaMin = QStringLiteral("Kwota 23,40 jest mniejsza od najniższej stawki.\rDo Usługi wstawiam wartość pola: "
                                                "wynagrodzenie nie niższe niż!");
        // The lowest fee replaces the services only: the tier amount stays 23,40 next to services
        // of 34,00, and LabelNizszeNiz shows the amount that fell short. With nrGosp on, the herd
        // number stands in brackets after the owner.
        QTest::newRow("1 sample, the lowest fee")
            << 1 << true
            << Zapisy{{"Text1sztL1", "1 x 23,40"}, {"TextKwota1L1", "23,40"}, {"Text2sztL1", ""}, {"TextKwota2L1", ""},
                      {"TextSztuk", " w kierunku ChA 1 szt."}, {"LabelNizszeNiz", "23,40 <"}, {"LabelNizszeNiz1", kwotaMin},
                      {"TextRazemUslugiL1", "34,00"}, {"TextNizszeNiz", "34,00"}, {"TextRazemUslugi", "34,00"},
                      {"TextRazem", "34,00"}, {"TextWlasciciel", "Nowak Jan  (PL0001),  Zgierz Polna 1"},
                      {"TextWykonaneDniaL1", "06.05.2024"}, {"TextRachNr", "8"}};
        // 23,40 + 3 * 7,02 = 44,46 is above 34,00, so both the notice and TextNizszeNiz stay
        // empty.
        QTest::newRow("4 samples") << 4 << false
                                   << Zapisy{{"Text2sztL1", "3 x 7,02"}, {"TextKwota2L1", "21,06"}, {"TextRazemUslugiL1", "44,46"},
                                             {"LabelNizszeNiz1", ""}, {"TextNizszeNiz", ""},
                                             {"TextWlasciciel", "Nowak Jan,  Zgierz Polna 1"}};
        // All three tiers: 23,40 + 4 * 7,02 + 2 * 5,304 = 62,088, rounded to 62,09.
        QTest::newRow("7 samples") << 7 << true
                                   << Zapisy{{"Text6sztL1", "2 x 5,304"}, {"TextKwota6L1", "10,61"}, {"TextRazemUslugiL1", "62,09"},
                                             {"TextRazem", "62,09"}, {"TextSlownie", "sześćdziesiąt dwa  09/100  PLN"}};
        // Nothing was sampled, yet the lowest fee is still charged. The visit's date is left out
        // even though the line carries one.
        QTest::newRow("no samples") << 0 << true
                                    << Zapisy{{"TextLiczbaZ1", "0"}, {"TextWykonaneDniaL1", ""}, {"TextSztuk", ""},
                                              {"TextRazemUslugiL1", "34,00"}};
    }
    void draftOfOneVisit() {
        QFETCH(int, probek);
        QFETCH(bool, nrGosp);
        QFETCH(Zapisy, oczekiwane);
        msg::Recorder rec;
        auto m = model();
        // what an earlier bill left: hours, an empty-herd visit and a surcharge
        m->ustaw("MaskEdBoxGodzOdL1", "08:00");
        m->zaznacz("CheckStadoPuste", true);
        m->ustaw("TextNrGospod", "PL99");
        // The amount comes before the tick so that the surcharge has something to work on and its
        // field is filled. The draft must then clear the tick and the amount, or the old 20% would
        // be added to the new services.
        m->ustaw("TextRazemUslugiL1", "10,00");
        m->zaznacz("CheckPlus20", true);
        DaneRachunkuAuj d = dane();
        d.nrGosp = nrGosp;
        // The spaces around "we" must be trimmed for ComboWwe, and the numeric rate must come out
        // with a decimal comma, 0,8358.
        d.ustawienia = WierszRachunku({{"Miejscowosc", "Zgierz"}, {"Dla", " we "}, {"W", "Zgierzu"}, {"DojazdStawka", 0.8358},
                               {"Silnik", "do 900 cm3 "}, {"LekarzNr", "12"}, {"Uwagi", "uwagi"}});
        QVERIFY(WypelnijRachunekAuj(*m, wizyta(probek), d));
        for (const auto& [pole, tekst] : oczekiwane) QCOMPARE(m->tekst(pole), tekst);
        // Holds for every row, also where nrGosp is off: that switch only affects the owner's
        // text, not the herd number kept on the bill. It also shows that PL99 from the earlier
        // visit was replaced.
        QCOMPARE(m->tekst("LabNRGOSPOD"), QStringLiteral("PL0001"));
        QCOMPARE(m->tekst("LabLekarz"), QStringLiteral("Kos Jan"));
        QCOMPARE(m->tekst("ComboWwe"), QStringLiteral("we"));
        QCOMPARE(m->tekst("TextDojazdStawka"), QStringLiteral("0,8358"));
        QCOMPARE(m->tekst("TextDniaData"), QStringLiteral("15.05.2024"));
        QCOMPARE(m->tekst("TextMc"), QStringLiteral("05"));
        // The hours are emptied because pozostawGodzine was not set; theHoursStayWhenAsked covers
        // the other case.
        QCOMPARE(m->tekst("MaskEdBoxGodzOdL1"), QString());
        QVERIFY(!m->zaznaczone("CheckStadoPuste"));
        QVERIFY(!m->zaznaczone("CheckPlus20"));
        QVERIFY(!m->widoczne("FrameStadoPuste"));
        QCOMPARE(m->tekst("TextUslugiPlus20"), QString());
        // Drafting shows no message, not even for the one-sample row: the lowest fee is reported
        // in LabelNizszeNiz1 alone.
        QVERIFY(rec.entries.isEmpty());
    }

    // The other drafts: a locality's lines summed, the travel alone, an empty herd.
    void otherDrafts() {
        // One model goes through all three drafts in turn, so each must also clear or replace what
        // the previous one left. The order of the blocks matters.
        msg::Recorder rec;
        auto m = model();
        m->zaznacz("CheckPlus15", true);  // an earlier bill's surcharge does not carry over
        DaneRachunkuAuj d = dane();
        d.ustawienia = WierszRachunku({{"Miejscowosc", "Zgierz"}, {"Dla", "we"}, {"W", "Zgierzu"}, {"DojazdStawka", 0.8358},
                               {"Silnik", "do 900 cm3 "}, {"LekarzNr", "12"}, {"Uwagi", "uwagi"}});
        // 1 + 4 + 8 = 13 samples, split per visit and then added: tiers of 3, 7 and 3, not the 1,
        // 4 and 8 that one visit of 13 would give. The amounts are 70,20 + 49,14 + 15,912 =
        // 135,252, rounded to 135,25. Two visits share 7 May, which must be listed once.
        const QList<sql::Row> wizyty{wizyta(1), wizyta(4, {{"DataPobr", QDate(2024, 5, 7)}}), wizyta(8, {{"DataPobr", QDate(2024, 5, 7)}})};
        // Differs from the "we" in the settings to show that the locality draft leaves this field
        // alone. The empty-herd draft further down does set it.
        m->ustaw("ComboWwe", "w");
        WypelnijRachunekMiejscowoscAuj(*m, "Zgierz", wizyty[0], wizyty, d);
        const Zapisy miejscowosc{{"TextIloscStad", "3"},         {"TextLiczbaZ1", "13"},     {"Text1sztL1", "3"},
                                 {"Text2sztL1", "7"},            {"Text6sztL1", "3"},        {"TextKwota1L1", "70,20"},
                                 {"TextKwota2L1", "49,14"},      {"TextKwota6L1", "15,91"},  {"TextRazemUslugiL1", "135,25"},
                                 {"TextRazem", "135,25"},        {"TextSztuk", " w kierunku ChA, 13 szt."},
                                 {"TextWlasciciel", "Zgierz"},   {"LabWlasciciel", "Za usługi wykonane w miejscowości"},
                                 {"TextWykonaneDniaL1", "06.05.2024, 07.05.2024"}, {"TextUwagi", ""}, {"ComboWwe", "w"},
                                 {"LabNRGOSPOD", ""},            {"LabLekarz", "Kos Jan"},   {"TextUslugiPlus15", ""}};
        for (const auto& [pole, tekst] : miejscowosc) QCOMPARE(m->tekst(pole), tekst);
        QVERIFY(!m->zaznaczone("CheckPlus15"));

        // The switch to keep the hours is still off here, so the travel draft must empty them.
        m->ustaw("MaskEdBoxGodzOdL1", "08:00");
        WypelnijRachunekDojazdAuj(*m, "Bąk Ewa", d);
        const Zapisy dojazd{{"LabLekarz", "Bąk Ewa"}, {"LabMIEJSCOWOSCPOBR", ""}, {"FramePrzedDr", "RACHUNEK L1-L2-L3"},
                            {"TextWlasciciel", ""}, {"TextIloscStad", ""}, {"TextLiczbaZ1", ""}, {"Text1sztL1", ""},
                            {"TextRazemUslugi", ""}, {"TextDojazdKm", "0"}, {"TextUwagi", ""}, {"MaskEdBoxGodzOdL1", ""},
                            {"TextRachNr", "8"}, {"TextDojazdStawka", "0,8358"}};
        for (const auto& [pole, tekst] : dojazd) QCOMPARE(m->tekst(pole), tekst);

        // Set only now, as the travel draft above depends on it being off. The same settings
        // object goes into the last draft.
        d.pozostawGodzine = true;
        m->ustaw("MaskEdBoxGodzOdL1", "09:00");
        // Follows the travel draft directly, so FramePrzedDr must change back from the L1-L2-L3
        // heading. The price of 68 comes from the draft, as nothing in this test supplies it.
        WypelnijRachunekStadoPusteAuj(*m, d);
        const Zapisy puste{{"TextCenaStadoPuste", "68"}, {"ComboMinutStadoPuste", ""}, {"TextIloscStad", "1"},
                           {"TextLiczbaZ1", "0"},        {"TextSztuk", " w kierunku ChA 0 szt."}, {"TextUwagi", "uwagi"},
                           {"ComboWwe", "we"},           {"TextWykonaneDniaL1", ""}, {"MaskEdBoxGodzOdL1", "09:00"},
                           {"FramePrzedDr", "RACHUNEK AUJESZKY"}};
        for (const auto& [pole, tekst] : puste) QCOMPARE(m->tekst(pole), tekst);
        QVERIFY(m->zaznaczone("CheckStadoPuste"));
        QVERIFY(m->widoczne("FrameStadoPuste"));
        // For an empty herd the two date fields change places: its own date is shown and the
        // sampling dates are hidden.
        QVERIFY(m->widoczne("TextDataStadoPuste"));
        QVERIFY(!m->widoczne("TextWykonaneDniaL1"));
        // The draft leaves the minutes blank, so there is no value until they are chosen. Then 68
        // * 45 / 60 = 51,00 reaches the total and the words.
        m->ustaw("ComboMinutStadoPuste", "45");
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("51,00"));
        QCOMPARE(m->tekst("TextSlownie"), QStringLiteral("pięćdziesiąt jeden  00/100  PLN"));
        QVERIFY(rec.entries.isEmpty());
    }

    // Three samples come to 37,44, yet an unreadable lowest fee still stops the draft. The empty
    // bill number shows that the refusal comes before that field is written.
    void aLowestFeeThatIsNoNumberDraftsNothing() {
        auto m = model();
        DaneRachunkuAuj d = dane();
        d.nizszeNiz = "trzydzieści";
        QVERIFY(!WypelnijRachunekAuj(*m, wizyta(3), d));
        QCOMPARE(m->tekst("TextRachNr"), QString());
    }

    void theHoursStayWhenAsked() {
        auto m = model();
        m->ustaw("MaskEdBoxGodzOdL1", "08:00");
        DaneRachunkuAuj d = dane();
        d.pozostawGodzine = true;
        QVERIFY(WypelnijRachunekAuj(*m, wizyta(3), d));
        QCOMPARE(m->tekst("MaskEdBoxGodzOdL1"), QStringLiteral("08:00"));
    }

    // The columns the save writes: the empty-herd four only while ticked.
    void savedColumns() {
        auto m = model();
        WypelnijRachunekAuj(*m, wizyta(4), dane());
        m->ustaw("TextLekarzNr", "12");
        m->ustaw("TextDataKosztu", "14.06.2024");
        // A snapshot of the model at this moment, so it has to be taken again after the empty-herd
        // fields change below.
        QVariantMap w = WartosciZapisu(*m, KolumnyZapisuAuj());
        QCOMPARE(KolumnyZapisuAuj().size(), 71);  // every column but the test and reading dates
        QCOMPARE(w.value("RachNr").toInt(), 8);
        QCOMPARE(w.value("LiczbaZ1").toInt(), 4);
        // Date columns come back as dates although the fields hold text such as 14.06.2024, while
        // a tier's description stays text.
        QCOMPARE(w.value("LabDataPobr").toDate(), QDate(2024, 5, 6));
        QCOMPARE(w.value("2sztL1").toString(), QStringLiteral("3 x 7,02"));
        QCOMPARE(w.value("DataKosztu").toDate(), QDate(2024, 6, 14));
        // The four keys must be present with Null values rather than missing, so both checks are
        // needed: value() on a missing key would also give a null variant.
        for (const char* k : {"StadoPusteTN", "MinutStadoPuste", "CenaStadoPuste", "WartStadoPuste"}) {
            QVERIFY(w.contains(k));
            QVERIFY(w.value(k).isNull());
        }
        // 68 * 30 / 60 = 34,00. The tick itself is stored as "T", the minutes read as a number,
        // and the value keeps its text form with a comma.
        m->zaznacz("CheckStadoPuste", true);
        m->ustaw("TextCenaStadoPuste", "68");
        m->ustaw("ComboMinutStadoPuste", "30");
        w = WartosciZapisu(*m, KolumnyZapisuAuj());
        QCOMPARE(w.value("StadoPusteTN").toString(), QStringLiteral("T"));
        QCOMPARE(w.value("MinutStadoPuste").toInt(), 30);
        QCOMPARE(w.value("WartStadoPuste").toString(), QStringLiteral("34,00"));
    }
};

// The .moc include has to stay below the class: a Q_OBJECT class defined in a .cpp gets its
// meta-object code only through it, and the test would not link without it.
TAVREL_TEST(RachunkiAujTest)
#include "test_rachunki_auj.moc"
