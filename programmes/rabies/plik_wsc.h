// The rabies order file "[PartiaWscieklizna]": the header of one batch (the marker, its
// fields with two empty ones after the declared count, five empty ones at the end: 25 in
// all) and one 7-field line per sample in the order stored, every field closed by "|",
// Windows-1250, CR LF. The layouts (programmes/common/plik_partii.h) name the columns; the
// batch number travels only in the file's name. The laboratory reads the file; nothing
// comes back.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/plik_partii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace tavrel::wscieklizna {

inline const QString ZnacznikWsc = QStringLiteral("[PartiaWscieklizna]");
constexpr int PolNaglowkaWsc = 25;
constexpr int PolProbkiWsc = 7;

// Header fields 1 to 24 (an entry without a column an empty field); the sample line's 0 to 6.
const QList<wspolne::PoleUkladu>& UkladPartiiWsc();
const QList<wspolne::PoleUkladu>& UkladProbkiWsc();

// "Wscieklizna_<yyyymmdd>-<batch>", no extension.
QString NazwaPlikuWsc(const QDate& robocza, qint64 partia);
// "Wścieklizna, data odstrzału: dd.MM.yyyy, ilość próbek: …" (no date: nothing between).
QString TematPlikuWsc(const sql::Row& partia);

// The file's lines: the header of the batch row, then its samples as stored. A value
// holding "|" refuses the file, naming its row and field.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuWsc(const sql::Database& program,
                                                                       const sql::Row& partia);

}  // namespace tavrel::wscieklizna
