// The month data of the Aujeszky settlement: the rates kept under "StawkiAuj", the work table WyliczeniowySGr filled with
// one line per herd and sampling day of the period from the working month's Aujeszky
// database, the lines priced by the three tiers, and the orders of the settlement list.
#pragma once
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/stawki.h"
#include "programmes/billing/wizyty_stad.h"

#include <QString>

namespace tavrel::rozliczenia::aujeszky {

inline const QString KluczStawekAuj = QStringLiteral("StawkiAuj");

// The Aujeszky month file of the herd visits; a new line carries its batch's examination
// number (BadanieNr) in NaUzdrowieniu.
inline const ZrodloWizyt ZrodloWizytAuj{QStringLiteral("Auj"), QStringLiteral("Aujeszky"),
                                        QStringLiteral("Wprowadź dane do modułu Aujeszky i spróbuj ponownie!"),
                                        QStringLiteral("BadanieNr")};

// The herd visits of the period in the working month's Aujeszky file (PrzygotujWizytyStad).
inline bool PrzygotujWyliczeniowy(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytAuj);
}

// Prices every line by the three tiers (WyliczKwoty).
inline void PrzeliczKwoty(const sql::Database& robot, const Stawka& s1, const Stawka& s2, const Stawka& s6) {
    WyliczKwoty(robot, s1, s2, s6);
}

}  // namespace tavrel::rozliczenia::aujeszky
