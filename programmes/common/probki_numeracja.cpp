/*
 * Turns the answer of SprKolczyk into the text and colour shown for an ear tag; an answer other
 * than T, N or TN gives a null text and no colour.
 */
#include "programmes/common/probki_numeracja.h"

#include "core/kolczyk.h"

namespace tavrel::wspolne {

OcenaKolczyka OcenKolczyk(const QString& kolczyk) {
    const QString o = SprKolczyk(kolczyk);
    if (o == QLatin1String("T")) return {QStringLiteral("Poprawny"), QColor(Qt::blue)};
    if (o == QLatin1String("N")) return {QStringLiteral("Niepoprawny!"), QColor(Qt::red)};
    if (o == QLatin1String("TN")) return {QStringLiteral("Brak identyfikacji!"), QColor(Qt::red)};
    return {QString(), std::nullopt};
}

}  // namespace tavrel::wspolne
