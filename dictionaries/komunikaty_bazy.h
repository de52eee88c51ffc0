// The data layer's view filled with the program's windows: what the chains of db/ tell the
// clerk (db/widok_komunikatow.h) shown as the program's message boxes, the restructuring window
// opened when a chain needs it, and the main window's waiting frame shown and hidden. The
// program's start installs it, as every test program's start does.
#pragma once

namespace tavrel::slowniki {

// Sets the view for the data layer from now on (for the program's whole run).
void PokazujKomunikatyBazy();

}  // namespace tavrel::slowniki
