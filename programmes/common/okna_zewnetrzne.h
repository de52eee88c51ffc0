// Windows and services that the serology batch window opens but that other parts of the
// program provide: the sample window, the herd-seat register and the sampling plan as
// lookups, and the output of a started report. Each provider registers its opener at start; until it has, opening one
// says plainly that it is not available yet (the report goes to the print preview).
#pragma once
#include "platform/report/report.h"

#include <QString>
#include <QVariantList>
#include <functional>

class QWidget;

namespace tavrel::wspolne {

// What the batch window hands to the sample window FormBadanie before showing it.
struct UstawieniaProbek {
    QString labPartia;     // LabPartia: the batch number
    QString labPartiaG;    // LabPartiaG: the herd seat's PartiaG
    QString labGosp;       // LabGosp: "Siedziba stada: ..., ...        Właściciel: ..."
    QString labelKod;      // LabelKod: the batch's district
    QString labData;       // LabData: the batch's sampling date as text
    bool naUzdrowieniu = false;  // CheckNaUzdr
    // DataBad: the herd seat's samples (on BazaProgramu).
    QString sqlBadania;
    QVariantList parametryBadania;
};
void UstawPokazOknaProbek(std::function<void(const UstawieniaProbek&)> pokaz);
void PokazOknoProbek(const UstawieniaProbek& u);

// The herd-seat register (FormGospodarstwo) and the sampling plan (FormPlanPIW) shown
// modally with their "&Pobierz" visible; KodWywolania and InicjujOkno are set by the
// caller. Their pick writes into the caller's boxes, found through the lookups' registry.
// Whether the window was shown (not: a box saying it is not there in this version, after
// which the focus stays where the clerk pressed the lookup).
void UstawRejestrGospodarstw(std::function<void()> pokaz);
bool PokazRejestrGospodarstw();
void UstawPlanBadan(std::function<void()> pokaz);
bool PokazPlanBadan();

// Where a started report goes: the print preview over the working database unless another
// output is set (tests).
void UstawWyjscieRaportow(std::function<void(const report::Report&)> wyjscie);
void UruchomRaport(const report::Report& r, QWidget* rodzic);

}  // namespace tavrel::wspolne
