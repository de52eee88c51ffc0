// Tab and Shift+Tab move on and back from every field: a multi-line box passes them on, and no
// tab stays in its text however it came (typed, pasted, a window's own key: a blank instead,
// since a tab would split the line of every file the value goes into); a list of rows (a
// grid) passes them on from any cell (the arrows move between its cells; a cell's editor
// keeps its own Tab).
#pragma once

class QObject;

namespace tavrel {

// The rule above on the control `o`, as it is first polished (once for each control).
void TabPrzechodzi(QObject* o);

}  // namespace tavrel
