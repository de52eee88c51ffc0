// The windows of the Aujeszky billing after its rates window (FormModLiczAujStawki): the
// settlement list FormModLiczAuj, the bill editor FormModLiczAujL123 (saving into
// RachunekAuj) and the saved bills of the year FormModLiczAujFaktura, each the pig
// programmes' kit window under the Aujeszky declaration (OpisRozliczeniaAuj). One instance
// of each for the whole run, hidden, not destroyed, when closed; the editor is shown
// modally, and whoever shows the saved bills binds their list first.
#pragma once
#include "programmes/billing/OknoEdytoraSwin.h"
#include "programmes/billing/OknoRachunkowSwin.h"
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

class FormModLiczAujL123 : public OknoEdytoraSwin {
    Q_OBJECT
public:
    explicit FormModLiczAujL123(QWidget* rodzic = nullptr);
    static FormModLiczAujL123* instancja();
};

class FormModLiczAujFaktura : public OknoRachunkowSwin {
    Q_OBJECT
public:
    explicit FormModLiczAujFaktura(QWidget* rodzic = nullptr);
    static FormModLiczAujFaktura* instancja();
};

}  // namespace tavrel::rozliczenia::aujeszky
