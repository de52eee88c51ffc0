// How the entry boxes of every window meet the mouse and the keyboard, installed once on the
// application so that no window has to ask for it:
// - a list (combo box) or a number box (spin box, date box) changes by the mouse wheel only
//   while it has the focus; over any other one the wheel scrolls what lies beneath (the
//   panel), so that scrolling a long frame changes nothing by accident;
// - a number the program proposed in a box (not yet typed over) is selected when the box
//   takes the focus by a click, as a Tab already selects it, so that what the clerk types
//   replaces it ("1" gives "1", not "291"); a click in a box that has the focus places the
//   cursor as usual.
#pragma once

class QLineEdit;

namespace tavrel {

// Whether the box holds a number the program put there and nobody has typed over since:
// an editable box whose whole text is a number (a sign, digits, one decimal point or comma),
// or the text of a spin box; not a date box.
bool LiczbaProponowana(const QLineEdit* pole);

// The behaviour above on every window of the application (once; later calls do nothing).
// `wlacz` false removes it again (tests).
void PilnujWpisywania(bool wlacz = true);

}  // namespace tavrel
