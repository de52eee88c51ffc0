// Rules of the herd seats of a pig batch of the classical and African swine fever windows
// (rows of PartiaG in the month's database: a pig herd seat or, for wild boar, a hunting
// district with its hunter),
// apart from the batch window: the refusals of the save in their fixed order and the write,
// which repeats the same-batch test and adds a new herd number to the constants' register
// in one step.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/siedziby.h"

#include <QString>
#include <optional>

namespace tavrel::wspolne {

// What the herd-seat frame holds when "&Zapisz" is pressed (texts as typed).
struct DaneSiedzibySwin {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, miejscowosc1, nrPosesja1, uwagi;
};

// The refusals 1 to 6 of the save in their order: the herd number (empty; in voivodeship
// "02" without "-" as the fourth character from the end), the owner, the locality (a plain
// box), "|" and then a line break in the frame (the remarks may hold line breaks). Empty
// means of length zero: blanks pass and are stored trimmed.
std::optional<Odmowa> SprawdzSiedzibeSwin(const DaneSiedzibySwin& d, const QString& kodAktywny);

// Refusal 7: a herd seat of batch `partia` already has the herd number as typed.
std::optional<Odmowa> SiedzibaSwinWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod);

// Writes the herd seat: new into batch `partia` under `proponowany` (the highest + 1 when that
// id was taken meanwhile) or the row `edytowany`; with `sprawdzDuplikat` refusal 7 runs
// again inside the write. The register row of a herd number the register lacks is written
// in the same step, so an error keeps both out.
WynikSiedziby ZapiszSiedzibeSwin(const sql::Database& program, const sql::Database& stale, const DaneSiedzibySwin& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany,
                                bool sprawdzDuplikat);

}  // namespace tavrel::wspolne
