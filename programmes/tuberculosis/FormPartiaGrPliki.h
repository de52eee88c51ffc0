// The file side of the tuberculosis batch window: the batch file and the month file with
// their mail, the batch header and batch file read back into a new batch (by hand or
// chained to the batch save), and the month file read into the working month, registered for
// FormPartiaGr (programmes/common/rejestr_stron.h); the file formats it calls live in
// plik_gr.h and the shared machinery in core/exchange and programmes/common.
#pragma once
#include <QString>

namespace tavrel::gruzlica {

// Registers the file side for every tuberculosis batch window made from now on (the
// program's start).
void PodlaczWymianePlikowGr();

}  // namespace tavrel::gruzlica
