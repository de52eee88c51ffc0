// The bluetongue batch window: the batches of the working month (Partia of the month's
// bluetongue database, BazaProgramu) in the upper grid and the herd seats of the current
// batch (PartiaG) in the lower one, with the frames shown one at a time over them (batch
// entry, herd-seat entry, search, the print choice, the blank protocol, the waiting
// notice). The rules the frames apply live beside it (partia_btv.h, siedziby_btv.h,
// protokol_btv.h) and in the batch kit (programmes/common/); this class reads the controls,
// calls them and shows what they answer.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, options and
// frame contents carry over to the next opening. It registers itself as "FormPartiaBTV"
// with the registers' lookups (dictionaries/wybor.h) and the sampling plan's pick. Its
// sample window is reached through the opener the main window sets (UstawOknoProbek). The
// exchange files' buttons (order file, imports, collector, results) are connected by the
// file side (FormPartiaBTVPliki.h) when it is attached.
#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
namespace Ui {
class FormPartiaBTV;
}

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct Odmowa;
struct Trafienie;
struct SiatkiPartii;
struct PolaSzukania;
struct PolaSiedzibySwin;
}  // namespace tavrel::wspolne

namespace tavrel::bluetongue {

struct DanePartiiBtv;
struct DaneSiedzibyBtv;
using wspolne::ZrodloDanych;

// What the sample window of a herd seat is set up with when it opens.
struct OtwarcieProbekBtv {
    QString labPartia;   // the batch's number
    QString labPartiaG;  // the herd seat's id
    QString labGosp;     // "Siedziba stada: <nr>, <locality>        Właściciel: <owner>"
    QString labelKod;    // the batch's district
    QString labData;     // the batch's sampling date
    bool naUzdrowieniu = false;
    qint64 partiaG = 0;  // the samples shown: Badanie of this herd seat by NrProbki
};

class FormPartiaBTV : public QDialog {
    Q_OBJECT
    friend class StronaPlikowaBtv;

public:
    explicit FormPartiaBTV(QWidget* rodzic = nullptr);
    ~FormPartiaBTV() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaBTV* instancja();
    // The opening without the showing: raises InicjujOkno, copies the main window's working
    // date, empties LabiNFO and binds the batches (newest first) and the first batch's herd
    // seats.
    void przygotuj();

    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label. The collector buttons are left as they are.
    void Klawisze(bool Funk, bool Funk1);
    // The herd-seat list's caption: the current batch and its count of herd seats.
    void UstawNaglowekStad();
    // The district office of TextPowiat into LabelNazPowiat.
    void PokazNazwePowiatu();
    // The window's mail routine: the shared one, the window's pointer (an hourglass of a
    // file operation) set back to the default first, so that its boxes are not shown under
    // it. True when the mail program took the message.
    bool Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text, const QString& Zalacznik);

    // How the sample window is opened for a herd seat (the main window sets it; until then
    // "&Próbki" says the window is not available).
    static void UstawOknoProbek(std::function<void(const OtwarcieProbekBtv&)> otworz);
    // The set-up of the sample window for the current herd seat (nothing without one).
    std::optional<OtwarcieProbekBtv> otwarcieProbek() const;

    // The automatic import a header import armed ("WczytAuto", "WczytAutoKolektor"); the
    // next good batch save runs it, the frame's cancel drops it.
    QString TrybWczytania;
    bool NowyWpis = false;
    QString TrybEdycji;

    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloSiedzib() const { return DataPartiaG; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ladowanie();
    void pierwszaAktywacja();
    void naPartii();
    void sortuj(bool siatkaPartii, int kolumna);
    void uklad();
    void otworzProbki();
    QString kodAktywny() const;
    QDate dataRobocza() const;
    void pokazOdmowe(const wspolne::Odmowa& o);
    wspolne::SiatkiPartii siatki() const;
    wspolne::PolaSzukania polaSzukania() const;
    wspolne::PolaSiedzibySwin polaSwin() const;
    void kolorOpcji();

    // Batch frame.
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    DanePartiiBtv danePartii() const;
    void wybranaLecznica();
    void rejestrLekarzy();
    void dataPobrania();
    void dataWynikow();
    void zmianaUzdrowienia(bool zaznaczony);
    void ustawUzdrowienie(bool zaznaczony);

    // Herd-seat frame.
    void nowaSiedziba();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    bool usunSiedzibe();
    DaneSiedzibyBtv daneSiedziby() const;
    bool jedenBudynek();

    // Search, deletion, print.
    void otworzSzukanie();
    void zamknijSzukanie();
    void szukaj();
    void zaznaczTrafienie(const wspolne::Trafienie& t);
    void usunPartie();
    void drukuj();
    void protokol();
    void otworzPustyProtokol();
    void zamknijPustyProtokol();
    void pustyProtokol();

    std::unique_ptr<Ui::FormPartiaBTV> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QMenu* menu1;

    QString StaryNrGospod;
    QString Sortowanie;
    bool PytajNaUzdr = false;
    bool otwieranie = false;  // the opening binds the grids itself
};

}  // namespace tavrel::bluetongue
