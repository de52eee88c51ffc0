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
    // Whether the opening sets the window up ("&Próbki"; the grid's double click opens it
    // without, as it stands).
    bool ustawienie = false;
    // DataBad: the herd seat's samples (on BazaProgramu).
    QString sqlBadania;
    QVariantList parametryBadania;
};
void UstawPokazOknaProbek(std::function<void(const UstawieniaProbek&)> pokaz);
void PokazOknoProbek(const UstawieniaProbek& u);

// The herd-seat register (FormGospodarstwo) and the sampling plan (FormPlanPIW) set up and
// shown modally with their "&Pobierz" visible, as the lookup of the caller code `kodWyboru`
// ("Ser", "AujM" ...). Their pick writes into the boxes of the window that code names,
// found through the lookups' registry. Whether the window was shown (not: a box saying it
// is not there in this version, after which the focus stays where the clerk pressed the
// lookup).
void UstawRejestrGospodarstw(std::function<void(const QString& kodWyboru)> pokaz);
bool PokazRejestrGospodarstw(const QString& kodWyboru);
void UstawPlanBadan(std::function<void(const QString& kodWyboru)> pokaz);
bool PokazPlanBadan(const QString& kodWyboru);

// Where a started report goes: the print preview over the working database unless another
// output is set (tests).
void UstawWyjscieRaportow(std::function<void(const report::Report&)> wyjscie);
void UruchomRaport(const report::Report& r, QWidget* rodzic);

}  // namespace tavrel::wspolne
