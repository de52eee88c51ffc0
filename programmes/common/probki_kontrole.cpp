/*
 * Decides whether an animal sample may be saved, by passing it through an ordered table of check
 * functions. A check returns nothing when the sample passes, or a refusal holding the message box
 * and, where one applies, the control to return to. SprawdzProbke runs the table and stops at the
 * first refusal; a question answered Yes lets it go on. Some checks judge the typed texts alone,
 * while others look into the month database (k.baza) or the constants database (k.bazaStale).
 * Checks share no state of their own, but several dereference numbers that an earlier check has
 * proved readable, so the table's order is part of their correctness.
 */
#include "programmes/common/probki_kontrole.h"

#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/probki_kolczyk.h"
#include "programmes/common/wartosci_pol.h"

#include <QLocale>
#include <cmath>

namespace tavrel::wspolne {

namespace {

const QString KoniecWiersza = QStringLiteral("\r");
const QString Popraw = QStringLiteral("Popraw!");

// The refusals' four boxes: "INFORMACJA", "OSTRZEŻENIE", the plain box and "KONTROLA
// POPRAWNOŚCI" (exclamation icon); numbered by SprawdzProbke in the checks' order.
Odmowa naKoniec(Odmowa o, bool tak) {
    // Written for false as well as true, so info and zwykly settle the flag whatever their builder
    // put there; ostrzezenie and kontrola do not pass through here and keep the builder's value.
    o.naKoniec = tak;
    return o;
}
Odmowa info(const QString& t, const QString& pole = {}, bool doKonca = false) {
    return naKoniec(OdmowaInformacja(0, t, pole), doKonca);
}
Odmowa ostrzezenie(const QString& t, const QString& pole = {}) { return OdmowaOstrzezenie(0, t, pole); }
Odmowa zwykly(const QString& t, const QString& pole = {}, bool doKonca = false) {
    return naKoniec(OdmowaZwykla(0, t, pole), doKonca);
}
Odmowa kontrola(const QString& t, const QString& pole = {}) {
    return OdmowaOstrzezenie(0, t, pole, QStringLiteral("KONTROLA POPRAWNOŚCI"));
}
// Check 24's question: Yes lets the save go on.
Odmowa pytanie(const QString& t, const QString& pole) {
    // The YesNo buttons are what SprawdzProbke recognises a question by. A refusal given these
    // buttons for another purpose would be asked too, and Yes would waive it.
    return Odmowa{0, msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI!"), t, msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No},
                  pole};
}

// The first two characters of the district code choose the regional rules: "1415" gives "14". A
// shorter code equals none of the prefixes compared below, so those rules are skipped.
QString woj(const KontekstKontroliProbki& k) { return k.kodPiw.left(2); }

// The identifier takes part in a lookup: a new sample, or a value changed by the edit.
bool zmieniony(const KontekstKontroliProbki& k, const QString& wartosc, const QString& stara) {
    // Trims the typed value but not the old one, so `stara` has to come without outer spaces. The
    // test matters on an edit: the sample's own row is already in the database, and looking up an
    // unchanged value would find that row and report the sample as its own duplicate.
    return k.nowa || wartosc.trimmed() != stara;
}

// Whether the name is on the dictionary's list, compared as the dictionary compares.
bool naLiscie(const QStringList& lista, const QString& nazwa) {
    return std::any_of(lista.begin(), lista.end(), [&](const QString& n) { return sql::comparePolish(n, nazwa) == 0; });
}

// Compared letter for letter by k05CiazaSamca, capitals included. A male sex name added to the
// dictionary has to be added here too, or a pregnancy will be accepted for it.
const QStringList Samce{"Buhaj", "Baran", "Kozioł", "Knur", "Ogier", "Pies", "Kot", "Samiec"};

// Refuses an empty sex only; whether a given name exists in the dictionary is left to
// k31PlecSlownik, near the end of the table.
std::optional<Odmowa> k01Plec(const Probka& p, const KontekstKontroliProbki& k) {
    if (p.plec.isEmpty())
        return info("Wybierz płeć!" + GdzieUzupelnic(k.bazaStale, QStringLiteral("PLEC"), QStringLiteral("Płeć"), p.gatunek),
                    "ComboPlec");
    return {};
}

// The search yields a field's caption, not the name of a control, so this refusal shows the
// caption in its text and names no control.
std::optional<Odmowa> k02Znaki(const Probka& p, const KontekstKontroliProbki&) {
    if (auto pole = PoleZeZnakiemNiedozwolonym(p))
        return ostrzezenie("W polu " + *pole + ", znajduje się niedozwolony znak: |" + KoniecWiersza +
                           "Usuń znak | i zapisz ponownie!");
    return {};
}

// Has to run before k04CiazaMax and k05CiazaSamca: both dereference the same parsed number without
// testing that there is one.
std::optional<Odmowa> k03CiazaLiczba(const Probka& p, const KontekstKontroliProbki&) {
    if (!LiczbaWpisana(p.ciaza, Gramatyka::ZWykladnikiem))
        return info("Pole okres ciąży powinno mieć wartość numeryczną!" + KoniecWiersza +
                        "W przypadku braku okresu ciąży należy wpisać cyfrę zero!" + KoniecWiersza + Popraw,
                    "ComboCiaza");
    return {};
}

std::optional<Odmowa> k04CiazaMax(const Probka& p, const KontekstKontroliProbki&) {
    // Relies on k03CiazaLiczba having refused unreadable text; run before it, this would
    // dereference an empty optional. The limit itself is allowed: 8.5 passes, 8.6 is refused.
    if (*LiczbaWpisana(p.ciaza, Gramatyka::ZWykladnikiem) > 8.5)
        return info("Nie należy przeprowadzać badania dwa tygodnie przed końcem okresu ciąży!" + KoniecWiersza +
                        "Maksymalny okres ciąży w którym można przeprowadzić badanie to 8.5 miesiąca!" + KoniecWiersza + Popraw,
                    "ComboCiaza");
    return {};
}

std::optional<Odmowa> k05CiazaSamca(const Probka& p, const KontekstKontroliProbki&) {
    // Compares with zero, not "above zero", so a negative number is refused for a male as well.
    if (Samce.contains(p.plec) && *LiczbaWpisana(p.ciaza, Gramatyka::ZWykladnikiem) != 0)
        return info("Blokada wpisu okresu ciąży powyżej 0, dla płci: " + p.plec + "!" + KoniecWiersza + Popraw, "ComboCiaza");
    return {};
}

std::optional<Odmowa> k06CiazaDlugosc(const Probka& p, const KontekstKontroliProbki&) {
    // Counts characters as typed, spaces included: "8.5" has three and fits, while "0.25" has four
    // and is refused although its value is small.
    if (p.ciaza.size() > 3) return zwykly("Maksymalna dopuszczalna długość ciąży to 3 znaki. Popraw!", "ComboCiaza");
    return {};
}

// Sets a lower bound for cattle only: 13 characters are refused, 14 or more pass, and an empty ear
// tag counts as 0 and is refused. Spaces around the tag do not help to reach 14. The species must
// be spelled exactly "Bydło" for the check to apply.
std::optional<Odmowa> k07KolczykBydla(const Probka& p, const KontekstKontroliProbki&) {
    if (p.gatunek == QStringLiteral("Bydło") && p.nrKolczyka.trimmed().size() < 14)
        return zwykly("Wprowadź pełny nr kolczyka o długości 14 znaków." + KoniecWiersza +
                          "W przypadku sztuk zagranicznych należy uzupełnić nr kolczyka małymi x do 14 znaków np. "
                          "DE3456789xxxxx",
                      "TextNrKolczyka", true);
    return {};
}

// Goats and sheep count as one group, whatever the capitals: k08GatunekPartii lets them mix in a
// batch and k09Reguly14 admits both to the BrOK test.
bool kozyOwce(const QString& g) {
    const QString d = g.toUpper();
    return d == QLatin1String("KOZY") || d == QLatin1String("OWCE");
}

// Applies to the "12" and "14" districts. The reference species is found in two steps: the batch's
// herd seat with the lowest PartiaG, then that seat's sample with the lowest NrProbki. With no
// seat, or no sample in it yet, there is nothing to agree with and the sample passes.
std::optional<Odmowa> k08GatunekPartii(const Probka& p, const KontekstKontroliProbki& k) {
    if (woj(k) != QLatin1String("12") && woj(k) != QLatin1String("14")) return {};
    const auto siedziba = k.baza.first(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? ORDER BY PartiaG"),
                                       {NumerDoZapytania(k.partia)});
    if (!siedziba) return {};
    const auto pierwsza = k.baza.first(
        QStringLiteral("SELECT Gatunek FROM Badanie WHERE PartiaG = ? ORDER BY NrProbki"), {siedziba->value(0)});
    if (!pierwsza) return {};
    const QString g = pierwsza->text(QStringLiteral("Gatunek"));
    // Equal names pass, and so does any pairing of goats and sheep: after a first sample "Kozy",
    // "Owce" is accepted but "Bydło" is refused.
    if (g == p.gatunek || (kozyOwce(g) && kozyOwce(p.gatunek))) return {};
    return kontrola("Gatunek musi być zgodny z zadeklarowaną w pierwszej próbce partii wartością: " + g + "!" + KoniecWiersza +
                        "Popraw wybierając z listy prawidłowy gatunek!",
                    "ComboGatunek");
}

// Rules of the "14" districts, from the general to the particular: the ticked test must suit the
// species, the species must be in the dictionary, and the sex must be one of the species' own. The
// first rule broken gives the message.
std::optional<Odmowa> k09Reguly14(const Probka& p, const KontekstKontroliProbki& k) {
    if (woj(k) != QLatin1String("14")) return {};
    const QString g = p.gatunek.toUpper();
    const QString zmien = QStringLiteral("Popraw wybierając z listy prawidłowy gatunek lub zmień kierunek badania!");
    if (p.badaj[BrOK] && !kozyOwce(p.gatunek))
        return kontrola("Został zaznaczony kierunek badania BrOK - Bruceloza Owiec i Kóz" + KoniecWiersza +
                        "Nie możesz badać gatunku: " + p.gatunek + " w kierunku BrOK!" + KoniecWiersza + zmien);
    if (p.badaj[Br] && g != QStringLiteral("BYDŁO"))
        return kontrola("Został zaznaczony kierunek badania Br - Bruceloza bydła" + KoniecWiersza + "Nie możesz badać gatunku: " +
                        p.gatunek + " w kierunku Brucelozy bydła!" + KoniecWiersza + zmien);
    const QString dad = KoniecWiersza + "W celu rozszerzenia listy wyboru skontaktuj się z informatykiem DAD!";
    // A list loaded beforehand saves the query. An absent list falls back to the query, whereas a
    // list that is present but empty refuses every species.
    const bool wSlowniku = k.slowniki && k.slowniki->gatunki
                               ? naLiscie(*k.slowniki->gatunki, p.gatunek)
                               : k.bazaStale.first(QStringLiteral("SELECT NazGatunek FROM GATUNEK WHERE NazGatunek = ?"), {p.gatunek})
                                     .has_value();
    if (!wSlowniku) return info("Wybierz gatunek z listy rozwijanej!" + dad, "ComboGatunek");
    // The sex is matched exactly, capitals included, although the species was compared in upper
    // case. The permitted names are also written into the message, so the rule and its text cannot
    // drift apart.
    auto plcie = [&](const QStringList& dozwolone) -> std::optional<Odmowa> {
        if (dozwolone.contains(p.plec)) return {};
        return info("Wybierz płeć z listy rozwijanej: " + dozwolone.join(QStringLiteral(", ")) + "!" + dad, "ComboPlec");
    };
    if (g == QStringLiteral("BYDŁO")) return plcie({"Buhaj", "Jałówka", "Krowa"});
    if (g == QLatin1String("KOZY")) return plcie({"Koza", "Kozioł"});
    if (g == QLatin1String("OWCE")) return plcie({"Owca", "Baran"});
    // Other species have no list of sexes here; their sex is still looked up in the dictionary by
    // k31PlecSlownik.
    return {};
}

// Breed and colour are limited in length and searched for the forbidden sign, but no check
// compares them with a dictionary, so a typed name that is on no list can be saved.
std::optional<Odmowa> k10Rasa(const Probka& p, const KontekstKontroliProbki&) {
    if (p.rasa.size() > 12) return zwykly("Maksymalna dopuszczalna długość kodu rasy to 12 znaków. Popraw!", "ComboRasa");
    return {};
}

std::optional<Odmowa> k11Masc(const Probka& p, const KontekstKontroliProbki&) {
    if (p.masc.size() > 21)
        return zwykly("Maksymalna dopuszczalna długość nazwy maści to 21 znaków. Popraw!", "ComboMasc");
    return {};
}

// Asks for a readable number, not a whole one; NumerDoZapytania rounds a fraction when
// k28NrStadoWSiedzibie looks the number up.
std::optional<Odmowa> k12NrStado(const Probka& p, const KontekstKontroliProbki&) {
    if (!LiczbaWpisana(p.nrStado, Gramatyka::ZWykladnikiem)) return zwykly("Nieprawidłowy numer w stadzie. Popraw!", "TextNrStado");
    return {};
}

std::optional<Odmowa> k13NrProbki(const Probka& p, const KontekstKontroliProbki&) {
    if (!LiczbaWpisana(p.nrProbki, Gramatyka::ZWykladnikiem)) return info("Nieprawidłowy numer próbki. Popraw!", "TextNrProbki");
    return {};
}

std::optional<Odmowa> k14Badanie(const Probka& p, const KontekstKontroliProbki&) {
    for (bool b : p.badaj)
        if (b) return {};
    return info("Zaznacz badanie!");
}

// Whether a test of the group is ticked together with a test outside it.
bool zInnymi(const Probka& p, std::initializer_list<int> grupa) {
    bool wGrupie = false, poza = false;
    // Members of the group may be ticked together. For the group {IBRIPV, Q}, those two alone give
    // wGrupie true and poza false, so the result is false; adding Br sets poza and the result
    // becomes true.
    for (int i = 0; i < LiczbaTestow; ++i) {
        if (!p.badaj[size_t(i)]) continue;
        (std::find(grupa.begin(), grupa.end(), i) != grupa.end() ? wGrupie : poza) = true;
    }
    return wGrupie && poza;
}

Odmowa samotne(const QString& pierwszaLinia) {
    return ostrzezenie(pierwszaLinia + KoniecWiersza + "to nie mogą być zaznaczone inne jednostki!" + KoniecWiersza + Popraw);
}

std::optional<Odmowa> k15IbrQ(const Probka& p, const KontekstKontroliProbki& k) {
    if ((woj(k) == QLatin1String("14") || woj(k) == QLatin1String("02")) && zInnymi(p, {IBRIPV, Q}))
        return samotne("Jeżeli zaznaczasz badanie w kierunku IBR/IPV i/lub gorączki Q");
    return {};
}

// EBB and Br may accompany each other but no other test. EBB with Q breaks both this rule and
// k15IbrQ's; the clerk sees the message of k15IbrQ, since it stands earlier in the table.
std::optional<Odmowa> k16EbbBr(const Probka& p, const KontekstKontroliProbki& k) {
    if (woj(k) == QLatin1String("02") && zInnymi(p, {EBB, Br}))
        return samotne("Jeżeli zaznaczasz badanie w kierunku EBB i/lub Brucelozy");
    return {};
}

std::optional<Odmowa> k17BrOK(const Probka& p, const KontekstKontroliProbki& k) {
    if (woj(k) == QLatin1String("02") && zInnymi(p, {BrOK}))
        return samotne("Jeżeli zaznaczasz badanie w kierunku brucelozy owiec i kóz");
    return {};
}

std::optional<Odmowa> k18Pojedyncze(const Probka& p, const KontekstKontroliProbki& k) {
    if (woj(k) != QLatin1String("02")) return {};
    const std::pair<int, const char*> testy[] = {{NZK, "NZK"},
                                                 {ZSt, "zarazy stadniczej"},
                                                 {Nos, "nosacizny"},
                                                 {Par, "paratuberkulozy"}};
    // Each test forms a group of its own, so two tests from this list exclude each other as well:
    // NZK with ZSt is refused, with the message for NZK because it comes first.
    for (auto [test, nazwa] : testy)
        if (zInnymi(p, {test}))
            return samotne("Jeżeli zaznaczasz badanie w kierunku " + QString::fromUtf8(nazwa));
    return {};
}

std::optional<Odmowa> k19Bydlo(const Probka& p, const KontekstKontroliProbki&) {
    // Looks at three letters in lower case, so "Bydło", "BYDŁO" and "Bydlo" are all caught, unlike
    // the exact comparison in k07KolczykBydla.
    if (p.gatunek.left(3).toLower() == QLatin1String("byd") && (p.badaj[NZK] || p.badaj[ZSt] || p.badaj[Nos]))
        return ostrzezenie("Dla wybranego gatunku 'Bydło' nie należy zaznaczać kierunków:" + KoniecWiersza +
                           "NZK, Zaraza stadnicza oraz Nosacizna!" + KoniecWiersza + Popraw);
    return {};
}

// Gives each age one unit it can be written in. The limits themselves pass: 7 tyg, 23.5 m-c and 2
// lat are accepted, while 8 tyg must become 2 m-c, 24 m-c must become 2 lat, and 1.5 lat must
// become 18 m-c. A unit other than these three has no limit here. The age checks that follow build
// on these ranges and on the number being readable.
std::optional<Odmowa> k20Wiek(const Probka& p, const KontekstKontroliProbki&) {
    const QString pole = QStringLiteral("TextWiek");
    if (p.wiek.trimmed().isEmpty()) return info("Wpisz wiek!", pole);
    const auto wiek = LiczbaWpisana(p.wiek, Gramatyka::ZWykladnikiem);
    if (!wiek) return info("Nieprawidłowy wiek. Popraw!", pole);
    if (p.wiekTyp == QLatin1String("tyg") && *wiek > 7)
        return info("Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg." + KoniecWiersza +
                        "Wartość 8 tygodni należy zapisać jako 2 m-c." + KoniecWiersza +
                        "Większe wartości zapisuj jako miesiące lub lata!",
                    pole);
    if (p.wiekTyp == QLatin1String("m-c") && *wiek > 23.5)
        return info("Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca." + KoniecWiersza + "Większe wartości zapisuj jako lata!",
                    pole);
    if (p.wiekTyp == QLatin1String("lat") && *wiek < 2)
        return info("Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)" + KoniecWiersza + "Większe wartości zapisuj jako lata!",
                    pole);
    return {};
}

// Unit "tyg", or unit "m-c" and fewer months than `miesiace`.
bool ponizej(const Probka& p, double miesiace) {
    // Weeks lie below any limit used here because k20Wiek stops them at 7. Years are never below,
    // since k20Wiek demands at least 2, that is 24 months. Months are compared strictly: with a
    // limit of 12, 11.5 is below and 12 is not. The dereference also depends on k20Wiek having
    // run.
    return p.wiekTyp == QLatin1String("tyg") || (p.wiekTyp == QLatin1String("m-c") && *LiczbaWpisana(p.wiek, Gramatyka::ZWykladnikiem) < miesiace);
}

std::optional<Odmowa> k21WiekEBB(const Probka& p, const KontekstKontroliProbki& k) {
    if (!p.badaj[EBB]) return {};
    const QString pole = QStringLiteral("TextWiek");
    if (k.naUzdrowieniu) {
        if (ponizej(p, 12))
            return info("W badaniu na uzdrowienie, dla zaznaczonego badania EBB obowiązuje wiek od 12-go miesiąca!" + KoniecWiersza +
                            "Popraw wiek lub wyłącz badanie EBB!",
                        pole);
        return {};
    }
    // Testing the unit is enough to enforce 24 months: k20Wiek refuses more than 23.5 m-c and less
    // than 2 lat, so an accepted age of 24 months or more carries the unit "lat".
    if (p.wiekTyp != QLatin1String("lat"))
        return info("Dla zaznaczonego badania EBB obowiązuje wiek od 24-go miesiąca!" + KoniecWiersza +
                        "Wyjątkiem jest badanie na uzdrowienie (od 12 m-ca), należy wówczas zaznaczyć badanie na "
                        "uzdrowienie!" +
                        KoniecWiersza + "Popraw wiek lub wyłącz badanie EBB!",
                    pole);
    return {};
}

std::optional<Odmowa> k22WiekBr(const Probka& p, const KontekstKontroliProbki& k) {
    if (!p.badaj[Br] || k.naUzdrowieniu) return {};
    const QString pole = QStringLiteral("TextWiek");
    // The limit is 24 months in the "12" districts and 12 months elsewhere. As k20Wiek ends months
    // at 23.5, the higher limit refuses any age given in weeks or months: 18 m-c is refused here
    // but passes in a "14" district.
    if (woj(k) == QLatin1String("12")) {
        if (ponizej(p, 24))
            return info("Dla zaznaczonego badania Br obowiązuje wiek od 24-go miesiąca!" + KoniecWiersza +
                            "Wyjątkiem jest badanie na uzdrowienie, należy wówczas zaznaczyć badanie na uzdrowienie!" +
                            KoniecWiersza + "Popraw wiek lub wyłącz badanie Br!",
                        pole);
        return {};
    }
    if (ponizej(p, 12))
        return info("Dla zaznaczonego badania Br obowiązuje wiek od 12-go miesiąca!" + KoniecWiersza +
                        "Wyjątkiem jest badanie na uzdrowienie (od 6-go miesiąca), należy wówczas zaznaczyć badanie "
                        "na uzdrowienie!" +
                        KoniecWiersza + "Popraw wiek lub wyłącz badanie Br!",
                    pole);
    return {};
}

// The ear-tag lookups widen step by step: the same herd seat (refused), the whole month (a
// question), then the working year. With the month asked first, a clerk could answer Yes and still
// be refused for a duplicate in the same seat.
std::optional<Odmowa> k23KolczykWStadzie(const Probka& p, const KontekstKontroliProbki& k) {
    if (!zmieniony(k, p.nrKolczyka, k.staryNrKolczyka)) return {};
    if (k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE PartiaG = ? AND NrKolczyka = ?"),
                     {NumerDoZapytania(k.partiaG), p.nrKolczyka.trimmed()}))
        return kontrola("Zwierzę o nr kolczyka: " + p.nrKolczyka + " już istnieje w edytowanej partii próbek! Popraw!",
                        "TextNrKolczyka");
    return {};
}

std::optional<Odmowa> k24KolczykWMiesiacu(const Probka& p, const KontekstKontroliProbki& k) {
    if (!zmieniony(k, p.nrKolczyka, k.staryNrKolczyka)) return {};
    // Has no condition on the herd seat, so a match may belong to any herd of the month; the same
    // seat was already excluded by k23KolczykWStadzie.
    if (k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE NrKolczyka = ?"), {p.nrKolczyka.trimmed()}))
        return pytanie("Nr kolczyka: " + p.nrKolczyka + " już istnieje w aktualnie ustawionym miesiącu!" + KoniecWiersza +
                           "Czy zapisać pomimo to?",
                       QStringLiteral("TextNrKolczyka"));
    return {};
}

std::optional<Odmowa> k25KolczykWRoku(const Probka& p, const KontekstKontroliProbki& k) {
    // Compares the full district code, not its two-character prefix, so the year's rule holds in
    // this one district.
    if (k.kodPiw != QLatin1String("1415")) return {};
    // One "T" among the three flags is enough to waive the rule for the sample.
    for (const QString& f : {k.flagaNaUzdrowieniu, k.flagaPoPoronieniu, k.flagaWyjasniajace})
        if (f == QLatin1String("T")) return {};
    if (!zmieniony(k, p.nrKolczyka, k.staryNrKolczyka)) return {};
    // Narrows the year's search to the tests ticked now, so an earlier sample for different tests
    // is no duplicate. k14Badanie has already ensured that at least one is ticked; an empty list
    // would make the search count a sample for any test.
    QStringList flagi;
    for (int i = 0; i < LiczbaTestow; ++i)
        if (p.badaj[size_t(i)]) flagi << TestNr(i).flaga;
    const QString odpowiedz = RokZnajdzKolczyk(k.okno, p.nrKolczyka.trimmed(), QStringLiteral("Ser"), flagi,
                                               QStringLiteral("PartiaG"), k.nrGospod);
    // The answer is also empty after an engine error, so a failed search does not block the save.
    if (odpowiedz.isEmpty()) return {};
    Odmowa m = ostrzezenie("Nr kolczyka: " + p.nrKolczyka + " już istnieje " + odpowiedz + KoniecWiersza + Popraw,
                              "TextNrKolczyka");
    return m;
}

std::optional<Odmowa> k26KodDlugi(const Probka& p, const KontekstKontroliProbki& k) {
    if (!k.nowa && p.kodKreskowy.size() == 20)
        return ostrzezenie("Zbyt długi kod kreskowy!" + KoniecWiersza + Popraw, "TextKodKreskowy");
    return {};
}

// A bar code may be left empty. A duplicate is traced from the sample to its herd seat and on to
// its batch, so that the message can tell the clerk where the other sample lies.
std::optional<Odmowa> k27KodWMiesiacu(const Probka& p, const KontekstKontroliProbki& k) {
    const QString kod = p.kodKreskowy.trimmed();
    if (kod.isEmpty() || !zmieniony(k, p.kodKreskowy, k.staryKodKreskowy)) return {};
    const auto probka = k.baza.first(QStringLiteral("SELECT PartiaG, NrProbki FROM Badanie WHERE KodKreskowy = ?"), {kod});
    if (!probka) return {};
    // The sample's herd seat and batch must be there: a sample left without them is a
    // damaged month, reported as an error rather than as a duplicate.
    const auto siedziba = k.baza.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = ?"),
                                       {probka->value(QStringLiteral("PartiaG"))});
    // SprawdzProbke catches nothing, so this error leaves the whole run of checks and reaches its
    // caller in place of a refusal.
    if (!siedziba) throw BladBrakRekordu();
    const auto partia = k.baza.first(QStringLiteral("SELECT DataPobr FROM Partia WHERE Partia = ?"),
                                     {siedziba->value(QStringLiteral("Partia"))});
    if (!partia) throw BladBrakRekordu();
    const QString dataTekst = DataZWartosci(partia->value(QStringLiteral("DataPobr"))).toString(PodajFormatDaty());
    return kontrola("Kod kreskowy: " + p.kodKreskowy + " już istnieje w partii nr:  " +
                        siedziba->text(QStringLiteral("Partia")) + KoniecWiersza + "     Data pobrania próbek:  " + dataTekst +
                        KoniecWiersza + "     Nr siedziby stada:  " + siedziba->text(QStringLiteral("NrGospod")) + KoniecWiersza +
                        "     Właściciel:  " + siedziba->text(QStringLiteral("Wlasciciel")) + KoniecWiersza +
                        "     Próbka nr:  " + probka->text(QStringLiteral("NrProbki")) + KoniecWiersza + Popraw,
                    "TextKodKreskowy");
}

// The number in the herd has to be unique within one herd seat; the same number in another seat of
// the batch is accepted.
std::optional<Odmowa> k28NrStadoWSiedzibie(const Probka& p, const KontekstKontroliProbki& k) {
    if (!zmieniony(k, p.nrStado, k.staryNrStado)) return {};
    if (k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE PartiaG = ? AND NrStado = ?"),
                     {NumerDoZapytania(k.partiaG), NumerDoZapytania(p.nrStado)}))
        return kontrola("Nr w stadzie: " + p.nrStado + " już istnieje! Popraw!", "TextNrStado");
    return {};
}

