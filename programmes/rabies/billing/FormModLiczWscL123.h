// The bill editor of the rabies billing: one bill of a contracted vet for the observation
// of animals suspected of rabies (three lines of count × rate, three consumable lines,
// travel, total and words), drafted by the register's "&Dodaj" from the rates window and
// the remembered defaults or loaded by its "&Edytuj", and saved into the year's bills
// database. A bill editor with its own form (OknoEdytoraRachunku): one instance for the
// whole run, shown modally and hidden between bills.
#pragma once
#include "programmes/billing/OknoEdytoraRachunku.h"

#include <memory>

namespace Ui {
class FormModLiczWscL123;
}

namespace tavrel::rozliczenia::wscieklizna {

class FormModLiczWscL123 : public OknoEdytoraRachunku {
    Q_OBJECT
public:
    explicit FormModLiczWscL123(QWidget* rodzic = nullptr);
    ~FormModLiczWscL123() override;
    static FormModLiczWscL123* instancja() { return JedenEdytor<FormModLiczWscL123>(); }

    // "&Dodaj" of the register: a new bill drafted and shown; a drafting error is said and
    // no half-filled editor is shown.
    void nowy();

private:
    std::unique_ptr<Ui::FormModLiczWscL123> ui;
};

}  // namespace tavrel::rozliczenia::wscieklizna
