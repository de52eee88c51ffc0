// A window destroyed while it is shown (the program ending with windows open, a window
// made anew) stops its own code before its members go: QDialog's and QWidget's destructors
// hide the window only after the derived window's members are destroyed, and the focus
// leaving a box then (a box's or a typed list's `editingFinished` emitted as it loses the
// focus) ran the window's slots on members already gone.
// Every window of the program is made as a `Zatrzymywane` one (NoweOkno): the class made is
// the most derived one, so its destructor runs first, while the whole window stands, and
// stops the window there (ZatrzymajOkno).
#pragma once

#include <QWidget>
#include <utility>

namespace tavrel {

// Stops a window's code: the signals of the window and of every object in it blocked (no
// slot of the window runs any more, whatever the window's destruction sets off), then the
// window hidden while it is whole. Qt still emits `destroyed` of each.
void ZatrzymajOkno(QWidget* okno);

// Every window of the program on the screen stopped (ZatrzymajOkno), the main window with
// them: what the program does at its end before it destroys its windows.
void ZatrzymajOkna();
struct OknaZamknieteNaKoniec {
    OknaZamknieteNaKoniec() = default;
    OknaZamknieteNaKoniec(const OknaZamknieteNaKoniec&) = delete;
    OknaZamknieteNaKoniec& operator=(const OknaZamknieteNaKoniec&) = delete;
    ~OknaZamknieteNaKoniec() { ZatrzymajOkna(); }
};

// Whether the window was made by NoweOkno (the tests' walk over every window checks it).
bool OknoZatrzymywane(const QWidget* okno);
// Marks a window as made by NoweOkno.
void OznaczZatrzymywane(QWidget* okno);

// A window of class `Okno` that stops itself (ZatrzymajOkno) as its destruction begins.
template <class Okno>
class Zatrzymywane final : public Okno {
public:
    template <class... A>
    explicit Zatrzymywane(A&&... a) : Okno(std::forward<A>(a)...) {
        OznaczZatrzymywane(this);
    }
    ~Zatrzymywane() override { ZatrzymajOkno(this); }
};

// A new window of class `Okno`, made with `a`: every window of the program is made so.
template <class Okno, class... A>
Okno* NoweOkno(A&&... a) {
    return new Zatrzymywane<Okno>(std::forward<A>(a)...);
}

}  // namespace tavrel
