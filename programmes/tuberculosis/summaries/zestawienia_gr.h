// The report builders of the tuberculosis summaries and the preparation of their work
// tables. Each reads the tuberculosis month files of the active district
// (G<district>PIW<yyyymm>) through the month walk and only writes the working database's
// work tables; an error ends the builder with its box under "Powiadom programistę!".
#pragma once
#include "programmes/summaries/warunki.h"

#include <QList>

namespace tavrel::zestawienia {
struct Opcja;
}

namespace tavrel::gruzlica {

using zestawienia::Zadanie;

// Localities, herds (by test kind), animals and readings of the period: one GRIloscStad row.
void CzyscTabeleIloscStad();
void PrzedDrIloscStad(const Zadanie& z);
// Tests (or, with z.zwierzeta, animals) by species and age class; species rows laid out
// from the dictionary and "Inne".
void CzyscTabeleWiek();
void PrzedDrIloscWiek(const Zadanie& z);
// The collective report of one test kind ("1", "2", "3"), per district; a kind's herd and
// animal sets are read by the next kind's builder.
void CzyscTabeleZbiorczy();
void PrzedDrZbiorczy(const QString& rodzaj, const Zadanie& z);
// The three kinds in order, from one walk over the months (what the option prints).
void PrzedDrZbiorczyRodzaje(const Zadanie& z);
// The positive and doubtful readings of one test kind.
void PrzedDrSzczegolDodWat(const QString& rodzaj, const Zadanie& z);
// Every test of the period's whole years of an ear tag tested more than once.
void PrzedDrPowtKolczyki(const Zadanie& z);
// The history of herd seats over the years of z.rokOdTekst..z.rokDoTekst, by test kind.
void PrzedDrHistoriaSiedzibaAll(const Zadanie& z);
// The animals of the period whose ear tag does not begin with "PL".
void PrzedDrSztukiZagraniczne(const Zadanie& z);
// Tuberculin used per test day, veterinarian, locality and series, beside the same day's
// serology samples and the herds found empty.
void PrzedDrIloscBoviAvi(const Zadanie& z);
// The herd seats of the working year's batches of the period tested more than once.
void PrzedDrStadoWielokrotnie(const Zadanie& z);

// The ten options of the tuberculosis summaries window, as the dispatcher runs them.
const QList<zestawienia::Opcja>& OpcjeZestawieniaGr();

}  // namespace tavrel::gruzlica