// The sample number is unique across the whole batch, which may span several herd seats, hence the
// inner SELECT over PartiaG.
std::optional<Odmowa> k29NrProbkiWPartii(const Probka& p, const KontekstKontroliProbki& k) {
    if (!zmieniony(k, p.nrProbki, k.staryNrProbki)) return {};
    if (k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE NrProbki = ? AND PartiaG IN "
                                    "(SELECT PartiaG FROM PartiaG WHERE Partia = ?)"),
                     {NumerDoZapytania(p.nrProbki), NumerDoZapytania(k.partia)}))
        return kontrola("Nr próbki: " + p.nrProbki + " w edytowanej partii już istnieje! Popraw!", "TextNrProbki");
    return {};
}

// Table and column names cannot be bound as parameters, so they are quoted into the statement,
// while the value is bound.
bool wSlowniku(const KontekstKontroliProbki& k, const QString& tabela, const QString& pole, const QString& wartosc) {
    try {
        return k.bazaStale
            .first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(sql::Database::q(tabela), sql::Database::q(pole)),
                   {wartosc})
            .has_value();
    } catch (const Blad& b) {
        // When this call returns, the error is treated as a name not found: the check refuses the
        // sample instead of letting it pass unverified.
        PrzepuscZajeta(b);
        return false;
    }
}

