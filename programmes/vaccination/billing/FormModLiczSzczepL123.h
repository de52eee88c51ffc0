// The bill editor of the vaccination billing: one bill of a contracted vet for pig
// vaccinations (the vaccinations at one rate, the technical staff, three drug lines,
// travel, total and words), completed and corrected before it is saved into the year's
// bills database. A bill editor with its own form (OknoEdytoraRachunku): one instance for
// the whole run, shown modally and hidden between bills.
#pragma once
#include "programmes/billing/OknoEdytoraRachunku.h"

#include <memory>

namespace Ui {
class FormModLiczSzczepL123;
}

namespace tavrel::rozliczenia::szczep {

class FormModLiczSzczepL123 : public OknoEdytoraRachunku {
    Q_OBJECT
public:
    explicit FormModLiczSzczepL123(QWidget* rodzic = nullptr);
    ~FormModLiczSzczepL123() override;
    static FormModLiczSzczepL123* instancja() { return JedenEdytor<FormModLiczSzczepL123>(); }

private:
    std::unique_ptr<Ui::FormModLiczSzczepL123> ui;
};

}  // namespace tavrel::rozliczenia::szczep
