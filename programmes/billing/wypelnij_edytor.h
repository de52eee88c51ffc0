// How the serology and tuberculosis bill editor is filled: by the settlement list with a new
// bill (of one herd visit, of every visit of a locality, or of the travel alone), and by the
// saved bills with a stored one. Each writes the editor's boxes in its fixed order (every
// write runs the editor's change steps), leaves what it does not write as the previous bill
// left it, and writes nothing to a database.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/edytor_rachunku.h"

#include <QDate>
#include <QList>
#include <optional>

namespace tavrel::rozliczenia {

struct DaneWypelnienia {
    QDate robocza;                      // the working date
    QDate dzis;                         // the computer's date
    QString kodPiw;                     // the active district
    std::optional<sql::Row> ustawienia; // the first row of the bill defaults, if any
    int numer = 1;                      // the number proposed
    bool nrGosp = true;                 // CheckNrGosp: the herd number in the owner line
    bool ampBoviAvi = true;             // CheckAmpBoviAvi: the tuberculin ampoules as lines 2 and 3
    QString nizszeNizGr, nizszeNizS;    // the minimum fees of the two sections
};

// The dates of one column over the visits (in their order), a value repeated in the next
// row listed once, joined by ", ".
QString ZnajdzDaty(const QList<sql::Row>& wizyty, const QString& kolumna);

// "Utwórz Rachunek": the bill of one herd visit (a row of WyliczeniowySGr).
void WypelnijRachunekStado(ModelRachunku& m, const sql::Row& wizyta, const DaneWypelnienia& d);
// "Miejscowość": the bill of every visit of the locality (its rows ordered by sampling date
// and herd), under the vet of the current row.
void WypelnijRachunekMiejscowosc(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                 const QList<sql::Row>& wizyty, const DaneWypelnienia& d);
// "Dojazd": a bill of the vet's travel alone.
void WypelnijRachunekDojazd(ModelRachunku& m, const QString& lekarz, const DaneWypelnienia& d);

// The wording of the serology tests of the bill from its counts: the short list into
// TextBrEBB and the heading of the L2/L3 section into LabBadanieL2L3; without a tuberculin
// count the injection and reading dates are emptied.
void LabelBrEBB(ModelRachunku& m);

// A saved bill loaded back into the editor (OknoRachunkowZapisanych::edytujBiezacy): every
// stored value written into its box in the editor's order, the hours as printed, the
// surcharge ticks from their stored totals, and the serology tests' wording (LabelBrEBB).
void WczytajRachunekSGr(ModelRachunku& m, const sql::Row& rachunek);

}  // namespace tavrel::rozliczenia
