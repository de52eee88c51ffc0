// The sampling protocol of a farm batch (ASF farms, avian influenza, bluetongue): the
// batch's farms and their samples staged into the print work tables of the working
// database with the columns the protocol computes: each farm's ear tags as one list and its
// range of sample numbers in place of the building number, and the batch's detailed
// materials described per kind by each programme's own rules.
#pragma once
#include "platform/database.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace tavrel::wspolne {

// A detailed material kind (list A of a material line) and the work column describing it.
struct RegulaMaterialu {
    QString material;
    QString kolumna;
};
// The values of the description columns from a batch's material lines (MaterialPobrany1A
// .. 3C of `partia`): for each line whose material has a rule, its B and C joined by a blank
// and appended to that rule's column (lines in order, blanks trimmed at both ends); every
// rule's column is present, empty when no line has its kind.
QVariantMap OpisyMaterialow(const QVariantMap& partia, const QList<RegulaMaterialu>& reguly);

// The sample numbers of a farm as the protocol shows them: "(n)" for one, "(first-last)".
QString ZakresProbek(qint64 pierwsza, qint64 ostatnia);
// The district as four characters: a code of three (a leading "0" lost to a number) gets it back.
QString KodPiwCztery(const QString& powiat);

// Copies the farms of batch `partia` (PartiaG of `program`) into the work PartiaG of
// `robot`, each with NrKolczyka (its samples' distinct non-empty ear tags joined by ", ")
// and, when it has samples, BudynekNr (their range of numbers); then their samples into the
// work Badanie. One transaction per table. Errors (Blad) go to the caller.
void PrzepiszSiedzibyFermowe(const sql::Database& program, const sql::Database& robot, qint64 partia);

}  // namespace tavrel::wspolne
