// The fields of the herd-seat and sample lines both swine fever order files share (the
// classical "[PartiaCSF]" and the first ASF register's "[PartiaASF]"): the herd line's seven
// after its marker and the sample line's eighteen; the ASF file adds the sample's
// identification number after them.
#pragma once
#include "programmes/common/plik_partii.h"

namespace tavrel::wspolne {

// Fields 1..7 of the herd line (field 0 the marker).
const QList<PoleUkladu>& UkladSiedzibySwin();
// Fields 0..17 of the sample line.
const QList<PoleUkladu>& UkladProbkiSwin();

}  // namespace tavrel::wspolne
