// The set-up a window's opening asks of it: asked for by the function that opens the window
// (by its argument, or always), done at the window's first showing or activation after that
// opening and only then, so that a return to the window from one shown over it, or from a box,
// sets nothing up again. Each window keeps its own: one window's opening never sets up another.
#pragma once
#include <utility>

namespace tavrel {

class UstawienieOtwarcia {
public:
    // An opening asks for it (or, with false, opens without it).
    void zadaj(bool tak = true) { zadane_ = tak; }
    // Whether it is due, taken by the set-up that runs now.
    bool wez() { return std::exchange(zadane_, false); }
    // Whether it is due, left due (a set-up that failed is tried at the next showing).
    bool zadane() const { return zadane_; }
    void odwolaj() { zadane_ = false; }

private:
    bool zadane_ = false;
};

}  // namespace tavrel
