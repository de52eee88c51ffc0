// The bill editor of the vaccination billing: one bill of a contracted vet for pig
// vaccinations (the vaccinations at one rate, the technical staff, three drug lines,
// travel, total and words), completed and corrected before it is saved into the year's
// bills database. One instance for the whole run, shown modally and hidden between bills;
// its boxes keep their texts from one bill to the next except what the next opener writes
// through the model, whose change steps recompute the totals.
#pragma once
#include "programmes/billing/edytor_rachunku.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormModLiczSzczepL123;
}

namespace tavrel::rozliczenia::szczep {

class FormModLiczSzczepL123 : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczSzczepL123(QWidget* rodzic = nullptr);
    ~FormModLiczSzczepL123() override;
    static FormModLiczSzczepL123* instancja();

    ModelRachunku* model() const { return model_; }
    // The stored row a saved bill was loaded from (its row id), rewritten by the save; none
    // for a drafted bill.
    void ustawWiersz(std::optional<qint64> id) { wiersz_ = id; }

    // "&Zapisz": the checks, the write, the print after saving and the next-bill chain.
    void zapisz();
    // "&Zapamiętaj aktualnie ustawione  dane": the defaults row of the constants database.
    void zapamietaj();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aktywacja();

    std::unique_ptr<Ui::FormModLiczSzczepL123> ui;
    ModelRachunku* model_;
    std::optional<qint64> wiersz_;
};

}  // namespace tavrel::rozliczenia::szczep
