// The classical swine fever batch's exchange files. The order file "[PartiaCSF]": a header
// line of 17 fields, then per herd seat (or hunting district) a "[PartiaG]" line of 8 fields
// followed by one line of 18 fields per sample, every field closed by "|", Windows-1250,
// CR LF; a carriage return inside a value becomes a blank, a lone line feed stays. The
// layouts below are the one definition of the fields for the writer, the bar-code pre-scan
// and the order-file import. The laboratory's result file "[WynikPartiaCSF]" brings the
// ELISA reading, the result, the not-tested mark and a remark into the sample rows; the
// reader of voivodeship "16" takes a file of several batch blocks and finds a sample by its
// number within the herd seat alone.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/pigs/pliki_partii_swin.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/pigs/wyniki_swin.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <variant>

namespace tavrel::csf {

using wspolne::PoleUkladu;

inline const QString ZnacznikPartiiCsf = QStringLiteral("[PartiaCSF]");

// Fields 1..13 of the header line (field 0 the marker; 10 and 12 always empty as written,
// 14 to 16 always empty).
const QList<PoleUkladu>& UkladNaglowkaCsf();
// Fields 1..7 of the herd line (field 0 the marker).
const QList<PoleUkladu>& UkladSiedzibyCsf();
// Fields 0..17 of the sample line.
const QList<PoleUkladu>& UkladProbkiCsf();

// The lines of the batch (its Partia row) with its herd seats in the given order, each
// followed by its samples by NrProbki. A value holding "|" refuses the file, naming the
// row and the column.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiCsf(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby);
// The proposed name: "CSF_", the district, "_", the working date yyyyMMdd, "-", the batch
// number and the version tag; no extension.
QString NazwaPlikuPartiiCsf(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);
// The subject of the mail carrying the file.
QString TematPlikuPartiiCsf(const sql::Row& partia);

// The header line of an order file: the first line that begins, once trimmed, with the
// marker (letter case counts); -1 when none does.
int NaglowekPlikuCsf(const QStringList& linie);
// The fields a new batch takes from a header line, each as written between its separators.
// Fields 1 to 8 must be closed by a separator (Blad otherwise); of the later ones, those
// before the first field no separator closes are read and the rest left out (`staraWersja`:
// the file of an older version, which lacked them).
using NaglowekPartiiCsf = wspolne::NaglowekPartiiSwin;
NaglowekPartiiCsf CzytajNaglowekPartiiCsf(const QString& linia);
// The box of a header of an older version.
msg::Box StaraWersjaNaglowkaCsf();

// Reads the herd seats and samples of an order file into batch `partia` as one transaction.
wspolne::WczytanaPartia WczytajPlikPartiiCsf(const sql::Database& baza, const QStringList& linie, qint64 partia);
// The bar-code duplicate scan of an order file before its import.
const wspolne::UkladDuplikatow& UkladDuplikatowCsf();

// --- The result file ------------------------------------------------------------------

inline const QString ZnacznikWynikowCsf = QStringLiteral("[WynikPartiaCSF]");
// The sample-row layout: `woj16` matches a sample by its number within the herd seat
// alone; a herd number held by several herd seats goes to the one of `wybranaPartia`,
// else to the lowest.
wspolne::UkladWynikowWProbkach UkladWynikowCsf(bool woj16, qint64 wybranaPartia);
using NaglowekWynikowCsf = wspolne::NaglowekWynikowSwin;
NaglowekWynikowCsf CzytajNaglowekWynikowCsf(const QString& linia);
// The columns of a batch after its results were read: a complete batch takes the results
// flag, the results date `dzis` and the laboratory's dates (each only when it reads as a
// date); an incomplete one loses its flag only.
QVariantMap ZmianyPartiiPoWynikachCsf(bool komplet, const NaglowekWynikowCsf& n, const QDate& dzis);
// Every sample of the batch has its result.
bool KompletWynikowCsf(const sql::Database& baza, qint64 partia);

// A whole result file read as the active district reads it, its warnings and the closing
// information shown: a refusal or an error (Blad, thrown on) leaves the database as it
// was; every batch the file wrote is completed or loses its flag. The general reader ends
// its data at the first empty line; in voivodeship "16" an empty line closes a batch block
// and the reading goes on, with no closing information. Returns the batches written.
// The result file as this programme declares it (no PCR).
const wspolne::OpisWynikowSwin& OpisWynikowCsf();
QList<qint64> WczytajWynikiCsf(const sql::Database& baza, const QStringList& linie, const QString& kodPiw,
                               const QDate& robocza, qint64 wybranaPartia, const QDate& dzis);

}  // namespace tavrel::csf
