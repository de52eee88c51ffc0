// Rules of the avian influenza farm batches (rows of Partia in the month's AIV database),
// apart from the batch window: the frame's value lists, the material lists and what a
// material offers the box to its right, the refusals of a batch's save in their fixed
// order and the save itself. The frame and its checks are the farm batches' own
// (programmes/common/farms/partia_fermowa.h); avian influenza differs in its lists, in having
// no zone check and no ELISA count, and in the district office's sample numbers.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/farms/partia_fermowa.h"
#include "programmes/common/szukanie_partii.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::aiv {


// The search of the farm batches: the month files "AIV", a sample by its bar code.
inline const wspolne::RodzajSzukania SzukanieAiv{QStringLiteral("AIV"), QStringLiteral("KodKreskowy"),
                                                 QStringLiteral("Kod kreskowy: ")};

// The value lists of the batch frame, in list order.
QStringList ObszaryZagrozeniaAiv();
QStringList StrefyProgramuAiv();
QStringList PobranoOdAiv();
QStringList WarunkiPrzechowywaniaAiv();
QStringList RodzajeBadaniaAiv();
QStringList LaboratoriaAiv();
QStringList OznaczeniaAiv();

// The base list of materials every material box starts with.
QStringList MaterialyAiv();
// The list the box to the right of a material box gets when that box's text becomes
// `material`: the organs after "narządy", the bone marrow after "kość", else the base
// list. Compared exactly. The target's text is emptied in every case.
QStringList MaterialyObok(const QString& material);

// What the batch frame holds: the farm batch frame and the district office's numbers.
struct DanePartiiAiv : wspolne::DanePartiiFermowej {
    QString nrProbkiPIW;  // TextNrProbkiPIW
};

// The refusals of the save, tried in their order (1 to 11), then a number the 16-bit
// column cannot hold (14, with check 7's words) and a dispatch or results date that is no
// date (15): the first that applies, or nullopt. `kodAktywny` is the main window's
// LabelKodPiw.
std::optional<Odmowa> SprawdzPartieAiv(const DanePartiiAiv& d, const QString& kodAktywny, const sql::Database& stale);

// The columns the save writes (no ELISA count; the district office's sample numbers).
QVariantMap KolumnyPartiiAiv(const DanePartiiAiv& d);

// Writes the batch: a new row under the number settled at writing, or the edited row.
wspolne::WynikPartiiFermowej ZapiszPartieAiv(const sql::Database& program, const DanePartiiAiv& d,
                                             std::optional<qint64> edytowany);

}  // namespace tavrel::aiv
