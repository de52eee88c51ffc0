// The months' Polish names, the one list of them: as a list, a heading or a tab writes a month
// ("Styczeń"), and as the main window names its working month, in capitals ("STYCZEŃ"). Every
// box that names a month (a month's database missing, made, held or cut off, on a workstation
// or on the server) names it as the main window does, through MiesiacWielkimi, never by its
// number or by letters of its own.
#pragma once
#include <QString>

namespace tavrel {

// "Styczeń" ... "Grudzień" for 1 ... 12; the empty text for another number.
QString MiesiacSlownie(int miesiac);
// "STYCZEŃ" ... "GRUDZIEŃ" for 1 ... 12, as the main window's label of the working month
// shows it; the empty text for another number.
QString MiesiacWielkimi(int miesiac);

}  // namespace tavrel
