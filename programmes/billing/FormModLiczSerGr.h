// The first window of the serology and tuberculosis billing: the per-head rates of both
// programmes (kept in PARAMETRY), the lowest fee of a bill in each, the vet and the period
// of the working month. Its "&OK" enforces the price list of 11 August 2022, checks the
// period and the rates, prepares the month's settlement and shows the settlement list
// FormModLiczSGr, which it hands the rates, the period and the vet. The window is hidden,
// not destroyed, when it closes; it sets itself up each time it is shown by an opening that
// asks it.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/stawki.h"

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class FormModLiczSerGr;
}

namespace tavrel::rozliczenia {

class FormModLiczSerGr : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczSerGr(QWidget* rodzic = nullptr);
    ~FormModLiczSerGr() override;
    static FormModLiczSerGr* instancja();

    // The rate boxes as they stand.
    Stawki stawkiSer() const;
    Stawki stawkiGr() const;
    Stawki stawkiL1() const;
    // What the entry tells the window before it shows it: whether this opening sets it up
    // (inicjuj) as it shows.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }

    // The set-up of a fresh opening: the L1 rates emptied, the rates read from PARAMETRY
    // (rows missing are added with the defaults), the vet list rebuilt from the working
    // month with "wszyscy..." chosen. Run on the showing that an opening asked it of.
    void inicjuj();
    // "&OK": the settlement driver.
    void ok();
    // Both programmes' rates into PARAMETRY, as one save (errors raised).
    void zapiszStawki();
    // "Zapamiętaj aktualnie ustawione stawki", and the Tak of the new price list: the save
    // run as one that repeats itself after a refused correction. Whether the rates were stored.
    bool zapamietaj();
    // The eight rates, each that is no rate refused; false then (nothing stored, no settlement).
    bool sprawdzStawki();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ustawStawki(const Stawki& ser, const Stawki& gr);
    void ustawL1(const Stawki& l1);
    tavrel::sql::WierszeOdczytane odczytane;  // the rates as the window shows them
    std::unique_ptr<Ui::FormModLiczSerGr> ui;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia
