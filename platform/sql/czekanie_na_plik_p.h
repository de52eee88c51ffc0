// What the wait of a statement on a held file (czekanie_na_plik.h) gives a pool's work on files
// (praca_na_plikach.h), for the database layer's own sources alone: the thread's state that the
// work sets for the statements its threads run and where a statement on a file runs, the one
// reading of it that decides how it waits; the act's account of its waits on files; the
// waiting window's words for a file, and the pace of the tries. The work stands on the wait,
// never the wait on the work: the wait reaches a task's work through PracaPlikow alone.
#pragma once
#include "platform/errors.h"
#include "platform/sql/wezwanie.h"

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

namespace tavrel::sql {

// Where a statement on a file runs, as its wait takes it.
enum class MiejscePliku {
    // the thread of the windows on its own: the one wait, the act's bound
    Okien,
    // the thread of the windows doing its share of a pool's work (czytajTutaj): a held file
    // is left to the pool (PracaNaPlikach::PlikDlaPuli)
    UdzialOkien,
    // a thread of a pool's work that the thread of the windows waits for: the held file
    // waited for there, as that thread's own (czekajWPracy)
    PracaDlaOkien,
    // any other thread (a pool's work waited for elsewhere among them): tried in place up to
    // the limit, nothing shown
    Inne,
};

// A pool's work on files as the statements of its tasks reach it (PracaNaPlikach's state).
class PracaPlikow {
public:
    // Whether its waiting thread is the thread of the windows.
    virtual bool dlaOkien() const = 0;
    // On a task's thread, its waiting thread being the thread of the windows: the wait of its
    // statement on `baza` at `kolejnosc` of the walk (see czekajNaPlik), until a try goes
    // through or its waiting thread lets it go (thrown then).
    virtual void czekajWPracy(const QString& baza, const std::function<bool()>& proba, bool odczyt, int kolejnosc) = 0;
    // The failure its act was given up with, once it is.
    virtual std::optional<Blad> bladPorzucenia() = 0;

protected:
    ~PracaPlikow() = default;
};
// The calling thread's own state of the statements on files (thread-local), set by the pool's
// work: the work whose task it runs (none: no task), which file of its walk the task reads,
// and whether the thread of the windows does its share of a work now (czytajTutaj).
struct WatekNaPlikach {
    PracaPlikow* praca = nullptr;
    int kolejnosc = 0;
    bool udzialOkien = false;
};
WatekNaPlikach& watekNaPlikach();
// Of the calling thread, read from its state above and whether it is the thread of the windows.
MiejscePliku miejscePliku();

// What the act under way on the thread of the windows has of its waits on files: the time
// they took so far (forgotten as the act ends), and the failure it was given up with (while
// the act is given up: aktPorzucony, akt.h).
struct AktNaPlikach {
    qint64 czekal = 0;
    bool liczony = false;
    std::optional<Blad> porzucony;
};
// The act under way, its waits on files counted from now until it ends.
AktNaPlikach& liczonyAkt();
// The act under way given up at a file's lock: the wait ended so (`k`), and `b` what it and its
// later statements on files fail with.
void porzucAkt(KoniecCzekania k, const Blad& b);

// What the waiting window says of a wait on the file `baza`: its first line, and what waits.
QString naglowekPliku(const QString& baza);
Oczekiwanie czekanieNaPlik(bool odczyt);

// The pause before the next try: short first (a commit usually ends within milliseconds),
// then a tenth of a second.
std::chrono::milliseconds krokProby(int proba);
// How many tries the thread of the windows makes in place, nothing else running (about 20 ms,
// within the first moment of a wait for the server that runs nothing either), before the wait;
// a thread of a pool's work makes as many before it tells its waiting thread.
constexpr int ProbyNaMiejscu = 4;

}  // namespace tavrel::sql
