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

QDate DataZBazy(const QVariant& v) {
    if (v.isNull()) return QDate();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

}  // namespace tavrel::wspolne
