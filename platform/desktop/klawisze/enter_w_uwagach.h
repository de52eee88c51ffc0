// Enter in a multi-line box, decided here alone for every box of every window (but a cell's
// editor in a list of rows, whose Enter ends the editing as the list says). A window states
// what Enter does in a box of its own (PilnujUwag, as it builds the box: nothing, the caret to
// the end of the text or of its line, the focus on, or the line break the box types) and the
// characters the box refuses; a box whose window states nothing takes the program's one
// default: Enter breaks no line and moves the focus on, as Tab does. The guard deciding it
// (PilnujEnteraWUwagach, among the application's guards) meets the key before any window's own
// filter, so a window's rule is the one stated here or none; the Enter-as-Tab guard of the
// other fields (enter_jak_tab.h) leaves the multi-line boxes to it.
#pragma once
#include <QString>

class QWidget;

namespace tavrel {

// What Enter (Return or the keypad's) does in a multi-line box. With Shift or Ctrl it breaks no
// line and does nothing else, but in a box that breaks its lines; with Alt it is a command.
enum class PoEnterze {
    Dalej,            // no line break, the focus on: to `RegulaUwag::cel`, else to the next field
    Nic,              // no line break, nothing else: the caret stays where it is
    NaKoniec,         // no line break, the caret to the end of the text
    NaKoniecWiersza,  // no line break, the caret to the end of its line
    NowyWiersz,       // the line break the box types, the focus staying there
};

// The rule a window states for a box; a rule stated with nothing in it is the one default.
struct RegulaUwag {
    PoEnterze enter = PoEnterze::Dalej;
    QWidget* cel = nullptr;
    QString odrzucane = {};  // the characters typed in vain
};

// The rule the window states for its multi-line box `uwagi` (a later call replaces it).
void PilnujUwag(QWidget* uwagi, const RegulaUwag& r = {});

// The rule Enter follows in the multi-line box `pole`: its window's, else the default
// (RegulaUwag{}: PoEnterze::Dalej).
RegulaUwag RegulaEnteru(const QWidget* pole);

// The guard deciding Enter in every multi-line box (once; `wlacz` false removes it again).
void PilnujEnteraWUwagach(bool wlacz = true);

}  // namespace tavrel
