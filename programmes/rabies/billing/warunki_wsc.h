// The rates and the vet as the rates window (FormModLiczWscStawki) holds them typed, read by
// the bill editor for a new bill. The rates window defines it, so that the editor names no
// more of that window.
#pragma once
#include "programmes/billing/stawki.h"

#include <QString>

namespace tavrel::rozliczenia::wscieklizna {

struct WarunkiWsc {
    Stawki stawki;
    QString lekarz;  // the vet, or "wszyscy..."
};

WarunkiWsc WarunkiRozliczeniaWsc();

}  // namespace tavrel::rozliczenia::wscieklizna
