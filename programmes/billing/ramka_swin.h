// The bills composed in a pig programme's settlement window's own bill frame (Aujeszky,
// ASF): of one herd visit (kind "L1") and of every visit of a locality ("MiejsL1"), with
// no number and no lowest fee, printed through the print table Rachunek with the
// programme's wording. Each writes the
// frame's boxes in its fixed order (every write of an amount recomputes the totals) and
// writes nothing to a database.
#pragma once
#include "programmes/billing/opis_rozliczenia_swin.h"
#include "programmes/billing/rachunki_w_ramce.h"
#include "programmes/billing/wydruk_rachunku.h"

namespace tavrel::rozliczenia {

// "Rachunek <programme>": the bill of one herd visit (a row of WyliczeniowySGr).
void WypelnijRamkeSwin(RamkaRachunku& r, const sql::Row& wizyta, const KontekstRamki& k, const OpisRozliczeniaSwin& o);
// "Miejscowość": the bill of every visit of the locality (its rows in the order of
// DataPobr and NRGOSPOD); the service date is the period "od-do" as typed.
void WypelnijRamkeMiejsSwin(RamkaRachunku& r, const QString& miejscowosc, const QList<sql::Row>& wiersze, const KontekstRamki& k,
                            const QString& od, const QString& do_, const OpisRozliczeniaSwin& o);

// "Badanie świń", "Badanie <programme>", one task.
OpisWydruku OpisWydrukuSwin(const OpisRozliczeniaSwin& o);

}  // namespace tavrel::rozliczenia
