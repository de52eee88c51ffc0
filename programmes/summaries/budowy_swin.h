// The report builders the summaries of the herd programmes with sampling rounds (Aujeszky,
// bluetongue) share besides those of raporty_swin.h: each walks the programme's month
// files of the working year, newest month first, through the batches of the period that
// meet the window's conditions, and writes only the working database's work tables. What sets the programmes apart is their
// month database (Uklad) and the rounds they know, in the order the work tables number
// them. An error ends a builder with its box, keeps what it wrote and stops the print.
#pragma once
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/warunki.h"

#include <QStringList>

namespace tavrel::zestawienia {

struct GrupyIlosci;
// The overall counts by sampling round: group g is the round's place in `rundy` plus one
// (a batch of another round belongs to none and is said), each sample counted in its
// round's result class (Kl<g>Dod ...) and IloscZwierzat<g>.
GrupyIlosci GrupyRund(const QStringList& rundy);

// The collective report per district for the rounds "1", "2", "3", "M" (the kit's Zbiorczy
// over the column BadanieNr, each round reading the herd set of the round before it, the
// result's class from Wynik); false after an error.
bool ZbiorczyRund(const Uklad& u, const Zadanie& z);

// The word of the four control rounds ("pierwsze" ... "monitoring"); the healing rounds and
// any other code give the empty text.
QString SlowoRundyKontrolnej(const QString& kod);

// The batches of the period with a sample still lacking its result (the kit's WynikBrak
// over an empty or missing Wynik), one line each (no filter applies), with the sample's
// remarks and the word of the first four rounds.
void WynikBrakRund(const Uklad& u, const Zadanie& z);

// The herd seats whose herd number occurs more than once in the period (no filter
// applies), one line per occurrence, the round in NaUzdrowieniu.
void StadoWielokrotnieRund(const Uklad& u, const Zadanie& z);

// The options of these reports (OptZbiorczy, OptSzczegolDodWat, OptWynikBrak), the same in every round programme but for the disease's
// name in their first header line ("... W KIERUNKU <choroba>"): the collective report (its
// round captions, the "-" row when no district was met), the positive and doubtful
// results ("Ilość stad: n" after the build, the no-data stop) and the missing results.
Opcja OpcjaZbiorczaRund(const QString& choroba, std::function<void()> czyszczenie, std::function<void(const Zadanie&)> budowa);
Opcja OpcjaSzczegoluRund(const QString& choroba, std::function<void(const Zadanie&)> budowa);
Opcja OpcjaWynikBrakRund(const QString& choroba, std::function<void(const Zadanie&)> budowa);

}  // namespace tavrel::zestawienia
