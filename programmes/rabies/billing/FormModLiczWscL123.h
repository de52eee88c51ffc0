// The bill editor of the rabies billing: one bill of a contracted vet for the observation
// of animals suspected of rabies (three lines of count × rate, three consumable lines,
// travel, total and words), drafted by the register's "&Dodaj" from the rates window and
// the remembered defaults or loaded by its "&Edytuj", and saved into the year's bills
// database. One instance for the whole run, shown modally and hidden between bills; its
// boxes keep their texts from one bill to the next except what the next opener writes
// through the model, whose change steps recompute the totals.
#pragma once
#include "programmes/billing/edytor_rachunku.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormModLiczWscL123;
}

namespace tavrel::rozliczenia::wscieklizna {

class FormModLiczWscL123 : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczWscL123(QWidget* rodzic = nullptr);
    ~FormModLiczWscL123() override;
    static FormModLiczWscL123* instancja();

    ModelRachunku* model() const { return model_; }
    // The stored row a saved bill was loaded from (its row id); none for a new bill.
    void ustawWiersz(std::optional<qint64> id) { wiersz_ = id; }

    // "&Dodaj" of the register: a new bill drafted and shown; a drafting error is said and
    // no half-filled editor is shown.
    void nowy();
    // "&Zapisz": the checks, the write, the print after saving and the next-bill chain.
    void zapisz();
    // "&Zapamiętaj aktualnie ustawione  dane": the defaults row of the constants database.
    void zapamietaj();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aktywacja();

    std::unique_ptr<Ui::FormModLiczWscL123> ui;
    ModelRachunku* model_;
    std::optional<qint64> wiersz_;
};

}  // namespace tavrel::rozliczenia::wscieklizna
