/*
 * Words the refusal of a rate box; n = 2 gives "Błędna 2 stawka. Popraw!".
 */
#include "programmes/rabies/billing/stawki_wsc.h"

namespace tavrel::rozliczenia::wscieklizna {

QString BladStawkiWsc(int n) { return QStringLiteral("Błędna %1 stawka. Popraw!").arg(n); }

}  // namespace tavrel::rozliczenia::wscieklizna
