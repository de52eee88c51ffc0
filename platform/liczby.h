// Numbers as the program reads and writes them, apart from the date format: the number
// locale (Polish, the decimal comma), a text read as a number, a number rounded to a whole
// one, and a single-precision value written back. A typed amount has its own reader
// (kwoty.h), which stands on these.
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
// Whether a number fits a 16-bit whole-number column (Integer: -32768 to 32767).
constexpr bool W16Bitach(double v) { return v >= -32768 && v <= 32767; }
// A single-precision value as the program writes it: the shortest text that reads back as
// the same Single, with the decimal comma and no trailing zeros (3.2 gives "3,2", 36 gives
// "36").
QString liczbaSingle(double v);

}  // namespace tavrel
