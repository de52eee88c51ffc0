/*
 * Reads a column's highest number once and counts on from it in memory.
 */
#include "programmes/common/kolejne_numery.h"

namespace tavrel::wspolne {

// The fallback reads tabela_ already built, so tabela_ must stay declared before kolumna_; baza is
// kept by reference and must outlive the object.
KolejneNumery::KolejneNumery(const sql::Database& baza, QString tabela, QString kolumna)
    : baza_(baza), tabela_(std::move(tabela)), kolumna_(kolumna.isEmpty() ? tabela_ : std::move(kolumna)) {}

qint64 KolejneNumery::nastepny() {
    if (!ostatni_)
        ostatni_ = baza_.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(sql::Database::q(kolumna_), sql::Database::q(tabela_)))
                       .toLongLong();
    // With 41 stored, the first call gives 42 and the next 43 without a second query.
    return *ostatni_ = *ostatni_ + 1;
}

}  // namespace tavrel::wspolne
