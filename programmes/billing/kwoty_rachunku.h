// The numbers of a bill's boxes read and checked by the one reader of a typed amount
// (platform/kwoty.h), each box by its measure (pola_kwot.h). Every step of a bill that reads a
// number (a line's value worked out while the keys go in, a total, a save's column) reads it
// here, so that no step takes a text the save refuses; every bill editor's save and every
// settlement's print of its in-window bill check the boxes alike (SprawdzRazem), so that no
// bill is stored or printed with letters, an exponent, a point, a minus or more places than
// its box takes, or with a number its column cannot hold.
#pragma once
#include "platform/desktop/okna/odmowa.h"
#include "platform/kwoty.h"
#include "programmes/billing/pola_kwot.h"
#include "programmes/billing/pola_rachunku.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavrel::rozliczenia {

// The first box of `pola` neither empty nor a value it takes, refused naming its caption
// (the bill's, PolaRachunku::podpisPola), the box focused with its text selected.
std::optional<Odmowa> SprawdzKwoty(const PolaRachunku& m, const QList<PoleKwoty>& pola);
// The same over the boxes named `pola` (WybranePolaKwot), in their order, as the bill editors'
// first checks of their consumables and staff refuse them: a text that is no number names no
// box ("Wartość we wskazanym polu nie jest numeryczna! Popraw!": the focus shows it), a number
// the box does not take (three places, too large) its caption as every other box.
std::optional<Odmowa> SprawdzKwotyBezPodpisu(const PolaRachunku& m, const QStringList& pola);

// Whether a bill's column (or its print's) holds an amount of money the bill prints: a tier
// amount, the services, their surcharges and lowest fee, a value, a total (not a price, a
// rate, a quantity or the kilometres), whatever the case of its letters.
bool CzyKolumnaKwoty(const QString& kolumna);
// An amount as a printout shows it, in the money format ("4,5" as "4,50"; a decimal point of an
// older stored bill read as the comma, WartoscZapisana); a text that is no number as it stands.
QString KwotaNaWydruku(const QString& tekst);

}  // namespace tavrel::rozliczenia
