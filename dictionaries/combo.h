// Filling a batch window's list box from a filtered table, as the veterinarians lookup
// fills the clinic and veterinarian lists of the window that opened it. The filter's
// values are parameters; table and column names come from the code.
#pragma once
#include "core/tabele.h"

class QComboBox;

namespace tavrel::slowniki {

// When the filtered table has rows: empties the list box, adds `pierwszaPozycja` when it
// is not empty, then for each row (ordered by `pole1`) the text of `pole1`, followed by
// `separator` and the text of `pole2` when `pole2` is given (a missing value counts as
// empty). With no matching row the list box is left as it was. A database error shows
// "Nie mogę wypełnić Combo: " and the list box's text.
void WypelnijComboPola(QComboBox* combo, const sql::Database& baza, const QString& tabela, const Filtr& filtr,
                       const QString& pole1, const QString& pole2, const QString& separator,
                       const QString& pierwszaPozycja);

// Empties the list box (list and text), then adds for each row of the filtered table,
// ordered by the columns given, their texts joined by `separator` (up to three columns;
// empty names are left out), skipping an item equal to the one added just before. A
// database error shows "Nie mogę wypełnić Combo: " and the list box's text.
void WypelnijComboUnikalne(QComboBox* combo, const sql::Database& baza, const QString& tabela, const Filtr& filtr,
                           const QString& pole1, const QString& pole2, const QString& pole3,
                           const QString& separator);

}  // namespace tavrel::slowniki
