// The serology and tuberculosis bill editor without widgets: the change cascade of its
// boxes, the surcharges, consumables, travel, words and due date, the engine-rate question
// and the hour check; the save's refusals and the values it writes; the composed print
// lines, the summary row and the month's bill file.
#include "core/exchange/linie.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/zapis_rachunku.h"
#include "support/fixture.h"
#include "support/testmain.h"
#include "test_rachunki_modelu.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;

namespace {

// Each test builds its own model here, so no box, tick or connection carries over from another
// test. The section names are the endings of the box names: TextUslugiL1 belongs to "L1" and
// TextUslugiL2L3 to "L2L3", so a change to this list has to be followed through the box names
// below.
std::unique_ptr<ModelRachunku> modelDwochPozycji() { return std::make_unique<ModelRachunku>(QStringList{"L1", "L2L3"}, 6); }

}  // namespace


// QTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it feeds through QFETCH by column name and type. Renaming one of a pair, or a
// column on one side, breaks the link at run time and not at compile time. The rows drive the
// model as the window would, box by box, and compare texts, so the decimal comma and the number of
// places are part of each expectation.
class RachunkiModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row holds writes and the box texts expected after the last of them. Zapisy has to keep
    // order and duplicates, since a box listed twice stands for successive contents as the clerk
    // types.
    void writesCascadeToTheTotalAndItsWords_data() {
        QTest::addColumn<Zapisy>("zapisy");
        QTest::addColumn<Zapisy>("oczekiwane");
        // 40 + 30,8 gives 70,80 for L1, and with 100,00 from L2L3 the total is 170,80. The double
        // spaces around 80/100 belong to the expected words.
        QTest::newRow("tiers to services, section, total, words")
            << Zapisy{{"TextKwota1L1", "40"}, {"TextKwota2L1", "30,8"}, {"TextKwota6L2L3", "100"}}
            << Zapisy{{"TextUslugiL1", "70,80"},       {"TextRazemUslugiL1", "70,80"}, {"TextUslugiL2L3", "100,00"},
                      {"TextRazemUslugiL2L3", "100,00"}, {"TextRazemUslugi", "170,80"}, {"TextRazem", "170,80"},
                      {"TextSlownie", "sto siedemdziesiąt  80/100  PLN"}};
        // Each 0,125 becomes 0,13 first, so the sum is 0,26. Adding before rounding would give
        // 0,25 and differ from the amounts shown in the boxes.
        QTest::newRow("tier amounts rounded to the cent before adding")
            << Zapisy{{"TextKwota1L1", "0,125"}, {"TextKwota2L1", "0,125"}}
            << Zapisy{{"TextUslugiL1", "0,26"}, {"TextRazemUslugiL1", "0,26"}};
        // 3 × 0,125 = 0,375, rounded to 0,38. The sum takes the rounded value of the line, so the
        // printed lines add up to the printed sum.
        QTest::newRow("consumables: a line's value to the grosz, as its sum")
            << Zapisy{{"TextIlZuzLek1", "3"}, {"TextCenaZuzLek1", "0,125"}}
            << Zapisy{{"TextWartZuzLek1", "0,38"}, {"TextRazemZuzyte", "0,38"}, {"TextRazem", "0,38"}};
        // The first two writes form 3 × 2 = 6,00, which must vanish when the quantity turns into
        // "123 amp". With no line left holding a value the sum of consumables is empty, while the
        // total falls back to 0,00.
        QTest::newRow("a quantity that is no number empties the value")
            << Zapisy{{"TextIlZuzLek2", "3"}, {"TextCenaZuzLek2", "2"}, {"TextIlZuzLek2", "123 amp"}}
            << Zapisy{{"TextWartZuzLek2", ""}, {"TextRazemZuzyte", ""}, {"TextRazem", "0,00"}};
        // 12 × 0,8358 = 10,0296, rounded to 10,03; the rate itself keeps its four places.
        QTest::newRow("travel: km times rate") << Zapisy{{"TextDojazdKm", "12"}, {"TextDojazdStawka", "0,8358"}}
                                               << Zapisy{{"TextRazemDojazd", "10,03"}, {"TextRazem", "10,03"}};
        // An emptied box is treated differently from one holding refused text: here the travel
        // formed earlier stays, whereas a refused rate in the rows further down clears it.
        QTest::newRow("emptied km leave the travel")
            << Zapisy{{"TextDojazdKm", "12"}, {"TextDojazdStawka", "0,8358"}, {"TextDojazdKm", ""}}
            << Zapisy{{"TextRazemDojazd", "10,03"}};
        // The total can also be typed directly, without any part under it. The words then follow
        // the typed text, a missing fraction reading as 00/100.
        QTest::newRow("total without a comma") << Zapisy{{"TextRazem", "200"}}
                                               << Zapisy{{"TextSlownie", "dwieście  00/100  PLN"}};
        // The single decimal counts as tenths: 12,5 is 50/100 and not 5/100.
        QTest::newRow("total with one decimal") << Zapisy{{"TextRazem", "12,5"}}
                                                << Zapisy{{"TextSlownie", "dwanaście  50/100  PLN"}};
        // Zero is written in capitals, unlike the words of the other amounts, so it needs a row of
        // its own.
        QTest::newRow("zero total") << Zapisy{{"TextRazem", "0,00"}} << Zapisy{{"TextSlownie", "ZERO  00/100  PLN"}};
        // Nothing formed over what the clerk types: the save refuses a total that is no amount,
        // and no words of another amount stand beside it.
        QTest::newRow("a total that is no number stays as typed, without words")
            << Zapisy{{"TextKwota1L1", "40"}, {"TextRazem", "200"}, {"TextRazem", "1e"}}
            << Zapisy{{"TextRazem", "1e"}, {"TextSlownie", ""}};
        // The comma is the decimal sign here. "12" has words, "12." and "12.5" have none, and the
        // typed text is left alone for the clerk to correct.
        QTest::newRow("a total with a point has no words")
            << Zapisy{{"TextRazem", "12"}, {"TextRazem", "12."}, {"TextRazem", "12.5"}} << Zapisy{{"TextRazem", "12.5"}, {"TextSlownie", ""}};
        // A box giving up its number for a text it refuses, as the keys go in ("12" of "12a",
        // "12." of "12.5", a digit too many): nothing stands that its number formed.
        QTest::newRow("a tier's letter after its digits empties its services")
            << Zapisy{{"TextKwota1L1", "12"}, {"TextKwota1L1", "12a"}}
            << Zapisy{{"TextUslugiL1", ""}, {"TextRazemUslugiL1", "0,00"}, {"TextRazem", "0,00"}, {"TextSlownie", "ZERO  00/100  PLN"}};
        // 777777 is still an amount and one more 7 is not. The services are then summed from the
        // tiers that remain, here 7,02 alone, and do not keep the part of the six-digit number.
        QTest::newRow("a tier of a digit too many leaves the other tiers")
            << Zapisy{{"TextKwota2L1", "7,02"}, {"TextKwota1L1", "777777"}, {"TextKwota1L1", "7777777"}}
            << Zapisy{{"TextUslugiL1", "7,02"}, {"TextRazem", "7,02"}};
        // The box formed directly from the refused text becomes empty, and the sums above it are
        // formed again from what is left, hence "" for the section and 0,00 for the services of
        // all sections.
        QTest::newRow("services with a point form no section total")
            << Zapisy{{"TextUslugiL1", "12"}, {"TextUslugiL1", "12."}}
            << Zapisy{{"TextRazemUslugiL1", ""}, {"TextRazemUslugi", "0,00"}, {"TextRazem", "0,00"}};
        // The same rule one level higher: the refused text stands in the section total, so the
        // services total is the box that empties and the total to pay is the first to read 0,00.
        QTest::newRow("a section total of letters forms no services total")
            << Zapisy{{"TextRazemUslugiL1", "12"}, {"TextRazemUslugiL1", "12a"}}
            << Zapisy{{"TextRazemUslugi", ""}, {"TextRazem", "0,00"}, {"TextSlownie", "ZERO  00/100  PLN"}};
        // At the rate 12 the travel was 10 × 12 = 120,00 and the total 160,44. The point takes the
        // travel away, and total and words must return to the 40,44 of the services.
        QTest::newRow("a rate per km with a point forms no travel")
            << Zapisy{{"TextKwota1L1", "40,44"}, {"TextDojazdKm", "10"}, {"TextDojazdStawka", "12"}, {"TextDojazdStawka", "12."},
                      {"TextDojazdStawka", "12.5"}}
            << Zapisy{{"TextRazemDojazd", ""}, {"TextRazem", "40,44"}, {"TextSlownie", "czterdzieści  44/100  PLN"}};
        // A rate of 123 is refused although it consists of digits alone, so the 120,00 formed from
        // "12" must not stay beside it.
        QTest::newRow("a rate per km of a digit too many forms no travel")
            << Zapisy{{"TextKwota1L1", "40,44"}, {"TextDojazdKm", "10"}, {"TextDojazdStawka", "12"}, {"TextDojazdStawka", "123"}}
            << Zapisy{{"TextRazemDojazd", ""}, {"TextRazem", "40,44"}};
        // what stands was formed from no part of the letters: a minimum fee stays
        QTest::newRow("letters typed into an emptied tier leave the minimum fee")
            << Zapisy{{"TextUslugiL1", "34,00"}, {"TextKwota1L1", ""}, {"TextKwota1L1", "x"}}
            << Zapisy{{"TextUslugiL1", "34,00"}, {"TextRazemUslugiL1", "34,00"}};
        // The total of 40,00 formed from the tier is not put back when the clerk clears the box;
        // refilling it would get in the way of typing another amount.
        QTest::newRow("an emptied total stays empty as it is typed again")
            << Zapisy{{"TextKwota1L1", "40"}, {"TextRazem", ""}} << Zapisy{{"TextRazem", ""}, {"TextSlownie", ""}};
        // Going from empty to "x" and back to empty passes through a refused text, yet the 34,00
        // stays, because no tier number ever formed it.
        QTest::newRow("empty tiers keep the minimum fee")
            << Zapisy{{"TextUslugiL1", "34,00"}, {"TextKwota1L1", ""}, {"TextKwota1L1", "x"}, {"TextKwota1L1", ""}}
            << Zapisy{{"TextUslugiL1", "34,00"}, {"TextRazemUslugiL1", "34,00"}, {"TextRazem", "34,00"}};
        // A tier amount replaces whatever stood in the services: 20 gives 20,00, not 34,00. The
        // box of the lowest fee keeps its text and does not raise the sum by itself.
        QTest::newRow("a tier typed after the minimum fee makes the plain sum")
            << Zapisy{{"TextNizszeNizL2L3", "34,00"}, {"TextUslugiL2L3", "34,00"}, {"TextKwota1L2L3", "20"}}
            << Zapisy{{"TextUslugiL2L3", "20,00"}, {"TextNizszeNizL2L3", "34,00"}, {"TextRazemUslugiL2L3", "20,00"}};
    }
    // All writes are applied before the first comparison, so a row checks the end state and not
    // the steps between. A row about an intermediate state has to stop its writes there.
    void writesCascadeToTheTotalAndItsWords() {
        QFETCH(Zapisy, zapisy);
        QFETCH(Zapisy, oczekiwane);
        msg::Recorder rec;
        auto m = modelDwochPozycji();
        for (const auto& [pole, tekst] : zapisy) m->ustaw(pole, tekst);
        for (const auto& [pole, tekst] : oczekiwane) QCOMPARE(m->tekst(pole), tekst);
    }

    void surchargesExcludeEachOtherWithinASection() {
        auto m = modelDwochPozycji();
        // The lines below build on the state this helper leaves in L1: the 20 per cent surcharge
        // ticked and a section total of 120,00.
        DoplatyWykluczajaSie(*m, "TextUslugiL1", "L1", "TextRazemUslugiL1");
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("120,00"));
        // The other section's surcharges are independent.
        m->ustaw("TextUslugiL2L3", "50,00");
        // 50,00 with 15 per cent is 57,50, and with the 120,00 of the other section 177,50. A tick
        // in L2L3 must not clear the one in L1.
        m->zaznacz("CheckPlus15L2L3", true);
        QVERIFY(m->zaznaczone("CheckPlus20L1"));
        QCOMPARE(m->tekst("TextRazemUslugi"), QStringLiteral("177,50"));
        // New services recompute the ticked surcharge, so the total is what the bill prints.
        m->ustaw("TextUslugiL1", "200,00");
        // 200,00 + 20 per cent = 240,00, formed by the change of the services alone, with no new
        // tick.
        QCOMPARE(m->tekst("TextRazemUslugiL1"), QStringLiteral("240,00"));
        QVERIFY(m->zaznaczone("CheckPlus20L1"));
        QCOMPARE(m->tekst("TextUslugiPlus20L1"), QStringLiteral("40,00"));
        // Ticking again starts from the services and not from the section total, so the result is
        // again 240,00 and not 288,00, a surcharge on a surcharge.
        m->zaznacz("CheckPlus20L1", false);
        m->zaznacz("CheckPlus20L1", true);
        QCOMPARE(m->tekst("TextRazemUslugiL1"), QStringLiteral("240,00"));
        // Unticking gives the services back as the total.
        m->zaznacz("CheckPlus20L1", false);
        // The surcharge box becomes empty and not 0,00, and the section total returns to the
        // services without it.
        QCOMPARE(m->tekst("TextUslugiPlus20L1"), QString());
        QCOMPARE(m->tekst("TextRazemUslugiL1"), QStringLiteral("200,00"));
    }

    // Services giving up their number for letters take their surcharge and section total with
    // them, the tick staying; a number again forms both.
    void aSurchargeGoesWithTheServicesNumber() {
        msg::Recorder rec;
        auto m = modelDwochPozycji();
        m->ustaw("TextUslugiL1", "100,00");
        m->zaznacz("CheckPlus15L1", true);
        QCOMPARE(m->tekst("TextRazemUslugiL1"), QStringLiteral("115,00"));
        // One letter after a complete amount is enough to lose the number. The 15,00 and 115,00
        // formed from it must go, or the bill would show a surcharge on services that are no
        // amount.
        m->ustaw("TextUslugiL1", "100,00a");
        QCOMPARE(m->tekst("TextUslugiPlus15L1"), QString());
        QCOMPARE(m->tekst("TextRazemUslugiL1"), QString());
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("0,00"));
        // The tick survives the refused text, which is why the next write alone brings back 15,00
        // and 115,00.
        QVERIFY(m->zaznaczone("CheckPlus15L1"));
        m->ustaw("TextUslugiL1", "100,00");
        QCOMPARE(m->tekst("TextUslugiPlus15L1"), QStringLiteral("15,00"));
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("115,00"));
    }

    void aSurchargeOnNoServicesIsTakenBack() {
        auto m = modelDwochPozycji();
        // The section total is written directly while the services stay empty, so there is no base
        // for a surcharge, and the 7,00 shows afterwards whether the attempt touched it.
        m->ustaw("TextRazemUslugiL2L3", "7,00");
        // The spy is set up after the preparation and before the tick, so it counts the changes of
        // the tick alone.
        QSignalSpy zmiany(m.get(), &ModelRachunku::zaznaczenieZmienione);
        m->zaznacz("CheckPlus15L2L3", true);
        QVERIFY(!m->zaznaczone("CheckPlus15L2L3"));
        // Two signals are expected: one for the tick and one for taking it back. A window
        // following the signal needs the second to clear its own check box.
        QCOMPARE(zmiany.count(), 2);
        QCOMPARE(m->tekst("TextUslugiPlus15L2L3"), QString());
        QCOMPARE(m->tekst("TextRazemUslugiL2L3"), QStringLiteral("7,00"));
    }

    // The model gives its refusals to the window, which shows them (PokazOdmowe).
    void badAmountsAndValuesAreNamedInOrder() {
        auto m = modelDwochPozycji();
        QList<Odmowa> odmowy;
        connect(m.get(), &ModelRachunku::odmowa, this, [&](const Odmowa& o) { odmowy << o; });
        m->ustaw("TextKwota1L1", "10");
        m->ustaw("TextKwota6L2L3", "x");
        // The valid "10" before it raised nothing; the single refusal comes from "x".
        QCOMPARE(odmowy.size(), 1);
        // The message counts the tiers by position, not by the digit in the box name: the tiers
        // are 1, 2 and 6, so TextKwota6L2L3 is the third amount.
        QCOMPARE(odmowy[0].okno.text, QStringLiteral("Błędna kwota 3. Popraw!"));
        QCOMPARE(odmowy[0].okno.title, QStringLiteral("INFORMACJA"));
        QCOMPARE(odmowy[0].pole, QStringLiteral("TextKwota6L2L3"));
        // A refused tier in L2L3 leaves the services of L1 as they were formed.
        QCOMPARE(m->tekst("TextUslugiL1"), QStringLiteral("10,00"));
        // The list is emptied so that the index and size below refer to the consumables alone.
        odmowy.clear();
        m->ustaw("TextWartZuzLek4", "1,5");
        m->ustaw("TextWartZuzLek2", "abc");
        QCOMPARE(odmowy.size(), 1);
        QCOMPARE(odmowy[0].okno.text, QStringLiteral("Błędna wartość 2. Popraw!"));
        QCOMPARE(odmowy[0].pole, QStringLiteral("TextWartZuzLek2"));
        QCOMPARE(m->tekst("TextRazemZuzyte"), QStringLiteral("1,50"));
    }

    void dueDateFromTheDateOfIssue_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("dni");
        QTest::addColumn<QString>("termin");
        // 2024 is a leap year: 29 days lead from 31 January to 29 February, and the 30th to 1
        // March.
        QTest::newRow("end of January + 30") << "31.01.2024" << "30" << "01.03.2024";
        // 15 days reach 30 November, 46 reach 31 December, and the remaining 14 end on 14 January
        // of the next year.
        QTest::newRow("60 days") << "15.11.2023" << "60" << "14.01.2024";
        // 2,5 days round to the even 2, giving 3 January; rounding halves up would give the 4th.
        // Amounts of money in this model round halves away from zero instead, so the two must not
        // share a rounding rule.
        QTest::newRow("half a day to even") << "01.01.2024" << "2,5" << "03.01.2024";
        QTest::newRow("no date of issue") << "abc" << "30" << "";
        // A term too large for a date gives an empty text, as an unreadable date of issue does,
        // and no wrapped or clipped date.
        QTest::newRow("beyond the calendar") << "01.01.2024" << "99999999999" << "";
    }
    void dueDateFromTheDateOfIssue() {
        QFETCH(QString, data);
        QFETCH(QString, dni);
        QTEST(TerminPlatnosci(data, dni), "termin");
    }

    void theTermMustBeANumber() {
        auto m = modelDwochPozycji();
        QList<Odmowa> odmowy;
        connect(m.get(), &ModelRachunku::odmowa, this, [&](const Odmowa& o) { odmowy << o; });
        m->ustaw("TextDniaData", "31.01.2024");
        // A text that is plainly no date is placed in the target box to show that a refused
        // calculation leaves it alone.
        m->ustaw("TextDataKosztu", "x");
        // No term has been chosen yet. The refusal points at the box to fill in, ComboTerminDni,
        // and not at the one that would receive the date.
        m->przeliczTermin();
        QCOMPARE(odmowy.size(), 1);
        QCOMPARE(odmowy[0].okno.text, QStringLiteral("Wybierz ilość dni"));
        QCOMPARE(odmowy[0].pole, QStringLiteral("ComboTerminDni"));
        QCOMPARE(m->tekst("TextDataKosztu"), QStringLiteral("x"));
        // With a number in place the calculation overwrites the "x": 31.01.2024 + 30 days is
        // 01.03.2024.
        m->ustaw("ComboTerminDni", "30");
        m->przeliczTermin();
        QCOMPARE(m->tekst("TextDataKosztu"), QStringLiteral("01.03.2024"));
    }

    // The question is a suggestion with the proposed rate in it, and an empty result means there
    // is nothing to ask. The first two digits of the code decide whether it is considered: "3001"
    // is, "1401" is not.
    void engineRateQuestionOnlyInVoivodeship30() {
        // The trailing blank after "cm3" is part of the text passed in, and the question repeats
        // the engine size without it.
        const auto p = SprawdzStawkeSilnika("3001", "do 900 cm3 ", "0,8358");
        QVERIFY(p);
        QCOMPARE(p->tekst, QStringLiteral("Nieprawidłowa stawka za km dla pojazdów o pojemności do 900 cm3\rCzy zmienić na 0,5214?"));
        QCOMPARE(p->stawka, QStringLiteral("0,5214"));
        // The proposal works in both directions: 0,5214 belongs to engines up to 900 cm3 and
        // 0,8358 to those above.
        QCOMPARE(SprawdzStawkeSilnika("3001", "powyżej 900 cm3", "0,5214")->stawka, QStringLiteral("0,8358"));
        // Compared as texts: the same rate with another number of places is questioned.
        QVERIFY(SprawdzStawkeSilnika("3001", "powyżej 900 cm3", "0,83580"));
        QVERIFY(!SprawdzStawkeSilnika("3001", "powyżej 900 cm3", "0,8358"));
        // The same size and rate that raise the question under 3001 pass without one here.
        QVERIFY(!SprawdzStawkeSilnika("1401", "do 900 cm3 ", "0,8358"));
    }

    // The flag zIniekcja decides whether the L1 hours are compared; the reading and sampling hours
    // are compared without it as well. An empty expected box means the hours pass.
    void hoursOutOfOrder_data() {
        QTest::addColumn<Zapisy>("godziny");
        QTest::addColumn<bool>("zIniekcja");
        QTest::addColumn<QString>("pole");
        QTest::newRow("injection reversed") << Zapisy{{"MaskEdBoxGodzOdL1", "10:00"}, {"MaskEdBoxGodzDoL1", "09:30"}} << true
                                            << "MaskEdBoxGodzOdL1";
        QTest::newRow("injection reversed, not compared")
            << Zapisy{{"MaskEdBoxGodzOdL1", "10:00"}, {"MaskEdBoxGodzDoL1", "09:30"}} << false << "";
        // The comparison is strict: a start equal to its end is accepted, and a start later than
        // its end is refused.
        QTest::newRow("equal hours pass") << Zapisy{{"MaskEdBoxGodzOdL1", "09:30"}, {"MaskEdBoxGodzDoL1", "09:30"}} << true << "";
        // The L1 hours are in order, so the check goes on to the L2L3 pair and names its OD box.
        QTest::newRow("sampling reversed")
            << Zapisy{{"MaskEdBoxGodzOdL1", "08:00"}, {"MaskEdBoxGodzDoL1", "09:00"}, {"MaskEdBoxGodzOdL2L3", "12:00"},
                      {"MaskEdBoxGodzDoL2L3", "11:00"}}
            << true << "MaskEdBoxGodzOdL2L3";
        // Both pairs are reversed, and the reading is the one reported. This fixes the order of
        // the checks, since the clerk is shown one box at a time.
        QTest::newRow("reading before sampling")
            << Zapisy{{"MaskEdBoxGodzOdL1odczyt", "12:00"}, {"MaskEdBoxGodzDoL1odczyt", "11:00"},
                      {"MaskEdBoxGodzOdL2L3", "12:00"}, {"MaskEdBoxGodzDoL2L3", "11:00"}}
            << false << "MaskEdBoxGodzOdL1odczyt";
    }
    void hoursOutOfOrder() {
        QFETCH(Zapisy, godziny);
        QFETCH(bool, zIniekcja);
        QFETCH(QString, pole);
        auto m = modelDwochPozycji();
        for (const auto& [p, t] : godziny) m->ustaw(p, t);
        const auto b = SprawdzGodziny(*m, zIniekcja);
        // A missing result is compared as an empty box name, so one line covers both the rows that
        // pass and those that refuse.
        QCOMPARE(b ? b->pole : QString(), pole);
        if (b) QVERIFY(b->okno.text.endsWith(QStringLiteral("\rPopraw!")));
        if (b) QCOMPARE(b->okno.title, QStringLiteral("OSTRZEŻENIE"));
    }

    // What the clerk types into a box of money stands as typed, the save refusing a third place
    // by the box's caption and a step as the keys go in saying the same; what the program
    // writes there (an opener, a stored bill, a step) is written to the grosz, halves away from
    // zero. A price keeps its four places, and two places stand as they are either way.
    void typedStandsTheProgramsAmountToTheGrosz_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zapisany");  // what the program's write leaves
        QTest::addColumn<QString>("odmowa");    // of the typed text ("" where it is taken)
        // Forms the expected refusal around the caption of the box. The caption has Polish letters
        // in it and arrives as a plain char string, hence the explicit conversion from UTF-8.
        const auto miejsca = [](const char* p) {
            return QStringLiteral("Wartość w polu „%1” może mieć najwyżej 2 miejsca po przecinku. Popraw!").arg(QString::fromUtf8(p));
        };
        QTest::newRow("a tier amount") << "TextKwota6L1" << "15,912" << "15,91" << miejsca("Powyżej 5 sztuk (L1)");
        // 2,675 has no exact binary form and lies slightly below the half as a double, so rounding
        // a plain double could yield 2,67. The expected 2,68 holds the decimal reading.
        QTest::newRow("a line's value, half away from zero") << "TextWartZuzLek1" << "2,675" << "2,68" << miejsca("Wartość materiału 1");
        // 34,005 separates the rounding rules: away from zero gives 34,01, half to even would give
        // 34,00.
        QTest::newRow("a lowest fee") << "TextNizszeNizL2L3" << "34,005" << "34,01" << miejsca("Nie niższe niż (L2/L3)");
        QTest::newRow("the travel") << "TextRazemDojazd" << "0,125" << "0,13" << miejsca("Razem dojazd");
        QTest::newRow("a price keeps four places") << "TextCenaZuzLek1" << "5,304" << "5,304" << "";
        // An amount with fewer than two places is not padded: 12,5 stays 12,5 even when the
        // program writes it.
        QTest::newRow("two places stand") << "TextKwota1L1" << "12,5" << "12,5" << "";
    }
    void typedStandsTheProgramsAmountToTheGrosz() {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, odmowa);
        // The same text goes into two separate models, by wpisz as the clerk's typing and by ustaw
        // as the program's write, so that neither result can influence the other.
        auto wpisany = modelDwochPozycji();
        QStringList kroki;
        // The signal is named through PolaRachunku, a base of ModelRachunku, so the same
        // connection would serve any other set of boxes built on it.
        connect(wpisany.get(), &PolaRachunku::odmowa, this, [&kroki](const Odmowa& o) { kroki << o.okno.text; });
        wpisany->wpisz(pole, tekst);
        QCOMPARE(wpisany->tekst(pole), tekst);
        const auto o = SprawdzKwoty(*wpisany, PolaKwotRachunku());
        QCOMPARE(o ? o->okno.text : QString(), odmowa);
        QCOMPARE(o ? o->pole : QString(), odmowa.isEmpty() ? QString() : pole);
        // A box may refuse already while typing or stay silent until the save. Both are accepted
        // here, but a refusal while typing must carry the same text as the save's.
        for (const QString& k : std::as_const(kroki)) QCOMPARE(k, odmowa);
        auto zapisany = modelDwochPozycji();
        zapisany->ustaw(pole, tekst);
        QTEST(zapisany->tekst(pole), "zapisany");
        // What the program wrote must pass the very check that refuses the typed text; otherwise a
        // bill filled in by the program could not be saved.
        QVERIFY(!SprawdzKwoty(*zapisany, PolaKwotRachunku()));
    }

    void saveRefusalsInOrder_data() {
        QTest::addColumn<Zapisy>("zapisy");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        // The smallest set of writes that passes, which the rows below extend. As the writes are
        // applied in order, an added entry for the same box replaces the one given here. A single
        // blank is enough for the vet number, and blanks around the bill number are ignored.
        const Zapisy dobry{{"TextDniaData", "29.02.2024"}, {"TextLekarzNr", " "}, {"TextKwota1L1", "40"}, {"TextRachNr", " 17 "}};
        QTest::newRow("passes") << dobry << "1401" << "" << "";
        // Never a bill stored without its total to pay: the part that is no amount is named.
        QTest::newRow("no amount at all passes")
            << Zapisy{{"TextDniaData", "29.02.2024"}, {"TextLekarzNr", " "}, {"TextRachNr", "1"}} << "1401" << "" << "";
        // Nor without a number its column holds, the last check.
        QTest::newRow("no number") << dobry + Zapisy{{"TextRachNr", " "}} << "1401" << "TextRachNr" << "Wprowadź nr rachunku!";
        // 32767 is the largest value of a signed 16-bit column, so 32768 is the first number to be
        // refused.
        QTest::newRow("a number the column cannot hold")
            << dobry + Zapisy{{"TextRachNr", "32768"}} << "1401" << "TextRachNr"
            << "Nieprawidłowy nr rachunku!\rWpisz liczbę całkowitą od 1 do 32767.";
        // Both boxes are wrong and the tier amount is named, so the bill number is looked at after
        // the amounts.
        QTest::newRow("the amounts before the number")
            << dobry + Zapisy{{"TextRachNr", "x"}, {"TextKwota1L1", "x"}} << "1401" << "TextKwota1L1"
            << "Wartość w polu „Za pierwszą sztukę (L1)” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!";
        // Letters in a part of the total are reported as the reason why the total cannot be
        // formed, with the part named. The message differs from the one for a wrong text in a box
        // of its own.
        QTest::newRow("letters for the travel") << dobry + Zapisy{{"TextRazemDojazd", "abc"}} << "1401" << "TextRazemDojazd"
                                                << "Nie można obliczyć kwoty „Razem do zapłaty”: kwota „dojazd” nie jest liczbą. Popraw!";
        QTest::newRow("letters for the services") << dobry + Zapisy{{"TextRazemUslugi", "x"}} << "1401" << "TextRazemUslugi"
                                                  << "Nie można obliczyć kwoty „Razem do zapłaty”: kwota „usługi” nie jest liczbą. Popraw!";
        QTest::newRow("letters for the total") << dobry + Zapisy{{"TextRazem", "abc"}} << "1401" << "TextRazem"
                                               << "Wartość w polu „Razem do zapłaty” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!";
        // Common number parsers read 1e3 as 1000. The save takes digits with a decimal comma
        // alone, so the exponent form has to be refused explicitly.
        QTest::newRow("an exponent for the km") << dobry + Zapisy{{"TextDojazdKm", "1e3"}} << "1401" << "TextDojazdKm"
                                                << "Wartość w polu „Dojazd km” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!";
        QTest::newRow("letters for a tier amount") << dobry + Zapisy{{"TextKwota2L2L3", "x"}} << "1401" << "TextKwota2L2L3"
                                                   << "Wartość w polu „Od 2 do 5 sztuk (L2/L3)” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!";
        // The vet number and the bill number are missing too; the date of issue is reported first.
        QTest::newRow("no date") << Zapisy{{"TextDniaData", ""}} << "1401" << "TextDniaData"
                                 << "Wybierz datę wystawienia rachunku";
        QTest::newRow("letters for a date") << Zapisy{{"TextDniaData", "abc"}} << "1401" << "TextDniaData"
                                            << "Wybierz datę wystawienia rachunku";
        // With the date in place the vet number comes next, still ahead of the missing bill
        // number. An empty box is refused here, while the blank in the passing set is accepted.
        QTest::newRow("no vet number") << Zapisy{{"TextDniaData", "01.02.2024"}} << "1401" << "TextLekarzNr"
                                       << "Wprowadź nr lekarza wykonującego usługę!\rW celu automatycznego wstawiania nr lekarza "
                                          "przy następnym rachunku,\rpo wprowadzeniu nr kliknij przycisk: 'Zapamiętaj aktualnie "
                                          "ustawione dane'";
        QTest::newRow("price of line 2") << dobry + Zapisy{{"TextCenaZuzLek2", "abc"}, {"TextIlZuzLek3", "x"}} << "1401"
                                         << "TextCenaZuzLek2" << "Wartość we wskazanym polu nie jest numeryczna! Popraw!";
        QTest::newRow("lines 4 to 6 not looked at") << dobry + Zapisy{{"TextCenaZuzLek2", "12,50"}, {"TextIlZuzLek5", "x"}}
                                                    << "1401" << "" << "";
        // The code decides whether reversed injection hours stop the save: 1415 refuses them, and
        // the same hours pass under 1401 in the next row.
        QTest::newRow("hours in 1415") << dobry + Zapisy{{"MaskEdBoxGodzOdL1", "10:00"}, {"MaskEdBoxGodzDoL1", "09:30"}} << "1415"
                                       << "MaskEdBoxGodzOdL1"
                                       << "Godzina iniekcji OD nie może być większa od godziny iniekcji DO!\rPopraw!";
        QTest::newRow("hours elsewhere") << dobry + Zapisy{{"MaskEdBoxGodzOdL1", "10:00"}, {"MaskEdBoxGodzDoL1", "09:30"}} << "1401"
                                         << "" << "";
    }
    void saveRefusalsInOrder() {
        QFETCH(Zapisy, zapisy);
        QFETCH(QString, kod);
        QFETCH(QString, pole);
        msg::Recorder rec;
        auto m = modelDwochPozycji();
        for (const auto& [p, t] : zapisy) m->ustaw(p, t);
        // The check returns the first refusal with its box and message, or nothing when the bill
        // may be saved.
        const auto o = SprawdzRachunek(*m, kod);
        QCOMPARE(o ? o->pole : QString(), pole);
        QTEST(o ? o->okno.text : QString(), "tekst");
    }

    void theSaveWritesNinetyColumnsByTheirRules() {
        // The count guards the list of columns: adding or dropping one has to be a deliberate
        // change here and in the bill file, which has 90 as well.
        QCOMPARE(KolumnyZapisuSGr().size(), 90);
        msg::Recorder rec;
        auto m = modelDwochPozycji();
        m->ustaw("TextRachNr", " 17 ");
        m->ustaw("LabDataPobr", "06.05.2024");
        m->ustaw("TextIloscStad", "");
        m->ustaw("TextLiczbaZ1", "8");
        m->ustaw("TextLiczbaZ2", "x");
        m->ustaw("ComboNazZuzLek4", "igły");
        m->ustaw("TextDataKosztu", "nie");
        m->ustaw("TextKwota1L1", "12,5");
        const QVariantMap w = WartosciZapisu(*m, KolumnyZapisuSGr());
        QCOMPARE(w.value("RachNr").toInt(), 17);
        QCOMPARE(w.value("LabDataPobr").toDate(), QDate(2024, 5, 6));
        // The map tells two cases apart. A column left out has no entry at all, while one to be
        // written as NULL is present with a null value. The checks on contains() keep them from
        // being confused.
        QVERIFY(!w.contains("LabDataBadania"));
        QVERIFY(!w.contains("IloscStad"));
        QCOMPARE(w.value("LiczbaZ1").toInt(), 8);
        QVERIFY(!w.contains("LiczbaZ2"));
        // Empty texts and boxes without a tick are present as NULL, as is a due date that cannot
        // be read. An empty or unreadable count, such as IloscStad or LiczbaZ2, is left out
        // instead.
        QVERIFY(w.contains("Dla") && w.value("Dla").isNull());
        QVERIFY(w.contains("NaUzdrowieniu") && w.value("NaUzdrowieniu").isNull());
        QVERIFY(w.contains("DataKosztu") && w.value("DataKosztu").isNull());
        QCOMPARE(w.value("NazZuzLek4").toString(), QStringLiteral("igły"));
        // The tier amount is passed on as typed, 12,5, while the services were formed by the
        // cascade and have two places, 12,50.
        QCOMPARE(w.value("Kwota1L1").toString(), QStringLiteral("12,5"));
        QCOMPARE(w.value("UslugiL1").toString(), QStringLiteral("12,50"));
        m->zaznacz("CheckNaUzdr", true);
        // A tick is stored as the letter T, and its absence as NULL rather than as another letter.
        QCOMPARE(WartosciZapisu(*m, KolumnyZapisuSGr()).value("NaUzdrowieniu").toString(), QStringLiteral("T"));
        // A caption that is no date and a number that is no whole number cannot be written.
        m->ustaw("LabDataBadania", "6 maja");
        // An unreadable LabDataBadania stops the whole write with an exception, unlike DataKosztu
        // above, which turns into NULL.
        QVERIFY_THROWS_EXCEPTION(Blad, WartosciZapisu(*m, KolumnyZapisuSGr()));
        // The caption is emptied again so that the next exception can come from the bill number
        // alone.
        m->ustaw("LabDataBadania", "");
        m->ustaw("TextRachNr", "1a");
        QVERIFY_THROWS_EXCEPTION(Blad, WartosciZapisu(*m, KolumnyZapisuSGr()));
    }

    void testListOfTheBill_data() {
        QTest::addColumn<QVariantMap>("liczby");
        QTest::addColumn<QString>("lista");
        // A count of 0 leaves its disease out, like a missing one: 12, 12 and 0 name the first
        // two. The size of the count does not appear in the line.
        QTest::newRow("brucellosis and leukosis") << QVariantMap{{"LiczbaZ2", 12}, {"LiczbaZ3", 12}, {"LiczbaZ4", 0}}
                                                  << "Pobranie próbek do badań w kierunku Brucelozy, EBB";
        QTest::newRow("all five") << QVariantMap{{"LiczbaZ2", 1}, {"LiczbaZ3", 2}, {"LiczbaZ4", 3}, {"LiczbaZ5", 4}, {"LiczbaZ6", 5}}
                                  << "Pobranie próbek do badań w kierunku Brucelozy, EBB, Brucelozy owiec i kóz, IBR/IPV, "
                                     "Gorączki Q";
        // LiczbaZ1 adds nothing to the list, so eight of them still give the bare opening words,
        // including the blank at their end.
        QTest::newRow("none") << QVariantMap{{"LiczbaZ1", 8}} << "Pobranie próbek do badań w kierunku ";
    }
    void testListOfTheBill() {
        QFETCH(QVariantMap, liczby);
        QTEST(DoBadanWkierunku(WierszRachunku(liczby)), "lista");
    }

    // What counts is the length of the part up to the end of the first hours. The opening words
    // have 43 characters and the hours 26, so a date of 10 gives 79. Up to 105 the reading starts
    // on a new line, and beyond that it follows after a comma.
    void tuberculinLineBreaksAfter105Characters_data() {
        QTest::addColumn<QString>("dni");
        QTest::addColumn<QString>("odczyt");
        QTest::addColumn<QString>("linia");
        const QString p = QStringLiteral("Badanie bydła w kierunku gruźlicy w dniach ");
        QTest::newRow("79 characters") << "03.02.2008" << "06.02.2008"
                                       << p + "03.02.2008 w godz. od 08:00 do 12:00\r06.02.2008 w godz. od 09:00 do 10:00";
        // Filler of 36 and 37 characters puts the first part on both sides of the limit: 43 + 36 +
        // 26 = 105 and 43 + 37 + 26 = 106.
        const QString d36(36, u'x'), d37(37, u'x');
        QTest::newRow("105 characters") << d36 << "06.02.2008" << p + d36 + " w godz. od 08:00 do 12:00\r06.02.2008 w godz. od 09:00 do 10:00";
        QTest::newRow("106 characters") << d37 << "06.02.2008" << p + d37 + " w godz. od 08:00 do 12:00, 06.02.2008 w godz. od 09:00 do 10:00";
        // Without a reading the day is joined by a comma directly after "dniach", and the reading
        // hours passed in are not printed.
        QTest::newRow("no reading") << "03.02.2008" << "" << "Badanie bydła w kierunku gruźlicy w dniach, 03.02.2008 w godz. od 08:00 do 12:00";
        // With neither day the hours are dropped as well, and the opening words remain with their
        // trailing blank.
        QTest::newRow("neither day") << "" << "" << p;
    }
    void tuberculinLineBreaksAfter105Characters() {
        QFETCH(QString, dni);
        QFETCH(QString, odczyt);
        QTEST(DrukWykonaneDniaL1(dni, "08:00", "12:00", odczyt, "09:00", "10:00"), "linia");
    }

    void printAndSummaryRows() {
        // The row mixes filled columns, a NULL that still has its date type, and columns left out
        // altogether, since the print row and the summary treat these cases differently.
        const sql::Row r = WierszRachunku({{"RachNr", 7},
                                   {"Mc", "03"},
                                   {"LabLekarz", "Kos Jan"},
                                   {"DataKosztu", QVariant(QMetaType(QMetaType::QDate))},
                                   {"LiczbaZ3", 4},
                                   {"IlZuzLek1", "1.5"},
                                   {"IlZuzLek6", "9"},
                                   {"Razem", "12.30"},
                                   {"UslugiL1", "34.00"}});
        const QVariantMap d = WierszWydrukuRachunku(r);
        // A NULL date is dropped from the print row instead of being passed on as an empty date.
        QVERIFY(!d.contains("DataKosztu"));
        QCOMPARE(d.value("RachNr").toInt(), 7);
        QCOMPARE(d.value("DoBadanWkierunku").toString(), QStringLiteral("Pobranie próbek do badań w kierunku EBB"));
        QCOMPARE(d.value("DrukWykonaneDniaL1").toString(), QStringLiteral("Badanie bydła w kierunku gruźlicy w dniach "));
        // The summary is formed from the same stored row, but with defaults for missing columns
        // and with the decimal comma in some of the amounts.
        const QVariantMap z = WierszZestawieniaRachunkow(r);
        QCOMPARE(z.value("IlZuzLek1").toString(), QStringLiteral("1,5"));
        // A missing quantity reads as the text "0", and a missing count further down as the number
        // 0.
        QCOMPARE(z.value("IlZuzLek2").toString(), QStringLiteral("0"));
        QVERIFY(!z.contains("IlZuzLek6"));
        QCOMPARE(z.value("Razem").toString(), QStringLiteral("12,30"));
        QCOMPARE(z.value("LiczbaZ1").toInt(), 0);
        QCOMPARE(z.value("LiczbaZ3").toInt(), 4);
        // The services keep the point of the stored text, while Razem and the quantities change to
        // the comma. A reader of the summary row has to expect both forms.
        QCOMPARE(z.value("UslugiL1").toString(), QStringLiteral("34.00"));
        QCOMPARE(z.value("UslugiL2L3").toString(), QStringLiteral("0"));
        // A missing key and an empty text both compare equal to QString() here, so this line does
        // not tell which of the two the summary gives.
        QCOMPARE(z.value("LekarzNr").toString(), QString());
    }

    void billFileLines() {
        const auto& opis = PlikRachunkowSGr();
        QCOMPARE(opis.kolumny.size(), 90);
        // The positions are counted from 0 and pin the column order at three places, up to the
        // last one. A reader of the file finds the values by position alone, so a moved column
        // would shift them unnoticed.
        QCOMPARE(opis.kolumny.at(16), QStringLiteral("Dla"));
        QCOMPARE(opis.kolumny.at(62), QStringLiteral("LiczbaZ4"));
        QCOMPARE(opis.kolumny.at(89), QStringLiteral("UslugiPlus20L2L3"));
        const sql::Row pusty = WierszRachunku({{"RachNr", 7}, {"Mc", "03"}});
        const sql::Row pelny = WierszRachunku({{"RachNr", 12},
                                       {"Mc", "03"},
                                       {"LabDataPobr", QDate(2024, 3, 5)},
                                       {"LiczbaZ4", 3},
                                       {"Uwagi", "pierwsza\r\ndruga"},
                                       {"W", "a|b;c"},
                                       {"NaUzdrowieniu", "T"}});
        const QStringList l = LiniePlikuRachunkow(opis, {pusty, pelny}, "2024", "03", "Wersja 24.01.15");
        // One heading line and one line for each bill, in the order of the rows given.
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0], QStringLiteral("RACHUNEK;ROK;2024;MC;03|Wersja 24.01.15||||"));
        // The bill number stands at position 6 and the month at 8. The nine columns so far bring
        // nine separators, the 81 remaining ones 81, and five more close the line: 95 in all.
        QCOMPARE(l[1], QStringLiteral("||||||7||03|") + QString(81 + 5, u'|'));
        QCOMPARE(l[1].count(u'|'), 95);
        const QStringList pola = l[2].split(u'|');
        // A date is written as day, month and year with points, and not in the ISO form used in
        // the file name.
        QCOMPARE(pola.at(3), QStringLiteral("05.03.2024"));
        QCOMPARE(pola.at(17), QStringLiteral("a"));  // the value's own separator is written as it is
        QCOMPARE(pola.at(18), QStringLiteral("b;c"));
        // The separator inside the value at 17 has moved everything after it by one place: this is
        // the column at 61. The carriage return became a blank and the line feed stayed, so one
        // bill can cover two lines of the file.
        QCOMPARE(pola.at(62), QStringLiteral("pierwsza \ndruga"));
        // LiczbaZ4 is column 62 in the list above and is found at 63 because of the same shift.
        QCOMPARE(pola.at(63), QStringLiteral("3"));
        QCOMPARE(pola.at(64), QStringLiteral("T"));
    }

    // The code-page question names a bill line's value by its bill's number and the field
    // as the bill window labels it (or, without its labels, by the field's heading).
    void billFileNamesTheBillAndItsField_data() {
        QTest::addColumn<bool>("etykiety");
        QTest::addColumn<QString>("miejsce");
        QTest::newRow("labels of the bill window") << true << "rachunek nr 12 – Pole Wlasciciel";
        QTest::newRow("declared headings") << false << "rachunek nr 12 – Właściciel";
    }
    void billFileNamesTheBillAndItsField() {
        QFETCH(bool, etykiety);
        QFETCH(QString, miejsce);
        test::Fixture fx;
        const sql::Row r = WierszRachunku({{"RachNr", 12}, {"Mc", "03"}, {"Wlasciciel", "Søren"}});
        // Puts "Pole " before the column name, so the expected place shows whether the label
        // function was asked or the declared heading was used.
        const auto etykieta = [](const QString& k) { return "Pole " + k; };
        // An empty std::function stands for "no labels". Its type is written out because the two
        // branches of the condition need a common type, which a lambda and an empty braced value
        // do not supply.
        const auto z = wymiana::ZnakiSpozaStrony(LiniePlikuRachunkow(PlikRachunkowSGr(), {r}, "2024", "03", "Wersja 1",
                                                                     etykiety ? etykieta : std::function<QString(const QString&)>{}));
        // Of the name "Søren" the ø alone lies outside the code page, so exactly one finding is
        // expected, located by bill number and field.
        QCOMPARE(z.size(), 1);
        QCOMPARE(z[0].miejsce, miejsce);
    }

    void billFileNameHoldsNoPathCharacters() {
        QCOMPARE(NazwaPlikuRachunkow("05", "Kos Jan", QDate(2024, 6, 3)), QStringLiteral("Rachunki_Mc05_Kos Jan_2024-06-03.txt"));
        // Each character that Windows forbids in a file name becomes an underscore of its own, and
        // the dots stay. Six forbidden ones after the "c" plus the separator before the date make
        // seven in a row.
        QCOMPARE(NazwaPlikuRachunkow("05", "..\\a/b:c*?\"<>|", QDate(2024, 6, 3)),
                 QStringLiteral("Rachunki_Mc05_.._a_b_c_______2024-06-03.txt"));
        // An empty name leaves its place empty, with the two separators side by side, so the
        // number of parts in the file name stays the same.
        QCOMPARE(NazwaPlikuRachunkow("11", "", QDate(2024, 12, 1)), QStringLiteral("Rachunki_Mc11__2024-12-01.txt"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it; without that line the meta-object is undefined at link time.
TAVREL_TEST(RachunkiModelTest)
#include "test_rachunki_model.moc"
