/*
 * Sets up the shared pig summaries window for Aujeszky disease and keeps one shared instance of
 * it. The constructor only passes settings and the report list to the base class.
 */
#include "programmes/aujeszky/summaries/FormZestawienieAuj.h"

#include "core/globals.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/aujeszky/summaries/zestawienia_auj.h"

#include <QPointer>

namespace tavrel::aujeszky {

namespace {
// A QPointer turns null by itself when the window is destroyed, so instancja then creates a new
// one and zaladowany, which creates nothing, answers false.
QPointer<FormZestawienieAuj>& okno() {
    static QPointer<FormZestawienieAuj> o;
    return o;
}
}  // namespace

FormZestawienieAuj::FormZestawienieAuj(QWidget* rodzic)
    : OknoZestawieniaSwin(rodzic, {.nazwa = QStringLiteral("FormZestawienieAuj"),
                                   .prefiks = QStringLiteral("Auj"),
                                   .naglowek = QStringLiteral("ZESTAWIENIA BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO"),
                                   .gatunek = QStringLiteral("Świnie"),
                                   .ukryteOpcje = {QStringLiteral("OptWiekZw"), QStringLiteral("OptZbiorczyPCR")},
                                   .opcje = OpcjeZestawieniaAuj}) {}

FormZestawienieAuj* FormZestawienieAuj::instancja() {
    if (!okno()) okno() = NoweOkno<FormZestawienieAuj>(g().OknoGlowne);
    return okno();
}

bool FormZestawienieAuj::zaladowany() { return !okno().isNull(); }

}  // namespace tavrel::aujeszky
