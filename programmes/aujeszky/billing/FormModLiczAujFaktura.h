// The saved Aujeszky bills of the year, highest number first: reopening a bill in the
// Aujeszky bill editor, deleting it, printing it or the month's bills per vet, and the
// month's bill file mailed to the district office. Its vet and locality boxes are shown
// with no entries and do nothing. One instance, hidden when closed; whoever shows it
// binds its list first.
#pragma once
#include "programmes/billing/okno_rachunkow.h"

#include <memory>

namespace Ui {
class FormModLiczAujFaktura;
}

namespace tavrel::rozliczenia::aujeszky {

class FormModLiczAujFaktura : public OknoRachunkowZapisanych {
    Q_OBJECT
public:
    explicit FormModLiczAujFaktura(QWidget* rodzic = nullptr);
    ~FormModLiczAujFaktura() override;
    static FormModLiczAujFaktura* instancja();

    // "&Edytuj": the current bill into the Aujeszky editor (its stored totals and words
    // standing), shown modally.
    void ComEdytuj_Click() override;
    // Prints the current bill: to the printer, or in the preview.
    void Drukuj(bool naDrukarke) { OknoRachunkowZapisanych::Drukuj(0, naDrukarke); }

private:
    std::unique_ptr<Ui::FormModLiczAujFaktura> ui;
};

}  // namespace tavrel::rozliczenia::aujeszky
