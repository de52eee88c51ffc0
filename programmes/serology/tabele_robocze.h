// The work tables of the working database (Robot.mdb) through which the sampling protocols
// of the serology batches are printed: the batch (Partia), its herd seats (PartiaG) and the
// samples of the test being printed (EBB, Br). They hold the columns of the month tables of
// the same names and what the printouts add (sample details, headings, counts, the report
// header of the brucellosis and leukosis report).
#pragma once
#include "platform/database.h"

#include <QList>

namespace tavrel::serologia {

// The four protocol work tables as this program declares them.
const QList<sql::Table>& tabeleRoboczeProtokolu();

// Makes the working database ready for a protocol: each work table that is missing is
// created, and a table that an older installation holds without some of the columns gets
// them. Errors (Blad) go to the caller.
void UtworzTabeleRobocze(const sql::Database& robot);

}  // namespace tavrel::serologia
