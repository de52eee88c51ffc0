#include "platform/desktop/klawisze/nastepne_pole.h"

#include "platform/desktop/klawisze/fokus_odlozony.h"

#include <QAbstractSpinBox>
#include <QApplication>

namespace tavrel {

void NastepnePole() { NastepnePole(QApplication::focusWidget()); }

void NastepnePole(QWidget* pole) {
    if (!pole) return;
    // A date box takes Tab for its next part (the month after the day): the box's parent
    // passes the focus on instead, as from any field.
    for (QWidget* w = pole; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(w)) {
            pole = w->parentWidget();
            break;
        }
    WpiszKlawisz(pole, Qt::Key_Tab, true);
}

}  // namespace tavrel
