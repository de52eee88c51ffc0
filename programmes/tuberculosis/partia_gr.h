// Rules of the tuberculin test batches (Partia of the month's tuberculosis database) and of
// their herd seats (PartiaG), apart from the batch window: the refusals of the two saves in
// their fixed order, the saves themselves (numbers tested again and written under one write
// lock), the change of test kind, the deletes with animals and readings, and the ampoule
// count of district "1415".
#pragma once
#include "programmes/common/partia_reguly.h"
#include "programmes/common/siedziby_reguly.h"

#include <functional>

namespace tavrel::gruzlica {


// "1" single, "2" comparative, "3" strict comparative.
QString NazwaBadania(const QString& badaj);          // "POJEDYNCZE", "PORÓWNAWCZE", "ZAOSTRZONE"
QString TabelaOdczytow(const QString& badaj);        // "Klucz1" ... ; empty for another kind
QString TytulBadania(const QString& badaj);          // "GRUŹLICA - BADANIE ..."; empty for another kind

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiGr {
    QString nr, powiat, iloscProbek, lecznica, lekarz;
    QString dataBadania, dataOdczytu;
    QString seriaB, dataWaznB, seriaA, dataWaznA;
    QString uwagi;
    QString badaj;  // the chosen kind
    bool naUzdrowieniu = false;
};

// The label of the last field, in the order of the check, that holds "|"; empty: none.
QString NiedozwolonyZnakPartiiGr(const DanePartiiGr& d);

// The question of a change of test kind (Yes/No, No the default).
msg::Box PytanieZmianyBadania(const QString& stare, const QString& nowe);

// The refusals of the save in their order. `poprzednie` is the kind the edited batch had
// (empty for a new batch); when the chosen kind differs, `potwierdz` is asked the question
// of the change at its place in the order, and a No ends the save as a refusal without a
// box (numer 3). A number over the 16-bit range is refused as not a number; a date box
// that holds no date is refused naming it.
std::optional<Odmowa> SprawdzPartieGr(const DanePartiiGr& d, bool dodawanie, const QString& poprzednie,
                                      const sql::Database& program, const sql::Database& stale,
                                      const std::function<bool(const msg::Box&)>& potwierdz);

// Writes the batch: a new row (edytowany empty: its number tested again under the write
// lock, a number taken meanwhile the refusal 10) or the edited row (number and district
// unchanged). With `usunOdczyty` (the previous kind's reading table) the readings of the
// batch's herd seats in that table go in the same transaction, so a refused or failed save
// loses none. An empty date box leaves the stored date.
wspolne::WynikZapisu ZapiszPartieGr(const sql::Database& program, const DanePartiiGr& d,
                                    std::optional<qint64> edytowany, const QString& usunOdczyty = {});

// Herd seats.
struct DaneSiedzibyGr {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, miejscowosc1, nrPosesja1, uwagi;
    QString ampB, ampA, ampBU, ampAU;  // the four ampoule boxes
};
// Refusals 1 to 7 (the separator, the herd number and its "02" form, owner, locality, the
// used ampoules) and the disposal counts, which must be numbers when filled.
std::optional<Odmowa> SprawdzSiedzibeGr(const DaneSiedzibyGr& d, const QString& kodAktywny);
// Writes the herd seat (see wspolne::ZapiszSiedzibe); ampoule counts as numbers, the
// disposal counts 0 when empty.
wspolne::WynikSiedziby ZapiszSiedzibeGr(const sql::Database& program, const DaneSiedzibyGr& d, qint64 partia,
                                        qint64 proponowany, std::optional<qint64> edytowany, bool sprawdzPartie);
// The herd seat into the register Gospodarstwo (without the keeper's address).
void DopiszDoRejestruGr(const sql::Database& stale, const DaneSiedzibyGr& d);

// Deletes the herd seat with its animals and their readings of all three kinds, all or
// nothing.
void UsunSiedzibeGr(const sql::Database& program, qint64 id, qint64 partiaG);
// Deletes the batch row (its herd seats must be gone).
void UsunPartieGr(const sql::Database& program, qint64 id);

// The ampoules a herd seat of `zwierzat` animals used: the count × 0,05, unrounded.
double AmpulkiAutomatycznie(int zwierzat);
// Writes that count into the herd seat's IlAmpulekB and/or IlAmpulekA.
void PrzeliczAmpulki(const sql::Database& program, qint64 partiaG, bool bydleca, bool ptasia);

}  // namespace tavrel::gruzlica
