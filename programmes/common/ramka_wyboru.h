// A small choice frame over a window (the print choices by "Drukuj") that closes by
// `zamknij` once a choice is made (any of its push buttons clicked), on Escape and on a
// press anywhere else in its window but on its own button `przycisk` (which toggles it).
#pragma once
#include "platform/miejsce_wyboru.h"

#include <functional>

class QWidget;

namespace tavrel::wspolne {

void ZamykajRamkeWyboru(QWidget* ramka, QWidget* przycisk, std::function<void()> zamknij);

}  // namespace tavrel::wspolne
