// A value the program derives into a box (an age from a birth date, a count, a total from its
// parts, a term from a date) is formed again only when its source changed: when the text of
// one of its source boxes differs from what it was when the value was last formed from it, or
// when the program last changed it (a record read, a calendar's pick, a look-up, the box
// cleared for a new frame or a new sample): a source typed anew in a new frame, with the
// value it had in the frame before too, forms it again. A value typed over the derived one
// stays however often the clerk passes its unchanged sources.
// The one rule for every derived box of every window; the window asks it before it forms the
// value again on leaving a source.
#pragma once
#include <QList>

class QLineEdit;
class QWidget;

namespace tavrel {

// Whether `pochodna`'s value is to be formed again from `zrodla` now; the sources' texts are
// taken as those it is formed from. Asked first, a source counts as changed when the clerk
// typed into it since the program put its text there.
bool ZrodlaZmienione(QWidget* pochodna, const QList<QLineEdit*>& zrodla);

}  // namespace tavrel
