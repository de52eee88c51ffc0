#include "platform/sql/rodzaj_czynnosci.h"

#include <QList>

namespace tavrel::sql {

namespace {
// The acts under way on this thread, the innermost last, and where the acts of the turn of
// events now running begin (code run by a wait's turn of events is not the act it waits in).
thread_local QList<const RodzajCzynnosci*> trwajaceCzynnosci;
thread_local qsizetype poczatekTury = 0;
}  // namespace

RodzajCzynnosci::RodzajCzynnosci(Czynnosc czynnosc) : czynnosc_(czynnosc) { trwajaceCzynnosci.append(this); }

RodzajCzynnosci::~RodzajCzynnosci() { trwajaceCzynnosci.removeOne(this); }

Czynnosc RodzajCzynnosci::biezaca() {
    return trwajaceCzynnosci.size() > poczatekTury ? trwajaceCzynnosci.last()->czynnosc_ : Czynnosc::Zapis;
}

bool RodzajCzynnosci::zapisWpisanych() {
    return trwajaceCzynnosci.size() > poczatekTury && trwajaceCzynnosci.last()->czynnosc_ == Czynnosc::Zapis;
}

TuraBezCzynnosci::TuraBezCzynnosci() : poprzedni_(poczatekTury) { poczatekTury = trwajaceCzynnosci.size(); }

TuraBezCzynnosci::~TuraBezCzynnosci() { poczatekTury = poprzedni_; }

}  // namespace tavrel::sql
