// Text and field helpers: the configuration line split, the fields of a separated line,
// single-character replacement, zero padding, the refusal of a box holding no date, and the
// null-safe reading of a value.
#pragma once
#include <QChar>
#include <QString>
#include <QVariant>

namespace tavrel {

// Splits a configuration line into key and value at the first separator. When the given
// separator is not in the line, "#" and then ";" are tried; `separator` comes back as the
// one found (";" when none was). With no separator at all the line stays as it is and the
// value is empty. The key is cut to `najdluzszyKlucz` characters when that is above 0.
// Neither part is trimmed; an empty line changes nothing.
void PodzielLinie(QString& linia, QString& wartosc, QString& separator, int najdluzszyKlucz);

// Field `numer` (0 for the first) of a line of fields separated by `separator`.
// Field 0 is the text before the first separator, or the whole line when it has none.
// Any later field is the text between the n-th separator and the next one; when no
// separator follows the n-th, Blad 5 is raised (readers append a run of separators to
// every line first). Fewer than n separators before the line's last character, an empty
// line or a negative number give nothing (a null text): "a|b|c|" has no field 3.
// Fields are not trimmed.
QString PobierzPole(const QString& linia, int numer, QChar separator);

// The text with `zamiana` in place of every character equal to `znak` (exact,
// case-sensitive). A `znak` that is not exactly one character matches nothing.
QString ZamienZnak(const QString& tekst, const QString& znak, const QString& zamiana);

// Keeps only the digits of the text and pads them with "0" to `dlugosc`, on the left or
// on the right. More digits than the length: the warning "Przekroczono długość łańcucha: "
// with the text under "Uwaga!", and the empty text.
QString DopelnijZerami(const QString& tekst, bool zLewej, int dlugosc);

// The refusal of a date box whose text is not a date (31.02.2026): names the field by its
// caption and shows what was typed and the form expected.
QString KomunikatZlejDaty(const QString& pole, const QString& tekst);

// The default when the value is missing: Null, never assigned, or a text of length 0.
// Any other value comes back unchanged with its own type (a text of blanks, 0, a date).
QVariant ZamienNull(const QVariant& wartosc, const QVariant& domyslna);

}  // namespace tavrel
