// The file side of the ASF farm batch window: the order file with its count check and mail,
// the readers of batch headers, order files and the laboratory's result files, and the
// laboratory-system XML export, registered for FormPartiaASF14
// (programmes/common/rejestr_stron.h).
#pragma once

namespace tavrel::asf {

// Registers the file side for every ASF farm batch window made from now on (the program's
// start).
void PodlaczWymianePlikowAsf14();

}  // namespace tavrel::asf
