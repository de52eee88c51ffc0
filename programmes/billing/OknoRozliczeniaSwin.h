// The settlement list of a pig programme's billing (Aujeszky, ASF): one grid row per herd
// and sampling day of the period (the work table WyliczeniowySGr, priced by the three
// tiers when the window sets itself up), a locality filter and the list's order, three
// buttons each opening a frame of further buttons (printouts of the settlement, bills
// drafted into the programme's bill editor and its saved bills, bills composed in the
// window's own frame) and the issuer window. The programmes differ only in their
// declaration (OpisRozliczeniaSwin). Shown over the programme's rates window, which hands
// it the rates, the period and the vet; hidden, not destroyed, when it closes.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/billing/opis_rozliczenia_swin.h"
#include "programmes/billing/ramka_rachunku.h"
#include "programmes/billing/stawki.h"

#include <QDialog>
#include <memory>

namespace Ui {
class OknoRozliczeniaSwin;
}

class QAbstractButton;
class QGroupBox;

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::rozliczenia {

class OknoStawekSwin;

// What the rates window hands the settlement list.
struct KontekstRozliczeniaSwin {
    Stawka s1, s2, s6;  // the tier rates as typed
    QString nizszeNiz;  // the lowest fee of a bill as typed
    QString od, do_;    // the period as typed (dd.MM.yyyy)
    QString lekarz;     // the vet, or "wszyscy..."
    QString kodPiw;     // the active district
};

class OknoRozliczeniaSwin : public QDialog {
    Q_OBJECT
public:
    OknoRozliczeniaSwin(const OpisRozliczeniaSwin& opis, QWidget* rodzic = nullptr);
    ~OknoRozliczeniaSwin() override;

    void ustawKontekst(const KontekstRozliczeniaSwin& k) { kontekst = k; }
    const KontekstRozliczeniaSwin& kontekstListy() const { return kontekst; }
    void ustawOpis(const QString& opis);
    // The rates, the period and the vet of the rates window as they stand, the period into
    // LabOpis ("DANE ZA OKRES OD ... DO ..."), then the window shown modally and set up as a
    // fresh settlement (inicjuj).
    void pokazZeStawek(const OknoStawekSwin& stawki, const QString& kodPiw);
    // What an opener tells the window before it shows it: whether it is set up as a fresh
    // settlement (inicjuj) as it shows.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }
    // The set-up of a fresh settlement: the lines priced, the locality list rebuilt with
    // "wszystkie..." chosen, the grid bound to every line in the chosen order, the options
    // at their defaults, "Dojazd" offered in the district "0611" only. Run on the showing
    // that an opening asked it of.
    void inicjuj();
    // The four main buttons enabled or not (the second argument is accepted and ignored).
    void Klawisze(bool wlaczone, bool etykieta = false);

    wspolne::ZrodloDanych* dane() const { return dane_; }
    RamkaRachunku* ramka() const { return ramka_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void przelacz(QAbstractButton* przycisk, QGroupBox* ramka);
    void OdswiezListe();
    void rachunkiZapisane();
    // A new bill drafted into the bill editor and shown: of the current herd visit
    // ("Utwórz Rachunek"), of the chosen locality, of the travel, of an empty herd.
    void utworzRachunek(QAbstractButton* przycisk);
    void zamknij();
    void drukujZestawienie(bool rozliczenie);
    void ukryjKolumny();
    // The window's own bill frame: of the current herd visit, of the chosen locality;
    // printed (DrukujRachunekRamki); its recurring settings remembered (ZapamietajRamke).
    void rachunekWRamce(bool miejscowosc);

    std::unique_ptr<Ui::OknoRozliczeniaSwin> ui;
    const OpisRozliczeniaSwin& opis;
    wspolne::ZrodloDanych* dane_;
    RamkaRachunku* ramka_;
    KontekstRozliczeniaSwin kontekst;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia
