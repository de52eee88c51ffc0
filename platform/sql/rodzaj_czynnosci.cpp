#include "platform/sql/rodzaj_czynnosci.h"

#include <QList>
#include <mutex>

namespace tavrel::sql {

namespace {
std::mutex m;
QList<const RodzajCzynnosci*>& trwajace() {
    static QList<const RodzajCzynnosci*> l;
    return l;
}
}  // namespace

RodzajCzynnosci::RodzajCzynnosci(Czynnosc czynnosc) : czynnosc_(czynnosc) {
    const std::lock_guard<std::mutex> l(m);
    trwajace().append(this);
}

RodzajCzynnosci::~RodzajCzynnosci() {
    const std::lock_guard<std::mutex> l(m);
    trwajace().removeOne(this);
}

Czynnosc RodzajCzynnosci::biezaca() {
    const std::lock_guard<std::mutex> l(m);
    return trwajace().isEmpty() ? Czynnosc::Zapis : trwajace().last()->czynnosc_;
}

bool RodzajCzynnosci::zapisWpisanych() {
    const std::lock_guard<std::mutex> l(m);
    return !trwajace().isEmpty() && trwajace().last()->czynnosc_ == Czynnosc::Zapis;
}

}  // namespace tavrel::sql
