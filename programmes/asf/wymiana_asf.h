// The first ASF register's order file "[PartiaASF]": a header line of 19 fields, then per
// herd seat (or hunting ground) a "[PartiaG]" line of 8 fields followed by one line of 19
// fields per sample, every field closed by "|", Windows-1250, CR LF; a carriage return
// inside a value becomes a blank, a lone line feed stays. The layouts below are the one
// definition of the fields for the writer, the bar-code pre-scan and the order-file import
// (the farm register writes another layout under the same marker).
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/pigs/wyniki_swin.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace tavrel::asf {

using wspolne::PoleUkladu;

inline const QString ZnacznikPartiiAsf = QStringLiteral("[PartiaASF]");

// Fields 1..15 of the header line (field 0 the marker; 10 and 12 always empty as written,
// 16 to 18 always empty).
const QList<PoleUkladu>& UkladNaglowkaAsf();
// Fields 0..18 of the sample line: the pig sample fields and the sample's identification
// number.
const QList<PoleUkladu>& UkladProbkiAsf();

// The lines of the batch (its Partia row) with its herd seats in the given order, each
// followed by its samples by NrProbki. A value holding "|" refuses the file, naming the
// row and the column.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAsf(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby);
// The proposed name: "ASF_", the district, "_", the working date yyyyMMdd, "-", the batch
// number and the version tag; no extension.
QString NazwaPlikuPartiiAsf(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);
// The subject of the mail carrying the file: "ASF-Powiat: …".
QString TematPlikuPartiiAsf(const sql::Row& partia);

// Reads the herd seats and samples of an order file into batch `partia` as one transaction.
wspolne::WczytanaPartia WczytajPlikPartiiAsf(const sql::Database& baza, const QStringList& linie, qint64 partia);
// The bar-code duplicate scan of an order file before its import (the bar code field 8).
const wspolne::UkladDuplikatow& UkladDuplikatowAsf();

// The laboratory's result file "[WynikPartiaASF]" as this register reads it: the PCR result
// in field 13 (the farm and single-sample readers take it from 14), none in voivodeship "16".
inline const QString ZnacznikWynikowAsf = QStringLiteral("[WynikPartiaASF]");
const wspolne::OpisWynikowSwin& OpisWynikowAsf();

}  // namespace tavrel::asf
