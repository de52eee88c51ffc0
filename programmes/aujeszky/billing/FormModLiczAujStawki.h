// The first window of the Aujeszky billing: the per-head rates (kept in PARAMETRY under
// "StawkiAuj"), the lowest fee of a bill, the vet and the period of the working month.
// Its "&OK" enforces the price list of 11 August 2022, checks the period and the rates,
// prepares the month's settlement and shows the settlement list FormModLiczAuj, which it
// hands the rates, the period and the vet. Hidden, not destroyed, when it closes; it sets
// itself up each time it is shown with the first-activation flag InicjujOkno raised.
#pragma once
#include "programmes/billing/stawki.h"

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class FormModLiczAujStawki;
}

namespace tavrel::rozliczenia::aujeszky {

class FormModLiczAujStawki : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczAujStawki(QWidget* rodzic = nullptr);
    ~FormModLiczAujStawki() override;
    static FormModLiczAujStawki* instancja();

    // The four rate boxes as they stand.
    Stawki stawki() const;

    // The rates read (a missing row added with the defaults), the vet list rebuilt with
    // "wszyscy..." chosen. Run on showing while InicjujOkno is raised.
    void inicjuj();
    // "&OK": the settlement driver.
    void ok();
    // "Zapamiętaj aktualnie ustawione stawki": each box that is no number is said (the
    // focus ends on the last), then the four texts are stored as typed.
    void ZapiszStawki();
    // Rebuilds the month's vet list and the vet box.
    void UstawLekarzy();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ustawStawki(const Stawki& s);
    // Says each of the first `ile` boxes that is no number, the focus on the last of them;
    // false when one was.
    bool sprawdzStawki(int ile);
    std::unique_ptr<Ui::FormModLiczAujStawki> ui;
};

}  // namespace tavrel::rozliczenia::aujeszky
