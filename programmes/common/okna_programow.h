// The programme windows that the entries of the programme modules open. The windows
// themselves belong to the user-interface library, which registers each window's opener
// at start; until it has, an entry says plainly that the window is not available yet.
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace tavrel::wspolne {

enum class OknoProgramu {
    PartiaSzczep,       // FormPartiaSzczep: vaccination records
    PartiaASF,          // FormPartiaASF: ASF batches, first register
    ProbkaASF14,        // FormProbkaASF14: ASF single samples of wild boar and pigs
    PartiaASF14,        // FormPartiaASF14: ASF farm batches
    ASF14Perlustracja,  // FormASF14Perlustracja: farm inspections
    ASF14Wywoz,         // FormASF14Wywoz: pig movements
    PartiaAIV,          // FormPartiaAIV: avian influenza batches
    RaportSalmonella,   // FormRaportSalmonella: Salmonella report records
    RaportPLW,          // FormRaportPLW: the outbreak report
};

// What an entry hands to the window it opens; the window works on BazaProgramu.
struct UstawieniaOkna {
    QString tytul;     // the heading (Label9, or LabEwidencja of the Salmonella window); empty: left as designed
    QString labData;   // LabData: the working date as the main window shows it
    QString kodPiw;    // LabelKodPiw
    QString kierunek;  // LabKierunek: the table or register shown (ASFDO, ASF, ASF-WYWÓZ)
    QString klasa;     // LabKlasa and LabPodklasa: the Salmonella category's words
    QString podklasa;
    QString sqlGlowne;  // the main data control's records, newest first
    QString sqlPusty;   // the dependent data control's empty list, for a period without records
};

// Headings the entries write.
namespace tytul {
inline const QString PartiaAuj = QStringLiteral("REDAGOWANIE ZLECENIA AUJESZKY");
inline const QString PartiaWlosien = QStringLiteral("REDAGOWANIE ZLECENIA");
inline const QString PartiaBTV = QStringLiteral("REDAGOWANIE ZLECENIA BLUETONGUE");
inline const QString PartiaSzczep = QStringLiteral("SZCZEPIENIA");
inline const QString PartiaCSF = QStringLiteral("REDAGOWANIE ZLECENIA - KLASYCZNY POMÓR ŚWIŃ");
inline const QString PartiaASF = QStringLiteral("REDAGOWANIE ZLECENIA - AFRYKAŃSKI POMÓR ŚWIŃ");  // both ASF batch windows
inline const QString PartiaAIV = QStringLiteral("REDAGOWANIE ZLECENIA - PTASIA GRYPA");
}  // namespace tytul

// Registers the window's opener (empty: forgets it) and, when given, how to get its single
// instance, made now when it is not.
void UstawOknoProgramu(OknoProgramu okno, std::function<void(const UstawieniaOkna&)> pokaz,
                       std::function<QWidget*()> instancja = {});
// The window's single instance (made now when it is not); nullptr when none is registered.
QWidget* InstancjaOknaProgramu(OknoProgramu okno);

// Whether the window's opener is registered; the entries ask before they make or open
// the window's file, and say it is not available without touching any file.
bool OknoProgramuDostepne(OknoProgramu okno);
void PokazNiedostepneOknoProgramu(OknoProgramu okno);

// Opens the window by its registered opener (the window sets itself up at its first
// activation), modally, and returns when it is closed: true. A window not registered yet: the
// "INFORMACJA" box that it is not available, and false.
bool PokazOknoProgramu(OknoProgramu okno, const UstawieniaOkna& u);

}  // namespace tavrel::wspolne
