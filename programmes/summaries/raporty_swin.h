// The report builders the pig programmes (Aujeszky, ASF farms) share, each walking the
// programme's month files of the working year (newest month first) through the batches of
// the period that meet the window's conditions: herd status with the result date, herds by
// a category of the herd seat (status, suspension reason), samples by herd type, size range
// and a column of the batch (round or zone), herd seats by commune, herds by size range;
// and the seeding of the rows those reports add to. A programme gives what differs: its
// month files (Uklad) and how a batch or a herd seat is read where the programmes differ.
// An error ends a builder with its box, keeps what it wrote and stops the print.
#pragma once
#include "platform/sql/database.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/warunki.h"

#include <functional>
#include <utility>

namespace tavrel::zestawienia {

// The walk of the working year's month files, each month's batches of the period with their
// herd seats and samples.
void PrzejdzPartie(const Uklad& u, const Zadanie& z, const std::function<void(const PartiaMiesiaca&)>& partia,
                   const Odmiany& odmiany = {});

// The result class of a sample: 0 "dodatni", 1 "wątpliwy", 2 "ujemny", 3 any other text
// (compared exactly).
int KlasaWyniku(const QString& wynik);

// The overall counts of a period (GRIloscStad): localities, herds and their pigs, samples,
// and per group of batches (a round, a zone) its herd seats, herds, samples and results.
// The emptying of its tables comes first.
void CzyscTabeleIloscStadSwin();
struct GrupyIlosci {
    int grup = 0;  // the groups 1..grup, each with its herd set Stado<g>TMP
    std::function<int(const sql::Row& partia)> grupa{};  // a batch's group, 0 none
    QString bezGrupyAll{};  // the herd-seat counter of a batch of no group (none: not counted)
    QString brakGrupy{};    // the message's tail for a herd seat with samples of no group
    QStringList kolumnyProbek{};
    // Counts a sample of a batch of group g (a sample of no group counts only as a sample).
    std::function<void(QHash<QString, qint64>& n, int g, const sql::Row& probka)> probka{};
};
void IloscStadSwin(const Uklad& u, const Zadanie& z, const GrupyIlosci& grupy);

// The reports divided by herd status themselves take no status filter: false (with its
// message) when the status list is not at "wszystkie".
bool BezStatusu(const Zadanie& z);

// Every herd seat of the period with its status, owner, commune (from the year's herd
// registers, which must exist) and batch, headed by the district or, in the district 1204,
// by its address; dated by its sampling when the batch has its results.
void StatusDataWyniku(const Uklad& u, const Zadanie& z);

// The history from a year's checks: a year of four digits (z.rokTekst), and the round,
// status, herd type and paid filters at "wszystkie" (letter case ignored); each says why not.
bool HistoriaOdRoku(const Zadanie& z);

// The history of the herd seats of the period, one line per herd number with its dates per
// column (`kolumna` of a batch: 1 to 6, 0 none; the batches' column `kolumnaPartii` is read
// for it): the period's batches (filtered), then every herd seat of the years from the
// working one back to z.rokTekst for the herd numbers found (`przed` told of each date before
// it is added); and the history over the years z.rokOdTekst..z.rokDoTekst.
using KolumnaHistorii = std::function<int(const sql::Row& partia)>;
class HistoriaStad;
using PrzedDopisaniem = std::function<void(const HistoriaStad& historia, const QString& nrGospod, int kolumna, const QDate& data)>;
void HistoriaSiedzib(const Uklad& u, const Zadanie& z, const QString& kolumnaPartii, const KolumnaHistorii& kolumna,
                     const PrzedDopisaniem& przed = {});
void HistoriaSiedzibAll(const Uklad& u, const Zadanie& z, const KolumnaHistorii& kolumna);

// The collective report per district (IloscStadZwBadan) of four groups of batches (rounds,
// zones), each batch in the group of the name its column `kolumna` holds (letter case
// ignored). One walk; the names are then counted in the order given, so a group's herd set
// is complete before a later group reads it: per group its samples, herds, animals (the
// first group: each identifying ear tag once) and results (`klasa`: 0 positive, 1
// doubtful, 2 negative, 3 other, -1 none), and the samples of herds in the set of the
// group `wczesniejsze` names (IlStad2w1 ...). False after an error.
// The emptying of the collective report's tables (IloscStadZwBadan checked, its sets).
void CzyscTabeleZbiorczySwin();
struct GrupyZbiorcze {
    QString kolumna;
    QStringList nazwy;
    QList<int> grupy;         // the group (0 to 3) of each name
    QList<int> wczesniejsze;  // per group: the group whose herd set it reads, -1 none
    QStringList kolumnyProbek;
    std::function<int(const sql::Row& probka)> klasa;
};
bool Zbiorczy(const Uklad& u, const Zadanie& z, const GrupyZbiorcze& grupy);

// Every sample of the working year's month files whose result in one of `kolumny` is
// "dodatni" or "wątpliwy" (the database compares, letter case ignored) and that meets the
// sample conditions, its herd seat and batch meeting theirs and the batch in the period: one
// SerWynik line each with its batch, herd seat and animal; `koniec` adds the programme's own
// (the result's word, the round or zone).
using KoniecSzczegolu = std::function<void(QVariantMap& linia, const sql::Row& probka, const sql::Row& partia)>;
void SzczegolDodWat(const Uklad& u, const Zadanie& z, const QStringList& kolumny, const KoniecSzczegolu& koniec);

// The distinct herd numbers of the detail lines (SerWynik), each added to StadoTMP: the
// heading "Ilość stad: ".
int StadaWSzczegole();

// The samples of the period by sex (ZbadanoWiek.Przedzial1 by Gatunek, a row per sex met,
// samples without one sharing a row with an empty label), and the herds they come from with
// their pigs, each herd once (GRIloscStad).
void IloscPlec(const Uklad& u, const Zadanie& z);

// The batches of the period (no filter of the window applies) with a sample the condition
// `braki` takes for one still lacking its result, one SerWynik line each (a batch known by
// its number and date) with its declared samples, date and month; `koniec` adds the
// programme's own (remarks, round or zone).
using KoniecBraku = std::function<void(QVariantMap& linia, const sql::Row& partia)>;
void WynikBrak(const Uklad& u, const Zadanie& z, const Filtr& braki, const KoniecBraku& koniec);

// Every herd seat of the period with its status, batch, veterinarian, date, the number of
// its samples (of the sample conditions; none: empty) and in UwagiPartia the word `slowo`
// gives for its batch (a round, a zone).
using SlowoPartii = std::function<QString(const sql::Row& partia)>;
void StatusSiedziba(const Uklad& u, const Zadanie& z, const SlowoPartii& slowo);

// The status report's rows: the eleven statuses of the pig batch windows, in their order.
void SiejStatusy();

// Counts every herd once per category (the herd seat's column `kolumna`; an empty one counts
// under `pusta`; a month file without the column: every herd seat under `pusta`) with the
// Ogolem of its first record met: herds in Przedzial1, animals in Przedzial2 of the
// category's ZbadanoWiek row. `siedziby`: a condition of the builder's own on the herd seats.
void IloscWgKategorii(const Uklad& u, const Zadanie& z, const QString& kolumna, const QString& pusta, const Filtr& siedziby);
// The suspended herds by the reason of the suspension (StatusPowod where the month has it).
void Zawieszone(const Uklad& u, const Zadanie& z);

// The samples of the period by herd type and size range (the seeded rows P1 ... Z1001), in
// the count column `kolumna` gives for a batch (empty: the batch's samples count nowhere,
// the other batches are counted all the same).
using KolumnaPartii = std::function<QString(const sql::Row& partia)>;
void PopulacjaPTZ(const Uklad& u, const Zadanie& z, const KolumnaPartii& kolumna);

// Every herd seat of the period with its commune (completed from the year's herd registers,
// which must exist), locality and population; and per commune the herd seats and their pigs
// by herd type. Their errors say the report is incomplete.
void GminaMiejscowosc(const Uklad& u, const Zadanie& z);
void GminaRodzajStada(const Uklad& u, const Zadanie& z);

// Walks the herd seats of the period, each herd at its first herd seat met: `rozmiar` gives
// the column to raise and the herd's size (an empty column: a herd of no type); the size
// range's row gains 1 in that column and, with `ogolem`, the size in Ogolem.
using RozmiarStada = std::function<std::pair<QString, qint64>(const PartiaMiesiaca&, const sql::Row&)>;
void WgPrzedzialow(const Uklad& u, const Zadanie& z, const RozmiarStada& rozmiar, bool ogolem);
// The distinct herds by size range: full-cycle and breeding herds by `zarodowa` of the herd
// seat (Przedzial2), fattening farms by their fatteners (Przedzial3).
void LiczbaStad(const Uklad& u, const Zadanie& z, const std::function<qint64(const sql::Row&)>& zarodowa);

// The distinct herds by size range of their Ogolem (Przedzial3) with their pigs (Ogolem),
// each at its first herd seat met; and the pigs of every herd seat of the period by class
// (fatteners, sows, boars, piglets, weaners) into the seeded class rows (Przedzial1).
void IloscPopulacja(const Uklad& u, const Zadanie& z);
void PopulacjaPlec(const Uklad& u, const Zadanie& z);
// The five class rows after emptying ZbadanoWiek and GRIloscStad.
void SiejKlasy();

// The six size-range rows (label, lower bound) after emptying ZbadanoWiek and StadoTMP.
void SiejPrzedzialy();
// Per herd type a heading row, then its six size ranges keyed by the type's letter and the
// range's lower bound (P1 ... Z1001), after emptying ZbadanoWiek and StadoTMP.
void SiejBloki();

// The catalogue rows of these reports, the same for the pig programmes but for their words:
// the samples by sex and the herds by status (their first header line), the suspended herds (its first header line), the samples by herd type and the population
// by size range (their title's first line), the population by class (its first header
// line), the herds per size range, and the two commune reports (their option, first header
// line and template).
using BudowaRaportu = std::function<void(const Zadanie&)>;
Opcja OpcjaPlec(const QString& naglowek, BudowaRaportu budowa);
Opcja OpcjaStatus(const QString& naglowek, BudowaRaportu budowa);
Opcja OpcjaStatusSiedziba(BudowaRaportu budowa);
Opcja OpcjaZawieszone(const QString& naglowek, BudowaRaportu budowa);
Opcja OpcjaPopulacjaPTZ(const QString& tytul, BudowaRaportu budowa);
Opcja OpcjaLiczbaStad(BudowaRaportu budowa);
Opcja OpcjaPopulacja(const QString& tytul, BudowaRaportu budowa);
Opcja OpcjaPopulacjaPlec(const QString& naglowek, BudowaRaportu budowa);
// The two commune reports, by locality and by herd type ("RAPORT ILOŚCI <symbol> - PODZIAŁ
// NA GMINĘ / …").
Opcja OpcjaGminaMiejscowosc(const QString& symbol, BudowaRaportu budowa);
Opcja OpcjaGminaRodzajStada(const QString& symbol, BudowaRaportu budowa);

// The overall counts ("OptIloscStad"): no header lines, the title's first line `tytul`,
// the template "AujIloscStadU1U2" in the voivodeship "30", else `szablon`.
Opcja OpcjaIloscStad(const QString& tytul, BudowaRaportu budowa, const QString& szablon);
// The samples (or, by the job, the animals) by age group under the option `nazwa`.
Opcja OpcjaWiek(const QString& nazwa, const QString& naglowek, std::function<void()> czyszczenie, BudowaRaportu budowa);
// The herd-seat history: of the period with its history from the year typed
// ("OptHistoriaSiedziba"), and of the years typed ("OptHistoriaSiedzibaAll"); the header
// lines (written after the builders when `naglowekPoBudowie`) and the template the
// programme's.
using NaglowkiRaportu = std::function<QStringList(const Zadanie&)>;
using SzablonRaportu = std::function<QString(const Zadanie&)>;
Opcja OpcjaHistoriaSiedziby(NaglowkiRaportu naglowki, bool naglowekPoBudowie, BudowaRaportu budowa, SzablonRaportu szablon);
Opcja OpcjaHistoriaSiedzibyLata(NaglowkiRaportu naglowki, bool naglowekPoBudowie, BudowaRaportu budowa, SzablonRaportu szablon);

}  // namespace tavrel::zestawienia
