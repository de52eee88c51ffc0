// Start-up configuration: the data drive check, the move of old period files into their
// year folders, the installation file Tavrel.ini and the two databases that stay open.
#pragma once
#include "core/globals.h"

#include <QString>

namespace tavrel {

// Creates the folder (Windows form, e.g. "R:\Dane\2024") when it does not exist; a failure
// raises Blad (75) to the caller.
void TworzKatalog(const QString& winPath);

// The start-up steps before the login: data drive check on R:\, the year folders, the
// date format, Tavrel.ini with the constants and working databases and the reports
// folder, the Polish letters. Ends the program (KoniecProgramu) when the data drive is
// refused or a year file cannot be moved; every other failure is reported and the start
// goes on.
void WczytajParametry();

// Checks that the folder (Windows form, as a rule "R:\" or the first three characters of a
// folder) is reachable and that drive R: does not belong to a sibling program. Returns
// only when the check passes; otherwise shows its box and ends the program.
void SprPolaczenie(const QString& path);

// Moves the period database files of the years 2005 .. this year that still lie directly
// in R:\Dane\ into R:\Dane\<yyyy>\ (a name already there goes to R:\Dane\TMP\).
// A failed move ends the program after its two boxes; a failure while a clash is being put
// aside (the name is in TMP too) raises Blad to the caller, which stops reading the
// installation file.
void MoveFileRok();

// Fills the table of the Polish letters (Windows-1250 codes with their base letters).
void UstawPolskieZnaki(QList<PolskiZnak>& lista);

}  // namespace tavrel
