/*
 * Rounds, multiplies and writes out amounts held as a 64-bit count of ten-thousandths. The product
 * and the whole-złoty rounding share one 128-bit division with halves to even, while display
 * rounding takes halves away from zero.
 */
#include "programmes/billing/kwota.h"

#include "platform/kwoty.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavrel::rozliczenia {

namespace {

// Divides rounding halves to even (b > 0).
__int128 dzielBankowo(__int128 a, __int128 b) {
    // Division truncates towards zero, so the correction steps away from it: -15000 / 10000 gives
    // -1 with exactly half left, and the odd -1 becomes -2; 25000 keeps the even 2.
    __int128 q = a / b;
    __int128 r = a % b;
    if (r < 0) r = -r;
    const __int128 dwaR = 2 * r;
    if (dwaR > b || (dwaR == b && (q % 2 != 0))) q += a < 0 ? -1 : 1;
    return q;
}

bool wZakresie(__int128 x) {
    return x <= std::numeric_limits<qint64>::max() && x >= std::numeric_limits<qint64>::min();
}

}  // namespace

Kwota Kwota::zWartosci(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // The limit keeps the scaled value within 9e18, which fits qint64 (about 9.22e18).
    if (!ok || !std::isfinite(d) || std::fabs(d) > 9e14) return {};
    return zSurowej(qint64(std::llround(d * Skala)));
}

Kwota Kwota::zaokraglona(int miejsc) const {
    miejsc = std::clamp(miejsc, 0, 4);
    qint64 krok = 1;
    for (int i = miejsc; i < 4; ++i) krok *= 10;
    const qint64 bez = v < 0 ? -v : v;
    const qint64 r = (bez + krok / 2) / krok * krok;
    return zSurowej(v < 0 ? -r : r);
}

qint64 Kwota::zaokraglonaBankowo() const { return qint64(dzielBankowo(v, Skala)); }

QString Kwota::format() const { return kwotaTekst(zaokraglona(2).v / 100); }

QString Kwota::tekst() const {
    // The sign is set aside because -5000 / 10000 is 0, which would lose the minus of -0,5.
    const qint64 bez = v < 0 ? -v : v;
    QString s = QString::number(bez / Skala);
    // Padding to four digits keeps inner zeros: 500 gives "0500", trimmed to "05".
    QString ulamek = QStringLiteral("%1").arg(bez % Skala, 4, 10, QLatin1Char('0'));
    while (ulamek.endsWith(u'0')) ulamek.chop(1);
    if (!ulamek.isEmpty()) s += u',' + ulamek;
    return v < 0 ? u'-' + s : s;
}

std::optional<Kwota> Kwota::iloczyn(Kwota a, Kwota b) {
    // Both factors carry the scale, so one is divided out: 1,5 by 2,5 is 15000 * 25000 / 10000 =
    // 37500, or 3,75.
    const __int128 w = dzielBankowo(__int128(a.v) * b.v, Skala);
    if (!wZakresie(w)) return std::nullopt;
    return zSurowej(qint64(w));
}

}  // namespace tavrel::rozliczenia
