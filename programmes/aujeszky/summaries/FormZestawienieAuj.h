// The Aujeszky summaries window: one of nineteen reports over the batches sampled in a
// period of the working year, narrowed by the district, the round, the species, the
// locality, the herd number, the herd type and status, paid sampling and sampling on
// recovery. Each report option shows the species, locality and herd-number filters its
// report reads (six leave them as the option before did); a hidden filter does not apply.
// "&Drukuj" builds the report through the options of zestawienia_auj.h and previews it.
// The window is loaded once and hidden by "&Anuluj", keeping its filters for the next opening.
#pragma once
#include "programmes/summaries/OknoZestawienia.h"

#include <memory>

namespace Ui {
class FormZestawienieAuj;
}

namespace tavrel::aujeszky {

class FormZestawienieAuj : public zestawienia::OknoZestawienia {
    Q_OBJECT
public:
    explicit FormZestawienieAuj(QWidget* rodzic = nullptr);
    ~FormZestawienieAuj() override;
    static FormZestawienieAuj* instancja();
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
    void poOdmowie(zestawienia::Odmowa o) override;

private:
    zestawienia::FiltrySwin filtrySwin() const;
    void ladowanie();
    void pierwszaAktywacja();
    // The species, locality and herd-number filters of a report option.
    void pokaz(bool gatunek, std::optional<bool> miejsceIStado);
    std::unique_ptr<Ui::FormZestawienieAuj> ui;
};

}  // namespace tavrel::aujeszky
