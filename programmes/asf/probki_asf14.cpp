/*
 * Decides whether a farm sample may be saved and prepares what is written. The checks are small
 * functions with one signature, held in one static list; each hands the shared kit its own number,
 * and the run stops at the first refusal. The earlier checks work on the typed sample, the last
 * three also need the context to look for numbers and codes already taken. The save does not run
 * this list, so a caller runs SprawdzProbkeAsf14 first and then ZapiszProbkeAsf14, which builds
 * the columns and passes them to the shared write.
 */
#include "programmes/asf/probki_asf14.h"

#include "platform/dateformat.h"
#include "programmes/common/pigs/probki_opisowe.h"

namespace tavrel::asf {

namespace {

using WynikKontroli = std::optional<Odmowa>;

// ZnakWProbceAsf14 does the search; the name it returns becomes the refusal, and an empty name
// means there is nothing to refuse.
WynikKontroli k01Znak(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    return wspolne::OdmowaZnaku(ZnakWProbceAsf14(p), 1);
}

WynikKontroli k02NrStado(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::NrStadoCalkowity(p, 2); }

WynikKontroli k03NrProbki(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::NrProbkiCalkowity(p, 3); }

WynikKontroli k04Wiek(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::WiekLiczbowy(p, 4); }

WynikKontroli k05Gatunek(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::GatunekWybrany(p, 5); }

WynikKontroli k06InnyGatunek(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj& pytaj) {
    // Lower-casing makes the test ignore case: "Świnia" and "świnia" both pass without a question,
    // while "Dzik" leads to the box from PytanieGatunek.
    if (p.gatunek.toLower() == QStringLiteral("świnia")) return {};
    return wspolne::PoPytaniuOGatunek(6, PytanieGatunek(p.gatunek), pytaj);
}

WynikKontroli k07Plec(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::PlecWybrana(p, 7); }

WynikKontroli k08WiekPusty(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::WiekWpisany(p, 8); }

WynikKontroli k09Jednostka(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    return wspolne::TypWiekuWybrany(p, 9);
}

WynikKontroli k10Tygodnie(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::WiekWTygodniach(p, 10); }

WynikKontroli k11Lata(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) { return wspolne::WiekWLatach(p, 11); }

WynikKontroli k12KodDlugi(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    return wspolne::KodNieZaDlugi(p, k.nowa, 12);
}

WynikKontroli k13KodWMiesiacu(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    return wspolne::KodWMiesiacu(p.kodKreskowy, k, 13);
}

WynikKontroli k14NrStado(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    return wspolne::NrStadoWSiedzibie(p.nrStado, k, 14);
}

WynikKontroli k15NrProbki(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    return wspolne::NrProbkiWPartii(p.nrProbki, k, 15);
}

// A test box as its flag column holds it: "T" ticked, "N" not.
QString tn(bool z) { return z ? QStringLiteral("T") : QStringLiteral("N"); }

}  // namespace

QStringList GatunkiAsf() { return {QStringLiteral("Świnia"), QStringLiteral("Dzik")}; }
QStringList JednostkiWiekuAsf() { return wspolne::JednostkiWieku(); }
QStringList WynikiBadania() { return {QStringLiteral("dodatni"), QStringLiteral("wątpliwy"), QStringLiteral("ujemny")}; }

// The two lists differ in more than order: "Tucznik" belongs to the pig alone and "Odyniec" to the
// boar alone. The comparison is exact, so "dzik" in lower case gets the empty list.
QStringList PlciGatunku(const QString& gatunek) {
    if (gatunek == QStringLiteral("Świnia"))
        return {QStringLiteral("Locha"), QStringLiteral("Knur"), QStringLiteral("Warchlak"), QStringLiteral("Prosię"),
                QStringLiteral("Tucznik")};
    if (gatunek == QLatin1String("Dzik"))
        return {QStringLiteral("Locha"), QStringLiteral("Odyniec"), QStringLiteral("Knur"), QStringLiteral("Warchlak"),
                QStringLiteral("Prosię")};
    return {};
}

msg::Box PytanieGatunek(const QString& gatunek) { return wspolne::PytanieInnyGatunek(QStringLiteral("ASF"), gatunek); }

QString ZnakWProbceAsf14(const ProbkaAsf14& p) { return wspolne::ZnakWProbceSwini(p); }

const QList<KontrolaProbkiAsf>& KontroleProbkiAsf14() {
    // The position here sets when a check runs, but the number reported comes from the function
    // itself. Moving an entry or adding one in the middle means changing the numbers inside the
    // functions too, or refusals would carry the wrong one.
    static const QList<KontrolaProbkiAsf> k{k01Znak,     k02NrStado,     k03NrProbki,  k04Wiek,         k05Gatunek,
                                            k06InnyGatunek, k07Plec,     k08WiekPusty, k09Jednostka,    k10Tygodnie,
                                            k11Lata,     k12KodDlugi,    k13KodWMiesiacu, k14NrStado,    k15NrProbki};
    return k;
}

std::optional<Odmowa> SprawdzProbkeAsf14(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj& pytaj) {
    // The question of check 6 comes before checks 7 to 15, so when one of those refuses, the user
    // is asked again on the next run.
    for (const KontrolaProbkiAsf& kontrola : KontroleProbkiAsf14())
        if (auto o = kontrola(p, k, pytaj)) return o;
    return std::nullopt;
}

QVariantMap KolumnyProbkiAsf14(const ProbkaAsf14& p, const KontekstProbki& k) {
    QVariantMap w = wspolne::KolumnyProbkiSwini(p, k);
    // The two flags are stored as "T" or "N", while the results and the interview go in as typed,
    // without trimming. Keys the kit has already set would be replaced by these.
    w.insert({{QStringLiteral("BadajPCR"), tn(p.badajPCR)},
              {QStringLiteral("BadajElisa"), tn(p.badajElisa)},
              {QStringLiteral("Elisa"), p.elisa},
              {QStringLiteral("PCR"), p.pcr},
              {QStringLiteral("Wywiad"), p.wywiad}});
    return w;
}

WynikProbki ZapiszProbkeAsf14(const ProbkaAsf14& p, const KontekstProbki& k, std::optional<qint64> edytowany) {
    return wspolne::ZapiszProbkeSwini(p, k, KolumnyProbkiAsf14(p, k), edytowany);
}

}  // namespace tavrel::asf
