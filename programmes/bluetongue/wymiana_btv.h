// The bluetongue batch's exchange files. The order file "[PartiaBTV]": a header line of 18
// fields, then per herd seat a "[PartiaG]" line of 13 fields followed by one line of 14
// fields per sample, every field closed by "|", Windows-1250, CR LF; a carriage return
// inside a value becomes a blank, a lone line feed stays. The layouts below are the one
// definition of the fields for the writer, the ear-tag pre-scan and the order-file import.
// The laboratory's result file "[WynikPartiaBTV]" brings the ELISA reading and the result
// into the sample rows; a herd number the month holds more than once is told apart by the
// building and the animals in it.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/kolektor_partii.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <variant>

namespace tavrel::bluetongue {

using wspolne::PoleUkladu;

inline const QString ZnacznikPartiiBtv = QStringLiteral("[PartiaBTV]");

// Fields 1..14 of the header line (field 0 the marker; 12 always empty, 15 to 17 too).
const QList<PoleUkladu>& UkladNaglowkaBtv();
// Fields 1..12 of the herd-seat line (field 0 the marker).
const QList<PoleUkladu>& UkladSiedzibyBtv();
// Fields 0..13 of the sample line (2 always empty).
const QList<PoleUkladu>& UkladProbkiBtv();

// The lines of the batch (its Partia row) with its herd seats in the given order, each
// followed by its samples by NrProbki. A value holding "|" refuses the file, naming the
// row and the column.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiBtv(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby);
// The proposed name: "BTV_", the district, "_", the working date yyyyMMdd, "-", the batch
// number and the version tag; no extension.
QString NazwaPlikuPartiiBtv(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);
// The subject of the mail carrying the file.
QString TematPlikuPartiiBtv(const sql::Row& partia);

// The header line of an order file: the first line that begins, once trimmed, with the
// marker (letter case counts); -1 when none does.
int NaglowekPlikuBtv(const QStringList& linie);
// The fields a new batch takes from a header line, each as written between its
// separators. Fields 1 to 8 must be closed by a separator (Blad otherwise); of the later
// ones, those before the first field no separator closes are read and the rest left out
// (a file of an older version lacked them).
struct NaglowekPartiiBtv {
    QString powiat, iloscProbek, lecznica, lekarz, kodKraju, tkanka, dataPobr, uwagi;
    std::optional<bool> naUzdrowieniu;  // field 9 exactly "T"
    std::optional<QString> badanieNr;   // field 10
    std::optional<QString> oznaczenie;  // field 11
    std::optional<QString> celBadania;  // field 13
    std::optional<QString> probkePobrano;  // field 14
};
NaglowekPartiiBtv CzytajNaglowekPartiiBtv(const QString& linia);

// Reads the herd seats and samples of an order file into batch `partia` as one transaction.
wspolne::WczytanaPartia WczytajPlikPartiiBtv(const sql::Database& baza, const QStringList& linie, qint64 partia);
// The ear-tag duplicate scan of an order file before its import (an empty ear tag asks
// nothing).
const wspolne::UkladDuplikatow& UkladDuplikatowBtv();

// --- The collector file ---------------------------------------------------------------

// The data-collector file (*.BTV) of one batch: a "[PARTIABTV]" header (district, the
// veterinarian's number, sampling date, stage), then per herd seat a "[PARTIAG]" or
// "[PARTIAGBTV]" line followed by its samples; markers in any letter case. The herd-seat
// fields 2, 3, 8, 9 and the sample field 5 belong to columns the bluetongue tables do not
// have and are not kept; a sample gets neither species nor ear tag.
inline const QString ZnacznikKolektoraBtv = QStringLiteral("[PARTIABTV]");
// The header line: the first line that begins, once trimmed, with the marker in any letter
// case; -1 when none does.
int NaglowekKolektoraBtv(const QStringList& linie);
// The stage option's code of the header's stage field: "1", "2", "3" or "M"; anything else
// the first sampling.
QString EtapKolektoraBtv(const QString& pole);
// The bluetongue declaration of the kit's collector reader: cattle herd register, owner
// and address from it alone; the header only starts the reading into the window's batch.
const wspolne::OpisKolektora& OpisKolektoraBtv();
// The herd seats and samples of a collector file into the window's batch (which has none)
// as one transaction: the herd register `rejestr` read once; the notices in file order for
// the window to show afterwards; an error (Blad, with the notices before it) stores nothing.
struct WczytanyKolektorBtv {
    wspolne::PlanZKolektora plan;
    wspolne::ZapisZKolektora zapis;
};
WczytanyKolektorBtv WczytajKolektorBtv(const sql::Database& baza, const sql::Database& stale, const QString& rejestr,
                                       const QStringList& linie, const wspolne::BiezacaPartia& partia);

// --- The result file ------------------------------------------------------------------

inline const QString ZnacznikWynikowBtv = QStringLiteral("[WynikPartiaBTV]");
// The sample-row layout: a sample by both its numbers, the ELISA reading (field 11) and
// the result (field 12); the file's remarks are not read.
const wspolne::UkladWynikowWProbkach& UkladWynikowBtv();
// The header's fields (the batch takes the district, the sampling date and the results date).
using NaglowekWynikowBtv = wspolne::NaglowekWynikowPartii;
// Every sample of the batch has its result.
bool KompletWynikowBtv(const sql::Database& baza, qint64 partia);

// A batch after its results were read.
struct OznaczonaPartia {
    qint64 partia = 0;
    bool komplet = false;
};
// A whole result file read as the active district reads it, its refusals and the closing
// information of each batch shown: a refusal or an error (Blad, thrown on) leaves the
// database as it was. Every batch the file wrote is examined: a complete one takes the
// flag and its results date (in voivodeship "24" the header's, when it reads as a date;
// elsewhere today, asked about when the batch has one already), an incomplete one loses
// its flag (in "24" still taking the header's date). Returns the batches, in file order.
QList<OznaczonaPartia> WczytajWynikiBtv(const sql::Database& baza, const QStringList& linie, const QString& kodPiw,
                                        const QDate& robocza);

}  // namespace tavrel::bluetongue
