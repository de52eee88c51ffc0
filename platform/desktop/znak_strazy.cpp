#include "platform/desktop/znak_strazy.h"

#include <QApplication>
#include <QWidget>

namespace tavrel {

QObject* ZnakStrazy(QObject* w, const char* nazwa) {
    if (w->findChild<QObject*>(QLatin1String(nazwa), Qt::FindDirectChildrenOnly)) return nullptr;
    auto* znak = new QObject(w);
    znak->setObjectName(QLatin1String(nazwa));
    return znak;
}

void ZdejmijZnakiStrazy(const char* nazwa) {
    for (QWidget* w : QApplication::allWidgets()) delete w->findChild<QObject*>(QLatin1String(nazwa), Qt::FindDirectChildrenOnly);
}

}  // namespace tavrel
