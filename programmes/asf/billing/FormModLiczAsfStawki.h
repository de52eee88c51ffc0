// The first window of the ASF farm billing: the pig programmes' rates window with the ASF
// rates (kept in PARAMETRY under "StawkiAsf") and the working month's ASF farm file. Its
// "&OK" shows the settlement window FormModLiczAsf, which reads the period, the vet and
// the rates from this window's controls while it is open.
#pragma once
#include "programmes/billing/OknoStawekSwin.h"

namespace tavrel::rozliczenia::asf {

class FormModLiczAsfStawki : public OknoStawekSwin {
    Q_OBJECT
public:
    explicit FormModLiczAsfStawki(QWidget* rodzic = nullptr);
    static FormModLiczAsfStawki* instancja();
};

}  // namespace tavrel::rozliczenia::asf
