// Rules of the trichinella samples (Badanie rows of the month's trichinella database, each
// hanging on its batch by Partia: one sample per carcass), apart from the batch window: the
// fixed lists, the proposals of a new sample, the ten refusals of the save in their fixed
// order, and the write, which runs the two uniqueness checks again inside its transaction.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::wlosnie {


// The material list and the remark hints of the frames, in list order.
QStringList MaterialyWlosien();
QStringList PodpowiedziUwagWlosien();

// One sample as the frame holds it (texts as typed).
struct ProbkaWlosien {
    QString nrProbki, nrTacy, wni, nr, data, tkanka, gatunek, plec, uwagi;
};

// Where a sample is saved and what it is compared with.
struct KontekstProbkiWlosien {
    sql::Database baza;
    qint64 partia = 0;
    bool nowa = true;
    QString staryNrProbki;  // as the edit began
};

// The proposals of a new sample: the next carcass number of the batch (its highest + 1;
// 1 with none, or when the highest is below 1), the number part of the code (the number in
// three digits; empty when it has more) and the date part (the sampling date ddMMyyyy;
// empty without one).
struct PropozycjaProbki {
    qint64 nrProbki = 1;
    QString nr;
    QString data;
};
PropozycjaProbki ProponowanaProbka(const sql::Database& baza, qint64 partia, const QDate& dataPobr);

using KontrolaProbkiWlosien = std::function<std::optional<Odmowa>(const ProbkaWlosien&, const KontekstProbkiWlosien&)>;
// The ten checks in their order (index 0 is check 1); Odmowa::numer is the check's number.
// Carcass numbers compare as numbers ("05" is 5); an edited sample is compared only when
// its number changed, and never by its code. A carcass number that is no 16-bit number is
// a Blad.
const QList<KontrolaProbkiWlosien>& KontroleProbkiWlosien();
std::optional<Odmowa> SprawdzProbkeWlosien(const ProbkaWlosien& p, const KontekstProbkiWlosien& k);

// The columns the save writes, in the order written (Partia only for a new sample).
QVariantMap KolumnyProbkiWlosien(const ProbkaWlosien& p, const KontekstProbkiWlosien& k);

// Writes the sample (checks 9 and 10 again inside the write); `edytowany` the edited row.
struct WynikProbkiWlosien {
    std::optional<Odmowa> odmowa;
    qint64 id = -1;
};
WynikProbkiWlosien ZapiszProbkeWlosien(const ProbkaWlosien& p, const KontekstProbkiWlosien& k,
                                       std::optional<qint64> edytowany);

}  // namespace tavrel::wlosnie
