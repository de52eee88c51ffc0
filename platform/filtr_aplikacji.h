// An application-wide event filter switched on and off: one instance of `Filtr` at most,
// owned by the application, so that a second switch-on changes nothing and a switch-off
// removes it. The program's window, typing and edit-box guards are each one such filter.
#pragma once
#include <QCoreApplication>
#include <QPointer>

namespace tavrel {

template <class Filtr>
void PrzelaczFiltrAplikacji(bool wlacz) {
    static QPointer<Filtr> filtr;
    if (!wlacz) {
        delete filtr;
        return;
    }
    if (filtr || !qApp) return;
    filtr = new Filtr(qApp);
    qApp->installEventFilter(filtr);
}

}  // namespace tavrel
