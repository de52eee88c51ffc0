// The per-building farm record the pig programmes share (one PartiaG row: one herd seat and
// the one building its samples came from): the herd seat's own first checks, the pig
// counts of the building against the building and the herd, their sum, the number of
// samples to take by the herd's size and the sampling mode (a table), the one-building
// shortcut, and the limit the sample window puts on a herd seat's samples.
#pragma once
#include "platform/desktop/okna/odmowa.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tavrel::wspolne {

// The value lists of a pig herd seat: the kind of herd and its status.
QStringList RodzajeStadaSwin();
QStringList StatusyStadaSwin();

// A count as the checks compute with it: a whole number (rounded), an empty text 0;
// nothing when the text does not read as a number the column (`max`) can hold.
std::optional<qint64> WartoscLiczby(const QString& tekst, qint64 max = 2147483647);

// A required count: empty (refusal `numer`, warning `pusty`) or not a whole number the
// column (`max`) can hold (refusal `numerZlej`, warning `zly`); the focus to `pole`.
std::optional<Odmowa> LiczbaWymagana(int numer, int numerZlej, const QString& tekst, qint64 max, const QString& pusty,
                                     const QString& zly, const QString& pole);
// A count as it is written: trimmed, Null when empty or not a whole number within `max`.
QVariant LiczbaLubNull(const QString& tekst, qint64 max = 2147483647);

// The herd seat's first checks, in order, numbered from `pierwszy`: the herd number given
// (information), in voivodeship "02" with "-" as the fourth character from its end, the
// owner given, in voivodeship "14" the commune given, the locality given (a plain box). A
// frame without a commune box (`zGmina` false) has no commune test.
std::optional<Odmowa> SprawdzAdresSiedziby(const QString& nrGospod, const QString& wlasciciel, const QString& gmina,
                                           const QString& miejscowosc, const QString& kodAktywny, int pierwszy,
                                           bool zGmina = true);

// The pig counts of the sampled building, as typed.
struct LiczbyBudynku {
    QString ogolem, wBudynku, tucznikow, loch, knurow, prosiat, warchlakow;
};
// The building's checks in order, numbered from `pierwszy`: the pigs in the building a
// number and not above the herd; each category (fatteners, sows, boars, piglets, weaners)
// a number and not above the building; their sum equal to the building (every empty
// count 0). Warnings, the focus on the count at fault (the sum: the fatteners).
std::optional<Odmowa> SprawdzBudynek(const LiczbyBudynku& l, int pierwszy);
// The message of the sum that differs from the building's pigs.
QString KomunikatSumyBudynku();

// The number of samples to take from a herd of n pigs in a sampling mode ("Normalne",
// "Intensywne"): one row per herd size, up to `doSztuk` pigs (the last row has no bound).
struct ProgProbek {
    qint64 doSztuk;
    int normalne;
    int intensywne;
};
const QList<ProgProbek>& ProgiProbek();
// n below 1 matches no row and gives 0.
int LiczDoPobrania(qint64 n, const QString& tryb);
// A mode chosen with the pig count `ogolem` as typed: the number to show, or nothing when
// the box is to keep what it holds (an empty count, 0, or one that is no whole number).
std::optional<QString> DoPobraniaPoWyborze(const QString& ogolem, const QString& tryb);

// A herd with one building: its number reads as 1 and neither the building number nor the
// building's pigs is filled yet (then the building is number 1 and holds the whole herd).
bool JedenBudynek(const QString& budynkow, const QString& budynekNr, const QString& wBudynku);

// Whether one more sample may be added to the `ile` samples of a herd seat whose number to
// take is `doPobrania` (as text): nothing when it may; otherwise the refusal, numbered
// BrakLiczbyDoPobrania when no number is declared, LimitOsiagniety when the limit was
// reached (the frame then closes).
enum NumerLimituProbek { BrakLiczbyDoPobrania = 1, LimitOsiagniety = 2 };
std::optional<Odmowa> LimitProbekSiedziby(const QString& doPobrania, int ile);

}  // namespace tavrel::wspolne
