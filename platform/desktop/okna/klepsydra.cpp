/*
 * Pushes and pops a wait cursor on Qt's override-cursor stack.
 */
#include "platform/desktop/okna/klepsydra.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavrel {

namespace {
// False both without an application object and under a plain QCoreApplication.
bool zOknami() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

void pokazKlepsydre() {
    if (zOknami()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ukryjKlepsydre() {
    if (zOknami()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace tavrel
