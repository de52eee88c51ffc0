// The language of Qt's own texts (standard buttons, print and page dialogs, the date
// picker, the file dialogs' dates and sizes): Polish, as every text of the program, whatever
// the desktop's language is.
#pragma once

#include <QList>
#include <QString>

namespace tavrel {

// Before the application is made: Qt's system locale (the one its file dialogs write a file's
// date and size in) Polish, whatever the environment's; the C library's own locale stays the
// environment's (the variables are given back before the application sets it from them).
void PolskiJakoSystemowy();

// Loads Qt's Polish translations into the running application (once), with the program's own
// for the texts of Qt's dialogs those lack (TlumaczeniaBrakujaceQt), and makes the Polish
// locale the default, so that calendars name Polish months and days and start the week on
// Monday. The program's own date format and numbers are set apart (dateformat.h).
// False when Qt's translations are not installed: Qt then shows its English texts but for
// the program's own.
bool UstawJezykPolski();

// A text of Qt's dialogs (its class's translation context and its English source) that Qt's
// Polish translation does not carry, with the Polish the program gives it.
struct TlumaczenieQt {
    QString kontekst, zrodlo, polski;
};
QList<TlumaczenieQt> TlumaczeniaBrakujaceQt();

}  // namespace tavrel
