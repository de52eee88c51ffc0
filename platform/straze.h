// The application-wide guards every window of the program meets, installed together by one
// call: the windows fitted on the screen, no smaller than they are whole at, with their values
// shown from the start (PilnujOkienNaEkranie), typing kept in what the clerk types into
// (PilnujWpisywania), F10 for the menu bar (PilnujKlawiszaMenu), the keys given back to the
// window beneath a window that closes (PilnujOknaPodSpodem), the edit boxes' masked places
// and lengths (PilnujPolEdycji), the hour and date boxes (PilnujGodzinIDat), the question
// before typing is dropped (PilnujZmianWOknach) and the frames that open inside a window
// holding the focus, closed first by Escape, and a choice keeping the row it acts on marked
// and in view (PilnujRamek). The program's main and the test program both call
// it, so that a test meets the windows as the clerk does.
#pragma once

namespace tavrel {

// Installs (or with false removes) every application-wide guard.
void PilnujAplikacji(bool wlacz = true);

}  // namespace tavrel
