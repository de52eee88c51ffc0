// A call to the server (or to a file another workstation holds) as a wait takes it
// (czekanie_na_serwer.h): what it waits for, how it is made and bounded, and how its wait
// ended; what the wait, its watch (czuwanie_p.h), the waiting window's words
// (slowa_czekania.h) and the act the call belongs to (akt.h) share.
#pragma once
#include <QFuture>
#include <QString>
#include <functional>

namespace tavrel::sql {

// What a call waits for, as the waiting window's second line says it (a read behind another
// workstation's lock on a file: BlokadaOdczytu).
enum class Oczekiwanie { Polaczenie, Polecenie, Zatwierdzenie, Blokada, BlokadaOdczytu };

// How a wait ended: the call done, cut as the server was mute, cancelled past its bound,
// or stopped by the clerk ("Przerwij").
enum class KoniecCzekania { Zrobione, Niemy, PoGranicy, Przerwane };

// How a call is made and bounded.
struct Wezwanie {
    // Hands the call to the thread it runs on (a connection's own), its end and failure
    // coming back as the future; none: a thread of the waits' pool (platform/watki.h).
    std::function<QFuture<void>(std::function<void()>)> uruchom;
    // Whether the server answers a new link (asked on a thread of the pool); without it the
    // call is never found mute.
    std::function<bool()> zyje;
    // Cuts the call, from any thread, so that it returns at once: the link under it shut
    // down (a file's tries stopped).
    std::function<void()> utnij;
    // Asks the server to cancel the call's statement; false when the call runs and the server
    // cannot be asked (the call is cut at once then). True otherwise: the server asked, or
    // the call has nothing to cancel yet or any more (not begun, ended), its cut waiting the
    // same moment as a cancelled statement's (a call begun meanwhile is cut then).
    std::function<bool()> anulujNaSerwerze;
    // How long a call the server answers may run before it is cancelled (0: no bound).
    int granicaMs = 0;
    // Whether the call waits for another session's lock (asked on a thread of the pool a
    // moment into the wait and every second after): while it does, the window says the
    // database is taken by another workstation.
    std::function<bool()> blokada;
    // A call that holds nothing of its caller's by reference: once cut and not ended a
    // moment later (without `utnij`: once given up), it is left to end on its thread, its
    // end not waited for (and, not begun yet, it never runs).
    bool porzucalne = false;
    // The waiting window's first line when the call waits on something other than the server
    // (a file another workstation holds); empty: the server's.
    QString naglowek;
    // A wait that shows no waiting window (files read by other threads, nobody waited for):
    // the windows drawn and what the clerk types kept for its end, as during a read on the
    // thread itself.
    bool bezOkna = false;
};

}  // namespace tavrel::sql
