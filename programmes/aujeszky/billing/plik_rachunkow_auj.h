// What the saved Aujeszky bills become outside the bills table: the month's bill file (its
// 92 places per bill), the row of the month summary per vet, and a stored bill loaded back
// into the bill editor.
#pragma once
#include "platform/database.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/rachunki_zapisane.h"

namespace tavrel::rozliczenia::aujeszky {

// The file's bill line: 87 places of columns (an empty name is a place always empty) and
// five empty places, each closed by "|"; the header names "RACHUNEKAUJ".
const OpisPlikuRachunkow& PlikRachunkowAuj();

// The summary row of one bill: number, vet number, month, year, sample count (0 for none),
// the amounts ("0" for none, "." as ","), vet and remarks.
QVariantMap WierszZestawieniaAuj(const sql::Row& rachunek);

// A stored bill into the editor's boxes in their order, each write running the editor's
// steps; the stored preposition into ComboWwe; the empty-herd layout by StadoPusteTN; the
// stored totals and words written last, so that they stand as saved.
void WczytajRachunekAuj(ModelRachunku& m, const sql::Row& rachunek);

}  // namespace tavrel::rozliczenia::aujeszky
