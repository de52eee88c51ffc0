// What the rabies billing declares of its rates: the key "StawkiWsc" of PARAMETRY with the
// three rates per animal (kept in a clinic with its full keep, brought to a clinic for the
// examinations, observed outside a clinic; the third in KOMENT), the two price lists either
// side of 11 August 2022, and the words of a rate box that is no number.
#pragma once
#include "programmes/billing/stawki.h"

#include <QString>

namespace tavrel::rozliczenia::wscieklizna {

inline const QString KluczStawekWsc = QStringLiteral("StawkiWsc");
inline const Stawki CennikWscNowy{QStringLiteral("400,00"), QStringLiteral("200,00"), QStringLiteral("300,00"), {}};
inline const Stawki CennikWscPoprzedni{QStringLiteral("250,00"), QStringLiteral("132,50"), QStringLiteral("200,00"), {}};

// "Błędna n stawka. Popraw!" for box n (1 to 3).
inline QString BladStawkiWsc(int n) { return QStringLiteral("Błędna %1 stawka. Popraw!").arg(n); }

}  // namespace tavrel::rozliczenia::wscieklizna
