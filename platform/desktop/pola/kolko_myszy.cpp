#include "platform/desktop/pola/kolko_myszy.h"

#include "platform/desktop/pola/rodzaje_pol.h"

#include <QEvent>
#include <QWidget>

namespace tavrel {

void KolkoBezFokusu(QObject* o) {
    // A list or number box would take the focus from a mere turn of the wheel over it,
    // and change with it; it takes the focus by a click or Tab instead.
    if (ZmienianyKolkiem(o)) {
        auto* w = static_cast<QWidget*>(o);
        if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    }
}

bool KolkoPominiete(QObject* o, QEvent* e) {
    // Ignored by a box without the focus, the turn goes on to the box's parents.
    if (ZmienianyKolkiem(o) && !MaFokus(static_cast<QWidget*>(o))) {
        e->ignore();
        return true;
    }
    return false;
}

}  // namespace tavrel
