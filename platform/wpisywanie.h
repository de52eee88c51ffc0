// How the entry boxes of every window meet the mouse and the keyboard, installed once on the
// application so that no window has to ask for it:
// - a list (combo box) or a number box (spin box, date box) changes by the mouse wheel only
//   while it has the focus; over any other one the wheel scrolls what lies beneath (the
//   panel), so that scrolling a long frame changes nothing by accident;
// - a number the program proposed in a box (not yet typed over) is selected when the box
//   takes the focus by a click, as a Tab already selects it, so that what the clerk types
//   replaces it ("1" gives "1", not "291"); a click in a box that has the focus places the
//   cursor as usual;
// - Enter (Return or the keypad's Enter, without Ctrl, Alt or Shift) in a line box, a masked
//   or date box, a number box, a list or a check box moves the focus on as Tab does, and
//   never reaches the window (its default button, its closing or saving). It acts only when
//   the field left the key alone: a field that takes Enter itself (the remarks' end, a
//   lookup, a list choosing its item) keeps it. Lists of rows, push buttons and multi-line
//   boxes keep their own Enter, and so do the fields ZachowajEnter names. An Alt letter that
//   no enabled button took (its button is off while a frame is open) is dropped rather than
//   typed into the field.
#pragma once
#include <QList>

class QLineEdit;
class QWidget;

namespace tavrel {

// Whether the box holds a number the program put there and nobody has typed over since:
// an editable box whose whole text is a number (a sign, digits, one decimal point or comma),
// or the text of a spin box; not a date box.
bool LiczbaProponowana(const QLineEdit* pole);

// Moves the focus on from the focused field exactly as a Tab keystroke would (the last
// field of a window passes it to the first).
void NastepnePole();

// The fields (and everything inside them: a whole window, a frame) whose Enter is their
// own: Enter there is not turned into a Tab.
void ZachowajEnter(const QList<QWidget*>& pola);
// Whether Enter in `pole` moves the focus on (a field of the kinds above, not kept by
// ZachowajEnter, not an editor inside a list of rows).
bool EnterPrzechodzi(const QWidget* pole);

// The behaviour above on every window of the application (once; later calls do nothing).
// `wlacz` false removes it again (tests).
void PilnujWpisywania(bool wlacz = true);

}  // namespace tavrel
