/*
 * Puts, finds and removes marks as named direct children, so a nested widget's mark never passes
 * for its parent's.
 */
#include "platform/desktop/znak_strazy.h"

#include <QApplication>
#include <QWidget>

namespace tavrel {

QObject* ZnakNa(const QObject* w, const char* nazwa) {
    return w ? w->findChild<QObject*>(QLatin1String(nazwa), Qt::FindDirectChildrenOnly) : nullptr;
}

QObject* ZnakStrazy(QObject* w, const char* nazwa) {
    if (ZnakNa(w, nazwa)) return nullptr;
    auto* znak = new QObject(w);
    znak->setObjectName(QLatin1String(nazwa));
    return znak;
}

void ZdejmijZnakiStrazy(const char* nazwa) {
    // Deleting null does nothing, so unmarked widgets need no test.
    for (QWidget* w : QApplication::allWidgets()) delete ZnakNa(w, nazwa);
}

}  // namespace tavrel
