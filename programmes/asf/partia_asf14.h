// Rules of the ASF farm batches (rows of Partia in the month's ASF farm database), apart from
// the batch window: the frame's value lists, the refusals of a batch's save in their fixed
// order, the save (a new number taken meanwhile moves the batch on to the next free one),
// the separator check.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/farms/partia_fermowa.h"
#include "programmes/common/partie.h"
#include "programmes/common/szukanie_partii.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::asf {


// The search of the farm batches: the month files "ASF", a sample by its bar code.
inline const wspolne::RodzajSzukania SzukanieAsf14{QStringLiteral("ASF"), QStringLiteral("KodKreskowy"),
                                                  QStringLiteral("Kod kreskowy: ")};

// The value lists of the batch frame, in list order.
QStringList ObszaryZagrozenia();
QStringList StrefyProgramu();
QStringList PobranoOd();
QStringList WarunkiPrzechowywania();
QStringList RodzajeBadania();
QStringList Laboratoria();

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiAsf14 : wspolne::DanePartiiFermowej {};

// The caption of the last batch text (in the check's fixed order) holding "|"; empty when
// none does.
QString NiedozwolonyZnakPartiiAsf14(const DanePartiiAsf14& d);

// The refusals of the save, tried in their order (1 to 13), then a number outside the
// 16-bit column (14, with check 7's words) and a dispatch or results date that is no date
// (15): the first that applies, or nullopt. `kodAktywny` is the main window's LabelKodPiw.
std::optional<Odmowa> SprawdzPartieAsf14(const DanePartiiAsf14& d, const QString& kodAktywny,
                                         const sql::Database& stale);

// Writes the batch (wspolne::ZapiszPartieFermowa with the frame's columns).
using WynikPartiiAsf14 = wspolne::WynikPartiiFermowej;
WynikPartiiAsf14 ZapiszPartieAsf14(const sql::Database& program, const DanePartiiAsf14& d,
                                   std::optional<qint64> edytowany);

}  // namespace tavrel::asf
