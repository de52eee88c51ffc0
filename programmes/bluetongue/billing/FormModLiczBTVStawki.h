// The first window of the bluetongue billing: the pig programmes' rates window with the
// bluetongue rates (kept in PARAMETRY under "StawkiBTV") and the working month's
// bluetongue file. Its "&OK" shows the settlement window FormModLiczBTV, which reads the
// period, the vet and the rates from this window's controls while it is open.
#pragma once
#include "programmes/billing/OknoStawekSwin.h"

namespace tavrel::rozliczenia::btv {

class FormModLiczBTVStawki : public OknoStawekSwin {
    Q_OBJECT
public:
    explicit FormModLiczBTVStawki(QWidget* rodzic = nullptr);
    static FormModLiczBTVStawki* instancja();
};

}  // namespace tavrel::rozliczenia::btv
