// The rate, the period and the vet as the rates window (FormModLiczSzczepStawki) holds them
// typed, read by the settlement list and its bills while that window, which opens the list,
// waits below it. The rates window defines it; the list names no more of that window.
#pragma once
#include <QString>

namespace tavrel::rozliczenia::szczep {

struct WarunkiSzczep {
    QString stawka;  // the rate as typed
    QString od;      // the period as typed (dd.MM.yyyy)
    QString do_;
    QString lekarz;  // the vet, or "wszyscy..."
};

WarunkiSzczep WarunkiRozliczeniaSzczep();

}  // namespace tavrel::rozliczenia::szczep
