// The working month's databases the main window makes as its working date changes (and at the
// start): in the voivodeships of the ASF farm month that month, elsewhere the tuberculosis month
// and then the serology month, each chain announcing and making what is missing. The making is
// one act: once the server has cut it (a call past its bound, "Przerwij", a mute server), none of
// its chains goes on, and the month stays noted as not whole: the next opening from the main
// window makes it again, every database of it, before it opens anything.
#pragma once
#include "db/maszyneria.h"

namespace tavrel::glowne {

// The month's databases of `okres` (nothing without a district), the serology month (or the ASF
// farm month) left the current programme database.
void TworzMiesiac(const db::Okres& okres);
// Before an opening from the main window: a month noted as not whole (the one the main window
// works in now) made again; false when the server cut it again, and the opening goes no further.
// A month noted for another district or date (the clerk moved on, and that change made its own
// month) is forgotten.
bool DokonczMiesiac(const db::Okres& okres);

}  // namespace tavrel::glowne
