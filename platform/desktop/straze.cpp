#include "platform/desktop/straze.h"

#include "platform/desktop/geometria/przed_proporcjami.h"
#include "platform/desktop/geometria/straz_okien.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/klawisze_list.h"
#include "platform/desktop/klawisze/klawisz_menu.h"
#include "platform/desktop/klawisze/okno_pod_spodem.h"
#include "platform/desktop/klawisze/reguly_fokusu.h"
#include "platform/desktop/okna/okno_czekania.h"
#include "platform/desktop/pola/miejsce_wartosci.h"
#include "platform/desktop/pola/pola_edycji.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/desktop/pola/szerokosc_liczby.h"
#include "platform/desktop/klawisze/zdarzenia_pol.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"

namespace tavrel {

namespace {

// The places that hold no guard of the platform's, only the filters the higher folders join.
constexpr MiejsceStrazy MiejscaWyzszych[] = {MiejsceStrazy::WejscieTestowe, MiejsceStrazy::Logowanie,
                                             MiejsceStrazy::ZamykanieWyborow};

}  // namespace

void PilnujWpisywania(bool wlacz) {
    PilnujKlawiszyList(wlacz);
    PilnujEnteraJakoTab(wlacz);
    PilnujZdarzenPol(wlacz);
}

void PilnujAplikacji(bool wlacz) {
    // Each guard goes into (or out of) its own place, so that the order of these calls is no
    // order of the events: that is the places' (filtr_aplikacji.h).
    PilnujWejsciaWCzekaniu(wlacz);
    PilnujKlawiszyDoFokusu(wlacz);
    for (const MiejsceStrazy m : MiejscaWyzszych) PilnujMiejsca(m, wlacz);
    // (the rules of the focus the frames' guard hands its events to, given it while the guards are on)
    PodlaczRegulyFokusu(wlacz);
    PilnujRamek(wlacz);
    PilnujEscape(wlacz);
    PilnujZmianWOknach(wlacz);
    PilnujGodzinIDat(wlacz);
    PilnujPolEdycji(wlacz);
    PilnujOknaPodSpodem(wlacz);
    PilnujKlawiszaMenu(wlacz);
    PilnujEnteraWUwagach(wlacz);
    PilnujWpisywania(wlacz);
    // (the boxes of numbers and codes as wide as their values before a window's least size,
    // given to the windows' guard while the guards are on)
    PrzedProporcjami(LiczbyWedlugWartosci, wlacz);
    // (and the boxes of names asking for the room of the values the program puts in)
    PilnujPolWedlugWartosci(wlacz);
    PilnujOkienNaEkranie(wlacz);
}

}  // namespace tavrel
