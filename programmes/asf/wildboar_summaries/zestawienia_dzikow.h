// The wild-boar summaries: the samples of the yearly ASF single-sample register (a kind's
// table, ASFDO shot or ASFDP found dead) sampled in a period, gathered into the work tables
// the three printouts read: the list (every register column copied into ProbkaASF14), the
// positive results and the samples still without a result (lines of SerWynik). Each
// builder walks the register files of the years the period touches, newest first, with one
// statement per file; what a year gives is written in one transaction. Errors (Blad) pass
// to the caller, and what the years before wrote stays. The list also goes out as a sheet
// of 27 columns ("DzikiOdstrzelone_<yyyy-mm-dd>").
#pragma once
#include "core/exchange/arkusz.h"
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tavrel::asf {

// What a build reads: the district (file names and the positive rows' PIW), the kind
// ("DO" or "DP") and the period of sampling dates, both days included.
struct OkresDzikow {
    QString kodPiw;
    QString rodzaj;
    QDate od;
    QDate do_;
};

// The two coordinate lines of a register row: "E <deg>°<min>'<sec>"" when EStopnie is
// filled, else GPSszerokosc; "N ..." from NStopnie, else GPSdlugosc; else empty.
QString LiniaWspolrzednychE(const sql::Row& r);
QString LiniaWspolrzednychN(const sql::Row& r);

// Appends the period's register rows to ProbkaASF14 (not emptied here).
void PrzedDrDzikiOdstrzelone(const sql::Database& robot, const OkresDzikow& o);
// Appends the positive samples ("dodatni", letter case ignored) to SerWynik.
void PrzedDrDzikiSzczegolDodWat(const sql::Database& robot, const OkresDzikow& o);
// Appends the samples with an empty or missing result to SerWynik.
void PrzedDrDzikiWynikBrak(const sql::Database& robot, const OkresDzikow& o);
// Empties the work tables of the two result reports (IloscStadZwBadan with the check).
void CzyscTabeleDziki(const sql::Database& robot);

// The three printouts of the window, by the option's objectName.
enum class RaportDzikow { Odstrzelone, SzczegolDodWat, WynikBrak };
struct DrukDzikow {
    QString naglowek;   // OGOLNE.Naglowek1
    report::Report raport;
};
// The heading, title and template of a printout (the dates as typed).
DrukDzikow OpisDrukuDzikow(RaportDzikow r, const QString& rodzaj, const QString& odTekst, const QString& doTekst);

// The sheet of the list: the material text of the nine parts 1A, 1B, 1C, 2A .. 3C (a blank
// after each A and B part, none after a C part, trimmed), the 27 column titles, the lines of ProbkaASF14
// by sample number (a running number first, dates dd.MM.yyyy, the age "<years>,<months>"),
// and the sheet named after `dzien`.
QString MaterialDzika(const QStringList& czesci);
QStringList NaglowekArkuszaDzikow();
QList<QStringList> WierszeArkuszaDzikow(const sql::Database& robot);
wymiana::Arkusz ArkuszDzikow(const sql::Database& robot, const QDate& dzien);

}  // namespace tavrel::asf
