// The window's focus shown, in every window as it opens: the window draws its controls' focus
// marks (a button's, a list's, whatever moved the focus there); a list of rows, and an empty or
// locked multi-line box, get a focus frame over their page whenever they hold the focus; and
// a focus on what shows none (nothing, a caption, a panel, a hidden control) moves on by the
// Tab order to the next control that shows it (within the open frame holding it). Held by the
// frames' guard (PilnujRamek) for every window as it opens; after a frame closes the focus goes
// back to the button that opened it (fokus_oddany.cpp), which shows it.
#pragma once

class QWidget;

namespace tavrel {

// The focus of `okno` shown (as above); a window opening on a button that saves or cancels
// has it on its first box instead.
void PokazFokus(QWidget* okno);

}  // namespace tavrel
