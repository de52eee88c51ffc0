// The reminder of a batch saved without a vet. A new installation has no practices and no
// vets yet, and a batch saves without them (its protocol then prints an empty "Lekarz
// weterynarii pobierający próby" line). The first such save of a day says, once, where the
// vets are entered; the day it was said is kept in the constants database, so the other
// saves of that day, and another start of the program, stay quiet.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QString>

namespace tavrel::wspolne {

// After a batch has been saved with the vet `lekarz`: nothing when a vet is there or the
// reminder has been given on `dzis`; otherwise the "INFORMACJA" box, and `dzis` remembered
// in PARAMETRY of `stale`. A reminder that cannot be recorded (a database error) is not
// given: the batch has been saved by then and nothing else depends on it.
void PrzypomnijOLekarzach(const sql::Database& stale, const QString& lekarz, const QDate& dzis = QDate::currentDate());

// The reminder's text.
extern const QString TekstBezLekarza;

}  // namespace tavrel::wspolne
