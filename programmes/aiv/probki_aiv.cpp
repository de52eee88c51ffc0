/*
 * Checks a sample and builds the columns for its save, leaning on the farm programmes' shared
 * rules. Each check is a small function of one signature that binds a shared rule to its refusal
 * number; KontroleProbkiAiv puts them in order and SprawdzProbkeAiv runs them until one refuses.
 * ZapiszProbkeAiv does not go through that list, so the full check has to be run before it.
 */
#include "programmes/aiv/probki_aiv.h"

namespace tavrel::aiv {

namespace {

using Wynik = std::optional<Odmowa>;

// The unnamed context parameter is there for the common signature: the checks up to 9 judge the
// sample's own fields and need nothing else.
Wynik k00Znak(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::OdmowaZnaku(ZnakWProbceAiv(p), 0); }
Wynik k01NrStado(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::NrStadoCalkowity(p, 1); }
Wynik k02NrProbki(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::NrProbkiCalkowity(p, 2); }
// An age that is no number (3) and one of more than 23.5 months (4) share one test.
Wynik k03Wiek(const ProbkaAiv& p, const KontekstProbki&) {
    // The shared test answers with 3 for both faults, so the number is settled afterwards. A
    // refused "abc" is no number and keeps 3; an age that reads as a number can only have been
    // refused for its size and becomes 4.
    auto o = wspolne::WiekLiczbowy(p, 3);
    if (o && wspolne::LiczbaWieku(p.wiek)) o->numer = 4;
    return o;
}
Wynik k05Gatunek(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::GatunekWybrany(p, 5); }
Wynik k06Plec(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::PlecWybrana(p, 6); }
Wynik k07WiekPusty(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::WiekWpisany(p, 7); }
Wynik k08Jednostka(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::TypWiekuWybrany(p, 8); }
Wynik k09Lata(const ProbkaAiv& p, const KontekstProbki&) { return wspolne::WiekWLatach(p, 9); }
// The length rule depends on whether the sample is new, so `nowa` has to be set in the context
// before the checks run.
Wynik k10KodDlugi(const ProbkaAiv& p, const KontekstProbki& k) { return wspolne::KodNieZaDlugi(p, k.nowa, 10); }
Wynik k11KodWMiesiacu(const ProbkaAiv& p, const KontekstProbki& k) { return wspolne::KodWMiesiacu(p.kodKreskowy, k, 11); }
Wynik k12NrStado(const ProbkaAiv& p, const KontekstProbki& k) { return wspolne::NrStadoWSiedzibie(p.nrStado, k, 12); }
Wynik k13NrProbki(const ProbkaAiv& p, const KontekstProbki& k) { return wspolne::NrProbkiWPartii(p.nrProbki, k, 13); }

}  // namespace

QStringList GatunkiAiv() {
    return {QStringLiteral("kura"),       QStringLiteral("kaczka"), QStringLiteral("gęś"), QStringLiteral("indyk"),
            QStringLiteral("perlica"),    QStringLiteral("przepiórka"), QStringLiteral("bażant"), QStringLiteral("paw"),
            QStringLiteral("łabędź"),     QStringLiteral("ptak dziki"), QStringLiteral("inne")};
}
QStringList PlciAiv() { return {QStringLiteral("żeńska"), QStringLiteral("męska")}; }
QStringList JednostkiWiekuAiv() { return wspolne::JednostkiWieku(); }
QStringList WynikiPCRAiv() { return {QStringLiteral("dodatni"), QStringLiteral("wątpliwy"), QStringLiteral("ujemny")}; }

QString ZnakWProbceAiv(const ProbkaAiv& p) { return wspolne::ZnakWProbceSwini(p); }

const QList<KontrolaProbkiAiv>& KontroleProbkiAiv() {
    // Built once, on the first call, and shared by reference afterwards. Thirteen entries cover
    // the numbers 0 to 13, because k03Wiek answers for both 3 and 4. From index 4 on, the index is
    // therefore one less than the check's number: k05Gatunek stands at index 4.
    static const QList<KontrolaProbkiAiv> k{k00Znak,     k01NrStado,   k02NrProbki,    k03Wiek,      k05Gatunek,
                                            k06Plec,     k07WiekPusty, k08Jednostka,   k09Lata,      k10KodDlugi,
                                            k11KodWMiesiacu, k12NrStado, k13NrProbki};
    return k;
}

std::optional<Odmowa> SprawdzProbkeAiv(const ProbkaAiv& p, const KontekstProbki& k) {
    // The order matters beyond the choice of message: k12NrStado and k13NrProbki are reached only
    // after k01NrStado and k02NrProbki have accepted the same numbers.
    for (const KontrolaProbkiAiv& kontrola : KontroleProbkiAiv())
        if (auto o = kontrola(p, k)) return o;
    return std::nullopt;
}

QVariantMap KolumnyProbkiAiv(const ProbkaAiv& p, const KontekstProbki& k) {
    QVariantMap w = wspolne::KolumnyProbkiSwini(p, k);
    // Inserting a map replaces keys already present, so these four values win over any the shared
    // columns hold under the same names.
    w.insert({{QStringLiteral("NrIdentProbki"), p.nrIdent},
              {QStringLiteral("BadajPCR"), p.badajPCR ? QStringLiteral("T") : QStringLiteral("N")},
              {QStringLiteral("PCR"), p.pcr},
              {QStringLiteral("Wywiad"), p.wywiad}});
    return w;
}

WynikProbki ZapiszProbkeAiv(const ProbkaAiv& p, const KontekstProbki& k, std::optional<qint64> edytowany) {
    // The 11 is the number of k11KodWMiesiacu, the first check repeated inside the write; it has
    // to follow if the checks are renumbered.
    return wspolne::ZapiszProbkeSwini(p, k, KolumnyProbkiAiv(p, k), edytowany, 11);
}

}  // namespace tavrel::aiv
