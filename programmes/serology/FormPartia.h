// The serology batch window: the batches of the working month (Partia of the month's
// serology database, BazaProgramu) in the upper grid and the herd seats of the current
// batch (PartiaG) in the lower one, with the five frames shown one at a time over them
// (batch entry, herd-seat entry, search, the print column, the waiting frame of the file
// reads). The rules the frames apply live beside it (partia_reguly.h, siedziby_reguly.h,
// szukanie.h, wydruk_protokolu.h); this class reads the controls, calls them and shows
// what they answer.
//
// The window is loaded once and then only hidden by "&Zamknij"; closing it through its
// title bar unloads it (the next opening loads it anew). It registers itself as
// "FormPartia" with the registers' lookups (dictionaries/wybor.h): the herd-seat
// register's and the plan's pick (caller code "Ser") write its TextNrGospodarstwa,
// TextWlasciciel, TextMiejscowoscPobr and TextNrPosesja, the vet register's pick its
// practice and vet boxes, the hints window its ComboUwagi.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/common/wydruk_protokolu.h"

#include <QDialog>
#include <functional>
#include <memory>

class QMenu;
class QCheckBox;
namespace Ui {
class FormPartia;
}

namespace tavrel {
struct Odmowa;
}  // namespace tavrel

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct Trafienie;
struct SiatkiPartii;
struct PolaPartii;
struct PolaSiedziby;
struct PolaSzukania;
struct DanePartii;
struct DaneSiedziby;
}  // namespace tavrel::wspolne

namespace tavrel::serologia {

using tavrel::Odmowa;
using wspolne::Trafienie;
using wspolne::ZrodloDanych;

class FormPartia : public QDialog {
    Q_OBJECT
    // The window's file side works on its controls and frames.
    friend class StronaPlikowa;

public:
    explicit FormPartia(QWidget* rodzic = nullptr);
    ~FormPartia() override;

    // The loaded window (loaded now when it is not).
    static FormPartia* instancja();
    static bool zaladowana();
    // What the main window's "&Serologia" does once its checks have passed: prepares the
    // window (przygotuj) and shows it modally.
    static void otworz();
    // The opening without the showing: the set-up of the first activation asked for, the
    // main window's working date and district copied, the batches bound (newest first) with
    // the first batch's herd seats.
    void przygotuj();

    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);


    // State shared with the file side of the window.
    QString trybWczytania() const { return TrybWczytania; }
    void ustawTrybWczytania(const QString& t) { TrybWczytania = t; }
    void ustawPytajOUzdrowienie(bool p) { PytajOUzdrowienie = p; }
    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloSiedzib() const { return DataPartiaG; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Window (set-up, grids, layout).
    void ladowanie();
    void pierwszaAktywacja();
    // The rows of a frame shown or hidden, the rows below them moving up where they are hidden
    // (PokazWiersze).
    void pokazWiersze(QWidget* ramka, const QList<QWidget*>& wiersze, bool widoczne);
    void OdswiezStada();
    void podpiszSiedziby(bool zawsze);
    void wierszSiedziby();
    // The sample window of the current herd seat, set up by its opening when `ustaw`.
    void otworzProbki(bool ustaw);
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
    void podpisSiedzib(const QString& podpis);

    // Batch frame.
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    wspolne::DanePartii danePartii() const;
    void wypelnijLekarzy();
    void wybranaLecznica();
    void rejestrLekarzy();
    void PokazNazwePowiatu();
    void zmianaNaUzdr(bool zaznaczony);
    void wybierzDate(bool pobrania);
    void wybranaPodpowiedz();

    // Herd-seat frame.
    void nowaSiedziba();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    void anulujSiedzibe();
    bool usunSiedzibe();
    void pobierzSiedzibe();
    void szukajNumeru(const QEvent* wyjscie);
    void wpiszSiedzibe(const QString& nrGospod, const QString& wlasciciel, const QString& miejscowosc,
                       const QString& nrPosesja);
    wspolne::DaneSiedziby daneSiedziby() const;

    // Search and deletion.
    void otworzSzukanie();
    void dataSzukania();
    void szukaj();
    void zamknijSzukanie();
    void zaznaczTrafienie(const Trafienie& t);
    void usunPartie();

    // Printing.
    void drukuj();
    void drukujTest(wspolne::Test t);

    std::unique_ptr<Ui::FormPartia> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QMenu* menu1;

    QString Sortowanie;
    bool Dodawanie = false;
    QString TrybEdycji;
    QString TrybWczytania;
    bool PytajOUzdrowienie = true;
    bool otwieranie = false;  // the opening binds the grids itself
    // The herd number a herd-seat edit loaded: the first leave of its box looks nothing up
    // ("&Pobierz" drops it: its pick writes the box anew).
    bool NumerZEdycji = false;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::serologia
