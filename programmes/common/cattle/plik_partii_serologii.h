// The serology order file "[Partia]": a batch as the laboratory receives it. One header
// line, then per herd seat its "[PartiaG]" line followed by one line per sample. The
// layouts below are the one definition of the fields; the writer and the readers (the
// order-file import, the header import, the duplicate scan) all go through them.
#pragma once
#include "core/exchange/linie.h"
#include "programmes/common/plik_partii.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QVariantMap>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace tavrel::wspolne {

inline const QString ZnacznikPartii = QStringLiteral("[Partia]");
inline const QString ZnacznikSiedziby = QStringLiteral("[PartiaG]");

// Fields 1.. of the header line (field 0 the marker), then three empty ones.
const QList<PoleUkladu>& UkladNaglowka();
// Fields 1.. of the herd-seat line (field 0 the marker), then three empty ones.
const QList<PoleUkladu>& UkladSiedziby();
// Fields 0..21 of the sample line.
const QList<PoleUkladu>& UkladProbki();
// The field of the sample line holding the ear tag.
constexpr int PoleKolczyka = 3;

// The lines of batch `partia` (its Partia row) with its herd seats in the list's order
// (their PartiaG ids), each with its samples in stored order. Remarks of herd seats that
// hold a carriage return come back cleaned in `uwagiSiedzib` (id -> remarks: up to two
// characters become empty, longer ones have each CR a blank and are trimmed): the writer
// stores them. A value holding "|" refuses the file.
struct LiniePartii {
    wymiana::Linie linie;  // each with the row it stands for
    QList<std::pair<qint64, QString>> uwagiSiedzib;
};
std::variant<LiniePartii, wymiana::NiedozwolonySeparator> LiniePlikuPartiiZUwagami(const sql::Database& baza,
                                                                                   const sql::Row& partia,
                                                                                   const QList<qint64>& siedziby);
// Stores the cleaned remarks and writes the file (all or nothing for the remarks; the
// file appears only complete).
void ZapiszPlikPartii(const sql::Database& baza, const QString& sciezka, const LiniePartii& l);

// Reads an order file into batch `partia` (its number and sampling date) as one
// transaction: each "[PartiaG]" line a new herd seat (the month's highest id + 1, taken
// inside the transaction), each sample line a sample of the herd seat above it (an
// existing one with the same numbers under that herd seat is updated) with the empty
// result rows of its tests. Lines before the header are skipped; the end of the file and
// an empty line keep what was read; an error (Blad) leaves the database as it was, as does
// a sample line before the first herd seat. In district "1415" each new herd seat's
// planned test date in the year's herd register is compared with the sampling date.
// Returns the messages to show afterwards (plan dates, result rows that existed), in order.
WczytanaPartia WczytajPlikPartiiZWynikami(const sql::Database& baza, const QStringList& linie, qint64 partia, const QDate& dataPobr,
                                          const QString& kodAktywny, const QDate& robocza);

// The proposed name: district, "-", working date yyyyMMdd, "-", batch number and the
// version tag.
QString NazwaPlikuPartiiBezPrefiksu(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);

// The faulty samples of the month (BadajEBB empty, their herd seat and batch present), one
// line each ("Partia: <n>, Właściciel: <owner>, Próbka nr: <n>"), in stored order; a line
// stands for its sample, its one field by the owner it names.
wymiana::Linie BledneProbki(const sql::Database& baza);
// The list file C:\Tavrel\Eksport\BlednaProbka.txt.
QString PlikBlednychProbek();
// The check before a file of the month leaves: the faulty samples listed anew in the list
// file (empty when there are none) and, when there are any, the box under "UWAGA!" that
// stops the export with their count. True when there are none; Blad when the list cannot
// be read or written.
bool SprawdzBledneProbki(const sql::Database& baza);

// The real number of samples under the batch's herd seats.
int RzeczywistaLiczbaProbek(const sql::Database& baza, const QVariant& partia);


}  // namespace tavrel::wspolne
