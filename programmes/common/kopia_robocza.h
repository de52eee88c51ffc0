// The copy of stored rows into a work table of the working database, through which every
// batch printout goes: each column of a source row goes into the work table's column of
// the same name, a missing value (Null) leaves the work column at its default (a counter
// 0), and what the printout adds (a running number, a sample's details, counts) is set
// beside them. The rows are read from the month's database once, with the details they
// need looked up in memory, and written by one prepared statement in one transaction.
#pragma once
#include "platform/sql/database.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

namespace tavrel::wspolne {

// The values of a row by the copy rule: every column that holds a value, by its name, the
// age with the text it reads as (KopiujWiek).
QVariantMap WartosciWiersza(const sql::Row& r);

// Writes the rows into the work table `cel` of `robot`: each row's named values, every
// other column of the union of their names at its default. A name the work table lacks is
// error 3265 naming the column and the table. One transaction: all rows or none. Returns
// the number of rows written.
int Przepisz(const sql::Database& robot, const QString& cel, const QList<QVariantMap>& wiersze);

// Rows of an animal or sample table read once, found by their herd seat and number: the
// first row (in the order read) of each pair.
class Zwierzeta {
public:
    Zwierzeta() = default;
    // `kolumnaSiedziby` is the column that holds the herd seat's id (PartiaG in serology,
    // Partia in tuberculosis); the number is NrProbki.
    Zwierzeta(const QList<sql::Row>& wiersze, const QString& kolumnaSiedziby);
    const sql::Row* znajdz(const QVariant& siedziba, const QVariant& nrProbki) const;

private:
    QList<sql::Row> wiersze;
    QHash<QPair<qint64, qint64>, qsizetype> indeks;
};

}  // namespace tavrel::wspolne
