// The laboratory's result files whose results are kept in the sample row itself (Aujeszky,
// ASF farms, avian influenza, bluetongue): a header line opened by the programme's marker,
// then per herd seat a "[PartiaG]" line followed by its sample lines. Every line is trimmed
// and padded with separators before its fields are taken; the data end at the first empty
// line or at the end of the file, whichever comes first.
//
// A herd line finds its herd seat among the month's by herd number; when the month holds
// several, the programme's tie-break decides. A sample line finds its sample of that herd
// seat by its numbers and takes the result columns as the file gives them (an empty field
// clears a stored result); the laboratory's remark goes only into a sample without one.
// A programme gives only its layout: the fields, the columns and the tie-break.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

// How a herd number the month holds more than once is resolved.
enum class WyborSiedziby {
    Pierwsza,         // the first herd seat in the table's order
    BudynekIMiejsce,  // the one whose building and place in it the herd line names
    DataPobrania,     // the first whose batch alone was sampled on or after the herd line's date
    WybranaPartia,    // the one in the batch `wybranaPartia`, else the lowest PartiaG
};

struct KolumnaWyniku {
    int pole;         // the sample line's field
    QString kolumna;  // the Badanie column it goes into, unchanged
    bool flaga = false;  // a mark: "T" stays "T", anything else is stored as Null
};

struct UkladWynikowWProbkach {
    QString znacznik;                   // "[WynikPartiaAuj]", "[WynikPartiaASF]", ...
    int separatory = 15;                // appended to each line
    WyborSiedziby wybor = WyborSiedziby::Pierwsza;
    int poleBudynku = 12, poleMiejsca = 14;  // of the herd line, for BudynekIMiejsce
    int poleDaty = 8;                   // of the herd line, for DataPobrania
    qint64 wybranaPartia = -1;          // for WybranaPartia: the batch selected in the window
    bool poNrProbki = true;             // a sample matched by both numbers (false: NrStado alone)
    bool pustyPoczatekOdmawia = true;   // a sample line opening with ten empty fields refuses the file
    QList<KolumnaWyniku> wyniki;
    int poleUwag = 10;                  // the laboratory's remark; -1: the file's remarks are not read
    // A sample has its result when any of these columns is filled.
    QStringList kolumnyKompletu;
};

// The header line of a result file, padded: its index (-1 when none stands before the end
// of the data) and its text.
struct NaglowekWProbkach {
    int linia = -1;
    QString tekst;
};
NaglowekWProbkach ZnajdzNaglowekWProbkach(const QStringList& linie, const QString& znacznik, int separatory);

// The header fields the batches take from a result file; every programme's header holds
// them at the same places and each reads those its batch keeps: the district (2), the
// sampling date (8), the dates of dispatch (9), of the test's start (10) and end (11) and
// of the results (14), the numbers of PCR (15) and ELISA (16) analyses.
struct NaglowekWynikowPartii {
    int linia = -1;  // -1: no header before the end of the data (or the fields of a line alone)
    QString powiat, data, dataDoLab, dataRozpBad, dataZakBad, dataWynikow, liczbaPCR, liczbaELISA;
};
// The fields of a header line as written between its separators (a missing one empty).
NaglowekWynikowPartii CzytajNaglowekWynikowPartii(const QString& linia);
// The header of a result file (ZnajdzNaglowekWProbkach) with its line's fields.
NaglowekWynikowPartii ZnajdzNaglowekWynikowPartii(const QStringList& linie, const QString& znacznik, int separatory);

struct WynikiWProbkach {
    enum Koniec { KoniecDanych, BrakSiedziby, UszkodzonaLinia } koniec = KoniecDanych;
    QList<qint64> partie;          // every batch a herd line matched, in the order first matched
    std::optional<qint64> partia;  // the batch of the last matched herd line
    QString nrGospod;              // the herd number of the last herd line
    int zapisane = 0;              // samples written
    QStringList uwagi;             // notes of the tie-break, to show after the reading
};
// Writes the sample lines after the header (from `od`) as one transaction: a refusal (a
// sample line with no herd seat found, a damaged line) or an error (Blad, naming the
// file's line and field) leaves the database as it was.
WynikiWProbkach WczytajWynikiWProbkach(const sql::Database& baza, const QStringList& linie, int od,
                                       const UkladWynikowWProbkach& u);

// The multi-block mode: a file of several batch blocks, each opened by a header line and
// closed by an empty line (or the end of the file); lines between a block's end and the
// next header are passed over. The whole file is one transaction: `naglowek` checks each
// block's header (the padded line) and says whether it may be read;
// `koniecBloku` runs after each block's samples were read (a block still open at the end
// of the file included). A refused header or a refused sample line leaves the database as
// it was. Returns the outcome of the last block read, with every batch the file matched.
struct WynikiBlokow {
    WynikiWProbkach wynik;
    bool naglowek = false;  // the file held a header line
    bool odmowa = false;    // a header was refused
};
WynikiBlokow WczytajBlokiWynikow(const sql::Database& baza, const QStringList& linie, const UkladWynikowWProbkach& u,
                                 const std::function<bool(const QString& naglowek)>& naglowek,
                                 const std::function<void(const WynikiWProbkach& blok)>& koniecBloku);

// Whether every sample of every herd seat of the batch has its result (a batch without
// samples has them all).
bool KompletWProbkach(const sql::Database& baza, qint64 partia, const QStringList& kolumnyKompletu);

}  // namespace tavrel::wspolne
