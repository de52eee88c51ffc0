// The saved vaccination bills of the year, highest number first: reopening a bill in the
// vaccination bill editor, deleting it, printing it or the month's statement of costs,
// the month's bills file mailed to the district office and such files read back. Its
// locality box is shown with no entries and does nothing. One instance, hidden when
// closed; whoever shows it binds its list first.
#pragma once
#include "programmes/billing/okno_rachunkow.h"

#include <memory>
#include <optional>

namespace Ui {
class FormModLiczSzczepFaktura;
}

namespace tavrel::rozliczenia::szczep {

class FormModLiczSzczepFaktura : public OknoRachunkowZapisanych {
    Q_OBJECT
public:
    explicit FormModLiczSzczepFaktura(QWidget* rodzic = nullptr);
    ~FormModLiczSzczepFaktura() override;
    static FormModLiczSzczepFaktura* instancja();

    // "&Edytuj": the current bill into the vaccination editor (its stored totals and words
    // standing), shown modally.
    void ComEdytuj_Click() override;
    // Prints the current bill: to the printer, or in the preview.
    void Drukuj(bool naDrukarke) { OknoRachunkowZapisanych::Drukuj(0, naDrukarke); }

    // "&Wczytaj": a bills file read back into the year's bills.
    void wczytaj();

private:
    std::unique_ptr<Ui::FormModLiczSzczepFaktura> ui;
};

}  // namespace tavrel::rozliczenia::szczep
