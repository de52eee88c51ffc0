/*
 * Builds the text table by table: a line of columns, then a line per row, each value closed by a
 * bar.
 */
#include "support/zrzut.h"

namespace tavrel::test {

QString zrzut(const sql::Database& b) {
    QString s;
    for (const QString& t : b.tables()) {
        s += t + ':';
        for (const sql::Column& c : b.columns(t))
            s += QStringLiteral(" %1/%2/%3").arg(c.name).arg(int(c.type)).arg(c.size);
        // A fixed row order lets two dumps be compared as text.
        for (const auto& r : b.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(sql::Database::q(t), b.id()))) {
            s += '\n';
            for (int i = 0; i < r.count(); ++i) s += r.value(i).toString() + '|';
        }
        s += '\n';
    }
    return s;
}

}  // namespace tavrel::test
