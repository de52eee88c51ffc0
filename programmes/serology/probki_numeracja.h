// Numbers and codes the sample window proposes: the next number in the herd seat and in
// the batch, the next bar code of a series, the verdict on an ear tag, and dates as the
// database gives them back.
#pragma once
#include "platform/database.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <optional>

namespace tavrel::serologia {

// The highest number in the herd seat + 1 (1 for a herd seat without samples).
qint64 NastepnyNrStado(const sql::Database& baza, const QVariant& partiaG);
// The highest sample number of the whole batch + 1; 1 when there is none above 0.
qint64 NastepnyNrProbki(const sql::Database& baza, const QVariant& partia);

// The bar code of the next sample of a series: the last seven characters (the whole code
// when it is shorter than 8) count up by one, keeping leading zeros (a last "0" becomes
// "1"; a tail of nines grows by one character). Nothing when that tail is not all digits.
std::optional<QString> ZwiekszKodKreskowy(const QString& kod);

// The ear-tag verdict shown beside the field: "Poprawny" (blue), "Niepoprawny!" and
// "Brak identyfikacji!" (red).
struct OcenaKolczyka {
    QString tekst;
    std::optional<QColor> kolor;  // unset: the label keeps its colour
};
OcenaKolczyka OcenKolczyk(const QString& kolczyk);

// A date column's value (stored as ISO text) as a date; an invalid date when empty.
QDate DataZBazy(const QVariant& v);

}  // namespace tavrel::serologia
