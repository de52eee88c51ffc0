// Amounts of money as they are shown and printed everywhere: two decimals after the
// decimal comma, no thousands separator, a leading minus when negative ("34,00", "23,40",
// "-0,50"). Rates and "n x rate" texts are no amounts: they keep their own decimals.
// Beside them the reader of a number the clerk types into an amount, rate, count or
// kilometre box, by the box's measure, and the words of its refusals: every window reads a
// typed amount here, so that one text is refused or taken alike in every box of every window.
// It stands on the one reader of a typed number (liczby.h) with the grammar of the program's
// number format (Gramatyka::Przecinkowa: blanks around the text, digits and at most one
// decimal comma followed by digits, ",5" and "5," read too, a leading minus only where the
// measure takes it; a decimal point, a plus, an exponent, letters and blanks inside are no
// number), a stored amount with the same grammar that takes a point for the comma
// (Gramatyka::ZKropka).
#pragma once
#include <QString>
#include <optional>

namespace tavrel {

// From whole grosze.
QString kwotaTekst(qint64 grosze);
// From a stored value, taken to four places and rounded to the grosz (halves away from
// zero), so that 2,675 shows "2,68" whatever its binary form.
QString kwotaTekst(double v);

// What a box takes: at most `miejsc` decimal places, `cyfr` whole digits, `znakow`
// characters as the text stands (its column's width; 0: any) and, only with `ujemna`,
// a minus.
struct MiaraKwoty {
    int miejsc = 2;
    int cyfr = 6;
    int znakow = 9;
    bool ujemna = false;
    bool operator==(const MiaraKwoty&) const = default;
};
// A number the program itself wrote into a box or a column (a stored text, a computed one, a
// count the openers put in): up to four places, fourteen whole digits, either sign, any width.
inline constexpr MiaraKwoty MiaraLiczby{4, 14, 0, true};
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
// The same value, or none when the box refuses the text.
std::optional<qint64> WartoscWpisana(const QString& tekst, const MiaraKwoty& miara = MiaraLiczby);
// A stored amount, which older files wrote with a decimal point too ("12.50"): read by the
// grammar that takes the point for the comma (Gramatyka::ZKropka), as `miara` takes it.
std::optional<qint64> WartoscZapisana(const QString& tekst, const MiaraKwoty& miara = MiaraLiczby);

// An amount of money in the money format with the places past the second that its value
// needs (a price of four places keeps them): 0,5 as "0,50", 5,304 as "5,304", 12 as "12,00".
QString kwotaTekstDokladny(qint64 dziesieciotysieczne);

// The refusal of a box captioned `podpis`: "Wartość w polu „Dojazd km” nie jest liczbą. Popraw!";
// of a box a check names by no caption (its focus shows it), "Wartość we wskazanym polu …"; a box
// of whole numbers (no places) asks for a whole number. Every refusal the reader gives is
// worded here.
QString OpisWadyKwoty(WadaKwoty wada, const MiaraKwoty& miara, const QString& podpis);

}  // namespace tavrel
