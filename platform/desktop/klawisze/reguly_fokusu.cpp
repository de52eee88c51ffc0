/*
 * Gathers the focus handlers into one set and gives it to the guard in a single call, so that
 * joining or taking back the rules is one step.
 */
#include "platform/desktop/klawisze/reguly_fokusu.h"

#include "platform/desktop/klawisze/fokus_oddany.h"
#include "platform/desktop/klawisze/fokus_otwarcia.h"
#include "platform/desktop/klawisze/fokus_pokazany.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/wiersze_w_widoku.h"

namespace tavrel {

void PodlaczRegulyFokusu(bool wlacz) {
    fokusramek::RegulyFokusu r;
    // The set goes over as constructed, before any handler is put in it: this return must stay
    // above the assignments.
    if (!wlacz) return fokusramek::UstawRegulyFokusu(r);
    r.zdarzenieRysowania = fokusramek::ZdarzenieRysowania;
    r.zdarzenieDoOddania = fokusramek::ZdarzenieDoOddania;
    r.oknoPokazane = fokusramek::OknoPokazane;
    r.oknoOtwarte = fokusramek::OknoOtwarte;
    r.oknoOtwarteNad = fokusramek::OknoOtwarteNad;
    r.otwieraJakPierwszy = fokusramek::OtwieraJakPierwszy;
    r.oknoZamkniete = fokusramek::OknoZamkniete;
    r.ramkaOtwartaPrzyciskiem = fokusramek::RamkaOtwartaPrzyciskiem;
    r.ramkaZamknieta = fokusramek::RamkaZamknieta;
    // Returns true for an event it has taken, such as Key_Down on a list under an open choice.
    r.zdarzenieWierszy = fokusramek::ZdarzenieWierszy;
    r.wierszeRamki = fokusramek::WierszeRamki;
    r.wierszePoZamknieciu = fokusramek::WierszePoZamknieciu;
    fokusramek::UstawRegulyFokusu(r);
}

}  // namespace tavrel
