// The sampling protocol of the classical and African swine fever batches: the batch, its
// herd seats and their samples staged into the protocol work tables of the working database
// (the copied batch's sample count that of the samples copied, the seat of the district
// officer, the voivodeship, the cover-letter reference) and the report of ProtokolCSF.rpt,
// under the programme's title.
#pragma once
#include "platform/report/report.h"

#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace tavrel::wspolne {

// The programme: its code in the cover-letter reference ("CSF", "ASF") and the disease in
// the title ("KLASYCZNEGO POMORU ŚWIŃ").
struct OpisProtokoluSwin {
    QString kod;
    QString choroba;
};

// What the protocol reads of the batch selected in the window.
struct PartiaProtokoluSwin {
    QString numer;   // LabPartia
    QString powiat;  // Powiat
    QString platne;  // Platne
    QDate dataPobr;  // DataPobr (may be invalid)
};
// "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU " and the disease, with "     BADANIE PŁATNE"
// for a paid batch (exact "T").
QString TytulProtokoluSwin(const OpisProtokoluSwin& o, const PartiaProtokoluSwin& p);
// The cover-letter reference: district/year of sampling/code ("1001/2023/CSF").
QString NrPismaPrzewodniegoSwin(const OpisProtokoluSwin& o, const PartiaProtokoluSwin& p);

// Stages the protocol of batch `p` and returns the report to start; nullopt when a copying
// step failed (its box has been shown): no protocol from a partial copy. Other errors
// (Blad) go to the caller.
std::optional<report::Report> PrzygotujProtokolSwin(const OpisProtokoluSwin& o, const PartiaProtokoluSwin& p,
                                                    const QString& kodAktywny);

// The batch numbered `partia` of the month's database staged and its protocol shown over
// `rodzic` (errors to the caller).
void DrukujProtokolSwin(const OpisProtokoluSwin& o, qint64 partia, QWidget* rodzic);

}  // namespace tavrel::wspolne
