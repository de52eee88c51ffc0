// What a window does to a box as the focus comes into it, done once the box's own focus-in is
// over (Tab's selection, a mask's cursor, a click's cursor placed), so that it stands: the
// whole value selected for typing over it, the cursor put after a prefix. It is done at the
// event loop's next turn, or before the first key that reaches the box if one comes sooner
// (keys typed ahead, handed over together with the focus while the program was busy): those
// keys are typed over what the work left, in their order ("12" over a selected "0" is 12,
// never "21" nor "2").
#pragma once
#include <functional>

class QLineEdit;
class QWidget;

namespace tavrel {

// `praca` done so each time the focus comes into `pole` (by Tab, the window's own jump or a
// click). Given once, as the window builds the box; a box may be given several, done in turn.
void PoWejsciuFokusu(QWidget* pole, std::function<void()> praca);

// The box's whole value selected so each time the focus comes into it (a click too): what the
// clerk types replaces it.
void ZaznaczPoWejsciu(QLineEdit* pole);

}  // namespace tavrel
