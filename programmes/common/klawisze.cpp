/*
 * Derives the next order clause by plain text search in the current one, and sets a single enabled
 * state on a list of widgets.
 */
#include "programmes/common/klawisze.h"

#include <QWidget>

namespace tavrel::wspolne {

QString NastepneSortowanie(const QString& sortowanie, const QString& pole) {
    QString kierunek;
    // DESC is looked for before the field, so a click on another column after a descending clause
    // also starts ascending.
    if (sortowanie.contains(QLatin1String("DESC"))) kierunek = QStringLiteral(" ASC");
    else if (sortowanie.contains(pole)) kierunek = QStringLiteral(" DESC");
    else kierunek = QStringLiteral(" ASC");
    return pole + kierunek;
}

void Klawisze(std::initializer_list<QWidget*> kontrolki, bool wlaczone) {
    for (QWidget* w : kontrolki) w->setEnabled(wlaczone);
}

}  // namespace tavrel::wspolne
