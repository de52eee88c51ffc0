// The numbers an import gives the batches and herd seats it adds to a month (Partia,
// PartiaG): the highest stored number is read once, at the first number asked for, and
// the numbers count up from it in memory. Used only inside the import's one transaction,
// which holds the database's write lock: nobody else adds a row meanwhile, so every number
// is free, and an import of thousands of herd seats takes its numbers in constant time
// rather than with a scan of the table per line.
#pragma once
#include "platform/sql/database.h"

#include <QString>
#include <optional>

namespace tavrel::wspolne {

class KolejneNumery {
public:
    // Numbers of the column `kolumna` of `tabela` (Partia or PartiaG, whose key column has
    // the table's name).
    KolejneNumery(const sql::Database& baza, QString tabela, QString kolumna = {});
    // The next free number: the highest stored + 1 the first time (1 in an empty table),
    // then one more than the number given before.
    qint64 nastepny();

private:
    const sql::Database& baza_;
    QString tabela_, kolumna_;
    std::optional<qint64> ostatni_;
};

}  // namespace tavrel::wspolne
