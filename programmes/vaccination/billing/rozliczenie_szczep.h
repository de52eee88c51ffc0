// The month data of the vaccination settlement: the one rate kept under "StawkiSzcz", the
// work table WyliczeniowySGr filled with one line per herd number and vaccination day of
// the period from the working month's vaccination file, and the lines priced by the rate.
#pragma once
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/stawki.h"

#include <QString>

namespace tavrel::rozliczenia::szczep {

inline const QString KluczStawkiSzczep = QStringLiteral("StawkiSzcz");
// The rate of one vaccination a missing row is created with.
inline const QString StawkaDomyslnaSzczep = QStringLiteral("1,21");

// Fills WyliczeniowySGr from the working month's vaccination records of the period,
// district and vet of `p`, in the table's order: each record joins the line of its herd
// number and vaccination day or makes one, which takes its herd seat, owner, locality,
// house, sampling mark (NaUzdrowieniu), the vaccine's first 20 characters and the doses
// used; every record adds its vaccinated pigs to OgolemS and IloscEBB (empty counts 0),
// sets PartiaS to its number and gives its vet (trimmed, 30 characters) to a line without
// one. Returns false, after saying why, when the settlement must not be shown: a missing
// month file ("Brak bazy danych w module szczepień ..."; the table untouched), a table
// still holding rows after the emptying, a database error (its box under "Powiadom
// programistę!"). The lines are written all or nothing.
bool PrzygotujDaneSzczep(const sql::Database& robot, const OkresRozliczenia& p);

// Prices every line at the one rate: a count n = OgolemS above 0 writes Za1sztS = n ×
// rate (unrounded) and M1sztS "n*rate as typed"; a line without pigs keeps its empty ones.
// RazemS and Razem become Za1sztS (0 when empty). All lines or none; errors (Blad) go on.
void LiczKwoty(const sql::Database& robot, const Stawka& stawka);

}  // namespace tavrel::rozliczenia::szczep
