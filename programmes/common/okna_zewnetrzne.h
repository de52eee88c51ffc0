// Windows and services that the batch windows open but that other parts of the program
// provide: the serology sample window, the sampling plan as a lookup, and the output of a
// started report. Each provider registers its opener as the main window is made; a test
// that makes none says plainly that the window is not there (the report goes to the print
// preview).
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

// The sampling plan (FormPlanPIW) set up and shown modally with its "&Pobierz" visible, as
// the lookup of the caller code `kodWyboru` ("Ser", "AujM" ...). Its pick writes into the
// boxes of the window that code names, found through the lookups' registry. Whether the
// window was shown (not: a box saying it is not there, after which the focus stays where the
// clerk pressed the lookup); the main window registers it as it is made.
void UstawPlanBadan(std::function<void(const QString& kodWyboru)> pokaz);
bool PokazPlanBadan(const QString& kodWyboru);
// A herd-seat frame's "&Pobierz": the plan as above (`zPlanu`, its "Pobierz z planu badań"
// ticked) or the herd-seat register (slowniki::WybierzSiedzibeStada, the one way every
// programme shows it), each as the lookup of `kodWyboru`. Whether the window was shown.
bool PokazPlanLubRejestr(bool zPlanu, const QString& kodWyboru);

// Where a started report goes: the print preview over the working database unless another
// output is set (tests).
void UstawWyjscieRaportow(std::function<void(const report::Report&)> wyjscie);
void UruchomRaport(const report::Report& r, QWidget* rodzic);

}  // namespace tavrel::wspolne
