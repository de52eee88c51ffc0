// Reading one month database the way the summaries walk it: the batches of the period
// that meet the batch conditions, each with its herd seats that meet the herd-seat
// conditions, each with its samples that meet the sample conditions, every list in the
// order the rows were stored. One statement per table and month; the rows are grouped here.
#pragma once
#include "platform/sql/database.h"
#include "programmes/summaries/warunki.h"

#include <QHash>
#include <QList>

namespace tavrel::zestawienia {

// How a programme's month database links and dates its rows.
struct Uklad {
    QString prefiks;     // "Ser", "G": the month file
    QString dataPartii;  // the batch date the period applies to: "DataPobr", "DataBadania"
    QString probkaSiedziby;  // the sample's column holding its herd seat: "PartiaG", "Partia"
};
const Uklad& UkladSerologii();
const Uklad& UkladGruzlicy();
const Uklad& UkladAujeszky();
const Uklad& UkladAsf();  // the ASF farm month files

struct SiedzibaMiesiaca {
    sql::Row wiersz;
    QList<sql::Row> probki;
};
struct PartiaMiesiaca {
    sql::Row wiersz;
    QList<SiedzibaMiesiaca> siedziby;
};

// The batches of the month dated within od..do_ that meet `warunki` (and `dodatkowy`, a
// condition of the code's own on PARTIA), with their herd seats and samples. Herd seats
// without a sample are kept (with an empty list).
// `kolumnyProbek`, when given, are the only sample columns a builder reads (the herd-seat
// link is added): a month's thousands of samples are read without their other columns.
QList<PartiaMiesiaca> CzytajPartie(const sql::Database& baza, const Uklad& u, const QDate& od, const QDate& do_,
                                   const Warunki& warunki, const Filtr& dodatkowy = {},
                                   const QStringList& kolumnyProbek = {});

// The ways a builder may read a month otherwise (the pig summaries): a condition of its
// own on the batches (a round) or on the herd seats (a status); the herd seats alone, no
// sample read; the batches whatever their date.
struct Odmiany {
    Filtr partia{};
    Filtr siedziba{};
    bool probki = true;
    QStringList kolumnyProbek{};
    bool bezOkresu = false;
};
QList<PartiaMiesiaca> CzytajPartie(const sql::Database& baza, const Uklad& u, const QDate& od, const QDate& do_,
                                   const Warunki& warunki, const Odmiany& odmiany);

// Rows of a table keyed by a column (the first row stored wins), for lookups by id.
QHash<qint64, sql::Row> PierwszePoKluczu(const sql::Database& baza, const QString& tabela, const QString& kolumna,
                                         const Filtr& filtr = {});
// All rows of a table (meeting the filter), in stored order; only the columns named, when
// `kolumny` names any (names written by the code).
QList<sql::Row> Wiersze(const sql::Database& baza, const QString& tabela, const Filtr& filtr = {},
                        const QStringList& kolumny = {});
// The rows of a table with the identities given (read in groups), in stored order.
QList<sql::Row> WierszePoId(const sql::Database& baza, const QString& tabela, const QVariantList& ids);
// The way back from a result or reading row to its sample, herd seat and batch in one
// month: the first row of each id that meets its conditions, the batches dated within the
// period.
struct Powiazania {
    QHash<QPair<qint64, qint64>, sql::Row> probki;  // by (herd seat, sample number)
    QHash<qint64, sql::Row> siedziby;               // by PartiaG
    QHash<qint64, sql::Row> partie;                 // by Partia
    // The herd seat and batch of a herd-seat id; false where a link is missing.
    bool siedzibaIPartia(qint64 siedziba, sql::Row& s, sql::Row& p) const;
    // The same from a sample's herd seat and number, with the sample.
    bool probkaSiedzibaIPartia(qint64 siedziba, qint64 nrProbki, sql::Row& pr, sql::Row& s, sql::Row& p) const;
};
// Reads them (the samples only `zProbkami`).
Powiazania CzytajPowiazania(const sql::Database& baza, const Uklad& u, const QDate& od, const QDate& do_,
                            const Warunki& warunki, bool zProbkami);

// Whether the month's PARTIA lacks a flag column the conditions ask to hold "T" (a file of
// an older version): then none of its batches meets them, and a reader returns none
// without running the statement that names the column.
bool BrakFlagPartii(const sql::Database& baza, const Warunki& warunki);

// A whole-number id of a row's column (-1 for a missing value).
qint64 Id(const sql::Row& w, const QString& kolumna);

}  // namespace tavrel::zestawienia
