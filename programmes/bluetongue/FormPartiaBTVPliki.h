// The file side of the bluetongue batch window: the order file out (count check, file,
// packing and mail), the batch header import, the order-file import with its ear-tag
// pre-scan, the collector file's header and contents and the laboratory's result file.
#pragma once

namespace tavrel::bluetongue {

// Registers the file side for every bluetongue batch window made from now on (the
// program's start).
void PodlaczWymianePlikowBtv();

}  // namespace tavrel::bluetongue
