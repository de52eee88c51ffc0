// A small choice frame (a print choice by its "Drukuj") placed beside the button that opens
// it, by what its window shows: the place where it covers no control of the window, and a
// control it cannot avoid wholly rather than in part.
#pragma once

class QWidget;

namespace tavrel {

// The choice frame sized to its content and, while open, placed beside its button `przycisk` where it
// covers no control of its window: at the button's left, level with its bottom, when that
// is free, else at another side of the button; with no side free, at the button's left
// over a list's rows, clear of the list's scroll bar. A place over a control in part is
// tried again moved off it; the least covered place wins, one over a control in part
// last of all.
void UlozWyborWydruku(QWidget* ramka, QWidget* przycisk);
// The frame placed so (UlozWyborWydruku) each time it opens, and again while it is open as a
// list of its window gives its rows another room (a scroll bar shown or hidden).
void UkladajWyborWydruku(QWidget* ramka, QWidget* przycisk);

// The button a choice frame was last placed beside (UlozWyborWydruku); null for another frame.
QWidget* PrzyciskWyboru(const QWidget* ramka);
// Whether the choice frame stands at one of its places beside its button (PrzyciskWyboru; at
// its left over a list's rows clear of the list's scroll bars among them), where it belongs:
// not moved off to another part of its window for want of room there, nor pushed by the
// window's edges over the button itself. A window whose choice
// cannot stand so at a size is too small for it there (najmniejsze_okno.h). True for a frame
// no button places.
bool WyborPrzyPrzycisku(const QWidget* ramka);

}  // namespace tavrel
