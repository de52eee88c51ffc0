// The windows the main window opens by name, registered with their openers
// (otwieranie.h), and the openers of the lower modules' registries that the main window
// provides (the institution window for the database entries). Each module that brings a
// window adds its registration here.
#pragma once

namespace tavrel::glowne {

// Registers every window available in this build. Run by the main window when it is made.
void ZarejestrujOkna();

}  // namespace tavrel::glowne
