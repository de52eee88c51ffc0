// The regional rules that the active district code selects through its voivodeship code
// (its first two characters): the active office's town in voivodeship "14", the blank
// protocol and the serology herd-status field only in voivodeship "30", the plan-preparation
// items only for an institution of the kind "PIW", and the monthly reminder to send the
// tuberculosis data to the voivodeship office for a "PIW" of voivodeship "14". The
// programme buttons and menu items do not depend on the code.
#pragma once
#include <QDate>
#include <QString>

namespace tavrel::glowne {

struct Profil {
    bool planyPrzygotowania = false;  // menPrzygPlanMonChA, menPrzygPlanChA shown
    bool pustyProtokol = false;       // menPustyProtokol and FormPartia's ComboStatus/LabStatus shown
    bool przypomnienieGr = false;     // the tuberculosis reminder applies
    bool nazwaUrzedu = false;         // the active office's town beside the code
};

QString Wojewodztwo(const QString& kodPowiatu);
// The voivodeships whose current month database is the ASF farm one ("28", "20", "06"),
// not the serology month.
bool WojewodztwoAsf(const QString& kodPowiatu);
Profil ProfilRegionalny(const QString& kodPowiatu, bool uzytkownikPIW);

// Whether a reminder row holding `param1` (the date of the last reminder, dd.MM.yyyy)
// calls for a reminder today: a valid date of an earlier year and month. An empty or
// invalid value never does.
bool PrzypomnienieNalezne(const QString& param1, const QDate& dzis);

// The monthly reminder on the row "SendInfoGr" of PARAMETRY in BazaStale: shown and the row
// given today's date when it is due, or when the row is missing (then added). Errors pass
// to the caller (Blad).
void PrzypomnienieGr(const QDate& dzis = QDate::currentDate());

// "  PIW " and the town of the office whose IDPIW is the code, from the constants
// database; empty when there is no such office. Errors pass to the caller (Blad).
QString NazwaAktywnegoUrzedu(const QString& kodPowiatu);

}  // namespace tavrel::glowne
