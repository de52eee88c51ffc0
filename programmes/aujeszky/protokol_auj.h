// The Aujeszky sampling protocol: the batch, its herd seats and their samples staged from
// the month's database into the protocol work tables of the working database (the shared
// copier of the serology protocols, column by column by name), the sample count and the
// protocol's own columns written into the copied batch, and the report of ProtokolAuj.rpt.
#pragma once
#include "platform/report/report.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tavrel::aujeszky {

// What the protocol reads of the batch selected in the window.
struct PartiaProtokolu {
    QString numer;          // LabPartia
    QString powiat;         // Powiat
    QString badanieNr;      // BadanieNr
    QString naUzdrowieniu;  // NaUzdrowieniu
    QString platne;         // Platne
    QDate dataPobr;         // DataPobr (may be invalid)
};

// "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO" with ", STADO NA
// UZDROWIENIU" (exact "T") or " (<round>)", and "     BADANIE PŁATNE" for a paid batch.
QString TytulProtokoluAuj(const PartiaProtokolu& p);
// The cover-letter reference: district/round/year/ChA.
QString NrPismaPrzewodniegoAuj(const PartiaProtokolu& p);

// Empties and fills the work tables (the batch, its herd seats, their samples), writes the
// copied batch's sample count (the samples copied), the voivodeship of `kodAktywny`, the
// cover-letter reference and the printing flags, and returns the report to start; nullopt
// when a copying step failed (its box has been shown): no protocol from a partial copy.
// Other errors (Blad) go to the caller.
std::optional<report::Report> PrzygotujProtokolAuj(const PartiaProtokolu& p, const QString& kodAktywny);

}  // namespace tavrel::aujeszky
