// Amounts of money as they are shown and printed everywhere: two decimals after the
// decimal comma, no thousands separator, a leading minus when negative ("34,00", "23,40",
// "-0,50"). Rates and "n x rate" texts are no amounts: they keep their own decimals.
// Beside them the one reader of a number the clerk types into an amount, rate, count or
// kilometre box, and the words of its refusal.
#pragma once
#include <QString>
#include <optional>

namespace tavrel {

// From whole grosze.
QString kwotaTekst(qint64 grosze);
// From a stored value, taken to four places and rounded to the grosz (halves away from
// zero), so that 2,675 shows "2,68" whatever its binary form.
QString kwotaTekst(double v);

// A typed number taken apart: blanks around it, a sign ("-" or "+"), digits and at most one
// decimal comma followed by digits (",5" and "5," read too). Anything else is none: letters,
// an exponent ("1e308"), a decimal point, blanks inside, an empty text. The whole part
// without its leading zeros ("" for none).
struct LiczbaWpisana {
    bool ujemna = false;
    QString calkowite;
    QString ulamek;
};
std::optional<LiczbaWpisana> RozbierzLiczbe(const QString& tekst);

// What a box takes: at most `miejsc` decimal places, `cyfr` whole digits, `znakow`
// characters as the text stands (its column's width; 0: any) and, only with `ujemna`,
// a minus.
struct MiaraKwoty {
    int miejsc = 2;
    int cyfr = 6;
    int znakow = 9;
    bool ujemna = false;
};
// An amount of money as a bill holds it ("Razem do zapłaty", the travel, the consumables'
// total): two places, up to 999999,99 in a column of nine characters, never below zero.
inline constexpr MiaraKwoty MiaraKwoty2{2, 6, 9, false};

// Why a text is no value of its box.
enum class WadaKwoty { NieLiczba, Ujemna, Miejsca, ZaDuza };

// The value of a typed number in ten-thousandths, or why the box refuses it. An empty text
// (or blanks) is no number: a box that may stay empty says so before it asks.
struct KwotaWpisana {
    qint64 dziesieciotysieczne = 0;
    std::optional<WadaKwoty> wada;
    explicit operator bool() const { return !wada; }
};
KwotaWpisana CzytajKwoteWpisana(const QString& tekst, const MiaraKwoty& miara);

// The refusal of a box captioned `podpis`: "Wartość w polu „Dojazd km” nie jest liczbą. Popraw!".
QString OpisWadyKwoty(WadaKwoty wada, const MiaraKwoty& miara, const QString& podpis);

}  // namespace tavrel
