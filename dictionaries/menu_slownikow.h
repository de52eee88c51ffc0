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
void PokazChoroba(QWidget* parent = nullptr);  // "Choroba" (raises InicjujOkno)
void PokazPlec(QWidget* parent = nullptr);     // "Płeć"
void PokazMasc(QWidget* parent = nullptr);     // "Maść"
void PokazRasa(QWidget* parent = nullptr);     // "Rasa"
