// The counts the monthly reports take from the month's files into their edit boxes: from
// the Aujeszky file the herds tested in a sampling round with their animals and samples,
// and the herds with a positive sample with their animals and positive samples; from the
// vaccination file the herds vaccinated in a round with the animals vaccinated, and the
// herds vaccinated in the month. A herd counts
// once however many herd seats it has in the round (its animals from the first herd seat
// met, batches and herd seats in stored order); herd numbers, rounds and results compare
// without regard to letter case; a missing total counts as 0; batches of the monitoring
// ("M") belong to no round. A month without its Aujeszky file counts nothing.
//
// The counting sets go to the working database as the summaries leave them: the herds
// counted in StadoTMP and the positive samples in SerWynik, emptied first with the other
// counting tables.
#pragma once
#include "platform/sql/database.h"

#include <QString>
#include <functional>

namespace tavrel::sprawozdania {

struct Zliczenie {
    qint64 stada = 0;    // herds
    qint64 zwierzeta = 0;  // total animals of those herds
    qint64 probki = 0;   // samples (tested) or positive samples
};

// Empties IloscStadZwBadan (checked), ZwierzeTMP, StadoTMP, MiejscowoscTMP and SerWynik.
void CzyscTabeleLiczenia(const sql::Database& robot);
// The tested count of a round from the Aujeszky file at `plik` (nothing when it is missing).
Zliczenie PrzeliczZbadano(const QString& plik, const QString& runda, const sql::Database& robot);
// The positive count of a round: samples whose result is "dodatni" (a doubtful one is not)
// of herd seats of the round's batches.
Zliczenie PrzeliczDodatnie(const QString& plik, const QString& runda, const sql::Database& robot);

// The vaccinated count of a round from the month's vaccination file at `plik` (nothing
// when it is missing): the herds with a vaccination record of the round, once each (a record
// without a herd number, a draft, is no herd), and the animals vaccinated summed over every
// record read.
Zliczenie PrzeliczZaszczepiono(const QString& plik, const QString& runda, const sql::Database& robot);
// The herds with a vaccination record in the month, of any round, once each, a record without
// a herd number (a draft: none, empty or blanks) none (column E of the vaccination report).
qint64 PrzeliczSzczepieniem(const QString& plik, const sql::Database& robot);

// The herds and animals examined within the monitoring examination `badanie` whose results
// came in month `miesiac`, over the twelve Aujeszky files of the year `rok` (missing ones
// passed over): batches of the monitoring ("M") of that examination (examination "1" also
// the batches without a number) whose results date falls in the month (its year not
// compared), a herd once over all files, every sample of every herd seat of such a batch.
// Each file is first given the batch columns BadanieNrX and DataWyniki when it lacks them.
// `przedMiesiacem` runs before each file is read (the window repaints).
Zliczenie LiczZbadaneStada(const QString& kodPiw, int rok, int miesiac, const QString& badanie,
                           const sql::Database& robot, const std::function<void()>& przedMiesiacem = {});

}  // namespace tavrel::sprawozdania
