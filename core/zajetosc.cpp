#include "core/zajetosc.h"

#include "platform/desktop/messages.h"

namespace tavrel {

bool BazaZajeta(const Blad& b, const QString& naPoczatku) {
    if (b.numer != nr::Zablokowany) return false;
    PokazOstrzezenie(naPoczatku + QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie.\r"
                                                 "Nic nie zostało zapisane. Spróbuj ponownie za chwilę."),
                     QStringLiteral("BAZA ZAJĘTA"));
    return true;
}

}  // namespace tavrel
