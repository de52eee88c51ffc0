// The rabies bill's arithmetic over the editor's model alone, as a table of keystrokes and
// the boxes they leave (with the totals following their parts where a line or the travel
// comes to nothing), the messages of the sums, the words, the new bill drafted over an
// earlier one, the save's refusals in order, a saved bill loaded back with its own
// preposition and heading, and the box lengths that fit the columns.
#include "core/globals.h"
#include "programmes/billing/kwota.h"
#include "programmes/rabies/billing/rachunek_wsc.h"
#include "programmes/rabies/billing/rachunki_wsc.h"
#include "support/testmain.h"
#include "test_rachunki_modelu.h"
#include "test_wsc_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::wscieklizna;

namespace {

// "pole=tekst" written in order.
void wpiszZapisy(ModelRachunku& m, const QStringList& zapisy) {
    // Splits each entry at its first "=", so an entry needs one, while the text after it may be
    // empty: "TextIlosc1=" clears the box. The order counts, because the model recomputes as the
    // entries are written.
    for (const QString& z : zapisy) {
        const qsizetype i = z.indexOf(u'=');
        m.ustaw(z.left(i), z.mid(i + 1));
    }
}

// A new bill at the new price list, as "&Dodaj" drafts it.
DaneRachunkuWsc daneWsc() {
    return {QDate(2024, 3, 15), QDate(2024, 3, 20), std::nullopt, 1, QStringLiteral("Jan Nowak"), {"400,00", "200,00", "300,00"}};
}

}  // namespace

