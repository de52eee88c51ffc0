/*
 * Works out the next order clause from the text of the current one.
 */
#include "programmes/common/sortowanie_kolumn.h"

namespace tavrel::wspolne {

QString NastepneSortowanie(const QString& sortowanie, const QString& pole) {
    QString kierunek;
    // "Data DESC" clicked on "Nr" gives "Nr ASC": DESC is tested before the column.
    if (sortowanie.contains(QLatin1String("DESC"))) kierunek = QStringLiteral(" ASC");
    else if (sortowanie.contains(pole)) kierunek = QStringLiteral(" DESC");
    else kierunek = QStringLiteral(" ASC");
    return pole + kierunek;
}

}  // namespace tavrel::wspolne
