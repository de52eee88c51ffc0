// How the entry boxes of every window meet the mouse and the focus: one guard on the
// application hands each box's events to the rules of its kind, each in its own file: Tab
// passed on from a multi-line box and a list of rows (tab_przechodzi.h), a typed list's
// completion as a list (dopelnianie_listy.h) and its choice the clerk's alone
// (lista_bez_wyboru.h), a scroll area without the focus (przewijanie_bez_fokusu.h), the mouse
// wheel over a box without the focus (pola/kolko_myszy.h), a field reached but by a click shown
// with its caption (pole_w_widoku.h), and a value the program put in a box typed over when the
// window gives the box the focus itself (pola/wartosc_do_nadpisania.h); a click puts the cursor
// where it points, whatever the box holds.
#pragma once

namespace tavrel {

// The guard on the application (with false off again); installed among the application's
// guards (PilnujWpisywania, straze.h).
void PilnujZdarzenPol(bool wlacz);

}  // namespace tavrel
