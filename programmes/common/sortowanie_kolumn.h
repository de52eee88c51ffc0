// The order a click on a grid's header gives in every batch and sample window: one clause,
// the clicked column, toggling between ascending and descending.
#pragma once
#include <QString>

namespace tavrel::wspolne {

// The order clause after a click on the column bound to `pole`, given the clause now in
// force: after a descending clause ascending again; after an ascending one of the same
// field descending; otherwise ascending.
QString NastepneSortowanie(const QString& sortowanie, const QString& pole);

}  // namespace tavrel::wspolne
