// The application-wide guards every window of the program meets, switched on together by one
// call and off together by the same, each in its place of the one written order
// (filtr_aplikacji.h), whatever switches one on first: the clerk's input dropped while a wait
// on the server stands (PilnujWejsciaWCzekaniu), the keys typed before a focus given later
// held for it (PilnujKlawiszyDoFokusu), the places of the guards the higher folders hold (a
// test's input to a started program, the login, a choice closed by a press elsewhere), the
// frames that open inside a window holding the focus, and a choice keeping the row it acts on
// marked and in view (PilnujRamek, with the rules of the focus given to it), Escape, closing
// the innermost open frame first (PilnujEscape), the question before typing is dropped
// (PilnujZmianWOknach), the hour and date boxes (PilnujGodzinIDat), the edit boxes' masked
// places and lengths (PilnujPolEdycji), the keys given back to the window beneath a window
// that closes (PilnujOknaPodSpodem), F10 for the menu bar (PilnujKlawiszaMenu), Enter in a
// multi-line box (PilnujEnteraWUwagach: the window's stated rule, else the one default),
// typing kept in what the clerk types into (PilnujWpisywania), and the windows fitted on the
// screen, no smaller than they are whole at, with their values shown from the start and their
// boxes of numbers as wide as their values (PilnujOkienNaEkranie). No filter goes onto the
// application anywhere else (filtr_aplikacji.h). The program's main and the test program both
// call it, so that a test meets the windows as the clerk does.
#pragma once
#include "platform/desktop/filtr_aplikacji.h"

namespace tavrel {

// Switches on (or with false off) every application-wide guard, the places of the higher
// folders among them, and what the guards are given from above (the rules of the focus, the
// boxes of numbers measured before a window's proportions): off, nothing of theirs runs.
void PilnujAplikacji(bool wlacz = true);

// The guards of typing in every field (or with false off again): an open list's keys and the
// keys a field never types (klawisze/klawisze_list.h), Enter as Tab (klawisze/enter_jak_tab.h),
// and the boxes' events handed to their rules (klawisze/zdarzenia_pol.h), each in its place.
void PilnujWpisywania(bool wlacz = true);

}  // namespace tavrel
