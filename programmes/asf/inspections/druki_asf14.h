// The printouts of the farm inspections and pig movements: the statement the farmer signs
// at an inspection and the cover letter that goes with a movement's samples to the
// laboratory. Each empties the work table ProbkaASF14 of the working database, writes the
// one row its template reads (selected by the record's number) and gives the report to
// print. The texts the row composes (the owner, the address line, the protocol name) are
// plain functions beside them.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace tavrel::asf {

// The owner as the printouts name him: first name, a blank, surname (a missing part empty).
QString WlascicielDruku(const sql::Row& rekord);
// The farm's address line: locality, blank, street, blank, house number; the statement
// adds a comma and the herd number. A missing part is empty, its blanks stay.
QString AdresDruku(const sql::Row& rekord, bool zNumeremStada);
// The state code of a sample: "SŻ" for "żywa", "SP" for "padła", else empty.
QString KodSztuki(const QString& sztuka);
// "LABORATORYJNYCH NR <district>/<number>/ASF-<state>/<ddmmyyyy>" (a missing number or
// date empty).
QString NazwaProtokoluWywozu(const QString& kodPiw, const QVariant& nr, const QVariant& data, const QString& sztuka);

// The statement of the inspection `perlustracja` (a row of Perlustracja): the work table
// filled (made or mended first), the report of the template ASF14Oswiadczenie.
report::Report PrzygotujOswiadczenie(const sql::Database& robot, const sql::Row& perlustracja);
// The cover letter of the movement `wywoz` (a row of Wywoz), its sample rows read from the
// year file `baza` (the last one added gives the kind of sample, the direction and the
// state); the report of the template ASF14PismoPrzewodnie.
report::Report PrzygotujPismoPrzewodnie(const sql::Database& robot, const sql::Database& baza, const sql::Row& wywoz,
                                        const QString& kodPiw);

}  // namespace tavrel::asf
