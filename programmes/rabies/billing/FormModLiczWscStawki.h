// The first window of the rabies billing: the three rates per animal observed for rabies,
// kept in PARAMETRY under "StawkiWsc", and the vet the bills are for. Its "&OK" enforces the
// price list of 11 August 2022 on the working date, asks for the vet, checks the rates and
// opens the year's bills. The bill editor takes the rates and the vet from its boxes as they
// stand. Hidden, not destroyed, when it closes; it sets itself up each time it is shown by
// an opening that asks it.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/billing/stawki.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormModLiczWscStawki;
}

namespace tavrel::rozliczenia::wscieklizna {

class FormModLiczWscStawki : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczWscStawki(QWidget* rodzic = nullptr);
    ~FormModLiczWscStawki() override;
    static FormModLiczWscStawki* instancja();

    // The three rate boxes and the vet as they stand.
    Stawki stawki() const;
    QString lekarz() const;
    // What the entry tells the window before it shows it: whether this opening sets it up
    // (inicjuj) as it shows; a set-up that fails is tried again at the next showing.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }

    // The stored rates (a missing row added with the new price list), the vet list
    // refilled. Run on the showing that an opening asked it of.
    void inicjuj();
    // "Zapamiętaj aktualnie ustawione stawki": the first box that is no number is said
    // (the focus in it) and nothing is stored; else the three texts are stored as typed.
    bool ZapiszStawki();
    // The button's save, and the Tak of the new price list: ZapiszStawki run as a save that
    // repeats itself after a refused correction, an error shown. Whether stored.
    bool zapamietaj();
    // "&OK".
    void ok();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ustawStawki(const Stawki& s);
    // The first box that is no number said under "INFORMACJA", the focus in it; false then.
    bool sprawdzStawki();
    tavrel::sql::WierszeOdczytane odczytane;  // the rates as the window shows them
    std::unique_ptr<Ui::FormModLiczWscStawki> ui;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia::wscieklizna
