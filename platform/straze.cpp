/*
 * Hands one flag to eight guards in turn, in the same order for installing and removing; it keeps
 * no state, so what a repeated call does rests with each guard.
 */
#include "platform/straze.h"

#include "platform/ekran.h"
#include "platform/fokus_w_ramce.h"
#include "platform/klawisz_menu.h"
#include "platform/okno_pod_spodem.h"
#include "platform/pola_edycji.h"
#include "platform/pole_godziny.h"
#include "platform/wpisywanie.h"
#include "platform/zmiany_ramek.h"

namespace tavrel {

void PilnujAplikacji(bool wlacz) {
    PilnujOkienNaEkranie(wlacz);
    PilnujWpisywania(wlacz);
    PilnujKlawiszaMenu(wlacz);
    PilnujOknaPodSpodem(wlacz);
    PilnujPolEdycji(wlacz);
    PilnujGodzinIDat(wlacz);
    PilnujZmianWOknach(wlacz);
    PilnujRamek(wlacz);
}

}  // namespace tavrel
