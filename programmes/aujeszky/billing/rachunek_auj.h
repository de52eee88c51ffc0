// The Aujeszky bill as the bill editor holds it: its model (one section of services, six
// consumable lines, the visit to an empty herd and the technical staff), the columns of
// RachunekAuj it is saved into, the bill of one herd visit drafted from a settlement line,
// the defaults it remembers and the checks and write of its save.
#pragma once
#include "platform/database.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QDate>
#include <optional>

namespace tavrel::rozliczenia::aujeszky {

inline const QString TabelaRachunkowAuj = QStringLiteral("RachunekAuj");

// A model with the boxes and steps of the Aujeszky bill editor.
ModelRachunku* NowyModelAuj(QObject* rodzic);

// The columns of RachunekAuj in the order the save sets them, each from its box (the
// sampling caption only when given, the whole numbers only when they read as numbers, the
// four empty-herd columns only while "Stado puste" is ticked, the due date or none).
const QList<KolumnaZapisu>& KolumnyZapisuAuj();

// What a drafting needs besides the settlement line.
struct DaneRachunkuAuj {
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
bool WypelnijRachunekAuj(ModelRachunku& m, const sql::Row& wizyta, const DaneRachunkuAuj& d);

// "Miejscowość": one bill of every line of the locality (its rows ordered by sampling date
// and herd) under the vet of the current line: herds, pigs, the tier counts and amounts
// summed, no lowest fee.
void WypelnijRachunekMiejscowoscAuj(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                    const QList<sql::Row>& wizyty, const DaneRachunkuAuj& d);
// "Dojazd": a bill of the vet's travel alone, everything else left for the operator.
void WypelnijRachunekDojazdAuj(ModelRachunku& m, const QString& lekarz, const DaneRachunkuAuj& d);
// "Stado puste": a bill of a visit to an empty herd, priced by the time spent (68 zł an
// hour); the herd, place and vet are chosen in the editor's empty-herd frame.
void WypelnijRachunekStadoPusteAuj(ModelRachunku& m, const DaneRachunkuAuj& d);

// "&Zapamiętaj aktualnie ustawione  dane": place, preposition, office, vet number, rate
// per km (only when it is a number), engine and remarks into the first row of the bill
// defaults (added when the table is empty).
void ZapamietajDomyslneAuj(const sql::Database& stale, const ModelRachunku& m);

// The refusals of a save before anything is written, in their order: the editor's boxes,
// the empty-herd values, and for a new bill its number taken.
std::optional<Odmowa> SprawdzZapisAuj(const ModelRachunku& m, const QString& kodPiw, const sql::Database& rachunki, bool nowy);
// The first stored bill of the same herd, locality, sample count, month and (when given)
// sampling date.
std::optional<int> TaSamaPracaAuj(const sql::Database& rachunki, const ModelRachunku& m);

}  // namespace tavrel::rozliczenia::aujeszky
