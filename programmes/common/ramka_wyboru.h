// A small choice frame over a window (the print choices by "Drukuj") that closes by
// `zamknij` once a choice is made (any of its push buttons clicked), on Escape, on a press
// anywhere else in its window but on its own button `przycisk` (which toggles it), and as
// its window is shown again: no window opens with a choice left open.
#pragma once
#include "platform/desktop/geometria/miejsce_wyboru.h"

#include <functional>

class QWidget;

namespace tavrel::wspolne {

void ZamykajRamkeWyboru(QWidget* ramka, QWidget* przycisk, std::function<void()> zamknij);

// The choice closed after what it chose has run (a print, however it ended): by its
// `zamknij` when it is still open, else left as it is; a choice without one only hidden. A
// choice's action ends with this rather than with its button pressed again, which would
// open it anew where the choice closed meanwhile (the queued closing above runs while the
// print's preview is open).
void ZamknijWybor(QWidget* ramka);

}  // namespace tavrel::wspolne
