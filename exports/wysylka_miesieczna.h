// The monthly file's run, as the menu entry makes it: the question whether to send, the
// month opened by its declaration's chain, the save dialog, the main window's progress
// frames while the lines (plik_miesieczny.h) are written, the packing and the offer to mail
// the file to the office.
#pragma once
#include "exports/plik_miesieczny.h"

#include <QString>

namespace tavrel::eksport {

// The recipient put in the mail when the office's address is empty.
inline const QString AdresZastepczy = QStringLiteral("WPISZ-ADRES-DAD@wpisz.adres");

// The whole export of the working month, as the menu entry runs it.
void Eksportuj(const Deklaracja& d);

// The pre-check of the serology export (samples without test flags listed in
// BlednaProbka.txt, the export refused while any exists). True when the export may go on;
// false also when the check itself failed (its error shown).
bool SprPusteProbki();

}  // namespace tavrel::eksport
