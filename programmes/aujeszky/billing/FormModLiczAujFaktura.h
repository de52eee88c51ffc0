// The saved Aujeszky bills of the year: the pig programmes' saved-bills window
// (OknoRachunkowSwin) under the Aujeszky declaration. One instance, hidden when closed;
// whoever shows it binds its list first.
#pragma once
#include "programmes/billing/OknoRachunkowSwin.h"

namespace tavrel::rozliczenia::aujeszky {

class FormModLiczAujFaktura : public OknoRachunkowSwin {
    Q_OBJECT
public:
    explicit FormModLiczAujFaktura(QWidget* rodzic = nullptr);
    static FormModLiczAujFaktura* instancja();
};

}  // namespace tavrel::rozliczenia::aujeszky
