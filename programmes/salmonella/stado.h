// The flocks of a Salmonella register farm: the save's checks in their order and words,
// the write (a new flock's `IdStado` and its duplicate check by farm, henhouse, flock
// number and year taken in the write's own transaction), the deletion, and the farm's
// totals recomputed in the same transaction as every flock write and deletion.
//
// A flock frame is given to these rules as its texts keyed by the `Stado` column names;
// a check box's text is "tak" when ticked and empty otherwise.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/salmonella/kategorie.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

namespace tavrel::salmonella {

using PolaStada = QMap<QString, QString>;

// The three official sample types that set and hold a flock's official-test flag.
const QStringList& TypyUrzedowe();

// The name of the control that shows a flock column.
QString KontrolkaStada(const Kategoria& k, const QString& kolumna);

// The flock column of the official-test flag, and whether a stored value of a flag is its tick.
QString KolumnaUrzedowych();
bool FlagaZaznaczona(const QString& wartosc);

// The checks up to the official-test flag, in their order. `urzedoweZapisane`: the edited
// flock holds the flag as this workstation knows it now (as the frame opened, or as a refusal
// showed it stored since: a flag a test set meanwhile is not cleared by a save over it).
// `urzedowychBadan` is asked only when the box has been cleared: the number of the flock's
// stored tests of an official type. A date box holding a text that is no date is refused
// naming the field.
std::optional<Odmowa> SprawdzStado(const Kategoria& k, const PolaStada& p, const QDate& dataRobocza,
                                            bool urzedoweZapisane, const std::function<qint64()>& urzedowychBadan);
// The count the official-test flag's clearing checks: the tests of the farm with the
// stored henhouse, flock number and year whose sample type is an official one.
qint64 UrzedoweBadaniaStada(const sql::Database& b, qint64 idFerma, const QVariant& kurnik, const QVariant& kolejne,
                            const QVariant& rok);

// The refusal of a new flock whose farm, henhouse, flock number and year another holds.
Odmowa OdmowaDuplikatuStada(const PolaStada& p);

// The write: a new flock (`idStado` empty) of the farm takes the table's highest
// `IdStado` + 1 and is refused (nullopt) when the farm holds a flock of that henhouse,
// flock number and year; an edited flock writes its row. The farm's totals are then
// recomputed. One transaction. Returns the flock's `IdStado`.
std::optional<qint64> ZapiszStado(const sql::Database& b, const Kategoria& k, qint64 idFerma, const QString& wniFermy,
                                  const PolaStada& p, std::optional<qint64> idStado);
// Deletes the flock and recomputes its farm's totals, in one transaction; the flock's
// tests stay.
void UsunStado(const sql::Database& b, const Kategoria& k, qint64 idStado);

}  // namespace tavrel::salmonella
