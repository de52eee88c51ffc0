// The completion of the farms' owner data from their tests: each farm that has tests takes
// from its first test (the lowest `IdBadanie`) the surname and first name it lacks, and the
// locality, street, postal code and post office the test holds. A value the test leaves
// empty (a postal code of the empty mask "__-___" included) never blanks the farm's own.
// Every farm in one transaction.
#pragma once
#include "platform/sql/database.h"

namespace tavrel::salmonella {

// Returns the number of farms changed.
int UzupelnijAdresyFerm(const sql::Database& b);

}  // namespace tavrel::salmonella
