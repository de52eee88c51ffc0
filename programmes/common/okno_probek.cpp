#include "programmes/common/okno_probek.h"

#include <QCheckBox>

namespace tavrel::wspolne {

void ZaznaczWszystkieOpcje(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    if (!dodawanie) return;
    if (z) {
        for (QCheckBox* c : {o.nastepna, o.wiek, o.kolczyk, o.kod}) c->setChecked(true);
        return;
    }
    o.nastepna->setChecked(false);
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
}

void NastepnaProbka(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    if (!dodawanie) return;
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        if (!z) c->setChecked(false);
        c->setEnabled(z);
    }
}

}  // namespace tavrel::wspolne