// Boxes are written and read by name as texts, so "0", "0,00" and an empty text are three
// different results here. Tests that need stored bills put a database of their own into g() and
// take it out again at the end.
class WscRachunekTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theAmounts_data() {
        // Of the three columns, "oczekiwane" names just the boxes worth checking in a row, while
        // "komunikaty" is the complete list of messages: an empty list there means that no message
        // may appear.
        QTest::addColumn<QStringList>("zapisy");
        QTest::addColumn<QStringList>("oczekiwane");
        QTest::addColumn<QStringList>("komunikaty");
        QTest::newRow("new bill") << QStringList{} << QStringList{"TextRazem=0,00", "TextSlownie=ZERO  00/100  PLN", "TextDojazdKm=0"}
                                  << QStringList{};
        // The line's 2 x 400,00 = 800,00 has to travel through the sum of the lines and the sum of
        // services to the total, and from there into the words.
        QTest::newRow("two at 400")
            << QStringList{"TextIlosc1=2"}
            << QStringList{"TextKwota1=800,00", "TextRazemUslugiL1=800,00", "TextRazemUslugi=800,00", "TextRazem=800,00",
                           "TextSlownie=osiemset  00/100  PLN"}
            << QStringList{};
        // 133,33 x 1,5 = 199,995, which rounds to 200,00. The rate is written before the count
        // because writing a service rate does not recompute the line.
        QTest::newRow("plain product rewritten")
            << QStringList{"TextStawka2=133,33", "TextIlosc2=1,5"} << QStringList{"TextKwota2=200,00", "TextRazem=200,00"} << QStringList{};
        // The amount becomes a bare "0" and the sum of the lines goes empty, yet the two sums
        // above it fall back to 0,00 and do not keep the earlier 800,00.
        QTest::newRow("count 0 keeps its plain form and the sums drop it")
            << QStringList{"TextIlosc1=2", "TextIlosc1=0"}
            << QStringList{"TextKwota1=0", "TextRazemUslugiL1=", "TextRazemUslugi=0,00", "TextRazem=0,00"} << QStringList{};
        QTest::newRow("count emptied drops the line")
            << QStringList{"TextIlosc1=2", "TextIlosc3=1", "TextIlosc1="}
            << QStringList{"TextKwota1=", "TextRazemUslugiL1=300,00", "TextRazem=300,00"} << QStringList{};
        // The amount stays at the old 2 x 400,00 although the rate now reads 250; the next row
        // writes a count again and gets 3 x 250 = 750,00.
        QTest::newRow("a rate alone recomputes nothing")
            << QStringList{"TextIlosc1=2", "TextStawka1=250"} << QStringList{"TextKwota1=800,00"} << QStringList{};
        QTest::newRow("the next count uses the new rate")
            << QStringList{"TextIlosc1=2", "TextStawka1=250", "TextIlosc1=3"} << QStringList{"TextKwota1=750,00"} << QStringList{};
        // A half-typed count empties the amount and raises no message; it is the save that refuses
        // such a count, as theSaveRefusals shows with "1a".
        QTest::newRow("a count that is no number")
            << QStringList{"TextIlosc1=2", "TextIlosc1=2a"} << QStringList{"TextKwota1=", "TextRazem=0,00"} << QStringList{};
        // 3 x 0,333 = 0,999, rounded to 1,00. The price is written last here and still recomputes
        // the value, unlike the rate of a service line.
        QTest::newRow("a consumable's value to the grosz, as its sum")
            << QStringList{"TextIlZuzLek1=3", "TextCenaZuzLek1=0,333"}
            << QStringList{"TextWartZuzLek1=1,00", "TextRazemZuzyte=1,00", "TextRazem=1,00"} << QStringList{};
        // 37 x 0,5214 = 19,2918, rounded to 19,29. Travel reaches the total even when no service
        // line is filled in.
        QTest::newRow("travel below 900")
            << QStringList{"TextDojazdStawka=0,5214", "TextDojazdKm=37"} << QStringList{"TextRazemDojazd=19,29", "TextRazem=19,29"}
            << QStringList{};
        // The 83,58 reached at 100 km must leave the total as well as its own box once the
        // kilometres are emptied.
        QTest::newRow("travel emptied drops it")
            << QStringList{"TextDojazdStawka=0,8358", "TextDojazdKm=100", "TextDojazdKm="}
            << QStringList{"TextRazemDojazd=", "TextRazem=0,00"} << QStringList{};
        QTest::newRow("travel 100 km")
            << QStringList{"TextDojazdStawka=0,8358", "TextDojazdKm=100"} << QStringList{"TextRazemDojazd=83,58"} << QStringList{};
        QTest::newRow("amount 2 no number")
            << QStringList{"TextIlosc1=1", "TextIlosc3=1", "TextKwota2=12a"} << QStringList{"TextRazemUslugiL1=700,00"}
            << QStringList{"Błędna kwota 2. Popraw!"};
        QTest::newRow("amount 3 no number") << QStringList{"TextKwota3=x"} << QStringList{} << QStringList{"Błędna kwota 3. Popraw!"};
        QTest::newRow("value 3 no number") << QStringList{"TextWartZuzLek3=x"} << QStringList{} << QStringList{"Błędna wartość 3. Popraw!"};
        // Writing the total directly tests the words alone. The rows 1234,56, 2000 and 5000 cover
        // the three Polish forms for thousands: "tysiąc", "tysiące" and "tysięcy".
        QTest::newRow("words 1234,56") << QStringList{"TextRazem=1234,56"}
                                       << QStringList{"TextSlownie=jeden tysiąc dwieście trzydzieści cztery  56/100  PLN"}
                                       << QStringList{};
        QTest::newRow("words 2000") << QStringList{"TextRazem=2000,00"} << QStringList{"TextSlownie=dwa tysiące  00/100  PLN"}
                                    << QStringList{};
        QTest::newRow("words 5000") << QStringList{"TextRazem=5000,00"} << QStringList{"TextSlownie=pięć tysięcy  00/100  PLN"}
                                    << QStringList{};
        // A whole part of zero is written "ZERO" in capitals, while the grosze stay in digits as
        // 50/100.
        QTest::newRow("words 0,50") << QStringList{"TextRazem=0,50"} << QStringList{"TextSlownie=ZERO  50/100  PLN"} << QStringList{};
        QTest::newRow("words 170,80") << QStringList{"TextRazem=170,80"}
                                      << QStringList{"TextSlownie=sto siedemdziesiąt  80/100  PLN"} << QStringList{};
        QTest::newRow("total typed 12") << QStringList{"TextRazem=12"} << QStringList{"TextSlownie=dwanaście  00/100  PLN"}
                                        << QStringList{};
        // letters over the total stay as typed, without words: the save refuses them
        QTest::newRow("total typed abc") << QStringList{"TextRazem=12", "TextRazem=abc"}
                                         << QStringList{"TextRazem=abc", "TextSlownie="} << QStringList{};
    }
    void theAmounts() {
        QFETCH(QStringList, zapisy);
        QFETCH(QStringList, oczekiwane);
        QFETCH(QStringList, komunikaty);
        Wsc s;
        ModelRachunkuWsc m;
        OdmowyJakWOknie(m);
        WypelnijNowyRachunekWsc(m, daneWsc());
        // Whatever the drafting itself may have reported is dropped, so that the final comparison
        // sees only the messages caused by the row's entries.
        s.fx.messages.clear();
        wpiszZapisy(m, zapisy);
        // Split in the same way as the entries, so "TextKwota1=" expects an empty box. A row
        // without expectations skips the loop and is judged by its messages alone.
        for (const QString& o : oczekiwane) {
            const qsizetype i = o.indexOf(u'=');
            QCOMPARE(m.tekst(o.left(i)), o.mid(i + 1));
        }
        QCOMPARE(s.fx.messages.texts(), komunikaty);
    }

    // A new bill over an earlier one: the date of issue kept, the working month, the
    // defaults, the rates, the lines and sums emptied, the total 0,00.
    void aNewBillOverAnEarlierOne() {
        Wsc s;
        Wsc::rachunekStale();
        ModelRachunkuWsc m;
        // Leftovers of the earlier bill. The drafting must keep the date and the consumable's
        // name, but clear the count, the amount computed from it and the owner.
        wpiszZapisy(m, {"TextDniaData=02.02.2024", "TextIlosc1=2", "TextWlasciciel=Kowalski", "TextNazZuzLek2=Strzykawki"});
        DaneRachunkuWsc d = daneWsc();
        d.numer = 8;
        g().BazaStale.insert(QStringLiteral("Rachunek"), {{"Miejscowosc", "Zgierz"}, {"Dla", " we "}, {"W", "Zgierzu"},
                                                          {"LekarzNr", "12"}, {"Silnik", "do 900 cm3 "}, {"Uwagi", "u"}});
        d.ustawienia = g().BazaStale.first(QStringLiteral("SELECT * FROM Rachunek"));
        WypelnijNowyRachunekWsc(m, d);
        // The month is "03" although the kept date of issue lies in February, so it comes from the
        // drafting data and not from that date. The remembered " we " arrives with its blanks
        // untouched.
        for (const auto& [p, t] : QList<QPair<QString, QString>>{{"TextDniaData", "02.02.2024"}, {"TextMc", "03"}, {"TextRok", "2024"},
                                                                  {"TextDniaM", "Zgierz"}, {"ComboWwe", " we "}, {"TextW", "Zgierzu"},
                                                                  {"TextDojazdStawka", "0"}, {"TextLekarzNr", "12"},
                                                                  {"TextStawka3", "300,00"}, {"TextIlosc1", ""}, {"TextKwota1", ""},
                                                                  {"TextRazem", "0,00"}, {"TextWlasciciel", ""},
                                                                  {"TextNazZuzLek2", "Strzykawki"}, {"TextRachNr", "8"},
                                                                  {"LabLekarz", "Jan Nowak"}, {"FramePrzedDr", "RACHUNEK WŚCIEKLIZNA"}})
            QCOMPARE(m.tekst(p), t);
        // Any other preposition remembered gives "w"; without a date of issue, the working date.
        g().BazaStale.exec(QStringLiteral("UPDATE Rachunek SET Dla = 'na'"));
        // The row is read again because d still holds the one fetched before the update.
        d.ustawienia = g().BazaStale.first(QStringLiteral("SELECT * FROM Rachunek"));
        // The box has to be emptied first: a date already in it is kept, and the working date
        // would never be proposed.
        m.ustaw(QStringLiteral("TextDniaData"), QString());
        WypelnijNowyRachunekWsc(m, d);
        QCOMPARE(m.tekst("ComboWwe"), QStringLiteral("w"));
        QCOMPARE(m.tekst("TextDniaData"), QStringLiteral("15.03.2024"));
    }

    // The refusals in their order, each with its box; a stored number refused for a new bill
    // only.
    void theSaveRefusals() {
        Wsc s;
        g().BazaRachunek = sql::Database::create(s.fx.local(R"(R:\Dane\Rachunek.mdb)"));
        g().BazaRachunek.createTable({TabelaRachunkowWsc, db::KolumnyFakturaWsc()});
        g().BazaRachunek.insert(TabelaRachunkowWsc, {{"RachNr", 4}});
        ModelRachunkuWsc m;
        WypelnijNowyRachunekWsc(m, daneWsc());
        // All five boxes are wrong at once, so the box named by each refusal proves the order of
        // the checks. Entry i of "kolejne" mends entry i of "pola": once the date is mended, the
        // missing vet number is the next to be named.
        wpiszZapisy(m, {"TextDniaData=x", "TextLekarzNr=", "TextIlZuzLek2=ab", "TextIlosc2=1a", "TextRachNr=4"});
        const QStringList kolejne{"TextDniaData=01.03.2024", "TextLekarzNr=7", "TextIlZuzLek2=", "TextIlosc2=1", "TextRachNr=5"};
        const QStringList pola{"TextDniaData", "TextLekarzNr", "TextIlZuzLek2", "TextIlosc2", "TextRachNr"};
        for (int i = 0; i < pola.size(); ++i) {
            const auto o = SprawdzZapisWsc(m, g().BazaRachunek, true);
            QVERIFY(o);
            QCOMPARE(o->pole, pola[i]);
            if (i == 2) QCOMPARE(o->okno.text, QStringLiteral("Wartość we wskazanym polu nie jest numeryczna! Popraw!"));
            if (i == 4) QVERIFY(o->okno.text.startsWith(QStringLiteral("Rachunek o numerze: 4 już istnieje.")));
            // Saved as an existing bill, number 4 passes. This can be checked only in the last
            // round, when the other four boxes are mended and before the number is changed to 5.
            if (i == 4) QVERIFY(!SprawdzZapisWsc(m, g().BazaRachunek, false));
            wpiszZapisy(m, {kolejne[i]});
        }
        QVERIFY(!SprawdzZapisWsc(m, g().BazaRachunek, true));
        // An empty amount and a decimal comma pass.
        wpiszZapisy(m, {"TextKwota2=", "TextKwota3=12,5"});
        QVERIFY(!SprawdzZapisWsc(m, g().BazaRachunek, true));
        // The global handle is let go while the fixture that holds the database's folder still
        // exists.
        g().BazaRachunek = sql::Database();
    }

    // Saved and loaded back: every column, the preposition and heading the bill had, the
    // stored totals standing; a box that takes more than its column is now limited to it.
    void savedAndLoadedBack() {
        Wsc s;
        g().BazaRachunek = sql::Database::create(s.fx.local(R"(R:\Dane\Rachunek.mdb)"));
        g().BazaRachunek.createTable({TabelaRachunkowWsc, db::KolumnyFakturaWsc()});
        ModelRachunkuWsc m;
        WypelnijNowyRachunekWsc(m, daneWsc());
        // The words are written last because every change of the total rewrites them. This
        // hand-typed text differs from the generated one, so it shows later whether loading keeps
        // the stored words.
        wpiszZapisy(m, {"ComboWwe=we", "TextBadanieWkierunku=Obserwacja", "TextIlosc1=1", "TextDojazdStawka=0,8358", "TextDojazdKm=10",
                  "TextLekarzNr=7", "TextUwagi=pilne", "ComboSilnik=powyżej 900 cm3", "TextSlownie=czterysta osiem"});
        // 1 x 400,00 plus travel of 10 x 0,8358 = 8,358, rounded to 8,36.
        QCOMPARE(m.tekst("TextRazem"), QStringLiteral("408,36"));
        QVERIFY(ZapiszRachunek(g().BazaRachunek, TabelaRachunkowWsc, m, KolumnyZapisuWsc(), true));
        const auto r = g().BazaRachunek.first(QStringLiteral("SELECT * FROM RachunekWsc"));
        QCOMPARE(r->text("Dla"), QStringLiteral("we"));
        QCOMPARE(r->text("BadanieWKierunku"), QStringLiteral("Obserwacja"));
        QCOMPARE(r->text("LabLekarz"), QStringLiteral("Jan Nowak"));
        ModelRachunkuWsc n;
        // The second model starts with different values, so a box that the loading fails to
        // overwrite shows up in the comparison below.
        wpiszZapisy(n, {"ComboWwe=w", "TextBadanieWkierunku=inna", "TextRazem=5"});
        WczytajRachunekWsc(n, *r);
        for (const KolumnaZapisu& k : KolumnyZapisuWsc()) QCOMPARE(n.tekst(k.pole), m.tekst(k.pole));
        QCOMPARE(n.tekst("ComboLekarz"), QStringLiteral("Jan Nowak"));
        // The loop above sees just the columns that the table lists; the fixed count catches one
        // dropped from the table itself.
        QCOMPARE(KolumnyZapisuWsc().size(), 44);
        const auto d = DlugosciPolWsc();
        QCOMPARE(d.value("TextBadanieWkierunku"), 100);
        QCOMPARE(d.value("TextNazZuzLek2"), 20);
        QCOMPARE(d.value("TextIlosc1"), 5);
        QCOMPARE(d.value("TextStawka1"), 7);
        QCOMPARE(d.value("TextDojazdKm"), 7);
        QCOMPARE(d.value("TextSlownie"), 150);
        // A box without a limit has no entry at all. It is tested with contains(), since value()
        // would give 0 for a missing key.
        QVERIFY(!d.contains("TextUwagi"));
        g().BazaRachunek = sql::Database();
    }
};

TAVREL_TEST(WscRachunekTest)
#include "test_wsc_rachunek.moc"
