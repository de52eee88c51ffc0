// The report builders of the ASF farm summaries and their catalogue. Each walks the ASF farm
// month files of the working year (ASF<district>PIW<yyyymm>), newest month first, through
// the batches of the period that meet the window's conditions, and only writes the working
// database's work tables; an error ends the builder with its box, keeps what it wrote and
// stops the print. Where the Aujeszky summaries tell rounds apart these tell the batch's
// zone (strefy_asf.h).
#pragma once
#include "programmes/summaries/warunki.h"

#include <QList>

namespace tavrel::zestawienia {
struct Opcja;
}

namespace tavrel::asf {

using zestawienia::Zadanie;

// Overall counts: localities, herds and their pigs, samples, and per zone its herd seats,
// herds, samples and ELISA and PCR results (GRIloscStad); a batch of no zone counts its herd
// seats in IloscStad5All and its samples only as samples.
void CzyscTabeleIloscStad();
void PrzedDrIloscStad(const Zadanie& z);

// Samples (or with z.zwierzeta animals, each identifying ear tag once) by species row
// ("Świnia" when the dictionary has the pigs, and "Inne", always seeded) and age class,
// with the number of herds.
void CzyscTabeleWiek();
void PrzedDrIloscWiek(const Zadanie& z);

// The history of the herd seats of the period, their dates per zone: the period's, then
// those of the years back to z.rokTekst; and the history over z.rokOdTekst..z.rokDoTekst.
void PrzedDrHistoriaSiedziba(const Zadanie& z);
void PrzedDrHistoriaSiedzibaAll(const Zadanie& z);

// The collective report per district and zone for the method "Elisa" or "PCR": samples,
// herds, animals and results per zone, and the samples of herds already met in the zone
// before; false after an error.
void CzyscTabeleZbiorczy();
bool PrzedDrZbiorczy(const Zadanie& z, const QString& metoda);

// Every sample of the period positive or doubtful by ELISA or PCR (letter case ignored), one
// SerWynik line each, "dodatni" outweighing "wątpliwy", with its batch's zone label.
QString SlowoWyniku(const QString& elisa, const QString& pcr);
void PrzedDrSzczegolDodWat(const Zadanie& z);

// The batches of the period (no filter applies) with a sample still lacking the result of a
// method it is to be tested by, one line each, with the zone's label or the remarks.
void PrzedDrWynikBrak(const Zadanie& z);

// Every herd seat of the period with its status, owner, commune from the herd registers and
// batch, dated by its sampling when the batch has its results.
void PrzedDrStatusDataWyniku(const Zadanie& z);
// The suspended herds by reason (the ASF month file keeps none: one row with an empty reason).
void PrzedDrZawieszone(const Zadanie& z);
// The samples of the period by herd type, size range and zone (columns 1, 2, 3, M); a batch
// of no zone counts nowhere.
void PrzedDrPopulacjaPTZ(const Zadanie& z);
// The herd seats by commune and locality; per commune the herds and pigs by herd type.
void PrzedDrGminaMiejscowosc(const Zadanie& z);
void PrzedDrGminaRodzajStada(const Zadanie& z);
// The samples by sex with their herds and pigs; the herds and pigs by herd status.
void PrzedDrIloscPlec(const Zadanie& z);
void PrzedDrIloscStatus(const Zadanie& z);
// Every herd seat of the period with its status, sample count and the batch's zone label.
void PrzedDrStatusSiedziba(const Zadanie& z);
// The herd seats of the period whose herd number occurs more than once (no filter applies).
void PrzedDrStadoWielokrotnie(const Zadanie& z);
// The distinct herds by size range of their pigs; the pigs of the herd seats by class.
void PrzedDrIloscPopulacja(const Zadanie& z);
void PrzedDrPopulacjaPlec(const Zadanie& z);
// The distinct herds by size range: breeding herds by sows and boars, fattening farms by
// fatteners.
void PrzedDrLiczbaStad(const Zadanie& z);

// The options of the ASF summaries window, as the dispatcher runs them (21 reports).
const QList<zestawienia::Opcja>& OpcjeZestawieniaAsf();

}  // namespace tavrel::asf
