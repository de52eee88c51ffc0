// The batch window of the classical and African swine fever programmes: the month's sampling
// orders (Partia of the month's database, BazaProgramu) in the upper grid and the herd seats
// or hunting districts of the current batch (PartiaG) in the lower one, with the frames
// shown one at a time over them (batch entry, herd-seat entry, search, print choice,
// waiting notice). The window machinery is the kit's batch window (OknoPartii.h); the rules
// the frames apply live in the batch kit (partia_swin.h, siedziby_swin.h, partie.h,
// szukanie_partii.h); a programme's window is this class with a declaration
// (OpisOknaPartiiSwin): its names, lists and words, its batch rules, its sample window and
// protocol; its file side is the one registered for its class (rejestr_stron.h,
// pliki_partii_swin.h).
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, year list
// and options carry over to the next opening. It registers itself under the programme's
// window name with the registers' lookups (dictionaries/wybor.h) and the sampling plan's pick.
#pragma once
#include "programmes/common/OknoPartii.h"
#include "programmes/common/pigs/partia_swin.h"
#include "programmes/common/pigs/siedziby_swin.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace Ui {
class OknoPartiiSwin;
}

namespace tavrel::wspolne {

class OknoPartiiSwin;

// What a programme's batch window declares.
struct OpisOknaPartiiSwin {
    QString nazwa;  // the window's name ("FormPartiaCSF")
    // The window's class (&FormPartiaCSF::staticMetaObject): its file side is the one
    // registered for that class (UstawPlikiPartiiSwin).
    const QMetaObject* klasa = nullptr;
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
};

class OknoPartiiSwin : public OknoPartii {
    Q_OBJECT

public:
    OknoPartiiSwin(OpisOknaPartiiSwin opis, QWidget* rodzic);
    ~OknoPartiiSwin() override;

    const OpisOknaPartiiSwin& opis() const { return Opis; }
    // The controls, for the programme's file side.
    Ui::OknoPartiiSwin& kontrolki() const { return *ui; }

    // The file the last header import read (the automatic reading takes it).
    QString SciezkaNaglowka;

    // The batch frame opened for a new batch ("&Dodaj") and closed unsaved ("&Anuluj": a
    // pending automatic reading is dropped); the active district code.
    using OknoPartii::anulujPartie;
    using OknoPartii::kodAktywny;
    using OknoPartii::nowaPartia;
    // The purpose of the test and the basis of the sampling are shown (the programme and district).
    bool poleCelu() const;

private:
    void ladowanie();
    void przyOtwarciu() override;
    void otworzOknoProbek() override;
    bool kolektorDozwolony() const override;

    // Batch frame.
    void wypelnijNowaPartie() override;
    void wczytajPartie() override;
    std::optional<qint64> zapiszDanePartii() override;
    void poZapisiePartii(qint64 id) override;
    void bladZapisuPartii() override;
    DanePartiiSwin danePartii() const;

    // Herd-seat frame.
    void wyczyscSiedzibe() override;
    void wczytajSiedzibe(bool kopia) override;
    std::optional<WynikSiedziby> zapiszDaneSiedziby() override;
    void pobierzSiedzibe() override;

    void protokol();

    OpisOknaPartiiSwin Opis;
    std::unique_ptr<Ui::OknoPartiiSwin> ui;
};

}  // namespace tavrel::wspolne
