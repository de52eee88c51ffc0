// The batch frame the farm programmes share (ASF farms, avian influenza, bluetongue): the
// three material lines (list A the material, B and C its detail, their lists depending on
// the material as data), and the sampling-order fields (the animals sampled, the zone, the
// storage, the seal, the kind of test, the case number, the laboratory, the analysis
// counts) with their checks and the columns they fill.
#pragma once
#include "programmes/common/odmowa.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace tavrel::wspolne {

// The material columns, line by line: MaterialPobrany1A, 1B, 1C, 2A ... 3C.
QStringList KolumnyMaterialu();
// List A of every line: an empty first item, then the materials.
QStringList MaterialyA();
// What choosing a material does to the B and C lists of its line: their texts are always
// emptied; `widoczne` whether they are shown; `pozycjeB` (when set) the items B gets, C
// then losing its items too; unset: both keep their items.
struct ListyMaterialu {
    bool widoczne = true;
    std::optional<QStringList> pozycjeB;
};
ListyMaterialu ListyDlaMaterialu(const QString& material);

// The sampling-order fields as the frame holds them (texts as typed).
struct ZlecenieFermowe {
    QStringList materialy;  // nine texts, in the order of KolumnyMaterialu
    QString pobranoOd, obszarTN, strefa, warunki, informacje, rodzajBadania, numerSprawy, laboratorium;
    QString liczbaPCR, liczbaELISA;
};
// Their refusals in order, numbered from `pierwszy`: a threatened zone ("Tak") without its
// zone, a PCR count and an ELISA count that are not numbers.
std::optional<Odmowa> SprawdzZlecenie(const ZlecenieFermowe& z, int pierwszy);
// Their columns (material, storage, seal, case and laboratory trimmed; the counts a number
// or Null).
void KolumnyZlecenia(const ZlecenieFermowe& z, QVariantMap& w);

}  // namespace tavrel::wspolne
