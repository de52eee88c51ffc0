// A row read from a query: its values with the column names of its statement.
#pragma once
#include <QList>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>

namespace tavrel::sql {

// A row read from a query. value() of a column the row does not have raises 3265.
// The rows of one statement share their column names and the index of them, so a row
// costs only its values: a walk over a month's thousands of rows reads them cheaply.
class Row {
public:
    // The column names of a statement's rows, and where a name is found.
    struct Naglowek;
    Row() = default;
    explicit Row(QSqlRecord r);
    Row(std::shared_ptr<const Naglowek> n, QVariantList wartosci) : nag(std::move(n)), v(std::move(wartosci)) {}
    QVariant value(const QString& name) const;
    QVariant operator[](const QString& name) const { return value(name); }
    QVariant value(int i) const { return i >= 0 && i < v.size() ? v.at(i) : QVariant(); }
    bool has(const QString& name) const { return indexOf(name) >= 0; }
    // The value as text, a missing (Null) value as the empty text.
    QString text(const QString& name) const;
    int count() const { return int(v.size()); }
    // The names with the values, as Qt's models take them.
    QSqlRecord record() const;

private:
    int indexOf(const QString& name) const;
    std::shared_ptr<const Naglowek> nag;
    QVariantList v;
};

struct Row::Naglowek {
    QSqlRecord nazwy;             // the columns, without values
    QHash<QString, int> indeks;   // each column's own name: where a lookup by it lands
    explicit Naglowek(QSqlRecord r);
};

}  // namespace tavrel::sql
