// The farms of a Salmonella register: the save's checks in their order and words, the
// write (a new farm's number and the WNI's uniqueness checked in the write's own
// transaction, so two workstations never store one number or one WNI twice), the
// deletion of a farm with its flocks, tests and henhouses in one transaction after every
// question has been answered, the flock counter and the nine farm totals.
//
// A farm frame is given to these rules as its texts keyed by the `Ferma` column names.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/salmonella/kategorie.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::salmonella {

// The lines of a message box text, each after the last on a line of its own.
QString WierszeKomunikatu(const QStringList& l);

using PolaFermy = QMap<QString, QString>;

// The nine flock figures of a farm in the order of its figure table: the farm column, the
// flock column it is counted from, and whether it counts "tak" flags (else sums counts).
struct Wskaznik {
    QString kolumnaFermy;
    QString kolumnaStada;
    bool flaga;
};
QList<Wskaznik> Wskazniki(const Kategoria& k);

// The name of the control that shows a farm column.
QString KontrolkaFermy(const QString& kolumna);

// `SprPoleLiczbowe`: a box holding a text that is not a number is refused with the plain
// box "Nieprawidłowa wartość liczbowa!" / "Popraw!", the focus to `pole`.
std::optional<Odmowa> SprPoleLiczbowe(const QString& tekst, const QString& pole);

// The checks of the farm save up to the WNI's uniqueness, in their order.
std::optional<Odmowa> SprawdzFerme(const Kategoria& k, const PolaFermy& p);
// The refusal of a new farm's WNI another farm holds.
Odmowa OdmowaWni(const QString& wni);

// The write: a new farm (`id` empty) takes the highest `IdFerma` + 1 and is refused
// (nullopt) when another farm holds its WNI; an edited farm writes the row of `id`. Both
// in one transaction. Returns the farm's `IdFerma`.
std::optional<qint64> ZapiszFerme(const sql::Database& b, const Kategoria& k, const PolaFermy& p,
                                  std::optional<qint64> id);

// Writes the values into the row whose `klucz` column holds `wartosc` (table and column
// names from the program's own declarations, never from input).
void ZmienWiersz(const sql::Database& b, const QString& tabela, const QString& klucz, qint64 wartosc,
                 const QVariantMap& w);

// The questions of the farm deletion, every one asked before anything is deleted; true
// when each was answered Yes.
bool PytaniaUsunieciaFermy(const sql::Database& b, qint64 idFerma);
// Deletes the farm with its flocks, tests and henhouses in one transaction.
void UsunFerme(const sql::Database& b, qint64 idFerma);

// `LiczStada`: over the farm's flocks, the number holding exactly "tak" in `kolumna`
// (`flaga`) or the sum of the column with Null as 0; 0 for a farm without flocks.
qint64 LiczStada(const sql::Database& b, qint64 idFerma, const QString& kolumna, bool flaga);

// `PrzeliczFerme`: the nine totals of the farm stored in its row, a total not above 0 and
// every total of a farm without flocks as Null. Returns the totals by farm column, as the
// frame's boxes show them ("0" for a Null).
QMap<QString, qint64> PrzeliczFerme(const sql::Database& b, const Kategoria& k, qint64 idFerma);

// The indexes of a year file the linked lists look up by: a farm's flocks and henhouses,
// and a flock's tests by farm, henhouse, flock number and year.
void IndeksySalmonelli(const sql::Database& b);

}  // namespace tavrel::salmonella
