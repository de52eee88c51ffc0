// The first window of the vaccination billing: the rate of one vaccination (kept in
// PARAMETRY under "StawkiSzcz"), the vet and the period of the working month. Its "&OK"
// checks the period and the rate, collects the month's vaccinations into the settlement
// table and shows the settlement list, which reads its boxes. Hidden, not
// destroyed, when it closes; it sets itself up each time it is shown by an opening that asks
// it.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "platform/sql/poprawki.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormModLiczSzczepStawki;
}

namespace tavrel::rozliczenia::szczep {

class FormModLiczSzczepStawki : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczSzczepStawki(QWidget* rodzic = nullptr);
    ~FormModLiczSzczepStawki() override;
    static FormModLiczSzczepStawki* instancja();
    // What the entry tells the window before it shows it: whether this opening sets it up
    // (inicjuj) as it shows; a set-up that fails is tried again at the next showing.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }

    // The rate loaded (a missing row added with "1,21"), the vet list rebuilt with
    // "wszyscy..." chosen. Run on the showing that an opening asked it of.
    void inicjuj();
    // "&OK": the settlement driver.
    void ok();
    // "Zapamiętaj aktualnie ustawioną stawkę": a rate that is no number is said and not
    // stored; otherwise stored as typed.
    void ZapiszStawki();
    // Rebuilds the month's vet list and the vet box.
    void WypelnijListeLekarzy();

    // The boxes the settlement list and the bills read while this window waits below them.
    QString stawka() const;  // the rate as typed
    QString od() const;      // the period as typed (dd.MM.yyyy)
    QString do_() const;
    QString lekarz() const;  // the vet, or "wszyscy..."

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The rate that is no rate refused with `odmowa`, its box selected; false then.
    bool sprawdzStawke(const QString& odmowa);
    tavrel::sql::WierszeOdczytane odczytane;  // the rates as the window shows them
    std::unique_ptr<Ui::FormModLiczSzczepStawki> ui;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia::szczep
