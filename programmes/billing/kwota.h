// Money of the billing windows as an exact fixed-point decimal: a 64-bit count of
// ten-thousandths of a złoty, so that amounts add up and multiply without the errors of
// binary floating point. It keeps the arithmetic and the writing: a text is read into one by
// the one reader of a typed amount (platform/kwoty.h; in the bills by the box's measure,
// kwoty_rachunku.h); computed amounts are shown in the money format "####0.00" (at least one
// digit before the comma, two after, no thousands separator).
#pragma once
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

namespace tavrel::rozliczenia {

class Kwota {
public:
    static constexpr qint64 Skala = 10000;

    constexpr Kwota() = default;
    static constexpr Kwota zSurowej(qint64 dziesieciotysieczne) {
        Kwota k;
        k.v = dziesieciotysieczne;
        return k;
    }
    static constexpr Kwota zCalkowitej(qint64 zlote) { return zSurowej(zlote * Skala); }
    // A stored number (a floating-point column) taken to four places; Null and a value
    // that is not a number give 0.
    static Kwota zWartosci(const QVariant& v);

    constexpr qint64 surowa() const { return v; }
    double naDouble() const { return double(v) / Skala; }
    // The whole złoty, the fraction dropped (towards zero).
    constexpr qint64 calkowite() const { return v / Skala; }

    // Rounded to `miejsc` decimal places (0 to 4), halves away from zero.
    Kwota zaokraglona(int miejsc = 2) const;
    // Rounded to whole złoty, halves to the even neighbour (0,50 gives 0, 1,50 gives 2).
    qint64 zaokraglonaBankowo() const;

    // "####0.00": rounded to two places, a leading minus for a negative amount.
    QString format() const;
    // The plain decimal form with only the places the value needs ("3,75", "3,765", "12").
    QString tekst() const;

    friend constexpr Kwota operator+(Kwota a, Kwota b) { return zSurowej(a.v + b.v); }
    friend constexpr Kwota operator-(Kwota a, Kwota b) { return zSurowej(a.v - b.v); }
    Kwota& operator+=(Kwota b) {
        v += b.v;
        return *this;
    }
    // The product taken to four places (halves to even), as the money type of the
    // program's first version multiplied; none when it does not fit the type.
    static std::optional<Kwota> iloczyn(Kwota a, Kwota b);
    friend constexpr Kwota operator*(Kwota a, qint64 n) { return zSurowej(a.v * n); }
    friend constexpr auto operator<=>(Kwota, Kwota) = default;

private:
    qint64 v = 0;
};

}  // namespace tavrel::rozliczenia
