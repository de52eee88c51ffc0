// The rabies printouts: the sampling protocol of a batch and the count of the year's
// samples by species and age. The batch and its samples are copied from the year's rabies
// database into the print work tables Partia and Badanie of the working database (the age
// class under WiekWSC, the working date as the sampling date, the district office's "w:"
// form and town), the counts into ZbadanoWiek; a copy that fails stops the printout, so that
// none prints from a partial staging.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tavrel::wscieklizna {

// The protocol of batch `partia` staged; `brakFormyPIW` when the district office has no
// "Powiatowy Lekarz Weterynarii w:" form (then PIW holds a single space). Errors (Blad) go to
// the caller with nothing to print.
struct ProtokolWsc {
    report::Report raport;
    bool brakFormyPIW = false;
};
ProtokolWsc PrzygotujProtokolWsc(qint64 partia, const QDate& robocza);

// The rows of ZbadanoWiek for the samples given: one per species (compared exactly, in the
// order met), "poniżej 1 roku" in Przedzial1, every other age (or none) in Przedzial2.
QList<QVariantMap> IloscWiekWsc(const QList<sql::Row>& probki);
// ZbadanoWiek emptied and filled from every sample of the year; the report to start.
report::Report PrzygotujIloscWiekWsc();

}  // namespace tavrel::wscieklizna
