// The first window of a pig programme's billing (Aujeszky, ASF): the per-head rates kept
// in PARAMETRY under the programme's key, the lowest fee of a bill, the vet and the period
// of the working month. Its "&OK" enforces the price list of 11 August 2022, checks the
// period and the rates, gathers the month's herd visits and hands over to the programme's
// settlement window. The programmes differ only in the declaration they give it (names,
// texts, key, the month file) and in how the settlement window is shown. Hidden, not
// destroyed, when it closes; it sets itself up each time it is shown by an opening that asks
// it.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/stawki.h"
#include "programmes/billing/wizyty_stad.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QLineEdit;

namespace Ui {
class OknoStawekSwin;
}

namespace tavrel::rozliczenia {

// What makes a pig programme's rates window its own.
struct OpisOknaStawek {
    QString nazwa;                // the window's objectName
    QString przyrostek;           // of the rate boxes' names ("Auj": Text1sztAuj, ...)
    QString naglowek;             // the heading ("MODUŁ ROZLICZENIOWY - AUJESZKY")
    QString etykieta;             // the label of the rates frame ("Aujeszky")
    QString klucz;                // the PARAMETRY key of the rates
    QString tytul;                // the title of the set-up's error box
    QStringList prefiksyLekarzy;  // the month files the vet list is read from
    ZrodloWizyt zrodlo;           // the herd visits of the settlement
    // The note after the previous rates are put back (empty: the pig programmes' own).
    QString przywrocone{};
    // The settlement window "&OK" opens by name (empty: the programme shows its own).
    QString oknoRozliczenia{};
};

class OknoStawekSwin : public QDialog {
    Q_OBJECT
public:
    OknoStawekSwin(const OpisOknaStawek& opis, QWidget* rodzic = nullptr);
    ~OknoStawekSwin() override;

    // The four rate boxes as they stand.
    Stawki stawki() const;
    QString od() const;
    QString do_() const;
    QString lekarz() const;
    // What the entry tells the window before it shows it: whether this opening sets it up
    // (inicjuj) as it shows; a set-up that fails is tried again at the next showing.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }

    // The rates read (a missing row added with the defaults), the vet list rebuilt with
    // "wszyscy..." chosen. Run on the showing that an opening asked it of.
    void inicjuj();
    // "&OK": the settlement driver.
    void ok();
    // "Zapamiętaj aktualnie ustawione stawki", and the Tak of the new price list: each box
    // that is no number is said (the focus ends on the last), then the four texts are stored
    // as typed, as a save that repeats itself after a refused correction. Whether stored.
    bool ZapiszStawki();
    // Rebuilds the month's vet list and the vet box.
    void UstawLekarzy();

protected:
    void showEvent(QShowEvent* e) override;
    // Shows the programme's settlement window over the visits just gathered, modally; the
    // rates, the period (as typed) and the vet are this window's. By default the window
    // the declaration names, opened by name.
    virtual void pokazRozliczenie(const OkresRozliczenia& p);

private:
    void ustawStawki(const Stawki& s);
    // Says each of the first `ile` boxes that is no number, the focus on the last of them;
    // false when one was.
    bool sprawdzStawki(int ile);
    tavrel::sql::WierszeOdczytane odczytane;  // the rates as the window shows them
    std::unique_ptr<Ui::OknoStawekSwin> ui;
    OpisOknaStawek opis;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia
