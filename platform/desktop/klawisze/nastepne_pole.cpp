#include "platform/desktop/klawisze/nastepne_pole.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>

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
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(pole, &tab);
}

}  // namespace tavrel
