// The report builders of the Aujeszky summaries and the preparation of their work tables.
// Each walks the Aujeszky month files of the working year (Auj<district>PIW<yyyymm>), newest
// month first, through the batches of the period that meet the window's conditions, and
// only writes the working database's work tables; an error ends the builder with its box
// (a month file lacking a column: the advice to update the databases' structure), keeps
// what it wrote and stops the print.
#pragma once
#include "programmes/summaries/warunki.h"

#include <QList>

namespace tavrel::zestawienia {
struct Opcja;
}

namespace tavrel::aujeszky {

using zestawienia::Zadanie;

// Overall counts: localities, herds, pigs and samples, per round and result (GRIloscStad).
void CzyscTabeleIloscStad();
void PrzedDrIloscStad(const Zadanie& z);

// Samples by species row and age class with the number of herds: the rows of the species
// "Świnie" of the dictionary and "Inne" (always) are seeded first.
void CzyscTabeleWiek();
void PrzedDrIloscWiek(const Zadanie& z);

// The collective report per district for the rounds "1", "2", "3", "M": one walk, then the
// rounds counted in that order (each reads the herd set of the round before it); false
// after an error.
void CzyscTabeleZbiorczy();
bool PrzedDrZbiorczy(const Zadanie& z);

// Every positive and doubtful sample of the period (letter case ignored), one SerWynik line
// each with its herd seat, batch and the round's word.
void PrzedDrSzczegolDodWat(const Zadanie& z);
// Samples by sex (ZbadanoWiek.Przedzial1 by Gatunek), herds and their sizes (GRIloscStad).
void PrzedDrIloscPlec(const Zadanie& z);
// Herds and their animals by herd status (the eleven statuses seeded first), and the
// suspended herds by the reason of the suspension.
void PrzedDrIloscStatus(const Zadanie& z);
void PrzedDrZawieszone(const Zadanie& z);

// The batches of the period with a sample still lacking its result, one line each (no
// filter applies).
void PrzedDrWynikBrak(const Zadanie& z);
// Every herd seat of the period with its status, batch, sample count, vet, date and round.
void PrzedDrStatusSiedziba(const Zadanie& z);
// The herd seats whose herd number occurs more than once in the period (no filter applies),
// one line per occurrence, the round in NaUzdrowieniu.
void PrzedDrStadoWielokrotnie(const Zadanie& z);
// The distinct herds by size range: their number and head counts (Ogolem), and their number
// by breeding size (full-cycle and breeding herds) or by fatteners (fattening farms).
void PrzedDrIloscPopulacja(const Zadanie& z);
void PrzedDrLiczbaStad(const Zadanie& z);
// The pigs of the period's herd seats by class (fatteners, sows, boars, piglets, weaners),
// each herd seat adding its own figures.
void PrzedDrPopulacjaPlec(const Zadanie& z);
// The samples of the period by herd type, size range and round ("1", "2", "3", "M").
void PrzedDrPopulacjaPTZ(const Zadanie& z);

// Every herd seat of the period with its status, owner, commune (from the year's herd
// registers, which must exist) and batch, headed by the district or, in the district 1204,
// by its address; dated when the batch has its results.
void PrzedDrStatusDataWyniku(const Zadanie& z);

// The history of the herd seats of the period, one line per herd number with its dates per
// round: the period's batches (filtered), then every herd seat of the years from the
// working one back to z.rokTekst for the herd numbers found (the repeated first, second
// and third rounds said); and the history over the years z.rokOdTekst..z.rokDoTekst.
void PrzedDrHistoriaSiedziba(const Zadanie& z);
void PrzedDrHistoriaSiedzibaAll(const Zadanie& z);

// Every herd seat of the period with its commune (completed from the year's herd registers,
// which must exist), locality and population; and per commune the herd seats and their
// pigs by herd type. Their errors say the report is incomplete.
void PrzedDrGminaMiejscowosc(const Zadanie& z);
void PrzedDrGminaRodzajStada(const Zadanie& z);

// The options of the Aujeszky summaries window, as the dispatcher runs them.
const QList<zestawienia::Opcja>& OpcjeZestawieniaAuj();

}  // namespace tavrel::aujeszky
