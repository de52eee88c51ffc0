#include "platform/desktop/klawisze/wyjscie_z_pola.h"

#include "platform/desktop/klawisze/kolejnosc_ramki.h"

#include <QApplication>
#include <QFocusEvent>

namespace tavrel {

bool WyjscieZPola(const QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason powod = static_cast<const QFocusEvent*>(e)->reason();
    // the focus already stands on the control it goes to
    return powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason && !PrzyciskAnuluj(QApplication::focusWidget());
}

bool WyjscieKliknieciem(const QEvent* e) {
    return e && WyjscieZPola(e) && static_cast<const QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
}

}  // namespace tavrel
