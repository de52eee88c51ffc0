// The one list of the freezes of the thread of the windows that the suite's watch lets pass
// (straznik_okien.h): each a place of the program as its stack shows it, why it holds the
// thread, and what it was measured to cost. A place is listed here only while its mending is
// under way elsewhere, or for the program's own long work that cannot yet be drawn with its
// progress; once mended, its line goes, and the watch fails any test that meets it again.
#include "support/straznik_okien.h"

#include <array>

namespace tavrel::test {

namespace {
constexpr std::array znane{
    // A look-up across month files: the thread of the windows reads its share of the files,
    // then sleeps on a semaphore while the pool's threads read theirs, one of them retrying a
    // file another program holds for up to the file's bound.
    ZnaneZamrozenie{"tavrel::db::PierwszyZPlikow",
                    "a look-up across month files (db/pliki_obok.cpp) waits for the pool's readers on a semaphore, outside the one wait",
                    "one of twelve files held 10 s: the thread held 10.02 s in QSemaphore::acquire; held past the bound: 30 s"},
};
}  // namespace

std::span<const ZnaneZamrozenie> ZnaneZamrozenia() { return znane; }

}  // namespace tavrel::test
