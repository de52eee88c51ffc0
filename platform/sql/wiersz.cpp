#include "platform/sql/wiersz.h"

#include "platform/errors.h"

namespace tavrel::sql {

Row::Naglowek::Naglowek(QSqlRecord r) : nazwy(std::move(r)) {
    nazwy.clearValues();
    // A name met as written lands where the case-insensitive lookup would (the first
    // column of that name whatever its letter case); others go through that lookup.
    for (int i = 0; i < nazwy.count(); ++i) {
        const QString n = nazwy.fieldName(i);
        if (!indeks.contains(n)) indeks.insert(n, nazwy.indexOf(n));
    }
}

Row::Row(QSqlRecord r) {
    QVariantList w;
    w.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) w.append(r.value(i));
    nag = std::make_shared<const Naglowek>(std::move(r));
    v = std::move(w);
}

int Row::indexOf(const QString& name) const {
    if (!nag) return -1;
    const auto it = nag->indeks.constFind(name);
    return it != nag->indeks.cend() ? it.value() : nag->nazwy.indexOf(name);
}

QVariant Row::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0) throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(name));
    return v.at(i);
}

QSqlRecord Row::record() const {
    if (!nag) return {};
    QSqlRecord r = nag->nazwy;
    for (int i = 0; i < v.size(); ++i) r.setValue(i, v.at(i));
    return r;
}

QString Row::text(const QString& name) const {
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace tavrel::sql
