// The avian influenza batch's order file "[PartiaAIV]": a header line of 33 fields (0 to
// 32), then per farm a "[PartiaG]" line of 31 fields followed by one line of 17 fields per
// sample (its first field empty), every field closed by "|", Windows-1250, CR LF; a
// carriage return inside a value becomes a blank, a lone line feed stays. The header's
// first 27 fields and the sample's first 12 are the farm files' own
// (programmes/common/farms/plik_fermowy.h); avian influenza adds the district office's sample
// numbers to the header, the GPS position, the use and the loading date and time to the
// farm line, and the sample's identification number (no ELISA) to the sample line. The
// layouts below are the one definition of the fields for the writer and the readers.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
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
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAiv(const sql::Database& baza,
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

// The laboratory's result file "[WynikPartiaAIV]": its layout for the sample-row reader (the
// PCR result in field 14, the remark in field 10 only into a sample without one; a herd
// number the month holds twice resolved by the batch sampled alone on or after the herd
// line's date), and the header's fields the import uses.
inline const QString ZnacznikWynikowAiv = QStringLiteral("[WynikPartiaAIV]");
const wspolne::UkladWynikowWProbkach& UkladWynikowAiv();
// The header's fields (the kit's, which every result file holds at the same places); a type
// of its own so that the window can name it ahead.
struct NaglowekWynikowAiv : wspolne::NaglowekWynikowPartii {};
NaglowekWynikowAiv ZnajdzNaglowekWynikowAiv(const QStringList& linie);
// The batch's columns after its results were read (wspolne::ZmianyPartiiFermyPoWynikach):
// avian influenza keeps the number of PCR analyses only.
QVariantMap ZmianyPartiiPoWynikachAiv(bool komplet, const NaglowekWynikowAiv& n, bool woj24,
                                      const std::optional<QDate>& nowaData);
// Every sample of the batch has its PCR result.
bool KompletWynikowAiv(const sql::Database& baza, qint64 partia);

}  // namespace tavrel::aiv
