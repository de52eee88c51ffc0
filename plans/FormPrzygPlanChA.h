// The two windows that prepare the Aujeszky plan sheets: FormPrzygPlanChA ("PRZYGOTOWANIE
// PLANU BADAŃ ChA") for the sampling plan and FormPrzygPlanMonChA ("PRZYGOTOWANIE PLANU
// BADAŃ MONITORINGOWYCH") for the monitoring plan. "&OK" gathers the herds of the working
// year (plan_chA.h) and writes them as a tab sheet proposed under the day's export folder.
#pragma once
#include "plans/plan_chA.h"

#include <QDialog>

namespace Ui {
class FormPrzygPlanChA;
}

namespace tavrel::plany {

class OknoPrzygPlanuChA : public QDialog {
    Q_OBJECT
public:
    ~OknoPrzygPlanuChA() override;
    void ComOk_Click();

protected:
    OknoPrzygPlanuChA(PlanChA plan, QWidget* parent);
    void resizeEvent(QResizeEvent* e) override;

private:
    PlanChA plan;
    ::Ui::FormPrzygPlanChA* ui;
};

class FormPrzygPlanChA : public OknoPrzygPlanuChA {
    Q_OBJECT
public:
    static FormPrzygPlanChA* instancja();
    explicit FormPrzygPlanChA(QWidget* parent = nullptr) : OknoPrzygPlanuChA(PlanChA::Badania, parent) {}
};

class FormPrzygPlanMonChA : public OknoPrzygPlanuChA {
    Q_OBJECT
public:
    static FormPrzygPlanMonChA* instancja();
    explicit FormPrzygPlanMonChA(QWidget* parent = nullptr) : OknoPrzygPlanuChA(PlanChA::Monitoring, parent) {}
};

}  // namespace tavrel::plany
