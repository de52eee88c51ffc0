// The avian influenza sampling protocol: the batch, its farms and their samples staged
// from the month's AIV database into the print work tables of the working database, with
// the protocol's own columns (the sample count of the rows copied, the district as four
// characters, the seat of the district officer, the voivodeship, the material texts by
// kind, each farm's ear tags and sample range), and the report PismoProtokolAIV.rpt.
#pragma once
#include "platform/report/report.h"

#include <QString>
#include <QVariantMap>
#include <optional>

class QWidget;

namespace tavrel::aiv {

// The four material texts of a batch row (MaterialPobrany1A .. 3C of `partia`), lines in
// order: a line whose material is "narządy", "kość", "węzły chłonne" or "inne" adds its
// B and C to that kind's column (NarzadyWewnetrzne, Kosc, WezlyChlonne, Inne); any other
// material, the empty one included, adds A, B and C to Inne. Parts are joined by three
// blanks and each text is trimmed after every line, so an empty line adds nothing.
QVariantMap MaterialyProtokoluAiv(const QVariantMap& partia);

// Empties and fills the work tables for batch `partia` (district `powiat`, of the active
// district `kodAktywny`) and returns the report to start; nullopt when the batch's copy
// failed (its box has been shown). Other errors (Blad) go to the caller.
std::optional<report::Report> PrzygotujProtokolAiv(qint64 partia, const QString& powiat, const QString& kodAktywny);

// Stages the protocol and shows it over `rodzic` (errors to the caller).
void DrukujProtokolAiv(qint64 partia, const QString& powiat, QWidget* rodzic);

}  // namespace tavrel::aiv
