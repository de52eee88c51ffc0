// The saved rabies bills of the year, highest number first: deleting a bill, printing it or
// the month's bills per vet, and the month's bill file mailed to the district office. The
// rates window binds its list and shows it. One instance, hidden when closed.
#pragma once
#include "programmes/billing/okno_rachunkow.h"

#include <memory>

namespace Ui {
class FormModLiczWscFaktura;
}

namespace tavrel::rozliczenia::wscieklizna {

class FormModLiczWscFaktura : public OknoRachunkowZapisanych {
    Q_OBJECT
public:
    explicit FormModLiczWscFaktura(QWidget* rodzic = nullptr);
    ~FormModLiczWscFaktura() override;
    static FormModLiczWscFaktura* instancja();

    // "&Edytuj": the register's current bill loaded into the editor and shown; nothing
    // without a bill.
    void ComEdytuj_Click() override;

private:
    std::unique_ptr<Ui::FormModLiczWscFaktura> ui;
};

}  // namespace tavrel::rozliczenia::wscieklizna
