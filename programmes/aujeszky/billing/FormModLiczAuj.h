// The settlement list of the Aujeszky billing: the pig programmes' settlement window
// (OknoRozliczeniaSwin) under the Aujeszky declaration. Shown by the rates window
// FormModLiczAujStawki; hidden, not destroyed, when it closes.
#pragma once
#include "programmes/billing/OknoRozliczeniaSwin.h"

namespace tavrel::rozliczenia::aujeszky {

// What the rates window hands the settlement list.
using KontekstAuj = KontekstRozliczeniaSwin;

class FormModLiczAuj : public OknoRozliczeniaSwin {
    Q_OBJECT
public:
    explicit FormModLiczAuj(QWidget* rodzic = nullptr);
    static FormModLiczAuj* instancja();
};

}  // namespace tavrel::rozliczenia::aujeszky
