// Rules of the samples of the first ASF register (Badanie rows of the month's ASF file, each
// under one herd seat), apart from the sample window: the pig sample kit's sixteen checks in
// this register's order (the age typed in one check, no second number check of the age),
// the columns written (the PCR result, the sample's identification number and the
// production type among them) and the write with the look-ups repeated under the write lock.
#pragma once
#include "programmes/common/pigs/probki_opisowe.h"

namespace tavrel::asf {

using wspolne::KontekstProbki;
using wspolne::Pytaj;
using wspolne::WynikProbki;
using ProbkaAsf = wspolne::ProbkaOpisowa;
using KontekstProbkiAsf = wspolne::KontekstProbkiOpisowej;

// The production types of ComboUzytkowosc, in list order.
QStringList UzytkowosciAsf();

// The sixteen checks in their order (index 0 is check 1): "|", the two numbers, the age
// typed, the species, questions A and B, the sex, the age given, its unit, weeks, years, an
// edit's 20-character code, the bar code in the month, the number in the herd seat and the
// number in the batch.
const QList<wspolne::KontrolaProbkiOpisowej>& KontroleProbkiAsf();
std::optional<Odmowa> SprawdzProbkeAsf(const ProbkaAsf& p, const KontekstProbkiAsf& k, const Pytaj& pytaj);

// The columns the save writes; the body mass (empty) only for a new sample, so an edit keeps
// what the order-file import put there.
QVariantMap KolumnyProbkiAsf(const ProbkaAsf& p, const KontekstProbki& k);
// Writes the sample (`edytowany` the edited row) with checks 14 to 16 again inside the write.
WynikProbki ZapiszProbkeAsf(const ProbkaAsf& p, const KontekstProbki& k, std::optional<qint64> edytowany);

}  // namespace tavrel::asf
