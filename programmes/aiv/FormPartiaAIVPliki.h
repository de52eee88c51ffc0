// The file side of the avian influenza batch window: the order file out (count check, file,
// mail), the batch header import, the order-file import with its bar-code pre-scan and the
// laboratory's PCR result file, registered for FormPartiaAIV (programmes/common/rejestr_stron.h).
#pragma once

namespace tavrel::aiv {

// Registers the file side for every avian influenza batch window made from now on (the
// program's start).
void PodlaczWymianePlikowAiv();

}  // namespace tavrel::aiv
