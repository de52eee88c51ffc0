/*
 * Turns the checks of a pig sample into one numbered list and runs it. Small adapters give the
 * shared checks one signature, KontroleProbkiOpisowej strings them in the order the programme asks
 * for, and each step's number comes from its place, so adding or moving a step renumbers those
 * behind it. SprawdzProbkeOpisowa walks that list and stops at the first refusal; the two species
 * questions reach the user through the Pytaj callback passed along. The fixed texts of the frame's
 * lists and the map of columns to write stand beside it, and no state is kept between calls.
 */
#include "programmes/common/pigs/probki_opisowe.h"

#include "programmes/common/tytuly_komunikatow.h"

namespace tavrel::wspolne {

namespace {

using Wynik = std::optional<Odmowa>;
using P = const ProbkaOpisowa&;
using K = const KontekstProbkiOpisowej&;
using Py = const Pytaj&;
// A check under the number its place in the programme's order gives it.
using Krok = std::function<Wynik(P, K, Py, int)>;

Wynik znak(P p, K, Py, int n) { return OdmowaZnaku(ZnakWProbceSwini(p), n); }
Wynik nrStado(P p, K, Py, int n) { return NrStadoCalkowity(p, n); }
Wynik nrProbki(P p, K, Py, int n) { return NrProbkiCalkowity(p, n); }
Wynik wiekLiczbowy(P p, K, Py, int n) { return WiekLiczbowy(p, n); }
// The kit's age check says both "no number" and "above 23.5 months": split, they are two.
Wynik wiekNieLiczba(P p, K, Py, int n) {
    // An age that reads as a number is left to wiekMiesiace, so a refusal given here can only
    // concern a text that is no number.
    if (LiczbaWieku(p.wiek)) return {};
    return WiekLiczbowy(p, n);
}
Wynik wiekMiesiace(P p, K, Py, int n) {
    // The mirror of wiekNieLiczba: together the two let WiekLiczbowy run once for a given age,
    // under one number or the other.
    if (!LiczbaWieku(p.wiek)) return {};
    return WiekLiczbowy(p, n);
}
Wynik gatunek(P p, K, Py, int n) { return GatunekWybrany(p, n); }
// The step is stored in the list and runs long after this call has returned, so it captures the
// programme's name by value.
Krok innyGatunek(const QString& program) {
    return [program](P p, K, Py pytaj, int n) -> Wynik {
        if (SwiniaLubDzik(p.gatunek)) return {};
        return PoPytaniuOGatunek(n, PytanieInnyGatunek(program, p.gatunek), pytaj);
    };
}
Krok gatunekPartii(const QString& program) {
    return [program](P p, K k, Py pytaj, int n) -> Wynik {
        // Only the first three letters are compared, letter case ignored, so singular and plural
        // agree: "Świnia" and "świnie" both give "świ", "dzik" and "dziki" both give "dzi". Equal
        // beginnings pass without a question.
        if (p.gatunek.left(3).toLower() == k.zwierzeta.left(3).toLower()) return {};
        return PoPytaniuOGatunek(n, PytanieGatunekPartii(program, p.gatunek), pytaj);
    };
}
Wynik plec(P p, K, Py, int n) { return PlecWybrana(p, n); }
Wynik wiekPusty(P p, K, Py, int n) { return WiekWpisany(p, n); }
Wynik wiekLiczba(P p, K, Py, int n) {
    // Used only in the order with wiekOsobno, where it follows wiekPusty; it has its own message
    // instead of the one WiekLiczbowy gives.
    if (LiczbaWieku(p.wiek)) return {};
    return OdmowaInformacja(n, QStringLiteral("Nieprawidłowy wiek. Popraw!"), QStringLiteral("TextWiek"));
}
Wynik jednostka(P p, K, Py, int n) { return TypWiekuWybrany(p, n); }
Wynik tygodnie(P p, K, Py, int n) { return WiekWTygodniach(p, n); }
Wynik lata(P p, K, Py, int n) { return WiekWLatach(p, n); }
Wynik kodDlugi(P p, K k, Py, int n) { return KodNieZaDlugi(p, k.nowa, n); }
// This step and the two after it take the single field and the context, not the whole sample; they
// close the list, so they run only when every check of the fields has passed.
Wynik kod(P p, K k, Py, int n) { return KodWMiesiacu(p.kodKreskowy, k, n); }
Wynik nrStadoWSiedzibie(P p, K k, Py, int n) { return NrStadoWSiedzibie(p.nrStado, k, n); }
Wynik nrProbkiWPartii(P p, K k, Py, int n) { return NrProbkiWPartii(p.nrProbki, k, n); }

// `pierwsza` is the sentence that differs between the two questions. For "ASF" and "koza" the
// second line reads "Czy na pewno chcesz badać ASF dla gatunku: koza?".
msg::Box pytanieGatunku(const QString& pierwsza, const QString& program, const QString& gatunek) {
    return {QStringLiteral("Kontrola poprawności!"),
            pierwsza + CR + QStringLiteral("Czy na pewno chcesz badać ") + program + QStringLiteral(" dla gatunku: ") +
                gatunek + QStringLiteral("?"),
            msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
}

}  // namespace

// This and the four lists below are built anew on each call, so a caller may change its list
// without touching another's.
QStringList WynikiSwin() { return {QStringLiteral("ujemny"), QStringLiteral("dodatni"), QStringLiteral("wątpliwy")}; }
QStringList StwierdzonoSwin() {
    return {QStringLiteral("u którego stwierdzono gorączkę"), QStringLiteral("martwego")};
}
QStringList ZgospodarstwaSwin() {
    return {QStringLiteral("gdzie jest duże zagęszczenie świń"), QStringLiteral("położonego przy kompleksie leśnym"),
            QStringLiteral("leżącego w pobliżu granicy państwa"), QStringLiteral("o zamkniętym cyklu produkcyjnym")};
}
QStringList ZachowanieSwin() {
    return {QStringLiteral("typowe"), QStringLiteral("niewiele zmienione"), QStringLiteral("bardzo zmienione")};
}
QStringList ZnalezioneSwin() {
    return {QStringLiteral("padłe"), QStringLiteral("zabite, zranione w wypadku drogowym"),
            QStringLiteral("zastrzelone, upolowane")};
}

bool SwiniaLubDzik(const QString& gatunek) {
    const QString m = gatunek.toLower();
    // The pig must match as a whole word, the wild boar by its first four letters: "Dziki" passes,
    // "świnia domowa" does not and leads to the question.
    return m == QStringLiteral("świnia") || m.left(4) == QLatin1String("dzik");
}

msg::Box PytanieInnyGatunek(const QString& program, const QString& gatunek) {
    return pytanieGatunku(QStringLiteral("Wybrano gatunek inny niż świnia!"), program, gatunek);
}
msg::Box PytanieGatunekPartii(const QString& program, const QString& gatunek) {
    return pytanieGatunku(QStringLiteral("Wybrano gatunek inny niż zadeklarowany na poziomie partii!"), program, gatunek);
}

QList<KontrolaProbkiOpisowej> KontroleProbkiOpisowej(const QString& program, bool wiekOsobno) {
    QList<Krok> kroki{znak, nrStado, nrProbki};
    // The split age check moves every later step by one: the species is check 5 without it and
    // check 6 with it.
    if (wiekOsobno) kroki << wiekNieLiczba << wiekMiesiace;
    else kroki << wiekLiczbowy;
    kroki << gatunek << innyGatunek(program) << gatunekPartii(program) << plec << wiekPusty;
    // A second shift by one: the unit of the age is check 10 in the short order and 12 in this
    // one; the lists end at 16 and 18.
    if (wiekOsobno) kroki << wiekLiczba;
    kroki << jednostka << tygodnie << lata << kodDlugi << kod << nrStadoWSiedzibie << nrProbkiWPartii;
    QList<KontrolaProbkiOpisowej> w;
    // Each entry keeps its own copy of the step and of its number, since `kroki` and `i` are gone
    // once the list is returned.
    for (int i = 0; i < kroki.size(); ++i)
        w << [krok = kroki[i], numer = i + 1](P p, K k, Py pytaj) { return krok(p, k, pytaj, numer); };
    return w;
}

std::optional<Odmowa> SprawdzProbkeOpisowa(const QList<KontrolaProbkiOpisowej>& kontrole, const ProbkaOpisowa& p,
                                           const KontekstProbkiOpisowej& k, const Pytaj& pytaj) {
    // Nothing after the first refusal runs, so a question is put only when all earlier checks have
    // passed. An empty list accepts the sample.
    for (const KontrolaProbkiOpisowej& kontrola : kontrole)
        if (auto o = kontrola(p, k, pytaj)) return o;
    return std::nullopt;
}

QVariantMap KolumnyProbkiOpisowej(const ProbkaOpisowa& p, const KontekstProbki& k) {
    QVariantMap w = KolumnyProbkiSwini(p, k);
    // A key the shared columns already hold would take the value given here. The fields pcr,
    // nrIdentProbki and uzytkowosc are not added, so a programme that has them must insert them
    // itself.
    w.insert({{QStringLiteral("Elisa"), p.elisa},
              {QStringLiteral("Wynik"), p.wynik},
              {QStringLiteral("Stwierdzono"), p.stwierdzono},
              {QStringLiteral("Zgospodarstwa"), p.zgospodarstwa},
              {QStringLiteral("Zachowanie"), p.zachowanie},
              {QStringLiteral("StatusZdrowotny"), p.statusZdrowotny},
              {QStringLiteral("Znalezione"), p.znalezione},
              {QStringLiteral("OpisOkolicznosci"), p.opisOkolicznosci}});
    return w;
}

}  // namespace tavrel::wspolne
