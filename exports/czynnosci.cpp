/*
 * Builds the list that ties each menu name to the call it runs.
 */
#include "exports/czynnosci.h"

#include "exports/wysylka_miesieczna.h"
#include "exports/konserwacja.h"

namespace tavrel::eksport {

QList<Czynnosc> Czynnosci() {
    // The three exports share Eksportuj and differ only in the Deklaracja, which each lambda
    // fetches when run.
    return {
        {QStringLiteral("menEksportDADSer"), [] { Eksportuj(Serologia()); }},
        {QStringLiteral("menEksportDADAuj"), [] { Eksportuj(Aujeszky()); }},
        {QStringLiteral("menEksportWIWBTV"), [] { Eksportuj(Bluetongue()); }},
        {QStringLiteral("ComArchiwizacja"), &ComArchiwizacja},
        {QStringLiteral("menCzyszc"), &menCzyszc},
        {QStringLiteral("menSzyfruj"), &menSzyfruj},
        {QStringLiteral("menOdszyfruj"), &menOdszyfruj},
    };
}

}  // namespace tavrel::eksport
