// "Leaving a box": the one test every window's work on leaving a box goes through (a lookup, a
// check, a value derived from it), whatever the box.
#pragma once

class QEvent;

namespace tavrel {

// Whether the event `e` is the clerk leaving a field for another control of its window (a
// focus-out by Tab, Enter, a click, the window's own jump): not the window losing the focus
// (to a message box, another window or program), not a popup taking it a moment, nor a move
// to the "Anuluj" that drops what was typed (a lookup of what is being dropped would only
// stand in the way). Left so for a button the clerk pressed, the work it does is part of that
// button's act (okna/akt_przycisku.h).
bool WyjscieZPola(const QEvent* e);

// Whether the box was so left for a control the clerk clicked (`e` its focus-out): the work of
// leaving it runs inside her click, and the focus it would move on (past the boxes a look-up
// filled) stays where she clicked, the keys she types next being for that control.
bool WyjscieKliknieciem(const QEvent* e);

}  // namespace tavrel
