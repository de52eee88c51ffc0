// The ear-tag check of a bovine animal.
#pragma once
#include <QString>

namespace tavrel {

// "T": a Polish tag (PL, eleven digits, a check digit) whose check digit is right;
// "N": a tag beginning with "PL" whose characters or check digit are wrong;
// "TN": not a tag of this form (no "PL" at the start, or "PL" and digits of another
// length). The check never fails.
QString SprKolczyk(const QString& kolczyk);

}  // namespace tavrel
