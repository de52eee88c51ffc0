// The bill editor of the Aujeszky billing: the pig programmes' bill editor
// (OknoEdytoraSwin) under the Aujeszky declaration, saving into RachunekAuj. One instance
// for the whole run, shown modally and hidden between bills.
#pragma once
#include "programmes/billing/OknoEdytoraSwin.h"

namespace tavrel::rozliczenia::aujeszky {

class FormModLiczAujL123 : public OknoEdytoraSwin {
    Q_OBJECT
public:
    explicit FormModLiczAujL123(QWidget* rodzic = nullptr);
    static FormModLiczAujL123* instancja();
};

}  // namespace tavrel::rozliczenia::aujeszky
