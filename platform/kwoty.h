// Amounts of money as they are shown and printed everywhere: two decimals after the
// decimal comma, no thousands separator, a leading minus when negative ("34,00", "23,40",
// "-0,50"). Rates and "n x rate" texts are no amounts: they keep their own decimals.
#pragma once
#include <QString>

namespace tavrel {

// From whole grosze.
QString kwotaTekst(qint64 grosze);
// From a stored value, taken to four places and rounded to the grosz (halves away from
// zero), so that 2,675 shows "2,68" whatever its binary form.
QString kwotaTekst(double v);

}  // namespace tavrel
