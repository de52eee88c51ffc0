#include "programmes/common/klawisze_ramek.h"

#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/klawisze/wpisywanie.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTableView>

namespace tavrel::wspolne {

bool WyjscieWOknie(QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
    // the focus already stands on the control it goes to: the clerk leaving for "Anuluj"
    // drops the frame, and a lookup of what is being dropped would only stand in the way
    return powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason &&
           !PrzyciskAnuluj(QApplication::focusWidget());
}

std::optional<bool> ZdarzenieSiatkiPartii(QObject* o, QEvent* e, QTableView* siatka, const std::function<void()>& otworz) {
    const QEvent::Type typ = e->type();
    if ((o != siatka && o != siatka->viewport()) ||
        (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonDblClick && typ != QEvent::FocusIn))
        return std::nullopt;
    siatka->lower();
    if (typ == QEvent::MouseButtonDblClick && o == siatka->viewport()) {
        otworz();
        return true;
    }
    return false;
}

std::optional<bool> ZdarzenieBudynkow(QEvent* e, const std::function<bool()>& jedenBudynek) {
    if (e->type() != QEvent::FocusOut) return std::nullopt;
    jedenBudynek();
    return false;
}

}  // namespace tavrel::wspolne
