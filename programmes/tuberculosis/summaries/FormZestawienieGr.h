// The tuberculosis summaries window: one of ten reports over the tuberculin tests of a
// period, narrowed by the district, tests on recovery, the kind of test, the species, the
// locality and the herd number. The history is offered in the districts of voivodeship
// "30", the tuberculin use only in district "1415". "&Drukuj" builds the report through
// the options of zestawienia_gr.h and previews it; "&Anuluj" hides the window.
#pragma once
#include "programmes/summaries/OknoZestawienia.h"

#include <memory>

namespace Ui {
class FormZestawienieGr;
}

namespace tavrel::gruzlica {

class FormZestawienieGr : public zestawienia::OknoZestawienia {
    Q_OBJECT
public:
    explicit FormZestawienieGr(QWidget* rodzic = nullptr);
    ~FormZestawienieGr() override;
    static FormZestawienieGr* instancja();
    static bool zaladowany();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    zestawienia::Filtry filtry() const override;
    QString opcja() const override;
    const QList<zestawienia::Opcja>& opcje() const override;

private:
    void ladowanie();
    void pierwszaAktywacja();
    void pokazFiltry(bool widoczne);
    std::unique_ptr<Ui::FormZestawienieGr> ui;
};

}  // namespace tavrel::gruzlica
