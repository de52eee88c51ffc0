// The vaccination protocol: a record and its numbers staged from the month's vaccination
// file into the print work tables of the working database (PartiaS: the record with the
// stamp flag and the numbers of each breeding category joined into one text; Badanie: its
// numbers), and the report of ProtokolSzczep.rpt over them.
#pragma once
#include "platform/report/report.h"

namespace tavrel::szczepienia {

// Empties and fills the work tables for record `partia` and returns the report to start.
// Errors (Blad) go to the caller; nothing of the month's file changes.
report::Report PrzygotujProtokolSzczep(qint64 partia);

}  // namespace tavrel::szczepienia
