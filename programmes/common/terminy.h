// The lists of herds due for their next sampling (Aujeszky, ASF farms, avian influenza):
// the herd seats that had one round of a programme within a period and have not had the
// closing round since. The monthly files of the period are each opened once and read in
// whole; the later search looks at what was read. One row per herd goes into the work
// table SprStadoAuj of the working database, which the template SprStadoAuj.rpt prints.
#pragma once
#include "platform/sql/database.h"
#include "platform/errors.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tavrel::wspolne {

// One list: which rounds and which files.
struct WariantTerminu {
    QString prefiks;              // the monthly files "<prefiks><district>PIW<yyyymm>.mdb"
    QString kandydat;             // BadanieNr of the batches in the period
    QString zamykajacy;           // BadanieNr of a later batch that takes the herd off
    bool bezTuczarni = false;     // leave out fattening farms ("tuczarnia", and a kind never set)
    int dni = 60;                 // days from the sampling to the suggested date
    bool znakiWieku = false;      // "!" on rows whose sampling is more than 335 days old
    QString naglowek1, naglowek2; // the header lines: the round done, the round due
    QString tytul;                // the first title line
};
// The three Aujeszky lists: second round, third round (fattening farms left out unless
// `tuczarnie`), monitoring.
WariantTerminu TerminAuj2();
WariantTerminu TerminAuj3(bool tuczarnie);
WariantTerminu TerminAujM();

struct WynikTerminu {
    int stad = 0;                  // rows written
    bool przeterminowane = false;  // a marked row older than 365 days
    bool wkrotce = false;          // a marked row of 336 to 365 days
    std::optional<Blad> blad;      // the scan stopped here; the rows written before stay
};
// Empties SprStadoAuj of `robot` and fills it from the district's monthly files of the
// period (both ends included; missing months skipped); the herd count of GRIloscStad
// counts this list alone. `dzis` is the day the age marks are counted to.
WynikTerminu ZnajdzStadaTermin(const sql::Database& robot, const QString& kodPiw, const QString& od, const QString& doDaty,
                               const WariantTerminu& w, const QDate& dzis);

// The warning of the marked rows (empty when none is marked).
QString OstrzezenieWieku(const WynikTerminu& w);
// The report's title: the variant's line and the period as typed.
QString TytulTerminu(const WariantTerminu& w, const QString& od, const QString& doDaty);

}  // namespace tavrel::wspolne
