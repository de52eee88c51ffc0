/*
 * Ties this register's samples to the shared kit for descriptive samples: the check runs on one
 * list built once for the "ASF" name, and the save turns the sample into a column map that the
 * kit's pig-sample write stores.
 */
#include "programmes/asf/probki_asf.h"

namespace tavrel::asf {

QStringList UzytkowosciAsf() { return {QStringLiteral("rozrodowa"), QStringLiteral("tuczna")}; }

const QList<wspolne::KontrolaProbkiOpisowej>& KontroleProbkiAsf() {
    static const QList<wspolne::KontrolaProbkiOpisowej> k = wspolne::KontroleProbkiOpisowej(QStringLiteral("ASF"), false);
    return k;
}

std::optional<Odmowa> SprawdzProbkeAsf(const ProbkaAsf& p, const KontekstProbkiAsf& k, const Pytaj& pytaj) {
    return wspolne::SprawdzProbkeOpisowa(KontroleProbkiAsf(), p, k, pytaj);
}

QVariantMap KolumnyProbkiAsf(const ProbkaAsf& p, const KontekstProbki& k) {
    QVariantMap w = wspolne::KolumnyProbkiOpisowej(p, k);
    // Inserting a map replaces values under equal keys, so these three win over whatever the kit
    // has set.
    w.insert({{QStringLiteral("PCR"), p.pcr},
              {QStringLiteral("NrIdentProbki"), p.nrIdentProbki},
              {QStringLiteral("Uzytkowosc"), p.uzytkowosc}});
    if (k.nowa) w.insert(QStringLiteral("MasaCialaKg"), QString());
    return w;
}

WynikProbki ZapiszProbkeAsf(const ProbkaAsf& p, const KontekstProbki& k, std::optional<qint64> edytowany) {
    // 14 is the number of the first check repeated inside the write, so it must follow the order
    // of KontroleProbkiAsf.
    return wspolne::ZapiszProbkeSwini(p, k, KolumnyProbkiAsf(p, k), edytowany, 14);
}

}  // namespace tavrel::asf
