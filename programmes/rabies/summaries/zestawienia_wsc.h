// The rabies summaries: the shooting dates and the places (the coordinates as typed) of the
// animals sampled for rabies whose batch was shot in a period, gathered into the work table
// Badanie from the yearly rabies files of the years the period touches, newest first (one
// statement per file, each year's rows written in one transaction). The printout
// "WscGPS" and the sheet of 8 columns ("Wscieklizna_MiejsceOdstrzału_<yyyy-mm-dd>") read
// them. Errors (Blad) pass to the caller; what the years before wrote stays.
#pragma once
#include "core/exchange/arkusz.h"
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QDate>
#include <QString>

namespace tavrel::wscieklizna {

// Appends one row per sample of every batch shot from `od` to `do_` (both days included)
// of the district's files: WiekWSC the shooting day as dd/mm/yy, GPSszerokosc and
// GPSdlugosc as stored (Null stays Null). Badanie is not emptied here.
void PrzedDrWscGPS(const sql::Database& robot, const QString& kodPiw, const QDate& od, const QDate& do_);

// The heading (OGOLNE.Naglowek1), the title and the template of the printout (the dates as typed).
inline const QString NaglowekWscGPS =
    QStringLiteral("DANE DOTYCZĄCE WSPÓŁRZĘDNYCH GEOGRAFICZNYCH MIEJSC ODSTRZAŁU LISÓW MONITORINGOWYCH");
report::Report DrukWscGPS(const QString& odTekst, const QString& doTekst);

// The sheet: the 8 column titles, the lines of Badanie in the order they were gathered (a
// running number, the shooting date and the coordinates; the four test columns empty),
// and the sheet named after `dzien`.
QStringList NaglowekArkuszaWsc();
QList<QStringList> WierszeArkuszaWsc(const sql::Database& robot);
wymiana::Arkusz ArkuszWsc(const sql::Database& robot, const QDate& dzien);

}  // namespace tavrel::wscieklizna
