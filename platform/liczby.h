// Numbers as the program reads and writes them, apart from the date format: the number
// locale (Polish, the decimal comma), the one reader of a typed number with the grammars a
// rule may name, a number rounded to a whole one, and a single-precision value written back.
// A typed amount, rate, count or fraction with its measure and its refusals' words is read by
// the amounts' reader (kwoty.h), which stands on this one.
//
// A typed number is the text of a number a person wrote: what a clerk types into a box, a
// list or a label's box of a window (the texts of its controls, and what they are handed on
// as: a variable, a parameter, a field of the record a rule checks), and a field of a file or
// a cell of a sheet that carries a number written by a person (the plans, the results, the
// batch, collector and cost files, read as text), and a value of the program's settings file or
// of its environment, which an administrator writes by hand (the wait behind another's lock,
// "1,5"). A text whose decimal comma is made a point for a conversion is, by that, a typed
// number, whatever holds it: no value the program stores keeps a decimal comma. Every
// conversion of such a text to a number goes through the reader below, and every call names
// its grammar: what the rule of that box or field allows. No text is read as a number by a locale's, a string's or the standard
// library's conversion of its own, nor taken apart by hand (its comma made a point, the text
// cut or searched at either).
//
// No typed number: a value the program stored and reads back (a column's value, a count or a
// key from the database, a text column read again, which was read by the reader when it was
// typed), a widget's property, the digits of a code or of a file's name (a district's code,
// a month in a path) and the file formats' own numbers (a sheet's XML, a template's sizes, the database engine's codes). A typed date and
// hour are read by their own reader (data_wpisana.h).
#pragma once
#include <QLocale>
#include <QString>
#include <optional>

namespace tavrel {

// Numbers as the program reads and writes them: Polish, decimal comma ("1,5" is one and a
// half), written without thousands separators.
QLocale liczby();

// The grammars of a typed number, each named by what it allows. Blanks around the text are
// no part of it; an empty text, letters, blanks inside and a value past the double's range
// ("1e400", "NaN", "inf") are no number in any of them.
enum class Gramatyka {
    // The program's number format, as a box of an amount, a rate, a count or a number the
    // program wrote into a box or label takes it: a leading minus, digits and at most one
    // decimal comma followed by digits (",5" and "5," read too). No plus, no decimal point,
    // no exponent, no thousands separator.
    Przecinkowa,
    // The same with a point read as the comma: a value that older files and sheets wrote
    // with a point ("12.50") as well as one written with the comma.
    ZKropka,
    // A whole number with its sign: "-" or "+", digits; no decimal comma or point at all
    // ("12,0" is none). The vaccination record's numbers, a year, a batch file's whole field.
    CalaZeZnakiem,
    // "-" or "+", digits and at most one decimal comma or point: the numbers of a file whose
    // fields the database took as they stood (the accounting settlement file).
    ZeZnakiemIKropka,
    // A number as the rules take one where they allow a sign and an exponent: the number
    // locale's reading (the decimal comma, "-", "+" or "−", an exponent "1,5E+3", the
    // locale's thousands separator "10 000"); no decimal point.
    ZWykladnikiem,
    // The same without a decimal comma: a number the rule takes whole ("12" and "1e2", not
    // "12,0"), a sample's number, degrees and minutes.
    CalaZWykladnikiem,
    // The same with a point read as the comma and no thousands separator: the numbers of a
    // plan file and the seconds of a position, written with either.
    ZWykladnikiemIKropka,
};

// A typed number's parts by the grammars of the program's number format (Przecinkowa,
// ZKropka, CalaZeZnakiem, ZeZnakiemIKropka): its sign, its whole part without its leading
// zeros ("" for none) and the digits after its decimal separator. Nothing for a text the
// grammar refuses, and for every text under a grammar with an exponent, which has no such
// parts.
struct LiczbaRozebrana {
    bool ujemna = false;
    bool przecinek = false;  // a decimal separator stands in it (with or without digits after it)
    QString calkowite;
    QString ulamek;
};
std::optional<LiczbaRozebrana> RozbierzLiczbe(const QString& tekst, Gramatyka g);

// The one reader of a typed number: its value under the grammar `g`; nothing for a text that
// is no finite number of it.
std::optional<double> LiczbaWpisana(const QString& tekst, Gramatyka g);
// Whether the text is a number of the grammar `g`.
bool CzyLiczba(const QString& tekst, Gramatyka g);
// The whole number a typed text reads as under `g`. By the grammars of the program's format
// the text must be whole: zeros after the comma are ("12,0" is 12), other places are not, and
// more than eighteen digits are none. By a grammar with an exponent a rule takes the number
// rounded (half to even, as calkowita below): "2,5" is 2, "1e19" none.
std::optional<qint64> CalkowitaWpisana(const QString& tekst, Gramatyka g);
// The same within the whole numbers of 32 bits (a Long column, an int); nothing past them.
std::optional<int> CalkowitaWpisana32(const QString& tekst, Gramatyka g);

// The whole number a value rounds to, half to even (2,5 gives 2, 3,5 gives 4), whatever
// the processor's rounding mode; nothing when no whole number can hold it: NaN, an
// infinity, or a magnitude of 2^63 or more ("1e19"). Every conversion of a read number to
// a whole one goes through here: the bare cast is undefined for those values.
std::optional<qint64> calkowita(double v);
// Whether a number fits a 16-bit whole-number column (Integer: -32768 to 32767).
constexpr bool W16Bitach(double v) { return v >= -32768 && v <= 32767; }
// A single-precision value as the program writes it: the shortest text that reads back as
// the same Single, with the decimal comma and no trailing zeros (3.2 gives "3,2", 36 gives
// "36").
QString liczbaSingle(double v);

}  // namespace tavrel