std::optional<Odmowa> k30GatunekSlownik(const Probka& p, const KontekstKontroliProbki& k) {
    const bool jest = k.slowniki && k.slowniki->gatunki
                          ? naLiscie(*k.slowniki->gatunki, p.gatunek)
                          : wSlowniku(k, QStringLiteral("Gatunek"), QStringLiteral("NazGatunek"), p.gatunek);
    if (!jest)
        return info("Wybierz prawidłowy gatunek!" + GdzieUzupelnic(k.bazaStale, QStringLiteral("GATUNEK"), QStringLiteral("Gatunek")),
                    "ComboGatunek");
    return {};
}

// Accepts any sex in the dictionary, whichever species it belongs to; the species only serves the
// hint in the message.
std::optional<Odmowa> k31PlecSlownik(const Probka& p, const KontekstKontroliProbki& k) {
    const bool jest = k.slowniki && k.slowniki->plcie ? naLiscie(*k.slowniki->plcie, p.plec)
                                                      : wSlowniku(k, QStringLiteral("Plec"), QStringLiteral("NazPlec"), p.plec);
    if (!jest)
        return info("Wybierz prawidłową płeć!" + GdzieUzupelnic(k.bazaStale, QStringLiteral("PLEC"), QStringLiteral("Płeć"), p.gatunek),
                    "ComboPlec");
    return {};
}

