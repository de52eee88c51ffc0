// The waits' watch (czekanie_na_serwer.h), for the database layer's own sources alone: every
// wait under way is kept by it on a thread of its own (tavrel:czuwanie, platform/watki.h),
// where the bounds' timer runs, not on the waiting thread, whose own timers are held while it
// waits. The watch shows the waiting window when it is due, says what is waited for and
// offers "Przerwij"; it asks a server silent for long whether it lives and a long statement
// whether it waits for another's lock (on the waits' pool), and ends a wait past its bound, a
// mute server's or one the clerk stopped by ending its call (cut, cancelled) or, for a call
// that holds nothing of its caller's, by leaving it. What it finds is told to the waiting
// thread by calls posted to the wait's receiver.
#pragma once
#include "platform/sql/granice_czekania.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/wezwanie.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QObject;

namespace tavrel::sql {

// One wait under way, as the watch keeps it: its call, its clock, and what the watch
// has found and done. The watch alone changes it, but for what the waiting thread marks
// atomically (the call's end, the clerk's "Przerwij").
struct TrwajaceCzekanie {
    Oczekiwanie co = Oczekiwanie::Polecenie;
    Czynnosc czynnosc = Czynnosc::Zapis;  // what the act waiting does, for the window's words
    Wezwanie jak;
    QElapsedTimer czas;
    QObject* odbiorca = nullptr;  // on the waiting thread, under the watch's lock: what the watch tells it is posted to it
    // What the watch tells, run on the waiting thread: the window due, the second line
    // changed, "Przerwij" offered, the call left.
    enum class Wiesc { Okno, Co, Przerwij, Zostawione };
    std::function<void(Wiesc)> naWatku;
    bool zarejestrowane = false;  // under the watch's lock: posted to only while it is
    // `skonczone`: the call has returned (set by its thread as it returns, before its future
    // ends), so the watch leaves it alone; `wynik`: how the wait ends, taken first by whichever
    // comes first, the call's end (Zrobione) or the watch's finding (oznacz), so that a call
    // that ended is never reported as cut, stopped or past its bound. One change comes after
    // it: a wait taken as past its bound (PoGranicy) or stopped (Przerwane), whose statement is
    // being cancelled, becomes mute (Niemy) when the server is found mute meanwhile
    // (oznaczNiemy); Zrobione and Niemy are never changed.
    std::atomic<bool> skonczone{false}, przerwanePrzezUrzednika{false};
    static constexpr int Trwa = -1;
    std::atomic<int> wynik{Trwa};
    std::atomic<bool> zostawione{false};
    // The call's end as its thread reaches it, and what the call threw, set before it (see
    // czekajNaSerwer).
    QSemaphore gotowe;
    std::exception_ptr blad;
    qint64 sprawdzenie = granicaMilczeniaMs();  // when the server is next asked whether it lives
    bool pytanieTrwa = false, oBlokadeTrwa = false;
    qint64 pytanieOd = 0;  // when the question under way was asked
    int nrPytania = 0;     // its number: an answer past the question's bound is not heard
    qint64 nastepneOBlokade = progPytaniaOBlokadeMs();
    bool zablokowane = false, odpowiada = false, oknoPokazane = false, przerwijPokazane = false;
    QElapsedTimer konczone, odUciecia;  // since the call was told to end, since its link was cut
    bool uciete = false;
    QString tekst;  // under the watch's lock

    KoniecCzekania koniec() const {
        const int w = wynik.load();
        return w == Trwa ? KoniecCzekania::Zrobione : KoniecCzekania(w);
    }
    // Whether the watch has not taken the wait's end yet (nor has the call ended it).
    bool trwa() const { return wynik.load() == Trwa; }
    // The call's end, from its thread: the wait is done unless the watch settled it first.
    void zrobione() {
        skonczone = true;
        int t = Trwa;
        wynik.compare_exchange_strong(t, int(KoniecCzekania::Zrobione));
    }
    // Whether the watch has settled the wait (the call not ended before it).
    bool oznaczone() const {
        const int w = wynik.load();
        return w != Trwa && w != int(KoniecCzekania::Zrobione);
    }
    // The watch's finding `k`, unless the call has ended first (or another finding came).
    bool oznacz(KoniecCzekania k) {
        int t = Trwa;
        return wynik.compare_exchange_strong(t, int(k));
    }
    // A mute server found while the call's statement was being cancelled (the wait taken as past
    // its bound or stopped): the wait ends as mute instead, the one change of a finding.
    bool oznaczNiemy() {
        int w = wynik.load();
        while (w == int(KoniecCzekania::PoGranicy) || w == int(KoniecCzekania::Przerwane))
            if (wynik.compare_exchange_weak(w, int(KoniecCzekania::Niemy))) return true;
        return false;
    }
};

// The wait `c` kept by the watch from now on, from its start (the watch's thread woken only
// when its timer stands: a second without waits stops it, not for every call).
void dodajDoCzuwania(const std::shared_ptr<TrwajaceCzekanie>& c);
// The loop the waiting thread turns, from its first turn on (null: none any more): what the
// watch tells the wait is posted to it (before it, nothing is told: the watch tells nothing
// that early).
void ustawOdbiorce(TrwajaceCzekanie& c, QObject* odbiorca);
// The wait over: the watch leaves it, and tells its thread nothing more.
void usunZCzuwania(const std::shared_ptr<TrwajaceCzekanie>& c);
// What the waiting window of `c` says it waits for, as the watch last found it.
QString coMowiOkno(const TrwajaceCzekanie& c);

}  // namespace tavrel::sql
