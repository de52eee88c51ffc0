// The save of a sample through the sample window: each of the value, duplicate and
// register checks with its message, title and focus, the cases that pass, and the order in
// which the checks come.
#include "programmes/common/probki_kontrole.h"
#include "support/testmain.h"
#include "test_badanie_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The title column also decides the expected icon in checks(): Info means Information, Bez means
// None, and any other title means Warning, so a new title constant is held to Warning unless that
// mapping is extended.
const QString Info = "INFORMACJA";
const QString Ostrz = "OSTRZEŻENIE";
const QString Kontr = "KONTROLA POPRAWNOŚCI";
const QString Bez = "";             // a plain box has no title of its own
// A marker for the text column, not a message. When checks() meets it, it tests for a finished
// save and returns before it looks at title, icon or focus.
const QString Przechodzi = "<zapis>";  // the sample is stored
// Ending shared by the list messages of checks 9.3 and 9.4. The boxes use \r as their line break,
// and the comparison is exact, so it has to stay in the expected texts.
const QString DadLinia = "\rW celu rozszerzenia listy wyboru skontaktuj się z informatykiem DAD!";
const QString SamotneKoniec = "\rto nie mogą być zaznaczone inne jednostki!\rPopraw!";

// Database states some checks compare with.
void przygotuj(Probki& p, const QString& stan) {
    // A row that names no state runs on the database just as the fixture built it.
    if (stan.isEmpty()) return;
    if (stan == "bezPlciBydla") {
        // Removes the sexes of the species the form is filled with, so check 1 has to add its
        // second line about the empty list.
        g().BazaStale.exec("DELETE FROM PLEC WHERE IDGatunek = 1");
    } else if (stan == "kozyPierwsza") {
        // Tag 5 differs from the tag 4 that checks() types, so only the species of the two samples
        // can collide.
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(5), {"EBB"}, "Kozy");
    } else if (stan == "kolczykWStadzie") {
        // Same herd seat as the sample being entered, which makes a repeated tag a refusal by
        // check 23 and not the question of check 24.
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(1));
    } else if (stan == "pustyKolczyk") {
        // A stored sheep without a tag. Check 7 lets a second untagged sheep through, so the two
        // empty tags meet in check 23.
        p.dodajProbke(p.siedziba1, 1, 1, "", {"EBB"}, "Owce");
    } else if (stan == "kolczykWMiesiacu") {
        // The tag sits in the other herd seat, so check 23 stays silent and check 24 gets to ask
        // its question.
        p.dodajProbke(p.siedziba2, 1, 1, Kolczyk(1));
    } else if (stan == "kodWMiesiacu") {
        // The herd seat, batch and sample number given here come back in the long message of check
        // 27, so changing them changes that expected text.
        p.dodajProbke(p.siedziba2, 1, 1, Kolczyk(3), {"EBB"}, "Bydło", "K1");
    } else if (stan == "nrStado") {
        // The second argument is the number in the herd and the third the sample number. Tag 3 is
        // not the one typed into the form, which leaves the herd number as the collision under
        // test.
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(3));
    } else if (stan == "nrStadoGdzieIndziej") {
        // The same numbers in the other herd seat of the same batch: herd number 1 is free for
        // siedziba1, but sample number 1 is now taken for the whole batch.
        p.dodajProbke(p.siedziba2, 1, 1, Kolczyk(3));
    } else if (stan == "nrProbki") {
        // Sample number 5 is used in the other herd seat, which shows that check 29 looks across
        // the batch and not just at one seat.
        p.dodajProbke(p.siedziba2, 1, 5, Kolczyk(3));
    } else if (stan == "innaPartia") {
        // A second batch in the same month's database. Sample number 1 is used there, and the row
        // expects it to stay free in the batch being edited.
        p.baza().insert("Partia", {{"Partia", 8}, {"DataPobr", QDate(2024, 3, 11)}});
        p.dodajSiedzibe(103, 8, "555555555-001", "Zieliński");
        p.dodajProbke(103, 1, 1, Kolczyk(3));
    } else if (stan == "rok" || stan == "rokInneStado") {
        // January of the working year: the same animal sampled for EBB, in this herd or another.
        const QString plik = db::SciezkaMiesiaca("Ser", p.kod->text(), QDate(2024, 1, 1));
        // January has a database file of its own, apart from the March one behind p.baza(). Its
        // path is built from the code shown in p.kod, so the fixture must already carry the row's
        // code when this runs.
        db::TworzBaze(p.fx.local(plik), {QDate(2024, 1, 1), p.kod->text(), "STYCZEŃ"});
        auto b = sql::Database::open(p.fx.local(plik));
        // The farm number is the sole difference between the two states: the first matches the
        // herd of the new sample and must be refused under 1415, the second must pass.
        b.insert("PartiaG", {{"PartiaG", 1}, {"Partia", 1},
                             {"NrGospod", stan == "rok" ? "123456789-001" : "111111111-001"}});
        // Tag 0 is the one checks() types for these two states. EBB is marked T and Br N, which is
        // why the expected message names January with EBB alone.
        b.insert("Badanie", {{"PartiaG", 1}, {"NrStado", 1}, {"NrProbki", 1}, {"NrKolczyka", Kolczyk(0)},
                             {"BadajEBB", "T"}, {"BadajBr", "N"},
                             {"Gatunek", "Bydło"}, {"Plec", "Krowa"}, {"Rasa", "HO"}, {"Masc", "czarno-biała"}});
    } else {
        // A misspelt state stops the run at once. Without this the row would go on with an
        // unprepared database, and a row that expects a pass could succeed without testing
        // anything.
        qFatal("unknown state %s", qPrintable(stan));
    }
}

}  // namespace

