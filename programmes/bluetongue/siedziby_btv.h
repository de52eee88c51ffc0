// Rules of the herd seats of a bluetongue batch (rows of PartiaG in the month's bluetongue
// database: a cattle herd seat with its five counts), apart from the batch window: the
// refusals of the save in their fixed order, the duplicate tests (the batch refuses, the
// month warns), the write with the register row, and the one-building fill.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/siedziby.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace tavrel::bluetongue {

using wspolne::WynikSiedziby;

// What the herd-seat frame holds when "&Zapisz" is pressed (texts as typed).
struct DaneSiedzibyBtv {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, miejscowosc1, nrPosesja1, uwagi;
    QString ogolem;       // TextOgolem: the herd's total stock
    QString budynkow;     // TextBudynkow: buildings housing the tested animals
    QString budynekNr;    // TextBudynekNr: the building sampled
    QString wBudynku;     // TextWBudynku: animals in that building (may be empty)
    QString obserwowane;  // TextObserwowane: animals under passive clinical observation
};

// The steps 1 to 11 of the save in their order: "|" in the herd number, owner, locality,
// street or remarks (naming the last), the herd number (empty; in voivodeship "02" without
// "-" as the fourth character from the end), the owner, the locality, the total stock, the
// number of buildings (empty; not a number of the 16-bit column), the building number, the
// observed count against the total, the animals in the building (a number, not above the
// total) and the observed count a number. The first that applies, or nullopt.
std::optional<Odmowa> SprawdzSiedzibeBtv(const DaneSiedzibyBtv& d, const QString& kodAktywny);

// Step 12: a herd seat of batch `partia` already has the herd number as typed.
std::optional<Odmowa> SiedzibaBtvWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod);

// The columns the save writes: the texts trimmed, the counts as whole numbers (the animals
// in the building Null when empty).
QVariantMap KolumnySiedzibyBtv(const DaneSiedzibyBtv& d);

// Writes the herd seat: new into batch `partia` under `proponowany` (the highest + 1 when
// that id was taken meanwhile) or the row `edytowany`; with `sprawdzDuplikat` step 12 runs
// again inside the write. A herd number the register Gospodarstwo lacks is added there with
// the owner and both addresses in the same step, so an error keeps both out.
WynikSiedziby ZapiszSiedzibeBtv(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyBtv& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany,
                                bool sprawdzDuplikat);

}  // namespace tavrel::bluetongue
