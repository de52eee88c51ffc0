// The avian influenza batch's order file "[PartiaAIV]": a header line of 33 fields (0 to
// 32), then per farm a "[PartiaG]" line of 31 fields followed by one line of 17 fields per
// sample (its first field empty), every field closed by "|", Windows-1250, CR LF; a
// carriage return inside a value becomes a blank, a lone line feed stays. The header's
// first 27 fields and the sample's first 12 are the farm files' own
// (programmes/common/plik_fermowy.h); avian influenza adds the district office's sample
// numbers to the header, the GPS position, the use and the loading date and time to the
// farm line, and the sample's identification number (no ELISA) to the sample line. The
// layouts below are the one definition of the fields for the writer and the readers.
#pragma once
#include "core/exchange/linie.h"
#include "platform/database.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/plik_partii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace tavrel::aiv {

using wspolne::PoleUkladu;

inline const QString ZnacznikPartiiAiv = QStringLiteral("[PartiaAIV]");

// Fields 1..29 of the header line (field 0 the marker); fields 30 to 32 are always empty.
const QList<PoleUkladu>& UkladNaglowkaAiv();
// Fields 1..27 of the farm line (field 0 the marker; 3, 20 and 28 to 30 always empty).
const QList<PoleUkladu>& UkladSiedzibyAiv();
// Fields 0..16 of the sample line (fields 0 and 12 always empty).
const QList<PoleUkladu>& UkladProbkiAiv();

// The lines of the batch (its Partia row) with its farms in the given order, each followed
// by its samples by NrProbki. A value holding "|" refuses the file, naming row and column.
std::variant<QStringList, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAiv(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby);
// The proposed name: "AIV_", the district, "_", the working date yyyyMMdd, "-", the batch
// number and the version tag; no extension.
QString NazwaPlikuPartiiAiv(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);
// The subject of the mail carrying the file.
QString TematPlikuPartiiAiv(const sql::Row& partia);

// Reads the farms and samples of an order file into batch `partia` as one transaction
// (wspolne::WczytajPlikPartii): neither the district nor the month is checked; a farm
// line whose head count in all is not a number gives the old-version notice.
wspolne::WczytanaPartia WczytajPlikPartiiAiv(const sql::Database& baza, const QStringList& linie, qint64 partia);

// The bar-code duplicate scan of an order file before its import.
const wspolne::UkladDuplikatow& UkladDuplikatowAiv();

}  // namespace tavrel::aiv
