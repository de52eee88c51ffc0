// The file side of the serology batch window: the order file with its checks and mail,
// the readers of order files, batch headers, result and collector files, the
// laboratory-system XML export and the result documents of a batch, registered for FormPartia
// (programmes/common/rejestr_stron.h); the rules and file formats it calls live beside it
// (plik_partii.h, wymiana_serologii.h) and in programmes/common and core/exchange.
#pragma once

namespace tavrel::serologia {

// Registers the file side for every batch window made from now on (the program's start).
void PodlaczWymianePlikow();

}  // namespace tavrel::serologia
