// The boxes of a bill that hold numbers, each with the caption a refusal names it by and
// what it takes (platform/kwoty.h): the tier amounts, services and section totals, the
// consumables' quantities, prices and values, the technical staff, the kilometres, the rate
// per km, the travel and the total to pay, and which of them are amounts of money (written in
// the money format before a save or a print, PolaRachunku::ustalKwoty: two places, no more,
// none more taken as they are typed); and a number read as a Kwota by the one reader of a
// typed amount, by a box's measure or another.
#pragma once
#include "platform/kwoty.h"
#include "programmes/billing/kwota.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tavrel::rozliczenia {

struct PoleKwoty {
    QString pole;
    QString podpis;
    MiaraKwoty miara;
    // an amount of money (not a quantity or the kilometres): written in the money format
    bool pieniadze = true;
};

// Every such box of every kind of bill, in the order the bill reads (a bill without a box
// leaves it empty, which passes).
const QList<PoleKwoty>& PolaKwotRachunku();
// The boxes of numbers that only some bills check, where they work them out (the technical
// staff's quantity and price, the visit to an empty herd's minutes, price and value).
const QList<PoleKwoty>& PolaKwotDodatkowych();

// What a bill's box takes: its measure in either list, else MiaraLiczby.
const MiaraKwoty& MiaraPola(const QString& pole);
// The boxes of either list named `pola`, in the order of `pola`.
QList<PoleKwoty> WybranePolaKwot(const QStringList& pola);

// Whether the box named `pole` holds an amount of money of two places, no more, whoever
// writes it: one of either list that is money and not a price or a rate (pieniadze, two
// places), or a rates window's lowest fee (TextNizszeNiz…).
bool CzyPolePieniedzy(const QString& pole);
// The caption a refusal names a box of either list by ("Za pierwszą sztukę (L1)"), empty for
// another box; a bill whose boxes mean something else names them itself
// (PolaRachunku::podpisPola).
QString PodpisKwoty(const QString& pole);

// Every box of money (CzyPolePieniedzy) among `w` and its children refusing a third place as
// it is typed (UstawMiejscaPola), as the save would refuse it: the bill editors, the in-window
// bills and the rates windows' lowest fees.
void MiejscaKwot(QWidget* w);

// A number of a text as `miara` takes it (a box's text by MiaraPola, a stored column, a count, a
// rate's text); none for an empty text or one refused.
std::optional<Kwota> KwotaZTekstu(const QString& tekst, const MiaraKwoty& miara = MiaraLiczby);
// The same, an empty text counting as 0.
std::optional<Kwota> KwotaLubZero(const QString& tekst);

}  // namespace tavrel::rozliczenia
