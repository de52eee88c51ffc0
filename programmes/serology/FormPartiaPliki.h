// The file side of the serology batch window: the order file with its checks and mail,
// the readers of order files, batch headers, result and collector files, the
// laboratory-system XML export and the result documents of a batch. It attaches itself to
// FormPartia through the window's hook; the rules and file formats it calls live beside it
// (plik_partii.h, wymiana_serologii.h) and in programmes/common and core/exchange.
#pragma once

namespace tavrel::serologia {

// Attaches the file side to every batch window loaded from now on.
void PodlaczWymianePlikow();

}  // namespace tavrel::serologia
