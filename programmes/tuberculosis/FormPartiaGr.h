// The tuberculosis batch window: the tuberculin test batches of the working month (Partia
// of the month's tuberculosis database, BazaProgramu) in the upper grid and the herd seats
// of the current batch (PartiaG) in the lower one, with the batch frame, the herd-seat
// frame with its tuberculin ampoules, the search frame and the print choices shown one at
// a time over them. The rules live beside it (partia_gr.h); this class reads the controls,
// calls them and shows what they answer. The herd seat's animals are entered in the sample
// window (FormBadanieGr), which reads this window's current batch and herd seat and its two
// automatic ampoule-count boxes.
//
// The window is loaded once and only hidden by "&Zamknij".
#pragma once
#include "dictionaries/okna.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/tuberculosis/partia_probek_gr.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QMenu;
class QLineEdit;
namespace Ui {
class FormPartiaGr;
}
namespace tavrel {
struct Odmowa;
}  // namespace tavrel

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct SiatkiPartii;
struct PolaPartii;
struct PolaSiedziby;
struct PolaSzukania;
}

namespace tavrel::gruzlica {

struct DanePartiiGr;
struct OtwarcieProbekGr;
struct DaneSiedzibyGr;

class FormPartiaGr : public QDialog, public PartiaProbekGr {
    Q_OBJECT
    friend class StronaPlikowaGr;

public:
    explicit FormPartiaGr(QWidget* rodzic = nullptr);
    ~FormPartiaGr() override;

    static FormPartiaGr* instancja();
    static bool zaladowana();
    // What the main window's "&Gruźlica" does once the month's database is open: prepares
    // the window (przygotuj) and shows it modally.
    static void otworz(const db::UstawieniaPartiiGr& u);
    void przygotuj(const db::UstawieniaPartiiGr& u);

    // `Funk` the window's buttons, both grids and the batch list; `Funk1` the date label.
    void Klawisze(bool Funk, bool Funk1);

    // What the sample window reads of this window.
    wspolne::ZrodloDanych* zrodloPartii() const override { return DataPartia; }
    wspolne::ZrodloDanych* zrodloSiedzib() const override { return DataPartiaG; }
    bool liczAmpulkiB() const override;
    bool liczAmpulkiA() const override;
    void ustawLiczenieAmpulek(bool b, bool a) override;
    // The herd seat's row read again after the sample window changed its ampoule count.
    void odswiezSiedzibe() override;
    // The sample to select at the next opening of the sample window.
    void ustawWskazanaProbke(const QString& nr) { WskazanaProbka = nr; }
    // Opens the sample window on the current herd seat: as the grid's double click does,
    // or, with `ustaw`, set up by its opening as "&Próbki" opens it.
    void otworzProbki(bool ustaw = false);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pierwszaAktywacja();
    // What the sample window is opened with for the current herd seat.
    OtwarcieProbekGr otwarcieProbek();
    void OdswiezStada();
    void wierszSiedziby();
    void sortuj(bool siatkaPartii, int kolumna);
    void uklad();
    QString kodAktywny() const;
    QDate dataRobocza() const;
    void pokazOdmowe(const Odmowa& o);
    // The controls the batch-window kit works on.
    wspolne::SiatkiPartii siatki() const;
    wspolne::PolaPartii polaPartii() const;
    wspolne::PolaSiedziby polaSiedziby() const;
    wspolne::PolaSzukania polaSzukania() const;

    // Batch frame.
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    DanePartiiGr danePartii() const;
    QString wybraneBadanie() const;
    void wybierzBadanie(const QString& badaj);
    void zmianaNaUzdr(bool zaznaczony);
    void wypelnijLekarzy();
    void wybranaLecznica();
    void PokazNazwePowiatu();
    void wybierzDate(QLineEdit* pole, QWidget* przycisk, bool miesiacRoboczy);

    // Herd-seat frame.
    void nowaSiedziba();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    void anulujSiedzibe();
    bool usunSiedzibe();
    void pobierzSiedzibe();
    void szukajNumeru(const QEvent* wyjscie);
    DaneSiedzibyGr daneSiedziby() const;

    // Search, deletion, printing.
    void otworzSzukanie();
    void zamknijSzukanie();
    void dataSzukania();
    void szukaj();
    void usunPartie();
    void drukuj();
    // The print choices (wydruki_okien.cpp): a result sheet, full (empty) or limited to one
    // result, and the examination card.
    void drukujArkusz(const QString& tylkoWynik);
    void DrukujTylkoWynik(const QString& wynik) { drukujArkusz(wynik); }
    void drukujKarte();

    std::unique_ptr<Ui::FormPartiaGr> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataPartia;
    wspolne::ZrodloDanych* DataPartiaG;

    QString Sortowanie;
    QString WskazanaProbka;
    QString TrybWczytania;  // "WczytAuto": the saved new batch reads the header's file
    bool DodajRekord = false;
    QString Akcja;
    QString PoprzednieBadanie;
    bool Powiat1415 = false;
    bool otwieranie = false;
    // The herd number a herd-seat edit loaded: the first leave of its box looks nothing up
    // ("&Pobierz" drops it: its pick writes the box anew).
    bool NumerZEdycji = false;
    // The district offices' register was consulted from the district box: leaving the box
    // shows no office until the window's next lookup or herd-seat edit.
    bool PowiatZRejestru = false;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::gruzlica
