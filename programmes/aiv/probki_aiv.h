// Rules of the avian influenza samples (Badanie rows of the month's AIV database, each
// under one farm, PartiaG), apart from the sample window: the value lists, the thirteen
// checks of the save as one ordered list (after the "|" check), the columns written and
// the write with the three uniqueness checks run again under the write lock. The sample
// is the farm programmes' (wspolne::ProbkaSwini) with the PCR test, the sample's
// identification number and the interview; no sample limit applies to a farm.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::aiv {

using wspolne::KontekstProbki;
using wspolne::WynikProbki;

// The list values of the sample frame.
QStringList GatunkiAiv();
QStringList PlciAiv();
QStringList JednostkiWiekuAiv();
QStringList WynikiPCRAiv();

// One sample as the frame holds it (texts as typed).
struct ProbkaAiv : wspolne::ProbkaSwini {
    QString nrIdent, wywiad, pcr;
    bool badajPCR = false;
};

// The caption of the last text holding "|" (species, ear tag, sex, age, remarks); empty
// when none does. The save refuses it first (refusal 0).
QString ZnakWProbceAiv(const ProbkaAiv& p);

using KontrolaProbkiAiv = std::function<std::optional<Odmowa>(const ProbkaAiv&, const KontekstProbki&)>;
// The checks in their order: the "|" check (0), then 1 to 13; Odmowa::numer is the
// check's number.
const QList<KontrolaProbkiAiv>& KontroleProbkiAiv();
// Runs them in order: the first refusal, or nullopt. Database errors go to the caller.
std::optional<Odmowa> SprawdzProbkeAiv(const ProbkaAiv& p, const KontekstProbki& k);

// The columns the save writes (PartiaG only for a new sample; PCR flag "T" or "N").
QVariantMap KolumnyProbkiAiv(const ProbkaAiv& p, const KontekstProbki& k);

// Writes the sample (checks 11 to 13 again inside the write); `edytowany` the edited row.
WynikProbki ZapiszProbkeAiv(const ProbkaAiv& p, const KontekstProbki& k, std::optional<qint64> edytowany);

}  // namespace tavrel::aiv
