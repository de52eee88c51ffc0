// What the act under way does, for the words the clerk reads when it meets a lost link to the
// server or a database another workstation holds (the database layer's messages, the waiting
// window's line): by default a save of what the clerk typed, which the window keeps for a
// second save; an act where nothing was typed (an import, a month's database made, the move
// onto the server), which the clerk repeats; the completion of a database's tables and
// columns at its opening, which keeps what it added and completes the rest at the next
// opening; a search the clerk asked for, which found nothing yet (not "nothing was saved");
// or the look-up of what the clerk typed into a box (a herd number, an ear tag), which brought
// nothing in. The act that began last on the calling thread speaks (the thread that waits for
// the statement, whichever thread sends it); nothing else runs inside a wait on the server
// (czekanie_na_serwer.h), so no other act's code speaks in its stead.
#pragma once

namespace tavrel::sql {

enum class Czynnosc { Zapis, BezWpisywania, UzupelnianieBazy, Szukanie, Pobranie };

// While it lives, `czynnosc` is the act under way (acts within it take its place until they end).
class RodzajCzynnosci {
public:
    explicit RodzajCzynnosci(Czynnosc czynnosc);
    ~RodzajCzynnosci();
    RodzajCzynnosci(const RodzajCzynnosci&) = delete;
    RodzajCzynnosci& operator=(const RodzajCzynnosci&) = delete;
    // The act that began last on this thread and has not ended; Zapis when none.
    static Czynnosc biezaca();
    // Whether the act under way was declared a save of what the clerk typed (a frame's own
    // save, ZapisPonawiany): a read it met the lost link at saved nothing, yet the typing
    // it would have saved stays for a second save.
    static bool zapisWpisanych();

private:
    Czynnosc czynnosc_;
};

}  // namespace tavrel::sql
