// The Aujeszky order file "[PartiaAuj]": a batch as its laboratory receives it and as
// another installation takes it over. One header line of 19 fields, then per herd seat a
// "[PartiaG]" line of 24 fields followed by one line of 11 fields per sample, every field
// closed by "|", Windows-1250, CR LF. A carriage return inside a value becomes a blank; a
// lone line feed stays (the readers end a line only at CR), so a remark typed over two
// lines keeps its break. The layouts below are the one definition of the fields for the
// writer, the header import and the order-file import.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/plik_partii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace tavrel::aujeszky {

using wspolne::PoleUkladu;

inline const QString ZnacznikPartiiAuj = QStringLiteral("[PartiaAuj]");

// Fields 1..15 of the header line (field 0 the marker); fields 16 to 18 are always empty.
const QList<PoleUkladu>& UkladNaglowkaAuj();
// Fields 1..23 of the herd-seat line (field 0 the marker).
const QList<PoleUkladu>& UkladSiedzibyAuj();
// Fields 0..10 of the sample line.
const QList<PoleUkladu>& UkladProbkiAuj();

// The lines of the batch (its Partia row) with its herd seats in the given order (their
// PartiaG ids), each followed by its samples by NrProbki. A value holding "|" refuses the
// file, naming the row and the column.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAuj(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby);

// The proposed name: "Aujeszky_", the district, "_", the working date yyyyMMdd, "-", the
// batch number and the version tag.
QString NazwaPlikuPartiiAuj(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);
// The subject of the mail carrying the file.
QString TematPlikuPartiiAuj(const sql::Row& partia);
// The Aujeszky laboratory's address as the institution window stores it (PODATNIK).
QString AdresLaboratoriumAuj(const sql::Database& stale);

// The header line of an order file: its index, -1 when no line begins with the marker.
int NaglowekPlikuAuj(const QStringList& linie);

// Reads the herd seats and samples of an order file into batch `partia` as one
// transaction (wspolne::WczytajPlikPartii): a herd seat whose head count in all is not a
// number gives the old-version message; in district "1415" the pig register's plan dates
// are compared with the sampling date.
wspolne::WczytanaPartia WczytajPlikPartiiAuj(const sql::Database& baza, const QStringList& linie, qint64 partia,
                                            const QDate& dataPobr, const QString& kodAktywny, const QDate& robocza);
// The message of a herd seat without its head count in all.
using wspolne::KomunikatStarejWersji;

// The bar-code duplicate scan of an order file before its import.
const wspolne::UkladDuplikatow& UkladDuplikatowAuj();

}  // namespace tavrel::aujeszky
