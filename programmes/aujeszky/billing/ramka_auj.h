// The bills composed in the Aujeszky settlement window's own bill frame: of one herd visit
// (kind "L1") and of every visit of a locality ("MiejsL1"), with no number and no lowest
// fee, printed through the print table Rachunek with the Aujeszky wording. Each writes the
// frame's boxes in its fixed order (every write of an amount recomputes the totals) and
// writes nothing to a database.
#pragma once
#include "programmes/billing/rachunki_w_ramce.h"
#include "programmes/billing/wydruk_rachunku.h"

namespace tavrel::rozliczenia::aujeszky {

// "Rachunek Aujeszky": the bill of one herd visit (a row of WyliczeniowySGr).
void WypelnijRamke(RamkaRachunku& r, const sql::Row& wizyta, const KontekstRamki& k);
// "Miejscowość": the bill of every visit of the locality (its rows in the order of
// DataPobr and NRGOSPOD); the service date is the period "od-do" as typed.
void WypelnijRamkeMiejs(RamkaRachunku& r, const QString& miejscowosc, const QList<sql::Row>& wiersze, const KontekstRamki& k,
                        const QString& od, const QString& do_);

// "Badanie świń", "Badanie Aujeszky", one task.
const OpisWydruku& OpisWydrukuAuj();

}  // namespace tavrel::rozliczenia::aujeszky
