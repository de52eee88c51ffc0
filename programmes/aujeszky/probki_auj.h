// Rules of the Aujeszky samples (Badanie rows of the month's Aujeszky database, each under
// one herd seat, PartiaG), apart from the sample window: the sixteen checks of the save as
// one ordered list, the write with the numbers checked again under the write lock, the two
// sample limits of "&Dodaj", the ear tag built from a herd number, the bar code the next
// sample continues from, and the all-or-nothing renumbering.
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/numeracja.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::aujeszky {

using wspolne::NastepnyKodKreskowy;

// The list values of the sample frame.
using wspolne::JednostkiWieku;
QStringList WynikiElisa();
QStringList ObjawyChorobowe();

// One sample as the frame holds it (texts as typed).
struct ProbkaAuj : wspolne::ProbkaSwini {
    QString elisa, wynik, objawy;
    bool pokazObjawy = false;  // ComboObjawy shown (voivodeship "16"): checked and written only then
};

// Where the sample is saved and what it is compared with.
struct KontekstProbkiAuj {
    sql::Database baza;   // the month's Aujeszky database
    sql::Database stale;  // the dictionaries
    qint64 partia = 0;    // LabPartia
    qint64 partiaG = 0;   // LabPartiaG
    bool nowa = true;
    QString staryNrStado, staryNrProbki, staryKodKreskowy;
};

using KontrolaProbki = std::function<std::optional<Odmowa>(const ProbkaAuj&, const KontekstProbkiAuj&)>;
// The sixteen checks in their order (index 0 is check 1); Odmowa::numer is the check's number.
const QList<KontrolaProbki>& KontroleProbki();
// Runs them in order: the first refusal, or nullopt. Database errors go to the caller.
std::optional<Odmowa> SprawdzProbkeAuj(const ProbkaAuj& p, const KontekstProbkiAuj& k);

// The name of the last text (in the check's order) holding "|", empty when none does.
QString ZnakWProbce(const ProbkaAuj& p);

// The columns the save writes (PartiaG only for a new sample).
QVariantMap KolumnyProbkiAuj(const ProbkaAuj& p, const KontekstProbkiAuj& k);

// Writes the sample: checks 13 to 15 run again inside the write, which holds the database
// from them to the insert or update, so a number or bar code another workstation took in
// the meantime comes back as that refusal and nothing is written. `edytowany` is the
// identity of the edited row. Returns the identity written.
using wspolne::WynikProbki;
WynikProbki ZapiszProbkeAuj(const ProbkaAuj& p, const KontekstProbkiAuj& k, std::optional<qint64> edytowany);

// The limits of "&Dodaj": the herd seat's maximum (voivodeships "14" and "02", not a repeat
// test, `maxIlPr` a number) and its herd size (`ogolem` not empty). The refusal's box, or
// nullopt when one more sample may be added to the `ile` samples listed.
std::optional<Odmowa> LimitDodania(const QString& kodAktywny, const QString& powtorne, const QString& maxIlPr,
                                   const QString& ogolem, int ile);

// The ear tag of a pig from its herd number: "-" removed, "PL" put in front unless it
// begins so (letter case ignored).
using wspolne::KolczykZNrGospod;

// The bar code the next one continues from, and the message of one that cannot be counted on.
using wspolne::KodNieNumeryczny;
using wspolne::PoprzedniKodKreskowy;

// Renumbers the rows `id` (in the list's order) from the numbers `nrStado` and `nrProbki`
// upwards, all or nothing.
void PrzenumerujProbki(const sql::Database& baza, const QList<qint64>& id, int nrStado, int nrProbki);

}  // namespace tavrel::aujeszky
