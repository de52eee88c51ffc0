// A pig programme's bill as the bill editor holds it (Aujeszky, ASF): its model (one
// section of services, six consumable lines, the visit to an empty herd and the technical
// staff), the columns of the bills table it is saved into (the same in every such
// programme), the four drafts from the settlement list, the defaults it remembers, the
// checks of its save, a stored bill loaded back and the per-vet summary row. The
// programme's texts and table come from its declaration.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/opis_rozliczenia_swin.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QDate>
#include <optional>

namespace tavrel::rozliczenia {

// A model with the boxes and steps of the pig programmes' bill editor.
ModelRachunku* NowyModelSwin(QObject* rodzic);

// The columns of the bills table in the order the save sets them, each from its box (the
// sampling caption only when given, the whole numbers only when they read as numbers, the
// four empty-herd columns only while "Stado puste" is ticked, the due date or none).
const QList<KolumnaZapisu>& KolumnyZapisuSwin();

// What a drafting needs besides the settlement line.
struct DaneRachunkuSwin {
    QDate robocza;                       // the working date
    QDate dzis;                          // the computer's date
    std::optional<sql::Row> ustawienia;  // the first row of the bill defaults, if any
    int numer = 1;                       // the number proposed
    bool nrGosp = true;                  // CheckNrGosp: the herd number in the owner line
    bool pozostawGodzine = false;        // the editor's CheckG: the hours stay
    QString nizszeNiz;                   // the lowest fee as the rates window holds it
};

// "Utwórz Rachunek": the bill of one herd visit (a row of WyliczeniowySGr) written into
// the editor's boxes in their order (each write runs the editor's steps): the herd and
// its labels, the remembered defaults, the counts, the number, the owner line, the tiers
// (their amounts with two decimals) and, when the services come below the lowest fee, the
// fee in their place with its notes; a visit without samples has no service date. False,
// with nothing written, when the lowest fee is no number.
bool WypelnijRachunekSwin(ModelRachunku& m, const sql::Row& wizyta, const DaneRachunkuSwin& d, const OpisRozliczeniaSwin& o);

// "Miejscowość": one bill of every line of the locality (its rows ordered by sampling date
// and herd) under the vet of the current line: herds, pigs, the tier counts and amounts
// summed, no lowest fee.
void WypelnijRachunekMiejscowoscSwin(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                     const QList<sql::Row>& wizyty, const DaneRachunkuSwin& d, const OpisRozliczeniaSwin& o);
// "Dojazd": a bill of the vet's travel alone, everything else left for the operator.
void WypelnijRachunekDojazdSwin(ModelRachunku& m, const QString& lekarz, const DaneRachunkuSwin& d);
// "Stado puste": a bill of a visit to an empty herd, priced by the time spent (68 zł an
// hour); the herd, place and vet are chosen in the editor's empty-herd frame.
void WypelnijRachunekStadoPusteSwin(ModelRachunku& m, const DaneRachunkuSwin& d, const OpisRozliczeniaSwin& o);

// "&Zapamiętaj aktualnie ustawione  dane": place, preposition, office, vet number, rate
// per km (only when it is a number), engine and remarks into the first row of the bill
// defaults (added when the table is empty).
// The heading over the editor's sampling lines, worded as the printed bill words it: where
// the programme bills by species "Pobranie próbek (<species>)" ("Pobranie próbek" while no
// species is chosen), else "Badanie świń".
QString NaglowekProbSwin(const OpisRozliczeniaSwin& o, const QString& gatunek);

void ZapamietajDomyslneSwin(const sql::Database& stale, const ModelRachunku& m);

// The refusals of a save before anything is written, in their order: the editor's boxes,
// the empty-herd values, the species (when the programme's `gatunek` check is given, over
// ComboGatunek), and for a new bill its number taken in `tabela`.
std::optional<Odmowa> SprawdzZapisSwin(const ModelRachunku& m, const QString& kodPiw, const sql::Database& rachunki,
                                       const QString& tabela, bool nowy,
                                       std::optional<Odmowa> (*gatunek)(const QString&) = nullptr);
// The columns a programme's save writes: its own list, else KolumnyZapisuSwin().
const QList<KolumnaZapisu>& KolumnyZapisu(const OpisRozliczeniaSwin& o);
// The first stored bill of `tabela` of the same herd, locality, sample count, month and
// (when given) sampling date.
std::optional<int> TaSamaPracaSwin(const sql::Database& rachunki, const QString& tabela, const ModelRachunku& m);

// A stored bill into the editor's boxes in their order, each write running the editor's
// steps; the stored preposition into ComboWwe; a stored species (Gatunek) into ComboGatunek; the empty-herd layout by StadoPusteTN; the
// stored totals and words written last, so that they stand as saved.
void WczytajRachunekSwin(ModelRachunku& m, const sql::Row& rachunek);

// The summary row of one bill: number, vet number, month, year, sample count (0 for none),
// the amounts ("0" for none, "." as ","), vet and remarks.
QVariantMap WierszZestawieniaSwin(const sql::Row& rachunek);

}  // namespace tavrel::rozliczenia
