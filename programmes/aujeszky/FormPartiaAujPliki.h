// The file side of the Aujeszky batch window: the order file with its count check and mail,
// the readers of batch headers, order files and the laboratory's result files, the
// laboratory-system XML export and the protocol print, registered for FormPartiaAuj
// (programmes/common/rejestr_stron.h).
#pragma once

namespace tavrel::aujeszky {

// Registers the file side for every Aujeszky batch window made from now on (the program's
// start).
void PodlaczWymianePlikowAuj();

}  // namespace tavrel::aujeszky
