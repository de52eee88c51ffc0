// The switching of a window's buttons and grids on and off together while a frame is open
// over them, as every batch and sample window's own Klawisze procedure does it.
#pragma once
#include <initializer_list>

class QWidget;

namespace tavrel::wspolne {

// Enables or disables the controls together: a window's buttons and grids, switched off
// while a frame is open over them and on again as it closes.
void WlaczKontrolki(std::initializer_list<QWidget*> kontrolki, bool wlaczone);

}  // namespace tavrel::wspolne
