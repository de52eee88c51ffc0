// An item moved from one layout into another (a row wrapped, a frame's rows folded): a
// nested layout taken out of its layout is left with no parent, and a layout with no parent
// spaces its items by the style alone, which here is nothing: its buttons would touch.
#pragma once

class QLayout;
class QLayoutItem;

namespace tavrel {

// The item just added to `uklad`: a nested layout without a parent made its child again, so
// that it spaces its items as `uklad` does.
void PrzyjetyElement(QLayout* uklad, QLayoutItem* element);

}  // namespace tavrel
