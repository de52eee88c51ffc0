// The first window of the Aujeszky billing: the pig programmes' rates window with the
// Aujeszky rates (kept in PARAMETRY under "StawkiAuj") and month file. Its "&OK" hands the
// settlement list FormModLiczAuj the rates, the period and the vet and shows it.
#pragma once
#include "programmes/billing/OknoStawekSwin.h"

namespace tavrel::rozliczenia::aujeszky {

class FormModLiczAujStawki : public OknoStawekSwin {
    Q_OBJECT
public:
    explicit FormModLiczAujStawki(QWidget* rodzic = nullptr);
    static FormModLiczAujStawki* instancja();

protected:
    void pokazRozliczenie(const OkresRozliczenia& p) override;
};

}  // namespace tavrel::rozliczenia::aujeszky
