// The batch window the programmes' batch windows are: the month's batches (Partia of the
// month's database, BazaProgramu) in the upper grid and the herd seats of the current batch
// (PartiaG) in the lower one, with the frames shown one at a time under them (batch entry,
// herd-seat entry, search, print choice, waiting notice). What every such window does the
// same way lives here once: the grids and their sort, the opening and its first activation,
// the button states (Klawisze), Escape and Enter, the background double click, the frames'
// opening, cancel and save tails, the one-building fill, the search and its hit, the
// deletions and the print choice. A programme's window is a subclass with its own form
// (.ui) that declares its differences (OpisOknaPartii) and fills the hooks: what its frames
// show and how its rows are written.
//
// The controls are found in the form by the objectNames every batch window shares
// (DBGridPartia, FramePartiaG, TextNrGospodarstwa, ...); a control a window lacks (LabiNFO,
// TextBudynkow, ComMapa, ...) is simply not used.
#pragma once
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/common/rejestr_stad.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace tavrel {
struct Odmowa;
}  // namespace tavrel

namespace tavrel::wspolne {

class RamkiPodListami;
struct SiatkiPartii;
struct PolaSzukania;
struct PolaSiedzibySwin;

// What a batch window declares of itself.
struct OpisOknaPartii {
    QString nazwa;  // the window's name ("FormPartiaAIV")
    QList<ZrodloDanych::Kolumna> kolumnyPartii, kolumnySiedzib;
    // The controls Klawisze switches besides those every batch window has (ComZamk, the
    // batch and herd-seat buttons, the file buttons, both grids).
    QStringList klawisze;
    // What Enter does in the batch remarks `TextUwagi` and in the herd-seat remarks
    // `TextUwagiG` (enter_w_uwagach.h); none: the program's one default, the focus on.
    std::optional<PoEnterze> enterWUwagach, enterWUwagachG;
    // Frames under the lists besides the batch, herd-seat and search frames.
    QStringList ramki;
    RodzajSzukania szukanie;
    // A search that fails on the database is said as "Szukanie" (else the search's own box).
    bool bladSzukaniaKrotko = false;
    // The bar code and the other criteria of the search frame exclude each other (the
    // kit's joining, PolaczSzukanie); a window that joins them itself says false.
    bool polaczSzukanie = true;
    // The herd-number lookup: the species table of the year's register and its row reader.
    QString tabelaStad = QStringLiteral("SWINIE");
    ZnalezionaSiedziba (*zWierszaStada)(const sql::Row&) = ZWierszaStada;
    // LabiNFO shows "UWAGA: BADANIE STAD NA UZDROWIENIU" for a batch on recovery.
    bool uzdrowienie = false;
    // CheckNast (samples next after a save) is enabled by a new batch, unticked by a cancel.
    bool nastepna = false;
    // The buttons a background double click shows or hides (the collectors), enabled as
    // kolektorDozwolony() says; "D&rukuj" closes the print choice without a herd seat too.
    QStringList kolektory;
    bool drukBezSiedzib = false;
    // "D&rukuj" belongs to the window (false: the file side connects it).
    bool drukuj = true;
    // The batch deletion: a batch of one herd seat keeps its row when that herd seat goes,
    // and a herd seat's deletion never takes the batch row with it.
    bool jednaZostawia = false;
    // The batch frame's calendars open under their buttons (else beside their boxes).
    bool kalendarzPodPrzyciskiem = false;
};

class OknoPartii : public QDialog {
    Q_OBJECT

public:
    ~OknoPartii() override;

