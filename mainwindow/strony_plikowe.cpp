/*
 * Calls each programme's own function that attaches its file exchange, gathering them in one
 * place.
 */
#include "mainwindow/strony_plikowe.h"

#include "programmes/aiv/FormPartiaAIVPliki.h"
#include "programmes/asf/FormPartiaASF14Pliki.h"
#include "programmes/asf/FormPartiaASFPliki.h"
#include "programmes/aujeszky/FormPartiaAujPliki.h"
#include "programmes/bluetongue/FormPartiaBTVPliki.h"
#include "programmes/csf/FormPartiaCSFPliki.h"
#include "programmes/serology/FormPartiaPliki.h"
#include "programmes/tuberculosis/FormPartiaGrPliki.h"
#include "programmes/vaccination/FormPartiaSzczepPliki.h"

namespace tavrel::glowne {

// The asf programme has two calls, one for each of its two included headers. A further programme
// needs both its include and its call here, before its batch window is first made.
void ZarejestrujStronyPlikowe() {
    serologia::PodlaczWymianePlikow();
    gruzlica::PodlaczWymianePlikowGr();
    bluetongue::PodlaczWymianePlikowBtv();
    aujeszky::PodlaczWymianePlikowAuj();
    asf::PodlaczWymianePlikowAsf14();
    asf::PodlaczWymianePlikowAsf();
    csf::PodlaczWymianePlikowCsf();
    aiv::PodlaczWymianePlikowAiv();
    szczepienia::PodlaczWymianePlikowSzczep();
}

}  // namespace tavrel::glowne
