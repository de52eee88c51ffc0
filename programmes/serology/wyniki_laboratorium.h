// The laboratory's serology result file "[WynikPartia]": its layout for the result-import
// engine (programmes/common/import_wynikow.h) and the messages of its import.
#pragma once
#include "programmes/common/import_wynikow.h"

namespace tavrel::serologia {

// Header: field 2 the district, 8 a date of the batch's month, 14 the results date. Sample
// line: 0 NrStado, 1 NrProbki, 3 ear tag, 4 species, 12..20 the nine test flags, 21..43
// the results.
const wspolne::UkladWynikow& UkladWynikowSerologii();

}  // namespace tavrel::serologia
