// Start-up configuration: the data drive check, the move of old period files into their
// year folders, the installation file Tavrel.ini and the two databases that stay open.
#pragma once
#include <QString>

namespace tavrel {

// Creates the folder (Windows form, e.g. "R:\Dane\2024") when it does not exist; a failure
// raises Blad (75) to the caller.
void TworzKatalog(const QString& winPath);

}  // namespace tavrel
