// The windows of the ASF farm billing after its rates window: the settlement list
// FormModLiczAsf, the bill editor FormModLiczAsfL123 (saving into RachunekASF) and the
// saved bills FormModLiczAsfFaktura, each the pig programmes' kit window under the ASF
// declaration (OpisRozliczeniaAsf). One instance of each for the whole run, hidden, not
// destroyed, when closed.
#pragma once
#include "programmes/billing/OknoEdytoraSwin.h"
#include "programmes/billing/OknoRachunkowSwin.h"
#include "programmes/billing/OknoRozliczeniaSwin.h"

namespace tavrel::rozliczenia::asf {

class FormModLiczAsf : public OknoRozliczeniaSwin {
    Q_OBJECT
public:
    explicit FormModLiczAsf(QWidget* rodzic = nullptr);
    static FormModLiczAsf* instancja();
    // The opening by "&OK" of the rates window: its rates, period and vet as they stand.
    static void pokazZeStawek();
};

class FormModLiczAsfL123 : public OknoEdytoraSwin {
    Q_OBJECT
public:
    explicit FormModLiczAsfL123(QWidget* rodzic = nullptr);
    static FormModLiczAsfL123* instancja();
};

class FormModLiczAsfFaktura : public OknoRachunkowSwin {
    Q_OBJECT
public:
    explicit FormModLiczAsfFaktura(QWidget* rodzic = nullptr);
    static FormModLiczAsfFaktura* instancja();
};

}  // namespace tavrel::rozliczenia::asf
