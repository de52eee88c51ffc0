// A label the window fills while the clerk types (a preview of what she types elsewhere)
// kept within the cell its layout gave it: it asks its layout for no width of its own, so that
// the boxes beside it neither move nor narrow letter by letter; a text longer than the cell is
// cut at its end with an ellipsis and read whole in the label's tooltip (napis_uciety.h).
#pragma once

class QLabel;

namespace tavrel {

// The label kept so from now on: as wide as the text it holds now, an empty one as wide as its
// cell is made by the rest; once per label.
void PodgladWKomorce(QLabel* etykieta);

}  // namespace tavrel
