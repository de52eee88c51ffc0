// The grand total of a bill in Polish words, one routine for every bill window of the
// program (the bill frames of the settlement windows and the bill editors): the words of
// the whole złoty, two blanks, the two digits of the grosze and "/100  PLN". The
// text is stored and printed with the bill, so its blanks are part of it.
#pragma once
#include "programmes/billing/kwota.h"

#include <QString>
#include <optional>

namespace tavrel::rozliczenia {

// The words of a group of three digits (0 to 999), each word after a blank (one blank for
// 0), and the ending the next larger unit takes after it: " " for exactly 1, "ów" for a
// tens digit 1 or a units digit 0, 1 or 5 to 9, "y" for a units digit 2 to 4.
void TRIADA(int n, QString& tx, QString& kon);

// The words of the whole złoty of the amount (the fraction dropped): "ZERO" for none,
// "- " before the words of a negative amount. The whole złoty must fit a signed 32-bit
// number: a larger amount (2 147 483 648 złoty or more either way) has no words.
std::optional<QString> Slownie(Kwota wzkwt);

// The words box of a bill from the text of its grand total: the words, two blanks, the
// grosze in two digits ("12,5" is 50 of them, "12" none: "00") and "/100  PLN". None when the
// one reader of a typed amount takes no amount of two places from the text, or the amount
// has no words.
std::optional<QString> SlownieRachunku(const QString& razem);

}  // namespace tavrel::rozliczenia
