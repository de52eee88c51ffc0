// Rules of the ASF farm samples (Badanie rows of the month's ASF farm database, each under
// one farm, PartiaG), apart from the sample window: the value lists, the sex list of a
// species, the fifteen checks of the save as one ordered list (the sixth a question), the
// columns written and the write with the three uniqueness checks run again under the write
// lock.
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/numeracja.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::asf {

using wspolne::KontekstProbki;
using wspolne::WynikProbki;

// The list values of the sample frame.
QStringList GatunkiAsf();
QStringList JednostkiWiekuAsf();
QStringList WynikiBadania();
// The sex list of a species ("Świnia", "Dzik", written exactly so; any other: none).
QStringList PlciGatunku(const QString& gatunek);

// One sample as the frame holds it (texts as typed).
struct ProbkaAsf14 : wspolne::ProbkaSwini {
    QString wywiad, pcr, elisa;
    bool badajPCR = false, badajElisa = false;
};

// The question of check 6 (a species other than the pig): whether to go on.
using wspolne::Pytaj;
msg::Box PytanieGatunek(const QString& gatunek);

using KontrolaProbkiAsf = std::function<std::optional<Odmowa>(const ProbkaAsf14&, const KontekstProbki&, const Pytaj&)>;
// The fifteen checks in their order (index 0 is check 1); Odmowa::numer is the check's
// number. Check 6 asks `pytaj`; any answer but Yes refuses with no box of its own.
const QList<KontrolaProbkiAsf>& KontroleProbkiAsf14();
// Runs them in order: the first refusal, or nullopt. Database errors go to the caller.
std::optional<Odmowa> SprawdzProbkeAsf14(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj& pytaj);

// The name of the last text (in the check's order) holding "|", empty when none does.
QString ZnakWProbceAsf14(const ProbkaAsf14& p);

// The columns the save writes (PartiaG only for a new sample).
QVariantMap KolumnyProbkiAsf14(const ProbkaAsf14& p, const KontekstProbki& k);

// Writes the sample (checks 13 to 15 again inside the write); `edytowany` the edited row.
WynikProbki ZapiszProbkeAsf14(const ProbkaAsf14& p, const KontekstProbki& k, std::optional<qint64> edytowany);

}  // namespace tavrel::asf
