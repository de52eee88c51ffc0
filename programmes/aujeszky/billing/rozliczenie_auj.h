// The month data of the Aujeszky settlement: the rates kept under "StawkiAuj" and their
// price lists before and after 11 August 2022, the work table WyliczeniowySGr filled with
// one line per herd and sampling day of the period from the working month's Aujeszky
// database, the lines priced by the three tiers, and the orders of the settlement list.
#pragma once
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/stawki.h"

#include <QString>

namespace tavrel::rozliczenia::aujeszky {

inline const QString KluczStawekAuj = QStringLiteral("StawkiAuj");

// The tier rates of each price list as texts (the lowest fee is no part of them).
inline const Stawki CennikAujPoprzedni{QStringLiteral("19,50"), QStringLiteral("5,85"), QStringLiteral("4,42"), {}};
inline const Stawki CennikAujNowy{QStringLiteral("23,40"), QStringLiteral("7,02"), QStringLiteral("5,304"), {}};
// Whether the three tier boxes hold exactly (as texts) the rates of the list.
bool CzyCennikAuj(const Stawki& cennik, const Stawki& pola);

// The message of a rate box that is no number, in the order of the boxes (first head,
// heads 2 to 5, above 5, the lowest fee).
const QString& BladStawki(int pole);

// Fills WyliczeniowySGr from the working month's Aujeszky file for the period, district
// and vet of `p`: every herd seat with samples of the period's batches (batches in file
// order, their herd seats by PartiaG) is added to the line of its herd number and sampling
// date or to a line of its own, which takes its herd seat, examination number, owner,
// locality, house, pigs kept; every seat adds its samples to OgolemS and IloscEBB, sets
// PartiaS to its batch and gives its vet (trimmed, 30 characters) to a line without one.
// Returns false, after saying why, when the settlement must not be shown: a missing month
// file ("Brak bazy danych w module Aujeszky ..."; the table untouched), a table still
// holding rows after the emptying ("Jedna z baz danych jest zablokowana! ..."), a database
// error (its box under "Powiadom programistę!"). The lines are written all or nothing.
bool PrzygotujWyliczeniowy(const sql::Database& robot, const OkresRozliczenia& p);

// Prices every line: n = OgolemS above 0 writes the tiers it reaches (first head at rate
// 1, heads 2 to 5 at rate 2, the rest at rate 6, amounts unrounded, marks "n*rate as
// typed"); tiers not reached keep what the line holds; RazemS and Razem become the sum of
// the line's tier amounts (an empty one 0). All lines or none; errors (Blad) go on.
void PrzeliczKwoty(const sql::Database& robot, const Stawka& s1, const Stawka& s2, const Stawka& s6);

}  // namespace tavrel::rozliczenia::aujeszky
