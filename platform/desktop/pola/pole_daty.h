// The program's one date box: every box that holds a date (a line box named TextData… or
// masked as a date, PoleNaDate) refuses a key that would make a day or a month that does not
// exist (31.02, 00.01, 13 as a month, 29.02 of a year that is not a leap year): the box keeps
// what it held, beeps and is marked (a red frame, the reason as its tooltip) until it is
// edited again. A masked box types over its text: the digits right of the cursor, left from
// the earlier value, are not yet typed, so "31122026" typed from its start over 29.12.2026
// gives 31.12.2026; a box left holding a day or month the clerk's typing made impossible is
// marked. Whether a date typed whole is a date the saves check as before. A layout gives the box
// a whole date's width and no more (the boxes' width rule, SzerokoscLiczby in szerokosc_liczby.h).
#pragma once
#include <QString>

class QLineEdit;

namespace tavrel {

// Why a date box refuses the text a key would leave in it (as the box holds it, a mask's
// blanks included: "31.02.____"): a day or a month that does not exist, as the one reader of
// a typed date finds it (CzytajDateWpisana, data_wpisana.h), the reason its mark shows;
// empty for a date, the beginning of one, or a text the rule does not read (a date format
// other than "dd.MM.yyyy").
QString PowodOdmowyDaty(const QString& tekst);

// The text as typed up to `pozycja` (the cursor after a key): the digits right of it, left
// from the earlier value of a box that types over them, blanks ("39.12.2026" at 1: "3_.__.____").
QString DoKursora(const QString& tekst, int pozycja);

// The date rule installed on the box (once; a box with a rule of its own keeps it).
void UstawPoleDaty(QLineEdit* pole);
// Whether the box has the date rule.
bool MaRegulaDaty(const QLineEdit* pole);

}  // namespace tavrel
