// The file side of the bluetongue batch window: the order file out (count check, file,
// packing and mail), the batch header import, the order-file import with its ear-tag
// pre-scan, the collector file's header and contents and the laboratory's result file.
#pragma once

namespace tavrel::bluetongue {

// Makes every bluetongue batch window built from now on connect its file buttons (the main
// window calls it once at start; tests call it before they build the window).
void PodlaczWymianePlikowBtv();

}  // namespace tavrel::bluetongue
