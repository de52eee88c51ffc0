// The henhouses of a Salmonella register farm: the number a new one is proposed (the
// farm's highest + 1, so it is never one the farm has), the save's checks, the write with
// its `IdKurnik` and the duplicate check in one transaction, and the deletion.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <optional>

namespace tavrel::salmonella {

qint64 ProponowanyKurnik(const sql::Database& b, qint64 idFerma);
// The number and capacity boxes as numbers (the capacity may stay empty).
std::optional<Odmowa> SprawdzKurnik(const QString& kurnik, const QString& obsada);
Odmowa OdmowaKurnika(const QString& kurnik);
// A new henhouse (`idKurnik` empty) is refused (nullopt) when the farm has its number,
// compared as a number; an edited one writes its row. Returns the `IdKurnik`.
std::optional<qint64> ZapiszKurnik(const sql::Database& b, qint64 idFerma, const QString& wni, const QString& kurnik,
                                   const QString& nazwa, const QString& obsada, std::optional<qint64> idKurnik);
void UsunKurnik(const sql::Database& b, qint64 idKurnik);

}  // namespace tavrel::salmonella
