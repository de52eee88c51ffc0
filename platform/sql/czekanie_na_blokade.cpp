#include "platform/sql/czekanie_na_blokade.h"

#include <atomic>

namespace tavrel::sql {

namespace {
// How long a statement waits for another workstation's lock (see Database::setBusyTimeoutMs).
constexpr int CzekanieDomyslne = 30000;
std::atomic<int> limitCzekania{CzekanieDomyslne};
}  // namespace

int czekanieMs() { return limitCzekania.load(); }
void ustawCzekanieMs(int ms) { limitCzekania = ms > 0 ? ms : CzekanieDomyslne; }

}  // namespace tavrel::sql
