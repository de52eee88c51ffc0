/*
 * Keeps the one program state behind g(); resetGlobals() assigns over it in place, so references
 * already taken stay valid.
 */
#include "core/globals.h"

#include <QLabel>
#include <QLineEdit>

namespace tavrel {

Globals& g() {
    static Globals globals;
    return globals;
}

QString EtykietaGlowna(const QString& nazwa) {
    QWidget* w = g().OknoGlowne;
    if (!w) return {};
    // A QLabel wins over a QLineEdit of the same name.
    if (auto* l = w->findChild<QLabel*>(nazwa)) return l->text();
    if (auto* e = w->findChild<QLineEdit*>(nazwa)) return e->text();
    return {};
}

void resetGlobals() { g() = Globals(); }

void ZakonczProgram(int status) { throw KoniecProgramu(status); }

}  // namespace tavrel
