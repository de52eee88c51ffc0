// The bill editor of a pig programme's billing (Aujeszky, ASF): one bill of a contracted
// vet (the sampling of pigs in three tiers, the lowest fee, one surcharge, the technical
// staff, a visit to an empty herd, consumables, travel, total and words), checked and
// corrected before it is saved into the programme's table of the year's bills database.
// One instance per programme for the whole run, shown modally and hidden between bills;
// its boxes keep their texts from one bill to the next except what the next opener writes
// through the model, whose change steps recompute the totals. The programmes differ only
// in their declaration (OpisRozliczeniaSwin).
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/opis_rozliczenia_swin.h"
#include "programmes/billing/otwarcie_edytora.h"

#include <QDialog>
#include <memory>

namespace Ui {
class OknoEdytoraSwin;
}

namespace tavrel::rozliczenia {

class OknoEdytoraSwin : public QDialog {
    Q_OBJECT
public:
    OknoEdytoraSwin(const OpisRozliczeniaSwin& opis, QWidget* rodzic = nullptr);
    ~OknoEdytoraSwin() override;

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
    void planStad();

    std::unique_ptr<Ui::OknoEdytoraSwin> ui;
    const OpisRozliczeniaSwin& opis;
    ModelRachunku* model_;
    OtwarcieEdytora otwarcie_ = OtwarcieEdytora::Zapisany;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia
