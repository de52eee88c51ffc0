// The execution operations as the plan window runs them: each checks what the window
// shows, asks its question, runs the rule of wykonanie.h with the window's progress
// display, reports refusals and errors in the window's boxes and gives the window its
// buttons back. The window hands over its state and its few actions in OknoPlanu, so the
// operations are driven by tests without the window.
#pragma once
#include "plans/wykonanie.h"

#include <QWidget>
#include <functional>

namespace tavrel::plany {

struct OknoPlanu {
    QWidget* okno = nullptr;
    sql::Database stado;          // the year's herd register
    QString tabela;               // LabStado
    int wierszy = 0;              // rows the grid shows (DataNaPIW)
    QString miejscowosc = Wszystkie;  // ComboMiejscowosc
    QString gatunek;              // ComboStado ("Bydło" ...)
    bool protokolOtwarty = false; // FrameProtokol shown
    std::function<void(bool)> klawisze;       // Klawisze
    std::function<void()> zamknijWykonanie;   // the click of ComWykonanie that closes the frame
    std::function<void()> odswiez;            // DataNaPIW read again
    std::function<void()> ukryjDruk;          // FrameSpr hidden
    // The waiting and progress frames: shown with the captions of LabRodzajStada and
    // LabWczytano and the text of LabelPrCz, moved on, hidden.
    std::function<void(const QString& rodzaj, const QString& wczytano, const QString& czekaj)> pokazPostep;
    Postep postep;
    std::function<void()> ukryjPostep;
};

void ComPrzeliczTermin(const OknoPlanu& o);
void ComAutoAktulaizuj(const OknoPlanu& o);
void ComWykWyslij(const OknoPlanu& o);
void ComWykWczytaj(const OknoPlanu& o);
void ComWykWyslijDoDAD(const OknoPlanu& o);
void ComDrNiezbadane(const OknoPlanu& o);
void ComDrSzczegol(const OknoPlanu& o);
void ComDrZbiorczy(const OknoPlanu& o);
void ComDrStadaPuste(const OknoPlanu& o);
void ComMlodeEBB(const OknoPlanu& o);
void ComMlodeBr(const OknoPlanu& o);
void ComDrStadaPusteMiejsc(const OknoPlanu& o);
void ComDrPusteHistoria(const OknoPlanu& o);

}  // namespace tavrel::plany
