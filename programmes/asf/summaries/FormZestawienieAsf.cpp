/*
 * Supplies the shared pig summaries window with the ASF headings and report catalogue, and hands
 * out one shared instance built on demand.
 */
#include "programmes/asf/summaries/FormZestawienieAsf.h"

#include "core/globals.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/asf/summaries/zestawienia_asf.h"

#include <QPointer>

namespace tavrel::asf {

namespace {
QPointer<FormZestawienieAsf>& okno() {
    // A QPointer turns null when the window is destroyed, so instancja() then builds a new window
    // instead of returning a dangling pointer.
    static QPointer<FormZestawienieAsf> o;
    return o;
}
}  // namespace

FormZestawienieAsf::FormZestawienieAsf(QWidget* rodzic)
    : OknoZestawieniaSwin(rodzic,
                          {.nazwa = QStringLiteral("FormZestawienieAsf"),
                           .prefiks = QStringLiteral("ASF"),
                           .naglowek = QStringLiteral("ZESTAWIENIA BADAŃ W KIERUNKU ASF"),
                           .gatunek = QStringLiteral("Świnia"),
                           .rundy = false,
                           .podpisy = {{QStringLiteral("OptZbiorczy"), QStringLiteral("Raport zbiorczy (PIW, stad, próbek)  - ELISA")}},
                           .opcje = OpcjeZestawieniaAsf}) {}

FormZestawienieAsf* FormZestawienieAsf::instancja() {
    if (!okno()) okno() = NoweOkno<FormZestawienieAsf>(g().OknoGlowne);
    return okno();
}

// Asks without creating the window, so callers can test for it with no side effect.
bool FormZestawienieAsf::zaladowany() { return !okno().isNull(); }

}  // namespace tavrel::asf
