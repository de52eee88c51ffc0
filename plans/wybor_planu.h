// The herd-seat pick from the plan into the window that opened the plan as a lookup: the
// cases by caller code (which window, which of its boxes, how each value is composed and
// cut), as data. The boxes are written through the lookups' registry exactly as typing
// would write them, so the calling window's own reaction to a changed box runs.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavrel::plany {

// The boxes a case writes.
enum class PolaWyboru {
    Partia,             // herd number, owner, locality, street and number
    PartiaGmina,        // the same, then the commune as it stands
    PartiaGminaCieta,   // the same, then the commune without blanks at its ends
    Rachunek,           // herd number, the bill's owner line, locality
    Perlustracja,       // the eight boxes of the farm inspection and pig movement windows
};

struct PrzypadekWyboru {
    QStringList kody;          // caller codes, compared exactly
    QString okno;              // the calling window's name in the registry
    PolaWyboru pola;
    QString oknoRozliczenia;   // bills: the settlement window whose CheckNrGosp puts the
                               // herd number into the owner line (empty: never)
};
// The cases in the order they are tried.
const QList<PrzypadekWyboru>& PrzypadkiWyboru();
// The case of a caller code; nullptr for a code without one.
const PrzypadekWyboru* PrzypadekKodu(const QString& kodWywolania);

// The boxes of the case and their texts, in the order they are written, composed from a
// plan row (its columns by name; a missing value as the empty text, the herd number as
// it stands). `nrWRachunku`: the settlement window's "Wstaw nr siedziby stada do rachunku".
QList<QPair<QString, QString>> WpisyWyboru(const PrzypadekWyboru& p, const sql::Row& wiersz, bool nrWRachunku);

// Whether the settlement window's box is ticked: ticked when the window is not there yet
// (the program starts with it ticked).
bool NrSiedzibyWRachunku(const QString& oknoRozliczenia);

// Writes the plan row into the calling window of the caller code. False, writing nothing,
// for a code without a case.
bool WpiszWybor(const QString& kodWywolania, const sql::Row& wiersz);

}  // namespace tavrel::plany
