/*
 * Builds one INSERT text from the column list and runs it once for each row inside a single
 * transaction; an empty list of rows returns 0 before any transaction begins.
 */
#include "platform/wstawianie.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tavrel::sql {

int insertRows(const Database& db, const QString& table, const QStringList& columns, const QList<QVariantList>& rows) {
    if (rows.isEmpty()) return 0;
    QStringList cols, marks;
    for (const QString& n : columns) {
        cols << Database::q(n);
        marks << QStringLiteral("?");
    }
    // Columns a and b give two marks, VALUES (?,?); with no columns the brackets would stand
    // empty, hence DEFAULT VALUES.
    const QString wstaw = columns.isEmpty()
                              ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Database::q(table))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(Database::q(table), cols.join(u','), marks.join(u','));
    db.transaction([&] {
        // The server takes each row through the layer's own statement (its savepoints and
        // error mapping); a local file reuses one prepared statement.
        if (db.silnik() == Silnik::PostgreSQL) {
            for (const QVariantList& r : rows) db.exec(wstaw, r);
            return;
        }
        QSqlQuery q(db.qt());
        if (!q.prepare(wstaw)) throw Database::mapError(q.lastError(), db.path());
        for (const QVariantList& r : rows) {
            // Binding goes by position and earlier values stay bound between runs, so each row
            // must bring a value for every column.
            for (int i = 0; i < r.size(); ++i) q.bindValue(i, r[i]);
            if (!q.exec()) throw Database::mapError(q.lastError(), db.path());
        }
    });
    return int(rows.size());
}

}  // namespace tavrel::sql
