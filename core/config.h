// Start-up configuration: the data drive check, the move of old period files into their
// year folders, the installation file Tavrel.ini and the two databases that stay open.
#pragma once
#include "core/globals.h"

#include <QString>

namespace tavrel {

// The installation file C:\Tavrel\Tavrel.ini: lines of a key, "=" and a value, in the
// system code page, or in UTF-8 when the file begins with the UTF-8 byte-order mark. A line
// without "=" is split at its first "#", failing that at its first ";". The key (upper
// case) and the value lose the blanks around them, so "STALE = R:\Dane\" reads as
// "STALE=R:\Dane\". Empty lines are skipped; a line with none of the three separators, or
// with nothing before its "=", cannot be read: it goes to `nieczytelne` as "wiersz <n>:
// <the line>" for the caller to report. A missing file, one that cannot be read or one that
// is not text (a NUL byte, or broken UTF-8 after the mark) raises Blad naming the file.
struct UstawienieIni {
    QString klucz;
    QString wartosc;
};
struct Ini {
    QList<UstawienieIni> ustawienia;  // in file order
    QStringList nieczytelne;
};
Ini CzytajIni();

// The map service's place page a herd seat's address is appended to: key MAPA of
// Tavrel.ini, this one unless the file names another.
QString& AdresMapySerwisu();

// Creates the folder (Windows form, e.g. "R:\Dane\2024") when it does not exist; a failure
// raises Blad (75) to the caller.
void TworzKatalog(const QString& winPath);

// The start-up steps before the login: data drive check on R:\, the year folders, the
// date format, Tavrel.ini with the constants and working databases and the reports
// folder (its lines that cannot be read named in one warning box, the others read on),
// the Polish letters. Ends the program (KoniecProgramu) when the data drive is
// refused, a year file cannot be moved or the constants database file is empty (0 bytes:
// a damaged file, never taken for a new installation); every other failure is reported
// and the start goes on.
void WczytajParametry();

// Checks that the folder (Windows form, as a rule "R:\", a folder's drive or a network
// folder's server and share) is reachable and that drive R: does not belong to a sibling
// program. Returns only when the check passes; otherwise shows its box (a drive by its path
// on this machine, a network folder as the settings write it) and ends the program.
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
