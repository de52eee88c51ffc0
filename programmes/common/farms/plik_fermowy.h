// The order files of the farm batch windows (ASF farms "[PartiaASF]", avian influenza
// "[PartiaAIV]"): both open with the same header fields 1 to 27 (the district, the count,
// the practice and vet, the dates and hour of dispatch, the nine materials and the
// sampling record) and their sample lines with the same fields 0 to 11 (an empty field 0,
// then the sample's numbers, bar code, ear tag, species, sex, age and test flags). Each
// programme appends its own fields to these layouts; the writer and the readers take the
// fields through them only.
#pragma once
#include "programmes/common/plik_partii.h"

namespace tavrel::wspolne {

// Header fields 1..27 (field 0 the marker; field 8 always empty).
const QList<PoleUkladu>& UkladNaglowkaFermy();
// Sample fields 0..11 (field 0 always empty, not read).
const QList<PoleUkladu>& UkladProbkiFermy();
// The position (from 1: field 0 is the marker) of a column in a header layout, -1 when absent.
int PozycjaNaglowka(const QList<PoleUkladu>& naglowek, const QString& kolumna);

// How a farm order file is read into a batch (WczytajPlikPartii): ten separators appended
// to each line, the programme's farm and sample layouts, and a farm line whose head count
// in all (field 11, which came with a later version of the file) is no number gives the
// old-version notice.
OpisPlikuPartii OpisPlikuFermy(const QString& znacznik, const QList<PoleUkladu>& siedziba,
                               const QList<PoleUkladu>& probka);

}  // namespace tavrel::wspolne
