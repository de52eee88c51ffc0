// The tuberculosis exchange files: a batch file ("[PartiaGruzlica][P][yyyymm]", one batch)
// and a month file (one "[PartiaGruzlica][M][yyyymm]" header per batch of the month, or a
// single line reporting a month without tests). Under each header come the batch's herd
// seats ("[PartiaG]"), each followed by its animals ("P123") and then by its readings of
// the three kinds ("K1", "K2", "K3", matched to the animals by number). The layouts below
// are the one definition of the fields: the writers and the readers go through them.
//
// The files reach the voivodeship office or the district office by mail; the imports read
// them back into the working month, each file as one transaction.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/cattle/plik_partii_serologii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

namespace tavrel::gruzlica {

using wspolne::PoleUkladu;

inline const QString ZnacznikGruzlicy = QStringLiteral("[PartiaGruzlica]");
inline const QString ZnacznikSiedzibyGr = QStringLiteral("[PartiaG]");
inline const QString ZnacznikZwierzecia = QStringLiteral("P123");
inline const QString NieBadano = QStringLiteral("nie badano");

// "[PartiaGruzlica][P]" or "[PartiaGruzlica][M]": what the readers test (19 characters).
QString ZnacznikRodzaju(QChar rodzaj);
// The first field of a header: the marker with the working month, "[PartiaGruzlica][P][202403]".
QString ZnacznikNaglowka(QChar rodzaj, const QDate& robocza);

// Fields 1..13 of a batch header (Partia); three empty fields follow.
const QList<PoleUkladu>& UkladPartiiGr();
// Fields 1..9 of a herd-seat line (PartiaG).
const QList<PoleUkladu>& UkladSiedzibyGr();
// Fields 1..10 of an animal line (Badanie), field 1 the animal number.
const QList<PoleUkladu>& UkladZwierzeciaGr();
// Fields 1.. of a reading line of kind "1", "2" or "3" (Klucz1..3), field 1 the number.
const QList<PoleUkladu>& UkladOdczytuGr(int rodzaj);
// The field of an animal line holding the ear tag.
constexpr int PoleKolczykaGr = 2;

// The lines of a batch file: batch `partia` (its Partia row) with its herd seats in the
// list's order (their PartiaG ids). Herd-seat remarks holding a carriage return come back
// cleaned in `uwagiSiedzib` (up to two characters empty, else each CR a blank, trimmed):
// the writer stores them. A line break in any value is written as a blank; a value holding
// "|" refuses the file.
struct LiniePlikuGr {
    wymiana::Linie linie;  // each with the row it stands for
    QList<std::pair<qint64, QString>> uwagiSiedzib;
};
using WynikLinii = std::variant<LiniePlikuGr, wymiana::NiedozwolonySeparator>;
WynikLinii LiniePartiiGr(const sql::Database& baza, const sql::Row& partia, const QList<qint64>& siedziby,
                         const QDate& robocza);
// Stores the cleaned remarks (one transaction) and writes the file (only complete).
void ZapiszPlikGr(const sql::Database& baza, const QString& sciezka, const LiniePlikuGr& l);

// The lines of the month file: every batch of the month by number, its herd seats and
// their animals and readings in stored order. `postep` (may be empty) hears the batch's
// ordinal, the number of batches and the running number of animals.
using PostepMiesiaca = std::function<void(int partia, int partii, int zwierzat)>;
WynikLinii LinieMiesiacaGr(const sql::Database& baza, const QDate& robocza, const PostepMiesiaca& postep = {});
// The one line of a month without tests.
QString LiniaNieBadano(const QDate& robocza, const QString& kodPiw);

// Proposed names: "<district>-<yyyyMMdd>-Gruzlica<batch><version>" and
// "GruzlicaMiesiac<yyyy>-<MM>powiat<district><version>" (the no-tests file adds
// "__NIE_BADANO").
QString NazwaPlikuPartiiGr(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja);
QString NazwaPlikuMiesiacaGr(const QDate& robocza, const QString& kodPiw, const QString& wersja);

// The first batch of the month without a reading date (in stored order).
std::optional<sql::Row> PartiaBezOdczytu(const sql::Database& baza);
// The first incomplete reading of the table (a missing after-injection reading,
// difference or result) whose herd seat and batch still exist; reading rows whose herd
// seat is gone are passed over.
struct NiekompletnyOdczyt {
    qint64 partia = 0, partiaG = 0;
    QString nrGospod, wlasciciel, nrProbki;
};
std::optional<NiekompletnyOdczyt> SprKompletWynikow(const sql::Database& baza, const QString& NazwaTabeli);
QString TekstNiekompletnego(const NiekompletnyOdczyt& n);

// ---- Reading

// The duplicate scan's view of a tuberculosis file of kind 'P' or 'M'.
wspolne::UkladDuplikatow UkladDuplikatowGr(QChar rodzaj);
// What the check says of the file's first line before it scans: none when it is of the
// kind; else the refusal's box (a month file read as a batch, a batch file read as a
// month, any other line or an empty file).
std::optional<Odmowa> OdmowaRodzaju(const QStringList& linie, QChar rodzaj);

// A batch header as the header import fills the batch frame.
struct NaglowekGr {
    QString powiat, iloscProbek, dataBadania, dataOdczytu, seriaB, dataWaznB, seriaA, dataWaznA, badaj, uwagi, lecznica, lekarz;
    bool naUzdrowieniu = false;
};
NaglowekGr CzytajNaglowekGr(const QString& linia);

struct WczytanieGr {
    bool naglowek = false;         // a header line of the kind was met
    QList<qint64> partie;          // the new batches (month file)
    QList<qint64> siedziby;        // the new herd seats' ids
    int zwierzat = 0;
};
// Reads a batch file's herd seats, animals and readings into batch `partia`, all or
// nothing: each "[PartiaG]" line a new herd seat (the month's highest id + 1), each animal
// and reading line a row of the herd seat above it (one with the same number under it is
// updated). Lines up to the header and lines of no kind are passed over; an animal or
// reading line before the first herd seat refuses the file (Blad 5). Errors raise Blad.
WczytanieGr WczytajPlikPartiiGr(const sql::Database& baza, const QStringList& linie, qint64 partia);

// Reads a month file, all or nothing: each header a new batch (the month's highest
// number + 1) with its herd seats, animals and readings. `badaj` is the kind a header
// without one of "1", "2", "3" takes (the batch frame's choice, a herd on recovery turning
// "1" into "2"). Every header's month must be the working month: otherwise nothing is
// written and `innyMiesiac` holds the other yyyymm. A file reporting a month without tests
// writes nothing and says so in `nieBadano`.
struct WczytanieMiesiaca : WczytanieGr {
    QString innyMiesiac;
    bool nieBadano = false;
};
WczytanieMiesiaca WczytajMiesiacGr(const sql::Database& baza, const QStringList& linie, const QDate& robocza,
                                   const QString& badaj = {});
// The month box of a file of another month: its year and month name.
QString TekstInnegoMiesiaca(const QString& yyyymm);

}  // namespace tavrel::gruzlica
