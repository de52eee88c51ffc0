#include "platform/desktop/filtr_aplikacji.h"

#include <QCoreApplication>
#include <QObject>
#include <QVariant>

namespace tavrel {

void FiltrNaAplikacji(QObject* filtr, bool wlacz) {
    if (!filtr || !qApp) return;
    // a filter installed again would move to the front: one on already keeps its place
    if (!wlacz) {
        qApp->removeEventFilter(filtr);
        filtr->setProperty("tavrelNaAplikacji", false);
    } else if (!filtr->property("tavrelNaAplikacji").toBool()) {
        qApp->installEventFilter(filtr);
        filtr->setProperty("tavrelNaAplikacji", true);
    }
}

}  // namespace tavrel
