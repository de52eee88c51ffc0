// The sampling protocol of a farm batch (ASF farms, avian influenza): the
// batch's farms and their samples staged into the print work tables of the working
// database with the columns the protocol computes: each farm's ear tags as one list and its
// range of sample numbers in place of the building number, and the batch's detailed
// materials described per kind by each programme's own rules.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;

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

// A farm programme's protocol (ASF farms, avian influenza): its report's template and
// title and the description columns of the batch's materials by the programme's rules.
struct OpisProtokoluFermowego {
    QString szablon;
    QString tytul;
    std::function<QVariantMap(const QVariantMap& partia)> materialy;
};
// Empties and fills the work tables for batch `partia` (district `powiat`, of the active
// district `kodAktywny`): the batch with the protocol's own columns (the sample count of
// the rows copied, the district as four characters, the voivodeship, the materials), its
// farms and their samples; returns the report to start, nullopt when the batch's copy
// failed (its box has been shown). Other errors (Blad) go to the caller.
std::optional<report::Report> PrzygotujProtokolFermowy(const OpisProtokoluFermowego& o, qint64 partia,
                                                       const QString& powiat, const QString& kodAktywny);
// Stages the protocol under the wait cursor and shows it over `rodzic` (errors to the caller).
void DrukujProtokolFermowy(const OpisProtokoluFermowego& o, qint64 partia, const QString& powiat, QWidget* rodzic);

}  // namespace tavrel::wspolne
