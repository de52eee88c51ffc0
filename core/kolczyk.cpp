/*
 * Sorts an ear tag into "T", "N" or "TN" by its prefix, characters and length, then compares its
 * last digit with the one computed from the eleven before it. The number's value decides which of
 * two check-digit rules applies.
 */
#include "core/kolczyk.h"
#include "platform/liczby.h"

#include <array>
#include <utility>

namespace tavrel {

namespace {

// Numbers whose check digit follows the second rule (bounds included).
constexpr std::array<std::pair<qint64, qint64>, 13> ZakresyDrugiejReguly{{
    {501369726, 501681125},
    {501913026, 502066375},
    {502326376, 502357425},
    {502376526, 502384225},
    {502386076, 502516975},
    {502524626, 502568525},
    {503693526, 503744925},
    {504186926, 504252075},
    {504390426, 504392425},
    {504394726, 504395725},
    {504405176, 504407025},
    {504413026, 504416625},
    {505693526, 505841325},
}};

// Only ASCII digits pass, which the subtraction of '0' relies on; empty text fails, so "PL" alone
// gives "N".
bool tylkoCyfry(QStringView s) {
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return !s.isEmpty();
}

int cyfraKontrolna(QStringView numer) {  // the eleven digits
    const qint64 wartosc = CalkowitaWpisana(numer.toString(), Gramatyka::Przecinkowa).value_or(0);
    for (const auto& [od, doo] : ZakresyDrugiejReguly) {
        if (wartosc >= od && wartosc <= doo) {
            const int a = int(CalkowitaWpisana(numer.mid(2, 5).toString(), Gramatyka::Przecinkowa).value_or(0));
            const int b = int(CalkowitaWpisana(numer.mid(7, 4).toString(), Gramatyka::Przecinkowa).value_or(0));
            // For 00501369726, a = 50136 and b = 9726: 260406 % 7 + 1 = 7. The result runs from 1
            // to 7.
            return (5 * a + b) % 7 + 1;
        }
    }
    int suma = 0;
    for (int i = 0; i < 11; ++i) suma += (numer[i].unicode() - u'0') * (i % 2 == 0 ? 3 : 1);
    // For 00500000001 the sum is 15 + 3 = 18, giving 2; the outer % 10 turns 10 into 0.
    return (10 - suma % 10) % 10;
}

}  // namespace

QString SprKolczyk(const QString& kolczyk) {
    if (!kolczyk.startsWith(QLatin1String("PL"), Qt::CaseSensitive)) return QStringLiteral("TN");
    // Characters are judged before length: "PL12X" is "N", "PL123" is "TN".
    if (!tylkoCyfry(QStringView(kolczyk).mid(2))) return QStringLiteral("N");
    if (kolczyk.size() != 14) return QStringLiteral("TN");
    const int oczekiwana = cyfraKontrolna(QStringView(kolczyk).mid(2, 11));
    return kolczyk[13].unicode() - u'0' == oczekiwana ? QStringLiteral("T") : QStringLiteral("N");
}

}  // namespace tavrel