// A birth date is optional; one typed must be a date (it would otherwise be lost unsaid).
std::optional<Odmowa> k32DataUr(const Probka& p, const KontekstKontroliProbki&) {
    if (p.dataUr.trimmed().isEmpty() || DataPola(p.dataUr)) return {};
    return info(KomunikatZlejDaty(QStringLiteral("Data urodzenia"), p.dataUr), "TextDataUr", true);
}

}  // namespace

// Reads the names once, so that checking many samples need not query for each. The lists are a
// snapshot: a name added to the dictionary afterwards is unknown until they are read again.
SlownikiProbki CzytajSlownikiProbki(const sql::Database& bazaStale) {
    const auto lista = [&](const QString& tabela, const QString& pole) -> std::optional<QStringList> {
        try {
            QStringList r;
            for (const sql::Row& w : bazaStale.select(QStringLiteral("SELECT %2 FROM %1 WHERE %2 IS NOT NULL")
                                                          .arg(sql::Database::q(tabela), sql::Database::q(pole))))
                r << w.value(0).toString();
            return r;
        } catch (const Blad&) {
            // The list is absent rather than empty, which sends the checks back to their own
            // query; names read before the error are dropped. The two lists fail separately, so an
            // error in Plec leaves the species list usable.
            return std::nullopt;
        }
    };
    return {lista(QStringLiteral("Gatunek"), QStringLiteral("NazGatunek")), lista(QStringLiteral("Plec"), QStringLiteral("NazPlec"))};
}

