// The wild-boar summaries window: a period of sampling dates, the register kind (wild boar
// shot "DO" or found dead "DP") and one of three printouts over the yearly single-sample
// registers of the active district (zestawienia_dzikow.h builds them). The main window's
// entry fills the period and the kind and shows it modally; "&Anuluj" only hides it, so the
// report choice survives until the next opening.
#pragma once
#include "platform/report.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class FormZestawienieASF14dziki;
}

namespace tavrel::asf {

class FormZestawienieASF14dziki : public QDialog {
    Q_OBJECT
public:
    explicit FormZestawienieASF14dziki(QWidget* rodzic = nullptr);
    ~FormZestawienieASF14dziki() override;
    static FormZestawienieASF14dziki* instancja();
    static bool zaladowany();

    // Where a printout goes once built: the print preview, or what a test sets.
    using Drukarka = std::function<void(const report::Report&)>;
    static void UstawDrukarke(Drukarka d);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The active district's code and the town of its office.
    void ustawPowiat();
    void pierwszaAktywacja();
    void data(bool od);
    void drukuj();
    std::unique_ptr<Ui::FormZestawienieASF14dziki> ui;
};

}  // namespace tavrel::asf
