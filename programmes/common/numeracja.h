// The numbers and codes a sample window proposes, the same in every programme's month
// file (Badanie rows under PartiaG rows under a Partia): the next number in the herd
// seat, the next in the batch, the next bar code of a series.
#pragma once
#include "platform/sql/database.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace tavrel::wspolne {

// The highest number in the herd seat + 1 (1 for a herd seat without samples).
qint64 NastepnyNrStado(const sql::Database& baza, const QVariant& partiaG);
// The highest sample number of the whole batch + 1; 1 when there is none above 0.
qint64 NastepnyNrProbki(const sql::Database& baza, const QVariant& partia);

// The bar code of the next sample of a series: the last seven characters (the whole code
// when it is shorter than 8) count up by one, keeping leading zeros (a last "0" becomes
// "1"; a tail of nines grows by one character). Nothing when that tail is not all digits.
std::optional<QString> NastepnyKodKreskowy(const QString& kod);

}  // namespace tavrel::wspolne
