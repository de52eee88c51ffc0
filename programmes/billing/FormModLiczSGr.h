// The settlement list of the serology and tuberculosis billing: one grid row per herd
// visit of the period (the work table WyliczeniowySGr, tiered when the window sets itself
// up), a locality filter, three buttons each opening a frame of further buttons (bills of
// the bill editor and the saved bills, printouts of the settlement, bills composed in the
// window's own bill frame), the bill frame itself and the issuer window. Shown by the
// rates window FormModLiczSerGr, which hands it the rates, the period and the vet; hidden,
// not destroyed, when it closes.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/billing/rachunki_w_ramce.h"
#include "programmes/billing/ramka_rachunku.h"
#include "programmes/billing/rozliczenie_sgr.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormModLiczSGr;
}

class QAbstractButton;
class QGroupBox;

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::rozliczenia {

// What the rates window hands the settlement list.
struct KontekstListy {
    StawkiRozliczenia stawki;
    QString od, do_;   // the period as typed (dd.MM.yyyy)
    QString lekarz;    // the vet, or "wszyscy..."
    QString kodPiw;    // the active district
    QString nizszeNizGr, nizszeNizS;  // the minimum fees of the two sections of a bill
};

class FormModLiczSGr : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczSGr(QWidget* rodzic = nullptr);
    ~FormModLiczSGr() override;
    static FormModLiczSGr* instancja();

    void ustawKontekst(const KontekstListy& k) { kontekst = k; }
    void ustawOpis(const QString& opis);
    // What its opener tells the window before it shows it: whether it is set up as a fresh
    // settlement (inicjuj) as it shows.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }
    // The set-up of a fresh settlement: the rows tiered, the locality list rebuilt with
    // "wszystkie..." chosen, the grid bound to every row, the options at their defaults.
    // Run on the showing that an opening asked it of.
    void inicjuj();
    // The four main buttons enabled or not (the second argument is accepted and ignored).
    void Klawisze(bool wlaczone, bool etykieta = false);

    RamkaRachunku* ramka() const { return ramka_; }
    wspolne::ZrodloDanych* dane() const { return dane_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void przelacz(QAbstractButton* przycisk, QGroupBox* ramka);
    void filtr();
    void rachunkiZapisane();
    // The three new bills of the bill editor: of the selected herd visit, of the chosen
    // locality, of the travel alone.
    void edytorRachunku(QAbstractButton* przycisk);
    void rachunekStado(const QString& rodzaj, const QString& podpis);
    void rachunekMiejs(const QString& rodzaj, const QString& podpis);
    void rachunekDojazd(const QString& rodzaj, const QString& podpis);
    void pokazRamke();
    void drukujZestawienie(bool rozliczenie);
    KontekstRamki kontekstRamki() const;

    std::unique_ptr<Ui::FormModLiczSGr> ui;
    RamkaRachunku* ramka_;
    wspolne::ZrodloDanych* dane_;
    KontekstListy kontekst;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia
