// The serology summaries window: one of nine reports over the batches sampled in a period,
// narrowed by the district, the kinds of batch, the state of the sample, the species, the
// locality, the herd number and the test. Each option shows the filters its report reads;
// "&Drukuj" builds the report through the options of zestawienia_ser.h and previews it.
// The window is loaded once and hidden by "&Anuluj", keeping its filters for the next opening.
#pragma once
#include "programmes/summaries/OknoZestawienia.h"

#include <memory>

namespace Ui {
class FormZestawienieSer;
}

namespace tavrel::serologia {

class FormZestawienieSer : public zestawienia::OknoZestawienia {
    Q_OBJECT
public:
    explicit FormZestawienieSer(QWidget* rodzic = nullptr);
    ~FormZestawienieSer() override;
    static FormZestawienieSer* instancja();
    static bool zaladowany();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    zestawienia::Filtry filtry() const override;
    QString opcja() const override;
    const QList<zestawienia::Opcja>& opcje() const override;
    bool przedDrukiem(zestawienia::Zadanie& z) override;
    void poOdmowie(zestawienia::PowodOdmowy o) override;

private:
    void ladowanie();
    void pierwszaAktywacja();
    void pokaz(bool badanie, bool filtry, bool flagi, bool wyjasniajace);
    void kolumnaWyniku();
    std::unique_ptr<Ui::FormZestawienieSer> ui;
};

}  // namespace tavrel::serologia
