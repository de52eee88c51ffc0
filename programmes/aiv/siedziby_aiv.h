// Rules of the farms of an avian influenza batch (rows of PartiaG in the month's AIV
// database: one poultry herd seat and the building its samples came from), apart from the
// batch window: the frame's value lists, the refusals of the save in their fixed order,
// the columns written and the write with the farm id and the duplicate building checked
// again and the register row in the same step. The herd seat's address checks, the
// register and the write are the farm kit's (programmes/common/siedziby.h,
// siedziba_fermowa.h); poultry has no categories of animals, adds the GPS position, the
// use and the planned loading, and keeps the stored status on an edit.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/siedziby.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::aiv {

using wspolne::WynikSiedziby;

// The value lists of the farm frame, in list order.
QStringList RodzajeStadaAiv();
QStringList ObecnosciAiv();
QStringList CeleBadaniaAiv();
QStringList UzytkowosciAiv();

// What the farm frame holds when "&Zapisz" is pressed (texts as typed).
struct DaneSiedzibyAiv {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, miejscowosc1, nrPosesja1, gmina, uwagi;
    QString rodzaj, ogolem, budynkow, budynekNr, wBudynku, obecnosc, celBadania, uzytkowosc;
    QString dataZaladunku, godzZaladunku, gpsSzerokosc, gpsDlugosc, doPobrania;
    bool zalacznik = false;
};

// The refusals 1 to 13 of the save, tried in their order, then a loading date that is no
// date (15) and a number to sample the column cannot hold (16): the first that applies,
// or nullopt. `kodAktywny` the main window's LabelKodPiw. (Refusal 14, the duplicate
// building, needs the batch: it runs inside the write.)
std::optional<Odmowa> SprawdzSiedzibeAiv(const DaneSiedzibyAiv& d, const QString& kodAktywny);

// The columns the save writes. A new farm's status is empty; an edit keeps the stored
// status, as it keeps the distance from an outbreak, which the frame does not show.
QVariantMap KolumnySiedzibyAiv(const DaneSiedzibyAiv& d, bool nowa);

// Writes the farm (new, into batch `partia` under `proponowany`, or the edited row
// `edytowany`) with, when `sprawdzBudynek`, refusal 14 repeated under the write lock; the
// register row of a herd number the register lacks is written in the same step.
WynikSiedziby ZapiszSiedzibeAiv(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyAiv& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany, bool sprawdzBudynek);

}  // namespace tavrel::aiv
