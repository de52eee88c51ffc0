// Numbers as the program reads and writes them, apart from the date format: the number
// locale (Polish, the decimal comma), a text read as a number, a number rounded to a whole
// one, a single-precision value written back, and the grammar of a number typed into a box
// with the whole numbers read by it. A typed amount, rate, count or fraction with its measure
// and its refusals' words has its own reader (kwoty.h), which stands on these.
#pragma once
#include <QLocale>
#include <QString>
#include <optional>

namespace tavrel {

// Numbers as the program reads and writes them: Polish, decimal comma ("1,5" is one and a
// half), written without thousands separators.
QLocale liczby();
// A number read as liczby() reads it (blanks around it ignored); nothing for a text that
// is no finite number: "NaN", "inf" and a value past the double's range are no numbers.
std::optional<double> liczbaZTekstu(const QString& text);
// The whole number a value rounds to, half to even (2,5 gives 2, 3,5 gives 4), whatever
// the processor's rounding mode; nothing when no whole number can hold it: NaN, an
// infinity, or a magnitude of 2^63 or more ("1e19"). Every conversion of a read number to
// a whole one goes through here: the bare cast is undefined for those values.
std::optional<qint64> calkowita(double v);
// Both in one: the whole number a text reads as; nothing when it is none.
std::optional<qint64> calkowitaZTekstu(const QString& text);
// Whether a text reads as a number as liczbaZTekstu reads it (a sign and an exponent allowed,
// as the frames' rules take their numbers); an empty text is none.
bool CzyLiczba(const QString& tekst);

// A number typed into a box, taken apart by the program's number format: blanks around it, a
// sign ("-" or "+"), digits and at most one decimal comma followed by digits (",5" and "5,"
// read too); nothing for a decimal point, an exponent, letters, blanks inside or no digit at
// all. Its whole part comes without its leading zeros ("" for none). The one grammar of a
// typed number: the amounts' reader (kwoty.h) and the whole numbers below stand on it.
struct LiczbaRozebrana {
    bool ujemna = false;
    bool plus = false;
    bool przecinek = false;  // a decimal comma stands in it (with or without digits after it)
    QString calkowite;
    QString ulamek;
};
std::optional<LiczbaRozebrana> RozbierzLiczbe(const QString& tekst);
// A whole number typed into a box, or written into a box or label by the program (a batch's
// number under its caption, a month's): by that grammar, a minus allowed and zeros after the
// comma ("12,0" is 12); nothing for a plus, any other places, a text the grammar refuses or
// more than eighteen digits.
std::optional<qint64> CalkowitaWpisana(const QString& tekst);
// A whole number typed with an optional sign ("-3", "+7"), blanks around it allowed, as the
// vaccination record reads its numbers: by that grammar, no decimal comma at all ("12,0" is
// none), nothing past eighteen digits.
std::optional<qint64> CalkowitaZeZnakiem(const QString& tekst);
// Whether a number fits a 16-bit whole-number column (Integer: -32768 to 32767).
constexpr bool W16Bitach(double v) { return v >= -32768 && v <= 32767; }
// A single-precision value as the program writes it: the shortest text that reads back as
// the same Single, with the decimal comma and no trailing zeros (3.2 gives "3,2", 36 gives
// "36").
QString liczbaSingle(double v);

}  // namespace tavrel
