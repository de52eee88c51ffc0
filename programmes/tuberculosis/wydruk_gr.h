// The printouts of a tuberculin test batch, apart from the windows: the staging of the
// batch, its herd seats and its readings (each with the animal's identity, the herd seats
// with their counts of positive, negative and doubtful readings) from the month's
// tuberculosis database into the work tables of the working database, in full or limited
// to one result; the template and title of each result sheet; the examination card; and
// the test report of one herd seat.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QString>
#include <optional>

namespace tavrel::gruzlica {

// Readings of one herd seat counted by their result, compared exactly ("Dodatni" with a
// capital letter is not counted).
struct Liczniki {
    int dod = 0, ujem = 0, watpliwe = 0;
};

// PrzedDr: the batch `partia` (Partia) into PartiaGr with its tuberculin expiry dates as
// text, or its herd seats (PartiaG) into the work PartiaG with the counts given per herd
// seat (none: 0).
void PrzedDr(const sql::Database& program, const sql::Database& robot, const QString& tabela, qint64 partia,
             const QHash<qint64, Liczniki>& liczniki = {});

// The readings of the batch's herd seats in the reading table, each with its animal's
// identity and herd number, in the order of the herd seats and of the readings; only those
// whose result is `tylkoWynik` (exactly) and whose animal exists, when it is given. A
// reading whose animal is gone keeps no identity and is not counted. `siedziba`, when
// given, keeps the readings of that herd seat alone.
struct OdczytyPartii {
    QList<QVariantMap> wiersze;
    QHash<qint64, Liczniki> liczniki;  // by herd seat (PartiaG)
};
OdczytyPartii PrzedDrGr(const sql::Database& program, const QString& tabelaOdczytow, qint64 partia,
                        const QString& tylkoWynik = {}, std::optional<qint64> siedziba = std::nullopt);

// Empties PartiaGr, PartiaG and BadanieGr and stages the result sheet of batch `partia`:
// the whole batch, or (tylkoWynik "dodatni" or "wątpliwy") only the readings with that
// result and the herd seats that have any, each once. The work is all or nothing: a failure
// shows its error under "Drukowanie" and the table's name ("Powiadom programistę!" for the
// limited selection) and answers false, so no sheet is printed from half the data. A batch
// of no known test kind has no reading table and fails under "Drukowanie".
bool PrzygotujArkusz(const sql::Database& program, const sql::Database& robot, qint64 partia,
                     const QString& tylkoWynik);

// The template (file name with ".rpt"; empty for an unknown kind) and the title (nullopt:
// none set) of a result sheet by the test kind, the recovery flag ("T" exactly), the active
// district code (voivodeship "12": its own full sheets) and the result of a limited sheet.
QString SzablonArkusza(const QString& badaj, const QString& kodAktywny, const QString& tylkoWynik);
std::optional<QString> TytulArkusza(const QString& badaj, const QString& naUzdrowieniu, const QString& kodAktywny,
                                    const QString& tylkoWynik, qint64 partia);
// The report that prints the staged sheet.
report::Report RaportArkusza(const QString& badaj, const QString& naUzdrowieniu, const QString& kodAktywny,
                             const QString& tylkoWynik, qint64 partia);

// The examination card: empties Probka and writes the one row of the batch (number,
// declared count, remarks as an empty text when missing, the year of the test and the
// test's kind); `partia` nullopt writes a row with nothing set. A row still there after
// the emptying means another copy holds the working database: the three-line message and
// false. Errors (Blad) go to the caller.
bool PrzygotujKarteBad(const sql::Database& program, const sql::Database& robot, std::optional<qint64> partia);
report::Report RaportKarty();

// The test report of one herd seat: the batch (with its recipients from the district
// office of its district, the norms of the tuberculin test from MATBADANY and the remarks
// of the batch and of the current animal), the herd seat and its readings. False when the
// staging failed (its error shown).
bool PrzygotujSprawozdanie(const sql::Database& program, const sql::Database& robot, const sql::Database& stale,
                           qint64 partia, qint64 partiaG, const QString& uwagiZwierzecia);
report::Report RaportSprawozdania(qint64 partia);

// The symbol under which MATBADANY holds the norm of the tuberculin test.
inline const QString SymbolMetodyGr = QStringLiteral("Gr");

}  // namespace tavrel::gruzlica
