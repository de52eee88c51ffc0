// The bluetongue summaries: their month database (BTV<district>PIW<yyyymm>), their four
// rounds "1", "2", "3", "M", the two builders of their own (the herd-seat history with a
// single date per round, the foreign animals) and the ten options of the summaries window
// on the summaries kit (budowy_swin.h builds the other reports).
#pragma once
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/warunki.h"

#include <QList>

namespace tavrel::zestawienia {
struct Opcja;
}

namespace tavrel::bluetongue {

using zestawienia::Zadanie;

const zestawienia::Uklad& UkladBTV();
// The rounds in the order the work tables number them (monitoring fourth).
const QStringList& RundyBTV();
// The rounds with the words they add to a report title.
const QList<std::pair<QString, QString>>& SlowaRundBTV();

// The overall counts over the four rounds, and their emptying (the four round sets); the
// emptying of the age report and of the collective report.
void CzyscTabeleIloscStad();
void PrzedDrIloscStad(const Zadanie& z);
void CzyscTabeleIloscWiek();
void CzyscTabeleZbiorczy();

// The history of the period's herd seats, one line per herd number: the period part
// (filtered; the date last read stays for each round) and the years part (every herd seat
// of the working year and the year before for the herd numbers found: an empty round
// takes the date, another date is said and the stored one kept).
void PrzedDrHistoriaSiedziba(const Zadanie& z);
void PrzedDrHistoriaSiedzibaRok(const Zadanie& z);

// Every positive and doubtful sample of the period with the word of its round.
void PrzedDrSzczegolDodWat(const Zadanie& z);

// The sampled animals whose ear tag is not Polish.
void PrzedDrSztukiZagraniczne(const Zadanie& z);

// The options of the bluetongue summaries window, as the dispatcher runs them.
const QList<zestawienia::Opcja>& OpcjeZestawieniaBTV();

}  // namespace tavrel::bluetongue
