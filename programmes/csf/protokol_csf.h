// The classical swine fever sampling protocol: the pig batch protocol (programmes/common/pigs/
// protokol_swin.h) under this programme's title and cover-letter code "CSF".
#pragma once
#include "programmes/common/pigs/protokol_swin.h"

namespace tavrel::csf {

using PartiaProtokoluCsf = wspolne::PartiaProtokoluSwin;
inline const wspolne::OpisProtokoluSwin& OpisProtokoluCsf() {
    static const wspolne::OpisProtokoluSwin o{QStringLiteral("CSF"), QStringLiteral("KLASYCZNEGO POMORU ŚWIŃ")};
    return o;
}

// "PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU KLASYCZNEGO POMORU ŚWIŃ", with
// "     BADANIE PŁATNE" for a paid batch (exact "T").
inline QString TytulProtokoluCsf(const PartiaProtokoluCsf& p) { return wspolne::TytulProtokoluSwin(OpisProtokoluCsf(), p); }
// The cover-letter reference: district/year of sampling/CSF ("1001/2023/CSF").
inline QString NrPismaPrzewodniegoCsf(const PartiaProtokoluCsf& p) {
    return wspolne::NrPismaPrzewodniegoSwin(OpisProtokoluCsf(), p);
}
inline std::optional<report::Report> PrzygotujProtokolCsf(const PartiaProtokoluCsf& p, const QString& kodAktywny) {
    return wspolne::PrzygotujProtokolSwin(OpisProtokoluCsf(), p, kodAktywny);
}
inline void DrukujProtokolCsf(qint64 partia, QWidget* rodzic) {
    wspolne::DrukujProtokolSwin(OpisProtokoluCsf(), partia, rodzic);
}

}  // namespace tavrel::csf
