// The bill editor of the serology and tuberculosis billing: one bill of a contracted vet
// (tuberculin testing L1, serology sampling L2/L3, consumables, travel, total and words),
// checked and corrected before it is saved into the year's bills database. One instance
// for the whole run, shown modally and hidden between bills; its boxes keep their texts
// from one bill to the next except what the next opener writes. The openers (the settlement
// list for a new bill, the saved-bills register for a stored one) write the boxes through
// the model, whose change steps recompute the totals as they go.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/otwarcie_edytora.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormModLiczSGrL123;
}

namespace tavrel::rozliczenia {

class FormModLiczSGrL123 : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczSGrL123(QWidget* rodzic = nullptr);
    ~FormModLiczSGrL123() override;
    static FormModLiczSGrL123* instancja();

    ModelRachunku* model() const { return model_; }
    // What its opener tells the editor before it shows it: how it is opened.
    void przygotujOtwarcie(OtwarcieEdytora o);

    // "&Zapisz": the checks, the write, the print after saving and the next-bill chain.
    void zapisz();
    // "&Zapamiętaj aktualnie ustawione  dane": the defaults row of the constants database.
    void zapamietaj();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aktywacja();
    void kalendarz(const QString& pole);
    void czas();
    void kolorUzdrowienia(bool zaznaczone);

    std::unique_ptr<Ui::FormModLiczSGrL123> ui;
    ModelRachunku* model_;
    OtwarcieEdytora otwarcie_ = OtwarcieEdytora::Zapisany;
    UstawienieOtwarcia ustawienie_;
};


// The active district code (the main window's LabelKodPiw).
QString KodPiw();

}  // namespace tavrel::rozliczenia
