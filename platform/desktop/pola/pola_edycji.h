// The edit boxes' two guards, for every window of the program: a masked box (a postal code
// "__-___", an hour "__:__") clicked beyond what is typed starts at its first empty place,
// so that "96320" typed after a click in the middle never becomes "_9-632"; and a box that
// holds at most so many characters refuses a key or a paste that would go past them, never
// cutting the value silently (a herd number "PL012345678-001" in a box of 13), nor giving a
// box of numbers a place more than it takes (miejsca_pola.h): the key alone
// is refused, with a beep and the box marked with the reason (OznaczPole), no message box
// breaking into the typing, so that the keys after it are each judged on their own; the mark
// goes as the box is edited again or given another value by the program, and as the clerk
// leaves it: the value it holds then is one it took.
#pragma once
#include <QString>

class QLineEdit;

namespace tavrel {

// The first place of a masked box where nothing is typed yet; its length when it is full,
// -1 for a box without a mask.
int PierwszeWolneMiejsce(const QLineEdit* pole);
// The message for a value longer than the box: nothing when `dlugosc` fits.
QString OdmowaDlugosci(const QLineEdit* pole, int dlugosc);
// The key (or paste) refused by `pole` for `powod`: a beep, and the box marked with the reason
// until it is edited again or left.
void OdmowKlawisz(QLineEdit* pole, const QString& powod);
// Installs (or with false removes) the guards on the application.
void PilnujPolEdycji(bool wlacz = true);

}  // namespace tavrel
