// What the main window's menus "Definicje" and the batch windows call to open the
// dictionary and register windows. Each shows its window modally (one window of each
// kind, kept between showings) on the current content of its table and returns when the
// window is hidden.
#pragma once
#include <QString>

class QWidget;

// Menu "Definicje".
void PokazGatunek(QWidget* parent = nullptr);  // "Gatunek"
void PokazTkanka(QWidget* parent = nullptr);   // "Rodzaj materiału"
void PokazChoroba(QWidget* parent = nullptr);  // "Choroba"
void PokazPlec(QWidget* parent = nullptr);     // "Płeć"
void PokazMasc(QWidget* parent = nullptr);     // "Maść"
void PokazRasa(QWidget* parent = nullptr);     // "Rasa"
void PokazLabor(QWidget* parent = nullptr);        // "Laboratorium" (hidden entry)
void PokazLekarz(QWidget* parent = nullptr);       // "Lekarz"
void PokazPIW(QWidget* parent = nullptr);          // "PIW"
void PokazDAD(QWidget* parent = nullptr);          // "DAD"
void PokazUwagiPartia(QWidget* parent = nullptr);  // "Uwagi do partii"
void PokazUwagiProbka(QWidget* parent = nullptr);  // "Uwagi do próbek"
void PokazGospodarstwo(QWidget* parent = nullptr);  // "Siedziba stada"
void PokazZaklad(QWidget* parent = nullptr);        // "Zakład"
void PokazRoboczy(QWidget* parent = nullptr);       // the hidden button "Roboczy"

// Called once at start: the lower libraries open these windows through it (the client
// lookup of WybierzZaklad, the tuberculosis restructuring of the tuberculosis chain).
void ZarejestrujOknaSlownikow();
