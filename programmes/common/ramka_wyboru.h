// A small choice frame over a window (the print choices by "Drukuj") that closes by
// `zamknij` once a choice is made (any of its push buttons clicked), on Escape and on a
// press anywhere else in its window but on its own button `przycisk` (which toggles it).
#pragma once
#include <functional>

class QWidget;

namespace tavrel::wspolne {

void ZamykajRamkeWyboru(QWidget* ramka, QWidget* przycisk, std::function<void()> zamknij);

// The choice frame sized to its content and placed beside its button `przycisk` where it
// covers no control of its window: at the button's left, level with its bottom, when that
// is free, else at another side of the button; with no side free, at the button's left
// over a list's rows, clear of the list's scroll bar. The least covered place wins.
void UlozWyborWydruku(QWidget* ramka, QWidget* przycisk);
// The frame placed so (UlozWyborWydruku) each time it opens.
void UkladajWyborWydruku(QWidget* ramka, QWidget* przycisk);

}  // namespace tavrel::wspolne
