// The bill editor of the Aujeszky billing: one bill of a contracted vet (the sampling of
// pigs in three tiers, the lowest fee, one surcharge, the technical staff, a visit to an
// empty herd, consumables, travel, total and words), checked and corrected before it is
// saved into the year's bills database. One instance for the whole run, shown modally and
// hidden between bills; its boxes keep their texts from one bill to the next except what
// the next opener writes through the model, whose change steps recompute the totals.
#pragma once
#include "programmes/billing/edytor_rachunku.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormModLiczAujL123;
}

namespace tavrel::rozliczenia::aujeszky {

class FormModLiczAujL123 : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczAujL123(QWidget* rodzic = nullptr);
    ~FormModLiczAujL123() override;
    static FormModLiczAujL123* instancja();

    ModelRachunku* model() const { return model_; }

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
    void planStad();

    std::unique_ptr<Ui::FormModLiczAujL123> ui;
    ModelRachunku* model_;
};

}  // namespace tavrel::rozliczenia::aujeszky
