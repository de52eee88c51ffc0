// The windows that the dictionaries and registers write into. A lookup copies its choice
// into the window that asked for it (the herd-seat register by the caller code it was opened
// with, the client register by its mode letter, the veterinarians register into the batch
// window that opened it), and the hints window refills the hint lists of the
// batch and sample windows. Those windows live in libraries above this one, so each of
// them registers itself here under its name when it is made, and the lookups find it by
// that name; a window that is gone is forgotten by itself.
//
// What a lookup writes is the lookup's own rule (its table of caller codes and boxes);
// the target is found here and written through its boxes' objectNames, exactly as if the
// user had typed into them, so the window's own handling of a changed box runs.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tavrel::slowniki {

class RejestrWyboru {
public:
    // Registers `okno` under `nazwa` ("FormPartia", "FormPartiaAuj", "FormBadanie" ...);
    // an empty name takes the window's objectName. A later registration under the same
    // name takes the place of the earlier one.
    static void zarejestruj(const QString& nazwa, QWidget* okno);
    static void zarejestruj(QWidget* okno) { zarejestruj(QString(), okno); }
    // Registers a window not made yet: `tworz` makes it when it is first asked for, and it
    // stands registered from then on as if registered itself.
    static void zarejestruj(const QString& nazwa, const std::function<QWidget*()>& tworz);
    static void wyrejestruj(QWidget* okno);
    // The window registered under the name, nullptr when none is (or it is gone).
    static QWidget* okno(const QString& nazwa);
    static QStringList nazwy();
};

// The lookups a batch window opens (each shows its window modally and returns when it is
// hidden):
//
// The clinic box's double click (`oknoPartii`, a window with the boxes TextPowiat,
// ComboLecznica, LabNazwa, LabMiasto and ComboLekarz): with an empty district box,
// "Wprowadź kod powiatu przed dopisaniem lekarza!" and the focus to it; otherwise the
// window's veterinarian box emptied and the veterinarians register shown as the lookup of
// that window (ordered by clinic, surname, first name), which writes into it while it is up.
void WybierzLekarza(QWidget* oknoPartii);
// The herd-seat "&Pobierz" of a batch, inspection or movement window (when it does not
// take the herd seat from the sampling plan): the herd-seat register set up and shown with
// its "&Pobierz" as the lookup of the caller code `kodWywolania`; a pick writes into the
// window that the code names (its boxes as the register's pick table says).
void WybierzSiedzibeStada(const QString& kodWywolania);
// The district box's double click: the district offices shown in code order; nothing is
// read back.
void WybierzPIW();

// Writes `tekst` into the box `pole` (an objectName) of `okno`; false when the window has
// no such box.
bool WpiszDoPola(QWidget* okno, const QString& pole, const QString& tekst);

}  // namespace tavrel::slowniki
