// Rules of the classical swine fever samples (Badanie rows of the month's CSF database, each
// under one herd seat), apart from the sample window: the frame's lists, the sex list of a
// species, the fifteen field checks with the two questions (a species other than the pig or
// wild boar, a species other than the batch's animals) and the three look-ups in their
// order, the columns written and the write with the look-ups repeated under the write lock.
#pragma once
#include "platform/database.h"
#include "programmes/common/odmowa.h"
#include "programmes/common/probki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::csf {

using wspolne::KontekstProbki;
using wspolne::Odmowa;
using wspolne::WynikProbki;

// The lists of the sample frame, in list order.
QStringList WynikiCsf();         // ComboElisa, ComboWynik
QStringList StwierdzonoCsf();    // ComboStwierdzono
QStringList ZgospodarstwaCsf();  // ComboZgospodarstwa
QStringList ZachowanieCsf();     // ComboZachowanie
QStringList ZnalezioneCsf();     // ComboZnalezione

// One sample as the frame holds it (texts as typed).
struct ProbkaCsf : wspolne::ProbkaSwini {
    QString elisa, wynik;
    QString stwierdzono, zgospodarstwa, zachowanie, statusZdrowotny, znalezione, opisOkolicznosci;
};

// Where the sample is saved, and the animals its batch declares (Partia.CSF).
struct KontekstProbkiCsf : KontekstProbki {
    QString zwierzeta;
};

// The questions: A, a species neither pig nor wild boar; B, a species other than the
// batch's animals. "Nie" is preselected.
msg::Box PytanieInnyGatunek(const QString& gatunek);
msg::Box PytanieGatunekPartii(const QString& gatunek);
using Pytaj = std::function<bool(const msg::Box&)>;

using KontrolaProbkiCsf = std::function<std::optional<Odmowa>(const ProbkaCsf&, const KontekstProbkiCsf&, const Pytaj&)>;
// The eighteen checks in their order (index 0 is check 1): the fifteen of the frame, then
// the bar code in the month, the number in the herd seat and the number in the batch.
// A question answered otherwise than Yes refuses with no box of its own.
const QList<KontrolaProbkiCsf>& KontroleProbkiCsf();
std::optional<Odmowa> SprawdzProbkeCsf(const ProbkaCsf& p, const KontekstProbkiCsf& k, const Pytaj& pytaj);

// The columns the save writes: PartiaG, body mass and production type (empty) only for a
// new sample, so an edit keeps what the order-file import put there.
QVariantMap KolumnyProbkiCsf(const ProbkaCsf& p, const KontekstProbki& k);
// Writes the sample (`edytowany` the edited row) with checks 16 to 18 again inside the write.
WynikProbki ZapiszProbkeCsf(const ProbkaCsf& p, const KontekstProbki& k, std::optional<qint64> edytowany);

}  // namespace tavrel::csf
