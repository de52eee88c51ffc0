// The month data of the serology and tuberculosis settlement: the work table
// WyliczeniowySGr of the working database filled with one row per herd visit (herd number
// and date) of the settled period from the working month's tuberculosis and serology
// databases, and the list of the month's vets LekarzTMP from which the settlement's vet is
// chosen. Only counts are gathered here; the rates come later (LiczKwotyStad).
#pragma once
#include "db/maszyneria.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::rozliczenia {

inline const QString WszyscyLekarze = QStringLiteral("wszyscy...");

// What both scans are run for: the working month and district, the period (both days
// included) and the vet ("wszyscy..." for every vet).
struct OkresRozliczenia {
    db::Okres okres;
    QDate od;
    QDate do_;
    QString lekarz = WszyscyLekarze;
};

// The tuberculosis scan: makes the month's tuberculosis database BazaProgramu, empties the
// work table and adds one row per herd seat with animals of the period's batches of the
// district (and vet): batch number, test and reading dates, recovery flag, vet (trimmed,
// 30 characters), herd seat, number of animals and ampoules (those for disposal 0 when
// empty). A missing month file is said ("Brak bazy danych w module gruźlicy ...") and
// leaves the table empty. Returns false when the preparation failed and the settlement
// must not be shown: a table still holding rows after the emptying ("Jedna z baz danych
// jest zablokowana! ..."), or a database error (its box under "Powiadom programistę!").
// The rows are written all or nothing.
bool PrzygotujDaneGr(const sql::Database& robot, const OkresRozliczenia& p);

// The serology scan: makes the month's serology database BazaProgramu and adds each herd
// seat with samples of the period's batches to the first row of the same herd number and
// date, or to a row of its own (narrowed in the voivodeships "14" and "02": a herd seat
// with EBB or Br samples joins a tuberculosis row or its own, one with BrOK, IBR/IPV or Q
// samples only its own). The row gets the batch number, the vet when it has none, the
// sample and test counts added, and Kolczyki: the number of the month's tuberculosis herd
// seats of the herd that hold the ear tag of the herd seat's first sample found among
// them (a sample without ear tag, a herd seat without number find none). A missing month
// file is said and adds nothing. Returns false after a database error (its box under
// "Powiadom programistę!"); the rows are written all or nothing.
bool PrzygotujDaneSer(const sql::Database& robot, const OkresRozliczenia& p);

// Rebuilds LekarzTMP with each vet of all batches of the working month's databases of the
// file prefixes in their order (serology and tuberculosis: "Ser", "G"), each once (names compared without regard to letter case, kept as met
// first; a batch without a vet gives the empty name). A table still holding rows after
// the emptying: "Przygotowanie tabeli Partia-Lekarz nie powiodło się. ..." and nothing
// added. A database error: its box under "Powiadom programistę!".
void PrzygotujLekarzy(const sql::Database& robot, const db::Okres& o, const QStringList& prefiksy);

// The period check of a settlement's "&OK": the first day after the last ("Nieprawidłowy
// zakres dat! Popraw!" under "Data") or a day outside the working month (the message naming
// the month) is said and gives false.
bool SprawdzOkres(const QDate& od, const QDate& do_, const db::Okres& okres);

// The start of a one-programme settlement (Aujeszky, vaccination): the working month's file
// of the prefix made BazaProgramu and WyliczeniowySGr emptied. Nothing, after saying why,
// when the file is missing ("Brak bazy danych w module <modul> ..."; the table untouched)
// or the table still holds rows after the emptying. Errors (Blad) go to the caller.
// `dalej` replaces the missing-file message's second line when given.
std::optional<sql::Database> OtworzMiesiacRozliczenia(const sql::Database& robot, const OkresRozliczenia& p,
                                                      const QString& prefiks, const QString& modul,
                                                      const QString& dalej = {});

// The condition choosing a month's batches of a settlement, with its values appended: the
// period by the date column (both days included), the district (as text for a code
// beginning with "0", else as a number) and the vet unless every vet is settled.
QString WarunekPartii(const QString& kolumnaDaty, const OkresRozliczenia& p, QVariantList& parametry);
// A batch's vet as a settlement row holds it: trimmed, cut to 30 characters, trimmed again.
QString LekarzWiersza(const QVariant& v);

}  // namespace tavrel::rozliczenia
