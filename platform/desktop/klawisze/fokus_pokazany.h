// The window's focus shown, in every window as it opens: the window draws its controls' focus
// marks (a button's, a list's, whatever moved the focus there); a list of rows, and an empty or
// locked multi-line box, get a focus frame over their page whenever they hold the focus; and
// a focus on what shows none (nothing, a caption, a panel, a hidden control) moves on by the
// Tab order to the next control that shows it (within the open frame holding it). Held by the
// frames' guard (PilnujRamek) for every window as it opens; after a frame closes the focus goes
// back to the button that opened it (fokus_oddany.cpp), which shows it.
#pragma once

class QEvent;
class QWidget;

namespace tavrel {

// The focus of `okno` shown (as above); a window opening on a button that saves or cancels
// has it on its first box instead.
void PokazFokus(QWidget* okno);

namespace fokusramek {

// The events of a control drawing its focus (its page given a focus frame); whether the rule
// drew it. Handed by the frames' guard.
bool ZdarzenieRysowania(QWidget* w, QEvent* e);
// Whether the control shows the focus it holds as it is drawn.
bool PokazujeFokus(const QWidget* w);
// The first box of the window's Tab order (within the frame `ramka` when given) that shows
// its focus: a box or a list before a button, any control before a button that saves or cancels.
QWidget* PierwszePole(QWidget* okno, const QWidget* ramka);

}  // namespace fokusramek

}  // namespace tavrel
