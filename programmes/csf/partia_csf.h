// Rules of the classical swine fever batches (rows of Partia in the month's CSF database),
// apart from the batch window: the pig batch kit's refusals and save with this programme's
// animals column ("CSF") and words, and its search kind.
#pragma once
#include "programmes/common/pigs/partia_swin.h"
#include "programmes/common/szukanie_partii.h"

namespace tavrel::csf {

using DanePartiiCsf = wspolne::DanePartiiSwin;
using WynikPartiiCsf = wspolne::WynikPartiiSwin;

// The search of the CSF batches: the month files "CSF", a sample by its bar code.
inline const wspolne::RodzajSzukania SzukanieCSF{QStringLiteral("CSF"), QStringLiteral("KodKreskowy"),
                                                QStringLiteral("Kod kreskowy: ")};

// The batch as the classical programme declares it: column "CSF", the marking searched for "|".
inline const wspolne::OpisPartiiSwin& OpisPartiiCsf() {
    static const wspolne::OpisPartiiSwin o{QStringLiteral("CSF"), QStringLiteral("klasycznego"), true, false};
    return o;
}

// The animals a batch concerns (ComboCSF), in list order: domestic pigs, wild boar.
inline QStringList ZwierzetaCsf() { return wspolne::ZwierzetaSwin(); }

// The refusals of the save in their order (wspolne::SprawdzPartieSwin): the district (1)
// to the animals (14), a number outside the 16-bit column (15), a results date that is no
// date (16), a number the month holds (17).
inline std::optional<Odmowa> SprawdzPartieCsf(const DanePartiiCsf& d, bool nowy, const QString& kodAktywny,
                                              const sql::Database& program, const sql::Database& stale) {
    return wspolne::SprawdzPartieSwin(OpisPartiiCsf(), d, nowy, kodAktywny, program, stale);
}
inline WynikPartiiCsf ZapiszPartieCsf(const sql::Database& program, const DanePartiiCsf& d, std::optional<qint64> edytowany) {
    return wspolne::ZapiszPartieSwin(OpisPartiiCsf(), program, d, edytowany);
}

}  // namespace tavrel::csf
