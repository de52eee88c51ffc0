// Rules of the batches of the first ASF register (rows of Partia in the month's ASF file,
// pigs or wild boar), apart from the batch window: the pig batch kit's refusals and save
// with this register's animals column ("ASF") and words, the purpose of the test and the
// basis of the sampling in the districts of voivodeship "30", the materials offered there
// and the districts whose batch window enables the collector buttons.
#pragma once
#include "programmes/common/pigs/partia_swin.h"
#include "programmes/common/pigs/protokol_swin.h"

namespace tavrel::asf {

using DanePartiiAsf = wspolne::DanePartiiSwin;
using WynikPartiiAsf = wspolne::WynikPartiiSwin;

// The batch as the first register declares it: column "ASF", "afrykańskiego" in the animals'
// refusal, the marking not searched for "|"; the purpose and basis for `kodAktywny` in "30".
wspolne::OpisPartiiSwin OpisPartiiAsf(const QString& kodAktywny);

// The purpose of the test and the basis of the sampling are the batch's in voivodeship "30".
bool CelBadaniaAsf(const QString& kodAktywny);
// The materials of voivodeship "30" in list order; elsewhere none (the constants' TKANKA).
QStringList MaterialyAsf(const QString& kodAktywny);
// The districts whose background double click enables the collector buttons.
bool KolektoryAsf(const QString& kodAktywny);

// The refusals of the save in their order (wspolne::SprawdzPartieSwin): the district (1) to
// the animals (14), in "30" the purpose and the basis (15, 16), then a number outside the
// 16-bit column, a results date that is no date and a number the month holds.
std::optional<Odmowa> SprawdzPartieAsf(const DanePartiiAsf& d, bool nowy, const QString& kodAktywny,
                                       const sql::Database& program, const sql::Database& stale);
// Writes the batch; the purpose and basis only in "30".
WynikPartiiAsf ZapiszPartieAsf(const sql::Database& program, const DanePartiiAsf& d, std::optional<qint64> edytowany,
                               const QString& kodAktywny);

// The protocol's title ("… AFRYKAŃSKIEGO POMORU ŚWIŃ") and cover-letter code "ASF".
const wspolne::OpisProtokoluSwin& OpisProtokoluAsf();

}  // namespace tavrel::asf
