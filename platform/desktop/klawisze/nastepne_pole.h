// The focus moved on from a field exactly as a Tab keystroke moves it: what Enter does in every
// field, and what a window does after a choice or a lookup that sends the clerk on.
#pragma once

class QWidget;

namespace tavrel {

// Moves the focus on from the focused field exactly as a Tab keystroke would (the last
// field of a window passes it to the first).
void NastepnePole();
// The same from `pole`, which holds its window's focus (also while the window is not yet
// active again, as just after a modal window over it has closed).
void NastepnePole(QWidget* pole);

}  // namespace tavrel
