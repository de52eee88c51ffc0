// The one list of the freezes of the thread of the windows that the suite's watch lets pass
// (straznik_okien.h): each a place of the program as its stack shows it, why it holds the
// thread, and what it was measured to cost. A place is listed here only while its mending is
// under way elsewhere, or for the program's own long work that cannot yet be drawn with its
// progress; once mended, its line goes, and the watch fails any test that meets it again.
#include "support/straznik_okien.h"

#include <array>

namespace tavrel::test {

namespace {
// (none stands today: the look-up across month files and the lost commit's status poll, the two
// found, now wait in the one wait)
constexpr std::array<ZnaneZamrozenie, 0> znane{};
}  // namespace

std::span<const ZnaneZamrozenie> ZnaneZamrozenia() { return znane; }

}  // namespace tavrel::test
