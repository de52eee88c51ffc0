// The Aujeszky data-collector file (*.AUJ): a sampling recorded outside the program. Each
// "[PARTIAAUJ]" line (district, veterinarian's number, sampling date, sampling-stage code)
// starts a new batch, each "[PARTIAG]" or "[PARTIAGAUJ]" line (herd number, status, kind
// of herd, pig counts) a herd seat of it, and every other line is a pig sample (bar code,
// sex, birth date, age and its unit, individual number). Markers are compared in capitals.
//
// The import is planned first (nothing written, the registers only read) and then written
// as one transaction with its numbers taken inside it: an error leaves the month as it
// was; a batch of another month ends the plan, the batches before it are written.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kolektor_partii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace tavrel::aujeszky {

// The sampling stage of a code: BadanieNr and BadanieNrX (nothing for an unknown code).
struct EtapKolektora {
    QString badanieNr;
    QVariant badanieNrX;
};
std::optional<EtapKolektora> EtapZKodu(const QString& kod);
// The herd status text of a status number (any number outside 0..10 "status nieznany").
QString StatusZKodu(int kod);
// The kind of herd of the collector's word.
QString RodzajZKodu(const QString& kod);

// The Aujeszky file on the kit's collector reader (programmes/common/kolektor_partii.h):
// its markers, the pigs' register table, the commune, the status and kind of herd (fields
// 2, 3), the sow-and-boar and fattener counts (8, 9), the animal's own number (sample field
// 5), each sample's species "Świnie" and the herd's ear tag, and the batch a header opens.
using SiedzibaKolektoraAuj = wspolne::SiedzibaZKolektora;
using PartiaKolektoraAuj = wspolne::PartiaZKolektora;
using PlanKolektoraAuj = wspolne::PlanZKolektora;
using ZapisKolektoraAuj = wspolne::ZapisZKolektora;
using wspolne::BiezacaPartia;

// Plans the import of the lines: `stale` holds Lekarz and Gospodarstwo, `rejestr` the
// year's herd register (read once, when a herd-seat line needs it); herd seats before the
// first header belong to `biezaca` (the window's batch and its sampling date). Errors (a
// status that is no number, an empty sampling date, a sample line before the first herd
// seat, herd seats with no batch to take them, a register that cannot be opened) raise
// wymiana::OdmowaPoOstrzezeniach naming the file's line, with the warnings gathered before it.
PlanKolektoraAuj PlanujKolektorAuj(const QStringList& linie, const QString& kodAktywny, const QDate& robocza,
                                   const sql::Database& stale, const QString& rejestr,
                                   const std::optional<BiezacaPartia>& biezaca);

// Writes the planned batches, herd seats and samples as one transaction; a herd seat of
// the window's batch goes to `biezaca`.
ZapisKolektoraAuj ZapiszKolektorAuj(const sql::Database& baza, const PlanKolektoraAuj& plan,
                                    const std::optional<BiezacaPartia>& biezaca);

}  // namespace tavrel::aujeszky
