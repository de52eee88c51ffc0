// Where a started printout goes: the print preview of its template over the working
// database, unless another output is set (tests set one to see what would be printed).
// Every printing window, whatever its library, starts its report here.
#pragma once
#include "platform/report/report.h"

#include <functional>

class QWidget;

namespace tavrel {

void UstawWyjscieWydrukow(std::function<void(const report::Report&)> wyjscie);
// Previews the report (from the reports folder KatalogRaporty, over BazaRobot) or hands
// it to the output set. Errors (Blad) go to the caller.
void UruchomWydruk(const report::Report& r, QWidget* rodzic);

}  // namespace tavrel
