// The rules of the boxes that the rooms above the geometry give the windows' guard
// (straz_okien.h): the guard applies them to a window as it is first shown and to every frame
// as it opens, before its controls are put in proportion and its least size is found (a box of
// a number as wide as its longest value, pola/szerokosc_liczby.h). The guards' switch gives
// them while the guards are on and takes them back as they go off (straze.cpp).
#pragma once

class QWidget;

namespace tavrel {

// The rule given to the guard, once however often, in the order given; `wlacz` false takes it
// back.
void PrzedProporcjami(void (*regula)(QWidget*), bool wlacz = true);

}  // namespace tavrel
