// The counting rules every summary shares: which ear tag identifies an animal, the three
// age classes, and the key under which a counting set compares its texts.
#pragma once
#include <QString>
#include <QVariant>

namespace tavrel::zestawienia {

// An ear tag identifies an animal when it is not empty, has at least 14 characters and
// does not end in "00000" or "11111" (a missing tag is the empty text). A summary counts
// an identifying tag once per run and every sample with another tag as an animal of its own.
bool KolczykIdentyfikujacy(const QString& kolczyk);

// The age class of a sample, 1 to 3, or 0 for none: 1 "tyg" at any age (a missing one
// included) or "m-c" under 12; 2 "m-c" 12 to under 24, or "lat" exactly 1; 3 "lat" 2 or
// more. The unit is compared exactly; a missing age with "m-c" or "lat" is in no class.
int KlasaWieku(const QVariant& wiek, const QString& jednostka);

// Texts that the database takes for equal (letter case ignored, Polish letters included)
// have one key.
QString Klucz(const QString& tekst);

}  // namespace tavrel::zestawienia
