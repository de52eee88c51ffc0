// The bluetongue summaries window: one of ten reports over the batches sampled in a period
// of the working year, narrowed by the district, the round (first, second, third), the
// species, the locality, the herd number and the sampling plan. Each report option shows
// the species, locality and herd-number filters its report reads (the foreign animals
// leave them as the option before did, the history hides the species only); a hidden
// filter does not apply. "&Drukuj" builds the report through the options of
// zestawienia_btv.h and previews it. The window is loaded once and hidden by "&Anuluj",
// keeping its filters for the next opening.
#pragma once
#include "programmes/summaries/OknoZestawienia.h"

#include <memory>
#include <optional>

namespace Ui {
class FormZestawienieBTV;
}

namespace tavrel::bluetongue {

class FormZestawienieBTV : public zestawienia::OknoZestawienia {
    Q_OBJECT
public:
    explicit FormZestawienieBTV(QWidget* rodzic = nullptr);
    ~FormZestawienieBTV() override;
    static FormZestawienieBTV* instancja();
    static bool zaladowany();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    zestawienia::Filtry filtry() const override;
    zestawienia::Warunki warunki() const override;
    bool rokRoboczy() const override { return true; }
    QString opcja() const override;
    const QList<zestawienia::Opcja>& opcje() const override;
    bool przedDrukiem(zestawienia::Zadanie& z) override;

private:
    void aktywacja();
    // The species filter, and the locality and herd-number filters (nullopt: unchanged).
    void pokaz(std::optional<bool> gatunek, std::optional<bool> miejsceIStado);
    std::unique_ptr<Ui::FormZestawienieBTV> ui;
};

}  // namespace tavrel::bluetongue
