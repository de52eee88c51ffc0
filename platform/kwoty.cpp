#include "platform/kwoty.h"

#include "platform/dateformat.h"

#include <cmath>

namespace tavrel {

QString kwotaTekst(qint64 grosze) {
    const qint64 bez = grosze < 0 ? -grosze : grosze;
    return QStringLiteral("%1%2%3%4")
        .arg(grosze < 0 ? QStringLiteral("-") : QString())
        .arg(bez / 100)
        .arg(liczby().decimalPoint())
        .arg(bez % 100, 2, 10, QLatin1Char('0'));
}

QString kwotaTekst(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 9e14) return liczby().toString(v);
    const qint64 dziesieciotysieczne = std::llround(v * 10000);
    const qint64 bez = dziesieciotysieczne < 0 ? -dziesieciotysieczne : dziesieciotysieczne;
    const qint64 grosze = (bez + 50) / 100;
    return kwotaTekst(dziesieciotysieczne < 0 ? -grosze : grosze);
}

}  // namespace tavrel
