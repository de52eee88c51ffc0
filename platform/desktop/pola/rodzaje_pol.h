// The kinds of boxes the rules of typing and of the focus tell apart: a multi-line box, a box
// the mouse wheel would change, and whether a box (or a part of it) holds the focus.
#pragma once

class QObject;
class QWidget;

namespace tavrel {

// Whether the control is a multi-line box (plain or rich text).
bool PoleWieloliniowe(const QObject* pole);

// A list or a number box: the boxes the wheel would change.
bool ZmienianyKolkiem(const QObject* o);

// The box or a part of it (the text of an editable list or a spin box) has the focus.
bool MaFokus(const QWidget* w);

}  // namespace tavrel
