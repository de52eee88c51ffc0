// The file side of the ASF farm batch window: the order file with its count check and
// mail, the readers of batch headers, order files and the laboratory's result files, and
// the laboratory-system XML export. The rules and file formats it calls live beside it
// (wymiana_asf14.h) and in programmes/common and core/exchange; this part only reads the
// window's controls, calls them and shows what they answer.
#pragma once

namespace tavrel::asf {

class FormPartiaASF14;

// Connects the file buttons of the window (called once by its constructor).
void PodlaczPlikiAsf14(FormPartiaASF14& okno);

}  // namespace tavrel::asf
