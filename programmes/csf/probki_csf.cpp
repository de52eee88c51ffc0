/*
 * Gives the shared pig sample kit this programme's code, check list and extra columns.
 * SprawdzProbkeCsf runs the list from KontroleProbkiCsf, and ZapiszProbkeCsf writes the map that
 * KolumnyProbkiCsf builds.
 */
#include "programmes/csf/probki_csf.h"

namespace tavrel::csf {

namespace {
const QString Program = QStringLiteral("CSF");
}  // namespace

msg::Box PytanieInnyGatunek(const QString& gatunek) { return wspolne::PytanieInnyGatunek(Program, gatunek); }
msg::Box PytanieGatunekPartii(const QString& gatunek) { return wspolne::PytanieGatunekPartii(Program, gatunek); }

const QList<KontrolaProbkiCsf>& KontroleProbkiCsf() {
    static const QList<KontrolaProbkiCsf> k = wspolne::KontroleProbkiOpisowej(Program, true);
    return k;
}

std::optional<Odmowa> SprawdzProbkeCsf(const ProbkaCsf& p, const KontekstProbkiCsf& k, const Pytaj& pytaj) {
    return wspolne::SprawdzProbkeOpisowa(KontroleProbkiCsf(), p, k, pytaj);
}

QVariantMap KolumnyProbkiCsf(const ProbkaCsf& p, const KontekstProbki& k) {
    QVariantMap w = wspolne::KolumnyProbkiOpisowej(p, k);
    // An edit gets no entry at all for these two columns; an empty value in the map would
    // overwrite what the row holds.
    if (k.nowa) w.insert({{QStringLiteral("MasaCialaKg"), QString()}, {QStringLiteral("Uzytkowosc"), QString()}});
    return w;
}

WynikProbki ZapiszProbkeCsf(const ProbkaCsf& p, const KontekstProbki& k, std::optional<qint64> edytowany) {
    // 16 is the first check repeated inside the write, counted from 1, so it is index 15 of
    // KontroleProbkiCsf(). Moving the look-ups in that list means changing this number too.
    return wspolne::ZapiszProbkeSwini(p, k, KolumnyProbkiCsf(p, k), edytowany, 16);
}

}  // namespace tavrel::csf
