// A value the program put in a box (untouched, the cursor at its start as the program leaves
// it) is selected when the window gives the box the focus itself (its own jump, a frame
// opening, the window opening or active again), as a Tab selects it: typing replaces it. A box
// whose window put the cursor after a prefix to be continued keeps it there; a click puts the
// cursor where it points, whatever the box holds.
#pragma once

class QWidget;

namespace tavrel {

// The rule above on `pole`, which the window has just given the focus.
void DoNadpisania(QWidget* pole);

}  // namespace tavrel
