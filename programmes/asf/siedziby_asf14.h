// Rules of the farms of an ASF farm batch (rows of PartiaG in the month's ASF farm database:
// one herd seat and the one building its samples came from), apart from the batch window:
// the frame's value lists, the thirty refusals of the save in their fixed order, the
// columns written, the write with the farm number and the duplicate building checked again
// and the register row in the same step.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/siedziby.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::asf {

using wspolne::WynikSiedziby;

// The value lists of the farm frame, in list order.
QStringList ObecnosciPosiadacza();
QStringList CeleBadaniaFermy();
QStringList ObszaryOdOgniskaTN();
QStringList ObszaryOdOgniska();

// The sampling modes: option objectName and the text stored in Probkobranie.
struct TrybProbkobrania {
    const char* opcja;
    const char* tryb;
};
inline constexpr TrybProbkobrania TrybyProbkobrania[] = {
    {"OptionNormalne", "Normalne"}, {"OptionIntensywne", "Intensywne"}, {"OptionBrak", ""}};

// What the farm frame holds when "&Zapisz" is pressed (texts as typed).
struct DaneSiedzibyAsf14 {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, miejscowosc1, nrPosesja1, gmina, uwagi;
    QString rodzaj, status;
    QString budynkow, budynekNr;
    wspolne::LiczbyBudynku liczby;  // Ogolem, WBudynku and the five categories
    QString obecnosc, celBadania, obszarTN, obszar;
    std::optional<QString> probkobranie;  // the chosen mode's text; none chosen: the column keeps its value
    QString doPobrania;
    bool zalacznik = false;
};

// The refusals 1 to 29 of the save, tried in their order, then a number of samples to take
// the column cannot hold (31): the first that applies, or nullopt. `kodAktywny` the main window's LabelKodPiw. (Refusal 30, the duplicate building,
// needs the batch: BudynekWPartii, run again inside the write.)
std::optional<Odmowa> SprawdzSiedzibeAsf14(const DaneSiedzibyAsf14& d, const QString& kodAktywny);

// The columns the save writes (texts trimmed; counts a whole number or Null; the mode only
// when one is chosen; DoPobrania only above 0; the annex "Tak" or Null).
QVariantMap KolumnySiedzibyAsf14(const DaneSiedzibyAsf14& d);

// Writes the farm (new, into batch `partia` under `proponowany`, or the edited row
// `edytowany`) with, when `sprawdzBudynek`, refusal 30 repeated under the write lock; the
// register row of a herd number the register lacks is written in the same step.
WynikSiedziby ZapiszSiedzibeAsf14(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyAsf14& d,
                                  qint64 partia, qint64 proponowany, std::optional<qint64> edytowany,
                                  bool sprawdzBudynek);

}  // namespace tavrel::asf
