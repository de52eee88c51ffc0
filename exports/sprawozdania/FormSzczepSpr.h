// The vaccination report window: the month's row B to H of the district's report on the
// control of Aujeszky's disease (herds of the district, infected herds, the infection
// percentage, the infected herds by way of control, all vaccinated herds), one row per
// month in the month's vaccination file. "Przelicz" computes C and D, and saving checks
// that C is the sum of E, F and G and that D agrees with (C x 100) : B.
#pragma once
#include "exports/sprawozdania/okno_miesiaca.h"

#include <memory>

namespace Ui {
class FormSzczepSpr;
}

namespace tavrel::sprawozdania {

class FormSzczepSpr : public OknoMiesiaca {
    Q_OBJECT
public:
    explicit FormSzczepSpr(QWidget* rodzic = nullptr);
    ~FormSzczepSpr() override;
    static FormSzczepSpr* instancja();

    void OdswiezSprawozdanie() override;

private:
    void edytuj();
    void zapisz();

    std::unique_ptr<Ui::FormSzczepSpr> ui;
    wspolne::ZrodloDanych* DataDane;
};

}  // namespace tavrel::sprawozdania
