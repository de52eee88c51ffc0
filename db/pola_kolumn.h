// A frame's boxes bound to the columns of the table its save writes, so that each box holds
// what its column holds, its length read from the table's declaration: a box named after its
// column (`Text<Kolumna>`, `Combo<Kolumna>`, the column's name told apart without regard to
// letter case) is bound by its name, any other by the pairs given. Only text columns limit a
// box; a Memo, a number or a date do not.
#pragma once
#include "platform/database.h"

#include <QList>
#include <QString>

class QWidget;

namespace tavrel::db {

struct PoleKolumny {
    QString pole;     // the box's objectName
    QString kolumna;  // the column it is written to
    int krotsze = 0;  // a length shorter than the column's that the box keeps (0: the column's)
};

// The width a text column holds (a declared 0 counts as 255); 0 for any other column.
int SzerokoscKolumny(const sql::Column& k);

// Every box of `ramka` bound to its column of `tabela` (UstawDlugoscKolumny); `inne` pairs the
// boxes not named after their column, and a pair naming no column of the table leaves its box
// unbound (a box whose value is not stored). Returns how many boxes were bound.
int PowiazPolaZKolumnami(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne = {});

}  // namespace tavrel::db
