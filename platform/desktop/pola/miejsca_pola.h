// The places after the decimal comma a box of numbers takes, held by the box itself: a key or
// a paste that would give its number one place more than it takes (a third place of an amount
// of money) is refused as it is typed, as a key past the box's length is (OdmowKlawisz: a
// beep and the box marked with the reason, no message box breaking into the typing), so that
// the box never holds a number it will refuse. A text that is no number yet (letters, a point)
// is the save's to refuse; a number of more places the box already holds (an older bill's) is
// not cut, and keys that add no place to it go in.
#pragma once
#include <QString>

class QLineEdit;

namespace tavrel {

// `pole` takes at most `miejsc` places after the decimal comma (a negative count: any).
void UstawMiejscaPola(QLineEdit* pole, int miejsc);
// The places the box takes; -1 when it says nothing of them.
int MiejscaPola(const QLineEdit* pole);
// The reason a key or paste turning the box's text `przed` into `po` is refused: `po` a
// number of more places than the box takes and than `przed` had; empty when it goes in.
QString OdmowaMiejsc(const QLineEdit* pole, const QString& przed, const QString& po);

}  // namespace tavrel
