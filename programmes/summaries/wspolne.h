// What the summary builders of several programmes share beyond the walk: the district
// town lookup kept for a run, copying a month row's fields into a report line, the
// emptying lists of the work tables, and the age report, the repeated-tag listing, the
// history of herd seats and the repeated-herd-seat listing, each parameterised by the
// programme's month database.
#pragma once
#include "platform/sql/database.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"

#include <QHash>
#include <QVariantMap>

namespace tavrel::zestawienia {

class HistoriaStad;

// MiastoPIW of a district code, asked once per code in a run.
class Miasta {
public:
    QString operator()(const QString& kod);

private:
    QHash<QString, QString> znane;
};

// Copies the columns of `zrodlo` into `linia`: pairs of (line field, source column). A
// source column the row lacks raises 3265 (the builder's error). Dates are kept as dates.
void Kopiuj(QVariantMap& linia, const sql::Row& zrodlo, std::initializer_list<std::pair<const char*, const char*>> pola);
// Adds the counts to the first row of a work table of one row of counters (GRIloscStad),
// or inserts that row when the table is empty.
void DodajDoPierwszegoWiersza(const QString& tabela, const QHash<QString, qint64>& liczniki);
// Appends the lines to SerWynik in one transaction.
void DopiszLinie(const QList<QVariantMap>& linie);

// The emptying procedures of the summary windows (their tables in order, the first with
// the check for remaining rows).
void CzyscTabeleRaportu();   // the detail reports
void CzyscTabeleWiekBez();   // the age reports: GRIloscStad, ZbadanoWiek (checked), ZwierzeTMP, StadoTMP
// The overall counts: GRIloscStad (checked), ZwierzeTMP, StadoTMP, MiejscowoscTMP, Stado1TMP
// to Stado<zbiorowStad>TMP.
void CzyscTabeleOgolem(int zbiorowStad);
// The collective reports: IloscStadZwBadan (checked), ZwierzeTMP to Zwierze3TMP, StadoTMP
// and Stado2TMP to Stado<zbiorowStad>TMP, MiejscowoscTMP.
void CzyscTabeleZbiorcze(int zbiorowStad);
// One row per species of the dictionary (in its order), then "Inne", written into
// `kolumna` of `tabela` in one transaction; none for an empty dictionary. Errors (Blad)
// go to the caller.
void SiejGatunki(const QString& tabela, const QString& kolumna);

// The age report (samples or animals by species and age class, with the number of herds)
// over the period's months of the programme. With `gatunkiZeSlownika` the species rows
// are those already in ZbadanoWiek and a species without one counts under "Inne";
// otherwise a species gets its row when first counted.
void IloscWiek(const Uklad& u, const Zadanie& z, bool gatunkiZeSlownika);

// The samples of the whole years of the period that carry an ear tag met more than once;
// `linia` makes the report line of a sample from its herd seat and batch.
using LiniaProbki = std::function<QVariantMap(const sql::Row& probka, const sql::Row& siedziba, const sql::Row& partia)>;
void PowtarzajaceSieKolczyki(const Uklad& u, const Zadanie& z, const LiniaProbki& linia);

// The herd seats of the working year's batches of the period whose herd number occurs
// more than once, one line per occurrence; `uwagi` composes the remark of a herd seat
// from its batch and its samples.
using UwagiSiedziby = std::function<QString(const sql::Row& partia, const QList<sql::Row>& probki)>;
void SiedzibyWielokrotnie(const Uklad& u, const Zadanie& z, const UwagiSiedziby& uwagi);
// The same, the programme finishing each line (its NaUzdrowieniu and UwagiPartiaG) itself.
using KoniecLinii = std::function<void(QVariantMap& linia, const sql::Row& partia, const SiedzibaMiesiaca& siedziba)>;
// `probki`: whether the line needs the herd seat's samples (else they are not read).
void SiedzibyWielokrotnie(const Uklad& u, const Zadanie& z, const KoniecLinii& koniec, bool probki = true);

// The lines of one month's positive and doubtful results of a result table (its result
// column `kolumna`, letter case ignored), in stored order, each whose sample, herd seat and
// batch meet the conditions and whose batch lies in the period; `linia` makes the line.
using LiniaWyniku = std::function<QVariantMap(const sql::Row& wynik, const sql::Row& probka, const sql::Row& siedziba,
                                              const sql::Row& partia)>;
QList<QVariantMap> DodatnieIWatpliwe(const sql::Database& baza, const Uklad& u, const Zadanie& z, const QString& tabela,
                                     const QString& kolumna, const LiniaWyniku& linia);
// The same over the period's month files as a builder (Buduj), the lines appended to SerWynik
// after the walk: the result table named by `tabela` (asked once, before the walk), its
// result column in each month by `kolumna`; `linia` gets that column too.
using LiniaWynikuKolumny = std::function<QVariantMap(const QString& kolumna, const sql::Row& wynik, const sql::Row& probka,
                                                     const sql::Row& siedziba, const sql::Row& partia)>;
void DodatnieIWatpliweOkresu(const Uklad& u, const Zadanie& z, const std::function<QString()>& tabela,
                             const std::function<QString(const sql::Database&, const QString& tabela)>& kolumna,
                             const LiniaWynikuKolumny& linia);

// The samples of the period whose ear tag does not begin with "PL" (letter case ignored; a
// tag with no value is not listed) under all three conditions, one SerWynik line each with
// its herd seat and batch ("stado na uzdrowieniu" in NrPosesja for a batch on recovery);
// `uwagi` gives the line's UwagiBadanie from its batch.
void SztukiZagraniczne(const Uklad& u, const Zadanie& z, const std::function<QString(const sql::Row& partia)>& uwagi);

// The batches of a month that meet the batch conditions, whatever their date.
QList<sql::Row> PartieBezOkresu(const sql::Database& baza, const Warunki& warunki);

// The herd-seat history of the whole years typed as a builder (Buduj): in each month file of
// the programme the batches met by the conditions (no period) and their herd seats by batch
// (PARTIAG under the herd-seat conditions); `krok` merges them into the history, which is
// written after the walk.
using KrokHistorii = std::function<void(HistoriaStad& historia, const sql::Database& baza, const QList<sql::Row>& partie,
                                        const QHash<qint64, QList<sql::Row>>& siedziby)>;
void HistoriaSiedzibLat(const Uklad& u, const Zadanie& z, const KrokHistorii& krok);

// The options both summary windows offer with the same shape: the repeated ear tags (a
// fixed title), the history of herd seats (its heading written after the builder) and the
// herd seats met more than once (the title, a carriage return and the period).
using Budowa = std::function<void(const Zadanie&)>;
Opcja OpcjaKolczykow(const QString& tytul, Budowa budowa);
Opcja OpcjaHistorii(const QString& naglowek, const QString& szablon, Budowa budowa);
Opcja OpcjaSiedzibWielokrotnych(const QString& tytul, Budowa budowa);
// The period title of most reports: "W OKRESIE OD  <od>  DO  <do>" and the description.
QString TytulOkresu(const Zadanie& z);
// A header line that does not depend on the job.
std::function<QString(const Zadanie&)> Staly(const QString& tekst);

// The piece "Bydło: n szt., Owce i kozy: m szt., " of a herd seat's remark.
QString SztukiGatunkow(const QList<sql::Row>& probki);
// The text without a final ", ".
QString BezKoncowegoPrzecinka(QString t);

}  // namespace tavrel::zestawienia
