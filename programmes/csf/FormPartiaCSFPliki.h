// The file side of the classical swine fever batch window: the order file out (count check,
// file, mail), the batch header import, the order-file import and the result import,
// registered for FormPartiaCSF (programmes/common/rejestr_stron.h).
#pragma once

namespace tavrel::csf {

// Registers the file side for every classical swine fever batch window made from now on
// (the program's start).
void PodlaczWymianePlikowCsf();

}  // namespace tavrel::csf
