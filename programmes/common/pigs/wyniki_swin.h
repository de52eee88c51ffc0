// The laboratory's result file of the swine fever batch windows ("[WynikPartiaCSF]",
// "[WynikPartiaASF]" of the first ASF register) brings the ELISA reading, the result, the
// not-tested mark, a remark and, where the programme declares its place, the PCR result into
// the sample rows; the reader of voivodeship "16" takes a file of several batch blocks,
// finds a sample by its number within the herd seat alone and reads no PCR result. Every
// batch the file wrote is completed or loses its results flag.
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace tavrel::wspolne {

// A programme's result file: its marker, the separators a line is padded with, the field
// of the PCR result (none: not read).
struct OpisWynikowSwin {
    QString znacznik;
    int separatory = 15;
    std::optional<int> polePcr;
};

// The sample-row layout: `woj16` matches a sample by its number within the herd seat
// alone; a herd number held by several herd seats goes to the one of `wybranaPartia`,
// else to the lowest.
UkladWynikowWProbkach UkladWynikowSwin(const OpisWynikowSwin& o, bool woj16, qint64 wybranaPartia);
// The header's fields (CzytajNaglowekWynikowPartii): the batch takes the district, the
// sampling date and the laboratory's three dates.
using NaglowekWynikowSwin = NaglowekWynikowPartii;
// The columns of a batch after its results were read: a complete batch takes the results
// flag, the results date `dzis` and the laboratory's dates (each only when it reads as a
// date); an incomplete one loses its flag only.
QVariantMap ZmianyPartiiPoWynikachSwin(bool komplet, const NaglowekWynikowSwin& n, const QDate& dzis);
// Every sample of the batch has its result.
bool KompletWynikowSwin(const sql::Database& baza, qint64 partia);

// A whole result file read as the active district reads it, its warnings and the closing
// information shown: a refusal or an error (Blad, thrown on) leaves the database as it
// was; every batch the file wrote is completed or loses its flag. The general reader ends
// its data at the first empty line; in voivodeship "16" an empty line closes a batch block
// and the reading goes on, with no closing information. Returns the batches written.
QList<qint64> WczytajWynikiSwin(const OpisWynikowSwin& o, const sql::Database& baza, const QStringList& linie,
                               const QString& kodPiw, const QDate& robocza, qint64 wybranaPartia, const QDate& dzis);

}  // namespace tavrel::wspolne
