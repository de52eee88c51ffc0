// The batch frame the serology-like batch windows share (number, district, sample count,
// marking, clinic, vet, country, material, dates, remarks, purpose and basis of the
// sampling, the recovery and results marks): its boxes read into a programme's batch data
// by the objectNames every such frame gives them, and an edited batch's values back into
// them. A programme reads and fills its own boxes after.
#pragma once
#include "programmes/common/ramki_okna.h"
#include "programmes/common/zrodlo_danych.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavrel::wspolne {

// The boxes every batch frame has, as typed, into `d` (fields of the same names in every
// programme's data).
template <class Ui, class Dane>
void CzytajPodstawePartii(const Ui& ui, Dane& d) {
    d.nr = ui.TextNrPartii->text();
    d.powiat = ui.TextPowiat->text();
    d.iloscProbek = ui.TextIloscProbek->text();
    d.oznaczenie = ui.ComboOznaczenie->currentText();
    d.lecznica = ui.ComboLecznica->currentText();
    d.lekarz = ui.ComboLekarz->currentText();
    d.kodKraju = ui.ComboKodKraju->currentText();
    d.dataPobr = ui.TextDataPobr->text();
    d.dataWyniki = ui.TextDataWyniki->text();
    d.uwagi = ui.TextUwagi->toPlainText();
    d.wyniki = ui.CheckWyniki->isChecked();
}

// The serology-like frame's boxes as typed into `d`: the common ones, the material, the
// purpose and basis of the sampling and the recovery mark.
template <class Ui, class Dane>
void CzytajRamkePartii(const Ui& ui, Dane& d) {
    CzytajPodstawePartii(ui, d);
    d.tkanka = ui.ComboTkanka->currentText();
    d.celBadania = ui.ComboCelBadania->currentText();
    d.probkePobrano = ui.ComboProbkePobrano->currentText();
    d.naUzdrowieniu = ui.CheckNaUzdr->isChecked();
}

// The current Partia row into the same boxes (the lists take the stored texts as they
// stand; a practice list to choose from is filled before); the purpose and basis, the
// recovery mark and the programme's own boxes are the programme's.
template <class Ui>
void WczytajRamkePartii(const Ui& ui, const ZrodloDanych& partie) {
    const auto p = [&partie](const char* n) { return TekstDoPola(partie.pole(QString::fromLatin1(n))); };
    const auto data = [&partie](const char* n) {
        return TekstWartosci(partie.pole(QString::fromLatin1(n)), sql::Typ::Date);
    };
    ui.TextNrPartii->setText(p("Partia"));
    ui.TextPowiat->setText(p("Powiat"));
    ui.TextIloscProbek->setText(p("IlProbek"));
    ui.ComboOznaczenie->setEditText(p("Oznaczenie"));
    ui.ComboLecznica->setEditText(p("LECZNICA"));
    ui.ComboLekarz->setEditText(p("LEKARZ"));
    ui.ComboKodKraju->setEditText(p("KODKRAJ"));
    ui.ComboTkanka->setEditText(p("NazTkanka"));
    ui.TextDataPobr->setText(data("DataPobr"));
    ui.TextDataWyniki->setText(data("DataWyniki"));
    ui.TextUwagi->setPlainText(p("Uwagi"));
    ui.CheckWyniki->setChecked(p("Wyniki") == QLatin1String("T"));
}

// After a batch save: the automatic reading a header import armed (`tryb` holding
// `znacznik`) runs by its button while "Wczytaj" is ticked, and the marker is dropped.
inline void WczytajAutomatycznie(QString& tryb, const QString& znacznik, const QCheckBox* wczyt,
                                 QAbstractButton* przycisk) {
    if (tryb != znacznik || !wczyt->isChecked()) return;
    przycisk->click();
    tryb.clear();
}

}  // namespace tavrel::wspolne
