#include "platform/desktop/klawisze/wyjscie_z_pola.h"

#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/akt_przycisku.h"

#include <QApplication>
#include <QFocusEvent>

namespace tavrel {

bool WyjscieZPola(const QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason powod = static_cast<const QFocusEvent*>(e)->reason();
    // the focus already stands on the control it goes to
    if (powod == Qt::ActiveWindowFocusReason || powod == Qt::PopupFocusReason || PrzyciskAnuluj(QApplication::focusWidget()))
        return false;
    // The work of leaving it runs inside the press of the button the clerk pressed: its act.
    AktPrzyciskuPoWyjsciu(e);
    return true;
}

bool WyjscieKliknieciem(const QEvent* e) {
    return e && WyjscieZPola(e) && static_cast<const QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
}

}  // namespace tavrel
