// A tier's mark: what the settlement writes into a tier's column of a herd visit ("M1sztS",
// "M2sztGr" …), the number of heads, "*" and the rate as typed ("4*7,02"); a bill shows it
// with " x " for the "*" and counts the heads of its tiers from it. Every mark is written,
// shown and read back here.
#pragma once
#include <QString>

namespace tavrel::rozliczenia {

// The mark of `ile` heads at the rate typed as `stawka`.
QString ZnakProgu(qint64 ile, const QString& stawka);

// The mark as a bill's box shows it ("4 x 7,02"); any other text as it stands.
QString ZnakProguNaRachunku(const QString& znak);

// The count of heads a mark names: its first character, or with `caly` everything before
// the "*", read as a whole number; 0 without a "*" or with no whole number before it.
qint64 SztukiProgu(const QString& znak, bool caly);

}  // namespace tavrel::rozliczenia
