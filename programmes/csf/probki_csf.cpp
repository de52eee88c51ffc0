#include "programmes/csf/probki_csf.h"

namespace tavrel::csf {

namespace {

using Wynik = std::optional<Odmowa>;
using P = const ProbkaCsf&;
using K = const KontekstProbkiCsf&;
using Q = const Pytaj&;

// A question asked: Yes goes on, anything else refuses with the focus on the species.
Wynik pytanie(int numer, const msg::Box& b, Q pytaj) {
    if (pytaj && pytaj(b)) return {};
    return Odmowa{numer, msg::Box{}, QStringLiteral("ComboGatunek"), false};
}

Wynik k01Znak(P p, K, Q) {
    const QString pole = wspolne::ZnakWProbceSwini(p);
    if (pole.isEmpty()) return {};
    return Odmowa{1, wspolne::OstrzezenieZnaku(pole), {}, false};
}
Wynik k02NrStado(P p, K, Q) { return wspolne::NrStadoCalkowity(p, 2); }
Wynik k03NrProbki(P p, K, Q) { return wspolne::NrProbkiCalkowity(p, 3); }
// The kit's age check says both "no number" and "above 23.5 months": the second is check 5.
Wynik k04Wiek(P p, K, Q) {
    if (wspolne::LiczbaWieku(p.wiek)) return {};
    return wspolne::WiekLiczbowy(p, 4);
}
Wynik k05Miesiace(P p, K, Q) {
    if (!wspolne::LiczbaWieku(p.wiek)) return {};
    return wspolne::WiekLiczbowy(p, 5);
}
Wynik k06Gatunek(P p, K, Q) { return wspolne::GatunekWybrany(p, 6); }
Wynik k07InnyGatunek(P p, K, Q pytaj) {
    const QString g = p.gatunek.toLower();
    if (g == QStringLiteral("świnia") || g.left(4) == QLatin1String("dzik")) return {};
    return pytanie(7, PytanieInnyGatunek(p.gatunek), pytaj);
}
Wynik k08GatunekPartii(P p, K k, Q pytaj) {
    if (p.gatunek.left(3).toLower() == k.zwierzeta.left(3).toLower()) return {};
    return pytanie(8, PytanieGatunekPartii(p.gatunek), pytaj);
}
Wynik k09Plec(P p, K, Q) { return wspolne::PlecWybrana(p, 9); }
Wynik k10WiekPusty(P p, K, Q) { return wspolne::WiekWpisany(p, 10); }
Wynik k11WiekLiczba(P p, K, Q) {
    if (wspolne::LiczbaWieku(p.wiek)) return {};
    return wspolne::OdmowaInformacja(11, QStringLiteral("Nieprawidłowy wiek. Popraw!"), QStringLiteral("TextWiek"));
}
Wynik k12Jednostka(P p, K, Q) { return wspolne::TypWiekuWybrany(p, 12); }
Wynik k13Tygodnie(P p, K, Q) { return wspolne::WiekWTygodniach(p, 13); }
Wynik k14Lata(P p, K, Q) { return wspolne::WiekWLatach(p, 14); }
Wynik k15KodDlugi(P p, K k, Q) { return wspolne::KodNieZaDlugi(p, k.nowa, 15); }
Wynik k16Kod(P p, K k, Q) { return wspolne::KodWMiesiacu(p.kodKreskowy, k, 16); }
Wynik k17NrStado(P p, K k, Q) { return wspolne::NrStadoWSiedzibie(p.nrStado, k, 17); }
Wynik k18NrProbki(P p, K k, Q) { return wspolne::NrProbkiWPartii(p.nrProbki, k, 18); }

const QString CR = QStringLiteral("\r");

msg::Box pytanieGatunku(const QString& pierwsza, const QString& gatunek) {
    return {QStringLiteral("Kontrola poprawności!"),
            pierwsza + CR + QStringLiteral("Czy na pewno chcesz badać CSF dla gatunku: ") + gatunek + QStringLiteral("?"),
            msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
}

}  // namespace

QStringList WynikiCsf() { return {QStringLiteral("ujemny"), QStringLiteral("dodatni"), QStringLiteral("wątpliwy")}; }
QStringList StwierdzonoCsf() {
    return {QStringLiteral("u którego stwierdzono gorączkę"), QStringLiteral("martwego")};
}
QStringList ZgospodarstwaCsf() {
    return {QStringLiteral("gdzie jest duże zagęszczenie świń"), QStringLiteral("położonego przy kompleksie leśnym"),
            QStringLiteral("leżącego w pobliżu granicy państwa"), QStringLiteral("o zamkniętym cyklu produkcyjnym")};
}
QStringList ZachowanieCsf() {
    return {QStringLiteral("typowe"), QStringLiteral("niewiele zmienione"), QStringLiteral("bardzo zmienione")};
}
QStringList ZnalezioneCsf() {
    return {QStringLiteral("padłe"), QStringLiteral("zabite, zranione w wypadku drogowym"),
            QStringLiteral("zastrzelone, upolowane")};
}

msg::Box PytanieInnyGatunek(const QString& gatunek) {
    return pytanieGatunku(QStringLiteral("Wybrano gatunek inny niż świnia!"), gatunek);
}
msg::Box PytanieGatunekPartii(const QString& gatunek) {
    return pytanieGatunku(QStringLiteral("Wybrano gatunek inny niż zadeklarowany na poziomie partii!"), gatunek);
}

const QList<KontrolaProbkiCsf>& KontroleProbkiCsf() {
    static const QList<KontrolaProbkiCsf> k{k01Znak,      k02NrStado,  k03NrProbki,  k04Wiek,     k05Miesiace,
                                            k06Gatunek,   k07InnyGatunek, k08GatunekPartii, k09Plec, k10WiekPusty,
                                            k11WiekLiczba, k12Jednostka, k13Tygodnie, k14Lata,    k15KodDlugi,
                                            k16Kod,       k17NrStado,  k18NrProbki};
    return k;
}

std::optional<Odmowa> SprawdzProbkeCsf(const ProbkaCsf& p, const KontekstProbkiCsf& k, const Pytaj& pytaj) {
    for (const KontrolaProbkiCsf& kontrola : KontroleProbkiCsf())
        if (auto o = kontrola(p, k, pytaj)) return o;
    return std::nullopt;
}

QVariantMap KolumnyProbkiCsf(const ProbkaCsf& p, const KontekstProbki& k) {
    QVariantMap w = wspolne::KolumnyProbkiSwini(p, k);
    w.insert({{QStringLiteral("Elisa"), p.elisa},
              {QStringLiteral("Wynik"), p.wynik},
              {QStringLiteral("Stwierdzono"), p.stwierdzono},
              {QStringLiteral("Zgospodarstwa"), p.zgospodarstwa},
              {QStringLiteral("Zachowanie"), p.zachowanie},
              {QStringLiteral("StatusZdrowotny"), p.statusZdrowotny},
              {QStringLiteral("Znalezione"), p.znalezione},
              {QStringLiteral("OpisOkolicznosci"), p.opisOkolicznosci}});
    if (k.nowa) w.insert({{QStringLiteral("MasaCialaKg"), QString()}, {QStringLiteral("Uzytkowosc"), QString()}});
    return w;
}

WynikProbki ZapiszProbkeCsf(const ProbkaCsf& p, const KontekstProbki& k, std::optional<qint64> edytowany) {
    return wspolne::ZapiszProbkeSwini(p, k, KolumnyProbkiCsf(p, k), edytowany, 16);
}

}  // namespace tavrel::csf
