#include "platform/sql/rodzaj_czynnosci.h"

#include <QList>

namespace tavrel::sql {

namespace {
// The acts under way on this thread, the innermost last, and where the acts of the turn of
// events now running begin (code run by a wait's turn of events is not the act it waits in).
thread_local QList<const RodzajCzynnosci*> trwajaceCzynnosci;
thread_local qsizetype poczatekTury = 0;
// How many turns run one inside another, and what runs as each ends (by its count).
thread_local int turyWToku = 0;
thread_local QList<std::pair<int, std::function<void()>>> poKoncuTury;
}  // namespace

RodzajCzynnosci::RodzajCzynnosci(Czynnosc czynnosc) : czynnosc_(czynnosc) { trwajaceCzynnosci.append(this); }

RodzajCzynnosci::~RodzajCzynnosci() { trwajaceCzynnosci.removeOne(this); }

Czynnosc RodzajCzynnosci::biezaca() {
    return trwajaceCzynnosci.size() > poczatekTury ? trwajaceCzynnosci.last()->czynnosc_ : Czynnosc::Zapis;
}

bool RodzajCzynnosci::zapisWpisanych() {
    return trwajaceCzynnosci.size() > poczatekTury && trwajaceCzynnosci.last()->czynnosc_ == Czynnosc::Zapis;
}

TuraBezCzynnosci::TuraBezCzynnosci() : poprzedni_(poczatekTury) {
    poczatekTury = trwajaceCzynnosci.size();
    ++turyWToku;
}

TuraBezCzynnosci::~TuraBezCzynnosci() {
    // What this turn left to its end runs before the turn is gone (the last left first).
    while (!poKoncuTury.isEmpty() && poKoncuTury.last().first == turyWToku) {
        const std::function<void()> koniec = poKoncuTury.takeLast().second;
        try {
            koniec();
        } catch (...) {
        }
    }
    --turyWToku;
    poczatekTury = poprzedni_;
}

int TuraBezCzynnosci::glebokosc() { return turyWToku; }

void TuraBezCzynnosci::poTurze(std::function<void()> koniec) {
    if (turyWToku == 0) {
        koniec();
        return;
    }
    poKoncuTury.append({turyWToku, std::move(koniec)});
}

}  // namespace tavrel::sql
