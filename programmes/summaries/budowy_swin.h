// The report builders the summaries of the herd programmes with sampling rounds (Aujeszky,
// bluetongue) share: each walks the programme's month files of the working year, newest
// month first, through the batches of the period that meet the window's conditions, and
// writes only the working database's work tables. What sets the programmes apart is their
// month database (Uklad) and the rounds they know, in the order the work tables number
// them. An error ends a builder with its box, keeps what it wrote and stops the print.
#pragma once
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/warunki.h"

#include <QStringList>

namespace tavrel::zestawienia {

// The result class of a sample: 0 "dodatni", 1 "wątpliwy", 2 "ujemny", 3 any other text
// (compared exactly).
int KlasaWyniku(const QString& wynik);

// Overall counts (GRIloscStad): localities, herds, animals and samples, per round (the
// round's place in `rundy` plus one names the fields: IloscStad1 ...) and result; herd
// seats without matching samples and batches of no round are said.
void IloscStadRund(const Uklad& u, const Zadanie& z, const QStringList& rundy);

// The collective report per district for the rounds "1", "2", "3", "M": one walk, then the
// rounds counted in that order (each reads the herd set of the round before it); false
// after an error.
bool ZbiorczyRund(const Uklad& u, const Zadanie& z);

// Every positive and doubtful sample of the period (letter case ignored), one SerWynik line
// each with its herd seat, batch and the word of its round when the round is in `rundy`.
void SzczegolDodWatRund(const Uklad& u, const Zadanie& z, const QStringList& rundy);
// The heading "Ilość stad: n" of the detail lines: their distinct herd numbers (StadoTMP).
QString IloscStadSzczegolu();

// Samples by sex (ZbadanoWiek.Przedzial1 by Gatunek), herds and their sizes (GRIloscStad).
void IloscPlecRund(const Uklad& u, const Zadanie& z);

// The word of the four control rounds ("pierwsze" ... "monitoring"); the healing rounds and
// any other code give the empty text.
QString SlowoRundyKontrolnej(const QString& kod);

// The batches of the period with a sample still lacking its result, one line each (no
// filter applies), with the word of the first four rounds.
void WynikBrakRund(const Uklad& u, const Zadanie& z);

// The herd seats whose herd number occurs more than once in the period (no filter
// applies), one line per occurrence, the round in NaUzdrowieniu.
void StadoWielokrotnieRund(const Uklad& u, const Zadanie& z);

// The distinct herds of the period by size range (ZbadanoWiek rows seeded by
// SiejPrzedzialy): their number in Przedzial3 and their head counts in Ogolem; a herd of
// no range says "Brak przedziału! Poinformuj programistę!".
void SiejPrzedzialy();
void IloscPopulacjaRund(const Uklad& u, const Zadanie& z);
// The walk behind it: `rozmiar` gives the column to raise and the herd's size (an empty
// column: a herd of no type); with `ogolem` the size is added to Ogolem too.
using RozmiarStada = std::function<std::pair<QString, qint64>(const PartiaMiesiaca&, const sql::Row&)>;
void WgPrzedzialow(const Uklad& u, const Zadanie& z, const RozmiarStada& rozmiar, bool ogolem);
inline const QString BrakPrzedzialu = QStringLiteral("Brak przedziału! Poinformuj programistę!");

}  // namespace tavrel::zestawienia
