// The language of Qt's own texts (standard buttons, print and page dialogs, the date
// picker): Polish, as every text of the program, whatever the desktop's language is.
#pragma once

namespace tavrel {

// Loads Qt's Polish translations into the running application (once) and makes the Polish
// locale the default, so that calendars name Polish months and days and start the week on
// Monday. The program's own date format and numbers are set apart (dateformat.h).
// False when the translations are not installed: Qt then shows its English texts.
bool UstawJezykPolski();

}  // namespace tavrel
