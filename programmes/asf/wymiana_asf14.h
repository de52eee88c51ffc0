// The ASF farm batch's exchange files. The order file "[PartiaASF]": a header line of 32
// fields, then per farm a "[PartiaG]" line of 31 fields followed by one line of 17 fields
// per sample (its first field empty), every field closed by "|", Windows-1250, CR LF; a
// carriage return inside a value becomes a blank, a lone line feed stays. The layouts
// below are the one definition of the fields for the writer, the header import and the
// order-file import; the header's first 27 fields and the sample's first 12 are the farm
// files' own (programmes/common/farms/plik_fermowy.h). The laboratory's result file
// "[WynikPartiaASF]" brings the PCR and ELISA results into the sample rows. No reader
// examines a version tag: an older file shows only by missing or non-numeric fields.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/celab.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace tavrel::asf {

using wspolne::PoleUkladu;

inline const QString ZnacznikPartiiAsf14 = QStringLiteral("[PartiaASF]");

// Fields 1..28 of the header line (field 0 the marker); fields 29 to 31 are always empty.
const QList<PoleUkladu>& UkladNaglowkaAsf14();
// Fields 1..30 of the farm line (field 0 the marker; 3 and 28 to 30 always empty).
const QList<PoleUkladu>& UkladSiedzibyAsf14();
// Fields 0..16 of the sample line (field 0 always empty).
const QList<PoleUkladu>& UkladProbkiAsf14();

// The lines of the batch (its Partia row) with its farms in the given order, each followed
// by its samples by NrProbki. A value holding "|" refuses the file, naming row and column.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAsf14(const sql::Database& baza,
                                                                               const sql::Row& partia,
                                                                               const QList<qint64>& siedziby);
// The proposed name: "ASF_", the district, "_", the working date yyyyMMdd, "-", the batch
// number and the version tag; no extension.
QString NazwaPlikuPartiiAsf14(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);
// The subject of the mail carrying the file.
QString TematPlikuPartiiAsf14(const sql::Row& partia);

// The header line of an order file (wspolne::NaglowekPliku): its index, -1 when no line
// begins with the marker.
int NaglowekPlikuAsf14(const QStringList& linie);

// Reads the farms and samples of an order file into batch `partia` as one transaction
// (wspolne::WczytajPlikPartii): neither the district nor the month is checked; a farm
// line whose head count in all is not a number gives the old-version message.
wspolne::WczytanaPartia WczytajPlikPartiiAsf14(const sql::Database& baza, const QStringList& linie, qint64 partia);

// The bar-code duplicate scan of an order file before its import.
const wspolne::UkladDuplikatow& UkladDuplikatowAsf14();

// The result file: its layout for the sample-row reader, and its header's fields.
inline const QString ZnacznikWynikowAsf14 = QStringLiteral("[WynikPartiaASF]");
const wspolne::UkladWynikowWProbkach& UkladWynikowAsf14();
using NaglowekWynikowAsf14 = wspolne::NaglowekWynikowPartii;
NaglowekWynikowAsf14 ZnajdzNaglowekWynikowAsf14(const QStringList& linie);
// The batch's columns after its results were read (wspolne::ZmianyPartiiFermyPoWynikach):
// the ASF farms keep both numbers of analyses, PCR and ELISA.
QVariantMap ZmianyPartiiPoWynikachAsf14(bool komplet, const NaglowekWynikowAsf14& n, bool woj24,
                                        const std::optional<QDate>& nowaData);
// The batch's PCR and ELISA results complete (every sample has at least one of them).
bool KompletWynikowAsf14(const sql::Database& baza, qint64 partia);

// The laboratory system's group of a farm: the pig fields, vaccination and clinical signs
// always "no data".
wspolne::GrupaCelab GrupaCelabAsf14(const sql::Row& partia, const sql::Row& siedziba, const QList<sql::Row>& probki,
                                    const QString& nip, const QString& sha1);

}  // namespace tavrel::asf
