// Rules of the classical swine fever samples (Badanie rows of the month's CSF database, each
// under one herd seat), apart from the sample window: the pig sample kit's lists and checks
// in this programme's order (the fifteen field checks, two of them questions, then the
// three look-ups), the columns written and the write with the look-ups repeated under the
// write lock.
#pragma once
#include "programmes/common/pigs/probki_opisowe.h"

namespace tavrel::csf {

using wspolne::KontekstProbki;
using wspolne::Pytaj;
using wspolne::WynikProbki;
using ProbkaCsf = wspolne::ProbkaOpisowa;
using KontekstProbkiCsf = wspolne::KontekstProbkiOpisowej;
using KontrolaProbkiCsf = wspolne::KontrolaProbkiOpisowej;

// The lists of the sample frame, in list order.
inline QStringList WynikiCsf() { return wspolne::WynikiSwin(); }
// The questions A and B in this programme's words.
msg::Box PytanieInnyGatunek(const QString& gatunek);
msg::Box PytanieGatunekPartii(const QString& gatunek);

// The eighteen checks in their order (index 0 is check 1): the fifteen of the frame, then
// the bar code in the month, the number in the herd seat and the number in the batch.
const QList<KontrolaProbkiCsf>& KontroleProbkiCsf();
std::optional<Odmowa> SprawdzProbkeCsf(const ProbkaCsf& p, const KontekstProbkiCsf& k, const Pytaj& pytaj);

// The columns the save writes: PartiaG, body mass and production type (empty) only for a
// new sample, so an edit keeps what the order-file import put there.
QVariantMap KolumnyProbkiCsf(const ProbkaCsf& p, const KontekstProbki& k);
// Writes the sample (`edytowany` the edited row) with checks 16 to 18 again inside the write.
WynikProbki ZapiszProbkeCsf(const ProbkaCsf& p, const KontekstProbki& k, std::optional<qint64> edytowany);

}  // namespace tavrel::csf
