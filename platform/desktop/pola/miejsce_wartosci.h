// A box of a name or an address that a grid places asking the grid for the room of the value
// the program put in (a pick from a register, a record loaded for correction): the grid gives
// it that width where it has the room, taken from the boxes beside it that ask for less, or its
// window, not maximised, widens by what the grid lacks where its working area has that room
// beside it; where neither has it the box stays as it is, its value shown from its start and
// whole as its tooltip (pola_wartosci.h, napis_uciety.h), and a window made smaller later cuts
// it likewise (the window's least size is its own). Emptied, the box gives the room back; what
// the clerk types into it moves nothing. Done by the
// windows' guard for every window as it is first shown and for every frame as it opens
// (straze.cpp gives it the rule while the guards are on).
#pragma once

class QWidget;

namespace tavrel {

// Each line box of a name, an address or remarks of `w` and its children that a grid places
// (not a box of a number, a code or a fixed form, SzerokoscLiczby; nor a list's or a spinner's
// own box, nor one hiding what is typed) asking its grid for the width of the value the program
// last put in, no more than its largest width, its window widened for it as above.
void PolaWedlugWartosci(QWidget* w);

// The rule given to the windows' guard (`wlacz`), or taken back with every box's mark of it.
void PilnujPolWedlugWartosci(bool wlacz);

}  // namespace tavrel
