// Work tables of the working database through which printing goes (emptying a table, the
// row of report header lines OGOLNE, the localities of the year's herd seats
// MiejscowoscPIW) and two lookups in the constants database that report builders use.
#pragma once
#include "platform/sql/database.h"

#include <QString>

namespace tavrel {

// Deletes every row of the table. With `sprawdz`, a row still there afterwards shows
// "Nieprawidłowa operacja usunięcia! Zamknij program i uruchom ponownie!" (no icon, the
// program's title); the caller goes on either way. Database errors pass to the caller.
void CzyscTabele(const sql::Database& baza, const QString& tabela, bool sprawdz);
void CzyscTabeleRobot(const QString& tabela);  // in BazaRobot, without the check

// Writes the eight header lines into the first row of OGOLNE (adding the row when the
// table is empty).
void WpiszNaglowki(const QString& naglowek1, const QString& naglowek2, const QString& naglowek3,
                   const QString& naglowek4, const QString& naglowek5, const QString& naglowek6,
                   const QString& naglowek7, const QString& naglowek8);

// Adds to MiejscowoscPIW every (locality, district) pair of the herd seats of the working
// year's monthly databases "<prefiks><yyyy><mm>.mdb" (prefiks e.g. "R:\Dane\2024\Ser1401PIW"),
// months 12 down to 1, missing files skipped. An error shows its box under
// "Powiadom programistę!" and ends the gathering; pairs added before it stay.
void ZbierzMiejscowosci(const QString& prefiks);

// The city of the district office `idPiw` (PIW.Miasto); "" when there is none.
QString MiastoPIW(const QString& idPiw);
// The result text of a disease or test (CHOROBA.Wynik); "brak" when there is none.
// Both raise Blad 94 when the matching row's value is Null.
QString WynikChoroby(const QString& kodChoroba);

}  // namespace tavrel
