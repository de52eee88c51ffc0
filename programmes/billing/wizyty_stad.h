// The herd visits of a pig programme's month: the work table WyliczeniowySGr filled with
// one line per herd number and sampling date of the settled period from the working
// month's file of the programme (Aujeszky, ASF farms), each line counting the samples of
// its herd seats. The programmes differ only in their file, the name the missing-file
// message gives them, and whether a batch column is carried into the line.
#pragma once
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/stawki.h"

#include <QString>

namespace tavrel::rozliczenia {

// Where a programme's herd visits come from.
struct ZrodloWizyt {
    QString prefiks;  // of the month file ("Auj", "ASF")
    QString modul;    // as "Brak bazy danych w module ..." names it
    QString dalej;    // the second line of that message
    // A batch column written into NaUzdrowieniu of a new line (empty: none).
    QString kolumnaNaUzdrowieniu;
    // Whether the herd seats of one herd number and sampling date share a line; otherwise
    // every herd seat with samples is a line of its own (bluetongue).
    bool scalaj = true;
};

// Fills WyliczeniowySGr from the working month's file for the period, district and vet of
// `p`: every herd seat with samples of the period's batches (batches in file order, their
// herd seats by PartiaG) is added to the line of its herd number and sampling date or to a
// line of its own, which takes its herd seat, owner, locality, house, pigs kept; every seat
// adds its samples to OgolemS and IloscEBB, sets PartiaS to its batch and gives its vet
// (trimmed, 30 characters) to a line without one. Returns false, after saying why, when
// the settlement must not be shown: a missing month file (the table untouched), a table
// still holding rows after the emptying ("Jedna z baz danych jest zablokowana! ..."), a
// database error (its box under "Powiadom programistę!"). The lines are written all or
// nothing.
bool PrzygotujWizytyStad(const sql::Database& robot, const OkresRozliczenia& p, const ZrodloWizyt& z);

// Prices every line: n = OgolemS above 0 writes the tiers it reaches (first head at rate
// 1, heads 2 to 5 at rate 2, the rest at rate 6, amounts unrounded, marks "n*rate as
// typed"); tiers not reached keep what the line holds; RazemS and Razem become the sum of
// the line's tier amounts (an empty one 0). All lines or none; errors (Blad) go on.
void WyliczKwoty(const sql::Database& robot, const Stawka& s1, const Stawka& s2, const Stawka& s6);

}  // namespace tavrel::rozliczenia
