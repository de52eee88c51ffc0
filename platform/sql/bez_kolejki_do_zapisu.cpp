#include "platform/sql/bez_kolejki_do_zapisu.h"

#include <utility>

namespace tavrel::sql {

namespace {
// The thread's own: a save asks it of the transaction it begins on the same thread.
thread_local bool bezKolejki = false;
}  // namespace

BezKolejkiDoZapisu::BezKolejkiDoZapisu() { bezKolejki = true; }
BezKolejkiDoZapisu::~BezKolejkiDoZapisu() { bezKolejki = false; }
bool bezKolejkiDoZapisu() { return std::exchange(bezKolejki, false); }

}  // namespace tavrel::sql