// Fits the `pytaj` parameter of SprawdzProbke; any answer other than Yes counts as a refusal.
bool TakNaPytanie(const msg::Box& pytanie) { return msg::ask(pytanie) == msg::Answer::Yes; }

// Binds a whole number where the text can be read as one, so "007" looks for 7. Other text is
// bound trimmed, as text, so callers need not check it first.
QVariant NumerDoZapytania(const QString& tekst) {
    if (auto n = NumerCalkowity(tekst)) return *n;
    return tekst.trimmed();
}

std::optional<qint64> NumerCalkowity(const QString& tekst) {
    const auto v = LiczbaWpisana(tekst, Gramatyka::ZWykladnikiem);
    // The limit lies just below 2^53 (about 9.007e15), up to which a double holds each whole
    // number exactly; it also keeps the value well inside qint64.
    if (!v || std::fabs(*v) > 9e15) return std::nullopt;
    return calkowita(*v);  // halves to the even number, as the engine rounds
}

std::optional<QString> PoleZeZnakiemNiedozwolonym(const Probka& p) {
    const QString pole = wspolne::PodpisZeZnakiem(
        {{QStringLiteral("Gatunek"), p.gatunek}, {QStringLiteral("Nr kolczyka"), p.nrKolczyka},
         {QStringLiteral("Rasa"), p.rasa},       {QStringLiteral("Pleć"), p.plec},
         {QStringLiteral("Maść"), p.masc},       {QStringLiteral("Wiek"), p.wiek},
         {QStringLiteral("Ciąża"), p.ciaza},     {QStringLiteral("Uwaga"), p.uwagi}});
    // An empty caption means that nothing was found, so each pair above needs a caption that is
    // not empty.
    if (pole.isEmpty()) return std::nullopt;
    return pole;
}

