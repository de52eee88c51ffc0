// The ASF farm sampling protocol: the batch, its farms and their samples staged from the
// month's ASF farm database into the print work tables of the working database, with the
// protocol's own columns (the sample count copied, the district as four characters, the
// seat of the district officer, the voivodeship, the detailed materials by kind, each
// farm's ear tags and sample range), and the report of PismoProtokolASF14_2019.rpt.
#pragma once
#include "platform/report/report.h"
#include "programmes/common/farms/protokol_fermowy.h"

#include <QString>
#include <optional>

class QWidget;

namespace tavrel::asf {

// The four detailed materials and the work columns describing them.
const QList<wspolne::RegulaMaterialu>& MaterialyProtokoluAsf14();

// Empties and fills the work tables for batch `partia` (district `powiat`, of the active
// district `kodAktywny`) and returns the report to start; nullopt when the batch's copy
// failed (its box has been shown). Other errors (Blad) go to the caller.
std::optional<report::Report> PrzygotujProtokolAsf14(qint64 partia, const QString& powiat, const QString& kodAktywny);

// Stages the protocol and shows it over `rodzic` (errors to the caller).
void DrukujProtokolAsf14(qint64 partia, const QString& powiat, QWidget* rodzic);

}  // namespace tavrel::asf
