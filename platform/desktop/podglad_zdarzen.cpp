#include "platform/desktop/podglad_zdarzen.h"

#include "platform/desktop/filtr_aplikacji.h"

namespace tavrel {

PodgladZdarzen::PodgladZdarzen(QObject* rodzic, bool odRazu) : QObject(rodzic) {
    if (odRazu) podgladaj(true);
}

PodgladZdarzen::~PodgladZdarzen() { OdlaczStraz(this); }

void PodgladZdarzen::podgladaj(bool tak) {
    if (!tak) return OdlaczStraz(this);
    // (the watchers' place is never switched off: no guard stands in it)
    PilnujMiejsca(MiejsceStrazy::Podglad, true);
    DolaczStraz(MiejsceStrazy::Podglad, this);
}

bool PodgladZdarzen::eventFilter(QObject* o, QEvent* e) {
    zdarzenie(o, e);
    return false;
}

}  // namespace tavrel
