#include "platform/errors.h"

namespace tavrel {

Blad biezacyBlad() {
    auto e = std::current_exception();
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const Blad& b) {
        return b;
    } catch (const std::exception& x) {
        return Blad(nr::Inny, QString::fromUtf8(x.what()));
    } catch (...) {
        return Blad(nr::Inny, QStringLiteral("Nieznany błąd"));
    }
}

}  // namespace tavrel
