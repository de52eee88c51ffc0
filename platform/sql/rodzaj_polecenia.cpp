/*
 * Sorts a statement's kind into the answers its callers act on; each function looks at its
 * argument alone and shares no state, so any thread may call them in any order.
 */
#include "platform/sql/rodzaj_polecenia.h"

namespace tavrel::sql {

bool ponowialne(RodzajPolecenia r) {
    // With no default label, a compiler that warns of unhandled enumerators points here when a
    // kind is added; until placed, it gets the cautious false below.
    switch (r) {
    case RodzajPolecenia::Odczyt:
    case RodzajPolecenia::Ustawienie:
    case RodzajPolecenia::Poczatek:
    case RodzajPolecenia::PoczatekOdczytu:
    case RodzajPolecenia::Blokada: return true;
    case RodzajPolecenia::Zapis:
    case RodzajPolecenia::Punkt:
    case RodzajPolecenia::PowrotDoPunktu:
    case RodzajPolecenia::Zatwierdzenie:
    case RodzajPolecenia::Wycofanie: break;
    }
    return false;
}

Utracone coUtracone(RodzajPolecenia r) {
    switch (r) {
    case RodzajPolecenia::Odczyt:
    case RodzajPolecenia::Ustawienie:
    case RodzajPolecenia::PoczatekOdczytu:
    case RodzajPolecenia::Blokada: return Utracone::NicDoZapisu;
    case RodzajPolecenia::Zapis:
    // Poczatek may be sent again by ponowialne, yet counts here as Niezapisane, unlike
    // PoczatekOdczytu.
    case RodzajPolecenia::Poczatek:
    case RodzajPolecenia::Punkt:
    case RodzajPolecenia::PowrotDoPunktu:
    case RodzajPolecenia::Zatwierdzenie:
    case RodzajPolecenia::Wycofanie: break;
    }
    return Utracone::Niezapisane;
}

Oczekiwanie oczekiwanie(RodzajPolecenia r) {
    if (r == RodzajPolecenia::Zatwierdzenie) return Oczekiwanie::Zatwierdzenie;
    if (r == RodzajPolecenia::Blokada) return Oczekiwanie::Blokada;
    return Oczekiwanie::Polecenie;
}

bool zaczynaTransakcje(RodzajPolecenia r) { return r == RodzajPolecenia::Poczatek || r == RodzajPolecenia::PoczatekOdczytu; }

bool konczyTransakcje(RodzajPolecenia r) { return r == RodzajPolecenia::Zatwierdzenie || r == RodzajPolecenia::Wycofanie; }

bool oPunkcie(RodzajPolecenia r) { return r == RodzajPolecenia::Punkt || r == RodzajPolecenia::PowrotDoPunktu; }

// These groups overlap: Wycofanie also satisfies konczyTransakcje, while PowrotDoPunktu satisfies
// oPunkcie and ends no transaction.
bool cofa(RodzajPolecenia r) { return r == RodzajPolecenia::Wycofanie || r == RodzajPolecenia::PowrotDoPunktu; }

}  // namespace tavrel::sql
