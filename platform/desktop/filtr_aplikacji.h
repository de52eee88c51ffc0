// The application-wide event filters (the guards), met in one order: the order they first went
// on, which is the order PilnujAplikacji (straze.h) writes, since the program's main and the
// test program call it before anything else. One filter stands on the application, the one
// door onto its events, and hands each event to the guards switched on, in that order (the
// input a wait drops among them, the first); a guard switched off and on again (a new
// instance of its kind, of the same name) takes back its place, never the front.
// Every guard goes on through FiltrNaAplikacji alone, called by the guards' own switches.
#pragma once
#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace tavrel {

// The one place a guard goes on (wlacz) or comes off; a guard on already stays where it is.
void FiltrNaAplikacji(QObject* filtr, bool wlacz);

// The guards switched on, in the order events meet them.
QList<QObject*> StrazeWKolejnosci();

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
