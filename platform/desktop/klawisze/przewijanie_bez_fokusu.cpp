#include "platform/desktop/klawisze/przewijanie_bez_fokusu.h"

#include <QScrollArea>

namespace tavrel {

namespace {

// The property of a control whose window keeps its focus policy as it set it.
constexpr char WlasnyFokus[] = "tavrelWlasnyFokus";

}  // namespace

void PrzewijanieBezFokusu(QObject* o) {
    // A scroll area shows nothing of a focus it would hold (a Tab stop where the clerk
    // sees none, the window opening with its focus there): its fields take the focus,
    // and it follows them.
    if (auto* s = qobject_cast<QScrollArea*>(o); s && !s->property(WlasnyFokus).toBool()) s->setFocusPolicy(Qt::NoFocus);
}

void WlasnaPolitykaFokusu(QWidget* w) {
    if (w) w->setProperty(WlasnyFokus, true);
}

}  // namespace tavrel
