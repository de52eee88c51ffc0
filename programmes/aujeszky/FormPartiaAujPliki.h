// The file side of the Aujeszky batch window: the order file with its count check and
// mail, the readers of batch headers, order files and the laboratory's result files, the
// laboratory-system XML export and the protocol print. The rules and file formats it
// calls live beside it (plik_partii_auj.h, wyniki_auj.h, ...) and in programmes/common and
// core/exchange; this part only reads the window's controls, calls them and shows what
// they answer.
#pragma once

namespace tavrel::aujeszky {

class FormPartiaAuj;

// Connects the file and print buttons of the window (called once by its constructor).
void PodlaczPlikiAuj(FormPartiaAuj& okno);

}  // namespace tavrel::aujeszky
