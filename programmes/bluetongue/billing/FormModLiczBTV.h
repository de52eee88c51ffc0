// The windows of the bluetongue billing after its rates window: the settlement list
// FormModLiczBTV, the bill editor FormModLiczBTVL123 (saving into RachunekBTV) and the
// saved bills FormModLiczBTVFaktura, each the pig programmes' kit window under the bluetongue
// declaration (OpisRozliczeniaBTV). One instance of each for the whole run, hidden, not
// destroyed, when closed.
#pragma once
#include "programmes/billing/OknoEdytoraSwin.h"
#include "programmes/billing/OknoRachunkowSwin.h"
#include "programmes/billing/OknoRozliczeniaSwin.h"

namespace tavrel::rozliczenia::btv {

class FormModLiczBTV : public OknoRozliczeniaSwin {
    Q_OBJECT
public:
    explicit FormModLiczBTV(QWidget* rodzic = nullptr);
    static FormModLiczBTV* instancja();
    // The opening by "&OK" of the rates window: its rates, period and vet as they stand.
    static void pokazZeStawek();
};

class FormModLiczBTVL123 : public OknoEdytoraSwin {
    Q_OBJECT
public:
    explicit FormModLiczBTVL123(QWidget* rodzic = nullptr);
    static FormModLiczBTVL123* instancja();
};

class FormModLiczBTVFaktura : public OknoRachunkowSwin {
    Q_OBJECT
public:
    explicit FormModLiczBTVFaktura(QWidget* rodzic = nullptr);
    static FormModLiczBTVFaktura* instancja();
};

}  // namespace tavrel::rozliczenia::btv
