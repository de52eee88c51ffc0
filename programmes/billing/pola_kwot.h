// The boxes of a bill that hold numbers, each with the caption a refusal names it by and
// what it takes (platform/kwoty.h): the tier amounts, services and section totals, the
// consumables' quantities, prices and values, the technical staff, the kilometres, the rate
// per km, the travel and the total to pay, and which of them are amounts of money (written in
// the money format before a save or a print, PolaRachunku::ustalKwoty).
#pragma once
#include "platform/kwoty.h"

#include <QList>
#include <QString>
#include <QStringList>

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

}  // namespace tavrel::rozliczenia
