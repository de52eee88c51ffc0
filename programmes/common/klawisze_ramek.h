// The events of a batch window's frames and grids that the window answers itself: the batch
// grid's presses and double clicks, the number-of-buildings box left (leaving a box:
// WyjscieZPola, platform/desktop/klawisze/wyjscie_z_pola.h; Enter in a remarks box:
// platform/desktop/klawisze/enter_w_uwagach.h; a key a window decides itself: KlawiszePola,
// platform/desktop/klawisze/escape.h).
#pragma once
#include <functional>
#include <optional>

class QEvent;
class QObject;
class QTableView;

namespace tavrel::wspolne {

// The batch grid's events (a press, a double click, the focus): the grid goes behind the
// frames over it; a double click on its rows runs `otworz` and is taken, the rest passes
// on (false). Nothing (no answer) for another object or event.
std::optional<bool> ZdarzenieSiatkiPartii(QObject* o, QEvent* e, QTableView* siatka, const std::function<void()>& otworz);

// The number-of-buildings box of an open herd-seat frame: leaving it (WyjscieZPola) runs
// `jedenBudynek` (passed on, false); nothing for another event. (Its Enter is the window's,
// KlawiszePola.)
std::optional<bool> ZdarzenieBudynkow(QEvent* e, const std::function<bool()>& jedenBudynek);

}  // namespace tavrel::wspolne
