// The mouse wheel over a list (combo box) or a number box (spin box, date box): it changes the
// box only while the box has the focus; over any other one it scrolls what lies beneath (the
// panel), so that scrolling a long frame changes nothing by accident. A turn of the wheel
// gives such a box no focus either: it takes it by a click or Tab.
#pragma once

class QEvent;
class QObject;

namespace tavrel {

// As the control is first polished: a list or number box taking the focus from the wheel
// takes it by a click or Tab instead.
void KolkoBezFokusu(QObject* o);
// Whether the wheel event `e` over `o` is passed on to the box's parents (the box has no
// focus): the event ignored, the box left unchanged.
bool KolkoPominiete(QObject* o, QEvent* e);

}  // namespace tavrel
