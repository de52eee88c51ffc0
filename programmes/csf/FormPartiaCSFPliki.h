// The file side of the classical swine fever batch window: the order file out (count check,
// file, mail), the batch header import, the order-file import and the result import.
#pragma once

namespace tavrel::wspolne {
class OknoPartiiSwin;
}

namespace tavrel::csf {

// Connects the file buttons of the window (called once by its constructor).
void PodlaczPlikiCsf(wspolne::OknoPartiiSwin& okno);

}  // namespace tavrel::csf
