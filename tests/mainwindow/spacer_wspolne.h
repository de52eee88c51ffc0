// What the clerk's walks share: the dates a clerk types (in the working month, today's
// month) and a count of a table's rows in the current programme database.
#pragma once
#include "core/globals.h"
#include "platform/database.h"

#include <QDate>
#include <QString>

namespace tavrel::test {

// A day of the working month a few days back (the month's first days give the first day),
// and that day as typed.
inline QDate DzienMiesiaca(int dniWstecz = 3) {
    const QDate dzis = QDate::currentDate();
    return dzis.day() > dniWstecz ? dzis.addDays(-dniWstecz) : QDate(dzis.year(), dzis.month(), 1);
}
inline QString Wpisana(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

inline int Wierszy(const QString& tabela) {
    return g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
}

}  // namespace tavrel::test
