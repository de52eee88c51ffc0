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
// folder, the Polish letters. Ends the program (KoniecProgramu) only when the data drive
// is refused; every other failure is reported and the start goes on.
void WczytajParametry();

// Checks that the folder (Windows form, as a rule "R:\" or the first three characters of a
// folder) is reachable and that drive R: does not belong to a sibling program. Returns
// only when the check passes; otherwise shows its box and ends the program.
void SprPolaczenie(const QString& path);

// Moves the period database files of the years 2005 .. this year that still lie directly
// in R:\Dane\ into R:\Dane\<yyyy>\ (a name already there goes to R:\Dane\TMP\).
// A failure it cannot deal with ends the program; a clash that is also in TMP raises
// Blad to the caller.
void MoveFileRok();

// Fills the table of the Polish letters (Windows-1250 codes with their base letters).
void UstawPolskieZnaki(QList<PolskiZnak>& lista);

// Splits a line of the installation file: at the first occurrence of the separator, else
// at the first "#", else at the first ";". The separator found is left in `separator`;
// with none of the three the key is the whole line, the value is empty and `separator`
// holds ";". Nothing is trimmed.
struct PodzialLinii {
    QString klucz;
    QString wartosc;
    QString separator;
};
PodzialLinii PodzielLinieIni(const QString& linia, const QString& separator = QStringLiteral("="));

// Lines of a Windows-1250 text file (CR LF, LF or CR line ends). Raises Blad when the file
// cannot be read or is not text (NUL bytes, bytes outside the code page).
QStringList CzytajLinie1250(const QString& localPath, const QString& winPath);

}  // namespace tavrel
