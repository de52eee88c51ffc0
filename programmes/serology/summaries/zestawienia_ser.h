// The report builders of the serology summaries and the preparation of their work tables.
// Each reads the serology month files of the active district (Ser<district>PIW<yyyymm>)
// through the month walk and only appends to the working database's work tables; an error
// ends the builder with its box under "Powiadom programistę!" and keeps what it wrote.
#pragma once
#include "programmes/summaries/warunki.h"

#include <QList>

namespace tavrel::zestawienia {
struct Opcja;
}

namespace tavrel::serologia {

using zestawienia::Zadanie;

// Tests by species: Zbadano emptied and seeded with one row per species of the dictionary
// and "Inne"; then samples, animals and tests asked for counted per species.
void PrzygotujZbadano();
void PrzedDrIloscGatunek(const Zadanie& z);
// Samples (or, with z.zwierzeta, animals) of one test by species and age class.
void PrzedDrIloscWiek(const Zadanie& z);
// The collective report: samples, herds and animals per district.
void CzyscTabeleZbiorczy();
void PrzedDrZbiorczy(const Zadanie& z);
// Every positive and doubtful result of the test in the period.
void PrzedDrSzczegolDodWat(const Zadanie& z);
// Every sample of the period's whole years whose ear tag is carried by another sample too.
void PrzedDrPowtKolczyki(const Zadanie& z);
// The batches of the period with a sample still lacking the test's result.
void PrzedDrWynikBrak(const Zadanie& z);
// The history of herd seats over the years of z.rokOdTekst..z.rokDoTekst.
void PrzedDrHistoriaSiedzibaAll(const Zadanie& z);
// The herd seats of the working year's batches of the period sampled more than once.
void PrzedDrStadoWielokrotnie(const Zadanie& z);

// The nine options of the serology summaries window, as the dispatcher runs them.
const QList<zestawienia::Opcja>& OpcjeZestawieniaSer();

}  // namespace tavrel::serologia
