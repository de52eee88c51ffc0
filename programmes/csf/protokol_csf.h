// The classical swine fever sampling protocol: the batch, its herd seats and their samples
// staged into the protocol work tables of the working database (the copied batch's sample
// count that of the samples copied, the seat of the district officer, the voivodeship, the
// cover-letter reference) and the report of ProtokolCSF.rpt.
#pragma once
#include "platform/report.h"

#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace tavrel::csf {

// What the protocol reads of the batch selected in the window.
struct PartiaProtokoluCsf {
    QString numer;   // LabPartia
    QString powiat;  // Powiat
    QString platne;  // Platne
    QDate dataPobr;  // DataPobr (may be invalid)
};
// "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU KLASYCZNEGO POMORU ŚWIŃ", with
// "     BADANIE PŁATNE" for a paid batch (exact "T").
QString TytulProtokoluCsf(const PartiaProtokoluCsf& p);
// The cover-letter reference: district/year of sampling/CSF ("1001/2023/CSF").
QString NrPismaPrzewodniegoCsf(const PartiaProtokoluCsf& p);

// Stages the protocol of batch `p` and returns the report to start; nullopt when a copying
// step failed (its box has been shown): no protocol from a partial copy. Other errors
// (Blad) go to the caller.
std::optional<report::Report> PrzygotujProtokolCsf(const PartiaProtokoluCsf& p, const QString& kodAktywny);

// The batch numbered `partia` of the month's CSF database staged and its protocol shown
// over `rodzic` (errors to the caller).
void DrukujProtokolCsf(qint64 partia, QWidget* rodzic);

}  // namespace tavrel::csf
