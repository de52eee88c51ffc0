// A label whose text breaks over lines (an office's name and address in a window's header)
// keeps, at whatever width its row gives it, the height of all its lines. A row of a box
// layout does not ask a label for its height at the width it gets, so a window squeezed (a
// frame opened beside the header, the window dragged to its least size) would cut the
// label's first and last lines.
#pragma once

class QLabel;

namespace tavrel {

// From now on, each time the label is given another width, its least height is the height
// its lines need at that width (QLabel::heightForWidth); the label breaks its text into lines.
void WysokoscWszystkichWierszy(QLabel* etykieta);

}  // namespace tavrel
