// The vet register the batch windows' clinic tests share: two vets of one clinic of district
// 1401 and one of another clinic of district 1402.
#pragma once
#include "core/globals.h"

namespace tavrel::test {

inline void DopiszLekarzy() {
    auto l = [](const char* n, const char* m, const char* u, const char* i, const char* nz, const char* k) {
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"NAZWA", QString::fromUtf8(n)}, {"Miasto", QString::fromUtf8(m)},
                                                        {"Ulica", QString::fromUtf8(u)}, {"Imie", QString::fromUtf8(i)},
                                                        {"Nazwisko", QString::fromUtf8(nz)}, {"KodPIW", QString::fromUtf8(k)}});
    };
    l("Vet-Med", "Łódź", "Polna 2", "Jan", "Kos", "1401");
    l("Vet-Med", "Łódź", "Polna 2", "Anna", "Bąk", "1401");
    l("Animal", "Zgierz", "Długa 5", "Ewa", "Sowa", "1402");
}

}  // namespace tavrel::test
