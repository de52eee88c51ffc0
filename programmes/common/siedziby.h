// What every programme's herd-seat save shares (rows of PartiaG in a month file, under a
// batch): the id a new herd seat is offered, the write with its duplicate test and id
// re-check under one write lock, and the herd-seat register of the constants database.
#pragma once
#include "platform/database.h"
#include "programmes/common/odmowa.h"

#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

// The id a new herd seat is shown with: the month's highest PartiaG + 1, 1 when none.
qint64 ProponowanyNrSiedziby(const sql::Database& program);

struct WynikSiedziby {
    std::optional<Odmowa> odmowa;
    qint64 partiaG = 0;
    qint64 id = -1;
};

// The duplicate test of a programme, given the batch the herd seat belongs to.
using TestDuplikatu = std::function<std::optional<Odmowa>(qint64 partia)>;

// Writes the herd seat's `kolumny`: adding to batch `partia` under `proponowany` (replaced by
// the highest + 1 when that id is taken by now), or the row being edited (identity
// `edytowany`). The duplicate test and `razem` (what must be stored with the row, e.g. the
// register row) run inside the same transaction: a refusal or an error writes nothing.
WynikSiedziby ZapiszSiedzibe(const sql::Database& program, const QVariantMap& kolumny, qint64 partia,
                             qint64 proponowany, std::optional<qint64> edytowany, const TestDuplikatu& duplikat = {},
                             const std::function<void()>& razem = {});

// Adds the row `w` (NRGOSPOD, the trimmed herd number, among its columns) to the register
// Gospodarstwo of the constants database when that number is not there; an existing row
// is never changed, an empty number adds nothing.
void DopiszDoRejestru(const sql::Database& stale, const QVariantMap& w);

}  // namespace tavrel::wspolne
