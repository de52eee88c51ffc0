// A template's parts filled with the records of the working database: the rich text of the
// printout, its values written as text by their columns' kinds.
#pragma once

#include "platform/sql/database.h"
#include "platform/report/report_types.h"
#include "platform/report/report_template.h"

#include <QList>
#include <QString>

namespace tavrel::report::detail {

// The parts of a template (read from fileWin, which faults name) filled for the report.
QString fillTemplate(const Report& report, const sql::Database& db, const QString& fileWin, const QList<Part>& parts);

}  // namespace tavrel::report::detail
