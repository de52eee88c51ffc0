// What the serology sample window shows beside its numbers (which come from the shared
// numbering): the verdict on an ear tag, and dates as the database gives them back.
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/numeracja.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <optional>

namespace tavrel::wspolne {

// The ear-tag verdict shown beside the field: "Poprawny" (blue), "Niepoprawny!" and
// "Brak identyfikacji!" (red).
struct OcenaKolczyka {
    QString tekst;
    std::optional<QColor> kolor;  // unset: the label keeps its colour
};
OcenaKolczyka OcenKolczyk(const QString& kolczyk);


}  // namespace tavrel::wspolne
