/*
 * Runs the shared pig batch check and save with one and the same description, so that both work on
 * the same column and wording.
 */
#include "programmes/csf/partia_csf.h"

namespace tavrel::csf {

const wspolne::OpisPartiiSwin& OpisPartiiCsf() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const wspolne::OpisPartiiSwin o{QStringLiteral("CSF"), QStringLiteral("klasycznego"), true, false};
    return o;
}

std::optional<Odmowa> SprawdzPartieCsf(const DanePartiiCsf& d, bool nowy, const QString& kodAktywny,
                                       const sql::Database& program, const sql::Database& stale) {
    return wspolne::SprawdzPartieSwin(OpisPartiiCsf(), d, nowy, kodAktywny, program, stale);
}

WynikPartiiCsf ZapiszPartieCsf(const sql::Database& program, const DanePartiiCsf& d, std::optional<qint64> edytowany) {
    return wspolne::ZapiszPartieSwin(OpisPartiiCsf(), program, d, edytowany);
}

}  // namespace tavrel::csf
