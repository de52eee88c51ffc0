/*
 * Both functions answer in three ways: nothing when the event is not theirs, false once they have
 * acted and let it pass, true when it is taken.
 */
#include "programmes/common/klawisze_ramek.h"

#include "platform/desktop/klawisze/wyjscie_z_pola.h"

#include <QTableView>

namespace tavrel::wspolne {

std::optional<bool> ZdarzenieSiatkiPartii(QObject* o, QEvent* e, QTableView* siatka, const std::function<void()>& otworz) {
    const QEvent::Type typ = e->type();
    if ((o != siatka && o != siatka->viewport()) ||
        (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonDblClick && typ != QEvent::FocusIn))
        return std::nullopt;
    siatka->lower();
    // A double click delivered to the grid itself, not its viewport, lowers the grid and opens
    // nothing.
    if (typ == QEvent::MouseButtonDblClick && o == siatka->viewport()) {
        otworz();
        return true;
    }
    return false;
}

std::optional<bool> ZdarzenieBudynkow(QEvent* e, const std::function<bool()>& jedenBudynek) {
    if (!WyjscieZPola(e)) return std::nullopt;
    // The event passes on whatever the callback returns.
    jedenBudynek();
    return false;
}

}  // namespace tavrel::wspolne
