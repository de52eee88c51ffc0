// Where the focus stands as a window opens (fokus_otwarcia.cpp): the first time and every time
// after, on the control its opening names, else on its first box in its Tab order, never on a
// button that saves or cancels, its pages at their tops. Its events come from the frames'
// guard (fokus_w_ramce.h), given it as one of the rules of the focus (reguly_fokusu.h).
#pragma once

class QWidget;

namespace tavrel::fokusramek {

// A window shown (`sam`: by the window system, as it is given back from being minimised):
// the control its opening named, if the program showed it, and once its opening is done (and
// what that left to the events after it), its focus on its first box, shown (PokazFokus).
void OknoPokazane(QWidget* okno, bool sam);
// A window closed: opened again, it opens as the first time (a further page apart).
void OtwieraJakPierwszy(QWidget* okno);

}  // namespace tavrel::fokusramek
