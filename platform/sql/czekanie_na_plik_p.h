// What the wait of a statement on a held file (czekanie_na_plik.h) and a pool's work on files
// (praca_na_plikach.h) share, for the database layer's own sources alone: where a statement on
// a file runs, the one reading of the threads' state that decides how it waits; the act's
// account of its waits on files; the waiting window's words for a file, and the pace of the
// tries.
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
// Of the calling thread; its state is praca_na_plikach.cpp's.
MiejscePliku miejscePliku();
// On a thread of MiejscePliku::PracaDlaOkien: the wait of its statement on `baza` (see
// czekajNaPlik), until a try goes through or its waiting thread lets it go (thrown then).
void czekajWPracy(const QString& baza, const std::function<bool()>& proba, bool odczyt);
// On a thread of a pool's work: the failure its act was given up with, once it is.
std::optional<Blad> porzuconaPraca();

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
