// The file side of the vaccination window: the record file of the current record, the day
// and month files (each offered for mailing) and their import, registered for
// FormPartiaSzczep (programmes/common/rejestr_stron.h).
#pragma once

namespace tavrel::szczepienia {

// Registers the file side for every vaccination window made from now on (the program's
// start).
void PodlaczWymianePlikowSzczep();

}  // namespace tavrel::szczepienia
