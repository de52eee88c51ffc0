// The trichinella protocols of a batch: the sampling protocol and the two protocols for the
// plants of the rendering company SARIA ("razem", "osobno"). The batch and its samples are
// copied from the month's trichinella database into the print work tables Partia and
// Badanie of the working database and the batch's copy completed with what the templates
// print (the place and date line, the laboratory, the client's address); a copy that fails
// stops the protocol, so that none prints short of samples.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QString>

namespace tavrel::wlosnie {

enum class RodzajProtokolu { Pobrania, SariaRazem, SariaOsobno };

// What the institution gives the sampling protocol: its town and the laboratory's name.
struct Instytucja {
    QString miasto;
    QString lecznica;
};

// The client's address as the protocols print it: four lines (CR between them) for the
// sampling protocol, one line for SARIA; the client line "Nazwa, Miejscowosc Ulica".
QString AdresKlientaCztery(const sql::Row& k);
QString AdresKlientaJeden(const sql::Row& k);
QString KlientProtokolu(const sql::Row& k);

// Empties and fills the work tables for batch `partia` and returns the report to start
// (the SARIA title carries the year of the working date `robocza`). Errors (Blad) go to
// the caller with nothing printed.
report::Report PrzygotujProtokolWlosien(RodzajProtokolu rodzaj, qint64 partia, const Instytucja& inst,
                                        const QDate& robocza);

}  // namespace tavrel::wlosnie
