// The herd number of a herd-seat frame looked up: in the registers when its box is left, or
// picked from the sampling plan or the herd-seat register ("&Pobierz"), the herd seat found
// written into the frame's boxes.
#pragma once
#include "platform/errors.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/rejestr_stad.h"

#include <QString>
#include <functional>

class QEvent;
class QLineEdit;
class QWidget;

namespace tavrel::wspolne {

// A look-up's error `b` in its own box ("POBIERANIE DANYCH": `tekst`, then the error's number
// and description), by the rule of work an act sets off (PokazBladWAkcie): nothing of its own
// within an act already given up, whose box says so.
void PokazBladPobrania(const Blad& b, const QString& tekst);
// What a herd seat's look-up in the registers says before its error.
inline const QString BladPobraniaSiedziby = QStringLiteral("Błąd pobierania danych o siedzibie stada! ");

// A herd seat found (register or lookup) into its four boxes.
void WpiszSiedzibe(const PolaSiedziby& p, const QString& nrGospod, const QString& wlasciciel,
                   const QString& miejscowosc, const QString& nrPosesja);
// Leaving the herd-number box: the number looked up (`znajdz` fills the boxes and says
// whether it found it), the remarks next (unless `wyjscie`, the leaving, went to a control the
// clerk clicked: the focus stays there, WyjscieKliknieciem); not when empty, and not at the
// first leave after an edit loaded it (`numerZEdycji`, the window's: raised by its herd-seat
// edit, lowered by this leave and by its "&Pobierz").
void SzukajNumeruSiedziby(const PolaSiedziby& p, bool& numerZEdycji, const std::function<bool(const QString&)>& znajdz,
                          const QEvent* wyjscie);
// After the register's or the plan's pick: the remarks when an owner came, else the owner.
void FokusPoPobraniu(const PolaSiedziby& p);

// The pig programmes' herd-seat frame (herd number, owner, commune and address boxes, the
// pig count next): leaving the herd number looks it up in the year's herd register
// (species table `tabela`, its row read by `zWiersza`), then in the constants' register; a
// number found fills the boxes (a frame without a commune box passes none) and the focus
// goes to `dalej` (unless `wyjscie`, the leaving, went to a control the clerk clicked: it
// stays there). Not at the first leave after an edit loaded it (`numerZEdycji`, as
// above), not when empty; an error is said
// ("POBIERANIE DANYCH") with what was written before it kept, but for a call of an act given
// up: the act's own box says that (PokazBladWAkcie).
struct PolaSiedzibySwin {
    QLineEdit* nrGospod;
    QLineEdit* wlasciciel;
    QLineEdit* gmina;
    QLineEdit* miejscowosc;
    QLineEdit* nrPosesja;
    QWidget* dalej;
};
void SzukajNrGospod(const PolaSiedzibySwin& p, bool& numerZEdycji, const QString& tabela,
                    ZnalezionaSiedziba (*zWiersza)(const sql::Row&) = ZWierszaStada, const QEvent* wyjscie = nullptr);
// "&Pobierz" of such a frame: the sampling plan (`zPlanu`) or the herd-seat register, opened
// as the lookup of the caller code `kod` (PokazPlanLubRejestr), which their pick is written
// under. A monitoring round
// (`kodMonitoringu` not empty) uses the year's separate monitoring plan StadoM under that
// code when its species table `tabela` holds herd seats, else says the general plan is
// used. The focus then goes to the owner when it stayed empty, else to `dalej`.
void PobierzSiedzibe(const PolaSiedzibySwin& p, bool zPlanu, const QString& kod, const QString& kodMonitoringu,
                     const QString& tabela);

}  // namespace tavrel::wspolne
