// The settlement of the serology and tuberculosis sampling work: the price list in force
// and its change of 11 August 2022, the tiers of each herd visit's heads at the rates of
// the rates window (LiczKwotyStad) and the localities of the settlement offered as its
// filter.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/stawki.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tavrel::rozliczenia {

inline const QString KluczStawekSer = QStringLiteral("StawkiSer");
inline const QString KluczStawekGr = QStringLiteral("StawkiGr");

// The day the price list changed.
inline const QDate DataZmianyCennika = QDate(2022, 8, 11);

// The three rate texts of each column of the rates window: L1, serology, tuberculosis.
struct Cennik {
    Stawki l1, ser, gr;  // nizszeNiz is not part of a price list
};
const Cennik& CennikPoprzedni();
const Cennik& CennikNowy();

// Whether the six programme boxes hold exactly (as texts: "23,4" is not "23,40") the
// rates of the price list.
bool CzyCennik(const Cennik& c, const Stawki& ser, const Stawki& gr);

// What a rates window says about the price-list change of 11 August 2022 and does with
// its rate boxes, for the guard below.
struct StrazCennika {
    QString pytaniePoprzednie;  // offers the earlier rates back (No is the default)
    QString przywrocone;        // said once they are back
    QString pytanieNowe;        // offers the new rates (No is the default)
    std::function<bool(bool nowy)> czyCennik;  // the boxes hold the new (else the earlier) list
    std::function<void(bool nowy)> ustaw;      // the boxes get the new (else the earlier) list
    std::function<bool()> zapisz;              // the rates stored as the window's save button does (whether stored)
    const QWidget* okno = nullptr;             // the rates window (StawkiNiezapisane)
};

// The guard a settlement of the period `od`..`do_` passes first: a period across the
// change is refused with its explanation; a period before it whose boxes do not hold the
// earlier rates offers them (put in the boxes, not stored); a period from it on whose
// boxes do not hold the new rates, or whose last save stored nothing, offers them (stored,
// "Nowe stawki zostały ustawione!"; a save that fails leaves them in the boxes, asked again
// at the next start; stored, a failure of the settlement after them says they are).
// False when the settlement stops here (the refusal, a No, or the new rates not stored).
bool PilnujCennika(const QDate& od, const QDate& do_, const StrazCennika& s);

// The six rates the tiering uses.
struct StawkiRozliczenia {
    Stawka gr1, gr2, gr6, s1, s2, s6;
};

// Tiers every row of WyliczeniowySGr in the table's order and writes its tier amounts,
// marks and totals: the tuberculin part (OgolemGr heads) and the serology part (OgolemS
// heads) each from its own first head; a part without heads is left as it is. In the
// voivodeship "02" (first two digits of `kodPiw`) a row with IBR/IPV or Q samples loses its
// serology tiers, and, without EBB and Br samples, is tiered as a continuation of its
// visit after the serology heads of the visit's rows of other batches before it. All rows
// or none are written; errors (Blad) go to the caller.
void LiczKwotyStad(const sql::Database& robot, const StawkiRozliczenia& s, const QString& kodPiw);

// Rebuilds MiejscowoscTMP with each locality of the settlement's rows once. A table still
// holding rows after the emptying: "Przygotowanie tabeli MiejscowoscTMP nie powiodło
// się. ..." and the table is left as it is. A database error: its box under "Powiadom
// programistę!".
void PrzygotujMiejscowosci(const sql::Database& robot);

// The orders of the one-programme settlement lists (Aujeszky, vaccination), as their
// ComboSortuj offers them (the first is the start).
const QStringList& KolejnosciListy();
// What such a list is ordered by for the order named (an unknown name: the first order):
// its fields, each ascending.
QString Sortuj(const QString& kolejnosc);

}  // namespace tavrel::rozliczenia
