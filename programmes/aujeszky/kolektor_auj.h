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
#include "platform/database.h"
#include "platform/messages.h"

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

struct SiedzibaKolektoraAuj {
    QVariantMap wiersz;          // the PartiaG columns but PartiaG and Partia
    QList<QVariantMap> probki;   // the Badanie columns but PartiaG, NrStado and NrProbki
};
struct PartiaKolektoraAuj {
    QVariantMap wiersz;          // the Partia columns but Partia; empty: the window's current batch
    QList<SiedzibaKolektoraAuj> siedziby;
};
struct PlanKolektoraAuj {
    QList<PartiaKolektoraAuj> partie;
    QList<msg::Box> komunikaty;  // in the order of the file
    bool przeczytane = false;    // a batch header or herd-seat line was handled
    QString miesiacOdrzucony;    // a batch of another month ended the plan: its two-digit month
};
// Plans the import of the lines: `stale` holds Lekarz and Gospodarstwo, `rejestr` the
// year's herd register (read once, when a herd-seat line needs it); herd seats before the
// first header belong to `biezaca` (the window's batch and its sampling date). Errors (a
// status that is no number, an empty sampling date, a sample line before the first herd
// seat, herd seats with no batch to take them, a register that cannot be opened) raise
// wymiana::OdmowaPoOstrzezeniach naming the file's line, with the warnings gathered before it.
struct BiezacaPartia {
    qint64 partia;
    QDate dataPobr;
};
PlanKolektoraAuj PlanujKolektorAuj(const QStringList& linie, const QString& kodAktywny, const QDate& robocza,
                                   const sql::Database& stale, const QString& rejestr,
                                   const std::optional<BiezacaPartia>& biezaca);

struct ZapisKolektoraAuj {
    qint64 partia = -1, partiaG = -1;  // the last batch and herd seat written
};
// Writes the planned batches, herd seats and samples as one transaction; a herd seat of
// the window's batch goes to `biezaca`.
ZapisKolektoraAuj ZapiszKolektorAuj(const sql::Database& baza, const PlanKolektoraAuj& plan,
                                    const std::optional<BiezacaPartia>& biezaca);

}  // namespace tavrel::aujeszky
