#include "core/zajetosc.h"

#include "platform/desktop/okna/messages.h"

namespace tavrel {

bool BazaZajeta(const Blad& b, const QString& naPoczatku) {
    if (b.numer != nr::Zablokowany) return false;
    // The database layer's words for it, as every window's error box shows them.
    PokazOstrzezenie(naPoczatku + b.opis, TytulBazyZajetej);
    return true;
}

}  // namespace tavrel