// A check's number is its place in this list, counted from 1. SprawdzNumeryProbki picks two checks
// by number, so inserting or removing one before them requires changing the numbers there. When
// reordering, keep k03CiazaLiczba before k04CiazaMax and k05CiazaSamca, and k20Wiek before
// k21WiekEBB and k22WiekBr.
const QList<Kontrola>& Kontrole() {
    static const QList<Kontrola> k{
        k01Plec,           k02Znaki,          k03CiazaLiczba,      k04CiazaMax,          k05CiazaSamca,
        k06CiazaDlugosc,   k07KolczykBydla,   k08GatunekPartii,    k09Reguly14,          k10Rasa,
        k11Masc,           k12NrStado,        k13NrProbki,         k14Badanie,           k15IbrQ,
        k16EbbBr,          k17BrOK,           k18Pojedyncze,       k19Bydlo,             k20Wiek,
        k21WiekEBB,        k22WiekBr,         k23KolczykWStadzie,  k24KolczykWMiesiacu,  k25KolczykWRoku,
        k26KodDlugi,       k27KodWMiesiacu,   k28NrStadoWSiedzibie, k29NrProbkiWPartii,  k30GatunekSlownik,
        k31PlecSlownik,    k32DataUr,
    };
    return k;
}

// Runs k28NrStadoWSiedzibie and k29NrProbkiWPartii alone. They can do without the earlier checks
// because NumerDoZapytania accepts text that is no number, and neither asks a question, so no
// `pytaj` is needed.
std::optional<Odmowa> SprawdzNumeryProbki(const Probka& p, const KontekstKontroliProbki& k) {
    for (int numer : {28, 29}) {
        if (auto m = Kontrole()[numer - 1](p, k)) {
            m->numer = numer;
            return m;
        }
    }
    return std::nullopt;
}

std::optional<Odmowa> SprawdzProbke(const Probka& p, const KontekstKontroliProbki& k,
                                    const std::function<bool(const msg::Box&)>& pytaj) {
    const auto& kontrole = Kontrole();
    for (int i = 0; i < kontrole.size(); ++i) {
        auto m = kontrole[i](p, k);
        if (!m) continue;
        m->numer = i + 1;
        if (m->okno.buttons == msg::Buttons::YesNo) {
            // Yes waives this one question and the remaining checks still run, so a later one can
            // refuse the sample. Without a `pytaj` function the question counts as answered No.
            if (pytaj && pytaj(m->okno)) continue;
            m->okno = {};  // asked already: the refusal only moves the focus
        }
        // The number and the control's name survive even when the box was emptied, so a caller
        // must expect a refusal that has nothing to show.
        return m;
    }
    return std::nullopt;
}

}  // namespace tavrel::wspolne
