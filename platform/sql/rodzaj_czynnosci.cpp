#include "platform/sql/rodzaj_czynnosci.h"

#include <QList>

namespace tavrel::sql {

namespace {
// The acts under way on this thread, the innermost last.
thread_local QList<const RodzajCzynnosci*> trwajaceCzynnosci;
}  // namespace

RodzajCzynnosci::RodzajCzynnosci(Czynnosc czynnosc) : czynnosc_(czynnosc) { trwajaceCzynnosci.append(this); }

RodzajCzynnosci::~RodzajCzynnosci() { trwajaceCzynnosci.removeOne(this); }

Czynnosc RodzajCzynnosci::biezaca() { return trwajaceCzynnosci.isEmpty() ? Czynnosc::Zapis : trwajaceCzynnosci.last()->czynnosc_; }

bool RodzajCzynnosci::zapisWpisanych() {
    return !trwajaceCzynnosci.isEmpty() && trwajaceCzynnosci.last()->czynnosc_ == Czynnosc::Zapis;
}

}  // namespace tavrel::sql
