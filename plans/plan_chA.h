// The herd lists for the Aujeszky sampling plan and the Aujeszky monitoring plan, gathered
// from the Aujeszky batches of the working year into the work table Stado of the working
// database, and the plan sheets written from that table (tab text that the plan's
// workbook import loads).
//
// The twelve month files of the year are each opened once (December first); the batches
// and herd seats read from them decide which herds are listed, with the values of the
// latest admitting batch; the addresses come from the pig table of the year's plan (the
// general one for the sampling plan, the monitoring one for the monitoring plan).
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tavrel::plany {

enum class PlanChA { Badania, Monitoring };

// Whether a herd of the kind is still due for the sampling plan, given the sampling
// numbers ("1", "2", "3", "M") of every batch of the year that holds it: a fattening herd
// ("tuczarni...") not when one of them is "2", "3" or "M"; a full-cycle or breeding herd
// ("o pełnym...", "zarodowe...") not when one is "3" or "M"; any other kind always.
bool SprStadoDoPlanu(const QStringList& numeryBadan, const QString& rodzaj);

// Whether a herd seat of a batch with the sampling number admits its herd to the list.
bool SiedzibaPrzyjeta(PlanChA plan, const QString& badanieNr, const QString& rodzaj);

// Empties the work table Stado and fills it, one row per herd, in the order the herds are
// found (December's first). Opens the year's plan (or monitoring plan) file into BazaStado
// and leaves it there. `coMiesiac` is told of every month (1..12) before it is read.
// Errors (Blad) go to the caller with the work table empty.
void ZbierzStada(PlanChA plan, const QString& kodPiw, int rok, const std::function<void(int miesiac)>& coMiesiac = {});

// The sheet's header names (16 for the sampling plan, 17 with "NrBadaniaM" for the
// monitoring plan) and the lines of the whole sheet from the work table.
QStringList NaglowekArkuszaChA(PlanChA plan);
wymiana::Linie LinieArkuszaChA(PlanChA plan);
// "Plan_ChA_<yyyymmdd>" or "Plan_Monitoring_ChA_<yyyymmdd>".
QString NazwaArkuszaChA(PlanChA plan, const QDate& dzien);

}  // namespace tavrel::plany
