#include "platform/desktop/straze.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/klawisze_list.h"
#include "platform/desktop/klawisze/klawisz_menu.h"
#include "platform/desktop/klawisze/okno_pod_spodem.h"
#include "platform/desktop/klawisze/reguly_fokusu.h"
#include "platform/desktop/okna/okno_czekania.h"
#include "platform/desktop/pola/pola_edycji.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/desktop/pola/szerokosc_liczby.h"
#include "platform/desktop/klawisze/zdarzenia_pol.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

namespace tavrel {

namespace {

// A place of the higher folders' guards: one filter on the application handing each event to
// the filters joined to it.
class MiejsceFiltrow : public QObject {
public:
    using QObject::QObject;
    QList<QPointer<QObject>> filtry;

    bool eventFilter(QObject* o, QEvent* e) override {
        const QList<QPointer<QObject>> teraz = filtry;
        for (const QPointer<QObject>& f : teraz)
            if (f && f->eventFilter(o, e)) return true;
        return false;
    }
};

constexpr int LiczbaMiejsc = int(MiejsceStrazy::ZamykanieWyborow) + 1;

MiejsceFiltrow* miejsceFiltrow(MiejsceStrazy m) {
    static std::array<QPointer<MiejsceFiltrow>, LiczbaMiejsc> miejsca;
    QPointer<MiejsceFiltrow>& p = miejsca[size_t(m)];
    if (!p && qApp) {
        p = new MiejsceFiltrow(qApp);
        p->setObjectName(QString::number(int(m)));  // each place its own in the guards' order
    }
    return p;
}

}  // namespace

void DolaczStraz(MiejsceStrazy m, QObject* filtr) {
    MiejsceFiltrow* p = miejsceFiltrow(m);
    if (!p || !filtr || p->filtry.contains(filtr)) return;
    p->filtry.removeAll(nullptr);
    p->filtry << filtr;
}

void OdlaczStraz(QObject* filtr) {
    for (int m = 0; m < LiczbaMiejsc; ++m)
        if (MiejsceFiltrow* p = miejsceFiltrow(MiejsceStrazy(m))) p->filtry.removeAll(filtr);
}

void PilnujWpisywania(bool wlacz) {
    PilnujKlawiszyList(wlacz);
    PilnujEnteraJakoTab(wlacz);
    PilnujZdarzenPol(wlacz);
}

void PilnujAplikacji(bool wlacz) {
    // The order events meet them: the input a wait drops before anything else sees it, the
    // keys held for a focus given later before any guard acts on them, the places of the
    // higher folders' guards in their listed order (a test's input, the login, a choice
    // closed by a press elsewhere, before the frame rule), then the platform's, Enter in a
    // multi-line box before the other fields' typing, the windows' fitting last.
    PilnujWejsciaWCzekaniu(wlacz);
    PilnujKlawiszyDoFokusu(wlacz);
    for (int m = 0; m < LiczbaMiejsc; ++m) FiltrNaAplikacji(miejsceFiltrow(MiejsceStrazy(m)), wlacz);
    PodlaczRegulyFokusu();
    PilnujRamek(wlacz);
    PilnujEscape(wlacz);
    PilnujZmianWOknach(wlacz);
    PilnujGodzinIDat(wlacz);
    PilnujPolEdycji(wlacz);
    PilnujOknaPodSpodem(wlacz);
    PilnujKlawiszaMenu(wlacz);
    PilnujEnteraWUwagach(wlacz);
    PilnujWpisywania(wlacz);
    // (the boxes of numbers and codes as wide as their values before a window's least size)
    PrzedProporcjami(LiczbyWedlugWartosci);
    PilnujOkienNaEkranie(wlacz);
}

}  // namespace tavrel
