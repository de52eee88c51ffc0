// The file side of the first ASF register's batch window: the order file out and in, the
// header import and the results, registered for FormPartiaASF
// (programmes/common/rejestr_stron.h).
#pragma once

namespace tavrel::asf {

// Registers the file side for every first-register ASF batch window made from now on (the
// program's start).
void PodlaczWymianePlikowAsf();

}  // namespace tavrel::asf