// Qt Test runs the private slots as tests and calls the matching _data slot first, so checks()
// runs once for each row. The class is declared in a .cpp file, so its generated moc code has to
// be included at the end.
class BadanieKontroleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row starts from a good sample, or from a stored one when edycja is set, and changes
    // only the fields in pola, written as name=value. The number in a row's name is the check it
    // aims at. Values are streamed in the order of the columns, and their types must match the
    // declared ones, or Qt Test aborts.
    void checks_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("uzdrowienie");
        QTest::addColumn<QString>("stan");
        QTest::addColumn<bool>("edycja");
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("fokus");  // "-": not looked at

        // The ordinary code, to which the special rules seen under 12, 14, 02 and 1415 do not
        // apply. Several rows repeat a refused case with it and expect a pass.
        const QString w = "0805";
        // The return type is spelled out because a lambda would otherwise return by value, and
        // QTestData cannot be copied.
        auto r = [](const char* n) -> QTestData& { return QTest::newRow(n); };
        // 1 to 7
        r("1 empty sex comes first") << w << false << "" << false << QStringList{"ComboPlec=", "ComboCiaza=x"}
                                     << "Wybierz płeć!" << Info << "ComboPlec";
        r("1 empty sex, the species has none: where they are filled")
            << w << false << "bezPlciBydla" << false << QStringList{"ComboPlec="}
            << "Wybierz płeć!\nLista jest pusta: uzupełnij ją w menu Definicje -> Płeć!" << Info << "ComboPlec";
        // Two fields hold the bar, yet one box is expected, and it names the remarks, the later of
        // the two.
        r("2 bar in species and remarks names the last")
            << w << false << "" << false << QStringList{"ComboGatunek=By|dło", "TextUwagi=a|b"}
            << "W polu Uwaga, znajduje się niedozwolony znak: |\rUsuń znak | i zapisz ponownie!" << Ostrz << "-";
        const QString ciazaLiczba = "Pole okres ciąży powinno mieć wartość numeryczną!\rW przypadku braku okresu "
                                    "ciąży należy wpisać cyfrę zero!\rPopraw!";
        r("3 pregnancy not a number") << w << false << "" << false << QStringList{"ComboCiaza=x"} << ciazaLiczba
                                      << Info << "ComboCiaza";
        // An empty pregnancy is not read as zero; it gets the same message as text that is no
        // number.
        r("3 pregnancy empty") << w << false << "" << false << QStringList{"ComboCiaza="} << ciazaLiczba << Info
                               << "ComboCiaza";
        r("4 pregnancy 9") << w << false << "" << false << QStringList{"ComboCiaza=9"}
                           << "Nie należy przeprowadzać badania dwa tygodnie przed końcem okresu ciąży!\rMaksymalny "
                              "okres ciąży w którym można przeprowadzić badanie to 8.5 miesiąca!\rPopraw!"
                           << Info << "ComboCiaza";
        // The limit itself is allowed, and the decimal comma is understood: 8,5 passes where 9 is
        // refused.
        r("4 pregnancy 8,5 passes") << w << false << "" << false << QStringList{"ComboCiaza=8,5"} << Przechodzi << ""
                                    << "-";
        r("5 pregnant bull") << w << false << "" << false << QStringList{"ComboPlec=Buhaj", "ComboCiaza=1"}
                             << "Blokada wpisu okresu ciąży powyżej 0, dla płci: Buhaj!\rPopraw!" << Info
                             << "ComboCiaza";
        r("5 bull with 0 passes") << w << false << "" << false << QStringList{"ComboPlec=Buhaj", "ComboCiaza=0"}
                                  << Przechodzi << "" << "-";
        // The value equals 8.5 and so gets past check 4, but the text has four characters and the
        // limit is three.
        r("6 pregnancy 8,50") << w << false << "" << false << QStringList{"ComboCiaza=8,50"}
                              << "Maksymalna dopuszczalna długość ciąży to 3 znaki. Popraw!" << Bez << "ComboCiaza";
        const QString pelny = "Wprowadź pełny nr kolczyka o długości 14 znaków.\rW przypadku sztuk zagranicznych "
                              "należy uzupełnić nr kolczyka małymi x do 14 znaków np. DE3456789xxxxx";
        // Two letters and eleven digits make 13 characters, one short of the required 14.
        r("7 cattle tag of 13") << w << false << "" << false << QStringList{"TextNrKolczyka=PL12345678901"} << pelny
                                << Bez << "TextNrKolczyka";
        r("7 cattle without tag") << w << false << "" << false << QStringList{"TextNrKolczyka=  "} << pelny << Bez
                                  << "TextNrKolczyka";
        // The full tag is demanded of cattle, not of sheep. Breed and coat are emptied as well, so
        // checks 10 and 11 only cap the length and do not require a value.
        r("7 sheep without tag passes")
            << w << false << "" << false
            << QStringList{"ComboGatunek=Owce", "ComboPlec=Owca", "TextNrKolczyka=", "ComboRasa=", "ComboMasc="}
            << Przechodzi << "" << "-";
        // 8 and 9: voivodeships 12 and 14
        const QString gatunekPartii = "Gatunek musi być zgodny z zadeklarowaną w pierwszej próbce partii wartością: "
                                      "Kozy!\rPopraw wybierając z listy prawidłowy gatunek!";
        // No field is changed here: the form's cattle meet the goats already stored in the batch.
        r("8 species of the batch 14") << "1401" << false << "kozyPierwsza" << false << QStringList{} << gatunekPartii
                                       << Kontr << "ComboGatunek";
        r("8 species of the batch 12") << "1201" << false << "kozyPierwsza" << false << QStringList{}
                                       << gatunekPartii << Kontr << "ComboGatunek";
        // The match is not strict equality. Sheep are accepted after goats, although the message
        // of the refused rows names goats alone.
        r("8 sheep after goats pass") << "1401" << false << "kozyPierwsza" << false
                                      << QStringList{"ComboGatunek=Owce", "ComboPlec=Owca"} << Przechodzi << ""
                                      << "-";
        r("8 elsewhere any species") << w << false << "kozyPierwsza" << false << QStringList{} << Przechodzi << ""
                                     << "-";
        const QString zmien = "\rPopraw wybierając z listy prawidłowy gatunek lub zmień kierunek badania!";
        // EBB stays ticked beside BrOK. Check 9 looks at the species before the combination checks
        // from 15 on get their turn.
        r("9.1 BrOK for cattle") << "1401" << false << "" << false << QStringList{"CheckBadBrOK=1"}
                                 << "Został zaznaczony kierunek badania BrOK - Bruceloza Owiec i Kóz\rNie możesz "
                                    "badać gatunku: Bydło w kierunku BrOK!" +
                                        zmien
                                 << Kontr << "-";
        r("9.2 Br for sheep") << "1401" << false << "" << false
                              << QStringList{"ComboGatunek=Owce", "ComboPlec=Owca", "CheckBadEBB=0", "CheckBadBr=1"}
                              << "Został zaznaczony kierunek badania Br - Bruceloza bydła\rNie możesz badać "
                                 "gatunku: Owce w kierunku Brucelozy bydła!" +
                                     zmien
                              << Kontr << "-";
        // Under 14 an unknown species stops here with the advice about the list. Under the
        // ordinary code the same value travels on to check 30 and gets a different message.
        r("9.3 species outside the list") << "1401" << false << "" << false << QStringList{"ComboGatunek=Lamy"}
                                          << "Wybierz gatunek z listy rozwijanej!" + DadLinia << Info
                                          << "ComboGatunek";
        // Success shows indirectly: the lower-case species is recognised, so the save moves on and
        // complains about the sex, listing the three values for cattle.
        r("9.3 species in small letters is found") << "1401" << false << "" << false
                                                   << QStringList{"ComboGatunek=bydło", "ComboPlec=Owca"}
                                                   << "Wybierz płeć z listy rozwijanej: Buhaj, Jałówka, Krowa!" +
                                                          DadLinia
                                                   << Info << "ComboPlec";
        r("9.4 sex of goats") << "1401" << false << "" << false << QStringList{"ComboGatunek=Kozy", "ComboPlec=Owca"}
                              << "Wybierz płeć z listy rozwijanej: Koza, Kozioł!" + DadLinia << Info << "ComboPlec";
        r("9.4 sex of sheep") << "1401" << false << "" << false << QStringList{"ComboGatunek=Owce", "ComboPlec=Koza"}
                              << "Wybierz płeć z listy rozwijanej: Owca, Baran!" + DadLinia << Info << "ComboPlec";
        // Outside 12 and 14 the sex is not tied to the species. It only has to exist in the
        // dictionary, which check 31 tests.
        r("9 elsewhere cattle with a ewe's sex pass")
            << w << false << "" << false << QStringList{"ComboPlec=Owca"} << Przechodzi << "" << "-";
        // 10 to 14
        r("10 breed of 13") << w << false << "" << false << QStringList{"ComboRasa=ABCDEFGHIJKLM"}
                            << "Maksymalna dopuszczalna długość kodu rasy to 12 znaków. Popraw!" << Bez << "ComboRasa";
        r("11 colour of 22") << w << false << "" << false << QStringList{"ComboMasc=abcdefghijklmnopqrstuv"}
                             << "Maksymalna dopuszczalna długość nazwy maści to 21 znaków. Popraw!" << Bez
                             << "ComboMasc";
        r("12 herd number") << w << false << "" << false << QStringList{"TextNrStado=a"}
                            << "Nieprawidłowy numer w stadzie. Popraw!" << Bez << "TextNrStado";
        r("13 sample number") << w << false << "" << false << QStringList{"TextNrProbki=b"}
                              << "Nieprawidłowy numer próbki. Popraw!" << Info << "TextNrProbki";
        // EBB is the one test ticked in the good sample, so clearing it leaves none. Rows that
        // need another test alone clear EBB and tick theirs.
        r("14 no test") << w << false << "" << false << QStringList{"CheckBadEBB=0"} << "Zaznacz badanie!" << Info
                        << "-";
        // 15 to 19: combinations
        r("15 02 EBB with Q") << "0205" << false << "" << false << QStringList{"CheckBadQ=1"}
                              << "Jeżeli zaznaczasz badanie w kierunku IBR/IPV i/lub gorączki Q" + SamotneKoniec
                              << Ostrz << "-";
        r("15 14 IBR with EBB") << "1401" << false << "" << false << QStringList{"CheckBadIBRIPV=1"}
                                << "Jeżeli zaznaczasz badanie w kierunku IBR/IPV i/lub gorączki Q" + SamotneKoniec
                                << Ostrz << "-";
        r("15 02 IBR with Q pass") << "0205" << false << "" << false
                                   << QStringList{"CheckBadEBB=0", "CheckBadIBRIPV=1", "CheckBadQ=1"} << Przechodzi
                                   << "" << "-";
        r("16 02 EBB with Br pass") << "0205" << false << "" << false << QStringList{"CheckBadBr=1"} << Przechodzi
                                    << "" << "-";
        // NZK is ticked too and would fail check 18, but the message is that of check 16, which
        // comes first.
        r("16 02 EBB with NZK") << "0205" << false << "" << false << QStringList{"CheckBadNZK=1"}
                                << "Jeżeli zaznaczasz badanie w kierunku EBB i/lub Brucelozy" + SamotneKoniec << Ostrz
                                << "-";
        // The same precedence one step on: BrOK with NZK is reported by check 17 before check 18
        // sees NZK.
        r("17 02 BrOK with NZK") << "0205" << false << "" << false
                                 << QStringList{"CheckBadEBB=0", "CheckBadBrOK=1", "CheckBadNZK=1"}
                                 << "Jeżeli zaznaczasz badanie w kierunku brucelozy owiec i kóz" + SamotneKoniec
                                 << Ostrz << "-";
        r("18 02 NZK with Par") << "0205" << false << "" << false
                                << QStringList{"CheckBadEBB=0", "CheckBadNZK=1", "CheckBadPar=1"}
                                << "Jeżeli zaznaczasz badanie w kierunku NZK" + SamotneKoniec << Ostrz << "-";
        // Both tests belong to check 18, and the message names ZSt, so ZSt is looked at before
        // Nos. The next row reaches the Nos message by leaving ZSt out.
        r("18 02 ZSt with Nos") << "0205" << false << "" << false
                                << QStringList{"CheckBadEBB=0", "CheckBadZSt=1", "CheckBadNos=1"}
                                << "Jeżeli zaznaczasz badanie w kierunku zarazy stadniczej" + SamotneKoniec << Ostrz
                                << "-";
        r("18 02 Nos with Par") << "0205" << false << "" << false
                                << QStringList{"CheckBadEBB=0", "CheckBadNos=1", "CheckBadPar=1"}
                                << "Jeżeli zaznaczasz badanie w kierunku nosacizny" + SamotneKoniec << Ostrz << "-";
        const QString konskie = "Dla wybranego gatunku 'Bydło' nie należy zaznaczać kierunków:\rNZK, Zaraza "
                                "stadnicza oraz Nosacizna!\rPopraw!";
        // EBB with NZK stops at check 16 under 0205, but under 1401 the same pair gets as far as
        // check 19.
        r("19 14 cattle with NZK") << "1401" << false << "" << false << QStringList{"CheckBadNZK=1"} << konskie
                                   << Ostrz << "-";
        // The species is typed in small letters, yet it is matched, and the message quotes it with
        // its capital.
        r("19 cattle in small letters with ZSt") << w << false << "" << false
                                                 << QStringList{"ComboGatunek=bydło", "CheckBadZSt=1"} << konskie
                                                 << Ostrz << "-";
        // 20: age
        r("20.1 no age") << w << false << "" << false << QStringList{"TextWiek= "} << "Wpisz wiek!" << Info
                         << "TextWiek";
        r("20.2 age not a number") << w << false << "" << false << QStringList{"TextWiek=abc"}
                                   << "Nieprawidłowy wiek. Popraw!" << Info << "TextWiek";
        // IBR replaces EBB so that the minimum ages of checks 21 and 22 do not interfere; with EBB
        // ticked, 7 weeks would be refused for being too young.
        const QStringList ibr{"CheckBadEBB=0", "CheckBadIBRIPV=1"};
        r("20.3 7 weeks pass") << w << false << "" << false << ibr + QStringList{"ComboWiek=tyg", "TextWiek=7"}
                               << Przechodzi << "" << "-";
        // Whole weeks up to 7 pass, and anything above 7 is refused, not only 8.
        r("20.3 7,5 weeks") << w << false << "" << false << ibr + QStringList{"ComboWiek=tyg", "TextWiek=7,5"}
                            << "Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.\rWartość 8 tygodni "
                               "należy zapisać jako 2 m-c.\rWiększe wartości zapisuj jako miesiące lub lata!"
                            << Info << "TextWiek";
        // The highest age in months is 23,5. At 24 the value has to be written as 2 years.
        r("20.4 23,5 months pass") << w << false << "" << false
                                   << ibr + QStringList{"ComboWiek=m-c", "TextWiek=23,5"} << Przechodzi << "" << "-";
        r("20.4 24 months") << w << false << "" << false << ibr + QStringList{"ComboWiek=m-c", "TextWiek=24"}
                            << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako "
                               "lata!"
                            << Info << "TextWiek";
        // The unit is left at the good sample's years. EBB would reject 1,5 years too, but check
        // 20 runs first and asks for months.
        r("20.5 1,5 years") << w << false << "" << false << QStringList{"TextWiek=1,5"}
                            << "Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako "
                               "lata!"
                            << Info << "TextWiek";
        // Exactly 2 years meets the lower bound for years and the 24 months that EBB needs.
        r("20.5 2 years pass") << w << false << "" << false << QStringList{"TextWiek=2"} << Przechodzi << "" << "-";
        // 21 and 22: minimum ages
        const QString ebb24 = "Dla zaznaczonego badania EBB obowiązuje wiek od 24-go miesiąca!\rWyjątkiem jest "
                              "badanie na uzdrowienie (od 12 m-ca), należy wówczas zaznaczyć badanie na "
                              "uzdrowienie!\rPopraw wiek lub wyłącz badanie EBB!";
        const QString ebb12 = "W badaniu na uzdrowienie, dla zaznaczonego badania EBB obowiązuje wiek od 12-go "
                              "miesiąca!\rPopraw wiek lub wyłącz badanie EBB!";
        // Check 20.4 accepts at most 23,5 months and EBB needs 24, so without recovery an EBB age
        // given in months cannot pass; it has to be given in years.
        r("21 EBB in months") << w << false << "" << false << QStringList{"ComboWiek=m-c", "TextWiek=20"} << ebb24
                              << Info << "TextWiek";
        // Recovery lowers the limit to 12 months and changes the text: 11 is refused and 12 passes
        // in the next row.
        r("21 EBB recovery 11 months") << w << true << "" << false << QStringList{"ComboWiek=m-c", "TextWiek=11"}
                                       << ebb12 << Info << "TextWiek";
        r("21 EBB recovery 12 months pass") << w << true << "" << false
                                            << QStringList{"ComboWiek=m-c", "TextWiek=12"} << Przechodzi << "" << "-";
        r("21 EBB recovery 5 weeks") << w << true << "" << false << QStringList{"ComboWiek=tyg", "TextWiek=5"}
                                     << ebb12 << Info << "TextWiek";
        const QStringList br{"CheckBadEBB=0", "CheckBadBr=1"};
        // Under 1201 the limit for Br is 24 months, so 23 fails. Under the ordinary code 12 months
        // are enough, as the rows after br12 show.
        r("22 Br 12 23 months") << "1201" << false << "" << false
                                << br + QStringList{"ComboWiek=m-c", "TextWiek=23"}
                                << "Dla zaznaczonego badania Br obowiązuje wiek od 24-go miesiąca!\rWyjątkiem jest "
                                   "badanie na uzdrowienie, należy wówczas zaznaczyć badanie na uzdrowienie!\rPopraw "
                                   "wiek lub wyłącz badanie Br!"
                                << Info << "TextWiek";
        const QString br12 = "Dla zaznaczonego badania Br obowiązuje wiek od 12-go miesiąca!\rWyjątkiem jest badanie "
                             "na uzdrowienie (od 6-go miesiąca), należy wówczas zaznaczyć badanie na uzdrowienie!\r"
                             "Popraw wiek lub wyłącz badanie Br!";
        r("22 Br 11,5 months") << w << false << "" << false << br + QStringList{"ComboWiek=m-c", "TextWiek=11,5"}
                               << br12 << Info << "TextWiek";
        r("22 Br 12 months pass") << w << false << "" << false << br + QStringList{"ComboWiek=m-c", "TextWiek=12"}
                                  << Przechodzi << "" << "-";
        // The unit is weighed with the number: 5 weeks fall below 12 months and get the same
        // refusal as 11,5 months.
        r("22 Br in weeks") << w << false << "" << false << br + QStringList{"ComboWiek=tyg", "TextWiek=5"} << br12
                            << Info << "TextWiek";
        r("22 Br recovery 1 month pass") << w << true << "" << false
                                         << br + QStringList{"ComboWiek=m-c", "TextWiek=1"} << Przechodzi << ""
                                         << "-";
        // 23 to 31
        r("23 ear tag in the herd seat")
            << w << false << "kolczykWStadzie" << false << QStringList{"TextNrKolczyka=" + Kolczyk(1)}
            << "Zwierzę o nr kolczyka: " + Kolczyk(1) + " już istnieje w edytowanej partii próbek! Popraw!" << Kontr
            << "TextNrKolczyka";
        // The two spaces after the colon are the empty tag put into the text, not a typing slip.
        r("23 two samples without a tag")
            << w << false << "pustyKolczyk" << false
            << QStringList{"ComboGatunek=Owce", "ComboPlec=Owca", "TextNrKolczyka="}
            << "Zwierzę o nr kolczyka:  już istnieje w edytowanej partii próbek! Popraw!" << Kontr << "TextNrKolczyka";
        // pola is empty because checks() itself types tag 0 for this state. The three rows that
        // follow each change one condition, the herd, the recovery flag or the code, and the
        // lookup no longer refuses.
        r("25 1415 the same animal in January")
            << "1415" << false << "rok" << false << QStringList{}
            << "Nr kolczyka: " + Kolczyk(0) + " już istnieje  w miesiącu: Styczeń 2024 (EBB)\rPopraw!" << Ostrz
            << "TextNrKolczyka";
        r("25 1415 another herd passes") << "1415" << false << "rokInneStado" << false << QStringList{} << Przechodzi
                                         << "" << "-";
        r("25 1415 on recovery passes") << "1415" << true << "rok" << false << QStringList{} << Przechodzi << ""
                                        << "-";
        r("25 elsewhere not looked up") << w << false << "rok" << false << QStringList{} << Przechodzi << "" << "-";
        r("26 a new sample with 20 characters passes") << w << false << "" << false
                                                       << QStringList{"TextKodKreskowy=12345678901234567890"}
                                                       << Przechodzi << "" << "-";
        // The length limit binds only edits: the same 20 characters pass for a new sample in the
        // row above.
        r("26 an edit with 20 characters") << w << false << "" << true
                                           << QStringList{"TextKodKreskowy=12345678901234567890"}
                                           << "Zbyt długi kod kreskowy!\rPopraw!" << Ostrz << "TextKodKreskowy";
        // The typed code ends in a blank and is still found as the stored K1. The message quotes
        // it as typed, hence the two spaces after K1.
        r("27 bar code in the month")
            << w << false << "kodWMiesiacu" << false << QStringList{"TextKodKreskowy=K1 "}
            << "Kod kreskowy: K1  już istnieje w partii nr:  7\r     Data pobrania próbek:  10.03.2024\r     Nr "
               "siedziby stada:  987654321-001\r     Właściciel:  Nowak Ewa\r     Próbka nr:  1\rPopraw!"
            << Kontr << "TextKodKreskowy";
        r("28 herd number in the herd seat") << w << false << "nrStado" << false << QStringList{"TextNrStado=1"}
                                             << "Nr w stadzie: 1 już istnieje! Popraw!" << Kontr << "TextNrStado";
        // The sample number is set to 2 because number 1 is already used in the batch; otherwise
        // check 29 would refuse the row and hide what it is meant to show.
        r("28 the same herd number elsewhere passes")
            << w << false << "nrStadoGdzieIndziej" << false << QStringList{"TextNrStado=1", "TextNrProbki=2"}
            << Przechodzi << "" << "-";
        r("29 sample number in the batch") << w << false << "nrProbki" << false << QStringList{"TextNrProbki=5"}
                                           << "Nr próbki: 5 w edytowanej partii już istnieje! Popraw!" << Kontr
                                           << "TextNrProbki";
        r("29 the same number in another batch passes") << w << false << "innaPartia" << false
                                                        << QStringList{"TextNrProbki=1"} << Przechodzi << "" << "-";
        // With the ordinary code nothing before check 30 objects to an unknown species, so the
        // dictionary lookup is what stops it.
        r("30 species outside the dictionary") << w << false << "" << false << QStringList{"ComboGatunek=Lamy"}
                                               << "Wybierz prawidłowy gatunek!" << Info << "ComboGatunek";
        r("31 sex outside the dictionary") << w << false << "" << false << QStringList{"ComboPlec=Samica"}
                                           << "Wybierz prawidłową płeć!" << Info << "ComboPlec";
        // The shape is right, but February has no 31st day, so the text has to be checked as a
        // real date and not merely as a pattern.
        r("32 a birth date that is no date") << w << false << "" << false << QStringList{"TextDataUr=31.02.2023"}
                                             << "Pole 'Data urodzenia' nie zawiera prawidłowej daty: 31.02.2023\n"
                                                "Wpisz datę w postaci dd.mm.rrrr lub wybierz ją z kalendarza!"
                                             << Info << "TextDataUr";
        r("32 a valid birth date passes") << w << false << "" << false << QStringList{"TextDataUr=01.02.2021"}
                                          << Przechodzi << "" << "-";
        // The stored sample's own tag, numbers and bar code are already in the database. Passing
        // shows that the duplicate checks leave out the sample being edited.
        r("an edit keeping its identifiers passes")
            << w << false << "" << true << QStringList{"TextWiek=4"} << Przechodzi << "" << "-";
    }

    // Runs one row: prepare the database, open the window, fill the form, save, then compare
    // either the finished save or the refusal. The state has to be in place before the window
    // opens and before the baseline counts are taken.
    void checks() {
        QFETCH(QString, kod);
        QFETCH(bool, uzdrowienie);
        QFETCH(QString, stan);
        QFETCH(bool, edycja);
        QFETCH(QStringList, pola);
        QFETCH(QString, tekst);
        QFETCH(QString, tytul);
        QFETCH(QString, fokus);

        Probki p(kod, uzdrowienie);
        przygotuj(p, stan);
        // Tag 2 and the code KOD1 belong to this sample alone. The edit rows name no state, so
        // nothing else occupies its numbers.
        if (edycja) p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(2), {"EBB"}, "Bydło", "KOD1");
        p.otworz();
        p.w.activateWindow();
        // Qt gives keyboard focus to widgets of the active window only, so without this wait the
        // focus comparisons could fail for reasons unrelated to the checks.
        QVERIFY(QTest::qWaitForWindowActive(&p.w));
        if (edycja) {
            p.klik("ComPopraw");
            QVERIFY(p.ramkaOtwarta());
            p.fx.messages.clear();
        } else {
            // The January states need the tag stored there. Other rows get tag 4, which no state
            // uses, so a tag collides only when the row asks for it.
            p.dobraProbka(stan == "rok" || stan == "rokInneStado" ? Kolczyk(0) : Kolczyk(4));
        }
        for (const QString& pole : pola) {
            // Splits at the first equals sign, so a value may be empty, as in "ComboPlec=", or
            // contain further equals signs. Each entry must have one.
            const int i = int(pole.indexOf('='));
            p.ustaw(pole.left(i), pole.mid(i + 1));
        }
        // Drops whatever was raised while the form was being filled, so that the counts below
        // cover the save alone.
        p.fx.messages.clear();
        const int przed = p.ile("SELECT count(*) FROM Badanie");
        // The ages in a fixed order. A row count would not notice an existing sample being
        // overwritten, so the refusal branch compares these lists too.
        const auto wieki = [&] {
            QStringList r;
            for (const auto& w : p.baza().select("SELECT Wiek FROM Badanie ORDER BY " + p.baza().id())) r << w.text("Wiek");
            return r;
        };
        const QStringList przedWieki = wieki();
        // Otherwise the focus could already rest on the expected field from the filling, and the
        // comparison would pass without the check having moved it.
        p.w.setFocus();  // the focus is nowhere in particular before the save
        p.klik("ComZapiszFr");

        if (tekst == Przechodzi) {
            QVERIFY2(p.fx.messages.entries.isEmpty(), qPrintable(p.fx.messages.texts().join(" / ")));
            QVERIFY(!p.ramkaOtwarta());
            QVERIFY(p.komendyWlaczone());
            // A new sample adds one row; an edit must leave the number as it was, so a stored copy
            // beside the original would fail here.
            QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), przed + (edycja ? 0 : 1));
            return;
        }
        // One box only, so a failing check must keep later ones from reporting. A mismatch leaves
        // the slot, so index 0 is read only when the entry exists.
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QCOMPARE(p.fx.messages.texts()[0], tekst);
        QCOMPARE(p.fx.messages.titles()[0], tytul);
        const auto ikona = p.fx.messages.entries[0].box.icon;
        QCOMPARE(ikona, tytul == Info ? msg::Icon::Information : tytul == Bez ? msg::Icon::None : msg::Icon::Warning);
        // The dash marks rows that make no claim about the focus, mostly those where a tick box or
        // a combination is at fault.
        if (fokus != "-") QCOMPARE(p.fokus(), fokus);
        // A refusal writes nothing and leaves the frame open in its mode.
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), przed);
        QCOMPARE(wieki(), przedWieki);
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.c<QGroupBox>("FrameProbka")->title(), edycja ? "EDYCJA PRÓBKI" : "NOWA PRÓBKA");
        QVERIFY(!p.komendyWlaczone());
    }

    // Check 24 asks; No ends the save with the focus on the ear tag, Yes stores the sample.
    void earTagOfTheMonthIsAQuestion_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void earTagOfTheMonthIsAQuestion() {
        QFETCH(bool, tak);
        Probki p;
        przygotuj(p, "kolczykWMiesiacu");
        p.otworz();
        p.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.w));
        p.dobraProbka(Kolczyk(1));
        // Only the Yes row queues an answer; the other queues nothing and expects the outcome of
        // No, which is also the default button.
        if (tak) p.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.entries.size(), 1);
        const msg::Box& b = p.fx.messages.entries[0].box;
        QCOMPARE(b.text, "Nr kolczyka: " + Kolczyk(1) + " już istnieje w aktualnie ustawionym miesiącu!\rCzy zapisać "
                                                        "pomimo to?");
        QCOMPARE(b.title, "KONTROLA POPRAWNOŚCI!");
        QCOMPARE(b.buttons, msg::Buttons::YesNo);
        QCOMPARE(b.defaultAnswer, msg::Answer::No);
        QCOMPARE(b.icon, msg::Icon::Question);
        // One sample with this tag comes from the prepared state, so the count is 1 after No and 2
        // after Yes.
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie WHERE NrKolczyka = ?", {Kolczyk(1)}), tak ? 2 : 1);
        QCOMPARE(p.ramkaOtwarta(), !tak);
        if (!tak) QCOMPARE(p.fokus(), "TextNrKolczyka");
    }

    // The list of checks is one ordered pipeline of 32 functions; an error in a lookup
    // ends the save with the programmer's box, writing nothing.
    void pipelineAndLookupError() {
        // Pins the length of the pipeline: adding or removing a check fails here until the number
        // is changed on purpose.
        QCOMPARE(wspolne::Kontrole().size(), 32);
        Probki p;
        p.otworz();
        p.dobraProbka();
        // Dropped only after the window is open and filled, so the failure falls in the save and
        // not in loading the form.
        p.baza().exec("DROP TABLE PartiaG");  // check 29 cannot read the herd seats
        p.klik("ComZapiszFr");
        // Comparing the whole list also demands that this is the only box: no refusal may come
        // before it and no further check may report after it.
        QCOMPARE(p.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 0);
        QVERIFY(p.ramkaOtwarta());
    }
};
TAVREL_TEST(BadanieKontroleTest)

#include "test_badanie_kontrole.moc"
