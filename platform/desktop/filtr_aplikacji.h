// An application-wide event filter switched on and off: one instance of `Filtr` at most,
// owned by the application, so that a second switch-on changes nothing and a switch-off
// removes it. The program's window, typing and edit-box guards are each one such filter.
// Every filter goes onto the application through FiltrNaAplikacji alone, called by the
// guards' own switches, which PilnujAplikacji (straze.h) calls in the order written there.
#pragma once
#include <QCoreApplication>
#include <QPointer>

namespace tavrel {

// The one place a filter goes onto the application (wlacz) or comes off it; a filter on
// already stays where it is in the order.
void FiltrNaAplikacji(QObject* filtr, bool wlacz);

template <class Filtr>
void PrzelaczFiltrAplikacji(bool wlacz) {
    static QPointer<Filtr> filtr;
    if (!wlacz) {
        delete filtr;
        return;
    }
    if (filtr || !qApp) return;
    filtr = new Filtr(qApp);
    FiltrNaAplikacji(filtr, true);
}

}  // namespace tavrel
