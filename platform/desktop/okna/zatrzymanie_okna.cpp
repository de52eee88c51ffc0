#include "platform/desktop/okna/zatrzymanie_okna.h"

#include <QApplication>
#include <QPointer>
#include <QVariant>

namespace tavrel {
namespace {

const char* const ZnacznikZatrzymywanego = "tavrel_zatrzymywane";

}  // namespace

void ZatrzymajOkno(QWidget* okno) {
    if (!okno) return;
    okno->blockSignals(true);
    for (QObject* o : okno->findChildren<QObject*>()) o->blockSignals(true);
    okno->hide();
}

void ZatrzymajOkna() {
    // (a window's hiding may end another one: each looked at again before it is stopped)
    QList<QPointer<QWidget>> okna;
    for (QWidget* w : QApplication::topLevelWidgets()) okna << w;
    for (const QPointer<QWidget>& w : okna)
        if (w && w->isVisible()) ZatrzymajOkno(w);
}

bool OknoZatrzymywane(const QWidget* okno) { return okno && okno->property(ZnacznikZatrzymywanego).toBool(); }

void OznaczZatrzymywane(QWidget* okno) { okno->setProperty(ZnacznikZatrzymywanego, true); }

}  // namespace tavrel
