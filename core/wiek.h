// The age of an animal on the day of sampling or testing, from its birth date: a number
// and a unit ("tyg" weeks, "m-c" months, "lat" years), as a sample records it.
#pragma once
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace tavrel {

struct Wiek {
    QString liczba;     // "4", "9,5", "3,2" (years, then months after the comma)
    QString jednostka;  // "tyg", "m-c" or "lat"
    bool operator==(const Wiek&) const = default;
};

// The age on `badanie` of an animal born on `urodzenie`; nothing when the birth date is
// not before the test date.
// - under 8 calendar weeks (Sundays after the birth date up to the test date): weeks;
// - 2 to 23 completed months: months, with ",5" when the birth day of the month is 1 to
//   14 days after the test day of the month;
// - 24 completed months or more: years, and ",<months>" when months remain;
// - 8 weeks or more but under 2 completed months: the weeks, "tyg".
std::optional<Wiek> ObliczWiek(const QDate& urodzenie, const QDate& badanie);

// Fills the window's `TextWiek` and `ComboWiek` from its birth date `TextDataUr` (the
// children are found by objectName). `dataBadania` is the sampling or test date in the
// program's short date format. A birth date that is not a 10-character valid date changes
// nothing; one on or after the test date gives the warning and empties `TextWiek`.
// A test date that is not a valid date raises Blad 13 and changes nothing.
void LiczWiek(QWidget* okno, const QString& dataBadania);

}  // namespace tavrel
