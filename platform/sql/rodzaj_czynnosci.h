// What the act under way does with the clerk's typing, for the words the clerk reads when it
// meets a lost link to the server (the database layer's message): by default a save of what
// the clerk typed, which the window keeps for a second save; an act where nothing was typed
// (an import, a month's database made, the move onto the server), which the clerk repeats;
// or the completion of a database's tables and columns at its opening, which keeps what it
// added and completes the rest at the next opening. The act that began last on the calling
// thread speaks (the thread that waits for the statement, whichever thread sends it), and
// code the turns of events of a wait on the server run meanwhile (a timer's statement) is an
// act of its own, not the one waited in.
#pragma once
#include <QtGlobal>
#include <functional>

namespace tavrel::sql {

enum class Czynnosc { Zapis, BezWpisywania, UzupelnianieBazy };

// While it lives, `czynnosc` is the act under way (acts within it take its place until they end).
class RodzajCzynnosci {
public:
    explicit RodzajCzynnosci(Czynnosc czynnosc);
    ~RodzajCzynnosci();
    RodzajCzynnosci(const RodzajCzynnosci&) = delete;
    RodzajCzynnosci& operator=(const RodzajCzynnosci&) = delete;
    // The act that began last on this thread and has not ended, within the turn of events
    // now running (TuraBezCzynnosci); Zapis when none.
    static Czynnosc biezaca();
    // Whether the act under way was declared a save of what the clerk typed (a frame's own
    // save, ZapisPonawiany): a read it met the lost link at saved nothing, yet the typing
    // it would have saved stays for a second save.
    static bool zapisWpisanych();

private:
    Czynnosc czynnosc_;
};

// While it lives, the acts begun before it on this thread do not speak (a wait's turn of
// events, whose timers start acts of their own).
class TuraBezCzynnosci {
public:
    TuraBezCzynnosci();
    ~TuraBezCzynnosci();
    TuraBezCzynnosci(const TuraBezCzynnosci&) = delete;
    TuraBezCzynnosci& operator=(const TuraBezCzynnosci&) = delete;
    // How many such turns run now on this thread, one inside another (0: none): what began
    // at a lower count belongs to an act the turn now running interrupts.
    static int glebokosc();
    // Runs `koniec` when the turn now running ends (at once when none runs).
    static void poTurze(std::function<void()> koniec);

private:
    qsizetype poprzedni_;
};

}  // namespace tavrel::sql
