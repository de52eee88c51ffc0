// The file side of every programme's batch window (its exchange files' buttons), registered
// for the window's class as the program starts: the one list of them. Each batch window
// takes the side registered for its class as it is made (programmes/common/rejestr_stron.h);
// the test programs register the same sides at their start.
#pragma once

namespace tavrel::glowne {

void ZarejestrujStronyPlikowe();

}  // namespace tavrel::glowne
