// The saved serology and tuberculosis bills of the year, highest number first: reopening a
// bill in the bill editor, deleting it, printing it or the month's bills per vet, and the
// month's bill file mailed to the district office. One instance, hidden when closed, so its
// print choice and button states survive from one opening to the next; whoever shows it
// binds its list first.
#pragma once
#include "programmes/billing/okno_rachunkow.h"

#include <memory>

namespace Ui {
class FormModLiczSGrFaktura;
}

namespace tavrel::rozliczenia {

class FormModLiczSGrFaktura : public OknoRachunkowZapisanych {
    Q_OBJECT
public:
    explicit FormModLiczSGrFaktura(QWidget* rodzic = nullptr);
    ~FormModLiczSGrFaktura() override;
    static FormModLiczSGrFaktura* instancja();

    // "&Edytuj": the current bill into the editor, shown modally.
    void ComEdytuj_Click() override;

private:
    std::unique_ptr<Ui::FormModLiczSGrFaktura> ui;
};

}  // namespace tavrel::rozliczenia
