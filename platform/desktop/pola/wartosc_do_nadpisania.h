// A value the program put in a box (untouched, the cursor at its start as the program leaves
// it) is selected when the window gives the box the focus itself (its own jump, a frame
// opening, the window opening or active again), as a Tab selects it: typing replaces it. A box
// whose window put the cursor after a prefix to be continued, or declared its text one
// (DoDopisania), keeps the cursor after it; a click puts the cursor where it points, whatever
// the box holds.
#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace tavrel {

// The rule above on `pole`, which the window has just given the focus.
void DoNadpisania(QWidget* pole);

// The box `pole` holds `przedrostek` as a text to be continued (the bill's "RACHUNEK Nr "
// before its number): whenever the focus comes into it (but by a click) while it holds that
// text alone, as the program put it, the cursor stands after it and nothing is selected, Tab
// too, so that what is typed follows it.
void DoDopisania(QLineEdit* pole, const QString& przedrostek);
// The focus coming into `pole` (but by a click): a text to be continued there, the cursor
// after it (DoDopisania). Called by the boxes' guard before the box takes the focus in.
void PrzedrostekPoWejsciu(QWidget* pole);

}  // namespace tavrel