    // The opening without the showing: the heading Label9 := `naglowek` when one is given,
    // the set-up of the first activation asked for, the main window's working date copied,
    // LabiNFO emptied and the batches bound (newest first) with the first batch's herd seats.
    void przygotuj(const QString& naglowek = {});
    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The herd seats of the current batch into the lower grid, its caption (and the
    // recovery line where the window shows it).
    void OdswiezStada();
    // The same with the herd seat `partiaG` current and marked (when the list holds it): a
    // file's import shows the last herd seat it wrote.
    void PokazSiedzibe(qint64 partiaG);
    // The herd-seat list's caption: the current batch and its count of herd seats.
    void UstawNaglowekStad();
    // The district office of TextPowiat into LabelNazPowiat.
    void PokazNazwePowiatu();
    // The working date of LabData (the program's when the label holds none).
    QDate dataRobocza() const;

    // The automatic-import marker the batch-header import sets ("WczytAuto"); the next
    // successful batch save answers it, a cancelled frame drops it.
    QString TrybWczytania;
    bool NowyWpis = false;

    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloSiedzib() const { return DataPartiaG; }

protected:
    explicit OknoPartii(QWidget* rodzic);
    // Run by the subclass after its form was set up: the controls found, the grids bound,
    // the common buttons, frames and filters connected.
    void zbuduj(OpisOknaPartii opis);
    const OpisOknaPartii& opisOkna() const { return Deklaracja; }

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // ---- hooks
    // The first activation after an opening; returning from a nested window does not
    // repeat it.
    virtual void przyOtwarciu() {}
    // The sample window of the current herd seat (otworzProbki checks there is one).
    virtual void otworzOknoProbek() = 0;
    // A new batch's proposals and an edited batch's values in the frame.
    virtual void wypelnijNowaPartie() = 0;
    virtual void wczytajPartie() = 0;
    // The frame's batch checked and written (its number shown): the row's identity, or none
    // after a refusal the hook said.
    virtual std::optional<qint64> zapiszDanePartii() = 0;
    // After the frame closed on a written batch: the lists follow (the samples next, the
    // automatic import). By default the farm windows' way, told at its definition.
    virtual void poZapisiePartii(qint64 id);
    // A save that failed on the database: nothing was written, the frame stays open.
    virtual void bladZapisuPartii();
    // The herd-seat frame emptied for a new herd seat (its herd number's signals held).
    virtual void wyczyscSiedzibe() = 0;
    // The herd-seat frame from the current herd seat: all of it (an edit) or what another
    // building of the same herd seat shares (`kopia`).
    virtual void wczytajSiedzibe(bool kopia) = 0;
    // The frame's herd seat checked and written; none after a refusal the hook said.
    virtual std::optional<WynikSiedziby> zapiszDaneSiedziby() = 0;
    // "&Pobierz" of the herd-seat frame.
    virtual void pobierzSiedzibe() = 0;
    // Leaving the herd-number box (`wyjscie`, its focus-out; none for a fill that passes it):
    // the year's register looked up.
    virtual void szukajNrGospod(const QEvent* wyjscie = nullptr);
    // Whether the one-building fill applies (one building, none named, no count in it).
    virtual bool jedenBudynekMozliwy() const;
    // Whether the collector buttons a background double click shows are usable.
    virtual bool kolektorDozwolony() const { return true; }
    // The sampling date picked (by default it must lie in the working month).
    virtual void dataPobrania();

    // ---- the window
    // A refusal said (its box, its control focused): whether there was one.
    bool odmowa(const std::optional<Odmowa>& o);
    // The identity of the batch or herd seat the frame edits (none for a new one), the
    // current batch's number, the herd-seat id the frame shows.
    std::optional<qint64> edytowanaPartia() const;
    std::optional<qint64> edytowanaSiedziba() const;
    qint64 nrPartii() const;
    qint64 nrSiedziby() const;
    // Whether the frame's herd seat is compared with the others of the batch: a new one, or
    // an edit that moves it to another herd number.
    bool sprawdzSiedzibe(const QString& nrGospod) const;
    // Whether the frame's herd seat is new or its typed `kolumna` changes the herd seat as this
    // workstation knows it now (ZrodloDanych::zmienione).
    bool zmienionaSiedziba(const QString& kolumna, const QString& wpisany) const;
    QString kodAktywny() const;
    QString wojewodztwo() const;
    void pokazOdmowe(const Odmowa& o);
    SiatkiPartii siatki() const;
    PolaSzukania polaSzukania() const;
    PolaSiedzibySwin polaSwin() const;
    void sortuj(bool siatkaPartii, int kolumna);
    void uklad();
    // The samples of the current herd seat; nothing when the batch has none.
    virtual void otworzProbki();
    // In voivodeship "16" the hidden export button keeps its place.
    void miejsceEksportu();

    // ---- batch frame
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    void wybranaLecznica();
    void rejestrLekarzy();
    void rejestrPowiatow();
    // Where the calendar of the date box `pole` with its button `przycisk` opens.
    QPoint miejsceKalendarza(QWidget* pole, QWidget* przycisk) const;
    void dataWynikow();
    void wybranaPodpowiedz();

    // ---- herd-seat frame
    void pokazRamkeSiedziby(const QString& tytul);
    void nowaSiedziba();
    void duplikujSiedzibe();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    // The current herd seat with its samples after the question; with `partia` (the batch
    // delete) the batch row goes too when this was its last herd seat: whether it went.
    virtual bool usunSiedzibe(std::optional<qint64> partia = std::nullopt);
    // One building: it is the sampled one and holds the whole herd.
    bool jedenBudynek();

    // ---- search, deletion, print
    void otworzSzukanie();
    void zamknijSzukanie();
    void szukaj();
    virtual void zaznaczTrafienie(const Trafienie& t);
    virtual void usunPartie();
    // The print choice opened or closed; only "D&rukuj" stays usable while it is open.
    void drukuj();
    // A protocol printed by `druk` (nothing without a batch), then the print choice closed
    // or opened; a failure leaves it as it is.
    void drukujProtokol(const std::function<void()>& druk);

    // The controls every batch window has (found by their objectNames).
    QTableView* DBGridPartia = nullptr;
    QTableView* DBGridPartiaG = nullptr;
    QLabel* DBGridPartiaGCaption = nullptr;
    QLabel* LabData = nullptr;
    QLabel* LabPartia = nullptr;
    QLabel* LabPartiaG = nullptr;
    QLabel* LabiNFO = nullptr;  // not in every window
    QLabel* Label9 = nullptr;
    QLabel* LabelNazPowiat = nullptr;
    QLabel* LabNazwa = nullptr;
    QLabel* LabMiasto = nullptr;
    QGroupBox* FramePartia = nullptr;
    QGroupBox* FramePartiaG = nullptr;
    QWidget* FrameSzukaj = nullptr;
    QWidget* FrameWynik = nullptr;
    QWidget* FrameCzekaj = nullptr;
    QLineEdit* TextNrPartii = nullptr;
    QLineEdit* TextPowiat = nullptr;
    QLineEdit* TextDataPobr = nullptr;
    QLineEdit* TextDataWyniki = nullptr;
    QLineEdit* TextNrGospodarstwa = nullptr;
    QLineEdit* TextNrPartiiG = nullptr;
    QLineEdit* TextBudynkow = nullptr;  // the buildings: not in every window
    QLineEdit* TextBudynekNr = nullptr;
    QLineEdit* TextWBudynku = nullptr;
    QLineEdit* TextOgolem = nullptr;
    QLineEdit* TextNrGosp = nullptr;
    QPlainTextEdit* TextUwagi = nullptr;
    QComboBox* ComboLecznica = nullptr;
    QComboBox* ComboLekarz = nullptr;
    QComboBox* ComboUwagi = nullptr;
    QCheckBox* CheckNast = nullptr;  // only where the window declares it
    QCheckBox* CheckWczyt = nullptr;
    QPushButton* ComDrukuj = nullptr;
    QPushButton* ComPlik = nullptr;
    QPushButton* ComZapiszFr = nullptr;
    QPushButton* ComDataPobr = nullptr;
    QPushButton* ComDataWyniki = nullptr;
    QPushButton* ComAnulujFrNaPIW = nullptr;
    QPushButton* ComCelabT = nullptr;  // not in every window

    // Where the focus goes after an edited herd seat was loaded (null: where it was), after
    // a copied one, and after the one-building fill.
    QWidget* PoEdycjiSiedziby = nullptr;
    QWidget* PoKopiiSiedziby = nullptr;
    QWidget* PoJednymBudynku = nullptr;

    RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia = nullptr;
    ZrodloDanych* DataPartiaG = nullptr;
    QMenu* menu1 = nullptr;

    QString TrybEdycji;
    QString Sortowanie;
    bool otwieranie = false;  // the opening binds the grids itself
    // The herd number a herd-seat edit loaded: the first leave of its box looks nothing up
    // ("&Pobierz" drops it: its pick writes the box anew).
    bool NumerZEdycji = false;

private:
    void pierwszaAktywacja();
    UstawienieOtwarcia ustawienie_;

    OpisOknaPartii Deklaracja;
    QList<QWidget*> klawisze;
    QList<QWidget*> kolektory;
};

}  // namespace tavrel::wspolne
