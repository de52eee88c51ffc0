// The batch window of the classical and African swine fever programmes: the month's sampling
// orders (Partia of the month's database, BazaProgramu) in the upper grid and the herd seats
// or hunting districts of the current batch (PartiaG) in the lower one, with the frames
// shown one at a time over them (batch entry, herd-seat entry, search, print choice,
// waiting notice). The rules the frames apply live in the batch kit (partia_swin.h,
// siedziby_swin.h, partie.h, szukanie_partii.h); a programme's window is this class with a
// declaration (OpisOknaPartiiSwin): its names, lists and words, its batch rules, its sample
// window, protocol and file side.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, year list
// and options carry over to the next opening. It registers itself under the programme's
// window name with the registers' lookups (dictionaries/wybor.h) and the sampling plan's pick.
#pragma once
#include "programmes/common/partia_swin.h"
#include "programmes/common/siedziby_swin.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct Odmowa;
struct Trafienie;
struct SiatkiPartii;
struct PolaSzukania;
struct PolaSiedzibySwin;
}  // namespace tavrel::wspolne

class QPushButton;
namespace Ui {
class OknoPartiiSwin;
}

namespace tavrel::wspolne {

class OknoPartiiSwin;

// What a programme's batch window declares.
struct OpisOknaPartiiSwin {
    QString nazwa;  // the window's name ("FormPartiaCSF")
    // The programme ("CSF", "ASF"): the animals' box Combo<kod>, the protocol button
    // ComDr<kod>, the label Lab<kod>, the caller code of the herd-seat pick.
    QString kod;
    QString tytul;             // the window's caption
    QList<ZrodloDanych::Kolumna> kolumnyPartii, kolumnySiedzib;  // the two grids
    QString etykietaZwierzat;  // "Partia dotyczy … pomoru świń u:"
    QString etykietaWlasciciela;
    QStringList oznaczenia;  // the marking list
    QString oznaczenieNowej, tkankaNowej;  // what a new batch proposes
    OpisPartiiSwin partia;                 // the batch's rules (celBadania from poleCelu)
    RodzajSzukania szukanie;
    // A fixed material list for the active district (empty: the constants' TKANKA).
    std::function<QStringList(const QString& kodAktywny)> materialy;
    // The purpose of the test and the basis of the sampling are shown, proposed and checked.
    std::function<bool(const QString& kodAktywny)> poleCelu;
    // The background double click enables the collector buttons it shows.
    std::function<bool(const QString& kodAktywny)> kolektory;
    // Print-frame buttons without an action of their own: objectName and caption.
    QList<std::pair<QString, QString>> przyciskiWydruku;
    std::function<void(OknoPartiiSwin&)> probki;    // the sample window for the current herd seat
    std::function<void(qint64, QWidget*)> protokol;  // the protocol of a batch
    std::function<void(OknoPartiiSwin&)> pliki;     // connects the file side
};

class OknoPartiiSwin : public QDialog {
    Q_OBJECT

public:
    OknoPartiiSwin(OpisOknaPartiiSwin opis, QWidget* rodzic);
    ~OknoPartiiSwin() override;

    const OpisOknaPartiiSwin& opis() const { return Opis; }
    // The controls, for the programme's file side.
    Ui::OknoPartiiSwin& kontrolki() const { return *ui; }
    QDate dataRobocza() const;
    // The opening without the showing: raises InicjujOkno, copies the main window's working
    // date, empties LabiNFO and binds the batches (newest first) and the first batch's herd
    // seats.
    // The heading Label9 := `naglowek` when one is given.
    void przygotuj(const QString& naglowek = {});

    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The herd seats of the current batch into the lower grid, its caption and the red line.
    void OdswiezStada();
    // The herd-seat list's caption: the current batch and its count of herd seats.
    void UstawNaglowekStad();
    // The district office of TextPowiat into LabelNazPowiat.
    void PokazNazwePowiatu();

    // The automatic-import marker the batch-header import sets ("WczytAuto"); the next
    // successful batch save answers it, a cancelled frame drops it.
    QString TrybWczytania;
    // The file the last header import read (the automatic reading takes it).
    QString SciezkaNaglowka;
    bool NowyWpis = false;

    // The batch frame opened for a new batch ("&Dodaj") and closed unsaved ("&Anuluj": a
    // pending automatic reading is dropped); the active district code.
    void nowaPartia();
    void anulujPartie();
    QString kodAktywny() const;
    // The purpose of the test and the basis of the sampling are shown (the programme and district).
    bool poleCelu() const;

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
    QPushButton* przyciskProtokolu() const;
    void pierwszaAktywacja();
    void sortuj(bool siatkaPartii, int kolumna);
    void uklad();
    void otworzProbki();
    QString wojewodztwo() const;
    void pokazOdmowe(const wspolne::Odmowa& o);
    wspolne::SiatkiPartii siatki() const;
    wspolne::PolaSzukania polaSzukania() const;
    wspolne::PolaSiedzibySwin polaSwin() const;

    // Batch frame.
    void edycjaPartii();
    void zapiszPartie();
    DanePartiiSwin danePartii() const;
    void wybranaLecznica();
    void rejestrLekarzy();
    void rejestrPowiatow();
    void dataPobrania();
    void dataWynikow();
    void wybranaPodpowiedz();

    // Herd-seat frame.
    void nowaSiedziba();
    void duplikujSiedzibe();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    bool usunSiedzibe(std::optional<qint64> partia = std::nullopt);
    void pokazRamkeSiedziby(const QString& tytul);
    DaneSiedzibySwin daneSiedziby() const;

    // Search, deletion, print.
    void otworzSzukanie();
    void zamknijSzukanie();
    void szukaj();
    void zaznaczTrafienie(const wspolne::Trafienie& t);
    void usunPartie();
    void drukuj();
    void protokol();

    OpisOknaPartiiSwin Opis;
    std::unique_ptr<Ui::OknoPartiiSwin> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QMenu* menu1;

    QString TrybEdycji;
    QString StaryNrGospod;
    QString Sortowanie;
    bool otwieranie = false;  // the opening binds the grids itself
};

}  // namespace tavrel::wspolne
