// The age of an animal as a sample records it: a number and a unit ("tyg" weeks, "m-c"
// months, "lat" years), formed from the birth date on the day of sampling or testing or typed,
// and the one way it is stored and read back.
//
// In years the figure after the comma is a number of months (3,2 is three years and two
// months, 9,10 nine years and ten months), not a decimal fraction of a year: held as a number
// alone (the sample's Single `Wiek`), ten months and one are the same value. So a sample holds
// beside the number its text as typed or formed (`WiekTekst`), and the age reads back from it.
#pragma once
#include "platform/sql/wiersz.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

class QWidget;

namespace tavrel {

struct Wiek {
    QString liczba;     // "4", "9,5", "3,2", "9,10" (years, then months after the comma)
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

// ------------------------------------------------------------------ stored

// The column beside a sample's `Wiek` holding the age's text, and its length: a text that
// does not fit is not kept there (the number alone stands for it).
inline const QString KolumnaTekstuWieku = QStringLiteral("WiekTekst");
constexpr int DlugoscTekstuWieku = 10;

// The age's text of a stored sample from its number `wiek` and its text `tekst`: the text
// when it reads as the same Single (a row another program changed by its number alone
// reads by the number); otherwise the number written as a Single ("9,1"); empty without a
// number. A file made before the text was kept reads as before; an age column of text
// (an older layout) as its text stands.
QString TekstWieku(const QVariant& wiek, const QVariant& tekst);
// The same of a row read with its columns (one without `WiekTekst` by its number alone).
QString TekstWieku(const sql::Row& r);

// Puts the age typed or formed as `tekst` into the values of a sample row to be written:
// `Wiek` the number it reads as (decimal comma), `WiekTekst` the text without the blanks
// around it (Null when longer than the column). False, putting nothing in, when it reads
// as no number (an empty text among them).
bool WpiszWiek(QVariantMap& wartosci, const QString& tekst);

// The age of a stored sample `r` into the values of a copy a printout reads: `Wiek` as
// stored and `WiekTekst` the text it reads as (TekstWieku), so that the printout writes that
// text, for a file made before the text was kept too. An age column of text (an older
// layout, the rabies age class) goes alone, as it stands; a row without an age puts nothing.
void KopiujWiek(QVariantMap& w, const sql::Row& r);

// ------------------------------------------------------------------ in a window

// The one way a window forms its age from the birth date: its `TextWiek` and `ComboWiek`
// from `TextDataUr` up to the test date its `LabData` shows (the children found by
// objectName), only when the birth date's text is not the one the age was last formed from
// or put there with (ZrodlaZmienione), so that an age the clerk typed stays as long as its
// date stays. `nowaData`, when given, is put into `TextDataUr` first (a calendar's pick, a
// look-up, a row of an import): a date other than the one there forms the age, the same
// one does not.
// A birth date that is not a 10-character valid date changes nothing; one on or after the
// test date gives the warning "Data urodzenia musi być mniejsza od aktualnie ustawionej
// daty badania/pobrania!" / "Popraw!" under "OSTRZEŻENIE" and empties `TextWiek`. A test
// date that is no date is said under "Powiadom programistę!" and changes nothing.
void WiekPoDacie(QWidget* okno, const std::optional<QString>& nowaData = std::nullopt);

}  // namespace tavrel
