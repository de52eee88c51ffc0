// Rules of the herd seats of an Aujeszky batch (rows of PartiaG in the month's Aujeszky
// database: one sampled building of one pig herd seat), apart from the batch window: the
// refusals of the save in their fixed order, the duplicate building, the write with the
// register row, the sample limit of a herd seat, the sows-and-boars sum and the caption
// of the herd-seat list.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/siedziby.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::aujeszky {

using wspolne::WynikSiedziby;

// The value lists of the herd-seat frame's combos, in list order.
inline QStringList RodzajeStada() { return wspolne::RodzajeStadaSwin(); }
inline QStringList StatusyStadaAuj() { return wspolne::StatusyStadaSwin(); }
QStringList PowodyZawieszenia();
QStringList Szczepienia();

// What the herd-seat frame holds when "&Zapisz" is pressed (texts as typed).
struct DaneSiedzibyAuj {
    QString nrGospod, wlasciciel, gmina, miejscowosc, nrPosesja, miejscowosc1, nrPosesja1, uwagi;
    bool wolne = false;  // OptionW ("W"); otherwise OptionU ("U")
    QString rodzaj, status, statusPowod, szczepienie;
    QString ogolem, budynkow, budynekNr, wBudynku, lochKnur, tucznikow, loch, knurow, prosiat, warchlakow;
    bool powtorne = false;
    // Which regional controls are shown (the save writes them only then).
    bool pokazPowod = false;       // ComboStatusPowod, voivodeship "14"
    bool pokazSzczepienie = false;  // ComboSzczepienie, voivodeship "16"
};

// The value of a count field as the checks compute with it: a whole number, an empty field
// 0; nullopt when the text does not read as a whole number of the column (`max`).
using wspolne::WartoscLiczby;

// The caption of the last frame text (in the check's order) holding `znak` ("|" or a line
// break); the remarks are searched only for "|". Empty: none.
QString NiedozwolonyZnakSiedzibyAuj(const DaneSiedzibyAuj& d, const QString& znak);

// The refusals 1 to 20 of the save, tried in their order: the first that applies, or
// nullopt. `kodAktywny` the main window's LabelKodPiw, `badanieNr` the current batch's
// round. `liczMax` receives the pig count the sample limit is worked out of, at the point
// of the checks where that happens (voivodeships "14" and "02", no repeat test).
std::optional<Odmowa> SprawdzSiedzibeAuj(const DaneSiedzibyAuj& d, const QString& kodAktywny, const QString& badanieNr,
                                         const std::function<void(qint64)>& liczMax = {});

// Refusal 21: a herd seat of batch `partia` other than `pominId` already has this herd
// number and building number.
inline std::optional<Odmowa> BudynekWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod,
                                            const QString& budynekNr, std::optional<qint64> pominId = std::nullopt) {
    return wspolne::BudynekWPartii(program, partia, nrGospod, budynekNr, pominId, 21);
}

// The columns the save writes (texts trimmed, counts Null when empty or not a number).
QVariantMap KolumnySiedzibyAuj(const DaneSiedzibyAuj& d);

// Writes the herd seat (new, into batch `partia` under `proponowany`, or the edited row
// `edytowany`) with, when `sprawdzBudynek`, refusal 21 repeated under the write lock; the
// register row of a herd number the register lacks is written in the same step, so an
// error keeps both out.
WynikSiedziby ZapiszSiedzibeAuj(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyAuj& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany, bool sprawdzBudynek);

// The sample limit of a herd seat of n pigs other than piglets.
int LimitProbek(qint64 n);

// The sows-and-boars field after its calculator button: the sum of sows and boars (empty
// fields 0), empty when it is not above 0 or a field is no number.
QString SumaLochKnur(const QString& loch, const QString& knurow);

// The caption of the herd-seat list.
using wspolne::NaglowekStad;

}  // namespace tavrel::aujeszky
