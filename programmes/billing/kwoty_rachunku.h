// The boxes of a bill that hold numbers, each with the caption a refusal names it by and
// what it takes (platform/kwoty.h): the tier amounts, services and section totals, the
// consumables' quantities, prices and values, the technical staff, the kilometres, the rate
// per km, the travel and the total to pay. Every bill editor's save and every settlement's
// print of its in-window bill check them alike (SprawdzRazem), so that no bill is stored or
// printed with letters, an exponent, a minus or more places than its box takes, or with a
// number its column cannot hold.
#pragma once
#include "platform/desktop/okna/odmowa.h"
#include "platform/kwoty.h"
#include "programmes/billing/pola_rachunku.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavrel::rozliczenia {

struct PoleKwoty {
    QString pole;
    QString podpis;
    MiaraKwoty miara;
};

// Every such box of every kind of bill, in the order the bill reads (a bill without a box
// leaves it empty, which passes).
const QList<PoleKwoty>& PolaKwotRachunku();
// Those of them named `pola`, in the same order.
QList<PoleKwoty> WybranePolaKwot(const QStringList& pola);

// The first box of `pola` neither empty nor a value it takes, refused naming its caption,
// the box focused with its text selected.
std::optional<Odmowa> SprawdzKwoty(const PolaRachunku& m, const QList<PoleKwoty>& pola);

// Whether a bill's column (or its print's) holds an amount of money the bill prints: a tier
// amount, the services, their surcharges and lowest fee, a value, a total (not a price, a
// rate, a quantity or the kilometres), whatever the case of its letters.
bool CzyKolumnaKwoty(const QString& kolumna);
// An amount as a printout shows it, in the money format ("4,5" as "4,50"; a stored decimal
// point read as the comma); a text that is no number as it stands.
QString KwotaNaWydruku(const QString& tekst);

}  // namespace tavrel::rozliczenia
