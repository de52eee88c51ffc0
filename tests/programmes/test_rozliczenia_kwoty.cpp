// Money of the bills: reading and writing amounts with a decimal comma, the amount in
// words of every bill, and the bill frame's arithmetic that recomputes the totals and
// words whenever a box changes.
#include "programmes/billing/kwota.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/ramka_rachunku.h"
#include "programmes/billing/slownie.h"
#include "support/fixture.h"
#include "support/testmain.h"
#include "test_rachunki_modelu.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::rozliczenia;

namespace {
// A frame whose refusals are shown as its window shows them: their boxes (the recorder
// keeps them), the box refused named by its focus.
class RamkaZOdmowami : public RamkaRachunku {
public:
    RamkaZOdmowami() {
        // The message is asked first and the box noted afterwards, once for each refusal. With the
        // frame itself as context object, the connection ends together with it.
        connect(this, &PolaRachunku::odmowa, this, [this](const Odmowa& o) {
            msg::ask(o.okno);
            fokusy << o.pole;
        });
    }
    // Names of the refused boxes in the order of the refusals; a box refused twice stands here
    // twice.
    QStringList fokusy;
};
}  // namespace

// The first tests call the amount and word functions directly. Those with a RamkaZOdmowami create
// a test::Fixture before it, so that the recorder is in place when the frame refuses a box.
class RozliczeniaKwotyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void amountsReadWithTheDecimalComma_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("liczba");
        QTest::addColumn<QString>("format");
        // `format` is the money form, with exactly two decimal places, and `zwykly` the plain one,
        // with as many as the amount needs. "12,5" gives "12,50" in the first and "12,5" in the
        // second.
        QTest::addColumn<QString>("zwykly");
        QTest::newRow("rate") << "23,40" << true << "23,40" << "23,4";
        QTest::newRow("three places") << "5,304" << true << "5,30" << "5,304";
        QTest::newRow("whole") << "12" << true << "12,00" << "12";
        QTest::newRow("half") << "12,5" << true << "12,50" << "12,5";
        QTest::newRow("leading comma") << ",5" << true << "0,50" << "0,5";
        QTest::newRow("blanks around") << " 7,02 " << true << "7,02" << "7,02";
        QTest::newRow("negative") << "-5,50" << true << "-5,50" << "-5,5";
        // A half is rounded upwards in the money form, 0,125 to 0,13, where rounding to the even
        // digit would give 0,12. The amount itself keeps its third place, as the plain form shows.
        QTest::newRow("rounds up") << "0,125" << true << "0,13" << "0,125";
        QTest::newRow("four places") << "1,2346" << true << "1,23" << "1,2346";
        // Four decimal places are the most an amount takes. A fifth makes the whole text no
        // number; it is not rounded away.
        QTest::newRow("fifth place") << "1,23456" << false << "" << "";
        QTest::newRow("plus") << "+5" << false << "" << "";
        QTest::newRow("exponent") << "1e308" << false << "" << "";
        QTest::newRow("point") << "23.40" << false << "" << "";
        QTest::newRow("letters") << "abc" << false << "" << "";
        QTest::newRow("empty") << "" << false << "" << "";
        QTest::newRow("two commas") << "1,2,3" << false << "" << "";
        // Blanks are dropped around the number but not inside it, so an amount with its thousands
        // set apart by a blank is refused.
        QTest::newRow("blank inside") << "101 000,00" << false << "" << "";
        QTest::newRow("sign alone") << "-" << false << "" << "";
    }
    void amountsReadWithTheDecimalComma() {
        QFETCH(QString, tekst);
        QFETCH(bool, liczba);
        const auto k = KwotaZTekstu(tekst);
        QCOMPARE(k.has_value(), liczba);
        // A refused text leaves the optional empty, and dereferencing it below would be undefined
        // behaviour.
        if (!liczba) return;
        QTEST(k->format(), "format");
        QTEST(k->tekst(), "zwykly");
    }

    void productsAreExact() {
        QCOMPARE(Kwota::iloczyn(*KwotaZTekstu("3"), *KwotaZTekstu("1,255"))->tekst(), QStringLiteral("3,765"));
        // The product is kept whole and rounded only when formatted: 10 * 0,8358 = 8,358 shows as
        // 8,36, and 12 * 0,8358 = 10,0296 shows as 10,03.
        QCOMPARE(Kwota::iloczyn(*KwotaZTekstu("10"), *KwotaZTekstu("0,8358"))->format(), QStringLiteral("8,36"));
        QCOMPARE(Kwota::iloczyn(*KwotaZTekstu("12"), *KwotaZTekstu("0,8358"))->format(), QStringLiteral("10,03"));
        // 0,1 + 0,2 is exactly 0,3 here.
        QCOMPARE((*KwotaZTekstu("0,1") + *KwotaZTekstu("0,2")).tekst(), QStringLiteral("0,3"));
        // This rounding goes to whole units and sends a half to the even neighbour, so 0,50
        // becomes 0 and 1,50 becomes 2. Just above the half, 0,51 already goes up to 1. It differs
        // from format(), which rounds a half up.
        QCOMPARE(KwotaZTekstu("0,50")->zaokraglonaBankowo(), 0);
        QCOMPARE(KwotaZTekstu("0,51")->zaokraglonaBankowo(), 1);
        QCOMPARE(KwotaZTekstu("1,50")->zaokraglonaBankowo(), 2);
        QCOMPARE(Kwota::zWartosci(15.912).tekst(), QStringLiteral("15,912"));
        // A product of this size, about 10 to the 28th power, is too large for an amount; the
        // caller gets an empty optional, not an overflowed number.
        QVERIFY(!Kwota::iloczyn(*KwotaZTekstu("99999999999999"), *KwotaZTekstu("99999999999999")));
    }

    void totalsInWords_data() {
        QTest::addColumn<QString>("razem");
        QTest::addColumn<QString>("slowa");
        QTest::newRow("0,00") << "0,00" << "ZERO  00/100  PLN";
        QTest::newRow("0,50") << "0,50" << "ZERO  50/100  PLN";
        QTest::newRow("1,00") << "1,00" << "jeden  00/100  PLN";
        QTest::newRow("12,00") << "12,00" << "dwanaście  00/100  PLN";
        QTest::newRow("21,00") << "21,00" << "dwadzieścia jeden  00/100  PLN";
        QTest::newRow("112,11") << "112,11" << "sto dwanaście  11/100  PLN";
        QTest::newRow("170,80") << "170,80" << "sto siedemdziesiąt  80/100  PLN";
        // Missing decimal places are filled in for the hundredths: "170" reads 00/100, and "170,8"
        // reads 80/100 and not 8/100.
        QTest::newRow("170") << "170" << "sto siedemdziesiąt  00/100  PLN";
        QTest::newRow("170,8") << "170,8" << "sto siedemdziesiąt  80/100  PLN";
        QTest::newRow("1000,00") << "1000,00" << "jeden tysiąc  00/100  PLN";
        QTest::newRow("2500,50") << "2500,50" << "dwa tysiące pięćset  50/100  PLN";
        QTest::newRow("5000,00") << "5000,00" << "pięć tysięcy  00/100  PLN";
        QTest::newRow("22000,00") << "22000,00" << "dwadzieścia dwa tysiące  00/100  PLN";
        // The noun follows Polish plural rules: "tysiąc" for exactly one, "tysiące" for 22, but
        // "tysięcy" for 101, although that number ends in one, and for the teens such as 13.
        QTest::newRow("101000,00") << "101000,00" << "sto jeden tysięcy  00/100  PLN";
        // The run of blanks before the hundredths belongs to the expected text. It is wider after
        // "milion" and "miliard" than after "miliony", and the comparison is exact.
        QTest::newRow("1000000,00") << "1000000,00" << "jeden milion   00/100  PLN";
        QTest::newRow("1000001,00") << "1000001,00" << "jeden milion  jeden  00/100  PLN";
        QTest::newRow("2000000,00") << "2000000,00" << "dwa miliony  00/100  PLN";
        QTest::newRow("5000000,00") << "5000000,00" << "pięć milionów  00/100  PLN";
        QTest::newRow("-5,50") << "-5,50" << "- pięć  50/100  PLN";
        QTest::newRow("-0,50") << "-0,50" << "ZERO  50/100  PLN";
        // Words are formed only for an amount of at most two decimal places, so 15,912 has none
        // even though it reads as a number.
        QTest::newRow("15,912") << "15,912" << "(brak)";
        QTest::newRow("a point") << "12.5" << "(brak)";
        QTest::newRow("an exponent") << "1e308" << "(brak)";
        QTest::newRow("a plus") << "+5" << "(brak)";
        // This is the largest 32-bit signed integer, the highest whole part that has words;
        // amountsBeyondTheWordsHaveNone tries the next one.
        QTest::newRow("largest") << "2147483647,00"
                                 << "dwa miliardy sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy tysiące "
                                    "sześćset czterdzieści siedem  00/100  PLN";
        QTest::newRow("1 billion") << "1000000000" << "jeden miliard   00/100  PLN";
        QTest::newRow("teens of thousands") << "13000" << "trzynaście tysięcy  00/100  PLN";
    }
    void totalsInWords() {
        QFETCH(QString, razem);
        // "(brak)" is the test's own text for an empty optional, which lets refused amounts share
        // the table with the others.
        QTEST(SlownieRachunku(razem).value_or(QStringLiteral("(brak)")), "slowa");
    }

    void amountsBeyondTheWordsHaveNone() {
        QVERIFY(!Slownie(*KwotaZTekstu("2147483648")));
        // The limit is the same on both sides: this value would still fit a 32-bit signed integer,
        // yet it has no words either.
        QVERIFY(!Slownie(*KwotaZTekstu("-2147483648,00")));
        QVERIFY(!SlownieRachunku(QStringLiteral("abc")));
        QString tx, kon;
        // TRIADA writes the words of a group of three digits into `tx`, with a leading blank, and
        // the ending of the group's noun into `kon`. Zero gives a single blank for both, not an
        // empty string.
        TRIADA(0, tx, kon);
        QCOMPARE(tx, QStringLiteral(" "));
        QCOMPARE(kon, QStringLiteral(" "));
        // The endings fit the plural forms of "milion": "ów" for 412, whose last two digits are a
        // teen, "y" for 23, and a blank for exactly 1.
        TRIADA(412, tx, kon);
        QCOMPARE(tx, QStringLiteral(" czterysta dwanaście"));
        QCOMPARE(kon, QStringLiteral("ów"));
        TRIADA(23, tx, kon);
        QCOMPARE(kon, QStringLiteral("y"));
        TRIADA(1, tx, kon);
        QCOMPARE(kon, QStringLiteral(" "));
    }

    // The frame's cascade: each write recomputes what depends on it, down to the words.
    void amountsAddUpToTheTotalAndItsWords() {
        test::Fixture fx;
        RamkaZOdmowami r;
        r.ustaw("TextKwota1", "12,5");
        QCOMPARE(r.tekst("TextRazemUslugi"), QStringLiteral("12,50"));
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("12,50"));
        QCOMPARE(r.tekst("TextSlownie"), QStringLiteral("dwanaście  50/100  PLN"));
        // A sum typed over the computed one stands and is carried on: from here the services count
        // as 100,00 and no longer as the 12,50 of the tiers.
        r.ustaw("TextRazemUslugi", "100,00");
        r.ustaw("TextDojazdStawka", "0,8358");
        r.ustaw("TextDojazdKm", "10");
        QCOMPARE(r.tekst("TextRazemDojazd"), QStringLiteral("8,36"));
        r.ustaw("TextIlZuzLek1", "3");
        r.ustaw("TextCenaZuzLek1", "1,25");
        QCOMPARE(r.tekst("TextWartZuzLek1"), QStringLiteral("3,75"));
        QCOMPARE(r.tekst("TextRazemZuzyte"), QStringLiteral("3,75"));
        // The grand total adds the three partial totals, 100,00 + 8,36 + 3,75 = 112,11.
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("112,11"));
        QCOMPARE(r.tekst("TextSlownie"), QStringLiteral("sto dwanaście  11/100  PLN"));
        // The line value is rounded before it is added: 3 * 1,255 = 3,765 becomes 3,77, and the
        // sum of the drugs takes that rounded figure.
        r.ustaw("TextCenaZuzLek1", "1,255");
        QCOMPARE(r.tekst("TextWartZuzLek1"), QStringLiteral("3,77"));
        QCOMPARE(r.tekst("TextRazemZuzyte"), QStringLiteral("3,77"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    void zeroSumsKeepTheTotalsTheyHad() {
        test::Fixture fx;
        RamkaZOdmowami r;
        r.ustaw("TextKwota1", "20");
        // Emptying the only tier is not a refusal: the box gives up its number without an error,
        // and the totals formed from it stay. Letters in the box act differently, as
        // nothingStandsOnAPartOfARefusedNumber shows.
        r.ustaw("TextKwota1", "");
        // the sum 0 does not overwrite the services total, nor the grand total
        QCOMPARE(r.tekst("TextRazemUslugi"), QStringLiteral("20,00"));
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("20,00"));
        r.ustaw("TextIlZuzLek1", "1");
        r.ustaw("TextCenaZuzLek1", "5");
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("25,00"));
        // Without a quantity the line value is emptied, but the sum of the drugs is now 0 and so
        // does not replace the 5,00 that stood there, nor the grand total of 25,00.
        r.ustaw("TextIlZuzLek1", "");
        QCOMPARE(r.tekst("TextWartZuzLek1"), QString());
        QCOMPARE(r.tekst("TextRazemZuzyte"), QStringLiteral("5,00"));
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("25,00"));
        r.ustaw("TextDojazdKm", "10");
        QCOMPARE(r.tekst("TextRazemDojazd"), QString());  // no rate: nothing changes
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // A box of the frame giving up its number for a text it refuses, as the keys go in ("12" of
    // "12a", "12." of "12.5", a digit too many): nothing stands that its number formed; what no
    // part of the text formed stays.
    void nothingStandsOnAPartOfARefusedNumber_data() {
        using test::Zapisy;
        // `zapisy` are the writes in the order in which they are made, one for each state of the
        // box while typing; `oczekiwane` are the boxes to look at afterwards. A box can occur
        // several times among the writes.
        QTest::addColumn<Zapisy>("zapisy");
        QTest::addColumn<Zapisy>("oczekiwane");
        // After "12" the services stand at 12,00. The refusal of "12a" empties them and brings the
        // grand total to 0,00 with its words, where an emptied box would have left all three.
        QTest::newRow("a tier's letter after its digits")
            << Zapisy{{"TextKwota1", "12"}, {"TextKwota1", "12a"}}
            << Zapisy{{"TextRazemUslugi", ""}, {"TextRazem", "0,00"}, {"TextSlownie", "ZERO  00/100  PLN"}};
        // Six digits are accepted and the seventh is refused. The 777777 that went into the sum
        // has to leave it again, while the 10 of the other tier stays.
        QTest::newRow("a tier of a digit too many, another standing")
            << Zapisy{{"TextKwota1", "10"}, {"TextKwota2", "777777"}, {"TextKwota2", "7777777"}}
            << Zapisy{{"TextRazemUslugi", "10,00"}, {"TextRazem", "10,00"}};
        QTest::newRow("a value with a point") << Zapisy{{"TextWartZuzLek1", "5"}, {"TextWartZuzLek1", "5."}}
                                              << Zapisy{{"TextRazemZuzyte", ""}, {"TextRazem", "0,00"}};
        // The rate 12 had formed 120,00 for 10 km. "12." withdraws that and the services remain at
        // 40,44; the further refusal at "12.5" has nothing left to withdraw and must not disturb
        // them.
        QTest::newRow("a rate per km with a point")
            << Zapisy{{"TextKwota1", "40,44"}, {"TextDojazdKm", "10"}, {"TextDojazdStawka", "12"}, {"TextDojazdStawka", "12."},
                      {"TextDojazdStawka", "12.5"}}
            << Zapisy{{"TextRazemDojazd", ""}, {"TextRazem", "40,44"}, {"TextSlownie", "czterdzieści  44/100  PLN"}};
        QTest::newRow("kilometres of letters")
            << Zapisy{{"TextKwota1", "40,44"}, {"TextDojazdStawka", "12"}, {"TextDojazdKm", "10"}, {"TextDojazdKm", "10 km"}}
            << Zapisy{{"TextRazemDojazd", ""}, {"TextRazem", "40,44"}};
        // The box was already empty when the letter came, so it had no number to give up, and the
        // 20,00 kept from before stays.
        QTest::newRow("letters into an emptied tier") << Zapisy{{"TextKwota1", "20"}, {"TextKwota1", ""}, {"TextKwota1", "x"}}
                                                      << Zapisy{{"TextRazemUslugi", "20,00"}, {"TextRazem", "20,00"}};
    }
    void nothingStandsOnAPartOfARefusedNumber() {
        QFETCH(test::Zapisy, zapisy);
        QFETCH(test::Zapisy, oczekiwane);
        test::Fixture fx;
        RamkaZOdmowami r;
        for (const auto& [pole, tekst] : zapisy) r.ustaw(pole, tekst);
        for (const auto& [pole, tekst] : oczekiwane) QCOMPARE(r.tekst(pole), tekst);
    }

    void badBoxesAreSaidAndLeftOut_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("amount 2") << "TextKwota2" << "Błędna kwota 2. Popraw!";
        // The number in the message is the place of the tier and not the digit in the box's name:
        // TextKwota6 is the third tier, after TextKwota1 and TextKwota2.
        QTest::newRow("amount 3") << "TextKwota6" << "Błędna kwota 3. Popraw!";
        QTest::newRow("value 3") << "TextWartZuzLek3" << "Błędna wartość 3. Popraw!";
    }
    void badBoxesAreSaidAndLeftOut() {
        QFETCH(QString, pole);
        QFETCH(QString, komunikat);
        test::Fixture fx;
        RamkaZOdmowami r;
        // The box's name decides its group: tiers add up in the services total, drug values in the
        // total of drugs used. A good box of the same group is filled first, so that the sum has
        // something to keep when the bad one is left out.
        const bool kwota = pole.startsWith(QLatin1String("TextKwota"));
        const QString inne = kwota ? QStringLiteral("TextKwota1") : QStringLiteral("TextWartZuzLek1");
        const QString suma = kwota ? QStringLiteral("TextRazemUslugi") : QStringLiteral("TextRazemZuzyte");
        r.ustaw(inne, "10");
        r.ustaw(pole, "abc");
        QCOMPARE(fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(r.fokusy, QStringList{pole});
        QCOMPARE(r.tekst(suma), QStringLiteral("10,00"));  // the others still add up
        // while it holds letters, every change of the group says it again
        r.ustaw(inne, "11");
        // Changing the good box sums the group anew and meets the letters again, hence a second
        // message, though the bad box itself was not touched.
        QCOMPARE(fx.messages.texts().size(), 2);
        QCOMPARE(r.tekst(suma), QStringLiteral("11,00"));
    }

    void aTotalTypedAsTextStaysTillThePrintAPartTypedAsTextEmptiesIt() {
        test::Fixture fx;
        RamkaZOdmowami r;
        r.ustaw("TextKwota1", "12");
        r.ustaw("TextRazem", "abc");
        // what the clerk types stands, and no words stand beside it
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("abc"));
        QCOMPARE(r.tekst("TextSlownie"), QString());
        // before a print: one typed as an amount in the money format, an empty one formed
        // from the parts, letters left for the check to refuse
        r.ustalKwoty();
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("abc"));
        // A total typed as an amount outranks the parts: they still give 12,00, but 7,50 stays and
        // gets its words once ustalKwoty has put it in the money format.
        r.ustaw("TextRazem", "7,5");
        r.ustalKwoty();
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("7,50"));
        QCOMPARE(r.tekst("TextSlownie"), QStringLiteral("siedem  50/100  PLN"));
        // An emptied total is not refilled at once; it stays empty until ustalKwoty forms it from
        // the parts again.
        r.ustaw("TextRazem", "");
        QCOMPARE(r.tekst("TextRazem"), QString());
        r.ustalKwoty();
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("12,00"));
        QCOMPARE(r.tekst("TextSlownie"), QStringLiteral("dwanaście  00/100  PLN"));
        // Letters in a partial total empty the grand total, because a sum without that part would
        // look complete. No message is expected for it, as the check at the end of the test covers
        // every write above.
        r.ustaw("TextRazemDojazd", "xx");
        QCOMPARE(r.tekst("TextRazem"), QString());
        // a drug quantity with letters empties its line value without a message
        r.ustaw("TextCenaZuzLek2", "2");
        r.ustaw("TextIlZuzLek2", "12 amp");
        QCOMPARE(r.tekst("TextWartZuzLek2"), QString());
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // A total its box cannot hold is no amount: no words of it, none of another amount, and
    // the frame goes on.
    void aTotalBeyondItsBoxHasNoWordsAndTheFrameGoesOn() {
        test::Fixture fx;
        RamkaZOdmowami r;
        r.ustaw("TextKwota1", "1000");
        QCOMPARE(r.tekst("TextSlownie"), QStringLiteral("jeden tysiąc  00/100  PLN"));
        // One more than the largest whole part that has words. The typed text stays in the box,
        // and the words of the former 1000 have to go, or they would stand beside an amount they
        // do not name.
        r.ustaw("TextRazem", "2147483648,00");
        QCOMPARE(r.tekst("TextRazem"), QStringLiteral("2147483648,00"));
        QCOMPARE(r.tekst("TextSlownie"), QString());
        QVERIFY(fx.messages.entries.isEmpty());
        // A later change in a part forms the total again over the typed one, and the words come
        // back with it.
        r.ustaw("TextRazemUslugi", "5");
        QCOMPARE(r.tekst("TextSlownie"), QStringLiteral("pięć  00/100  PLN"));
    }
};

TAVREL_TEST(RozliczeniaKwotyTest)
#include "test_rozliczenia_kwoty.moc"
