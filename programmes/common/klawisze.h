// What every batch and sample window repeats: the order a click on a grid's
// header gives (one clause, the clicked column, toggling between ascending and
// descending), and the switching of a window's buttons and grids on and off together
// while a frame is open over them (Klawisze: no key is handled here).
#pragma once
#include <QString>
#include <initializer_list>

class QWidget;

namespace tavrel::wspolne {

// The order clause after a click on the column bound to `pole`, given the clause now in
// force: after a descending clause ascending again; after an ascending one of the same
// field descending; otherwise ascending.
QString NastepneSortowanie(const QString& sortowanie, const QString& pole);

// Enables or disables the controls together: a window's buttons and grids, switched off
// while a frame is open over them and on again as it closes. (The name is the one every
// window's procedure for this bears, "klawisze" meaning its buttons; it handles no key.)
void Klawisze(std::initializer_list<QWidget*> kontrolki, bool wlaczone);

}  // namespace tavrel::wspolne
