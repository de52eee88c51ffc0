// The serology batch search: the shared search over the year's month files, reading the
// serology files and matching a sample's ear tag.
#pragma once
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/partia_reguly.h"

namespace tavrel::wspolne {

inline WynikSzukania SzukajPartiiSer(const KryteriaSzukania& k, const QString& kodPiw, int rok,
                                     const std::function<bool(const Trafienie&)>& dalej) {
    return wspolne::SzukajPartii(wspolne::SzukanieSerologii, k, kodPiw, rok, dalej);
}

}  // namespace tavrel::wspolne
